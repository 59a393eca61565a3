#pragma once
// Components on interface objects that want the pointer implement this next
// to Component. The interface finds, from the top-most hit graphic upwards,
// the nearest enabled handler that takes presses (down / up / click) and the
// nearest one that takes drags, so a button inside a scroll view gets the
// press while the scroll view gets the drag. Positions are logical pixels.
//
// Sequence for one press: OnPointerDown (press handler), OnInitializePotentialDrag
// (drag handler); once the pointer travels beyond the drag threshold:
// OnBeginDrag, then OnDrag on every move (the press handler gets OnPointerUp
// and no click when it is not the drag handler too); on release: OnEndDrag,
// OnPointerUp, and OnPointerClick when released over the handler that was pressed.
#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
  Vec2 position;       // where the pointer is now
  Vec2 pressPosition;  // where the current press went down
  Vec2 delta;          // movement since the previous event of this press
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual bool TakesPress() const { return true; }
  virtual bool TakesDrag() const { return false; }

  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnInitializePotentialDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine
