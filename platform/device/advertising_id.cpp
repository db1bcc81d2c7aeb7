/*
 * Supplies a stored advertising id through a service installed on first use. Each request reads or
 * creates the id file at once, on the calling thread, and only the answer is deferred to the
 * dispatcher.
 */
#include "platform/device/advertising_id.h"

#include "engine/runtime/runtime.h"
#include "platform/device/installation_id.h"

namespace platform {

namespace {

class StoredAdvertisingId final : public AdvertisingId {
 public:
  explicit StoredAdvertisingId(engine::Runtime& runtime) : runtime_(runtime) {}

  void Request(std::function<void(const std::optional<std::string>&)> answer) override {
    const std::optional<std::string> id =
        ReadOrCreateInstallationId(runtime_.device().dataFolder + "/advertising_id", true, "an advertising id");
    // The id is captured by value and the service not at all, so the posted answer does not depend
    // on this object still existing.
    runtime_.dispatcher().Post([answer = std::move(answer), id] {
      if (answer) answer(id);
    });
  }

 private:
  engine::Runtime& runtime_;
};

}  // namespace

AdvertisingId& AdvertisingId::Of(engine::Runtime& runtime) {
  if (AdvertisingId* a = runtime.FindSystem<AdvertisingId>()) return *a;
  return runtime.AddSystemAs<AdvertisingId, StoredAdvertisingId>(runtime);
}

}  // namespace platform
