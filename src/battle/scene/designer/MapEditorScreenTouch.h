#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

// Catches a click on the designer viewer's screen and hands on the world point under it.
class MapEditorScreenTouch : public engine::Behaviour {
 public:
  // Bound by the scene's set-up.
  void OnClick();
  void Clear();

  std::string MouseUpType = "None";
  std::function<void(engine::Vector3)> OnMouseUp;
  bool IsEnable = true;
};
