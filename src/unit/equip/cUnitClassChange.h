#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tasks/Routine.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/scroll/ExpandButton.h"

class PlayerData;

// The class-change popup: the level caps before and after, the new class and the cost; its run
// button sends the class change once the cost is held.
class cUnitClassChange : public engine::Cloneable<cUnitClassChange, WindowCreatePage> {
 public:
  static constexpr const char* kPrefabPath = "UI/Unit/Unit_Detail_ClassChange.prefab";
  static constexpr const char* kShortOfGold = "所持ゴールドが不足しています";

  void Setup(int unitInvId, int orderInLayer);
  // The cost of rank + 1 for the unit's rarity; 0 without a cost row.
  int64_t GetCostAmount() const;
  // The cost resource is held at least cost times; false without a cost row.
  bool HasCost() const;
  void OnRunClassChange();
  bool IsRunning() const { return m_isRunning; }

  std::function<void()> CompleteClassChangeEvent;

  engine::Ref<engine::Text> m_beforeLevelCapText;
  engine::Ref<engine::Text> m_afterLevelCapText;
  engine::Ref<engine::Text> m_classText;
  engine::Ref<engine::Text> m_costText;
  engine::Ref<ExpandComponent::ExpandButton> m_runButton;

 private:
  engine::Routine ClassChange();
  engine::Routine ActionClassChangeComplete();

  int m_unitInvId = 0;
  std::shared_ptr<PlayerData> m_playerData;
  bool m_isRunning = false;
  engine::Ref<ToastObject> m_toast;
};
