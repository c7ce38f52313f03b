#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "account/states/missions/Story.h"

// Stories by category and id; a later story of the same key replaces the earlier one, stories an
// answer leaves out stay.
class StoryState {
 public:
  using StoryCategory = StoryDataBase::StoryCategory;
  using StoryTable = std::map<std::int32_t, std::shared_ptr<Story>>;

  void Update(const std::vector<std::shared_ptr<Story>>& stories);
  // Takes every story of another state over this one's.
  void Update(const StoryState& other) { Update(other.AllStories()); }

  // Every story of every category, by category and then id.
  std::vector<std::shared_ptr<Story>> AllStories() const;
  std::shared_ptr<const Story> Find(StoryCategory category, std::int32_t id) const;
  std::shared_ptr<const Story> Find(std::int32_t category, std::int32_t id) const {
    return Find(static_cast<StoryCategory>(category), id);
  }
  // Null for a category the state holds no story of.
  const StoryTable* GetStoryTable(StoryCategory category) const;
  bool IsAlreadyRead(StoryCategory category, std::int32_t id) const;
  bool IsUnlocked(StoryCategory category, std::int32_t id) const;
  std::vector<std::shared_ptr<const Story>> GetUnlockedStories(StoryCategory category) const;
  // Per unit story row of the card, in master order: the unread Unit story, then the unread
  // Costume story of the same id.
  std::vector<std::shared_ptr<const Story>> GetUnreadUnitStories(int cardId) const;
  std::size_t Count() const;

 private:
  std::map<StoryCategory, StoryTable> m_categoryTable;
};
