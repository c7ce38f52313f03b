#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/widgets/views/SelectItem.h"

// The older detail window's level-up panel: one row per held experience item, a tally of the
// chosen counts and their total experience. It decides nothing itself: the window checks the
// total against the unit's maximum level and sends the level-up.
class LevelUpDialog : public engine::Cloneable<LevelUpDialog> {
 public:
  struct DataSet {
    cIconKeysDataPtr Data;
    int64_t Val = 0;
  };
  using Pairs = std::vector<std::pair<cIconKeysDataPtr, int64_t>>;

  // onUpdateAction answers, for a total experience, whether the unit would reach its maximum level.
  void Setup(std::function<bool(int64_t)> onUpdateAction, std::function<void(Pairs)> onDecideAction);
  void NodeUpdate(const cIconKeysDataPtr& data, int64_t val);
  void OnDecideButton();
  void OnResetButton();

  int64_t TotalExp() const;
  const std::vector<DataSet>& Tally() const { return m_count; }
  const std::vector<engine::Ref<SelectItem>>& Rows() const { return m_node; }

  engine::Ref<SelectItem> m_origin;
  engine::Ref<engine::Transform> m_parent;
  engine::Ref<engine::Text> m_exp;
  engine::Ref<engine::Button> m_resetButton;
  engine::Ref<engine::Button> m_autoButton;
  engine::Ref<engine::Button> m_decideButton;
  std::function<void(Pairs)> m_onDecideAction;
  std::function<bool(int64_t)> m_onUpdateAction;
  std::vector<engine::Ref<SelectItem>> m_node;
  std::vector<DataSet> m_count;

  void OnCloned(const engine::CloneMap& map) override {
    m_origin = map(m_origin);
    m_parent = map(m_parent);
    m_exp = map(m_exp);
    m_resetButton = map(m_resetButton);
    m_autoButton = map(m_autoButton);
    m_decideButton = map(m_decideButton);
    m_node.clear();
    m_count.clear();
  }

 private:
  void SetRowsSelectable(bool selectable);
  void SetButtonsInteractable(bool on);
  std::vector<cIconKeysDataPtr> m_rowData;
};
