#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace quill {

class HttpRequest;
struct SequenceRun;

/// Resumes after this much game time, and on the next frame at the earliest.
struct Seconds {
  float value = 0;
};
struct NextFrame {};
/// Resumes after this frame's layout, before it is drawn.
struct EndOfFrame {};

/// An HTTP GET that starts at once and ends with this object: `Download page(url); co_await page;`.
class Download {
 public:
  explicit Download(const std::string& url);
  ~Download();

  bool IsDone() const;
  float Progress() const;
  /// Empty on success.
  const std::string& Error() const;
  const std::string& Body() const;

 private:
  std::unique_ptr<HttpRequest> mRequest;
};

/// Names a started sequence. Dropping the handle does not stop it.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<SequenceRun> run) : mRun(std::move(run)) {}

  bool IsRunning() const;
  /// Harmless once it has ended. A sequence that stops itself still runs to its next wait.
  void Stop();

 private:
  std::weak_ptr<SequenceRun> mRun;
};

/// A coroutine that `Component::StartSequence` runs. Take its parameters by value, and never make it a
/// capturing lambda. It waits for another only as an lvalue (`auto step = Deal(); co_await step;`),
/// because g++ 12 miscompiles temporaries inside `co_await`.
class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  /// Hands the thread to `next`.
  struct Transfer {
    std::coroutine_handle<> next;
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return next; }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    SequenceRun* run = nullptr;
    Handle caller;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    Transfer final_suspend() noexcept;
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(Seconds wait);
    std::suspend_always await_transform(NextFrame wait);
    std::suspend_always await_transform(EndOfFrame wait);
    std::suspend_always await_transform(Download& download);
    /// Waits for a sequence that was started on its own to end or be stopped.
    std::suspend_always await_transform(SequenceHandle& other);
    /// Runs `inner` as a part of this sequence.
    Transfer await_transform(Sequence& inner);
  };

  Sequence(Sequence&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence() {
    if (mHandle) mHandle.destroy();
  }

 private:
  friend class SequenceScheduler;
  explicit Sequence(Handle handle) : mHandle(handle) {}
  Handle mHandle;
};

}  // namespace quill
