/*
 * Textures exist here only as a map from id to size, enough to check that an update falls inside
 * its texture.
 */
#include "engine/render/RecordingBackend.h"

#include "engine/platform/Log.h"

namespace engine {

TextureId RecordingBackend::CreateTexture(const Image& image) {
  if (image.empty()) return 0;
  ++created_;
  ++uploads_;
  live_[next_] = {float(image.width()), float(image.height())};
  // Ids count up from 1, so 0 stays free for an empty image.
  return next_++;
}

void RecordingBackend::UpdateTexture(TextureId texture, int x, int y, const Image& image) {
  const auto it = live_.find(texture);
  // Touching the far edge is allowed: 10 pixels fit a 64 wide texture at x = 54, not at 55.
  if (it == live_.end() || x < 0 || y < 0 || x + image.width() > it->second.x ||
      y + image.height() > it->second.y) {
    Log::Error("RecordingBackend: an update outside a live texture");
    return;
  }
  ++uploads_;
}

void RecordingBackend::DestroyTexture(TextureId texture) {
  if (live_.erase(texture) == 0) Log::Error("RecordingBackend: destroyed an unknown texture");
}

void RecordingBackend::BeginFrame(const Background& background) {
  ++frames_;
  calls_.clear();
  calls_.push_back(Begin{background});
}

}  // namespace engine
