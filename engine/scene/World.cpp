#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "engine/app/StoredSettings.h"
#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Registry.h"

namespace engine {

namespace {
World* currentWorld = nullptr;
constexpr double kTimeEpsilon = 1e-6;  // frame times are sums of doubles: 30 * (1/60) may land a hair under 0.5
}  // namespace

// ---------------------------------------------------------------- the scheduler

struct World::Scheduler {
  std::vector<std::shared_ptr<RoutineState>> routines;
  struct DelayedCall {
    Ref<Component> target;
    Component* owner;
    std::string operation;
    double due;
    double repeat;  // <= 0: once
    bool cancelled = false;
  };
  std::vector<DelayedCall> calls;
  RoutineState* running = nullptr;
  std::uint64_t nextSequence = 1;

  void resume(RoutineState& r) {
    if (r.done || r.stopped) return;
    RoutineState* outer = running;
    running = &r;
    r.running = true;
    r.wait = WaitKind::None;
    r.handle.resume();
    r.running = false;
    running = outer;
    if (r.handle.done()) r.done = true;
    if (r.done || r.stopped) finish(r);
    if (auto error = r.handle ? r.handle.promise().error : nullptr) {
      r.handle.promise().error = nullptr;
      std::rethrow_exception(error);
    }
  }

  // Ends a routine that is not running: frees its frame and wakes whatever waited for it.
  void finish(RoutineState& r) {
    if (r.running) return;  // finished by resume() once it suspends
    std::exception_ptr error;
    if (r.handle) {
      error = r.handle.promise().error;
      r.handle.destroy();
      r.handle = {};
    }
    r.done = true;
    r.wait = WaitKind::None;
    r.condition = nullptr;
    r.awaited.reset();
    leaveOwner(r);
    if (!r.waiters.empty()) {
      // Waiters wake in the order they were started. Waking one may start or end routines.
      std::vector<std::shared_ptr<RoutineState>> waiting;
      for (const auto& w : r.waiters)
        if (auto other = w.lock()) waiting.push_back(std::move(other));
      r.waiters.clear();
      std::sort(waiting.begin(), waiting.end(), [](const auto& a, const auto& b) { return a->sequence < b->sequence; });
      for (const auto& other : waiting) {
        if (other.get() == &r || other->stopped || other->wait != WaitKind::Routine || other->awaited.get() != &r)
          continue;
        other->awaited.reset();
        // An end that comes from the waiter's own object leaving the active hierarchy ends the waiter too.
        if (other->owner->object().activeInHierarchy()) {
          resume(*other);
        } else {
          stop(*other);
        }
      }
    }
    if (error) std::rethrow_exception(error);
  }

  static constexpr std::size_t kNotListed = ~std::size_t(0);

  void leaveOwner(RoutineState& r) {
    if (r.ownerIndex == kNotListed || !r.owner) return;
    auto& list = r.owner->routines_;
    const std::size_t i = r.ownerIndex;
    list[i] = list.back();
    list[i]->ownerIndex = i;
    list.pop_back();
    r.ownerIndex = kNotListed;
  }

  void stop(RoutineState& r) {
    if (r.done) return;
    r.stopped = true;
    finish(r);
  }

  // Every routine of the owner is marked before any ends, so that one of them waiting for another
  // is not woken by that end.
  void stopAllOf(const Component* owner) {
    if (owner->routines_.empty()) return;
    std::vector<std::shared_ptr<RoutineState>> mine;
    for (RoutineState* r : owner->routines_)
      if (!r->done) {
        r->stopped = true;
        mine.push_back(r->self.lock());
      }
    std::sort(mine.begin(), mine.end(), [](const auto& a, const auto& b) { return a->sequence < b->sequence; });
    for (const auto& r : mine) finish(*r);
  }

  void compact() {
    std::erase_if(routines, [](const std::shared_ptr<RoutineState>& r) { return r->done; });
  }

  bool due(const RoutineState& r, WaitKind phase, std::int64_t frame) const {
    if (r.done || r.stopped || r.running) return false;
    switch (r.wait) {
      case WaitKind::Scaled:
        return phase == WaitKind::Frame && frame > r.sinceFrame && Time::time() + kTimeEpsilon >= r.until;
      case WaitKind::Realtime:
        return phase == WaitKind::Frame && frame > r.sinceFrame && Time::realtimeSinceStartup() + kTimeEpsilon >= r.until;
      case WaitKind::Frame:
        return phase == WaitKind::Frame && frame > r.sinceFrame;
      case WaitKind::Condition:
        return phase == WaitKind::Frame && frame > r.sinceFrame && r.condition && r.condition();
      case WaitKind::FixedStep:
      case WaitKind::EndOfFrame:
        return phase == r.wait;
      default:
        return false;
    }
  }

