/*
 * Copies the three server modules into client records, turning their Unix times into optional game
 * times on the way. The ranch also gets its term as a time span, which IsOverTerm compares with
 * the time passed since the start.
 */
#include "server/records/client/player/PlayerModules.h"

#include "foundation/clock/ClientTime.h"
#include "server/records/client/GameTimeOf.h"

namespace ServerData {

StaminaModule::StaminaModule(const pav::api::StaminaModuleProp& prop)
    : section(prop.section),
      stamina(prop.amount),
      capacity(prop.capacity),
      max_capacity(prop.max_capacity),
      recover_val(prop.recover_val),
      recover_interval_sec(prop.recover_interval),
      lasted_recover_at(GameTimeOf(prop.latest_recovered_at, "stamina module")) {}

ExpModule::ExpModule(const pav::api::ExperienceModuleProp& prop)
    : section(prop.section), exp(prop.exp), level(prop.level), level_cap(prop.level_cap) {}

// The term is widened to 64 bits before it is multiplied into ticks; start_at keeps the raw server
// number even when start_time ends up as none.
FarmingModule::FarmingModule(const pav::api::FarmingModuleProp& prop)
    : section(prop.section),
      tier(prop.tier),
      interval_min(prop.interval_min),
      term_min(prop.term_min),
      start_at(prop.start_at),
      start_time(GameTimeOf(prop.start_at, "ranch module")),
      RanchMaxTimeSpan(
          engine::TimeSpan::FromTicks(static_cast<std::int64_t>(prop.term_min) * engine::TimeSpan::TicksPerMinute)) {}

bool FarmingModule::IsOverTerm() const {
  if (!start_time) return false;
  // The limit is inclusive: a term of 600 minutes is over once exactly 10 hours have passed.
  return ClientTime::CalcTimeSpanToNow(start_time) >= RanchMaxTimeSpan;
}

}  // namespace ServerData
