/*
 * Converts the currency-video table between its JSON text and an ordered map. Decoding goes
 * through a container object that mirrors the text's shape, then keys the entries by stt.
 */
#include "game/config/reward_video_currency_container.h"

#include "engine/core/log.h"
#include "engine/json/outside_json.h"
#include "remote_config/json_object.h"

std::optional<OrderedMap<int, RewardVideoCurrencyData>> RewardVideoCurrencyContainer::JsonDecode(
    std::string_view json) {
  const std::optional<json_object::Json> object = json_object::ParseObject(json);
  if (!object) return std::nullopt;
  RewardVideoCurrencyContainer container;
  if (!json_object::Read(*object, container)) return std::nullopt;
  OrderedMap<int, RewardVideoCurrencyData> table;
  for (const RewardVideoCurrencyData& entry : container.rewardVideoCurrency) {
    // Add refuses a key already present, so for stt 1, 2, 1 the third entry is dropped and the
    // table holds two.
    if (!table.Add(entry.stt, entry)) engine::log::Warning(engine::Str("Duplicate: ", entry.stt));
  }
  return table;
}

std::string RewardVideoCurrencyContainer::JsonEncode(const OrderedMap<std::string, RewardVideoCurrencyData>& map) {
  RewardVideoCurrencyContainer container;
  // The map's keys are not written; only the entries are, each with its own stt.
  for (const auto& [key, entry] : map) container.rewardVideoCurrency.push_back(entry);
  return engine::json::Dump(json_object::Write(container));
}
