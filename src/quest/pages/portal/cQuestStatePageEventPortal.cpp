/*
 * Runs the portal page of a large event. Setup finds the event, collects the quests of its
 * chapters and gives every button a handler that leads back to OnButton, which picks an opener by
 * the button's kind. ActLateSetup then announces a new chapter or, failing that, opens the chapter
 * the player came for. All ways into a chapter's quest list meet in OpenChapterQuestList. Screens
 * are reached through the replaceable functions in m_openers, and callbacks hold a Ref to the page
 * that they test before use, as they may run after it is gone.
 */
#include "quest/pages/portal/cQuestStatePageEventPortal.h"

#include <utility>

#include "account/mirror/UserData.h"
#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/utils/cDataUtl.h"
#include "home/open/IEventPages.h"
#include "home/open/IMissionPages.h"
#include "home/open/IShopPages.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/event/BingoDataBase.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/quest/QuestDataBase.h"
#include "quest/detail/cQuestMapDetail.h"
#include "quest/state/ChapterQuestListPopup.h"
#include "quest/state/cQuestSelectStateData.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// Sorting order that opened windows are placed against. It is 0 when there is no scene changer or
// no current scene. The bingo and bonus pass pages add PageOverSceneOrder, so a scene at 200 puts
// them at 250; the shop receives the plain value.
int PortalActiveOrderInLayer() {
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  engine::Ref<BaseScene> scene = changer != nullptr ? changer->GetNowScene() : nullptr;
  return scene != nullptr ? scene->GetActiveOrderInLayer() : 0;
}

}  // namespace

// The local struct gives this hook a type of its own, so its static instance is not shared with
// another std::function<void(int)>. The reference returned lets the caller assign the hook.
std::function<void(int eventId)>& cQuestStatePageEventPortal::OpenStageSelectPageHook() {
  struct PortalStageSelectHook {
    std::function<void(int)> hook;
  };
  return engine::ResettableStatic<PortalStageSelectHook>().hook;
}

// Services are looked up when a tap happens and not when the openers are built, so a page may be
// created before they are bound; a tap on a service that is not bound does nothing.
// chapterQuestList stays empty here because it needs a page, which Setup supplies.
cQuestStatePageEventPortal::Openers cQuestStatePageEventPortal::DefaultOpeners() {
  Openers o;
  o.shop = [](int shopTabId, eShopWindowType windowType, bool isSingleTab) {
    if (auto pages = ServiceLocator::Find<IShopPages>()) {
      pages->OpenPurchaseWindow(IShopPages::ParentType::TopPopup, PortalActiveOrderInLayer(), static_cast<int>(windowType),
                                shopTabId, 0, isSingleTab, nullptr);
    }
  };
  o.missionPopup = [](std::shared_ptr<WindowStateManager> stateManager, std::optional<int> collectiveId) {
    if (auto missions = ServiceLocator::Find<IMissionPages>())
      missions->OpenMissionPopup(std::move(stateManager), collectiveId);
  };
  o.bingo = [](int bingoId) {
    // The bingo page takes the data and not the id, so an unknown id is logged and ends here
    // before any page is asked for.
    std::shared_ptr<const BingoData> bingo = BingoDataBase::Instance()->GetBingoData(bingoId);
    if (bingo == nullptr) {
      engine::Debug::LogError("event portal: bingo " + std::to_string(bingoId) + " is not in the bingo table");
      return;
    }
    if (auto events = ServiceLocator::Find<IEventPages>()) {
      events->OpenBingoPage(std::move(bingo), PortalActiveOrderInLayer() + PageOverSceneOrder, nullptr);
    }
  };
  o.stageSelect = [](int eventId) {
    if (auto& hook = OpenStageSelectPageHook()) {
      hook(eventId);
    } else {
      engine::Debug::LogError("event portal: no board-game stage select is set");
    }
  };
  o.bonusPass = [](int passId) {
    if (auto events = ServiceLocator::Find<IEventPages>()) {
      events->OpenBonusPassPage(passId, PortalActiveOrderInLayer() + PageOverSceneOrder);
    }
  };
  // The title and message come from the event's template, so a message row is made on the spot to
  // carry them. An empty prefabPath selects the plain notice.
  o.chapterNotice = [](const std::string& prefabPath, const std::string& title, const std::string& message,
                       std::function<void()> onOk) {
    auto row = std::make_shared<cMessageData>();
    row->title = title;
    row->message = message;
    WindowMessagePopupManager::OpenSimpleOK(
        ChapterNoticeOrder, MessageData(row, {}),
        [onOk = std::move(onOk)] {
          if (onOk) onOk();
        },
        nullptr, prefabPath);
  };
  return o;
}

