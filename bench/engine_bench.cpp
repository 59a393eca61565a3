// Costs of the engine layer: one frame of update and physics of a busy
// scene, drawing that frame with the software renderer at 720 x 1280, one
// committed preferences write, and a write while the store is locked.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/desktop/SdlBackend.h"
#include "engine/desktop/SqliteStorage.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIBuild.h"

namespace {

using namespace engine;

// 60 kinematic arrows stuck on a turning target, 5 fast dynamic bodies,
// 10 sensors, 100 sprites and 20 texts.
void BuildBusyScene(Scene& scene) {
  Scene::BuildScope scope(scene);
  scene.CreateObject("Camera")->AddComponent<Camera>();
  // Arrows, sensors and decorations share this one sprite, so it is painted once.
  const SpritePtr dot = Sprite::Paint({{24, 24}}, [](Painter& p) {
    p.Fill(Shape::Circle({12, 12}, 11), Color::Rgb(0xE0A040));
  });
  auto target = scene.CreateObject("Target");
  target->transform().localPosition = {0, 2.2f};
  target->AddComponent<CircleCollider2D>().SetRadius(1.15f);
  // The last key is a whole turn the other way round, so the loop closes without a jump.
  target->AddComponent<Animator>().AddState(
      Clip("Turn", 3).Loop().Rotation("", {{0, 0}, {3, -360}}));
  target->GetComponent<Animator>()->SetDefaultState("Turn");
  // Counts the sprites made so far, so that the filling loop below knows how many are still needed
  // to reach 100.
  int sprites = 0;
  for (int i = 0; i < 60; ++i) {
    auto arrow = scene.CreateObject("Stuck", target);
    // Sixty steps of 6 degrees close the ring. Arrow 0 sits at (1.55, 0) turned by 90 degrees,
    // which lays its long side along the radius, from 1.05 to 2.05 m, so its inner end is inside
    // the 1.15 m target.
    const float a = static_cast<float>(i) * 6.0f * kDegToRad;
    arrow->transform().localPosition = {std::cos(a) * 1.55f, std::sin(a) * 1.55f, 0};
    arrow->transform().localRotation = static_cast<float>(i) * 6.0f + 90;
    arrow->AddComponent<RigidBody2D>().SetBodyType(BodyType::Kinematic);
    arrow->AddComponent<BoxCollider2D>().SetSize({0.06f, 1.0f});
    arrow->AddComponent<SpriteRenderer>().sprite = dot;
    ++sprites;
  }
  for (int i = 0; i < 10; ++i) {
    auto sensor = scene.CreateObject("Sensor", target);
    const float a = static_cast<float>(i) * 36.0f * kDegToRad;
    sensor->transform().localPosition = {std::cos(a) * 1.5f, std::sin(a) * 1.5f, 0};
    auto& shape = sensor->AddComponent<CircleCollider2D>();
    shape.SetRadius(0.2f);
    // A trigger reports overlaps without pushing bodies away, so shots can pass through the
    // sensors.
    shape.SetTrigger(true);
    sensor->AddComponent<SpriteRenderer>().sprite = dot;
    ++sprites;
  }
  for (int i = 0; i < 5; ++i) {
    auto shot = scene.CreateObject("Shot");
    // The five shots start 1 m apart, at x from -2 to 2. They get no sprite and so do not add to
    // the count.
    shot->transform().localPosition = {-2.0f + static_cast<float>(i), -5.0f, 0};
    auto& body = shot->AddComponent<RigidBody2D>();
    // Without gravity a shot keeps its 40 m/s until it hits something. Unhindered, it covers the
    // 11 m from y = -5 to 6, where Recycle picks it up, in 0.275 s, or about 28 frames of 0.01 s.
    body.SetGravityScale(0);
    body.SetVelocity({0, 40});
    shot->AddComponent<CircleCollider2D>().SetRadius(0.05f);
  }
  for (; sprites < 100; ++sprites) {
    auto deco = scene.CreateObject("Sprite");
    // The arrows and sensors make 70 sprites, so this loop adds 30 in three rows of ten: number 70
    // goes to (-3.2, -1.8) and number 99 to (3.1, -0.6).
    deco->transform().localPosition = {static_cast<float>(sprites % 10) * 0.7f - 3.2f,
                                       static_cast<float>(sprites / 10) * 0.6f - 6.0f, 0};
    deco->AddComponent<SpriteRenderer>().sprite = dot;
  }
  auto canvas = CreateCanvas(scene, "Canvas").object().ref();
  for (int i = 0; i < 20; ++i) {
    auto& text = CreateText(canvas, "Text" + std::to_string(i), "Stage " + std::to_string(i), 28);
    // Three columns 240 apart and rows 50 apart: text 19 is in column 1 of row 6, at (350, 330).
    RectOf(text.object())
        ->Anchor({0, 0}, {200, 40}, {110.0f + 240 * (i % 3), 30.0f + 50 * (i / 3)});
  }
}

// Fast shots that leave the screen come back to the bottom, so every frame
// has bodies in flight.
void Recycle(Scene& scene) {
  for (const auto& o : scene.objects()) {
    if (o->name != "Shot" || o->transform().localPosition.y < 6) continue;
    // Only the height is put back: x stays as it was and the velocity is not written here.
    o->transform().localPosition = {o->transform().localPosition.x, -5.0f, 0};
  }
}

void BM_BusyFrameUpdateAndPhysics(benchmark::State& state) {
  Log::SetEchoToStderr(false);
  Scene scene(1);
  BuildBusyScene(scene);
  // Ten untimed frames come first, so that the cost of starting the scene stays out of the
  // figures.
  for (int i = 0; i < 10; ++i) scene.Frame(0.01);
  for (auto _ : state) {
    scene.Frame(0.01);
    // This runs inside the timed loop, so its walk over the scene's objects is part of the
    // measured frame.
    Recycle(scene);
  }
}
BENCHMARK(BM_BusyFrameUpdateAndPhysics)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_BusyFrameSoftwareRender720x1280(benchmark::State& state) {
  Log::SetEchoToStderr(false);
  Scene scene(1);
  BuildBusyScene(scene);
  scene.Frame(0.01);
  FrameRenderer renderer(SdlBackend::Offscreen(720, 1280));
  renderer.Render(scene);  // textures and text runs are made once
  // The scene is not advanced between passes, so the same still picture is drawn each time and
  // only the drawing is timed.
  for (auto _ : state) renderer.Render(scene);
}
BENCHMARK(BM_BusyFrameSoftwareRender720x1280)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_CommittedPreferencesWrite(benchmark::State& state) {
  Log::SetEchoToStderr(false);
  const auto dir = std::filesystem::temp_directory_path() / "spinbolt-bench-prefs";
  // A run that was cut short may have left its store behind, so the directory is emptied before
  // the new one is opened.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto prefs = std::make_unique<Preferences>(SqliteStorage::Open(dir / "prefs.sqlite"));
  int value = 0;
  // The number grows on each pass, so no write merely repeats the value before it.
  for (auto _ : state) prefs->SetInt("CoinsPlayer", ++value);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CommittedPreferencesWrite)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// A frame's change and poll while another program holds the store's write
// lock: the change is kept in memory and the poll's attempt is refused at once.
void BM_PreferencesWriteWhileLocked(benchmark::State& state) {
  Log::SetEchoToStderr(false);
  const auto dir = std::filesystem::temp_directory_path() / "spinbolt-bench-locked";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto file = dir / "prefs.sqlite";
  auto prefs = std::make_unique<Preferences>(SqliteStorage::Open(file));
  // This write comes before the lock is taken, so the key is already set when the timed changes
  // begin at 1.
  prefs->SetInt("CoinsPlayer", 0);
  sqlite3* other = nullptr;
  sqlite3_open(file.c_str(), &other);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, while a plain BEGIN would wait for the
  // first write. SQLite allows one writer at a time, so this second connection keeps the
  // preferences from saving during the whole loop.
  sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  int value = 0;
  for (auto _ : state) {
    prefs->SetInt("CoinsPlayer", ++value);
    prefs->Poll();
  }
  // The lock has to go before Flush, which could not save the kept change while the other
  // connection still held it.
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  prefs->Flush();
  // Turns the run into an error if the change is still waiting after Flush, so timings are not
  // reported for a store that never caught up.
  if (prefs->pendingChanges() != 0) state.SkipWithError("the kept change was not saved");
  prefs.reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PreferencesWriteWhileLocked)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
