/*
 * Builds the quest page of one event as a coroutine, so that templates can load over several
 * frames. An event row is chosen first, and from it come the strategy, the help id and the
 * template names; then the content with its list view, the quests, the starting selection and last
 * the event's back screen are put in place. The order matters, since the list view exists only
 * once the content is placed and the selection needs both list and strategy. The page can close
 * during a wait, so it is tested again after a wait before it is touched. Later refreshes reuse
 * the event row and list view that the set-up left behind.
 */
#include "quest/pages/event/cQuestStatePageEvent.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/quest/QuestDataBase.h"
#include "masterdata/tables/HelpWindowDataBase.h"
#include "quest/pages/QuestPageSetupRunner.h"
#include "quest/pages/event/EventBackBase.h"
#include "quest/pages/event/QuestStatePageEventContent.h"
#include "quest/state/cQuestStateTypeExpand.h"
#include "ui/pages/UiNeighbourServices.h"
#include "ui/pages/cPageTemplateLoader.h"

namespace {

// Loads a template; *out stays none when it does not load.
engine::Routine EventPageLoadTemplate(std::string path, std::shared_ptr<ResourcePtr<engine::Template>> out) {
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("quest: no resource loader for " + path);
    co_return;
  }
  // The flag and the result live on the heap because the callback may run after this frame has
  // gone. The wait ends on either the callback or the end of the load, so a load that finishes
  // without calling back cannot hold the page up; *out is then still none.
  auto done = std::make_shared<bool>(false);
  engine::RoutineHandle load = loader->LoadAssetAsync<engine::Template>(
      path, GeneralResourceLoader::Callback<engine::Template>([done, out](ResourcePtr<engine::Template> t) {
        *out = std::move(t);
        *done = true;
      }));
  while (!*done && load.IsRunning()) co_yield nullptr;
}

// Loads a built-in screen template; *out stays none when there is none.
engine::Routine EventPageLoadScreen(std::string path, std::shared_ptr<std::shared_ptr<const engine::Template>> out) {
  auto done = std::make_shared<bool>(false);
  const cPageTemplateLoader::Callback deliver = [done, out](std::shared_ptr<const engine::Template> t) {
    *out = std::move(t);
    *done = true;
  };
  // A template already in stock ends the routine here without waiting; otherwise the same callback
  // is handed to the full load.
  if (cPageTemplateLoader::TryFromStock(path, deliver)) co_return;
  co_yield cPageTemplateLoader::Load(path, deliver);
}

// The event chapter's quests in the lookup's order.
std::vector<QuestData> EventPageChapterQuests(int chapter) {
  // Callers depend on this order: for chapter 71 the list is 7103, 7102, 7101, so back() in
  // RefreshQuestList is the lowest id there.
  return QuestDataBase::Instance()->GetQuest(eQuestCategory::Event,
                                             [chapter](const cQuestData& row) { return row.Chapter() == chapter; });
}

// Compares ids position by position, and lists of different length are unequal. A changed order
// counts as a change, but new data behind the same ids does not.
bool EventPageSameIds(const std::vector<QuestData>& a, const std::vector<QuestData>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const QuestData& x, const QuestData& y) { return x.Id() == y.Id(); });
}

}  // namespace

void cQuestStatePageEvent::OnCloned(const engine::CloneMap& map) {
  cQuestStatePageBase::OnCloned(map);
  m_main = map(m_main);
  m_right = map(m_right);
  m_bgObject = map(m_bgObject);
}

void cQuestStatePageEvent::OnDestroy() {
  // The strategy is disposed before the base tears the page down. It is null when no event was
  // ever found.
  if (strategy != nullptr) strategy->Dispose();
  cQuestStatePageBase::OnDestroy();
}

// False means the press was not handled here. That is the answer until Load has placed a back
// screen, and for good when the event has none.
bool cQuestStatePageEvent::ActBackButton() { return eventBack != nullptr && eventBack->ActBackButton(); }

engine::Ref<cQuestContent> cQuestStatePageEvent::GetQuestScrollCustomContent(const QuestData& data) {
  return strategy != nullptr ? strategy->GetQuestScrollCustomContent(data) : nullptr;
}

std::string cQuestStatePageEvent::EventBackPath(const std::string& resourceId) {
  // The id becomes a folder name in the path, so one such as "../secret" or "a/b" would point
  // outside the event's own folder. The empty result makes Load stop before the back screen, with
  // content and quests already in place.
  if (!cQuestStateTypeExpand::IsPlainResourceId(resourceId)) {
    engine::Debug::LogError("quest: the event resource id \"" + resourceId +
                            "\" is not a plain name; no back screen is loaded");
    return {};
  }
  return "Event/" + resourceId + "/event_back.prefab";
}

