#pragma once
// Easing curves for keyframe segments: each maps the fraction of a segment
// (0..1) to the fraction of the value change.
namespace engine {

enum class Ease {
  Linear,
  In,       // accelerates from rest (quadratic)
  Out,      // decelerates to rest (quadratic)
  InOut,    // smooth start and stop (cubic)
  OutBack,  // overshoots a little, then settles: popups easing in
  Step,     // holds the segment's first value until the next key
};

float ApplyEase(Ease ease, float t);

}  // namespace engine
