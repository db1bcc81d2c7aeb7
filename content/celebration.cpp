/*
 * Builds celebratory bursts for the UI by hanging a set of small hidden images on one element and
 * listing them in a UiBurst. Both public functions go through the same helper and differ in count,
 * size, sprite and colours. Nothing moves until the caller plays the burst that is returned.
 */
#include "content/celebration.h"

#include <span>

#include "content/ui_kit.h"
#include "content/ui_style.h"
#include "engine/math/color.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "game/screens/ui_burst.h"

namespace content::ui {

namespace {

constexpr engine::Color kConfettiColours[] = {
    engine::Color::Bytes(240, 70, 80), engine::Color::Bytes(255, 205, 60),  engine::Color::Bytes(74, 166, 242),
    engine::Color::Bytes(64, 190, 96), engine::Color::Bytes(236, 110, 200), engine::Color::Bytes(250, 128, 40),
};
constexpr int kConfettiPieces = 36;
constexpr engine::Vec2 kConfettiPiece{26.0f, 16.0f};
constexpr int kCoinPieces = 14;
constexpr float kCoinPiece = 64.0f;

// Colours repeat in order when there are more pieces than colours: 36 confetti pieces over six
// colours give six of each, and piece 7 takes colour 1. The span must not be empty, since its size
// is the divisor.
UiBurst& Burst(engine::Runtime& rt, engine::SceneObject& parent, const char* name, engine::Vec2 at, int count,
               engine::Vec2 piece, const char* sprite, std::span<const engine::Color> colours) {
  engine::SceneObject& o = Centred(rt, parent, name, at, {0, 0});
  auto& burst = o.AddComponent<UiBurst>();
  for (int i = 0; i < count; ++i) {
    engine::SceneObject& p = Centred(rt, o, "Piece", {0, 0}, piece);
    burst.pieces.emplace_back(&AddImage(p, sprite, colours[static_cast<std::size_t>(i) % colours.size()], false));
    p.SetActive(false);
  }
  return burst;
}

}  // namespace

UiBurst& Confetti(engine::Runtime& rt, engine::SceneObject& parent, engine::Vec2 at) {
  return Burst(rt, parent, "Confetti", at, kConfettiPieces, kConfettiPiece, nullptr, kConfettiColours);
}

UiBurst& CoinBurst(engine::Runtime& rt, engine::SceneObject& parent, engine::Vec2 at) {
  const engine::Color white[] = {palette::kPaper};
  UiBurst& burst = Burst(rt, parent, "CoinBurst", at, kCoinPieces, {kCoinPiece, kCoinPiece}, sprite::kCoin, white);
  // Set before the burst is handed out, so they hold from its first play; confetti keeps UiBurst's
  // own values.
  burst.reach = 360.0f;
  burst.lift = 320.0f;
  burst.fall = 900.0f;
  return burst;
}

}  // namespace content::ui
