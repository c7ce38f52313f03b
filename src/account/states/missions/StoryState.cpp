/*
 * Keeps shared story objects in a two-level ordered map, category first and id second, and answers
 * its queries from there. Update is the one place that writes; the lookups go through
 * GetStoryTable and Find, which add no entry for a missing key. Whether a story is unlocked is
 * asked of the story master at each call, so that answer can change without an Update.
 */
#include "account/states/missions/StoryState.h"

void StoryState::Update(const std::vector<std::shared_ptr<Story>>& stories) {
  for (const auto& story : stories) {
    // Null entries are dropped here, so the loops over the tables can dereference each story
    // unchecked.
    if (story == nullptr) continue;
    // The pointer is stored, not a copy, so after a merge both states share the same Story object.
    m_categoryTable[story->Category()][story->id] = story;
  }
}

std::vector<std::shared_ptr<Story>> StoryState::AllStories() const {
  std::vector<std::shared_ptr<Story>> all;
  for (const auto& [category, table] : m_categoryTable)
    for (const auto& [id, story] : table) all.push_back(story);
  return all;
}

std::shared_ptr<const Story> StoryState::Find(StoryCategory category, std::int32_t id) const {
  const auto* table = GetStoryTable(category);
  if (table == nullptr) return nullptr;
  const auto it = table->find(id);
  return it == table->end() ? nullptr : it->second;
}

const StoryState::StoryTable* StoryState::GetStoryTable(StoryCategory category) const {
  const auto it = m_categoryTable.find(category);
  return it == m_categoryTable.end() ? nullptr : &it->second;
}

bool StoryState::IsAlreadyRead(StoryCategory category, std::int32_t id) const {
  const auto story = Find(category, id);
  return story != nullptr && story->IsAlreadyRead;
}

bool StoryState::IsUnlocked(StoryCategory category, std::int32_t id) const {
  const auto story = Find(category, id);
  return story != nullptr && story->IsUnlocked();
}

std::vector<std::shared_ptr<const Story>> StoryState::GetUnlockedStories(StoryCategory category) const {
  std::vector<std::shared_ptr<const Story>> unlocked;
  if (const auto* table = GetStoryTable(category)) {
    for (const auto& [id, story] : *table)
      if (story->IsUnlocked()) unlocked.push_back(story);
  }
  return unlocked;
}

std::vector<std::shared_ptr<const Story>> StoryState::GetUnreadUnitStories(int cardId) const {
  std::vector<std::shared_ptr<const Story>> unread;
  for (const auto* row : StoryDataBase::GetUnitCardStory(cardId)) {
    if (row == nullptr) continue;
    // Both categories are looked up under the row's one id, so row 11 can yield Unit 11 and
    // Costume 11.
    for (const auto category : {StoryCategory::Unit, StoryCategory::Costume}) {
      const auto story = Find(category, row->id);
      if (story != nullptr && !story->IsAlreadyRead) unread.push_back(story);
    }
  }
  return unread;
}

std::size_t StoryState::Count() const {
  std::size_t count = 0;
  for (const auto& [category, table] : m_categoryTable) count += table.size();
  return count;
}
