/*
 * Fills the labels of a support unit's panel from player data and passes its two raise buttons on
 * to the actions that were bound. An inventory id is first turned into player data, which then
 * takes the same path as data handed in directly: it is stored, then read for the rarity image,
 * the skill labels, the ability labels and the name. References may be unset, so text goes through
 * one helper that skips missing labels. A unit without a skill or ability gets blank labels, so
 * that no text of the unit shown before stays behind.
 */
#include "unit/support/BomStatusView.h"

#include <string>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "battle/talents/abilities/Ability.h"
#include "battle/talents/skills/Skill.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "foundation/utils/cDisplayUtl.h"
#include "masterdata/messages/cMessageExpand.h"

namespace {

void Put(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// The layout comes from the message data: with the text {0}/{1}, now 1 and max 3 give 1/3.
std::string SlashNumber(int now, int max) {
  return cMessageExpand::GetMessage(eMessage::COMMON_SLASH_NUMBER, {now, max}).message();
}

}  // namespace

void BomStatusView::Setup(int bomIndex) {
  if (gameObject() == nullptr) return;
  // -1 hides the whole panel and leaves the stored data and the labels as they were.
  gameObject()->SetActive(bomIndex != -1);
  if (bomIndex == -1) return;
  Setup(GameDataBuilders::CreatePossBomFromInvId(bomIndex));
}

void BomStatusView::Setup(std::shared_ptr<PlayerData> selectBomData) {
  if (selectBomData == nullptr) return;
  m_playerData = std::move(selectBomData);
  if (m_rarity) {
    cImageUtl::LoadStockOfImageSprite(
        m_rarity, engine::text::Format("ImgData/Rarity_Logo/Rarity_Logo_{0}.png", m_playerData->RarityData().idName),
        nullptr, false);
  }
  SetupSkill(m_playerData.get());
  SetupAbility(m_playerData.get());
  Put(m_bomName, m_playerData->FullName());
}

void BomStatusView::SetupSkill(const PlayerData* unit) {
  const auto skill = unit != nullptr ? unit->GetSkill() : nullptr;
  if (skill == nullptr) {
    for (const auto* label : {&m_skillNameText, &m_skillText, &m_skillLevelText, &m_skillNowLevelText, &m_skillMaxLevelText,
                              &m_firstCoolTimeText, &m_coolTimeText}) {
      Put(*label, "");
    }
    return;
  }
  Put(m_skillNameText, skill->GetName());
  Put(m_skillText, skill->GetText(unit->Rarity()));
  Put(m_skillLevelText, SlashNumber(unit->SkillLevel(), unit->MaxSkillLevel()));
  Put(m_skillNowLevelText, std::to_string(unit->SkillLevel()));
  Put(m_skillMaxLevelText, std::to_string(unit->MaxSkillLevel()));
  // The cool-down times are read from TokenData, so a unit of another type shows both texts with
  // 0.
  const auto* token = dynamic_cast<const TokenData*>(unit);
  const int standby = token != nullptr ? token->StandbyTime() : 0;
  const int interval = token != nullptr ? token->IntervalTime() : 0;
  Put(m_firstCoolTimeText, cMessageExpand::GetMessage(eMessage::UNIT_SKILL_FIRST_COOL_TIME_TEXT, {standby}).message());
  Put(m_coolTimeText, cMessageExpand::GetMessage(eMessage::UNIT_SKILL_COOL_TIME_TEXT, {interval}).message());
}

void BomStatusView::SetupAbility(const PlayerData* unit) {
  // Null and any unit that is not a BomData both fail this cast and end in the blank labels below.
  const auto* bom = dynamic_cast<const BomData*>(unit);
  const auto ability = bom != nullptr ? bom->GetAbility() : nullptr;
  if (ability == nullptr) {
    for (const auto* label :
         {&m_abilityNameText, &m_abilityText, &m_abilityLevelText, &m_abilityNowLevelText, &m_abilityMaxLevelText}) {
      Put(*label, "");
    }
    return;
  }
  Put(m_abilityNameText, ability->GetName());
  Put(m_abilityText, ability->GetText(bom));
  Put(m_abilityLevelText, SlashNumber(bom->AbilityLevel(), bom->MaxAbilityLevel()));
  Put(m_abilityNowLevelText, std::to_string(bom->AbilityLevel()));
  Put(m_abilityMaxLevelText, std::to_string(bom->MaxAbilityLevel()));
}

void BomStatusView::OnReinExSkill() {
  // Calling an empty std::function throws, so a press without a bound action is dropped.
  if (OnReinExSkillAction) OnReinExSkillAction();
}

void BomStatusView::OnReinPassiveSkill() {
  if (OnReinPassiveSkillAction) OnReinPassiveSkillAction();
}

// Runs each reference through the map so that a copy works on its own labels; a new reference
// field has to be added here too.
void BomStatusView::OnCloned(const engine::CloneMap& map) {
  for (auto* label : {&m_bomName, &m_abilityNameText, &m_abilityText, &m_abilityNowLevelText, &m_abilityMaxLevelText,
                      &m_abilityLevelText, &m_skillNameText, &m_skillNowLevelText, &m_skillMaxLevelText, &m_skillText,
                      &m_skillLevelText, &m_firstCoolTimeText, &m_coolTimeText}) {
    *label = map(*label);
  }
  m_rarity = map(m_rarity);
}
