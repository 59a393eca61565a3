#pragma once
// One text element the language manager fills.
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class UIText;
}

struct TranslateObj {
  std::string name;
  engine::Ref<engine::UIText> textObj;
};
