#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "masterdata/messages/eMessage.h"

// Stands in for the battle subsystem's attract cover until it is built: keeps the hole it was
// opened over and the message its guide character says, for the log and for tests to read.
class TutorialAttractCoverStandIn : public engine::Cloneable<TutorialAttractCoverStandIn> {
 public:
  void Setup(engine::Rect hole, bool isLocal) {
    m_hole = hole;
    m_isLocal = isLocal;
  }
  void SetupCharacter(eMessage message) { m_message = message; }
  engine::Rect Hole() const { return m_hole; }
  bool IsLocal() const { return m_isLocal; }
  eMessage Message() const { return m_message; }

 private:
  engine::Rect m_hole{};
  bool m_isLocal = false;
  eMessage m_message = eMessage::NONE;
};
