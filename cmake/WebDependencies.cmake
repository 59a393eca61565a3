# What the browser build takes from Debian besides emscripten: header-only
# libraries (JSON, stb, CLI11) straight from /usr/include, which the
# compiler cannot search as a whole (its sysroot brings its own C library),
# and Box2D from its source package, compiled like our own code.
set(HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${HOST_HEADERS})
foreach(folder nlohmann stb CLI)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/install-deps.sh")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${HOST_HEADERS}/${folder} SYMBOLIC)
endforeach()
add_library(host_headers INTERFACE)
target_include_directories(host_headers SYSTEM INTERFACE ${HOST_HEADERS})
add_library(nlohmann_json::nlohmann_json ALIAS host_headers)
add_library(CLI11::CLI11 ALIAS host_headers)

set(BOX2D_SOURCE_DIR ${CMAKE_SOURCE_DIR}/third_party/box2d-2.4.1
    CACHE PATH "Box2D's source tree (from: apt-get source box2d)")
if(NOT EXISTS ${BOX2D_SOURCE_DIR}/include/box2d/box2d.h)
  message(FATAL_ERROR
    "Box2D's source is not in ${BOX2D_SOURCE_DIR}: run scripts/install-deps.sh to fetch it")
endif()
file(GLOB_RECURSE BOX2D_SOURCES ${BOX2D_SOURCE_DIR}/src/*.cpp)
add_library(box2d STATIC ${BOX2D_SOURCES})
add_library(box2d::box2d ALIAS box2d)
target_include_directories(box2d SYSTEM PUBLIC ${BOX2D_SOURCE_DIR}/include)
target_include_directories(box2d PRIVATE ${BOX2D_SOURCE_DIR}/src)
target_compile_options(box2d PRIVATE -w)

# Every throw of ours is caught before it leaves a frame, so exceptions
# must work (emscripten's default turns a throw into an abort).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# clang 14 reaches the coroutine types of libc++ 13 only under their
# experimental names (see engine/core/Coroutine.h), with a warning.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# clang also reports unused inline functions of anonymous namespaces, such
# as the writers JSON mapping macros declare beside the readers we use; GCC
# still reports every other unused function on the desktop.
add_compile_options(-Wno-unused-function)
