#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

// A number with plus and minus buttons between bounds.
class cCounter : public engine::Cloneable<cCounter> {
 public:
  void Setup(int count, int min, int max);
  // For the template's plus and minus buttons and their long presses.
  void OnCountButton(int count);
  std::function<void(int)> OnCountAction;
  // Sets the button's interactable flag when it differs; a long press on it takes the press up
  // again and holds the button disabled until release.
  static void ResetButton(const engine::Ref<engine::Button>& button, bool flg);

  int Count() const { return m_count; }

  engine::Ref<engine::Button> m_plusButton;
  engine::Ref<engine::Button> m_minusButton;

 private:
  int m_count = 0;
  int m_min = 0;
  int m_max = 0;
};
