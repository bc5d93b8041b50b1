#include "platform/graphics/workers.h"

#include <algorithm>

namespace quill::graphics {

/// Beyond this many, the jobs of one frame are too few to share out further.
constexpr unsigned kMostThreads = 6;

Workers::Workers()
    : mThreadCount(std::min(std::max(std::thread::hardware_concurrency(), 1u) - 1, kMostThreads)) {}

Workers::~Workers() {
  for (std::jthread& thread : mThreads) thread.request_stop();
  mWaiting.notify_all();
  mThreads.clear();
}

void Workers::Push(std::function<void()> job) {
  if (mThreadCount == 0) return job();
  while (mThreads.size() < mThreadCount) {
    mThreads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
  }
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
