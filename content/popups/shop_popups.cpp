#include "content/popups/shop_popups.h"

#include <string>

#include "content/animations.h"
#include "content/characters.h"
#include "content/names/shop_names.h"
#include "content/ui_kit.h"
#include "content/ui_style.h"
#include "content/video_cover.h"
#include "engine/animation/animation_controller.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/math/vec3.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/popup_names.h"
#include "game/actors/player_modelling.h"
#include "game/data/level_cycle.h"
#include "game/data/text_ids.h"
#include "game/screens/button_ui_animation.h"
#include "game/screens/buy_item_popup.h"
#include "game/screens/in_game_shop_popup.h"
#include "game/screens/pet_item_ui.h"
#include "game/screens/show_enough_currency.h"
#include "game/screens/skin_item_ui.h"

namespace content {

namespace {

using engine::Color;
using engine::Runtime;
using engine::SceneObject;
using engine::Vec2;
using ZKSDK::UI::PopUpAnimate;

namespace palette = ui::palette;
namespace sprite = ui::sprite;
namespace font = ui::font;
namespace shop = ui::shop;

// The cells' templates, under the popups' resource folder.
const std::string kSkinCell = PopupPath("Cells/SkinItemUI");
const std::string kPetCell = PopupPath("Cells/PetItemUI");
// Where the shop's figure stands: behind and above the home figure, so that
// it shows whole above the shop's window.
constexpr engine::Vec3 kShopFigureAt{0.0f, 2.4f, -3.5f};

// --- a shop cell

template <class Cell>
SceneObject& BuildCell(Runtime& rt, SceneObject* parent, const char* name) {
  SceneObject& root = rt.CreateObject(name, parent);
  engine::RectTransform::Of(root).SetSizeDelta(shop::kCell);
  auto& cell = root.AddComponent<Cell>();
  const Vec2 side = shop::kCell;
  // Drawn first and a little larger than the plate: a rim around the cell.
  SceneObject& clicked = ui::Centred(rt, root, "Clicked", {0, 0}, side + Vec2{20, 20});
  ui::AddImage(clicked, sprite::kPanel, shop::kSelection, false);
  cell.objClicked = &clicked;
  ui::AddImage(ui::Centred(rt, root, "Plate", {0, 0}, side), sprite::kPanel, shop::kCellPlate, true);
  cell.btnClick = &root.AddComponent<engine::Button>();
  cell.imgIcon = &ui::AddImage(ui::Centred(rt, root, "Icon", {0, 14}, shop::kPreview), nullptr, palette::kPaper, false);
  SceneObject& locked = ui::Centred(rt, root, "Locked", {0, 0}, side);
  ui::AddImage(locked, sprite::kPanel, shop::kLockedCover, false);
  ui::AddImage(ui::Centred(rt, locked, "Padlock", {0, 0}, {96, 96}), shop::kIconLock, palette::kPaper, false);
  cell.objLocked = &locked;
  SceneObject& tag = ui::Element(rt, root, "PriceTag", ui::kBottomCentre, {0, 10}, {side.x - 28, 58});
  ui::AddImage(tag, sprite::kPlate, palette::kPlate, false);
  cell.textPriceTag = &ui::Label(rt, tag, "Price", nullptr, font::kBadge, palette::kPaper);
  SceneObject& video = ui::Centred(rt, tag, "VideoIcon", {0, 0}, {64, 44});
  ui::AddImage(video, sprite::kVideoBadge, palette::kPaper, false);
  cell.icoBuyVideo = &video;
  cell.objPriceTag = &tag;
  SceneObject& used = ui::Element(rt, root, "Used", ui::kTopRight, {-8, -8}, {64, 64});
  ui::AddImage(used, shop::kIconCheck, palette::kPaper, false);
  cell.objUsed = &used;
  return root;
}

SceneObject& BuildSkinCell(Runtime& rt, SceneObject* parent) { return BuildCell<SkinItemUI>(rt, parent, "SkinItemUI"); }
SceneObject& BuildPetCell(Runtime& rt, SceneObject* parent) { return BuildCell<PetItemUI>(rt, parent, "PetItemUI"); }

// --- the shop

// The tab's button, standing on the window's top edge.
engine::Button& TabButton(Runtime& rt, SceneObject& window, const char* name, float x, const char* label,
                          const Color& color) {
  SceneObject& o = ui::Element(rt, window, name, ui::kTopCentre, {x, shop::kTab.y - 24}, shop::kTab);
  return ui::WideButton(rt, o, label, color);
}

// A tab's page: an opaque panel (the page in front hides the other) holding
// the scroll view and, in it, the cells' grid. Returns the scroll view.
SceneObject& TabPage(Runtime& rt, SceneObject& window, const char* name, SceneObject*& content) {
  SceneObject& page = ui::Element(rt, window, name, ui::kTopCentre, {0, -24}, shop::kPage);
  ui::AddImage(page, sprite::kPanel, shop::kPageColour, true);
  SceneObject& view = ui::Stretched(rt, page, "ScrollView");
  const float inset = ui::size::kGap;
  SceneObject& cells =
      ui::Element(rt, view, "Content", ui::kTopLeft, {inset, -inset}, shop::kPage - Vec2{2 * inset, 2 * inset});
  auto& grid = cells.AddComponent<engine::GridLayoutGroup>();
  grid.columns = 4;
  grid.cellSize = shop::kCell;
  grid.spacing = {shop::kCellGap, shop::kCellGap};
  content = &cells;
  return view;
}

// A wide button with an icon on its left and a label beside it.
engine::Button& ActionButton(Runtime& rt, SceneObject& window, const char* name, float x, const char* label,
                             const Color& color) {
  SceneObject& o = ui::Element(rt, window, name, ui::kBottomCentre, {x, 36}, shop::kAction);
  ui::AddImage(o, sprite::kPanel, color, true);
  auto& button = o.AddComponent<engine::Button>();
  ui::Caption(rt, o, "Label", {50, 0}, {shop::kAction.x - 130, shop::kAction.y}, label, font::kButtonLabel,
              palette::kPaper);
  return button;
}

constexpr float kActionIconInset = 34.0f;

SceneObject& ActionIcon(Runtime& rt, engine::Button& button, const char* name, const char* icon) {
  SceneObject& o = ui::Element(rt, button.sceneObject(), name, ui::kLeftMiddle, {kActionIconInset, 0}, {96, 96});
  ui::AddImage(o, icon, palette::kPaper, false);
  return o;
}

SceneObject& BuildInGameShopPopup(Runtime& rt, SceneObject* parent) {
  SceneObject& root = ui::Stretched(rt, parent, POPUP_NAME::InGameShop);
  // Clear over the stage, so the figure shows, but it keeps touches from the
  // home screen's buttons.
  engine::Image& background = ui::AddImage(ui::Stretched(rt, root, "BackGround"), nullptr, palette::kTouchOnly, true);
  // The popup slides its window to the window's own origin, so the window
  // fills an area that holds it above the banner.
  SceneObject& area = ui::Element(rt, ui::SafePanel(rt, root), "WindowArea", ui::kBottomCentre,
                                  {0, ui::size::kBannerReserve}, shop::kWindow);
  SceneObject& window = ui::Stretched(rt, area, "Window");
  ui::AddImage(window, sprite::kPanel, palette::kDialogPanel, true);
  auto& popup = root.AddComponent<InGameShopPopup>();
  popup.backGround = &background;
  popup.window = &window;
  popup.offsetYInTapBtn = shop::kTabRise;

  engine::Button& tabSkin = TabButton(rt, window, names::shop::kSkinTab, -220, text_id::kSkins, shop::kTabSkin);
  engine::Button& tabPet = TabButton(rt, window, names::shop::kPetTab, 220, text_id::kPets, shop::kTabPet);
  popup.btnSkin = &tabSkin;
  popup.btnPet = &tabPet;
  popup.rectSkin = &tabSkin.sceneObject().transform();
  popup.rectPet = &tabPet.sceneObject().transform();
  // The skin page last: it opens in front.
  SceneObject* contentPet = nullptr;
  SceneObject* contentSkin = nullptr;
  popup.scvPet = &TabPage(rt, window, "PagePet", contentPet);
  popup.scvSkin = &TabPage(rt, window, "PageSkin", contentSkin);
  popup.contentPet = contentPet;
  popup.contentSkin = contentSkin;
  popup.skinItemUI = kSkinCell;
  popup.petItemUI = kPetCell;

  engine::Button& tryMe = ActionButton(rt, window, names::shop::kTry, -250, text_id::kTry, shop::kTry);
  popup.btnTryMe = &tryMe;
  popup.iconTryMe = &ActionIcon(rt, tryMe, "IconTryMe", sprite::kVideoBadge).transform();
  ui::CoverWhenNoVideo(rt, tryMe, sprite::kPanel);
  engine::Button& buyMe = ActionButton(rt, window, names::shop::kBuy, 250, text_id::kBuy, shop::kBuy);
  popup.btnBuyMe = &buyMe;
  popup.iconCurrencyBtnBuyMe = &ActionIcon(rt, buyMe, "IconCurrency", sprite::kCoin);
  SceneObject& buyVideo = ActionIcon(rt, buyMe, "IconVideo", sprite::kVideoBadge);
  popup.iconVideoBtnBuyMe = &buyVideo;
  // Buy is a video offer only for an item sold for a video, which shows
  // the video icon.
  ui::CoverWhenNoVideo(rt, buyMe, buyVideo, ui::kLeftMiddle, {-kActionIconInset, 0}, shop::kAction, sprite::kPanel);
  popup.sprtBgCurrencyBtnBuyMe = shop::kBuyCurrency;
  popup.sprtBgVideoBtnBuyMe = shop::kBuyVideo;

  SceneObject& close = ui::Element(rt, window, names::shop::kClose, ui::kTopRight, {-10, ui::size::kTopButton - 10},
                                   {ui::size::kTopButton, ui::size::kTopButton});
  popup.btnClose = &ui::RoundButton(rt, close, ui::size::kTopButton, palette::kReject, shop::kIconClose);

  // The figure is a world object of its own (the UI tree is in canvas units);
  // the popup takes it along when it goes.
  SceneObject& stage = rt.CreateObject("ShopStage");
  popup.figureStage = &stage;
  popup.playerModelling = &BuildDisplayFigure(rt, stage, kShopFigureAt);
  return root;
}

// --- the loadout

// One of the three starts: a coloured button with an icon and a label; the
// paid ones add the video badge, and their cover while no video can be shown
// (the caller builds it, after whatever else it puts on the button).
struct OfferParts {
  engine::Button& button;
  engine::Text& label;
};

OfferParts Offer(Runtime& rt, SceneObject& window, const char* name, float y, const char* label, const Color& color,
                 bool video) {
  SceneObject& o = ui::Centred(rt, window, name, {0, y}, shop::kOffer);
  ui::AddImage(o, sprite::kPanel, color, true);
  auto& button = o.AddComponent<engine::Button>();
  ui::AddImage(ui::Element(rt, o, "Icon", ui::kLeftMiddle, {30, 0}, {110, 110}), shop::kIconBomb, palette::kPaper,
               false);
  engine::Text& text = ui::Caption(rt, o, "Label", {0, 0}, {shop::kOffer.x - 300, shop::kOffer.y}, label,
                                   font::kButtonLabel, palette::kPaper);
  if (video) {
    ui::AddImage(ui::Element(rt, o, "Video", ui::kBottomRight, {-30, 0}, {120, 84}), sprite::kVideoBadge,
                 palette::kPaper, false);
  }
  return {button, text};
}

// The bar's ten steps, one a level of the cycle, parted by thin lines.
void LevelSteps(Runtime& rt, SceneObject& groove) {
  const float width = shop::kLevelBar.x;
  for (int i = 1; i < kLevelsInCycle; ++i) {
    const float x = width * (static_cast<float>(i) / kLevelsInCycle - 0.5f);
    ui::AddImage(ui::Centred(rt, groove, "Step", {x, 0}, {4, shop::kLevelBar.y}), nullptr, shop::kBarStep, false);
  }
}

ButtonUIAnimation& ClickAnimation(engine::Button& button, BuyItemPopup& popup) {
  SceneObject& o = button.sceneObject();
  auto& animator = o.AddComponent<engine::AnimationController>(animations::ButtonClick());
  // The popup is up while the level's time is held at 0.
  animator.SetUpdateMode(engine::AnimationController::UpdateMode::Unscaled);
  auto& click = o.AddComponent<ButtonUIAnimation>();
  click.animator = &animator;
  click.itemPopup = &popup;
  return click;
}

// From the top: the level, the cycle's bar with the level's kind at its end,
// that kind and the next boss, the balance, and the three starts. The popup's
// price (priceItem) is not shown: nothing on it is paid in coins.
SceneObject& BuildBuyItemPopup(Runtime& rt, SceneObject* parent) {
  ui::Dialog d = ui::MakeDialog(rt, parent, POPUP_NAME::BuyItem, {940, 1120});
  auto& popup = ui::AddPopup<BuyItemPopup>(d, PopUpAnimate::SCALEUP);
  popup.txtLevel = &ui::Caption(rt, d.window, "TxtLevel", {0, 470}, {800, 110}, nullptr, font::kNotice, palette::kInk);

  SceneObject& groove = ui::Centred(rt, d.window, "LevelBar", {-60, 355}, shop::kLevelBar);
  ui::AddImage(groove, sprite::kPlate, shop::kBarGroove, false);
  engine::Image& fill = ui::AddImage(ui::Stretched(rt, groove, "Fill"), sprite::kPlate, shop::kBarFill, false);
  fill.SetType(engine::ImageType::Filled);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  popup.imgFillBar = &fill;
  LevelSteps(rt, groove);
  popup.imgBoss = &ui::AddImage(ui::Centred(rt, d.window, "LevelKind", {330, 355}, {140, 140}), shop::kFrameEnemy,
                                palette::kPaper, false);
  popup.sprFrameEnemy = shop::kFrameEnemy;
  popup.sprFrameMiniBoss = shop::kFrameMiniBoss;
  popup.sprFrameBoss = shop::kFrameBoss;
  popup.txtTitleLV =
      &ui::Caption(rt, d.window, "TxtTitleLV", {0, 262}, {700, 80}, nullptr, font::kCaption, palette::kInk);
  popup.txtNext =
      &ui::Caption(rt, d.window, "TxtNext", {0, 196}, {800, 56}, nullptr, font::kDialogButton, shop::kNextBossInk);

  SceneObject& balance = ui::Centred(rt, d.window, "Currency", {0, 110}, {360, 96});
  ui::AddImage(balance, sprite::kPlate, palette::kPlate, false);
  ui::AddImage(ui::Element(rt, balance, "Coin", ui::kLeftMiddle, {14, 0}, {72, 72}), sprite::kCoin, palette::kPaper,
               false);
  popup.txtCurrency =
      &ui::Caption(rt, balance, "TxtCurrency", {36, 0}, {260, 96}, nullptr, font::kCounter, palette::kPaper);

  engine::Button& normal =
      Offer(rt, d.window, names::loadout::kFreeStart, -50, text_id::kFreeStart, shop::kOfferFree, false).button;
  engine::Button& slot =
      Offer(rt, d.window, names::loadout::kTwoBombStart, -235, text_id::kTwoBombStart, shop::kOfferSlot, true).button;
  ui::CoverWhenNoVideo(rt, slot, sprite::kPanel);
  const OfferParts special = Offer(rt, d.window, names::loadout::kSkillStart, -420, nullptr, shop::kOfferSpecial, true);
  popup.txtSpecial = &special.label;
  popup.imgSpecialSkill =
      &ui::AddImage(ui::Element(rt, special.button.sceneObject(), "Skill", ui::kTopRight, {-48, -14}, {76, 76}),
                    nullptr, palette::kPaper, false);
  popup.sprSkillIce = sprite::kIconIce;
  popup.sprSkillFire = sprite::kIconFire;
  ui::CoverWhenNoVideo(rt, special.button, sprite::kPanel);
  popup.imgIcon = normal.sceneObject().transform().GetChild(0).sceneObject().GetComponent<engine::Image>();
  popup.btnNormalBomb = &normal;
  popup.btnSlotBomb = &slot;
  popup.btnSpecialBomb = &special.button;
  popup.btnSlotUI = &ClickAnimation(slot, popup);
  popup.btnSpecialUI = &ClickAnimation(special.button, popup);
  return d.root;
}

// --- not enough currency

// The title (what the balance says against the price), the video's reward,
// the video button and the balance against the price, which gives way to
// the way back to the purchase once the coins reach it.
SceneObject& BuildShowEnoughCurrency(Runtime& rt, SceneObject* parent) {
  ui::Dialog d = ui::MakeDialog(rt, parent, POPUP_NAME::ShowEnoughCurrency, {900, 900});
  auto& popup = ui::AddPopup<ShowEnoughCurrency>(d, PopUpAnimate::SCALEUP);
  popup.textTitle = &ui::Caption(rt, d.window, "Title", {0, 330}, {800, 100}, nullptr, font::kCaption, palette::kInk);
  ui::Caption(rt, d.window, "Offer", {0, 210}, {800, 80}, text_id::kVideoOffer, font::kDialogButton, palette::kInk);
  SceneObject& reward = ui::Centred(rt, d.window, "Reward", {0, 80}, {420, 130});
  ui::AddImage(ui::Element(rt, reward, "Coin", ui::kLeftMiddle, {0, 0}, {110, 110}), sprite::kCoin, palette::kPaper,
               false);
  popup.textCurrencyAds =
      &ui::Caption(rt, reward, "TextCurrencyAds", {60, 0}, {300, 130}, nullptr, font::kNotice, palette::kInk);
  popup.btnSawAds = &ui::DialogButton(rt, d.window, names::not_enough_coins::kWatch, {0, -110}, {520, 140},
                                      text_id::kWatchVideo, palette::kAccept, sprite::kVideoBadge);
  ui::CoverWhenNoVideo(rt, *popup.btnSawAds, nullptr);
  // One or the other: how far the balance is from the price, or the way back.
  popup.textBalance =
      &ui::Caption(rt, d.window, "TextBalance", {0, -290}, {800, 80}, nullptr, font::kDialogButton, palette::kInk);
  popup.btnBackToBuy = &ui::DialogButton(rt, d.window, names::not_enough_coins::kBackToBuy, {0, -290}, {520, 120},
                                         text_id::kBackToBuy, palette::kIce);
  popup.btnBackToBuy->sceneObject().SetActive(false);
  SceneObject& close = ui::Element(rt, d.window, names::not_enough_coins::kClose, ui::kTopRight, {20, 20},
                                   {ui::size::kTopButton, ui::size::kTopButton});
  popup.btnClose = &ui::RoundButton(rt, close, ui::size::kTopButton, palette::kReject, shop::kIconClose);
  return d.root;
}

}  // namespace

void RegisterShopPopups(Runtime& runtime) {
  engine::Resources& resources = runtime.resources();
  resources.Register(PopupPath(POPUP_NAME::InGameShop), BuildInGameShopPopup);
  resources.Register(kSkinCell, BuildSkinCell);
  resources.Register(kPetCell, BuildPetCell);
  resources.Register(PopupPath(POPUP_NAME::BuyItem), BuildBuyItemPopup);
  resources.Register(PopupPath(POPUP_NAME::ShowEnoughCurrency), BuildShowEnoughCurrency);
}

}  // namespace content
