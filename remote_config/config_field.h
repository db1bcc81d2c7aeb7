#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/math/color.h"
#include "platform/cloud/config_value.h"
#include "remote_config/remote_config_utils.h"

enum class FieldKind { Text, Decimal, Integer, Boolean, Colour, Structured };

// One entry of a configuration's field table: the remote key (the field's
// name, case-sensitive), its kind and access to the field. The kind follows
// the field's type: std::string text, float decimal, int integer, bool
// boolean, engine::Color colour, a record, list or ordered map structured.
//
//   ConfigField::Bind("Minor", Minor).Apply(service.GetValue("Minor"));
//
// An entry points into its configuration: use it while that object lives.
class ConfigField {
 public:
  template <class T>
  static ConfigField Bind(std::string key, T& field);
  // The same entry, listed as "***" by diagnostic listings (passwords).
  ConfigField Masked() const {
    ConfigField copy = *this;
    copy.masked_ = true;
    return copy;
  }

  const std::string& key() const { return key_; }
  FieldKind kind() const { return static_cast<FieldKind>(target_.index()); }
  bool masked() const { return masked_; }

  // Converts a remote value by the field's kind and stores it; false, with
  // the field unchanged, when it does not convert:
  //   text        an empty text is no value
  //   decimal     a decimal number (number_text rules), as a 32-bit float
  //   integer     a whole number in the 64-bit range, keeping its low 32 bits
  //               (4294967297 -> 1)
  //   boolean     the service's boolean reading
  //   colour      an HTML colour (ParseHtmlColour)
  //   structured  a non-empty text that RemoteConfigUtils::CastToClass takes
  [[nodiscard]] bool Apply(const platform::ConfigValue& value) const;
  // The value as a listing shows it, for the text, decimal, integer and
  // boolean kinds ("50", "2.5", "True"); empty for the others. Not masked.
  std::string TextForm() const;
  // The value for a problem report, for every kind: the text form, a colour as
  // #RRGGBBAA, a structured value as its JSON text; "***" when masked.
  std::string ReportForm() const;
  // What a remote value must be to convert, for problem reports: "a decimal
  // number", "a non-empty text", ...
  const char* ExpectedForm() const;

 private:
  // Converts a JSON text into the bound structured field, and writes the
  // field as JSON.
  struct Structured {
    std::function<bool(std::string_view)> cast;
    std::function<std::string()> write;
  };
  // Alternatives in FieldKind order.
  using Target = std::variant<std::string*, float*, int*, bool*, engine::Color*, Structured>;

  ConfigField(std::string key, Target target) : key_(std::move(key)), target_(std::move(target)) {}

  std::string key_;
  Target target_;
  bool masked_ = false;
};

template <class T>
ConfigField ConfigField::Bind(std::string key, T& field) {
  if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, float> || std::is_same_v<T, int> ||
                std::is_same_v<T, bool> || std::is_same_v<T, engine::Color>) {
    return ConfigField(std::move(key), Target(&field));
  } else {
    auto cast = [&field](std::string_view json) {
      std::optional<T> value = RemoteConfigUtils::CastToClass<T>(json);
      if (value) field = std::move(*value);
      return value.has_value();
    };
    auto write = [&field] {
      return json_object::Write(field).dump(-1, ' ', false, json_object::Json::error_handler_t::replace);
    };
    return ConfigField(std::move(key), Target(Structured{cast, write}));
  }
}
