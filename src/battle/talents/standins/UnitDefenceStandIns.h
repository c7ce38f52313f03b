#pragma once

// STAND-INS for the unit operations the status and buff actions call that the battle objects do
// not offer yet: a character's blow-off, raising its barrier, and a battle object's down gauge.
// Each does the part of the operation that battle rules read (life, death, the barrier's life,
// the gauge's settings) and none of its drawing. The character-movement issue replaces BlowOff,
// the barrier-and-down-gauge issue the other two.

#include <unordered_map>

#include "engine/core/Vector3.h"
#include "foundation/core/Singleton.h"

class BattleObject;
class Character;

namespace UnitDefenceStandIn {

// The character flies away from the origin and dies.
void BlowOff(Character& character, engine::Vector3 origin);

enum class BarrierType : int { Value = 0, Life = 1, Power = 2, Defense = 3 };
// The barrier's life from the activator's unit data; 0 for an unknown type.
int CalcBarrierLife(const BattleObject* activator, int type, int param);
// A weaker activation than the barrier's life is ignored.
void ActivateBarrier(Character& character, const BattleObject* activator, int type, int param);

}  // namespace UnitDefenceStandIn

// The down gauge settings of each battle object that has one.
class DownDataStandIn : public Singleton<DownDataStandIn> {
 public:
  struct Data {
    int addDownPoint = 0;
    int removeDownDamage = 0;
    int downTime = 0;
    int downDefenseRate = 0;
    int downMagicResistRate = 0;
  };
  void SetDownData(const BattleObject* object, Data data) { m_data[object] = data; }
  void ClearDownData(const BattleObject* object) { m_data.erase(object); }
  const Data* GetDownData(const BattleObject* object) const {
    const auto it = m_data.find(object);
    return it != m_data.end() ? &it->second : nullptr;
  }

 protected:
  void ActClear() override { m_data.clear(); }

 private:
  std::unordered_map<const BattleObject*, Data> m_data;
};
