#pragma once
// What the server serves besides the API: the game's page and the remote
// configuration at the path the game asks for. Every file of the page is
// revalidated by its tag (`no-cache`): the page's shell, its service worker
// and build.json must never be taken from a cache unasked, and the rest
// changes with them.
#include <httplib.h>

#include "server/ConfigDocument.h"
#include "server/SiteFiles.h"

namespace server {

inline constexpr const char* kConfigPath = "/varodure_durede_virizo";

// `site` may be null: the server then serves no page.
void InstallSiteRoutes(httplib::Server& server, SiteFiles* site, ConfigDocument& config);

}  // namespace server
