/*
 * Turns expiring lots into sorted nodes and supplies the scroll with rows to show them. Init
 * installs the callbacks that create and fill rows, CreateExpiredItemNodes builds the nodes, and
 * Setup passes them to the pooling base and keeps a copy.
 */
#include "home/stone/ExpiredItemListScrollView.h"

#include <algorithm>

#include "foundation/clock/ClientTime.h"
#include "server/records/client/ItemRecords.h"

void ExpiredItemListScrollView::OnCloned(const engine::CloneMap& map) {
  cPoolingScroll::OnCloned(map);
  m_contentRoot = map(m_contentRoot);
  m_contentPrefab = map(m_contentPrefab);
  m_nullText = map(m_nullText);
}

void ExpiredItemListScrollView::Init(bool notNumX) {
  // The prefab serves only as a template and is hidden; each row copied from it is therefore
  // switched on again in the callback below.
  if (m_contentPrefab != nullptr) m_contentPrefab->gameObject()->SetActive(false);
  if (m_nullText != nullptr) m_nullText->gameObject()->SetActive(false);
  engine::Ref<ExpiredItemListScrollView> self(this);
  ContentCreateFunc = [self]() -> ContentRef {
    if (self == nullptr || self->m_contentPrefab == nullptr) return nullptr;
    engine::Ref<ExpiredItemListContent> row = engine::Instantiate(self->m_contentPrefab, self->m_contentRoot.get());
    if (row == nullptr) return nullptr;
    row->gameObject()->SetActive(true);
    return ContentRef(row.get());
  };
  SetupContentFunc = [notNumX](ContentRef content, const IRecycleScrollNodePtr& node) {
    auto row = engine::RefCast<ExpiredItemListContent>(content);
    auto lot = std::dynamic_pointer_cast<ExpiredItemNode>(node);
    if (row != nullptr && lot != nullptr) row->Setup(*lot, notNumX);
  };
}

std::vector<IRecycleScrollNodePtr> ExpiredItemListScrollView::CreateExpiredItemNodes(
    const std::list<ServerData::ExpiredItem>& expiredItems, std::optional<engine::Vector2> changeSize) {
  const engine::Vector2 size = changeSize.value_or(m_contentPrefabSize);
  std::vector<std::pair<double, std::shared_ptr<ExpiredItemNode>>> keyed;
  for (const auto& lot : expiredItems) {
    auto node = std::make_shared<ExpiredItemNode>(lot);
    node->HideFlag = false;
    node->NodeSize = size;
    // The key is worked out once per lot, so the sort compares fixed values and not a moving
    // clock. A lot without an expiry gets 0.0: keys of 3.5, none and 0.25 days end up as none,
    // 0.25, 3.5.
    const double days = node->ExpiredTime ? ClientTime::CalcTimeSpanFronNow(node->ExpiredTime).TotalDays() : 0.0;
    keyed.emplace_back(days, std::move(node));
  }
  // Stable, so lots with equal keys keep the order they came in.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<IRecycleScrollNodePtr> nodes;
  nodes.reserve(keyed.size());
  for (auto& entry : keyed) nodes.push_back(std::move(entry.second));
  return nodes;
}

void ExpiredItemListScrollView::Setup(std::vector<IRecycleScrollNodePtr> nodes) {
  if (m_nullText != nullptr) m_nullText->gameObject()->SetActive(nodes.empty());
  // Copied before the move below, which gives the vector away.
  m_nodes = nodes;
  cPoolingScroll::Setup(std::move(nodes));
}
