/*
 * Declares a profile slot that shows a lent unit or an empty button and reports taps through
 * events it inherits. Setup must run first, since the accessors and button handlers read the ids,
 * icon data and message it stores. The view references are public and optional: the code tests
 * each one before use.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "home/profile/ProfileUnitSlot.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/scroll/ExpandButton.h"
#include "unit/detail/cUnitParamsView.h"
#include "unit/status/cUnitSkillView.h"

class CharacterDataBase;
class CoroutineRunner;
class UnitBasisData;

// One lent-unit slot of the player profile: the unit's icon, parameters and EX skill, or the
// empty button.
class UnitProfileStatus : public engine::Cloneable<UnitProfileStatus, ProfileUnitSlot> {
 public:
  static constexpr const char* kExSkillChangePath = "UI/Unit/Unit_Detail_ExSkillChange.prefab";

  void Setup(const UnitBasisData* unitBasisData, int slotId, bool isOtherUser, bool isOrigin) override;
  void OnEmptyButton();
  void OnShowUnitButton();
  void OnExSkillButton();
  void ChangeExSkill(int skillIndex);

  // Null until Setup has been given a unit, and null again once the slot is set up empty.
  std::shared_ptr<CharacterDataBase> UnitData() const override {
    return m_IconKeysDataUnit ? m_IconKeysDataUnit->UnitData : nullptr;
  }
  const std::string& NotOpenExSkillMessage() const { return m_notOpenExSkillMessage; }
  int UnitInvId() const { return m_unitInvId; }

  engine::Ref<cIconBase> m_iconBase;
  engine::Ref<cUnitParamsView> m_unitParamView;
  engine::Ref<cUnitSkillView> m_unitSkillView;
  engine::Ref<ExpandComponent::ExpandButton> m_exSkillButton;
  engine::Ref<engine::Button> m_emptyButton;

  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Routine ChangeExSkillRoutine(int skillIndex);

  std::shared_ptr<cIconKeysDataUnit> m_IconKeysDataUnit;
  int m_slotId = 0;
  // 0 stands for an empty slot; otherwise it is the InvId of the unit last passed to Setup.
  int m_unitInvId = 0;
  // Filled by Setup when it greys the EX skill button, and handed to NotOpenExSkill on a press.
  std::string m_notOpenExSkillMessage;
  std::shared_ptr<CoroutineRunner> m_change;
};
