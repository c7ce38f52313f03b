/*
 * Fills the skill panel from one unit's data and switches its skill box between the normal and the
 * special skill. Setup stores the unit, writes the ability, level and timing labels, and hooks up
 * the toggle button; a press goes to OnChangeButton, which sets the flag and redraws through
 * ShowSkill. Labels that are not wired are skipped.
 */
#include "unit/older/cSKillView.h"

#include <utility>

#include "account/battle/PlayerData.h"
#include "battle/talents/skills/SpSkill.h"
#include "engine/core/GameObject.h"
#include "foundation/core/Global.h"

namespace {

void SetSkillLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

}  // namespace

void cSKillView::Setup(std::shared_ptr<PlayerData> playerData) {
  m_playerData = std::move(playerData);
  // A null unit is stored but leaves the labels as they were; the later methods check for it.
  if (m_playerData == nullptr) return;
  const auto abilities = m_playerData->GetAbilityDataList();
  if (m_abilityField != nullptr) {
    m_abilityField->SetActive(!abilities.empty());
    // Only the first ability is shown, and front() needs a list that is not empty.
    if (!abilities.empty()) {
      SetSkillLabel(m_abilityField->m_param1, abilities.front().data.name);
      SetSkillLabel(m_abilityField->m_param2, abilities.front().data.text);
    }
  }
  const bool hasSpecial = m_playerData->GetSpecialSkill() != nullptr;
  // The toggle survives a change of unit unless the new one has no special skill; then it falls
  // back to the normal skill.
  if (!hasSpecial) m_isShowPrecialSkill = false;
  if (m_button != nullptr) {
    m_button->gameObject()->SetActive(hasSpecial);
    engine::Ref<cSKillView> self(this);
    m_button->SetPressEvent([self](bool pressed, int id) {
      if (self != nullptr) self->OnChangeButton(pressed, id);
    });
  }
  SetSkillLabel(m_level,
                "Lv. " + std::to_string(m_playerData->SkillLevel()) + "/" + std::to_string(m_playerData->MaxSkillLevel()));
  SetSkillLabel(m_firstTime, Global::ConvertSecondTime(m_playerData->AttackSpeed(), false));
  SetSkillLabel(m_recastTime, Global::ConvertSecondTime(m_playerData->AttackInterval(), false));
  ShowSkill();
}

void cSKillView::OnChangeButton(bool pressed, int) {
  m_isShowPrecialSkill = pressed && m_playerData != nullptr && m_playerData->GetSpecialSkill() != nullptr;
  ShowSkill();
}

void cSKillView::ShowSkill() {
  if (m_skillField == nullptr || m_playerData == nullptr) return;
  const std::shared_ptr<Skill> special = m_playerData->GetSpecialSkill();
  const std::shared_ptr<Skill> skill = m_isShowPrecialSkill && special != nullptr ? special : m_playerData->GetSkill();
  SetSkillLabel(m_skillField->m_title, m_isShowPrecialSkill && special != nullptr ? "奥義" : "スキル");
  // A unit without a skill gets empty labels, so the text of the unit shown before does not
  // remain.
  SetSkillLabel(m_skillField->m_param1, skill != nullptr ? skill->GetName() : std::string());
  SetSkillLabel(m_skillField->m_param2, skill != nullptr ? skill->GetText(m_playerData->Rarity()) : std::string());
}
