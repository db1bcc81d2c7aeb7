// The telemetry offline queue file, as a later run reads it back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/json/outside_json.h"
#include "telemetry/net_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const auto& queued : OSNet::NetManager::DecodeQueueFile(text).messages) (void)engine::json::Dump(queued.message);
  return 0;
}
