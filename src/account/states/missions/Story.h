#pragma once

#include <cstdint>
#include <string>

// One story as the server reports it: category, row id and the story's text id.
class Story {
 public:
  Story(std::int32_t category, std::int32_t id, std::string storyId)
      : category(category), id(id), storyId(std::move(storyId)) {}

  std::int32_t category = 0;
  std::int32_t id = 0;
  std::string storyId;
  bool isUnlock = false;
  bool IsAlreadyRead = false;
};
