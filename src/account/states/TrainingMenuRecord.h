#pragma once

#include <unordered_map>
#include <vector>

// The training menus chosen per quest of a training event, kept in memory for this login only.
class TrainingMenuRecord {
 public:
  // Replaces earlier ids of the quest.
  void Save(int questId, std::vector<int> trainingMenuIds) { trainingMenuIdMap[questId] = std::move(trainingMenuIds); }
  // Empty for a quest never saved.
  std::vector<int> Load(int questId) const {
    const auto found = trainingMenuIdMap.find(questId);
    return found != trainingMenuIdMap.end() ? found->second : std::vector<int>{};
  }

  std::unordered_map<int, std::vector<int>> trainingMenuIdMap;
};
