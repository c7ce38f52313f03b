#pragma once

#include <memory>
#include <string_view>

#include "foundation/core/Singleton.h"
#include "masterdata/event/training/cSubSkillPrizeTable.h"

// The sub-skill prize tables of the quests, taken from the cache during the master-data load.
class SubSkillPrizeTableDataBase : public Singleton<SubSkillPrizeTableDataBase> {
 public:
  void Init();
  void SetTable(std::shared_ptr<const cSubSkillPrizeTableCollection> tables) {
    m_prize_table_collection = std::move(tables);
  }
  // The table of that id, kept alive with its collection; none when missing.
  std::shared_ptr<const cSubSkillPrizeTable> GetPrizeTable(std::string_view id) const;

 private:
  std::shared_ptr<const cSubSkillPrizeTableCollection> m_prize_table_collection;
};
