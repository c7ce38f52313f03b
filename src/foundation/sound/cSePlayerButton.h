#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

// Plays a sound effect when its button is clicked.
class cSePlayerButton : public engine::Cloneable<cSePlayerButton> {
 public:
  static constexpr int SeButton = 200001;

  void Play();
  void SetSe(int se) { m_seName = se; }
  void SetPlaySe(bool flag) { m_playSe = flag; }

  engine::Ref<engine::Button> m_button;
  int m_seName = SeButton;
  bool m_playSe = true;

 protected:
  void Start() override;
};
