#pragma once
// The scene owns every object and runs the frame:
//   input -> physics steps (physics, contacts; FixedUpdate after those that
//   end a fixed step) -> Start/Update ->
//   timed calls and routines that are due -> destroy queue.
// Drawing is the app's business, after Frame() returns.
//
// Actions asked for between frames in a player's stead (the built-in player's
// click, a recorded run's press) wait for the next frame and run after its
// input, at the moment a finger's click would come.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/ScreenShape.h"
#include "engine/core/Time.h"

namespace engine {

// A template builds a fresh object hierarchy and returns its root.
using Template = std::function<Ref<Object>(Scene&)>;

// Engine services that take part in the frame (physics, interface input).
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  virtual void OnInput(Scene&) {}
  virtual void FixedStep(Scene&, float /*dt*/) {}
};

class Scene {
 public:
  explicit Scene(uint64_t seed = 1);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene being run; set by the constructor, cleared by the destructor.
  static Scene* Current();
  void MakeCurrent();
  bool shuttingDown() const { return shuttingDown_; }

  Ref<Object> CreateObject(std::string name, const Ref<Object>& parent = {});
  // Builds a template and places its root at a world pose under `parent`.
  Ref<Object> Instantiate(const Template& tpl, Vec2 position, float rotation,
                          const Ref<Object>& parent = {});
  // Builds a template under `parent`, keeping the pose the template gave its root.
  Ref<Object> Instantiate(const Template& tpl, const Ref<Object>& parent = {});
  // Destroys at the end of this frame, or `delay` scaled seconds from now.
  void Destroy(const Ref<Object>& object, float delay = 0);

  // While a build scope is open, new objects wait: their Awake/OnEnable run
  // when the outermost scope closes, after the builder wired its references.
  class BuildScope {
   public:
    explicit BuildScope(Scene& s) : scene_(s) { ++scene_.buildDepth_; }
    ~BuildScope() { scene_.CloseBuildScope(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Scene& scene_;
  };

  // Runs one frame of `unscaledDelta` real seconds.
  void Frame(double unscaledDelta);
  // Runs `action` in the next frame, right after the systems have taken its input.
  void AtNextInput(std::function<void()> action) { inputActions_.push_back(std::move(action)); }

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  // Which part of a frame runs: its input and physics steps (Early), its
  // updates to its end (Late), or none (Between frames).
  enum class FramePart { Between, Early, Late };
  FramePart framePart() const { return framePart_; }
  // Scaled seconds gathered towards the next fixed step (FixedUpdate) and
  // towards the next physics step (0 to just under the step).
  double fixedStepBacklog() const;
  double physicsStepBacklog() const { return physicsAccumulator_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  // The screen the scene is shown on: its drawing backend sets it each frame.
  const ScreenShape& screen() const { return screen_; }
  void SetScreen(const ScreenShape& shape) { screen_ = shape; }

  template <class S>
  S& System() {
    for (auto& s : systems_) {
      if (auto* found = dynamic_cast<S*>(s.get())) return *found;
    }
    systems_.push_back(std::make_unique<S>(*this));
    return static_cast<S&>(*systems_.back());
  }
  template <class S>
  S* FindSystem() const {
    for (auto& s : systems_) {
      if (auto* found = dynamic_cast<S*>(s.get())) return found;
    }
    return nullptr;
  }

  // Counts changes of parents and children anywhere in the scene (and of
  // what the hierarchy means, such as a new canvas), so that systems can keep
  // what they derive from the hierarchy until it changes.
  uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  void NoteHierarchyChanged() { ++hierarchyVersion_; }
  // Numbers every object in a depth-first walk (Object::preorder) when the
  // hierarchy changed since the last numbering.
  void NumberHierarchy();

  // Components whose class is a Drawable, in object creation order, then
  // their place on the object (destroyed ones are gone after their frame).
  const std::vector<std::shared_ptr<Component>>& Drawables();

  // Live objects in creation order (destroyed ones are gone after their frame).
  const std::vector<std::shared_ptr<Object>>& objects() const { return objects_; }
  Ref<Object> Find(std::string_view name, bool includeInactive = false) const;
  template <class T>
  Ref<T> FindObjectOfType(bool includeInactive = false) const {
    for (const auto& o : objects_) {
      if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy_)) continue;
      if (auto r = o->GetRef<T>()) return r;
    }
    return {};
  }

  // Timed calls (used by Component::Invoke).
  void ScheduleCall(Component& c, std::string_view name, float seconds);
  void CancelCalls(const Component& c, std::string_view name);
  bool HasCall(const Component& c, std::string_view name) const;
  // Scaled seconds until the first timed call of `name` on `c`, if one is pending.
  std::optional<double> SecondsToCall(const Component& c, std::string_view name) const;
  RoutineId AddRoutine(Component& owner, Routine routine, std::string name);
  void StopRoutines(const Component& owner, std::string_view name, RoutineId id);

 private:
  friend class Object;
  friend class Component;
  friend class Transform;
  struct TimedCall {
    std::weak_ptr<Component> target;
    std::string name;
    double due;
    uint64_t order;
  };
  struct TimedDestroy {
    std::weak_ptr<Object> target;
    double due;
  };
  struct RunningRoutine {
    std::weak_ptr<Component> owner;
    std::string name;
    RoutineId id;
    Routine routine;
    bool stopped = false;
  };

  void Register(std::shared_ptr<Object> object);
  void CloseBuildScope();
  void ActivateBuilt(Object& root);
  void MarkDestroyed(Object& object);
  void RunStarts();
  // Components made since the last call join the lists of those with hooks.
  void MergeJoining();
  void RunFixedSteps();
  void RunUpdates();
  void RunTimedCalls();
  void RunRoutines();
  void FlushDestroyed();

  Time time_;
  Random random_;
  Input input_;
  ScreenShape screen_;
  std::vector<std::shared_ptr<Object>> objects_;
  std::vector<std::weak_ptr<Object>> pendingBuild_;
  std::vector<std::weak_ptr<Component>> pendingStart_;
  // Components whose class overrides Update or FixedUpdate, in the order the
  // frame calls them (object creation, then place on the object); new ones
  // wait in joining_ so that a list never grows while it is walked.
  std::vector<std::shared_ptr<Component>> joining_;
  std::vector<std::shared_ptr<Component>> updaters_;
  std::vector<std::shared_ptr<Component>> fixedUpdaters_;
  std::vector<std::shared_ptr<Component>> drawables_;
  // What the last numbering of the hierarchy saw.
  uint64_t numberedAtVersion_ = ~uint64_t{0};
  uint64_t numberedAtCreation_ = 0;
  std::vector<std::shared_ptr<Object>> destroyQueue_;
  std::vector<TimedCall> calls_;
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<RunningRoutine> routines_;
  std::vector<std::unique_ptr<SceneSystem>> systems_;
  std::vector<std::function<void()>> inputActions_;
  double physicsAccumulator_ = 0;
  int physicsStepsInFixedStep_ = 0;  // physics steps since the last FixedUpdate
  double scaledDelta_ = 0;
  uint64_t callOrder_ = 0;
  uint64_t hierarchyVersion_ = 0;
  uint64_t nextCreationOrder_ = 0;
  RoutineId nextRoutineId_ = 1;
  int buildDepth_ = 0;
  bool shuttingDown_ = false;
  FramePart framePart_ = FramePart::Between;
  Scene* previousCurrent_ = nullptr;
};

}  // namespace engine
