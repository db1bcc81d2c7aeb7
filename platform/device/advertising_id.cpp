#include "platform/device/advertising_id.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace platform {

namespace {

std::string NewId() {
  std::random_device entropy;
  std::mt19937_64 bits{(static_cast<std::uint64_t>(entropy()) << 32) ^ entropy()};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) {
    if (i == 8 || i == 12 || i == 16 || i == 20) id.push_back('-');
    id.push_back(kHex[bits() & 0xF]);
  }
  return id;
}

class InstallationId final : public AdvertisingId {
 public:
  explicit InstallationId(engine::Runtime& runtime) : runtime_(runtime) {}

  void Request(std::function<void(const std::optional<std::string>&)> answer) override {
    const std::optional<std::string> id = ReadOrCreate();
    runtime_.dispatcher().Post([answer = std::move(answer), id] {
      if (answer) answer(id);
    });
  }

 private:
  std::optional<std::string> ReadOrCreate() {
    const std::string path = runtime_.device().dataFolder + "/advertising_id";
    {
      std::ifstream in(path);
      std::string id;
      if (in && std::getline(in, id) && id.size() == 36) return id;
    }
    const std::string id = NewId();
    std::ofstream out(path, std::ios::trunc);
    out << id << '\n';
    out.flush();
    if (!out) {
      engine::log::Warning(engine::Str("advertising id: cannot keep one in '", path, "'"));
      return std::nullopt;
    }
    return id;
  }

  engine::Runtime& runtime_;
};

}  // namespace

AdvertisingId& AdvertisingId::Of(engine::Runtime& runtime) {
  if (AdvertisingId* a = runtime.FindSystem<AdvertisingId>()) return *a;
  return runtime.AddSystemAs<AdvertisingId, InstallationId>(runtime);
}

}  // namespace platform
