#pragma once

#include <string>
#include <vector>

#include "framework/singleton/zk_singletons.h"
#include "platform/cloud/remote_config_service.h"
#include "remote_config/config_field.h"
#include "remote_config/config_problem.h"
#include "remote_config/loaded_event.h"
#include "remote_config/versioning_remote_data.h"

class RemoteConfig;

// The remote-configuration machinery: one load cycle asks the cloud service
// for values, overlays every field whose key the service has, and raises
// onLoaded once. Fields are public; readers read them directly at any time.
//
//   RemoteConfig::Instance().onLoaded.Add([] { /* leave the start scene */ });
//   RemoteConfig::Instance().InitRemoteConfig(servicesReady);
//
// Everything here runs on the main thread; the service hands the fetch's end
// back to it.
class RemoteConfigSDK : public ZKSDK::Singleton::ZK_PersistentSingleton<RemoteConfig> {
 public:
  // Raised once per load cycle, when it ends.
  LoadedEvent onLoaded;

  VersioningRemoteData Versioning;
  // Built in from the deployment settings by the start scene. Never logged.
  std::string AdminPassword;
  int ForceUpdate = 0;

  // Starts a load cycle: clears the loaded state, then fetches when the cloud
  // services are ready, or ends the cycle at once with the current values.
  void InitRemoteConfig(bool isReady);
  // The same without clearing the loaded state.
  void LoadRemoteConfig(bool ready);
  // Asks the service for a fetch that bypasses its cache; FetchComplete runs
  // on the main thread when it ends. A fetch that never ends never ends the
  // cycle.
  void FetchDataAsync();
  // Activates the fetched values when the fetch succeeded, merges, and ends
  // the cycle (isNew = the fetch succeeded).
  void FetchComplete();
  // The key walk: every field of the field table takes the service's active
  // value under its key, converted by its kind (ConfigField::Apply), each
  // under its own guard. After a failed fetch nothing is applied, not even
  // values activated earlier.
  void MergeLocalKeys(platform::LastFetchStatus status);
  // Ends the cycle: raises onLoaded unless this cycle already did, then marks
  // it loaded.
  virtual void EndLoad(bool isNew);
  bool IsLoaded() const { return loaded; }
  // Back to not loaded: the next EndLoad raises onLoaded again.
  void Reset() { loaded = false; }

  // The fields of every kind the walk converts, "enableRemoteSync" first if
  // the configuration has one, the rest in field-table order.
  std::vector<ConfigField> GetAllField();
  // A diagnostic listing, one line per text, decimal, integer and boolean
  // field in field-table order: key ": <color='#FF0000'>" value "</color>\n".
  // A value longer than 300 characters is cut to them and closed with
  // "...</color>\n"; masked fields (the password) show "***".
  std::string ExportToString();

  // One entry per public field: the subclass's fields first, in declaration
  // order, then the base's three. Entries point into this object.
  virtual std::vector<ConfigField> FieldTable();

  // From now on every value the load cycle cannot take goes to `sink` as well:
  // each field the key walk leaves unchanged (an absent key reads as the
  // empty text, so it is reported too) and each table text that does not
  // decode. An empty sink stops the reports.
  void ReportProblemsTo(ConfigProblemSink sink) { problems_ = std::move(sink); }

 protected:
  void Report(ConfigProblem problem) const {
    if (problems_) problems_(problem);
  }

  // True once the current load cycle has ended.
  bool loaded = false;

 private:
  ConfigProblemSink problems_;
};
