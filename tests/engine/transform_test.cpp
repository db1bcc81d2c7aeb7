/*
 * Checks the transform hierarchy against positions and angles worked out by hand: following a
 * parent, reparenting, turning about a point, facing a target and refusing parent cycles. Vectors
 * are compared with a tolerance because rotation math rounds.
 */
#include "engine/scene/transform.h"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"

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
  // The 90 degree turn takes the local offset (0, 0, 2) to (2, 0, 0), and the parent's (1, 0, 0)
  // makes it (3, 0, 0).
  ExpectNear(child.transform().position(), {3, 0, 0});
  ExpectNear(child.transform().forward(), {1, 0, 0});
}

TEST(Transform, EulerRoundTrip) {
  // Angles are compared component by component, so an equal rotation written differently, such as
  // -10 for 350, would fail.
  const Vec3 cases[] = {{0, 180, 0}, {5, 0, 0}, {10, 20, 30}, {350, 45, 270}, {0, 0, 315}};
  for (const Vec3& e : cases) {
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
  b.transform().SetParent(&a.transform(), true);
  ExpectNear(b.transform().position(), {5, 0, 5});
  ExpectNear(b.transform().eulerAngles(), {0, 45, 0}, 1e-2f);
  // The new parent is scaled by 2, so a world scale of 1 means the local scale became 0.5.
  ExpectNear(b.transform().lossyScale(), {1, 1, 1});
  b.transform().SetParent(nullptr, true);
  ExpectNear(b.transform().position(), {5, 0, 5});
}

TEST(Transform, RotateAroundTurnsPositionAndFacing) {
  Runtime rt;
  SceneObject& o = rt.CreateObject("o");
  o.transform().SetPosition({0, 0, -5});
  // A quarter turn about +y carries the offset from -z to -x, and the object's own yaw gains the
  // same 90 degrees.
  o.transform().RotateAround({0, 0, 0}, {0, 1, 0}, 90);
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
  // b is already a child of a, so this call would close a loop. It must leave both existing links
  // unchanged.
  a.transform().SetParent(&b.transform());
  EXPECT_EQ(a.transform().parent(), nullptr);
  EXPECT_EQ(b.transform().parent(), &a.transform());
}

}  // namespace
}  // namespace engine
