// The JSON readers and range checks of the records declared in SyncData.h, compiled once here.

#include "server/records/SyncData.h"

#include "engine/json/RecordDefine.h"

namespace pav::api {

// One line for each ENGINE_JSON_RECORD in the header, in the same order, so the two lists can be
// compared side by side. The Scoped<T> wrappers have no line because they are templates that
// describe their fields through EngineJsonFields in the header. ScopedPlayerModuleProps is a plain
// struct and therefore has one.
ENGINE_JSON_DEFINE(Player)
ENGINE_JSON_DEFINE(StaminaModuleProp)
ENGINE_JSON_DEFINE(CompositionModuleProp)
ENGINE_JSON_DEFINE(ExperienceModuleProp)
ENGINE_JSON_DEFINE(FarmingModuleProp)
ENGINE_JSON_DEFINE(PlayerModuleProps)
ENGINE_JSON_DEFINE(GearSet)
ENGINE_JSON_DEFINE(PlayerUnitUpa)
ENGINE_JSON_DEFINE(PlayerUnitAa)
ENGINE_JSON_DEFINE(PlayerUnit)
ENGINE_JSON_DEFINE(PlayerBom)
ENGINE_JSON_DEFINE(Composition)
ENGINE_JSON_DEFINE(PlayerWallet)
ENGINE_JSON_DEFINE(ItemStack)
ENGINE_JSON_DEFINE(SubSkillRecord)
ENGINE_JSON_DEFINE(QuestRecord)
ENGINE_JSON_DEFINE(BonusPassTrackStatus)
ENGINE_JSON_DEFINE(BonusPassProgression)
ENGINE_JSON_DEFINE(BoxGachaRecord)
ENGINE_JSON_DEFINE(GachaStampRecord)
ENGINE_JSON_DEFINE(MissionRecord)
ENGINE_JSON_DEFINE(MissionCounter)
ENGINE_JSON_DEFINE(Period)
ENGINE_JSON_DEFINE(PeriodInfo)
ENGINE_JSON_DEFINE(LimitCounter)
ENGINE_JSON_DEFINE(Story)
ENGINE_JSON_DEFINE(RevisionedReminder)
ENGINE_JSON_DEFINE(FlaggedReminder)
ENGINE_JSON_DEFINE(ScopedPlayerModuleProps)
ENGINE_JSON_DEFINE(SyncData)

}  // namespace pav::api
