#pragma once

// Everything that follows the level's state changes: the player, the enemies,
// the boss, the HUD and the top bar register with the game manager on their
// first frame.
class IGameSubscriber {
 public:
  virtual void GamePrepare() = 0;
  virtual void GameStart() = 0;
  virtual void GameRevival() = 0;
  virtual void GamePause() = 0;
  virtual void GameResume() = 0;
  virtual void GameOver() = 0;
  virtual void GameCompleted() = 0;

 protected:
  ~IGameSubscriber() = default;
};
