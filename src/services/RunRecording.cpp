/*
 * Holds the words of the recorded form and the checks on text that goes into it. Each enumeration
 * has one table of words, read in both directions by the same pair of templates, so the recorder
 * and the reader cannot drift apart. ConfigLine and PlainKey turn away what would not fit a line
 * of the form.
 */
#include "services/RunRecording.h"

#include <cstdio>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Fnv1a.h"

namespace run_recording {

namespace {

// The position in the table is the enumerator's value. The match is exact, case included, and an
// unknown word gives nothing.
template <class E, size_t N>
std::optional<E> Named(const std::string_view (&names)[N], std::string_view name) {
  for (size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

template <class E, size_t N>
std::string_view NameIn(const std::string_view (&names)[N], E value) {
  const auto i = static_cast<size_t>(value);
  // "?" stands in no table, so a value out of range does not read back as a valid one.
  return i < N ? names[i] : std::string_view("?");
}

constexpr std::string_view kKindNames[] = {"banner", "interstitial", "rewarded"};
constexpr std::string_view kEventNames[] = {"loaded",  "failed", "opened", "closed", "left",
                                            "unshown", "reward", "pause",  "resume"};
constexpr std::string_view kStateNames[] = {"none",   "loading", "loaded",
                                            "failed", "showing", "shown"};
constexpr std::string_view kEndNames[] = {"playing", "lost", "finished", "left"};

// These compare only the number of words. Two words in the wrong order would still compile, so
// each table must follow its enumeration's order. The last three name the final enumerator: Resume
// is 8, so nine words are expected, and an enumerator added after it must take its place here.
static_assert(std::size(kKindNames) == std::size(kAdKinds));
static_assert(std::size(kEventNames) == static_cast<size_t>(AdEvent::Resume) + 1);
static_assert(std::size(kStateNames) == static_cast<size_t>(AdState::Shown) + 1);
static_assert(std::size(kEndNames) == static_cast<size_t>(RunEnd::Left) + 1);

}  // namespace

std::string_view Name(AdKind kind) {
  return NameIn(kKindNames, kind);
}
std::string_view Name(AdEvent event) {
  return NameIn(kEventNames, event);
}
std::string_view Name(AdState state) {
  return NameIn(kStateNames, state);
}
std::string_view Name(RunEnd end) {
  return NameIn(kEndNames, end);
}
std::optional<AdKind> AdKindNamed(std::string_view name) {
  return Named<AdKind>(kKindNames, name);
}
std::optional<AdEvent> AdEventNamed(std::string_view name) {
  return Named<AdEvent>(kEventNames, name);
}
std::optional<AdState> AdStateNamed(std::string_view name) {
  return Named<AdState>(kStateNames, name);
}
std::optional<RunEnd> RunEndNamed(std::string_view name) {
  return Named<RunEnd>(kEndNames, name);
}

AdState StateAfter(AdEvent event, AdState before) {
  switch (event) {
    case AdEvent::Loaded:
      return AdState::Loaded;
    case AdEvent::FailedToLoad:
      return AdState::Failed;
    case AdEvent::Opening:
      return AdState::Showing;
    case AdEvent::Closed:
      return AdState::Shown;
    // Leaving the application, a failed show, a reward, a pause and a resume leave the state as it
    // was.
    default:
      return before;
  }
}

std::optional<std::string> ConfigLine(std::string_view text) {
  // With exceptions turned off, broken text parses to a discarded value, which is no object, so it
  // takes the same way out as an array or a number.
  if (!nlohmann::json::parse(text, nullptr, false).is_object()) return std::nullopt;
  std::string line(text);
  for (char& c : line) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  }
  return line;
}

bool PlainKey(std::string_view key) {
  // A key of 64 characters still passes, one of 65 does not.
  if (key.empty() || key.size() > 64) return false;
  for (char c : key) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '.' || c == '-';
    if (!plain) return false;
  }
  return true;
}

std::string BuildName() {
  return std::string(SPINBOLT_VERSION) + "+" + SPINBOLT_COMMIT;
}

std::string HashOf(std::initializer_list<std::string_view> texts) {
  engine::Fnv1a hash;
  // Without the mark, "ab" and "c" would hash like "a" and "bc". The byte 0xff never occurs in
  // UTF-8 text, so such a text cannot imitate it.
  for (std::string_view text : texts) hash.AddBytes(text).AddByte(0xff);  // 0xff: where one ends
  // Sixteen digits and the terminator; smaller values are padded with zeros to the same width.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash.value()));
  return hex;
}

}  // namespace run_recording
