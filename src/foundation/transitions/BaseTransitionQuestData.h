#pragma once

// A pending quest jump: the quest a screen sent the player to for a material, and the way back
// to that screen once the player leaves the quest's detail page.
class BaseTransitionQuestData {
 public:
  explicit BaseTransitionQuestData(int questId) : QuestId(questId) {}
  virtual ~BaseTransitionQuestData() = default;

  virtual bool IsValid() const { return QuestId != 0; }
  // Hands the current scene the menu command back to the originating screen; true when it did.
  virtual bool CallTransition() const = 0;

  int QuestId = 0;
};
