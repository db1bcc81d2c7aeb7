#pragma once

#include "framework/singleton/zk_singletons.h"
#include "platform/cloud/dependency_status.h"

// Checks at start-up that the cloud services can be used, keeps the answer
// as the ready flag for the rest of the run, and starts the remote
// configuration's load with it. Lives in the start scene.
class ServicesInitializer : public ZKSDK::Singleton::ZK_PersistentSingleton<ServicesInitializer> {
 public:
  // Unavailable (for another reason) until the check answers.
  platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;

  bool IsReady() const { return dependencyStatus == platform::DependencyStatus::Available; }

 protected:
  void OnCreated() override;

 private:
  void OnDependenciesChecked(platform::DependencyStatus status);
};
