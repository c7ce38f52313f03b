/*
 * Turns the six button actions into proposals to one caller function and keeps whatever it returns
 * as the count.
 */
#include "ui/pages/cWindowPageIncrementCount.h"

namespace pav::ui {

void cWindowPageIncrementCount::SetupCountOperation(int count, int minCount, int maxCount,
                                                    std::function<int(int)> function) {
  m_count = count;
  if (!function) return;
  // The proposal starts from m_count at press time: at 3, plus passes 4, and the returned value
  // replaces m_count.
  auto step = [this, function](int delta) { m_count = function(m_count + delta); };
  m_PlusButtonAction = [step] { step(1); };
  m_PlusButtonLongPressAction = [step] { step(1); };
  m_MinusButtonAction = [step] { step(-1); };
  m_MinusButtonLongPressAction = [step] { step(-1); };
  m_MinButtonAction = [this, function, minCount] { m_count = function(minCount); };
  m_MaxButtonAction = [this, function, maxCount] { m_count = function(maxCount); };
}

}  // namespace pav::ui
