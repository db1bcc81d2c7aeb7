#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/popup_ui.h"
#include "game/actors/type_bomb.h"
#include "game/screens/button_ui_animation.h"
#include "game/services/event_params.h"

// The loadout offered before every level (template "BuyItemPopup"), over the
// prepared level whose time the session holds at 0. It shows the level
// number, where the level sits in its cycle of ten (enemy, mini boss, boss)
// as progress toward the next boss, and three starts:
//   btnNormalBomb   one normal bomb, free; closes at once
//   btnSlotBomb     two normal bombs for a video; answers once
//   btnSpecialBomb  one normal bomb and a bomb-skill charge for a video; no
//                   once-only guard, so every watched video pays. The charge
//                   (ice or fire, even odds) is foreseen from the game's next
//                   draw before it is offered, so the option names what it
//                   pays, and foreseen anew after each payment.
// A paid start closes through its button's click animation (btnSlotUI,
// btnSpecialUI), whose end calls WaitClose. Closing is the only way the
// level's time starts to run.
class BuyItemPopup : public ZKSDK::UI::PopupUI<BuyItemPopup>, public PopupWaitClose {
 public:
  engine::Ref<engine::Button> btnNormalBomb;
  engine::Ref<engine::Button> btnSlotBomb;
  engine::Ref<engine::Button> btnSpecialBomb;
  engine::Ref<ButtonUIAnimation> btnSlotUI;
  engine::Ref<ButtonUIAnimation> btnSpecialUI;
  engine::Ref<engine::Text> txtCurrency;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Text> txtprice;
  engine::Ref<engine::Text> txtTitleLV;
  // "next: Boss at level 10": the next boss or mini boss of the cycle.
  engine::Ref<engine::Text> txtNext;
  // The skill option's label and the icon of the charge it pays.
  engine::Ref<engine::Text> txtSpecial;
  engine::Ref<engine::Image> imgSpecialSkill;
  std::string sprSkillIce;
  std::string sprSkillFire;
  // Shown in txtprice only; nothing is charged.
  std::int32_t priceItem = 500;
  // imgBoss frames the level's kind with one of the three sprites.
  engine::Ref<engine::Image> imgBoss;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Image> imgFillBar;
  std::string sprFrameEnemy;
  std::string sprFrameBoss;
  std::string sprFrameMiniBoss;
  EventParams eventParams;
  // A start has been placed; the slot option no longer answers.
  bool isClicked = false;

  void OnNormalBombButtonClicked();
  void OnSlotBombButtonClicked();
  void OnSpecialBombButtonClicked();
  // The player's starting bombs: `amount` of `type`, placed on their side.
  void OnBuyItem(TypeBomb type, int amount);
  // One more charge of the skill on offer; then the next one is foreseen.
  void OnbuySpecial();
  // Fill (k + 1) / kLevelsInCycle for level index k, the title and frame of
  // the level's kind, and the next boss.
  void SetUpLevelBar();
  // Whether the skill option pays an ice-bomb charge (else a fire-bomb one).
  bool offersIceSkill() const { return _specialIsIce; }
  // Lets the level's time run, shows its title and the pause button, and
  // closes the popup.
  void WaitClose() override;
  // A level starts from a choice: the back key leaves the loadout open.
  void OnBackKey() override {}

 protected:
  void OnFirstFrame() override;

 private:
  // Asks for a video for one of the paid starts; `claimed` pays it.
  void OfferVideo(std::function<void(BuyItemPopup&)> claimed);
  void OnClaimSlotBomb();
  // `ice`: the charge the option offered when it was pressed.
  void OnClaimSpecialBomb(bool ice);
  // The click animation that closes the popup, or a close at once (with a
  // warning) when the layout has none.
  void PlayClickThenClose(const engine::Ref<ButtonUIAnimation>& click);
  // Foresees the skill the option pays next and shows it.
  void DrawSpecialSkill();

  bool _specialIsIce = true;
};
