/*
 * Maps scene types to scene names, loading covers and load modes, with a fallback for unlisted
 * values, and gives printable names for logs.
 */
#include "foundation/core/SceneType.h"

#include "foundation/screen/CanvasCoverManager.h"

// These names differ from the enumeration names: Home gives "menu" and Game gives "battle". None
// and unlisted values give an empty string.
std::string SceneTypeExpand::GetSceneName(SceneType type) {
  switch (type) {
    case SceneType::Boot: return "boot";
    case SceneType::Title: return "title";
    case SceneType::Home: return "menu";
    case SceneType::Game: return "battle";
    case SceneType::Scenario: return "AdvScene";
    case SceneType::GameAdv: return "GameAdvScene";
    case SceneType::Sugoroku: return "sugoroku";
    case SceneType::Edit: return "edit";
    case SceneType::ViewerDesigner: return "viewer_designer";
    case SceneType::ViewerGacha: return "viewer_gacha";
    default: return "";
  }
}

CanvasCoverManager::Type SceneTypeExpand::GetLoadingCoverType(SceneType type) {
  switch (type) {
    case SceneType::Home:
    case SceneType::Game:
    case SceneType::Sugoroku: return CanvasCoverManager::Type::Tips;
    default: return CanvasCoverManager::Type::None;
  }
}

engine::LoadSceneMode SceneTypeExpand::GetLoadSceneMode(SceneChangeType changeType) {
  // Put alone is additive; None, Move and Take all load as Single.
  return changeType == SceneChangeType::Put ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single;
}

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
  // Reached by values without an enumerator: 5 gives "5". The switch has no default, so compilers
  // that warn about unhandled enumerators can flag a new one.
  return std::to_string(static_cast<int>(sceneType));
}
