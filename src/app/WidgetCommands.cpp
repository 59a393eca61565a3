/*
 * Plays the driver's pointer and widget commands on the host's scene. The engine's functions do
 * the widget work and advance the game through the callback from Runner, so their frames go
 * through the host like those of `wait`.
 */
#include "app/WidgetCommands.h"

#include "engine/ui/UIDriver.h"

namespace app {

namespace {
// Holds the host by reference, so the callback must not outlive it.
engine::FrameRunner Runner(DriverHost& host) {
  return [&host] { host.RunFrame(); };
}
// The engine's commands answer with a message, empty on success; success therefore also clears an
// older `error`.
bool Done(std::string result, std::string& error) {
  error = std::move(result);
  return error.empty();
}
}  // namespace

void PointerTap(DriverHost& host, engine::Vec2 at) {
  auto& input = host.scene().input();
  input.pointerPosition = at;
  // Press and release go to separate frames, at the same position, so one tap costs two frames of
  // game time.
  input.pointerHeld = input.pointerPressed = true;
  host.RunFrame();
  input.pointerHeld = false;
  input.pointerReleased = true;
  host.RunFrame();
}

bool PressButton(DriverHost& host, const std::string& name, std::string& error) {
  return Done(engine::PressButton(host.scene(), name, Runner(host)), error);
}

bool HoldWidget(DriverHost& host, const std::string& name, double seconds, std::string& error) {
  return Done(engine::HoldWidget(host.scene(), name, static_cast<float>(seconds), Runner(host)),
              error);
}

bool DragScrollView(DriverHost& host, const std::string& name, float dx, std::string& error) {
  return Done(engine::DragScrollView(host.scene(), name, dx, Runner(host)), error);
}

bool SelectOption(DriverHost& host, const std::string& name, int index, std::string& error) {
  return Done(engine::SelectOption(host.scene(), name, index, Runner(host)), error);
}

nlohmann::json ButtonNames(DriverHost& host) {
  return engine::ButtonNames(host.scene());
}

nlohmann::json TextContents(DriverHost& host) {
  // Starts as an array so that a scene without texts gives [] and not null.
  nlohmann::json all = nlohmann::json::array();
  for (const auto& entry : engine::TextContents(host.scene())) {
    all.push_back({{"name", entry.name}, {"text", entry.text}});
  }
  return all;
}

}  // namespace app
