// The least a window at 100 frames a second can cost, to set beside
// `busy_scene_bench empty` (the engine's empty screen): a 720 x 1280 window
// cleared to one colour and presented, by the same rules (200 warm-up frames,
// 2000 measured, the event pump, a 10 ms deadline sleep), without the engine.
//
//   empty_window_bench renderer   SDL's default renderer: clear, present
//   empty_window_bench gl         an OpenGL context of SDL's defaults: glClear, swap
//
// Run it under xvfb-run -a -s "-screen 0 720x1280x24". Prints one JSON line.
#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWarmUpFrames = 200;
constexpr int kMeasuredFrames = 2000;
constexpr auto kFrameTime = std::chrono::milliseconds(10);

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs the frames; the share of a core (all threads) over the measured ones.
double Run(const std::function<void()>& frame) {
  double cpuFrom = 0;
  Clock::time_point from, deadline = Clock::now();
  for (int i = 0; i < kWarmUpFrames + kMeasuredFrames; ++i) {
    if (i == kWarmUpFrames) {
      cpuFrom = CpuSeconds();
      from = Clock::now();
    }
    for (SDL_Event e; SDL_PollEvent(&e);) {
    }
    frame();
    deadline += kFrameTime;
    std::this_thread::sleep_until(deadline);
  }
  const double wall = std::chrono::duration<double>(Clock::now() - from).count();
  return 100 * (CpuSeconds() - cpuFrom) / wall;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string run = argc > 1 ? argv[1] : "renderer";
  if (run != "renderer" && run != "gl") {
    std::fprintf(stderr, "usage: empty_window_bench [renderer|gl]\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "no video: %s (run under xvfb-run)\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow(
      "empty window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280,
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (run == "gl" ? SDL_WINDOW_OPENGL : 0));
  if (!window) {
    std::fprintf(stderr, "no window: %s\n", SDL_GetError());
    return 1;
  }
  double cpu = 0;
  if (run == "renderer") {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
      std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
      return 1;
    }
    cpu = Run([&] {
      SDL_SetRenderDrawColor(renderer, 0x1B, 0x28, 0x38, 0xFF);
      SDL_RenderClear(renderer);
      SDL_RenderPresent(renderer);
    });
    SDL_DestroyRenderer(renderer);
  } else {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
      std::fprintf(stderr, "no GL context: %s\n", SDL_GetError());
      return 1;
    }
    SDL_GL_SetSwapInterval(0);
    using ClearColor = void (*)(float, float, float, float);
    using Clear = void (*)(unsigned);
    const auto clearColor = reinterpret_cast<ClearColor>(SDL_GL_GetProcAddress("glClearColor"));
    const auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));
    constexpr unsigned kColorBufferBit = 0x4000;
    cpu = Run([&] {
      clearColor(0x1B / 255.0f, 0x28 / 255.0f, 0x38 / 255.0f, 1);
      clear(kColorBufferBit);
      SDL_GL_SwapWindow(window);
    });
    SDL_GL_DeleteContext(context);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  std::printf(
      "{\"scene\":\"empty\",\"engine\":\"sdl-%s\",\"run\":\"empty\",\"warmup\":%d,"
      "\"frames\":%d,\"cpu_percent\":%.1f}\n",
      run.c_str(), kWarmUpFrames, kMeasuredFrames, cpu);
  return 0;
}
