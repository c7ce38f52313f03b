/*
 * Accepts any text unread; m_told is mutable so that the const check can remember its log.
 */
#include "deck/standins/NgWordCheckStandIn.h"

#include "engine/core/Debug.h"

bool NgWordCheckStandIn::IsEnableWord(const std::string&) const {
  if (!m_told) {
    m_told = true;
    engine::Debug::Log("input: the forbidden-word list is a stand-in; every text passes");
  }
  return true;
}
