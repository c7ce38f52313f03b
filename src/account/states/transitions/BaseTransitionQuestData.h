#pragma once

#include "engine/core/Debug.h"

// A pending quest jump: the quest a growth screen sent the player to, and the way back to that
// screen once the quest is over.
class BaseTransitionQuestData {
 public:
  explicit BaseTransitionQuestData(int questId) : QuestId(questId) {}
  virtual ~BaseTransitionQuestData() = default;

  virtual bool IsValid() const { return QuestId != 0; }
  // Opens the screen that started the jump. The growth screens are not part of the client yet,
  // so this only says where it would go.
  virtual void CallTransition() const {
    engine::Debug::Log("quest jump: no growth screen to return to for quest " + std::to_string(QuestId));
  }

  int QuestId = 0;
};
