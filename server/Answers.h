#pragma once
// How the service answers: JSON bodies, errors as {error, reason} with a
// 4xx or 5xx status, and the headers that let the game's page call the API
// from any origin (no cookies are involved; the token travels in the body).
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

namespace server {

// JSON with a charset: answers this small are sent as they are.
inline constexpr const char* kJsonType = "application/json; charset=utf-8";

void AnswerJson(httplib::Response& response, int status, const nlohmann::json& body);
// `extra` joins the error's members (a report's "status": "rejected").
void AnswerError(httplib::Response& response, int status, const std::string& error,
                 const std::string& reason, const nlohmann::json& extra = nlohmann::json::object());
void AllowAnyOrigin(httplib::Response& response);

}  // namespace server
