#pragma once

#include <string>
#include <string_view>

namespace engine {

// The key-value preference store: int, float and text values by key. A missing
// key, or one holding another kind, reads as the caller's default. Writes take
// effect at once; how they reach disk is the implementation's business.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
};

}  // namespace engine
