#pragma once
// The driver's interface commands, played through the same pointer routing as
// a player's finger, one frame at a time.
#include <nlohmann/json.hpp>
#include <string>

#include "app/DriverHost.h"

namespace app {

void PointerTap(DriverHost& host, engine::Vec2 at);
bool PressButton(DriverHost& host, const std::string& name, std::string& error);
bool HoldWidget(DriverHost& host, const std::string& name, double seconds, std::string& error);
bool DragScrollView(DriverHost& host, const std::string& name, float dx, std::string& error);
bool SelectOption(DriverHost& host, const std::string& name, int index, std::string& error);
nlohmann::json ButtonNames(DriverHost& host);
nlohmann::json TextContents(DriverHost& host);

}  // namespace app
