#pragma once
// Short "+1"s over the play field: one beside the target for each arrow that
// goes in (a point), and one with a coin where a coin is struck. Each kind
// keeps a few labels, taken in turn, so a hit makes nothing.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

class HitPops : public engine::Component {
 public:
  static constexpr const char* kTypeName = "HitPops";
  std::string_view TypeName() const override { return kTypeName; }

  struct Pop {
    engine::Ref<engine::RectTransform> at;  // placed where it pops
    engine::Ref<engine::Animator> motion;   // state "Pop"
  };
  std::vector<Pop> points, coins;
  engine::Ref<engine::RectTransform> field;  // the full screen the pops are placed on

  // Where a world point shows, in the play field's logical pixels.
  void PointAt(engine::Vec2 world);
  void CoinAt(engine::Vec2 world);

 private:
  void PopAt(std::vector<Pop>& pops, size_t& next, engine::Vec2 world);
  size_t nextPoint_ = 0, nextCoin_ = 0;
};
