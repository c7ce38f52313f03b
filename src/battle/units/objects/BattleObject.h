#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "account/battle/BuffParamData.h"
#include "account/units/CharacterDataBase.h"
#include "account/units/talents/eAbilitySlotType.h"
#include "battle/core/gauges/PointManagementObject.h"
#include "battle/talents/abilities/Ability.h"
#include "battle/talents/lifecycle/Talent.h"
#include "battle/talents/lifecycle/TalentExecutor.h"
#include "battle/talents/lifecycle/TalentOfferPlan.h"
#include "battle/units/buffs/BuffBase.h"
#include "battle/units/buffs/BuffCharacterStatusSubParam.h"
#include "battle/units/buffs/BuffFigures.h"
#include "battle/units/characters/CharacterState.h"
#include "battle/units/objects/AttackObject.h"
#include "battle/units/objects/BattleSounds.h"
#include "battle/units/objects/FlyTextRecord.h"
#include "battle/units/standins/DefenceLayerStandIns.h"
#include "battle/units/standins/TalentStandIns.h"
#include "engine/core/Vector2.h"
#include "masterdata/battle/eDamageCalcType.h"

class Barrier;
class BuffArea;
class DownData;

// The abstract base of every fighting object on the map: identity within the battle, current
// stats, the life, skill and class-action gauges, talent executors, the life entry points and a
// fixed skeleton of per-tick phases whose steps subclasses fill through hooks.
class BattleObject : public AttackObject {
 public:
  // A sub-parameter a status buff hands its holder (an effect id, a skin ...), by buff type.
  using StatusBuffSubParam = BuffCharacterStatusSubParam::Data;
  struct DamageTakeOverData {
    engine::Ref<BattleObject> owner;
    int ratio = 0;
    eDamageCalcType type = eDamageCalcType::None;
  };

  static constexpr int FlyTextInterval = 6;
  static constexpr const char* RangeTargetPath = "Battle/Btl_RangeTarget/Btl_RangeTarget.prefab";
  static constexpr const char* EnemyRangeTargetPath = "Battle/Btl_RangeTarget/Btl_EnemyRangeTarget.prefab";
  // The voice type of an attack, played on one attack in five.
  static constexpr int AttackVoiceType = 13;

  // Creates an object named after the class T with a component T set up from the data. The name
  // argument is not used: the managers rename objects when they register them.
  template <class T>
  static engine::Ref<T> CreateBase(std::shared_ptr<CharacterDataBase> data, const std::string& name) {
    (void)name;
    auto obj = engine::GameObject::Create(T::ClassName());
    engine::Ref<T> component = obj->template AddComponent<T>();
    component->Setup(std::move(data));
    return component;
  }

  // Virtual operations, in slot order.
  virtual BattleObject* EnchantTarget() const { return nullptr; }
  virtual int Hate() const { return m_hate; }
  virtual int FarHate() const { return m_farHate; }
  virtual int AdditiveReflectRate() const { return m_additiveReflectRate; }
  virtual bool IsLifeChangeEnable() const { return Life() != 0; }
  virtual bool EnableVoice() const { return false; }
  virtual eBarType HpBarType() const = 0;
  virtual eBarType SkillBarType() const = 0;
  virtual int BlockRange() const = 0;
  virtual std::string Name() const = 0;
#define PAV_UNIT_STAT(name, member) \
  virtual int name() const { return member; }
#include "account/units/UnitStats.inc"
#undef PAV_UNIT_STAT
  virtual int HitRate() const = 0;
  virtual eDamageCalcType HitType() const = 0;
  virtual const AttributeData* Attribute() const = 0;
  virtual engine::Vector2 GrantObjectOffset() const = 0;
  virtual bool IsCovert() const = 0;
  virtual bool IsMoving() const = 0;
  virtual bool IsBlocking() const = 0;
  virtual bool InBlockRange(engine::Vector3 point, int receiveRange) const {
    (void)point;
    (void)receiveRange;
    return false;
  }
  virtual bool ActLoadExeTalent(TalentExecutor& executor, TalentDefine::TriggerTiming timing, BattleObject* owner,
                                BattleObject* guest, TalentOption* option) {
    (void)executor, (void)timing, (void)owner, (void)guest, (void)option;
    return false;
  }
  virtual void EarlySetup(const std::shared_ptr<CharacterDataBase>& data) { (void)data; }
  virtual void LateSetup(const std::shared_ptr<CharacterDataBase>& data) { (void)data; }
  virtual void EarlyBeforeAction() {}
  virtual void EarlyAction() {}
  virtual void LateAction() {}
  virtual void EarlyLostAction() {}
  virtual void LateLostAction() {}
  virtual void EarlyDead() {}
  virtual void LateDead(TalentOption& option) { (void)option; }
  virtual void ActStartLost() {}
  virtual void ActFinalLost() {}
  virtual void ActComeback() {}
  // Whether an update again on the same ledger would change nothing: what it wrote depends only
  // on the ledger and on inputs whose every writer drops the hold (ForgetHeldParamBuff).
  virtual bool ActUpdateParamBuff() { return true; }
  // Characters answer their barrier and their status; other objects have neither.
  virtual Barrier* CharacterBarrier() { return nullptr; }
  virtual bool HasScratchAilment() const { return false; }

