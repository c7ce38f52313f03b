/*
 * Drives the manager template through a minimal concrete manager and a battle object that write
 * down what is called on them. Tests add objects, mark them or hook code into a pass, run
 * BeforeAction and Action by hand, and compare the recorded order with the field, lost and death
 * lists. A mark to leave takes effect in BeforeAction, and the retirement or comeback follows in a
 * later Action once the object is marked deleted. The hooks change the field in the middle of a
 * pass, which is where the walking rules matter.
 */
#include "battle/units/managers/BattleObjectManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/units/BattleUnitsTestSupport.h"
#include "engine/core/Debug.h"

namespace {

using battle_test::TestBattleObject;

// Records the touch offers it gets and takes one when told to.
class FamilyObject : public TestBattleObject {
 public:
  bool ActLoadExeTalent(TalentExecutor&, TalentDefine::TriggerTiming timing, BattleObject*, BattleObject*,
                        TalentOption* option) override {
    // Other timings are refused unrecorded, so the list holds two numbers for each touch offer.
    if (timing != TalentDefine::TriggerTiming::Touch) return false;
    touches.push_back(option->GetData(TalentOption::ValueType::TouchPos_X));
    touches.push_back(option->GetData(TalentOption::ValueType::TouchPos_Y));
    return takesTouch;
  }
  // Notes each action pass it gets; its hook runs once, inside the pass.
  void EarlyAction() override {
    if (visits != nullptr) visits->push_back(gameObject()->name());
    // The hook is emptied before it runs: one that starts another pass meets this object again and
    // would otherwise recurse without end.
    if (onAction) std::exchange(onAction, nullptr)();
  }
  void EarlyBeforeAction() override {
    if (visits != nullptr) visits->push_back("before " + gameObject()->name());
    if (onBeforeAction) std::exchange(onBeforeAction, nullptr)();
  }
  bool takesTouch = false;
  std::vector<int> touches;
  std::function<void()> onBeforeAction;
  // Borrowed from the test and shared by several objects, so one list shows the order across them;
  // null records nothing.
  std::vector<std::string>* visits = nullptr;
  std::function<void()> onAction;
};

class TestFamilyManager : public BattleObjectManager<TestFamilyManager, FamilyObject, CreateElementBaseData> {
 public:
  static const char* ClassName() { return "TestFamilyManager"; }

  // Makes creation fail, the path on which AddBattleObject returns before it names or counts
  // anything.
  bool makeNone = false;
  std::vector<std::string> calls;
  std::function<void()> onLost;

 protected:
  void ActLost(const engine::Ref<FamilyObject>& target) override {
    // Recorded before the hook runs, so whatever the hook causes is listed after this entry. The
    // object is already on the lost list here.
    calls.push_back("lost " + target->gameObject()->name());
    if (onLost) std::exchange(onLost, nullptr)();
  }
  void AddDeathObject(const engine::Ref<FamilyObject>& object) override {
    calls.push_back("death " + object->gameObject()->name());
    // The base only calls this method and adds no record itself; a blank one is enough for tests
    // that count them.
    m_deathObjects.push_back(std::make_shared<CreateElementBaseData>());
  }
  engine::Ref<FamilyObject> CreateBattleObject(const std::shared_ptr<CreateElementBaseData>&) override {
    if (makeNone) return nullptr;
    return engine::GameObject::Create("obj")->AddComponent<FamilyObject>();
  }
  // Runs last in AddBattleObject, so the recorded name is the final numbered one and not "obj".
  void CreateBattleObjectAfter(const engine::Ref<FamilyObject>& object,
                               const std::shared_ptr<CreateElementBaseData>&) override {
    calls.push_back("after " + object->gameObject()->name());
  }
};

class BattleObjectManagerTest : public ::testing::Test {
 protected:
  // Declared before the manager reference, as members are initialised in this order and the
  // instance is fetched with the world in place.
  engine::testing::World w;
  TestFamilyManager& m = *TestFamilyManager::Instance();

