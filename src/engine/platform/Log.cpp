/*
 * Delivers log lines to standard error and to one receiver, and makes outside text fit to appear
 * in them. Write reads the receiver and the echo switch from function-local statics, which the
 * setters change. Quoted and Excerpt only build strings; callers put the result into the line they
 * log.
 */
#include "engine/platform/Log.h"

#include <cstdio>

namespace engine {

namespace {
LogReceiver& Receiver() {
  static LogReceiver receiver;
  return receiver;
}
bool& Echo() {
  static bool echo = true;
  return echo;
}
}  // namespace

const char* LogKindName(LogKind kind) {
  switch (kind) {
    case LogKind::Error:
      return "Error";
    case LogKind::Assert:
      return "Assert";
    case LogKind::Warning:
      return "Warning";
    case LogKind::Log:
      return "Log";
    case LogKind::Exception:
      return "Exception";
  }
  return "Log";
}

namespace Log {

void Write(LogKind kind, std::string_view text, std::string_view stackTrace) {
  if (Echo()) {
    std::fprintf(stderr, "[%s] %.*s\n", LogKindName(kind), static_cast<int>(text.size()),
                 text.data());
  }
  // A receiver that logs from inside itself must not recurse forever.
  static bool delivering = false;
  // A line logged from inside the receiver still reaches standard error if echo is on, but is not
  // delivered.
  if (delivering || !Receiver()) return;
  // Cleared however the receiver returns, or one throwing receiver would
  // silence every later line.
  struct Delivery {
    Delivery() { delivering = true; }
    ~Delivery() { delivering = false; }
  } delivery;
  // Called through a copy, since the receiver may call SetReceiver and so replace the stored
  // function while it runs.
  LogReceiver receiver = Receiver();
  receiver(std::string(text), std::string(stackTrace), kind);
}

namespace {

bool Printable(char c) {
  return c >= ' ' && c <= '~';
}

std::string CutNote(std::string_view text, std::size_t shown) {
  return text.size() > shown ? "... (" + std::to_string(text.size()) + " bytes)" : "";
}

}  // namespace

std::string Quoted(std::string_view text) {
  constexpr std::size_t kShown = 40;
  std::string quoted = "\"";
  for (const char c : text.substr(0, kShown)) quoted += Printable(c) ? c : '?';
  return quoted + '"' + CutNote(text, kShown);
}

std::string Excerpt(std::string_view text, std::size_t bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  std::size_t taken = 0;
  for (; taken < text.size(); ++taken) {
    const char c = text[taken];
    const auto byte = static_cast<unsigned char>(c);
    // The backslash is escaped too (\x5c), so a literal "\x0a" in the text cannot be mistaken for
    // an escaped newline.
    const std::string piece = Printable(c) && c != '\\'
                                  ? std::string(1, c)
                                  : std::string{'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
    // An escape is never split: with 118 of 120 bytes used, a four-byte piece ends the excerpt at
    // 118.
    if (shown.size() + piece.size() > bytes) break;
    shown += piece;
  }
  return shown + CutNote(text, taken);
}

void SetReceiver(LogReceiver receiver) {
  Receiver() = std::move(receiver);
}
bool EchoesToStderr() {
  return Echo();
}

void SetEchoToStderr(bool echo) {
  Echo() = echo;
}

}  // namespace Log
}  // namespace engine
