#pragma once
// Draws anti-aliased shapes into an Image, compositing source-over in
// straight alpha. Coordinates are the image's pixels (y down) through the
// current transform; lengths (outline widths, blur, offsets) are in the same
// current units, so art composed at a larger scale keeps its proportions.
//
//   Painter p(image);
//   p.Shadow(Shape::Circle({64, 64}, 40), {0, 4}, 6, Color::Rgb(0, 0.35f));
//   p.Fill(Shape::Circle({64, 64}, 40), Paint::Radial({56, 56}, 48, light, dark));
//   p.Stroke(Shape::Circle({64, 64}, 40), 2, outline);
//
// A painter may be kept to a band of the image's rows: a picture painted band
// by band, each band by the same drawing, comes out exactly as painted whole.
#include <vector>

#include "engine/render/Affine.h"
#include "engine/render/Image.h"
#include "engine/render/Paint.h"
#include "engine/render/Shape.h"

namespace engine {

enum class StrokeAlign { Outside, Center, Inside };

class Painter {
 public:
  // The image must outlive the painter, which touches only its `rows`.
  explicit Painter(Image& image, Affine base = {}, PixelRows rows = {});

  Image& image() { return image_; }
  // The rows this painter may touch, within the image.
  PixelRows rows() const { return rows_; }

  const Affine& transform() const { return transform_; }
  void SetTransform(const Affine& transform) { transform_ = transform; }
  // Later shapes move, turn (clockwise, degrees) or grow about the local origin.
  void Translate(Vec2 offset);
  void Rotate(float degrees);
  void Scale(Vec2 factor);
  void Save();
  void Restore();

  void Clear(Color color = {0, 0, 0, 0});
  void Fill(const Shape& shape, const Paint& paint);
  // A band of `width` along the shape's edge: outside it, centred on it or inside it.
  void Stroke(const Shape& shape, float width, const Paint& paint,
              StrokeAlign align = StrokeAlign::Outside);
  // The shape moved by `offset`, its edge softened over `blur` units.
  void Shadow(const Shape& shape, Vec2 offset, float blur, Color color);

 private:
  struct Band;
  // Runs `coverage(distanceInPixels)` over every pixel the shape may touch,
  // grown by `margin` local units.
  template <class Coverage>
  void Rasterize(const Shape& shape, float margin, const Paint& paint, const Band& band,
                 Coverage coverage);

  Image& image_;
  Affine transform_;
  PixelRows rows_;
  std::vector<Affine> saved_;
};

}  // namespace engine
