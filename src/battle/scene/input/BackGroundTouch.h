#pragma once

#include "engine/core/GameObject.h"

// The battle input's trigger on a map's background: a touch on empty ground reports under the
// background's name, and a second finger still reaches the input (pinch).
namespace BackGroundTouch {
void Make(engine::GameObject& background);
}  // namespace BackGroundTouch
