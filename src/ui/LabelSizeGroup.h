#pragma once
// Buttons that stand together show their labels at one size: the largest at
// which every label of the group fits, worked out again whenever one of
// their texts changes (a language chosen). Each label keeps its style's size
// as `style`; the group lowers the labels' best-fit ceiling to the size they
// share.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class UIText;
}  // namespace engine

class LabelSizeGroup : public engine::Component {
 public:
  static constexpr const char* kTypeName = "LabelSizeGroup";
  std::string_view TypeName() const override { return kTypeName; }

  struct Member {
    engine::Ref<engine::UIText> label;
    float style = 0;  // the size its look asks for
  };
  std::vector<Member> members;

  void Add(engine::UIText& label);
  // A group of the labels of `buttons`, on the first one's parent.
  static LabelSizeGroup& Join(const std::vector<engine::Button*>& buttons);
  // The size the group's labels share now (0 with no label).
  float Share();
  void Update() override;

  // The group `label` belongs to, if any, and the size its look asks for.
  static const Member* MemberFor(const engine::UIText& label);

 private:
  std::string shown_;  // the texts the shared size was worked out for
};
