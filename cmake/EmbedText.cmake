# Writes a C++ source whose function FUNCTION (declared in HEADER) returns the
# bytes of the file IN, so that the game carries a copy of a data file:
#   cmake -DIN=file -DOUT=source.cpp -DHEADER=dir/Name.h -DFUNCTION=Name -P EmbedText.cmake
file(READ "${IN}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
file(WRITE "${OUT}" "// Made at build time from ${IN}.
#include \"${HEADER}\"

namespace {
constexpr char kBytes[] = {${bytes} '\\0'};
}  // namespace

std::string_view ${FUNCTION}() {
  return {kBytes, sizeof kBytes - 1};
}
")
