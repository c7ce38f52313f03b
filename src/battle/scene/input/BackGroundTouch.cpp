/*
 * Gives a background object a touch trigger whose reception pointer counter is two.
 */
#include "battle/scene/input/BackGroundTouch.h"

#include "ui/input/InputTrigger.h"

namespace BackGroundTouch {

void Make(engine::GameObject& background) { background.AddComponent<InputTrigger>()->SetReceptionPointerCounter(2); }

}  // namespace BackGroundTouch
