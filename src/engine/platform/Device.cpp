/*
 * Turns a locale name into a language code and a package id into a store address, which
 * OpenStorePage() opens through the target's own OpenUrl().
 */
#include "engine/platform/Device.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace engine {

namespace {

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Characters such as '&' or '/' are refused, so an id cannot change the rest of the address.
bool IsPackageId(std::string_view id) {
  return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '.' || c == '_';
  });
}

}  // namespace

std::string LanguageFromLocale(std::string_view locale) {
  // Without a separator the whole name is the code: "pt-BR" gives "pt" and "de" stays "de", while
  // "C" and "deu" fail the length check and become "en".
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
  if (code.size() != 2 || !IsAsciiLetter(code[0]) || !IsAsciiLetter(code[1])) return "en";
  std::string lower(code);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string StorePageUrl(std::string_view packageId) {
  if (!IsPackageId(packageId)) {
    Log::Error("Device: '" + std::string(packageId) + "' is not a package id");
    return {};
  }
  return Platform::settings().Get("store_url_prefix", kDefaultStoreUrlPrefix) +
         std::string(packageId);
}

void Device::OpenStorePage(const std::string& packageId) {
  const std::string url = StorePageUrl(packageId);
  if (!url.empty()) OpenUrl(url);
}

}  // namespace engine
