/*
 * Joins the base folder of the gauge templates and a file name chosen by bar type.
 */
#include "battle/core/gauges/cBarTypeExpand.h"

std::string cBarTypeExpand::GetPrefabPath(eBarType type) {
  const char* name = "";
  switch (type) {
    case eBarType::Player: name = "Btl_LifeBar_Player.prefab"; break;
    case eBarType::Enemy: name = "Btl_LifeBar_Enemy.prefab"; break;
    case eBarType::Token: name = "Btl_LifeBar_Token.prefab"; break;
    case eBarType::Down: name = "Btl_LifeBar_Down.prefab"; break;
    case eBarType::Skill: name = "Btl_LifeBar_Skill.prefab"; break;
    case eBarType::ClassAction: name = "Btl_LifeBar_ClassAction.prefab"; break;
    case eBarType::None: break;
  }
  // The folder becomes a std::string first because two character pointers cannot be added.
  return std::string(BasePath) + name;
}
