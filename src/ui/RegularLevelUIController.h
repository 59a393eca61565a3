/*
 * Answers the level's arrow calls with an ArrowColumn. InitLevel builds the column anew with the
 * given amount, SpentBullet removes the next icon from the top, and UpdateBullets ignores its
 * argument and shows icons by the column's own spent count.
 */
#pragma once
// The column of arrow icons a level shows while it runs.
#include "engine/core/Scene.h"
#include "ui/ArrowColumn.h"
#include "ui/LevelUIController.h"

class RegularLevelUIController : public LevelUIController {
 public:
  static constexpr const char* kTypeName = "RegularLevelUIController";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Template UiBulletTemplate;
  engine::Ref<engine::Object> BulletConteiner;
  int BulletAmount = 10;
  float distance = 0.1f;

  void ReloadBullets(int amount) {
    column_.Rebuild(scene(), UiBulletTemplate, BulletConteiner, amount, distance);
  }
  void InitLevel(int am) override { ReloadBullets(am); }
  void SpentBullet() override { column_.Spend(scene()); }
  void UpdateBullets(int /*amount*/) override { column_.RefreshVisibility(); }

  // Spent icons keep their entries, so the size stays at the amount built.
  const std::vector<engine::Ref<engine::Object>>& bullets() const { return column_.icons(); }
  // Also the index of the next icon to go; it equals the size of bullets() once the column is used
  // up.
  int CurBullet() const { return column_.spent(); }

 private:
  ArrowColumn column_;
};
