/*
 * Adds sprite selection to the base arrow by overriding its creation and failure steps, with the
 * launch and sticking left to the base class.
 */
#pragma once
// An arrow whose picture is assembled from one sprite set per arrow type.
#include <memory>
#include <vector>

#include "game/BulletController.h"
#include "game/BulletParts.h"

namespace engine {
class SpriteRenderer;
}

class BulletControllerConstructor : public BulletController {
 public:
  static constexpr const char* kTypeName = "BulletControllerConstructor";
  std::string_view TypeName() const override { return kTypeName; }

  std::vector<BulletParts> parts;
  engine::Ref<engine::SpriteRenderer> singleUpRender;
  engine::Ref<engine::SpriteRenderer> Down;
  // Index read from PlayerStats at creation; GameOver picks the failure sprite by it.
  int CurBull = 0;
  int indCurArrw = 0;

  void InitBullet(int ind);
  void GameOver() override;

 protected:
  void OnCreated() override;

 private:
  // The result points into parts, so it must not be kept across a change to that vector.
  const BulletParts* PartsFor(int index) const;
};