  engine::Ref<FamilyObject> Add() { return m.AddBattleObject(std::make_shared<CreateElementBaseData>()); }
  std::vector<std::string> FieldNames() const {
    std::vector<std::string> out;
    // Reads each object without a null check, so call it only when a pass has already dropped the
    // destroyed ones.
    for (const auto& o : m.GetBattleObjects()) out.push_back(o->gameObject()->name());
    return out;
  }
};

TEST_F(BattleObjectManagerTest, NamesRunOnAndAFailedCreationLeavesNoTrace) {
  auto a = Add();
  EXPECT_EQ(a->gameObject()->name(), "TestFamilyManager_0");
  EXPECT_EQ(a->AppIndex, 0);
  EXPECT_EQ(m.calls, std::vector<std::string>{"after TestFamilyManager_0"});
  m.makeNone = true;
  // The count stays at 1, so the next object still gets index 1 and the numbering has no gap.
  EXPECT_EQ(Add(), nullptr);
  EXPECT_EQ(m.CreateCount(), 1);
  m.makeNone = false;
  Add();
  auto c = Add();
  c->SetDeleteStandby(true);
  m.BeforeAction();
  // Object 2 has left, but its number is not given again: the count only grows, and the new object
  // gets 3.
  EXPECT_EQ(Add()->gameObject()->name(), "TestFamilyManager_3");
  EXPECT_EQ(FieldNames(), (std::vector<std::string>{"TestFamilyManager_0", "TestFamilyManager_1", "TestFamilyManager_3"}));
  EXPECT_EQ(a->transform()->parent()->gameObject()->name(), "TestFamilyManager");
}

TEST_F(BattleObjectManagerTest, LeaveRetireAndComeback) {
  auto a = Add();
  auto b = Add();
  auto c = Add();
  a->SetDeleteStandby(true);
  EXPECT_EQ(m.GetBattleObjects().size(), 3u);  // seen only at the next before-action pass
  m.BeforeAction();
  EXPECT_EQ(FieldNames(), (std::vector<std::string>{"TestFamilyManager_1", "TestFamilyManager_2"}));
  ASSERT_EQ(m.GetLostObjects().size(), 1u);
  EXPECT_FALSE(a->IsActiveCollider());

  m.Action();  // still playing its leave
  EXPECT_EQ(m.GetLostObjects().size(), 1u);
  a->SetDelete(true);
  // With both marks set, the next Action returns the object to the end of the field, hence the
  // order 1, 2, 0, and makes no death record.
  a->SetComeback(true);
  m.Action();
  EXPECT_TRUE(m.GetLostObjects().empty());
  EXPECT_EQ(FieldNames(), (std::vector<std::string>{"TestFamilyManager_1", "TestFamilyManager_2", "TestFamilyManager_0"}));
  EXPECT_TRUE(m.GetDeathObjects().empty());
  EXPECT_TRUE(a->IsActiveCollider());

  b->SetDeleteStandby(true);
  m.BeforeAction();
  b->SetDelete(true);
  m.Action();
  EXPECT_TRUE(b->IsLost());
  EXPECT_EQ(m.GetDeathObjects().size(), 1u);
  (void)c;
}

TEST_F(BattleObjectManagerTest, NothingIsExcludedWhileAnObjectIsLeaving) {
  EXPECT_TRUE(m.IsExcludeAllBattleObject());
  auto a = Add();
  EXPECT_FALSE(m.IsExcludeAllBattleObject());
  a->SetDeleteStandby(true);
  m.BeforeAction();
  EXPECT_TRUE(m.GetBattleObjects().empty());
  // The field is empty, but the object on the lost list still counts until Action retires it.
  EXPECT_FALSE(m.IsExcludeAllBattleObject());
  a->SetDelete(true);
  m.Action();
  EXPECT_TRUE(m.IsExcludeAllBattleObject());
}

TEST_F(BattleObjectManagerTest, LookupsFromRecordsAreRangeChecked) {
  Add();
  auto b = Add();
  EXPECT_EQ(m.GetBattleObjectByIndex(1), b);
  EXPECT_EQ(m.GetBattleObjectByName("TestFamilyManager_1"), b);
  engine::Debug::SetCapture(true);
  // With indexes 0 and 1 given, these fail in turn on a leading zero, missing digits, a trailing
  // letter, a sign, an index equal to the count, an int overflow, a foreign prefix and a leading
  // space.
  for (const std::string name :
       {"TestFamilyManager_01", "TestFamilyManager_", "TestFamilyManager_1x", "TestFamilyManager_-1", "TestFamilyManager_2",
        "TestFamilyManager_99999999999", "OtherManager_1", " TestFamilyManager_1"}) {
    engine::Debug::ClearCaptured();
    EXPECT_EQ(m.GetBattleObjectByName(name), nullptr) << name;
    EXPECT_EQ(engine::Debug::Captured().size(), 1u) << name;
  }
  // The index is turned into a name first, so -1 is refused at its minus sign and 2 because it is
  // not below the count.
  for (const int index : {-1, 2, 1000}) {
    engine::Debug::ClearCaptured();
    EXPECT_EQ(m.GetBattleObjectByIndex(index), nullptr) << index;
    EXPECT_EQ(engine::Debug::Captured().size(), 1u) << index;
  }
  engine::Debug::SetCapture(false);
}

TEST_F(BattleObjectManagerTest, TargetableViewIsReadWhenWalked) {
  auto a = Add();
  auto b = Add();
  const auto all = m.GetTargetableBattleObjects(true);
  const auto plain = m.GetTargetableBattleObjects(false);
  // Both views were made before this change and still show it, as they keep a pointer to the list
  // and test each object when read.
  b->EnableActingInvincible();
  EXPECT_EQ(all.ToList(), (std::vector<engine::Ref<FamilyObject>>{a, b}));
  EXPECT_EQ(plain.ToList(), std::vector<engine::Ref<FamilyObject>>{a});
  std::vector<BattleObject*> colliders;
  EXPECT_EQ(m.GetActiveColliderBattleObjects(colliders), std::vector<BattleObject*>{a.get()});
}

TEST_F(BattleObjectManagerTest, DestroyByEntryIdRetiresAtOnce) {
  auto a = Add();
  a->EntryId = 7;
  m.DestroyObjectByEntryId(8);
  EXPECT_EQ(m.GetBattleObjects().size(), 1u);
  EXPECT_TRUE(m.calls.size() == 1u);
  // No tick is needed: the object leaves and retires within the call, without waiting for its
  // delete mark.
  m.DestroyObjectByEntryId(7);
  EXPECT_TRUE(m.GetBattleObjects().empty());
  EXPECT_TRUE(m.GetLostObjects().empty());
  EXPECT_EQ(m.calls, (std::vector<std::string>{"after TestFamilyManager_0", "lost TestFamilyManager_0",
                                               "death TestFamilyManager_0"}));
}

TEST_F(BattleObjectManagerTest, TouchTalentsStopAtTheFirstObjectThatTakesOne) {
  auto a = Add();
  auto b = Add();
  auto c = Add();
  EXPECT_FALSE(m.RegistExeTouchTalentData({1.015f, -2.5f, 0.f}));
  // Positions become whole hundredths cut towards zero, so 1.015 gives 101. The last object sees
  // the touch because none before it took it.
  EXPECT_EQ(c->touches, (std::vector<int>{101, -250}));
  a->touches.clear(), b->touches.clear(), c->touches.clear();
  b->takesTouch = true;
  c->takesTouch = true;
  EXPECT_TRUE(m.RegistExeTouchTalentData({1.f, 2.f, 0.f}));
  EXPECT_EQ(a->touches.size(), 2u);
  EXPECT_EQ(b->touches.size(), 2u);
  EXPECT_TRUE(c->touches.empty());
}

TEST_F(BattleObjectManagerTest, APassWalksTheFieldAsItStoodAtItsStartAlsoInsideAnother) {
  std::vector<std::string> visits;
  const auto added = [&] {
    auto o = Add();
    o->visits = &visits;
    return o;
  };
  auto a = added();
  auto b = added();
  auto c = added();
  auto d = added();
  // The entry id is separate from the index: this is object 2, found by the id 3.
  c->EntryId = 3;
  a->onAction = [&] {
    added();                                    // waits for the next pass
    m.DestroyObjectByEntryId(3);                // off the field, still visited by this pass
    engine::DestroyImmediate(d->gameObject());  // gone: skipped
  };
  b->onAction = [&] {
    visits.push_back("inner");
    m.Action();
    visits.push_back("outer");
  };
  m.Action();
  const std::string n = "TestFamilyManager_";
  // The outer pass visits 0 and 1, whose hook runs a full inner pass over 0, 1 and the new 4. Back
  // outside, its own copy still holds 2, skips the destroyed 3 and does not know 4.
  EXPECT_EQ(visits, (std::vector<std::string>{n + "0", n + "1", "inner", n + "0", n + "1", n + "4", "outer", n + "2"}));
  visits.clear();
  m.Action();
  EXPECT_EQ(visits, (std::vector<std::string>{n + "0", n + "1", n + "4"}));
}

// The before-action pass asks for the next objects' fields ahead of their turn: an object gone
// or added by then is still skipped or left for the next pass.
TEST_F(BattleObjectManagerTest, TheBeforeActionPassSkipsObjectsGoneBeforeTheirTurn) {
  std::vector<std::string> visits;
  std::vector<engine::Ref<FamilyObject>> objects;
  for (int i = 0; i < 5; ++i) {
    objects.push_back(Add());
    objects.back()->visits = &visits;
  }
  // When this runs, the pass has already asked for the fields of object 2, so destroying it tests
  // that the request is not taken as proof of life.
  objects[0]->onBeforeAction = [&] {
    engine::DestroyImmediate(objects[1]->gameObject());  // the next one
    engine::DestroyImmediate(objects[2]->gameObject());  // two ahead
    Add()->visits = &visits;                             // waits for the next pass
  };
  objects[3]->onBeforeAction = [&] { engine::DestroyImmediate(objects[4]->gameObject()); };  // the last one
  m.BeforeAction();
  const std::string n = "before TestFamilyManager_";
  EXPECT_EQ(visits, (std::vector<std::string>{n + "0", n + "3"}));
  visits.clear();
  // The releases of the first pass raised the count, so this one scans, drops 1, 2 and 4, and
  // reaches the added 5.
  m.BeforeAction();
  EXPECT_EQ(visits, (std::vector<std::string>{n + "0", n + "3", n + "5"}));
}

// Leavers are taken in field order from the first one on, also when a leave changes the field;
// an object gone without leaving is dropped from the field even when none leaves.
TEST_F(BattleObjectManagerTest, LeaversAreTakenInOrderAndGoneObjectsDropped) {
  const std::string n = "TestFamilyManager_";
  std::vector<engine::Ref<FamilyObject>> o;
  for (int i = 0; i < 6; ++i) o.push_back(Add());
  engine::DestroyImmediate(o[1]->gameObject());
  m.BeforeAction();
  EXPECT_EQ(FieldNames(), (std::vector<std::string>{n + "0", n + "2", n + "3", n + "4", n + "5"}));
  // A destroyed object is only taken off the list; it does not go through the leave.
  EXPECT_TRUE(m.GetLostObjects().empty());

  m.calls.clear();
  o[2]->SetDeleteStandby(true);
  o[5]->SetDeleteStandby(true);
  // Runs inside the leave of object 2, when the pass has already copied 2, 3, 4 and 5 as the rest
  // to walk.
  m.onLost = [&] {
    engine::DestroyImmediate(o[3]->gameObject());  // after the first leaver: skipped, then dropped
    o[4]->SetDeleteStandby(true);                  // leaves in this pass, before the one behind it
    Add();                                         // added during the pass: stays
  };
  m.BeforeAction();
  EXPECT_EQ(m.calls,
            (std::vector<std::string>{"lost " + n + "2", "after " + n + "6", "lost " + n + "4", "lost " + n + "5"}));
  EXPECT_EQ(FieldNames(), (std::vector<std::string>{n + "0", n + "6"}));
  EXPECT_EQ(m.GetLostObjects().size(), 3u);
}

// A pass skips the scan for leavers while no object was marked or released since the last one:
// a marking or a release between passes, or during one after its scan, is still seen by the next.
TEST_F(BattleObjectManagerTest, LeaversAreSeenAfterPassesWithoutAny) {
  const std::string n = "TestFamilyManager_";
  std::vector<engine::Ref<FamilyObject>> o;
  for (int i = 0; i < 4; ++i) o.push_back(Add());
  // The second pass finds the mark and release counts unchanged and skips its scan.
  for (int pass = 0; pass < 2; ++pass) m.BeforeAction();
  EXPECT_EQ(FieldNames(), (std::vector<std::string>{n + "0", n + "1", n + "2", n + "3"}));

  // The mark comes after this pass's check for leavers, so object 0 stays on the field until the
  // next pass sees the higher count.
  o[3]->onBeforeAction = [&] { o[0]->SetDeleteStandby(true); };
  m.BeforeAction();
  EXPECT_EQ(FieldNames().size(), 4u);
  m.calls.clear();
  m.BeforeAction();
  EXPECT_EQ(m.calls, std::vector<std::string>{"lost " + n + "0"});
  EXPECT_EQ(FieldNames(), (std::vector<std::string>{n + "1", n + "2", n + "3"}));

  // A quiet pass first, so that only the release below can set off the next scan.
  m.BeforeAction();
  engine::DestroyImmediate(o[2]->gameObject());
  m.BeforeAction();
  EXPECT_EQ(FieldNames(), (std::vector<std::string>{n + "1", n + "3"}));

  o[1]->onBeforeAction = [&] { engine::DestroyImmediate(o[3]->gameObject()); };
  m.BeforeAction();
  // The first pass runs the hook that destroys object 3; this one drops it, which the name list
  // needs.
  m.BeforeAction();
  EXPECT_EQ(FieldNames(), std::vector<std::string>{n + "1"});

  m.BeforeAction();
  o[1]->SetDeleteStandby(true);
  m.calls.clear();
  m.BeforeAction();
  EXPECT_EQ(m.calls, std::vector<std::string>{"lost " + n + "1"});
  EXPECT_TRUE(m.GetBattleObjects().empty());
}

}  // namespace
