/*
 * Turns a run's frames and the inputs between them into a compact stream of operations, and turns
 * such streams back into runs of equal frames and frame-stamped inputs. The writer holds equal
 * frames back as a count and flushes that count before any other operation, so the stream keeps
 * the order in which things happened. It also marks where the last whole frame ends, and a block
 * is cut there. Both sides carry the current frame time from block to block, so blocks must be
 * decoded in the order they were taken, into one ReplayFrames.
 */
#include "app/replay/frame_ops.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/replay/record_codec.h"
#include "engine/core/log.h"

namespace app::replay {

namespace {

// The kind fills the low three bits of an op, and these eight values use up all of them. The
// numbers are part of the written stream, so renumbering one makes existing recordings read
// wrongly.
enum OpKind : int { kFrames = 0, kStep = 1, kTime = 2, kInput = 3, kFocus = 4, kScreen = 5, kScript = 6, kService = 7 };

// The time op's arguments below the quanta.
constexpr std::uint64_t kStandardTime = 0;
constexpr std::uint64_t kRawTime = 1;
constexpr std::uint64_t kFirstQuantum = 2;
// Far past any frame: keeps quanta arithmetic away from overflow.
constexpr std::uint64_t kMaxQuanta = std::uint64_t{1} << 40;
// Typed text and button names; a press names an object, a typed step is a
// line of text.
constexpr std::size_t kMaxScriptBytes = 64 * 1024;
constexpr std::size_t kMaxTypedBytes = 64 * 1024;

// The frame time as whole quanta, when it is one.
std::optional<std::uint64_t> QuantaOf(double seconds) {
  // Written as a negated >= so that NaN is refused along with negative times.
  if (!(seconds >= 0.0) || seconds > static_cast<double>(kMaxQuanta) / kFrameQuantaPerSecond) return std::nullopt;
  const auto quanta = static_cast<std::uint64_t>(std::llround(seconds * kFrameQuantaPerSecond));
  // Only a time that the division gives back exactly counts as quanta, since Decode rebuilds it by
  // this same division; any other would come back slightly changed.
  if (static_cast<double>(quanta) / kFrameQuantaPerSecond != seconds) return std::nullopt;
  return quanta;
}

bool SameTime(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Window positions are whole pixels, mostly: a whole number is a short
// varint (doubled), anything else the odd marker and the float's bits.
void WriteCoordinate(ByteWriter& out, float v) {
  // Below 2^24 a whole float converts to an integer and back without loss. Negative zero takes the
  // raw form because an integer would lose its sign.
  if (std::fabs(v) < float(1 << 24) && std::floor(v) == v && !(v == 0.0f && std::signbit(v))) {
    out.Varint(ByteWriter::ZigZag(static_cast<std::int64_t>(v)) << 1);
    return;
  }
  out.Varint(1);
  out.F32(v);
}

bool ReadCoordinate(ByteReader& in, float& v) {
  std::uint64_t code = 0;
  if (!in.Varint(code)) return false;
  if (code == 1) return in.F32(v);
  if ((code & 1) != 0) return in.Fail("a position is neither whole nor a float");
  const std::uint64_t zz = code >> 1;
  // Undoes the zigzag: code 10 halves to 5, whose low bit is set, so 2 ^ -1 gives -3.
  const std::int64_t whole = static_cast<std::int64_t>(zz >> 1) ^ -static_cast<std::int64_t>(zz & 1);
  if (whole <= -(1 << 24) || whole >= (1 << 24)) return in.Fail("a position is out of its range");
  v = static_cast<float>(whole);
  return true;
}

// Input and Decode both pick an event's payload with these three tests, so a change here changes
// the layout for both; a kind that matches none carries a text.
bool HasPosition(platform::DesktopEvent::Kind kind) {
  using Kind = platform::DesktopEvent::Kind;
  return kind == Kind::MouseDown || kind == Kind::MouseMove || kind == Kind::MouseUp;
}

bool IsKey(platform::DesktopEvent::Kind kind) {
  using Kind = platform::DesktopEvent::Kind;
  return kind == Kind::KeyDown || kind == Kind::KeyUp;
}

bool IsPad(platform::DesktopEvent::Kind kind) {
  using Kind = platform::DesktopEvent::Kind;
  return kind == Kind::PadButton || kind == Kind::PadAxis;
}

// A signed number within [low, high], or a failure naming `what`.
bool ReadBounded(ByteReader& in, std::int64_t low, std::int64_t high, const char* what, int& out) {
  std::int64_t v = 0;
  if (!in.Signed(v)) return false;
  if (v < low || v > high) return in.Fail(engine::Str(what, " is out of its range"));
  out = static_cast<int>(v);
  return true;
}

}  // namespace

std::string ProblemWith(const ScreenRecord& screen) {
  if (screen.width < 1 || screen.height < 1 || screen.width > 16384 || screen.height > 16384) {
    return engine::Str("a screen of ", screen.width, " x ", screen.height, " pixels");
  }
  for (const float v : {screen.safeX, screen.safeY, screen.safeWidth, screen.safeHeight}) {
    if (!std::isfinite(v)) return "a safe area that is not a number";
  }
  return {};
}

// --- writing ---------------------------------------------------------------

void OpWriter::FlushRun() {
  // Decode refuses a run of no frames, so none is written. A run of up to 15 frames takes one
  // byte: 15 << 3 is 120, while 16 << 3 is 128 and needs a second.
  if (pendingRun_ == 0) return;
  out_.Varint(pendingRun_ << 3 | kFrames);
  pendingRun_ = 0;
  committed_ = out_.size();
}

void OpWriter::BeginOp(std::uint64_t arg, int kind) {
  // The held-back frames came before this operation, so they go out first. Inputs do not move
  // committed_ past themselves, which leaves their bytes waiting for the next frame.
  FlushRun();
  out_.Varint(arg << 3 | static_cast<std::uint64_t>(kind));
}

void OpWriter::Input(const platform::DesktopEvent& event) {
  // The event kind takes three bits of the argument and the repeat flag the fourth, which is why
  // Decode refuses anything above 15.
  BeginOp(static_cast<std::uint64_t>(event.kind) | (event.repeat ? 8u : 0u), kInput);
  if (HasPosition(event.kind)) {
    WriteCoordinate(out_, event.position.x);
    WriteCoordinate(out_, event.position.y);
  } else if (IsKey(event.kind)) {
    out_.Signed(event.keycode);
  } else if (IsPad(event.kind)) {
    out_.Signed(event.pad);
    out_.Signed(event.control);
    out_.Signed(event.value);
  } else {
    out_.Text(event.text);
  }
}

void OpWriter::Focus(bool focused) { BeginOp(focused ? 1 : 0, kFocus); }

void OpWriter::Screen(const ScreenRecord& screen) {
  BeginOp(0, kScreen);
  WriteRecord(out_, screen);
}

void OpWriter::Script(const ScriptedStep& step) {
  BeginOp(step.kind == ScriptedStep::Kind::Type ? 1 : 0, kScript);
  out_.Text(step.target);
}

void OpWriter::Service(ServiceAnswer::Call call, const ServiceRecord& answer) {
  BeginOp(static_cast<std::uint64_t>(call), kService);
  WriteRecord(out_, answer);
}

void OpWriter::Frame(double seconds) {
  ++frames_;
  if (time_ && SameTime(*time_, seconds)) {
    ++pendingRun_;
    return;
  }
  const std::optional<std::uint64_t> was = time_ ? QuantaOf(*time_) : std::nullopt;
  const std::optional<std::uint64_t> now = QuantaOf(seconds);
  time_ = seconds;
  if (was && now) {
    // A move from 100 quanta to 97 is -3, zigzag 5, so the op is 5 << 3 | 1 = 41, a single byte.
    // The step plays its own frame, so a block may end right after it.
    BeginOp(ByteWriter::ZigZag(static_cast<std::int64_t>(*now) - static_cast<std::int64_t>(*was)), kStep);
    committed_ = out_.size();
    return;
  }
  if (seconds == kFrameSeconds) {
    BeginOp(kStandardTime, kTime);
  } else if (now) {
    BeginOp(*now + kFirstQuantum, kTime);
  } else {
    BeginOp(kRawTime, kTime);
    out_.F64(seconds);
  }
  // A time op plays no frame by itself, so this frame starts a new run; the time op's bytes become
  // committed only when that run is flushed.
  pendingRun_ = 1;
}

// Flushing first brings the held-back frames into the block. Inputs written after the last frame
// move to the front of out_, so committed_ restarts at 0, while time_ is kept for the next block
// to build on.
std::string OpWriter::TakeBlock() {
  FlushRun();
  std::string block = out_.bytes().substr(0, committed_);
  out_.bytes().erase(0, committed_);
  committed_ = 0;
  return block;
}

// --- reading ---------------------------------------------------------------

bool ReplayFrames::AddFrames(ByteReader& in, std::uint64_t count, double seconds, std::uint64_t maxFrames) {
  // Subtracting avoids overflow from a huge count; it relies on frames never exceeding maxFrames,
  // so a later call must not pass a limit below what is already decoded.
  if (count > maxFrames - frames) return in.Fail(engine::Str("it holds more than the ", maxFrames, " frames allowed"));
  // Equal frames split by an input or a block boundary join into one run again.
  if (!runs.empty() && SameTime(runs.back().seconds, seconds) && runs.back().first + runs.back().count == frames) {
    runs.back().count += count;
  } else {
    if (runs.size() >= maxRuns_) return in.Fail(engine::Str("its frame length changes more than ", maxRuns_, " times"));
    runs.push_back({frames, count, seconds});
  }
  frames += count;
  return true;
}

bool ReplayFrames::Decode(ByteReader& in, std::uint64_t maxFrames, std::size_t maxInputs) {
  maxRuns_ = maxInputs;
  while (!in.atEnd()) {
    if (inputs.size() >= maxInputs)
      return in.Fail(engine::Str("it holds more than the ", maxInputs, " inputs allowed"));
    std::uint64_t op = 0;
    if (!in.Varint(op)) return false;
    const std::uint64_t arg = op >> 3;
    switch (static_cast<int>(op & 7)) {
      case kFrames:
        if (arg == 0) return in.Fail("a run of no frames");
        if (!time_) return in.Fail("frames come before any frame time");
        if (!AddFrames(in, arg, *time_, maxFrames)) return false;
        break;
      case kStep: {
        if (!quanta_) return in.Fail("a frame time steps from one that is not in quanta");
        const std::int64_t delta = static_cast<std::int64_t>(arg >> 1) ^ -static_cast<std::int64_t>(arg & 1);
        // The argument has at most 61 bits, so delta stays within 2^60 either way and the sum
        // cannot overflow before the range test.
        const std::int64_t next = static_cast<std::int64_t>(*quanta_) + delta;
        if (next < 0 || next > static_cast<std::int64_t>(kMaxFrameSeconds * kFrameQuantaPerSecond)) {
          return in.Fail("a frame time is out of its range");
        }
        quanta_ = static_cast<std::uint64_t>(next);
        time_ = static_cast<double>(*quanta_) / kFrameQuantaPerSecond;
        if (!AddFrames(in, 1, *time_, maxFrames)) return false;
        break;
      }
      case kTime: {
        double seconds = kFrameSeconds;
        // Only a time given in quanta sets this again, so a step right after the standard or a raw
        // time is refused.
        quanta_.reset();
        if (arg == kRawTime) {
          if (!in.F64(seconds)) return false;
        } else if (arg >= kFirstQuantum) {
          if (arg - kFirstQuantum > kMaxQuanta) return in.Fail("a frame time is out of its range");
          quanta_ = arg - kFirstQuantum;
          seconds = static_cast<double>(*quanta_) / kFrameQuantaPerSecond;
        }
        // This form also refuses a NaN read as raw bits. No frame is added here; that is left to
        // the frames op that follows.
        if (!(seconds >= 0.0 && seconds <= kMaxFrameSeconds)) return in.Fail("a frame time is out of its range");
        time_ = seconds;
        break;
      }
      case kInput: {
        if (arg > 15 || (arg & 7) > static_cast<std::uint64_t>(platform::DesktopEvent::Kind::PadAxis)) {
          return in.Fail("an input event of no kind this format knows");
        }
        platform::DesktopEvent event;
        event.kind = static_cast<platform::DesktopEvent::Kind>(arg & 7);
        event.repeat = (arg & 8) != 0;
        if (HasPosition(event.kind)) {
          if (!ReadCoordinate(in, event.position.x) || !ReadCoordinate(in, event.position.y)) return false;
        } else if (IsKey(event.kind)) {
          std::int64_t code = 0;
          if (!in.Signed(code)) return false;
          if (code < std::numeric_limits<int>::min() || code > std::numeric_limits<int>::max()) {
            return in.Fail("a key code is out of its range");
          }
          event.keycode = static_cast<int>(code);
        } else if (IsPad(event.kind)) {
          int pad = 0;
          if (!ReadBounded(in, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                           "a pad's id", pad) ||
              !ReadBounded(in, platform::SdlInput::kPadGone, 255, "a pad's button or axis", event.control) ||
              !ReadBounded(in, -32768, 32767, "a pad's value", event.value)) {
            return false;
          }
          event.pad = pad;
        } else if (!in.Text(event.text, kMaxTypedBytes)) {
          return false;
        }
        // frames counts what has been decoded, so it is the index of the next frame: after frames
        // 0 to 2 an input gets 3. As it never falls, inputs stay sorted by frame.
        inputs.push_back({frames, std::move(event)});
        break;
      }
      case kFocus:
        if (arg > 1) return in.Fail("a focus change is neither");
        inputs.push_back({frames, FocusChange{arg == 1}});
        break;
      case kScreen: {
        if (arg != 0) return in.Fail("a screen change of no kind this format knows");
        ScreenRecord screen;
        if (!ReadRecord(in, screen)) return false;
        if (std::string problem = ProblemWith(screen); !problem.empty()) return in.Fail("it changes to " + problem);
        inputs.push_back({frames, screen});
        break;
      }
      case kScript: {
        if (arg > 1) return in.Fail("a scripted step of no kind this format knows");
        ScriptedStep step;
        step.kind = arg == 1 ? ScriptedStep::Kind::Type : ScriptedStep::Kind::Press;
        if (!in.Text(step.target, kMaxScriptBytes)) return false;
        inputs.push_back({frames, std::move(step)});
        break;
      }
      case kService: {
        if (arg > 1) return in.Fail("a service answer of no kind this format knows");
        ServiceAnswer answer;
        answer.call = static_cast<ServiceAnswer::Call>(arg);
        if (!ReadRecord(in, answer.answer)) return false;
        inputs.push_back({frames, std::move(answer)});
        break;
      }
    }
  }
  return true;
}

double ReplayFrames::SecondsOf(std::uint64_t frame) const {
  if (runs.empty()) return kFrameSeconds;
  // Finds the first run starting after the frame; the one before it holds the frame. With runs
  // starting at 0 and 3, frame 2 gives the first and frame 3 the second.
  auto it =
      std::upper_bound(runs.begin(), runs.end(), frame, [](std::uint64_t f, const Run& r) { return f < r.first; });
  return it == runs.begin() ? runs.front().seconds : std::prev(it)->seconds;
}

}  // namespace app::replay
