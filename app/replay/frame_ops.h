#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "app/frame_time.h"
#include "app/replay/replay_bytes.h"
#include "app/scripted_input.h"
#include "engine/json/member_table.h"
#include "platform/cloud/config_answer.h"
#include "platform/sdl/sdl_input.h"

// What a run's frames hold, frame by frame: how long each lasted and the
// inputs that came before it (window events, focus and screen changes,
// scripted presses) or that arrived in it from outside (the remote
// configuration's answers). A recording writes them as a stream of
// operations, most of them one byte:
//
//   op = varint(arg << 3 | kind)
//   kind 0  frames     arg frames pass at the current frame time
//   kind 1  step       the frame time moves by zigzag(arg) quanta, then one frame
//   kind 2  time       the frame time becomes: arg 0 the standard frame,
//                      1 the double that follows, n > 1 (n - 2) quanta
//   kind 3  input      a desktop event; arg = its kind | repeat << 3; a
//                      position follows the mouse kinds, a key code the key
//                      kinds, a text the text kind
//   kind 4  focus      arg 1 the window got the focus, 0 it lost it
//   kind 5  screen     the game's screen, a ScreenRecord
//   kind 6  script     arg 0 a press, 1 typing; the target text follows
//   kind 7  service    arg 0 the dependency check's answer, 1 a fetch's
//                      end; a ServiceRecord follows
//
// Everything written between two frame marks (frames, step, or time then
// frames) happened before the later frame or, for service answers, in its
// first moment (the dispatcher); playback applies it there.
namespace app::replay {

// The game's screen as the UI lays out on it.
struct ScreenRecord {
  int width = 0;
  int height = 0;
  float safeX = 0.0f;
  float safeY = 0.0f;
  float safeWidth = 0.0f;
  float safeHeight = 0.0f;
  bool operator==(const ScreenRecord&) const = default;

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(MemberOf("width", &ScreenRecord::width), MemberOf("height", &ScreenRecord::height),
                           MemberOf("safeX", &ScreenRecord::safeX), MemberOf("safeY", &ScreenRecord::safeY),
                           MemberOf("safeWidth", &ScreenRecord::safeWidth),
                           MemberOf("safeHeight", &ScreenRecord::safeHeight));
  }
};

// What makes a screen one no run could have had (a side past 16384 pixels,
// a safe area that is not a number), or empty.
std::string ProblemWith(const ScreenRecord& screen);

// One answer of the remote-configuration service. `status` is the
// platform's DependencyStatus or LastFetchStatus; `values`, for a fetch, the
// fetched set when it changed since the fetch before.
struct ServiceRecord {
  std::uint8_t status = 0;
  std::optional<platform::ConfigValues> values;

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(MemberOf("status", &ServiceRecord::status), MemberOf("values", &ServiceRecord::values));
  }
};

struct FocusChange {
  bool focused = true;
};

struct ServiceAnswer {
  enum class Call : std::uint8_t { DependencyCheck, Fetch };
  Call call = Call::DependencyCheck;
  ServiceRecord answer;
};

using FrameInput = std::variant<platform::DesktopEvent, FocusChange, ScreenRecord, ScriptedStep, ServiceAnswer>;

// Writes a run's operations as it plays.
class OpWriter {
 public:
  void Input(const platform::DesktopEvent& event);
  void Focus(bool focused);
  void Screen(const ScreenRecord& screen);
  void Script(const ScriptedStep& step);
  void Service(ServiceAnswer::Call call, const ServiceRecord& answer);
  // A frame of `seconds` has been played.
  void Frame(double seconds);

  // The operations of every whole frame not yet taken; what came after the
  // last frame (inputs for the next one) stays for the next block.
  std::string TakeBlock();
  std::uint64_t frames() const { return frames_; }

 private:
  void BeginOp(std::uint64_t arg, int kind);
  void FlushRun();

  ByteWriter out_;
  // Frames at the current time not yet written as one "frames" op.
  std::uint64_t pendingRun_ = 0;
  // Where the bytes of the last whole frame end.
  std::size_t committed_ = 0;
  std::optional<double> time_;
  std::uint64_t frames_ = 0;
};

// A recording's frames, decoded.
struct ReplayFrames {
  // Consecutive frames of one length.
  struct Run {
    std::uint64_t first = 0;
    std::uint64_t count = 0;
    double seconds = 0.0;
  };
  struct Timed {
    std::uint64_t frame = 0;  // applied before (a service answer: at the start of) this frame
    FrameInput input;
  };
  std::vector<Run> runs;
  std::vector<Timed> inputs;
  std::uint64_t frames = 0;

  // Appends a block of operations to what is decoded so far; false, with
  // the reason in `in`, for operations that do not decode, or frames past
  // `maxFrames`, or inputs (or runs) past `maxInputs`, in all.
  [[nodiscard]] bool Decode(ByteReader& in, std::uint64_t maxFrames, std::size_t maxInputs);
  // The length of frame `frame` (the last run's for frames past the end).
  double SecondsOf(std::uint64_t frame) const;

 private:
  [[nodiscard]] bool AddFrames(ByteReader& in, std::uint64_t count, double seconds, std::uint64_t maxFrames);
  std::optional<double> time_;
  std::optional<std::uint64_t> quanta_;
  std::size_t maxRuns_ = 0;
};

}  // namespace app::replay
