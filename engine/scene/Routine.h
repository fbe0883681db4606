#pragma once
// Timed routines as C++20 coroutines, owned by a component:
//
//   Routine ES_Puerta::Abrir() {
//     co_await Wait(2.0f);          // scaled seconds; Wait(0) still waits one frame
//     co_await NextFrame();
//     co_await Until([this] { return _abierta; });
//   }
//   startRoutine(Abrir());
//
// Resuming a routine allocates nothing; starting one allocates its frame and its state.
//
// g++ 12 destroys temporaries written inside a co_await expression twice. A lambda given straight to
// Until or While may therefore capture only what owns nothing ([this], references, raw pointers,
// numbers); one that must own something (a shared_ptr) is named first: `Until w([r] {...}); co_await w;`.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
struct RoutineState;

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Names a started routine. Empty when the routine could not start; running() turns false when it
// ends or is stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool running() const;
  explicit operator bool() const { return running(); }
  const std::shared_ptr<RoutineState>& state() const { return state_; }

  // co_await on a handle waits for that routine to end (at once if it already has).
  bool await_ready() const noexcept { return !running(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<RoutineState> state_;
};

enum class WaitKind { None, Scaled, Realtime, Frame, FixedStep, EndOfFrame, Condition, Routine };

struct RoutineState {
  Routine::Handle handle;
  Component* owner = nullptr;  // routines always end before their owner goes
  std::uint64_t sequence = 0;  // start order
  std::size_t ownerIndex = 0;  // place in the owner's list of running routines
  std::weak_ptr<RoutineState> self;
  std::vector<std::weak_ptr<RoutineState>> waiters;  // routines that wait for this one to end
  WaitKind wait = WaitKind::None;
  double until = 0;
  std::int64_t sinceFrame = 0;  // the frame the wait began in; nothing resumes in that same frame
  std::function<bool()> condition;
  std::shared_ptr<RoutineState> awaited;  // for WaitKind::Routine
  bool done = false;
  bool stopped = false;
  bool running = false;  // inside resume() right now
};

namespace detail {
void suspendOn(Routine::Handle h, WaitKind kind, double until, std::function<bool()> condition = {});
double scaledNow();
double realNow();
}  // namespace detail

// Scaled seconds; time scale 0 freezes it.
struct Wait {
  explicit Wait(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::suspendOn(h, WaitKind::Scaled, detail::scaledNow() + seconds);
  }
  void await_resume() const noexcept {}
};

// Real seconds (Time::realtimeSinceStartup(), not capped like frame times); runs on while the game
// is paused.
struct WaitRealtime {
  explicit WaitRealtime(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::suspendOn(h, WaitKind::Realtime, detail::realNow() + seconds); }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::suspendOn(h, WaitKind::Frame, 0); }
  void await_resume() const noexcept {}
};

// Resumes after the next physics step (after its trigger and contact callbacks).
struct NextFixedStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::suspendOn(h, WaitKind::FixedStep, 0); }
  void await_resume() const noexcept {}
};

// Resumes after this frame has been drawn.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::suspendOn(h, WaitKind::EndOfFrame, 0); }
  void await_resume() const noexcept {}
};

// Resumes on the first later frame on which the condition holds (tested once per frame).
struct Until {
  explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::suspendOn(h, WaitKind::Condition, 0, std::move(condition)); }
  void await_resume() const noexcept {}
};

// Resumes on the first later frame on which the condition no longer holds.
inline Until While(std::function<bool()> c) {
  return Until([c = std::move(c)] { return !c(); });
}

}  // namespace engine
