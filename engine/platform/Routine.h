#pragma once
// Frame-stepped routines: a coroutine owned by a component, resumed by the frame loop.
//
//   Routine Blink(Image* image) {
//     image->SetAlpha(0);
//     co_await NextFrame{};      // resumes in the next frame, after the updates
//     image->SetAlpha(1);
//     co_await EndOfFrame{};     // resumes at the end of this frame (the next one when
//   }                            // started between frames)
//
// The body runs at once up to its first wait. A routine ends when its body returns, when it is
// stopped, or when its component's object is destroyed or deactivated. What the body throws is
// written to the engine log as an exception line.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Torvane::Platform {

enum class RoutineWait : std::uint8_t { None, NextFrame, EndOfFrame, Seconds };

class Routine {
 public:
  struct promise_type {
    RoutineWait wait = RoutineWait::None;
    float seconds = 0;
    std::exception_ptr error;

    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

namespace RoutineAwait {
struct Base {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
}  // namespace RoutineAwait

struct NextFrame : RoutineAwait::Base {
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = RoutineWait::NextFrame; }
};
struct EndOfFrame : RoutineAwait::Base {
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = RoutineWait::EndOfFrame; }
};
// Resumes at the first frame whose game time has advanced by at least `seconds`.
struct WaitSeconds : RoutineAwait::Base {
  float seconds = 0;
  explicit WaitSeconds(float s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = RoutineWait::Seconds;
    h.promise().seconds = seconds;
  }
};

using RoutineId = std::uint64_t;

}  // namespace Torvane::Platform
