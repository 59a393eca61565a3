/*
 * Checks the renderer from the scene down to the backend: the order in which drawables are called,
 * the life of textures, and what the backend is finally told. Order is read from lastFrame, the
 * list of draw commands, while clips, quads and textures are read from a RecordingBackend that
 * notes calls instead of drawing. Marker components draw rectangles that carry their id, so an
 * expected order can be written as a list of short strings. Sprites are painted late, uploaded
 * once and then let go of their pixels, and several tests follow that cycle through hidden art, a
 * backgrounded app and a lost context.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/platform/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/RecordingBackend.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"

namespace engine {
namespace {

using test::AddCamera;
using test::AddSprite;
using test::SolidSprite;

// Draws a 1 x 1 rectangle at x = id (and one at y = id after its children),
// so the frame's commands tell the order.
struct Marker : Component, Drawable {
  // Left at its default this places the marker in the world, where no closing draw is expected;
  // that is why tests with default markers list "4" and not "4", "/4".
  DrawOrder order;
  int id = 0;
  bool throws = false;
  DrawOrder drawOrder() const override { return order; }
  void Draw(DrawList& list) const override {
    // Thrown before the rectangle is added, so a broken marker leaves no command in the frame.
    if (throws) throw std::runtime_error("broken art");
    list.FillRect({float(id), 0, 1, 1}, {});
  }
  // The id goes into y here and into x in Draw, which is how Sequence tells the two apart.
  void DrawAfterChildren(DrawList& list) const override { list.FillRect({0, float(id), 1, 1}, {}); }
};

// "3" for Draw of marker 3, "/3" for its DrawAfterChildren.
std::vector<std::string> Sequence(const DrawList& list) {
  std::vector<std::string> out;
  for (const DrawCommand& c : list.commands()) {
    if (const auto* r = std::get_if<RectCommand>(&c)) {
      // Ids have to be above 0: the closing rectangle of marker 0 would have y 0 and read as a
      // normal draw.
      out.push_back(r->rect.y > 0 ? "/" + std::to_string(int(r->rect.y))
                                  : std::to_string(int(r->rect.x)));
    }
  }
  return out;
}

class FrameRendererTest : public ::testing::Test {
 protected:
  FrameRendererTest() : renderer_(std::make_unique<RecordingBackend>()) {}
  // The cast holds because the constructor gave the renderer this very type; the renderer owns it.
  RecordingBackend& backend() { return static_cast<RecordingBackend&>(*renderer_.backend()); }

  // The scene owns the object and its marker, so the returned reference is good as long as the
  // object lives. Without a parent the object becomes a root.
  Marker& AddMarker(int id, DrawOrder order, const Ref<Object>& parent = {}) {
    auto object = scene_.CreateObject("Marker" + std::to_string(id), parent);
    auto& marker = object->AddComponent<Marker>();
    marker.id = id;
    marker.order = order;
    return marker;
  }

  // Declared before the renderer and so destroyed after it.
  Scene scene_;
  FrameRenderer renderer_;
};

TEST_F(FrameRendererTest, WorldDrawsBeforeScreenEachInItsOwnOrder) {
  AddMarker(1, {DrawSpace::Screen, 0, 0});
  AddMarker(2, {DrawSpace::World, 5, 0});
  AddMarker(3, {DrawSpace::World, 0, 2});
  AddMarker(4, {DrawSpace::Screen, -1, 0});
  AddMarker(5, {DrawSpace::World, 0, 2});
  renderer_.Render(scene_);
  // In the world 3 and 5 tie and keep their order of creation, while 2 comes last because its 5
  // outweighs their later number, 2. On the screen -1 comes before 0.
  EXPECT_EQ(Sequence(renderer_.lastFrame()),
            (std::vector<std::string>{"3", "5", "2", "4", "/4", "1", "/1"}));
}

TEST_F(FrameRendererTest, ScreenDrawablesCloseAfterTheirDescendantsInPreOrder) {
  // 1 (a mask) holds 2 and 3; 2 holds 4; 5 comes after 1's subtree though created earlier
  // than 3 and 4, and 6 belongs to a higher canvas.
  const DrawOrder canvas{DrawSpace::Screen, 0, 0};
  auto& mask = AddMarker(1, canvas);
  AddMarker(5, canvas);
  auto& first = AddMarker(2, canvas, mask.object().ref());
  // A child of the mask in the hierarchy, but with a higher canvas order: it is drawn after 5 and
  // outside the span from "1" to "/1".
  AddMarker(6, {DrawSpace::Screen, 1, 0}, mask.object().ref());
  AddMarker(3, canvas, mask.object().ref());
  AddMarker(4, canvas, first.object().ref());
  renderer_.Render(scene_);
  EXPECT_EQ(
      Sequence(renderer_.lastFrame()),
      (std::vector<std::string>{"1", "2", "4", "/4", "/2", "3", "/3", "/1", "5", "/5", "6", "/6"}));
}

TEST_F(FrameRendererTest, InactiveObjectsAndDisabledComponentsAreNotDrawn) {
  auto& parent = AddMarker(1, {});
  AddMarker(2, {}, parent.object().ref());
  // Only the component is switched off here; its object stays active.
  AddMarker(3, {}).SetEnabled(false);
  AddMarker(4, {});
  // Switching off the parent also hides marker 2, which is active itself.
  parent.object().SetActive(false);
  renderer_.Render(scene_);
  EXPECT_EQ(Sequence(renderer_.lastFrame()), (std::vector<std::string>{"4"}));
}

TEST_F(FrameRendererTest, AThrowingDrawableIsLoggedAndTheFrameGoesOn) {
  AddMarker(1, {}).throws = true;
  AddMarker(2, {});
  std::vector<LogKind> kinds;
  // The receiver refers to the local vector, so it has to be taken off again before the test ends.
  Log::SetReceiver(
      [&](const std::string&, const std::string&, LogKind kind) { kinds.push_back(kind); });
  renderer_.Render(scene_);
  Log::SetReceiver({});
  EXPECT_EQ(Sequence(renderer_.lastFrame()), (std::vector<std::string>{"2"}));
  // Exactly one entry: the exception is logged once, and marker 2 draws without a complaint.
  EXPECT_EQ(kinds, (std::vector<LogKind>{LogKind::Exception}));
}

TEST_F(FrameRendererTest, ABigSpritesTextureIsMadeOnceAndReleasedWhenTheSpriteDies) {
  AddCamera(scene_);
  // One pixel wider than the largest sprite that shares a texture, so this one gets its own and
  // can be counted.
  auto sprite = SolidSprite(TextureCache::kMostShared + 1, 8, {1, 0, 0, 1});  // no atlas
  auto& a = AddSprite(scene_, sprite, {});
  AddSprite(scene_, sprite, {1, 0});
  renderer_.Render(scene_);
  renderer_.Render(scene_);
  // Two renderers and two frames, yet one texture: it belongs to the sprite, not to who draws it.
  EXPECT_EQ(backend().texturesCreated(), 1);
  EXPECT_EQ(backend().liveTextures().size(), 1u);

  // Gives up the test's own reference; from here on the scene's renderers alone keep the sprite
  // alive.
  sprite.reset();
  scene_.Destroy(a.object().ref());
  renderer_.Render(scene_);
  EXPECT_EQ(backend().liveTextures().size(), 1u);  // the other renderer still holds it
  for (auto& object : scene_.objects()) {
    // The camera's object has no SpriteRenderer, hence the check for null.
    if (auto* r = object->GetComponent<SpriteRenderer>()) r->sprite.reset();
  }
  // The texture goes during the next frame, not at the moment the last reference is dropped.
  renderer_.Render(scene_);
  EXPECT_TRUE(backend().liveTextures().empty());
}

TEST_F(FrameRendererTest, ArtShownForTheFirstTimeIsPaintedAheadOrSideBySideThenUploaded) {
  AddCamera(scene_);
  // Sprite::Paint keeps the painting function and runs it later, so a new sprite has no pixels
  // yet.
  const auto paint = [](Color c) {
    return Sprite::Paint({{16, 16}}, [c](Painter& p) { p.Fill(Shape::Circle({8, 8}, 7), c); });
  };
  const SpritePtr shown = paint({1, 0, 0, 1}), hidden = paint({0, 1, 0, 1});
  AddSprite(scene_, shown, {});
  // Inactive, so PaintAhead must leave its art alone.
  AddSprite(scene_, hidden, {1, 0}).object().SetActive(false);

  // PaintAhead hands the painting to jobs; pixels may be looked at only after each job is waited
  // for.
  for (const Job& job : FrameRenderer::PaintAhead(scene_)) job.Wait();
  EXPECT_TRUE(shown->hasPixels()) << "painted before any renderer needs it";
  EXPECT_FALSE(hidden->hasPixels()) << "only what the frame shows";

  // These three were not painted ahead, so Render has to paint them itself before it can upload
  // them.
  const SpritePtr later[] = {paint({0, 0, 1, 1}), paint({1, 1, 0, 1}), paint({1, 0, 1, 1})};
  for (int i = 0; i < 3; ++i) AddSprite(scene_, later[i], {2.0f + i, 0});
  renderer_.Render(scene_);
  EXPECT_TRUE(renderer_.textures()->Has(*shown));
  for (const SpritePtr& s : later) {
    EXPECT_TRUE(renderer_.textures()->Has(*s));
    EXPECT_FALSE(s->hasPixels()) << "let go once uploaded";
  }
}

TEST_F(FrameRendererTest, AnOpaqueBackdropHidesTheBackgroundAndWhatIsDrawnBeforeIt) {
  AddCamera(scene_);
  AddSprite(scene_, SolidSprite(8, 8, {1, 0, 0, 1}), {0, 0}, -2);  // under the backdrop
  // 7.2 x 12.8 world units: the whole screen.
  auto& backdrop = AddSprite(scene_, SolidSprite(720, 1280, {0, 0, 1, 1}), {0, 0}, -1);
  AddSprite(scene_, SolidSprite(8, 8, {0, 1, 0, 1}), {1, 1});
  // Adds up the quads in each call, since one call can carry several. The backend's record covers
  // the latest frame alone, otherwise the second case would count the first one's quads too.
  const auto quadsDrawn = [&] {
    size_t n = 0;
    for (const auto& call : backend().calls()) {
      if (const auto* q = std::get_if<RecordingBackend::Quads>(&call)) n += q->quads.size();
    }
    return n;
  };
  struct Case {
    const char* what;
    Color tint;
    bool covered;
    size_t quads;
  };
  // Opaque, the backdrop and the green sprite make 2 quads, and the red one beneath is dropped. At
  // half alpha the red one shows through, so all 3 are drawn and the background is needed again.
  for (const Case& c :
       {Case{"opaque", {1, 1, 1, 1}, true, 2}, Case{"faded", {1, 1, 1, 0.5f}, false, 3}}) {
    SCOPED_TRACE(c.what);
    // The tint alone decides here; the sprite's own pixels are opaque in both cases.
    backdrop.color = c.tint;
    renderer_.Render(scene_);
    EXPECT_EQ(std::get<RecordingBackend::Begin>(backend().calls().front()).background.covered,
              c.covered);
    EXPECT_EQ(quadsDrawn(), c.quads);
  }
}

// Drawing keeps each graphic's canvas and place in the hierarchy between
// frames: a reparented graphic must not keep its old ones.
TEST_F(FrameRendererTest, AReparentedGraphicDrawsInItsNewPlaceFromTheNextFrame) {
  Canvas& low = CreateCanvas(scene_, "Low", 0);
  Canvas& high = CreateCanvas(scene_, "High", 5);
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1};
  UIImage& moved = CreateImage(low.object().ref(), "Moved", red);
  UIImage& stays = CreateImage(high.object().ref(), "Stays", blue);
  UIImage& sibling = CreateImage(high.object().ref(), "Sibling", green);
  // Images of a plain colour come out as rectangle commands, so the colours give the order of
  // drawing.
  const auto colours = [&] {
    std::vector<Color> out;
    for (const DrawCommand& c : renderer_.lastFrame().commands()) {
      if (const auto* r = std::get_if<RectCommand>(&c)) out.push_back(r->color);
    }
    return out;
  };
  // This frame lets the renderer store the old places, without which the later checks would prove
  // nothing.
  renderer_.Render(scene_);
  EXPECT_EQ(colours(), (std::vector<Color>{red, blue, green}));
  // Joins the other canvas as its last child and so is drawn after Sibling.
  moved.transform().SetParent(high.object().ref(), false);
  renderer_.Render(scene_);
  EXPECT_EQ(colours(), (std::vector<Color>{blue, green, red})) << "another canvas";
  // Now a child of Sibling, it is drawn right after it and still before Moved, the next child of
  // the canvas.
  stays.transform().SetParent(sibling.object().ref(), false);
  renderer_.Render(scene_);
  EXPECT_EQ(colours(), (std::vector<Color>{green, blue, red})) << "below a later sibling";
}

TEST_F(FrameRendererTest, BackgroundedRendererLeavesTheBackendAlone) {
  AddCamera(scene_);
  AddSprite(scene_, SolidSprite(8, 8, {1, 0, 0, 1}), {});
  renderer_.SetBackgrounded(true);
  renderer_.Render(scene_);
  EXPECT_TRUE(renderer_.Capture(scene_).empty());
  // Not even the start of a frame may reach the backend, and no texture may be made.
  EXPECT_TRUE(backend().calls().empty());
  EXPECT_EQ(backend().texturesCreated(), 0);
  renderer_.SetBackgrounded(false);
  renderer_.Render(scene_);
  // The sprite skipped in the background is uploaded with the first frame after the return.
  EXPECT_EQ(backend().texturesCreated(), 1);
  EXPECT_TRUE(std::holds_alternative<RecordingBackend::Presented>(backend().calls().back()));
}

// A phone takes the WebGL context away and gives it back with no texture:
// nothing is drawn meanwhile, then drawn art is painted and uploaded again.
TEST_F(FrameRendererTest, ALostContextDrawsNothingAndItsTexturesAreMadeAgainWhenItIsBack) {
  AddCamera(scene_);
  ArtSpec art;
  art.logicalSize = {300, 40};  // a texture of its own
  auto sprite = Sprite::Paint(art, [](Painter& p) { p.Fill(Shape::Box({0, 0, 300, 40}), {}); });
  AddSprite(scene_, sprite, {});
  renderer_.Render(scene_);
  ASSERT_EQ(backend().texturesCreated(), 1);
  EXPECT_FALSE(sprite->hasPixels());  // let go once uploaded

  backend().LoseContext();
  // The count is compared before and after, so a frame begun without a context would show even if
  // nothing was drawn in it.
  const int frames = backend().framesBegun();
  renderer_.Render(scene_);
  EXPECT_EQ(backend().framesBegun(), frames) << "drawn without a context";
  EXPECT_TRUE(renderer_.Capture(scene_).empty());

  backend().RestoreContext();
  // The pixels were let go after the first upload, so the sprite has to run its painting function
  // again.
  renderer_.Render(scene_);
  // Two made in total but one alive: the first went with the lost context.
  EXPECT_EQ(backend().texturesCreated(), 2);
  ASSERT_EQ(backend().liveTextures().size(), 1u);
  const TextureId texture = backend().liveTextures().begin()->first;
  bool drawn = false;
  for (const auto& call : backend().calls()) {
    // The quad must name the new texture; one still using the old id would draw nothing useful.
    if (const auto* q = std::get_if<RecordingBackend::Quads>(&call)) drawn |= q->texture == texture;
  }
  EXPECT_TRUE(drawn);
}

TEST_F(FrameRendererTest, ClearsWithTheMainCameraBackgroundAndNestsClips) {
  AddCamera(scene_).SetBackground({1, 0, 0, 1}, {0, 0, 1, 1});
  // Leaves its clips unbalanced on purpose, one pop too many and then one push too many, to see
  // the list put in order.
  struct Clipper : Component, Drawable {
    DrawOrder drawOrder() const override { return {DrawSpace::Screen, 0, 0}; }
    void Draw(DrawList& list) const override {
      list.PushClip({0, 0, 100, 100});
      list.PushClip({50, 50, 100, 100});
      list.PopClip();
      list.PopClip();
      list.PopClip();                 // one too many: logged, ignored
      list.PushClip({10, 10, 5, 5});  // left open: closed at the end
    }
  };
  scene_.CreateObject("Clipper")->AddComponent<Clipper>();
  // The surplus pop is logged, so the echo is turned off to keep the test output quiet.
  Log::SetEchoToStderr(false);
  renderer_.Render(scene_);
  Log::SetEchoToStderr(true);
  const auto& calls = backend().calls();
  const auto& begin = std::get<RecordingBackend::Begin>(calls.front());
  EXPECT_EQ(begin.background.top, (Color{1, 0, 0, 1}));
  EXPECT_EQ(begin.background.bottom, (Color{0, 0, 1, 1}));
  std::vector<std::optional<Rect>> clips;
  for (const auto& call : calls) {
    if (const auto* c = std::get_if<RecordingBackend::Clip>(&call)) clips.push_back(c->rect);
  }
  // The inner clip is cut to the outer one, leaving {50, 50, 50, 50}. The first pop brings back
  // the outer clip, the second removes it (nullopt), and the third causes no call. The last
  // nullopt closes the clip that was left open.
  EXPECT_EQ(clips, (std::vector<std::optional<Rect>>{Rect{0, 0, 100, 100}, Rect{50, 50, 50, 50},
                                                     Rect{0, 0, 100, 100}, std::nullopt,
                                                     Rect{10, 10, 5, 5}, std::nullopt}));
}

TEST_F(FrameRendererTest, SpriteQuadCarriesPoseFlipAndTint) {
  AddCamera(scene_);
  auto& r = AddSprite(scene_, SolidSprite(40, 20, {1, 1, 1, 1}, {0, 1}), {1, -1});
  r.transform().localRotation = 30;
  r.transform().localScale = {-1, 2};
  r.color = {0, 1, 0, 0.5f};
  renderer_.Render(scene_);
  const TexturedQuad* quad = nullptr;
  for (const auto& call : backend().calls()) {
    // Ends on the last quad of the last batch; the scene has one sprite, so that is its quad. The
    // pointer leads into the backend's record and must be read before another frame is rendered.
    if (const auto* q = std::get_if<RecordingBackend::Quads>(&call)) quad = &q->quads.back();
  }
  ASSERT_NE(quad, nullptr);
  // World (1, -1) is logical (460, 740); the pivot, mirrored, is the bottom-right corner.
  EXPECT_EQ(quad->dest, (Rect{420, 700, 40, 40}));
  EXPECT_EQ(quad->pivot, (Vec2{1, 1}));
  // The sign turns because world y goes up and screen y goes down. The negative x scale shows as
  // flipX, not as a negative width, and the y scale of 2 makes the height 40.
  EXPECT_FLOAT_EQ(quad->rotation, -30);
  EXPECT_TRUE(quad->flipX);
  EXPECT_FALSE(quad->flipY);
  EXPECT_EQ(quad->tint, (Color{0, 1, 0, 0.5f}));
}

}  // namespace
}  // namespace engine