  void runPhase(WaitKind phase) {
    const std::int64_t frame = Time::frameCount();
    const std::size_t n = routines.size();  // routines started during the pass wait for the next one
    for (std::size_t i = 0; i < n && i < routines.size(); ++i) {
      std::shared_ptr<RoutineState> r = routines[i];
      if (due(*r, phase, frame)) resume(*r);
    }
    compact();
  }
};

RoutineHandle Component::startRoutine(Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return {};
  if (!object_ || !object_->activeInHierarchy() || destroyPending()) {
    log::warning("cannot start a routine on \"" + (object_ ? object_->path() : std::string("?")) +
                 "\": the object is inactive");
    h.destroy();
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  state->handle = h;
  state->owner = this;
  state->self = state;
  auto& s = world().scheduler();
  state->sequence = s.nextSequence++;
  state->ownerIndex = routines_.size();
  routines_.push_back(state.get());
  h.promise().state = state.get();
  s.routines.push_back(state);
  s.resume(*state);
  return RoutineHandle(state);
}

void Component::stopRoutine(const RoutineHandle& handle) {
  if (handle.state() && handle.state()->owner == this) world().scheduler().stop(*handle.state());
}

void Component::stopAllRoutines() { world().scheduler().stopAllOf(this); }

void Component::invoke(const std::string& operation, float delay) { invokeRepeating(operation, delay, 0); }

void Component::invokeRepeating(const std::string& operation, float delay, float repeat) {
  const ClassInfo* info = classInfo();
  if (!info || !info->operation(operation)) {
    log::error(className() + " on \"" + object_->path() + "\" has no operation \"" + operation + "\" to call later");
    return;
  }
  invoked_ = true;
  world().scheduler().calls.push_back({Ref<Component>(this), this, operation, Time::time() + std::max(0.0f, delay),
                                       static_cast<double>(repeat)});
}

void Component::cancelInvoke() {
  for (auto& c : world().scheduler().calls)
    if (c.owner == this) c.cancelled = true;
}

void Component::cancelInvoke(const std::string& operation) {
  for (auto& c : world().scheduler().calls)
    if (c.owner == this && c.operation == operation) c.cancelled = true;
}

bool Component::isInvoking() const {
  for (const auto& c : world().scheduler().calls)
    if (c.owner == this && !c.cancelled) return true;
  return false;
}

bool Component::isInvoking(const std::string& operation) const {
  for (const auto& c : world().scheduler().calls)
    if (c.owner == this && !c.cancelled && c.operation == operation) return true;
  return false;
}

bool RoutineHandle::running() const { return state_ && !state_->done; }

void RoutineHandle::await_suspend(Routine::Handle h) const {
  RoutineState* self = h.promise().state;
  self->wait = WaitKind::Routine;
  self->awaited = state_;
  state_->waiters.push_back(self->self);
  self->sinceFrame = Time::frameCount();
}

namespace detail {
void suspendOn(Routine::Handle h, WaitKind kind, double until, std::function<bool()> condition) {
  RoutineState* r = h.promise().state;
  r->wait = kind;
  r->until = until;
  r->sinceFrame = Time::frameCount();
  r->condition = std::move(condition);
}
double scaledNow() { return Time::time(); }
// The real clock, not the capped frame time: a long frame counts in full.
double realNow() { return Time::realtimeSinceStartup(); }
}  // namespace detail

// ---------------------------------------------------------------- subsystems

void SubsystemRegistry::add(const std::type_info& type, int order, Factory factory) {
  entries().push_back({&type, order, std::move(factory)});
}

std::vector<SubsystemRegistry::Entry>& SubsystemRegistry::entries() {
  static std::vector<Entry> e;
  return e;
}

// ---------------------------------------------------------------- the world

World::World() : scheduler_(std::make_unique<Scheduler>()) {
  previous_ = currentWorld;
  currentWorld = this;
  Time::state() = Time::State{};
  auto entries = SubsystemRegistry::entries();
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
  for (const auto& e : entries) subsystems_.push_back(e.factory(*this));
}

World::~World() {
  // Everything goes, survivors included, with the usual disable and destroy calls.
  while (!roots_.empty()) destroyNow(*roots_.back());
  scheduler_->routines.clear();
  subsystems_.clear();
  currentWorld = previous_;
}

World& World::current() {
  if (!currentWorld) throw std::logic_error("no World is running");
  return *currentWorld;
}
World* World::currentOrNull() { return currentWorld; }

std::unique_ptr<SceneObject> World::makeDetached(std::string name) {
  return std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
}

SceneObject& World::adopt(std::unique_ptr<SceneObject> o, SceneObject* parent) {
  SceneObject& ref = *o;
  std::vector<std::unique_ptr<SceneObject>> one;
  one.push_back(std::move(o));
  adoptAll(std::move(one), parent);
  return ref;
}

// Joins trees to the world under `parent` (or as roots); their creation calls come once every one of
// them is in place and flagged active, so that look-ups in awake() find all of them.
std::vector<SceneObject*> World::adoptAll(std::vector<std::unique_ptr<SceneObject>> trees, SceneObject* parent) {
  std::function<void(SceneObject&)> mark = [&](SceneObject& x) {
    x.attached_ = true;
    x.worldDirty_ = true;
    for (auto& c : x.children_) mark(*c);
  };
  std::vector<SceneObject*> added;
  for (auto& t : trees) {
    SceneObject* raw = t.get();
    raw->parent_ = parent;
    mark(*raw);
    (parent ? parent->children_ : roots_).push_back(std::move(t));
    added.push_back(raw);
  }
  touchStructure();
  std::vector<SceneObject*> woke, slept;
  for (SceneObject* o : added) o->collectActivityChanges(parent ? parent->activeInHierarchy_ : true, woke, slept);
  applyActivityChanges(woke, slept);
  return added;
}

SceneObject& World::createObject(std::string name, SceneObject* parent) {
  return adopt(makeDetached(std::move(name)), parent);
}

std::vector<std::unique_ptr<SceneObject>>& World::siblingsOf(const SceneObject& o) {
  return o.parent_ ? o.parent_->children_ : roots_;
}

void World::reparent(SceneObject& o, SceneObject* newParent, bool worldPositionStays) {
  if (newParent == o.parent_) return;
  for (SceneObject* p = newParent; p; p = p->parent_)
    if (p == &o) {
      log::error("cannot make \"" + o.path() + "\" a child of its own descendant");
      return;
    }
  const Vec3 pos = o.transform_.position();
  const Quat rot = o.transform_.rotation();
  const Vec3 scale = o.transform_.lossyScale();
  const bool survivor = o.survivesSceneLoads();
  auto& from = siblingsOf(o);
  auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == &o; });
  std::unique_ptr<SceneObject> moving = std::move(*it);
  from.erase(it);
  o.parent_ = newParent;
  if (!newParent) {
    // A child taken out of a survivor's tree stays with the survivors, as it was.
    o.survivor_ = survivor;
    roots_.push_back(std::move(moving));
  } else {
    newParent->children_.push_back(std::move(moving));
    o.survivor_ = false;
  }
  o.markPoseChanged();
  if (o.destroyPending_ || (newParent && newParent->destroyPending_))
    refreshDestroyPending(o, newParent && newParent->destroyPending_);
  if (worldPositionStays) {
    o.transform_.setRotation(rot);
    o.transform_.setPosition(pos);
    // Mirrored parents have negative scales; a parent squashed flat to 0 keeps the child as it is.
    const Vec3 parentScale = newParent ? newParent->transform_.lossyScale() : Vec3(1);
    Vec3 local = scale;
    for (int i = 0; i < 3; ++i)
      if (std::abs(parentScale[i]) > 1e-9f) local[i] /= parentScale[i];
    o.transform_.setLocalScale(local);
  }
  touchStructure();
  o.refreshActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true);
}

