/*
 * Turns the ends of the model's clips into play: a finished throw gives movement back, a finished
 * death loses the level, the others settle the pose.
 */
#include "game/actors/player_modelling.h"

#include "game/actors/player_controller.h"
#include "game/config/remote_config.h"
#include "game/session/on_game_manager.h"

void PlayerModelling::EndThrowObject() {
  PlayAnimIdle();
  if (PlayerController* p = player.get()) p->canMove = true;
}

void PlayerModelling::EndGetObject() {
  if (RemoteConfig::Instance().OptionMove == 1) PlayAnimIdle();
}

void PlayerModelling::EndDeath() {
  if (OnGameManager::Exists()) OnGameManager::Instance().GameOver();
}

void PlayerModelling::EndHit() { PlayAnimIdle(); }
