/*
 * Works out the coins two players earn and spend over a run of won levels, and prints the result.
 * ReadEconomyInputs gathers rewards, wheel sectors and prices from the game's own classes,
 * ComputeEconomy plays the run on those numbers alone, and EconomyTable and EconomyCsv turn what
 * it returns into text. Skins and pets share one index, skins first, across the item list, the
 * `owned` flags and the reported fates, and that order has to stay the same in all three.
 */
#include "app/economy_report.h"

#include <algorithm>
#include <cmath>

#include "app/loaded_config.h"
#include "app/printf_text.h"
#include "content/item_catalogue.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/config/remote_config.h"
#include "game/data/items/global_config.h"
#include "game/data/level_cycle.h"
#include "game/screens/lucky_spin_popup.h"

namespace app {

namespace {

// The wheel turns after the levels shown as 5, 10, 15...
constexpr int kWheelEvery = 5;
constexpr int kFullBar = 100;
// Expected balances are fractions; a balance this close to a price covers it.
constexpr double kCoinEpsilon = 1e-6;
const char* const kPlayerNames[Economy::kPlayers] = {"without videos", "with the bot's videos"};

// One player's state along the run.
struct Player {
  // What is left to spend; purchases lower it, while `earned` and `fromWheel` only grow, so the
  // wheel's share is not changed by spending.
  double balance = 0.0;
  double earned = 0.0;
  double fromWheel = 0.0;
  int unlock = 0;
  std::vector<bool> owned;  // the skins, then the pets
};

// The first item in [from, to) not owned, or -1.
int FirstNotOwned(const Player& p, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    if (!p.owned[i]) return static_cast<int>(i);
  }
  return -1;
}

// Whether the wheel offers a skin: it draws one after the first skin not
// owned (after skin 0 when all are), so it does unless that one is the last.
bool WheelOffersSkin(const Player& p, std::size_t skins) {
  // With five skins and only skin 0 owned, the first missing is 1 and 2 < 5 offers a skin; with
  // only skin 4 missing, 5 < 5 does not.
  const int first = std::max(0, FirstNotOwned(p, 0, skins));
  return first + 1 < static_cast<int>(skins);
}

// The mean by weight. Coins 100, 200, 300 with weights 1, 1, 2 give 900 / 4 = 225; if the second
// sector is the skin it pays 0 but keeps its weight, so 700 / 4 = 175. Without any weight the
// answer is 0 rather than a division by zero.
double WheelCoins(const EconomyInputs& in, bool skinOffered) {
  double total = 0.0, weights = 0.0;
  for (std::size_t s = 0; s < in.wheelCoins.size() && s < in.wheelWeights.size(); ++s) {
    const bool skin = skinOffered && static_cast<int>(s) == in.wheelSkinSector;
    total += in.wheelWeights[s] * (skin ? 0.0 : in.wheelCoins[s]);
    weights += in.wheelWeights[s];
  }
  return weights > 0 ? total / weights : 0.0;
}

// The level requirement is tested first, so an item that has one shows it even if it is also sold
// for a video.
std::string PriceOf(const EconomyInputs::Item& item) {
  if (item.require > 0) return PrintfText("needs %d cleared levels", item.require);
  if (item.byVideo) return "a video";
  return std::to_string(item.price);
}

// Joined by semicolons, since the names share one cell of a comma-separated line.
std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ";") + n;
  return out;
}

}  // namespace

EconomyInputs ReadEconomyInputs(const platform::ConfigValues* values) {
  EconomyInputs in;
  // A null `values` loads an empty set. The reward fields start at 0 coins, multiplier 1 and 0
  // percent, and hold those until the callback copies the configured ones.
  const bool loaded = WithLoadedConfig(values ? *values : platform::ConfigValues{}, [&](RemoteConfig& config) {
    const RewardUnlockData& unlock = config.rewardUnlockData;
    in.winBonus = unlock.currencyBonusWinGame;
    in.videoMultiplier = unlock.multiplyBonusCurrencyReward;
    in.unlockPercent = unlock.percentBonusRewardPerGame;
  });
  if (!loaded) engine::log::Error("economy: the configuration did not finish loading; no reward values are counted");
  in.wheelCoins.assign(LuckySpinPopup::kSectorCoins.begin(), LuckySpinPopup::kSectorCoins.end());
  in.wheelWeights.assign(LuckySpinPopup::kSectorWeights.begin(), LuckySpinPopup::kSectorWeights.end());
  in.wheelSkinSector = LuckySpinPopup::kSkinSector;
  // The catalogue is a component, so it needs a runtime to live in. This one ends with the
  // function, and `add` therefore copies out the fields the report needs.
  engine::Runtime runtime;
  GlobalConfig& catalogue = runtime.CreateObject("GlobalConfig").AddComponent<GlobalConfig>();
  content::FillCatalogue(catalogue);
  auto add = [](std::vector<EconomyInputs::Item>& to, const IItem& item, const char* kind) {
    to.push_back({kind + std::to_string(item.id), item.price, item.type == E_ITEM_BUY::VIDEO, item.require});
  };
  for (const SkinItem& skin : catalogue.skinItems) add(in.skins, skin, "skin ");
  for (const PetItem& pet : catalogue.petItems) add(in.pets, pet, "pet ");
  return in;
}

