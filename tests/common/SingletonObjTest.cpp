/*
 * Checks how SingletonObj finds, makes and forgets its instance as scenes and objects come and go.
 * Instance() takes no scene, so each test keeps its own scene alive around the calls.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common/SingletonObj.h"

namespace {

struct Keeper : engine::Component {
  static constexpr const char* kTypeName = "Keeper";
};

TEST(SingletonObjTest, FindsTheSceneObjectThenCachesIt) {
  engine::Scene scene;
  auto holder = scene.CreateObject("keeper");
  auto& placed = holder->AddComponent<Keeper>();
  EXPECT_EQ(SingletonObj<Keeper>::Instance(), &placed);
  // An object placed in the scene keeps its own lifetime; the next test shows that a made one is
  // marked to survive a scene load.
  EXPECT_FALSE(holder->survivesSceneLoad);
}

TEST(SingletonObjTest, MakesAnObjectWhenThereIsNoneAndFindsAgainAfterItDies) {
  engine::Scene scene;
  Keeper* made = SingletonObj<Keeper>::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->object().name, "[Singleton] Keeper");
  EXPECT_TRUE(made->object().survivesSceneLoad);
  EXPECT_EQ(SingletonObj<Keeper>::Instance(), made);

  scene.Destroy(made->object().ref());
  scene.Frame(0.01);
  auto other = scene.CreateObject("second");
  auto& second = other->AddComponent<Keeper>();
  EXPECT_EQ(SingletonObj<Keeper>::Instance(), &second);
}

// Components that reach a singleton from OnDestroy must get nothing while the
// scene is torn down, not a fresh object in the dying scene.
TEST(SingletonObjTest, ReturnsNothingWhileTheSceneShutsDown) {
  struct AsksOnDestroy : engine::Component {
    Keeper** seen;
    explicit AsksOnDestroy(Keeper** s) : seen(s) {}
    void OnDestroy() override { *seen = SingletonObj<Keeper>::Instance(); }
  };
  // A non-null start value, never dereferenced: finding nullptr at the end proves that OnDestroy
  // ran and wrote it.
  Keeper* seen = reinterpret_cast<Keeper*>(1);
  {
    engine::Scene scene;
    scene.CreateObject("asker")->AddComponent<AsksOnDestroy>(&seen);
  }
  EXPECT_EQ(seen, nullptr);
}

}  // namespace
