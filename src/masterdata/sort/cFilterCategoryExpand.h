#pragma once

#include "foundation/messages/eMessage.h"
#include "masterdata/sort/eFilterCategory.h"

// The title message of each filter category; NONE for None and unknown values.
class cFilterCategoryExpand {
 public:
  static eMessage GetMessage(eFilterCategory category);
};