  // Overrides of the field and attack layers.
  void LateActSetPosition() override;
  // Final: the walk sets the facing on every tick, called without the table.
  void SetLookAtRight(bool lookRight, bool isForce) final;
  bool IsLookAtRight() const override;
  void StartAttack() override;
  void EndAttack() override;
  void ActAttackHit(const engine::SkeletonEvent* event) override;

  // Creation and set-up.
  void Setup(std::shared_ptr<CharacterDataBase> data);
  void SetupCommon(const std::shared_ptr<CharacterDataBase>& data);
  std::shared_ptr<::AttackData> CreateAttackData();
  void CreateSkillBar();
  void CreateClassActionBar();
  void CreatePointer();
  void CreateEnemyTargetPointer();
  void SetVisibleTargetPointer(bool visible);
  void SetVisibleEnemyTargetPointer(bool visible);

  // Per-tick phases, called by the managers.
  void BeforeAction() { BeforeActionOf(*this); }
  // The same for an object known to be a Self: its hooks final there are called without its
  // table, so that a pass over such objects reads no line of theirs for it.
  template <class Self>
  static void BeforeActionOf(Self& object);
  // Asks for the fields far into the object that BeforeAction reads first (reads nothing). A pass
  // over objects asks a step or two ahead.
  void PrefetchBeforeAction() const;
  void Action();
  void LostAction();
  void StartLost();
  void FinalLost();
  void StartComeback();
  void Dead();

  // Targeting.
  bool LockOnTarget();
  bool LockOnBlocker();
  bool CanAttack();
  std::vector<engine::Ref<BattleObject>> GetTargetableBattleObjects() const;
  bool InBlockRange(const FieldObject& fieldObject) const;
  static bool IsBackAttackTarget(const BattleObject* attacker, const BattleObject* target);

  bool IsFriend(const BattleObject* other) const;
  bool CheckNowAnim(CharacterState::Type stateType) const;
  void EnableActingInvincible();
  void UpdateActiveCollider(bool isActive);
  void SetSpecialRangeData(eRangeShape shape, int range, int angle, int breadth);
  bool InSpecialRange(engine::Vector3 point, int range) const;
  bool InSpecialRange(const FieldObject& target) const;
  void ResetExistenceTime() { ExistenceTime = 0; }
  void ResetDestroyCount() { DestroyCount = 0; }
  void IncrementDestroyCount() { ++DestroyCount; }
  // Heard through the installed sound listener, when the object has a voice.
  void PlayVoice(int type);
  void StopVoice();
  // The voice the listener made at the first voice; none before it or without a listener.
  BattleSounds::Voice* VoiceOf() const { return m_voiceChannel.get(); }
  void AddFlyText(std::shared_ptr<const FlyText::DataBase> data);
  void ClearFlyTextStock();
  int FlyTextStockCount() const { return m_flyTextLane != nullptr ? m_flyTextLane->StockCount() : 0; }
  int FlyTextIntervalCounter() const {
    return m_flyTextLane != nullptr ? m_flyTextLane->IntervalCounter() : FlyTextInterval;
  }

  using TalentRef = std::shared_ptr<Talent>;
  using AbilityRef = std::shared_ptr<Ability>;
  // A talent another object gives through a buff; the copy registers only while give is set.
  struct GiveTalentData {
    bool give = false;
    TalentRef original;
    TalentRef talent;
  };

