#pragma once

#include <functional>
#include <memory>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/pages/WindowCreatePage.h"

class CoroutineRunner;

// The question whether to recover stamina, asked when a quest cannot start for lack of it; its OK
// opens the recovery list.
class WindowPurchaseStaminaConfirmPage : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Stamina/StaminaConfirm.prefab";
  using Callback = std::function<void()>;

  // Creates, sets up and opens the page with the panel back under the parent. onClosed runs once
  // the page has closed, or at once when no page is made (one is already up).
  static std::shared_ptr<CoroutineRunner> Open(
      Callback callback, int orderInLayer, int purchaseOrder, std::function<void()> onClosed = nullptr,
      WindowPageController::ParentType parent = WindowPageController::ParentType::Main);

  // The callers pass their retry as the callback; the page neither keeps nor runs it.
  void Setup(const Callback& callback, int orderInLayer, int purchaseOrder);
  void OnOkButton();

  engine::Ref<engine::Text> m_TitleText;
  engine::Ref<engine::Text> m_DescriptionText;
  engine::Ref<engine::Canvas> canvas;
  int m_purchaseOrder = 610;
};
