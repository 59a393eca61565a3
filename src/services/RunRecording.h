#pragma once
// A run as the game records it, in the script driver's own form, so that
// `spinbolt --headless --script FILE` plays it again. The words of the form
// live here, for the recorder that writes them and the driver that reads them.
//
//   build 0.1.0+1a2b3c4d5e6f 9f3a0c1d2e3b4a59   the build, and a hash of the data files
//   config {"ad":{"inter_delay":30}}             the remote configuration in force
//   stored CoinsPlayer=40 CurrentArrow=6 ...     every whole number the store held
//   run seed=... start=new losses=0 ...          a fresh game in that state starts the run
//   +57 tap                                      57 frames after the last event (or the start)
//   +0 press PauseButton                         in the same frame
//   +41 ad rewarded loaded                       an outcome from the advertising network
//   end 4523 lost 57 38                          the run's frames, how it ended, its points, coins
//
// Frames are the game's frames of 0.01 s; a drawn frame of several of them
// gives its input to the first, so the drawn frames need no recording.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace run_recording {

inline constexpr std::string_view kBuild = "build";
inline constexpr std::string_view kConfig = "config";
inline constexpr std::string_view kStored = "stored";
inline constexpr std::string_view kRun = "run";
inline constexpr std::string_view kEnd = "end";

// Events, each after "+FRAMES". A tap lands on no widget; a press is a click
// of the named button; "away" is the game sent to the background (a window
// losing its focus). An outcome raised before the frame's updates is "early".
inline constexpr std::string_view kTap = "tap";
inline constexpr std::string_view kPress = "press";
inline constexpr std::string_view kBackKey = "key back";
inline constexpr std::string_view kAway = "away";
inline constexpr std::string_view kAd = "ad";
inline constexpr std::string_view kEarly = "early";

// The fields of the run line.
inline constexpr std::string_view kSeed = "seed";
inline constexpr std::string_view kStart = "start";    // new | continue
inline constexpr std::string_view kLosses = "losses";  // losses towards the crossbow offer
inline constexpr std::string_view kOffer = "offer";    // frames to a pending offer, or none
inline constexpr std::string_view kPhase = "phase";    // physics steps since the last fixed step
inline constexpr std::string_view kNew = "new";
inline constexpr std::string_view kContinue = "continue";
inline constexpr std::string_view kNone = "none";

// The longest run a recording may hold, in frames: an hour, ten times a
// whole run played slowly.
inline constexpr long kMaxFrames = 360'000;
// The most bytes a recording may have.
inline constexpr size_t kMaxBytes = 1 << 20;

enum class AdKind { Banner, Interstitial, Rewarded };
inline constexpr AdKind kAdKinds[] = {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded};
// What an advertisement reports; Pause and Resume are the network holding
// the game while a full-screen advertisement shows, and letting it go.
enum class AdEvent {
  Loaded,
  FailedToLoad,
  Opening,
  Closed,
  LeftApplication,
  FailedToShow,
  Reward,
  Pause,
  Resume
};
// Where an advertisement stood when the run began.
enum class AdState { None, Loading, Loaded, Failed, Showing, Shown };

std::string_view Name(AdKind kind);
std::string_view Name(AdEvent event);
std::string_view Name(AdState state);
std::optional<AdKind> AdKindNamed(std::string_view name);
std::optional<AdEvent> AdEventNamed(std::string_view name);
std::optional<AdState> AdStateNamed(std::string_view name);
// The state an advertisement is in after it reports `event`.
AdState StateAfter(AdEvent event, AdState before);

// How a run stood when its recording stops.
enum class RunEnd { Playing, Lost, Finished, Left };
std::string_view Name(RunEnd end);
std::optional<RunEnd> RunEndNamed(std::string_view name);

// A configuration document as one line of a recording: its own text with
// its line breaks and tabs as spaces (JSON keeps them out of its strings);
// nothing when it is no JSON object. It is never written anew, so no depth
// of nesting costs more than reading it.
std::optional<std::string> ConfigLine(std::string_view text);

// A key of the store that the form can carry (the game's keys all are).
bool PlainKey(std::string_view key);

// This build: the version and the commit it was built from.
std::string BuildName();
// A hash of texts (the data files), as 16 hexadecimal digits.
std::string HashOf(std::initializer_list<std::string_view> texts);

}  // namespace run_recording