void World::keepAcrossScenes(SceneObject& o) {
  if (o.parent_) {
    log::warning("only root objects survive scene loads: \"" + o.path() + "\" is a child");
    return;
  }
  o.survivor_ = true;
}

// Creation and enable calls, in component order, for every component of an object that has just
// become active in the hierarchy.
void World::wakeComponents(SceneObject& o) {
  for (std::size_t i = 0; i < o.components_.size(); ++i) wakeComponent(*o.components_[i]);
}

void World::wakeComponent(Component& c) {
  if (!c.object_ || !c.object_->activeInHierarchy_ || c.destroyPending()) return;
  if (!c.woken_) {
    c.woken_ = true;
    c.awake();
    if (!c.object_ || !c.object_->activeInHierarchy_) return;  // awake() deactivated its own object
  }
  if (c.enabled_) enableComponent(c);
}

void World::enableComponent(Component& c) {
  if (c.enabledCalled_) return;
  c.enabledCalled_ = true;
  track(c);
  c.onEnable();
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.push_back(Ref<Component>(c));
  }
}

void World::disableComponent(Component& c) {
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  untrack(c);
  c.onDisable();
}

// ---------------------------------------------------------------- lists of enabled components

struct World::TrackedKind {
  const ComponentKind* kind = nullptr;
  int slot = 0;
  std::vector<Component*> items;  // null where a component left; squeezed out on the next read
  std::size_t holes = 0;
  bool sorted = true;
  std::uint64_t sortedAt = 0;  // structure version of the last sort
  // Whether each class met so far is of this kind.
  std::vector<std::pair<const std::type_info*, bool>> classes;

