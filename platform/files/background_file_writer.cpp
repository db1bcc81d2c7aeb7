/*
 * Hands file contents from the calling thread to one worker through a single waiting slot guarded
 * by a mutex. Write fills the slot, Run empties it and does the disk work unlocked, and Flush and
 * the destructor wait for that work to finish.
 */
#include "platform/files/background_file_writer.h"

#include <system_error>

#include "platform/files/atomic_file.h"

namespace platform {

BackgroundFileWriter::~BackgroundFileWriter() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock so the worker cannot miss it between testing its condition and going to
    // sleep.
    stopping_ = true;
  }
  wake_.notify_all();
  // The worker writes what is still waiting before it ends.
  if (worker_.joinable()) worker_.join();
}

void BackgroundFileWriter::Write(std::string bytes) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!worker_.joinable()) {
    try {
      worker_ = std::thread([this] { Run(); });  // it waits for the lock held here
    } catch (const std::system_error&) {
      lock.unlock();
      WriteNow(bytes);
      return;
    }
  }
  waiting_ = std::move(bytes);
  lock.unlock();
  wake_.notify_one();
}

void BackgroundFileWriter::Flush() {
  std::unique_lock<std::mutex> lock(mutex_);
  // Run empties waiting_ before it writes, so writing_ is needed to cover the write still under
  // way.
  idle_.wait(lock, [this] { return !waiting_ && !writing_; });
}

std::vector<std::string> BackgroundFileWriter::TakeErrors() {
  if (!failed_.load(std::memory_order_acquire)) return {};
  std::lock_guard<std::mutex> lock(mutex_);
  failed_.store(false, std::memory_order_relaxed);
  std::vector<std::string> taken;
  taken.swap(errors_);
  return taken;
}

void BackgroundFileWriter::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || waiting_; });
    if (!waiting_) break;  // stopping, with nothing left to write
    const std::string bytes = std::move(*waiting_);
    waiting_.reset();
    writing_ = true;
    lock.unlock();
    WriteNow(bytes);
    lock.lock();
    writing_ = false;
    idle_.notify_all();
  }
}

// Call it without the lock: it takes mutex_ itself when the write fails, and the mutex is not
// recursive.
void BackgroundFileWriter::WriteNow(const std::string& bytes) {
  std::string error;
  if (WriteFileAtomically(path_, bytes, &error)) return;
  std::lock_guard<std::mutex> lock(mutex_);
  errors_.push_back(std::move(error));
  failed_.store(true, std::memory_order_release);
}

}  // namespace platform
