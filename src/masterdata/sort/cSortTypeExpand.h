#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/messages/eMessage.h"
#include "masterdata/sort/Filter.h"
#include "masterdata/sort/eSortType.h"
#include "masterdata/unit/presentation/eUnitIconFaceType.h"

// What each sort key shows and how it orders. Values outside the enumeration read as the
// general case: no texts, BasicInfo, Descending, Level, broken by Rarity then Id.
class cSortTypeExpand {
 public:
  // The enumerator's name; none for a value outside the enumeration.
  static const char* GetName(eSortType sortType);
  static std::string GetContentText(eSortType sortType);
  static std::string GetCaption(eSortType sortType);
  static Filter::eSortCategory GetCategory(eSortType sortType);
  static Filter::eSortOrder GetDefaultOrder(eSortType sortType);
  // The tie-break keys, in order.
  static std::vector<eSortType> GetSubSortTypes(eSortType sortType);
  static eUnitIconFaceType GetIconInfo(eSortType sortType);

  // The message keys behind the two texts; none where the key has no such text.
  static std::optional<eMessage> GetContentTextKey(eSortType sortType);
  static std::optional<eMessage> GetCaptionKey(eSortType sortType);
};
