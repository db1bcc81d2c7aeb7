/*
 * Parses a shard's name, lists the levels that shard plays and fingerprints the values a run is
 * played against. The numbering in BalanceShardSlots is the one a merge has to undo, so the two
 * must change together.
 */
#include "app/balance_run.h"

#include <charconv>
#include <cstdio>

#include "content/remote_config_tables.h"

namespace app {

namespace {

// A whole decimal number, nothing else: no sign, no spaces, no overflow.
std::optional<long long> Decimal(std::string_view text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  // from_chars takes a leading minus, so "-3" comes out as -3 and the callers must check the
  // range. Text left over, as in "12x", is refused below.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// FNV-1a: stable across builds and machines, which is all a fingerprint needs.
void Mix(std::uint64_t& hash, std::string_view text) {
  for (const char c : text) {
    // The cast gives the same hash whether char is signed or not.
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001B3ull;
  }
  // A separator no text can forge, so ("ab", "c") and ("a", "bc") differ.
  hash ^= 0xFF;
  hash *= 0x100000001B3ull;
}

}  // namespace

std::optional<BalanceShard> ParseBalanceShard(std::string_view text, std::string* why) {
  const std::size_t slash = text.find('/');
  const std::string shown = "--shard '" + std::string(text.substr(0, 40)) + "'";
  if (slash == std::string_view::npos) {
    *why = shown + " is not K/N (shard K of N, counted from 0)";
    return std::nullopt;
  }
  // Splits at the first slash, so "1/2/4" leaves "2/4" for N, which is no number.
  const std::string_view k = text.substr(0, slash), n = text.substr(slash + 1);
  if (!k.empty() && k.front() == '-') {
    *why = shown + ": K must be 0 or more";
    return std::nullopt;
  }
  const std::optional<long long> kValue = Decimal(k), nValue = Decimal(n);
  // The bound is the most levels a run can have. It also makes the casts to int below lossless.
  if (!kValue || !nValue || *kValue > BalanceRun::kMaxRuns * kLevelsInCycle ||
      *nValue > BalanceRun::kMaxRuns * kLevelsInCycle) {
    *why = shown + " is not K/N with two whole numbers (shard K of N, counted from 0)";
    return std::nullopt;
  }
  if (*nValue < 1) {
    *why = shown + ": N must be 1 or more";
    return std::nullopt;
  }
  if (*kValue >= *nValue) {
    *why = shown + ": K must be below N (the shards are numbered 0 to N-1)";
    return std::nullopt;
  }
  return BalanceShard{static_cast<int>(*kValue), static_cast<int>(*nValue)};
}

std::vector<LevelSlot> BalanceShardSlots(int runs, BalanceShard shard) {
  std::vector<LevelSlot> slots;
  const int levels = runs * kLevelsInCycle;
  // With 20 runs, shard 1/4 takes 1, 5, 9 and so on; number 21 is index 1, run 1. N must be at
  // least 1 or the loop would not advance.
  for (int number = shard.k; number < levels; number += shard.n) slots.push_back({number / runs, number % runs});
  return slots;
}

std::string BalanceValuesFingerprint(const platform::ConfigValues* values) {
  std::uint64_t hash = 0xCBF29CE484222325ull;
  // Mixed in even when `values` is given, so a change to a built-in table changes the fingerprint
  // of every run.
  for (const std::string_view table : {content::BuiltInLevelEnemyTable(), content::BuiltInRewardUnlockTable(),
                                       content::BuiltInRewardVideoCurrencyTable()}) {
    Mix(hash, table);
  }
  if (values) {
    for (const auto& [key, value] : *values) {
      Mix(hash, key);
      Mix(hash, value);
    }
  }
  // 16 digits, padded with zeros, and the closing null.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace app
