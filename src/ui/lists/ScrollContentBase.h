#pragma once

#include "engine/core/Component.h"
#include "ui/lists/IRecycleScrollNode.h"

template <class T = void>
class ScrollContentBase;

// The base of every list row view: a component whose scene object is shown while its node is
// visible. ScrollContentBase<> is the untyped base; ScrollContentBase<T> names the node type shown.
template <>
class ScrollContentBase<void> : public engine::Behaviour, public IScrollContent {
 public:
  // The own active flag of the component's object.
  bool IsVisible() const override;
  void Show() override;
  void Hide() override;
  void SetPosition(engine::Vector2 pos) override;
  void ActUpdateNodeSizeInPrefab(const IRecycleScrollNodePtr& node) override;

 protected:
  ScrollContentBase() = default;
  ScrollContentBase(const ScrollContentBase& other) : engine::Behaviour(other) {}
};

template <class T>
class ScrollContentBase : public ScrollContentBase<void> {
 protected:
  ScrollContentBase() = default;
  ScrollContentBase(const ScrollContentBase& other) = default;
};
