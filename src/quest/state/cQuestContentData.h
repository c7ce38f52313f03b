#pragma once

#include "engine/core/Vector2.h"
#include "masterdata/quest/QuestData.h"
#include "ui/lists/IRecycleScrollNode.h"

// One quest of a quest list: the quest and whether its row is highlighted.
class cQuestContentData : public IRecycleScrollNode {
 public:
  static constexpr engine::Vector2 DEFAULT_ICON_SIZE{425.f, 110.f};

  explicit cQuestContentData(QuestData data) : Data(std::move(data)) {}

  engine::Vector2 GetNodeSize() const override { return DEFAULT_ICON_SIZE; }
  int GetLineSize() const override { return 1; }
  bool IsExclude() const override { return false; }

  QuestData Data;
  bool Selected = false;
};
