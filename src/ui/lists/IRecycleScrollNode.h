#pragma once

#include <memory>

#include "engine/core/Vector2.h"

// One entry of a recycle-scroll list: plain data that knows its own cell size. Lists hold nodes
// through std::shared_ptr; the caller owns them.
class IRecycleScrollNode {
 public:
  virtual ~IRecycleScrollNode() = default;
  // Width and height of the node's cell in UI units; may change over time (folding rows).
  virtual engine::Vector2 GetNodeSize() const = 0;
  // How many places of a line the node takes.
  virtual int GetLineSize() const = 0;
  // True leaves the node out of the layout and makes it never visible.
  virtual bool IsExclude() const = 0;
};

using IRecycleScrollNodePtr = std::shared_ptr<IRecycleScrollNode>;

// A row view of a list.
class IScrollContent {
 public:
  virtual ~IScrollContent() = default;
  virtual bool IsVisible() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // pos: the centre of the node's cell in the scroll content's local space.
  virtual void SetPosition(engine::Vector2 pos) = 0;
  // Lets a row template estimate the size of a node before the node is ever shown.
  virtual void ActUpdateNodeSizeInPrefab(const IRecycleScrollNodePtr& node) = 0;
};
