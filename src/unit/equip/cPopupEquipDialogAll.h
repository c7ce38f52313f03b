#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tasks/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataEquip.h"
#include "ui/pages/WindowCreatePage.h"
#include "unit/detail/cUnitParamsView.h"

class CoroutineRunner;

// Puts one or several held pieces of equipment on a unit, one server request per slot, each sent
// after the previous answer.
class cPopupEquipDialogAll : public engine::Cloneable<cPopupEquipDialogAll, WindowCreatePage> {
 public:
  static constexpr const char* kPrefabPath = "UI/Unit/Unit_Detail_EquipDialogAll.prefab";

  struct EquipContent {
    engine::Ref<cIconBase> Icon;
    engine::Ref<engine::Text> BeforText;
  };
  using IconList = std::vector<std::shared_ptr<cIconKeysDataEquip>>;

  void Setup(int unitInvId, const std::vector<int>& slotId, const IconList& equipIconData, int orderInLayer,
             std::function<void()> completeEquipEvent);
  void OnEquipButton();
  void OnCancelButton();

  std::vector<EquipContent> m_equipContents;
  engine::Ref<engine::Canvas> m_baseCanvas;
  // The unit's parameters with the pieces added; a template may leave it out.
  engine::Ref<cUnitEquipStatusListView> m_unitStatusListView;

 private:
  engine::Routine ActionEquipment();
  engine::Routine ActionEquipComplete();

  int m_unitInvId = 0;
  std::vector<int> m_slotId;
  IconList m_equipData;
  std::shared_ptr<CoroutineRunner> m_equipTask;
  std::function<void()> m_completeEquipEvent;
};
