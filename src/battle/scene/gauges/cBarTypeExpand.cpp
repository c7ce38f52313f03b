/*
 * Picks a name for the gauge type and appends it to BasePath; None sets no name, so its result is
 * BasePath alone.
 */
#include "battle/scene/gauges/cBarTypeExpand.h"

std::string cBarTypeExpand::GetPrefabPath(eBarType type) {
  const char* name = "";
  switch (type) {
    case eBarType::Player: name = "Player"; break;
    case eBarType::Enemy: name = "Enemy"; break;
    case eBarType::Token: name = "Token"; break;
    case eBarType::Down: name = "Down"; break;
    case eBarType::Skill: name = "Skill"; break;
    case eBarType::ClassAction: name = "ClassAction"; break;
    case eBarType::None: break;
  }
  return std::string(BasePath) + name;
}
