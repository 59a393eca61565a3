#pragma once
// The machine's IPv4 addresses on its networks (not the loopback one): where
// a phone on the same network reaches the server.
#include <string>
#include <vector>

namespace server {

std::vector<std::string> LanAddresses();

}  // namespace server
