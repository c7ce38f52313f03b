#pragma once

// STAND-IN for the battle tutorial's bans as the unit action view reads them: outside a tutorial
// battle nothing is banned, and no tutorial battle sets a ban yet. The battle tutorial's issue
// replaces this file.

#include "foundation/core/Singleton.h"

class GameTutorialManager : public Singleton<GameTutorialManager> {
 public:
  bool IsMoveBan() const { return m_isMoveBan; }
  bool IsEvacuateBan() const { return m_isEvacuateBan; }
  void SetMoveBan(bool ban) { m_isMoveBan = ban; }
  void SetEvacuateBan(bool ban) { m_isEvacuateBan = ban; }

 private:
  bool m_isMoveBan = false;
  bool m_isEvacuateBan = false;
};
