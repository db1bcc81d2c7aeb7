#pragma once

#include "engine/math/color.h"
#include "engine/math/vec2.h"

namespace engine {
class Canvas;
class SceneObject;
struct DeviceFacts;
}  // namespace engine

// The look of the game's screen-space UI: palette, sizes in canvas units (a
// 1080 x 1920 portrait reference), font sizes, the sprites asked of the
// renderer, and the two rules every screen canvas follows (fit the reference
// in the screen, keep content in the safe area). Builders take every look
// from here, so one screen reads like the next:
//
//   ui::FitToScreen(canvas, runtime.device());
//   ui::FitToSafeArea(panel);
//   image.SetSprite(ui::sprite::kRoundButton);
//   image.SetColor(ui::palette::kIce);
//   text.SetFontSize(ui::font::kCounter);
//
// An Image's colour tints its sprite; icons keep their own colours under
// kPaper (white).
namespace content::ui {

inline constexpr engine::Vec2 kReferenceResolution{1080.0f, 1920.0f};

// Draw order of the game scene's screen canvases (higher is on top).
namespace order {
inline constexpr int kHud = 0;
inline constexpr int kTopBar = 10;
inline constexpr int kPopups = 20;
// The flying coins leave from buttons on popups (the win popup's claim), so
// they fly over them.
inline constexpr int kEffects = 30;
// The ad overlay darkens and blocks everything while an ad is asked for.
inline constexpr int kOverlay = 40;
// The loading screen covers every scene's canvases while the scene changes.
inline constexpr int kLoading = 50;
}  // namespace order

namespace palette {
// Light text, and icons in their own colours.
inline constexpr engine::Color kPaper = engine::Color::Bytes(255, 255, 255);
// Dark, see-through plates behind captions and the counter: white text on
// them reads over any arena colour.
inline constexpr engine::Color kPlate = engine::Color::Bytes(18, 22, 38, 184);
// The face of a round button, inside its coloured rim; icons read on it.
inline constexpr engine::Color kButtonFace = engine::Color::Bytes(30, 36, 60, 235);
// Rims: one hue per skill, so they are told apart at a glance, and a light
// one for the top bar's buttons.
inline constexpr engine::Color kHeal = engine::Color::Bytes(64, 190, 96);
inline constexpr engine::Color kIce = engine::Color::Bytes(74, 166, 242);
inline constexpr engine::Color kFire = engine::Color::Bytes(250, 128, 40);
inline constexpr engine::Color kTopRim = engine::Color::Bytes(236, 238, 246);
// The stock counter's badge on a skill button.
inline constexpr engine::Color kCountBadge = engine::Color::Bytes(228, 56, 64);
// The notice line ("BOSS FIGHT").
inline constexpr engine::Color kNotice = engine::Color::Bytes(255, 220, 64);
// The stick's knob, over the base it moves in (the base keeps its own colours).
inline constexpr engine::Color kStickKnob = engine::Color::Bytes(255, 255, 255, 150);
// Touch areas and hidden buttons: drawn as nothing, still hit by pointers.
inline constexpr engine::Color kTouchOnly = engine::Color::Clear();
// The cover over a video button while no video can be shown.
inline constexpr engine::Color kUnavailable = engine::Color::Bytes(58, 62, 78, 232);
// Buttons that go ahead, and ones that give up.
inline constexpr engine::Color kAccept = engine::Color::Bytes(64, 190, 96);
inline constexpr engine::Color kReject = engine::Color::Bytes(228, 56, 64);
// Dialogs: the layer that dims the screen behind a popup, the popup's window
// and the dark ink written on it.
inline constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr engine::Color kDialogPanel = engine::Color::Bytes(250, 244, 230);
inline constexpr engine::Color kInk = engine::Color::Bytes(60, 48, 40);
// The loading screen: an opaque backdrop, the bar's groove and its fill.
inline constexpr engine::Color kLoadingBackdrop = engine::Color::Bytes(34, 44, 78);
inline constexpr engine::Color kBarGroove = engine::Color::Bytes(12, 16, 32, 220);
inline constexpr engine::Color kBarFill = engine::Color::Bytes(255, 205, 60);
// The home screen's plate behind the level number.
inline constexpr engine::Color kLevelPlate = engine::Color::Bytes(250, 128, 40);
// The title's letters, their dark outline and their shadow.
inline constexpr engine::Color kTitleLetters = engine::Color::Bytes(255, 248, 226);
inline constexpr engine::Color kTitleOutline = engine::Color::Bytes(66, 38, 26);
inline constexpr engine::Color kTitleShadow = engine::Color::Bytes(40, 22, 14, 150);
}  // namespace palette

// Font sizes in canvas units (the text's line height).
namespace font {
inline constexpr int kNotice = 88;
inline constexpr int kCaption = 60;
inline constexpr int kHint = 44;
inline constexpr int kCounter = 56;
inline constexpr int kBadge = 36;
inline constexpr int kButtonLabel = 52;
inline constexpr int kDialogButton = 40;
inline constexpr int kTitle = 120;
inline constexpr int kLevelNumber = 96;
inline constexpr int kPlayLabel = 80;
}  // namespace font

// Sizes and spacing in canvas units.
namespace size {
// Free space kept between the safe area's edge and anything on it.
inline constexpr float kEdgeMargin = 32.0f;
inline constexpr float kGap = 24.0f;
// Kept clear at the bottom of the screen for the ad banner.
inline constexpr float kBannerReserve = 160.0f;
// Round buttons: the rim is what is left around the face.
inline constexpr float kTopButton = 120.0f;
inline constexpr float kSkillButton = 136.0f;
inline constexpr float kRim = 10.0f;
// Icons on round buttons, as a share of the button.
inline constexpr float kIconShare = 0.6f;
inline constexpr engine::Vec2 kCurrencyPlate{360.0f, 104.0f};
inline constexpr float kCurrencyIcon = 84.0f;
inline constexpr float kCoin = 72.0f;
inline constexpr engine::Vec2 kAdminArea{200.0f, 120.0f};
inline constexpr engine::Vec2 kCaption{320.0f, 96.0f};
inline constexpr engine::Vec2 kNotice{960.0f, 140.0f};
inline constexpr engine::Vec2 kHint{960.0f, 110.0f};
inline constexpr float kBadge = 60.0f;
// The stick's touch area; the stick's reach is handle range x half its
// smaller side, and the drawn base matches that reach.
inline constexpr engine::Vec2 kStickArea{480.0f, 440.0f};
inline constexpr float kStickHandleRange = 0.6f;
inline constexpr float kStickDeadZone = 0.1f;
inline constexpr float kStickKnob = 132.0f;
inline constexpr engine::Vec2 kWideButton{560.0f, 140.0f};
// The loading bar, and the inset of its fill inside the groove.
inline constexpr engine::Vec2 kLoadingBar{760.0f, 64.0f};
inline constexpr float kBarInset = 10.0f;
// The home screen: its play button, the round shop and video buttons beside
// the figure, and the level plate.
inline constexpr engine::Vec2 kPlayButton{640.0f, 180.0f};
inline constexpr float kHomeButton = 180.0f;
inline constexpr engine::Vec2 kLevelPlate{300.0f, 150.0f};
}  // namespace size

// Sprite names, as Image::SetSprite takes them; each names what the renderer
// draws for it.
namespace sprite {
inline constexpr const char* kRoundButton = "ui/round_button";  // a disc
inline constexpr const char* kPlate = "ui/rounded_plate";       // a rounded rectangle
inline constexpr const char* kBadge = "ui/badge_dot";           // a disc
inline constexpr const char* kPanel = "ui/panel";               // a rounded rectangle
inline constexpr const char* kCoin = "ui/coin";
inline constexpr const char* kVideoBadge = "ui/video_badge";
inline constexpr const char* kStickBase = "ui/joystick_base";  // a pale disc in a ring
inline constexpr const char* kStickKnob = "ui/stick_knob";     // a disc
inline constexpr const char* kIconHeal = "ui/icon_heal";       // a heart
inline constexpr const char* kIconIce = "ui/icon_ice";         // a crystal
inline constexpr const char* kIconFire = "ui/icon_fire";       // a flame
inline constexpr const char* kIconSettings = "ui/icon_settings";
inline constexpr const char* kIconPause = "ui/icon_pause";
inline constexpr const char* kIconPlay = "ui/icon_play";    // a triangle pointing right
inline constexpr const char* kIconSkin = "ui/icon_shirt";   // a shirt
inline constexpr const char* kIconVideo = "ui/icon_video";  // a screen with a play mark
inline constexpr const char* kIconClose = "ui/icon_close";  // an X
inline constexpr const char* kIconCheck = "ui/icon_check";  // a tick
inline constexpr const char* kIconStar = "ui/icon_star";
inline constexpr const char* kLogo = "ui/title_logo";  // the title's plate, three times wider than tall
inline constexpr const char* kMark = "ui/game_mark";   // the game's mark, drawn by content (logo_mark.h)
// The settings buttons draw their state: a speaker or a buzzing phone on a
// green disc while on, struck through on a grey one while off.
inline constexpr const char* kSoundOn = "ui/sound";
inline constexpr const char* kSoundOff = "ui/sound_muted";
inline constexpr const char* kVibrateOn = "ui/vibrate";
inline constexpr const char* kVibrateOff = "ui/vibrate_silent";
}  // namespace sprite

// A screen canvas at the reference resolution that fits the whole reference
// on any screen: tall screens match its width and get more height, wide ones
// (tablets, desktop windows) match its height.
void FitToScreen(engine::Canvas& canvas, const engine::DeviceFacts& device);

// Keeps `panel`, a child of a full-screen parent, stretched over the device's
// safe area (the screen clear of notches and rounded corners) through a
// SafeArea fitter on it, so it follows the safe area when that changes.
void FitToSafeArea(engine::SceneObject& panel);

// The item shop and the popups around it: its cells and pages, the loadout's
// offers and the level-cycle frames.
namespace shop {
inline constexpr engine::Color kSelection = engine::Color::Bytes(255, 205, 60);
inline constexpr engine::Color kCellPlate = engine::Color::Bytes(236, 230, 214);
inline constexpr engine::Color kLockedCover = engine::Color::Bytes(30, 36, 60, 170);
inline constexpr engine::Color kPageColour = engine::Color::Bytes(214, 204, 184);
inline constexpr engine::Color kTabSkin = engine::Color::Bytes(74, 166, 242);
inline constexpr engine::Color kTabPet = engine::Color::Bytes(250, 128, 40);
inline constexpr engine::Color kTry = engine::Color::Bytes(74, 166, 242);
inline constexpr engine::Color kBuy = engine::Color::Bytes(64, 190, 96);
inline constexpr engine::Color kBarGroove = engine::Color::Bytes(12, 16, 32, 200);
inline constexpr engine::Color kBarFill = engine::Color::Bytes(255, 205, 60);
// The lines between the loadout bar's steps, and the line naming the next boss.
inline constexpr engine::Color kBarStep = engine::Color::Bytes(250, 244, 230, 200);
inline constexpr engine::Color kNextBossInk = engine::Color::Bytes(200, 70, 50);
inline constexpr engine::Color kOfferFree = engine::Color::Bytes(64, 190, 96);
inline constexpr engine::Color kOfferSlot = engine::Color::Bytes(74, 166, 242);
inline constexpr engine::Color kOfferSpecial = engine::Color::Bytes(250, 128, 40);

inline constexpr engine::Vec2 kWindow{1040.0f, 800.0f};
inline constexpr engine::Vec2 kTab{400.0f, 120.0f};
inline constexpr engine::Vec2 kPage{1000.0f, 540.0f};
inline constexpr engine::Vec2 kCell{220.0f, 220.0f};
inline constexpr float kCellGap = 24.0f;
inline constexpr engine::Vec2 kPreview{190.0f, 190.0f};
inline constexpr engine::Vec2 kAction{440.0f, 150.0f};
inline constexpr engine::Vec2 kOffer{780.0f, 170.0f};
inline constexpr engine::Vec2 kLevelBar{640.0f, 56.0f};
// How far the open tab's button rises.
inline constexpr float kTabRise = 30.0f;

inline constexpr const char* kIconLock = "ui/icon_lock";
inline constexpr const char* kIconCheck = "ui/icon_check";
inline constexpr const char* kIconClose = "ui/icon_close";
inline constexpr const char* kIconBomb = "ui/icon_bomb";
inline constexpr const char* kBuyCurrency = "ui/buy_panel_plain";
inline constexpr const char* kBuyVideo = "ui/buy_panel_alt";
// The loadout's frame around the level kind: a star, a bomb, a flame.
inline constexpr const char* kFrameEnemy = "ui/frame_enemy_star";
inline constexpr const char* kFrameMiniBoss = "ui/frame_miniboss_bomb";
inline constexpr const char* kFrameBoss = "ui/frame_boss_fire";
}  // namespace shop

}  // namespace content::ui
