#pragma once

#include "masterdata/sort/eFilterCategory.h"
#include "masterdata/messages/eMessage.h"

// The title message of each filter category; NONE for None and unknown values.
class cFilterCategoryExpand {
 public:
  static eMessage GetMessage(eFilterCategory category);
};
