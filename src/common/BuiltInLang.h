#pragma once
// The language table as assets/Lang.json was when the game was built.
#include <string_view>

std::string_view BuiltInLangJson();
