/*
 * Runs the registered objects through CanvasLayout, the top list before the bottom one.
 */
#include "foundation/widgets/cAdjunctObjectRegister.h"

#include "foundation/screen/CanvasLayout.h"

void cAdjunctObjectRegister::Setup() {
  for (auto& t : m_adjustTopUiObjects) CanvasLayout::AdjustTopUi(t);
  for (auto& t : m_adjustBottomUiObjects) CanvasLayout::AdjustBottomUi(t);
}
