#pragma once
// HTTP GET and POST in the browser on emscripten_fetch. The browser carries each
// transfer; its callbacks only note how it ended, and Poll() (once a frame)
// hands the results on, so requests finish at the same point of the frame as
// on the desktop, with the same time-out, size cap and log lines.
#include <memory>
#include <vector>

#include "engine/platform/Http.h"

namespace engine {

class FetchHttpClient final : public HttpClient {
 public:
  FetchHttpClient();
  ~FetchHttpClient() override;

  void Poll() override;
  std::size_t pendingCount() const override { return transfers_.size(); }

  struct Transfer;

 protected:
  bool Start(const std::shared_ptr<HttpRequest>& request, const HttpOptions& options) override;
  void FailAll(const std::string& error) override;

 private:
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