  // Talent sources in registration order: own abilities, summon abilities, additional talents,
  // given talents, the subclass's; then the queued instant requests run. True when any of the
  // sources registered something.
  bool RegistExeTalentData(TalentExecutor& executor, TalentDefine::TriggerTiming timing, BattleObject* owner,
                           BattleObject* guest, TalentOption* option) {
    return RegistExeTalentDataOf(*this, executor, timing, owner, guest, option);
  }
  // Whether a touch with option's point would take up one of this object's talents now, as the
  // touch offer decides it, running nothing.
  bool TakesTouch(const TalentOption& option);
  // The same for an object known to be a Self (see BeforeActionOf).
  template <class Self>
  static bool RegistExeTalentDataOf(Self& object, TalentExecutor& executor, TalentDefine::TriggerTiming timing,
                                    BattleObject* owner, BattleObject* guest, TalentOption* option);
  void ExecuteTalent(TalentDefine::ActivateTiming timing, BattleObject* owner, BattleObject* guest, TalentOption* option);
  void UnloadTalent(const TalentRef& talent);
  void AddAbility(const cAbilityData* abilityData, eAbilitySlotType slotType, int slotIndex);
  // The same with a row the ability keeps a share of rather than a copy (a handle that owns
  // nothing is copied).
  void AddAbilityRow(std::shared_ptr<const cAbilityData> abilityData, eAbilitySlotType slotType, int slotIndex);
  void SetupAbility();
  void ClearTakeoverAbility();
  void StopAbility();
  void AddSummonAbility(const cAbilityData* abilityData);
  void StopSummonAbility();
  bool IsSummonAbility() const { return !m_summonAbility.empty(); }
  void AddAdditionalTalent(TalentRef talent);
  void StopAdditionalTalent();
  void AddGiveTalent(const std::vector<TalentRef>& talents);
  void UpdateClearGiveTalent();
  void StopGiveTalent();
  // Takes the talent out of this object's executors (undoing what it did) and deactivates it.
  void StopTalent(const TalentRef& talent);
  // One of its abilities, summon abilities or additional talents changed (an ability stopped).
  void NoteTalentSourceChange();
  void ClearActivateForBackAttack();
  const std::vector<AbilityRef>& Abilities() const { return m_ability; }
  const std::vector<AbilityRef>& SummonAbilities() const { return m_summonAbility; }
  const std::vector<AbilityRef>& TakeoverAbilities() const { return m_takeoverAbility; }
  const std::vector<TalentRef>& AdditionalTalents() const { return m_additionalTalents; }
  const std::vector<GiveTalentData>& GiveTalents() const { return m_giveTalentData; }
  TalentExecutor& MainTalentExecutor() { return m_talentExecutor; }

  // Instant talents in a fresh executor, returned so that the caller can run it at further
  // activate timings.
  TalentExecutor ExecuteInstantTalentExecutor(TalentDefine::TriggerTiming trigger, BattleObject* guest, TalentOption* option,
                                              TalentDefine::ActivateTiming activateTiming);
  // Without executeObject runs at once; otherwise queued on executeObject, to run after its next
  // talent registration (its next before-action phase).
  void RequestInstantTalent(TalentDefine::TriggerTiming trigger, BattleObject* guest, const TalentOption* option,
                            TalentDefine::ActivateTiming activateTiming, BattleObject* executeObject);
  int LateInstantTalentCount() const { return static_cast<int>(m_lateInstantTalentQueue.size()); }
  void RunLateInstantTalents();

