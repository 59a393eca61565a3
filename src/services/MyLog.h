#pragma once
// The latest lines of the engine's log in a text widget, for testing on a
// device. While its object is active it is the engine's one log receiver;
// the kept entries and the text built from them are class-wide, shared by
// every MyLog and kept for the whole run. Entries that contain "[WARNING]"
// keep their place in the queue but are not shown.
#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"

namespace engine {
class UIText;
}

class MyLog : public engine::Component {
 public:
  static constexpr const char* kTypeName = "MyLog";
  std::string_view TypeName() const override { return kTypeName; }

  int maxLines = 30;
  int maxCharsInline = 50;
  engine::Ref<engine::UIText> textft;

  void OnEnable() override;
  void OnDisable() override;

  void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogKind type);
  // Cuts `input` of `length` characters or more at the last space at or
  // before character `length`, trimmed and followed by "...".
  static std::string TruncateAtWord(std::string_view input, int length);
  engine::Routine SetText();

  static const std::deque<std::string>& entries() { return myLogQueue; }
  static const std::string& displayText() { return myLog; }

 private:
  static std::string myLog;
  static std::deque<std::string> myLogQueue;
};
