/*
 * Turns records into the bytes of a replay file and such bytes back into a Replay, stopping at the
 * first thing that is wrong. Writing wraps a payload in its kind, length and checksum. Reading is
 * a single pass: the Decoder checks the file head, then takes one framed record at a time,
 * verifies its checksum before looking at its contents, and adds it to a Replay that is handed out
 * only once the whole input has passed.
 */
#include "app/replay/replay_file.h"

#include "app/replay/record_codec.h"
#include "engine/core/log.h"
#include "engine/files/whole_file.h"

namespace app::replay {

namespace {

// The eight bytes of the mark and the four of the format version, so the first record starts at
// byte 12.
constexpr std::size_t kHeadBytes = kReplayMark.size() + 4;
// kind, length, checksum
constexpr std::size_t kRecordOverhead = 1 + 4 + 4;

const char* RecordName(std::uint8_t kind) {
  switch (static_cast<RecordKind>(kind)) {
    case RecordKind::Start: return "the start";
    case RecordKind::Frames: return "frames";
    case RecordKind::Digest: return "a state check";
    case RecordKind::End: return "the end";
  }
  return "of no kind this format knows";
}

// Moves the buffer out through the non-const bytes(), so the payload is not copied again.
template <class R>
std::string Payload(const R& record) {
  ByteWriter out;
  WriteRecord(out, record);
  return std::move(out.bytes());
}

// Decodes `payload` as a whole record: bytes left over are damage too.
template <class R>
bool DecodeWhole(std::string_view payload, R& record, std::string& why) {
  ByteReader in(payload);
  // The end is checked only after a successful read, so a value that failed keeps its own reason.
  if (ReadRecord(in, record) && !in.atEnd()) in.Fail(engine::Str(in.remaining(), " bytes follow its last value"));
  if (in.failed()) why = in.error();
  return !in.failed();
}

class Decoder {
 public:
  explicit Decoder(std::string_view bytes) : bytes_(bytes) {}

