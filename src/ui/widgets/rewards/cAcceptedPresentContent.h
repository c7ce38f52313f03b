#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "server/records/client/ItemRecords.h"

// The row of an accepted present: the present's name and count.
class cAcceptedPresentContent : public engine::Cloneable<cAcceptedPresentContent> {
 public:
  // Set on the screen template.
  engine::Ref<engine::Text> m_PresentName;
  engine::Ref<engine::Text> m_Count;

  void Setup(const ServerData::ItemData& itemData);

  void OnCloned(const engine::CloneMap& map) override {
    m_PresentName = map(m_PresentName);
    m_Count = map(m_Count);
  }
};
