/*
 * Declares the typed keys under which game constants are looked up, and static helpers that turn
 * those constants, dates and time spans into values and display texts. The kind of the key picks
 * the overload, and with it the type that comes back. The class holds no state of its own: the
 * rows live in Property, with one list per kind, and ExtraDefineManager holds the loaded sheet.
 * Property.h includes this header for the enums, so including Property.h here would make a cycle.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/random/Random.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

// Game constants by key, read from the property sheet, and the shared date, timer and colour
// texts. A key without a row reads as its kind's default.
class ExtraDefine {
 public:
  // Keys of the text constants. Property compares a key with each row of the string list by
  // equality, so the number matters only within this kind: 0 here and 0 in Float are unrelated.
  // The enum test pins the last value at 23, so a new key needs a free number and must not shift
  // the others.
  enum class String : int {
    Game_General_Timezone = 0,
    Game_PlayerInitial_Wallets = 1,
    Game_Tutorial_GachaId = 2,
    Game_Tutorial_GachaGroup = 3,
    Game_Tutorial_LastHelpId = 4,
    Game_AfterTutorial_BossChallenge_HelpId = 5,
    Game_AfterTutorial_SpChallenge_HelpId = 6,
    Game_AfterTutorial_SubStory_HelpId = 7,
    Game_AfterTutorial_ClassChange_HelpId = 8,
    Game_AfterTutorial_Rental_HelpId = 9,
    Game_PreRelease_TwitterUrl = 10,
    Game_AfterTutorial_EventEnterEveryonesKill_HelpId = 11,
    Game_Tutorial_ResultStarHelpId = 12,
    Game_Tutorial_UnitRewardHelpId_10001 = 13,
    Game_Tutorial_UnitRewardHelpId_10002 = 14,
    Game_UniqueWeapon_LockedText = 15,
    Game_AfterTutorial_DungeonAttack_HelpId = 16,
    Game_LoginBonus_UnlockItemAddText = 17,
    Game_BattleLog_Version = 18,
    Game_TitleCall_VoiceIdPath = 19,
    Game_Status_BurnColor = 20,
    Game_AfterTutorial_Sugoroku_HelpId = 21,
    Game_Status_FrozenColor = 22,
    Game_AfterTutorial_UnitLvBuff_HelpId = 23,
  };
  // Keys of the fractional constants. This is the kind with an optional reader, for callers that
  // must tell a missing row from a stored zero.
  enum class Float : int {
    App_GameApi_Timeout = 0,
    App_GameApi_RetryInterval = 1,
    Game_UnitEnhance_BonusBySameElement = 2,
    Game_AutoSelect_LevelScale = 3,
    Game_AutoSelect_RarityCommonScale = 4,
    Game_AutoSelect_RarityRareScale = 5,
    Game_AutoSelect_RarityEpicScale = 6,
    Game_AutoSelect_RarityLegendScale = 7,
    Game_AutoSelect_SkillLevelScale = 8,
    Game_AutoSelect_AwakePointScale = 9,
    Game_AutoSelect_SubSkillCommonScale = 10,
    Game_AutoSelect_SubSkillRareScale = 11,
    Game_AutoSelect_SubSkillEpicScale = 12,
    Game_AutoSelect_SubSkillLegendScale = 13,
    Game_AutoSelect_NotDeckWeaponTypeScale = 14,
    Game_AutoSelect_NotDeckClassScale = 15,
    Game_AutoSelect_NotDeckSpearScale = 16,
    Game_Input_WheelAdjustScale = 17,
    Game_Input_PinchAdjustScale = 18,
    Game_Bingo_LotteryDefaultSpeed = 19,
    Game_Bingo_LotteryFastSpeed = 20,
    Game_AutoSelect_NotDeckShamanWandScale = 21,
    Game_BgmChange_FadeTime = 22,
    Game_BgmChange_StopTime = 23,
  };
  // Keys of the whole-number constants. Values are written out one by one, and the enum test
  // checks 9, 49 and 74, so inserting an entry in the middle and renumbering the rest breaks it.
  enum class Int : int {
    App_GameApi_MaxRetry = 0,
    App_GameApi_MaxRetryForContinue = 1,
    Game_General_DailyResetHour = 2,
    Game_General_OffsetFromUtc = 3,
    Game_PlayerInitial_Stamina = 4,
    Game_PlayerInitial_StartingBom = 5,
    Game_PlayerProp_InitPlayerRankCap = 6,
    Game_PlayerProp_MaxPlayerRankCap = 7,
    Game_PlayerProp_BlockRange = 8,
    Game_PlayerProp_ReceiveRange = 9,
    Game_PlayerProp_CrossCenterRange = 10,
    Game_PlayerProp_AdvantageAttributeRate = 11,
    Game_PlayerProp_DisadvantageAttributeRate = 12,
    Game_PlayerProp_StaminaRecoveryInterval = 13,
    Game_PlayerProp_ReinforceUnitGold = 14,
    Game_PlayerProp_ReinforceEquipmentGold = 15,
    Game_PlayerProp_ReinforceAttributeBonus = 16,
    Game_PlayerProp_FirstDiscountStaminaRate = 17,
    Game_PlayerProp_StaminaPrice = 18,
    Game_PlayerProp_ExpansionPossessUnitPrice = 19,
    Game_PlayerProp_ExpansionPossessUnitCount = 20,
    Game_PlayerProp_ExpansionPossessUnitLimit = 21,
    Game_PlayerProp_MaxUnitRank = 22,
    Game_PlayerProp_PremiumGachaPaidPrice = 23,
    Game_PlayerProp_PremiumGachaOnePrice = 24,
    Game_PlayerProp_PremiumGachaTenPrice = 25,
    Game_PlayerProp_FriendGachaOnePrice = 26,
    Game_PlayerProp_FriendGachaTenPrice = 27,
    Game_PlayerProp_UnitPossessRealMax = 28,
    Game_PlayerProp_FreeRentalRank = 29,
    Game_PlayerProp_PayPointBase = 30,
    Game_PlayerProp_PayLevelRate = 31,
    Game_PlayerProp_PayRankRate = 32,
    Game_PlayerProp_RentalPointBase = 33,
    Game_PlayerProp_RentalLevelRate = 34,
    Game_PlayerProp_RentalRankRate = 35,
    Game_PlayerProp_BossSpeedDownByBlock = 36,
    Game_PlayerProp_MaxBossSpeedDownByBlock = 37,
    Game_PlayerProp_OmenBeforeTime = 38,
    Game_PlayerProp_AttachAbilitySlots = 39,
    Game_LoginBonus_DaysOfBeginner = 40,
    Game_Quest_HighestGameRating = 41,
    Game_Quest_StaminaReduction = 42,
    Game_Quest_StaminaReductionOfFirsttime = 43,
    Game_Quest_StaminaReductionOfFailure = 44,
    Game_Quest_LimitOfNumForCycleExec = 45,
    Game_UnitPrimalAbility_PersonalPointLimit = 46,
    Game_UnitPrimalAbility_RequirementsOfSharedPoints = 47,
    Game_Tutorial_Quest_1 = 48,
    Game_Tutorial_Quest_2 = 49,
    Game_Tutorial_Quest_3 = 50,
    Game_Tutorial_Quest_4 = 51,
    Game_Tutorial_Quest_5 = 52,
    Game_Tutorial_DeckUnitCardId = 53,
    Game_Tutorial_DeckSlot = 54,
    Game_AfterTutorial_Event_UnlockQuest = 55,
    Game_AfterTutorial_BossChallenge_UnlockQuest = 56,
    Game_AfterTutorial_SpChallenge_UnlockQuest = 57,
    Game_AfterTutorial_SubStory_UnlockQuest = 58,
    Game_AfterTutorial_ClassChange_UnlockQuest = 59,
    Game_AfterTutorial_Rental_UnlockQuest = 60,
    Game_Quest_BossLevelMax = 61,
    Game_BattleLog_BattleVersion = 62,
    Game_BattleLog_MaxSize = 63,
    Game_News_AutoShow = 64,
    Game_UseTerms_Version = 65,
    Game_Shop_UnitResourceId = 66,
    Game_UniqueWeapon_Locked = 67,
    Game_UniqueWeapon_UnlockQuestId = 68,
    Game_AfterTutorial_DungeonAttack_UnlockQuest = 69,
    Game_BattleLog_ShareCommentLimitNum = 70,
    Game_BattleLog_ShareLimitNum = 71,
    Game_Profile_StartVoiceTypeId = 72,
    Game_AfterTutorial_Sugoroku_UnlockQuest = 73,
    Game_Sugoroku_BgmId = 74,
  };
  // Keys whose row holds a list of numbers. A key without a row and a row with an empty list both
  // read as an empty vector.
  enum class IntArray : int {
    Game_PlayerProp_LoadingUnit = 0,
    Game_PlayerInitial_StartingUnits = 1,
    Game_PlayerInitial_ReserveUnits = 2,
    Game_PlayerInitial_ReserveBoms = 3,
    Game_Quest_RegularRewardBoost = 4,
  };
  // Sound-effect ids.
  enum class Se : int {
    // The values are neither contiguous nor sorted, so they cannot serve as array indexes or as
    // loop bounds.
    SeButton = 200001,
    SeCancel = 200002,
    SeDestroy = 102005,
    SeSkillOk = 106001,
    SeSpecialOk = 106002,
    BattleStart = 1034,
    SeLevelUp = 40401,
    SeEquip = 40601,
    SeSally = 40102,
    SeShop = 40801,
    EndlessNewRecord = 30401,
    SeSelectCell = 40101,
    SeStampCard = 41001,
  };
  // Effect objects, shown by the name of the value (EffectObjectName).
  enum class EffectObject : int {
    // The number in a name does not give the value. The two run together up to ef_10010 = 10, but
    // ef_20001 is 25 and ef_10025 is 38, so convert through the enum and never by arithmetic on
    // the name.
    ef_10001 = 1,
    ef_10002 = 2,
    ef_10003 = 3,
    ef_10004 = 4,
    ef_10005 = 5,
    ef_10006 = 6,
    ef_10007 = 7,
    ef_10008 = 8,
    ef_10009 = 9,
    ef_10010 = 10,
    // The spelling is visible outside the enum: EffectObjectName gives "ef_100111" for 11 and a
    // test expects exactly that, so renaming the entry changes the text.
    ef_100111 = 11,
    ef_10012 = 12,
    ef_10013 = 13,
    ef_10014 = 14,
    ef_10015 = 15,
    ef_10016 = 16,
    ef_10017 = 17,
    ef_10018 = 18,
    ef_10019 = 19,
    ef_10020 = 20,
    ef_10021 = 21,
    ef_10022 = 22,
    ef_10023 = 23,
    ef_10024 = 24,
    ef_20001 = 25,
    ef_20002 = 26,
    ef_20003 = 27,
    ef_20004 = 28,
    ef_20005 = 29,
    ef_20006 = 30,
    ef_20007 = 31,
    ef_20008 = 32,
    ef_30001 = 33,
    ef_30002 = 34,
    ef_20009 = 35,
    ef_20010 = 36,
    ef_20011 = 37,
    ef_10025 = 38,
    ef_10026 = 39,
    ef_10027 = 40,
    ef_10028 = 41,
    ef_10029 = 42,
    ef_10030 = 43,
    ef_10031 = 44,
    ef_20012 = 45,
    ef_20013 = 46,
    ef_20014 = 47,
    ef_20015 = 48,
    ef_10032 = 49,
    ef_10033 = 50,
    ef_20016 = 51,
    ef_30003 = 52,
    ef_30004 = 53,
    ef_30005 = 54,
    ef_30006 = 55,
    ef_20018 = 56,
    ef_20019 = 57,
    ef_20020 = 58,
    ef_10034 = 59,
    ef_10035 = 60,
    ef_10036 = 61,
    // Declared in value order, not name order: ef_20017 is 62, after ef_20018 to ef_20020 at 56 to
    // 58.
    ef_20017 = 62,
    ef_90001 = 63,
    ef_20021 = 64,
    ef_10037 = 65,
    ef_10039 = 66,
    ef_10043 = 67,
    ef_20025 = 68,
    ef_10040 = 69,
    ef_10041 = 70,
    ef_10042 = 71,
    ef_10044 = 72,
    ef_10045 = 73,
    ef_10046 = 74,
    ef_10047 = 75,
    ef_90001_C1 = 76,
    ef_90001_R1 = 77,
    ef_90001_SR1 = 78,
    // The highest value. A cast of 80 has no entry, and EffectObjectName gives an empty text for
    // it.
    ef_90001_SSR1 = 79,
  };
  // Ids of the attack-target ordering configurations.
  enum class AttackSortConfig : int {
    None = 0,
    // The sample data test casts this value to int and uses it as the id for the sort
    // configuration table, so the number has to match an id in that table.
    NEAR_DEFAULT = 1,
    FAR_DEFAULT = 2,
    HEAL_DEFAULT = 3,
    ENEMY_DEFAULT = 4,
    // From here the value is the suffix plus 4: EXTEND_1 is 5 and EXTEND_30 is 34.
    EXTEND_1 = 5,
    EXTEND_2 = 6,
    EXTEND_3 = 7,
    EXTEND_4 = 8,
    EXTEND_5 = 9,
    EXTEND_6 = 10,
    EXTEND_7 = 11,
    EXTEND_8 = 12,
    EXTEND_9 = 13,
    EXTEND_10 = 14,
    EXTEND_11 = 15,
    EXTEND_12 = 16,
    EXTEND_13 = 17,
    EXTEND_14 = 18,
    EXTEND_15 = 19,
    EXTEND_16 = 20,
    EXTEND_17 = 21,
    EXTEND_18 = 22,
    EXTEND_19 = 23,
    EXTEND_20 = 24,
    EXTEND_21 = 25,
    EXTEND_22 = 26,
    EXTEND_23 = 27,
    EXTEND_24 = 28,
    EXTEND_25 = 29,
    EXTEND_26 = 30,
    EXTEND_27 = 31,
    EXTEND_28 = 32,
    EXTEND_29 = 33,
    EXTEND_30 = 34,
  };

  // Gives an empty text for a key without a row, which a caller cannot tell from a row that stores
  // an empty text.
  static std::string GetDefineData(String common);
  // Gives 0 for a key without a row. Where 0 would be a harmful value, such as a divisor or a
  // scale, ask GetDefineDataOpt instead.
  static float GetDefineData(Float common);
  // Gives no value when the key has no row, so the caller can choose its own fallback.
  static std::optional<float> GetDefineDataOpt(Float common);
  // Gives 0 for a key without a row. When the sheet has several rows for the key, the first one
  // counts.
  static int GetDefineData(Int common);
  // The list is returned by value, so the caller may change its copy without touching the sheet.
  static std::vector<int> GetDefineData(IntArray common);

  // The key's text read as a hexadecimal colour ("#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA"); a text
  // that is not one gives a colour with all components 0 (logged).
  static engine::Color GetColorFromDefineData(String code);

  // A uniformly drawn element from the shared generator; the default value when empty.
  template <class T>
  static T RandomAt(const std::vector<T>& sequence) {
    // Returning before the draw leaves the generator's state as it was, so an empty list does not
    // shift later random results. It also means T must be default constructible.
    if (sequence.empty()) return T{};
    // The index is valid only because Range leaves out its upper bound: a list of one element asks
    // for Range(0, 1) and must get 0.
    return sequence[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sequence.size())))];
  }

  // Month and day are padded to two digits: 7 March 2024 gives "2024/03/07".
  static std::string ToShortDatePattern(engine::DateTime date);
  // Date and time with dashes and colons, each part padded to two digits, as in "2024-03-07
  // 09:05:02".
  static std::string ToAllDatePattern(engine::DateTime date);
  // Words the age of a moment in one unit, the largest that fits, and drops the rest: 5 hours 10
  // minutes ago reads as 5 hours. Years take over from days between 364 and 400 days, and 400 days
  // read as 1 year.
  static std::string GetLastLoginTimeText(std::optional<engine::DateTime> targetTime);
  // The largest unit present picks the message. With days left the hours are dropped, so 2 days 5
  // hours reads as 2 days; below a day, hours and minutes share one message; below an hour only
  // minutes are shown.
  static std::string GetTimeLeftText(engine::TimeSpan timeSpan);
  // From one day up it shows days and, unless they are zero, hours; minutes are left out. Below a
  // day the minutes never read as zero in the tested cases: 20 seconds gives 1 minute, and exactly
  // 2 hours gives 2 hours 1 minute.
  static std::string GetCommonTimerText(engine::TimeSpan timeSpan);
  // Unlike the common timer, it leaves out units that are zero instead of raising them: 1 day 5
  // minutes skips the hours, and 40 seconds gives an empty text, so a caller must be ready to show
  // nothing.
  static std::string GetExtraTimerText(engine::TimeSpan timeSpan);
  // Has no day unit: days are folded into the hours, so 1 day 2 hours counts as 26 hours. Hours
  // are left out when zero, but zero seconds are still shown if useSec is set.
  static std::string GetElapsedTimerText(engine::TimeSpan timeSpan, bool useSec);

  // The name of an effect object value ("ef_100111"); empty for a value without one.
  static std::string EffectObjectName(EffectObject value);
  // A "#"-prefixed hexadecimal colour, or none.
  static std::optional<engine::Color> ParseHtmlColor(std::string_view text);
};
