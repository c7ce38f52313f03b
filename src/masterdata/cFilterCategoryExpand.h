#pragma once

#include "masterdata/eFilterCategory.h"
#include "masterdata/eMessage.h"

// The title message of each filter category; NONE for None and unknown values.
class cFilterCategoryExpand {
 public:
  static eMessage GetMessage(eFilterCategory category);
};
