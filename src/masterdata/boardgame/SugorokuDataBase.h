#pragma once

#include <memory>
#include <vector>

#include "foundation/core/Singleton.h"
#include "masterdata/boardgame/cSugorokuTables.h"

// The board-game tables and the event-period queries over the stages. A stage is current while
// start..end holds and receivable while start..close holds (start inclusive, end exclusive, a
// missing date open, a broken one out of term).
class SugorokuDataBase : public Singleton<SugorokuDataBase> {
 public:
  void Init();

  const cSugorokuData* GetData(int id) const;
  const cSugorokuCellInfoData* GetCellInfoData(int category) const;
  std::vector<const cSugorokuCellInfoData*> GetAllCellInfoData() const;
  const cSugorokuQuestData* GetSugorokuQuestData(int id) const;
  const cSugorokuRewardData* GetRewardData(int id) const;

  // The current stages in table order (with the home-screen button only, when asked).
  std::vector<const cSugorokuData*> GetSessionSugorokuListData(bool isMyPageOnly) const;
  // Of those, the one ending first (the first on a tie); else the first without an end; else none.
  const cSugorokuData* GetSessionSugorokuData(bool isMyPageOnly) const;
  static bool IsSessionSugorokuData(const cSugorokuData& row) { return row.IsPlayable(); }
  static bool IsReceivable(const cSugorokuData& row) { return row.IsRewardReceivable(); }
  bool IsReceivable(int id) const;
  bool ReceivableEventExists() const;

  void SetTables(std::shared_ptr<const cSugorokuTable> stages, std::shared_ptr<const cSugorokuRewardTable> rewards,
                 std::shared_ptr<const cSugorokuCellInfoTable> cellInfos, std::shared_ptr<const cSugorokuQuestTable> quests);

 private:
  std::shared_ptr<const cSugorokuTable> m_table;
  std::shared_ptr<const cSugorokuRewardTable> m_rewardTable;
  std::shared_ptr<const cSugorokuCellInfoTable> m_cellInfoTable;
  std::shared_ptr<const cSugorokuQuestTable> m_questTable;
};
