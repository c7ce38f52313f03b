/*
 * Counts loading starts and logs only at the first, while m_entries is still 0.
 */
#include "home/standins/MenuStateControllerStandIn.h"

#include "boot/MenuBackground.h"
#include "engine/core/Debug.h"

void MenuStateControllerStandIn::OnLoadingStart() {
  if (m_entries++ == 0) {
    engine::Debug::Log("home: the " + MenuBackground::StateName(m_state) + " menu is not built yet");
  }
}
