#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/render/frame_stamps.h"
#include "platform/render/icon_cache.h"
#include "platform/render/sprite_icons.h"
#include "platform/render/text_cache.h"
#include "platform/sdl/sdl_handles.h"

namespace platform {
namespace {

constexpr int kKeep = static_cast<int>(FrameStamps::kKeepFrames);

// Both render caches keep what is drawn every frame (never made again), free
// what changes every frame instead of piling it up, and free a texture that
// has not been drawn for more than kKeepFrames frames, but not before.
TEST(RenderCaches, KeepWhatIsDrawnAndFreeWhatIsNotDrawnForAWhile) {
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_NE(target, nullptr);
  RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  ASSERT_NE(renderer, nullptr);
  TextCache texts(renderer.get(), FontFiles{});
  IconCache icons(renderer.get());
  const SpriteIcons sprites;
  const SDL_Color white{255, 255, 255, 255};
  const auto caption = [&] { return texts.Get("Level 3", 36, 0, TextWeight::Bold, BitmapFont::Align::Center); };
  const auto coin = [&] { return icons.Get(sprites.Find("coin"), 40, 40, white); };

  const SDL_Texture* keptText = caption().texture;
  const SDL_Texture* keptIcon = coin().texture;
  ASSERT_NE(keptText, nullptr);
  ASSERT_NE(keptIcon, nullptr);
  // A blink: drawn once, then not again.
  texts.Get("once", 36, 0, TextWeight::Regular, BitmapFont::Align::Left);
  icons.Get(sprites.Find("heart"), 40, 40, white);
  for (int frame = 0; frame < 3 * kKeep; ++frame) {
    texts.EndFrame();
    icons.EndFrame();
    EXPECT_EQ(caption().texture, keptText) << "frame " << frame;
    EXPECT_EQ(coin().texture, keptIcon) << "frame " << frame;
    // A counter and a growing icon: new every frame.
    texts.Get(std::to_string(frame), 36, 0, TextWeight::Regular, BitmapFont::Align::Left);
    icons.Get(sprites.Find("coin"), 41 + frame, 41, white);
    if (frame == kKeep - 1) {
      // kKeepFrames frames since the blink was drawn: it is still there, with
      // the kept one and every counter so far.
      EXPECT_EQ(texts.size(), static_cast<std::size_t>(2 + kKeep));
      EXPECT_EQ(icons.size(), static_cast<std::size_t>(2 + kKeep));
    }
  }
  // The kept one and the counters of the last kKeepFrames + 1 frames; the
  // blink and the older counters are gone.
  EXPECT_EQ(texts.size(), static_cast<std::size_t>(1 + kKeep + 1));
  EXPECT_EQ(icons.size(), static_cast<std::size_t>(1 + kKeep + 1));
}

}  // namespace
}  // namespace platform
