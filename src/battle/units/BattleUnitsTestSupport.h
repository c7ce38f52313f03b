#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "account/units/GameDataFactory.h"
#include "battle/scene/draw/DrawObjectArtFactory.h"
#include "battle/units/missiles/MissileManager.h"
#include "battle/units/objects/BattleObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "foundation/draw/SkeletonDrawObject.h"
#include "foundation/draw/art/BattleArt.h"

namespace battle_test {

// Names the battle scene's draw maker while it lives, as the battle's start does: the units' figures
// are made by it.
struct NamedDrawMaker {
  NamedDrawMaker() { DrawObjectArtFactory::Install(); }
  ~NamedDrawMaker() { BattleArtFactory::Set(nullptr); }
  NamedDrawMaker(const NamedDrawMaker&) = delete;
  NamedDrawMaker& operator=(const NamedDrawMaker&) = delete;
};

// An attack animation with its five keyframes at 0.5 s steps, a hit at 1.75 s, a looping wait, a
// lost motion, a Midway victory loop and a tail slot; a bone "hand" at (2, 1).
inline const char* kSkeletonJson = R"({"name": "unit",
 "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "x": 2, "y": 1, "scaleX": 1.5}],
 "slots": [{"name": "En_Tail", "bone": "root", "attachment": "En_Tail1"}],
 "skins": [{"name": "default", "attachments": {"En_Tail": ["En_Tail1", "En_Tail2"]}}],
 "animations": [
  {"name": "attack", "duration": 3.0, "events": [
    {"name": "ATTACK_START", "time": 0.5}, {"name": "ATTACK_READY", "time": 1.0},
    {"name": "ATTACK_TRIGGER", "time": 1.5}, {"name": "ATTACK_HIT_1", "time": 1.75, "string": "hand"},
    {"name": "ATTACK_WAIT", "time": 2.0}, {"name": "ATTACK_END", "time": 2.5}]},
  {"name": "attack_twice", "duration": 2.0, "events": [
    {"name": "ATTACK_HIT_1", "time": 0.5}, {"name": "ATTACK_HIT_2", "time": 1.0}]},
  {"name": "wait", "duration": 1.0},
  {"name": "dead", "duration": 1.0},
  {"name": "win", "duration": 2.0, "events": [{"name": "LOOP_START", "time": 0.5}, {"name": "LOOP_END", "time": 1.5}]}
 ]})";

// A skeleton art object wrapped as a skeleton draw object.
inline engine::Ref<GeneralDrawObject> MakeSkeletonArt(const std::string& name = "art") {
  auto obj = engine::GameObject::Create(name);
  auto skeleton = obj->AddComponent<engine::SkeletonAnimation>();
  skeleton->Load(kSkeletonJson);
  return GeneralDrawObject::CreateGeneral(obj);
}

// A concrete battle object with plain stats.
class TestBattleObject : public BattleObject {
 public:
  static const char* ClassName() { return "TestBattleObject"; }

  eBattleObjectType ObjectType() const override { return m_type; }
  eBarType HpBarType() const override { return eBarType::Player; }
  eBarType SkillBarType() const override { return m_skillBar; }
  int BlockRange() const override { return 0; }
  std::string Name() const override { return "test"; }
  int HitRate() const override { return m_hitRate; }
  eDamageCalcType HitType() const override { return eDamageCalcType::Physical; }
  const AttributeData* Attribute() const override { return nullptr; }
  engine::Vector2 GrantObjectOffset() const override { return {0.f, 1.f}; }
  bool IsCovert() const override { return false; }
  bool IsMoving() const override { return false; }
  bool IsBlocking() const override { return false; }
  bool EnableVoice() const override { return m_voice; }
  void LateSetup(const std::shared_ptr<CharacterDataBase>& data) override {
    ++lateSetups;
    (void)data;
  }
  void LateDead(TalentOption& option) override {
    ++deaths;
    (void)option;
    SetDeleteStandby(true);
  }

  // Gives the object a life gauge of max life and life.
  void SetLife(int maxLife, int life) {
    if (LifePoint == nullptr) {
      PointManagementObject::Create(eBarType::Player, [this](engine::Ref<PointManagementObject> g) { LifePoint = g; });
    }
    LifePoint->SetMaxPoint(maxLife);
    LifePoint->SetPoint(life, true);
  }
  void SetAttackSetup(std::shared_ptr<::AttackData> data) { m_attackData = std::move(data); }

  eBattleObjectType m_type = eBattleObjectType::Player;
  eBarType m_skillBar = eBarType::None;
  bool m_voice = false;
  using BattleObject::m_critical;
  int lateSetups = 0;
  int deaths = 0;
};

// A battle object on a new object, without data.
inline engine::Ref<TestBattleObject> MakeObject(eBattleObjectType type = eBattleObjectType::Player,
                                                const std::string& name = "obj") {
  auto obj = engine::GameObject::Create(name);
  auto b = obj->AddComponent<TestBattleObject>();
  b->m_type = type;
  return b;
}

// The factory's missile table holds a plain row for each id while it lives; the missiles shot
// meanwhile are dropped with it.
class ScopedMissileTable {
 public:
  explicit ScopedMissileTable(std::initializer_list<int> missileIds)
      : m_saved(GameDataFactory::Instance()->MissileInfoTable) {
    auto table = std::make_shared<cMissileDataTable>();
    for (const int id : missileIds) {
      cMissileData row;
      row.id = id;
      row.missileId = id;
      table->table.push_back(row);
    }
    GameDataFactory::Instance()->MissileInfoTable = table;
  }
  ~ScopedMissileTable() {
    MissileManager::Instance()->Clear();
    GameDataFactory::Instance()->MissileInfoTable = m_saved;
  }
  ScopedMissileTable(const ScopedMissileTable&) = delete;
  ScopedMissileTable& operator=(const ScopedMissileTable&) = delete;

 private:
  std::shared_ptr<const cMissileDataTable> m_saved;
};

}  // namespace battle_test
