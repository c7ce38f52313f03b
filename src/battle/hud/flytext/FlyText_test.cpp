/*
 * Checks floating texts from data record to pooled instance: the template paths, the matching of
 * records, the label text, reuse through Cache, and the recycling of record memory. The
 * FlyTextTest cases run in a test world whose templates are cached by SetUp, so Creator answers
 * within the call and Make can return the instance directly. The record pool cases need no world
 * and work on the memory blocks alone.
 */
#include <gtest/gtest.h>

#include "battle/core/system/GameSceneSubjects.h"
#include "battle/core/system/GameSystem.h"
#include "battle/hud/flytext/FlyTextCreator.h"
#include "battle/hud/flytext/FlyTextTestSupport.h"
#include "battle/units/objects/FlyTextRecord.h"
#include "engine/core/Transform.h"
#include "engine/testing/World.h"

namespace {

using FlyText::Cache;
using FlyText::Creator;
using FlyText::DataBase;
using FlyText::DataDamage;
using FlyText::DataNormal;
using FlyText::DataStatus;
using FlyText::eAnimType;
using FlyText::eGiveType;
using FlyText::eSizeType;
using FlyText::eType;
using FlyText::InstanceInfo;
using Buff = FlyText::eBuffType;

std::shared_ptr<DataDamage> Damage(eSizeType size, eAnimType anim, std::string text) {
  return std::make_shared<DataDamage>(eType::Damage, anim, size, std::move(text));
}

class FlyTextTest : public ::testing::Test {
 protected:
  void SetUp() override { flytext_test::CacheTemplates(); }

  // Works only for templates that are already cached or requests that fail at once, because the
  // callback writes to locals of this call. The called flag tells a callback that handed null from
  // one that never ran.
  std::shared_ptr<InstanceInfo> Make(std::shared_ptr<const DataBase> data) {
    std::shared_ptr<InstanceInfo> out;
    bool called = false;
    Creator::Create(std::move(data), [&](std::shared_ptr<InstanceInfo> info) {
      called = true;
      out = std::move(info);
    });
    EXPECT_TRUE(called);
    return out;
  }

