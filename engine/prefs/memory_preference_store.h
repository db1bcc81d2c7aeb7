#pragma once

#include "engine/prefs/preference_store.h"
#include "engine/prefs/preference_values.h"

namespace engine {

// A preference store that lives only in memory: for tests, and the default of a
// runtime made without one.
class MemoryPreferenceStore final : public PreferenceStore {
 public:
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetInt(std::string_view key, int value) override { values_.Set(key, value); }
  void SetFloat(std::string_view key, float value) override { values_.Set(key, value); }
  void SetString(std::string_view key, std::string_view value) override { values_.Set(key, std::string(value)); }
  bool HasKey(std::string_view key) const override { return values_.Has(key); }
  void DeleteKey(std::string_view key) override { values_.Erase(key); }
  std::map<std::string, PreferenceValues::Value, std::less<>> AllValues() const override { return values_.Sorted(); }

 private:
  PreferenceValues values_;
};

}  // namespace engine
