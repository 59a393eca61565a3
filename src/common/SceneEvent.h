#pragma once
// The game's scene events: the engine's event with no argument or one integer.
#include "engine/core/Event.h"

template <class... Args>
using SceneEvent = engine::Event<Args...>;
using SceneEventConnection = engine::EventConnection;
