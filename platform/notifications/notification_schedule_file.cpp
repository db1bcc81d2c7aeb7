/*
 * Translates between the pending reminders and the bytes of their JSON file. Reading runs from
 * cheap checks on the raw bytes to the parser, then the root fields, then each entry; the first
 * failed check ends it with a message, and no partial schedule is returned. The small Read helpers
 * share one pattern: they test presence and type before converting, return false on a mismatch,
 * and leave it to their caller to stop. Writing produces the fields that reading requires, so a
 * change to one side needs the matching change on the other.
 */
#include "platform/notifications/notification_schedule_file.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/device/wall_clock.h"

namespace platform {

namespace {

using nlohmann::json;
using Clock = std::chrono::system_clock;

// Deeper than the format ever nests: {"notifications": [{...}]} is 3.
constexpr int kMaxDepth = 4;
// Later (or negative) times are not from this format: the game's calendar
// ends there (a later one would overflow the clock's conversion).
constexpr std::int64_t kMaxSeconds = kLatestCalendarSeconds;

// The deepest nesting of objects and arrays outside strings, so a hostile file
// is refused before the parser builds (and later recursively destroys) it.
int NestingDepth(std::string_view bytes) {
  // For {"a": [{}]} the depth climbs 1, 2, 3 and the result is 3. Brackets inside a string, as in
  // {"a": "[["}, do not count, so a reminder's text cannot push a file over the limit.
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char c : bytes) {
    if (inString) {
      // A backslash covers exactly one following character: \" stays inside the string, while in
      // \\" the second backslash is used up and the quote closes it.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"')
      inString = true;
    else if (c == '{' || c == '[')
      deepest = std::max(deepest, ++depth);
    else if (c == '}' || c == ']')
      --depth;
  }
  return deepest;
}

bool ReadText(const json& entry, const char* key, std::string& out, std::string& error) {
  const auto it = entry.find(key);
  if (it == entry.end() || !it->is_string()) {
    error = std::string("an entry's '") + key + "' is missing or not a text";
    return false;
  }
  out = it->get<std::string>();
  // The limit counts bytes, not characters, so accented text reaches it sooner.
  if (out.size() > kNotificationTextMaxBytes) {
    error = std::string("an entry's '") + key + "' is too long";
    return false;
  }
  return true;
}

bool ReadTime(const json& entry, const char* key, Clock::time_point& out, std::string& error) {
  const auto it = entry.find(key);
  // The order of the tests matters: get would throw on a text or a list, so the type is settled
  // first. A fraction such as 1.5 is not an integer and is refused too.
  if (it == entry.end() || !it->is_number_integer() || it->get<std::int64_t>() < 0 ||
      it->get<std::int64_t>() > kMaxSeconds) {
    error = std::string("an entry's '") + key + "' is not a time in seconds";
    return false;
  }
  out = Clock::time_point(std::chrono::seconds(it->get<std::int64_t>()));
  return true;
}

// Reads 64 bits before narrowing, so 3000000000 is refused where int has 32 bits instead of
// turning into a negative number. `out` is untouched on failure.
bool ReadInt(const json& value, int& out) {
  if (!value.is_number_integer()) return false;
  const std::int64_t v = value.get<std::int64_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(v);
  return true;
}

// On failure `out` may be half filled; Decode throws the whole result away, so that never shows.
bool ReadEntry(const json& entry, PendingNotification& out, std::string& error) {
  if (!entry.is_object()) {
    error = "an entry is not an object";
    return false;
  }
  const auto id = entry.find("id");
  if (id == entry.end() || !ReadInt(*id, out.id) || out.id <= 0) {
    error = "an entry has no positive 'id'";
    return false;
  }
  GameNotification& n = out.notification;
  if (!ReadText(entry, "title", n.title, error) || !ReadText(entry, "body", n.body, error) ||
      !ReadText(entry, "group", n.group, error) || !ReadText(entry, "smallIcon", n.smallIcon, error) ||
      !ReadText(entry, "largeIcon", n.largeIcon, error) || !ReadTime(entry, "scheduledAt", out.scheduledAt, error) ||
      !ReadTime(entry, "deliverAt", n.deliveryTime, error)) {
    return false;
  }
  // Absent and null both mean no badge; the encoder writes null. A badge of 0 is a value of its
  // own and is kept.
  if (const auto badge = entry.find("badgeNumber"); badge != entry.end() && !badge->is_null()) {
    int number = 0;
    if (!ReadInt(*badge, number)) {
      error = "an entry's 'badgeNumber' is not a whole number";
      return false;
    }
    n.badgeNumber = number;
  }
  const auto reschedule = entry.find("reschedule");
  if (reschedule == entry.end() || !reschedule->is_boolean()) {
    error = "an entry's 'reschedule' is missing or not true/false";
    return false;
  }
  out.reschedule = reschedule->get<bool>();
  return true;
}

NotificationScheduleDecode Failure(std::string error) {
  NotificationScheduleDecode out;
  out.error = std::move(error);
  return out;
}

NotificationScheduleDecode Decode(std::string_view bytes) {
  if (bytes.empty()) return Failure("the file is empty");
  if (bytes.size() > kNotificationScheduleMaxBytes) return Failure("the file is too large");
  if (NestingDepth(bytes) > kMaxDepth) return Failure("the file nests deeper than a schedule does");
  // With exceptions turned off, the parser reports bad syntax through a discarded value, which the
  // next line tests.
  const json root = json::parse(bytes, nullptr, false);
  if (root.is_discarded()) return Failure("the file is not JSON");
  if (!root.is_object()) return Failure("the file is not a JSON object");

  int version = 0;
  const auto v = root.find("version");
  // The version is judged before the other fields, so a newer file is reported as newer even if
  // the rest of its layout has changed.
  if (v == root.end() || !ReadInt(*v, version) || version < 1) return Failure("the file has no valid 'version'");
  if (version > kNotificationScheduleVersion) {
    return Failure("the file is of version " + std::to_string(version) + ", newer than this game's " +
                   std::to_string(kNotificationScheduleVersion));
  }

  NotificationSchedule schedule;
  const auto next = root.find("nextId");
  if (next == root.end() || !ReadInt(*next, schedule.nextId) || schedule.nextId <= 0) {
    return Failure("the file has no valid 'nextId'");
  }
  const auto list = root.find("notifications");
  if (list == root.end() || !list->is_array()) return Failure("the file has no 'notifications' list");
  if (list->size() > kNotificationScheduleMaxEntries) return Failure("the file holds too many notifications");
  // One bad entry rejects the whole file rather than dropping that entry silently.
  for (const json& entry : *list) {
    PendingNotification pending;
    std::string error;
    if (!ReadEntry(entry, pending, error)) return Failure(error);
    // Keeps the next id handed out from matching a loaded one: with nextId 6, the entries may use
    // 1 to 5.
    if (pending.id >= schedule.nextId) return Failure("an entry's 'id' is not below 'nextId'");
    schedule.pending.push_back(std::move(pending));
  }
  NotificationScheduleDecode out;
  out.schedule = std::move(schedule);
  return out;
}

// Drops the fraction of a second, so 1798402500.9 is stored as 1798402500. For times after 1970
// that rounds down, so a restart within the same second does not find a scheduledAt ahead of the
// clock and take it for one set back.
std::int64_t Seconds(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

}  // namespace

NotificationScheduleDecode DecodeNotificationSchedule(std::string_view bytes) noexcept {
  // An exception leaving a noexcept function would end the program, so it is turned into an
  // ordinary decode error here.
  try {
    return Decode(bytes);
  } catch (const std::exception& e) {
    // Only running out of memory gets here; the file is still unusable.
    return Failure(std::string("the file cannot be read: ") + e.what());
  }
}

std::string EncodeNotificationSchedule(const NotificationSchedule& schedule, const engine::GameVersion& writer) {
  // Made an array explicitly: a default json value is null, and an empty schedule would then be
  // written as null, which Decode refuses as a missing list.
  json list = json::array();
  for (const PendingNotification& p : schedule.pending) {
    const GameNotification& n = p.notification;
    list.push_back({{"id", p.id},
                    {"title", n.title},
                    {"body", n.body},
                    {"group", n.group},
                    {"smallIcon", n.smallIcon},
                    {"largeIcon", n.largeIcon},
                    {"badgeNumber", n.badgeNumber ? json(*n.badgeNumber) : json(nullptr)},
                    {"scheduledAt", Seconds(p.scheduledAt)},
                    {"deliverAt", Seconds(n.deliveryTime)},
                    {"reschedule", p.reschedule}});
  }
  json root = {{"version", kNotificationScheduleVersion}, {"nextId", schedule.nextId}, {"notifications", list}};
  engine::StampGameVersion(root, writer);
  // By default dump throws on text that is not valid UTF-8; the replace handler writes a
  // substitution character instead, so one odd title cannot stop the schedule from being saved.
  return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace platform