// The result points into the database's table, so copy the row before waiting on anything.
const cEventData* cQuestStatePageEvent::GetEventData(int chapterId) const {
  const EventDataBase& events = *EventDataBase::Instance();
  const std::shared_ptr<const cEventDataTable>& table = events.GetEventDataTable();
  const std::size_t count = table != nullptr ? table->table.size() : 0;
  engine::Debug::Log("event:" + std::to_string(count));
  if (count == 0) return nullptr;
  const auto first = [&](auto pred) -> const cEventData* {
    for (const cEventData& row : table->table)
      if (pred(row)) return &row;
    return nullptr;
  };
  // A set tag decides alone: one that matches no row gives null and does not fall back to the
  // chapter. With tag "train" and chapter 72 the result is event 71.
  if (!m_tag.empty()) return first([this](const cEventData& row) { return row.tag == m_tag; });
  if (chapterId != 0) return first([chapterId](const cEventData& row) { return row.chapter == chapterId; });
  return first([](const cEventData& row) { return row.tag == "welcome_event"; });
}

void cQuestStatePageEvent::Setup(int chapterId, int questId, engine::Ref<cHeader> header) {
  std::optional<engine::Routine> routine = SetupAsync(chapterId, questId, std::move(header));
  if (routine) m_setupAsyncRunner = RunQuestPageSetup(std::move(*routine), *this);
}

std::optional<engine::Routine> cQuestStatePageEvent::SetupAsync(int chapterId, int questId, engine::Ref<cHeader>) {
  // The routine is static and holds a Ref instead of a bare this, so it can notice after a wait
  // that the page has been destroyed.
  return SetupRoutine(engine::Ref<cQuestStatePageEvent>(this), chapterId, questId);
}

engine::Routine cQuestStatePageEvent::SetupRoutine(engine::Ref<cQuestStatePageEvent> self, int chapterId, int questId) {
  if (self == nullptr) co_return;
  // 1.
  const cEventData* found = self->GetEventData(chapterId);
  // Without an event the routine ends normally: the page stays empty and no set-up error is
  // recorded.
  if (found == nullptr) co_return;
  self->eventData = *found;
  const cEventData event = *found;
  // 2.
  self->strategy = MakeQuestStateEventStrategy(event);
  // 3.
  const cQuestStatePageEventResourceSelector::ResourceInfo info = cQuestStatePageEventResourceSelector().Select(event.id);
  const std::shared_ptr<HelpWindowDataBase>& helps = HelpWindowDataBase::Instance();
  // An id missing from the help table is not set, so the page keeps the help id it had.
  if (info.HelpId && helps != nullptr && helps->ContainsKey(*info.HelpId)) self->SetHelpId(*info.HelpId);
  self->questDetailPrefabName = info.QuestDetailPrefabName;
  // 4.
  co_yield Load(self, event, questId, info.ContentPrefabName);
  if (!IsAlive(self)) co_return;
  // 5.
  self->AddFinishOpenFunction([self] {
    if (IsAlive(self)) self->AfterTutorialAction();
  });
}

engine::Routine cQuestStatePageEvent::Load(engine::Ref<cQuestStatePageEvent> self, cEventData data, int questId,
                                           std::string contentPrefabName) {
  if (self == nullptr) co_return;
  // 1.
  std::shared_ptr<cQuestStateEventStrategy> strategy = self->strategy;
  // The local shared_ptr keeps the strategy alive during the wait, whatever happens to the page.
  // Loading first also means that SelectQuest below runs after the strategy's own load has ended.
  if (strategy != nullptr) co_yield strategy->LoadAsync(data, questId);
  if (!IsAlive(self)) co_return;
  // 2.
  // The content templates are screens of the client's own resources.
  auto content = std::make_shared<std::shared_ptr<const engine::Template>>();
  co_yield EventPageLoadScreen(contentPrefabName, content);
  if (!IsAlive(self)) co_return;
  if (*content != nullptr) {
    engine::Ref<engine::GameObject> placed = (*content)->Instantiate(self->m_right.get());
    // Only this branch sets m_scrollView. If the template is missing or has no event content, the
    // set-up goes on and the steps that need the list view skip it.
    if (IQuestStatePageEventContent* part = FindQuestStatePageEventContent(placed.get())) {
      part->Setup(data.id);
      self->m_scrollView = part->GetQuestViewController();
    } else {
      engine::Debug::LogError("quest: " + contentPrefabName + " has no event content");
    }
  }
  // 3.
  const bool subStory =
      EventDataBase::Instance()->IsSubStoryEvent(data.id) && TutorialManager::Instance()->IsSubStoryUnlocked();
  self->questStateOnBackAction = subStory ? eQuestStateType::SubStory : eQuestStateType::Entrance;
  // 4.
  self->placementData = std::make_shared<QuestViewController::AddInfo>();
  self->m_quests = EventPageChapterQuests(data.chapter);
  self->placementData->QuestDataArray = self->m_quests;
  engine::Debug::Log("chapter:" + std::to_string(data.chapter) + " " + std::to_string(self->m_quests.size()));
  // 5.
  self->m_selectedQuest.reset();
  // A requested quest is selected only if it belongs to this chapter. An unknown id leaves nothing
  // selected, and the strategy is asked only when the id is 0.
  if (questId != 0) {
    for (const QuestData& quest : self->m_quests)
      if (quest.Id() == questId) self->m_selectedQuest = quest;
  } else if (strategy != nullptr) {
    self->m_selectedQuest = strategy->SelectQuest(data, self->m_quests);
  }
  // 6.
  self->PlacementQuestIcon(self->placementData);
  if (self->m_scrollView != nullptr && self->m_selectedQuest) self->m_scrollView->Select(*self->m_selectedQuest);
  // 7.
  std::string path = EventBackPath(data.resource_id);
  if (path.empty()) co_return;
  engine::Debug::Log("quest: event back " + path);
  path = GeneralResourceLoader::GetResourceChangePath(path);
  auto back = std::make_shared<ResourcePtr<engine::Template>>();
  co_yield EventPageLoadTemplate(path, back);
  if (!IsAlive(self) || *back == nullptr) co_return;
  engine::Ref<engine::GameObject> placed = (*back)->Instantiate(self->m_main.get());
  engine::Ref<EventBackBase> screen = placed != nullptr ? placed->GetComponentInChildren<EventBackBase>(true) : nullptr;
  if (screen == nullptr) co_return;
  screen->Setup(data.id, data.chapter, self);
  // Stored before the screen's own set-up has run, so the back button already reaches it while it
  // is still loading.
  self->eventBack = screen;
  // 8.
  std::shared_ptr<CoroutineRunner> runner = screen->SetupAsyncRunner();
  if (runner == nullptr) co_return;
  // Polled frame by frame so that a destroyed page ends the wait. A page that is merely closing
  // keeps waiting, and an error from the back screen is still recorded.
  while (runner->IsRunning()) {
    co_yield nullptr;
    if (self == nullptr) co_return;
  }
  if (std::exception_ptr error = screen != nullptr ? screen->SetupError() : nullptr) {
    // Kept as OnSetupFail keeps it; this routine is the set-up runner and ends by itself.
    self->m_setupError = error;
  }
}

