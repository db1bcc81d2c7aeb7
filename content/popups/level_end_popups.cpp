#include "content/popups/level_end_popups.h"

#include <cstddef>
#include <string>

#include "content/arena.h"
#include "content/celebration.h"
#include "content/characters.h"
#include "content/materials.h"
#include "content/names/level_end_names.h"
#include "content/ui_kit.h"
#include "content/ui_style.h"
#include "content/video_cover.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/popup_names.h"
#include "game/actors/player_modelling.h"
#include "game/actors/shining_item.h"
#include "game/data/text_ids.h"
#include "game/screens/game_lose_popup.h"
#include "game/screens/game_win_popup.h"
#include "game/screens/lucky_spin_popup.h"
#include "game/screens/unlock_character_popup.h"

// The level-end screens, in canvas units of the portrait reference, from the
// safe area's centre:
//
//   top          the title
//   upper half   the figure on its stage (3D, through the popup's own camera);
//                on the win popup the unlock row over it: item, bar, video
//   lower half   the buttons: the claim video over Next, or Retry over No thanks
//
// The lucky spin is a dimmed dialog: the wheel under its pointer, SPIN below.
namespace content {

namespace {

using engine::Color;
using engine::Runtime;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
namespace palette = ui::palette;
namespace font = ui::font;

// The stage stands far below the arena, so its camera sees nothing of the
// fight; the figure is framed like the home screen's, a little higher, so the
// buttons below keep clear of it.
constexpr Vec3 kStageAt{0.0f, -200.0f, 0.0f};
constexpr Vec3 kFigureAt{0.0f, 1.0f, 0.0f};
constexpr Vec3 kCameraAt{0.0f, 1.7f, 6.6f};
constexpr Vec3 kCameraEuler{4.0f, 180.0f, 0.0f};
constexpr float kCameraFieldOfView = 50.0f;
constexpr Vec3 kStageSize{3.2f, 0.2f, 3.2f};
// Over the scene's own camera.
constexpr int kStageCameraPriority = 10;
constexpr Color kWinSky = Color::Bytes(112, 186, 240);
constexpr Color kLoseSky = Color::Bytes(92, 100, 130);

constexpr Color kGold = Color::Bytes(255, 205, 60);
constexpr Color kNextColour = Color::Bytes(74, 166, 242);
constexpr Color kBarGroove = Color::Bytes(12, 16, 32, 200);
constexpr Vec2 kScreen{1080.0f, 1920.0f};
// Narrow enough to keep clear of the finished level's coin at the top right.
constexpr Vec2 kTitlePlate{720.0f, 120.0f};
// Below the top bar's currency counter.
constexpr float kTitleY = 640.0f;
constexpr Vec2 kBigButton{620.0f, 160.0f};
constexpr Vec2 kSmallButton{460.0f, 120.0f};
constexpr Vec2 kNextButton{540.0f, 130.0f};
// Confetti over the figure's head, coins out of its middle.
constexpr Vec2 kConfettiAt{0.0f, 300.0f};
constexpr Vec2 kCoinBurstAt{0.0f, 20.0f};
// Grown from the middle rather than slid in from above: a slide would carry
// the title across the top bar's coin counter, which stays over the popup.
constexpr ZKSDK::UI::PopUpAnimate kLevelEndAnimate = ZKSDK::UI::PopUpAnimate::SCALEUP;
constexpr float kUpperButtonY = -430.0f;
constexpr float kLowerButtonY = -640.0f;

struct FigureStage {
  SceneObject& root;
  PlayerModelling& model;
};

FigureStage BuildFigureStage(Runtime& rt, const char* name, const Color& sky) {
  SceneObject& root = rt.CreateObject(name);
  root.transform().SetPosition(kStageAt);
  SceneObject& view = parts::Child(rt, root, "StageCamera", kCameraAt);
  view.transform().SetEulerAngles(kCameraEuler);
  auto& camera = view.AddComponent<engine::Camera>();
  camera.SetFieldOfView(kCameraFieldOfView);
  camera.SetClearColor(sky);
  camera.SetPriority(kStageCameraPriority);
  parts::Mesh(parts::Child(rt, root, "Stage"), engine::MeshKind::Cylinder, &Materials().floors[0], kStageSize);
  return {root, BuildDisplayFigure(rt, root, kFigureAt)};
}

// A full-screen root whose touch-only background keeps taps from the HUD
// below, and the window the popup slides in, over the safe area.
struct Screen {
  SceneObject& root;
  engine::Image& backGround;
  SceneObject& window;
};

Screen MakeScreen(Runtime& rt, SceneObject* parent, const char* name) {
  SceneObject& root = ui::Stretched(rt, parent, name);
  engine::Image& background = ui::AddImage(ui::Stretched(rt, root, "BackGround"), nullptr, palette::kTouchOnly, true);
  SceneObject& window = ui::Centred(rt, ui::SafePanel(rt, root), "Window", {0, 0}, kScreen);
  return {root, background, window};
}

void Title(Runtime& rt, SceneObject& window, const char* text, const Color& colour) {
  SceneObject& plate = ui::Centred(rt, window, "Title", {0, kTitleY}, kTitlePlate);
  ui::AddImage(plate, ui::sprite::kPlate, palette::kPlate, false);
  ui::AddText(plate, text, font::kCaption, colour);
}

engine::Button& Button(Runtime& rt, SceneObject& window, const char* name, float y, Vec2 size, const char* label,
                       const Color& colour) {
  SceneObject& o = ui::Centred(rt, window, name, {0, y}, size);
  return ui::WideButton(rt, o, label, colour);
}

// A coin and an amount side by side on a button.
engine::Text& Amount(Runtime& rt, engine::Button& button, engine::Image*& coin, Vec2 at) {
  SceneObject& row = ui::Centred(rt, button.sceneObject(), "Amount", at, {300, 70});
  coin = &ui::AddImage(ui::Centred(rt, row, "Coin", {-90, 0}, {64, 64}), ui::sprite::kCoin, palette::kPaper, false);
  return ui::Caption(rt, row, "Value", {40, 0}, {200, 70}, nullptr, font::kCaption, kGold);
}

// --- the win popup

void BuildUnlockRow(Runtime& rt, SceneObject& window, GameWinPopup& popup) {
  SceneObject& row = ui::Centred(rt, window, "ContentReward", {0, 460}, {900, 170});
  ui::AddImage(row, ui::sprite::kPlate, palette::kPlate, false);
  popup.contentReward = &row;
  SceneObject& icon = ui::Centred(rt, row, "ImgReward", {-350, 0}, {130, 130});
  popup.img_reward = &ui::AddImage(icon, nullptr, palette::kPaper, false);

  SceneObject& groove = ui::Centred(rt, row, "Progress", {-30, 0}, {420, 48});
  ui::AddImage(groove, ui::sprite::kPlate, kBarGroove, false);
  engine::Image& fill = ui::AddImage(ui::Centred(rt, groove, "Fill", {0, 0}, {404, 32}), nullptr, kGold, false);
  fill.SetType(engine::ImageType::Filled);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  fill.SetFillAmount(0.0f);
  popup.img_progress_reward = &fill;

  SceneObject& unlock = ui::Centred(rt, row, names::win::kUnlockReward, {320, 0}, {220, 120});
  popup.btnUnlockReward = &ui::WideButton(rt, unlock, nullptr, palette::kAccept);
  ui::AddImage(ui::Centred(rt, unlock, "Video", {-62, 0}, {70, 70}), ui::sprite::kVideoBadge, palette::kPaper, false);
  ui::Caption(rt, unlock, "Text", {30, 0}, {120, 60}, text_id::kGet, font::kDialogButton, palette::kPaper);
  ui::CoverWhenNoVideo(rt, *popup.btnUnlockReward, ui::sprite::kPanel);
}

SceneObject& BuildGameWinPopup(Runtime& rt, SceneObject* parent) {
  Screen s = MakeScreen(rt, parent, POPUP_NAME::GameWin);
  const FigureStage stage = BuildFigureStage(rt, "GameWinStage", kWinSky);
  auto& popup = s.root.AddComponent<GameWinPopup>();
  popup.animate = kLevelEndAnimate;
  popup.backGround = &s.backGround;
  popup.window = &s.window;
  popup.figureStage = &stage.root;
  popup.playerModelling = &stage.model;

  Title(rt, s.window, text_id::kLevelComplete, kGold);
  BuildUnlockRow(rt, s.window, popup);

  engine::Button& claim =
      Button(rt, s.window, names::win::kClaimByVideo, kUpperButtonY, kBigButton, nullptr, palette::kAccept);
  ui::AddImage(ui::Centred(rt, claim.sceneObject(), "Video", {-230, 0}, {90, 90}), ui::sprite::kVideoBadge,
               palette::kPaper, false);
  engine::Image* coin = nullptr;
  popup.textValueMutipliCurrcency = &Amount(rt, claim, coin, {0, 0});
  popup.imgCurrencyVideo = coin;
  popup.btnClaimByVideo = &claim;
  // The best offer on the screen catches the eye.
  claim.sceneObject().AddComponent<ShiningItem>();
  ui::CoverWhenNoVideo(rt, claim, ui::sprite::kPanel);

  // NEXT on the left of its button, what it pays on the right.
  engine::Button& next = Button(rt, s.window, names::win::kNext, kLowerButtonY, kNextButton, nullptr, kNextColour);
  ui::Caption(rt, next.sceneObject(), "Label", {-140, 0}, {200, 80}, text_id::kNext, font::kButtonLabel,
              palette::kPaper);
  popup.textCurrency = &Amount(rt, next, coin, {110, 0});
  popup.imgCurrencyNormal = coin;
  popup.btnNext = &next;

  // Over everything else on the window: the celebration as the popup opens.
  popup.confetti = &ui::Confetti(rt, s.window, kConfettiAt);
  popup.coinBurst = &ui::CoinBurst(rt, s.window, kCoinBurstAt);
  return s.root;
}

// --- the lose popup

SceneObject& BuildGameLosePopup(Runtime& rt, SceneObject* parent) {
  Screen s = MakeScreen(rt, parent, POPUP_NAME::GameLose);
  const FigureStage stage = BuildFigureStage(rt, "GameLoseStage", kLoseSky);
  auto& popup = s.root.AddComponent<GameLosePopup>();
  popup.animate = kLevelEndAnimate;
  popup.backGround = &s.backGround;
  popup.window = &s.window;
  popup.figureStage = &stage.root;
  popup.playerModelling = &stage.model;

  Title(rt, s.window, text_id::kLevelFailed, palette::kReject);
  popup.btnRetry =
      &Button(rt, s.window, names::lose::kRetry, kUpperButtonY, kBigButton, text_id::kRetry, palette::kAccept);
  popup.btnNoThank = &Button(rt, s.window, names::lose::kNoThanks, kLowerButtonY, kSmallButton, text_id::kNoThanks,
                             Color::Bytes(120, 124, 140));
  return s.root;
}

// --- the lucky spin

constexpr float kWheel = 800.0f;
constexpr float kWheelY = 60.0f;
// Two colours taking turns round the wheel, and the rim around it.
constexpr Color kSectorColours[] = {Color::Bytes(250, 128, 40), Color::Bytes(255, 220, 64)};
constexpr Color kRim = Color::Bytes(60, 48, 40);
constexpr Color kPrizeShade = Color::Bytes(20, 16, 30, 170);
constexpr Color kPrizeInk = Color::Bytes(230, 140, 20);
constexpr Vec2 kPrizePlate{720.0f, 580.0f};

void BuildSector(Runtime& rt, SceneObject& wheel, LuckySpinPopup& popup, int k) {
  const float angle = 45.0f * static_cast<float>(k);
  // A clockwise eighth from the top, turned half a sector back so that it is
  // centred on the sector's own angle.
  SceneObject& slice = ui::Centred(rt, wheel, "Sector" + std::to_string(k), {0, 0}, {kWheel - 40, kWheel - 40});
  slice.transform().SetLocalEulerAngles({0, 0, angle + 22.5f});
  engine::Image& wedge = ui::AddImage(slice, ui::sprite::kBadge, kSectorColours[k % 2], false);
  wedge.SetType(engine::ImageType::Filled);
  wedge.SetFillMethod(engine::FillMethod::Radial360);
  wedge.SetFillOrigin(2);
  wedge.SetFillAmount(1.0f / LuckySpinPopup::kSectors);

  SceneObject& spoke = ui::Centred(rt, wheel, "Reward" + std::to_string(k), {0, 0}, {10, 10});
  spoke.transform().SetLocalEulerAngles({0, 0, angle});
  const int amount = LuckySpinPopup::kSectorCoins[static_cast<std::size_t>(k)];
  if (k != 1) {
    ui::Caption(rt, spoke, "Value", {0, 260}, {200, 70}, nullptr, font::kCaption, palette::kInk).SetNumber(amount);
    return;
  }
  // The item sector: the skin on offer, or its currency when none is left.
  popup.iconSkin =
      &ui::AddImage(ui::Centred(rt, spoke, "IconSkin", {0, 255}, {130, 130}), nullptr, palette::kPaper, false);
  engine::Text& skinValue =
      ui::Caption(rt, spoke, "TextSkin", {0, 260}, {200, 70}, nullptr, font::kCaption, palette::kInk);
  skinValue.SetNumber(amount);
  popup.textSkin = &skinValue.sceneObject();
}

// What the wheel gave, over it once it stops: a shade over the whole window
// (which takes the tap that goes on), a plate with the coin or the skin and
// the amount, confetti, and the hint that a tap goes on.
void BuildPrize(Runtime& rt, SceneObject& window, LuckySpinPopup& popup) {
  SceneObject& prize = ui::Stretched(rt, window, names::lucky_spin::kPrize);
  ui::AddImage(prize, nullptr, kPrizeShade, true);
  popup.btnPrize = &prize.AddComponent<engine::Button>();
  popup.prizePanel = &prize;
  SceneObject& plate = ui::Centred(rt, prize, "Plate", {0, kWheelY}, kPrizePlate);
  ui::AddImage(plate, ui::sprite::kPanel, palette::kDialogPanel, false);
  ui::Caption(rt, plate, "Title", {0, 200}, {640, 100}, text_id::kYouWon, font::kNotice, palette::kInk);
  popup.imgPrize = &ui::AddImage(ui::Centred(rt, plate, "Image", {0, 10}, {230, 230}), nullptr, palette::kPaper, false);
  popup.sprCoin = ui::sprite::kCoin;
  popup.textPrize = &ui::Caption(rt, plate, "Amount", {0, -190}, {640, 110}, nullptr, font::kNotice, kPrizeInk);
  popup.prizeBurst = &ui::Confetti(rt, prize, {0, kWheelY + 60});
  popup.prizeBurst->reach = 640.0f;
  popup.prizeHint =
      &ui::Caption(rt, prize, "Hint", {0, -530}, {800, 80}, text_id::kTapToContinue, font::kCaption, palette::kPaper)
           .sceneObject();
  prize.SetActive(false);
}

SceneObject& BuildLuckySpinPopup(Runtime& rt, SceneObject* parent) {
  ui::Dialog d = ui::MakeDialog(rt, parent, POPUP_NAME::LuckySpin, {980, 1400});
  auto& popup = ui::AddPopup<LuckySpinPopup>(d, ZKSDK::UI::PopUpAnimate::SCALEUP);
  ui::Caption(rt, d.window, "Title", {0, 580}, {900, 120}, text_id::kLuckySpin, font::kNotice, palette::kInk);

  SceneObject& holder = ui::Centred(rt, d.window, "WheelHolder", {0, kWheelY}, {kWheel, kWheel});
  ui::AddImage(holder, ui::sprite::kBadge, kRim, false);
  SceneObject& wheel = ui::Centred(rt, holder, "Wheel", {0, 0}, {kWheel, kWheel});
  for (int k = 0; k < LuckySpinPopup::kSectors; ++k) BuildSector(rt, wheel, popup, k);
  ui::AddImage(ui::Centred(rt, wheel, "Hub", {0, 0}, {120, 120}), ui::sprite::kBadge, kRim, false);
  popup.wheel = &wheel.transform();

  // The pointer: a triangle over the rim at the top, pointing down.
  SceneObject& pointer = ui::Centred(rt, holder, "Pointer", {0, kWheel / 2 + 10}, {110, 110});
  pointer.transform().SetLocalEulerAngles({0, 0, -90});
  ui::AddImage(pointer, ui::sprite::kIconPlay, palette::kReject, false);

  SceneObject& turn = ui::Centred(rt, d.window, names::lucky_spin::kTurn, {0, -530}, kSmallButton);
  popup.btnTurn = &ui::WideButton(rt, turn, text_id::kSpin, palette::kAccept);
  BuildPrize(rt, d.window, popup);
  return d.root;
}

// --- the unlock popup

SceneObject& BuildUnlockCharacterPopup(Runtime& rt, SceneObject* parent) {
  ui::Dialog d = ui::MakeDialog(rt, parent, CONFIG_POPUP::UnlockCharacter_Popup, {900, 560});
  auto& popup = ui::AddPopup<UnlockCharacterPopup>(d, ZKSDK::UI::PopUpAnimate::SCALEUP);
  ui::Caption(rt, d.window, "Message", {0, 80}, {820, 200}, text_id::kUnlocked, font::kCaption, palette::kInk);
  popup.btnClose =
      &ui::DialogButton(rt, d.window, names::unlock::kClose, {0, -170}, {320, 110}, text_id::kOk, palette::kAccept);
  return d.root;
}

}  // namespace

void RegisterLevelEndPopups(Runtime& runtime) {
  engine::Resources& resources = runtime.resources();
  resources.Register(PopupPath(POPUP_NAME::GameWin), BuildGameWinPopup);
  resources.Register(PopupPath(POPUP_NAME::GameLose), BuildGameLosePopup);
  resources.Register(PopupPath(POPUP_NAME::LuckySpin), BuildLuckySpinPopup);
  resources.Register(PopupPath(CONFIG_POPUP::UnlockCharacter_Popup), BuildUnlockCharacterPopup);
}

}  // namespace content
