/*
 * Answers typed reads from the in-memory values, falling back to the caller's default.
 */
#include "engine/prefs/memory_preference_store.h"

namespace engine {

int MemoryPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  // Find gives null for a missing key and for another kind alike, so a stored float reads here as
  // the default.
  const int* v = values_.Find<int>(key);
  return v ? *v : defaultValue;
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* v = values_.Find<float>(key);
  return v ? *v : defaultValue;
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* v = values_.Find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

}  // namespace engine
