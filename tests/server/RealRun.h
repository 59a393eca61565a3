#pragma once
// A real run of the game for the server's tests, played in this process and
// recorded as the game records it: short, so that the server's replays of
// it cost little under the sanitizers.
#include <string>

namespace server_testing {

struct RealRun {
  std::string recording;
  // As its end line says: the frames it lasted, its points and coins.
  long frames = 0;
  int points = 0;
  int coins = 0;

  // An end line for it: "end FRAMES END POINTS COINS", its coins kept.
  std::string EndLine(long frames, const std::string& end, int points) const;
};

// Play pressed, a few seconds of the built-in player, then a tap every few
// frames until an arrow strikes an arrow; recorded once the second chance
// shows. The same run every time.
const RealRun& ShortLostRun();

// `recording` with its line that starts with `start` replaced by `line`.
std::string WithLine(const std::string& recording, const std::string& start,
                     const std::string& line);

}  // namespace server_testing
