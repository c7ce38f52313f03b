/*
 * Asks for a last confirmation and turns the filled material slots into one combination request.
 * Setup keeps the shared slots, the recipe item and the completion callback; the combine button
 * later builds the request from them. The slots are read at the moment of the press, not copied in
 * Setup. A refused combination has no failure handler here, so the popup simply stays open.
 */
#include "unit/subskill/SubSkillCombineConfirmPopup.h"

#include <algorithm>

#include "account/units/talents/AbilityDataBase.h"
#include "engine/core/GameObject.h"
#include "masterdata/messages/cMessageExpand.h"
#include "server/access/ServerAccessManager.h"

void SubSkillCombineConfirmPopup::Setup(std::shared_ptr<const Slots> slots, int combineId,
                                        std::shared_ptr<cIconKeysDataSubSkillRecipe> recipeData,
                                        std::function<void()> callback) {
  m_materialInfo = std::move(slots);
  m_keysDataRecipe = std::move(recipeData);
  m_completeCombineCallback = std::move(callback);
  const cAttachAbilityData* row = AbilityDataBase::Instance()->GetAttachAbilityData(combineId);
  if (m_icon != nullptr) m_icon->ShowSubSkill(row, 0, 0);
  if (m_combineText != nullptr) {
    m_combineText->SetText(
        cMessageExpand::GetMessage(eMessage::SUB_SKILL_COMBINE_EXECUTION,
                                   {m_keysDataRecipe != nullptr ? m_keysDataRecipe->IconName() : std::string(),
                                    row != nullptr ? row->name : std::string()})
            .message());
  }
  if (m_equipText != nullptr) {
    // The note about taking equipment off appears if at least one slot draws its copy from a unit;
    // 0 stands for a copy from stock.
    const bool takesOff = m_materialInfo != nullptr &&
                          std::any_of(m_materialInfo->begin(), m_materialInfo->end(),
                                      [](const SubSkillCombineMaterialInfo& s) { return s.RemoveEquipUnitId != 0; });
    m_equipText->gameObject()->SetActive(takesOff);
  }
}

SubSkillCombineConfirmPopup::Request SubSkillCombineConfirmPopup::BuildRequest(const Slots& slots) {
  Request out;
  for (const auto& slot : slots) {
    // Each slot adds one entry to all three lists so that their positions stay aligned. A fixed
    // slot taken from unit 12 gives 12, 0 and none; a rarity slot with sub-skill 5 gives 0, 5 and
    // none from stock, or 0, 0 and {13, 5} from unit 13.
    if (!slot.IsRaritySpecify()) {
      out.MaterialUnits.push_back(slot.RemoveEquipUnitId);
      out.WildcardSkills.push_back(0);
      out.WildcardUnits.emplace_back(std::nullopt);
    } else if (slot.RemoveEquipUnitId == 0) {
      out.MaterialUnits.push_back(0);
      out.WildcardSkills.push_back(slot.Id);
      out.WildcardUnits.emplace_back(std::nullopt);
    } else {
      out.MaterialUnits.push_back(0);
      out.WildcardSkills.push_back(0);
      out.WildcardUnits.emplace_back(pav::api::SynthesizeWildcardSpecFromUnit{slot.RemoveEquipUnitId, slot.Id});
    }
  }
  return out;
}

void SubSkillCombineConfirmPopup::OnCombineButton() {
  const auto server = ServerAccessManager::Instance();
  if (server == nullptr || m_materialInfo == nullptr || m_keysDataRecipe == nullptr) return;
  const Request request = BuildRequest(*m_materialInfo);
  engine::Ref<SubSkillCombineConfirmPopup> self(this);
  server->SynthesizeSubSkill(
      m_keysDataRecipe->RecipeId(), request.MaterialUnits, request.WildcardSkills, request.WildcardUnits,
      [self](std::shared_ptr<ServerData::SynthesizeSubSkillResponseData>) {
        if (self == nullptr) return;
        // The owner is told first, then the popup closes.
        if (self->m_completeCombineCallback) self->m_completeCombineCallback();
        self->Close();
      },
      nullptr);
}
