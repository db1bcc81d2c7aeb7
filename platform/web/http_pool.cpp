#include "platform/web/http_pool.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/files/whole_file.h"
#include "platform/cloud/http_url.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;
using Outcome = HttpAnswer::Outcome;

// How often a request past its deadline is told again to stop: a stop that
// lands while the client is still connecting finds no socket to close.
constexpr std::chrono::milliseconds kRestopEvery{20};

// The client's own waits end this much after the deadline: the deadline (the
// watcher's stop, the body's check) is what ends a request out of time, so a
// wait the client gives up on itself finds the deadline passed and reads as a
// time-out rather than as a server that did not answer.
constexpr std::chrono::milliseconds kClientWaitSlack{50};

struct Job {
  HttpRequest request;
  HttpPool::Done done;
  Clock::time_point deadline;
};

// A request being carried out, as the watcher sees it.
struct InFlight {
  std::shared_ptr<httplib::Client> client;
  Clock::time_point deadline;
  std::atomic<bool> expired{false};
  // A stop is under way on a thread of its own: the client holds its socket's
  // lock while it connects, and a stop waits for that.
  std::shared_ptr<std::atomic<bool>> stopping = std::make_shared<std::atomic<bool>>(false);
};

HttpAnswer Failed(Outcome outcome, std::string error) {
  HttpAnswer a;
  a.outcome = outcome;
  a.error = std::move(error);
  return a;
}

std::string Millis(std::chrono::milliseconds ms) { return std::to_string(ms.count()) + " ms"; }

}  // namespace

struct HttpPool::State {
  std::size_t maxThreads = 1;
  std::mutex mutex;
  std::condition_variable wake;   // workers: a job, or stopping
  std::condition_variable watch;  // the watcher: a new request in flight, or stopping
  std::condition_variable ended;  // the destructor: a thread has ended
  std::deque<Job> jobs;
  std::vector<std::shared_ptr<InFlight>> inFlight;
  std::size_t threads = 0;  // workers alive
  std::size_t idle = 0;     // workers waiting for a job
  bool watcher = false;     // the watcher is alive
  bool stopping = false;
  // Held while a callback runs; the destructor takes it once stopping is set,
  // so no callback runs after the destructor has returned.
  std::mutex delivery;
};

namespace {

using State = HttpPool::State;

// Blocking: one request on the calling (pool) thread.
HttpAnswer Perform(State& state, const Job& job) {
  const HttpRequest& request = job.request;
  const std::optional<HttpUrl> url = ParseHttpUrl(request.url);
  if (!url) return Failed(Outcome::BadUrl, "the URL is not a plain http(s) URL with a host");
  const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(job.deadline - Clock::now());
  if (remaining.count() <= 0) {
    return Failed(Outcome::TimedOut, "no answer within " + Millis(request.limits.deadline) +
                                         " (it waited that long for a free connection)");
  }
  auto client = std::make_shared<httplib::Client>(url->schemeHostPort);
  if (!client->is_valid()) return Failed(Outcome::BadUrl, "the URL's host cannot be used");
  // The client's own timeouts bound each wait; the watcher bounds the whole.
  const auto wait = remaining + kClientWaitSlack;
  client->set_connection_timeout(wait);
  client->set_read_timeout(wait);
  client->set_write_timeout(wait);
  client->set_follow_location(true);

  auto flight = std::make_shared<InFlight>();
  flight->client = client;
  flight->deadline = job.deadline;
  {
    std::lock_guard lock(state.mutex);
    if (state.stopping) return Failed(Outcome::Cancelled, "the game is closing");
    state.inFlight.push_back(flight);
  }
  state.watch.notify_one();

  const std::size_t maxBytes = request.limits.maxBytes;
  HttpAnswer answer;
  bool tooLarge = false;
  std::size_t expected = 0;
  httplib::Request req;
  req.method = request.body.empty() ? "GET" : "POST";
  req.path = url->pathAndQuery;
  if (!request.body.empty()) {
    req.body = request.body;
    req.set_header("Content-Type", request.contentType);
  }
  req.response_handler = [&](const httplib::Response& r) {
    if (r.has_header("Content-Length")) {
      expected = static_cast<std::size_t>(std::strtoull(r.get_header_value("Content-Length").c_str(), nullptr, 10));
      // Said too large (of an encoded body: its inflated size is counted below).
      if (expected > maxBytes) tooLarge = true;
    }
    return !tooLarge;
  };
  // Called with the body as it is inflated, a piece at a time.
  req.content_receiver = [&](const char* data, std::size_t length, std::uint64_t, std::uint64_t) {
    if (flight->expired || Clock::now() >= job.deadline) return false;
    if (answer.body.size() + length > maxBytes) {
      tooLarge = true;
      return false;
    }
    answer.body.append(data, length);
    if (request.progress && expected > 0) {
      request.progress->store(std::min(1.0f, static_cast<float>(answer.body.size()) / static_cast<float>(expected)));
    }
    return true;
  };
  httplib::Response response;
  httplib::Error error = httplib::Error::Success;
  bool sent = false;
  try {
    sent = client->send(req, response, error);
  } catch (const std::exception& e) {
    // Thrown on this thread it would end the program; it is one failed request.
    error = httplib::Error::Unknown;
    answer.error = e.what();
  }
  bool cancelled = false;
  {
    std::lock_guard lock(state.mutex);
    cancelled = state.stopping;
    state.inFlight.erase(std::find(state.inFlight.begin(), state.inFlight.end(), flight));
  }
  if (tooLarge) {
    return Failed(Outcome::TooLarge, "the answer is larger than " + engine::SizeText(maxBytes) + " (counted inflated)");
  }
  if (cancelled) return Failed(Outcome::Cancelled, "the game is closing");
  if (flight->expired || Clock::now() >= job.deadline) {
    return Failed(Outcome::TimedOut, "no whole answer within " + Millis(request.limits.deadline));
  }
  if (!sent) {
    const std::string why = answer.error.empty() ? httplib::to_string(error) : answer.error;
    return Failed(Outcome::Unreachable, "no answer (" + why + ")");
  }
  answer.outcome = Outcome::Answered;
  answer.status = response.status;
  if (!answer.ok()) answer.error = "the server answered HTTP " + std::to_string(response.status);
  return answer;
}

void Work(const std::shared_ptr<State>& state) {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(state->mutex);
      ++state->idle;
      state->wake.wait(lock, [&] { return state->stopping || !state->jobs.empty(); });
      --state->idle;
      if (state->stopping) break;
      job = std::move(state->jobs.front());
      state->jobs.pop_front();
    }
    HttpAnswer answer = Perform(*state, job);
    std::lock_guard delivering(state->delivery);
    bool stopping = false;
    {
      std::lock_guard lock(state->mutex);
      stopping = state->stopping;
    }
    if (!stopping && job.done) job.done(std::move(answer));
  }
  std::lock_guard lock(state->mutex);
  --state->threads;
  state->ended.notify_all();
}