  ReplayRead Run() {
    // Input shorter than the mark, even empty input, counts as not a replay; 8 to 11 bytes that
    // begin with the mark count as truncated below.
    if (bytes_.size() < kReplayMark.size() || bytes_.substr(0, kReplayMark.size()) != kReplayMark) {
      return Refuse(ReplayRead::Problem::NotAReplay, "does not begin with the replay mark");
    }
    if (bytes_.size() < kHeadBytes) return Refuse(ReplayRead::Problem::Truncated, "ends inside its file head");
    ByteReader head(bytes_.substr(kReplayMark.size(), 4));
    (void)head.U32(read_.format);
    offset_ = kHeadBytes;
    // This must come before any record is decoded, since the layout of the payloads belongs to the
    // format version.
    if (read_.format != kReplayFormat) return OtherFormat();

    Replay replay;
    for (int index = 1; offset_ < bytes_.size(); ++index) {
      std::uint8_t kind = 0;
      std::string_view payload;
      if (!NextRecord(index, kind, payload)) return read_;
      const std::string where = engine::Str("record ", index, " (", RecordName(kind), ") at byte ", recordAt_);
      std::string why;
      // Tested ahead of the kind, so whatever follows an end record is damage, a second end
      // included.
      if (replay.end) return Refuse(ReplayRead::Problem::Damaged, where + " follows the end");
      // True when exactly one side holds: the first record is not a start, or a later one is. Past
      // this point replay.start has been filled before any frames or checks are read.
      if ((index == 1) != (kind == static_cast<std::uint8_t>(RecordKind::Start))) {
        return Refuse(ReplayRead::Problem::Damaged,
                      index == 1 ? where + " comes first, where the start belongs" : where + " repeats the start");
      }
      switch (static_cast<RecordKind>(kind)) {
        case RecordKind::Start:
          if (!DecodeWhole(payload, replay.start, why)) return Refuse(ReplayRead::Problem::Damaged, where + ": " + why);
          // Decoding proves only that the values are well formed; their ranges are checked
          // separately.
          if (const std::string problem = replay.start.Problem(); !problem.empty()) {
            return Refuse(ReplayRead::Problem::Damaged, where + ": " + problem);
          }
          break;
        case RecordKind::Frames: {
          ByteReader in(payload);
          // Successive frames records decode into the same object, and the checks and the end
          // below are measured against its frame count so far.
          if (!replay.frames.Decode(in, kMaxReplayFrames, kMaxReplayInputs)) {
            return Refuse(ReplayRead::Problem::Damaged, where + ": " + in.error());
          }
          break;
        }
        case RecordKind::Digest: {
          // Counted before decoding, so the record past the limit costs no work and no memory.
          if (replay.digests.size() >= kMaxReplayChecks) {
            return Refuse(ReplayRead::Problem::Damaged,
                          engine::Str(where, ": the file holds more than the ", kMaxReplayChecks, " checks allowed"));
          }
          StateDigest digest;
          if (!DecodeWhole(payload, digest, why)) return Refuse(ReplayRead::Problem::Damaged, where + ": " + why);
          // A check follows its frame, which has been played by then.
          if (digest.frame >= replay.frames.frames ||
              (!replay.digests.empty() && digest.frame <= replay.digests.back().frame)) {
            // With 60 frames decoded so far, the highest frame a check may name is 59. It must
            // also exceed the previous check's frame, so a repeated frame is refused; playback
            // walks the checks with one index and relies on this order.
            return Refuse(ReplayRead::Problem::Damaged,
                          engine::Str(where, ": its frame ", digest.frame, " is out of order"));
          }
          replay.digests.push_back(std::move(digest));
          break;
        }
        case RecordKind::End: {
          ReplayEnd end;
          if (!DecodeWhole(payload, end, why)) return Refuse(ReplayRead::Problem::Damaged, where + ": " + why);
          // The end must agree with the frames actually decoded. A watchFrom equal to the frame
          // count is still accepted.
          if (end.frames != replay.frames.frames || end.watchFrom > end.frames) {
            return Refuse(ReplayRead::Problem::Damaged, engine::Str(where, ": it counts ", end.frames,
                                                                    " frames, the file holds ", replay.frames.frames));
          }
          replay.end = end;
          break;
        }
        default:
          return Refuse(ReplayRead::Problem::Damaged,
                        engine::Str("record ", index, " at byte ", recordAt_, " is of a kind (", int(kind),
                                    ") this format does not have"));
      }
    }
    // The loop did not run at all, so there is no start to play from. A file that merely lacks its
    // end record gets past this, with replay.end left empty.
    if (bytes_.size() == kHeadBytes) return Refuse(ReplayRead::Problem::Truncated, "ends after its file head");
    read_.replay = std::move(replay);
    return read_;
  }

 private:
  // Leaves the refusal in read_ as well as returning it: NextRecord ignores the return value, and
  // Run then returns read_.
  ReplayRead Refuse(ReplayRead::Problem problem, std::string why) {
    read_.problem = problem;
    read_.error = std::move(why);
    read_.replay.reset();
    return read_;
  }

