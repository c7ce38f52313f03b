// The buff list of battle objects, the status sub-parameters of their status buffs and the
// recomputation of their parameter buffs.

#include <algorithm>
#include <memory>
#include <optional>

#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/units/areas/BuffArea.h"
#include "battle/units/buffs/BuffAuraEffect.h"
#include "battle/units/buffs/PriorityOrder.h"
#include "battle/units/characters/Character.h"
#include "battle/units/objects/BattleObject.h"
#include "battle/units/objects/FlyTextRecord.h"
#include "engine/core/TypeCast.h"

namespace {

// Whether an object is a character depends on its dynamic type alone: the cast is worked out once
// per type (a handful of types take part in a battle), so the buff pass makes no type walk per object.
Character* AsCharacter(BattleObject* object) { return engine::CastByType<Character>(object); }

const Character* AsCharacter(const BattleObject* object) { return engine::CastByType<const Character>(object); }

}  // namespace

void BattleObject::PrefetchBuffRead(int stage) const {
  switch (stage) {
    case 0:
      // The list's sort flag lies on the object's line the walk asks for anyway; the list itself is
      // read only while its words are not kept.
      __builtin_prefetch(&m_buffWords);
      __builtin_prefetch(&m_talentExecutor);
      break;
    case 1:
      if (!m_buffWords.kept && !m_buffList.empty()) __builtin_prefetch(m_buffList.data());
      break;
    default:
      if (m_buffWords.kept) break;
      // What the walk reads of a buff spans its base part (with the holder through which its
      // counter is read) and a parameter buff's kind and value, the 12 bytes right after it:
      // whatever the record's alignment, these three addresses name every line of them.
      for (const auto& buff : m_buffList) {
        const char* record = reinterpret_cast<const char*>(buff.get());
        __builtin_prefetch(record);
        __builtin_prefetch(record + 64);
        __builtin_prefetch(record + sizeof(BuffBase) + 11);
      }
      break;
  }
}

void BattleObject::PrefetchBuffPass(int stage) const {
  // Most objects hold their fill and their update: such a turn reads the object's own lines, its
  // receive range and, where an action reads it, the resistance; the ledger and the data's last
  // line only a clear, a fill or an update reads. Whether it holds is told at stage 1, from the
  // fill's line asked at stage 0.
  switch (stage) {
    case 0:
      __builtin_prefetch(this);
      __builtin_prefetch(&m_position);
      // The next stage reads the receive range record's pointer (the range record's beside it).
      __builtin_prefetch(&m_receiveRangeData);
      __builtin_prefetch(&Data);
      __builtin_prefetch(&IsActingInvincible);
      __builtin_prefetch(&m_buffList);
      // The list's end, on the line past its start.
      __builtin_prefetch(&m_statusSubParamParents);
      __builtin_prefetch(&m_buffFill);
      // The held flag and the buffs' time, whether the list is walked at all.
      __builtin_prefetch(&m_paramBuffHeld);
      break;
    case 1: {
      const bool ledgerHeld = m_buffFill.kept && m_paramBuffHeld;
      // The list's two lines are still coming in: a turn that reads no buff record does not wait on
      // them.
      if (ReadsBuffRecords() && !m_buffList.empty()) __builtin_prefetch(m_buffList.data());
      // The ranges' shape and size, the fields the pass reads, lie on the next line past the
      // record's start for some placements.
      if (m_receiveRangeData != nullptr) __builtin_prefetch(&m_receiveRangeData->m_range);
      // The range record and the data's table pointer (its kind is asked): the grid and the
      // actions read both later in the tick, whether or not the update holds.
      if (m_rangeData != nullptr) __builtin_prefetch(&m_rangeData->m_range);
      if (const CharacterDataBase* data = Data.get()) {
        __builtin_prefetch(data);
        // The end of the data's base part: the records made on first read sit there, the
        // resistance the buffs read among them.
        const char* end = reinterpret_cast<const char*>(data) + sizeof(CharacterDataBase);
        if (!ledgerHeld || m_buffFill.readsResistance) {
          __builtin_prefetch(end - sizeof(std::shared_ptr<CharacterStatusResistance>));
        }
        if (!ledgerHeld) __builtin_prefetch(end - 1);
      }
      if (ledgerHeld) {
        // Only once any resistance changed are the ledger's line and the resistance read (the
        // kept one: mostly the same; a stale address only brings a line in).
        if (m_buffFill.readsResistance && m_keptResistanceRevision != CharacterStatusResistance::Revision()) {
          m_buffParamData.PrefetchResistance(false);
          const char* resistance = reinterpret_cast<const char*>(m_keptResistance);
          if (resistance != nullptr) {
            __builtin_prefetch(resistance);
            __builtin_prefetch(resistance + sizeof(CharacterStatusResistance) - 1);
          }
        }
        break;
      }
      m_buffParamData.Prefetch(false);
      m_buffParamData.Prefetch(true);
      // The clear reads the take-overs and the given talents, which lie apart from the buff
      // fields (the given talents' ends on two lines). A kept fill is mostly held again: no clear.
      if (!m_buffFill.kept) {
        __builtin_prefetch(&m_takeOvers);
        __builtin_prefetch(&m_giveTalentData);
        __builtin_prefetch(reinterpret_cast<const char*>(&m_giveTalentData) + sizeof(m_giveTalentData) - 1);
      }
      // A held update reads no figures: the type is not asked then.
      if (m_paramBuffHeld) break;
      if (const Character* character = AsCharacter(this)) character->PrefetchBuffFigures(1);
      break;
    }
    default: {
      const std::size_t count = ReadsBuffRecords() ? std::min<std::size_t>(m_buffList.size(), 8) : 0;
      for (std::size_t i = 0; i < count; ++i) {
        // A buff's first line: the line past it comes in with it.
        if (const BuffBase* buff = m_buffList[i].get()) __builtin_prefetch(buff);
      }
      if (m_paramBuffHeld) break;
      if (const Character* character = AsCharacter(this)) character->PrefetchBuffFigures(2);
      break;
    }
  }
}

