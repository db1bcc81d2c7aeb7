/*
 * Settles leftover reward records on the first frame of the start scene. Each payer method finds
 * its record, then applies the payment and removes the record inside one PreferenceGroup, and logs
 * after that group has closed. Running it again pays nothing, because the records are gone.
 */
#include "game/data/owed_reward_payer.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/runtime.h"
#include "game/data/currency_amount.h"
#include "game/data/data_manager.h"
#include "game/data/items/global_config.h"
#include "game/data/owed_reward.h"

namespace {

// The unlock progress that grants the next item: exactly a hundred percent.
constexpr int kUnlockedAt = 100;

}  // namespace

void OwedRewardPayer::OnFirstFrame() {
  // Both singletons are checked before either record is touched, so a missing one leaves both
  // records for a later start.
  if (!DataManager::Exists() || !GlobalConfig::Exists()) {
    engine::log::Error("rewards: no player data or item catalogue in the start scene; what is owed stays owed");
    return;
  }
  PayLevelReward();
  // Paid second, so if both rewards grant a skin, the spin's one ends up equipped.
  PaySpinPrize();
}

void OwedRewardPayer::PayLevelReward() {
  engine::PreferenceStore& prefs = runtime().prefs();
  const std::optional<OwedLevelReward> owed = OwedLevelReward::Find(prefs);
  if (!owed) return;
  UserData& user = DataManager::User();
  std::string granted;
  {
    // Payment and removal share this group; split apart, a stop between them could pay twice or
    // lose the reward.
    engine::PreferenceGroup together(prefs);
    // A negative stored amount adds nothing, and the sum saturates instead of overflowing.
    user.SetCurrency(SaturatingAdd(user.Currency(), owed->coins < 0 ? 0 : owed->coins));
    if (owed->progressStep > 0) {
      // As the win popup would have: the step added, and the item granted
      // when the progress lands on exactly a hundred.
      const int progress = SaturatingAdd(user.UnlockReward(), owed->progressStep);
      user.SetUnlockReward(progress);
      if (progress == kUnlockedAt) {
        // With 80 stored and a step of 20, progress reaches 100, starts over at 0 and the item is
        // granted. The reset happens even when there is no item to give.
        user.SetUnlockReward(0);
        if (IItem* item = GlobalConfig::Instance().GetItemReward()) {
          item->SetBought();
          item->SetUsing();
          granted = engine::Str(" and ", item->category == E_ITEM_CATEGORY::PET ? "pet " : "skin ", item->id);
        }
      }
    }
    OwedLevelReward::Clear(prefs);
  }
  engine::log::Info(
      engine::Str("rewards: paid what level ", static_cast<long long>(owed->level) + 1,
                  " was owed when the game last stopped: +", owed->coins, " coins",
                  owed->progressStep > 0 ? engine::Str(", +", owed->progressStep, " unlock progress") : "", granted));
}

void OwedRewardPayer::PaySpinPrize() {
  engine::PreferenceStore& prefs = runtime().prefs();
  const std::optional<OwedSpinPrize> owed = OwedSpinPrize::Find(prefs);
  if (!owed) return;
  std::vector<SkinItem>& skins = GlobalConfig::Instance().skinItems;
  // The stored id is used as an index, so it is checked against the catalogue first. With 12
  // skins, ids 0 to 11 grant a skin; -1 or 12 pays the coins instead.
  const bool skin = owed->skin >= 0 && static_cast<std::size_t>(owed->skin) < skins.size();
  {
    engine::PreferenceGroup together(prefs);
    if (skin) {
      skins[static_cast<std::size_t>(owed->skin)].SetBought();
      skins[static_cast<std::size_t>(owed->skin)].SetUsing();
    } else {
      UserData& user = DataManager::User();
      user.SetCurrency(SaturatingAdd(user.Currency(), owed->coins < 0 ? 0 : owed->coins));
    }
    OwedSpinPrize::Clear(prefs);
  }
  engine::log::Info(engine::Str("rewards: paid the lucky spin's prize owed when the game last stopped: ",
                                skin ? engine::Str("skin ", owed->skin) : engine::Str("+", owed->coins, " coins")));
}
