#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasOrderController.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/pages/WindowPageController.h"

// Shown once after the player's rank rose: the old and new rank, maximum stamina and follow limit.
class WindowPlayerRankupPage : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Common/Common_Player_Rankup.prefab";
  static constexpr int VoiceResourceId = 30005;

  // One row: its object, title and the two numbers.
  struct BeforeAfterText {
    engine::Ref<engine::GameObject> baseObj;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> before;
    engine::Ref<engine::Text> after;
  };

  // Runs callback at once when no rank rise is pending; otherwise shows the page and runs it
  // once the page has closed (after any shop recommendations).
  static std::shared_ptr<CoroutineRunner> UpdateRank(std::function<void()> callback,
                                                     WindowPageController::ParentType pageParentType,
                                                     std::optional<int> sortingOrder = std::nullopt);

  void Setup(std::function<void()> callback);
  void OnOkButton() { Close(); }

  // Set on the screen template.
  engine::Ref<CanvasOrderController> m_canvasController;
  BeforeAfterText m_level;
  BeforeAfterText m_stamina;
  BeforeAfterText m_follow;
  engine::Ref<engine::Canvas> m_windowCanvas;
  engine::Ref<engine::Renderer> m_particle;

 private:
  bool m_setupDone = false;
};