void cQuestStatePageEventPortal::OnCloned(const engine::CloneMap& map) {
  cQuestStatePageBase::OnCloned(map);
  // A copied list still refers to the buttons of the object it was cloned from. The map swaps each
  // for its counterpart in the clone; otherwise Setup would prepare, and show or hide, the
  // source's buttons.
  for (auto& button : m_buttons) button = map(button);
}

void cQuestStatePageEventPortal::Setup(int chapterId, int questId, engine::Ref<cHeader> header) {
  // The chapter quest list opens from here; other openers stay as set (tests replace them all).
  if (!m_openers.chapterQuestList) {
    engine::Ref<cQuestStatePageEventPortal> self(this);
    m_openers.chapterQuestList = [self](const std::string& path, int chapter, int selectQuestId) {
      if (self != nullptr) self->OpenChapterQuestListPopup(path, chapter, selectQuestId);
    };
  }
  // The quest, the chapter or the tag can identify the event: chapter 63 finds event 61 when that
  // event contains it. Without an event the method stops before the buttons and the base class are
  // set up, so m_eventData stays unset on a fresh page.
  const cEventData* event = EventDataBase::Instance()->GetEventData(questId, chapterId, m_tag);
  if (event == nullptr) {
    engine::Debug::LogError("event portal: no event for tag \"" + m_tag + "\", chapter " + std::to_string(chapterId) +
                            " or quest " + std::to_string(questId));
    return;
  }
  m_eventData = *event;
  m_setupQuestId = questId;
  m_setupChapterId = chapterId;
  m_quests.clear();
  const QuestDataBase& quests = *QuestDataBase::Instance();
  // The event's own chapter comes first and the contained ones follow in table order. The order
  // matters, since the last quest collected becomes the default selection.
  std::vector<int> chapters{event->chapter};
  chapters.insert(chapters.end(), event->contain_chapters.begin(), event->contain_chapters.end());
  // A chapter listed twice must not add its quests twice, so only its first place counts: 61 with
  // {62, 61} is read as 61, 62.
  for (std::size_t i = 0; i < chapters.size(); ++i) {
    bool seen = false;
    for (std::size_t j = 0; j < i; ++j) seen = seen || chapters[j] == chapters[i];
    if (seen) continue;
    for (QuestData& quest : quests.GetQuestFromChapter(eQuestCategory::Event, chapters[i]))
      m_quests.push_back(std::move(quest));
  }
  m_selectedQuest.reset();
  // A requested quest that is not among the event's quests leaves nothing selected. Only with id 0
  // is the last quest taken, for chapters 61, 62 and 63 the last one of 63.
  if (questId != 0) {
    for (const QuestData& quest : m_quests)
      if (quest.Id() == questId) m_selectedQuest = quest;
  } else if (!m_quests.empty()) {
    m_selectedQuest = m_quests.back();
  }
  engine::Ref<cQuestStatePageEventPortal> self(this);
  for (engine::Ref<EventPortalButtonBase>& button : m_buttons) {
    if (button == nullptr) continue;
    button->Setup(self, [self](EventPortalButtonBase& tapped) {
      if (self != nullptr) self->OnButton(tapped);
    });
  }
  // The base setup comes last, when the quests, the selection and the buttons are ready.
  cQuestStatePageBase::Setup(chapterId, questId, header);
}

void cQuestStatePageEventPortal::ActLateSetup(const std::shared_ptr<QuestStateCmd>& cmd, eLateSetupInstruction instruction) {
  // Only None leads to the portal's own opening steps; any other instruction is left to the base
  // page.
  if (instruction != eLateSetupInstruction::None) {
    cQuestStatePageBase::ActLateSetup(cmd, instruction);
    return;
  }
  // The notice goes first, and the target chapter is tried only when there is none, so the two
  // never open on top of each other.
  if (!OpenNewChapter()) OpenTargetChapter();
}

eQuestStateType cQuestStatePageEventPortal::GetQuestStateOnBackAction() {
  // Setup may have found no event, and then there is no id to ask about.
  if (!m_eventData) return eQuestStateType::Entrance;
  if (EventDataBase::Instance()->IsSubStoryEvent(m_eventData->id) && TutorialManager::Instance()->IsSubStoryUnlocked())
    return eQuestStateType::SubStory;
  return eQuestStateType::Entrance;
}

