#pragma once

// The named talent actions, one X(id, Name, ClassName) per type id 1001..1129. The factory and
// the type enumeration are generated from these lists, so an id cannot name one class in one
// place and another elsewhere. The actions whose effect is built have their own classes; any
// others would be generated (TalentActionsNotBuilt.h).
#define PAV_TALENT_NAMED_ACTIONS(X)           \
  PAV_TALENT_NAMED_ACTIONS_BUILT(X)           \
  PAV_TALENT_NAMED_ACTIONS_BUILT_DIRECT(X)    \
  PAV_TALENT_NAMED_ACTIONS_BUILT_HITS(X)      \
  PAV_TALENT_NAMED_ACTIONS_BUILT_FLOW(X)      \
  PAV_TALENT_NAMED_ACTIONS_BUILT_COUNTER(X)   \
  PAV_TALENT_NAMED_ACTIONS_BUILT_MOTION(X)    \
  PAV_TALENT_NAMED_ACTIONS_BUILT_MAPVIEW(X)   \
  PAV_TALENT_NAMED_ACTIONS_BUILT_ENTRY(X)     \
  PAV_TALENT_NAMED_ACTIONS_BUILT_PATTERN(X)   \
  PAV_TALENT_NAMED_ACTIONS_BUILT_SUMMON(X)    \
  PAV_TALENT_NAMED_ACTIONS_BUILT_COST(X)      \
  PAV_TALENT_NAMED_ACTIONS_BUILT_SKILLMODE(X) \
  PAV_TALENT_NAMED_ACTIONS_BUILT_REWARDS(X)   \
  PAV_TALENT_NAMED_ACTIONS_BUILT_TALK(X)      \
  PAV_TALENT_NAMED_ACTIONS_NOT_BUILT(X)

// Status and buff family (actions/buffs).
#define PAV_TALENT_NAMED_ACTIONS_BUILT(X)                 \
  X(1063, FinishedParalyze, TalentActionFinishedParalyze) \
  X(1071, AddDownData, TalentActionAddDownData)           \
  X(1089, Immortal, TalentActionImmortal)                 \
  X(1092, AddBarrier, TalentActionAddBarrier)             \
  X(1106, ActingInvincible, TalentActionActingInvincible) \
  X(1111, PlayAuraEffect, TalentActionAddPlayAuraEffect)  \
  X(1121, Indomitable, TalentActionIndomitable)

// Direct attack and heal family (actions/attack).
#define PAV_TALENT_NAMED_ACTIONS_BUILT_DIRECT(X)                                        \
  X(1007, LifeLink, TalentActionLifeLink)                                               \
  X(1024, DirectAttackRate, TalentActionDirectAttackRate)                               \
  X(1025, DirectAttackActual, TalentActionDirectAttackActual)                           \
  X(1026, DirectHeal, TalentActionDirectHeal)                                           \
  X(1034, HealCoreLife, TalentActionHealCoreLife)                                       \
  X(1059, Death, TalentActionDeath)                                                     \
  X(1064, AttackRateHeal, TalentActionAttackRateHeal)                                   \
  X(1101, DirectAttackPower, TalentActionDirectAttackPower)                             \
  X(1105, ChangeHP, TalentActionChangeHP)                                               \
  X(1115, DirectAttackRateIgnoreAbility, TalentActionDirectAttackRateIgnoreAbility)     \
  X(1116, DirectAttackActualIgnoreAbility, TalentActionDirectAttackActualIgnoreAbility) \
  X(1117, DirectAttackPowerIgnoreAbility, TalentActionDirectAttackPowerIgnoreAbility)   \
  X(1126, FixedDamage, TalentActionFixedDamage)

// Damage modifier and hit family (actions/hits).
#define PAV_TALENT_NAMED_ACTIONS_BUILT_HITS(X)                    \
  X(1004, Hate, TalentActionHate)                                 \
  X(1009, DamageUp, TalentActionDamageUp)                         \
  X(1010, DamageCut, TalentActionDamageCut)                       \
  X(1011, DamageDrain, TalentActionDamageDrain)                   \
  X(1012, DamageReflection, TalentActionDamageReflection)         \
  X(1030, ChangeHitType, TalentActionChangeHitType)               \
  X(1033, DamageField, TalentActionDamageField)                   \
  X(1065, BlockDownPoint, TalentActionBlockDownPoint)             \
  X(1066, BlockDownDamage, TalentActionBlockDownDamage)           \
  X(1079, Avoidance, TalentActionAvoidance)                       \
  X(1083, ChangeMatchAtterBuff, TalentActionChangeMatchAtterBuff) \
  X(1086, Critical, TalentActionCritical)                         \
  X(1107, SpecialRange, TalentActionSpecialRange)                 \
  X(1119, IgnoreAvoidance, TalentActionIgnoreAvoidance)           \
  X(1123, DamageTakeOver, TalentActionDamageTakeOver)             \
  X(1118, ExchangePointAttr, TalentActionExchangePointAttr)

