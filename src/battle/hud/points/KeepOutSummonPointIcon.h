#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

// The face of a keep-out marker: one number label per number colour and one image per image
// colour, as the template lists them; a unit's own keep-out icon carries the same component.
class KeepOutSummonPointIcon : public engine::Behaviour {
 public:
  void Awake() override { Clear(); }

  void Clear();
  void Setup(int number, int imgColor, int numColor);
  void SetNumber(int numColor, int number);
  void SetImage(int imgColor);

  std::vector<engine::Ref<engine::Text>> m_numbers;
  std::vector<engine::Ref<engine::GameObject>> m_images;
};
