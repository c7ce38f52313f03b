#pragma once

#include "engine/core/GameObject.h"
#include "foundation/draw/TimelineDrawObject.h"

class GameTimeLimitCounter;

// The time limit's warning: the timeline on the counter's text, started when the counter says it
// is in its last stretch and left to finish when it is already playing.
engine::Ref<TimelineDrawObject> ShowTimeLimitRedZone(GameTimeLimitCounter& counter);
