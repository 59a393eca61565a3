/*
 * Plays clips on a small tree of objects and checks the pose and the events that come out. Clips
 * are added to an Animator as named states; Play starts one, and each scene frame moves it on,
 * writes its tracks to the objects their paths name, and calls the operations its events name on
 * the object's components. The Receiver records those calls in a list that the fixture declares
 * before the scene, so the list is still there while the scene is torn down. Time passes in frames
 * of 0.01 s unless a test wants one long frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Tint.h"
#include "engine/platform/PlatformTestSupport.h"

namespace engine {
namespace {

using testing::LogRecorder;

// Answers the operations that the clips' events call, into a log the test owns.
struct Receiver : Component {
  explicit Receiver(std::vector<std::string>* calls) : calls_(calls) {}
  void Mark(std::string what) { calls_->push_back(what); }
  // Records the call before it switches the object off, so the log shows the event even though
  // nothing more may run on the object.
  void Hide() {
    calls_->push_back("Hide");
    object().SetActive(false);
  }
  void Kill() {
    calls_->push_back("Kill");
    // Destroys the very object whose animator is calling, which is the hard case for event
    // dispatch.
    scene().Destroy(object().ref());
  }
  void PlayOther() {
    calls_->push_back("PlayOther");
    object().GetComponent<Animator>()->Play("Other");
  }
  // The strings are the names that clip events use. The table is built once for the type and
  // linked to the base table, so the operations of Component stay reachable.
  const OperationTable& Operations() const override {
    static const OperationTable table =
        OperationTable::Of<Receiver>({{"Mark", Op(&Receiver::Mark)},
                                      {"Hide", Op(&Receiver::Hide)},
                                      {"Kill", Op(&Receiver::Kill)},
                                      {"PlayOther", Op(&Receiver::PlayOther)}},
                                     &Component::Operations());
    return table;
  }
  std::vector<std::string>* calls_;
};

struct TintProbe : Component, Tintable {
  Color color;
  Color tint() const override { return color; }
  void SetTint(Color c) override { color = c; }
};

class AnimatorTest : public ::testing::Test {
 protected:
  std::vector<std::string> calls;  // outlives the scene
  Scene scene;
  // The chain Popup, Panel, Label gives the track paths used below: "" is the object with the
  // animator, "Panel/Label" the grandchild.
  Ref<Object> root = scene.CreateObject("Popup");
  Ref<Object> panel = scene.CreateObject("Panel", root);
  Ref<Object> label = scene.CreateObject("Label", panel);
  Receiver& receiver = root->AddComponent<Receiver>(&calls);
  Animator& animator = root->AddComponent<Animator>();

  void Run(double seconds) {
    // Rounds because the division can land just under a whole number, and cutting it off would
    // lose a frame.
    for (long i = std::lround(seconds / 0.01); i > 0; --i) scene.Frame(0.01);
  }
  float RootRotation() const { return root->transform().localRotation; }
};

TEST_F(AnimatorTest, EndEventFiresOnceAndTheLastFrameHolds) {
  animator.AddState(Clip("Out", 0.2f)
                        .Position("", {{0, {0, 0}}, {0.2f, {1, 2}}})
                        .Event(0.2f, "Mark", std::string("end")));
  animator.Play("Out");
  Run(0.1);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(animator.IsPlaying());
  EXPECT_NEAR(animator.normalizedTime(), 0.5f, 1e-4);
  // Goes well past the end at 0.2, so an event that fired on every frame after the end would show
  // up more than once.
  Run(0.5);
  EXPECT_EQ(calls, std::vector<std::string>{"end"});
  EXPECT_FALSE(animator.IsPlaying());
  EXPECT_EQ(animator.currentState(), "Out");
  EXPECT_EQ(animator.normalizedTime(), 1.0f);
  EXPECT_EQ(root->transform().localPosition, Vec3(1, 2));
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventsOnEveryPass) {
  animator.AddState(Clip("Pulse", 0.1f)
                        .Loop()
                        .Event(0, "Mark", std::string("start"))
                        .Event(0.05f, "Mark", std::string("mid"))
                        .Event(0.1f, "Mark", std::string("end")));
  animator.Play("Pulse");
  EXPECT_EQ(calls, std::vector<std::string>{"start"}) << "an event at 0 fires as the state starts";
  // Two full passes end exactly on a boundary, where the "end" of one pass comes first and then
  // the "start" of the next, which is why the list closes with "start".
  Run(0.2);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"start", "mid", "end", "start", "mid", "end", "start"}));
  calls.clear();
  // Moves from 0.2 to 0.45: mid at 0.25, end and start at 0.3, mid at 0.35, end and start at 0.4,
  // mid at 0.45. The normalized time counts whole passes too, 0.45 / 0.1 = 4.5.
  scene.Frame(0.25);  // one long frame crosses several passes
  EXPECT_EQ(calls, (std::vector<std::string>{"mid", "end", "start", "mid", "end", "start", "mid"}));
  EXPECT_TRUE(animator.IsPlaying());
  EXPECT_NEAR(animator.normalizedTime(), 4.5f, 1e-3);
}

TEST_F(AnimatorTest, PlayRestartsTheStateFromItsFirstFrame) {
  animator.AddState(Clip("In", 0.5f)
                        .Scale("", {{0, {0.5f, 0.5f}}, {0.5f, {1, 1}}})
                        .Event(0, "Mark", std::string("begin")));
  animator.Play("In");
  Run(0.3);
  // 0.3 of 0.5 s is 0.6 of the way from 0.5 to 1, so 0.5 + 0.5 x 0.6 = 0.8.
  EXPECT_NEAR(root->transform().localScale.x, 0.8f, 1e-4);
  animator.Play("In");
  EXPECT_EQ(animator.stateTime(), 0);
  EXPECT_EQ(root->transform().localScale, (Vec2{0.5f, 0.5f})) << "applied at once, not next frame";
  EXPECT_EQ(calls, (std::vector<std::string>{"begin", "begin"}));
}

TEST_F(AnimatorTest, UnknownStateIsLoggedAndChangesNothing) {
  animator.AddState(Clip("1", 1).Loop().Rotation("", {{0, 0}, {1, 360}}));
  animator.Play("1");
  Run(0.2);
  const double time = animator.stateTime();
  const float rotation = RootRotation();
  LogRecorder log;
  animator.Play("Nope");
  EXPECT_TRUE(log.Contains(LogKind::Error, "\"Nope\""));
  EXPECT_EQ(animator.currentState(), "1");
  EXPECT_TRUE(animator.IsPlaying());
  EXPECT_EQ(animator.stateTime(), time);
  EXPECT_EQ(RootRotation(), rotation);
  Run(0.1);
  // The failed Play cost no time: 0.2 + 0.1 s at 360 degrees a second is 108.
  EXPECT_NEAR(RootRotation(), 108, 1e-3);
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesAndScalesPlayback) {
  animator.AddState(Clip("1", 1)
                        .Loop()
                        .Rotation("", {{0, 0}, {1, 360}})
                        .Event(0.5f, "Mark", std::string("half")));
  animator.Play("1");
  Run(0.1);
  scene.time().timeScale = 0;
  // A second of frames that, if it counted, would pass the event at 0.5 and add a whole turn to
  // the 36 degrees.
  Run(1);
  EXPECT_NEAR(RootRotation(), 36, 1e-3);
  EXPECT_TRUE(calls.empty());
  scene.time().timeScale = 0.5f;
  // At half speed 0.2 s counts as 0.1 s, which adds 36 degrees to the 36 already there.
  Run(0.2);
  EXPECT_NEAR(RootRotation(), 72, 1e-3);
}

TEST_F(AnimatorTest, DisabledOrStoppedAnimatorKeepsItsPose) {
  animator.AddState(Clip("1", 1)
                        .Loop()
                        .Rotation("", {{0, 0}, {1, 360}})
                        .Event(0.5f, "Mark", std::string("half")));
  animator.Play("1");
  Run(0.1);
  animator.SetEnabled(false);
  // Long enough to pass the event at 0.5 and make a full turn, if a disabled animator still kept
  // time.
  Run(1);
  EXPECT_NEAR(RootRotation(), 36, 1e-3);
  EXPECT_TRUE(calls.empty());
  animator.SetEnabled(true);
  EXPECT_EQ(animator.currentState(), "1");
  Run(0.1);
  EXPECT_NEAR(RootRotation(), 72, 1e-3) << "re-enabling resumes, it does not restart";

  animator.Stop();
  Run(1);
  EXPECT_FALSE(animator.IsPlaying());
  EXPECT_NEAR(RootRotation(), 72, 1e-3);
  EXPECT_TRUE(calls.empty());
}

TEST_F(AnimatorTest, DefaultStatePlaysAtEveryActivationUnlessAStateWasPlayedWhileInactive) {
  animator.AddState(Clip("Idle", 1).Loop().Rotation("", {{0, 0}, {1, 10}}));
  animator.AddState(Clip("Fire", 0.4f).Position("", {{0, {0, -1}}, {0.4f, {0, 0}}}));
  animator.SetDefaultState("Idle");
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ(animator.currentState(), "Idle");

  animator.Play("Fire");
  Run(0.1);
  root->SetActive(false);
  root->SetActive(true);
  // Coming back to life drops the state that was playing and starts the default one from 0.
  EXPECT_EQ(animator.currentState(), "Idle");
  EXPECT_EQ(animator.stateTime(), 0);

  root->SetActive(false);
  // A position that no clip here produces, so any pose written while the object is inactive would
  // be noticed.
  root->transform().localPosition = {5, 5};
  animator.Play("Fire");
  EXPECT_EQ(root->transform().localPosition, Vec3(5, 5)) << "an inactive object is not posed";
  root->SetActive(true);
  EXPECT_EQ(animator.currentState(), "Fire");
  EXPECT_EQ(root->transform().localPosition, Vec3(0, -1)) << "posed as it becomes active";
}

TEST_F(AnimatorTest, StatePlayedByATemplateBuilderStartsOnceTheObjectIsLive) {
  // Reports whether its Awake ran before the event reached it, so the log tells a call that came
  // too early from a proper one.
  struct AwakeCheck : Component {
    explicit AwakeCheck(std::vector<std::string>* calls) : calls_(calls) {}
    void Awake() override { awake = true; }
    void Begin() { calls_->push_back(awake ? "begin-awake" : "begin-asleep"); }
    const OperationTable& Operations() const override {
      static const OperationTable table = OperationTable::Of<AwakeCheck>(
          {{"Begin", Op(&AwakeCheck::Begin)}}, &Component::Operations());
      return table;
    }
    std::vector<std::string>* calls_;
    bool awake = false;
  };
  Template coin = [this](Scene& s) {
    auto o = s.CreateObject("Coin");
    auto& anim = o->AddComponent<Animator>();
    anim.AddState(Clip("Spin", 1).Scale("", {{0, {0.5f, 0.5f}}, {1, {1, 1}}}).Event(0, "Begin"));
    // At this point the component that answers "Begin" does not exist yet, so an event fired at
    // once would find no receiver.
    anim.Play("Spin");
    o->AddComponent<AwakeCheck>(&calls);  // added after the animator, wired by the builder
    return o;
  };
  auto made = scene.Instantiate(coin, {0, 0}, 0);
  // The first frame's pose is already there when Instantiate returns; only the events are held
  // back.
  EXPECT_EQ(made->transform().localScale, (Vec2{0.5f, 0.5f}));
  EXPECT_TRUE(calls.empty()) << "events wait for the first frame";
  scene.Frame(0.01);
  EXPECT_EQ(calls, std::vector<std::string>{"begin-awake"});
  Run(0.49);
  EXPECT_EQ(calls.size(), 1u);
  // One frame and 0.49 s make half the clip: 0.5 + 0.5 x 0.5 = 0.75.
  EXPECT_NEAR(made->transform().localScale.x, 0.75f, 1e-4);
}

TEST_F(AnimatorTest, TracksReachChildrenByPathAndInterpolate) {
  auto& labelTint = label->AddComponent<TintProbe>();
  auto decoy = scene.CreateObject("Label", root);  // same name, wrong place
  auto& decoyTint = decoy->AddComponent<TintProbe>();
  // Position keys have only x and y, so a depth other than 0 shows whether the track overwrites z.
  panel->transform().localPosition.z = 3;
  animator.AddState(Clip("Show", 1)
                        .Rotation("", {{0, 0}, {1, 90}})
                        .Position("Panel", {{0, {0, 0}}, {1, {2, 4}}})
                        .Scale("Panel/Label", {{0, {1, 1}}, {1, {3, 3}}}, Ease::Out)
                        .Color("Panel/Label", {{0, Color{1, 0, 0, 0}}, {1, Color{0, 0, 1, 1}}}));
  animator.Play("Show");
  Run(0.5);
  EXPECT_NEAR(RootRotation(), 45, 1e-3);
  EXPECT_NEAR(panel->transform().localPosition.x, 1, 1e-4);
  EXPECT_NEAR(panel->transform().localPosition.y, 2, 1e-4);
  EXPECT_EQ(panel->transform().localPosition.z, 3) << "depth is not animated";
  EXPECT_NEAR(label->transform().localScale.x, 1 + 2 * ApplyEase(Ease::Out, 0.5f), 1e-4);
  // Halfway, red falls from 1 to 0 while blue and alpha rise from 0 to 1, so all three meet at
  // 0.5.
  EXPECT_NEAR(labelTint.color.r, 0.5f, 1e-4);
  EXPECT_NEAR(labelTint.color.b, 0.5f, 1e-4);
  EXPECT_NEAR(labelTint.color.a, 0.5f, 1e-4);
  EXPECT_EQ(decoyTint.color, Color{});
  EXPECT_EQ(decoy->transform().localScale, (Vec2{1, 1}));
}

TEST_F(AnimatorTest, ActiveTrackStepsAnInactiveChildOnAndOff) {
  // Starts switched off, so the path must be found through an inactive object, and the key at 0
  // must switch it on as Play is called.
  label->SetActive(false);
  animator.AddState(
      Clip("Blink", 0.4f).Active("Panel/Label", {{0, true}, {0.2f, false}, {0.3f, true}}));
  animator.Play("Blink");
  EXPECT_TRUE(label->activeSelf());
  // The samples at 0.19, 0.21 and 0.31 keep clear of the keys at 0.2 and 0.3, where rounding in
  // the summed time could decide the result.
  Run(0.19);
  EXPECT_TRUE(label->activeSelf());
  Run(0.02);
  EXPECT_FALSE(label->activeSelf());
  Run(0.1);
  EXPECT_TRUE(label->activeSelf());
}

TEST_F(AnimatorTest, MissingPathIsLoggedAndTheOtherTracksStillPlay) {
  LogRecorder log;
  // The broken track comes first, so giving up on it must not end the work on the tracks after it.
  animator.AddState(Clip("Odd", 1)
                        .Position("Panel/Nowhere", {{0, {5, 5}}, {1, {6, 6}}})
                        .Rotation("", {{0, 0}, {1, 90}}));
  animator.Play("Odd");
  Run(1);
  EXPECT_TRUE(log.Contains(LogKind::Warning, "Panel/Nowhere"));
  EXPECT_NEAR(RootRotation(), 90, 1e-3);
}

// A popup's "Out" ends with an event that hides or destroys the popup; the
// event after it in the same frame must not run on the gone popup.
TEST_F(AnimatorTest, EndEventThatHidesOrDestroysThePopupIsSafe) {
  for (const char* ending : {"Hide", "Kill"}) {
    SCOPED_TRACE(ending);
    calls.clear();
    auto popup = scene.CreateObject("Popup");
    popup->AddComponent<Receiver>(&calls);
    auto& anim = popup->AddComponent<Animator>();
    // Both events are due at the same time and keep the order of adding, so the ending runs first
    // and "after" would be next.
    anim.AddState(Clip("Out", 0.2f)
                      .Scale("", {{0, {1, 1}}, {0.2f, {0.8f, 0.8f}}})
                      .Event(0.2f, ending)
                      .Event(0.2f, "Mark", std::string("after")));
    anim.Play("Out");
    Run(0.5);
    EXPECT_EQ(calls, std::vector<std::string>{ending});
    if (std::string(ending) == "Kill") {
      EXPECT_FALSE(popup);
      // The reference tests false once the object is destroyed, and the checks below would go
      // through it.
      continue;
    }
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(popup->transform().localScale, (Vec2{0.8f, 0.8f}));
    // No default state is set, so waking the popup has nothing to start again, and the finished
    // clip must stay finished.
    popup->SetActive(true);
    Run(0.3);
    EXPECT_EQ(calls, std::vector<std::string>{ending}) << "an ended clip does not fire again";
  }
}

TEST_F(AnimatorTest, EventThatPlaysAnotherStateEndsTheOldOne) {
  // The switch at 0.1 comes from inside an event call. The mark at 0.2 belongs to the state left
  // behind and must not fire, though the run goes on to 0.5.
  animator.AddState(
      Clip("Fire", 0.3f).Event(0.1f, "PlayOther").Event(0.2f, "Mark", std::string("fire-late")));
  animator.AddState(Clip("Other", 0.5f).Event(0, "Mark", std::string("other-start")));
  animator.Play("Fire");
  Run(0.5);
  EXPECT_EQ(calls, (std::vector<std::string>{"PlayOther", "other-start"}));
  EXPECT_EQ(animator.currentState(), "Other");
}

TEST_F(AnimatorTest, LoopingTurnNeverJumpsBack) {
  animator.AddState(Clip("1", 0.5f).Loop().Rotation("", {{0, 0}, {0.5f, -360}}));
  animator.Play("1");
  float previous = RootRotation();
  for (int frame = 0; frame < 200; ++frame) {
    scene.Frame(0.01);
    // Each frame turns -360 x 0.01 / 0.5 = -7.2 degrees. The 200 frames cover four passes, and a
    // rotation that started over at a pass boundary would show there as a step of about +353.
    ASSERT_NEAR(RootRotation() - previous, -7.2f, 1e-2) << "frame " << frame;
    previous = RootRotation();
  }
}

TEST_F(AnimatorTest, PredictedRotationIsWhatPlayingForwardGives) {
  const AnimationClip patterns[] = {
      Clip("1", 2).Loop().Rotation("Panel", {{0, 0}, {2, -360}}),
      Clip("6", 1.5f).Loop().Rotation("Panel", {{0, 0}, {0.5f, 120}, {1, 120}, {1.5f, -30}},
                                      Ease::InOut),
      Clip("Stop", 2).Rotation("Panel", {{0, 0}, {2, 50}}),
  };
  for (const auto& pattern : patterns) {
    // For the 1.5 s loop this is 0.5, which comes round again at 2 s; the clip without a loop has
    // its event at its end. Either way one event falls between 1.8 and 2.17.
    SCOPED_TRACE(pattern.name());
    // An event at 2 s of state time, inside the predicted span.
    const float tick = pattern.loop() ? std::fmod(2.0f, pattern.duration()) : pattern.duration();
    animator.AddState(AnimationClip(pattern).Event(tick, "Mark", std::string("tick")));
    animator.Play(pattern.name());
    Run(1.8);
    const size_t firedBefore = calls.size();
    const float before = panel->transform().localRotation;
    // The span crosses a pass boundary of the first pattern, a key of the second and the end of
    // the third, so wrapping, easing and holding are all predicted.
    const float predicted = animator.PredictRotation("Panel", 0.37f);
    EXPECT_EQ(panel->transform().localRotation, before);
    EXPECT_EQ(calls.size(), firedBefore) << "prediction fires no event";
    Run(0.37);
    EXPECT_NEAR(panel->transform().localRotation, predicted, 1e-3);
    EXPECT_EQ(calls.size(), firedBefore + 1);
  }
}

TEST_F(AnimatorTest, PredictionOfAStillObjectIsItsCurrentRotation) {
  panel->transform().localRotation = 33;
  animator.AddState(Clip("1", 1).Loop().Rotation("Panel", {{0, 0}, {1, 360}}));
  EXPECT_EQ(animator.PredictRotation("Panel", 0.5f), 33) << "nothing playing";
  animator.Play("1");
  // With no track for the path the answer is that object's own local rotation, not the turn of its
  // parent.
  EXPECT_EQ(animator.PredictRotation("Panel/Label", 0.5f), 0) << "no track there";
  animator.Stop();
  // Play had already put the panel at the first key, so the 33 from before is gone.
  EXPECT_EQ(animator.PredictRotation("Panel", 0.5f), 0) << "stopped at the first frame";
  EXPECT_EQ(animator.PredictRotation("Missing", 0.5f), 0);
}

}  // namespace
}  // namespace engine