  bool matches(const Component& c) {
    const std::type_info* type = &typeid(c);
    for (const auto& [t, yes] : classes)
      if (t == type) return yes;
    const bool yes = kind->matches(c);
    classes.emplace_back(type, yes);
    return yes;
  }
  void add(Component& c) {
    c.trackedAt_[slot] = static_cast<std::int32_t>(items.size());
    items.push_back(&c);
    sorted = false;
  }
};

void World::track(Component& c) {
  for (auto& t : tracked_)
    if (c.trackedAt_[t->slot] < 0 && t->matches(c)) t->add(c);
}

void World::untrack(Component& c) {
  for (auto& t : tracked_) {
    std::int32_t& at = c.trackedAt_[t->slot];
    if (at < 0) continue;
    t->items[static_cast<std::size_t>(at)] = nullptr;
    ++t->holes;
    at = -1;
  }
}

// Numbers every component in scene order (objects being destroyed included, so that every listed
// component has a number).
void World::countSceneOrder() {
  if (sceneIndexVersion_ == structureVersion_) return;
  std::uint64_t next = 0;
  std::vector<SceneObject*> stack;
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& root : roots_) {
      if (root->survivor_ != (pass == 1)) continue;
      stack.push_back(root.get());
      while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        for (const auto& c : o->components_) c->sceneIndex_ = next++;
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
      }
    }
  sceneIndexVersion_ = structureVersion_;
}

const std::vector<Component*>& World::enabledOfKind(const ComponentKind& kind) {
  TrackedKind* t = nullptr;
  for (auto& k : tracked_)
    if (k->kind == &kind) t = k.get();
  if (!t) {
    if (tracked_.size() >= static_cast<std::size_t>(Component::kTrackedKinds))
      throw std::logic_error("the World keeps lists of at most " + std::to_string(Component::kTrackedKinds) +
                             " kinds of component");
    auto made = std::make_unique<TrackedKind>();
    made->kind = &kind;
    made->slot = static_cast<int>(tracked_.size());
    t = made.get();
    tracked_.push_back(std::move(made));
    // The first request gathers what is enabled now; from here on enable and disable keep it.
    std::vector<SceneObject*> stack;
    for (const auto& root : roots_) stack.push_back(root.get());
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      for (const auto& c : o->components_)
        if (c->enabledCalled_ && t->matches(*c)) t->add(*c);
      for (const auto& ch : o->children_) stack.push_back(ch.get());
    }
  }
  if (t->holes > 0) {
    std::erase(t->items, nullptr);
    t->holes = 0;
    for (std::size_t i = 0; i < t->items.size(); ++i) t->items[i]->trackedAt_[t->slot] = static_cast<std::int32_t>(i);
  }
  if (!t->sorted || t->sortedAt != structureVersion_) {
    countSceneOrder();
    std::stable_sort(t->items.begin(), t->items.end(),
                     [](const Component* a, const Component* b) { return a->sceneIndex_ < b->sceneIndex_; });
    for (std::size_t i = 0; i < t->items.size(); ++i) t->items[i]->trackedAt_[t->slot] = static_cast<std::int32_t>(i);
    t->sorted = true;
    t->sortedAt = structureVersion_;
  }
  return t->items;
}

void World::applyActivityChanges(const std::vector<SceneObject*>& woke, const std::vector<SceneObject*>& slept) {
  if (!woke.empty() || !slept.empty()) ++activityVersion_;
  // A creation or disable call may switch objects of the batch again: each is woken or put to sleep
  // only while its flag still says so.
  for (SceneObject* o : slept)
    if (!o->activeInHierarchy_) sleepComponents(*o);
  for (SceneObject* o : woke)
    if (o->activeInHierarchy_) wakeComponents(*o);
}