  // The record at offset_, checked: false (and read_ refused) when it is
  // cut short or fails its checksum.
  bool NextRecord(int index, std::uint8_t& kind, std::string_view& payload) {
    // Kept because offset_ moves past the record on success, while messages about its contents
    // still need to say where it began.
    recordAt_ = offset_;
    const std::size_t left = bytes_.size() - offset_;
    if (left < 5) {
      Refuse(ReplayRead::Problem::Truncated,
             engine::Str("ends inside the head of record ", index, " at byte ", offset_));
      return false;
    }
    ByteReader in(bytes_.substr(offset_, 5));
    std::uint32_t length = 0;
    (void)in.Byte(kind);
    (void)in.U32(length);
    // The order matters with unsigned sizes: the first test keeps left - 5 - length from wrapping
    // around. With 20 bytes left, a length of 11 fits exactly (5 + 11 + 4), while 12 leaves only 3
    // bytes for the checksum and is refused.
    if (length > left - 5 || left - 5 - length < 4) {
      Refuse(ReplayRead::Problem::Truncated,
             engine::Str("ends inside record ", index, " (", RecordName(kind), ") at byte ", offset_,
                         ", which says it holds ", length, " bytes and a checksum; the file has ", left - 5, " more"));
      return false;
    }
    const std::string_view framed = bytes_.substr(offset_, 5 + length);
    ByteReader crc(bytes_.substr(offset_ + 5 + length, 4));
    std::uint32_t stored = 0;
    (void)crc.U32(stored);
    // The checksum covers the kind and length as well as the payload, just as FramedRecord
    // computes it. Until it matches, nothing but the framing has been interpreted.
    if (Crc32(framed) != stored) {
      Refuse(ReplayRead::Problem::Damaged,
             engine::Str("record ", index, " (", RecordName(kind), ") at byte ", offset_, " fails its checksum"));
      return false;
    }
    payload = framed.substr(5);
    offset_ += kRecordOverhead + length;
    return true;
  }

  // Names what it can of a file in another format: every format begins its
  // start with the game's version.
  ReplayRead OtherFormat() {
    std::uint8_t kind = 0;
    std::string_view payload;
    // A failure here writes a refusal into read_, but the answer is built in a separate object, so
    // the caller still hears of the other format rather than of damage.
    const bool whole = NextRecord(1, kind, payload);
    ReplayRead other;
    other.problem = ReplayRead::Problem::OtherFormat;
    other.format = read_.format;
    other.error = engine::Str("is in replay format ", read_.format, "; this game reads format ", kReplayFormat);
    if (whole && kind == static_cast<std::uint8_t>(RecordKind::Start)) {
      ByteReader in(payload);
      engine::GameVersion game;
      // No atEnd check here: the version is only the beginning of the start's payload, and the
      // rest is in a layout this code does not know.
      if (ReadRecord(in, game)) other.writer = std::move(game);
    }
    return other;
  }

  std::string_view bytes_;
  std::size_t offset_ = 0;
  std::size_t recordAt_ = 0;
  ReplayRead read_;
};

}  // namespace

std::string FileHead() {
  ByteWriter out;
  out.Raw(kReplayMark);
  out.U32(kReplayFormat);
  return std::move(out.bytes());
}

std::string FramedRecord(RecordKind kind, std::string_view payload) {
  ByteWriter out;
  out.Byte(static_cast<std::uint8_t>(kind));
  out.U32(static_cast<std::uint32_t>(payload.size()));
  out.Raw(payload);
  // The argument is evaluated before U32 appends anything, so the checksum covers the five head
  // bytes and the payload but not itself.
  out.U32(Crc32(out.bytes()));
  return std::move(out.bytes());
}

std::string StartRecord(const ReplayStart& start) { return FramedRecord(RecordKind::Start, Payload(start)); }
std::string DigestRecord(const StateDigest& digest) { return FramedRecord(RecordKind::Digest, Payload(digest)); }
std::string EndRecord(const ReplayEnd& end) { return FramedRecord(RecordKind::End, Payload(end)); }

ReplayRead DecodeReplay(std::string_view bytes) { return Decoder(bytes).Run(); }

ReplayRead ReadReplayFile(const std::string& path) {
  std::string why;
  // The size limit is passed in here; DecodeReplay itself takes input of whatever size it is
  // given.
  const std::optional<std::string> bytes = engine::ReadWholeFile(path, kMaxReplayBytes, &why);
  if (!bytes) {
    ReplayRead read;
    read.problem = ReplayRead::Problem::Unreadable;
    read.error = why;
    return read;
  }
  return DecodeReplay(*bytes);
}

}  // namespace app::replay
