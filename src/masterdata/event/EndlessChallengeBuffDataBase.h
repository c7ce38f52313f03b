#pragma once

#include <memory>
#include <optional>

#include "foundation/core/Singleton.h"
#include "masterdata/event/ChallengeBuff.h"

// The endless challenge buff sets, taken from the cache during the master-data load.
class EndlessChallengeBuffDataBase : public Singleton<EndlessChallengeBuffDataBase> {
 public:
  void Init();
  void SetTable(std::shared_ptr<const cEndlessChallengeBuffDataTable> table) {
    m_EndlessChallengeBuffDataTable = std::move(table);
  }
  // A new buff record over the row; none (logged) when no row has the id.
  std::optional<ChallengeBuff> GetChallengeBuff(int buffId) const;

 private:
  std::shared_ptr<const cEndlessChallengeBuffDataTable> m_EndlessChallengeBuffDataTable;
};
