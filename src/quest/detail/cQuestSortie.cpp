/*
 * Takes a quest start from the button press to the battle scene. Setup stores the selection, looks
 * up the quest and registers the window's open, close and in-front callbacks. A press then runs
 * through PlaySortie into ActGameStart, which gathers the facts, checks them and goes on to either
 * Refuse or RequestStart. These steps share m_onGameStart as a lock, set on the press and released
 * when a refusal popup closes or the start fails. Answers given in a popup lead back into
 * ActGameStart, so the checks run again on fresh facts. Setup has to come first, since a start
 * without m_questData ends at once.
 */
#include "quest/detail/cQuestSortie.h"

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "battle/scene/game/GameScene.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/save/cSaveUtl.h"
#include "home/HomeScene.h"
#include "home/cFooter.h"
#include "home/cHeader.h"
#include "home/open/IShopPages.h"
#include "home/states/cDeckViewStateData.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestDataBase.h"
#include "server/access/ServerAccessManager.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/pages/WindowPageManager.h"

namespace {

std::string Text(eMessage key) { return cMessageExpand::GetMessage(key).message(); }

}  // namespace

void cQuestSortie::Setup(const cQuestSelectStateData& stateData, engine::Ref<WindowCreatePage> beforePage) {
  m_stateData = stateData;
  m_beforePage = std::move(beforePage);
  std::optional<int> headerType;
  if (engine::Ref<HomeScene> home = HomeScene::Current(); home != nullptr && home->Header() != nullptr) {
    // Read once during Setup and captured by value, so the enable and close callbacks bring back
    // the zone that was showing at this moment. Without a home scene or header it stays empty and
    // both callbacks do nothing.
    headerType = home->Header()->NowHeaderType();
  }
  AddOnEnableFunction([headerType] {
    engine::Ref<HomeScene> home = HomeScene::Current();
    if (home == nullptr || !headerType) return;
    if (home->Header() != nullptr) home->Header()->MotionPlayerZone(*headerType);
    if (home->Footer() != nullptr) home->Footer()->PlayShowAnimation(false);
  });
  AddOnDisableFunction([] {
    // Looked up again on each call instead of being captured, because the current home scene may
    // be a different one, or none, by the time the callback runs.
    engine::Ref<HomeScene> home = HomeScene::Current();
    if (home != nullptr && home->Header() != nullptr) home->Header()->MotionPlayerZone(0);
  });
  AddStartCloseFunction([headerType] {
    engine::Ref<HomeScene> home = HomeScene::Current();
    if (home == nullptr || !headerType) return;
    if (home->Header() != nullptr) home->Header()->MotionPlayerZone(*headerType);
    if (home->Footer() != nullptr) home->Footer()->PlayShowAnimation(true);
  });
  QuestData quest = QuestDataBase::Instance()->GetDataFromId(m_stateData.selectQuestIndex);
  // An unknown id leaves m_questData as it was, which is empty on a first Setup. The window still
  // opens, but ActGameStart then only releases the button.
  if (quest.IsValid()) {
    m_questData = quest;
  } else {
    engine::Debug::LogError("quest: the sortie window has no quest " + std::to_string(m_stateData.selectQuestIndex));
  }
  // A deck view already assigned is kept. Otherwise a component on this object is preferred, and
  // only then is the maker asked to add one. With neither, the window runs without a deck screen,
  // which is why the later steps test for null.
  if (m_deckView == nullptr && gameObject() != nullptr) {
    m_deckView = gameObject()->GetComponent<IQuestSortieDeckView>();
    if (m_deckView == nullptr) {
      if (auto maker = ServiceLocator::Find<IQuestSortieDeckViewMaker>()) m_deckView = maker->AddTo(*gameObject());
    }
  }
  if (m_deckView != nullptr) {
    engine::Ref<IQuestSortieDeckView> deckView = m_deckView;
    AddStartOpenFunction([deckView] {
      if (deckView != nullptr) deckView->OnStartOpenPage();
    });
    AddOnInfrontFunction([deckView] {
      if (deckView != nullptr) deckView->OnInfrontPage();
    });
  }
  if (m_deckView != nullptr) {
    auto deckState = std::make_shared<cDeckViewStateData>();
    deckState->canvasOrderInLayer = m_stateData.canvasOrderInLayer;
    m_deckView->Setup(deckState, m_questData);
  }
  if (m_stateData.sortieHideBehindAll || m_stateData.bossRematch) {
    SetHideBehindAll(true);
  } else {
    SetHideBehind(true);
  }
  engine::Ref<cQuestSortie> self(this);
  // After the tutorial the unlock check is started right here, and AfterTutorialBrowsing queues
  // the help window for the end of the opening. During the tutorial the step waits until the
  // window has finished opening.
  if (TutorialManager::Instance()->IsEndTutorial()) {
    AfterTutorialAction();
  } else {
    AddFinishOpenFunction([self] {
      if (self != nullptr) self->TutorialStepAction();
    });
  }
}

