#include "platform/graphics/workers.h"

#include <algorithm>

namespace quill::graphics {

/// Beyond this many, the jobs of one frame are too few to share out further.
constexpr unsigned kMostThreads = 6;

Workers& Workers::Shared() {
  static Workers workers(std::min(std::max(std::thread::hardware_concurrency(), 1u) - 1, kMostThreads));
  return workers;
}

Workers::Workers(unsigned threads) {
  for (unsigned i = 0; i < threads; ++i) {
    mThreads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
  }
}

Workers::~Workers() {
  for (std::jthread& thread : mThreads) thread.request_stop();
  mWaiting.notify_all();
  mThreads.clear();
}

void Workers::Push(std::function<void()> job) {
  if (mThreads.empty()) return job();
  {
    const std::scoped_lock lock(mLock);
    mJobs.push_back(std::move(job));
  }
  mWaiting.notify_one();
}

void Workers::Serve(const std::stop_token& stop) {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mLock);
      if (!mWaiting.wait(lock, stop, [this] { return !mJobs.empty(); })) return;
      job = std::move(mJobs.front());
      mJobs.pop_front();
    }
    // A job's own failure is kept in its future.
    job();
  }
}

}  // namespace quill::graphics
