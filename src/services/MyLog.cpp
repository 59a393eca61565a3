#include "services/MyLog.h"

#include <algorithm>
#include <vector>

#include "engine/ui/UIText.h"

std::string MyLog::myLog;
std::deque<std::string> MyLog::myLogQueue;

namespace {

constexpr float kRefreshSeconds = 0.3f;
constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";

// Byte offsets of the characters of a UTF-8 text, so that a cut never splits
// one (Russian lines are two bytes a letter).
std::vector<size_t> CharacterStarts(std::string_view text) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  return starts;
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kWhiteSpace);
  return text.substr(first, last - first + 1);
}

}  // namespace

void MyLog::OnEnable() {
  engine::Log::SetReceiver([self = ref<MyLog>()](const std::string& text, const std::string& trace,
                                                 engine::LogKind kind) {
    if (MyLog* log = self.get()) log->HandleLog(text, trace, kind);
  });
  // Routines stop with their object; each activation starts the refresh anew.
  StartCoroutine(SetText(), "SetText");
}

void MyLog::OnDisable() {
  engine::Log::SetReceiver({});
}

void MyLog::HandleLog(const std::string& logString, const std::string& stackTrace,
                      engine::LogKind type) {
  const std::string kind = engine::LogKindName(type);
  myLogQueue.push_back("\n [" + kind + "] : " + logString);
  if (type == engine::LogKind::Exception) myLogQueue.push_back("\n" + stackTrace);
  while (static_cast<int>(myLogQueue.size()) > std::max(0, maxLines)) myLogQueue.pop_front();

  myLog.clear();
  for (const auto& entry : myLogQueue) {
    if (entry.find("[WARNING]") != std::string::npos) continue;
    myLog += TruncateAtWord(entry, maxCharsInline) + "\n";
  }
}

std::string MyLog::TruncateAtWord(std::string_view input, int length) {
  const std::vector<size_t> starts = CharacterStarts(input);
  if (length < 0 || starts.size() < static_cast<size_t>(length)) return std::string(input);
  const size_t limit = static_cast<size_t>(length);
  size_t cut = limit;
  // The last space at or before character `limit`; one at the very start does not count.
  for (size_t i = std::min(limit + 1, starts.size()); i-- > 1;) {
    if (input[starts[i]] == ' ') {
      cut = i;
      break;
    }
  }
  const size_t end = cut < starts.size() ? starts[cut] : input.size();
  return std::string(Trim(input.substr(0, end))) + "...";
}

engine::Routine MyLog::SetText() {
  for (;;) {
    co_await engine::WaitForSeconds{kRefreshSeconds};
    if (auto text = textft) text->text = myLog;
  }
}
