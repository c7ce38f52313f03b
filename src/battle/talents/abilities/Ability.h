#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "account/units/talents/AbilityStatistics.h"
#include "battle/talents/definitions/TalentDefine.h"
#include "engine/core/Object.h"
#include "masterdata/talents/cAbilityDataTable.h"
#include "masterdata/talents/cAbilityTalent.h"

class BattleObject;
class BuffParam;
class CharacterDataBase;
class Talent;
class TalentExecutor;
class TalentOption;

// One master-data ability row turned into runtime talents bound to an owner (a battle object or
// a unit's data), offered the battle's trigger timings. It also derives the parameter buffs the
// talents give and fills the row's description with the talents' values.
class Ability {
 public:
  using TalentList = std::vector<std::shared_ptr<Talent>>;

  explicit Ability(const cAbilityData& row);
  Ability(const cAbilityData& row, BattleObject* ownerObject);
  Ability(const cAbilityData& row, std::shared_ptr<const CharacterDataBase> ownerData);
  Ability(const cAbilityData& row, BattleObject* ownerObject, std::shared_ptr<const CharacterDataBase> ownerData);
  // Keeps the row shared instead of copying it (rows of one kind serve all its objects).
  Ability(std::shared_ptr<const cAbilityData> row, BattleObject* ownerObject);
  // For the data's own abilities: the data is not owned and must outlive the ability.
  Ability(const cAbilityData& row, const CharacterDataBase* ownerData);
  Ability(const Ability&) = delete;
  Ability& operator=(const Ability&) = delete;

  // An ability without owner whose talent i is rebuilt from parameter set i (when there is one)
  // with that trigger timing (None keeps each talent's own) and simultaneous pattern; for map,
  // battle-event and deploy-point abilities.
  static std::shared_ptr<Ability> Create(const cAbilityData& row,
                                         const std::vector<std::vector<cAbilityTalent::Param>>& parameterSets,
                                         TalentDefine::TriggerTiming triggerTiming,
                                         eSimultaneousPattern simultaneousPattern);

  // Talent i counts into the record's talent statistics i; none attaches nothing.
  void SetStatistics(std::shared_ptr<AbilityStatistics> statistics);
  // Once: deactivates every talent. A stopped ability still answers the trigger Lost.
  void Stop();
  void ClearActivateForBackAttack();
  // Offers the timing to every talent; true when any took it up (false without talents).
  bool RegistExeTalentData(TalentExecutor& executor, TalentDefine::TriggerTiming timing, BattleObject* owner,
                           BattleObject* guest, TalentOption* option);
  // The offer from talent first on (before talent end), without the stop and timing checks made
  // when an offer enters the ability: how an offer resumes inside the ability.
  bool OfferTalentsFrom(std::size_t first, std::size_t end, TalentExecutor& executor, TalentDefine::TriggerTiming timing,
                        BattleObject* owner, BattleObject* guest, TalentOption* option);
  void UnloadExeTalent(TalentExecutor& executor);
  bool CheckActivateCondition(BattleObject* owner, BattleObject* guest) const;
  // False for no row or an ability of index 0.
  bool IsSameAbility(const cAbilityData* row) const;

  const std::string& GetName() const { return m_name; }
  int GetRecipeId() const { return m_recipeId; }
  bool IsNullRecipe() const { return m_recipeId == 0; }
  bool IsBattleEventSkipEnd() const { return m_skipend; }
  bool IsStop() const { return m_isStop; }
  int GetAbilityIndex() const { return m_abilityIndex; }

  // The description with its parameter commands filled for that unit.
  std::string GetText(const CharacterDataBase* characterData) const;
  // The value a command names; empty when it cannot be split.
  std::string GetParamString(const CharacterDataBase* characterData, const std::string& command) const;
  // The description where each value that differs from the value of the command at the same
  // position in beforeAbility's description is wrapped by tag ({0} is the new value).
  std::string GetDiffText(const CharacterDataBase* currentData, const CharacterDataBase* beforeData,
                          const Ability* beforeAbility, const std::string& tag) const;

  // The parameter buffs the talents give at that timing for that range (type ids up to 500).
  std::vector<std::shared_ptr<BuffParam>> CreateParamBuff(TalentDefine::TriggerTiming timing,
                                                          TalentDefine::RangeType rangeType,
                                                          const CharacterDataBase* ownerData,
                                                          const CharacterDataBase* guestData) const;
  TalentList GetSpecificTimignTalents(TalentDefine::TriggerTiming timing, TalentDefine::RangeType rangeType,
                                      const CharacterDataBase* ownerData, const CharacterDataBase* guestData) const;

  // What the talents need preloaded.
  std::vector<int> GetExtraPlayerIndexes() const;
  std::vector<int> GetExtraEnemyIndexes() const;
  std::vector<int> GetExtraTokenIndexes() const;
  std::vector<int> GetExtraBomIndexes() const;
  std::vector<int> GetExtraMissileIndexes() const;
  std::vector<int> GetExtraDamageFieldIndexes() const;
  std::vector<int> GetExtraEffectIndexes() const;
  std::vector<int> GetOmenIconIndexes() const;
  std::vector<int> GetExtraResourceTypes() const;
  std::vector<int> GetExtraSpecialMissileIndexes() const;

  // The maximum-parameter rate of a row's talents for that owner data: boms move from their base
  // to their maximum parameters with their ability level; every other owner keeps rate 0.
  static float GetMaxParamRate(int recipeId, const CharacterDataBase* ownerData);

  // Appends a talent made outside the row (test and tool use), bound to the owner object.
  void AddTalent(std::shared_ptr<Talent> talent);

  // The trigger timings its talents answer (TalentDefine::TriggerBit of each).
  uint64_t OfferTimings() const { return m_offerTimings; }

  const cAbilityData& Data() const { return *m_row; }
  // The data the talents were bound to: the owner object's, else the owner data (none for none).
  const CharacterDataBase* OwnerData() const { return m_ownerData; }
  // The object the talents are bound to (none for none, or once it is gone).
  BattleObject* OwnerObject() const;
  const TalentList& Talents() const { return m_talents; }
  const std::shared_ptr<AbilityStatistics>& Statistics() const { return m_statistics; }

  std::string m_name;

 private:
  std::vector<std::string> ReplaceCommands(const CharacterDataBase* characterData,
                                           const std::vector<std::string>& commands) const;
  // The trigger timings the talents answer, one bit each: an offer no talent answers stops here.
  // Made again whenever the list or a talent's data changes here.
  void UpdateOfferTimings();
  bool AnyAnswers(TalentDefine::TriggerTiming timing) const { return TalentDefine::AnswersTrigger(m_offerTimings, timing); }

  Ability(std::shared_ptr<const cAbilityData> row, BattleObject* ownerObject,
          std::shared_ptr<const CharacterDataBase> ownerData);

  // Never empty; the talents read their rows from it.
  std::shared_ptr<const cAbilityData> m_row;
  // What every offer reads, kept together.
  bool m_isStop = false;
  uint64_t m_offerTimings = 0;
  TalentList m_talents;
  int m_abilityIndex = 0;
  int m_recipeId = 0;
  bool m_skipend = false;
  std::shared_ptr<AbilityStatistics> m_statistics;
  engine::Ref<BattleObject> m_ownerObject;
  const CharacterDataBase* m_ownerData = nullptr;
};
