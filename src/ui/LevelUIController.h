#pragma once
// The level's view of its arrows-left column. This base shows nothing.
#include "engine/core/Component.h"

class LevelUIController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "LevelUIController";
  std::string_view TypeName() const override { return kTypeName; }

  virtual void InitLevel(int /*i*/) {}
  virtual void SpentBullet() {}
  virtual void UpdateBullets(int /*amount*/) {}
};
