#pragma once

#include "account/units/UnitTablesTestSupport.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "account/battle/CharacterResourceLoader.h"
#include "account/battle/EnemyData.h"
#include "account/units/GameDataFactory.h"
#include "battle/core/system/GameSystem.h"
#include "battle/scene/draw/DrawObjectArtFactory.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/characters/Character.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/testing/SourceRoot.h"
#include "foundation/draw/SkeletonDrawObject.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/Property.h"

namespace chara_test {

// The sample world's unit art, which the headless battle runner reads too: the state animations,
// some attack variants, the win motion, the Leg and Body bones and the tail slot.
inline const std::string kCharacterSkeletonJson = [] {
  std::ifstream in(engine::testing::SourceRoot() / "data/resources/Character/Figure/SampleFigure.json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}();

constexpr int kResourceId = 4242;

// A character of the enemy side with recorded hooks.
class TestCharacter : public Character {
 public:
  static const char* ClassName() { return "TestCharacter"; }
  eBattleObjectType ObjectType() const override { return eBattleObjectType::Enemy; }
  eBarType HpBarType() const override { return eBarType::Enemy; }
  eBarType SkillBarType() const override { return eBarType::None; }
  int BlockRange() const override { return 0; }
  engine::Vector2 GrantObjectOffset() const override { return {}; }
  void StopSkill(const std::string& cause) override { stops.push_back(cause); }
  void StatusAilment() override { ++ailments; }
  void ModeChange() override { ++modeChanges; }
  void Evacuate(bool pseudo) override { evacuations.push_back(pseudo); }
  void AttackingStart() override { ++attackStarts; }
  bool ActUpdateParamBuff() override {
    ++buffUpdates;
    return Character::ActUpdateParamBuff();
  }
  // A wait animation other than the table's, as units whose wait follows their stance have.
  std::string GetSkeletonAnimName(CharacterState::Type anim) const override {
    if (anim == CharacterState::Type::Wait && !waitAnimName.empty()) return waitAnimName;
    return Character::GetSkeletonAnimName(anim);
  }
  std::string waitAnimName;

  // Claims the state alone names the looping states' animations, as enemies do.
  void SetStateAnimNamesFixed() { m_stateAnimNamesFixed = true; }
  void SetCriticalChance(int chance) {
    m_critical = chance;
    ForgetAppliedBuffFigures();
  }
  void SetAttackSpeedValue(int speed) {
    m_attackSpeed = speed;
    ForgetAppliedBuffFigures();
  }
  void SetRegenePointValue(int value) {
    m_regenePoint = value;
    ForgetAppliedBuffFigures();
  }
  void SetLifeTimeValue(int ticks) { m_lifeTime = ticks; }
  void SetBlowOffCenter(engine::Ref<engine::GameObject> center) { m_blowOffCenter = std::move(center); }

  // One battle tick of this character alone, in the battle's order: before action, the buff
  // pass (with the given flags collected), action, then the damage queue.
  void Tick(CharacterStatus::Type flags = CharacterStatus::Type::None) {
    BeforeAction();
    ClearParamBuff();
    if (flags != CharacterStatus::Type::None) Status.SetValid(flags);
    for (const auto& buff : paramBuffs) buff(m_buffParamData);
    UpdateParamBuff();
    Action();
    DamageCalcManager::Instance()->Action();
    GameSystem::Instance()->CountupGameTime(1);
  }
  // A parameter buff recorded in every buff pass from now on.
  void AddParamBuff(BuffParamData::BuffTarget target, BuffParamData::BuffType type, bool isPlus, int param) {
    auto key = std::make_shared<int>(0);
    paramBuffs.push_back([key, target, type, isPlus, param](BuffParamData& data) {
      BuffParamData::BuffData buff{target, type, isPlus};
      BuffParamData::Params params;
      params.Param = param;
      data.SetParamBuff(key.get(), buff, params, nullptr, nullptr);
    });
  }

  std::vector<std::function<void(BuffParamData&)>> paramBuffs;

  std::vector<std::string> stops;
  std::vector<bool> evacuations;
  int ailments = 0;
  int modeChanges = 0;
  int attackStarts = 0;
  int buffUpdates = 0;
};

// Master data with the motion rows 8 ("skill_attack", on the art) and 9 ("attack_heavy", missing
// from the art), a cached figure of the unit art and an enemy row.
class CharacterWorld {
 public:
  CharacterWorld() {
    account_test::BindTalentMaker();
    // As in a battle, the effects and missiles are drawn by the scene's draw objects.
    DrawObjectArtFactory::Install();
    cMotionDataTable motions;
    cMotionData skill;
    skill.id = 8;
    skill.motionName = "skill_attack";
    skill.motionFrames = {-1};
    cMotionData heavy;
    heavy.id = 9;
    heavy.motionName = "attack_heavy";
    motions.table = {skill, heavy};
    w.source->AddTable("motion_data.asset", motions);
    Property p;
    w.source->AddTable("property_sheet.asset", p);
    loaded = w.Run(w.manager->Preload());
    auto figure = engine::GameObject::Create("figure");
    figure->AddComponent<engine::SkeletonAnimation>()->Load(kCharacterSkeletonJson);
    CharacterResourceLoader::Instance()->AddCache(kResourceId, CharacterResourceLoader::Type::DrawObject,
                                                  CharacterType::DrawIllust::Normal, figure);
    row.id = 77;
    row.charaName = "test unit";
    row.resource = kResourceId;
    row.life = 1000;
    row.power = 200;
    row.defense = 50;
    row.magicDefense = 20;
    row.attackSpeed = 0;
    row.attackInterval = 10;
    row.attackRange = 150;
    row.moveSpeed = 5000;
    row.receiveRange = 40;
    row.drawSize = 100;
    row.attackSkillMotion = 8;
    row.attackMotionBlock = 9;
  }

  std::shared_ptr<EnemyData> Data() const { return std::make_shared<EnemyData>(std::make_shared<cEnemyData>(row), 100); }

  engine::Ref<TestCharacter> Make(std::shared_ptr<EnemyData> data = nullptr) {
    auto c = BattleObject::CreateBase<TestCharacter>(data != nullptr ? data : Data(), "");
    c->SetPosition({0.f, 0.f, 0.f}, false);
    // The first buff pass of the battle sets the stats.
    c->ClearParamBuff();
    c->UpdateParamBuff();
    return c;
  }

  masterdata_test::MasterDataWorld w;
  bool loaded = false;
  cEnemyData row;
};

inline std::string NowPlaying(const Character& c) {
  auto* skeleton = c.GetSkeletonAnimation();
  if (skeleton == nullptr || skeleton->state() == nullptr) return "";
  auto entry = skeleton->state()->GetCurrent(0);
  return entry != nullptr && entry->animation() != nullptr ? entry->animation()->name : "";
}

}  // namespace chara_test
