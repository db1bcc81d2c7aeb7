/*
 * Checks which object wins when a singleton type gets a second one, and which objects outlive a
 * scene load. The tests add components to named objects in a fresh Runtime, tick it so that
 * pending destruction happens, then compare Instance() with what a search of the runtime finds.
 * Instance() creates an object when none is registered, so a check for absence has to come before
 * it.
 */
#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "framework/keep_across_scenes.h"
#include "framework/singleton/zk_singletons.h"
#include "publisher_sdk/singleton/tsdk_singletons.h"

namespace {

using engine::Runtime;
using engine::SceneObject;

class SceneManager : public ZKSDK::Singleton::ZK_Singleton<SceneManager> {};
class Service : public ZKSDK::Singleton::ZK_PersistentSingleton<Service> {
 public:
  int created = 0;

 protected:
  // Runs the base hook first, then counts. The counter belongs to the object, so 1 means the hook
  // ran exactly once for that object.
  void OnCreated() override {
    ZK_PersistentSingleton::OnCreated();
    ++created;
  }
};
class SdkService : public TarvoSDK::Singleton::TSDK_PersistentSingleton<SdkService> {};
class Humble : public ZKSDK::Singleton::ZK_PersistentHumbleSingleton<Humble> {};

TEST(Singleton, InstanceCreatesOnDemandAndRunsTheCreationHook) {
  Runtime rt;
  Service& s = Service::Instance();
  EXPECT_EQ(s.created, 1);
  EXPECT_EQ(&Service::Instance(), &s);
  EXPECT_EQ(rt.FindAll<Service>().size(), 1u);
  EXPECT_FALSE(s.sceneObject().hiddenNeverSaved());
  // The humble kind's object is hidden and never saved.
  EXPECT_TRUE(Humble::Instance().sceneObject().hiddenNeverSaved());
}

TEST(Singleton, SceneSingletonLastCreatedWinsAndBothStay) {
  Runtime rt;
  auto& first = rt.CreateObject("a").AddComponent<SceneManager>();
  auto& second = rt.CreateObject("b").AddComponent<SceneManager>();
  // Gives any pending destruction time to happen, so finding two objects afterwards shows that
  // neither was removed.
  rt.Tick(0.02);
  EXPECT_EQ(&SceneManager::Instance(), &second);
  EXPECT_EQ(rt.FindAll<SceneManager>().size(), 2u);
  EXPECT_NE(&first, &second);
}

TEST(Singleton, PersistentFirstWinsAndTheNewcomerDestroysItself) {
  Runtime rt;
  auto& first = rt.CreateObject("first").AddComponent<Service>();
  rt.CreateObject("second").AddComponent<Service>();
  rt.Tick(0.02);
  EXPECT_EQ(&Service::Instance(), &first);
  // The newcomer's whole object goes, not just its component.
  EXPECT_EQ(rt.FindObject("second"), nullptr);
}

TEST(Singleton, PersistentSurvivesSceneLoadsOnlyWhenMarked) {
  Runtime rt;
  rt.scenes().Register("S", [](Runtime& r) {
    r.CreateObject("service").AddComponent<Service>();
    SceneObject& sdk = r.CreateObject("sdk");
    sdk.AddComponent<SdkService>();  // marks itself
    // Carries no singleton, so its survival depends on KeepAcrossScenes alone.
    SceneObject& kept = r.CreateObject("kept");
    kept.AddComponent<KeepAcrossScenes>();
  });
  rt.scenes().Register("Empty", [](Runtime&) {});
  ASSERT_TRUE(rt.scenes().Load("S"));
  SdkService* sdkBefore = &SdkService::Instance();
  ASSERT_TRUE(rt.scenes().Load("Empty"));
  // Must stay ahead of Service::Instance() below, which would create the missing object.
  EXPECT_FALSE(Service::Exists());
  EXPECT_NE(rt.FindObject("kept"), nullptr);
  // Instance() would also return a replacement, so the address is compared to tell a survivor from
  // a new object.
  EXPECT_EQ(&SdkService::Instance(), sdkBefore);
  // The next read makes a fresh one.
  EXPECT_EQ(Service::Instance().created, 1);
  EXPECT_EQ(rt.FindAll<Service>().size(), 1u);
}

TEST(Singleton, HumbleNewestWinsUnlessCreatedAtTheSameTime) {
  Runtime rt;
  auto& older = rt.CreateObject("older").AddComponent<Humble>();
  // Moves the clock on, so the two objects get different creation times and the newer one can win.
  rt.Tick(0.02);
  auto& newer = rt.CreateObject("newer").AddComponent<Humble>();
  EXPECT_EQ(&Humble::Instance(), &older);  // the older one is still registered until the frame ends
  rt.Tick(0.02);
  EXPECT_EQ(rt.FindObject("older"), nullptr);
  EXPECT_EQ(&Humble::Instance(), &newer);
  EXPECT_TRUE(newer.sceneObject().keepsAcrossScenes());

  rt.CreateObject("twin").AddComponent<Humble>();
  // No tick separates the twins, so their times are equal and neither removes the other; `newer`,
  // created 0.02 seconds before them, is removed, which leaves two.
  rt.CreateObject("twin").AddComponent<Humble>();
  rt.Tick(0.02);
  EXPECT_EQ(rt.FindAll<Humble>().size(), 2u);  // the twins share a time; `newer` lost to them
}

}  // namespace
