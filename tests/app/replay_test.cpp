// Recording and playing back in one process: a window-style run (mouse
// clicks, held keys, a lost focus, a resized screen, frames of changing
// length) recorded as the window loop records it, then played into a fresh
// runtime built from the recording's start alone.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/bot_finger.h"
#include "app/button_presser.h"
#include "app/replay/replay_bytes.h"
#include "app/replay/replay_file.h"
#include "app/replay/replay_playback.h"
#include "app/replay/replay_recorder.h"
#include "app/replay/replay_remote_config.h"
#include "app/replay/replay_sinks.h"
#include "app/replay/replay_start.h"
#include "app/scripted_input.h"
#include "content/deployment_defaults.h"
#include "content/names/admin_names.h"
#include "content/names/home_names.h"
#include "content/names/hud_names.h"
#include "content/names/shop_names.h"
#include "content/scenes.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/input_field.h"
#include "platform/cloud/remote_config_service.h"
#include "platform/sdl/sdl_input.h"
#include "platform/settings/deployment.h"
#include "support/replay_files.h"
#include "tests/engine/support/temp_dir.h"

namespace {

using namespace app::replay;
using platform::DesktopEvent;

constexpr std::uint64_t kSeed = 21;
constexpr int kFrames = 1500;

// A game runtime as a run builds one: recorded into `sink`, or made from a
// recording's start to play it back.
struct Game {
  engine::testing::TempDir data;
  std::unique_ptr<engine::Runtime> rt;
  std::unique_ptr<ReplayRecorder> recorder;
  ReplayedRemoteConfig* replayed = nullptr;
  std::unique_ptr<platform::SdlInput> input;

