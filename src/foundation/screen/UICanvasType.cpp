/*
 * Two fixed tables that give each scene canvas kind its sorting order and its object name; a kind
 * without a case gets the default of its table.
 */
#include "foundation/screen/UICanvasType.h"

int UICanvasTypeExpand::GetOrderInLayer(UICanvasType type) {
  switch (type) {
    case UICanvasType::Bottom: return -100;
    case UICanvasType::BattleResult: return 700;
    case UICanvasType::Top: return 1050;
    case UICanvasType::TopPopup: return 1100;
    // Shares 1200 with the emote kind below, so the order alone does not decide which of the two
    // is drawn in front.
    case UICanvasType::BottomUnitDetail: return 1200;
    case UICanvasType::EmoteUnitDetail: return 1200;
    case UICanvasType::TopUnitDetail: return 1300;
    // Main and None end here, between Bottom at -100 and BattleResult at 700.
    default: return 0;
  }
}

std::string UICanvasTypeExpand::GetObjectName(UICanvasType type) {
  switch (type) {
    case UICanvasType::Main: return "UICanvasMain";
    case UICanvasType::Top: return "UICanvasTop";
    case UICanvasType::Bottom: return "UICanvasBottom";
    case UICanvasType::TopPopup: return "UICanvasTopPopup";
    case UICanvasType::BottomUnitDetail: return "UICanvasBottomUnitDetail";
    case UICanvasType::EmoteUnitDetail: return "UICanvasEmoteUnitDetail";
    case UICanvasType::TopUnitDetail: return "UICanvasTopUnitDetail";
    case UICanvasType::BattleResult: return "UICanvasBattleResult";
    // None and values outside the enum share this name.
    default: return "UICanvasNone";
  }
}
