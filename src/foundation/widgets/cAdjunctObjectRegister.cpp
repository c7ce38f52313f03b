#include "foundation/widgets/cAdjunctObjectRegister.h"

#include "boot/CanvasManager.h"

void cAdjunctObjectRegister::Setup() {
  for (auto& t : m_adjustTopUiObjects) CanvasManager::AdjustTopUi(t);
  for (auto& t : m_adjustBottomUiObjects) CanvasManager::AdjustBottomUi(t);
}