  Game(RecordingSink* sink, const ReplayStart* start) {
    engine::RuntimeOptions options;
    options.device.dataFolder = options.device.cacheFolder = data.path().string();
    options.seed = start ? start->seed : kSeed;
    if (start) {
      start->device.ApplyTo(options.device);
      options.prefs = StartingPreferences(*start);
    }
    rt = std::make_unique<engine::Runtime>(std::move(options));
    platform::Deployment::Of(*rt).settings = content::DefaultDeploymentSettings();
    if (start) {
      replayed = &rt->AddSystemAs<platform::RemoteConfigService, ReplayedRemoteConfig>(*rt);
    } else {
      recorder = std::make_unique<ReplayRecorder>(*rt);
      recorder->AddSink(*sink);
      rt->InstallSystemAs<platform::RemoteConfigService>(std::make_unique<RecordedRemoteConfig>(
          platform::RemoteConfigService::Make(*rt), [this](const ServiceAnswer& a) { recorder->Service(a); }));
    }
    content::RegisterContent(*rt);
    if (recorder) recorder->Start(CaptureStart(*rt, kSeed, 1'800'000'000));
    EXPECT_TRUE(rt->scenes().Load(content::kStartScene));
    input = std::make_unique<platform::SdlInput>(*rt);
  }
};

DesktopEvent Mouse(DesktopEvent::Kind kind, engine::Vec2 at) {
  DesktopEvent e;
  e.kind = kind;
  e.position = at;
  return e;
}

DesktopEvent Key(DesktopEvent::Kind kind, int keycode) {
  DesktopEvent e;
  e.kind = kind;
  e.keycode = keycode;
  return e;
}

DesktopEvent Pad(DesktopEvent::Kind kind, int control, int value) {
  DesktopEvent e;
  e.kind = kind;
  e.pad = 7;
  e.control = control;
  e.value = value;
  return e;
}

// What the recorded player did, and when.
struct Played {
  std::string bytes;
  int releaseFrame = -1;  // the frame the held key came up before
};

// A player at a window: clicks PLAY and the free start, walks right for a
// moment with the arrow key, pushes a gamepad's stick and unplugs the pad,
// taps Space, leaves the window for a few frames
// and narrows it; every frame a little longer or shorter than the last.
Played RecordWindowRun() {
  ReplayMemorySink memory;
  Played played;
  {
    Game game(&memory, nullptr);
    engine::Runtime& rt = *game.rt;
    auto send = [&](DesktopEvent e) {
      if (game.input->Apply(e)) game.recorder->Input(e);
    };
    auto click = [&](const char* button, int frame, int& step) {
      engine::Vec2 centre;
      if (app::ScreensCovered(rt) || app::Reach(rt, button, &centre) != app::PressResult::Pressed) return;
      if (step == 0) step = frame;
      // A finger waits for the popup to open, then taps.
      if (frame == step + 40) send(Mouse(DesktopEvent::Kind::MouseDown, centre));
      if (frame == step + 42) send(Mouse(DesktopEvent::Kind::MouseUp, centre));
    };
    int playSeen = 0, freeSeen = 0, walkFrom = 0;
    for (int f = 0; f < kFrames; ++f) {
      if (rt.scenes().activeScene() == "Home") click(content::names::home::kPlay, f, playSeen);
      if (rt.scenes().activeScene() == "Game") click(content::names::loadout::kFreeStart, f, freeSeen);
      if (freeSeen > 0 && walkFrom == 0 && f > freeSeen + 100) walkFrom = f;
      if (walkFrom > 0 && f == walkFrom) send(Key(DesktopEvent::Kind::KeyDown, SDLK_RIGHT));
      if (walkFrom > 0 && f == walkFrom + 20) {
        send(Key(DesktopEvent::Kind::KeyUp, SDLK_RIGHT));
        played.releaseFrame = f;
      }
      if (walkFrom > 0 && f == walkFrom + 30) send(Pad(DesktopEvent::Kind::PadAxis, SDL_CONTROLLER_AXIS_LEFTX, -32768));
      if (walkFrom > 0 && f == walkFrom + 40) send(Pad(DesktopEvent::Kind::PadAxis, SDL_CONTROLLER_AXIS_LEFTX, 0));
      if (walkFrom > 0 && f == walkFrom + 45) send(Pad(DesktopEvent::Kind::PadButton, platform::SdlInput::kPadGone, 0));
      if (walkFrom > 0 && f == walkFrom + 60) send(Key(DesktopEvent::Kind::KeyDown, SDLK_SPACE));
      if (walkFrom > 0 && f == walkFrom + 80) send(Key(DesktopEvent::Kind::KeyUp, SDLK_SPACE));
      game.input->Refresh();
      if (walkFrom > 0 && (f == walkFrom + 100 || f == walkFrom + 110)) {
        const bool focused = f != walkFrom + 100;
        game.recorder->Focus(focused);
        if (!focused) game.input->ReleaseAll();
        rt.SetAppPaused(!focused);
      }
      if (walkFrom > 0 && f == walkFrom + 120) {
        const ScreenRecord narrower{
            .width = 900, .height = 1920, .safeX = 0, .safeY = 0, .safeWidth = 900, .safeHeight = 1920};
        ApplyScreen(narrower, rt.device());
        game.recorder->Screen(narrower);
      }
      const double seconds = (150 + (f * 37) % 41) / 10000.0;
      rt.Tick(seconds);
      game.recorder->Frame(seconds);
    }
    EXPECT_GT(walkFrom, 0) << "the level never started";
    game.recorder->Finish();
  }
  played.bytes = memory.Bytes();
  return played;
}

struct Playback {
  std::optional<std::string> divergence;
  int checks = 0;
  std::uint64_t frames = 0;
};

Playback Play(const Replay& replay) {
  Game game(nullptr, &replay.start);
  ReplayPlayback playback(replay, *game.rt,
                          {.input = game.input.get(), .service = game.replayed, .screen = [&](const ScreenRecord& s) {
                             ApplyScreen(s, game.rt->device());
                           }});
  while (playback.Next()) {
  }
  return {playback.divergence(), playback.checksPassed(), playback.frame()};
}

template <class T>
int CountInputs(const Replay& replay) {
  int n = 0;
  for (const auto& timed : replay.frames.inputs) n += std::holds_alternative<T>(timed.input) ? 1 : 0;
  return n;
}

// The checksum every record carries is the common CRC-32, on short texts
// and on ones long enough for its eight-byte steps.
TEST(ReplayFile, RecordsCarryTheCommonCrc32) {
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(Crc32("hello world, this is a longer text!"), 0xE03ADBA5u);
  EXPECT_EQ(Crc32("this is a longer text!", Crc32("hello world, ")), 0xE03ADBA5u);
}

class WindowStyleRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { played_ = std::make_unique<Played>(RecordWindowRun()); }
  static void TearDownTestSuite() { played_.reset(); }

  static Replay Decoded() {
    ReplayRead read = DecodeReplay(played_->bytes);
    EXPECT_TRUE(read.replay) << read.error;
    return read.replay ? std::move(*read.replay) : Replay{};
  }

  static std::unique_ptr<Played> played_;
};
std::unique_ptr<Played> WindowStyleRun::played_;

TEST_F(WindowStyleRun, PlaysBackExactlyFromItsStartAlone) {
  const Replay replay = Decoded();
  EXPECT_EQ(replay.frames.frames, static_cast<std::uint64_t>(kFrames));
  // The inputs that changed the run, each kept: two clicks, two keys, the
  // pad's stick there and back and the pad unplugged, the focus going and
  // coming, the resize, and the configuration's two answers.
  EXPECT_EQ(CountInputs<DesktopEvent>(replay), 11);
  EXPECT_EQ(CountInputs<FocusChange>(replay), 2);
  EXPECT_EQ(CountInputs<ScreenRecord>(replay), 1);
  EXPECT_EQ(CountInputs<ServiceAnswer>(replay), 2);
  ASSERT_FALSE(replay.digests.empty());
  EXPECT_EQ(replay.digests.back().scene, "Game");

  const Playback playback = Play(replay);
  EXPECT_FALSE(playback.divergence) << *playback.divergence;
  EXPECT_EQ(playback.frames, replay.frames.frames);
  EXPECT_EQ(playback.checks, static_cast<int>(replay.digests.size()));
}

// The arrow key released later than it was: the player walks (or aims) on,
// and the first state check after the true release says where.
TEST_F(WindowStyleRun, AKeyHeldLongerIsCaughtAtTheFirstCheckAfterItsRelease) {
  Replay replay = Decoded();
  for (auto& timed : replay.frames.inputs) {
    const auto* event = std::get_if<DesktopEvent>(&timed.input);
    if (event && event->kind == DesktopEvent::Kind::KeyUp && event->keycode == SDLK_RIGHT) timed.frame += 10;
  }
  std::stable_sort(replay.frames.inputs.begin(), replay.frames.inputs.end(),
                   [](const auto& a, const auto& b) { return a.frame < b.frame; });
  std::uint64_t expected = 0;
  for (const StateDigest& d : replay.digests) {
    if (d.frame >= static_cast<std::uint64_t>(played_->releaseFrame)) {
      expected = d.frame;
      break;
    }
  }
  ReplayRead edited = DecodeReplay(app::testing::EncodeReplay(replay));
  ASSERT_TRUE(edited.replay) << edited.error;

  const Playback playback = Play(*edited.replay);
  ASSERT_TRUE(playback.divergence);
  EXPECT_EQ(playback.divergence->rfind("frame " + std::to_string(expected) + " (", 0), 0u) << *playback.divergence;
  EXPECT_NE(playback.divergence->find("): player."), std::string::npos) << *playback.divergence;
}

// What a tester types into the admin login never reaches the file: a replay
// goes with bug reports. Typing elsewhere is kept as typed.
TEST(ReplayRecording, TypingIntoAPasswordFieldIsKeptAsStars) {
  ReplayMemorySink memory;
  {
    Game game(&memory, nullptr);
    engine::Runtime& rt = *game.rt;
    app::ScriptedInput script;
    // Once the home screen's top bar is there: the admin entry's 21 taps, a
    // scripted password, then one typed at the window.
    auto addSteps = [&](double now) {
      for (const auto& [kind, after] :
           {std::pair{app::ScriptedStep::Kind::Press, "x21"}, std::pair{app::ScriptedStep::Kind::Type, ""}}) {
        const bool press = kind == app::ScriptedStep::Kind::Press;
        const std::string spec =
            engine::Str(press ? content::names::top_bar::kAdmin : "hunter2", "@", now + (press ? 0.1 : 1.0), after);
        const auto steps = app::ParseScriptedSteps(kind, spec);
        ASSERT_TRUE(std::holds_alternative<std::vector<app::ScriptedStep>>(steps)) << spec;
        script.Add(std::get<std::vector<app::ScriptedStep>>(steps));
      }
    };
    bool added = false;
    bool typedByHand = false;
    for (int f = 0; f < 1800 && !typedByHand; ++f) {
      if (!added && app::Reach(rt, content::names::top_bar::kAdmin) == app::PressResult::Pressed) {
        addSteps(rt.clock().unscaledTime());
        added = true;
      }
      if (const app::ScriptedStep* step = script.BeforeFrame(rt)) game.recorder->Script(*step);
      const auto* field = rt.FindObject(content::names::admin::kPassword);
      if (!typedByHand && field && field->GetComponent<engine::InputField>()->isFocused()) {
        DesktopEvent typed;
        typed.kind = DesktopEvent::Kind::Text;
        typed.text = "sw\xC3\xB6rdfish";  // nine characters, one of two bytes
        if (game.input->Apply(typed)) game.recorder->Input(typed);
        typedByHand = true;
      }
      rt.Tick(1.0 / 60);
      game.recorder->Frame(1.0 / 60);
    }
    ASSERT_TRUE(typedByHand) << "the admin login never took the typing";
    game.recorder->Finish();
  }
  const std::string bytes = memory.Bytes();
  EXPECT_EQ(bytes.find("hunter2"), std::string::npos);
  EXPECT_EQ(bytes.find("rdfish"), std::string::npos);
  const ReplayRead read = DecodeReplay(bytes);
  ASSERT_TRUE(read.replay) << read.error;
  std::vector<std::string> typed;
  for (const auto& timed : read.replay->frames.inputs) {
    if (const auto* e = std::get_if<DesktopEvent>(&timed.input); e && e->kind == DesktopEvent::Kind::Text) {
      typed.push_back(e->text);
    }
    if (const auto* s = std::get_if<app::ScriptedStep>(&timed.input); s && s->kind == app::ScriptedStep::Kind::Type) {
      typed.push_back(s->target);
    }
  }
  EXPECT_EQ(typed, (std::vector<std::string>{"*******", "*********"}));
}

}  // namespace
