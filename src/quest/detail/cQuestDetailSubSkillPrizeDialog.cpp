/*
 * Fills a dialog with rows that show the odds of a quest's sub-skills. Setup sends the request,
 * and its answer callback hands the result to SetupRows, which joins three sources by sub-skill
 * id: the probability text from the server, the prize table the answer names, and the ability
 * master data. Rows are copies of one template, which is hidden again at the end, and m_contents
 * keeps them so that the next fill can destroy them.
 */
#include "quest/detail/cQuestDetailSubSkillPrizeDialog.h"

#include "account/units/talents/AbilityDataBase.h"
#include "engine/core/Debug.h"
#include "masterdata/event/training/SubSkillPrizeTableDataBase.h"
#include "server/access/ServerAccessManager.h"

void cQuestDetailSubSkillPrizeDialog::Setup(const QuestData& questData) {
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) {
    engine::Debug::LogError("quest: no server access to ask the sub-skill odds");
    return;
  }
  // The answer arrives later, so the callback holds a reference that reads as null once the dialog
  // is destroyed, and its own copy of the quest.
  engine::Ref<cQuestDetailSubSkillPrizeDialog> self(this);
  access->GetSubSkillProbabilities(
      questData,
      [self, questData](std::shared_ptr<ServerData::GetSubSkillProbabilitiesResponseData> answer) {
        // The dialog may have been closed while the answer was on its way.
        if (self != nullptr && answer != nullptr) self->SetupRows(questData, *answer);
      },
      nullptr);
}

void cQuestDetailSubSkillPrizeDialog::SetupRows(const QuestData& questData,
                                                const ServerData::GetSubSkillProbabilitiesResponseData& answer) {
  for (const auto& row : m_contents)
    if (row != nullptr) engine::Destroy(row->gameObject());
  m_contents.clear();
  std::shared_ptr<const cSubSkillPrizeTable> table =
      SubSkillPrizeTableDataBase::Instance()->GetPrizeTable(answer.tableId.value_or(""));
  // With no table, no prize can match below, so the loop adds no rows and the dialog ends up empty
  // with its template hidden.
  if (table == nullptr)
    engine::Debug::LogError("quest: the sub-skill prize table " + answer.tableId.value_or("") + " is unknown");
  if (m_original == nullptr) return;
  m_original->gameObject()->SetActive(true);
  const AbilityDataBase& abilities = *AbilityDataBase::Instance();
  for (const auto& [subSkillId, probability] : answer.probabilities) {
    const cSubSkillPrizeData* prize = nullptr;
    if (table != nullptr) {
      for (const auto& p : table->prizes) {
        if (p.subSkillId == subSkillId) {
          prize = &p;
          break;
        }
      }
    }
    const cAttachAbilityData* data = abilities.GetAttachAbilityData(subSkillId);
    // A row needs both a prize entry and ability data; a sub-skill lacking either is left out.
    if (prize == nullptr || data == nullptr) continue;
    engine::Ref<AttachAbilityContent> row = engine::Instantiate(m_original, m_parent.get());
    if (row == nullptr) continue;
    row->gameObject()->SetActive(true);
    // A limitation of 2 with none acquired gives 2 left to obtain. A limitation of 0 means no
    // limit and passes -1, for which the row hides its count.
    const int obtainable = prize->limitation >= 1 ? prize->limitation - questData.GetAcquiredSubSkillCount(subSkillId) : -1;
    row->Setup(*data, abilities.GetPossessCount(subSkillId), abilities.GetUseCount(subSkillId), nullptr,
               AttachAbilityContent::BackPathOf(data->rarity), obtainable, probability, nullptr);
    row->ActiveNpcDetailButton(data->CanStatusView());
    m_contents.push_back(row);
  }
  m_original->gameObject()->SetActive(false);
}

void cQuestDetailSubSkillPrizeDialog::OnCloned(const engine::CloneMap& map) {
  m_original = map(m_original);
  m_parent = map(m_parent);
  // A copy starts without rows, so its first SetupRows cannot destroy rows belonging to the dialog
  // it was copied from.
  m_contents.clear();
}