void cQuestStatePageEventPortal::ActSetupQuestSelectStateData(const QuestData&, cQuestSelectStateData& stateData) {
  stateData.sortieHideBehindAll = true;
}

// The kinds derive from the base and not from each other, so the order of the casts does not
// matter. A button that matches no branch does nothing; a new kind needs a branch here and a
// registration as a template type.
void cQuestStatePageEventPortal::OnButton(EventPortalButtonBase& button) {
  if (auto* shop = dynamic_cast<EventPortalShopButton*>(&button)) {
    OpenShopByTabId(shop->ShopTabId(), shop->WindowType(), false);
  } else if (auto* exchange = dynamic_cast<EventPortalExchangeButton*>(&button)) {
    int tab = exchange->ShopTabId();
    // Tab 0 stands for the event's own shop, such as 7700 for event 61. An event without a shop
    // still opens the exchange page, with tab 0.
    if (tab == 0 && m_eventData) tab = EventDataBase::Instance()->GetEventShopId(m_eventData->id).value_or(0);
    OpenShopByTabId(tab, eShopWindowType::ExchangePage, true);
  } else if (auto* chapter = dynamic_cast<EventPortalQuestChapterButton*>(&button)) {
    OpenChapterQuestList(chapter->QuestTemplatePath(), chapter->Chapter(), 0);
  } else if (auto* mission = dynamic_cast<EventPortalMissionButton*>(&button)) {
    int collective = mission->CollectiveId();
    // Group 0 stands for the event's own mission group. If none is found the value stays 0 and is
    // passed on as nullopt, so the popup opens without a group.
    if (collective == 0 && m_eventData) {
      if (auto missions = ServiceLocator::Find<IMissionPages>()) collective = missions->EventMissionGroupId(m_eventData->id);
    }
    if (m_openers.missionPopup)
      m_openers.missionPopup(m_stateManager, collective != 0 ? std::optional<int>(collective) : std::nullopt);
  } else if (auto* bingo = dynamic_cast<EventPortalBingoButton*>(&button)) {
    if (m_openers.bingo) m_openers.bingo(bingo->BingoId());
  } else if (dynamic_cast<EventPortalSugorokuButton*>(&button) != nullptr) {
    if (m_openers.stageSelect) m_openers.stageSelect(m_eventData ? m_eventData->id : 0);
  } else if (auto* pass = dynamic_cast<EventPortalBonusPassButton*>(&button)) {
    if (m_openers.bonusPass) m_openers.bonusPass(pass->PassId());
  }
}

// Marks every newly opened chapter as viewed but announces only the lowest. With buttons for 63
// and 62 both are marked, 62 gets the notice, and 63 will not be announced later. True means a
// chapter was chosen, which keeps ActLateSetup from opening the target chapter.
bool cQuestStatePageEventPortal::OpenNewChapter() {
  QuestState& state = UserData::Instance()->QuestState;
  EventPortalQuestChapterButton* chosen = nullptr;
  for (engine::Ref<EventPortalButtonBase>& button : m_buttons) {
    auto* chapter = dynamic_cast<EventPortalQuestChapterButton*>(button.get());
    // These tests must come before the marking below, so that a hidden button or one without a
    // message does not use up its chapter's first view.
    if (chapter == nullptr || !chapter->gameObject()->activeSelf() || chapter->OpenNoticeMessage().empty()) continue;
    // The call changes the state, so it is made for each candidate and not only for the chosen
    // one. The mark stays unsaved until the notice's OK calls Save().
    if (!state.TrySetChapterViewed(chapter->Chapter(), false)) continue;
    if (chosen == nullptr || chapter->Chapter() <= chosen->Chapter()) chosen = chapter;
  }
  if (chosen == nullptr) return false;
  engine::Ref<cQuestStatePageEventPortal> self(this);
  // Copied out of the button because the OK callback runs later, when the button may no longer
  // exist.
  const std::string path = chosen->QuestTemplatePath();
  const int chapter = chosen->Chapter();
  std::string noticePath = m_chapterNoticePrefabPath;
  // An empty path is a normal setting and is not logged. An unusable one is cleared, so the
  // chapter is still announced with the plain notice.
  if (!noticePath.empty() && !cDataUtl::IsBundleKeySafe(noticePath)) {
    engine::Debug::LogError("event portal: the notice template \"" + noticePath +
                            "\" is not a bundle key; the plain notice shows");
    noticePath.clear();
  }
  if (m_openers.chapterNotice) {
    m_openers.chapterNotice(noticePath, chosen->OpenNoticeTitle(), chosen->OpenNoticeMessage(), [self, path, chapter] {
      // Saved before the page is tested, so the viewed marks are written even if the page has gone
      // by then.
      UserData::Instance()->QuestState.Save();
      if (self != nullptr) self->OpenChapterQuestList(path, chapter, 0);
    });
  }
  return true;
}