void World::sleepComponents(SceneObject& o) {
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    disableComponent(c);
    scheduler_->stopAllOf(&c);
  }
}

void World::markDestroyPending(Object& target) {
  target.destroyAsked_ = true;
  target.destroyPending_ = true;
  if (auto* o = dynamic_cast<SceneObject*>(&target)) refreshDestroyPending(*o, true);
}

// An object goes at the end of the frame with the tree it is in then: it is doomed when it or one of
// its parents was asked to go, and a component when it or its object was.
void World::refreshDestroyPending(SceneObject& o, bool parentPending) {
  o.destroyPending_ = o.destroyAsked_ || parentPending;
  for (auto& c : o.components_) c->destroyPending_ = c->destroyAsked_ || o.destroyPending_;
  for (auto& ch : o.children_) refreshDestroyPending(*ch, o.destroyPending_);
}

void World::destroy(Object& target, float delay) {
  if (target.destroyAsked_) return;
  if (delay > 0) {
    destroyQueue_.push_back({Ref<Object>(&target), Time::time() + delay});
    return;
  }
  markDestroyPending(target);
  destroyQueue_.push_back({Ref<Object>(&target), -1});
}

void World::destroyNow(Component& c) {
  SceneObject* o = c.object_;
  if (!o) return;
  if (o->activeInHierarchy_) disableComponent(c);
  scheduler_->stopAllOf(&c);
  if (c.invoked_)
    for (auto& call : scheduler_->calls)
      if (call.owner == &c) call.cancelled = true;
  if (c.woken_) c.onDestroy();
  c.expireHandles();
  auto& list = o->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != list.end()) {
    std::unique_ptr<Component> dying = std::move(*it);
    list.erase(it);
    dying->object_ = nullptr;
  }
  touchStructure();
}

// Destroy calls for the tree, then every handle into it expires. With `detach` the tree leaves its
// parent's children (or the roots) at once; without, the caller takes out many trees in one pass
// (detachDestroyed), which keeps the teardown of a scene of many roots linear.
void World::destroyNow(SceneObject& o, bool detach) {
  if (o.activeInHierarchy_) {
    o.activeSelf_ = false;
    o.refreshActiveInHierarchy(false);
  }
  std::function<void(SceneObject&)> destroyCalls = [&](SceneObject& x) {
    for (std::size_t i = 0; i < x.components_.size(); ++i) {
      Component& c = *x.components_[i];
      scheduler_->stopAllOf(&c);
      if (c.invoked_)
        for (auto& call : scheduler_->calls)
          if (call.owner == &c) call.cancelled = true;
      if (c.woken_) {
        c.woken_ = false;
        c.onDestroy();
      }
    }
    for (std::size_t i = 0; i < x.children_.size(); ++i) destroyCalls(*x.children_[i]);
  };
  destroyCalls(o);
  std::function<void(SceneObject&)> expire = [&](SceneObject& x) {
    x.expireHandles();
    for (auto& c : x.components_) c->expireHandles();
    for (auto& ch : x.children_) expire(*ch);
  };
  expire(o);
  touchStructure();
  if (!detach) return;
  auto& from = siblingsOf(o);
  // From the back: a World going away takes its roots last first.
  for (auto it = from.end(); it != from.begin();) {
    --it;
    if (it->get() == &o) {
      std::unique_ptr<SceneObject> dying = std::move(*it);
      from.erase(it);
      break;
    }
  }
}

// Takes destroyed trees (their handles expired) out of the children of each of `parents` that is
// still alive, and out of the roots when `roots` is set, one pass per list.
void World::detachDestroyed(std::vector<SceneObject*>& parents, bool roots) {
  auto gone = [](const std::unique_ptr<SceneObject>& p) { return p->token()->target == nullptr; };
  std::sort(parents.begin(), parents.end());
  parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
  // A parent that went itself, or sits in a tree that went, takes its children with it: only the
  // others are squeezed. Which ones those are is settled before any list changes, since squeezing
  // one frees the trees below it; erasing from the roots last keeps every parent alive meanwhile.
  std::erase_if(parents, [](const SceneObject* p) {
    for (const SceneObject* q = p; q; q = q->parent_)
      if (q->token()->target == nullptr) return true;
    return false;
  });
  for (SceneObject* p : parents) std::erase_if(p->children_, gone);
  if (roots) std::erase_if(roots_, gone);
}

