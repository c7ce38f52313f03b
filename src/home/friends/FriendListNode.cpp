/*
 * Logs the sort type's name and returns the same zero key every time, so nodes compared by it tie.
 */
#include "home/friends/FriendListNode.h"

#include "engine/core/Debug.h"
#include "ui/filters/DefaultSortOption.h"

SortKey FriendListNode::GetComparison(eSortType sortType, const ISearchContext*) const {
  engine::Debug::Log(std::string("ソート条件の文字列が存在しません ") + Filter::SortTypeName(sortType));
  return SortKey{std::int64_t{0}};
}
