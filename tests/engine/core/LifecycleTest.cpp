/*
 * Pins down the order in which a Scene calls its components' lifecycle methods. Recorder
 * components append the object's name and the call to a shared log, and each test compares that
 * log with the exact sequence expected. Tests build objects, step the scene with Frame, and often
 * clear the log first so that only the calls of interest remain. Frame lengths matter: 0.02 s
 * holds a fixed step, while a first frame of 0.01 s does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {
namespace {

// Records every lifecycle call with the object's name.
struct Recorder : Component {
  explicit Recorder(std::vector<std::string>* log) : log_(log) {}
  void Awake() override { Add("Awake"); }
  void OnEnable() override { Add("OnEnable"); }
  void Start() override { Add("Start"); }
  void Update() override { Add("Update"); }
  void FixedUpdate() override { Add("FixedUpdate"); }
  void OnDisable() override { Add("OnDisable"); }
  void OnDestroy() override { Add("OnDestroy"); }
  void Add(const std::string& what) { log_->push_back(object().name + "." + what); }
  std::vector<std::string>* log_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;  // outlives the scene, whose teardown still logs
  Scene scene;

  // An empty parent makes a root object. On an active object, AddComponent runs Awake and OnEnable
  // at once, so the log may already hold entries when Make returns.
  Ref<Object> Make(const std::string& name, const Ref<Object>& parent = {}) {
    auto o = scene.CreateObject(name, parent);
    o->AddComponent<Recorder>(&log);
    return o;
  }
};

TEST_F(LifecycleTest, FirstFrameRunsAwakeEnableStartFixedThenUpdate) {
  Make("a");
  scene.Frame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate",
                                           "a.Update"}));
}

TEST_F(LifecycleTest, BuiltHierarchyAwakesAfterTheBuilderWiredIt) {
  Template tpl = [&](Scene& s) {
    auto root = s.CreateObject("root");
    root->AddComponent<Recorder>(&log);
    auto child = s.CreateObject("child", root);
    child->AddComponent<Recorder>(&log);
    log.push_back("built");
    return root;
  };
  // Instantiate holds back Awake until the builder returns, so components can rely on the whole
  // hierarchy being wired. Each object is then awakened and enabled before its child is.
  scene.Instantiate(tpl, {1, 2}, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"built", "root.Awake", "root.OnEnable", "child.Awake",
                                           "child.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveParentHoldsBackChildrenUntilActivated) {
  auto parent = Make("p");
  parent->SetActive(false);
  log.clear();
  auto child = Make("c", parent);
  EXPECT_FALSE(child->activeInHierarchy());
  scene.Frame(0.01f);
  EXPECT_TRUE(log.empty());
  parent->SetActive(true);
  // The parent woke when it was made and Awake runs once, so it only gets OnEnable. The child was
  // added under an inactive parent and gets its first Awake here.
  EXPECT_EQ(log, (std::vector<std::string>{"p.OnEnable", "c.Awake", "c.OnEnable"}));
  log.clear();
  parent->SetActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndTakesChildren) {
  auto parent = Make("p");
  auto child = Make("c", parent);
  scene.Frame(0.01f);
  log.clear();
  scene.Destroy(parent);
  EXPECT_TRUE(parent);  // still answers this frame
  EXPECT_TRUE(parent->destroyed());
  scene.Frame(0.01f);
  // The parent is finished completely before its child, and each is disabled before it is
  // destroyed.
  EXPECT_EQ(log,
            (std::vector<std::string>{"p.OnDisable", "p.OnDestroy", "c.OnDisable", "c.OnDestroy"}));
  EXPECT_FALSE(parent);
  EXPECT_FALSE(child);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledTime) {
  auto o = Make("o");
  scene.Destroy(o, 0.05f);
  // Four frames reach 0.04 s, short of the 0.05 s delay; the fifth completes it.
  for (int i = 0; i < 4; ++i) scene.Frame(0.01f);
  EXPECT_TRUE(o);
  scene.Frame(0.01f);
  EXPECT_FALSE(o);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdates) {
  auto o = Make("o");
  scene.Frame(0.01f);
  o->GetComponent<Recorder>()->SetEnabled(false);
  // Clears the OnDisable that SetEnabled has just logged, along with the start-up calls.
  log.clear();
  // Long enough for a fixed step, so both FixedUpdate and Update would show up if they were still
  // called.
  scene.Frame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{}));
}

// Update through a base class; FixedUpdate alone.
struct InheritsUpdate : Recorder {
  using Recorder::Recorder;
};
// Overrides FixedUpdate alone, so it must appear in the fixed pass and add nothing to the update
// pass.
struct OnlyFixed : Component {
  explicit OnlyFixed(std::vector<std::string>* log) : log_(log) {}
  void FixedUpdate() override { log_->push_back(object().name + ".Fixed"); }
  std::vector<std::string>* log_;
};

TEST_F(LifecycleTest, UpdatesRunInObjectCreationThenComponentOrderHoweverTheyJoined) {
  auto first = scene.CreateObject("first");
  auto second = Make("second");
  // Added after second already has its Recorder, yet first was created earlier and so must run
  // earlier.
  first->AddComponent<InheritsUpdate>(&log);
  first->AddComponent<OnlyFixed>(&log);
  scene.Frame(0.01f);  // Start, no step yet
  second->AddComponent<OnlyFixed>(&log);
  auto third = Make("third");
  // Removing an object from the middle must not disturb the order of those that remain.
  scene.Destroy(second);
  scene.Frame(0.01f);  // the destroyed object still runs this frame
  log.clear();
  scene.Frame(0.02f);
  // The fixed pass covers all objects before any Update runs. Within first, the Recorder comes
  // before OnlyFixed because it was added first.
  EXPECT_EQ(log, (std::vector<std::string>{"first.FixedUpdate", "first.Fixed", "third.FixedUpdate",
                                           "first.Update", "third.Update"}));
}

}  // namespace
}  // namespace engine
