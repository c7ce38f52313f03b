#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/pages/WindowCreatePage.h"

// The premium-stone counts: the total, the paid and the free part.
class WindowCheckStonePage : public WindowCreatePage {
 public:
  void Setup();
  void SetupCanvas(int sortingOrder);
  // The three stone wallets written into these labels (any may be missing); the stone ledger
  // shows them the same way.
  static void ShowStones(const engine::Ref<engine::Text>& total, const engine::Ref<engine::Text>& paid,
                         const engine::Ref<engine::Text>& free);

  // Set on the screen template.
  engine::Ref<engine::Canvas> m_baseCanvas;
  engine::Ref<engine::Text> m_totalStone;
  engine::Ref<engine::Text> m_paidStone;
  engine::Ref<engine::Text> m_freeStone;
};
