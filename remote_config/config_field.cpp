#include "remote_config/config_field.h"

#include <cstdint>
#include <cstdio>
#include <exception>

#include "remote_config/html_colour.h"
#include "remote_config/number_text.h"

namespace {

// Merges the lambdas into one object whose overloads std::visit picks from by alternative type. A
// new alternative in Target without a matching lambda fails to compile.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

bool ConfigField::Apply(const platform::ConfigValue& value) const {
  const std::string& text = value.text;
  try {
    return std::visit(Overloaded{
                          [&](std::string* field) {
                            if (text.empty()) return false;
                            *field = text;
                            return true;
                          },
                          [&](float* field) {
                            const auto v = number_text::ParseDecimal(text);
                            if (v) *field = *v;
                            return v.has_value();
                          },
                          [&](int* field) {
                            const auto v = number_text::ParseInteger64(text);
                            // The low 32 bits, two's complement: values past the 32-bit
                            // range wrap rather than fail.
                            if (v) *field = static_cast<int>(static_cast<std::uint32_t>(*v));
                            return v.has_value();
                          },
                          [&](bool* field) {
                            const auto v = value.AsBool();
                            if (v) *field = *v;
                            return v.has_value();
                          },
                          [&](engine::Color* field) {
                            const auto v = ParseHtmlColour(text);
                            if (v) *field = *v;
                            return v.has_value();
                          },
                          [&](const Structured& structured) { return !text.empty() && structured.cast(text); },
                      },
                      target_);
  } catch (const std::exception&) {
    return false;  // this field stays as it was; the walk goes on
  }
}

std::string ConfigField::TextForm() const {
  // std::visit needs one return type from every lambda, hence the explicit std::string around the
  // boolean words and the empty results for colours and structured fields.
  return std::visit(Overloaded{
                        [](const std::string* field) { return *field; },
                        [](const float* field) { return number_text::FormatDecimal(*field); },
                        [](const int* field) { return std::to_string(*field); },
                        [](const bool* field) { return std::string(*field ? "True" : "False"); },
                        [](const engine::Color*) { return std::string(); },
                        [](const Structured&) { return std::string(); },
                    },
                    target_);
}

std::string ConfigField::ReportForm() const {
  if (masked_) return "***";
  if (const auto* colour = std::get_if<engine::Color*>(&target_)) {
    char hex[10];
    auto byte = [](float c) { return static_cast<unsigned>(c <= 0.0f ? 0 : c >= 1.0f ? 255 : c * 255.0f + 0.5f); };
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X%02X", byte((*colour)->r), byte((*colour)->g), byte((*colour)->b),
                  byte((*colour)->a));
    return hex;
  }
  if (const auto* structured = std::get_if<Structured>(&target_)) return structured->write();
  return TextForm();
}

const char* ConfigField::ExpectedForm() const {
  switch (kind()) {
    case FieldKind::Text: return "a non-empty text";
    case FieldKind::Decimal: return "a decimal number";
    case FieldKind::Integer: return "a whole number";
    case FieldKind::Boolean: return "a boolean (true/false, 1/0, yes/no, on/off)";
    case FieldKind::Colour: return "an HTML colour";
    case FieldKind::Structured: return "JSON of the field's shape";
  }
  return "?";
}
