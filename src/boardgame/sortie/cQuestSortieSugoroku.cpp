/*
 * Runs the sortie window from creation to the hand-over. Open creates the prefab asynchronously,
 * and its callback calls Setup before OpenPage, so the deck hooks are in place when the page
 * opens. Setup fits the run context's deck to the quest and passes that same context to the deck
 * view. A button press reads the deck from the context again, and ActGameStart calls the stored
 * callback at most once.
 */
#include "boardgame/sortie/cQuestSortieSugoroku.h"

#include "account/units/decks/DeckData.h"
#include "boardgame/core/cSugorokuContext.h"
#include "engine/core/Debug.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "home/states/cDeckViewStateData.h"
#include "masterdata/boardgame/SugorokuDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "quest/detail/cQuestSortie.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/pages/WindowPageManager.h"

std::shared_ptr<CoroutineRunner> cQuestSortieSugoroku::Open(std::shared_ptr<cSugorokuContext> context, int questId,
                                                            SortieAction onSortieAction) {
  return WindowPageManager::CreateWindowAsync<cQuestSortieSugoroku>(
      PrefabPath,
      [context, questId, onSortieAction](engine::Ref<cQuestSortieSugoroku> page) {
        // If the page or the manager is absent once creation finishes, nothing is set up and the
        // sortie callback never runs.
        engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
        if (page == nullptr || pages == nullptr) return;
        page->Setup(context, questId, onSortieAction);
        pages->OpenPage(engine::Ref<WindowPage>(page.get()), WindowPageManager::Adjunct::PanelBack,
                        WindowPageManager::ParentType::TopPopup);
      },
      CanvasCoverManager::Type::None, true);
}

void cQuestSortieSugoroku::Setup(std::shared_ptr<cSugorokuContext> context, int questId, SortieAction onSortieAction) {
  m_context = std::move(context);
  m_questId = questId;
  m_onSortieAction = std::move(onSortieAction);
  if (m_deckView != nullptr) {
    // The hooks capture this handle by value and test it on each call, since the view may be gone
    // by then.
    engine::Ref<ISugorokuDeckView> deck = m_deckView;
    AddStartOpenFunction([deck] {
      if (deck != nullptr) deck->OnStartOpenPage();
    });
    AddOnInfrontFunction([deck] {
      if (deck != nullptr) deck->OnInfrontPage();
    });
  }
  SetHideBehind(true);
  if (m_context == nullptr) {
    engine::Debug::LogError("quest: a board-game sortie without its run");
    return;
  }
  const cSugorokuQuestData* row = SugorokuDataBase::Instance()->GetSugorokuQuestData(questId);
  const std::shared_ptr<DeckData>& deck = m_context->DeckData();
  if (row != nullptr && deck != nullptr && row->deck_max != deck->SlotCount()) {
    // The cell's quest fixes how many units go: slots beyond it are dropped, missing ones empty.
    auto resized = std::make_shared<DeckData>(-1, row->deck_max);
    // Copy before SetDeckData, because deck may refer to the context's own pointer. With deck_max
    // 4 and six slots, the first four survive.
    resized->CopySlotsFrom(*deck);
    m_context->SetDeckData(resized);
  }
  if (m_deckView == nullptr) {
    engine::Debug::LogError("quest: the board-game sortie has no deck view");
    return;
  }
  // Comes after the resize, so the view finds the deck in the context at its final size.
  auto stateData = std::make_shared<cDeckViewStateData>();
  stateData->canvasOrderInLayer = GetSortingOrderOpt().value_or(0);
  stateData->alreadySortieUnitInvIds = m_context->AlreadySortieUnitInvIdList();
  m_deckView->Setup(stateData, m_context);
}

void cQuestSortieSugoroku::OnSortieButton(bool) {
  // Checked at press time, so units placed since Setup count.
  if (m_context == nullptr || m_context->DeckData() == nullptr || m_context->DeckData()->IsEmpty()) {
    WindowMessagePopupManager::BaseOkWindow(
        cQuestSortie::PopupOrder, cMessageExpand::GetMessage(eMessage::QUEST_ALERT_DECK_EMPTY),
        cMessageExpand::GetMessage(eMessage::COMMON_BUTTON_OK).message(), nullptr,
        [](engine::Ref<WindowMessagePopup> popup) {
          if (popup != nullptr)
            popup->OpenPage(WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main, false);
        });
    return;
  }
  ActGameStart(false);
}

void cQuestSortieSugoroku::ActGameStart(bool) {
  if (m_sortiePlayed) return;
  // Set before the callback runs, so a second press, even from inside the callback, returns above.
  m_sortiePlayed = true;
  SetBackAction([] { return true; });
  if (m_onSortieAction) m_onSortieAction(engine::Ref<cQuestSortieSugoroku>(this));
}
