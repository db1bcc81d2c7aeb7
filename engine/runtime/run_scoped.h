#pragma once

#include "engine/runtime/engine_system.h"
#include "engine/runtime/runtime.h"

namespace engine {

// State that lives exactly as long as the runtime. Classes the game reaches as
// plain statics ("the one NetManager", the log switches) keep their data here,
// so every run, and every test, starts from a fresh copy.
//
//   struct Switches { bool logAds = true; };
//   RunScoped<Switches>(runtime).logAds = false;
template <class T>
T& RunScoped(Runtime& runtime) {
  struct Holder final : EngineSystem {
    T value{};
  };
  if (Holder* h = runtime.FindSystem<Holder>()) return h->value;
  return runtime.AddSystem<Holder>().value;
}

}  // namespace engine
