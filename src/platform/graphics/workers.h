#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace quill::graphics {

/// A few threads that paint a window's rasters while its frame goes on. Jobs start in the order they came,
/// so a job may wait for one that came before it.
class Workers {
 public:
  /// As many threads as the cores allow, leaving one to the frame, started with the first job; none on a
  /// single core, where each job runs at once where it is given.
  Workers();
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  /// What `work` gives, or throws, once it has run. It must own all that it uses.
  template <class Work>
  std::shared_future<std::invoke_result_t<Work&>> Run(Work work) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work&>()>>(std::move(work));
    std::shared_future result = task->get_future().share();
    Push([task] { (*task)(); });
    return result;
  }

 private:
  void Push(std::function<void()> job);
  void Serve(const std::stop_token& stop);

  std::mutex mLock;
  std::condition_variable_any mWaiting;
  std::deque<std::function<void()>> mJobs;
  std::vector<std::jthread> mThreads;
  unsigned mThreadCount;
};

}  // namespace quill::graphics
