#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "masterdata/talents/cAttachAbilityDataTable.h"
#include "ui/scroll/ExpandButton.h"
#include "unit/status/cUnitSkillView.h"

// One sub-skill slot: open and filled, open and empty, or locked until a class change.
class cUnitSubSkillView : public engine::Cloneable<cUnitSubSkillView, cUnitSkillView> {
 public:
  // Called with the button's grey-out state, the slot and the sub-skill (null for an empty slot).
  using DecideAction = std::function<void(bool, int, const cAttachAbilityData*)>;

  void Setup(int slot, bool slotUnLock, const cAttachAbilityData* abilityData, DecideAction callback);
  void ActiveSkillDraw(bool isActive);
  void ActiveSkillUnDraw(bool isActive);
  void ActiveSlotLockImage(bool isUnLock);
  void SetupLockText(int slot);
  // A greyed-out slot still reports; the receiver decides.
  void OnDecideButton();

  int Slot() const { return m_slot; }
  const cAttachAbilityData* Data() const { return m_data; }

  std::vector<engine::Ref<engine::GameObject>> m_skillDrawObjs;
  std::vector<engine::Ref<engine::GameObject>> m_skillUnDrawObjs;
  engine::Ref<engine::Image> m_lockImage;
  engine::Ref<engine::Image> m_backImage;
  engine::Ref<ExpandComponent::ExpandButton> m_button;
  engine::Ref<engine::Text> m_lockText;

  void OnCloned(const engine::CloneMap& map) override;

 private:
  DecideAction m_onDecideAction;
  int m_slot = 0;
  const cAttachAbilityData* m_data = nullptr;
};