  // Lets go of its buffs, which may outlive it.
  ~BattleObject() override;
  // Buffs on the object: sorted by ascending priority when read after a change (stable).
  const std::vector<std::shared_ptr<BuffBase>>& BuffList() {
    if (m_isChangeBuffList) SortBuffList();
    return m_buffList;
  }
  void AddBuff(std::shared_ptr<BuffBase> buff);
  void RemoveBuff(const std::shared_ptr<BuffBase>& buff);
  void ClearBuffList();
  // The buff pass's count of the object's turns, which is the time of the buffs it holds, and the
  // soonest count at whose turn one of them may end: until then the pass leaves the list alone.
  uint32_t BuffPasses() const { return m_buffPasses; }
  bool IsBuffTimeDue() const { return m_buffPasses >= m_buffTimeDue; }
  void AskBuffTimeBy(uint32_t pass) { m_buffTimeDue = std::min(m_buffTimeDue, pass); }
  // A walk of the list takes the soonest end again, through AskBuffTimeBy.
  void ForgetBuffTimeDue() { m_buffTimeDue = UINT32_MAX; }
  void CountBuffPass() { ++m_buffPasses; }
  void ClearParamBuff();
  void UpdateParamBuff();
  // The buff pass's update after its fill: skipped while the last update left everything as one
  // more would leave it.
  void UpdateParamBuffUnlessHeld() {
    if (!m_paramBuffHeld) UpdateParamBuff();
  }
  bool ParamBuffHeld() const { return m_paramBuffHeld; }
  // Whether every action of the object's fill writes figures of its own into the ledger alone and
  // the clear stops no given talent: nothing the fill does then changes what an area's check
  // reads, and the covering areas may be asked before it.
  bool FillsLedgerOnly();
  // Whether the ledger holds the fill of the buff list and of the covering areas, one bit per
  // place in the area list at that revision (the list's order is fixed at a revision).
  bool HoldsBuffFill(uint64_t covering, uint64_t areaRevision);
  // Keeps what the fill just made was made of (a fill of no other makings is never kept);
  // areasReadResistance: whether a covering area's action read the holder's resistance.
  void KeepBuffFill(uint64_t covering, bool areasReadResistance, uint64_t areaRevision);
  // Where the covering areas of the kept fill were asked and how far the object may move from
  // there before any of their answers could change, with what else of the object the answers
  // read; held at a stamp of the area pass's that moves with every change of what they read
  // besides the object.
  struct BuffCover {
    uint64_t stamp = 0;
    // Rounded down from the exact square.
    float marginSquared = 0.f;
    float x = 0.f;
    float y = 0.f;
    int receiveRange = 0;
    eBattleObjectType type = eBattleObjectType::None;
    bool isActingInvincible = false;
    bool isIndomitable = false;
  };
  // The cover of the kept fill, if a fill is kept and a cover was kept with it since.
  const BuffCover* KeptBuffCover() const {
    return m_buffFill.kept && m_buffFill.cover.stamp != 0 ? &m_buffFill.cover : nullptr;
  }
  uint64_t KeptBuffCovering() const { return m_buffFill.covering; }
  // Kept with the fill kept now (none is kept without one); dropped with it.
  void KeepBuffCover(const BuffCover& cover) {
    if (m_buffFill.kept) m_buffFill.cover = cover;
  }
  // Kept until the next ClearParamBuff, together with the buff that carries the entry.
  void AddStatusBuffSubParam(const StatusBuffSubParam& subParam);
  bool IsCorrectStatusBuffSubParam(eBuffType type, int param) const;
  std::shared_ptr<BuffBase> GetMaxValueBuffBySubParam(eBuffType type) const;
  const std::vector<StatusBuffSubParam>& StatusSubParams() const { return m_statusSubParams; }
  void ApplyParamBuffToAttackData();
  AttackBuffFigures DeriveAttackBuffFigures() const;
  void ApplyAttackBuffFigures(const AttackBuffFigures& figures);
  void SetBuffDrawMode(bool on) { m_buffDrawMode = on; }
  void SetBuffTempMode(bool on) { m_buffTempMode = on; }
  bool BuffDrawMode() const { return m_buffDrawMode; }
  // Asks the cache, a few turns ahead of this object's turn in the buff pass, for what the pass
  // reads; it changes nothing. Stage 0 names the object's own lines without reading them; stage 1
  // reads those lines (asked for a turn before) to reach the records they point at; stage 2
  // reaches the buffs in the list.
  void PrefetchBuffPass(int stage) const;
  // The same for a walk that reads each object's buffs and executor count (the state hash), in
  // three stages some objects apart: the object's fields, the list, then each buff (the last two
  // only while the list's words are not kept).
  void PrefetchBuffRead(int stage) const;

  // The sum of the list's buff words and its length, kept by the state hash while no buff in the
  // list can change its word unseen: every change of the list, a held buff's new priority and a
  // held buff joining a second list drop it.
  struct BuffWords {
    uint64_t sum = 0;
    uint32_t count = 0;
    bool kept = false;
  };
  const BuffWords& KeptBuffWords() const { return m_buffWords; }
  void KeepBuffWords(uint64_t sum, std::size_t count) { m_buffWords = {sum, static_cast<uint32_t>(count), true}; }
  void ForgetBuffWords() { m_buffWords.kept = false; }

  // Life (damage, healing, death and take-over).
  int Damage(int damage, BattleObject* attacker, bool isIgnoreAbility);
  void Heal(int healing, BattleObject* healer);
  void ChangeLife(int rate);
  bool TryGetFixedDamage(int& damage) const;
  void AddDamageTakeOverChara(engine::Ref<BattleObject> owner, int ratio, eDamageCalcType type);
  void ClearDamageTakeOverChara() { m_takeOvers.clear(); }
  const std::vector<DamageTakeOverData>& TakeOvers() const { return m_takeOvers; }
  int DamageTakeOver(int damage, eDamageCalcType dmgType, FlyText::eSizeType sizeType);
  bool EvaluateCritical();
  static int ClampStatusParam(int param, int baseParam);
  static int ClampStatusParam(int param, int minValue, int maxValue);
  bool HitTestBone(engine::Vector3 pos, const std::string& boneName, float magni) const;

