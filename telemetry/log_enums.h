#pragma once

#include <string>

namespace OSNet {

enum class LevelDifficulty { Easy = 0, Normal = 1, Hard = 2 };
enum class PassLevelStatus { Fail = 0, Pass = 1, FailAfterPassed = 2, Repass = 3 };
enum class AdsStatus { Open = 0, Fail = 1, Success = 2 };
enum class AdsType { RewardedVideo = 0, Interstitial = 1 };

// The enumeration names as written, as the server reads them.
std::string NameOf(LevelDifficulty v);
std::string NameOf(PassLevelStatus v);
std::string NameOf(AdsStatus v);
std::string NameOf(AdsType v);

}  // namespace OSNet
