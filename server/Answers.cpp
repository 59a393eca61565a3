/*
 * Fills in HTTP answers; an error is built as a JSON object and passed to the plain JSON answer,
 * which adds the status and forbids caching.
 */
#include "server/Answers.h"

#include "engine/platform/JsonMapping.h"

namespace server {

void AnswerJson(httplib::Response& response, int status, const nlohmann::json& body) {
  response.status = status;
  response.set_header("Cache-Control", "no-store");
  response.set_content(engine::DumpJson(body), kJsonType);
}

void AnswerError(httplib::Response& response, int status, const std::string& error,
                 const std::string& reason, const nlohmann::json& extra) {
  nlohmann::json body = extra;
  // Set after the copy, so these win over `extra`.
  body["error"] = error;
  body["reason"] = reason;
  AnswerJson(response, status, body);
}

void AllowAnyOrigin(httplib::Response& response) {
  response.set_header("Access-Control-Allow-Origin", "*");
}

}  // namespace server
