/*
 * Spells out a scene type's enumerator name and falls back to its number.
 */
#include "boot/SceneType.h"

std::string SceneTypeName(SceneType sceneType) {
  switch (sceneType) {
    case SceneType::None: return "None";
    case SceneType::Boot: return "Boot";
    case SceneType::Title: return "Title";
    case SceneType::Home: return "Home";
    case SceneType::Game: return "Game";
    case SceneType::Scenario: return "Scenario";
    case SceneType::GameAdv: return "GameAdv";
    case SceneType::Sugoroku: return "Sugoroku";
    case SceneType::Edit: return "Edit";
    case SceneType::ViewerDesigner: return "ViewerDesigner";
    case SceneType::ViewerGacha: return "ViewerGacha";
  }
  // The switch has no default, so a value that no case matches falls through to here; if 99
  // matches none, the result is "99".
  return std::to_string(static_cast<int>(sceneType));
}
