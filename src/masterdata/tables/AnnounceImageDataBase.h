#pragma once

#include <memory>
#include <vector>

#include "foundation/core/Singleton.h"
#include "masterdata/tables/cTextTables.h"

// The announcement images: the rows for this build ordered for display once at Init, and of
// those the ones whose period holds now.
class AnnounceImageDataBase : public Singleton<AnnounceImageDataBase> {
 public:
  void Init();
  // The visible rows whose period holds the game clock's now (a broken date keeps a row out).
  std::vector<const cAnnounceImageData*> GetVisibleDatas() const;

  void SetTable(std::shared_ptr<const cAnnounceImageDataTable> table);

 private:
  void CreateVisibleDataList();

  std::shared_ptr<const cAnnounceImageDataTable> m_table;
  std::vector<const cAnnounceImageData*> m_visibleDataList;
};
