#include "remote_config/remote_config_sdk.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/runtime/runtime.h"

namespace {

constexpr std::size_t kListedCharacters = 300;

// Byte length of the first `count` characters of UTF-8 text (all of it when
// shorter), so a cut never splits a character.
std::size_t PrefixBytes(const std::string& text, std::size_t count) {
  std::size_t bytes = 0;
  for (std::size_t characters = 0; bytes < text.size() && characters < count; ++characters) {
    // Takes a lead byte, then its continuation bytes (10xxxxxx). With a count of 2, "aéb" gives 1
    // + 2 = 3 bytes.
    ++bytes;
    while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) ++bytes;
  }
  return bytes;
}

}  // namespace

void RemoteConfigSDK::InitRemoteConfig(bool isReady) {
  loaded = false;
  LoadRemoteConfig(isReady);
}

void RemoteConfigSDK::LoadRemoteConfig(bool ready) {
  if (ready) {
    FetchDataAsync();
  } else {
    EndLoad(false);
  }
}

void RemoteConfigSDK::FetchDataAsync() {
  // The configuration may be gone by the time the answer comes.
  engine::Ref<RemoteConfigSDK> self(this);
  platform::RemoteConfigService::Of(runtime()).Fetch(0.0, [self] {
    if (RemoteConfigSDK* config = self.get()) config->FetchComplete();
  });
}

void RemoteConfigSDK::FetchComplete() {
  platform::RemoteConfigService& service = platform::RemoteConfigService::Of(runtime());
  const platform::LastFetchStatus status = service.lastFetchStatus();
  // Activation comes before the merge, which reads the service's values, and the merge before
  // EndLoad, so that onLoaded handlers see the updated fields.
  if (status == platform::LastFetchStatus::Success) service.Activate();
  MergeLocalKeys(status);
  EndLoad(status == platform::LastFetchStatus::Success);
}

void RemoteConfigSDK::MergeLocalKeys(platform::LastFetchStatus status) {
  if (status == platform::LastFetchStatus::Failure) return;
  const platform::RemoteConfigService& service = platform::RemoteConfigService::Of(runtime());
  for (const ConfigField& field : FieldTable()) {
    const platform::ConfigValue value = service.GetValue(field.key());
    const std::string before = problems_ ? field.ReportForm() : std::string();
    if (!field.Apply(value) && problems_) {
      Report({field.key(), value.text, engine::Str("does not read as ", field.ExpectedForm()), before});
    }
  }
}

void RemoteConfigSDK::EndLoad(bool /*isNew*/) {
  if (loaded) return;
  // Handlers run before the flag is set, so IsLoaded still returns false inside them.
  onLoaded.Raise();
  loaded = true;
}

std::vector<ConfigField> RemoteConfigSDK::GetAllField() {
  std::vector<ConfigField> fields = FieldTable();
  auto sync =
      std::find_if(fields.begin(), fields.end(), [](const ConfigField& f) { return f.key() == "enableRemoteSync"; });
  if (sync != fields.end()) std::rotate(fields.begin(), sync, sync + 1);
  return fields;
}

std::string RemoteConfigSDK::ExportToString() {
  std::string out;
  for (const ConfigField& field : FieldTable()) {
    const FieldKind kind = field.kind();
    if (kind != FieldKind::Text && kind != FieldKind::Decimal && kind != FieldKind::Integer &&
        kind != FieldKind::Boolean) {
      continue;
    }
    // The mask replaces the value before the cut is measured, so neither the text nor the length
    // of a masked field reaches the listing.
    const std::string value = field.masked() ? "***" : field.TextForm();
    const std::size_t cut = PrefixBytes(value, kListedCharacters);
    out += field.key();
    out += ": <color='#FF0000'>";
    out.append(value, 0, cut);
    out += cut < value.size() ? "...</color>\n" : "</color>\n";
  }
  return out;
}

std::vector<ConfigField> RemoteConfigSDK::FieldTable() {
  return {ConfigField::Bind("Versioning", Versioning), ConfigField::Bind("AdminPassword", AdminPassword).Masked(),
          ConfigField::Bind("ForceUpdate", ForceUpdate)};
}
