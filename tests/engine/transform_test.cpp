/*
 * Tests how transforms combine local and parent placement, first with cases small enough to work
 * out by hand, then with a large tree. The last test compares the world values a transform reports
 * with ones recomputed from local values up the parent chain, after each of a series of changes.
 * Hand-worked cases allow a tolerance, while the recomputed ones must match exactly.
 */
#include "engine/scene/transform.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, ChildFollowsParentPlacement) {
  Runtime rt;
  SceneObject& parent = rt.CreateObject("parent");
  SceneObject& child = rt.CreateObject("child", &parent);
  child.transform().SetLocalPosition({0, 0, 2});
  parent.transform().SetPosition({1, 0, 0});
  parent.transform().SetEulerAngles({0, 90, 0});  // +z turns toward +x
  // The turn takes the child's local (0, 0, 2) to (2, 0, 0); adding the parent's (1, 0, 0) gives
  // (3, 0, 0).
  ExpectNear(child.transform().position(), {3, 0, 0});
  ExpectNear(child.transform().forward(), {1, 0, 0});
}

TEST(Transform, EulerRoundTrip) {
  const Vec3 cases[] = {{0, 180, 0}, {5, 0, 0}, {10, 20, 30}, {350, 45, 270}, {0, 0, 315}};
  for (const Vec3& e : cases) {
    // Angles are expected back in the 0 to 360 form they were given in: 350 must not return as
    // -10.
    ExpectNear(Quat::Euler(e).EulerAngles(), e, 1e-2f);
  }
}

TEST(Transform, SetParentKeepsWorldPlacement) {
  Runtime rt;
  SceneObject& a = rt.CreateObject("a");
  SceneObject& b = rt.CreateObject("b");
  a.transform().SetPosition({2, 1, 0});
  a.transform().SetEulerAngles({0, 90, 0});
  a.transform().SetLocalScale({2, 2, 2});
  b.transform().SetPosition({5, 0, 5});
  b.transform().SetEulerAngles({0, 45, 0});
  // Keeping the world placement means new local values. Under a parent scaled by 2, for example,
  // b's local scale has to become 0.5 for its world scale to stay 1.
  b.transform().SetParent(&a.transform(), true);
  ExpectNear(b.transform().position(), {5, 0, 5});
  ExpectNear(b.transform().eulerAngles(), {0, 45, 0}, 1e-2f);
  ExpectNear(b.transform().lossyScale(), {1, 1, 1});
  b.transform().SetParent(nullptr, true);
  ExpectNear(b.transform().position(), {5, 0, 5});
}

TEST(Transform, RotateAroundTurnsPositionAndFacing) {
  Runtime rt;
  SceneObject& o = rt.CreateObject("o");
  o.transform().SetPosition({0, 0, -5});
  o.transform().RotateAround({0, 0, 0}, {0, 1, 0}, 90);
  // A quarter turn about +y takes +z to +x, and so -z to -x: (0, 0, -5) lands on (-5, 0, 0). The
  // facing turns by the same 90 degrees.
  ExpectNear(o.transform().position(), {-5, 0, 0});
  ExpectNear(o.transform().eulerAngles(), {0, 90, 0}, 1e-2f);
  // A negative axis turns the other way.
  o.transform().RotateAround({0, 0, 0}, {0, -1, 0}, 180);
  ExpectNear(o.transform().position(), {5, 0, 0});
}

TEST(Transform, LookAtPointsForwardAtTarget) {
  Runtime rt;
  SceneObject& o = rt.CreateObject("o");
  o.transform().SetPosition({0, 2, -10});
  o.transform().LookAt(Vec3{0, 2, 0});
  ExpectNear(o.transform().forward(), {0, 0, 1});
  o.transform().LookAt(Vec3{10, 2, -10});
  ExpectNear(o.transform().forward(), {1, 0, 0});
}

