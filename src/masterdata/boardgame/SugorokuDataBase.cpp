/*
 * Keeps the four board-game tables and answers lookups and event-period questions from them. Init
 * takes the tables from the cache and passes them to SetTables, which can also be called directly
 * with tables built elsewhere. Every query copes with a null table by answering null, an empty
 * list or false, so queries made before loading or after a failed load are allowed. The period
 * rules themselves live in cSugorokuData.
 */
#include "masterdata/boardgame/SugorokuDataBase.h"

#include "foundation/utils/cTableLookup.h"
#include "masterdata/tables/cLookupTableLoad.h"

namespace {
using pav::database::DataBaseManager;
constexpr const char* kOwner = "SugorokuDataBase";
}  // namespace

void SugorokuDataBase::Init() {
  // Each table is fetched on its own, so one that fails to load does not keep the others from
  // being set.
  auto stages = cLookupTableLoad::FromCache<cSugorokuTable>(kOwner, DataBaseManager::FILE_NAME_SUGOROKU_DATA);
  auto rewards = cLookupTableLoad::FromCache<cSugorokuRewardTable>(kOwner, DataBaseManager::FILE_NAME_SUGOROKU_REWARD_DATA);
  auto cells =
      cLookupTableLoad::FromCache<cSugorokuCellInfoTable>(kOwner, DataBaseManager::FILE_NAME_SUGOROKU_CELL_INFO_DATA);
  auto quests = cLookupTableLoad::FromCache<cSugorokuQuestTable>(kOwner, DataBaseManager::FILE_NAME_SUGOROKU_QUEST_DATA);
  SetTables(std::move(stages), std::move(rewards), std::move(cells), std::move(quests));
}

void SugorokuDataBase::SetTables(std::shared_ptr<const cSugorokuTable> stages,
                                 std::shared_ptr<const cSugorokuRewardTable> rewards,
                                 std::shared_ptr<const cSugorokuCellInfoTable> cellInfos,
                                 std::shared_ptr<const cSugorokuQuestTable> quests) {
  // All four pointers are replaced together, even by null. Row pointers handed out earlier do not
  // keep a table alive, so callers should not hold them across this call.
  m_table = std::move(stages);
  m_rewardTable = std::move(rewards);
  m_cellInfoTable = std::move(cellInfos);
  m_questTable = std::move(quests);
}

const cSugorokuData* SugorokuDataBase::GetData(int id) const { return m_table == nullptr ? nullptr : m_table->GetData(id); }

const cSugorokuCellInfoData* SugorokuDataBase::GetCellInfoData(int category) const {
  return m_cellInfoTable == nullptr ? nullptr : m_cellInfoTable->GetData(category);
}

std::vector<const cSugorokuCellInfoData*> SugorokuDataBase::GetAllCellInfoData() const {
  if (m_cellInfoTable == nullptr) return {};
  // The predicate accepts every row; the call serves to turn the rows into a list of pointers.
  return cTableLookup::All(m_cellInfoTable->table, [](const cSugorokuCellInfoData&) { return true; });
}

const cSugorokuQuestData* SugorokuDataBase::GetSugorokuQuestData(int id) const {
  return m_questTable == nullptr ? nullptr : m_questTable->GetData(id);
}

const cSugorokuRewardData* SugorokuDataBase::GetRewardData(int id) const {
  return m_rewardTable == nullptr ? nullptr : m_rewardTable->GetData(id);
}

std::vector<const cSugorokuData*> SugorokuDataBase::GetSessionSugorokuListData(bool isMyPageOnly) const {
  if (m_table == nullptr) return {};
  return cTableLookup::All(m_table->table,
                           [&](const cSugorokuData& row) { return (!isMyPageOnly || row.my_page_btn) && row.IsPlayable(); });
}

const cSugorokuData* SugorokuDataBase::GetSessionSugorokuData(bool isMyPageOnly) const {
  const cSugorokuData* endingFirst = nullptr;
  const cSugorokuData* open = nullptr;
  for (const cSugorokuData* row : GetSessionSugorokuListData(isMyPageOnly)) {
    // The listed rows are all in term, and a broken date puts a row out of term, so a missing
    // value here means a stage without an end.
    const auto end = row->EndDateTime();
    if (end.has_value()) {
      // The strict comparison keeps the earlier row on a tie. endingFirst is set only to rows that
      // have an end, so its date can be dereferenced.
      if (endingFirst == nullptr || *end < *endingFirst->EndDateTime()) endingFirst = row;
    } else if (open == nullptr) {
      open = row;
    }
  }
  return endingFirst != nullptr ? endingFirst : open;
}

bool SugorokuDataBase::IsReceivable(int id) const {
  // An unknown id and a missing table both give a null row, and so false.
  const cSugorokuData* row = GetData(id);
  return row != nullptr && IsReceivable(*row);
}

bool SugorokuDataBase::ReceivableEventExists() const {
  if (m_table == nullptr) return false;
  for (const auto& row : m_table->table) {
    // Stops at the first receivable stage, so the dates of later rows are not examined.
    if (IsReceivable(row)) return true;
  }
  return false;
}
