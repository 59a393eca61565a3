/*
 * Owns the objects of a running game and advances them one frame at a time. Creation puts objects
 * in a list and holds back their activation while a build scope is open; Frame then moves the
 * clocks, steps physics, and runs starts, updates, timed calls and routines in a fixed order. Work
 * that arises during a phase is parked in a queue or a joining list, so hooks may create, destroy
 * or schedule without upsetting the walk that called them. Destruction has two stages: a flag set
 * at once, then a flush that runs the closing hooks and drops the scene's references.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

#include "engine/core/JobSystem.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
Scene*& CurrentScene() {
  static Scene* current = nullptr;
  return current;
}
constexpr double kMaxStepsSecondsPerFrame = 0.16;  // never spiral behind
// What a frame gives the jobs of a build without threads.
constexpr double kJobSecondsPerFrame = 0.002;

// A step of the clock as the decimal it was meant to be (0.01f is 0.0099999998):
// frames of a whole number of steps then leave no rounding behind.
double Seconds(float step) {
  // Keeps seven decimals: 0.02f is about 0.0199999996, which scales to 199999.996, rounds to
  // 200000 and comes back as 0.02.
  return std::round(static_cast<double>(step) * 1e7) / 1e7;
}
}  // namespace

Time& Time::Current() {
  static Time idle;
  Scene* scene = Scene::Current();
  return scene ? scene->time() : idle;
}

Scene::Scene(uint64_t seed) : random_(seed) {
  previousCurrent_ = CurrentScene();
  CurrentScene() = this;
}

// The flush comes before systems_ is cleared because OnDisable and OnDestroy run inside it. The
// previous scene becomes current again only if this one still is.
Scene::~Scene() {
  shuttingDown_ = true;
  // Objects go first (their components may still talk to the systems).
  for (const auto& o : objects_) {
    if (!o->destroyed_) MarkDestroyed(*o);
  }
  FlushDestroyed();
  routines_.clear();
  calls_.clear();
  systems_.clear();
  if (CurrentScene() == this) CurrentScene() = previousCurrent_;
}

Scene* Scene::Current() {
  return CurrentScene();
}
void Scene::MakeCurrent() {
  CurrentScene() = this;
}

// Creation numbers only rise, so objects_ stays in creation order. Inside a build scope the object
// is also noted weakly, and its lifecycle stays pending until the outermost scope closes.
void Scene::Register(std::shared_ptr<Object> object) {
  object->creationOrder_ = nextCreationOrder_++;
  objects_.push_back(object);
  if (buildDepth_ > 0) {
    pendingBuild_.push_back(object);
  } else {
    object->pendingLifecycle_ = false;
  }
}

Ref<Object> Scene::CreateObject(std::string name, const Ref<Object>& parent) {
  auto object = std::make_shared<Object>(*this, std::move(name));
  Register(object);
  if (parent) {
    object->transform_.SetParent(parent, false);
  }
  object->RefreshActiveInHierarchy();
  return Ref<Object>(object);
}

Ref<Object> Scene::Instantiate(const Template& tpl, Vec2 position, float rotation,
                               const Ref<Object>& parent) {
  Ref<Object> root;
  {
    // The inner Instantiate opens a second scope, whose closing only lowers the depth from 2 to 1.
    // Activation therefore waits for this scope to end, after the parent and pose are set, and the
    // hooks see the final placement.
    BuildScope scope(*this);
    root = Instantiate(tpl, {});
    if (!root) return root;
    root->transform().SetParent(parent, false);
    root->transform().SetPosition({position.x, position.y, root->transform().localPosition.z});
    root->transform().SetRotation(rotation);
  }
  return root;
}

Ref<Object> Scene::Instantiate(const Template& tpl, const Ref<Object>& parent) {
  if (!tpl) {
    Log::Error("Instantiate: empty template");
    return {};
  }
  BuildScope scope(*this);
  Ref<Object> root = tpl(*this);
  if (!root) {
    Log::Error("Instantiate: the template built nothing");
    return {};
  }
  if (parent) root->transform().SetParent(parent, false);
  return root;
}

void Scene::CloseBuildScope() {
  if (--buildDepth_ > 0) return;
  // The list is taken out before any hook runs, since a hook may open a scope of its own and fill
  // pendingBuild_ again.
  auto pending = std::move(pendingBuild_);
  pendingBuild_.clear();
  for (const auto& w : pending) {
    if (auto o = w.lock()) o->pendingLifecycle_ = false;
  }
  // Roots of the batch activate their hierarchy, parents before children. A
  // scene's build holds thousands of objects: the batch is looked up, not searched.
  std::unordered_set<const Object*> batch;
  for (const auto& w : pending) {
    if (auto o = w.lock()) batch.insert(o.get());
  }
  for (const auto& w : pending) {
    auto o = w.lock();
    if (!o || o->destroyed_) continue;
    Transform* parent = o->transform_.parentTransform();
    // Only objects whose parent lies outside the batch start a walk; the recursion reaches the
    // rest. If new A holds new B under an older P, A is activated here and B through A.
    if (!parent || !batch.count(&parent->object())) ActivateBuilt(*o);
  }
}

void Scene::ActivateBuilt(Object& root) {
  Transform* parent = root.transform_.parentTransform();
  root.activeInHierarchy_ =
      root.activeSelf_ && !root.destroyed_ && (!parent || parent->object().activeInHierarchy_);
  if (!root.activeInHierarchy_) return;
  root.RunActivation();
  // Checked again because the activation just run may have switched the object off or destroyed
  // it; its children are then left alone.
  if (!root.activeInHierarchy_) return;
  for (const auto& child : root.transform_.children()) ActivateBuilt(*child);
}

// A delay is counted on the scaled clock: at time 12 a delay of 0.5 falls due at 12.5. Zero or a
// negative delay marks the object now, and it stays allocated until the flush.
void Scene::Destroy(const Ref<Object>& object, float delay) {
  auto o = object.lock();
  if (!o || o->destroyed_) return;
  if (delay > 0) {
    timedDestroys_.push_back({o, time_.time + delay});
    return;
  }
  MarkDestroyed(*o);
}

void Scene::MarkDestroyed(Object& object) {
  if (object.destroyed_) return;
  // Setting the flag first makes a repeated request a no-op and hides the object from Find at
  // once. The queue holds a strong reference, and a parent is queued ahead of its children.
  object.destroyed_ = true;
  destroyQueue_.push_back(object.shared_from_this());
  for (const auto& child : object.transform_.children()) MarkDestroyed(*child);
}

void Scene::FlushDestroyed() {
  // Closing hooks may destroy further objects, which land in the emptied queue and are handled by
  // another pass.
  while (!destroyQueue_.empty()) {
    auto batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (const auto& o : batch) {
      for (size_t i = 0; i < o->components_.size(); ++i) {
        auto c = o->components_[i];
        if (c->onEnableCalled_) {
          // Cleared before the call, so OnDisable cannot be run a second time for the same
          // enabling.
          c->onEnableCalled_ = false;
          c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
      }
      o->activeInHierarchy_ = false;
      if (Transform* parent = o->transform_.parentTransform()) {
        parent->DetachChild(*o);
      }
    }
    // This also drops objects that the hooks above have just marked. The destroy queue keeps those
    // alive until the next pass runs their own hooks.
    std::erase_if(objects_, [](const std::shared_ptr<Object>& o) { return o->destroyed_; });
    // The test reads the owner through the component, so the lists are pruned while the batch
    // still keeps those owners alive.
    const auto gone = [](const std::shared_ptr<Component>& c) { return c->owner_->destroyed_; };
    std::erase_if(joining_, gone);
    std::erase_if(updaters_, gone);
    std::erase_if(fixedUpdaters_, gone);
    std::erase_if(drawables_, gone);
    // Components must not outlive a scene that is going away: break the links now.
    for (const auto& o : batch) o->components_.clear();
  }
}

Ref<Object> Scene::Find(std::string_view name, bool includeInactive) const {
  for (const auto& o : objects_) {
    if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy_)) continue;
    if (o->name == name) return Ref<Object>(o);
  }
  return {};
}

// A negative delay counts as zero. The running order number settles which of two calls due at the
// same moment goes first.
void Scene::ScheduleCall(Component& c, std::string_view name, float seconds) {
  calls_.push_back(
      {c.weak_from_this(), std::string(name), time_.time + std::max(0.0f, seconds), callOrder_++});
}

// An empty name cancels all of the component's pending calls. Entries whose target is gone are
// swept out along the way.
void Scene::CancelCalls(const Component& c, std::string_view name) {
  std::erase_if(calls_, [&](const TimedCall& call) {
    auto t = call.target.lock();
    return !t || (t.get() == &c && (name.empty() || call.name == name));
  });
}

bool Scene::HasCall(const Component& c, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const TimedCall& call) {
    return call.target.lock().get() == &c && call.name == name;
  });
}

// With calls due at 5.0 and 6.0 and the clock at 4.75, the result is 0.25. It can be negative
// between the clock's advance and the timed call phase of the same frame.
std::optional<double> Scene::SecondsToCall(const Component& c, std::string_view name) const {
  std::optional<double> soonest;
  for (const TimedCall& call : calls_) {
    if (call.target.lock().get() != &c || call.name != name) continue;
    const double in = call.due - time_.time;
    if (!soonest || in < *soonest) soonest = in;
  }
  return soonest;
}

RoutineId Scene::AddRoutine(Component& owner, Routine routine, std::string name) {
  const RoutineId id = nextRoutineId_++;
  routine.Step(time_.time);  // runs up to its first wait
  // A routine that finishes without waiting is never stored; its id is still returned but matches
  // nothing.
  if (!routine.done()) {
    routines_.push_back({owner.weak_from_this(), std::move(name), id, std::move(routine)});
  }
  return id;
}

// A nonzero id selects by id alone; with id 0 the name decides, and an empty name takes all of the
// owner's routines. Entries are only flagged, because RunRoutines may be walking the vector by
// index.
void Scene::StopRoutines(const Component& owner, std::string_view name, RoutineId id) {
  for (auto& r : routines_) {
    if (r.owner.lock().get() != &owner) continue;
    if ((id != 0 && r.id == id) || (id == 0 && (name.empty() || r.name == name))) {
      r.stopped = true;
      r.routine = Routine();  // removed after the routine phase
    }
  }
}

void Scene::RunStarts() {
  // Repeats until nothing is pending, so components that join the list during a Start are started
  // in the same call.
  while (!pendingStart_.empty()) {
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (const auto& w : batch) {
      auto c = w.lock();
      if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

// With a physics step of 0.01, one step taken since the last FixedUpdate and 0.004 gathered, the
// backlog is 0.014.
double Scene::fixedStepBacklog() const {
  return physicsAccumulator_ + physicsStepsInFixedStep_ * Seconds(time_.physicsDeltaTime);
}

void Scene::RunFixedSteps() {
  if (!(time_.fixedDeltaTime > 0)) time_.fixedDeltaTime = static_cast<float>(Time::kFixedDeltaTime);
  if (!(time_.physicsDeltaTime > 0) || time_.physicsDeltaTime > time_.fixedDeltaTime) {
    time_.physicsDeltaTime = time_.fixedDeltaTime;
  }
  const double physics = Seconds(time_.physicsDeltaTime), fixed = Seconds(time_.fixedDeltaTime);
  // A fixed step of 0.02 over a physics step of 0.01 gives a FixedUpdate after every second
  // physics step. The cap rounds up: a physics step of 0.05 allows ceil(3.2) = 4 steps in a frame.
  const int perFixedStep = std::max(1, static_cast<int>(std::lround(fixed / physics)));
  const int maxSteps = static_cast<int>(std::ceil(kMaxStepsSecondsPerFrame / physics));
  const float frameDelta = time_.deltaTime;
  physicsAccumulator_ += scaledDelta_;
  int steps = 0;
  // A small tolerance keeps frames of a whole number of steps landing on them despite rounding.
  while (physicsAccumulator_ >= physics - 1e-6 && steps < maxSteps) {
    physicsAccumulator_ -= physics;
    ++steps;
    time_.inFixedStep = true;
    // Code run inside a step reads the step's length as deltaTime; the frame's own value is put
    // back after each step.
    time_.deltaTime = time_.physicsDeltaTime;
    // By index: a system may be created while another one runs (first physics object).
    for (size_t i = 0; i < systems_.size(); ++i)
      systems_[i]->FixedStep(*this, time_.physicsDeltaTime);
    if (++physicsStepsInFixedStep_ >= perFixedStep) {
      physicsStepsInFixedStep_ = 0;
      time_.deltaTime = time_.fixedDeltaTime;
      RunStarts();
      MergeJoining();
      for (const auto& c : fixedUpdaters_) {
        if (c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
      }
    }
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
  }
  // At the cap the remaining time is dropped, so after a long frame the game slows down instead of
  // owing ever more steps.
  if (steps == maxSteps) physicsAccumulator_ = 0;
}

void Scene::MergeJoining() {
  if (joining_.empty()) return;
  const auto before = [](const std::shared_ptr<Component>& a, const std::shared_ptr<Component>& b) {
    const uint64_t oa = a->owner_->creationOrder_, ob = b->owner_->creationOrder_;
    return oa != ob ? oa < ob : a->slot_ < b->slot_;
  };
  auto join = [&](std::vector<std::shared_ptr<Component>>& list, uint8_t hook) {
    // The part before `middle` is already sorted, so only the newcomers are sorted and then
    // merged. Creation orders 1, 4, 9 joined by 7, 3 become 1, 3, 4, 7, 9.
    const auto middle = static_cast<std::ptrdiff_t>(list.size());
    for (const auto& c : joining_) {
      if (c->hooks_ & hook) list.push_back(c);
    }
    std::sort(list.begin() + middle, list.end(), before);
    std::inplace_merge(list.begin(), list.begin() + middle, list.end(), before);
  };
  join(updaters_, Component::kUpdateHook);
  join(fixedUpdaters_, Component::kFixedUpdateHook);
  join(drawables_, Component::kDrawHook);
  joining_.clear();
}

// Merging first lets components made since the last update appear. The result is the live list,
// which later merges and flushes change.
const std::vector<std::shared_ptr<Component>>& Scene::Drawables() {
  MergeJoining();
  return drawables_;
}

void Scene::NumberHierarchy() {
  // The creation counter is compared as well as the version, so a newly created object also forces
  // a new numbering.
  if (numberedAtVersion_ == hierarchyVersion_ && numberedAtCreation_ == nextCreationOrder_) return;
  numberedAtVersion_ = hierarchyVersion_;
  numberedAtCreation_ = nextCreationOrder_;
  uint32_t next = 0;
  const std::function<void(Object&)> visit = [&](Object& o) {
    o.preorder_ = next++;
    for (const auto& child : o.transform_.children_) {
      if (auto c = child.lock()) visit(*c);
    }
    // A subtree covers the numbers from preorder_ up to but not including subtreeEnd_. A root with
    // two leaves gets 0 to 3, its leaves 1 to 2 and 2 to 3.
    o.subtreeEnd_ = next;
  };
  for (const auto& o : objects_) {
    if (o->transform_.parent_.expired()) visit(*o);
  }
}

void Scene::RunUpdates() {
  RunStarts();
  MergeJoining();
  for (const auto& c : updaters_) {
    if (c->started_ && c->isActiveAndEnabled()) c->Update();
  }
}

void Scene::RunTimedCalls() {
  const uint64_t lastOrder = callOrder_;
  std::vector<TimedCall> due;
  // Due calls are moved out before any of them runs, so a call scheduled by an operation waits for
  // the next frame even with no delay.
  std::erase_if(calls_, [&](TimedCall& call) {
    if (call.target.expired()) return true;
    if (call.due > time_.time + 1e-6 || call.order >= lastOrder) return false;
    due.push_back(std::move(call));
    return true;
  });
  std::sort(due.begin(), due.end(), [](const TimedCall& a, const TimedCall& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (const auto& call : due) {
    auto target = call.target.lock();
    // An earlier call of this batch may have destroyed the target, hence the check just before
    // each call.
    if (!target || !target->owner_ || target->owner_->destroyed()) continue;
    target->CallOperation(call.name);
  }

  std::vector<std::shared_ptr<Object>> toDestroy;
  std::erase_if(timedDestroys_, [&](const TimedDestroy& d) {
    auto o = d.target.lock();
    if (!o) return true;
    if (d.due > time_.time + 1e-6) return false;
    toDestroy.push_back(o);
    return true;
  });
  // Timed destroys follow the timed calls, so a call due at the same moment as its object's
  // destruction still runs.
  for (const auto& o : toDestroy) MarkDestroyed(*o);
}

void Scene::RunRoutines() {
  // The count is fixed up front: routines added during the walk have already run to their first
  // wait and are next stepped in a later frame.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    auto owner = routines_[i].owner.lock();
    if (routines_[i].stopped) continue;
    if (!owner || !owner->isActiveAndEnabled()) {
      // An inactive or disabled owner ends its routine for good; it is not paused.
      routines_[i].stopped = true;
      routines_[i].routine = Routine();
      continue;
    }
    // Step may start new routines and grow the vector: move the routine out meanwhile.
    Routine r = std::move(routines_[i].routine);
    r.Step(time_.time);
    // A routine that stops itself resets only the emptied slot, so its frame survives until Step
    // returns. The flag then keeps it from being stored again, and `r` destroys it.
    if (!routines_[i].stopped) routines_[i].routine = std::move(r);
  }
  std::erase_if(routines_, [](const RunningRoutine& r) { return r.stopped || r.routine.done(); });
}

void Scene::Frame(double unscaledDelta) {
  MakeCurrent();
  // At timeScale 0.5 a frame of 0.02 real seconds advances the game by 0.01. At 0 no game time is
  // gathered for physics, but updates still run with a zero deltaTime.
  const double scaled = unscaledDelta * time_.timeScale;
  time_.unscaledDeltaTime = static_cast<float>(unscaledDelta);
  time_.unscaledTime += unscaledDelta;
  time_.deltaTime = static_cast<float>(scaled);
  time_.time += scaled;
  scaledDelta_ = scaled;
  framePart_ = FramePart::Early;
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnInput(*this);
  // The list is swapped out first, so an action queued by another action waits for the next frame.
  for (const auto& action : std::exchange(inputActions_, {})) action();
  RunStarts();
  RunFixedSteps();
  framePart_ = FramePart::Late;
  RunUpdates();
  RunTimedCalls();
  RunRoutines();
  FlushDestroyed();
  framePart_ = FramePart::Between;
  JobSystem::Shared().Pump(kJobSecondsPerFrame);
  ++time_.frameCount;
  input_.EndFrame();
}

}  // namespace engine
