#pragma once

#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Text.h"
#include "home/stone/ExpiredItemListContent.h"
#include "ui/lists/cPoolingScroll.h"

namespace ServerData {
struct ExpiredItem;
}

// The list of paid-currency lots, soonest expiry first, with an optional label for no lot.
class ExpiredItemListScrollView : public engine::Cloneable<ExpiredItemListScrollView, cPoolingScroll> {
 public:
  // notNumX: amounts are written without the "×" sign.
  void Init(bool notNumX);
  std::vector<IRecycleScrollNodePtr> CreateExpiredItemNodes(const std::list<ServerData::ExpiredItem>& expiredItems,
                                                            std::optional<engine::Vector2> changeSize);
  using cPoolingScroll::Setup;
  void Setup(std::vector<IRecycleScrollNodePtr> nodes) override;
  // The nodes handed over last, in list order.
  const std::vector<IRecycleScrollNodePtr>& Nodes() const { return m_nodes; }

  engine::Ref<engine::Transform> m_contentRoot;
  engine::Ref<ExpiredItemListContent> m_contentPrefab;
  engine::Vector2 m_contentPrefabSize{610.f, 120.f};
  engine::Ref<engine::Text> m_nullText;

 private:
  std::vector<IRecycleScrollNodePtr> m_nodes;

  void OnCloned(const engine::CloneMap& map) override;
};
