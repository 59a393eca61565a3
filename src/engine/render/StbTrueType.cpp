// The one place stb_truetype's code is compiled; everything else includes
// only its declarations.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
