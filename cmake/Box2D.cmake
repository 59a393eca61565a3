# Box2D 2.4.1 from Debian's source package, built as one static library for
# every target (scripts/install-deps.sh fetches it into third_party/). Its
# profiling timers are compiled out: Box2DTimer.cpp stands in for b2_timer.cpp.
set(BOX2D_SOURCE_DIR ${CMAKE_SOURCE_DIR}/third_party/box2d-2.4.1
    CACHE PATH "Box2D's source tree (from: apt-get source box2d)")
if(NOT EXISTS ${BOX2D_SOURCE_DIR}/include/box2d/box2d.h)
  message(FATAL_ERROR
    "Box2D's source is not in ${BOX2D_SOURCE_DIR}: run scripts/install-deps.sh to fetch it")
endif()

file(GLOB_RECURSE BOX2D_SOURCES ${BOX2D_SOURCE_DIR}/src/*.cpp)
list(FILTER BOX2D_SOURCES EXCLUDE REGEX "/b2_timer\\.cpp$")
add_library(box2d STATIC ${BOX2D_SOURCES} ${CMAKE_CURRENT_LIST_DIR}/Box2DTimer.cpp)
add_library(box2d::box2d ALIAS box2d)
target_include_directories(box2d SYSTEM PUBLIC ${BOX2D_SOURCE_DIR}/include)
target_include_directories(box2d PRIVATE ${BOX2D_SOURCE_DIR}/src)
# Not our code: its warnings are not ours to fix.
target_compile_options(box2d PRIVATE -w)
