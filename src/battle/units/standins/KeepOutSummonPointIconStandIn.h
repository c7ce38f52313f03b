#pragma once

// STAND-IN for the HUD's keep-out marker face: keeps the number and colours it was given. The
// deploy-point HUD issue replaces this file.

#include "engine/core/Color.h"
#include "engine/core/Component.h"

class KeepOutSummonPointIcon : public engine::Behaviour {
 public:
  void Setup(int number, engine::Color numColor, engine::Color imgColor) {
    m_number = number;
    m_numColor = numColor;
    m_imgColor = imgColor;
  }
  int Number() const { return m_number; }
  engine::Color NumColor() const { return m_numColor; }
  engine::Color ImgColor() const { return m_imgColor; }

 private:
  int m_number = 0;
  engine::Color m_numColor;
  engine::Color m_imgColor;
};
