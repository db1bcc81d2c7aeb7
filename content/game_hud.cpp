#include "content/game_hud.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "content/names/hud_names.h"
#include "content/overlay.h"
#include "content/ui_kit.h"
#include "content/ui_style.h"
#include "content/video_cover.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/popup_names.h"
#include "game/data/text_ids.h"
#include "game/screens/back_key.h"
#include "game/screens/first_level_hint.h"
#include "game/screens/focus_gate.h"
#include "game/screens/game_panel.h"
#include "game/screens/top_ui.h"

// Layout of the game scene's screen canvases, in canvas units of the portrait
// reference. Everything the player reads or touches sits on a panel anchored
// to the device's safe area, and the pieces are placed in bands that do not
// meet:
//
//   top row       settings, pause | level caption (over the hidden admin
//                 area) | currency counter
//   below it      the first level's hint (in the sky), then the notice line
//   middle        the tap-to-play panel (hidden)
//   bottom band   joystick area (test win/lose above it, hidden) | three skill buttons in a row
//   bottom edge   kept free for the ad banner
//
// Canvases, bottom to top: the HUD, the top bar, the popups, the flying coins
// and the ad overlay (ui::order).
namespace content {

namespace {

namespace style = ui;

using ui::AddImage;
using ui::AddText;
using ui::Element;
using ui::kBottomLeft;
using ui::kBottomRight;
using ui::kCentre;
using ui::kLeftMiddle;
using ui::kTopCentre;
using ui::kTopLeft;
using ui::kTopRight;
using ui::RoundButton;
using ui::SafePanel;
using ui::ScreenCanvas;
using ui::Stretched;
using ui::WideButton;

constexpr float kMargin = style::size::kEdgeMargin;
constexpr float kGap = style::size::kGap;
// The top row's height, and where the bands below it begin (from the top).
// The caption sits in the top row, centred in the gap between the two round
// buttons and the counter, so nothing of the HUD hangs over the enemies' side
// of the arena.
constexpr float kTopRowGapLeft = kMargin + 2 * style::size::kTopButton + 2 * kGap;
constexpr float kTopRowGapRight = style::kReferenceResolution.x - kMargin - style::size::kCurrencyPlate.x - kGap;
constexpr engine::Vec2 kCaptionAt{(kTopRowGapLeft + kTopRowGapRight - style::kReferenceResolution.x) * 0.5f,
                                  kMargin + (style::size::kTopButton - style::size::kCaption.y) * 0.5f};
constexpr float kNoticeTop = 520.0f;
constexpr float kHintTop = kMargin + style::size::kTopButton + 2 * kGap;
// The bottom band starts above the banner's strip.
constexpr float kBandBottom = style::size::kBannerReserve;
constexpr float kSkillStep = style::size::kSkillButton + kGap;
constexpr int kFlyingCoins = 6;

// --- the HUD

struct SkillButton {
  engine::Button* button;
  engine::Text* counter;
  engine::SceneObject* videoBadge;
};

// A round button with the skill's rim and icon, and in its top-right corner
// either the stock counter or the video badge (the panel shows one of them).
SkillButton BuildSkillButton(engine::Runtime& rt, engine::SceneObject& parent, const char* name, int row,
                             const engine::Color& rim, const char* icon) {
  const float side = style::size::kSkillButton;
  // A row from the right edge, low enough that the player's figure, drawn
  // above the band, never stands behind a button.
  engine::SceneObject& o = Element(rt, parent, name, kBottomRight,
                                   {-kMargin - static_cast<float>(row) * kSkillStep, kBandBottom}, {side, side});
  engine::Button& button = RoundButton(rt, o, side, rim, icon);

  const engine::Vec2 badge{style::size::kBadge, style::size::kBadge};
  engine::SceneObject& count = Element(rt, o, "Count", kTopRight, {0, 0}, badge);
  AddImage(count, style::sprite::kBadge, style::palette::kCountBadge, false);
  engine::Text& counter = AddText(count, nullptr, style::font::kBadge, style::palette::kPaper);

  engine::SceneObject& video = Element(rt, o, "Video", kTopRight, {0, 0}, badge);
  AddImage(video, style::sprite::kVideoBadge, style::palette::kPaper, false);
  // The button is a video offer only while its badge shows.
  ui::CoverWhenNoVideo(rt, button, video, kTopRight, {0, 0}, {side, side}, style::sprite::kRoundButton);
  video.SetActive(false);
  return {&button, &counter, &video};
}

engine::Joystick& BuildJoystick(engine::Runtime& rt, engine::SceneObject& parent) {
  // The whole area takes the touch; the base drawn in it marks the reach.
  engine::SceneObject& area =
      Element(rt, parent, "Joystick", kBottomLeft, {kMargin, kBandBottom}, style::size::kStickArea);
  AddImage(area, nullptr, style::palette::kTouchOnly, true);
  auto& stick = area.AddComponent<engine::Joystick>();
  stick.SetHandleRange(style::size::kStickHandleRange);
  stick.SetDeadZone(style::size::kStickDeadZone);
  const float reach =
      style::size::kStickHandleRange * 0.5f * std::min(style::size::kStickArea.x, style::size::kStickArea.y);
  engine::SceneObject& base = Element(rt, area, "Base", kCentre, {0, 0}, {2 * reach, 2 * reach});
  AddImage(base, style::sprite::kStickBase, style::palette::kPaper, false);
  const float knob = style::size::kStickKnob;
  engine::SceneObject& handle = Element(rt, area, "Handle", kCentre, {0, 0}, {knob, knob});
  AddImage(handle, style::sprite::kStickKnob, style::palette::kStickKnob, false);
  stick.SetHandle(&engine::RectTransform::Of(handle));
  return stick;
}

// A caption on a plate; the plate goes with the text when the text is hidden.
engine::Text& PlatedText(engine::Runtime& rt, engine::SceneObject& parent, const char* name, engine::Vec2 at,
                         engine::Vec2 size, int fontSize, const engine::Color& color) {
  engine::SceneObject& o = Element(rt, parent, name, kTopCentre, {at.x, -at.y}, size);
  AddImage(o, style::sprite::kPlate, style::palette::kPlate, false);
  engine::Text& text = AddText(o, nullptr, fontSize, color);
  o.SetActive(false);
  return text;
}

// The session's test buttons, in the left column above the joystick; off
// unless someone switches them on.
void BuildTestButtons(engine::Runtime& rt, engine::SceneObject& parent, GamePanel& panel) {
  // Twice as wide as tall: room for "NIEDERLAGE".
  const engine::Vec2 side{2 * style::size::kSkillButton, style::size::kSkillButton};
  const float above = kBandBottom + style::size::kStickArea.y + kGap;
  engine::SceneObject& win =
      Element(rt, parent, names::hud::kGameWin, kBottomLeft, {kMargin, above + kSkillStep}, side);
  panel.btnGameWin = &WideButton(rt, win, text_id::kCheatWin, style::palette::kAccept);
  win.SetActive(false);
  engine::SceneObject& lose = Element(rt, parent, names::hud::kGameLose, kBottomLeft, {kMargin, above}, side);
  panel.btnGameLose = &WideButton(rt, lose, text_id::kCheatLose, style::palette::kReject);
  lose.SetActive(false);
}

GamePanel& BuildHud(engine::Runtime& rt) {
  engine::SceneObject& canvas = ScreenCanvas(rt, "GameCanvas", style::order::kHud);
  engine::SceneObject& safe = SafePanel(rt, canvas);
  auto& panel = canvas.AddComponent<GamePanel>();

  panel.variableJoystick = &BuildJoystick(rt, safe);

  const SkillButton heal =
      BuildSkillButton(rt, safe, names::hud::kSkill, 0, style::palette::kHeal, style::sprite::kIconHeal);
  const SkillButton ice =
      BuildSkillButton(rt, safe, names::hud::kBombIceSkill, 1, style::palette::kIce, style::sprite::kIconIce);
  const SkillButton fire =
      BuildSkillButton(rt, safe, names::hud::kBombFireSkill, 2, style::palette::kFire, style::sprite::kIconFire);
  panel.btnSkill = heal.button;
  panel.textNumberSkill = heal.counter;
  panel.adsSkill = heal.videoBadge;
  panel.btnBombIceSkill = ice.button;
  panel.textNumberBombIceSkill = ice.counter;
  panel.adsBombIceSkill = ice.videoBadge;
  panel.btnBombFireSkill = fire.button;
  panel.textNumberBombFireSkill = fire.counter;
  panel.adsBombFireSkill = fire.videoBadge;

  panel.textLevel = &PlatedText(rt, safe, "TextLevel", kCaptionAt, style::size::kCaption, style::font::kCaption,
                                style::palette::kPaper);
  panel.textNotify = &PlatedText(rt, safe, "TextNotify", {0, kNoticeTop}, style::size::kNotice, style::font::kNotice,
                                 style::palette::kNotice);

  auto& hint = canvas.AddComponent<FirstLevelHint>();
  hint.caption =
      &PlatedText(rt, safe, "TextHint", {0, kHintTop}, style::size::kHint, style::font::kHint, style::palette::kPaper);
  hint.walkCaption = text_id::kHintWalk;
  hint.aimCaption = text_id::kHintAim;
  hint.dodgeCaption = text_id::kHintDodge;

  engine::SceneObject& tap = Element(rt, safe, "TapPanel", kCentre, {0, 0}, style::size::kWideButton);
  panel.btnTapToPlay = &WideButton(rt, tap, text_id::kTapToPlay, style::palette::kAccept);
  panel.tapPanel = &tap;
  tap.SetActive(false);

  BuildTestButtons(rt, safe, panel);
  return panel;
}

// --- the top bar

engine::Button& TopButton(engine::Runtime& rt, engine::SceneObject& parent, const char* name, float x,
                          const char* icon) {
  const float side = style::size::kTopButton;
  engine::SceneObject& o = Element(rt, parent, name, kTopLeft, {x, -kMargin}, {side, side});
  return RoundButton(rt, o, side, style::palette::kTopRim, icon);
}

// The coins fly on a canvas of their own, above the popups they leave from.
void BuildFlyingCoins(engine::Runtime& rt, TopUI& bar) {
  engine::SceneObject& canvas = ScreenCanvas(rt, "CoinEffectCanvas", style::order::kEffects);
  engine::SceneObject& layer = Stretched(rt, canvas, "Coins");
  const engine::Vec2 side{style::size::kCoin, style::size::kCoin};
  for (int i = 0; i < kFlyingCoins; ++i) {
    engine::SceneObject& coin = Element(rt, layer, "Coin", kCentre, {0, 0}, side);
    AddImage(coin, style::sprite::kCoin, style::palette::kPaper, false);
    coin.SetActive(false);
    bar.currencyIcons.emplace_back(&coin.transform());
  }
}

}  // namespace

TopUI& BuildTopBar(engine::Runtime& rt) {
  engine::ConstructionScope scope(rt);
  engine::SceneObject& canvas = ScreenCanvas(rt, "TopBarCanvas", style::order::kTopBar);
  engine::SceneObject& safe = SafePanel(rt, canvas);
  auto& bar = canvas.AddComponent<TopUI>();

  bar.btnSetting = &TopButton(rt, safe, names::top_bar::kSetting, kMargin, style::sprite::kIconSettings);
  bar.btnPause =
      &TopButton(rt, safe, names::top_bar::kPause, kMargin + style::size::kTopButton + kGap, style::sprite::kIconPause);

  // Invisible, but it takes taps: the admin entry is found by tapping here.
  engine::SceneObject& admin =
      Element(rt, safe, names::top_bar::kAdmin, kTopCentre, {0, -kMargin}, style::size::kAdminArea);
  AddImage(admin, nullptr, style::palette::kTouchOnly, true);
  bar.btnAdmin = &admin.AddComponent<engine::Button>();
  // A secret kept from the keyboard's focus too.
  bar.btnAdmin->SetNavigable(false);

  engine::SceneObject& plate =
      Element(rt, safe, "Currency", kTopRight, {-kMargin, -kMargin}, style::size::kCurrencyPlate);
  AddImage(plate, style::sprite::kPlate, style::palette::kPlate, false);
  const float icon = style::size::kCurrencyIcon;
  const float inset = (style::size::kCurrencyPlate.y - icon) / 2;
  // Pivot at its centre: the punch scales about the pivot, so the icon swells
  // in place, and the coins fly to its middle.
  constexpr ui::Anchor kLeftMiddleCentred{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}};
  engine::SceneObject& coin =
      Element(rt, plate, "ImgCurrency", kLeftMiddleCentred, {inset + icon / 2, 0}, {icon, icon});
  bar.imgCurrency = &AddImage(coin, style::sprite::kCoin, style::palette::kPaper, false);
  const float textLeft = inset + icon + kGap / 2;
  const engine::Vec2 textSize{style::size::kCurrencyPlate.x - textLeft - kGap, style::size::kCurrencyPlate.y};
  engine::SceneObject& count = Element(rt, plate, "TextCurrency", kLeftMiddle, {textLeft, 0}, textSize);
  bar.textCurrency = &AddText(count, nullptr, style::font::kCounter, style::palette::kPaper);
  bar.textCurrency->SetAlignment(engine::TextAlignment::MiddleRight);