  // Talents held as plain callbacks (only tests add them), offered at a trigger timing as
  // additional talents; the instant talents of a trigger run through
  // ExecuteInstantTalentExecutor.
  void AddTalentStandIn(TalentDefine::TriggerTiming trigger, TalentCallbackStandIn::Callback action);
  void ExecuteInstantTalent(TalentDefine::TriggerTiming trigger, BattleObject* guest, TalentDefine::ActivateTiming timing,
                            TalentOption* option);

  // The enchant token the object carries, or none.
  const std::shared_ptr<EnchantTokenLink>& GetEnchantToken() const { return m_enchantToken; }
  void SetEnchantToken(std::shared_ptr<EnchantTokenLink> token) { m_enchantToken = std::move(token); }
  // The token fades out, not dead, and no longer shares this object's hits.
  void DeleteEnchantToken();

  // Derived read-only state.
  bool IsDead() const { return LifePoint != nullptr && LifePoint->IsZero(); }
  bool IsDeadDestroyObject() const { return m_isDeadDestroyObject; }
  bool IsDeleteStandby() const { return m_isDeleteStandby; }
  bool IsDelete() const { return m_isDelete; }
  bool IsComeback() const { return m_isComeback; }
  bool IsLost() const { return m_isLost; }
  bool IsTargetable() const { return IsActiveCollider(); }
  bool IsInvincible() const { return IsActingInvincible; }
  bool IsToken() const { return Data != nullptr && HasFlag(Data->ObjectType(), eBattleObjectType::Token); }
  int MaxLife() const { return LifePoint != nullptr ? LifePoint->MaxPoint() : 0; }
  int Life() const { return LifePoint != nullptr ? LifePoint->Point() : 0; }
  int LifePercent() const;
  int LifeTime() const { return m_lifeTime; }
  int LifeTimePerFrame() const;
  BuffParamData& GetBuffParamData() { return m_buffParamData; }
  const std::shared_ptr<RangeData>& GetSpecialRangeData() const { return SpecialRangeData; }
  // The down gauge a talent gives; a cleared gauge is released but kept.
  void SetDownData(int addDownPoint, int removeDownDamage, int downTime, int downDefenseRate, int downMagicResistRate);
  void ClearDownData();
  const std::shared_ptr<DownData>& GetDownData() const { return m_downData; }
  engine::Ref<engine::GameObject> TargetPointer() const { return m_targetPointer; }
  engine::Ref<engine::GameObject> EnemyTargetPointer() const { return m_enemyTargetPointer; }

  // Leave flags, set by subclasses and the managers.
  void SetDeleteStandby(bool set) {
    if (set) ++s_deleteStandbyMarks;
    m_isDeleteStandby = set;
  }
  // How many times any object was marked to leave so far: a pass that found none marked tells by
  // an unchanged count that none has been since.
  static uint64_t DeleteStandbyMarks() { return s_deleteStandbyMarks; }
  void SetDelete(bool set) { m_isDelete = set; }
  void SetComeback(bool set) { m_isComeback = set; }
  void SetDeadDestroyObject(bool set) { m_isDeadDestroyObject = set; }

 protected:
  // What the managers' passes, the buff pass and the step read of every object on every tick lies
  // on the object's first lines, with the fields that follow: the leave flags, the buff flags and
  // the counters first.
 private:
  // Set through SetDeleteStandby, which counts the markings.
  bool m_isDeleteStandby = false;
  inline static thread_local uint64_t s_deleteStandbyMarks = 0;

 protected:
  bool m_isDelete = false;
  bool m_isComeback = false;
  bool m_isLost = false;
  bool m_isDeadDestroyObject = true;
  bool m_buffDrawMode = true;
  bool m_buffTempMode = false;
  bool m_isChangeBuffList = false;
  // Every change of the list: it is sorted again on its next read, and its kept words are dropped.
  void BuffListChanged() {
    m_isChangeBuffList = true;
    ForgetBuffWords();
  }
  mutable bool m_lookReversed = false;
  // Whether a character may still show an aura: an update without one asks nothing more then.
  bool m_auraMayShow = false;
  // Set by the lane while its interval runs (see FlyText::Lane).
  friend class FlyText::Lane;
  bool m_flyTextWaiting = false;
  int m_lifeTime = -1;

