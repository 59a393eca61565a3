#pragma once
// Cuts a disc picture into jagged pie wedges for the break effect. Every
// visible pixel goes to exactly one piece (split along the cut's
// anti-aliased edge), so the pieces together give back the picture.
//
// The work goes a band of rows at a time (painting the disc, sorting its
// pixels into pieces, measuring the pieces, copying their pixels), so that a
// build without threads can spread it over frames.
#include <cstdint>
#include <vector>

#include "engine/render/Image.h"
#include "scene/art/Targets.h"

namespace art {

class PieceCutter {
 public:
  static constexpr int kRowsPerStep = 4;

  // A width x height disc centred in its picture, into `count` pieces (2 to 12).
  PieceCutter(int width, int height, RowPainter paint, int count, uint32_t seed);

  // One band of rows of the work; true once the pieces are made.
  bool Step();
  // Made by the last step.
  const std::vector<TargetPiece>& pieces() const { return pieces_; }

 private:
  enum class Stage { kPaint, kAssign, kMeasure, kCopy, kDone };
  // One cut from the centre to the rim: a base angle plus a zigzag sideways
  // offset, tabulated per pixel of radius.
  struct Cut {
    std::vector<float> angleAt;  // radians, by whole pixels of radius
    float AngleAt(float r) const { return angleAt[std::min(size_t(r), angleAt.size() - 1)]; }
  };
  struct Assignment {
    uint8_t piece = 0, neighbour = 0;
    float share = 1;  // of the pixel that goes to `piece`
    bool nearCut = false;
  };
  struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    double sx = 0, sy = 0, weight = 0;
  };

  // Which piece owns a point, which one lies across the nearer cut, and how far that cut is.
  Assignment Classify(float px, float py, float& toCut) const;
  void AssignBlockRow(int by);
  void Grow(int piece, int x, int y, float weight);
  void Put(int piece, int x, int y, const uint8_t* src, float share, bool nearCut);
  void StartCopying();
  void MakePieces();

  engine::Image disc_;
  RowPainter paint_;
  Vec2 center_;
  int count_;
  std::vector<Cut> cuts_;
  std::vector<Assignment> owner_;
  std::vector<Box> boxes_;
  std::vector<engine::Image> images_;
  std::vector<TargetPiece> pieces_;
  Stage stage_ = Stage::kPaint;
  int row_ = 0;  // the next band's first row
};

}  // namespace art
