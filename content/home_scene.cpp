#include "content/home_scene.h"

#include "content/arena.h"
#include "content/characters.h"
#include "content/game_hud.h"
#include "content/materials.h"
#include "content/names/home_names.h"
#include "content/title_logo.h"
#include "content/ui_kit.h"
#include "content/ui_style.h"
#include "content/video_cover.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/actors/player_modelling.h"
#include "game/actors/shining_item.h"
#include "game/data/text_ids.h"
#include "game/screens/home_panel.h"

// The home screen, in canvas units of the portrait reference:
//
//   top row       settings | currency counter (the top bar)
//   below it      the title logo, then the level plate: "LEVEL" over the number
//   middle        the figure on its stage (3D), the skin button on its left
//                 and the video button with its "+N" on its right
//   bottom band   PLAY
//   bottom edge   kept free for the ad banner
namespace content {

namespace {

using engine::Vec2;
using engine::Vec3;

// The figure stands at the origin facing +z; the camera looks back at it from
// in front, a little above its head, so it fills the screen's middle.
constexpr Vec3 kFigureAt{0.0f, 1.0f, 0.0f};
// Turned a little to its left, so it shows its side and the slingshot in
// its right hand rather than a flat front.
constexpr float kFigureYaw = -24.0f;
constexpr Vec3 kCameraAt{0.0f, 2.4f, 6.2f};
constexpr Vec3 kCameraEuler{10.0f, 180.0f, 0.0f};
constexpr float kCameraFieldOfView = 50.0f;
constexpr Vec3 kStageSize{3.2f, 0.2f, 3.2f};

constexpr float kLogoTop = ui::size::kEdgeMargin + ui::size::kTopButton + ui::size::kGap;
constexpr float kLogoWidth = 720.0f;
constexpr float kLevelPlateTop = kLogoTop + kLogoWidth / 3.0f + ui::size::kGap;
constexpr float kPlayBottom = ui::size::kBannerReserve + 40.0f;
constexpr float kSideButtonsBottom = kPlayBottom + ui::size::kPlayButton.y + 220.0f;
constexpr float kSideButtonsInset = 60.0f;
constexpr Vec2 kRewardCaption{220.0f, 76.0f};

void BuildStage(engine::Runtime& rt, HomePanel& panel) {
  engine::SceneObject& world = rt.CreateObject("HomeWorld");
  engine::SceneObject& view = parts::Child(rt, world, "HomeCamera", kCameraAt);
  view.transform().SetEulerAngles(kCameraEuler);
  auto& camera = view.AddComponent<engine::Camera>();
  camera.SetFieldOfView(kCameraFieldOfView);
  camera.SetClearColor(engine::Color::Bytes(120, 170, 230));
  parts::Mesh(parts::Child(rt, world, "Stage"), engine::MeshKind::Cylinder, &Materials().floors[0], kStageSize);
  PlayerModelling& figure = BuildDisplayFigure(rt, world, kFigureAt);
  figure.transform().parent()->SetEulerAngles({0.0f, kFigureYaw, 0.0f});
  panel.playerModelling = &figure;
}

void BuildLevelPlate(engine::Runtime& rt, engine::SceneObject& parent, HomePanel& panel) {
  engine::SceneObject& plate =
      ui::Element(rt, parent, "LevelPlate", ui::kTopCentre, {0, -kLevelPlateTop}, ui::size::kLevelPlate);
  ui::AddImage(plate, ui::sprite::kPanel, ui::palette::kLevelPlate, false);
  const float w = ui::size::kLevelPlate.x;
  ui::Caption(rt, plate, "LevelLabel", {0, 42}, {w, 50}, text_id::kHomeLevel, ui::font::kDialogButton,
              ui::palette::kPaper);
  panel.txtLevel =
      &ui::Caption(rt, plate, "TxtLevel", {0, -20}, {w, 100}, nullptr, ui::font::kLevelNumber, ui::palette::kPaper);
}

void BuildButtons(engine::Runtime& rt, engine::SceneObject& safe, HomePanel& panel) {
  const float side = ui::size::kHomeButton;
  engine::SceneObject& play =
      ui::Element(rt, safe, names::home::kPlay, ui::kBottomCentre, {0, kPlayBottom}, ui::size::kPlayButton);
  ui::AddImage(play, ui::sprite::kPanel, ui::palette::kAccept, true);
  panel.btnPlay = &play.AddComponent<engine::Button>();
  ui::Label(rt, play, "Label", text_id::kPlay, ui::font::kPlayLabel, ui::palette::kPaper);

  engine::SceneObject& skin =
      ui::Element(rt, safe, names::home::kSkin, ui::kBottomLeft,
                  {ui::size::kEdgeMargin + kSideButtonsInset, kSideButtonsBottom}, {side, side});
  panel.btnSkin = &ui::RoundButton(rt, skin, side, ui::palette::kIce, ui::sprite::kIconSkin);

  engine::SceneObject& video =
      ui::Element(rt, safe, names::home::kVideo, ui::kBottomRight,
                  {-ui::size::kEdgeMargin - kSideButtonsInset, kSideButtonsBottom}, {side, side});
  panel.btnVideo = &ui::RoundButton(rt, video, side, ui::palette::kAccept, ui::sprite::kIconVideo);
  // The reward hangs under the button, on a plate of its own.
  engine::SceneObject& reward =
      ui::Element(rt, video, "Reward", ui::kBottomCentre, {0, -kRewardCaption.y + 12.0f}, kRewardCaption);
  ui::AddImage(reward, ui::sprite::kPlate, ui::palette::kPlate, false);
  panel.textCurrencyAds = &ui::AddText(reward, nullptr, ui::font::kCaption, ui::palette::kNotice);
  video.AddComponent<ShiningItem>();
  ui::CoverWhenNoVideo(rt, *panel.btnVideo, ui::sprite::kRoundButton);
}

}  // namespace

void BuildHomeScene(engine::Runtime& rt) {
  // The panel wires its buttons and reads its caption's table when it is
  // created: every reference is set first.
  engine::ConstructionScope scope(rt);
  engine::SceneObject& canvas = ui::ScreenCanvas(rt, "HomeCanvas", ui::order::kHud);
  engine::SceneObject& safe = ui::SafePanel(rt, canvas);
  auto& panel = canvas.AddComponent<HomePanel>();
  BuildStage(rt, panel);
  // The title and the level plate go with the figure when a popup hides it.
  engine::SceneObject& titleBlock = ui::Stretched(rt, safe, "TitleBlock");
  BuildTitleLogo(rt, titleBlock, ui::kTopCentre, {0, -kLogoTop}, kLogoWidth);
  BuildLevelPlate(rt, titleBlock, panel);
  panel.titleBlock = &titleBlock;
  BuildButtons(rt, safe, panel);
  BuildTopBar(rt);
  BuildPopupLayers(rt);
}

}  // namespace content
