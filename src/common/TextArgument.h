#pragma once
// A translated text with a number in it: "{0}" stands for the number, where
// each language puts it ("You need {0} more coins.", "Reward in {0} s").
#include <string>
#include <string_view>

inline std::string WithArgument(std::string text, std::string_view value) {
  static constexpr std::string_view kSlot = "{0}";
  for (size_t at = text.find(kSlot); at != std::string::npos;
       at = text.find(kSlot, at + value.size())) {
    text.replace(at, kSlot.size(), value);
  }
  return text;
}
