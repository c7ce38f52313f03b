#pragma once

#include <string>

#include "ui/filters/ISortData.h"
#include "ui/lists/IRecycleScrollNode.h"

// One row of a friend list: the player's code. Friend lists are sorted before their nodes are
// made, so a node has no sort keys of its own.
class FriendListNode : public IRecycleScrollNode, public ISortData {
 public:
  FriendListNode(std::string friendPlayerCode, bool hideFlag, engine::Vector2 nodeSize)
      : FriendPlayerCode(std::move(friendPlayerCode)), HideFlag(hideFlag), NodeSize(nodeSize) {}

  engine::Vector2 GetNodeSize() const override { return NodeSize; }
  int GetLineSize() const override { return 1; }
  bool IsExclude() const override { return HideFlag; }
  SortKey GetComparison(eSortType sortType, const ISearchContext* context) const override;

  std::string FriendPlayerCode;
  bool HideFlag = false;
  engine::Vector2 NodeSize;
};
