#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/balance_level.h"
#include "platform/cloud/config_answer.h"

namespace app {

// What the economy of a run of won levels is made of, as the game has it.
struct EconomyInputs {
  struct Item {
    std::string name;  // "skin 3", "pet 0"
    int price = 0;
    bool byVideo = false;
    // Bought only from this many cleared levels on; nothing advances that
    // count, so an item that asks for any is only ever granted.
    int require = 0;
  };
  int winBonus = 0;         // coins a won level pays (the level's own coins are always 0)
  int videoMultiplier = 1;  // the claim video multiplies them
  int unlockPercent = 0;    // unlock-bar percentage points a win adds
  // The wheel after every fifth level: coins and weight per sector, and the
  // sector that gives a skin instead while one is on offer.
  std::vector<int> wheelCoins;
  std::vector<int> wheelWeights;
  int wheelSkinSector = 1;
  std::vector<Item> skins;  // catalogue order; skin 0 is owned from the start
  std::vector<Item> pets;
};

// The inputs of the game as `values` configure it (nothing: the built-in
// configuration), loaded as its start-up loads them.
EconomyInputs ReadEconomyInputs(const platform::ConfigValues* values);

// The share of the bot's won levels whose reward it claimed by video.
double VideoClaimShare(const std::vector<BalanceLevel>& levels);

// Two players who win every level, one after the other, and spend as they
// go: one never watches a video, the other claims a level's reward by video
// as often as the bot did. After each level each buys the cheapest item on
// sale for coins (not owned, priced in coins, asking for no cleared levels)
// as long as the balance covers it. The unlock bar grants its item as the
// game does (the first skin not owned, else the first pet, when the bar
// reaches 100 exactly). A coin figure is an expectation: the wheel pays the
// mean of its sectors by weight, its skin sector counting as no coins while
// a skin is on offer (the skin it draws is left out of the items owned).
struct Economy {
  static constexpr int kPlayers = 2;  // 0: no videos; 1: the bot's video habits

  struct Level {
    int level = 0;  // as the player sees it, from 1
    int index = 0;
    bool wheel = false;
    std::array<double, kPlayers> coins{};       // earned in this level
    std::array<double, kPlayers> cumulated{};   // earned up to and with it
    std::array<double, kPlayers> wheelShare{};  // of `cumulated`, 0..1
    std::array<double, kPlayers> balance{};     // after this level's purchases
    std::array<std::vector<std::string>, kPlayers> bought;
    std::array<std::vector<std::string>, kPlayers> granted;  // by the unlock bar
  };
  struct ItemFate {
    std::string name;
    std::string price;  // "300", "a video", "needs 5 cleared levels"
    // The level it was bought or granted at for each player; 0 when it was
    // neither within the run.
    std::array<int, kPlayers> boughtAt{};
    std::array<int, kPlayers> grantedAt{};
  };

  double videoShare = 0.0;
  std::vector<Level> levels;
  std::vector<ItemFate> items;
};

Economy ComputeEconomy(const EconomyInputs& inputs, double videoShare, int levels);

// The report a designer reads: the inputs, a line per level, the items, and
// for each player the first purchase and the longest wait for the next.
std::string EconomyTable(const EconomyInputs& inputs, const Economy& economy);

// One line per level, with a header line.
std::string EconomyCsv(const Economy& economy);

}  // namespace app
