/*
 * Turns a touch by an armed bomb into lost health for the boss, and the boss's fall into the
 * player's win. A contact passes the tag, slot and armed checks, then goes to the health bar,
 * whose answer decides whether the fall follows. The win itself runs as a delayed sequence.
 */
#include "game/actors/boss_physical.h"

#include "engine/physics/collider.h"
#include "game/actors/bomb_controller.h"
#include "game/actors/bomb_physical.h"
#include "game/actors/boss_controller.h"
#include "game/actors/health_bar_controller.h"
#include "game/actors/player_controller.h"
#include "game/data/user_data_constants.h"
#include "game/session/on_game_manager.h"

namespace {
constexpr float kFireDamage = 2.0f;
constexpr double kWinDelay = 1.5;
}  // namespace

void BossPhysical::OnTriggerEntered(engine::Collider& other) {
  if (other.tag() != USER_DATA::TagBomb) return;
  BombPhysical* body = other.GetComponent<BombPhysical>();
  BombController* slot = body ? body->GetBombController() : nullptr;
  // A slot was only looked up through a body, so testing it first also covers a null body. Bombs
  // not yet armed, or already counted as a hit, are ignored.
  if (!slot || !body->canActive || body->onetime) return;
  if (engine::SceneObject* trail = slot->bombTrail.get()) trail->SetActive(false);
  body->onetime = true;
  // Fire ignores the slot's own damage: with dameBomb 1 a normal bomb takes 1 and a fire bomb 2.
  const float damage = slot->type == TypeBomb::Fire ? kFireDamage : slot->dameBomb;
  HealthBarController* health = healthBarController.get();
  if (!health || !health->SetValue(damage)) return;

  // Hits after the fall lose again and count again; only reaching exactly 0
  // starts the win.
  if (BossController* boss = bossController.get()) boss->BossLose();
  OnGameManager& manager = OnGameManager::Instance();
  manager.EnemyRemain -= 1;
  if (manager.EnemyRemain != 0) return;
  if (BossController* boss = bossController.get()) boss->canActive = false;
  StartSequence(IEWin());
}

engine::Sequence BossPhysical::IEWin() {
  co_await engine::WaitSeconds(kWinDelay);
  OnGameManager& manager = OnGameManager::Instance();
  manager.HideObjBomb();
  manager.isWin = true;
  if (PlayerController* player = manager.GetPlayerController()) player->SetUpWin();
}
