/*
 * Builds a set of flat icons once, in the SpriteIcons constructor, and afterwards picks one by a
 * sprite's name. Each drawing function appends triangles through a Sketch bound to that icon's own
 * vector, so the order of its calls is the order of painting, back to front. Find splits a name
 * into words with ForEachWord, tests them with IsKeyword against a keyword table and returns a
 * view of the stored triangles, with no drawing or copying. Those views point into the SpriteIcons
 * object, so they must not outlive it.
 */
#include "platform/render/sprite_icons.h"

#include <cctype>
#include <cmath>
#include <utility>

#include "engine/math/mathf.h"
#include "platform/render/sketch.h"

namespace platform {

namespace {

using engine::Color;
using engine::Vec2;
using sketch::kTau;
using sketch::Polar;

const Color kWhite = Color::White();

void DrawPause(Sketch& s) {
  s.Rect(0.22f, 0.15f, 0.42f, 0.85f, kWhite);
  s.Rect(0.58f, 0.15f, 0.78f, 0.85f, kWhite);
}

void DrawPlay(Sketch& s) { s.Triangle({0.25f, 0.12f}, {0.85f, 0.5f}, {0.25f, 0.88f}, kWhite); }

void DrawClose(Sketch& s) {
  s.Bar({0.2f, 0.2f}, {0.8f, 0.8f}, 0.16f, kWhite);
  s.Bar({0.2f, 0.8f}, {0.8f, 0.2f}, 0.16f, kWhite);
}

void DrawGear(Sketch& s) {
  const Color steel = Color::Bytes(200, 205, 215);
  // Teeth as a star with flat-ish tips, the body, then the hole.
  s.Star({0.5f, 0.5f}, 0.34f, 0.48f, 8, steel, 0.0f);
  // At radius 0.36 the body covers the star's valleys at 0.34, so only the tips out to 0.48 show
  // as teeth.
  s.Disc({0.5f, 0.5f}, 0.36f, steel);
  // The hole is a darker disc painted on top, not an opening: what lies behind the icon does not
  // show through.
  s.Disc({0.5f, 0.5f}, 0.15f, Color::Bytes(90, 95, 110));
}

void DrawCoin(Sketch& s) {
  s.Disc({0.5f, 0.5f}, 0.48f, Color::Bytes(214, 150, 20));
  // The smaller face leaves 0.08 of the darker disc below it visible as the rim.
  s.Disc({0.5f, 0.5f}, 0.4f, Color::Bytes(255, 200, 50));
  s.Rect(0.44f, 0.28f, 0.56f, 0.72f, Color::Bytes(214, 150, 20));
  s.Disc({0.36f, 0.64f}, 0.07f, Color::Bytes(255, 235, 150), 12);
}

void DrawHeart(Sketch& s) {
  const Color red = Color::Bytes(230, 50, 70);
  s.Disc({0.32f, 0.62f}, 0.22f, red);
  s.Disc({0.68f, 0.62f}, 0.22f, red);
  // The upper corners lie just inside the two discs: (0.115, 0.55) is about 0.217 from the left
  // centre, against a radius of 0.22. Moving a disc or a corner alone would make the outline step
  // where they join.
  s.Triangle({0.115f, 0.55f}, {0.885f, 0.55f}, {0.5f, 0.1f}, red);
  s.Quad({0.115f, 0.55f}, {0.5f, 0.1f}, {0.885f, 0.55f}, {0.5f, 0.7f}, red);
  s.Disc({0.28f, 0.68f}, 0.06f, Color::Bytes(255, 150, 160), 12);
}

void DrawBomb(Sketch& s) {
  s.Disc({0.45f, 0.42f}, 0.36f, Color::Bytes(45, 45, 55));
  // The neck's lower edge, at 0.7, is inside the round body even at its right-hand corner, where
  // the disc's edge is at about 0.71, so no gap opens between them.
  s.Rect(0.52f, 0.7f, 0.66f, 0.8f, Color::Bytes(90, 90, 100));
  s.Bar({0.6f, 0.8f}, {0.74f, 0.9f}, 0.05f, Color::Bytes(160, 120, 70));
  s.Star({0.78f, 0.92f}, 0.04f, 0.1f, 5, Color::Bytes(255, 180, 40));
  s.Disc({0.34f, 0.54f}, 0.08f, Color::Bytes(120, 120, 135), 12);
}

void DrawIce(Sketch& s) {
  const Color ice = Color::Bytes(160, 225, 255);
  for (int i = 0; i < 3; ++i) {
    // Each bar runs through the centre to the opposite point, so three bars 60 degrees apart give
    // six arms. The quarter turn makes the first one vertical.
    const float a = kTau * static_cast<float>(i) / 6.0f + 0.25f * kTau;
    s.Bar(Polar({0.5f, 0.5f}, 0.45f, a), Polar({0.5f, 0.5f}, 0.45f, a + 0.5f * kTau), 0.1f, ice);
  }
  s.Star({0.5f, 0.5f}, 0.12f, 0.22f, 6, Color::Bytes(230, 248, 255));
}

void DrawFire(Sketch& s) {
  s.Disc({0.5f, 0.36f}, 0.3f, Color::Bytes(240, 90, 30));
  // The base corners fall just inside the disc, which is about 0.294 wide to either side at y =
  // 0.42 against the triangle's 0.29, so the tip grows out of the round part without a step. The
  // inner flame is fitted the same way.
  s.Triangle({0.21f, 0.42f}, {0.79f, 0.42f}, {0.52f, 0.95f}, Color::Bytes(240, 90, 30));
  s.Disc({0.5f, 0.32f}, 0.17f, Color::Bytes(255, 200, 60));
  s.Triangle({0.34f, 0.36f}, {0.66f, 0.36f}, {0.5f, 0.68f}, Color::Bytes(255, 200, 60));
}

// The centre is below the middle because the star points up: its tip reaches 0.48 above the
// centre, its two feet only about 0.39 below.
void DrawStar(Sketch& s) { s.Star({0.5f, 0.47f}, 0.2f, 0.48f, 5, Color::Bytes(255, 210, 60)); }

void DrawLock(Sketch& s) {
  const Color metal = Color::Bytes(180, 185, 195);
  // A whole ring, of which the body drawn next hides everything below 0.58, leaving the shackle's
  // arch. It has to be drawn before the body.
  s.Ring({0.5f, 0.6f}, 0.15f, 0.24f, metal);
  s.RoundedRect(0.18f, 0.1f, 0.82f, 0.58f, 0.06f, Color::Bytes(235, 190, 60));
  s.Disc({0.5f, 0.38f}, 0.07f, Color::Bytes(90, 70, 30), 12);
  s.Rect(0.47f, 0.2f, 0.53f, 0.36f, Color::Bytes(90, 70, 30));
}

void DrawVideo(Sketch& s) {
  s.RoundedRect(0.05f, 0.2f, 0.95f, 0.8f, 0.1f, Color::Bytes(60, 190, 90));
  s.Triangle({0.4f, 0.32f}, {0.68f, 0.5f}, {0.4f, 0.68f}, kWhite);
}

void DrawCheck(Sketch& s) {
  const Color green = Color::Bytes(70, 200, 90);
  s.Bar({0.12f, 0.5f}, {0.42f, 0.2f}, 0.16f, green);
  // Bars end square at their end points, so this one starts at 0.36, left of the first one's end
  // at 0.42, and the overlap fills the elbow.
  s.Bar({0.36f, 0.2f}, {0.9f, 0.82f}, 0.16f, green);
}

void DrawWheel(Sketch& s) {
  const Color sectors[] = {Color::Bytes(240, 90, 80),  Color::Bytes(250, 190, 60),  Color::Bytes(110, 200, 100),
                           Color::Bytes(80, 170, 230), Color::Bytes(170, 110, 220), Color::Bytes(250, 140, 60),
                           Color::Bytes(90, 210, 200), Color::Bytes(230, 110, 170)};
  s.Disc({0.5f, 0.5f}, 0.49f, Color::Bytes(250, 240, 220));
  // The count must match the entries in `sectors`, which `i` indexes. Four segments for each
  // eighth of a turn make 32 around the wheel, as in a default disc.
  for (int i = 0; i < 8; ++i) {
    s.Sector({0.5f, 0.5f}, 0.45f, kTau * i / 8.0f, kTau * (i + 1) / 8.0f, sectors[i], 4);
  }
  s.Disc({0.5f, 0.5f}, 0.08f, Color::Bytes(250, 240, 220), 12);
}

void DrawHome(Sketch& s) {
  s.Triangle({0.08f, 0.52f}, {0.92f, 0.52f}, {0.5f, 0.9f}, kWhite);
  // The walls reach 0.54, a little past the roof's base at 0.52, so no seam shows between the two.
  s.Rect(0.2f, 0.1f, 0.8f, 0.54f, kWhite);
  s.Rect(0.42f, 0.1f, 0.58f, 0.34f, Color::Bytes(150, 150, 160));
}

// A short-sleeved shirt, front on: the body, two sleeves and the neck's notch.
void DrawShirt(Sketch& s) {
  const Color cloth = Color::Bytes(120, 200, 255);
  s.Rect(0.28f, 0.1f, 0.72f, 0.78f, cloth);
  s.Triangle({0.28f, 0.78f}, {0.06f, 0.58f}, {0.28f, 0.46f}, cloth);
  s.Triangle({0.72f, 0.78f}, {0.94f, 0.58f}, {0.72f, 0.46f}, cloth);
  // The notch is painted in a fixed dark blue over the cloth, so it does not take on the colour of
  // what is behind the icon.
  s.Triangle({0.42f, 0.78f}, {0.58f, 0.78f}, {0.5f, 0.66f}, Color::Bytes(30, 36, 60));
}

// The settings buttons: the setting's state is the disc's colour as well as
// the stroke, so it reads at a glance.
const Color kSettingOn = Color::Bytes(64, 190, 96);
const Color kSettingOff = Color::Bytes(150, 155, 165);
const Color kStrike = Color::Bytes(228, 56, 64);

// The part shared by both sound icons; the caller adds its waves or its cross to the right of the
// cone, which ends at x = 0.5.
void DrawSpeaker(Sketch& s, Color disc) {
  s.Disc({0.5f, 0.5f}, 0.5f, disc, 40);
  s.Rect(0.2f, 0.4f, 0.33f, 0.6f, kWhite);
  s.Quad({0.31f, 0.4f}, {0.5f, 0.24f}, {0.5f, 0.76f}, {0.31f, 0.6f}, kWhite);
}

void DrawSoundOn(Sketch& s) {
  DrawSpeaker(s, kSettingOn);
  // Two sound waves: thin rings cut to their right-hand arcs.
  for (const float r : {0.14f, 0.25f}) {
    for (int i = 0; i < 8; ++i) {
      // Each wave spans 0.12 of a turn (about 43 degrees) to either side of straight right, in
      // eight pieces. The end of one piece and the start of the next come from the same formula
      // with the same number, so neighbouring quads share their corners exactly.
      const float a0 = -0.12f * kTau + 0.24f * kTau * static_cast<float>(i) / 8.0f;
      const float a1 = -0.12f * kTau + 0.24f * kTau * static_cast<float>(i + 1) / 8.0f;
      const Vec2 c{0.52f, 0.5f};
      s.Quad(Polar(c, r, a0), Polar(c, r + 0.05f, a0), Polar(c, r + 0.05f, a1), Polar(c, r, a1), kWhite);
    }
  }
}

void DrawSoundOff(Sketch& s) {
  DrawSpeaker(s, kSettingOff);
  s.Bar({0.58f, 0.38f}, {0.8f, 0.62f}, 0.07f, kStrike);
  s.Bar({0.58f, 0.62f}, {0.8f, 0.38f}, 0.07f, kStrike);
}

void DrawPhone(Sketch& s, Color disc) {
  s.Disc({0.5f, 0.5f}, 0.5f, disc, 40);
  s.RoundedRect(0.37f, 0.22f, 0.63f, 0.78f, 0.04f, kWhite);
  s.Rect(0.41f, 0.32f, 0.59f, 0.7f, Color::Bytes(60, 70, 90));
}

void DrawVibrateOn(Sketch& s) {
  DrawPhone(s, kSettingOn);
  for (const float side : {-1.0f, 1.0f}) {
    // `side` mirrors the zigzag about the middle: it starts at x = 0.3 or 0.7, clear of the
    // phone's edges at 0.37 and 0.63, and swings outward to 0.25 or 0.75.
    const float x = 0.5f + side * 0.2f;
    s.Bar({x, 0.36f}, {x + side * 0.05f, 0.44f}, 0.035f, kWhite);
    s.Bar({x + side * 0.05f, 0.44f}, {x, 0.52f}, 0.035f, kWhite);
    s.Bar({x, 0.52f}, {x + side * 0.05f, 0.6f}, 0.035f, kWhite);
  }
}

void DrawVibrateOff(Sketch& s) {
  DrawPhone(s, kSettingOff);
  s.Bar({0.24f, 0.24f}, {0.76f, 0.76f}, 0.07f, kStrike);
}

void DrawRing(Sketch& s) {
  // The pale fill runs to 0.47, under the ring's inner edge at 0.44, so no gap shows between them;
  // the overlap shows through the ring slightly, as both are translucent.
  s.Disc({0.5f, 0.5f}, 0.47f, Color(1, 1, 1, 0.25f));
  s.Ring({0.5f, 0.5f}, 0.44f, 0.5f, Color(1, 1, 1, 0.8f), 40);
}

void DrawDisc(Sketch& s) { s.Disc({0.5f, 0.5f}, 0.5f, kWhite, 40); }

// The title's plate, for a picture three times wider than tall: a warm,
// lit plate in a dark rim. The game's mark and its name are set over it.
void DrawLogo(Sketch& s) {
  constexpr float kAspect = 3.0f;  // x units are this much wider on screen
  constexpr float kCorner = 0.26f;
  // The horizontal radius is divided by the aspect so corners look round once stretched: 0.26 / 3
  // is about 0.087 of the width, which on a 3:1 picture is 0.26 of the height. At another aspect
  // they turn elliptical.
  s.RoundedRect(0.0f, 0.0f, 1.0f, 1.0f, kCorner / kAspect, kCorner, Color::Bytes(66, 38, 26), 10);
  s.RoundedRect(0.01f, 0.04f, 0.99f, 0.96f, 0.8f * kCorner / kAspect, 0.8f * kCorner, Color::Bytes(236, 140, 48), 10);
  s.RoundedRect(0.02f, 0.48f, 0.98f, 0.92f, 0.16f / kAspect, 0.16f, Color::Bytes(250, 178, 74), 10);
}

void DrawPanel(Sketch& s) { s.RoundedRect(0.0f, 0.0f, 1.0f, 1.0f, 0.12f, kWhite); }

// Calls `visit` with each word of a sprite name: runs of letters split at
// anything else and where a lower-case letter meets an upper-case one
// ("btnSettings_2" is "btn", "Settings").
template <class F>
void ForEachWord(std::string_view name, F&& visit) {
  // For "btnSettings_2" the first pass stops at index 3 and visits "btn", the second visits
  // "Settings" up to the underscore, and the third skips "_2" and visits nothing. A run of
  // capitals is not split from what follows, so "HUDPause" is one word and does not match "pause".
  std::size_t i = 0;
  while (i < name.size()) {
    while (i < name.size() && !std::isalpha(static_cast<unsigned char>(name[i]))) ++i;
    std::size_t end = i;
    while (end < name.size() && std::isalpha(static_cast<unsigned char>(name[end]))) {
      // `end > i` lets the capital that ended one word begin the next. Without it the scan would
      // stop at that capital again and never advance, and at index 0 it would read before the
      // name.
      if (end > i && std::isupper(static_cast<unsigned char>(name[end])) &&
          std::islower(static_cast<unsigned char>(name[end - 1]))) {
        break;
      }
      ++end;
    }
    if (end > i) visit(name.substr(i, end - i));
    i = end;
  }
}

// A word is the keyword itself or its plural, in any case.
bool IsKeyword(std::string_view word, std::string_view keyword) {
  // The length test also keeps the loop below within the word. Setting bit 0x20 turns 'S' into
  // 's', so "COINS" passes for "coin"; only an added s counts, so "boxes" does not match "box".
  if (word.size() != keyword.size() && !(word.size() == keyword.size() + 1 && (word.back() | 0x20) == 's'))
    return false;
  for (std::size_t k = 0; k < keyword.size(); ++k) {
    // Only the word is lowered, so keywords must be written in lower case or they can never match.
    if (std::tolower(static_cast<unsigned char>(word[k])) != keyword[k]) return false;
  }
  return true;
}

}  // namespace

SpriteIcons::SpriteIcons() {
  using Draw = void (*)(Sketch&);
  // Rows may stand in any order, since each names its slot. An Icon without a row keeps an empty
  // vector, and Find would then return an empty span for it, just as for an unknown name.
  const std::pair<Icon, Draw> drawings[] = {{Icon::Pause, DrawPause},
                                            {Icon::Play, DrawPlay},
                                            {Icon::Close, DrawClose},
                                            {Icon::Gear, DrawGear},
                                            {Icon::Coin, DrawCoin},
                                            {Icon::Heart, DrawHeart},
                                            {Icon::Bomb, DrawBomb},
                                            {Icon::Ice, DrawIce},
                                            {Icon::Fire, DrawFire},
                                            {Icon::Star, DrawStar},
                                            {Icon::Lock, DrawLock},
                                            {Icon::Video, DrawVideo},
                                            {Icon::Check, DrawCheck},
                                            {Icon::Wheel, DrawWheel},
                                            {Icon::Home, DrawHome},
                                            {Icon::SoundOn, DrawSoundOn},
                                            {Icon::SoundOff, DrawSoundOff},
                                            {Icon::VibrateOn, DrawVibrateOn},
                                            {Icon::VibrateOff, DrawVibrateOff},
                                            {Icon::Ring, DrawRing},
                                            {Icon::Disc, DrawDisc},
                                            {Icon::Panel, DrawPanel},
                                            {Icon::Shirt, DrawShirt},
                                            {Icon::Logo, DrawLogo}};
  for (const auto& [icon, draw] : drawings) {
    Sketch sketch(icons_[static_cast<std::size_t>(icon)]);
    draw(sketch);
  }
  // Two triangles meeting along the diagonal from (0, 0) to (1, 1).
  quad_ = {UnitTriangle{{{0, 0}, {1, 0}, {1, 1}}, kWhite}, UnitTriangle{{{0, 0}, {1, 1}, {0, 1}}, kWhite}};
}

std::span<const UnitTriangle> SpriteIcons::Find(std::string_view spriteName) const {
  // The order decides between several matches, not the place of a word in the name: "SoundMuted"
  // gives the struck-through speaker because "muted" comes before "sound". Put a specific keyword
  // ahead of general ones such as "button" or "panel".
  static constexpr std::pair<std::string_view, Icon> kKeywords[] = {
      {"pause", Icon::Pause},       {"play", Icon::Play},
      {"next", Icon::Play},         {"arrow", Icon::Play},
      {"close", Icon::Close},       {"cross", Icon::Close},
      {"exit", Icon::Close},        {"setting", Icon::Gear},
      {"gear", Icon::Gear},         {"cog", Icon::Gear},
      {"coin", Icon::Coin},         {"currency", Icon::Coin},
      {"gold", Icon::Coin},         {"heart", Icon::Heart},
      {"heal", Icon::Heart},        {"life", Icon::Heart},
      {"bomb", Icon::Bomb},         {"ice", Icon::Ice},
      {"snow", Icon::Ice},          {"frost", Icon::Ice},
      {"fire", Icon::Fire},         {"flame", Icon::Fire},
      {"star", Icon::Star},         {"lock", Icon::Lock},
      {"video", Icon::Video},       {"ads", Icon::Video},
      {"reward", Icon::Video},      {"check", Icon::Check},
      {"tick", Icon::Check},        {"wheel", Icon::Wheel},
      {"spin", Icon::Wheel},        {"home", Icon::Home},
      {"house", Icon::Home},        {"muted", Icon::SoundOff},
      {"sound", Icon::SoundOn},     {"music", Icon::SoundOn},
      {"speaker", Icon::SoundOn},   {"silent", Icon::VibrateOff},
      {"vibrate", Icon::VibrateOn}, {"vibration", Icon::VibrateOn},
      {"joystick", Icon::Ring},     {"ring", Icon::Ring},
      {"knob", Icon::Disc},         {"handle", Icon::Disc},
      {"circle", Icon::Disc},       {"dot", Icon::Disc},
      {"round", Icon::Disc},        {"panel", Icon::Panel},
      {"button", Icon::Panel},      {"frame", Icon::Panel},
      {"rounded", Icon::Panel},     {"shirt", Icon::Shirt},
      {"skin", Icon::Shirt},        {"bg", Icon::Panel},
      {"background", Icon::Panel},  {"popup", Icon::Panel},
      {"box", Icon::Panel},         {"logo", Icon::Logo}};
  // Keywords in table order, each looked for among all the words: "PauseButton"
  // is a pause icon, not a panel.
  for (const auto& entry : kKeywords) {
    // A named variable, not a structured binding: clang 14 refuses lambdas
    // that capture those.
    const std::string_view keyword = entry.first;
    bool found = false;
    // The visitor cannot stop the walk, so `found` stays set once a word has matched and later
    // words are no longer compared.
    ForEachWord(spriteName, [&](std::string_view word) { found = found || IsKeyword(word, keyword); });
    if (found) return icons_[static_cast<std::size_t>(entry.second)];
  }
  return {};
}

}  // namespace platform
