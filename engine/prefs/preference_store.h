#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/prefs/preference_values.h"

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
  // Every key with its value, ordered by key: what a run starts from.
  virtual std::map<std::string, PreferenceValues::Value, std::less<>> AllValues() const = 0;

  // Writes between BeginGroup and the matching EndGroup reach the disk
  // together: after a crash the file holds all of them or none. Groups nest;
  // the outermost one decides. Reads see every write at once, as always.
  // Use PreferenceGroup rather than calling these directly.
  virtual void BeginGroup() {}
  virtual void EndGroup() {}
};

// The writes made while it lives reach the disk as one, when it ends:
//
//   {
//     engine::PreferenceGroup together(prefs);
//     prefs.SetInt("level", 5);
//     prefs.SetInt("owed", 50);
//   }  // both, or (after a crash) neither
class PreferenceGroup {
 public:
  explicit PreferenceGroup(PreferenceStore& prefs) : prefs_(prefs) { prefs_.BeginGroup(); }
  ~PreferenceGroup() { prefs_.EndGroup(); }
  PreferenceGroup(const PreferenceGroup&) = delete;
  PreferenceGroup& operator=(const PreferenceGroup&) = delete;

 private:
  PreferenceStore& prefs_;
};

}  // namespace engine
