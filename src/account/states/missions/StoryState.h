#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "account/states/missions/Story.h"

// Stories by category and id; a later story of the same key replaces the earlier one.
class StoryState {
 public:
  using Key = std::pair<std::int32_t, std::int32_t>;

  void Update(const std::vector<std::shared_ptr<Story>>& stories);
  // Takes every story of another state over this one's.
  void Update(const StoryState& other);
  std::shared_ptr<const Story> Find(std::int32_t category, std::int32_t id) const;
  std::size_t Count() const { return m_stories.size(); }

 private:
  std::map<Key, std::shared_ptr<Story>> m_stories;
};
