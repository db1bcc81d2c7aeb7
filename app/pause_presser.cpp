#include "app/pause_presser.h"

#include "app/level_recorder.h"
#include "content/names/hud_names.h"
#include "content/names/pause_names.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/actors/player_controller.h"
#include "game/actors/player_physical.h"
#include "game/screens/pause_popup.h"
#include "game/session/on_game_manager.h"

namespace app {

namespace {

namespace names = content::names;

constexpr int kPauseOneIn = 3;
// The pause comes between these many seconds into the level.
constexpr int kEarliestSecond = 2;
constexpr int kLatestSecond = 14;
// The popup grows into place in 0.3 s; a finger waits for it, and then a draw
// of 0 to kLingerTenths - 1 tenths of a second more.
constexpr double kSettleSeconds = 0.6;
constexpr int kLingerTenths = 10;
// A pause press that brought no popup by then is forgotten.
constexpr double kPopupPatienceSeconds = 5.0;

bool HandsFree(OnGameManager& session) {
  const PlayerController* player = session.GetPlayerController();
  const PlayerPhysical* hand = player ? player->GetPlayerPhysical() : nullptr;
  return player && !player->isDeath && !session.isWin && !(hand && hand->isHoldBomb);
}

}  // namespace

// The other pressers draw from the same seed; a stream of its own keeps the
// choices apart.
PausePresser::PausePresser(LevelRecorder& recorder, std::uint64_t seed)
    : recorder_(recorder), random_(seed ^ 0x7061757365ull) {}

void PausePresser::OnFrame() {
  LevelRecorder* recorder = recorder_.get();
  if (!recorder || !OnGameManager::Exists()) return;
  OnGameManager& session = OnGameManager::Instance();
  const double now = runtime().clock().unscaledTime();
  switch (step_) {
    case Step::Idle:
      if (!recorder->playing() || &session == session_.get()) return;
      // A new level: pause it or not, and when.
      session_ = &session;
      if (OneIn(kPauseOneIn)) {
        pauseAt_ = kEarliestSecond + random_.Below(kLatestSecond - kEarliestSecond + 1);
        step_ = Step::Planned;
      }
      return;
    case Step::Planned:
      if (!recorder->playing() || &session != session_.get()) {
        step_ = Step::Idle;
        return;
      }
      if (recorder->levelSeconds() < pauseAt_ || session.game_State == GAME_STATE::GAME_PAUSE || !HandsFree(session)) {
        return;
      }
      if (Press(names::top_bar::kPause)) {
        pausedAt_ = now;
        step_ = Step::Paused;
      }
      return;
    case Step::Paused:
      if (PausePopup::instance()) {
        resumeAt_ = now + kSettleSeconds + 0.1 * random_.Below(kLingerTenths);
        step_ = Step::Resuming;
      } else if (now - pausedAt_ > kPopupPatienceSeconds) {
        engine::log::Warning("autoplay: the pause button brought no pause popup");
        step_ = Step::Idle;
      }
      return;
    case Step::Resuming:
      if (!PausePopup::instance()) {
        step_ = Step::Idle;
        return;
      }
      if (now >= resumeAt_ && Press(names::pause::kResume)) {
        ++recorder->current().pauses;
        step_ = Step::Idle;
      }
      return;
  }
}

bool PausePresser::Press(const char* name) { return finger_.Press(runtime(), name); }

}  // namespace app