void BattleObject::SortBuffList() {
  SortByPriorityStably(m_buffList);
  m_isChangeBuffList = false;
  // Every change of the list is sorted before the pass reads it.
  m_buffFill.kept = false;
  m_buffFill.ownJudged = false;
}

namespace {

// The buffs keep their time as it stands when their holder lets them go.
void LetGoOfBuffs(const std::vector<std::shared_ptr<BuffBase>>& list, const BattleObject& holder) {
  for (const std::shared_ptr<BuffBase>& buff : list) {
    if (buff != nullptr) buff->LeaveHolder(holder);
  }
}

}  // namespace

BattleObject::~BattleObject() { LetGoOfBuffs(m_buffList, *this); }

void BattleObject::AddBuff(std::shared_ptr<BuffBase> buff) {
  if (buff == nullptr) return;
  buff->JoinHolder(*this);
  AskBuffTimeBy(buff->TimeDue(m_buffPasses));
  m_buffList.push_back(std::move(buff));
  BuffListChanged();
}

void BattleObject::RemoveBuff(const std::shared_ptr<BuffBase>& buff) {
  const auto it = std::find(m_buffList.begin(), m_buffList.end(), buff);
  if (it != m_buffList.end()) {
    if (buff != nullptr) buff->LeaveHolder(*this);
    m_buffList.erase(it);
  }
  BuffListChanged();
}

void BattleObject::ClearBuffList() {
  LetGoOfBuffs(m_buffList, *this);
  m_buffList.clear();
  ForgetBuffTimeDue();
  BuffListChanged();
}

void BattleObject::ClearParamBuff() {
  m_buffFill.kept = false;
  ForgetHeldParamBuff();
  m_buffParamData.Clear();
  m_statusSubParams.clear();
  m_statusSubParamParents.clear();
  ClearDamageTakeOverChara();
  UpdateClearGiveTalent();
}

namespace {

// The holder's resistance as a parameter buff's action reads it.
const CharacterStatusResistance* ResistanceRead(const BattleObject& object) {
  return object.Data != nullptr ? object.Data->StatusResistance().get() : nullptr;
}

}  // namespace

