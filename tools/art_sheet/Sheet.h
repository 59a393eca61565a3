#pragma once
// A big picture to lay sprites out on, for looking at the art by eye.
#include "engine/render/Sprite.h"

namespace tools {

class Sheet {
 public:
  Sheet(int width, int height, engine::Color background);
  // A vertical gradient band behind what is placed on it.
  void Band(int y, int height, engine::Color top, engine::Color bottom);
  // The sprite's pivot lands at (x, y) image pixels of the sheet.
  void Place(const engine::SpritePtr& sprite, float x, float y);
  bool Save(const std::string& path) const { return image_.SavePng(path); }
  // Writes rows [top, top + height) alone, to look at closely.
  bool SaveRows(const std::string& path, int top, int height) const;

 private:
  engine::Image image_;
};

}  // namespace tools