// Levels that did not finish or were lost count on neither side: four wins with one claimed by
// video give 0.25. Without a win the share is 0.
double VideoClaimShare(const std::vector<BalanceLevel>& levels) {
  int won = 0, claimed = 0;
  for (const BalanceLevel& l : levels) {
    if (!l.finished || !l.result.won) continue;
    ++won;
    claimed += l.result.rewardTaken == "video" ? 1 : 0;
  }
  return won > 0 ? static_cast<double>(claimed) / won : 0.0;
}

// Each level runs in a fixed order for each player: the unlock bar, the wheel, the income, then
// the purchases. An item the bar grants is thus owned before the shop is looked at and is not
// bought in the same level.
Economy ComputeEconomy(const EconomyInputs& in, double videoShare, int levels) {
  Economy economy;
  economy.videoShare = videoShare;
  std::vector<EconomyInputs::Item> items = in.skins;
  items.insert(items.end(), in.pets.begin(), in.pets.end());
  const std::size_t skins = in.skins.size();
  for (const EconomyInputs::Item& item : items) economy.items.push_back({item.name, PriceOf(item), {}, {}});
  if (skins > 0) economy.items.front().price = "owned from the start";

  std::array<Player, Economy::kPlayers> players;
  for (Player& p : players) {
    p.owned.assign(items.size(), false);
    if (skins > 0) p.owned.front() = true;
  }
  // The second player's income is an average over claims: a bonus of 50, a multiplier of 3 and a
  // share of 0.4 give 50 * (0.6 + 1.2) = 90. Only the win bonus is multiplied, not the wheel.
  const double perWin[Economy::kPlayers] = {static_cast<double>(in.winBonus),
                                            in.winBonus * ((1.0 - videoShare) + videoShare * in.videoMultiplier)};

  for (int n = 1; n <= levels; ++n) {
    Economy::Level level;
    level.level = n;
    level.index = LevelIndex(n - 1);
    level.wheel = n % kWheelEvery == 0;
    for (std::size_t who = 0; who < Economy::kPlayers; ++who) {
      Player& p = players[who];
      // The win popup fills the bar before it pays: at 100 exactly it grants
      // the first skin not owned, else the first pet.
      p.unlock += in.unlockPercent;
      // At 25 percent a win the bar grants at levels 4, 8 and 12. At 30 it goes from 90 to 120,
      // misses 100 and grants nothing.
      if (p.unlock == kFullBar) {
        p.unlock = 0;
        int granted = FirstNotOwned(p, 0, skins);
        if (granted < 0) granted = FirstNotOwned(p, skins, items.size());
        if (granted >= 0) {
          p.owned[static_cast<std::size_t>(granted)] = true;
          economy.items[static_cast<std::size_t>(granted)].grantedAt[who] = n;
          level.granted[who].push_back(items[static_cast<std::size_t>(granted)].name);
        }
      }
      double coins = perWin[who];
      if (level.wheel) {
        // Asked after the bar's grant and before this level's purchases, so a skin just granted
        // already counts as owned.
        const double wheel = WheelCoins(in, WheelOffersSkin(p, skins));
        coins += wheel;
        p.fromWheel += wheel;
      }
      p.earned += coins;
      p.balance += coins;
      // The cheapest item on sale, as long as the balance covers it.
      for (;;) {
        // Each pass buys one item and marks it owned, so the loop ends at the latest when nothing
        // is left on sale. The strict comparison gives equal prices to the earlier item, hence
        // skins before pets.
        std::size_t best = items.size();
        for (std::size_t i = 0; i < items.size(); ++i) {
          if (p.owned[i] || items[i].byVideo || items[i].require > 0) continue;
          if (best == items.size() || items[i].price < items[best].price) best = i;
        }
        if (best == items.size() || p.balance + kCoinEpsilon < items[best].price) break;
        p.balance -= items[best].price;
        p.owned[best] = true;
        economy.items[best].boughtAt[who] = n;
        level.bought[who].push_back(items[best].name);
      }
      // Written after the purchases: `balance` is what is left, while the coins and the running
      // total are untouched by spending.
      level.coins[who] = coins;
      level.cumulated[who] = p.earned;
      level.wheelShare[who] = p.earned > 0 ? p.fromWheel / p.earned : 0.0;
      level.balance[who] = p.balance;
    }
    economy.levels.push_back(std::move(level));
  }
  return economy;
}

