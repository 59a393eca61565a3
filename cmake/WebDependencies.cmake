# What the browser build takes from Debian besides emscripten: header-only
# libraries (JSON, stb, CLI11) straight from /usr/include, which the
# compiler cannot search as a whole (its sysroot brings its own C library).
# Box2D comes from its source package, as on the desktop (cmake/Box2D.cmake).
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
