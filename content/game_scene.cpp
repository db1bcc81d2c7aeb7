#include "content/game_scene.h"

#include "content/arena.h"
#include "content/characters.h"
#include "content/enemy_layouts.h"
#include "content/game_hud.h"
#include "content/names/hud_names.h"
#include "content/physics_layers.h"
#include "engine/physics/physics.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/actors/player_controller.h"
#include "game/screens/click_sound_button.h"
#include "game/screens/game_panel.h"
#include "game/session/on_game_manager.h"

namespace content {

namespace {

// The coin shown over the finished level (hidden while one is prepared and
// played), at the top right under the top bar; a tap only clicks.
engine::SceneObject& BuildCoinButton(engine::Runtime& rt) {
  // The tap's component wires its button when it is created: the button is set first.
  engine::ConstructionScope scope(rt);
  engine::SceneObject& canvasObject = rt.CreateObject("CoinCanvas");
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.SetSortOrder(1);
  engine::SceneObject& coin = rt.CreateObject(names::hud::kCoin, &canvasObject);
  engine::RectTransform& rect = engine::RectTransform::Of(coin);
  rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  rect.SetPivot({1.0f, 1.0f});
  rect.SetSizeDelta({120.0f, 120.0f});
  rect.SetAnchoredPosition({-40.0f, -260.0f});
  auto& image = coin.AddComponent<engine::Image>();
  image.SetSprite("coin");
  image.SetColor(engine::Color::Bytes(255, 205, 60));
  auto& button = coin.AddComponent<engine::Button>();
  coin.AddComponent<ClickSoundButton>().button = &button;
  return coin;
}

}  // namespace

void BuildGameScene(engine::Runtime& rt) {
  layers::Configure(engine::Physics::Of(rt));
  engine::SceneObject& root = rt.CreateObject("GameWorld");
  engine::SceneObject& managerObject = rt.CreateObject("OnGameManager", &root);
  auto& manager = managerObject.AddComponent<OnGameManager>();
  manager.enemyLevels = RegisterEnemyLayouts(rt);

  BuildArena(rt, root, manager);
  BuildBombSlots(rt, manager);
  BuildCameraRig(rt, manager);
  engine::Transform* cameraView = manager.cameraInGame ? &manager.cameraInGame->sceneObject().transform() : nullptr;
  manager.playerController = &BuildPlayer(rt, managerObject, *manager.target, cameraView);

  const GameHud hud = BuildGameHud(rt);
  manager.gamePanel = hud.gamePanel;
  manager.coinButton = &BuildCoinButton(rt);
}

}  // namespace content
