#pragma once

#include <string>
#include <utility>

namespace TarvoSDK {

// One ad network serving through the mediation, as the telemetry log names it.
class AdsInformation {
 public:
  // The network's name.
  const std::string& Name() const { return name_; }
  void SetName(std::string value) { name_ = std::move(value); }
  // Whether it can serve an ad now.
  bool Available() const { return available_; }
  void SetAvailable(bool value) { available_ = value; }
  // The placement or unit id ("default" when the network names none).
  const std::string& Id() const { return id_; }
  void SetId(std::string value) { id_ = std::move(value); }
  // The network's raw configuration JSON.
  const std::string& Detail() const { return detail_; }
  void SetDetail(std::string value) { detail_ = std::move(value); }

 private:
  std::string name_;
  bool available_ = false;
  std::string id_;
  std::string detail_;
};

}  // namespace TarvoSDK
