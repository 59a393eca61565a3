#include "ui/AnimText.h"

#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/UIText.h"

void AnimText::OnEnable() {
  if (TextStates.empty()) {
    engine::Log::Warning("AnimText: \"" + object().name + "\" has no texts to show");
    return;
  }
  StartCoroutine(Animation(), "Animation");
}

// Ends by itself when the object is deactivated; stateIndex stays where it was.
engine::Routine AnimText::Animation() {
  ShowState();
  co_await engine::WaitForSeconds{Delay};
  for (;;) {
    ++stateIndex;
    ShowState();
    co_await engine::WaitForSeconds{Delay};
  }
}

void AnimText::ShowState() {
  const int count = static_cast<int>(TextStates.size());
  if (count == 0) return;
  const int shown = (stateIndex % count + count) % count;  // a negative start counts too
  if (auto label = text) label->text = TextStates[static_cast<size_t>(shown)];
}
