/*
 * Shows one skill's name, text, levels and cool times, taken either from a unit's skill or from an
 * EX skill record. The Setup overloads gather the values and pass them to shared helpers, which
 * skip any text that is not set. Cool times go through message templates, while levels are written
 * as plain numbers.
 */
#include "unit/status/cUnitSkillView.h"

#include "account/battle/PlayerData.h"
#include "account/states/units/UserExSkillData.h"
#include "battle/talents/skills/Skill.h"
#include "masterdata/messages/cMessageExpand.h"

void cUnitSkillView::Setup(const PlayerData* playerData) {
  // Any temporary pointer returned by GetSkill lives until the end of this full expression, so the
  // raw pointer stays valid during the nested call.
  Setup(playerData != nullptr ? playerData->GetSkill().get() : nullptr, playerData);
}

void cUnitSkillView::Setup(const Skill* skill, const PlayerData* playerData) {
  // Every field gets a placeholder, so details of a previous skill do not remain: levels 0 and 0,
  // the name なし, an empty description and a dash for both cool times.
  if (skill == nullptr || playerData == nullptr) {
    SetLevels(0, 0);
    SetText("なし", "");
    SetupCoolTime(std::string("-"), std::string("-"));
    return;
  }
  const int rarity = playerData->Rarity();
  SetLevels(playerData->SkillLevel(), playerData->MaxSkillLevel());
  SetText(skill->GetName(), skill->GetText(rarity));
  // The first cool time depends on rarity, as does the skill text, but the regular cool time does
  // not.
  SetupCoolTime(std::to_string(skill->FistCoolTime(rarity)), std::to_string(skill->CoolTime()));
}

void cUnitSkillView::Setup(const UserExSkillData* exSkill) {
  // Unlike the unit overload, a null record leaves the current contents on screen.
  if (exSkill == nullptr) return;
  SetText(exSkill->Name, exSkill->Description);
  SetupCoolTime(exSkill->FirstCoolTime, exSkill->CoolTime);
  SetLevels(exSkill->Level, exSkill->MaxLevel);
}

void cUnitSkillView::SetText(const std::string& title, const std::string& text) {
  if (m_textBox) m_textBox->Setup(title, text);
}

// Takes strings so that a dash can stand in for a number; the int overload fills the same two
// message templates.
void cUnitSkillView::SetupCoolTime(const std::string& firstCoolTime, const std::string& coolTime) {
  if (m_firstCoolTimeText) {
    m_firstCoolTimeText->SetText(
        cMessageExpand::GetMessage(eMessage::UNIT_SKILL_FIRST_COOL_TIME_TEXT, {firstCoolTime}).message());
  }
  if (m_coolTimeText) {
    m_coolTimeText->SetText(cMessageExpand::GetMessage(eMessage::UNIT_SKILL_COOL_TIME_TEXT, {coolTime}).message());
  }
}

void cUnitSkillView::SetupCoolTime(int firstCoolTime, int coolTime) {
  if (m_firstCoolTimeText) {
    m_firstCoolTimeText->SetText(
        cMessageExpand::GetMessage(eMessage::UNIT_SKILL_FIRST_COOL_TIME_TEXT, {firstCoolTime}).message());
  }
  if (m_coolTimeText) {
    m_coolTimeText->SetText(cMessageExpand::GetMessage(eMessage::UNIT_SKILL_COOL_TIME_TEXT, {coolTime}).message());
  }
}

void cUnitSkillView::SetLevels(int level, int maxLevel) {
  if (m_level) m_level->SetText(std::to_string(level));
  if (m_maxLevel) m_maxLevel->SetText(std::to_string(maxLevel));
}

void cUnitSkillView::OnCloned(const engine::CloneMap& map) {
  m_level = map(m_level);
  m_maxLevel = map(m_maxLevel);
  m_textBox = map(m_textBox);
  m_firstCoolTimeText = map(m_firstCoolTimeText);
  m_coolTimeText = map(m_coolTimeText);
}
