// Server messages as they come off the wire: a frame through the packet
// parser, its event decoded into the registered message kind, the remote
// configuration's map copied into its record, and the message logged as JSON.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/json/outside_json.h"
#include "platform/socketio/socket_io_packet.h"
#include "telemetry/dictionary_utils.h"
#include "telemetry/remote_config_data.h"
#include "telemetry/server_message_registry.h"
#include "telemetry/server_messages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view frame(reinterpret_cast<const char*>(data), size);
  const platform::SocketIoPacket packet = platform::DecodeSocketIoPacket(frame);
  if (packet.kind != platform::SocketIoPacket::Kind::Event) return 0;
  std::unique_ptr<OSNet::SCMessage> message = OSNet::ServerMessageRegistry::Catalogue().Make(packet.name);
  if (!message) return 0;
  std::string error;
  const nlohmann::json payload = packet.args.empty() ? nlohmann::json() : packet.args[0];
  if (!message->Decode(payload, error)) return 0;
  (void)engine::json::Dump(message->ToJson());
  (void)message->ToString();
  if (auto* remote = dynamic_cast<OSNet::SCRemoteConfig*>(message.get())) {
    OSNet::RemoteConfigData config = remote->remoteConfigData;
    if (OSNet::DictionaryUtils::Decode(config, remote->mapKeyValue, error)) {
      (void)engine::json::Dump(OSNet::DictionaryUtils::encode(config));
    }
  }
  return 0;
}