 public:
  int ExistenceTime = 0;
  std::shared_ptr<CharacterDataBase> Data;
  bool IsImmortal = false;
  bool IsIndomitable = false;
  bool IsActingInvincible = false;
  engine::Ref<PointManagementObject> LifePoint;
  engine::Ref<PointManagementObject> SkillPoint;
  int AppIndex = -1;
  int EntryId = -1;
  int DeployId = -1;
  int DestroyCount = 0;
  int PrivateGeneralCounter = 0;

 private:
  // The skill gauge's quiet mirror (the life gauge's follows): the step reads a gauge only while
  // its mirror does not hold its key. Both on the line of the special range, which every tick reads.
  PointManagementObject::QuietMirror m_skillGaugeQuiet;

 public:
  std::shared_ptr<RangeData> SpecialRangeData;

 protected:
  // Enchant tokens carry no enemy range-target marker.
  virtual bool IsEnchantTokenObject() const { return false; }
  void OnDestroy() override;

  // The data's LookReversed, read once per data object (its row never changes): every walk step
  // faces the object. The data is held, so a new data object never passes for it. On the line of
  // the special range, which every move reads too.
  bool DataLookReversed() const;
  mutable std::shared_ptr<const CharacterDataBase> m_lookReversedData;
  // Here it also puts the stats and the buff lists on two lines and the executors with what the
  // offers read on four.
  PointManagementObject::QuietMirror m_lifeGaugeQuiet;
#define PAV_UNIT_STAT(name, member) int member = 0;
#include "account/units/UnitStats.inc"
#undef PAV_UNIT_STAT
  int m_attackSpeed = 0;
  int m_hate = 0;
  int m_farHate = 0;
  int m_additiveReflectRate = 0;
  int m_hitRate = 100;
  FlyText::eAnimType m_flyAnim = FlyText::eAnimType::None;
  std::vector<std::shared_ptr<BuffBase>> m_buffList;
  std::vector<StatusBuffSubParam> m_statusSubParams;
  // The parents of m_statusSubParams, so that an entry never outlives its buff.
  std::vector<std::shared_ptr<BuffBase>> m_statusSubParamParents;
  // The makings of the last fill, kept while it was made of ledger-only actions: a pass whose
  // makings are the same again leaves the ledger as it is. ClearParamBuff and every change of the
  // buff list drop it. On a line of its own, which the buff pass reads first.
  struct BuffFill {
    // The covering areas by their places in the area list at areaRevision.
    uint64_t covering = 0;
    uint64_t areaRevision = 0;
    // Asked only when an action read the holder's resistance: the targets it held off in full.
    uint64_t resistedTargets = 0;
    BuffCover cover;
    bool kept = false;
    bool readsResistance = false;
    // What the buff list's actions do, judged once per change of the list.
    bool ownJudged = false;
    BuffBase::Fill own = BuffBase::Fill::Other;
  };
  BuffFill m_buffFill;
  // Whether an update of the ledger as it stands would change nothing (no figure, effect, text or
  // aura): ClearParamBuff, a set-up and every writer of what an update reads besides the ledger
  // drop it. On the line after the kept fill's, which the pass asks for with it.
  bool m_paramBuffHeld = false;
  void ForgetHeldParamBuff() { m_paramBuffHeld = false; }
  // Behind BuffPasses, on the line the pass reads for the held update anyway. Every add lowers the
  // soonest end; a removal, the sort and the status removal leave it as it is, at worst early,
  // which costs one walk.
  uint32_t m_buffPasses = 0;
  uint32_t m_buffTimeDue = UINT32_MAX;
  // The resistance the kept fill's fully resisted targets were last found for, at the resistances'
  // revision then: while both stand, the targets stand, and a held turn reads no line of the
  // ledger for them. On the held flag's line, which has room.
  const CharacterStatusResistance* m_keptResistance = nullptr;
  uint64_t m_keptResistanceRevision = 0;
  // In the room left on that line, so that a hash of a kept list reads neither the list nor a buff.
  BuffWords m_buffWords;
  // Whether the buff pass reads the buff records: to walk the list, or to fill it afresh (a kept
  // fill mostly holds).
  bool ReadsBuffRecords() const { return IsBuffTimeDue() || !m_buffFill.kept; }
  // What every talent offer reads (the before-action pass offers twice a tick) lies on two lines:
  // the early executor's checks, the own timings and the executor's list; the executor's checks,
  // the existence count, the extras flags and the per-tick plan's first bytes. An executor's
  // checks are its last 16 bytes, so its list lies on the line before; the early one's list, and
  // what leads it to its place, on a line no per-tick pass reads.
  alignas(64) std::shared_ptr<DownData> m_downData;

