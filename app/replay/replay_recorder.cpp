#include "app/replay/replay_recorder.h"

#include <cmath>

#include "app/replay/replay_file.h"
#include "engine/runtime/runtime.h"

namespace app::replay {

void ReplayRecorder::Start(const ReplayStart& start) {
  const std::string record = StartRecord(start);
  for (RecordingSink* sink : sinks_) sink->OnStart(record);
}

void ReplayRecorder::Frame(double seconds) {
  ops_.Frame(seconds);
  const auto second = static_cast<long long>(std::floor(runtime_.clock().time()));
  if (second > lastSecond_) {
    lastSecond_ = second;
    Check();
  }
}

void ReplayRecorder::Check() {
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
  Check();
  for (RecordingSink* sink : sinks_) sink->OnFinish(checkedFrames_);
}

}  // namespace app::replay
