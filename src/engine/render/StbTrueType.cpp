// The text code's font reader and rasteriser, from Debian's libstb-dev headers.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
