/*
 * Checks the easing curves and the clips built on them, without any scene. A clip is put together
 * by chained calls that add tracks and events; sampling a track at a time gives its values, and
 * SampleAt on the clip also takes account of the passes a looping clip has made.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/platform/PlatformTestSupport.h"

namespace engine {
namespace {

using testing::LogRecorder;

TEST(EaseTest, EveryCurveRunsFromStartToEnd) {
  for (Ease e : {Ease::Linear, Ease::In, Ease::Out, Ease::InOut, Ease::OutBack, Ease::Step}) {
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_NEAR(ApplyEase(e, 0), 0, 1e-6);
    EXPECT_NEAR(ApplyEase(e, 1), 1, 1e-6);
    EXPECT_NEAR(ApplyEase(e, 2), 1, 1e-6) << "beyond the segment it holds the end";
  }
}

TEST(EaseTest, CurvesHaveTheirShapes) {
  EXPECT_LT(ApplyEase(Ease::In, 0.3f), 0.3f);
  EXPECT_GT(ApplyEase(Ease::Out, 0.3f), 0.3f);
  EXPECT_NEAR(ApplyEase(Ease::InOut, 0.5f), 0.5f, 1e-6);
  EXPECT_LT(ApplyEase(Ease::InOut, 0.2f), 0.2f);
  EXPECT_GT(ApplyEase(Ease::InOut, 0.8f), 0.8f);
  EXPECT_GT(ApplyEase(Ease::OutBack, 0.7f), 1.0f) << "a popup overshoots before settling";
  // Step stays at the start for the whole segment and reaches 1 only at its end.
  EXPECT_EQ(ApplyEase(Ease::Step, 0.99f), 0.0f);
}

TEST(AnimationClipTest, TrackHoldsOutsideItsKeysAndInterpolatesBetween) {
  // The keys leave half a second free at both ends, where the nearest key holds. At 0.75 a quarter
  // of the segment is done, which gives x = 4 x 0.25 = 1 and y = -2 x 0.25 = -0.5.
  const auto clip = Clip("Slide", 2).Position("", {{0.5f, {0, 0}}, {1.5f, {4, -2}}});
  const auto& track = clip.tracks().at(0);
  struct Case {
    float time;
    float x, y;
  } cases[] = {{0, 0, 0}, {0.5f, 0, 0}, {0.75f, 1, -0.5f}, {1, 2, -1}, {1.5f, 4, -2}, {2, 4, -2}};
  for (const auto& c : cases) {
    const TrackValue v = track.Sample(c.time);
    EXPECT_NEAR(v[0], c.x, 1e-5) << c.time;
    EXPECT_NEAR(v[1], c.y, 1e-5) << c.time;
  }
}

TEST(AnimationClipTest, EaseShapesEverySegmentAndStepHolds) {
  const auto eased =
      Clip("Pulse", 2).Scale("", {{0, {1, 1}}, {1, {2, 2}}, {2, {1, 1}}}, Ease::InOut);
  const auto& track = eased.tracks().at(0);
  EXPECT_NEAR(track.Sample(0.25f)[0], 1 + ApplyEase(Ease::InOut, 0.25f), 1e-5);
  // The curve starts afresh in each segment: 1.25 is a quarter into the fall from 2 to 1, so the
  // same eased amount is taken off 2.
  EXPECT_NEAR(track.Sample(1.25f)[0], 2 - ApplyEase(Ease::InOut, 0.25f), 1e-5);

  const auto stepped = Clip("Blink", 1).Rotation("", {{0, 10}, {0.5f, 20}}, Ease::Step);
  EXPECT_EQ(stepped.tracks()[0].Sample(0.49f)[0], 10);
  // A key's own time already belongs to that key, not to the one before.
  EXPECT_EQ(stepped.tracks()[0].Sample(0.5f)[0], 20);
}

TEST(AnimationClipTest, BuilderSortsKeysAndEvents) {
  const auto clip = Clip("Mixed", 1)
                        .Rotation("", {{1, 90}, {0, 0}, {0.5f, 45}})
                        .Event(0.8f, "Late")
                        .Event(0.1f, "Early")
                        .Event(0.8f, "LateToo");
  // Once sorted, 0.25 lies halfway between the keys at 0 and 0.5, so 45 / 2 = 22.5.
  EXPECT_NEAR(clip.tracks()[0].Sample(0.25f)[0], 22.5f, 1e-4);
  ASSERT_EQ(clip.events().size(), 3u);
  EXPECT_EQ(clip.events()[0].operation, "Early");
  EXPECT_EQ(clip.events()[1].operation, "Late");
  EXPECT_EQ(clip.events()[2].operation, "LateToo") << "equal times keep the order of adding";
}

TEST(AnimationClipTest, BadDataIsLoggedAndMadeSafe) {
  LogRecorder log;
  // The negative duration becomes 0, and the rest follows from that: the loop is dropped and the
  // event at 5 is pulled back to 0 instead of being lost.
  auto clip = Clip("Broken", -1).Loop().Scale("", {}).Event(5, "Far");
  EXPECT_EQ(clip.duration(), 0);
  EXPECT_FALSE(clip.loop()) << "a clip of no duration would loop for ever in one frame";
  EXPECT_TRUE(clip.tracks().empty());
  ASSERT_EQ(clip.events().size(), 1u);
  EXPECT_EQ(clip.events()[0].time, 0);
  EXPECT_TRUE(log.Contains(LogKind::Error, "duration"));
  EXPECT_TRUE(log.Contains(LogKind::Error, "no keys"));
  EXPECT_TRUE(log.Contains(LogKind::Error, "outside the clip"));
}

TEST(AnimationClipTest, LoopingRotationCarriesOnAcrossPasses) {
  // A pass that ends 360 from where it began adds that to the next: 7 s is three passes and a
  // half, 1080 + 180 = 1260. The sway ends where it began and adds nothing, and the clip without a
  // loop holds its last key.
  const auto turn = Clip("1", 2).Loop().Rotation("", {{0, 0}, {2, 360}});
  const auto sway = Clip("8", 2).Loop().Rotation("", {{0, 0}, {1, 90}, {2, 0}});
  const auto once = Clip("Flip", 2).Rotation("", {{0, 0}, {2, 360}});
  struct Case {
    const AnimationClip* clip;
    double time;
    float degrees;
  } cases[] = {
      {&turn, 1, 180},  {&turn, 2, 360}, {&turn, 2.5, 450}, {&turn, 7, 1260},
      {&sway, 2.5, 45}, {&sway, 5, 90},  {&once, 1, 180},   {&once, 7, 360},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.clip->SampleAt(c.clip->tracks()[0], c.time)[0], c.degrees, 1e-3)
        << c.clip->name() << " at " << c.time;
  }
}

}  // namespace
}  // namespace engine