TEST(Transform, RefusesCycles) {
  Runtime rt;
  SceneObject& a = rt.CreateObject("a");
  SceneObject& b = rt.CreateObject("b", &a);
  // b is already a child of a, so this would close a loop. The request is dropped and both parent
  // links stay as they were.
  a.transform().SetParent(&b.transform());
  EXPECT_EQ(a.transform().parent(), nullptr);
  EXPECT_EQ(b.transform().parent(), &a.transform());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// World values worked out from the local ones alone, the way the transform
// defines them, with nothing kept.
Mat4 FreshWorld(const Transform& t) { return t.parent() ? FreshWorld(*t.parent()) * t.LocalMatrix() : t.LocalMatrix(); }
// Normalises at each level below the root. Float rounding depends on the order and number of
// operations, so this must follow the transform's own steps for the bits to agree.
Quat FreshRotation(const Transform& t) {
  return t.parent() ? (FreshRotation(*t.parent()) * t.localRotation()).Normalized() : t.localRotation();
}
// Takes the point from the matrix's translation column and sends it through the parent's world
// matrix.
Vec3 FreshPosition(const Transform& t) {
  const Mat4 local = t.LocalMatrix();  // its translation is the local position from the local origin
  const Vec3 from{local.m[0][3], local.m[1][3], local.m[2][3]};
  return t.parent() ? FreshWorld(*t.parent()).MultiplyPoint(from) : from;
}

template <class T>
bool Same(const T& a, const T& b) {
  // Stricter than ==: it tells 0.0 from -0.0 and treats identical NaN bits as equal. It compares
  // raw bytes, so T must be plain data without padding.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// What a transform keeps of its world placement is always what a fresh
// computation gives, bit for bit: a tree of plain objects and UI rectangles
// is read (so every transform has something kept), changed in one of the ways
// that move things, and read again.
TEST(Transform, KeptWorldPlacementAlwaysMatchesAFreshComputation) {
  Runtime rt;
  auto make = [&](const char* name, SceneObject* parent, Vec3 at, Vec3 euler, Vec3 scale) -> SceneObject& {
    SceneObject& o = rt.CreateObject(name, parent);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalEulerAngles(euler);
    o.transform().SetLocalScale(scale);
    return o;
  };
  // Turned parents, uneven scales and UI elements are mixed on purpose: mid carries both a plain
  // branch and the panel branch, so one change to it has to reach both kinds of descendant.
  SceneObject& root = make("root", nullptr, {1, 2, 3}, {10, 20, 30}, {1, 1, 1});
  SceneObject& mid = make("mid", &root, {0.5f, -1, 2}, {0, 45, 0}, {2, 2, 2});
  SceneObject& leaf = make("leaf", &mid, {0, 1, 0}, {30, 0, 15}, {0.5f, 1, 1.5f});
  SceneObject& deep = make("deep", &leaf, {3, 0, -1}, {0, 0, 90}, {1, 1, 1});
  SceneObject& other = make("other", nullptr, {-4, 0, 1}, {0, 90, 0}, {3, 1, 1});
  SceneObject& panel = make("panel", &mid, {10, 5, 0}, {0, 0, 5}, {0.01f, 0.01f, 0.01f});
  RectTransform::Of(panel).SetSizeDelta({200, 100});
  SceneObject& stretched = make("stretched", &panel, {0, 0, 0}, {0, 0, 0}, {1, 1, 1});
  RectTransform::Of(stretched).SetAnchors({0, 0}, {1, 1});
  RectTransform::Of(stretched).SetSizeDelta({-20, -10});
  SceneObject& pinned = make("pinned", &stretched, {-5, -5, 0}, {0, 0, 30}, {1, 1, 1});
  RectTransform::Of(pinned).SetAnchors({1, 1}, {1, 1});
  RectTransform::Of(pinned).SetPivot({0, 0});
  // Starts as a plain object below UI elements; a later change gives it a rectangle of its own.
  SceneObject& underUi = make("underUi", &pinned, {1, 1, 1}, {0, 0, 0}, {1, 1, 1});
  const std::vector<SceneObject*> all{&root, &mid, &leaf, &deep, &other, &panel, &stretched, &pinned, &underUi};

  // Checking also reads every transform, so each change starts with world values already kept. A
  // descendant the change failed to refresh would then show its old value here.
  auto checkAll = [&](const std::string& after) {
    for (const SceneObject* o : all) {
      const Transform& t = o->transform();
      const Vec3 probe{0.25f, -2, 4};
      EXPECT_TRUE(Same(t.WorldMatrix(), FreshWorld(t))) << o->name() << " after " << after;
      EXPECT_TRUE(Same(t.position(), FreshPosition(t))) << o->name() << " after " << after;
      EXPECT_TRUE(Same(t.rotation(), FreshRotation(t))) << o->name() << " after " << after;
      EXPECT_TRUE(Same(t.InverseTransformPoint(probe), FreshWorld(t).Inverse().MultiplyPoint(probe)))
          << o->name() << " after " << after;
    }
  };
  // The changes build on one another, each acting on the tree the previous one left, so their
  // order matters. "made a root", for instance, detaches mid from the parent it was given just
  // before.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"the root moved",
       [&] {
         root.transform().SetLocalPosition({2, 2, 3});
       }},
      {"a parent turned",
       [&] {
         mid.transform().SetLocalRotation(Quat::Euler({5, 60, 0}));
       }},
      {"a leaf scaled",
       [&] {
         leaf.transform().SetLocalScale({1, 2, 1});
       }},
      {"a world move",
       [&] {
         // The target is a world position, so the local one has to be solved back through three
         // turned and scaled ancestors.
         deep.transform().SetPosition({0, 0, 0});
       }},
      {"a world turn",
       [&] {
         leaf.transform().SetRotation(Quat::Euler({0, 10, 0}));
       }},
      {"a turn about a point",
       [&] {
         // Changes mid's position and rotation together, so everything below it is affected twice
         // by one call.
         mid.transform().RotateAround({1, 0, 0}, {0, 1, 0}, 25);
       }},
      {"a look", [&] { deep.transform().LookAt(other.transform()); }},
      {"moved under another, keeping its place", [&] { mid.transform().SetParent(&other.transform()); }},
      {"made a root", [&] { mid.transform().SetParent(nullptr, false); }},
      {"a panel resized",
       [&] {
         // Only the size is set, not a position, yet the elements anchored beneath the panel must
         // still agree with a fresh computation.
         RectTransform::Of(panel).SetSizeDelta({300, 80});
       }},
      {"anchors moved",
       [&] {
         RectTransform::Of(stretched).SetAnchors({0.1f, 0}, {0.9f, 0.5f});
       }},
      {"a pivot moved",
       [&] {
         RectTransform::Of(pinned).SetPivot({0.5f, 1});
       }},
      {"an element placed in the world",
       [&] {
         RectTransform::Of(pinned).SetWorldPosition({1, 1, 1});
       }},
      {"a rectangle destroyed", [&] { rt.Destroy(*stretched.GetComponent<RectTransform>()); }},
      {"a rectangle added",
       [&] {
         RectTransform::Of(underUi).SetSizeDelta({4, 4});
       }},
      {"after the frame", [&] { rt.Tick(1.0 / 60.0); }},
  };
  // Confirms the starting tree and fills the kept values before the first change.
  checkAll("building");
  for (const auto& [what, change] : changes) {
    change();
    checkAll(what);
  }
}

}  // namespace
}  // namespace engine
