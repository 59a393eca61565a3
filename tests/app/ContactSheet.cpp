/*
 * Shrinks screenshots and lays them out as a labelled grid on one picture. The grid is built as
 * interface objects in a temporary scene, 720 logical pixels wide, which is stepped once, rendered
 * off to an image and then cropped below the last row. The layout and the crop use the same
 * constants, so a change to the row spacing has to reach both.
 */
#include "app/ContactSheet.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/desktop/SdlBackend.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIBuild.h"

namespace contact_sheet {

namespace {

constexpr int kColumns = 6;
// 720 / 6 gives cells 120 wide, so thumbnails are 112 by about 199 and rows are about 227 apart.
constexpr float kCell = 720.0f / kColumns;
constexpr float kGap = 8;
constexpr float kThumbWidth = kCell - kGap;
constexpr float kThumbHeight = kThumbWidth * 16 / 9;
constexpr float kLabelHeight = 20;
constexpr float kTitleHeight = 44;

}  // namespace

engine::Image Half(const engine::Image& image) {
  // Integer division drops the last column or row of an odd-sized picture, which keeps the reads
  // at 2x + 1 and 2y + 1 inside the source.
  engine::Image half(image.width() / 2, image.height() / 2);
  for (int y = 0; y < half.height(); ++y) {
    for (int x = 0; x < half.width(); ++x) {
      uint8_t* out = half.PixelAt(x, y);
      for (int c = 0; c < 4; ++c) {
        const int sum = image.PixelAt(2 * x, 2 * y)[c] + image.PixelAt(2 * x + 1, 2 * y)[c] +
                        image.PixelAt(2 * x, 2 * y + 1)[c] + image.PixelAt(2 * x + 1, 2 * y + 1)[c];
        // Adding 2 rounds to the nearest value: a sum of 6 gives 2, where plain division would
        // give 1.
        out[c] = static_cast<uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

engine::Image Sheet(const std::string& title, const std::vector<Shot>& shots, int outputWidth) {
  engine::Scene scene;
  {
    engine::Scene::BuildScope scope(scene);
    auto& canvas = engine::CreateCanvas(scene, "Sheet");
    const auto root = canvas.object().ref();
    engine::CreateImage(root, "Back", engine::Color::Rgb(0x202028)).rectTransform()->Stretch();
    auto& heading = engine::CreateText(root, "Title", title, 28, engine::Color::Rgb(0xffffff));
    heading.font = engine::kFontBold;
    heading.wrap = false;
    heading.bestFit = true;
    heading.maxSize = 28;
    heading.minSize = 12;
    heading.rectTransform()->Anchor({0, 0}, {720, kTitleHeight});
    // Shots past kPerSheet are left out silently; callers split longer lists themselves.
    const size_t count = std::min(shots.size(), kPerSheet);
    for (size_t i = 0; i < count; ++i) {
      const float x = kCell * static_cast<float>(i % kColumns);
      const float y =
          kTitleHeight + (kThumbHeight + kLabelHeight + kGap) * static_cast<float>(i / kColumns);
      auto& thumb = engine::CreateImage(root, "Shot" + std::to_string(i));
      thumb.sprite = engine::Sprite::Make(shots[i].image, 100);
      thumb.rectTransform()->Anchor({0, 0}, {kThumbWidth, kThumbHeight}, {x + kGap / 2, y});
      auto& label = engine::CreateText(root, "Label" + std::to_string(i), shots[i].name, 13,
                                       engine::Color::Rgb(0xdddde6));
      label.rectTransform()->Anchor({0, 0}, {kCell, kLabelHeight}, {x, y + kThumbHeight});
      label.wrap = false;
      label.bestFit = true;
      label.maxSize = 13;
      label.minSize = 8;
    }
  }
  scene.Frame(0.01);
  const engine::Image full =
      engine::SdlBackend::RenderToImage(scene, outputWidth, outputWidth * 16 / 9);
  // Only the rows the shots take.
  const size_t rows = (std::min(shots.size(), kPerSheet) + kColumns - 1) / kColumns;
  const float used =
      kTitleHeight + (kThumbHeight + kLabelHeight + kGap) * static_cast<float>(rows) + kGap;
  // With 7 shots there are 2 rows, so about 506 logical pixels are used, which is 759 at an output
  // width of 1080.
  const int height = std::min(full.height(), static_cast<int>(used * full.width() / 720.0f));
  engine::Image cropped(full.width(), height);
  // Equal widths let the top rows be copied as one block.
  std::copy(full.data(), full.data() + static_cast<size_t>(full.pitch()) * height, cropped.data());
  return cropped;
}

}  // namespace contact_sheet
