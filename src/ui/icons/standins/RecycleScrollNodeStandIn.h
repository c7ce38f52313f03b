#pragma once

#include "engine/core/Vector2.h"

// The list-node contract of the recycle-scroll list, reduced to what list data answers: its cell
// size and how many nodes share one line. Stands in until the recycle-scroll list is built.
class IRecycleScrollNode {
 public:
  virtual ~IRecycleScrollNode() = default;
  virtual engine::Vector2 GetNodeSize() const = 0;
  virtual int GetLineSize() const = 0;
};
