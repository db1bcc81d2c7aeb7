/*
 * Writes played levels as CSV text and reads a shard's CSV back, accepting only text the writing
 * half would produce itself. The reader takes the run and the shard from the first line, derives
 * from them which levels must follow and in what order, and holds each line against its slot. Both
 * line readers finish by printing what they parsed with the writer's own function and comparing,
 * so a change to the format has to keep the two halves in step. Refusals are told through `why`,
 * which must not be null.
 */
#include "app/balance_csv.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "app/printf_text.h"
#include "engine/input/utf8.h"

namespace app {

namespace {

// The names stand in the order LevelLine prints the fields and ReadLevel numbers its cells; the
// reader compares this line exactly.
constexpr std::string_view kHeader = "index,kind,run,seed,finished,won,game_seconds,throws,hits,damage_taken";
constexpr std::string_view kShardMark = "# pebblemoor balance shard ";
constexpr int kColumns = 10;
// Longer than any level lasts, and far below where a double loses milliseconds.
constexpr double kMaxSeconds = 1e6;
// The largest throws, hits or damage a line may claim; the limit itself still passes.
constexpr int kMaxCount = 1000000;
constexpr std::size_t kMaxAbout = 200;

// The run's description on one line of UTF-8: no control characters, bounded.
std::string OneLine(std::string_view text) {
  std::string out = engine::utf8::Sanitized(text.substr(0, kMaxAbout));
  for (char& c : out) {
    // The cast matters where char is signed: bytes from 0x80 up, the parts of multi-byte
    // characters, would be negative and turn into '?'. A line feed in a file name does have to go,
    // as it would split the shard line in two.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return out;
}

// Succeeds only if the whole text is one number: "", "12x", " 12" and an overflowing value all
// give nothing. Leading zeros do pass ("007" is 7), which is why the callers compare the printed
// line afterwards.
template <class T>
std::optional<T> Number(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars also reads "inf" and "nan".
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

// Takes the text up to `separator` off the front of `rest`.
std::string_view Take(std::string_view& rest, std::string_view separator) {
  // Without a separator the whole text is the field and `rest` ends up empty, just as when the
  // separator stands at the very end. A caller that must tell the two apart has to look at the
  // text itself.
  const std::size_t at = rest.find(separator);
  const std::string_view field = rest.substr(0, at);
  rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + separator.size());
  return field;
}

// A level's line, without its line feed.
std::string LevelLine(const BalanceLevel& l) {
  // Seconds are rounded to milliseconds: 12.34567 is written as 12.346, and reading that back
  // prints 12.346 again, so the reader's comparison holds.
  return PrintfText("%d,%s,%d,%llu,%d,%d,%.3f,%d,%d,%d", l.index, LevelRecorder::KindName(l.index), l.run,
                    static_cast<unsigned long long>(l.seed), l.finished ? 1 : 0, l.result.won ? 1 : 0, l.result.seconds,
                    l.result.throws, l.result.hits, l.result.damage);
}

// The description comes last because it is free text that may itself contain "; ": the reader
// takes all that remains as one piece.
std::string ShardLine(const BalanceRun& run, BalanceShard shard) {
  return PrintfText("%s%d/%d; %d runs per level index; seed %llu; values %s; %s", kShardMark.data(), shard.k, shard.n,
                    run.runs, static_cast<unsigned long long>(run.seed), run.values.c_str(),
                    OneLine(run.about).c_str());
}

// The run and shard of the first line, or nothing.
std::optional<BalanceShardFile> ReadShardLine(std::string_view line, std::string* why) {
  auto fail = [&](const std::string& what) {
    *why = "line 1 " + what;
    return std::nullopt;
  };
  // substr shortens itself on a line shorter than the mark, so such a line simply compares
  // unequal.
  if (line.substr(0, kShardMark.size()) != kShardMark) {
    return fail("does not name a shard of a balance run: not a shard CSV of pebblemoor balance --shard");
  }
  std::string_view rest = line.substr(kShardMark.size());
  BalanceShardFile file;
  std::string shardWhy;
  const std::optional<BalanceShard> shard = ParseBalanceShard(Take(rest, "; "), &shardWhy);
  if (!shard) return fail("has no shard K/N (" + shardWhy + ")");
  file.shard = *shard;
  const std::string_view runsText = Take(rest, " runs per level index; ");
  const std::optional<int> runs = Number<int>(runsText);
  if (!runs || *runs < 1 || *runs > BalanceRun::kMaxRuns) return fail("has no number of runs");
  file.run.runs = *runs;
  if (file.shard.n > file.run.levels()) return fail("names more shards than the run has levels");
  std::string_view seedText = Take(rest, "; ");
  // Has to precede substr(5) below, which would throw on a text of fewer than five characters.
  if (seedText.substr(0, 5) != "seed ") return fail("has no seed");
  const std::optional<std::uint64_t> seed = Number<std::uint64_t>(seedText.substr(5));
  if (!seed) return fail("has no seed");
  file.run.seed = *seed;
  std::string_view valuesText = Take(rest, "; ");
  if (valuesText.substr(0, 7) != "values " || valuesText.size() != 7 + 16 ||
      valuesText.substr(7).find_first_not_of("0123456789abcdef") != std::string_view::npos) {
    return fail("has no fingerprint of the values played");
  }
  file.run.values = std::string(valuesText.substr(7));
  file.run.about = std::string(rest);
  // Only what the tool writes, in its own spelling: no leading zeros, no
  // other separators, nothing a reader would take for something else.
  if (ShardLine(file.run, file.shard) != line) return fail("is not as pebblemoor balance --shard writes it");
  return file;
}

// One level's line, checked against the level it must be.
std::optional<BalanceLevel> ReadLevel(std::string_view line, const BalanceRun& run, LevelSlot slot, std::string* why) {
  std::string_view cells[kColumns];
  std::string_view rest = line;
  int count = 0;
  // Stops at ten cells or at the end of the line. Ten cells and a trailing comma also leave `rest`
  // empty, so the last character is tested as well; an empty line fails on the count before back()
  // could touch it.
  for (; count < kColumns && !rest.empty(); ++count) cells[count] = Take(rest, ",");
  if (count != kColumns || !rest.empty() || line.back() == ',') {
    *why = PrintfText("does not hold the %d columns of a level", kColumns);
    return std::nullopt;
  }
  BalanceLevel level;
  const std::optional<int> index = Number<int>(cells[0]), runNumber = Number<int>(cells[2]);
  // With the slot fixed by the line's position, a missing, repeated or reordered level is caught
  // here.
  if (!index || !runNumber || *index != slot.index || *runNumber != slot.run) {
    *why = PrintfText("should be index %d, run %d (level %d of the run), and is not", slot.index, slot.run,
                      slot.index * run.runs + slot.run);
    return std::nullopt;
  }
  level.index = slot.index;
  level.run = slot.run;
  // Worked out from the run's seed rather than taken from the file; the cell only has to agree.
  // One that is no number gives an empty optional, which is unequal too.
  level.seed = BalanceLevelSeed(run.seed, slot.index, slot.run);
  if (cells[1] != LevelRecorder::KindName(slot.index)) {
    *why = "names the wrong kind for index " + std::to_string(slot.index);
    return std::nullopt;
  }
  if (Number<std::uint64_t>(cells[3]) != level.seed) {
    *why = "was not played with the seed its run gives it";
    return std::nullopt;
  }
  const std::optional<int> finished = Number<int>(cells[4]), won = Number<int>(cells[5]);
  const std::optional<double> seconds = Number<double>(cells[6]);
  const std::optional<int> throws = Number<int>(cells[7]), hits = Number<int>(cells[8]), damage = Number<int>(cells[9]);
  auto flag = [](std::optional<int> v) { return v && (*v == 0 || *v == 1); };
  auto countOk = [](std::optional<int> v) { return v && *v >= 0 && *v <= kMaxCount; };
  if (!flag(finished) || !flag(won) || !seconds || *seconds < 0 || *seconds > kMaxSeconds || !countOk(throws) ||
      !countOk(hits) || !countOk(damage)) {
    *why = "holds a value out of its range";
    return std::nullopt;
  }
  level.finished = *finished == 1;
  level.result.index = slot.index;
  level.result.kind = LevelRecorder::KindName(slot.index);
  level.result.won = *won == 1;
  level.result.seconds = *seconds;
  level.result.throws = *throws;
  level.result.hits = *hits;
  level.result.damage = *damage;
  // Catches spellings that Number lets through, such as 12.5 for 12.500 or 03 for 3.
  if (LevelLine(level) != line) {
    *why = "is not as pebblemoor balance writes a level";
    return std::nullopt;
  }
  return level;
}

}  // namespace

std::string BalanceCsv(const std::vector<BalanceLevel>& levels) {
  std::string out = std::string(kHeader) + "\n";
  for (const BalanceLevel& l : levels) out += LevelLine(l) + "\n";
  return out;
}

std::string BalanceShardCsv(const BalanceRun& run, BalanceShard shard, const std::vector<BalanceLevel>& levels) {
  return ShardLine(run, shard) + "\n" + BalanceCsv(levels);
}

std::optional<BalanceShardFile> ReadBalanceShardCsv(std::string_view text, std::string* why) {
  if (text.empty()) {
    *why = "is empty: not a shard CSV of pebblemoor balance --shard";
    return std::nullopt;
  }
  // Finds a cut within a line only; a file cut between two lines passes here and is caught by the
  // count at the end.
  if (text.back() != '\n') {
    *why = "ends in the middle of a line: it was cut short";
    return std::nullopt;
  }
  std::string_view rest = text;
  std::optional<BalanceShardFile> file = ReadShardLine(Take(rest, "\n"), why);
  if (!file) return std::nullopt;
  // Compared without its line feed, so a file with carriage returns is refused.
  if (Take(rest, "\n") != kHeader) {
    *why = "line 2 is not the header of a balance CSV";
    return std::nullopt;
  }
  const std::vector<LevelSlot> slots = BalanceShardSlots(file->run.runs, file->shard);
  file->levels.reserve(slots.size());
  for (std::size_t i = 0; !rest.empty(); ++i) {
    const std::string line = "line " + std::to_string(i + 3) + " ";
    // Must come before slots[i] is read, which would lie past the end.
    if (i == slots.size()) {
      *why = line + "is past the last level of shard " + std::to_string(file->shard.k) + "/" +
             std::to_string(file->shard.n);
      return std::nullopt;
    }
    std::string levelWhy;
    std::optional<BalanceLevel> level = ReadLevel(Take(rest, "\n"), file->run, slots[i], &levelWhy);
    if (!level) {
      *why = line + levelWhy;
      return std::nullopt;
    }
    file->levels.push_back(std::move(*level));
  }
  // The loop has already refused extra lines, so only too few can be left to find.
  if (file->levels.size() < slots.size()) {
    *why = PrintfText("holds %zu of the %zu levels of its shard: it was cut short", file->levels.size(), slots.size());
    return std::nullopt;
  }
  return file;
}

}  // namespace app
