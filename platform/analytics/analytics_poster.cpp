/*
 * Posts queued event bodies one after another. Post starts the chain when it is idle; each answer
 * arrives in Sent on a pool thread, which starts the next body until the queue is empty. The mutex
 * guards the queue and the flags between the two threads.
 */
#include "platform/analytics/analytics_poster.h"

#include "engine/core/log.h"
#include "platform/cloud/http_url.h"

namespace platform {

AnalyticsPoster::AnalyticsPoster(AnalyticsPosterOptions options) : options_(std::move(options)) {}

void AnalyticsPoster::Post(std::string body) {
  std::lock_guard lock(mutex_);
  // The body in flight has left the queue, so a limit of 1000 allows 1001 unfinished events.
  if (queue_.size() >= options_.maxPending) {
    if (!warnedFull_) {
      engine::log::Warning(engine::Str("analytics: ", UrlForLog(options_.url), " is behind by ", queue_.size(),
                                       " events; further events go to the events file only"));
      warnedFull_ = true;
    }
    return;
  }
  // There is room again, so the next time the queue fills up is logged anew.
  warnedFull_ = false;
  queue_.push_back(std::move(body));
  if (!sending_) SendNextLocked();
}

void AnalyticsPoster::SendNextLocked() {
  if (queue_.empty()) {
    sending_ = false;
    return;
  }
  sending_ = true;
  HttpRequest request;
  request.url = options_.url;
  request.limits = {.deadline = options_.deadline, .maxBytes = options_.maxAnswerBytes};
  request.body = std::move(queue_.front());
  queue_.pop_front();
  pool_.Start(std::move(request), [this](const HttpAnswer& answer) { Sent(answer); });
}

void AnalyticsPoster::Sent(const HttpAnswer& answer) {
  const bool sent = answer.ok();
  std::lock_guard lock(mutex_);
  if (!sent && !failing_) {
    engine::log::Warning(engine::Str("analytics: cannot post events to ", UrlForLog(options_.url), ": ", answer.error));
  } else if (sent && failing_) {
    engine::log::Info(engine::Str("analytics: posting events to ", UrlForLog(options_.url), " again"));
  }
  failing_ = !sent;
  // Goes on after a failure too; otherwise sending_ would stay true and the queue would stall.
  SendNextLocked();
}

}  // namespace platform