  BuildFlyingCoins(rt, bar);
  return bar;
}

GameHud BuildGameHud(engine::Runtime& runtime) {
  // Hooks wait until everything is wired: the panels wire their buttons when
  // they are created.
  engine::ConstructionScope scope(runtime);
  GameHud hud;
  hud.gamePanel = &BuildHud(runtime);
  hud.topUi = &BuildTopBar(runtime);
  hud.popups = &BuildPopupLayers(runtime);
  return hud;
}

engine::SceneObject& BuildPopupLayers(engine::Runtime& runtime) {
  engine::ConstructionScope scope(runtime);
  engine::SceneObject& popupCanvas = ScreenCanvas(runtime, "PopupCanvas", style::order::kPopups);
  // The whole screen, not only the safe area: popups dim everything behind them.
  engine::SceneObject& popups = Stretched(runtime, popupCanvas, kPopupContainer);
  // The back key closes them (or asks to quit, or pauses, when none is open);
  // the navigation focus moves among their buttons, and the screen's.
  popupCanvas.AddComponent<BackKey>();
  popupCanvas.AddComponent<FocusGate>();

  // The ad overlay goes over the popups as well: ads are asked for from them.
  BuildOverlay(runtime, ScreenCanvas(runtime, "OverlayCanvas", style::order::kOverlay));
  return popups;
}

}  // namespace content
