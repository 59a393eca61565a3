/*
 * Builds a small playable scene: a disc turned by a looping clip, a coin in the darts' path, a
 * launcher that makes a dart for a tap, and a canvas with greetings and a reset button. One
 * DemoScore on the root object is the shared state: darts, coin and launcher hold references to it
 * and change its counters, and State finds it in the scene to report them. Build adds the score
 * before the parts that are handed a reference to it.
 */
#include "app/DemoScene.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIBuild.h"

namespace app {

namespace {

using namespace engine;

// Here disc is the object a stuck dart is attached to, and darts lists those launched since the
// last reset, whether flying, stuck or failed, so that Reset can destroy them all.
struct DemoScore : Component {
  int stuck = 0, failed = 0, coins = 0;
  Ref<Object> disc;
  std::vector<Ref<Object>> darts;
};

// Painted from back to front: the shadow first, then the body over it, then rings and rim. The 108
// pixel radius goes with the 1.08 that Build gives the collider; change them together.
SpritePtr DiscArt() {
  return Sprite::Paint({{240, 240}}, [](Painter& p) {
    p.Shadow(Shape::Circle({120, 126}, 108), {0, 6}, 8, Color{0, 0, 0, 0.35f});
    p.Fill(Shape::Circle({120, 120}, 108),
           Paint::Radial({96, 90}, 140, Color::Rgb(0xE8B36A), Color::Rgb(0x9A5B2A)));
    for (float r : {80.f, 52.f, 24.f})
      p.Stroke(Shape::Circle({120, 120}, r), 3, Color::Rgb(0x7A4320));
    p.Stroke(Shape::Circle({120, 120}, 108), 4, Color::Rgb(0x4A2A12));
  });
}

SpritePtr DartArt(Color color) {
  return Sprite::Paint({{16, 100}}, [color](Painter& p) {
    p.Fill(Shape::Box({6, 14, 4, 80}), color);
    p.Fill(Shape::Polygon({{8, 0}, {14, 16}, {2, 16}}), Color::Rgb(0xD8DEE6));
    p.Fill(Shape::Polygon({{8, 78}, {16, 100}, {0, 100}}), Color::Rgb(0xE04A3A));
  });
}

SpritePtr CoinArt() {
  return Sprite::Paint({{40, 40}}, [](Painter& p) {
    p.Fill(Shape::Circle({20, 20}, 18),
           Paint::Radial({15, 14}, 24, Color::Rgb(0xFFE680), Color::Rgb(0xE0A000)));
    p.Stroke(Shape::Circle({20, 20}, 18), 2, Color::Rgb(0x9A6A00));
  });
}

// A dart sticks in the disc and turns with it; on another dart it fails.
struct DemoDart : Component {
  Ref<DemoScore> score;
  bool done = false;
  void OnCollisionEnter2D(Collider2D& other) override {
    // A dart is counted once. Later contacts, such as another dart striking one that is already
    // stuck, leave it as it is.
    if (done) return;
    auto s = score;
    auto* body = object().GetComponent<RigidBody2D>();
    if (!s || !body) return;
    if (other.object().tag == "Disc") {
      done = true;
      // A kinematic body is no longer driven by gravity or impacts, so from here on the disc's
      // transform carries the dart round.
      body->SetBodyType(BodyType::Kinematic);
      transform().SetParent(s->disc, true);
      ++s->stuck;
    } else if (other.object().tag == "Dart") {
      done = true;
      // The launcher switched gravity off for the flight; with it back on, the failed dart falls.
      body->SetGravityScale(1);
      object().GetComponent<SpriteRenderer>()->color = Color::Rgb(0xFF5050);
      ++s->failed;
      Log::Info("demo: a dart hit a dart");
    }
  }
};

struct DemoCoin : Component {
  Ref<DemoScore> score;
  void OnTriggerEnter2D(Collider2D& other) override {
    if (other.object().tag != "Dart") return;
    if (auto s = score) ++s->coins;
    // The coin is switched off, not destroyed. Reset leaves both the coin and its count as they
    // are.
    object().SetActive(false);
  }
};

// Each tap that the interface did not take launches a dart.
struct DemoLauncher : Component {
  Ref<DemoScore> score;
  SpritePtr art = DartArt(Color::Rgb(0x3A6EA5));
  Ref<AudioSource> sound;
  void Update() override {
    if (!scene().input().TapThisFrame()) return;
    auto s = score;
    if (!s) return;
    auto dart = scene().CreateObject("Dart");
    // The tag, not the object's name, is what the dart and coin handlers test.
    dart->tag = "Dart";
    dart->transform().localPosition = {0, -4};
    dart->AddComponent<SpriteRenderer>().sprite = art;
    auto& body = dart->AddComponent<RigidBody2D>();
    body.SetGravityScale(0);
    body.SetMass(1);
    // The box is only 0.06 wide, so darts can stick close beside each other before they count as
    // touching.
    dart->AddComponent<BoxCollider2D>().SetSize({0.06f, 0.9f});
    dart->AddComponent<DemoDart>().score = s;
    // With a mass of 1 the impulse of 30 is also the speed gained. Without gravity the dart goes
    // straight up from y -4, through the coin at -1.5, to the disc at 2.2.
    body.AddImpulse({0, 30});
    s->darts.push_back(dart);
    if (auto a = sound) a->Play();
  }
  void Reset() {
    auto s = score;
    if (!s) return;
    // The score's list is used because stuck darts have moved under the disc while others have
    // not.
    for (const auto& d : s->darts) scene().Destroy(d);
    s->darts.clear();
    s->stuck = s->failed = 0;
  }
};

}  // namespace

void DemoScene::Build(Scene& scene) {
  auto cameraObject = scene.CreateObject("Main Camera");
  cameraObject->AddComponent<Camera>().SetBackground(Color::Rgb(0x2B4C7E), Color::Rgb(0x10182B));

  auto root = scene.CreateObject("Demo");
  auto& score = root->AddComponent<DemoScore>();
  auto disc = scene.CreateObject("Disc");
  disc->tag = "Disc";
  disc->transform().localPosition = {0, 2.2f};
  disc->AddComponent<SpriteRenderer>().sprite = DiscArt();
  disc->AddComponent<CircleCollider2D>().SetRadius(1.08f);
  auto& turn = disc->AddComponent<Animator>();
  // The last key is one whole turn away from the first, so the loop starts again without a visible
  // jump.
  turn.AddState(Clip("Turn", 4).Loop().Rotation("", {{0, 0}, {4, -360}}));
  turn.SetDefaultState("Turn");
  score.disc = disc;

  auto coin = scene.CreateObject("Coin");
  coin->transform().localPosition = {0, -1.5f};
  coin->AddComponent<SpriteRenderer>().sprite = CoinArt();
  auto& coinShape = coin->AddComponent<CircleCollider2D>();
  coinShape.SetRadius(0.2f);
  // A trigger reports the dart passing through without deflecting it.
  coinShape.SetTrigger(true);
  coin->AddComponent<DemoCoin>().score = score.ref<DemoScore>();

  auto& launcher = root->AddComponent<DemoLauncher>();
  launcher.score = score.ref<DemoScore>();
  auto& source = root->AddComponent<AudioSource>();
  source.clip = std::make_shared<AudioClip>(Synth::Tone(Synth::Wave::Triangle, 0.18f, 660, 220)
                                                .Shape({0.005f, 0.05f, 0.3f, 0.1f})
                                                .ToClip("shot"));
  launcher.sound = source.ref<AudioSource>();

  auto canvas = CreateCanvas(scene, "DemoCanvas").object().ref();
  const char* greetings[] = {"Tap to throw", "Tippen zum Werfen", "Toca para lanzar",
                             "Нажми, чтобы бросить"};
  for (int i = 0; i < 4; ++i) {
    auto& text = CreateText(canvas, "Greeting" + std::to_string(i), greetings[i], 34);
    text.outline = true;
    // Rows are 48 high and 52 apart, which leaves a gap of 4: the first is offset by 40, the
    // fourth by 40 + 52 * 3 = 196.
    RectOf(text.object())->Anchor({0.5f, 0}, {640, 48}, {0, 40.0f + 52 * i});
  }
  auto& reset = CreateButton(canvas, "DemoResetButton", "Reset", Color::Rgb(0x3FAF5A));
  RectOf(reset.object())->Anchor({0.5f, 1}, {260, 90}, {0, -130});
  reset.onClick.AddListener(launcher.ref<DemoLauncher>(), &DemoLauncher::Reset);
}

nlohmann::json DemoScene::State(Scene& scene) {
  auto score = scene.FindObjectOfType<DemoScore>();
  // Without a score object only the screen name is reported, and the counters are left out.
  if (!score) return {{"screen", "demo"}};
  return {{"screen", "demo"},
          {"stuck", score->stuck},
          {"failed", score->failed},
          {"coins", score->coins}};
}

}  // namespace app
