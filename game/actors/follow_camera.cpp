/*
 * Turns its object toward the camera rig each frame, once the manager exists.
 */
#include "game/actors/follow_camera.h"

#include "game/session/on_game_manager.h"

void FollowCamera::OnFrame() {
  if (!OnGameManager::Exists()) return;
  if (const engine::Transform* camera = OnGameManager::Instance().tranformCamera.get()) transform().LookAt(*camera);
}
