#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/views/CostView.h"
#include "masterdata/gacha/cGachaEnclosureDataTable.h"
#include "ui/pages/WindowCreatePage.h"

// The draw confirmation: how one draw's cost comes out of the player's wallets, what the extra
// prizes and the stamp card add, and decide, cancel, close or buy. What it shows is a hint: the
// server decides whether the draw goes through.
class cGachaDrawConfirm : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Gacha/Gacha_Confirm.prefab";

  // The wallets after paying cost from them in order; enough when nothing is left to pay.
  struct CostSplit {
    std::vector<int64_t> after;
    bool enough = false;
  };
  static CostSplit SplitCost(const std::vector<int64_t>& held, int64_t cost);

  void Setup(const cGachaEnclosureData& gacha, int64_t batchNum, std::function<void()> onDecideAction);
  void Init();
  void SetExtra();
  engine::Ref<CostViewDiv> GetCostView(std::size_t index, const std::string& category, const std::string& name);
  void SetCost(const engine::Ref<CostViewDiv>& row, const std::string& title, int64_t before, int64_t after);
  void AddExtraView(const std::string& itemName, int64_t before, int64_t after);
  void AddStampExtraView(int stampId);

  void OnDecideButton();
  void OnPurchaseButton();
  void OnCancelButton() { Close(); }
  void OnCloseButton() { Close(); }
  void TutorialStepAction();

  // Set on the screen template.
  engine::Ref<CostViewDiv> m_costViewOrigin;
  engine::Ref<CostViewDiv> m_extraViewOrigin;
  engine::Color m_fillColor{1.f, 1.f, 1.f, 1.f};
  engine::Color m_lessColor{1.f, 0.f, 0.f, 1.f};
  engine::Ref<engine::Transform> m_costContent;
  engine::Ref<engine::Transform> m_extraContent;
  engine::Ref<engine::Text> m_confirmText;
  engine::Ref<engine::Text> m_alertText;
  engine::Ref<engine::Button> m_decideButton;
  engine::Ref<engine::Button> m_purchaseButton;
  engine::Ref<engine::Button> m_cancelButton;
  engine::Ref<engine::Button> m_closeButton;

  const std::vector<std::tuple<std::string, std::string, engine::Ref<CostViewDiv>>>& CostViews() const { return m_costView; }
  const std::vector<engine::Ref<CostViewDiv>>& ExtraViews() const { return m_extraViews; }
  int64_t Cost() const { return m_cost; }
  int64_t DrawNum() const { return m_drawNum; }

 private:
  const cGachaEnclosureData* Gacha() const;

  std::string m_enclosureId;  // the gacha is looked up again, so a reloaded table is not held
  int64_t m_cost = 0;
  int64_t m_drawNum = 0;
  std::function<void()> m_onDecideAction;
  std::vector<std::tuple<std::string, std::string, engine::Ref<CostViewDiv>>> m_costView;
  std::vector<engine::Ref<CostViewDiv>> m_extraViews;
};
