#pragma once
// A text that shows what another one shows: a text of a view made after the
// interface, following its translated source from language to language.
#include "engine/core/Component.h"

namespace engine {
class UIText;
}

class FollowText : public engine::Component {
 public:
  static constexpr const char* kTypeName = "FollowText";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Ref<engine::UIText> source;
  engine::Ref<engine::UIText> target;

  void OnEnable() override { Copy(); }
  void Update() override { Copy(); }

 private:
  void Copy();
};
