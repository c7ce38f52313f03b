#pragma once

#include "home/options/ToggleGroupOptionPageElement.h"
#include "ui/pages/WindowCreatePage.h"

// How often a bom unit's cut-in plays (every time, the first time per unit, never). The mode is an
// account preference: it goes to the server when the page starts closing with another choice.
class BomCutinOptionPage : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Menu/Menu_Option_BomCutin.prefab";

  void Setup();
  void OnCloseButton() { Close(); }

  // Set in the screen template.
  engine::Ref<ToggleGroupOptionPageElement> m_element;

 protected:
  void ActStartCloseFunction() override;
};
