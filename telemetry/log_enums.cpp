/*
 * Turns enumeration values into the texts that log messages carry. Each overload answers a
 * declared value from its switch and falls back to the decimal number for anything else.
 */
#include "telemetry/log_enums.h"

namespace OSNet {

std::string NameOf(LevelDifficulty v) {
  switch (v) {
    case LevelDifficulty::Easy: return "Easy";
    case LevelDifficulty::Normal: return "Normal";
    case LevelDifficulty::Hard: return "Hard";
  }
  // Reached only by a value cast from outside the enumeration: 7 gives "7". Having no default
  // label lets compilers warn when a new enumerator lacks a case.
  return std::to_string(static_cast<int>(v));
}

std::string NameOf(PassLevelStatus v) {
  switch (v) {
    case PassLevelStatus::Fail: return "Fail";
    case PassLevelStatus::Pass: return "Pass";
    case PassLevelStatus::FailAfterPassed: return "FailAfterPassed";
    case PassLevelStatus::Repass: return "Repass";
  }
  return std::to_string(static_cast<int>(v));
}

std::string NameOf(AdsStatus v) {
  switch (v) {
    case AdsStatus::Open: return "Open";
    case AdsStatus::Fail: return "Fail";
    case AdsStatus::Success: return "Success";
  }
  return std::to_string(static_cast<int>(v));
}

std::string NameOf(AdsType v) {
  switch (v) {
    case AdsType::RewardedVideo: return "RewardedVideo";
    case AdsType::Interstitial: return "Interstitial";
  }
  return std::to_string(static_cast<int>(v));
}

}  // namespace OSNet
