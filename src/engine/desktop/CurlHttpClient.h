#pragma once
// HTTP GET and POST on libcurl's multi interface: transfers move on only in Poll(),
// so nothing ever blocks the frame loop.
#include <memory>

#include "engine/platform/Http.h"

namespace engine {

class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;

  void Poll() override;
  std::size_t pendingCount() const override;

 protected:
  bool Start(const std::shared_ptr<HttpRequest>& request, const HttpOptions& options) override;
  void FailAll(const std::string& error) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
