/*
 * Holds one replaceable instance of each platform service. Every accessor and setter pair shares a
 * Service kept in a function-local static, which builds its default on the first get. Setting a
 * service before that first get means its default is never built.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/HeadlessDevice.h"

namespace engine::Platform {

namespace {

// Made at first use, and set back to the default when given nothing.
template <class T>
class Service {
 public:
  explicit Service(std::unique_ptr<T> (*makeDefault)()) : makeDefault_(makeDefault) {}
  T& get() {
    if (!service_) service_ = makeDefault_();
    return *service_;
  }
  // Given null, this drops the current service, and the next get builds a fresh default.
  void set(std::unique_ptr<T> service) { service_ = std::move(service); }

 private:
  std::unique_ptr<T> (*makeDefault_)();
  std::unique_ptr<T> service_;
};

Service<Device>& Devices() {
  // The return type is spelled out because the lambda must convert to a pointer to a function
  // returning unique_ptr<Device>, not unique_ptr<HeadlessDevice>.
  static Service<Device> service(
      []() -> std::unique_ptr<Device> { return std::make_unique<HeadlessDevice>(); });
  return service;
}

Service<Preferences>& Prefs() {
  static Service<Preferences> service(&Preferences::OpenInMemory);
  return service;
}

Service<HttpClient>& Http() {
  static Service<HttpClient> service([] { return std::make_unique<HttpClient>(); });
  return service;
}

Service<Settings>& SettingsService() {
  static Service<Settings> service(
      [] { return std::make_unique<Settings>(Settings::LoadResource()); });
  return service;
}

}  // namespace

Device& device() {
  return Devices().get();
}
void SetDevice(std::unique_ptr<Device> device) {
  Devices().set(std::move(device));
}

Preferences& prefs() {
  return Prefs().get();
}
void SetPrefs(std::unique_ptr<Preferences> prefs) {
  Prefs().set(std::move(prefs));
}

HttpClient& http() {
  return Http().get();
}
void SetHttp(std::unique_ptr<HttpClient> http) {
  Http().set(std::move(http));
}

Settings& settings() {
  return SettingsService().get();
}
void SetSettings(Settings settings) {
  // Always stores an object, so this setter cannot bring the default back.
  SettingsService().set(std::make_unique<Settings>(std::move(settings)));
}

}  // namespace engine::Platform
