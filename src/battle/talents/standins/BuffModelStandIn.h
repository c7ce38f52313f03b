#pragma once

// STAND-IN for the buff model as the talent actions make and place buffs: the buff factory with
// the Fixed kind of the parameter buff types, the buff kinds the actions hand over (status buffs
// with a sub-parameter entry or a value, talent, aura, fixed-damage and take-over buffs) and the
// manager's list of area buffs. The buffs here only carry what they were made with; their effect
// per tick, their ticking and the area coverage belong to the buff-model issue, which replaces
// this file (and the buff base stand-in of the battle objects).

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "account/battle/BuffParamData.h"
#include "battle/talents/definitions/TalentDefine.h"
#include "battle/units/ailments/CharacterStatus.h"
#include "battle/units/objects/BattleObject.h"
#include "battle/units/objects/BattleObjectIdentifier.h"
#include "battle/units/standins/BuffBaseStandIn.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "foundation/core/Singleton.h"
#include "masterdata/battle/eDamageCalcType.h"
#include "masterdata/talents/eBuffType.h"

class CharacterDataBase;
class InvokingCondition;
class Talent;

// One buff as the talent layer made it. Every buff a talent action makes is one of these.
class TalentBuffStandIn : public BuffBase {
 public:
  enum class Kind : int { Param, CharacterStatus, StatusSubParam, StatusWithParam, Talent, AuraEffect, FixedDamage,
                          DamageTakeOver };
  // A status sub-parameter entry; the predicate, when set, replaces the equality test.
  struct SubParamData {
    eBuffType Type = static_cast<eBuffType>(0);
    int SubParam = 0;
    std::function<bool(const SubParamData& entry, int param)> Predicate;
    bool IsCorrectSubParam(eBuffType type, int param) const {
      if (type != Type) return false;
      return Predicate ? Predicate(*this, param) : param == SubParam;
    }
  };
  struct AuraEffectData {
    int AuraEffectId = 0;
    float Scale = 1.f;
    engine::Vector3 AppearPos;
    bool AttachEffectParent = false;
  };
  struct DamageTakeOverData {
    engine::Ref<BattleObject> Parent;
    int Ratio = 0;
    eDamageCalcType Type = eDamageCalcType::None;
  };

  Kind BuffKind = Kind::Param;
  BuffParamData::Params Params;
  engine::Ref<BattleObject> Owner;
  SubParamData SubParam;
  bool HasOwnerIdentifier = false;
  BattleObjectIdentifier OwnerIdentifier;
  std::vector<std::shared_ptr<BuffBase>> ParamBuffs;
  std::vector<std::shared_ptr<Talent>> Talents;
  AuraEffectData AuraEffect;
  int FixedDamage = 0;
  DamageTakeOverData TakeOver;
};

namespace cBuffTypeExpand {
// True for the parameter buff types whose change is Fixed.
bool IsFixedBuffType(eBuffType type);
// Below 501 a parameter buff with the parameters (none: defaults), the owner and the status type;
// any other type a status buff of that type (parameters, owner and status type unused).
std::shared_ptr<TalentBuffStandIn> CreateBuff(eBuffType type, const BuffParamData::Params* params, int terminal,
                                              BattleObject* owner, CharacterStatus::Type statusType);
// The status flag a status buff type inflicts; none for the immunities and the parameter buffs.
CharacterStatus::Type StatusTypeOf(eBuffType type);
// A buff of another kind, of buff type None, with the end time.
std::shared_ptr<TalentBuffStandIn> CreateKind(TalentBuffStandIn::Kind kind, int terminal);
// The talent layer's own record of a buff, or none for a buff another layer made.
std::shared_ptr<TalentBuffStandIn> Find(const std::shared_ptr<BuffBase>& buff);
}  // namespace cBuffTypeExpand

// A buff laid on whatever its range covers around its centre object.
class BuffArea {
 public:
  BuffArea(std::shared_ptr<BuffBase> buff, std::shared_ptr<InvokingCondition> activateCondition,
           TalentDefine::Range rangeType, bool isSpecialRange, std::shared_ptr<const CharacterDataBase> targetData,
           BattleObject* centerObject)
      : m_buff(std::move(buff)),
        m_activateCondition(std::move(activateCondition)),
        m_rangeType(rangeType),
        m_isSpecialRange(isSpecialRange),
        m_targetCharacterData(std::move(targetData)),
        m_centerObject(centerObject) {}

  const std::shared_ptr<BuffBase>& Buff() const { return m_buff; }
  const std::shared_ptr<InvokingCondition>& ActivateCondition() const { return m_activateCondition; }
  TalentDefine::Range RangeType() const { return m_rangeType; }
  bool IsSpecialRange() const { return m_isSpecialRange; }
  const std::shared_ptr<const CharacterDataBase>& TargetCharacterData() const { return m_targetCharacterData; }
  BattleObject* CenterObject() const { return m_centerObject.get(); }
  int Priority() const { return m_buff != nullptr ? m_buff->Priority : 0; }

 private:
  std::shared_ptr<BuffBase> m_buff;
  std::shared_ptr<InvokingCondition> m_activateCondition;
  TalentDefine::Range m_rangeType;
  bool m_isSpecialRange;
  std::shared_ptr<const CharacterDataBase> m_targetCharacterData;
  engine::Ref<BattleObject> m_centerObject;
};

class BuffManager : public Singleton<BuffManager> {
 public:
  void AddAreaBuff(std::shared_ptr<BuffArea> area);
  // Removes that very record; nothing for one that is not in the list.
  void RemoveAreaBuff(const std::shared_ptr<BuffArea>& area);
  const std::vector<std::shared_ptr<BuffArea>>& AreaBuffs() const { return m_areaBuffList; }

 protected:
  void ActClear() override { m_areaBuffList.clear(); }

 private:
  std::vector<std::shared_ptr<BuffArea>> m_areaBuffList;
};
