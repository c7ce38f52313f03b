#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "account/units/decks/DeckSlotData.h"
#include "deck/organise/AutoSkillToggleButton.h"
#include "deck/organise/DeckAttachAbilityButton.h"
#include "deck/organise/ExSkillChangeButton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class PlayerData;
class cIconBase;

// One unit slot of a deck screen: the unit's icon or the empty image, its EX-skill name, its
// auto-skill switch and its sub-skill buttons. It reports taps; it changes no data itself.
class DeckUnitSlot : public engine::Cloneable<DeckUnitSlot> {
 public:
  engine::Ref<cIconBase> Icon;
  engine::Ref<engine::GameObject> Empty;
  engine::Ref<ExSkillChangeButton> SkillChangeButton;
  engine::Ref<::AutoSkillToggleButton> AutoSkillToggleButton;
  std::vector<engine::Ref<DeckAttachAbilityButton>> AttachAbilityButtons;

  void Setup(int slotIndex, std::shared_ptr<PlayerData> unit, std::shared_ptr<DeckSlotData> slotData,
             std::function<void(int)> onEmptyClick, std::function<void(int)> onChangeSkill,
             std::function<void(int)> onToggleSkill, std::function<void(int, int)> onAttachAbility);
  void UpdateAttachAbility(const std::vector<int>& abilityIds);
  void OnEmptyClick();

  const std::shared_ptr<PlayerData>& Unit() const { return m_unit; }
  int SlotIndex() const { return m_slotIndex; }

 private:
  std::shared_ptr<PlayerData> m_unit;
  int m_slotIndex = 0;
  std::function<void(int)> m_onEmptyClickAction;
};
