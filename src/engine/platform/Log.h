#pragma once
// The engine's log: every line goes to standard error as "[Kind] text" and to
// the one registered receiver (the on-screen log registers itself there).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogKind { Error, Assert, Warning, Log, Exception };

const char* LogKindName(LogKind kind);

using LogReceiver =
    std::function<void(const std::string& text, const std::string& stackTrace, LogKind kind)>;

namespace Log {
void Write(LogKind kind, std::string_view text, std::string_view stackTrace = {});
inline void Info(std::string_view text) {
  Write(LogKind::Log, text);
}
inline void Warning(std::string_view text) {
  Write(LogKind::Warning, text);
}
inline void Error(std::string_view text) {
  Write(LogKind::Error, text);
}

// A value from outside (a stored text, a file's field) as a log line may show
// it: in quotes, cut to a few dozen bytes, anything but printable ASCII as '?'.
std::string Quoted(std::string_view text);
// A longer text from outside (a server's answer) as a log line may show it:
// at most `bytes` long (and the text's length when it is cut), every byte
// that is not printable ASCII (a control character, an escape sequence, a
// byte of another script) written as \xNN.
std::string Excerpt(std::string_view text, std::size_t bytes);

// Registering replaces the previous receiver; an empty function removes it.
void SetReceiver(LogReceiver receiver);
// Standard error output can be silenced (tests that provoke many lines).
void SetEchoToStderr(bool echo);
bool EchoesToStderr();
}  // namespace Log

}  // namespace engine
