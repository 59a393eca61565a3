#pragma once
// What a finished screen must not show, checked on the scene as it stands:
//   - a text cut by its box (lines that overflow it, a word broken across
//     lines), shrunk by best fit below kTextFloor of its style's size, or
//     drawn smaller than kMinTextSize (of the 720 logical pixels across);
//   - two widgets a finger can reach that overlap (sprite buttons in the world
//     count as widgets);
//   - a widget a finger can reach that is under kMinTapSide on its short side;
//   - a text whose lines come closer than kTextGap to another text's lines or
//     to a widget a finger can reach (one the text does not stand on, and
//     that is not its own button);
//   - an interface sprite whose picture runs into its own frame on some sides and not
//     on the others (art painted into too small a box and cut straight off).
// and, on a screen of any shape (the scene's ScreenShape):
//   - a band of nothing drawn (black, or the bars' colour) along an edge;
//   - a text or a graphic that takes presses partly past the screen's edge
//     (one inside a mask is meant to be cut).
// Each problem is one line naming the object and the figures.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Image.h"

namespace screen_check {

inline constexpr float kTextFloor = 0.8f;
inline constexpr float kMinTextSize = 22;
inline constexpr float kMinTapSide = 80;
inline constexpr float kTextGap = 6;

std::vector<std::string> TextProblems(engine::Scene& scene);
std::vector<std::string> TapProblems(engine::Scene& scene);
std::vector<std::string> SpacingProblems(engine::Scene& scene);
// Looks at each sprite shown once: `checked` keeps the sprites already seen,
// so that a sprite on many screens costs one look. It draws the pixels a
// sprite does not hold yet and leaves them for the next frame to show.
std::vector<std::string> SpriteProblems(engine::Scene& scene, std::set<uint64_t>& checked);

// `picture` is the frame drawn on the scene's screen as it stands.
std::vector<std::string> ShapeProblems(engine::Scene& scene, const engine::Image& picture);

// The edges ("left", "top", "right", "bottom") where the picture is cut: its
// opaque pixels run into that edge of the image and far less into the
// opposite one. A shape that fills its frame (a panel, a gradient, a pill)
// meets opposite edges alike.
std::vector<std::string> CutEdges(const engine::Image& picture);

}  // namespace screen_check
