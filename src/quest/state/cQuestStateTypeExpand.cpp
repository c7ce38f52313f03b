/*
 * Maps quest categories to page types, and page types to a name, a prefab path and a level. Apart
 * from the event portal these are fixed switches, so a new page type needs an entry in each of
 * them. The portal path is built from data instead: the option is looked up as an event tag, and
 * the event's resource id must pass a character check before it becomes part of the path. Failures
 * on that road log an error and give an empty path, which callers have to handle.
 */
#include "quest/state/cQuestStateTypeExpand.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "masterdata/event/EventDataBase.h"

// Several categories can share a page, as both story difficulties and both dungeon kinds do. A
// category without its own case lands on Entrance, so a newly added one goes there silently until
// it is listed.
eQuestStateType cQuestCategoryExpand::GetStateType(eQuestCategory category) {
  switch (category) {
    case eQuestCategory::StoryNormal:
    case eQuestCategory::StoryHard: return eQuestStateType::Story;
    case eQuestCategory::Daily: return eQuestStateType::Daily;
    case eQuestCategory::Event: return eQuestStateType::Event;
    case eQuestCategory::BossChallenge: return eQuestStateType::BossChallenge;
    case eQuestCategory::NormalDungeon:
    case eQuestCategory::PremiumDungeon: return eQuestStateType::Dungeon;
    case eQuestCategory::SpecialChallenge: return eQuestStateType::SpecialChallenge;
    case eQuestCategory::DungeonAttack: return eQuestStateType::DungeonAttack;
    default: return eQuestStateType::Entrance;
  }
}

// The switch has no default, which lets compilers that check enum switches report a missing
// enumerator. A number cast from outside the enumeration falls through to the empty string.
std::string cQuestStateTypeExpand::GetName(eQuestStateType type) {
  switch (type) {
    case eQuestStateType::None: return "None";
    case eQuestStateType::Entrance: return "Entrance";
    case eQuestStateType::Story: return "Story";
    case eQuestStateType::Daily: return "Daily";
    case eQuestStateType::Event: return "Event";
    case eQuestStateType::BossChallenge: return "BossChallenge";
    case eQuestStateType::Dungeon: return "Dungeon";
    case eQuestStateType::SpecialChallenge: return "SpecialChallenge";
    case eQuestStateType::SubStory: return "SubStory";
    case eQuestStateType::DungeonAttack: return "DungeonAttack";
    case eQuestStateType::EventPortal: return "EventPortal";
  }
  return {};
}

// An empty id is refused too, since it would give the path "Event//event_portal.prefab". For
// example, "summer_2024" passes, while "../UI/Title" stops at its first dot.
bool cQuestStateTypeExpand::IsPlainResourceId(const std::string& resourceId) {
  if (resourceId.empty()) return false;
  for (char c : resourceId) {
    // Explicit ASCII ranges keep the result independent of the locale and of whether char is
    // signed.
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!plain) return false;
  }
  return true;
}

// The check comes before the formatting, so a refused id is never put into a path.
std::string cQuestStateTypeExpand::GetEventPortalPrefabPath(const std::string& resourceId) {
  if (!IsPlainResourceId(resourceId)) {
    engine::Debug::LogError("quest: the event resource id \"" + resourceId +
                            "\" is not a plain name; no portal page is loaded");
    return {};
  }
  return engine::text::Format("Event/{0}/event_portal.prefab", resourceId);
}

// The option matters for EventPortal alone, where it is the event's tag; the other types ignore
// it.
std::string cQuestStateTypeExpand::GetPrefabPath(eQuestStateType type, const std::string& option) {
  // Handled ahead of the switch because this path depends on the loaded event table, not on the
  // type.
  if (type == eQuestStateType::EventPortal) {
    const cEventData* event = EventDataBase::Instance()->GetEventDataFromTag(option);
    if (event == nullptr) {
      engine::Debug::LogError("quest: no event has the tag \"" + option + "\"; no portal page is loaded");
      return {};
    }
    return GetEventPortalPrefabPath(event->resource_id);
  }
  // "UI/Quest/Quest_{0}.prefab" with the type's name.
  switch (type) {
    case eQuestStateType::Entrance: return "UI/Quest/Quest_Entrance.prefab";
    case eQuestStateType::Story: return "UI/Quest/Quest_Story.prefab";
    case eQuestStateType::Daily: return "UI/Quest/Quest_Daily.prefab";
    case eQuestStateType::Event: return "UI/Quest/Quest_Event.prefab";
    case eQuestStateType::BossChallenge: return "UI/Quest/Quest_BossChallenge.prefab";
    case eQuestStateType::Dungeon: return "UI/Quest/Quest_Dungeon.prefab";
    case eQuestStateType::SpecialChallenge: return "UI/Quest/Quest_SpecialChallenge.prefab";
    case eQuestStateType::SubStory: return "UI/Quest/Quest_SubStory.prefab";
    case eQuestStateType::DungeonAttack: return "UI/Quest/Quest_DungeonAttack.prefab";
    // Reached by None and by numbers outside the enumeration; unlike the portal failures, this
    // logs nothing.
    default: return {};
  }
}

// Entrance (10) lies below SubStory (11), and both lie below the remaining pages, which share 15.
// None and unknown values give 0, lower than any real page.
int cQuestStateTypeExpand::GetHierarchy(eQuestStateType type) {
  switch (type) {
    case eQuestStateType::Entrance: return 10;
    case eQuestStateType::SubStory: return 11;
    case eQuestStateType::Story:
    case eQuestStateType::Daily:
    case eQuestStateType::Event:
    case eQuestStateType::BossChallenge:
    case eQuestStateType::Dungeon:
    case eQuestStateType::SpecialChallenge:
    case eQuestStateType::DungeonAttack:
    case eQuestStateType::EventPortal: return 15;
    default: return 0;
  }
}