 private:
  // The data the existence count below follows, held.
  std::shared_ptr<const CharacterDataBase> m_tickStatisticsData;

 protected:
  TalentExecutor m_earlyTalentExecutor;

 private:
  // The trigger timings the own sources answer (abilities, summon abilities, additional and given
  // talents), one bit each: an offer none of them answers passes them by. Made again after a
  // source joins and whenever a talent's timing may have changed (Talent::TimingRevision).
  uint64_t OwnOfferTimings();
  // Never a timing revision: the own timings are to be made again.
  static constexpr uint64_t kOwnOfferTimingsNotMade = UINT64_MAX;
  uint64_t m_ownOfferTimings = 0;
  uint64_t m_ownOfferTimingsRevision = kOwnOfferTimingsNotMade;

 protected:
  TalentExecutor m_talentExecutor;

 private:
  // Every tick counts its existence into the data's statistics: into m_pendingExistence here,
  // which the statistics add in when read (m_existenceCounter ties the two), so that the step
  // writes no line of theirs. Tied again when the data changes; a plain pointer here, the data
  // held above, so a new data object never passes for the one seen.
  void FollowTickStatistics();
  const CharacterDataBase* m_tickStatisticsDataSeen = nullptr;
  int m_pendingExistence = 0;
  // Whether a stand-in is held or an instant request waits: an offer without either reads
  // neither list (NoteOfferExtras keeps it).
  bool m_offerExtras = false;
  void NoteOfferExtras() { m_offerExtras = !m_talentStandIns.empty() || !m_lateInstantTalentQueue.empty(); }
  // Whether a talent is given: an offer without reads not the list (every change of it keeps this).
  bool m_givesTalents = false;
  // The per-tick timings' offers to the abilities, summon abilities and additional talents walk a
  // flat plan; other timings walk the lists. Last of what the offers read: only the first bytes of
  // each plan are read every tick, and an offer finds its plan by its timing without reading the
  // other's.
  static constexpr TalentDefine::TriggerTiming kOfferPlanTimings[2] = {TalentDefine::TriggerTiming::Passive,
                                                                       TalentDefine::TriggerTiming::EarlyPassive};
  TalentOfferPlan m_offerPlans[2] = {TalentOfferPlan(kOfferPlanTimings[0]), TalentOfferPlan(kOfferPlanTimings[1])};
  CharacterStatistics::ExistenceCounter m_existenceCounter;
  // The stand-ins, read only with the extras flag set.
  struct TalentStandIn {
    TalentDefine::TriggerTiming trigger;
    std::shared_ptr<TalentCallbackStandIn> data;
  };
  std::vector<TalentStandIn> m_talentStandIns;

 protected:
  struct InstantTalentData {
    TalentDefine::TriggerTiming Timing;
    engine::Ref<BattleObject> Owner;
    engine::Ref<BattleObject> Guest;
    std::optional<TalentOption> Option;
    TalentDefine::ActivateTiming ActivateTiming;
  };
  std::vector<InstantTalentData> m_lateInstantTalentQueue;
  void SortBuffList();

 private:
  std::vector<AbilityRef> m_ability;
  std::vector<AbilityRef> m_summonAbility;
  std::vector<AbilityRef> m_takeoverAbility;
  std::vector<TalentRef> m_additionalTalents;
  // The sources before the subclass's: the own ones, the stand-ins and the given talents.
  bool OfferSources(TalentExecutor& executor, TalentDefine::TriggerTiming timing, BattleObject* owner, BattleObject* guest,
                    TalentOption* option);
  bool OfferOwnSources(TalentExecutor& executor, TalentDefine::TriggerTiming timing, BattleObject* owner,
                       BattleObject* guest, TalentOption* option);
  // What OfferSources answers when that is all it would give: no stand-in, waiting instant request
  // nor given talent, the own timings made, and none of them answers or the timing's plan is settled.
  // Inline, as every offer asks it first (the before-action pass offers twice a tick); false: walked.
  bool AnswersOfferAtOnce(const TalentExecutor& executor, TalentDefine::TriggerTiming timing, const BattleObject* owner,
                          bool& answer) const;
  // The nested walk over the three lists from that place on: list, position in it, and for an
  // ability list the talent to start at (0: the ability is entered with its checks) and the bound
  // of the list being walked and of that ability's talents.
  struct OwnOfferPlace {
    uint32_t list = 0;
    std::size_t source = 0;
    std::size_t index = 0;
    std::size_t listEnd = SIZE_MAX;
    std::size_t talentEnd = SIZE_MAX;
  };
  bool OfferOwnSourcesFrom(OwnOfferPlace place, TalentExecutor& executor, TalentDefine::TriggerTiming timing,
                           BattleObject* owner, BattleObject* guest, TalentOption* option);

