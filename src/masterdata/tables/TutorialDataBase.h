#pragma once

#include <memory>

#include "foundation/core/Singleton.h"
#include "masterdata/tables/cTextTables.h"

// The tutorial's message records, read by the battle tutorial one chain at a time.
class TutorialDataBase : public Singleton<TutorialDataBase> {
 public:
  void Init();
  // The first record with the id, in table order; none otherwise (also before Init).
  const cTutorialMessageData* GetMessageData(int id) const;

  void SetTable(std::shared_ptr<const cTutorialMessageDataTable> table) { m_msgTable = std::move(table); }

 private:
  std::shared_ptr<const cTutorialMessageDataTable> m_msgTable;
};
