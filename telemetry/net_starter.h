#pragma once

#include <string>

#include "publisher_sdk/singleton/tsdk_singletons.h"

// Opens the telemetry link on its first frame, to `uri` (the log server's
// publish URL, a deployment setting set by the start scene). Without a URL the
// link is not started and the log says so.
class NetStarter : public TarvoSDK::Singleton::TSDK_PersistentSingleton<NetStarter> {
 public:
  std::string uri;

 protected:
  void OnFirstFrame() override;
};
