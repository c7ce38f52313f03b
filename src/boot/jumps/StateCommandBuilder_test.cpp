/*
 * Checks how a transition category with an option, or a mission target with a value, turns into a
 * menu-state command, an address handed to the opener, or nothing. Tests that need quests or
 * events fill the fixture's tables first and then call Load(), and build only after that. The
 * builder returns the base command type, so the helpers cast it down to reach the fields of a
 * kind. A quest command with category None is a real command and differs from a null one, and
 * several tests rest on that difference.
 */
#include "boot/jumps/StateCommandBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/platform/Browser.h"
#include "masterdata/quest/QuestTestSupport.h"

namespace {

// As throws on a wrong kind because its callers dereference the result at once. CategoryOf and
// QuestIdOf return -1 instead, so a mismatch shows up in the caller's EXPECT_EQ and the test goes
// on.
class StateCommandBuilderTest : public quest_test::QuestWorld {
 protected:
  // The command as its kind; the test stops at the first wrong kind.
  template <class T>
  static const T* As(const StateCommandBuilder::Cmd& cmd) {
    // A null command gives a null pointer here too, so a missing command ends in the same throw as
    // a wrong kind.
    const T* typed = dynamic_cast<const T*>(cmd.get());
    if (typed == nullptr) throw std::runtime_error("wrong command kind");
    return typed;
  }
  static eQuestCategory CategoryOf(const StateCommandBuilder::Cmd& cmd) {
    auto* quest = dynamic_cast<const QuestStateCmd*>(cmd.get());
    return quest != nullptr ? quest->m_questCategory : static_cast<eQuestCategory>(-1);
  }
  // Keeps -1 for "not a quest command", since 0 is the id a quest command has when it was built
  // from a category.
  static int QuestIdOf(const StateCommandBuilder::Cmd& cmd) {
    auto* quest = dynamic_cast<const QuestStateCmd*>(cmd.get());
    return quest != nullptr ? quest->m_questId : -1;
  }

