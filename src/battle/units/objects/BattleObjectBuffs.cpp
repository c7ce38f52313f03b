// The buff list of battle objects, the status sub-parameters of their status buffs and the
// recomputation of their parameter buffs.

#include <algorithm>

#include "battle/units/characters/Character.h"
#include "battle/units/objects/BattleObject.h"
#include "battle/units/standins/ParticleResourceLoaderStandIn.h"

const std::vector<std::shared_ptr<BuffBase>>& BattleObject::BuffList() {
  if (m_isChangeBuffList) {
    std::stable_sort(m_buffList.begin(), m_buffList.end(),
                     [](const std::shared_ptr<BuffBase>& a, const std::shared_ptr<BuffBase>& b) {
                       return a->Priority < b->Priority;
                     });
    m_isChangeBuffList = false;
  }
  return m_buffList;
}

void BattleObject::AddBuff(std::shared_ptr<BuffBase> buff) {
  if (buff == nullptr) return;
  m_buffList.push_back(std::move(buff));
  m_isChangeBuffList = true;
}

void BattleObject::RemoveBuff(const std::shared_ptr<BuffBase>& buff) {
  const auto it = std::find(m_buffList.begin(), m_buffList.end(), buff);
  if (it != m_buffList.end()) m_buffList.erase(it);
  m_isChangeBuffList = true;
}

void BattleObject::ClearBuffList() {
  m_buffList.clear();
  m_isChangeBuffList = true;
}

void BattleObject::ClearParamBuff() {
  m_buffParamData.Clear();
  m_statusSubParams.clear();
  ClearDamageTakeOverChara();
  UpdateClearGiveTalent();
}

bool BattleObject::IsCorrectStatusBuffSubParam(int type, int param) const {
  return std::any_of(m_statusSubParams.begin(), m_statusSubParams.end(),
                     [&](const StatusBuffSubParam& s) { return s.type == type && s.param == param; });
}

std::shared_ptr<BuffBase> BattleObject::GetMaxValueBuffBySubParam(int type) const {
  const StatusBuffSubParam* best = nullptr;
  for (const auto& s : m_statusSubParams) {
    if (s.type != type || s.buff == nullptr) continue;
    if (best == nullptr || s.buff->BuffValue > best->buff->BuffValue) best = &s;
  }
  return best != nullptr ? best->buff : nullptr;
}

void BattleObject::UpdateParamBuff() {
  if (m_buffTempMode) return;
  ActUpdateParamBuff();
  const bool drawn = m_buffDrawMode && !IsActingInvincible &&
                     !(Data != nullptr && HasFlag(Data->ObjectType(), eBattleObjectType::Bom));
  // Reading empties the collections, so they are read whether or not they are shown.
  if (auto effects = m_buffParamData.GetEffectList(); effects && drawn) {
    for (int effectId : *effects) {
      if (const cEffectData* row = ParticleResourceLoader::GetLoadDataFromEffectId(effectId)) {
        ParticleResourceLoader::Generate(row->id, this, std::nullopt);
      }
    }
  }
  if (auto* character = dynamic_cast<Character*>(this)) {
    const std::any& aura = m_buffParamData.GetAuraEffectData();
    if (const auto* data = std::any_cast<BuffAuraEffectData>(&aura)) {
      character->GenerateAuraParticle(data->effectId, data->scale, data->appearPos, data->isAttachParent);
    } else {
      character->DeleteAuraParticle();
    }
  }
  if (auto texts = m_buffParamData.GetFlyTextDataList(static_cast<int>(m_flyAnim)); texts && drawn) {
    for (const auto& text : *texts) {
      auto data = std::make_shared<FlyText::Data>();
      data->type = FlyText::Type::Buff;
      data->anim = m_flyAnim;
      data->text = text.Text;
      AddFlyText(std::move(data));
    }
  }
}

void BattleObject::ApplyParamBuffToAttackData() {
  if (m_attackData == nullptr || Data == nullptr) return;
  using BT = BuffParamData::BuffTarget;
  const BuffParamData& p = m_buffParamData;
  m_attackData->SetTargetNum(p.CalcParamNum(Data->TargetNum(), BT::TargetNum));
  m_attackData->SetMissileId(p.CalcParamNum(Data->MissileIndex(), BT::Missile));
  m_attackData->UpdateAttackType();
  m_attackData->SetSortConfig(p.CalcParamNum(Data->SortConfig(), BT::SortConfig));
  m_attackData->SetTargetType(static_cast<eEngageType>(p.CalcParamNum(static_cast<int>(Data->TargetType()), BT::TargetType)));
  m_attackData->SetHitType(static_cast<eDamageCalcType>(p.CalcParamNum(static_cast<int>(Data->HitType()), BT::HitType)));
  m_attackData->SetHealingLimit(p.CalcParamNum(0, BT::HealingLimit));
}
