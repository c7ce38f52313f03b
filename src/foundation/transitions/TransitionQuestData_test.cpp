#include <gtest/gtest.h>

#include <memory>

#include "account/mirror/UserData.h"
#include "boot/BootTestSupport.h"
#include "boot/jumps/StateCommandKinds.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "foundation/transitions/ItemTransionQuestData.h"
#include "foundation/transitions/UniqueWeaponTransionQuestData.h"
#include "foundation/transitions/UnitEquipTransionQuestData.h"

using namespace boot_test;

namespace {

using UW = UniqueWeaponTransionQuestData;

// Each invalid row spoils one field of a valid record, so a failure points at a single condition.
// The unit list needs no unit id, while the unit detail does.
TEST(TransitionQuestDataTest, ValidityOfEachKind) {
  struct Case {
    const char* name;
    std::shared_ptr<BaseTransitionQuestData> record;
    bool valid;
  };
  const Case cases[] = {
      {"item", std::make_shared<ItemTransionQuestData>(10, 2, "item.ore"), true},
      {"item without a tab", std::make_shared<ItemTransionQuestData>(10, -1, "item.ore"), false},
      {"item without an id", std::make_shared<ItemTransionQuestData>(10, 2, ""), false},
      {"item without a quest", std::make_shared<ItemTransionQuestData>(0, 2, "item.ore"), false},
      {"detail", std::make_shared<UW>(UW::CreateUnitDetail(10, 4, "item.core", 7)), true},
      {"detail without a unit", std::make_shared<UW>(UW::CreateUnitDetail(10, 4, "item.core", 0)), false},
      {"list", std::make_shared<UW>(UW::CreateUnitList(10, 4, "item.core")), true},
      {"list without a material", std::make_shared<UW>(UW::CreateUnitList(10, 4, "")), false},
      {"list without a weapon", std::make_shared<UW>(UW::CreateUnitList(10, 0, "item.core")), false},
  };
  // The row's name is printed on failure, since the rows share this one check.
  for (const Case& c : cases) EXPECT_EQ(c.record->IsValid(), c.valid) << c.name;

  // The list factory takes no unit and stores 0.
  EXPECT_EQ(UW::CreateUnitList(10, 4, "item.core").UnitInvId, 0);
  EXPECT_FALSE(UnitEquipTransionQuestData().AnyTransitionUnit()) << "the empty record";
  // Absence is marked by -1 for the slot but by 0 for the quest and unit ids, so slot 0 must pass.
  EXPECT_TRUE(UnitEquipTransionQuestData(10, 5, 0).AnyTransitionUnit()) << "slot 0 is a slot";
  EXPECT_FALSE(UnitEquipTransionQuestData(10, 0, 0).AnyTransitionUnit());
}

// Brings the world to a settled Home scene before each test. The asserts stop a test here if the
// move fails, before the scene reference is used.
class TransitionCallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.changer->MoveScene(SceneType::Home, std::vector<std::string>{});
    ASSERT_TRUE(w.SettleMove());
    scene = FindScene("Home");
    ASSERT_NE(scene, nullptr);
  }
  SceneWorld w;
  engine::Ref<RecordingScene> scene;
};

TEST_F(TransitionCallTest, AnItemJumpGoesToTheSubMenuThenTheItemPage) {
  EXPECT_TRUE(ItemTransionQuestData(10, 3, "item.ore").CallTransition());
  ASSERT_EQ(scene->calls.size(), 1u);
  auto cmd = std::dynamic_pointer_cast<OtherMultiStateCmd>(scene->calls[0]);
  // The cast gives null for another command type, so this assert guards the reads below.
  ASSERT_NE(cmd, nullptr);
  EXPECT_EQ(cmd->State, eHomeStateData::Menu);
  ASSERT_EQ(cmd->m_cmds.size(), 2u);
  // The order matters: the sub-menu comes first and carries no argument, then the item page gets
  // tab 3 and the item to open.
  EXPECT_EQ(cmd->m_cmds[0].first, OtherStateCmd::MainState::SubMenu);
  EXPECT_EQ(cmd->m_cmds[0].second, nullptr);
  EXPECT_EQ(cmd->m_cmds[1].first, OtherStateCmd::MainState::Item);
  ASSERT_NE(cmd->m_cmds[1].second, nullptr);
  EXPECT_EQ(cmd->m_cmds[1].second->DefaultState, 3);
  EXPECT_EQ(cmd->m_cmds[1].second->OpenItemId, "item.ore");
}

