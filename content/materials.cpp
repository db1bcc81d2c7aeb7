/*
 * Fills one table of named, coloured materials and hands out read-only access to it. The first
 * call to Materials() runs Build(), and later calls return the same table. Single materials are
 * reached by field and the arrays by index, so the order inside each array's braces carries
 * meaning.
 */
#include "content/materials.h"

namespace content {

namespace {

// Materials are shaded unless the caller asks for emissive, which keeps a colour bright whatever
// the light.
engine::Material Make(const char* name, engine::Color color, bool emissive = false) { return {name, color, emissive}; }

GameMaterials Build() {
  using engine::Color;
  // Fields are set one by one, so one added to the struct needs its own line here. An array given
  // too few entries still compiles and leaves the rest empty.
  GameMaterials m;
  // Backdrops glow at their own colour, as a sky would, whatever the light.
  m.backgrounds = {
      Make("bg dawn", Color::Bytes(250, 196, 150), true), Make("bg meadow", Color::Bytes(150, 210, 170), true),
      Make("bg dusk", Color::Bytes(170, 150, 210), true), Make("bg storm", Color::Bytes(120, 135, 160), true)};
  m.floors = {Make("floor moor", Color::Bytes(120, 150, 90))};
  // The position is the bomb kind: 0 normal, 1 ice, 2 fire, 3 slow. Only fire glows.
  m.bombs = {Make("bomb normal", Color::Bytes(45, 45, 50)), Make("bomb ice", Color::Bytes(150, 220, 255)),
             Make("bomb fire", Color::Bytes(255, 110, 30), true), Make("bomb slow", Color::Bytes(160, 90, 220))};
  m.slingshot = Make("slingshot", Color::Bytes(140, 95, 55));
  m.slingBand = Make("sling band", Color::Bytes(200, 70, 60));
  m.border = Make("border", Color::Bytes(95, 85, 75));
  // The fourth number is alpha: 110 of 255, about 43%, so the ground still shows through the
  // warning.
  m.skillGround = Make("skill warning", Color::Bytes(255, 80, 60, 110));
  m.skillEffect = Make("skill strike", Color::Bytes(255, 120, 40), true);
  m.face = Make("face", Color::Bytes(245, 212, 176));
  m.cheek = Make("cheek", Color::Bytes(242, 150, 140));
  m.eye = Make("eye", Color::Bytes(30, 30, 40));
  m.eyeShine = Make("eye shine", Color::White(), true);
  m.mouth = Make("mouth", Color::Bytes(130, 40, 50));
  m.trousers = Make("trousers", Color::Bytes(66, 76, 108));
  m.shoes = Make("shoes", Color::Bytes(92, 60, 44));
  m.enemy = Make("enemy", Color::Bytes(132, 104, 82));
  m.enemySkin = Make("goblin", Color::Bytes(138, 178, 104));
  m.miniBoss = Make("mini boss", Color::Bytes(176, 52, 52));
  m.miniBossSkin = Make("brute", Color::Bytes(214, 148, 110));
  m.horn = Make("horn", Color::Bytes(238, 226, 196));
  m.iron = Make("iron", Color::Bytes(120, 124, 136));
  m.boss = Make("boss", Color::Bytes(96, 44, 130));
  m.bossSkin = Make("sorcerer", Color::Bytes(206, 196, 226));
  m.beard = Make("beard", Color::Bytes(236, 236, 244));
  m.crown = Make("crown", Color::Bytes(244, 192, 48));
  m.gem = Make("gem", Color::Bytes(255, 60, 110), true);
  m.cape = Make("cape", Color::Bytes(160, 28, 52));
  m.orb = Make("orb", Color::Bytes(170, 120, 255), true);
  m.petNose = Make("pet nose", Color::Bytes(50, 36, 36));
  m.beak = Make("beak", Color::Bytes(246, 176, 50));
  m.grass = Make("grass", Color::Bytes(88, 140, 58));
  m.grassDark = Make("grass dark", Color::Bytes(64, 112, 46));
  m.rock = Make("rock", Color::Bytes(128, 124, 118));
  m.rockLight = Make("rock light", Color::Bytes(158, 154, 146));
  m.fence = Make("fence", Color::Bytes(150, 108, 66));
  m.fuseGlow = Make("fuse glow", Color::Bytes(255, 200, 50), true);
  m.hitFlash = Make("hit flash", Color::White(), true);
  // Shaded, and only a warm shift from the figures' colours.
  m.hitTint = Make("hit tint", Color::Bytes(232, 176, 164));
  // Index 0 is the player's mark, 1 the enemies'; at alpha 190 of 255 both are about 75% opaque.
  m.landingMarks = {Make("landing mark player", Color::Bytes(255, 255, 255, 190), true),
                    Make("landing mark enemy", Color::Bytes(255, 90, 70, 190), true)};
  return m;
}

}  // namespace

const GameMaterials& Materials() {
  // A function-local static is built once, on first use, and stays at the same address until the
  // program exits. Callers may therefore keep pointers to single materials, as the level-end stage
  // does with floors[0]; returning a copy would leave such pointers dangling.
  static const GameMaterials materials = Build();
  return materials;
}

}  // namespace content