void cQuestSortie::OnSortieButton(bool isPlayScenario) {
  // A second press while a check, popup or request is still running is dropped here, so one sortie
  // cannot send two start requests.
  if (m_onGameStart) return;
  m_onGameStart = true;
  PlaySortie(isPlayScenario);
}

// An explicit request in the state data wins, even without a quest. A premium dungeon plays its
// story until its unique sub-skill is acquired, whatever its rank; other quests play it only while
// their rank is 0.
bool cQuestSortie::ShouldPlayStory() const {
  if (m_stateData.playStory) return true;
  if (!m_questData) return false;
  if (m_questData->Category() == eQuestCategory::PremiumDungeon) return !m_questData->IsAcquiredUniqueSubSkill();
  return m_questData->Rank() == 0;
}

void cQuestSortie::PlaySortie(bool) { ActGameStart(ShouldPlayStory(), false); }

void cQuestSortie::ActGameStart(bool isPlayScenario, bool acceptEmpty) {
  // Set here as well as in OnSortieButton, because the level and stamina popups call this method
  // directly.
  m_onGameStart = true;
  if (!m_questData) {
    ClearBusy();
    return;
  }
  // One flag drives both the request mode and the price: with it set, the mode is 1 and a quest of
  // mana 5 costs 15.
  const bool threeTimes = m_stateData.everyonesKillThreeTimesSortie;
  const int questMode = threeTimes ? 1 : 0;
  const int deckNumber = cSaveUtl::Load<int32_t>(cSaveUtl::SaveKind::SelectDeck, 0);
  const SortieFacts facts = SortieFacts::FromAccount(*m_questData, deckNumber);
  const cQuestSortieChecks::eRefusal refusal = cQuestSortieChecks::Check(facts, threeTimes, acceptEmpty);
  if (refusal != cQuestSortieChecks::eRefusal::None) {
    Refuse(refusal, facts, isPlayScenario, acceptEmpty);
    return;
  }
  RequestStart(isPlayScenario, questMode);
}

// Each branch has to end in ClearBusy or in another ActGameStart, otherwise the sortie button
// stays locked. The callbacks hold self and test it before use, since they run later, when the
// popup or the shop page answers.
void cQuestSortie::Refuse(cQuestSortieChecks::eRefusal refusal, const SortieFacts& facts, bool isPlayScenario,
                          bool acceptEmpty) {
  using R = cQuestSortieChecks::eRefusal;
  engine::Ref<cQuestSortie> self(this);
  // Every refusal opens its popup and gives the button back once the popup has closed.
  auto openUnder = [self](WindowPageManager::ParentType parent, std::function<void()> closed) {
    return [self, parent, closed](engine::Ref<WindowMessagePopup> popup) {
      // With no popup there is no close event to wait for, so the lock is released immediately.
      if (popup == nullptr) {
        if (self != nullptr) self->ClearBusy();
        return;
      }
      popup->AddFinishCloseFunction(closed);
      popup->OpenPage(WindowPageManager::Adjunct::PanelBack, parent, false);
    };
  };
  auto clearOnClose = openUnder(WindowPageManager::ParentType::Main, [self] {
    if (self != nullptr) self->ClearBusy();
  });
  auto ok = [&](eMessage key) {
    WindowMessagePopupManager::BaseOkWindow(PopupOrder, cMessageExpand::GetMessage(key), Text(eMessage::COMMON_BUTTON_OK),
                                            nullptr, clearOnClose);
  };
  switch (refusal) {
    case R::TermOver: ok(eMessage::TERM_IS_ALREADY_END); break;
    case R::DeckEmpty: ok(eMessage::QUEST_ALERT_DECK_EMPTY); break;
    case R::SameRentalUnit: ok(eMessage::QUEST_START_WARNING_SAME_UNIT); break;
    case R::NotEnoughItem: {
      engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
      // Falls back to the item's own key when the wallet has no display name, and to an empty
      // string when there is no wallet manager or no item.
      const std::string name =
          wallets != nullptr && facts.item
              ? wallets->GetWalletName(facts.item->first, facts.item->second).value_or(facts.item->second)
              : std::string();
      WindowMessagePopupManager::OpenNotEnoughItem(PopupOrder, name, nullptr, clearOnClose);
      break;
    }
    case R::LowLevel: {
      // The close callback cannot tell by itself which button was pressed, so both callbacks share
      // this flag. After a Yes, ActGameStart may already have a request running or another popup
      // open, and closing this one must not release the lock under it.
      auto yes = std::make_shared<bool>(false);
      WindowMessagePopupManager::BaseYesNoWindow(
          PopupOrder, cMessageExpand::GetMessage(eMessage::QUEST_ALERT_DECK_AVG_LEVEL), Text(eMessage::COMMON_BUTTON_YES),
          Text(eMessage::COMMON_BUTTON_NO),
          [self, yes, isPlayScenario] {
            *yes = true;
            if (self != nullptr) self->ActGameStart(isPlayScenario, true);
          },
          nullptr, openUnder(WindowPageManager::ParentType::TopPopup, [self, yes] {
            if (self != nullptr && !*yes) self->ClearBusy();
          }));
      break;
    }
    case R::NotEnoughStamina:
      if (auto shop = ServiceLocator::Find<IShopPages>()) {
        // Once stamina is confirmed, the whole check runs again with the same flags. Passing
        // acceptEmpty on keeps a player who already said yes to the level question from being
        // asked twice.
        shop->OpenStaminaConfirm(
            [self, isPlayScenario, acceptEmpty] {
              if (self != nullptr) self->ActGameStart(isPlayScenario, acceptEmpty);
            },
            StaminaConfirmOrder, StaminaConfirmOrder,
            [self] {
              if (self != nullptr) self->ClearBusy();
            },
            IShopPages::ParentType::Main);
      } else {
        ClearBusy();
      }
      break;
    case R::None: break;
  }
}