bool BattleObject::FillsLedgerOnly() {
  // Only a fill gives talents: a kept one gave none, and no clear came since.
  if (!m_buffFill.kept && !m_giveTalentData.empty()) return false;
  const std::vector<std::shared_ptr<BuffBase>>& list = BuffList();
  if (!m_buffFill.ownJudged) {
    BuffBase::Fill own = BuffBase::Fill::Own;
    for (const auto& buff : list) {
      const BuffBase::Fill kind = buff != nullptr ? buff->FillKind() : BuffBase::Fill::Own;
      if (kind == BuffBase::Fill::Other) {
        own = kind;
        break;
      }
      if (kind == BuffBase::Fill::OwnResisted) own = kind;
    }
    m_buffFill.own = own;
    m_buffFill.ownJudged = true;
  }
  return m_buffFill.own != BuffBase::Fill::Other;
}

bool BattleObject::HoldsBuffFill(uint64_t covering, uint64_t areaRevision) {
  const BuffFill& kept = m_buffFill;
  if (!kept.kept || kept.areaRevision != areaRevision || kept.covering != covering) return false;
  if (!kept.readsResistance) return true;
  const CharacterStatusResistance* resistance = ResistanceRead(*this);
  const uint64_t revision = CharacterStatusResistance::Revision();
  if (resistance == m_keptResistance && revision == m_keptResistanceRevision) return true;
  // Any spawn or death moves the resistances' revision; the targets held off in full mostly stay.
  if (m_buffParamData.FullyResistedTargets(resistance) != kept.resistedTargets) return false;
  m_keptResistance = resistance;
  m_keptResistanceRevision = revision;
  return true;
}

void BattleObject::KeepBuffFill(uint64_t covering, bool areasReadResistance, uint64_t areaRevision) {
  // The buff pass reads the fill from the object's line of its own.
  static_assert(sizeof(BuffFill) <= 64);
  BuffFill& kept = m_buffFill;
  kept.kept = false;
  kept.cover.stamp = 0;
  if (!kept.ownJudged || kept.own == BuffBase::Fill::Other) return;
  kept.covering = covering;
  kept.areaRevision = areaRevision;
  kept.readsResistance = areasReadResistance || kept.own == BuffBase::Fill::OwnResisted;
  if (kept.readsResistance) {
    const CharacterStatusResistance* resistance = ResistanceRead(*this);
    kept.resistedTargets = m_buffParamData.FullyResistedTargets(resistance);
    m_keptResistance = resistance;
    m_keptResistanceRevision = CharacterStatusResistance::Revision();
  }
  kept.kept = true;
}

void BattleObject::AddStatusBuffSubParam(const StatusBuffSubParam& subParam) {
  m_statusSubParams.push_back(subParam);
  m_statusSubParamParents.push_back(subParam.Parent != nullptr ? subParam.Parent->weak_from_this().lock() : nullptr);
}

bool BattleObject::IsCorrectStatusBuffSubParam(eBuffType type, int param) const {
  return std::any_of(m_statusSubParams.begin(), m_statusSubParams.end(),
                     [&](const StatusBuffSubParam& s) { return s.IsCorrectSubParam(type, param); });
}

std::shared_ptr<BuffBase> BattleObject::GetMaxValueBuffBySubParam(eBuffType type) const {
  std::size_t best = m_statusSubParams.size();
  for (std::size_t i = 0; i < m_statusSubParams.size(); ++i) {
    const StatusBuffSubParam& s = m_statusSubParams[i];
    if (s.Type != type || s.Parent == nullptr) continue;
    if (best == m_statusSubParams.size() || s.Parent->BuffValue() > m_statusSubParams[best].Parent->BuffValue()) best = i;
  }
  return best < m_statusSubParamParents.size() ? m_statusSubParamParents[best] : nullptr;
}

