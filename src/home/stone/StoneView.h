#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

// The stone counts of the ledger's first tab: the total, the paid and the free part.
class StoneView : public engine::Cloneable<StoneView> {
 public:
  void Setup();

  engine::Ref<engine::Text> m_totalStone;
  engine::Ref<engine::Text> m_paidStone;
  engine::Ref<engine::Text> m_freeStone;

  void OnCloned(const engine::CloneMap& map) override {
    m_totalStone = map(m_totalStone);
    m_paidStone = map(m_paidStone);
    m_freeStone = map(m_freeStone);
  }
};
