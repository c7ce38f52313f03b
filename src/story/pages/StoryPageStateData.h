#pragma once

#include <memory>
#include <optional>
#include <vector>

class cIconKeysDataUnit;

// What a story page is opened with: its base canvas order, its tab and the id to select first.
struct StoryPageStateData {
  int sortOrder = 0;
  int category = 0;
  int storyTargetId = 0;
};

// The detail page's data: the unit shown and the units it may page through (none: no arrows).
struct StoryPageStateUnitData : StoryPageStateData {
  std::shared_ptr<cIconKeysDataUnit> iconData;
  std::optional<std::vector<std::shared_ptr<cIconKeysDataUnit>>> iconDataList;
};