void BattleObject::UpdateParamBuff() {
  if (m_buffTempMode) return;
  const bool figuresHeld = ActUpdateParamBuff();
  // Asked only once there is something to show (most updates bring no new effect or text), and
  // then once.
  std::optional<bool> isShown;
  const auto shown = [this, &isShown] {
    if (!isShown) {
      isShown = !IsActingInvincible && !(Data != nullptr && HasFlag(Data->ObjectType(), eBattleObjectType::Bom));
    }
    return *isShown;
  };
  // Reading empties the collections: without the draw mode they are kept for a later read; an
  // invincible or bom object reads them without showing them.
  const auto effects = m_buffDrawMode ? m_buffParamData.GetEffectList() : std::span<const int>{};
  if (!effects.empty() && shown()) {
    for (int effectId : effects) {
      if (const cEffectData* row = ParticleResourceLoader::GetLoadDataFromEffectId(effectId)) {
        if (const auto loader = ParticleResourceLoader::Instance()) loader->Generate(row->id, this, std::nullopt);
      }
    }
  }
  bool auraHeld = true;
  if (auto* character = AsCharacter(this)) {
    const std::any& aura = m_buffParamData.GetAuraEffectData();
    // An empty any is told apart without the type-name compare of any_cast.
    if (const auto* data = aura.has_value() ? std::any_cast<BuffAuraEffect::Data>(&aura) : nullptr) {
      character->GenerateAuraParticle(data->AuraEffectId, data->Scale, data->AppearPos, data->AttachEffectParent);
    } else if (m_auraMayShow) {
      character->DeleteAuraParticle();
    }
    auraHeld = !aura.has_value() && !m_auraMayShow;
  }
  const auto texts = m_buffDrawMode ? m_buffParamData.GetFlyTextDataList(static_cast<int>(m_flyAnim))
                                    : std::span<BuffParamData::FlyTextRecord>{};
  if (!texts.empty() && shown()) {
    for (auto& text : texts) {
      AddFlyText(FlyText::MakeRecord<FlyText::DataNormal>(
          static_cast<FlyText::eType>(text.Type), static_cast<FlyText::eAnimType>(text.AnimType),
          static_cast<FlyText::eGiveType>(text.GiveType), static_cast<FlyText::eBuffType>(text.Buff), std::move(text.Text)));
    }
  }
  // Only a fill adds effects or texts, and the lists read empty: without the draw mode they may
  // hold some for a later read.
  m_paramBuffHeld = figuresHeld && auraHeld && m_buffDrawMode && effects.empty() && texts.empty();
}

void BattleObject::ApplyParamBuffToAttackData() {
  if (m_attackData == nullptr || Data == nullptr) return;
  ApplyAttackBuffFigures(DeriveAttackBuffFigures());
}

AttackBuffFigures BattleObject::DeriveAttackBuffFigures() const {
  using BT = BuffParamData::BuffTarget;
  const BuffParamData& p = m_buffParamData;
  const CharacterDataBase& d = *Data;
  AttackBuffFigures f;
  f.TargetNum = p.CalcParamNum(d.TargetNum(), BT::TargetNum);
  f.MissileId = p.CalcParamNum(d.MissileIndex(), BT::Missile);
  f.SortConfig = p.CalcParamNum(d.SortConfig(), BT::SortConfig);
  f.TargetType = p.CalcParamNum(static_cast<int>(d.TargetType()), BT::TargetType);
  f.HitType = p.CalcParamNum(static_cast<int>(d.HitType()), BT::HitType);
  f.HealingLimit = p.CalcParamNum(0, BT::HealingLimit);
  return f;
}

void BattleObject::ApplyAttackBuffFigures(const AttackBuffFigures& f) {
  if (m_attackData == nullptr) return;
  m_attackData->SetTargetNum(f.TargetNum);
  m_attackData->SetMissileId(f.MissileId);
  m_attackData->UpdateAttackType();
  m_attackData->SetSortConfig(f.SortConfig);
  m_attackData->SetTargetType(static_cast<eEngageType>(f.TargetType));
  m_attackData->SetHitType(static_cast<eDamageCalcType>(f.HitType));
  m_attackData->SetHealingLimit(f.HealingLimit);
}
