/*
 * Lists the candidates of one slot as tappable rows and reports which one was chosen. Setup drops
 * the old rows, stores the slot index, the slots and the callback, and builds a row for each
 * candidate that still has a copy to give. OnSelect works from that stored state: a candidate in
 * stock is answered at once with unit id 0, while one without stock goes through the unit picker
 * first. Either way the popup closes only after the callback has run.
 */
#include "unit/subskill/SubSkillCombineSelectSubSkillPopup.h"

#include "account/units/talents/AbilityDataBase.h"
#include "engine/core/GameObject.h"
#include "unit/subskill/SubSkillCombineUtil.h"

void SubSkillCombineSelectSubSkillPopup::Setup(int index, std::shared_ptr<const Slots> slots,
                                               std::function<void(const ResultData&)> callback) {
  m_rows.clear();
  for (const auto& row : m_contents) {
    if (row) engine::Destroy(row->gameObject());
  }
  m_contents.clear();
  // The old rows are gone by this point, so unusable input shows an empty list.
  if (slots == nullptr || index < 0 || static_cast<std::size_t>(index) >= slots->size()) return;
  const auto& candidates = (*slots)[static_cast<std::size_t>(index)].SpecifyTargetDataList;
  if (candidates.empty()) return;
  m_index = index;
  m_materialInfoData = slots;
  m_completeSetCallback = std::move(callback);
  const auto& abilities = AbilityDataBase::Instance();
  for (const auto& candidate : candidates) {
    const int64_t set = SubSkillCombineUtil::GetAlreadySetCount(*slots, candidate.id);
    const int64_t p = abilities->GetPossessCount(candidate.id);
    const int64_t u = abilities->GetUseCount(candidate.id);
    // Stock 1 and attached 2 with 3 already set gives 0 and no row; with 2 set, one copy is left
    // and the candidate is listed.
    if (p + u - set < 1) continue;
    m_rows.push_back(Row{candidate, p + u - set, p});
    AddContent(candidate, p, u, p + u - set);
  }
  if (m_original) m_original->gameObject()->SetActive(false);
}

void SubSkillCombineSelectSubSkillPopup::AddContent(const cAttachAbilityData& candidate, int64_t poss, int64_t use,
                                                    int64_t held) {
  if (m_original == nullptr) return;
  engine::Ref<AttachAbilityContent> row = engine::Instantiate(m_original, m_original->gameObject()->transform()->parent());
  if (row == nullptr) return;
  // Setup hides the template when it finishes, so a copy made on a later call has to be switched
  // on here.
  row->gameObject()->SetActive(true);
  const std::string back = AttachAbilityContent::BackPathOf(candidate.rarity);
  engine::Ref<SubSkillCombineSelectSubSkillPopup> self(this);
  row->Setup(
      candidate, poss, use,
      [self](const cAttachAbilityData& chosen, int64_t remain) {
        if (self) self->OnSelect(chosen, remain);
      },
      back, -1, "", nullptr);
  // The row's Setup gets only the stock and attached counts; the figure reduced by filled slots is
  // passed separately.
  row->SetPossNum(held);
  row->SetNowNum(poss);
  m_contents.push_back(row);
}

void SubSkillCombineSelectSubSkillPopup::OnSelect(const cAttachAbilityData& candidate, int64_t remain) {
  // Only a candidate with no free copy left is taken off a unit.
  if (remain != 0) {
    if (m_completeSetCallback) m_completeSetCallback(ResultData(candidate.id, m_index, 0));
    Close();
    return;
  }
  engine::Ref<SubSkillCombineSelectSubSkillPopup> self(this);
  // The id is copied because the pick arrives later, when the candidate reference may no longer be
  // valid.
  const int id = candidate.id;
  // When no owned unit carries the sub-skill this returns without an answer, and the popup stays
  // open.
  SubSkillCombineUtil::OpenEquipMaterialUnitList(id, m_materialInfoData, [self, id](int unitInvId) {
    if (self == nullptr) return;
    if (self->m_completeSetCallback) self->m_completeSetCallback(ResultData(id, self->m_index, unitInvId));
    self->Close();
  });
}
