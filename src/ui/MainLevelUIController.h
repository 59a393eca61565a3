/*
 * Ties a screen to an ArrowColumn. The column starts empty, so ReloadBullets has to run before
 * SpentBullet has an icon to remove.
 */
#pragma once
// A screen that carries its own arrow column of a fixed size.
#include "engine/core/Scene.h"
#include "ui/ArrowColumn.h"
#include "ui/ScreenBase.h"

class MainLevelUIController : public ScreenBase {
 public:
  static constexpr const char* kTypeName = "MainLevelUIController";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Template UiBulletTemplate;
  engine::Ref<engine::Object> BulletConteiner;
  int BulletAmount = 10;

  void ReloadBullets() {
    // With the default 10 icons, the 0.5 step puts the top one at 5.0 and the lowest at 0.5.
    column_.Rebuild(scene(), UiBulletTemplate, BulletConteiner, BulletAmount, 0.5f);
  }
  void SpentBullet() { column_.Spend(scene()); }
  void InitArsenal() {}

 private:
  ArrowColumn column_;
};
