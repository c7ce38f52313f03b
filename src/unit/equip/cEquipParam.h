#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "unit/status/cParamBox.h"

class EquipmentData;

// A piece's name and its parameters, each with the rise a predicted piece would bring.
class cEquipParam : public engine::Cloneable<cEquipParam> {
 public:
  // predictEquipmentData may be none: no rise is shown.
  void Setup(const std::string& name, const EquipmentData& equipmentData, const EquipmentData* predictEquipmentData);

  void OnCloned(const engine::CloneMap& map) override {
    m_name = map(m_name);
    for (auto& box : m_paramBox) box = map(box);
  }

  engine::Ref<engine::Text> m_name;
  std::vector<engine::Ref<cParamBox>> m_paramBox;
};
