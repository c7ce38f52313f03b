#include "account/states/missions/StoryState.h"

void StoryState::Update(const std::vector<std::shared_ptr<Story>>& stories) {
  for (const auto& story : stories) {
    if (story == nullptr) continue;
    m_stories[{story->category, story->id}] = story;
  }
}

void StoryState::Update(const StoryState& other) {
  for (const auto& [key, story] : other.m_stories) m_stories[key] = story;
}

std::shared_ptr<const Story> StoryState::Find(std::int32_t category, std::int32_t id) const {
  const auto it = m_stories.find({category, id});
  return it == m_stories.end() ? nullptr : it->second;
}
