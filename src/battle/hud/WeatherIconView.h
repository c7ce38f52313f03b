#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The HUD's weather badge: the running weather's icon and name, hidden when it ends.
namespace WeatherIconView {

// Shows what the battle's weather tells on the given parts; any of them may be missing.
void Install(engine::Ref<engine::GameObject> iconObject, engine::Ref<engine::Image> iconImage,
             engine::Ref<engine::Text> nameText);

}  // namespace WeatherIconView
