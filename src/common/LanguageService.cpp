/*
 * Answers which language the game uses by asking the scene's language component, or from the saved
 * preference and the device's language when no such component can be reached.
 */
#include "common/LanguageService.h"

#include "common/Languages.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"

LanguageService* LanguageService::InScene() {
  engine::Scene* scene = engine::Scene::Current();
  if (!scene || scene->shuttingDown()) return nullptr;
  return scene->FindObjectOfType<LanguageService>(true).get();
}

namespace {

int StoredOrDevice() {
  const int fromDevice = LanguageIndexFor(engine::Platform::device().SystemLanguage());
  // In a table of three languages a saved 3 is out of range, so the device's language is taken
  // instead.
  return engine::Platform::prefs().GetIntWithin("CurrLanguage", 0, LanguageCount() - 1, fromDevice);
}

}  // namespace

int CurrentLanguage() {
  const LanguageService* service = LanguageService::InScene();
  return service ? service->CurrentLanguage() : StoredOrDevice();
}

int StoredLanguage() {
  LanguageService* service = LanguageService::InScene();
  return service ? service->StoredLanguage() : StoredOrDevice();
}
