#pragma once

#include <cstdint>
#include <string>

#include "app/bot_finger.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/scene/script_component.h"

class HomePanel;
class InGameShopPopup;
class IItemUI;

namespace app {

class LevelRecorder;

// Answers the home screen as a player does, through its real buttons, once
// per visit of the screen: now and then it first opens the skin shop, looks
// round (switches tabs, taps a few cells), and then buys the selected item
// when the price on its tag is within the balance on the top bar (or it is
// paid with a video and one can be shown), or tries it for a video, or
// closes the shop; then it presses Play. Buy and Try lead into the level
// themselves. What the visit bought or tried goes to the recorder, for the
// next level's record. Every choice is its own draw from `seed`.
class HomeScreenPresser : public engine::ScriptComponent {
 public:
  HomeScreenPresser(LevelRecorder& recorder, std::uint64_t seed);

  // Shop visits so far, and those that bought something.
  int visits() const { return visits_; }

 protected:
  void OnFrame() override;

 private:
  enum class Step { Arrive, OpenShop, Browse, Leave, AwaitLevel, PressPlay, Done };

  void Browse(InGameShopPopup& shop);
  // Buys, tries or leaves, from what the shop's screen shows.
  void Decide(InGameShopPopup& shop);
  // The selected cell of the open tab, or nullptr before the first tap.
  static IItemUI* SelectedCell(const InGameShopPopup& shop);
  // The balance the top bar shows.
  static int ShownBalance();
  [[nodiscard]] bool Press(const char* name);
  // A finger's pause before the next tap, in unscaled seconds.
  void Wait(double seconds);
  bool Waiting() const;
  bool OneIn(int n) { return random_.Below(n) == 0; }

  engine::Ref<LevelRecorder> recorder_;
  engine::Random random_;
  // The home screen this visit is on.
  engine::Ref<HomePanel> home_;
  Step step_ = Step::Done;
  double nextAt_ = 0.0;
  double shopSeen_ = -1.0;  // when the shop popup was first seen, unscaled
  double decidedAt_ = 0.0;
  int tapsLeft_ = 0;
  // What a Buy or Try pressed is about to give, until the level comes.
  std::string pending_;
  int visits_ = 0;
  BotFinger finger_;
};

}  // namespace app
