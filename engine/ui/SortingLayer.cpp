/*
 * Keeps one shared list of layer names and answers queries by searching it, with positions counted
 * from "Default".
 */
#include "engine/ui/SortingLayer.h"

#include <algorithm>

#include "engine/core/StaticReset.h"

namespace engine {
namespace {

struct SortingLayerOrder {
  std::vector<std::string> layers{"Default"};
};
std::vector<std::string>& L() { return ResettableStatic<SortingLayerOrder>().layers; }

}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> backToFront) {
  // GetLayerValueFromName counts from "Default", so the list must contain it.
  if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end())
    backToFront.insert(backToFront.begin(), "Default");
  L() = std::move(backToFront);
}

const std::vector<std::string>& SortingLayer::layers() { return L(); }

bool SortingLayer::Exists(std::string_view name) {
  const auto& l = L();
  return std::find(l.begin(), l.end(), name) != l.end();
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
  const auto& l = L();
  const auto def = std::find(l.begin(), l.end(), "Default") - l.begin();
  const auto it = std::find(l.begin(), l.end(), name);
  // Unknown names share 0 with "Default"; Exists tells the two apart.
  if (it == l.end()) return 0;
  // For Back, Default, Front the values are -1, 0 and 1.
  return static_cast<int>((it - l.begin()) - def);
}

}  // namespace engine