TEST_F(TransitionCallTest, AUniqueWeaponJumpOpensTheCreationAtTheListOrTheUnit) {
  EXPECT_TRUE(UW::CreateUnitList(10, 4, "item.core").CallTransition());
  // Both jumps report true, although the second one finds no unit to show.
  EXPECT_TRUE(UW::CreateUnitDetail(10, 4, "item.core", 7).CallTransition());
  ASSERT_EQ(scene->calls.size(), 2u);
  auto list = std::dynamic_pointer_cast<UnitStateCmd>(scene->calls[0]);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->m_key, UnitStateCmd::Key::None);
  EXPECT_EQ(list->m_uniqueWeaponId, 4);
  EXPECT_EQ(list->m_uniqueWeaponMaterialId, "item.core");
  EXPECT_FALSE(list->m_openDetail);
  // -1 means that no equipment slot is asked for.
  EXPECT_EQ(list->m_equipSlotId, -1);
  auto detail = std::dynamic_pointer_cast<UnitStateCmd>(scene->calls[1]);
  ASSERT_NE(detail, nullptr);
  // The unit is not owned here, so the factory builds none and no detail can open.
  EXPECT_EQ(detail->m_data, nullptr);
  EXPECT_FALSE(detail->m_openDetail);
}

// The record holds quest 10, unit 5 and slot 2; the slot reaches the command unchanged, and the
// Equipment key tells it from a unique-weapon jump.
TEST_F(TransitionCallTest, AnEquipmentJumpOpensTheSlotWithTheDetail) {
  EXPECT_TRUE(UnitEquipTransionQuestData(10, 5, 2).CallTransition());
  ASSERT_EQ(scene->calls.size(), 1u);
  auto cmd = std::dynamic_pointer_cast<UnitStateCmd>(scene->calls[0]);
  ASSERT_NE(cmd, nullptr);
  EXPECT_EQ(cmd->m_key, UnitStateCmd::Key::Equipment);
  EXPECT_EQ(cmd->m_equipSlotId, 2);
  EXPECT_TRUE(cmd->m_openDetail);
}

TEST_F(TransitionCallTest, WithBothRecordsTheBackActionFollowsTheEquipmentAndClearsBoth) {
  engine::Settings::SetCurrent(
      engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
  UserData& user = *UserData::Instance();
  user.SaveUnitEquipTransQuest(11, 5, 1);
  // A unique-weapon record leaves the saved equipment record in place.
  EXPECT_TRUE(user.SaveUniqueWeaponTransQuestFromUnitState(11, 4, "item.core", 0));
  // Both records must be pending for quest 11 at this point, or the order checked below would
  // prove nothing.
  ASSERT_TRUE(user.IsUnitEquipTransQuest(11));
  ASSERT_NE(user.TransitionQuestData(), nullptr);

  auto back = user.GetTransQuestBackAction();
  ASSERT_TRUE(back);
  back();
  // One command for two records: the unique-weapon jump is dropped, not sent after the equipment
  // jump.
  ASSERT_EQ(scene->calls.size(), 1u);
  auto cmd = std::dynamic_pointer_cast<UnitStateCmd>(scene->calls[0]);
  ASSERT_NE(cmd, nullptr);
  EXPECT_EQ(cmd->m_key, UnitStateCmd::Key::Equipment) << "the equipment record goes first";
  EXPECT_FALSE(user.HasTransQuestData());
  EXPECT_EQ(user.TransitionQuestData(), nullptr);
  // The equipment record also lives in a save file, so clearing it in memory alone would let the
  // finished jump come back on a later load.
  UnitEquipTransionQuestData stored;
  EXPECT_FALSE(user.TryLoadUnitEquipTransQuest(stored));
  EXPECT_EQ(stored.m_equipSlotId, -1) << "the empty record is saved";
}

}  // namespace
