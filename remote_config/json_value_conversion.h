#pragma once

#include <optional>
#include <string>

#include "remote_config/json_object.h"

// Lenient conversions of one parsed JSON value to a member kind, for the
// second pass of RemoteConfigUtils::CastToClass. Each gives nothing when the
// value cannot be converted.
namespace json_value {

// A JSON string as it is, a number in decimal ("40", "2.5"), a boolean as
// "True" or "False", an object or array as its JSON text, null as "".
std::string TextForm(const json_object::Json& value);
// Numbers directly, strings parsed (number_text rules).
[[nodiscard]] std::optional<float> ToDecimal(const json_object::Json& value);
// Numbers rounded to the nearest integer, halves to even (2.5 -> 2, 3.5 -> 4);
// strings parsed as whole numbers. Out of the 32-bit range: nothing.
[[nodiscard]] std::optional<int> ToInteger(const json_object::Json& value);
// Booleans; numbers (non-zero is true); the strings "True" and "False" in any
// letter case, surrounding white space allowed.
[[nodiscard]] std::optional<bool> ToBoolean(const json_object::Json& value);

}  // namespace json_value
