/*
 * Remembers the rig and the placement number of the last turn, so LookAt is skipped until
 * something moves or the rig is replaced.
 */
#include "game/actors/follow_camera.h"

#include "game/session/on_game_manager.h"

void FollowCamera::OnFrame() {
  if (!OnGameManager::Exists()) return;
  const engine::Transform* camera = OnGameManager::Instance().tranformCamera.get();
  if (!camera) return;
  engine::Transform& self = transform();
  if (_lookedAt == camera && self.UnchangedSince(_turnedAt) && camera->UnchangedSince(_turnedAt)) return;
  self.LookAt(*camera);
  _lookedAt = camera;
  // Read after LookAt, so this turn itself does not count as a move next frame.
  _turnedAt = self.PlacementNow();
}
