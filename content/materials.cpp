#include "content/materials.h"

namespace content {

namespace {

engine::Material Make(const char* name, engine::Color color, bool emissive = false) { return {name, color, emissive}; }

GameMaterials Build() {
  using engine::Color;
  GameMaterials m;
  // Skins: a menu look and a slightly brighter fight look of the same hue.
  const Color skins[] = {Color::Bytes(86, 156, 214), Color::Bytes(220, 120, 60), Color::Bytes(120, 190, 90),
                         Color::Bytes(190, 90, 170), Color::Bytes(230, 200, 70), Color::Bytes(70, 200, 190),
                         Color::Bytes(200, 70, 80)};
  const char* skinNames[] = {"skin pebble", "skin ember", "skin moss", "skin heather",
                             "skin gold",   "skin tide",  "skin ruby"};
  for (int i = 0; i < 7; ++i) {
    m.skinMenu.push_back(Make(skinNames[i], skins[i]));
    const Color c = skins[i];
    m.skinFight.push_back(Make(skinNames[i], {c.r * 1.1f > 1 ? 1 : c.r * 1.1f, c.g * 1.1f > 1 ? 1 : c.g * 1.1f,
                                              c.b * 1.1f > 1 ? 1 : c.b * 1.1f, 1}));
  }
  m.pets = {Make("pet pup", Color::Bytes(200, 160, 110)), Make("pet owl", Color::Bytes(150, 130, 200)),
            Make("pet sprite", Color::Bytes(120, 230, 160), true)};
  // Backdrops glow at their own colour, as a sky would, whatever the light.
  m.backgrounds = {
      Make("bg dawn", Color::Bytes(250, 196, 150), true), Make("bg meadow", Color::Bytes(150, 210, 170), true),
      Make("bg dusk", Color::Bytes(170, 150, 210), true), Make("bg storm", Color::Bytes(120, 135, 160), true)};
  m.floors = {Make("floor moor", Color::Bytes(120, 150, 90))};
  m.bombs = {Make("bomb normal", Color::Bytes(45, 45, 50)), Make("bomb ice", Color::Bytes(150, 220, 255)),
             Make("bomb fire", Color::Bytes(255, 110, 30), true), Make("bomb slow", Color::Bytes(160, 90, 220))};
  m.enemy = Make("enemy", Color::Bytes(120, 100, 90));
  m.miniBoss = Make("mini boss", Color::Bytes(150, 60, 60));
  m.boss = Make("boss", Color::Bytes(90, 40, 110));
  m.slingshot = Make("slingshot", Color::Bytes(140, 95, 55));
  m.border = Make("border", Color::Bytes(95, 85, 75));
  m.skillGround = Make("skill warning", Color::Bytes(255, 80, 60, 110));
  m.skillEffect = Make("skill strike", Color::Bytes(255, 120, 40), true);
  m.head = Make("head", Color::Bytes(245, 215, 180));
  m.eye = Make("eye", Color::Bytes(30, 30, 40));
  m.fuseGlow = Make("fuse glow", Color::Bytes(255, 200, 50), true);
  m.hitFlash = Make("hit flash", Color::White(), true);
  m.landingMarks = {Make("landing mark player", Color::Bytes(255, 255, 255, 190), true),
                    Make("landing mark enemy", Color::Bytes(255, 90, 70, 190), true)};
  return m;
}

}  // namespace

const GameMaterials& Materials() {
  static const GameMaterials materials = Build();
  return materials;
}

}  // namespace content
