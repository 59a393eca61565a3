#pragma once
// The busy scene's update and physics in raw Box2D, laid out as the engine
// lays it out: one kinematic body for the target with its stuck arrows and
// coins as fixtures, a dynamic bullet a shot, the decorations' fall. The
// least any engine's update and physics can cost for this scene: the busy
// scene's benchmark runs it beside the scene and gives the ratio.
#include <memory>
#include <vector>

#include "BusyScene.h"
#include "Layout.h"

class b2World;
class b2Body;

namespace busy {

class Floor {
 public:
  Floor();
  ~Floor();
  Floor(const Floor&) = delete;
  Floor& operator=(const Floor&) = delete;

  // One frame of kFrameSeconds: the physics steps it holds, then the update.
  void Frame();
  const Tally& tally() const { return tally_; }

 private:
  class Hits;

  void Step();
  void Stick(float degrees);
  void Launch(float x);

  std::unique_ptr<b2World> world_;
  std::unique_ptr<Hits> hits_;
  b2Body* target_ = nullptr;
  std::vector<b2Body*> shots_;
  float decorationY_[kDecorations];
  double time_ = 0;
  double owed_ = 0;
  Tally tally_;
};

}  // namespace busy
