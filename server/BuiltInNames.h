#pragma once
// The name lists as server/names.json was when the server was built.
#include <string_view>

std::string_view BuiltInNamesJson();
