#pragma once
// An event to raise and how long to wait first; 0 or less raises at once.
#include "common/SceneEvent.h"

struct EventsProperties {
  SceneEvent<> Events;
  float delay = 0;
};
