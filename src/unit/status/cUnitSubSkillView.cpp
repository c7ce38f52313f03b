/*
 * Draws one sub-skill slot and reports presses on it. Setup stores the slot, the sub-skill and the
 * callback, then derives the visible state from the unlock flag and whether there is a sub-skill.
 * OnDecideButton later hands those stored values to the callback.
 */
#include "unit/status/cUnitSubSkillView.h"

#include "account/units/GameDataFactory.h"
#include "foundation/utils/cDisplayUtl.h"
#include "masterdata/messages/cMessageExpand.h"

void cUnitSubSkillView::Setup(int slot, bool slotUnLock, const cAttachAbilityData* abilityData, DecideAction callback) {
  m_slot = slot;
  m_onDecideAction = std::move(callback);
  // The pointer is kept without ownership and passed on at a press, so the sub-skill must outlive
  // its use here.
  m_data = abilityData;
  if (abilityData != nullptr) {
    SetText(abilityData->name, abilityData->text);
    if (m_backImage) {
      const auto& gear = GameDataFactory::Instance()->GearRarityTable;
      const std::string idName = gear != nullptr ? (*gear)[abilityData->rarity].idName : std::string();
      cImageUtl::LoadStockOfImageSprite(m_backImage, "ImgData/Rarity_Logo/Rarity_LogoSkill_" + idName + ".png", nullptr,
                                        false);
    }
  } else {
    SetText("", "");
  }
  // An open slot turns on one of the two object groups, depending on abilityData. A locked slot
  // turns both off and shows the lock image, even when a sub-skill was passed.
  ActiveSkillDraw(slotUnLock && abilityData != nullptr);
  ActiveSkillUnDraw(slotUnLock && abilityData == nullptr);
  ActiveSlotLockImage(slotUnLock);
  SetupLockText(slot);
  if (m_button) m_button->SetGrayout(!slotUnLock);
}

void cUnitSubSkillView::ActiveSkillDraw(bool isActive) {
  for (const auto& object : m_skillDrawObjs) {
    if (object) object->SetActive(isActive);
  }
}

void cUnitSubSkillView::ActiveSkillUnDraw(bool isActive) {
  for (const auto& object : m_skillUnDrawObjs) {
    if (object) object->SetActive(isActive);
  }
}

void cUnitSubSkillView::ActiveSlotLockImage(bool isUnLock) {
  if (m_lockImage) m_lockImage->gameObject()->SetActive(!isUnLock);
}

// Slots count from 0 but the message counts from 1, so slot 0 puts 1 into the text.
void cUnitSubSkillView::SetupLockText(int slot) {
  if (m_lockText) {
    m_lockText->SetText(cMessageExpand::GetMessage(eMessage::UNLOCK_CLASS_CHANGE_COUNT_TEXT, {slot + 1}).message());
  }
}

void cUnitSubSkillView::OnDecideButton() {
  if (m_onDecideAction) m_onDecideAction(m_button ? m_button->IsGrayOut() : false, m_slot, m_data);
}

void cUnitSubSkillView::OnCloned(const engine::CloneMap& map) {
  cUnitSkillView::OnCloned(map);
  for (auto& object : m_skillDrawObjs) object = map(object);
  for (auto& object : m_skillUnDrawObjs) object = map(object);
  m_lockImage = map(m_lockImage);
  m_backImage = map(m_backImage);
  m_button = map(m_button);
  m_lockText = map(m_lockText);
}
