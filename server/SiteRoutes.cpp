/*
 * Registers GET routes for the configuration document, the page's index and the single files
 * beside it. The file routes share one function that sets the caching headers, answers 304 to a
 * matching tag and otherwise sends the gzipped or the plain body. The handlers keep the site
 * pointer and a reference to the configuration, so both must live as long as the server answers
 * requests.
 */
#include "server/SiteRoutes.h"

#include "server/Answers.h"

namespace server {

namespace {

bool AcceptsGzip(const httplib::Request& request) {
  return request.get_header_value("Accept-Encoding").find("gzip") != std::string::npos;
}

void ServeFile(SiteFiles* site, const std::string& name, const httplib::Request& request,
               httplib::Response& response) {
  const auto file = site ? site->Get(name) : nullptr;
  if (!file) {
    AnswerError(response, 404, "not_found", "there is no such file");
    return;
  }
  response.set_header("Cache-Control", "no-cache");
  response.set_header("ETag", file->etag);
  // Tells caches to keep the gzipped and the plain form of one address apart.
  response.set_header("Vary", "Accept-Encoding");
  response.set_header("X-Content-Type-Options", "nosniff");
  if (request.get_header_value("If-None-Match") == file->etag) {
    response.status = 304;
    return;
  }
  if (!file->gzipped.empty() && AcceptsGzip(request)) {
    response.set_header("Content-Encoding", "gzip");
    response.set_content(file->gzipped, file->type);
  } else {
    response.set_content(file->body, file->type);
  }
}

}  // namespace

void InstallSiteRoutes(httplib::Server& server, SiteFiles* site, ConfigDocument& config) {
  // Registered before the one-segment pattern below, which this path matches too: the library
  // takes the first handler that fits.
  server.Get(kConfigPath, [&config](const httplib::Request& request, httplib::Response& response) {
    AllowAnyOrigin(response);
    for (const auto& [name, value] : request.params) {
      // One to nine digits are accepted: "r=42" passes, "r=" and "r=-1" get 400. A request without
      // parameters skips the loop.
      if (name != "r" || value.empty() || value.size() > 9 ||
          value.find_first_not_of("0123456789") != std::string::npos) {
        AnswerError(response, 400, "bad_request", "the configuration takes only r=NUMBER");
        return;
      }
    }
    const auto text = config.Text();
    if (!text) {
      AnswerError(response, 404, "not_found", "this server has no configuration document");
      return;
    }
    response.set_header("Cache-Control", "no-cache");
    response.set_content(*text, kJsonType);
  });
  server.Get("/", [site](const httplib::Request& request, httplib::Response& response) {
    ServeFile(site, "index.html", request, response);
  });
  server.Get(R"(/([^/]+))", [site](const httplib::Request& request, httplib::Response& response) {
    ServeFile(site, request.matches[1], request, response);
  });
}

}  // namespace server
