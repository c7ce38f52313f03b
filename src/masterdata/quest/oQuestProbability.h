#pragma once

#include <string>
#include <vector>

#include "engine/json/RecordFields.h"

// An inclusive range of drop rates in percent and the image that stands for it.
struct QuestProbabilityData {
  int imageId = 0;
  int minProbabilityRate = 0;
  int maxProbabilityRate = 0;

  bool IsWithinProbability(int probability) const {
    return minProbabilityRate <= probability && probability <= maxProbabilityRate;
  }
  int ImageId() const { return imageId; }
};
ENGINE_JSON_FIELDS(QuestProbabilityData, imageId, minProbabilityRate, maxProbabilityRate)

// The drop-probability image set of the quest detail.
struct oQuestProbability {
  std::string ImagePath;
  int FirstProbabilityImageId = 0;
  std::vector<QuestProbabilityData> QuestProbabilityDataList;

  // The image of a drop rate; a guaranteed first drop has its own. Empty when no range holds
  // the rate or the path does not format.
  std::string GetProbabilityImagePath(int probability, bool isFirst) const;
};
ENGINE_JSON_FIELDS(oQuestProbability, ImagePath, FirstProbabilityImageId, QuestProbabilityDataList)
