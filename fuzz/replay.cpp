// A recorded run from outside (what the service is sent), played again. The
// build line is set to this build's, so that inputs reach the run itself; a
// run is held to a few hundred frames, so that every input ends quickly.
#include <sstream>

#include "Harness.h"
#include "app/Replay.h"
#include "scene/GameData.h"
#include "services/RunRecording.h"

namespace {

constexpr long kFramesAtMost = 400;

// Every "build ..." line names this build and its data files.
std::string OfThisBuild(const std::string& text) {
  static const std::string build = std::string(run_recording::kBuild) + " " +
                                   run_recording::BuildName() + " " + scene::PlayDataHash();
  std::istringstream in(text);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    out += line.rfind(run_recording::kBuild, 0) == 0 ? build : line;
    out += '\n';
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietOnce();
  app::ReplayRecording(OfThisBuild(fuzz::Text(data, size)), kFramesAtMost);
  return 0;
}