// Stops every request past its deadline (all of them once the pool stops),
// again every kRestopEvery until it has ended.
void Watch(const std::shared_ptr<State>& state) {
  std::unique_lock lock(state->mutex);
  for (;;) {
    if (state->stopping && state->inFlight.empty()) break;
    const auto now = Clock::now();
    std::optional<Clock::time_point> next;
    for (const std::shared_ptr<InFlight>& flight : state->inFlight) {
      if (!state->stopping && now < flight->deadline) {
        next = next ? std::min(*next, flight->deadline) : flight->deadline;
        continue;
      }
      flight->expired = true;
      next = next ? std::min(*next, now + kRestopEvery) : now + kRestopEvery;
      if (flight->stopping->exchange(true)) continue;
      auto stop = [client = flight->client, busy = flight->stopping] {
        client->stop();
        *busy = false;
      };
      try {
        std::thread(stop).detach();
      } catch (const std::system_error&) {
        stop();  // no thread to spare: this one waits for it instead
      }
    }
    if (next) {
      state->watch.wait_until(lock, *next);
    } else {
      state->watch.wait(lock);
    }
  }
  state->watcher = false;
  state->ended.notify_all();
}

}  // namespace

HttpPool::HttpPool(std::size_t threads) : state_(std::make_shared<State>()) {
  state_->maxThreads = std::max<std::size_t>(1, threads);
}

HttpPool::~HttpPool() {
  {
    std::lock_guard lock(state_->mutex);
    state_->stopping = true;
    state_->jobs.clear();
  }
  state_->wake.notify_all();
  state_->watch.notify_all();
  // A callback under way finishes; none starts after this.
  { std::lock_guard delivering(state_->delivery); }
  std::unique_lock lock(state_->mutex);
  state_->ended.wait_for(lock, kShutdownGrace, [&] { return state_->threads == 0 && !state_->watcher; });
  // Threads still running hold the state; they end on their own.
}

void HttpPool::Start(HttpRequest request, Done done) {
  Job job{std::move(request), std::move(done), {}};
  job.deadline = Clock::now() + job.request.limits.deadline;
  bool newWorker = false, newWatcher = false;
  {
    std::lock_guard lock(state_->mutex);
    if (state_->stopping) return;
    state_->jobs.push_back(std::move(job));
    if (state_->idle < state_->jobs.size() && state_->threads < state_->maxThreads) {
      ++state_->threads;
      newWorker = true;
    }
    if (!state_->watcher) newWatcher = state_->watcher = true;
  }
  // Detached: each holds the state, so one stuck past the destructor's grace
  // touches nothing that is gone.
  if (newWorker) std::thread([state = state_] { Work(state); }).detach();
  if (newWatcher) std::thread([state = state_] { Watch(state); }).detach();
  state_->wake.notify_one();
}

}  // namespace platform
