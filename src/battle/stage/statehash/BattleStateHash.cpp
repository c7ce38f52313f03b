#include "battle/stage/statehash/BattleStateHash.h"

#include <algorithm>
#include <bit>

#include <type_traits>
#include <typeinfo>

#include "battle/core/cost/SortieCostManager.h"
#include "battle/core/math/BattleStateMix.h"
#include "battle/core/random/GameRandom.h"
#include "battle/core/system/GameSystem.h"
#include "battle/core/timers/InGameTimerManager.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/stage/replay/GameRecorder.h"
#include "battle/stage/waves/MapStageEntryController.h"
#include "battle/stage/weather/WeatherManager.h"
#include "battle/talents/abilities/Ability.h"
#include "battle/talents/lifecycle/Talent.h"
#include "battle/talents/lifecycle/TalentData.h"
#include "battle/talents/skills/ClassAction.h"
#include "battle/units/buffs/BuffBase.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/buffs/BuffParam.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/fields/DamageFieldManager.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "battle/units/missiles/MissileManager.h"
#include "battle/units/players/PlayerManager.h"
#include "battle/units/tokens/TokenManager.h"

namespace {

// A buff as one word: what it changes, by how much, for how long and how far it has run. `fixed`
// tells whether the word stays as it is while `holder` alone holds the buff: a parameter buff's
// kind and value are set when it is made, and a permanent buff's count never moves; only its
// priority can change, which its holder sees.
[[gnu::always_inline]] inline uint64_t BattleBuffWord(const BuffBase& buff, const BattleObject* holder, bool& fixed) {
  // Most buffs change one parameter: their kind and value are read without the two calls.
  CharacterStatus::Type type;
  int value;
  if (typeid(buff) == typeid(BuffParam)) {
    const auto& param = static_cast<const BuffParam&>(buff);
    type = param.BuffParam::StatusType();
    value = param.BuffParam::BuffValue();
    fixed = fixed && buff.TerminalTime() < 1 && holder != nullptr && buff.IsHeldBy(*holder);
  } else {
    type = buff.StatusType();
    value = buff.BuffValue();
    fixed = false;
  }
  return BattleStateMix::Pair(BattleStateMix::Word(static_cast<int>(type), value),
                              BattleStateMix::Word(buff.TerminalTime(), buff.Counter()) ^
                                  static_cast<uint64_t>(static_cast<uint32_t>(buff.Priority())) << 16);
}

// The talents' activation counters, summed: where a talent sits in the lists does not matter.
uint64_t BattleTalentCounts(const std::vector<std::shared_ptr<Talent>>& talents) {
  uint64_t sum = 0;
  for (const auto& talent : talents) {
    const TalentData* data = talent != nullptr ? talent->GetTalentData().get() : nullptr;
    if (data != nullptr)
      sum += BattleStateMix::Pair(BattleStateMix::Word(data->TalentType(), data->ActivateCount),
                                  BattleStateMix::Word(data->TotalActivateCount(), 1));
  }
  return sum;
}

uint64_t BattleAbilityTalentCounts(const std::vector<std::shared_ptr<Ability>>& abilities) {
  uint64_t sum = 0;
  for (const auto& ability : abilities)
    if (ability != nullptr) sum += BattleTalentCounts(ability->Talents());
  return sum;
}

// A skill's charge and timers: which one runs, the wait left, the over-charge wait and the ticks
// it has run (its talents' counters are in the battle's activations).
uint64_t BattleSkillWord(const Skill* skill) {
  if (skill == nullptr) return BattleStateMix::NoObject;
  return BattleStateMix::Pair(BattleStateMix::Word(static_cast<int>(skill->GetActivatedType()), skill->GetDurationCount()),
                              BattleStateMix::Word(std::bit_cast<uint32_t>(skill->GetWaitTime()),
                                                   std::bit_cast<uint32_t>(skill->OverChargeWaitTime())));
}

// The class action's word, with the count it last acted at.
uint64_t BattleClassActionWord(const Skill* skill) {
  uint64_t word = BattleSkillWord(skill);
  // Without the cast's walk for the class action it mostly is.
  const auto* action = skill != nullptr && typeid(*skill) == typeid(ClassAction) ? static_cast<const ClassAction*>(skill)
                                                                                 : dynamic_cast<const ClassAction*>(skill);
  if (action != nullptr) word ^= static_cast<uint32_t>(action->Counter().PrevCount());
  return word;
}

// The rule state of one object past its place and life: its buffs with their time left, what its
// talent executor holds and, for a unit, its skills (its talents' counters are in the battle's
// activations). Buffs are summed, so that their order in the list (sorted only when next read)
// does not matter.
template <class Object>
[[gnu::always_inline]] inline void HashBattleObjectRules(BattleStateMix& mix, Object& object) {
  const BattleObject::BuffWords& kept = object.KeptBuffWords();
  uint64_t buffs = kept.sum;
  std::size_t count = kept.count;
  if (!kept.kept) {
    // Summed again, and kept while every word stays as it is.
    const auto& list = object.BuffList();
    buffs = 0;
    count = list.size();
    bool fixed = true;
    for (const auto& buff : list)
      if (buff != nullptr) buffs += BattleBuffWord(*buff, &object, fixed);
    if (fixed) object.KeepBuffWords(buffs, count);
  }
  mix.Add(BattleStateMix::Word(static_cast<int>(count), object.MainTalentExecutor().Count()) ^ buffs, 0);
  if constexpr (std::is_base_of_v<Player, Object>) {
    mix.Add(BattleSkillWord(object.GetSkill().get()), BattleSkillWord(object.GetSpecialSkill().get()));
    mix.Add(BattleClassActionWord(object.GetClassAction().get()), 0);
  }
}

// One object's words: its index, life and place, then its rules. `life` is its gauge, looked up
// by the caller.
template <class Object>
[[gnu::always_inline]] inline void HashBattleObject(BattleStateMix& mix, Object* object, const PointManagementObject* life) {
  if (object == nullptr) {
    mix.Add(BattleStateMix::NoObject, BattleStateMix::NoObject);
    return;
  }
  // The position is read first: no call then lies between the hash's steps, whose value would
  // otherwise be kept in memory across it.
  const engine::Transform* transform = object->transform();
  const engine::Vector3 pos = transform != nullptr ? transform->position() : engine::Vector3{};
  // Life() as it reads, with the gauge looked up once.
  mix.Add(BattleStateMix::Word(object->AppIndex, life != nullptr ? life->Point() : 0),
          transform != nullptr ? BattleStateMix::Place(pos.x, pos.y) : BattleStateMix::NoObject);
  HashBattleObjectRules(mix, *object);
}

// How many objects ahead the hash asks for what it reads (objects first, then their gauges and
// transforms, which lie elsewhere): the misses of several objects overlap instead of queueing.
constexpr std::size_t kBattleHashAhead = 4;

template <class Manager>
void HashBattleObjects(BattleStateMix& into, const Manager& manager) {
  // A copy of its own: the hash then stays in a register across the calls below.
  BattleStateMix mix = into;
  const auto& objects = manager.GetBattleObjects();
  const std::size_t count = objects.size();
  mix.Add(count, 0);
  // Each object and each gauge is looked up once, when first asked for, and kept until it is
  // hashed: nothing changes while the hash runs. A power of two past the farthest look ahead.
  constexpr std::size_t kKept = 16;
  static_assert(kKept > 3 * kBattleHashAhead && (kKept & (kKept - 1)) == 0);
  decltype(objects[0].get()) found[kKept]{};
  const PointManagementObject* gauges[kKept]{};
  for (std::size_t j = 0; j < std::min(count, 3 * kBattleHashAhead); ++j) found[j] = objects[j].get();
  for (std::size_t j = 0; j < std::min(count, kBattleHashAhead); ++j)
    gauges[j] = found[j] != nullptr ? found[j]->LifePoint.get() : nullptr;
  for (std::size_t i = 0; i < count; ++i) {
    // The object's slot, the object, its gauge's slot, then the gauge: each step reads what the
    // one before asked for.
    if (i + 4 * kBattleHashAhead < count) objects[i + 4 * kBattleHashAhead].PrefetchSlot();
    if (i + 3 * kBattleHashAhead < count) {
      const auto* far = found[(i + 3 * kBattleHashAhead) % kKept] = objects[i + 3 * kBattleHashAhead].get();
      if (far != nullptr) {
        // The transform's link lies among the component's own fields, past the object's base
        // part: their first and last bytes name the (at most two) lines they span, whatever the
        // object's alignment. Nothing is read from the head itself.
        const auto* component = reinterpret_cast<const char*>(static_cast<const engine::Component*>(far));
        __builtin_prefetch(component + sizeof(engine::Object));
        __builtin_prefetch(component + sizeof(engine::Component) - 1);
        __builtin_prefetch(&far->AppIndex);
        __builtin_prefetch(&far->LifePoint);
        far->PrefetchBuffRead(0);
      }
    }
    if (i + 2 * kBattleHashAhead < count) {
      if (const auto* mid = found[(i + 2 * kBattleHashAhead) % kKept]) {
        mid->LifePoint.PrefetchSlot();
        mid->PrefetchBuffRead(1);
      }
    }
    if (i + kBattleHashAhead < count) {
      // The transform's placement, which position() reads, is not its first line.
      if (const auto* near = found[(i + kBattleHashAhead) % kKept]) {
        // The points and the slot count, not the gauge's head.
        const PointManagementObject* gauge = gauges[(i + kBattleHashAhead) % kKept] = near->LifePoint.get();
        if (gauge != nullptr) gauge->PrefetchPoints();
        if (const engine::Transform* transform = near->transform()) transform->PrefetchPlacement();
        near->PrefetchBuffRead(2);
      }
    }
    HashBattleObject(mix, found[i % kKept], gauges[i % kKept]);
  }
  into = mix;
}

// The deploy bar: each entry's cool-down, stock and whether it is spent.
void HashBattleStandby(BattleStateMix& mix, const StandbyPlayerController& bar) {
  const auto& entries = bar.StandbyDataList();
  mix.Add(entries.size(), static_cast<uint32_t>(bar.StandbyNum()));
  for (const auto& entry : entries) {
    if (entry == nullptr) {
      mix.Add(BattleStateMix::NoObject, BattleStateMix::NoObject);
      continue;
    }
    mix.Add(BattleStateMix::Word(entry->Index(), entry->StandbyCount()),
            BattleStateMix::Word(entry->StockCount(), entry->IsExhausted() ? 1 : 0));
  }
}

// Missiles in flight: state, flight time and place, target point, and whether they are done.
void HashBattleMissiles(BattleStateMix& mix, const std::vector<engine::Ref<Missile>>& missiles) {
  mix.Add(missiles.size(), 0);
  for (const auto& ref : missiles) {
    const Missile* missile = ref.get();
    if (missile == nullptr) {
      mix.Add(BattleStateMix::NoObject, BattleStateMix::NoObject);
      continue;
    }
    const engine::Vector3 at = missile->Position();
    const engine::Vector3 target = missile->TargetPos();
    mix.Add(BattleStateMix::Word(static_cast<int>(missile->GetState()), missile->ElapsedTime()) ^
                (missile->IsDelete ? 1ull << 63 : 0),
            BattleStateMix::Place(at.x, at.y));
    mix.Add(BattleStateMix::Place(target.x, target.y), BattleStateMix::Word(missile->BlastWaitTime(), 0));
  }
}

// Damage records still waiting for their tick: how long each waits and how far it has counted.
void HashBattleWaitingDamage(BattleStateMix& mix, const DamageCalcManager& damage) {
  uint64_t waits = 0;
  for (const auto& record : damage.AssaultDataList())
    if (record != nullptr) waits += BattleStateMix::Pair(BattleStateMix::Word(record->WaitTime(), record->WaitCounter()), 1);
  mix.Add(static_cast<uint32_t>(damage.Count()), waits);
}

// Damage fields: state, time run and targets taken, and where each lies.
void HashBattleDamageFields(BattleStateMix& mix, const DamageFieldManager& fields) {
  const auto& list = fields.DamageFields();
  uint64_t words = 0;
  for (const auto& ref : list) {
    const DamageField* field = ref.get();
    if (field == nullptr) continue;
    const engine::Vector3 at = field->Position();
    words += BattleStateMix::Pair(BattleStateMix::Word(static_cast<int>(field->GetState()), field->ElapsedTime()) ^
                                      static_cast<uint64_t>(static_cast<uint32_t>(field->TargetNum())) << 48,
                                  BattleStateMix::Place(at.x, at.y));
  }
  mix.Add(list.size(), words);
}

// The waves: the open entries with the deploys made and the events reached, the wave running,
// and the timers stepped by the tick.
void HashBattleEntries(BattleStateMix& mix, const MapManager* map) {
  const MapStageEntryController* entries = map != nullptr ? map->GetEntryController().get() : nullptr;
  if (entries == nullptr) {
    mix.Add(BattleStateMix::NoObject, BattleStateMix::NoObject);
    return;
  }
  uint64_t open = 0;
  for (const auto& state : entries->OpenEntryStates()) {
    open += BattleStateMix::Pair(BattleStateMix::Word(state.entryId, state.deployIndex),
                                 BattleStateMix::Word(state.btlEvtIndex, state.finished ? 1 : 0) ^
                                     static_cast<uint64_t>(static_cast<uint32_t>(state.deployDataList.size())) << 40);
  }
  mix.Add(BattleStateMix::Word(static_cast<int>(entries->OpenEntryStates().size()), entries->NowWaveNumber()), open);
}

void HashBattleTimers(BattleStateMix& mix, const InGameTimerManager& timers) {
  uint64_t counters = 0;
  for (const auto& timer : timers.Timers())
    if (timer != nullptr) counters += BattleStateMix::Pair(BattleStateMix::Word(timer->Counter(), 1), 0);
  mix.Add(timers.Count(), counters);
}

}  // namespace

