// The local notifications' schedule file, as the next run reads it back; what
// decodes must encode to a file that decodes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/notifications/notification_schedule_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const platform::NotificationScheduleDecode decoded = platform::DecodeNotificationSchedule(bytes);
  if (!decoded.schedule) return 0;
  const platform::NotificationScheduleDecode again =
      platform::DecodeNotificationSchedule(platform::EncodeNotificationSchedule(*decoded.schedule, {}));
  if (!again.schedule || again.schedule->pending.size() != decoded.schedule->pending.size()) std::abort();
  return 0;
}