// Battle-flow family (actions/flow).
#define PAV_TALENT_NAMED_ACTIONS_BUILT_FLOW(X)          \
  X(1041, WaitGame, TalentActionWaitGame)               \
  X(1054, SuddenlyWin, TalentActionSuddenlyWin)         \
  X(1055, SuddenlyLose, TalentActionSuddenlyLose)       \
  X(1062, StartPhase, TalentActionStartPhase)           \
  X(1067, SetTimeLimitWin, TalentActionSetTimeLimitWin) \
  X(1068, SetTimeLimitLose, TalentActionSetTimeLimitLose)
// Counter, talent-giving and marker family (actions/counter).
#define PAV_TALENT_NAMED_ACTIONS_BUILT_COUNTER(X)                           \
  X(1008, AddTalent, TalentActionAddTalent)                                 \
  X(1108, ResetExistenceTime, TalentActionResetExistenceTime)               \
  X(1109, ResetAttackCount, TalentActionResetAttackCount)                   \
  X(1110, ResetDestroyCount, TalentActionResetDestroyCount)                 \
  X(1125, ExternalParam, TalentActionExternalParam)                         \
  X(1128, PlusPrivateGeneralCounter, TalentActionPlusPrivateGeneralCounter) \
  X(1129, MinusPrivateGeneralCounter, TalentActionMinusPrivateGeneralCounter)

// Scripted motion and unit-to-unit attack family (actions/motion).
#define PAV_TALENT_NAMED_ACTIONS_BUILT_MOTION(X)                \
  X(1057, ChangeEnemyMotion, TalentActionChangeEnemyMotion)     \
  X(1074, ChangePlayerMotion, TalentActionChangePlayerMotion)   \
  X(1075, AttackPlayerToEnemy, TalentActionAttackPlayerToEnemy) \
  X(1076, AttackEnemyToPlayer, TalentActionAttackEnemyToPlayer)

// Map view and effect family (actions/mapview).
#define PAV_TALENT_NAMED_ACTIONS_BUILT_MAPVIEW(X)                 \
  X(1039, ScrollMapByPoint, TalentActionScrollMapByPoint)         \
  X(1040, ScrollMapByPosition, TalentActionScrollMapByPosition)   \
  X(1042, ZoomMap, TalentActionZoomMap)                           \
  X(1049, ScrollMapReturn, TalentActionScrollMapReturn)           \
  X(1050, ScrollMapByThisPoint, TalentActionScrollMapByThisPoint) \
  X(1051, PlayEffectByPosition, TalentActionPlayEffectByPosition) \
  X(1052, PlayEffectByPoint, TalentActionPlayEffectByPoint)       \
  X(1053, PlayEffectByCharacter, TalentActionPlayCharacterEffect) \
  X(1060, AppOmen, TalentActionAppOmen)

// Entry, route and deploy-point family (actions/entry).
#define PAV_TALENT_NAMED_ACTIONS_BUILT_ENTRY(X)                      \
  X(1037, ChangeHideSummonPoint, TalentActionChangeHideSummonPoint)  \
  X(1038, AddSummonPointEdge, TalentActionAddSummonPointEdge)        \
  X(1046, SetShrinkFlag, TalentActionSetShrinkFlag)                  \
  X(1056, OpenEntryGroup, TalentActionOpenEntryGroup)                \
  X(1073, CloseEntryGroup, TalentActionCloseEntryGroup)              \
  X(1077, PlayerRouteHide, TalentActionPlayerRouteHide)              \
  X(1078, PlacementObjectHide, TalentActionSetEnablePlacementObject) \
  X(1122, KeepOutSummonPoint, TalentActionKeepOutSummonPoint)

// Attack pattern and missile family (actions/pattern).
#define PAV_TALENT_NAMED_ACTIONS_BUILT_PATTERN(X)             \
  X(1018, RapidFire, TalentActionRapidFire)                   \
  X(1019, MultiShot, TalentActionMultiShot)                   \
  X(1020, AdditionalAttack, TalentActionAdditionalAttack)     \
  X(1021, PenetrationAttack, TalentActionPenetrationAttack)   \
  X(1022, EngagementAttack, TalentActionEngagementAttack)     \
  X(1058, DrawMissile, TalentActionDrawMissile)               \
  X(1088, PlayAttack, TalentActionPlayAttack)                 \
  X(1102, ChangeAttackMotion, TalentActionChangeAttackMotion) \
  X(1104, AttackLockOnTarget, TalentActionAttackLockOnTarget) \
  X(1114, MissileReflection, TalentActionMissileReflection)   \
  X(1120, Doppelganger, TalentActionDoppelganger)

