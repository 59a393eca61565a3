// Spinbolt: fire arrows into a turning target without hitting the ones
// already stuck in it.
#include "app/AppOptions.h"
#include "app/DemoScene.h"
#include "app/GameScene.h"
#include "app/GameSession.h"
#include "app/Hosts.h"
#include "scene/GameData.h"

int main(int argc, char** argv) {
  app::AppOptions options;
  if (auto exit = app::ParseOptions(argc, argv, options)) return *exit;
  app::SetUpPlatform(options);
  std::unique_ptr<app::SceneHooks> hooks;
  if (options.demo) {
    hooks = std::make_unique<app::DemoScene>();
  } else {
    // A damaged data file would play a broken run: the game does not start.
    if (!scene::GameDataIsSound()) return 1;
    hooks = std::make_unique<app::GameScene>();
  }
  return options.headless ? app::RunHeadless(options, std::move(hooks))
                          : app::RunWindow(options, std::move(hooks));
}
