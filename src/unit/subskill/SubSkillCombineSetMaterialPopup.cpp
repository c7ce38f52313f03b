/*
 * Previews what filling one or several slots does to the held counts, and hands over the
 * assignments when the set button is pressed. Both setup methods bind their callbacks and then
 * share SetupMaterialData, which picks a candidate for each rarity-specified slot, totals the use
 * of each sub-skill and fills the views. Fixed slots gather in m_setData and rarity slots in
 * m_resultData, and OnSetButton passes each map to its own callback.
 */
#include "unit/subskill/SubSkillCombineSetMaterialPopup.h"

#include <algorithm>

#include "account/units/talents/AbilityDataBase.h"
#include "engine/core/GameObject.h"
#include "foundation/utils/cTextUtl.h"
#include "masterdata/messages/cMessageExpand.h"
#include "unit/subskill/SubSkillCombineUtil.h"

void SubSkillCombineMaterialView::Setup(int64_t beforePoss, int64_t afterPoss, const cAttachAbilityData& data) {
  // The icon gets the held count, which includes attached copies, along with the bare stock.
  if (m_icon != nullptr) m_icon->ShowSubSkill(&data, beforePoss, AbilityDataBase::Instance()->GetPossessCount(data.id));
  if (m_beforePoss != nullptr) cTextUtl::SetText(*m_beforePoss, beforePoss);
  if (m_afterPoss != nullptr) cTextUtl::SetText(*m_afterPoss, afterPoss);
}

void SubSkillCombineSetMaterialPopup::Setup(int index, std::shared_ptr<const Slots> slots, Answer callback) {
  m_completeSetCallback = std::move(callback);
  // Clears the callback a previous SetupAll may have bound, so OnSetButton answers through the
  // fixed one alone.
  m_completeSpecifySetCallback = nullptr;
  if (m_combineConfirmText != nullptr) {
    m_combineConfirmText->SetText(cMessageExpand::GetMessage(eMessage::SET_COMBINE_MATERIAL).message());
  }
  if (slots != nullptr) SetupMaterialData({index}, *slots);
}

void SubSkillCombineSetMaterialPopup::SetupAll(const std::vector<int>& indices, std::shared_ptr<const Slots> slots,
                                               Answer fixedCallback, Answer rarityCallback) {
  m_completeSetCallback = std::move(fixedCallback);
  m_completeSpecifySetCallback = std::move(rarityCallback);
  if (m_combineConfirmText != nullptr) {
    m_combineConfirmText->SetText(cMessageExpand::GetMessage(eMessage::SET_ALL_COMBINE_MATERIAL).message());
  }
  if (slots != nullptr) SetupMaterialData(indices, *slots);
}

// Works in two passes, because each view shows the total use of its sub-skill and that is known
// only once every slot is counted. Two slots of the same id with 5 held both show 5 before and 3
// after.
void SubSkillCombineSetMaterialPopup::SetupMaterialData(const std::vector<int>& indices, const Slots& slots) {
  for (const auto& view : m_materialList) {
    if (view != nullptr) view->gameObject()->SetActive(false);
  }
  m_setData.clear();
  m_resultData.clear();
  std::map<int, int64_t> counts;
  std::map<int, int> choices;
  auto valid = [&slots](int i) { return i >= 0 && static_cast<std::size_t>(i) < slots.size(); };
  for (int index : indices) {
    if (!valid(index)) continue;
    const auto& slot = slots[static_cast<std::size_t>(index)];
    int id = slot.Id;
    if (slot.IsRaritySpecify()) {
      // The counts so far include earlier slots of this call, so a candidate with stock 1 goes to
      // the first slot and the next slot moves on to another.
      const std::optional<int> chosen = GetSpecifyMaterialSelectData(slot.SpecifyTargetDataList, counts);
      // A slot with no candidate left is skipped: it gets no view and no entry in the results.
      if (!chosen) continue;
      choices[index] = *chosen;
      id = *chosen;
    }
    ++counts[id];
  }
  for (int index : indices) {
    if (!valid(index)) continue;
    const auto& slot = slots[static_cast<std::size_t>(index)];
    if (!slot.IsRaritySpecify()) {
      SetupMaterialView(slot.Id, index, counts[slot.Id], slots);
      // Fixed slots answer with 0 as the value, whereas rarity slots answer with the chosen id.
      m_setData[index] = 0;
    } else if (const auto it = choices.find(index); it != choices.end()) {
      SetupMaterialView(it->second, index, counts[it->second], slots);
      m_resultData[index] = it->second;
    }
  }
}

std::optional<int> SubSkillCombineSetMaterialPopup::GetSpecifyMaterialSelectData(
    const std::vector<cAttachAbilityData>& specifyTargetDataList, const std::map<int, int64_t>& materialData) {
  const auto& abilities = AbilityDataBase::Instance();
  std::vector<std::pair<int64_t, int>> stocked;  // (stock, id)
  for (const auto& c : specifyTargetDataList) {
    const int64_t stock = abilities->GetPossessCount(c.id);
    if (stock != 0) stocked.emplace_back(stock, c.id);
  }
  // Breaking ties by id makes the choice independent of the candidates' order. With stock 4 for id
  // 9 and 2 each for ids 5 and 3, the order is 9, 3, 5; if 9 is already counted 4 times, 3 is
  // returned.
  std::stable_sort(stocked.begin(), stocked.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  for (const auto& [stock, id] : stocked) {
    const auto it = materialData.find(id);
    if (it == materialData.end() || it->second < stock) return id;
  }
  return std::nullopt;
}

void SubSkillCombineSetMaterialPopup::SetupMaterialView(int id, int index, int64_t setCount, const Slots& slots) {
  const cAttachAbilityData* row = AbilityDataBase::Instance()->GetAttachAbilityData(id);
  if (row == nullptr) return;
  const auto& abilities = AbilityDataBase::Instance();
  // Stock 3 plus attached 2 minus 1 already set gives 4 before; setting 2 more gives 2 after.
  const int64_t before =
      abilities->GetPossessCount(id) + abilities->GetUseCount(id) - SubSkillCombineUtil::GetAlreadySetCount(slots, id);
  // Keeps the shown count from going negative when the slots ask for more than is held.
  const int64_t after = std::max<int64_t>(0, before - setCount);
  // The slot index is also the position in m_materialList. A slot beyond the list goes without a
  // view, but the caller still records its assignment.
  if (index < 0 || static_cast<std::size_t>(index) >= m_materialList.size()) return;
  const auto& view = m_materialList[static_cast<std::size_t>(index)];
  if (view == nullptr) return;
  view->gameObject()->SetActive(true);
  view->Setup(before, after, *row);
}

void SubSkillCombineSetMaterialPopup::OnSetButton() {
  // The maps are passed even when empty, and both callbacks run before the window closes.
  if (m_completeSetCallback) m_completeSetCallback(m_setData);
  if (m_completeSpecifySetCallback) m_completeSpecifySetCallback(m_resultData);
  Close();
}
