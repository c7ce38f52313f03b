#pragma once

#include <functional>

#include "ui/pages/WindowCreatePage.h"

namespace pav::ui {

// A count input page: its buttons propose a count to the function, which returns the one taken
// (and refreshes the display); the page itself does not clamp.
class cWindowPageIncrementCount : public WindowCreatePage {
 public:
  void SetupCountOperation(int count, int minCount, int maxCount, std::function<int(int)> function);
  int count() const { return m_count; }

  void OnPlusButton() { Run(m_PlusButtonAction); }
  void OnLongPressPlusButton() { Run(m_PlusButtonLongPressAction); }
  void OnMinusButton() { Run(m_MinusButtonAction); }
  void OnLongPressMinusButton() { Run(m_MinusButtonLongPressAction); }
  void OnMinButton() { Run(m_MinButtonAction); }
  void OnMaxButton() { Run(m_MaxButtonAction); }

 private:
  static void Run(const std::function<void()>& action) {
    if (action) action();
  }

  int m_count = 0;
  std::function<void()> m_PlusButtonAction;
  std::function<void()> m_PlusButtonLongPressAction;
  std::function<void()> m_MinusButtonAction;
  std::function<void()> m_MinusButtonLongPressAction;
  std::function<void()> m_MinButtonAction;
  std::function<void()> m_MaxButtonAction;
};

}  // namespace pav::ui
