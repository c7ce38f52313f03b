#pragma once

#include <cstdint>
#include <string>

#include "masterdata/story/StoryDataBase.h"

// One story as the server reports it: category, row id and the story's text id.
class Story {
 public:
  Story(std::int32_t category, std::int32_t id, std::string storyId)
      : category(category), id(id), storyId(std::move(storyId)) {}

  StoryDataBase::StoryCategory Category() const { return static_cast<StoryDataBase::StoryCategory>(category); }
  // The story master has a row for it that is not hidden, and the server unlocked it.
  bool IsUnlocked() const {
    const auto* row = StoryDataBase::FindStory(id, Category());
    return row != nullptr && !row->IsHide() && isUnlock;
  }

  std::int32_t category = 0;
  std::int32_t id = 0;
  std::string storyId;
  bool isUnlock = false;
  bool IsAlreadyRead = false;
};
