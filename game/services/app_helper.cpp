/*
 * Turns the links in the run's deployment settings into pages and mails for the system's URL
 * opener. The APP_CONFIG getters copy single strings out of the settings, and the AppHelper
 * methods test their string for emptiness before they open anything. Nothing is cached here, so
 * each call reads the settings of the current run.
 */
#include "game/services/app_helper.h"

#include <string_view>

#include "engine/core/log.h"
#include "engine/core/url_escape.h"
#include "engine/runtime/runtime.h"
#include "platform/settings/deployment.h"
#include "platform/url_opener/url_opener.h"

namespace {

// The one place the static helper reaches the run.
engine::Runtime& Rt() { return engine::Runtime::Get(); }

const platform::StoreLinks& Links() { return platform::Deployment::Of(Rt()).settings.links; }

// Works left to right and resumes behind the inserted text, so a `to` that contains `from` is not
// replaced again. `from` must not be empty, since an empty one would match without end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string APP_CONFIG::IOS_STORE() { return Links().iosStore; }
std::string APP_CONFIG::ANDROID_STORE() { return Links().androidStore; }
std::string APP_CONFIG::PolycyLink() { return Links().policy; }
std::string APP_CONFIG::SupportEmail() { return Links().supportEmail; }

std::string AppHelper::GetAppUrl() {
  std::string url = APP_CONFIG::ANDROID_STORE();
  if (url.empty()) {
    engine::log::Warning("AppHelper: no store link configured (links.androidStore)");
    return url;
  }
  // A pattern ending in "id={0}" with the package id "a.b" ends in "id=a.b"; a pattern without
  // "{0}" comes back unchanged.
  ReplaceAll(url, "{0}", Rt().device().packageId);
  return url;
}

void AppHelper::GoToStorePage() {
  // GetAppUrl has said so when there is no store link.
  if (const std::string url = GetAppUrl(); !url.empty()) platform::UrlOpener::Of(Rt()).Open(url);
}

void AppHelper::GoToPolicyLink() {
  const std::string link = APP_CONFIG::PolycyLink();
  if (link.empty()) {
    engine::log::Warning("AppHelper: no policy link configured (links.policy)");
    return;
  }
  platform::UrlOpener::Of(Rt()).Open(link);
}

void AppHelper::SendEmail() {
  const std::string address = APP_CONFIG::SupportEmail();
  if (address.empty()) {
    engine::log::Warning("AppHelper: no support address configured (links.supportEmail)");
    return;
  }
  engine::Runtime& rt = Rt();
  const engine::DeviceFacts& device = rt.device();
  // Only the two values are escaped. The "?", "&" and "=" joined to them below must stay literal,
  // because they separate the mail's fields.
  const std::string subject = MyEscapeURL("Review " + device.productName);
  const std::string body = MyEscapeURL("\n\n\n" + device.deviceModel + "-V" + device.appVersion);
  platform::UrlOpener::Of(rt).Open("mailto:" + address + "?subject=" + subject + "&body=" + body);
}

std::string AppHelper::MyEscapeURL(const std::string& url) {
  std::string escaped = engine::EscapeUrl(url);
  // Has to follow the escaping, which is what writes spaces as "+"; run earlier, it would find
  // none of those.
  ReplaceAll(escaped, "+", "%20");
  return escaped;
}