  // The builder takes the factory by reference; googletest makes a new fixture for each test, so
  // no factory is shared between tests.
  StateCommandFactory factory;
};

TEST_F(StateCommandBuilderTest, PrologueEventGoesToStoryQuestsWhenThereAreAny) {
  Load();
  auto none = StateCommandBuilder::BuildStateCommand(TransitionCategory::QuestEvent, factory, "prologue_event");
  EXPECT_EQ(CategoryOf(none), eQuestCategory::None);
  // The same option is built twice, before and after this row is loaded, so the changed category
  // comes from the table alone.
  quests.table = {Quest(100, eQuestCategory::StoryNormal)};
  Load();
  auto story = StateCommandBuilder::BuildStateCommand(TransitionCategory::QuestEvent, factory, "prologue_event");
  EXPECT_EQ(CategoryOf(story), eQuestCategory::StoryNormal);
  EXPECT_EQ(story->State, eHomeStateData::Quest);
}

TEST_F(StateCommandBuilderTest, EventTagOpensTheEventOnlyWhileItRuns) {
  quests.table = {Quest(500, eQuestCategory::Event, 50)};
  // The 50 here matches the last argument of quest 500, which ties that quest to this event.
  cEventData open = Event(1, 50);
  open.tag = "summer";
  cEventData closed = Event(2, 60);
  closed.tag = "winter";
  // The test counts this time as already past: the tag still names an event, but one that is no
  // longer running.
  closed.close_time = "2024-01-01 00:00:00";
  events.table = {open, closed};
  Load();
  auto running = StateCommandBuilder::BuildStateCommand(TransitionCategory::QuestEvent, factory, "summer");
  EXPECT_EQ(CategoryOf(running), eQuestCategory::Event);
  EXPECT_EQ(running->Option, "summer");
  auto over = StateCommandBuilder::BuildStateCommand(TransitionCategory::QuestEvent, factory, "winter");
  EXPECT_EQ(CategoryOf(over), eQuestCategory::None);
  EXPECT_EQ(over->Option, "winter") << "the tag stays with the command";
  // A tag that no event carries still makes a quest command with category None, here under a
  // second category.
  auto unknown = StateCommandBuilder::BuildStateCommand(TransitionCategory::QuestDungeonAttack, factory, "nothing");
  EXPECT_EQ(CategoryOf(unknown), eQuestCategory::None);
}

TEST_F(StateCommandBuilderTest, CategoriesWithoutACommand) {
  Load();
  // The option "x" is passed each time to show that having an option does not by itself produce a
  // command. The last entry is cast from a plain number, so a value given without an enumerator
  // name is covered as well.
  for (TransitionCategory c :
       {TransitionCategory::None, TransitionCategory::UnitOrganization, TransitionCategory::MissionNormal,
        TransitionCategory::MissionDaily, TransitionCategory::MissionWeekly, TransitionCategory::MissionEvent,
        static_cast<TransitionCategory>(99)}) {
    EXPECT_EQ(StateCommandBuilder::BuildStateCommand(c, factory, "x"), nullptr) << static_cast<int>(c);
  }
}

TEST_F(StateCommandBuilderTest, PlainCategoriesMakeTheirStateCommands) {
  Load();
  auto profile = StateCommandBuilder::BuildStateCommand(TransitionCategory::PlayerInfo, factory, std::nullopt);
  EXPECT_EQ(As<HomeStateCmd>(profile)->m_addState, HomeStateCmd::AddState::OpenProfile);
  auto friends = StateCommandBuilder::BuildStateCommand(TransitionCategory::FriendList, factory, std::nullopt);
  EXPECT_EQ(As<HomeStateCmd>(friends)->m_addState, HomeStateCmd::AddState::OpenFriend);
  auto unit = StateCommandBuilder::BuildStateCommand(TransitionCategory::UnitEquipment, factory, std::nullopt);
  // -1 is the default of m_equipSlotId: the unit menu opens with no slot selected.
  EXPECT_EQ(As<UnitStateCmd>(unit)->m_equipSlotId, -1);
  auto gacha = StateCommandBuilder::BuildStateCommand(TransitionCategory::Gacha, factory, "gacha.7");
  EXPECT_EQ(As<GachaStateCmd>(gacha)->m_gachaId, "gacha.7");
  auto shop = StateCommandBuilder::BuildStateCommand(TransitionCategory::Shop, factory, "tab3");
  // State and Option belong to the base command, so the shop is checked without a cast; the gacha
  // option above lands in the kind's own m_gachaId.
  EXPECT_EQ(shop->State, eHomeStateData::Shop);
  EXPECT_EQ(shop->Option, "tab3");
  auto story = StateCommandBuilder::BuildStateCommand(TransitionCategory::Story, factory, std::nullopt);
  // Target 0 and the Unit tab are what the default StoryStateCmd constructor passes on.
  EXPECT_EQ(As<StoryStateCmd>(story)->StoryTargetId, 0);
  EXPECT_EQ(As<StoryStateCmd>(story)->m_mainState, StoryStateType::MainState::Unit);
  auto entrance = StateCommandBuilder::BuildStateCommand(TransitionCategory::QuestEntrance, factory, std::nullopt);
  EXPECT_EQ(CategoryOf(entrance), eQuestCategory::None);
}

TEST_F(StateCommandBuilderTest, OpenUrlGoesThroughTheOpenerAndMakesNoCommand) {
  Load();
  // Opened() and Refused() are static and may already hold entries from other tests, so sizes are
  // compared with the ones taken just before.
  const auto openedBefore = engine::platform::Browser::Opened().size();
  EXPECT_EQ(StateCommandBuilder::BuildStateCommand(TransitionCategory::OpenUrl, factory, ""), nullptr);
  EXPECT_EQ(engine::platform::Browser::Opened().size(), openedBefore) << "an empty option opens nothing";
  // Taken after the empty option was tried, so the one extra refusal below can come only from the
  // http address.
  const auto refusedBefore = engine::platform::Browser::Refused().size();
  EXPECT_EQ(
      StateCommandBuilder::TargetBuildStateCommand("http://elsewhere.example/x", TransitionCategory::OpenUrl, 0, factory),
      nullptr);
  EXPECT_EQ(engine::platform::Browser::Refused().size(), refusedBefore + 1) << "plain http is refused";
}

// A non-zero value is the quest id. With value 0 the text is read as the id, and if it names no
// loaded quest the command falls back to the category's list.
TEST_F(StateCommandBuilderTest, MissionTargetsNameAQuestByValueOrText) {
  quests.table = {Quest(12345, eQuestCategory::Daily), Quest(678, eQuestCategory::Daily)};
  Load();
  EXPECT_EQ(QuestIdOf(StateCommandBuilder::TargetBuildStateCommand("12345", TransitionCategory::QuestDaily, 0, factory)),
            12345);
  // Both numbers name loaded quests, so 678 shows that the value is preferred, not merely that
  // 12345 was not found.
  EXPECT_EQ(QuestIdOf(StateCommandBuilder::TargetBuildStateCommand("12345", TransitionCategory::QuestDaily, 678, factory)),
            678);
  EXPECT_EQ(QuestIdOf(StateCommandBuilder::TargetBuildStateCommand("abc", TransitionCategory::QuestDaily, 678, factory)),
            678)
      << "a value wins whatever the text";
  auto text = StateCommandBuilder::TargetBuildStateCommand("abc", TransitionCategory::QuestDaily, 0, factory);
  EXPECT_EQ(CategoryOf(text), eQuestCategory::Daily);
  // 999 reads as a number but is not in the table, so it ends like "abc" above: category Daily
  // without that id.
  auto missing = StateCommandBuilder::TargetBuildStateCommand("999", TransitionCategory::QuestDaily, 0, factory);
  EXPECT_EQ(CategoryOf(missing), eQuestCategory::Daily) << "not unlocked: the category list";
  // An empty target still yields a gacha command, with an empty id.
  auto empty = StateCommandBuilder::TargetBuildStateCommand("", TransitionCategory::Gacha, 0, factory);
  EXPECT_EQ(As<GachaStateCmd>(empty)->m_gachaId, "");
}

TEST_F(StateCommandBuilderTest, EventMissionTargetsFallBackToTheEntrance) {
  // Quest 500 belongs to 50 and quest 600 to 60; the events below carry the same numbers, 60 being
  // the one with the portal layout.
  quests.table = {Quest(500, eQuestCategory::Event, 50), Quest(600, eQuestCategory::Event, 60)};
  cEventData portal = Event(1, 60);
  portal.tag = "portal";
  portal.layout = static_cast<int>(eEventLayout::EventPortal);
  events.table = {Event(2, 50), portal};
  Load();
  auto text = StateCommandBuilder::TargetBuildStateCommand("not-a-number", TransitionCategory::QuestEvent, 0, factory);
  EXPECT_EQ(CategoryOf(text), eQuestCategory::None);
  // 0 rather than -1 proves that this is a quest command made from a category, not a null one.
  EXPECT_EQ(QuestIdOf(text), 0);
  EXPECT_EQ(QuestIdOf(StateCommandBuilder::TargetBuildStateCommand("500", TransitionCategory::QuestEvent, 0, factory)), 500);
  // Traced: target 600 finds the quest, its 60 leads to the portal event, and that event's tag
  // becomes the Option, where target 500 kept its quest id.
  auto viaPortal = StateCommandBuilder::TargetBuildStateCommand("600", TransitionCategory::QuestEvent, 0, factory);
  EXPECT_EQ(CategoryOf(viaPortal), eQuestCategory::Event) << "a portal event opens through its tag";
  EXPECT_EQ(viaPortal->Option, "portal");
}

TEST_F(StateCommandBuilderTest, DungeonAttackTargetNeedsTheTutorialAndARunningEvent) {
  // No event row is added for 90, and the text target comes with value 0; the expected result is
  // the entrance, category None.
  quests.table = {Quest(900, eQuestCategory::DungeonAttack, 90)};
  Load();
  auto locked = StateCommandBuilder::TargetBuildStateCommand("x", TransitionCategory::QuestDungeonAttack, 0, factory);
  EXPECT_EQ(CategoryOf(locked), eQuestCategory::None);
}

}  // namespace