void World::runDestruction() {
  // Destroy calls may ask for more destruction; keep going until the queue settles.
  for (int guard = 0; guard < 64; ++guard) {
    std::vector<PendingDestroy> now;
    std::vector<PendingDestroy> later;
    for (auto& p : destroyQueue_) {
      if (p.at < 0 || Time::time() + kTimeEpsilon >= p.at) {
        now.push_back(p);
      } else {
        later.push_back(p);
      }
    }
    destroyQueue_ = std::move(later);
    if (now.empty()) break;
    // Objects leave their parents' lists together at the end of the batch.
    std::vector<SceneObject*> parents;
    bool roots = false;
    for (auto& p : now) {
      Object* target = p.target.get();
      if (!target) continue;
      if (p.at >= 0) {
        if (target->destroyAsked_) continue;  // destroyed outright meanwhile: taken already
        markDestroyPending(*target);
      }
      if (auto* o = dynamic_cast<SceneObject*>(target)) {
        if (o->parent_) {
          parents.push_back(o->parent_);
        } else {
          roots = true;
        }
        destroyNow(*o, false);
      } else if (auto* c = dynamic_cast<Component*>(target)) {
        destroyNow(*c);
      }
    }
    detachDestroyed(parents, roots);
  }
  scheduler_->compact();
  std::erase_if(scheduler_->calls, [](const Scheduler::DelayedCall& c) { return c.cancelled || !c.target; });
}

// ---------------------------------------------------------------- look-ups

void World::forEachObject(const std::function<void(SceneObject&)>& fn) const {
  std::function<void(SceneObject&)> visit = [&](SceneObject& o) {
    if (o.destroyPending()) return;
    fn(o);
    for (std::size_t i = 0; i < o.children_.size(); ++i) visit(*o.children_[i]);
  };
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t i = 0; i < roots_.size(); ++i)
      if (roots_[i]->survivor_ == (pass == 1)) visit(*roots_[i]);
}

SceneObject* World::findWithTag(const std::string& tag) const {
  SceneObject* found = nullptr;
  forEachObject([&](SceneObject& o) {
    if (!found && o.activeInHierarchy() && o.tag() == tag) found = &o;
  });
  return found;
}

std::vector<SceneObject*> World::findAllWithTag(const std::string& tag) const {
  std::vector<SceneObject*> out;
  forEachObject([&](SceneObject& o) {
    if (o.activeInHierarchy() && o.tag() == tag) out.push_back(&o);
  });
  return out;
}

SceneObject* World::find(const std::string& nameOrPath) const {
  if (nameOrPath.find('/') != std::string::npos) {
    const std::string first = nameOrPath.substr(0, nameOrPath.find('/'));
    const std::string rest = nameOrPath.substr(nameOrPath.find('/') + 1);
    for (const auto& r : roots_)
      if (r->name() == first && !r->destroyPending())
        if (Transform* t = r->transform().find(rest); t && t->object().activeInHierarchy()) return &t->object();
    return nullptr;
  }
  SceneObject* found = nullptr;
  forEachObject([&](SceneObject& o) {
    if (!found && o.activeInHierarchy() && o.name() == nameOrPath) found = &o;
  });
  return found;
}

// ---------------------------------------------------------------- the frame

// Started, enabled on an active object (its enable call came and its disable call has not), and
// not on its way out.
bool World::runsFrameCalls(const Component& c) { return c.started_ && c.enabledCalled_ && !c.destroyPending(); }

void World::rebuildOrder() {
  if (orderVersion_ == structureVersion_) return;
  order_.clear();
  forEachObject([&](SceneObject& o) {
    for (const auto& c : o.components_) order_.push_back(c.get());
  });
  orderVersion_ = structureVersion_;
}

void World::runStarts() {
  // Components enabled by a start() get theirs in the same pass.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i].get();
    if (!c) continue;
    c->startQueued_ = false;
    if (c->started_ || c->destroyPending()) continue;
    if (!c->isActiveAndEnabled()) continue;  // queued again when it is next enabled
    c->started_ = true;
    c->start();
  }
  startQueue_.clear();
}

void World::runFixedStep() {
  Time::State& t = Time::state();
  t.inFixedStep = true;
  rebuildOrder();
  for (std::size_t i = 0; i < order_.size(); ++i) {
    Component* c = order_[i];
    if (runsFrameCalls(*c)) c->fixedUpdate();
  }
  for (auto& s : subsystems_) s->physicsStep(t.fixedDeltaTime);
  for (auto& s : subsystems_) s->afterPhysicsStep();
  scheduler_->runPhase(WaitKind::FixedStep);
  t.inFixedStep = false;
}