// Needs m_questData to be set, which ActGameStart ensures before it gets here.
void cQuestSortie::RequestStart(bool isPlayScenario, int questMode) {
  const QuestData quest = *m_questData;
  // Saved before it is replaced, so OnQuestStartFailed can put it back. A second call without a
  // failure in between would save the swallowing action below as the one to restore.
  m_backBeforeStart = GetBackAction();
  // Returning true reports the back press as handled, so the window cannot be left while the
  // request runs.
  SetBackAction([] { return true; });
  std::optional<std::vector<int>> trainingMenu = std::vector<int>{};
  UserData& user = *UserData::Instance();
  if (EventDataBase::Instance()->IsTrainingEventForChapter(quest.Chapter())) {
    // Only a training event's chapter loads a stored menu; for other quests an empty list is sent,
    // not an absent one.
    trainingMenu = user.TrainingMenuRecord.Load(quest.Id());
  }
  user.QuestStartTransitionUpdate(quest.Id());
  const int deckNumber = cSaveUtl::Load<int32_t>(cSaveUtl::SaveKind::SelectDeck, 0);
  std::optional<std::string> ownerCode;
  // Stays empty when no friend was selected for this sortie.
  if (user.FriendState.SelectedFriend != nullptr) ownerCode = user.FriendState.SelectedFriend->UserCode;
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) {
    engine::Debug::LogError("quest: no server access to start the quest");
    OnQuestStartFailed();
    return;
  }
  engine::Ref<cQuestSortie> self(this);
  const int questId = quest.Id();
  access->StartQuest(
      questId, deckNumber, ownerCode, questMode,
      [self, questId, isPlayScenario, questMode](std::shared_ptr<ServerData::StartQuestResponseData> answer) {
        // An answer without data counts as a failed start and unlocks the window in the same way
        // as an error.
        if (answer == nullptr) {
          if (self != nullptr) self->OnQuestStartFailed();
          return;
        }
        // Points into the answer, which the callback's parameter keeps alive until CallGameScene
        // returns. It is null when the server sent no list.
        const std::vector<ServerData::PlayerSubSkill>* subSkills =
            answer->sub_skill_list ? &*answer->sub_skill_list : nullptr;
        GameScene::CallGameScene(questId, isPlayScenario, answer->txid, subSkills, false, false, true, questMode, nullptr);
      },
      // The access manager shows its own dialogs; the window must not stay locked behind them.
      [self](std::exception_ptr) {
        if (self != nullptr) self->OnQuestStartFailed();
      },
      trainingMenu);
}

void cQuestSortie::OnQuestStartFailed() {
  ClearBusy();
  SetBackAction(m_backBeforeStart);
}

void cQuestSortie::TutorialStepAction() {
  TutorialManager& tutorial = *TutorialManager::Instance();
  // Ends quietly when the tutorial finished in the meantime or the window has no sortie button to
  // point at.
  if (tutorial.IsEndTutorial() || m_sortieButton == nullptr) return;
  engine::Ref<engine::Button> button = m_sortieButton->GetComponent<engine::Button>();
  switch (tutorial.CurrentTutorialStep()) {
    case eTutorialStep::Trans_Quest4: tutorial.SetupTutorial(button, eMessage::TUTORIAL_QUEST_4_START); break;
    case eTutorialStep::Trans_Quest5: tutorial.SetupTutorial(button, eMessage::TUTORIAL_QUEST_5_START); break;
    default: break;
  }
}

void cQuestSortie::AfterTutorialAction() {
  engine::Ref<cQuestSortie> self(this);
  TutorialManager::Instance()->AfterTutorialUnlockRental([self](const std::string& key, const std::string& helpId) {
    if (self != nullptr) self->AfterTutorialBrowsing(key, helpId);
  });
}

void cQuestSortie::AfterTutorialBrowsing(const std::string& key, const std::string& helpId) {
  // Marks the browsing tutorial seen, then opens its help window.
  AddFinishOpenFunction([key, helpId] { TutorialManager::Instance()->BrowseAfterTutorialHelp(key, helpId, nullptr); });
}
