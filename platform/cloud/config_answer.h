#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Remote-configuration values by key, as the service's active set holds them.
using ConfigValues = std::map<std::string, std::string, std::less<>>;

// Reads the service's answer: a JSON object of key -> value. String values are
// taken as they are; numbers, booleans, objects and arrays as their JSON text
// (so {"Minor": 4294967297} and {"Minor": "4294967297"} read alike); null
// members are left out. Nothing, with the reason in `why`, when the body is not
// JSON or not an object: the service then takes no value from it.
//
//   std::string why;
//   if (auto values = ReadConfigAnswer(body, &why)) use((*values)["Minor"]);
[[nodiscard]] std::optional<ConfigValues> ReadConfigAnswer(std::string_view body, std::string* why);

}  // namespace platform
