#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/ui/Graphic.h"
#include "gacha/cGachaStateData.h"
#include "ui/pages/WindowCreatePage.h"

// The page a draw plays out on once the server has answered: the draw stage, the show of the
// units acquired, then the result screen. The simple form serves the stand-alone ticket draw.
class cGachaStatePageAction : public WindowCreatePage {
 public:
  static constexpr const char* ResultPath = "UI/Gacha/Gacha_Result.prefab";

  void Setup(std::shared_ptr<cGachaStateData> data, int bgmId, std::function<void(int64_t)> onRedrawAction,
             std::function<void()> onCloseAction, bool isPickup, bool isSimple);
  void ActionGachaStart(bool isPickup);
  void ActionGachaSummary(bool skip);
  void ActionGachaResult();
  void OnIconSelectAction(const std::shared_ptr<cIconKeysData>& icon);

  std::function<void()> OnSimplePlayStart;

  // Set on the screen template.
  engine::Ref<engine::Graphic> m_fadeImageDrawObject;

  const std::shared_ptr<cGachaStateData>& State() const { return m_state; }
  bool IsSimple() const { return m_isSimple; }

 private:
  std::function<bool()> m_stockBackAction;
  bool m_hasStockBackAction = false;
  std::shared_ptr<cGachaStateData> m_state;
  std::function<void(int64_t)> m_onRedrawAction;
  std::function<void()> m_onCloseAction;
  int m_bgmId = 0;
  bool m_isSimple = false;
};
