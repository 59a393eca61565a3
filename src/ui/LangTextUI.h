#pragma once
// A text element that picks its text by the device's language alone.
#include <vector>

#include "engine/core/Component.h"
#include "ui/LangTextUIPrefs.h"

namespace engine {
class UIText;
}

class LangTextUI : public engine::Component {
 public:
  static constexpr const char* kTypeName = "LangTextUI";
  std::string_view TypeName() const override { return kTypeName; }

  std::vector<LangTextUIPrefs> langs;  // entry 0 is the default

  void Start() override;

 private:
  engine::Ref<engine::UIText> nameTF;
};
