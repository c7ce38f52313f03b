/*
 * Turns a transition category, with an optional text or a mission target, into the command that
 * leads to a menu state. BuildStateCommand handles plain transitions; TargetBuildStateCommand
 * first tries the exact quest or event named by the target and falls back to BuildStateCommand or
 * the quest entrance when that is not open to the player. Quest, event and tutorial state is read
 * at the time of the call, so the result depends on what is unlocked and released then. A null
 * command means there is no state to go to.
 */
#include "boot/jumps/StateCommandBuilder.h"

#include <algorithm>
#include <charconv>

#include "account/mirror/UserData.h"
#include "boot/sdk/NativeApi.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/quest/QuestDataBase.h"

namespace {

using Cmd = StateCommandBuilder::Cmd;

// An event option with this text is sent to the story quests instead of an event.
constexpr const char* kPrologueEvent = "prologue_event";
constexpr const char* kDungeonAttackTutorialPage = "dungeon_attack_unlock";

// Accepts only text that is a whole decimal int. "120" gives 120 and "-5" gives -5, while "",
// "12a", " 12", "+12" and numbers too large for int give nothing.
std::optional<int> ParseDecimal(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

bool HasQuestOf(eQuestCategory category) { return !QuestDataBase::Instance()->GetQuest(category).empty(); }

// Searches all unlocked quests, so an id that does not exist counts as locked.
bool IsUnlockedQuest(int questId) {
  const std::vector<QuestData> unlocked = QuestDataBase::Instance()->GetAllUnlockedQuests();
  return std::any_of(unlocked.begin(), unlocked.end(), [questId](const QuestData& q) { return q.Id() == questId; });
}

bool HasUnlockedQuestInChapter(int chapter) {
  const std::vector<QuestData> unlocked = QuestDataBase::Instance()->GetAllUnlockedQuests();
  return std::any_of(unlocked.begin(), unlocked.end(), [chapter](const QuestData& q) { return q.Chapter() == chapter; });
}

// Starts from the chapter's own list, which may be absent; that counts as no quest.
// HasUnlockedQuestInChapter starts from the unlocked quests instead.
bool HasUnlockedReleasedQuestInChapter(int chapter) {
  const auto released = QuestDataBase::Instance()->GetDataListByChapter(chapter);
  return released && std::any_of(released->begin(), released->end(), [](const QuestData& q) { return q.IsUnlocked(); });
}

// The quest named by a mission target: the value when set, else the target text as a number.
std::optional<int> TargetQuestId(const std::string& target, int transitionValue) {
  // Zero means no value was given. With target "501", a value of 0 gives quest 501, while a value
  // of 77 gives quest 77 and the text is not read.
  if (transitionValue != 0) return transitionValue;
  return ParseDecimal(target);
}

}  // namespace

// The default covers the quest entrance as well as transitions that are not quests, so None
// doubles as "no particular category".
eQuestCategory StateCommandBuilder::ParseQuestCategory(TransitionCategory transitionCategory) {
  switch (transitionCategory) {
    case TransitionCategory::QuestStory: return eQuestCategory::StoryNormal;
    case TransitionCategory::QuestDaily: return eQuestCategory::Daily;
    case TransitionCategory::QuestEvent: return eQuestCategory::Event;
    case TransitionCategory::QuestNormalDungeon: return eQuestCategory::NormalDungeon;
    case TransitionCategory::QuestPremiumDungeon: return eQuestCategory::PremiumDungeon;
    case TransitionCategory::QuestBossChallenge: return eQuestCategory::BossChallenge;
    case TransitionCategory::QuestSpecial: return eQuestCategory::SpecialChallenge;
    case TransitionCategory::QuestDungeonAttack: return eQuestCategory::DungeonAttack;
    default: return eQuestCategory::None;
  }
}

// A category without any quest becomes None, which leads to the entrance rather than to an empty
// list.
Cmd StateCommandBuilder::BuildQuestSceneStateCmd(TransitionCategory transitionCategory, IStateCommandFactory& factory) {
  const eQuestCategory category = ParseQuestCategory(transitionCategory);
  return factory.CreateQuestStateCommand(HasQuestOf(category) ? category : eQuestCategory::None);
}

// The event's category is used only if the tag is known, the event is released and its chapter has
// an unlocked quest. Otherwise the command carries None.
Cmd StateCommandBuilder::BuildEventStateCmd(TransitionCategory transitionCategory, IStateCommandFactory& factory,
                                            const std::string& option) {
  eQuestCategory category = eQuestCategory::None;
  const cEventData* event = EventDataBase::Instance()->GetEventDataFromTag(option);
  if (event != nullptr && event->IsReleased() && HasUnlockedReleasedQuestInChapter(event->chapter)) {
    category = ParseQuestCategory(transitionCategory);
  }
  Cmd cmd = factory.CreateQuestStateCommand(category);
  // Set even when the category fell back to None, so the tag still travels with the command.
  cmd->Option = option;
  return cmd;
}

// The common fallback of the targeted transitions: a quest command with category None.
Cmd StateCommandBuilder::Entrance(IStateCommandFactory& factory) {
  return BuildStateCommand(TransitionCategory::QuestEntrance, factory, std::nullopt);
}

// Builds the command for a transition without a particular quest. What option means depends on the
// category: an event tag, a gacha id, a shop option or a URL; the other categories ignore it.
Cmd StateCommandBuilder::BuildStateCommand(TransitionCategory transitionCategory, IStateCommandFactory& factory,
                                           const std::optional<std::string>& option) {
  using AddState = HomeStateCmd::AddState;
  switch (transitionCategory) {
    case TransitionCategory::PlayerInfo: return factory.CreateHomeStateCommand(AddState::OpenProfile);
    case TransitionCategory::FriendSearch: return factory.CreateHomeStateCommand(AddState::OpenFriendSearch);
    case TransitionCategory::FriendList: return factory.CreateHomeStateCommand(AddState::OpenFriend);
    case TransitionCategory::UnitReinforce:
    case TransitionCategory::UnitEquipment: return factory.CreateUnitStateCommand();
    case TransitionCategory::QuestEntrance: return factory.CreateQuestStateCommand(eQuestCategory::None);
    case TransitionCategory::QuestStory:
    case TransitionCategory::QuestDaily:
    case TransitionCategory::QuestNormalDungeon:
    case TransitionCategory::QuestPremiumDungeon:
    case TransitionCategory::QuestBossChallenge:
    case TransitionCategory::QuestSpecial: return BuildQuestSceneStateCmd(transitionCategory, factory);
    case TransitionCategory::QuestEvent:
    case TransitionCategory::QuestDungeonAttack: {
      // A missing option becomes an empty tag and goes through the same event lookup.
      const std::string text = option.value_or("");
      if (text == kPrologueEvent) return BuildQuestSceneStateCmd(TransitionCategory::QuestStory, factory);
      return BuildEventStateCmd(transitionCategory, factory, text);
    }
    case TransitionCategory::Gacha: return factory.CreateGachaStateCommand(option.value_or(""));
    case TransitionCategory::Shop: {
      Cmd cmd = factory.CreateShopStateCommand();
      cmd->Option = option;
      return cmd;
    }
    case TransitionCategory::Story: return factory.CreateStoryStateCommand();
    case TransitionCategory::OpenUrl:
      // The opener refuses anything but https on configured hosts and the app's own schemes.
      if (option && !option->empty()) NativeApi::OpenUrl(*option);
      // Opening the URL is the whole effect, so there is no state to change to.
      return nullptr;
    default: return nullptr;
  }
}

// Resolves a mission's target from the most exact destination to the least. Apart from the gacha,
// shop and URL cases, the target is a wish: a locked or unknown one still gives a usable command.
Cmd StateCommandBuilder::TargetBuildStateCommand(const std::string& target, TransitionCategory transitionCategory,
                                                 int transitionValue, IStateCommandFactory& factory) {
  // An empty target makes it a plain transition, and transitionValue is then not used either.
  if (target.empty()) return BuildStateCommand(transitionCategory, factory, std::nullopt);
  const auto& quests = QuestDataBase::Instance();
  switch (transitionCategory) {
    case TransitionCategory::QuestStory:
    case TransitionCategory::QuestDaily:
    case TransitionCategory::QuestNormalDungeon:
    case TransitionCategory::QuestPremiumDungeon:
    case TransitionCategory::QuestBossChallenge:
    case TransitionCategory::QuestSpecial: {
      // The steps are the quest itself, its category, then the entrance. For QuestDaily with
      // target "120": if quest 120 is unlocked, the command names it; if not, but daily quests
      // exist, it names the daily category. A target that is no number, such as "abc", with value
      // 0 is treated as a plain transition.
      const std::optional<int> questId = TargetQuestId(target, transitionValue);
      if (!questId) return BuildStateCommand(transitionCategory, factory, std::nullopt);
      if (IsUnlockedQuest(*questId)) return factory.CreateQuestStateCommand(*questId, false);
      const eQuestCategory category = ParseQuestCategory(transitionCategory);
      if (HasQuestOf(category)) return factory.CreateQuestStateCommand(category);
      return Entrance(factory);
    }
    case TransitionCategory::QuestEvent: {
      const std::optional<int> questId = TargetQuestId(target, transitionValue);
      if (!questId) return Entrance(factory);
      // The quest's record leads to its chapter, and the chapter to its event, so an unknown quest
      // id stops here at the entrance.
      const QuestData quest = quests->GetDataFromId(*questId);
      if (!quest.IsValid()) return Entrance(factory);
      const cEventData* event = EventDataBase::Instance()->GetEventDataFromChapter(quest.Chapter());
      if (event == nullptr || !event->IsReleased()) return Entrance(factory);
      // An event with a portal layout is not entered at the quest itself, even when that quest is
      // unlocked. It goes on to the check below and opens through the event's tag.
      if (IsUnlockedQuest(*questId) && event->EventLayout() != eEventLayout::EventPortal) {
        return factory.CreateQuestStateCommand(*questId, false);
      }
      if (HasUnlockedQuestInChapter(quest.Chapter())) {
        // Any unlocked quest in the chapter is enough. BuildStateCommand then checks the event
        // again by its tag, and a prologue tag is turned into the story category there.
        return BuildStateCommand(TransitionCategory::QuestEvent, factory, event->tag);
      }
      return Entrance(factory);
    }
    case TransitionCategory::Gacha: return factory.CreateGachaStateCommand(target);
    case TransitionCategory::Shop:
    case TransitionCategory::OpenUrl: return BuildStateCommand(transitionCategory, factory, target);
    case TransitionCategory::QuestDungeonAttack: {
      // The target's text is not used for this category. The tutorial page must have been browsed,
      // the unlock quest cleared and an event of this type released; if one of these is missing,
      // the result is the entrance.
      const bool browsed = UserData::Instance()->TutorialPrefs.IsBrowsing(kDungeonAttackTutorialPage);
      const int unlockQuest = ExtraDefine::GetDefineData(ExtraDefine::Int::Game_AfterTutorial_DungeonAttack_UnlockQuest);
      if (browsed && quests->GetQuestClear(unlockQuest)) {
        const auto released = EventDataBase::Instance()->EnumerateReleaseEventDataList(
            [](const cEventData& e) { return e.event_type == cEventData::TypeDungeonAttack; });
        if (!released.empty()) {
          Cmd cmd = factory.CreateQuestStateCommand(eQuestCategory::DungeonAttack);
          // With several released events, the first in the enumeration's order supplies the tag.
          cmd->Option = released.front()->tag;
          return cmd;
        }
      }
      return Entrance(factory);
    }
    default: return BuildStateCommand(transitionCategory, factory, std::nullopt);
  }
}