void World::runFrame(double realDelta) {
  Time::State& t = Time::state();
  t.frameCount += 1;
  t.realtime += realDelta;
  t.unscaledDeltaTime = static_cast<float>(std::min<double>(realDelta, t.maximumDeltaTime));
  t.deltaTime = t.unscaledDeltaTime * t.timeScale;
  t.unscaledTime += t.unscaledDeltaTime;
  t.time += t.deltaTime;

  for (auto& s : subsystems_) s->beginFrame();
  runStarts();

  // Physics follows scaled time in fixed steps; each step's time is its end.
  int steps = 0;
  const int maxSteps = static_cast<int>(std::ceil(t.maximumDeltaTime / t.fixedDeltaTime)) + 1;
  while (t.timeScale > 0 && t.fixedTime + t.fixedDeltaTime <= t.time + kTimeEpsilon && steps < maxSteps) {
    t.fixedTime += t.fixedDeltaTime;
    runFixedStep();
    ++steps;
  }
  if (steps == maxSteps) t.fixedTime = t.time;  // too far behind: drop the backlog
  runStarts();

  rebuildOrder();
  for (std::size_t i = 0; i < order_.size(); ++i) {
    Component* c = order_[i];
    if (runsFrameCalls(*c)) c->update();
  }
  scheduler_->runPhase(WaitKind::Frame);

  // Delayed calls due this frame; a call added by one of them waits for the next frame.
  const std::size_t callCount = scheduler_->calls.size();
  for (std::size_t i = 0; i < callCount && i < scheduler_->calls.size(); ++i) {
    auto& call = scheduler_->calls[i];
    if (call.cancelled || t.time + kTimeEpsilon < call.due) continue;
    Component* target = call.target.get();
    if (!target || target->destroyPending()) {
      call.cancelled = true;
      continue;
    }
    if (call.repeat > 0) {
      call.due += call.repeat;
    } else {
      call.cancelled = true;
    }
    const std::string operation = call.operation;
    if (const OperationInfo* op = target->classInfo()->operation(operation)) op->call(*target, Value{});
  }
  std::erase_if(scheduler_->calls, [](const Scheduler::DelayedCall& c) { return c.cancelled; });

  for (auto& s : subsystems_) s->animate(t.deltaTime);
  rebuildOrder();
  for (std::size_t i = 0; i < order_.size(); ++i) {
    Component* c = order_[i];
    if (runsFrameCalls(*c)) c->lateUpdate();
  }
  for (auto& s : subsystems_) s->afterLateUpdate();
  stepAsyncLoad();
  for (auto& s : subsystems_) s->draw();
  scheduler_->runPhase(WaitKind::EndOfFrame);
  for (auto& s : subsystems_) s->endFrame();
  runDestruction();

  if (!pendingDirectLoad_.empty()) {
    const std::string name = std::move(pendingDirectLoad_);
    pendingDirectLoad_.clear();
    try {
      loadSceneNow(name);
    } catch (const ContentError& e) {
      log::error(std::string("scene \"") + name + "\" could not be loaded: " + e.what());
    }
  }
  if (asyncLoad_ && asyncLoad_->progress_ >= 0.9f && !asyncLoad_->done_ && asyncLoad_->step_ > 4) {
    auto load = asyncLoad_;
    asyncLoad_.reset();
    std::string name = load->scene_;
    swapScene(std::move(load->staged_), name);
    load->progress_ = 1.0f;
    load->done_ = true;
  }
  if (StoredSettings::dirty()) StoredSettings::save();
}

// ---------------------------------------------------------------- scenes

int BuildList::indexOf(const std::string& name) const {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

BuildList BuildList::load(const std::string& contentRoot) {
  const std::string path = contentRoot + "/build.json";
  DataDocument doc = DataDocument::load(path);
  BuildList list;
  DataNode scenes = doc.root()["scenes"];
  if (!scenes.isArray() || scenes.size() == 0) throw ContentError(path + ": \"scenes\" must list at least one scene file");
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    if (!scenes[i].isString()) throw ContentError(path + ": scene " + std::to_string(i) + " is not a file name");
    const std::string rel = scenes[i].asString();
    list.paths.push_back(rel);
    list.names.push_back(std::filesystem::path(rel).stem().string());
  }
  return list;
}

