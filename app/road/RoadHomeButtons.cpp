/*
 * Finds the Home state object and has DescribeHomeButtons word its line; without one the text is
 * empty.
 */
#include "RoadHomeButtons.h"

#include "engine/core/GameObject.h"
#include "home/HomeStateController.h"
#include "home/hub/HomeHubNeighbours.h"

std::string RoadHomeButtonsLine() {
  engine::Ref<HomeStateController> home = engine::FindObjectOfType<HomeStateController>(true);
  return home != nullptr ? DescribeHomeButtons(*home) : std::string();
}