  engine::Ref<engine::GameObject> CreatePointerFrom(const char* path);
  void StepGauges();
  // Like a talent's take-up: a callback newly added to the executor acts at Instant at once.
  bool RegistExeTalentStandIns(TalentExecutor& executor, TalentDefine::TriggerTiming trigger, BattleObject* owner,
                               BattleObject* guest, TalentOption* option);

 protected:
  // The HUD keeps and shows the texts this object raised; made with the first.
  std::unique_ptr<FlyText::Lane> m_flyTextLane;
  engine::Ref<engine::GameObject> m_enemyTargetPointer;
  std::vector<DamageTakeOverData> m_takeOvers;

 private:
  // The talents other objects give, read by the buff pass's clear on the take-overs' line, and by
  // an offer only while m_givesTalents is set. Changed only through the functions above, which keep
  // m_ownOfferTimings and m_givesTalents.
  std::vector<GiveTalentData> m_giveTalentData;

 protected:
  std::unique_ptr<BattleSounds::Voice> m_voiceChannel;
  std::shared_ptr<EnchantTokenLink> m_enchantToken;
  // Read by no per-tick pass.
  engine::Ref<engine::GameObject> m_targetPointer;

 public:
  engine::Ref<PointManagementObject> ClassActionPoint;

 protected:
  // Last: it spans over a hundred lines, which the buff pass asks for by themselves (Prefetch).
  BuffParamData m_buffParamData;
};

inline bool BattleObject::AnswersOfferAtOnce(const TalentExecutor& executor, TalentDefine::TriggerTiming timing,
                                             const BattleObject* owner, bool& answer) const {
  if (m_offerExtras || m_givesTalents || m_ownOfferTimingsRevision != Talent::TimingRevision()) return false;
  if (!TalentDefine::AnswersTrigger(m_ownOfferTimings, timing)) {
    answer = false;
    return true;
  }
  for (std::size_t i = 0; i < std::size(kOfferPlanTimings); ++i) {
    if (kOfferPlanTimings[i] != timing) continue;
    const TalentOfferPlan& plan = m_offerPlans[i];
    if (!plan.IsSettled(executor, owner, owner != nullptr && owner->IsIndomitable)) return false;
    answer = plan.SettledAnswer();
    return true;
  }
  return false;
}

template <class Self>
bool BattleObject::RegistExeTalentDataOf(Self& object, TalentExecutor& executor, TalentDefine::TriggerTiming timing,
                                         BattleObject* owner, BattleObject* guest, TalentOption* option) {
  BattleObject& self = object;
  bool any = false;
  if (!self.AnswersOfferAtOnce(executor, timing, owner, any))
    any = self.OfferSources(executor, timing, owner, guest, option);
  any |= object.ActLoadExeTalent(executor, timing, owner, guest, option);
  if (self.m_offerExtras && !self.m_lateInstantTalentQueue.empty()) self.RunLateInstantTalents();
  return any;
}

template <class Self>
void BattleObject::BeforeActionOf(Self& object) {
  using TalentDefine::ActivateTiming;
  using TalentDefine::TriggerTiming;
  // Its fields and what they point at were asked for by the pass over the objects, a step or two
  // ahead; only the first object of a pass comes unasked.
  BattleObject& self = object;
  RegistExeTalentDataOf(object, self.m_earlyTalentExecutor, TriggerTiming::EarlyPassive, &self, nullptr, nullptr);
  self.m_earlyTalentExecutor.Action(ActivateTiming::Passive, &self, nullptr, nullptr);
  object.EarlyBeforeAction();
  RegistExeTalentDataOf(object, self.m_talentExecutor, TriggerTiming::Passive, &self, nullptr, nullptr);
  self.m_talentExecutor.Action(ActivateTiming::Passive, &self, nullptr, nullptr);
  ++self.ExistenceTime;
  // Into the data as it stands now: an offer may have set the object up anew.
  if (self.m_tickStatisticsDataSeen != self.Data.get()) [[unlikely]]
    self.FollowTickStatistics();
  ++self.m_pendingExistence;
}
