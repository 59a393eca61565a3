#pragma once
// Measures texts as the interface draws them: with the shared text renderer.
#include "engine/render/TextRenderer.h"
#include "engine/ui/TextLayout.h"

namespace interface_test {

class RendererMeasure : public engine::TextMeasure {
 public:
  float Width(std::string_view text, engine::FontId font, float size) const override {
    return engine::TextRenderer::Shared().Measure(text, font, size).x;
  }
  float LineHeight(engine::FontId font, float size) const override {
    return engine::TextRenderer::Shared().LineHeight(font, size);
  }
};

}  // namespace interface_test