uint64_t BattleStateHash::Now() {
  BattleStateMix mix;
  const GameSystem& system = *GameSystem::Instance();
  const engine::XorShift128::State random = GameRandom::GetState();
  mix.Add(BattleStateMix::Word(system.GameTime(), system.CoreLife()), BattleStateMix::Word(system.KillCount(), 0));
  mix.Add(BattleStateMix::Word(random.x, random.y), BattleStateMix::Word(random.z, random.w));
  HashBattleObjects(mix, *PlayerManager::Instance());
  HashBattleObjects(mix, *EnemyManager::Instance());
  HashBattleObjects(mix, *TokenManager::Instance());
  // The deploy-cost pool and the refill's count, the bars' cool-downs.
  const SortieCostManager& cost = *SortieCostManager::Instance();
  mix.Add(BattleStateMix::Word(cost.GetPoint(), cost.PointCounter()),
          BattleStateMix::Word(static_cast<int>(cost.ChangeCount()), cost.IsDisablePointCounter() ? 1 : 0));
  const PlayerManager& players = *PlayerManager::Instance();
  HashBattleStandby(mix, players.StandbyPlayerController);
  HashBattleStandby(mix, players.StandbyAddBattleMemberController);
  // Area buffs with their time.
  const auto& areas = BuffManager::Instance()->AreaBuffList();
  uint64_t areaBuffs = 0;
  for (const auto& area : areas)
    if (area != nullptr && area->Buff() != nullptr) {
      bool fixed = false;
      areaBuffs += BattleBuffWord(*area->Buff(), nullptr, fixed);
    }
  mix.Add(areas.size(), areaBuffs);
  HashBattleMissiles(mix, MissileManager::Instance()->Missiles());
  HashBattleWaitingDamage(mix, *DamageCalcManager::Instance());
  HashBattleDamageFields(mix, *DamageFieldManager::Instance());
  // The battle's own talents and what its passive executor holds.
  GameSystem& own = *GameSystem::Instance();
  mix.Add(BattleAbilityTalentCounts(own.PossessionAbilityList()), static_cast<uint32_t>(own.PassiveExecutor().Count()));
  HashBattleEntries(mix, own.MapManager().get());
  HashBattleTimers(mix, *InGameTimerManager::Instance());
  // Every talent's counters, through the activations counted so far.
  const TalentData::Activations& activations = TalentData::CountedActivations();
  mix.Add(activations.count, activations.sum);
  const WeatherManager& weather = *WeatherManager::Instance();
  mix.Add(BattleStateMix::Word(weather.NowWeatherId(), weather.DurationCounter()),
          BattleStateMix::Word(weather.Priority(), 0));
  // The commands carried out so far, with their outcome: the tick one is applied at is the first
  // whose hash takes it in.
  const GameRecorder& recorder = *GameRecorder::Instance();
  mix.Add(static_cast<uint32_t>(recorder.AppliedCommandCount()), recorder.AppliedCommandDigest());
  return mix.Value();
}

uint64_t BattleStateHash::Digest(const std::vector<BattleTickHash>& hashes) {
  BattleStateMix mix;
  for (const BattleTickHash& t : hashes) mix.Add(static_cast<uint32_t>(t.tick), t.hash);
  return mix.Value();
}

std::optional<int> BattleStateHash::FirstDifference(const std::vector<BattleTickHash>& a,
                                                    const std::vector<BattleTickHash>& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i].tick != b[i].tick || a[i].hash != b[i].hash) return std::min(a[i].tick, b[i].tick);
  }
  if (a.size() == b.size()) return std::nullopt;
  return a.size() > n ? a[n].tick : b[n].tick;
}
