#include "scene/TurningPatterns.h"

#include <string>
#include <vector>

namespace scene {

namespace {

using Keys = std::vector<std::pair<float, float>>;  // time, degrees (negative turns clockwise)

// `loopShare` scales the turn: a loop of 0.9 moves on by nine tenths of the
// full turn the keys describe.
engine::AnimationClip Turning(std::string name, const Keys& keys, engine::Ease ease,
                              float loopShare = 1) {
  std::vector<engine::Key<float>> track;
  // Every key is scaled, so equal neighbours stay equal and a pause remains a pause. With a share
  // of 0.92 the last key becomes -331.2, and the next loop starts 28.8 degrees short of a full
  // turn.
  for (const auto& [t, degrees] : keys) track.push_back({t, degrees * loopShare});
  // The last key sets the length, so the list must not be empty and its times must ascend.
  return engine::Clip(std::move(name), keys.back().first).Loop().Rotation("", track, ease);
}

}  // namespace

// Two equal angles in a row are a pause, as -150 at 0.9 and 1.5 seconds in pattern 5; a step back
// is a reversal, as -270 to -180 in pattern 6. Pattern 4 has evenly spaced keys, and its pulses
// come from the easing between them.
void AddTurningPatterns(engine::Animator& animator) {
  using engine::Ease;
  // 1: steady and slow.
  animator.AddState(Turning("1", {{0, 0}, {6.5f, -360}}, Ease::Linear));
  // 2: steady the other way.
  animator.AddState(Turning("2", {{0, 0}, {5.5f, 360}}, Ease::Linear));
  // 3: faster.
  animator.AddState(Turning("3", {{0, 0}, {3.4f, -360}}, Ease::Linear));
  // 4: pulses of speed.
  animator.AddState(Turning("4", {{0, 0}, {0.8f, -90}, {1.6f, -180}, {2.4f, -270}, {3.2f, -360}},
                            Ease::InOut, 0.92f));
  // 5: stop and go.
  animator.AddState(
      Turning("5", {{0, 0}, {0.9f, -150}, {1.5f, -150}, {2.4f, -300}, {3.0f, -300}, {3.4f, -360}},
              Ease::InOut, 0.89f));
  // 6: reversals.
  animator.AddState(Turning("6", {{0, 0}, {1.8f, -270}, {2.6f, -180}, {4.2f, -450}, {5.0f, -360}},
                            Ease::InOut, 0.94f));
  // 7: slow with bursts.
  animator.AddState(
      Turning("7", {{0, 0}, {1.2f, -60}, {1.55f, -200}, {2.6f, -240}, {2.95f, -380}, {3.6f, -360}},
              Ease::InOut, 0.93f));
  // 8: back and forth, drifting on.
  animator.AddState(
      Turning("8", {{0, 0}, {1.3f, -210}, {2.2f, -120}, {3.5f, -330}, {4.4f, -240}, {5.2f, -360}},
              Ease::InOut, 0.96f));
  // 9: erratic.
  animator.AddState(Turning("9",
                            {{0, 0},
                             {0.45f, -80},
                             {0.9f, 30},
                             {1.5f, -150},
                             {1.85f, -110},
                             {2.5f, -330},
                             {2.9f, -250},
                             {3.4f, -360}},
                            Ease::InOut, 0.9f));
}

namespace {

// The default turning of each stage's boss: its keys and the share of a turn a loop moves on.
struct BossTurn {
  Keys keys;
  float loopShare;
};

const std::vector<BossTurn>& BossTurns() {
  static const std::vector<BossTurn> turns = {
      {{{0, 0}, {1.2f, -170}, {1.7f, -120}, {3.4f, -360}}, 0.92f},
      {{{0, 0}, {1.0f, 140}, {1.6f, 100}, {3.0f, 360}}, 0.95f},
      {{{0, 0}, {0.7f, -120}, {1.1f, -120}, {1.8f, -240}, {2.2f, -240}, {2.9f, -360}}, 0.89f},
      {{{0, 0}, {1.5f, -300}, {2.1f, -200}, {3.4f, -480}, {4.0f, -360}}, 0.94f},
      {{{0, 0}, {0.5f, -110}, {0.9f, -60}, {1.6f, -250}, {2.0f, -200}, {2.8f, -360}}, 0.91f},
      {{{0, 0},
        {0.4f, -90},
        {0.8f, 20},
        {1.4f, -200},
        {1.8f, -150},
        {2.3f, -300},
        {2.7f, -260},
        {3.2f, -360}},
       0.93f},
  };
  return turns;
}

}  // namespace

int BossTurningCount() {
  return static_cast<int>(BossTurns().size());
}

engine::AnimationClip BossTurning(int boss) {
  const auto& turns = BossTurns();
  const BossTurn& turn =
      turns[static_cast<size_t>(boss >= 0 && boss < BossTurningCount() ? boss : 0)];
  return Turning("Boss", turn.keys, engine::Ease::InOut, turn.loopShare);
}

}  // namespace scene
