#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_sequence.h"
#include "engine/ui/button.h"
#include "framework/ui/popup_ui.h"
#include "game/data/items/item_enums.h"
#include "game/screens/pet_item_ui.h"
#include "game/screens/skin_item_ui.h"
#include "game/services/event_params.h"

class IItem;
class IItemUI;
class PlayerModelling;

// The item shop (template "InGameShopPopup"), opened from the home screen:
// the skin and pet catalogues as two tabbed grids of cells, a figure that
// wears what is selected, and Try and Buy for the selected item.
//
// - The first tap in a tab since the popup opened selects the equipped item
//   of that tab (the first item when none is equipped), not the tapped one;
//   later taps select the tapped cell.
// - Selecting a bought item equips it and moves the used mark to it.
// - Try sets the selection as the category's trial (for the next level only;
//   the level-end popups clear it) and, after a watched video, goes to the
//   game scene wearing it.
// - Buy pays the price or a video, stores the item as bought, equips it and
//   goes to the game scene. Too little currency opens "ShowEnoughCurrency"
//   over the shop instead. A negative price is a catalogue error: the
//   purchase is refused and logged, so a purchase never adds currency. A
//   price of 0 is free.
// - Try and Buy stay hidden until the first selection: they act on it.
class InGameShopPopup : public ZKSDK::UI::PopupUI<InGameShopPopup> {
 public:
  // Tuning, in canvas units and seconds.
  float offsetYInTapBtn = 30.0f;
  float timeSlideTapBtn = 0.25f;
  float timeShakeBtnTryMe = 2.0f;
  float timeDelayShakeBtnTryMe = 0.5f;
  std::int32_t vibratoShakeBtnTryMe = 10;
  float strengthShakeBtnTryMe = 1.0f;

  // The shop's own figure on its stage, and the world object holding both,
  // which goes with the popup.
  engine::Ref<PlayerModelling> playerModelling;
  engine::Ref<engine::SceneObject> figureStage;
  // Per tab: the tab button's rect (it rises while its tab is open), the
  // button, the scroll view (whose parent is the tab's page), the cells'
  // container and the resource path of the cell template.
  engine::Ref<engine::Transform> rectSkin;
  engine::Ref<engine::Transform> rectPet;
  engine::Ref<engine::Button> btnSkin;
  engine::Ref<engine::Button> btnPet;
  engine::Ref<engine::SceneObject> scvSkin;
  engine::Ref<engine::SceneObject> scvPet;
  engine::Ref<engine::SceneObject> contentSkin;
  engine::Ref<engine::SceneObject> contentPet;
  std::string skinItemUI;
  std::string petItemUI;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> btnTryMe;
  engine::Ref<engine::Transform> iconTryMe;
  // The Buy button's image shows one of the two backgrounds.
  engine::Ref<engine::Button> btnBuyMe;
  engine::Ref<engine::SceneObject> iconCurrencyBtnBuyMe;
  engine::Ref<engine::SceneObject> iconVideoBtnBuyMe;
  std::string sprtBgCurrencyBtnBuyMe;
  std::string sprtBgVideoBtnBuyMe;

  // The cells, index = item id.
  std::vector<engine::Ref<SkinItemUI>> listSkinUI;
  std::vector<engine::Ref<PetItemUI>> listPetUI;
  EventParams eventParams;

  void WillShowContent() override;
  void OnAnimationCloseFinish() override;
  // The base's close, then the home screen's figure is dressed and shown again.
  void Close() override;

  void SetupSkinContent();
  void SetupPetContent();
  void SetupContents();
  // No selection and no used mark recorded in any tab.
  void SetDefaultValue();
  void CheckUsedItem(E_ITEM_CATEGORY category);
  void CheckClickedItem(int id, E_ITEM_CATEGORY category);
  void ShowBtnSupp(const IItem& item);
  void SetBtnBoughtItem();
  void SetBtnLockItem();
  void SetBtnVideoItem();
  void SetBtnCurrencyItem();
  void DoShakeButtonTry();
  void OnSkinButtonCliecked();
  void OnPetButtonCliecked();
  // Leaving a tab that previews on the pet slot puts the equipped pet back.
  void HideOjectNoBought();
  void SlideOutTapBtn(engine::Transform& rect);
  void OnBtnTryMe();
  void OnBtnBuyMe();
  void OnClaimCompletedBuy(const IItem& item);
  void OnClaimCompleteTrial();
  // Shows the figure, idling; hides it (while a popup covers the shop).
  void OnModel();
  void OffModel();

  // --- what the screen shows
  int selectedSkin() const { return _idClickedSkin; }
  int selectedPet() const { return _idClickedPet; }
  E_ITEM_CATEGORY openTab() const { return _SKIN_TYPE; }
  const IItem* currentItem() const { return _currentItem; }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  // The cell of `id` in the tab of `category`, or nullptr.
  IItemUI* Cell(E_ITEM_CATEGORY category, int id) const;
  int CellCount(E_ITEM_CATEGORY category) const;
  void OfferVideo(const char* placement, const char* requestEvent, const char* completeEvent, const char* failEvent,
                  std::function<void()> onWatched);
  void SubscribeTo(IItemUI& cell);

  std::int32_t _idClickedSkin = -1;
  std::int32_t _idClickedPet = -1;
  std::int32_t _idClickedWeapon = -1;
  std::int32_t _oldTempSkinUsed = -1;
  std::int32_t _oldTempPetUsed = -1;
  std::int32_t _oldTempWeaponUsed = -1;
  E_ITEM_CATEGORY _SKIN_TYPE = E_ITEM_CATEGORY::SKIN;
  engine::Ref<engine::Transform> _rectTemp;
  const IItem* _currentItem = nullptr;
  engine::TweenSequence _sequence;
};