std::string World::resolveScenePath(const std::string& nameOrPath, std::string& nameOut) const {
  const int index = build_.indexOf(nameOrPath);
  if (index >= 0) {
    nameOut = build_.names[index];
    return Assets::path(build_.paths[index]);
  }
  // A file: an absolute path, or a path inside the content folder that does not lead out of it.
  if (nameOrPath.size() > 5 && nameOrPath.ends_with(".json")) {
    const std::filesystem::path file(nameOrPath);
    nameOut = file.stem().string();
    if (file.is_absolute()) return nameOrPath;
    if (*file.lexically_normal().begin() == "..")
      throw ContentError("the scene file \"" + excerpt(nameOrPath) + "\" is not inside the content folder");
    return Assets::path(nameOrPath);
  }
  throw ContentError("no scene called \"" + excerpt(nameOrPath) + "\" in the build list");
}

void World::swapScene(std::vector<std::unique_ptr<SceneObject>> newRoots, const std::string& name) {
  // The old scene goes first (disable and destroy calls), then the new one wakes.
  std::vector<SceneObject*> old;
  for (auto& r : roots_)
    if (!r->survivor_) old.push_back(r.get());
  for (SceneObject* o : old) destroyNow(*o, false);
  std::vector<SceneObject*> noParents;
  detachDestroyed(noParents, true);
  std::erase_if(destroyQueue_, [](const PendingDestroy& p) { return !p.target; });
  for (auto& s : subsystems_) s->sceneUnloading();
  activeScene_ = name;
  Journal::record(Journal::kSceneLoaded, name);
  adoptAll(std::move(newRoots), nullptr);
  for (auto& s : subsystems_) s->sceneChanged();
}

void World::loadSceneNow(const std::string& nameOrPath) {
  std::string name;
  const std::string path = resolveScenePath(nameOrPath, name);
  auto roots = buildSceneFile(path);  // throws before anything changes
  swapScene(std::move(roots), name);
}

void World::loadScene(const std::string& name) { pendingDirectLoad_ = name; }

void World::loadScene(int index) {
  if (index < 0 || index >= static_cast<int>(build_.names.size())) {
    log::error("no scene at build index " + std::to_string(index));
    return;
  }
  loadScene(build_.names[index]);
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(const std::string& name) {
  auto load = std::make_shared<SceneLoad>();
  load->scene_ = name;
  if (asyncLoad_) {
    log::warning("scene \"" + name + "\" asked for while \"" + asyncLoad_->scene_ + "\" is still loading");
    load->failed_ = true;
    load->done_ = true;
    return load;
  }
  try {
    load->path_ = resolveScenePath(name, load->scene_);
  } catch (const ContentError& e) {
    log::error(std::string("scene \"") + name + "\" could not be loaded: " + e.what());
    load->failed_ = true;
    load->done_ = true;
    return load;
  }
  asyncLoad_ = load;
  return load;
}

// Background loading in fixed steps, one per frame, so that every run is identical: the file is
// read and built on the first step, and progress then rises to 0.9 over the next three.
void World::stepAsyncLoad() {
  if (!asyncLoad_) return;
  SceneLoad& load = *asyncLoad_;
  ++load.step_;
  if (load.step_ == 1) {
    try {
      load.staged_ = buildSceneFile(load.path_);
    } catch (const ContentError& e) {
      log::error(std::string("scene \"") + load.scene_ + "\" could not be loaded: " + e.what());
      load.failed_ = true;
      load.done_ = true;
      asyncLoad_.reset();
      return;
    }
  }
  load.progress_ = std::min(0.9f, 0.225f * static_cast<float>(load.step_));
}

std::uint64_t World::stateHash() const {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) {
      h ^= p[i];
      h *= 1099511628211ull;
    }
  };
  auto mixFloat = [&](float f) {
    // Rounded so that the last bits of float noise do not matter.
    const auto q = static_cast<std::int64_t>(std::llround(static_cast<double>(f) * 10000.0));
    mix(&q, sizeof q);
  };
  forEachObject([&](SceneObject& o) {
    mix(o.name().data(), o.name().size());
    const char active = o.activeSelf() ? 1 : 0;
    mix(&active, 1);
    const Vec3 p = o.transform().position();
    const Quat q = o.transform().rotation();
    const Vec3 s = o.transform().lossyScale();
    for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z}) mixFloat(f);
  });
  return h;
}

}  // namespace engine