// Summon, token and placement family (actions/summon).
#define PAV_TALENT_NAMED_ACTIONS_BUILT_SUMMON(X)              \
  X(1016, TokenOwner, TalentActionTokenOwner)                 \
  X(1017, TokenSummon, TalentActionTokenSummon)               \
  X(1027, SummonRestrict, TalentActionSummonRestrict)         \
  X(1031, UnitPlacement, TalentActionUnitPlacement)           \
  X(1044, SummonPlayer, TalentActionSummonPlayer)             \
  X(1045, SummonEnemy, TalentActionSummonEnemy)               \
  X(1069, SummonSlave, TalentActionSummonSlave)               \
  X(1070, ResurrectionSlave, TalentActionResurrectionSlave)   \
  X(1084, TokenStockIncrease, TalentActionTokenStockIncrease) \
  X(1085, TokenStockRecovery, TalentActionTokenStockRecovery) \
  X(1090, Revival, TalentActionRevival)

// Cost, deploy and evacuation family (actions/cost).
#define PAV_TALENT_NAMED_ACTIONS_BUILT_COST(X)                              \
  X(1001, ChangeEvacuateRate, TalentActionChangeEvacuateRate)               \
  X(1002, DestroyGetCost, TalentActionDestroyGetCost)                       \
  X(1003, CostRecoverySpeedChange, TalentActionCostRecoverySpeedChange)     \
  X(1005, AddCost, TalentActionAddCost)                                     \
  X(1015, ReSortie, TalentActionReSortie)                                   \
  X(1028, CostChange, TalentActionCostChange)                               \
  X(1032, TreatedEvacuate, TalentActionTreatedEvacuate)                     \
  X(1080, ReSortieTimeShortening, TalentActionReSortieTimeShortening)       \
  X(1082, ChangeSummonCost, TalentActionChangeSummonCost)                   \
  X(1095, AddStandbyPlayer, TalentActionAddStandbyPlayer)                   \
  X(1096, CostNaturalRecoverySwitch, TalentActionCostNaturalRecoverySwitch) \
  X(1098, SortieExemption, TalentActionSortieExemption)                     \
  X(1099, AddBom, TalentActionAddBom)                                       \
  X(1100, RemoveBom, TalentActionRemoveBom)

// Skill, mode and special-action family (actions/skillmode).
#define PAV_TALENT_NAMED_ACTIONS_BUILT_SKILLMODE(X)                         \
  X(1006, ModeChange, TalentActionModeChange)                               \
  X(1013, ChangeSkill, TalentActionChangeSkill)                             \
  X(1014, ChangeSpecialSkill, TalentActionChangeSpecialSkill)               \
  X(1072, SetCharacterSpecialAction, TalentActionSetCharacterSpecialAction) \
  X(1081, SkillWaitTimeShortening, TalentActionSkillWaitTimeShortening)     \
  X(1087, ChangeUnitLookAt, TalentActionChangeUnitLookAt)                   \
  X(1097, MoveFlyBan, TalentActionMoveFlyBan)                               \
  X(1103, MovableSkill, TalentActionMovableSkill)                           \
  X(1124, SkillRandom, TalentActionSkillRandom)                             \
  X(1127, AddClassActionPoint, TalentActionAddClassActionPoint)

// Weather, music, reward and treasure family (actions/rewards).
#define PAV_TALENT_NAMED_ACTIONS_BUILT_REWARDS(X)               \
  X(1023, ResistWeather, TalentActionResistWeather)             \
  X(1029, DropItem, TalentActionDropItem)                       \
  X(1035, ChangePlayerExpRate, TalentActionChangePlayerExpRate) \
  X(1036, ChangeGoldRate, TalentActionChangeGoldRate)           \
  X(1048, GetTreasureItem, TalentActionGetTreasureItem)         \
  X(1061, ChangeWeather, TalentActionChangeWeather)             \
  X(1113, ChangeBgm, TalentActionChangeBgm)

// Talk, help, popup and tutorial family (actions/talk).
#define PAV_TALENT_NAMED_ACTIONS_BUILT_TALK(X)                                \
  X(1043, CallTalkEvent, TalentActionCallTalkEvent)                           \
  X(1047, PopupGameWindow, TalentActionPopupGameWindow)                       \
  X(1091, OpenHelpWindow, TalentActionOpenHelpWindow)                         \
  X(1093, TutorialButtonCoverEnable, TalentActionTutorialButtonCoverEnable)   \
  X(1094, TutorialButtonCoverDisable, TalentActionTutorialButtonCoverDisable) \
  X(1112, TutorialMessage, TalentActionTutorialMessage)

// Every named action has its own class now; the list stays for the generator.
#define PAV_TALENT_NAMED_ACTIONS_NOT_BUILT(X)
