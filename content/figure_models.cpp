/*
 * Describes the game's fighters, the player's outfits and the pets as flat lists of named parts,
 * each hung by name from a parent at an offset, with a mesh, material, size and tilt. Each fighter
 * starts with the pose joint and a body, passes a Look through the shared head and limb builders,
 * then adds its own features. Parents are listed before their children, so pieces that hang from
 * an arm or hand come after the limbs. Outfits carry no skeleton of their own and hang from the
 * body and head of a fighter's list. In these figures +z is the front.
 */
#include "content/figure_models.h"

#include <cmath>
#include <string>

#include "content/materials.h"
#include "engine/math/mathf.h"

namespace content::figures {

namespace {

using engine::Material;
using engine::MeshKind;
using engine::Vec3;
using figure::Joint;
using figure::Mark;
using figure::Shape;

// Paired parts: `side` -1 is the figure's left (-x), +1 its right.
std::string Sided(const char* name, float side) { return std::string(name) + (side < 0.0f ? "L" : "R"); }
// Used both as the loop over paired parts and as the mirror factor: an x offset or a z tilt
// multiplied by it flips for the left side, while anything left unmultiplied is the same on both.
constexpr float kSides[] = {-1.0f, 1.0f};

// What varies between fighters in the shared head and limbs. The builders fill it by position, so
// inserting or reordering fields shifts materials and flags without a compile error wherever the
// types still match.
struct Look {
  const Material* body;
  const Material* skin;      // face and hands
  const Material* sleeves;   // the arms
  const Material* trousers;  // the legs
  float width = 1.0f;        // of the body, against the player's
  float limbs = 1.0f;        // thickness of arms and legs
  bool angry = false;
  bool slingshot = true;
  bool legs = true;  // false: a robe hides them, only the feet show
};

// The head: its sphere at the Head joint's (0, 0.37, 0), eyes with a glint,
// a mouth, and brows when angry or cheeks when not.
void AddHead(Parts& p, const Look& look, const Vec3& headSize) {
  const GameMaterials& m = Materials();
  // Head pieces are all placed from this joint, 0.3 above the pose, so turning it carries face,
  // horns and hats together. The face's centre ends up at 0.3 + 0.37 = 0.67.
  p.push_back(Joint(joint::kHead, joint::kPose, {0.0f, 0.3f, 0.0f}));
  p.push_back(Shape("Face", joint::kHead, {0.0f, 0.37f, 0.0f}, MeshKind::Sphere, look.skin, headSize));
  // Half the head's depth, so features follow the face's surface on heads of different depth: 0.74
  // gives 0.37 and puts the eyes at z 0.32, 0.68 gives 0.34 and puts them at 0.29. Their x and y
  // are fixed and don't follow headSize.
  const float front = 0.5f * headSize.z;
  for (const float s : kSides) {
    p.push_back(Mark(Sided("Eye", s), joint::kHead, {0.14f * s, 0.42f, front - 0.05f}, MeshKind::Sphere, &m.eye,
                     {0.11f, 0.15f, 0.07f}));
    // The 0.025 is deliberately outside the mirroring: the glints sit at x -0.115 and 0.165, both
    // shifted the same way from their eyes, as from a single light.
    p.push_back(Mark(Sided("Shine", s), joint::kHead, {0.14f * s + 0.025f, 0.46f, front - 0.015f}, MeshKind::Sphere,
                     &m.eyeShine, Vec3::One() * 0.045f));
    if (look.angry) {
      // The mirrored tilt lifts the outer ends and drops the inner ones, which makes the frown.
      p.push_back(Mark(Sided("Brow", s), joint::kHead, {0.14f * s, 0.52f, front - 0.06f}, MeshKind::Box, &m.eye,
                       {0.17f, 0.045f, 0.05f}, {0.0f, 0.0f, 22.0f * s}));
    } else {
      p.push_back(Mark(Sided("Cheek", s), joint::kHead, {0.23f * s, 0.3f, front - 0.08f}, MeshKind::Sphere, &m.cheek,
                       {0.11f, 0.06f, 0.04f}));
    }
  }
  // A capsule is long along y, so a quarter turn about z lays it across the face.
  p.push_back(Mark("Mouth", joint::kHead, {0.0f, 0.25f, front - 0.035f}, MeshKind::Capsule, &m.mouth,
                   {0.045f, 0.16f, 0.045f}, {0.0f, 0.0f, 90.0f}));
}

// Arms hanging from the shoulders with a hand at the end, legs from the hips
// with a foot; the slingshot in the left hand.
void AddLimbs(Parts& p, const Look& look) {
  const GameMaterials& m = Materials();
  // Width only moves the shoulders and hips outwards and limbs only thickens: at 1.16 the shoulder
  // goes from 0.44 to 0.51, at 1.25 the thigh from 0.23 to 0.29. Lengths stay unscaled, so the
  // feet of every fighter end at the same height.
  const float w = look.width;
  const float t = look.limbs;
  for (const float s : kSides) {
    const std::string arm = Sided("Arm", s);
    // The joint sits at the shoulder and the arm's pieces hang below it, so a turn of the joint
    // swings the arm from its top. The tilt of 10 degrees holds the hands a little away from the
    // body.
    p.push_back(Joint(arm, joint::kPose, {0.44f * w * s, 0.18f, 0.0f}, {0.0f, 0.0f, 10.0f * s}));
    p.push_back(Shape(Sided("UpperArm", s), arm, {0.0f, -0.2f, 0.0f}, MeshKind::Capsule, look.sleeves,
                      {0.17f * t, 0.46f, 0.17f * t}));
    p.push_back(
        Shape(Sided("Hand", s), arm, {0.0f, -0.45f, 0.0f}, MeshKind::Sphere, look.skin, Vec3::One() * 0.21f * t));
    const std::string leg = Sided("Leg", s);
    // Made even when the thigh is left out, because the foot hangs from it too.
    p.push_back(Joint(leg, joint::kPose, {0.19f * w * s, -0.5f, 0.0f}));
    if (look.legs) {
      p.push_back(Shape(Sided("Thigh", s), leg, {0.0f, -0.16f, 0.0f}, MeshKind::Capsule, look.trousers,
                        {0.23f * t, 0.36f, 0.23f * t}));
    }
    p.push_back(
        Shape(Sided("Foot", s), leg, {0.0f, -0.38f, 0.05f}, MeshKind::Sphere, &m.shoes, {0.25f * t, 0.15f, 0.34f * t}));
  }
  // Leaves the function, so limb parts meant for every fighter must be added above this line.
  if (!look.slingshot) return;
  // A Y of wood with a red band, standing up out of the fist, a little
  // forward of the arm.
  p.push_back(Joint(joint::kSlingshot, joint::kHandL, {0.0f, 0.0f, 0.1f}, {20.0f, 0.0f, 0.0f}));
  p.push_back(
      Shape("Handle", joint::kSlingshot, {0.0f, 0.12f, 0.0f}, MeshKind::Box, &m.slingshot, {0.07f, 0.3f, 0.07f}));
  // The prongs lean outwards from the top of the handle: their lower ends, about 0.03 from the
  // middle at height 0.24, are sunk into the handle, which reaches 0.27. Their tips end near x
  // 0.12 and height 0.44, where the band, 0.26 wide, spans them.
  for (const float s : kSides) {
    p.push_back(Shape(Sided("Prong", s), joint::kSlingshot, {0.075f * s, 0.34f, 0.0f}, MeshKind::Box, &m.slingshot,
                      {0.06f, 0.22f, 0.06f}, {0.0f, 0.0f, -24.0f * s}));
  }
  p.push_back(
      Shape("Band", joint::kSlingshot, {0.0f, 0.43f, 0.0f}, MeshKind::Box, &m.slingBand, {0.26f, 0.035f, 0.035f}));
}

// The figure the outfits are measured against: changing the size or place of this body or head
// means refitting the patterns and hats below.
Parts Player(const Material* body) {
  const GameMaterials& m = Materials();
  // Sleeves take the face's material, so the arms are bare; only the body takes the skin's
  // material.
  const Look look{body, &m.face, &m.face, &m.trousers};
  Parts p = {Joint(joint::kPose, "", {})};
  p.push_back(Shape(joint::kBody, joint::kPose, {0.0f, -0.12f, 0.0f}, MeshKind::Capsule, body, {0.78f, 0.92f, 0.7f}));
  AddHead(p, look, Vec3::One() * 0.74f);
  AddLimbs(p, look);
  return p;
}

// A goblin: green, with long pointed ears, a big nose and a tooth, in a
// belted tunic.
Parts Enemy(const Material* body) {
  const GameMaterials& m = Materials();
  const Look look{body, &m.enemySkin, &m.enemySkin, &m.trousers, 1.0f, 1.0f, true};
  Parts p = {Joint(joint::kPose, "", {})};
  p.push_back(Shape(joint::kBody, joint::kPose, {0.0f, -0.12f, 0.0f}, MeshKind::Capsule, body, {0.8f, 0.9f, 0.72f}));
  // Slightly larger than the body's 0.8 by 0.72, so that about 0.015 stands out all round instead
  // of vanishing inside the capsule.
  p.push_back(Mark("Rope", joint::kBody, {0.0f, -0.18f, 0.0f}, MeshKind::Cylinder, &m.shoes, {0.83f, 0.07f, 0.75f}));
  AddHead(p, look, {0.72f, 0.66f, 0.68f});
  for (const float s : kSides) {
    // Cones point up until tilted; 72 degrees outwards lays the ears almost flat to the sides.
    p.push_back(Shape(Sided("Ear", s), joint::kHead, {0.38f * s, 0.44f, -0.02f}, MeshKind::Cone, &m.enemySkin,
                      {0.14f, 0.36f, 0.09f}, {0.0f, 0.0f, -72.0f * s}));
  }
  p.push_back(Mark("Nose", joint::kHead, {0.0f, 0.33f, 0.33f}, MeshKind::Sphere, &m.enemySkin, {0.13f, 0.11f, 0.14f}));
  p.push_back(Mark("Tooth", joint::kHead, {0.04f, 0.21f, 0.32f}, MeshKind::Box, &m.horn, {0.05f, 0.055f, 0.03f}));
  AddLimbs(p, look);
  return p;
}

// A brute: broad, red, with curved horns, tusks, iron shoulder pads with
// spikes and a belt with a buckle.
Parts MiniBoss(const Material* body) {
  const GameMaterials& m = Materials();
  // Bare arms again, iron on the legs, shoulders set 1.16 times as wide to clear the broader body,
  // and limbs 1.25 times as thick.
  const Look look{body, &m.miniBossSkin, &m.miniBossSkin, &m.iron, 1.16f, 1.25f, true};
  Parts p = {Joint(joint::kPose, "", {})};
  p.push_back(Shape(joint::kBody, joint::kPose, {0.0f, -0.12f, 0.0f}, MeshKind::Capsule, body, {0.96f, 0.94f, 0.82f}));
  p.push_back(Mark("Belt", joint::kBody, {0.0f, -0.2f, 0.0f}, MeshKind::Cylinder, &m.iron, {0.99f, 0.1f, 0.85f}));
  p.push_back(Mark("Buckle", joint::kBody, {0.0f, -0.2f, 0.42f}, MeshKind::Box, &m.crown, {0.16f, 0.13f, 0.05f}));
  AddHead(p, look, {0.74f, 0.68f, 0.72f});
  for (const float s : kSides) {
    p.push_back(Shape(Sided("Horn", s), joint::kHead, {0.28f * s, 0.66f, 0.0f}, MeshKind::Cone, &m.horn,
                      {0.16f, 0.44f, 0.16f}, {0.0f, 0.0f, -32.0f * s}));
    p.push_back(Mark(Sided("Tusk", s), joint::kHead, {0.1f * s, 0.2f, 0.3f}, MeshKind::Cone, &m.horn,
                     {0.06f, 0.13f, 0.06f}, {-10.0f, 0.0f, 0.0f}));
  }
  AddLimbs(p, look);
  // A second loop, because the pads and spikes hang from the arm joints that AddLimbs has just
  // added. The name must be formed exactly as it is there. Hung from the joint, they move with the
  // arm.
  for (const float s : kSides) {
    const std::string arm = Sided("Arm", s);
    p.push_back(Shape(Sided("Pad", s), arm, {0.02f * s, 0.0f, 0.0f}, MeshKind::Sphere, &m.iron, {0.4f, 0.24f, 0.4f}));
    p.push_back(Shape(Sided("Spike", s), arm, {0.04f * s, 0.16f, 0.0f}, MeshKind::Cone, &m.horn, {0.1f, 0.2f, 0.1f}));
  }
  return p;
}

// A sorcerer king: a long robe flaring over his feet, a crimson cape, a
// white beard, a crown with a gem, and a glowing orb in each hand.
Parts Boss(const Material* body) {
  const GameMaterials& m = Materials();
  // The arms take the body's material and so match the robe. The slingshot is off because the
  // hands hold orbs.
  Look look{body, &m.bossSkin, body, &m.trousers};
  look.angry = true;
  look.slingshot = false;
  look.legs = false;
  Parts p = {Joint(joint::kPose, "", {})};
  p.push_back(Shape(joint::kBody, joint::kPose, {0.0f, -0.05f, 0.0f}, MeshKind::Capsule, body, {0.84f, 1.0f, 0.74f}));
  // The cone's base comes to 0.05 + 0.48 + 0.41 = 0.94 below the pose, while the soles reach 0.5 +
  // 0.38 + 0.075 = 0.955, so the feet just show under the hem.
  p.push_back(Shape("Robe", joint::kBody, {0.0f, -0.48f, 0.0f}, MeshKind::Cone, body, {1.12f, 0.82f, 1.0f}));
  p.push_back(Mark("Hem", joint::kBody, {0.0f, -0.86f, 0.0f}, MeshKind::Cylinder, &m.crown, {1.13f, 0.06f, 1.01f}));
  AddHead(p, look, Vec3::One() * 0.72f);
  // Turned over about x so that the cone's tip hangs down.
  p.push_back(Mark("Beard", joint::kHead, {0.0f, 0.12f, 0.2f}, MeshKind::Cone, &m.beard, {0.5f, 0.56f, 0.32f},
                   {180.0f, 0.0f, 0.0f}));
  p.push_back(Shape("Band", joint::kHead, {0.0f, 0.7f, 0.0f}, MeshKind::Cylinder, &m.crown, {0.58f, 0.16f, 0.58f}));
  for (int i = 0; i < 5; ++i) {
    // Spreads five points 36 degrees apart over the front of the band, from -72 to 72, not round
    // the whole head. Angle 0 faces +z, as x takes the sine and z the cosine: i = 2 gives (0,
    // 0.25), dead centre, and i = 0 gives about (-0.24, 0.08).
    const float a = (-72.0f + 36.0f * static_cast<float>(i)) * engine::mathf::kDegToRad;
    p.push_back(Shape("Point" + std::to_string(i), joint::kHead, {0.25f * std::sin(a), 0.86f, 0.25f * std::cos(a)},
                      MeshKind::Cone, &m.crown, {0.11f, 0.2f, 0.11f}));
  }
  p.push_back(Mark("Gem", joint::kHead, {0.0f, 0.7f, 0.29f}, MeshKind::Sphere, &m.gem, Vec3::One() * 0.1f));
  // The pivot is at the shoulders, and the cloth's top edge lies just 0.02 above it, so the cape
  // swings from there. The 6 degree tilt takes the lower edge back, clear of the robe.
  p.push_back(Joint(joint::kCape, joint::kPose, {0.0f, 0.3f, -0.3f}, {6.0f, 0.0f, 0.0f}));
  p.push_back(Shape("Cloth", joint::kCape, {0.0f, -0.66f, -0.04f}, MeshKind::Box, &m.cape, {1.0f, 1.36f, 0.06f}));
  p.push_back(Shape("Collar", joint::kCape, {0.0f, 0.02f, 0.02f}, MeshKind::Cylinder, &m.cape, {0.9f, 0.12f, 0.3f}));
  AddLimbs(p, look);
  // Must follow AddLimbs, as the orbs hang from its hands.
  for (const float s : kSides) {
    p.push_back(
        Shape(Sided("Orb", s), Sided("Hand", s), {0.0f, -0.06f, 0.1f}, MeshKind::Sphere, &m.orb, Vec3::One() * 0.2f));
  }
  return p;
}

// --- what skins add

void AddPattern(Parts& p, const SkinWear& wear) {
  // Patterns are fitted to the player's body, 0.78 by 0.92 by 0.7, and placed from its centre.
  // Each piece is made slightly larger than the body or pushed out through its surface, or it
  // would be hidden.
  const Material* trim = &wear.trim;
  switch (wear.look.pattern) {
    case Pattern::Plain: break;
    case Pattern::Belly:
      // Centred inside the body: its front reaches 0.29 + 0.08 = 0.37, only 0.02 beyond the body's
      // 0.35.
      p.push_back(Mark("Belly", joint::kBody, {0.0f, -0.04f, 0.29f}, MeshKind::Sphere, trim, {0.5f, 0.58f, 0.16f}));
      break;
    case Pattern::Stripes:
      for (int i = 0; i < 3; ++i) {
        // Rings at heights -0.2, -0.02 and 0.16; being 0.08 thick, they leave gaps of 0.1.
        p.push_back(Mark("Stripe" + std::to_string(i), joint::kBody,
                         {0.0f, -0.2f + 0.18f * static_cast<float>(i), 0.0f}, MeshKind::Cylinder, trim,
                         {0.81f, 0.08f, 0.73f}));
      }
      break;
    case Pattern::Spots: {
      // Degrees round the body from the front, unevenly spaced to look natural. The loop's bound
      // of 6 must match the number of entries.
      const float angles[] = {-70, -15, 35, 95, 150, 215};
      for (int i = 0; i < 6; ++i) {
        const float a = angles[i] * engine::mathf::kDegToRad;
        const float y = i % 2 == 0 ? 0.1f : -0.16f;
        // The radii follow the body's oval, just under its half width 0.39 and half depth 0.35.
        // Turning each flat spot by its own angle lays it against the surface; without that, those
        // at the sides would stand edge on.
        p.push_back(Mark("Spot" + std::to_string(i), joint::kBody, {0.385f * std::sin(a), y, 0.345f * std::cos(a)},
                         MeshKind::Sphere, trim, {0.16f, 0.16f, 0.05f}, {0.0f, angles[i], 0.0f}));
      }
      break;
    }
    case Pattern::Belt:
      p.push_back(Mark("Belt", joint::kBody, {0.0f, -0.2f, 0.0f}, MeshKind::Cylinder, trim, {0.82f, 0.1f, 0.74f}));
      p.push_back(
          Mark("Buckle", joint::kBody, {0.0f, -0.2f, 0.37f}, MeshKind::Box, &Materials().crown, {0.15f, 0.12f, 0.05f}));
      break;
    case Pattern::Scarf:
      // Covers the place where head and body meet: 0.4 above the body's centre is 0.28 above the
      // pose, between the head's underside at 0.30 and the body's rounded top.
      p.push_back(Mark("Scarf", joint::kBody, {0.0f, 0.4f, 0.0f}, MeshKind::Cylinder, trim, {0.62f, 0.15f, 0.58f}));
      p.push_back(Mark("ScarfEnd", joint::kBody, {0.17f, 0.22f, 0.32f}, MeshKind::Box, trim, {0.13f, 0.36f, 0.05f},
                       {0.0f, 0.0f, -12.0f}));
      break;
  }
}

// Hats are fitted to the player's head, whose top is 0.37 + 0.37 = 0.74 above the head joint and
// whose width is 0.74. Hats that wrap the head are therefore a little wider than that.
void AddHat(Parts& p, const SkinWear& wear) {
  const Material* trim = &wear.trim;
  // The second colour of two-coloured hats is the skin's menu material, against the trim.
  const Material* body = &wear.menu;
  const char* head = joint::kHead;
  switch (wear.look.hat) {
    case Hat::None: break;
    case Hat::Beanie:
      p.push_back(Shape("Beanie", head, {0.0f, 0.6f, 0.0f}, MeshKind::Sphere, trim, {0.78f, 0.5f, 0.78f}));
      p.push_back(Mark("Cuff", head, {0.0f, 0.55f, 0.0f}, MeshKind::Cylinder, trim, {0.8f, 0.1f, 0.8f}));
      p.push_back(Shape("Bobble", head, {0.0f, 0.87f, 0.0f}, MeshKind::Sphere, body, Vec3::One() * 0.2f));
      break;
    case Hat::Sprout:
      // Its foot is at 0.71, just inside the head, and its top at 0.93, where the leaves are
      // attached.
      p.push_back(Shape("Stem", head, {0.0f, 0.82f, 0.0f}, MeshKind::Cylinder, trim, {0.045f, 0.22f, 0.045f}));
      for (const float s : kSides) {
        p.push_back(Shape(Sided("Leaf", s), head, {0.1f * s, 0.93f, 0.0f}, MeshKind::Sphere, trim,
                          {0.24f, 0.05f, 0.11f}, {0.0f, 0.0f, 25.0f * s}));
      }
      break;
    case Hat::Wizard:
      p.push_back(Shape("Brim", head, {0.0f, 0.66f, 0.0f}, MeshKind::Cylinder, trim, {0.92f, 0.05f, 0.92f}));
      // The base rests at the brim's height, 1.02 - 0.36 = 0.66; the tilt leans the tip backwards.
      p.push_back(Shape("Peak", head, {0.0f, 1.02f, -0.03f}, MeshKind::Cone, trim, {0.56f, 0.72f, 0.56f},
                        {-12.0f, 0.0f, 0.0f}));
      p.push_back(
          Mark("Star", head, {0.0f, 0.86f, 0.26f}, MeshKind::Sphere, &Materials().crown, {0.12f, 0.12f, 0.04f}));
      break;
    case Hat::TopHat:
      p.push_back(Shape("Brim", head, {0.0f, 0.68f, 0.0f}, MeshKind::Cylinder, trim, {0.86f, 0.05f, 0.86f}));
      p.push_back(Shape("Crown", head, {0.0f, 0.95f, 0.0f}, MeshKind::Cylinder, trim, {0.52f, 0.5f, 0.52f}));
      p.push_back(Mark("Ribbon", head, {0.0f, 0.76f, 0.0f}, MeshKind::Cylinder, body, {0.54f, 0.09f, 0.54f}));
      break;
    case Hat::Cap:
      p.push_back(Shape("Dome", head, {0.0f, 0.62f, 0.0f}, MeshKind::Sphere, trim, {0.76f, 0.48f, 0.76f}));
      // Pushed forward so that it reaches z 0.49, past the face at 0.37.
      p.push_back(Mark("Visor", head, {0.0f, 0.58f, 0.3f}, MeshKind::Sphere, body, {0.52f, 0.06f, 0.38f}));
      break;
    case Hat::Headband:
      p.push_back(Mark("Headband", head, {0.0f, 0.56f, 0.0f}, MeshKind::Cylinder, trim, {0.78f, 0.1f, 0.78f}));
      for (const float s : kSides) {
        p.push_back(Shape(Sided("Tail", s), head, {0.07f * s, 0.47f, -0.39f}, MeshKind::Box, trim,
                          {0.08f, 0.26f, 0.03f}, {15.0f, 0.0f, 22.0f * s}));
      }
      break;
  }
}

// --- pets

Parts Pup(const PetWear& wear) {
  const GameMaterials& m = Materials();
  Parts p = {Joint(joint::kPose, "", {})};
  p.push_back(Shape("Torso", joint::kPose, {0.0f, -0.1f, 0.0f}, MeshKind::Sphere, &wear.coat, {0.42f, 0.36f, 0.56f}));
  p.push_back(Mark("Chest", joint::kPose, {0.0f, -0.16f, 0.06f}, MeshKind::Sphere, &wear.belly, {0.3f, 0.24f, 0.4f}));
  // Unlike a fighter's, a pet's head joint is at the skull's centre, so face offsets are measured
  // from there.
  p.push_back(Joint(joint::kHead, joint::kPose, {0.0f, 0.1f, 0.26f}));
  p.push_back(Shape("Skull", joint::kHead, {}, MeshKind::Sphere, &wear.coat, Vec3::One() * 0.34f));
  p.push_back(Mark("Snout", joint::kHead, {0.0f, -0.05f, 0.16f}, MeshKind::Sphere, &wear.belly, {0.19f, 0.14f, 0.18f}));
  p.push_back(Mark("Nose", joint::kHead, {0.0f, -0.01f, 0.25f}, MeshKind::Sphere, &m.petNose, Vec3::One() * 0.07f));
  for (const float s : kSides) {
    p.push_back(
        Mark(Sided("Eye", s), joint::kHead, {0.08f * s, 0.06f, 0.15f}, MeshKind::Sphere, &m.eye, Vec3::One() * 0.06f));
    const std::string ear = Sided("Ear", s);
    // Pivots at the top of the ear, with the flap hanging below it, so the ear flops from its
    // root.
    p.push_back(Joint(ear, joint::kHead, {0.15f * s, 0.1f, -0.02f}, {0.0f, 0.0f, 24.0f * s}));
    p.push_back(Shape(Sided("Flap", s), ear, {0.0f, -0.1f, 0.0f}, MeshKind::Sphere, &m.shoes, {0.1f, 0.24f, 0.07f}));
    for (const float end : {-1.0f, 1.0f}) {
      // The inner loop places the back leg at z -0.16 and the front one at 0.16. The legs hang
      // straight from the pose, without joints of their own.
      p.push_back(Shape(Sided(end < 0 ? "Hind" : "Fore", s), joint::kPose, {0.12f * s, -0.3f, 0.16f * end},
                        MeshKind::Capsule, &wear.coat, {0.1f, 0.2f, 0.1f}));
    }
  }
  // Pivots at the rump; the tilt leans the upright brush backwards.
  p.push_back(Joint(joint::kTail, joint::kPose, {0.0f, -0.02f, -0.27f}, {-40.0f, 0.0f, 0.0f}));
  p.push_back(Shape("Brush", joint::kTail, {0.0f, 0.1f, 0.0f}, MeshKind::Capsule, &wear.coat, {0.07f, 0.24f, 0.07f}));
  return p;
}

// Built like the pup, with joints for the wings as well. The ear tufts' joints carry the same
// names as the pup's ear joints, so either animal's can be reached by one name.
Parts Owl(const PetWear& wear) {
  const GameMaterials& m = Materials();
  Parts p = {Joint(joint::kPose, "", {})};
  p.push_back(Shape("Torso", joint::kPose, {0.0f, -0.1f, 0.0f}, MeshKind::Sphere, &wear.coat, {0.42f, 0.52f, 0.4f}));
  p.push_back(Mark("Chest", joint::kPose, {0.0f, -0.14f, 0.12f}, MeshKind::Sphere, &wear.belly, {0.3f, 0.36f, 0.2f}));
  p.push_back(Joint(joint::kHead, joint::kPose, {0.0f, 0.22f, 0.0f}));
  p.push_back(Shape("Skull", joint::kHead, {}, MeshKind::Sphere, &wear.coat, {0.42f, 0.34f, 0.36f}));
  for (const float s : kSides) {
    p.push_back(Mark(Sided("Disc", s), joint::kHead, {0.085f * s, 0.0f, 0.15f}, MeshKind::Sphere, &m.horn,
                     {0.15f, 0.15f, 0.05f}));
    p.push_back(
        Mark(Sided("Eye", s), joint::kHead, {0.085f * s, 0.0f, 0.18f}, MeshKind::Sphere, &m.eye, Vec3::One() * 0.075f));
    const std::string tuft = Sided("Ear", s);
    p.push_back(Joint(tuft, joint::kHead, {0.13f * s, 0.14f, 0.0f}, {0.0f, 0.0f, -22.0f * s}));
    p.push_back(Shape(Sided("Tuft", s), tuft, {0.0f, 0.06f, 0.0f}, MeshKind::Cone, &wear.coat, {0.09f, 0.16f, 0.09f}));
    const std::string wing = Sided("Wing", s);
    p.push_back(Joint(wing, joint::kPose, {0.2f * s, 0.04f, 0.0f}));
    p.push_back(
        Shape(Sided("Feathers", s), wing, {0.0f, -0.13f, -0.02f}, MeshKind::Sphere, &wear.belly, {0.1f, 0.34f, 0.26f}));
    p.push_back(Shape(Sided("Claw", s), joint::kPose, {0.08f * s, -0.37f, 0.06f}, MeshKind::Sphere, &m.beak,
                      {0.09f, 0.05f, 0.11f}));
  }
  // Turned by 160 rather than 180 degrees, so the tip points down and slightly forward.
  p.push_back(Mark("Beak", joint::kHead, {0.0f, -0.06f, 0.19f}, MeshKind::Cone, &m.beak, {0.07f, 0.1f, 0.07f},
                   {160.0f, 0.0f, 0.0f}));
  return p;
}

// Has no skull: the head joint carries only the eyes and the grin, set on the front of the torso,
// so turning it moves those and leaves the torso still.
Parts Frog(const PetWear& wear) {
  const GameMaterials& m = Materials();
  Parts p = {Joint(joint::kPose, "", {})};
  p.push_back(Shape("Torso", joint::kPose, {0.0f, -0.2f, 0.0f}, MeshKind::Sphere, &wear.coat, {0.5f, 0.3f, 0.46f}));
  p.push_back(Mark("Chest", joint::kPose, {0.0f, -0.25f, 0.07f}, MeshKind::Sphere, &wear.belly, {0.4f, 0.2f, 0.36f}));
  p.push_back(Joint(joint::kHead, joint::kPose, {0.0f, -0.1f, 0.12f}));
  for (const float s : kSides) {
    // Bulge, white and pupil are nested, each reaching further forward than the last, to z 0.105,
    // 0.13 and 0.155, so that all three show.
    p.push_back(Shape(Sided("Bulge", s), joint::kHead, {0.12f * s, 0.07f, 0.02f}, MeshKind::Sphere, &wear.coat,
                      Vec3::One() * 0.17f));
    p.push_back(Mark(Sided("White", s), joint::kHead, {0.12f * s, 0.08f, 0.07f}, MeshKind::Sphere, &m.horn,
                     Vec3::One() * 0.12f));
    p.push_back(
        Mark(Sided("Eye", s), joint::kHead, {0.12f * s, 0.08f, 0.125f}, MeshKind::Sphere, &m.eye, Vec3::One() * 0.06f));
    const std::string leg = Sided("Leg", s);
    p.push_back(Joint(leg, joint::kPose, {0.22f * s, -0.28f, -0.08f}));
    p.push_back(Shape(Sided("Haunch", s), leg, {}, MeshKind::Sphere, &wear.coat, {0.18f, 0.13f, 0.3f}));
    p.push_back(Shape(Sided("Arm", s), joint::kPose, {0.14f * s, -0.3f, 0.18f}, MeshKind::Capsule, &wear.coat,
                      {0.07f, 0.15f, 0.07f}));
  }
  p.push_back(Mark("Grin", joint::kHead, {0.0f, -0.04f, 0.095f}, MeshKind::Capsule, &m.mouth, {0.03f, 0.2f, 0.03f},
                   {0.0f, 0.0f, 90.0f}));
  return p;
}

}  // namespace

Parts FighterParts(Fighter kind, const Material* body) {
  switch (kind) {
    case Fighter::Player: return Player(body);
    case Fighter::Enemy: return Enemy(body);
    case Fighter::MiniBoss: return MiniBoss(body);
    case Fighter::Boss: return Boss(body);
  }
  // Reached only by a value outside the enumeration; it gives such a value the player's figure
  // instead of running off the end without a result.
  return Player(body);
}

// The result hangs from the body and head names but contains neither, so it is of use only
// together with a figure that has both. A plain pattern with no hat gives an empty list.
Parts OutfitParts(const SkinWear& wear) {
  Parts p;
  AddPattern(p, wear);
  AddHat(p, wear);
  return p;
}

Parts PetParts(const PetWear& wear) {
  switch (wear.look.animal) {
    case Animal::Pup: return Pup(wear);
    case Animal::Owl: return Owl(wear);
    case Animal::Frog: return Frog(wear);
  }
  return Pup(wear);
}

float TopOf(Fighter kind) {
  switch (kind) {
    case Fighter::Player:
    case Fighter::Enemy: return 1.05f;
    case Fighter::MiniBoss: return 1.2f;
    case Fighter::Boss: return 1.3f;
  }
  return 1.05f;
}

}  // namespace content::figures
