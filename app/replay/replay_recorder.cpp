/*
 * Collects a run's inputs and frame lengths in ops_ and hands them to the sinks in blocks, each
 * paired with a state check. Frame closes a block when game time enters a new second, and Check
 * and Finish can close one earlier. Text typed into a password field is masked before it reaches
 * ops_, so no sink receives it.
 */
#include "app/replay/replay_recorder.h"

#include <cmath>

#include "app/replay/replay_file.h"
#include "engine/input/utf8.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_system.h"

namespace app::replay {

namespace {

bool TypingIsSecret(engine::Runtime& rt) {
  const engine::UiSystem* ui = rt.FindSystem<engine::UiSystem>();
  const engine::InputField* field = ui ? ui->focusedField() : nullptr;
  return field && field->contentType() == engine::InputContentType::Password;
}

// Counts code points, not bytes: "pé1" is four bytes in UTF-8 and becomes three stars.
std::string Masked(std::string_view text) { return std::string(engine::utf8::CodePointCount(text), '*'); }

}  // namespace

void ReplayRecorder::Input(const platform::DesktopEvent& event) {
  if (event.kind != platform::DesktopEvent::Kind::Text || !TypingIsSecret(runtime_)) {
    ops_.Input(event);
    return;
  }
  platform::DesktopEvent masked = event;
  masked.text = Masked(event.text);
  ops_.Input(masked);
}

void ReplayRecorder::Script(const ScriptedStep& step) {
  if (step.kind != ScriptedStep::Kind::Type || !TypingIsSecret(runtime_)) {
    ops_.Script(step);
    return;
  }
  ScriptedStep masked = step;
  masked.target = Masked(step.target);
  ops_.Script(masked);
}

void ReplayRecorder::Start(const ReplayStart& start) {
  const std::string record = StartRecord(start);
  for (RecordingSink* sink : sinks_) sink->OnStart(record);
}

void ReplayRecorder::Frame(double seconds) {
  ops_.Frame(seconds);
  // lastSecond_ starts at 0, so the first check comes once the clock reaches 1. A frame that jumps
  // from 1.9 to 4.2 makes one check, not three.
  const auto second = static_cast<long long>(std::floor(runtime_.clock().time()));
  if (second > lastSecond_) {
    lastSecond_ = second;
    Check();
  }
}

void ReplayRecorder::Check() {
  // Also covers a run with no frames yet, where checkedFrames_ - 1 below would wrap around.
  if (ops_.frames() == checkedFrames_) return;
  checkedFrames_ = ops_.frames();
  const std::string frames = FramedRecord(RecordKind::Frames, ops_.TakeBlock());
  const StateDigest digest = checks_.Take(checkedFrames_ - 1);
  const std::string digestRecord = DigestRecord(digest);
  for (RecordingSink* sink : sinks_) sink->OnBlock(frames, digest, digestRecord);
}

void ReplayRecorder::Finish() {
  if (finished_) return;
  finished_ = true;
  // Flushes the frames since the last check, which would otherwise never reach a sink.
  Check();
  for (RecordingSink* sink : sinks_) sink->OnFinish(checkedFrames_);
}

}  // namespace app::replay
