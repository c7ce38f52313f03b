#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"

// Counters of one gacha enclosure.
struct GachaEnclosureState {
  std::int32_t stepupLoopCount = 0;
  std::int32_t drawCount = 0;
  std::optional<engine::DateTime> lastDrawTime;
};

// The gacha counters read from limit counters, by enclosure id. The counting-period reset of the
// draw count needs the gacha master rows and is left to the account mirror's own type.
class GachaState {
 public:
  void AddDrawCount(const std::string& enclosureId, std::int32_t count, std::optional<engine::DateTime> lastDrawTime);
  void AddStepupLoopCount(const std::string& enclosureId, std::int32_t count);

  const GachaEnclosureState* Find(const std::string& enclosureId) const;
  const std::map<std::string, GachaEnclosureState>& Enclosures() const { return m_enclosures; }

 private:
  std::map<std::string, GachaEnclosureState> m_enclosures;
};
