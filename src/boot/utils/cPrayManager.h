#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "foundation/core/SceneSingleton.h"

// The registry of running timed prayer effects, keyed by the prayer's shop item id as text.
class cPrayManager : public SceneSingleton<cPrayManager> {
 public:
  struct InInvocatingPrayData {
    int id = 0;
    engine::DateTime expiredTime;
  };

  void Init() { m_InInvocatingPrayDic.clear(); }
  // Time left on the game clock, negative once expired; -1 h -1 min -1 s for an unknown key.
  engine::TimeSpan GetRemainTime(const std::string& key) const;
  std::vector<std::string> GetInvocatingKeys() const;

 private:
  std::map<std::string, InInvocatingPrayData> m_InInvocatingPrayDic;
};
