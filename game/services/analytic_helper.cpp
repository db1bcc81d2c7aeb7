#include "game/services/analytic_helper.h"

#include <exception>
#include <sstream>

#include "engine/core/log.h"
#include "engine/runtime/run_scoped.h"
#include "game/config/remote_config.h"
#include "game/data/data_manager.h"
#include "game/services/scene_name.h"
#include "game/services/service_hooks.h"
#include "game/services/services_initializer.h"
#include "platform/analytics/analytics_service.h"

namespace {

// The class's static members, kept per run so every run (and test) starts
// with an empty queue.
struct AnalyticState {
  std::vector<AnalyticHelper::QueuedEvent> queue;
  OnGameAnalytic onGame;
};

// The one place the static members reach the run.
engine::Runtime& Rt() { return engine::Runtime::Get(); }
AnalyticState& State() { return engine::RunScoped<AnalyticState>(Rt()); }

// Read without creating anything: logging an event must not conjure up a
// data manager or start the services check.
bool IsAdminMode() {
  if (!DataManager::Exists()) return false;
  const GlobalData* global = DataManager::Instance().globalData.get();
  return global != nullptr && global->IsAdmin();
}

bool ServicesReady() { return ServicesInitializer::Exists() && ServicesInitializer::Instance().IsReady(); }

const char* BoolText(bool value) { return value ? "True" : "False"; }

// Doubles and 64-bit integers go as they are, the narrower numbers widen,
// and anything else goes as its text.
std::vector<AnalyticHelper::Parameter> Convert(const EventParams& param) {
  std::vector<AnalyticHelper::Parameter> out;
  out.reserve(param.entries().size());
  for (const auto& entry : param.entries()) {
    const auto& key = entry.first;
    std::visit(
        [&out, &key](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, bool>) {
            out.emplace_back(key, std::string(BoolText(v)));
          } else if constexpr (std::is_same_v<V, std::int32_t>) {
            out.emplace_back(key, static_cast<std::int64_t>(v));
          } else if constexpr (std::is_same_v<V, float>) {
            out.emplace_back(key, static_cast<double>(v));
          } else {
            out.emplace_back(key, v);
          }
        },
        entry.second);
  }
  return out;
}

// "{level: 4, mode: hard}"
std::string Braced(const EventParams& param) {
  std::ostringstream text;
  text << '{';
  bool first = true;
  for (const auto& [key, value] : param.entries()) {
    text << (first ? "" : ", ") << key << ": ";
    std::visit(
        [&text](const auto& v) {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, bool>) {
            text << BoolText(v);
          } else {
            text << v;
          }
        },
        value);
    first = false;
  }
  text << '}';
  return text.str();
}

void Flush() {
  std::vector<AnalyticHelper::QueuedEvent> pending;
  pending.swap(State().queue);
  platform::AnalyticsService& service = platform::AnalyticsService::Of(Rt());
  for (const auto& [name, parameters] : pending) {
    try {
      service.LogEvent(name, parameters);
    } catch (const std::exception& e) {
      engine::log::Error(engine::Str("AnalyticHelper: event '", name, "' lost: ", e.what()));
    }
  }
}

}  // namespace

void AnalyticHelper::LogEvent(const std::string& name, double /*valueToSum*/, const EventParams& param) {
  try {
    if (IsAdminMode()) {
      engine::log::Info(engine::Str("AnalyticHelper: admin mode, not sent: ", name, " ", Braced(param)));
      return;
    }
    std::vector<QueuedEvent>& queue = State().queue;
    if (queue.size() < kQueueCapacity) queue.emplace_back(name, Convert(param));
    if (ServicesReady()) Flush();
  } catch (const std::exception& e) {
    engine::log::Error(engine::Str("AnalyticHelper: event '", name, "' lost: ", e.what()));
  }
}

OnGameAnalytic& AnalyticHelper::OnGame() { return State().onGame; }

const std::vector<AnalyticHelper::QueuedEvent>& AnalyticHelper::queueData() { return State().queue; }

void AnalyticHelper::OnCreated() {
  ZK_PersistentSingleton::OnCreated();
  if (&Instance() != this) return;  // a duplicate, on its way out
  engine::Ref<AnalyticHelper> self = this;
  RemoteConfig::Instance().onLoaded.Add([self] {
    if (AnalyticHelper* helper = self.get()) helper->Init();
  });
}

void AnalyticHelper::Init() {
  // The answer is not used; asking makes the service settle the id early.
  platform::AnalyticsService::Of(runtime()).GetAppInstanceId([](const std::optional<std::string>&) {});
  // The only way out of the start scene. A run that started on the home or
  // game scene on purpose (a screenshot of it) stays where it is.
  const std::string& active = runtime().scenes().activeScene();
  if (active == SCENE_NAME::Home || active == SCENE_NAME::Game) {
    engine::log::Info(engine::Str("AnalyticHelper: already on '", active, "'; not going to the home screen"));
    return;
  }
  ServiceHooks::Of(runtime()).leaveStartScene();
}
