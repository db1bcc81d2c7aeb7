#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

// The readable name of T as the source writes it ("GamePanel",
// "ZKSDK::UI::ExitPopUp"), for object names and log lines; the compiler's
// mangled name when it cannot be read back.
template <class T>
std::string TypeName() {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
}

}  // namespace engine
