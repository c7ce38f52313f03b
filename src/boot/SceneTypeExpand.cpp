/*
 * Fixed lookup tables that turn scene types, scene change types and canvas types into what the
 * engine and the loading screen take: scene names, cover kinds, load modes and sort orders. The
 * functions keep no state and don't call one another. A value without a case still gets an answer,
 * either a neutral default or, in the two name functions, its number as text.
 */
#include "boot/SceneTypeExpand.h"

// The names follow no rule that would derive them from the enumerators: Home loads "menu" and Game
// loads "battle". A new scene type needs its own case here.
std::string SceneTypeExpand::GetSceneName(SceneType sceneType) {
  switch (sceneType) {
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
    // None has no case of its own and ends here too.
    default: return "";
  }
}

CoverType SceneTypeExpand::GetLoadingCoverType(SceneType sceneType) {
  switch (sceneType) {
    case SceneType::Home:
    case SceneType::Game:
    case SceneType::Sugoroku: return CoverType::Tips;
    default: return CoverType::None;
  }
}

// Put is the one change type that keeps to Additive; a change type added later gets Single unless
// it is named here.
engine::LoadSceneMode SceneTypeExpand::GetLoadSceneMode(SceneChangeType changeType) {
  return changeType == SceneChangeType::Put ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single;
}

std::string SceneTypeExpand::ToString(SceneType sceneType) {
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
  return std::to_string(static_cast<int>(sceneType));
}

// From low to high the orders run Bottom -100, default 0, BattleResult 700, Top 1050, TopPopup
// 1100, the bottom and emote unit details 1200, TopUnitDetail 1300. BottomUnitDetail therefore
// sorts above TopPopup in spite of its name.
int UICanvasTypeExpand::GetOrderInLayer(UICanvasType type) {
  switch (type) {
    case UICanvasType::Top: return 1050;
    case UICanvasType::Bottom: return -100;
    case UICanvasType::TopPopup: return 1100;
    case UICanvasType::BottomUnitDetail: return 1200;
    case UICanvasType::EmoteUnitDetail: return 1200;
    case UICanvasType::TopUnitDetail: return 1300;
    case UICanvasType::BattleResult: return 700;
    // Main and None take this value, between Bottom and BattleResult.
    default: return 0;
  }
}

std::string UICanvasTypeExpand::ToString(UICanvasType type) {
  switch (type) {
    case UICanvasType::None: return "None";
    case UICanvasType::Main: return "Main";
    case UICanvasType::Top: return "Top";
    case UICanvasType::Bottom: return "Bottom";
    case UICanvasType::TopPopup: return "TopPopup";
    case UICanvasType::BottomUnitDetail: return "BottomUnitDetail";
    case UICanvasType::EmoteUnitDetail: return "EmoteUnitDetail";
    case UICanvasType::TopUnitDetail: return "TopUnitDetail";
    case UICanvasType::BattleResult: return "BattleResult";
  }
  return std::to_string(static_cast<int>(type));
}