bool cQuestStatePageEventPortal::OpenTargetChapter() {
  int chapter = m_setupChapterId;
  // A quest id outweighs the chapter id: Setup(0, 6301) leads to chapter 63 with quest 6301
  // selected. An unknown quest gives chapter 0, and nothing opens.
  if (m_setupQuestId != 0) {
    const QuestData quest = QuestDataBase::Instance()->GetDataFromId(m_setupQuestId);
    chapter = quest.IsValid() ? quest.Chapter() : 0;
  }
  if (chapter == 0) return false;
  for (engine::Ref<EventPortalButtonBase>& button : m_buttons) {
    auto* target = dynamic_cast<EventPortalQuestChapterButton*>(button.get());
    // The first button of the chapter supplies the list's template path. Unlike in OpenNewChapter,
    // its visibility plays no part.
    if (target == nullptr || target->Chapter() != chapter) continue;
    OpenChapterQuestList(target->QuestTemplatePath(), chapter, m_setupQuestId);
    return true;
  }
  return false;
}

// Taps, the notice's OK and the target chapter all come through here, so the path check covers
// them all, whichever opener is set.
void cQuestStatePageEventPortal::OpenChapterQuestList(const std::string& prefabPath, int chapter, int selectQuestId) {
  // The path comes from the event's downloaded template: only a relative bundle key is loaded.
  if (!cDataUtl::IsBundleKeySafe(prefabPath)) {
    engine::Debug::LogError("event portal: the quest list \"" + prefabPath + "\" of chapter " + std::to_string(chapter) +
                            " is not a bundle key; not loaded");
    return;
  }
  if (m_openers.chapterQuestList) m_openers.chapterQuestList(prefabPath, chapter, selectQuestId);
}

void cQuestStatePageEventPortal::OpenShopByTabId(int shopTabId, eShopWindowType windowType, bool isSingleTab) {
  if (m_openers.shop) m_openers.shop(shopTabId, windowType, isSingleTab);
}

void cQuestStatePageEventPortal::OpenChapterQuestListPopup(const std::string& prefabPath, int chapter, int selectQuestId) {
  engine::Ref<cQuestStatePageEventPortal> self(this);
  WindowPageManager::CreateWindowAsyncWithCover<ChapterQuestListPopup>(
      prefabPath,
      [self, chapter, selectQuestId](engine::Ref<ChapterQuestListPopup> popup) {
        if (popup == nullptr) return;
        // The popup loads asynchronously and the page may have closed meanwhile. The popup object
        // already exists at this point and has not been handed to the page manager, so it is
        // destroyed here.
        if (self == nullptr || self->IsClosing()) {
          engine::Destroy(popup->gameObject());
          return;
        }
        engine::Ref<ChapterQuestListPopup> list = popup;
        popup->Setup(eQuestCategory::Event, chapter, selectQuestId, [self, list](const QuestData& quest) {
          if (self == nullptr) return;
          self->SetupQuestDetail(quest, [list](engine::Ref<cQuestMapDetail> detail) {
            if (detail == nullptr || list == nullptr || list->QuestListView() == nullptr) return;
            engine::Ref<QuestViewController> view = list->QuestListView();
            // The detail window steps through the popup's list, which holds one chapter, and not
            // through the page's m_quests, which spans the whole event.
            detail->SetupShiftFunc(view->CanShift(),
                                   [view](const QuestData& current, int shift) -> std::optional<QuestData> {
                                     if (view == nullptr) return std::nullopt;
                                     return view->GetShiftData(current, shift);
                                   });
          });
        });
        // The popup is opened only after its Setup, so it appears with its quests in place.
        if (auto pages = WindowPageManager::Instance())
          pages->OpenPage(popup, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
      },
      true, false, true);
}
