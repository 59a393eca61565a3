#pragma once
// An area that reports arrows passing through it to its level as hits.
#include "engine/core/Component.h"

class LevelController;

class SoundTrigger : public engine::Component {
 public:
  static constexpr const char* kTypeName = "SoundTrigger";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Ref<LevelController> levCotroll;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