void cQuestStatePageEvent::RefreshQuestList() {
  if (!eventData) return;
  std::vector<QuestData> quests = EventPageChapterQuests(eventData->chapter);
  if (EventPageSameIds(quests, m_quests)) return;
  m_quests = std::move(quests);
  // The event row is stored before Load creates the placement data, so a refresh during loading
  // can find none yet.
  if (placementData == nullptr) placementData = std::make_shared<QuestViewController::AddInfo>();
  placementData->QuestDataArray = m_quests;
  std::optional<QuestData> selected;
  // The list view knows what the player has picked since the set-up, so its selection is followed
  // by id into the new rows. If 7103 is selected and 7104 arrives, 7103 stays; if the selected
  // quest has gone, nothing is selected. With no selection at all the last quest is taken.
  const std::optional<QuestData> current = m_scrollView != nullptr ? m_scrollView->GetSelectedData() : std::nullopt;
  if (current) {
    for (const QuestData& quest : m_quests)
      if (quest.Id() == current->Id()) selected = quest;
  } else if (!m_quests.empty()) {
    selected = m_quests.back();
  }
  m_selectedQuest = selected;
  if (m_scrollView == nullptr) return;
  m_scrollView->SetData(placementData);
  if (selected) m_scrollView->Select(*selected);
}

void cQuestStatePageEvent::SetBgObj(engine::Ref<engine::GameObject> object) {
  if (object == nullptr || m_bgObject == nullptr) return;
  // Counting down keeps the remaining indexes valid even if a child leaves the list as soon as it
  // is destroyed.
  for (int i = m_bgObject->childCount() - 1; i >= 0; --i) engine::Destroy(m_bgObject->GetChild(i)->gameObject());
  engine::Instantiate(object, m_bgObject.get());
}

void cQuestStatePageEvent::AfterTutorialAction() {
  engine::Ref<cQuestStatePageEvent> self(this);
  const TutorialManager::BrowsingCallback browse = [self](const std::string& key, const std::string& helpId) {
    if (IsAlive(self)) self->AfterTutorialBrowsing(key, helpId);
  };
  const TutorialManager& tutorial = *TutorialManager::Instance();
  // At most one of these steps runs per call, in this order, because a true result means the
  // tutorial has taken over. The recommendation gets its turn only when neither tutorial step
  // applies.
  if (tutorial.AfterTutorialUnlockQuest(browse)) return;
  if (eventData && tutorial.AfterTutorialEnterEventPage(eventData->id, browse)) return;
  if (UiNeighbourServices::CheckRecomend() && UiNeighbourServices::CheckRecomend()()) {
    if (UiNeighbourServices::OpenRecomend()) UiNeighbourServices::OpenRecomend()(nullptr);
  }
}

void cQuestStatePageEvent::AfterTutorialBrowsing(const std::string& key, const std::string& helpId) {
  engine::Ref<cQuestStatePageEvent> self(this);
  // Closing the help starts the chain again, so the next pending step follows, until no tutorial
  // step claims the turn.
  TutorialManager::Instance()->BrowseAfterTutorialHelp(key, helpId, [self] {
    if (IsAlive(self)) self->AfterTutorialAction();
  });
}
