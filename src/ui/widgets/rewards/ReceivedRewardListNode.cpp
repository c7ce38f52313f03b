/*
 * Answers a sort request on a received-reward row with an error log and the constant key 0.
 */
#include "ui/widgets/rewards/ReceivedRewardListNode.h"

#include <string>

#include "engine/core/Debug.h"
#include "masterdata/sort/cSortTypeExpand.h"

SortKey ReceivedRewardListNode::GetComparison(eSortType sortType, const ISearchContext*) const {
  // A null name is replaced by the type's number.
  const char* name = cSortTypeExpand::GetName(sortType);
  engine::Debug::LogError(std::string("ソート条件の文字列が存在しません ") +
                          (name != nullptr ? name : std::to_string(static_cast<int>(sortType))));
  return std::int64_t{0};
}
