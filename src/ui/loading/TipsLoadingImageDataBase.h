#pragma once

#include <memory>
#include <vector>

#include "foundation/core/Singleton.h"
#include "masterdata/unit/presentation/cPresentationTables.h"

// The tips backgrounds in their period: the table is taken from the cache once, with its dates
// parsed once; each query refills the one list it hands out.
class TipsLoadingImageDataBase : public Singleton<TipsLoadingImageDataBase> {
 public:
  void Init();
  // The in-period rows in table order; the same list object every time, refilled by each call.
  const std::vector<const cTipsLoadingImageData*>& GetEnablePeriodData();

 private:
  std::shared_ptr<cTipsLoadingImageTable> m_DataTable;
  std::vector<const cTipsLoadingImageData*> m_enablePeriodDataList;
};
