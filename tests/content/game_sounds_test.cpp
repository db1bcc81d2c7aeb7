#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "content/audio/game_sounds.h"

namespace content {
namespace {

// FNV-1a over the samples' bits: one changed sample changes it.
std::uint64_t Fingerprint(std::span<const float> samples) {
  std::uint64_t h = 1469598103934665603ull;
  for (float f : samples) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    for (int i = 0; i < 4; ++i) {
      h ^= (bits >> (8 * i)) & 0xFFu;
      h *= 1099511628211ull;
    }
  }
  return h;
}

// The game's clips are made only when first heard, and are then the samples
// the game has always played: their lengths (known before any is made) and
// their fingerprints as they were when every clip was made at start-up.
TEST(GameSounds, ClipsAreMadeWhenFirstHeardAndSoundAsTheyAlwaysHave) {
  struct Expected {
    std::string name;
    std::size_t frames;
    int rate;
    std::uint64_t fingerprint;
  };
  const GameSounds& s = Sounds();
  const std::pair<const engine::ClipPtr&, Expected> clips[] = {
      {s.musicHome, {"music_home", 480000, 24000, 0x5426ee7fcf5e084eull}},
      {s.musicGame, {"music_game", 365714, 24000, 0x8b5013f82923cf18ull}},
      {s.musicGameBoss, {"music_boss", 329143, 24000, 0x8022f73329967cc4ull}},
      {s.buttonClick, {"click", 2400, 48000, 0xd0f97db00dbb2851ull}},
      {s.bomb, {"bomb", 24000, 48000, 0xc1ea82e43c6cca7aull}},
      {s.gameWin, {"win", 31200, 48000, 0xc756bd9592e0fafdull}},
      {s.gameLose, {"lose", 47520, 48000, 0x693b38770f9559e8ull}},
      {s.castSkillBoss, {"cast", 33600, 48000, 0x7a17f8a4c2461b96ull}},
      {s.skillBoss, {"strike", 14400, 48000, 0x589c4d71964eab68ull}},
      {s.wave, {"wave", 36480, 48000, 0x139ba6a91426ab0dull}},
      {s.prize, {"prize", 39360, 48000, 0xc30dcdba5d365ed6ull}},
  };
  for (const auto& [clip, expected] : clips) {
    SCOPED_TRACE(expected.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), expected.name);
    EXPECT_EQ(clip->frameCount(), expected.frames);
    EXPECT_EQ(clip->sampleRate(), expected.rate);
    EXPECT_EQ(clip->samples().size(), expected.frames);
    EXPECT_EQ(Fingerprint(clip->samples()), expected.fingerprint);
  }
}

}  // namespace
}  // namespace content