// Both averages of the wheel are printed in the heading, because its pay changes once no skin is
// on offer.
std::string EconomyTable(const EconomyInputs& in, const Economy& e) {
  std::string out = PrintfText(
      "economy: %zu levels won one after another; a win pays %d coins, %d when claimed by video (the bot claimed "
      "%.0f%% of its wins by video); the wheel after every %dth level pays %.0f coins on average while a skin is on "
      "offer, %.0f after; the unlock bar fills by %d%% a win\n",
      e.levels.size(), in.winBonus, in.winBonus * in.videoMultiplier, 100.0 * e.videoShare, kWheelEvery,
      WheelCoins(in, true), WheelCoins(in, false), in.unlockPercent);
  out += "              without videos                  with the bot's videos\n";
  out += "level  index  coins  cumulated  wheel share     coins  cumulated  wheel share\n";
  for (const Economy::Level& l : e.levels) {
    out += PrintfText("%5d  %5d  %5.0f  %9.0f  %10.0f%%     %5.0f  %9.0f  %10.0f%%\n", l.level, l.index, l.coins[0],
                      l.cumulated[0], 100.0 * l.wheelShare[0], l.coins[1], l.cumulated[1], 100.0 * l.wheelShare[1]);
  }
  out += "item     price                   without videos         with the bot's videos\n";
  for (const Economy::ItemFate& item : e.items) {
    // Levels start at 1, so 0 is free to mean "not in this run". An owned item is passed over by
    // both the bar and the shop, so at most one of the two levels is set.
    auto fate = [&](std::size_t who) -> std::string {
      if (item.boughtAt[who]) return PrintfText("bought at level %d", item.boughtAt[who]);
      if (item.grantedAt[who]) return PrintfText("granted at level %d", item.grantedAt[who]);
      return std::string(1, '-');
    };
    const std::string fates[Economy::kPlayers] = {fate(0), fate(1)};
    out += PrintfText("%-7s  %-22s  %-21s  %s\n", item.name.c_str(), item.price.c_str(), fates[0].c_str(),
                      fates[1].c_str());
  }
  const int last = e.levels.empty() ? 0 : e.levels.back().level;
  for (std::size_t who = 0; who < Economy::kPlayers; ++who) {
    // `previous` starts at 0, so the time up to the first purchase is a wait too. Purchases at
    // levels 3 and 10 of 12 give waits of 3, 7 and 2, reported as 7 levels after level 3; of equal
    // waits the earliest is kept.
    int first = 0, previous = 0, wait = 0, waitFrom = 0;
    std::string firstItem;
    for (const Economy::Level& l : e.levels) {
      if (l.bought[who].empty()) continue;
      if (!first) {
        first = l.level;
        firstItem = l.bought[who].front();
      }
      if (l.level - previous > wait) {
        wait = l.level - previous;
        waitFrom = previous;
      }
      previous = l.level;
    }
    // The stretch from the last purchase to the end of the run counts as well; with nothing bought
    // it is the whole run.
    if (last - previous > wait) {
      wait = last - previous;
      waitFrom = previous;
    }
    const double unspent = e.levels.empty() ? 0.0 : e.levels.back().balance[who];
    out += first ? PrintfText("%s: the first purchase at level %d (%s); ", kPlayerNames[who], first, firstItem.c_str())
                 : PrintfText("%s: nothing bought; ", kPlayerNames[who]);
    out += PrintfText("the longest wait for a purchase %d levels (after level %d); %.0f coins unspent after level %d\n",
                      wait, waitFrom, unspent, last);
  }
  return out;
}

// The columns after the first three repeat for each player in the order of the header, so a column
// added to the loop needs its name in both halves of the header.
std::string EconomyCsv(const Economy& e) {
  std::string out =
      "level,index,wheel,coins_no_videos,cumulated_no_videos,wheel_share_no_videos,balance_no_videos,"
      "bought_no_videos,granted_no_videos,coins_videos,cumulated_videos,wheel_share_videos,balance_videos,"
      "bought_videos,granted_videos\n";
  for (const Economy::Level& l : e.levels) {
    out += PrintfText("%d,%d,%d", l.level, l.index, l.wheel ? 1 : 0);
    for (std::size_t who = 0; who < Economy::kPlayers; ++who) {
      out += PrintfText(",%.2f,%.2f,%.4f,%.2f,%s,%s", l.coins[who], l.cumulated[who], l.wheelShare[who], l.balance[who],
                        Joined(l.bought[who]).c_str(), Joined(l.granted[who]).c_str());
    }
    out += "\n";
  }
  return out;
}

}  // namespace app
