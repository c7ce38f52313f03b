/*
 * Builds a list of received items by copying one template row per item under a parent, and remaps
 * the page's references when the page itself is cloned.
 */
#include "unit/detail/cPresentAcceptPage.h"

#include "engine/core/GameObject.h"

void cPresentAcceptPage::Setup(const std::vector<ServerData::ItemData>& items) {
  if (m_content == nullptr) return;
  // The template itself stays hidden, so each copy is switched on separately below.
  m_content->gameObject()->SetActive(false);
  engine::Transform* parent = m_parent != nullptr ? m_parent.get() : m_content->transform()->parent();
  for (const ServerData::ItemData& item : items) {
    auto row = engine::Instantiate(m_content, parent);
    if (row == nullptr) continue;
    row->gameObject()->SetActive(true);
    row->Setup(item);
    m_rows.push_back(row);
  }
}

void cPresentAcceptPage::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_content = map(m_content);
  m_parent = map(m_parent);
  m_rows.clear();
}