  engine::testing::World w;
};

TEST_F(FlyTextTest, PathsFollowTheRecordKind) {
  struct Row {
    std::shared_ptr<DataBase> data;
    const char* path;
  };
  // The rows cover each record class, a heal beside a damage, a negative buff number that stays in
  // the path as -1, and a status flag that appears by name.
  const Row rows[] = {
      {std::make_shared<DataNormal>(eType::Default, eAnimType::Down, eGiveType::Add, Buff::Normal, "+3"),
       "Battle/Btl_FlyText/Btl_FlyText_Down_Add_0.prefab"},
      {std::make_shared<DataNormal>(eType::Normal, eAnimType::Up, eGiveType::Remove, Buff::None, "x"),
       "Battle/Btl_FlyText/Btl_FlyText_Up_Remove_-1.prefab"},
      {Damage(eSizeType::Critical, eAnimType::Up, "9"), "Battle/Btl_Damage/Btl_Damage_Critical_Up.prefab"},
      {std::make_shared<DataDamage>(eType::Heal, eAnimType::Down, eSizeType::M, "4"),
       "Battle/Btl_Heal/Btl_Heal_M_Down.prefab"},
      {std::make_shared<DataStatus>(eType::Status, eAnimType::Up, 2048u), "Battle/Btl_Status/Btl_Status_Stun.prefab"},
  };
  for (const Row& row : rows) EXPECT_EQ(GetPrefabPath(*row.data), row.path);
}

TEST_F(FlyTextTest, SameTemplateDataMatchesAcrossDefaultAndNormal) {
  const DataNormal a(eType::Default, eAnimType::Up, eGiveType::Add, Buff::Buff, "a");
  const DataNormal b(eType::Normal, eAnimType::Up, eGiveType::Add, Buff::Buff, "b");
  const DataNormal c(eType::Normal, eAnimType::Up, eGiveType::Add, Buff::Debuff, "c");
  const DataDamage d(eType::Damage, eAnimType::Up, eSizeType::S, "1");
  const DataDamage h(eType::Heal, eAnimType::Up, eSizeType::S, "1");
  // Default against Normal still matches, since both kinds select the same path format and the
  // remaining fields agree.
  EXPECT_TRUE(IsSamePrefabData(a, &b));
  EXPECT_FALSE(IsSamePrefabData(a, &c));
  EXPECT_FALSE(IsSamePrefabData(a, &d));
  // Same class, size and animation: only the kind separates damage from heal here.
  EXPECT_FALSE(IsSamePrefabData(d, &h));
  EXPECT_FALSE(IsSamePrefabData(d, nullptr));
}

TEST_F(FlyTextTest, TextsGoIntoTheLabelExceptForStatus) {
  auto damage = Make(Damage(eSizeType::M, eAnimType::Up, "120"));
  ASSERT_NE(damage, nullptr);
  EXPECT_EQ(damage->Instance->transform()->Find("Number")->GetComponent<engine::Text>()->text(), "120");
  EXPECT_EQ(damage->Instance->transform()->parent(), Creator::FlyTextCanvas());
  auto status = Make(std::make_shared<DataStatus>(eType::Status, eAnimType::Up, 2048u));
  ASSERT_NE(status, nullptr);
  // A status template carries its own picture of the state, so the label keeps its initial empty
  // text.
  EXPECT_EQ(status->Instance->transform()->Find("Number")->GetComponent<engine::Text>()->text(), "");
}

TEST_F(FlyTextTest, NullDataOrAMissingTemplateHandsNull) {
  EXPECT_EQ(Make(nullptr), nullptr);
  auto odd = std::make_shared<DataStatus>(eType::Status, eAnimType::Up, 3u);  // two flags: no template
  EXPECT_EQ(Make(odd), nullptr);
  EXPECT_TRUE(w.HasLog("FlyText"));
}

TEST_F(FlyTextTest, AFinishedTextIsReusedForTheSameLookOnly) {
  auto first = Make(Damage(eSizeType::M, eAnimType::Up, "1"));
  engine::GameObject* object = first->Instance.get();
  Cache::ReturnOnEnd(first);
  EXPECT_EQ(Cache::PooledCount(), 0);  // still playing
  w.Step();                            // the test template's empty timeline has ended
  EXPECT_EQ(Cache::PooledCount(), 1);
  EXPECT_FALSE(object->activeSelf());
  // Size L does not fit the pooled M instance, so a new one is made and the pooled one stays for
  // the next M text.
  auto other = Make(Damage(eSizeType::L, eAnimType::Up, "2"));
  EXPECT_NE(other->Instance.get(), object);
  auto again = Make(Damage(eSizeType::M, eAnimType::Up, "3"));
  EXPECT_EQ(again->Instance.get(), object);
  EXPECT_EQ(again->Data()->Text, "3");
  EXPECT_EQ(Cache::PooledCount(), 0);
}

TEST_F(FlyTextTest, ThePoolKeepsThirtyAndDestroysTheNext) {
  std::vector<std::shared_ptr<InstanceInfo>> live;
  // All 31 are alive together, so no instance can be reused and the pool is offered 31 different
  // ones, one above what it keeps.
  for (int i = 0; i < 31; ++i) live.push_back(Make(Damage(eSizeType::S, eAnimType::Down, std::to_string(i))));
  for (const auto& info : live) Cache::Return(info);
  w.Step();
  EXPECT_EQ(Cache::PooledCount(), 30);
  EXPECT_EQ(live.back()->Instance, nullptr);
  EXPECT_NE(live.front()->Instance, nullptr);
}

TEST_F(FlyTextTest, AReturnDuringPlayPoolsOnce) {
  auto info = Make(Damage(eSizeType::M, eAnimType::Down, "5"));
  // Made by hand so the test can end the timeline when it likes; the handle looks for an existing
  // draw object before it creates one.
  auto timeline = TimelineDrawObject::Create(info->Instance);
  ASSERT_NE(timeline, nullptr);
  Cache::ReturnOnEnd(info);
  EXPECT_EQ(Cache::PooledCount(), 0);  // waits for the timeline
  Cache::Return(info);
  EXPECT_EQ(Cache::PooledCount(), 1);
  timeline->ActionAnimationEndCall();  // the timeline ends later: nothing more
  EXPECT_EQ(Cache::PooledCount(), 1);
  // Pending end calls run once, with the instance, when the timeline ends.
  std::shared_ptr<InstanceInfo> rented;
  // The pool holds just this one instance, so the rented handle refers to the same object and the
  // timeline above still belongs to it.
  ASSERT_TRUE(Cache::TryRent(info->Prefab, rented));
  int ends = 0;
  // A wrong instance adds 100, so a final count of 1 proves both a single run and the right
  // instance.
  rented->AddAnimationEndCall([&](const InstanceInfo& ended) { ends += ended.Instance == rented->Instance ? 1 : 100; });
  // An empty callback must be dropped on registration; calling an empty std::function would throw.
  rented->AddAnimationEndCall(nullptr);
  timeline->ActionAnimationEndCall();
  // The second end finds the calls already taken out of the list and adds nothing.
  timeline->ActionAnimationEndCall();
  EXPECT_EQ(ends, 1);
}

TEST_F(FlyTextTest, ClosingTheBattleEmptiesThePoolsAndTheNextTextGetsANewCanvas) {
  auto info = Make(Damage(eSizeType::M, eAnimType::Up, "1"));
  engine::Transform* canvas = Creator::FlyTextCanvas();
  Cache::Return(info);
  GameSceneSubjects::OnClose().Invoke();
  EXPECT_EQ(Cache::PooledCount(), 0);
  // The canvas goes away as it would with its scene, so the next text has to notice the dead
  // reference and build another.
  engine::Destroy(canvas->gameObject());
  w.Step();
  flytext_test::CacheTemplates();
  auto next = Make(Damage(eSizeType::M, eAnimType::Up, "2"));
  ASSERT_NE(next, nullptr);
  EXPECT_NE(Creator::FlyTextCanvas(), nullptr);
  EXPECT_EQ(next->Instance->transform()->parent(), Creator::FlyTextCanvas());
}

TEST(FlyTextRecordPoolTest, ADroppedRecordsMemoryServesTheNextRecordOfItsSize) {
  auto first = FlyText::MakeRecord<DataDamage>(eType::Damage, eAnimType::Up, eSizeType::M, "12");
  const void* block = first.get();
  auto live = FlyText::MakeRecord<DataDamage>(eType::Damage, eAnimType::Up, eSizeType::M, "7");
  EXPECT_NE(live.get(), block);
  std::weak_ptr<DataDamage> watcher = first;
  first.reset();
  EXPECT_TRUE(watcher.expired());
  auto held = FlyText::MakeRecord<DataDamage>(eType::Damage, eAnimType::Up, eSizeType::M, "8");
  EXPECT_NE(held.get(), block);  // a weak pointer still holds the count block, and so the memory
  // The order matters: held's block is given back first and the watched one last, and the block
  // given last is the first to be handed out again.
  held.reset();
  watcher.reset();
  // Each field differs from the first record's, so leftovers in the reused memory would show up in
  // the checks below.
  auto reused = FlyText::MakeRecord<DataDamage>(eType::Heal, eAnimType::Down, eSizeType::S, "3");
  EXPECT_EQ(reused.get(), block);
  EXPECT_EQ(reused->Type, eType::Heal);
  EXPECT_EQ(reused->Anim, eAnimType::Down);
  EXPECT_EQ(reused->Size, eSizeType::S);
  EXPECT_EQ(reused->Text, "3");
  EXPECT_EQ(live->Text, "7");
}

TEST(FlyTextRecordPoolTest, OnlyABoundedNumberOfBlocksIsKept) {
  using Blocks = FlyText::RecordBlocks<1000>;  // a size no record has
  std::vector<void*> blocks;
  // Ten more than the limit are taken, and none is returned yet, so the count of kept blocks stays
  // 0.
  for (int i = 0; i < Blocks::KeepLimit + 10; ++i) blocks.push_back(Blocks::Take());
  EXPECT_EQ(Blocks::Kept(), 0);
  for (void* b : blocks) Blocks::Give(b);
  EXPECT_EQ(Blocks::Kept(), Blocks::KeepLimit);
  // The kept ones are handed out again, the last given first.
  void* again = Blocks::Take();
  // Blocks 0 to KeepLimit - 1 filled the store and the last ten were turned away, which makes this
  // index the most recent one kept.
  EXPECT_EQ(again, blocks[Blocks::KeepLimit - 1]);
  EXPECT_EQ(Blocks::Kept(), Blocks::KeepLimit - 1);
  Blocks::Give(again);
}

}  // namespace
