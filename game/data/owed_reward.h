#pragma once

#include <cstdint>
#include <optional>

namespace engine {
class PreferenceStore;
}

// What the player has won and not yet been paid, kept in the preference store
// so that a kill between a win and its payment loses nothing. The end popups
// still pay in the order the player sees (the level's coins when NEXT's coin
// effect lands, the wheel's prize when it stops), but the reward is owed from
// the moment it is won:
//   - a won level's reward is stored in the same write as the level advance
//     (OnGameManager::GameCompleted), and each part of it is cleared in the
//     same write as its payment;
//   - the lucky spin's prize is stored when the wheel starts turning, and
//     cleared in the same write as its payment.
// A start that finds anything owed pays it once, with one log line each
// (OwedRewards, in the start scene).
//
// Each record is a few integer keys; a record is there when its first key is.
struct OwedLevelReward {
  static constexpr const char* kLevelKey = "Owed_Level";
  static constexpr const char* kCoinsKey = "Owed_Level_Coins";
  static constexpr const char* kPlainKey = "Owed_Level_Plain";
  static constexpr const char* kMultipliedKey = "Owed_Level_Multiplied";
  static constexpr const char* kProgressKey = "Owed_Level_Progress";

  int level = 0;                  // index of the level won
  std::int32_t coins = 0;         // owed now: the plain reward, or the multiplied one once its video was watched
  std::int32_t plain = 0;         // NEXT's amount
  std::int32_t multiplied = 0;    // the claim video's amount
  std::int32_t progressStep = 0;  // unlock progress not yet added (0 once it has been)

  [[nodiscard]] static std::optional<OwedLevelReward> Find(const engine::PreferenceStore& prefs);
  void Store(engine::PreferenceStore& prefs) const;
  static void Clear(engine::PreferenceStore& prefs);
};

struct OwedSpinPrize {
  static constexpr const char* kCoinsKey = "Owed_Spin_Coins";
  static constexpr const char* kSkinKey = "Owed_Spin_Skin";

  std::int32_t coins = 0;  // the sector's currency and the level's own
  int skin = -1;           // the skin of the item sector, or -1 for coins

  [[nodiscard]] static std::optional<OwedSpinPrize> Find(const engine::PreferenceStore& prefs);
  void Store(engine::PreferenceStore& prefs) const;
  static void Clear(engine::PreferenceStore& prefs);
};
