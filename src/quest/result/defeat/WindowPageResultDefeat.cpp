/*
 * Runs the defeat page and its ways out: leave, retry, reinforce units or retire. Setup stores the
 * record and the finish callback, then prepares the picture, the advice carousel and the buttons.
 * The exits share m_busy, which the first one taken sets, so later presses do nothing. Retry and
 * retire may ask through a dialog first and continue in RetryQuest or ExecRetire once confirmed.
 * Board game battles return to their own scene instead of starting the quest again.
 */
#include "quest/result/defeat/WindowPageResultDefeat.h"

#include "account/mirror/UserData.h"
#include "battle/scene/entry/ISugorokuScene.h"
#include "battle/scene/game/GameScene.h"
#include "boot/jumps/StateCommandKinds.h"
#include "engine/core/Debug.h"
#include "engine/ui/Canvas.h"
#include "foundation/save/cSaveUtl.h"
#include "home/HomeScene.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/quest/QuestDataBase.h"

// Created on first use, so dialogs already set in m_dialogs are kept and used instead of the
// default ones.
ResultDialogs& WindowPageResultDefeat::Dialogs() {
  if (m_dialogs == nullptr) m_dialogs = ResultDialogs::Default();
  return *m_dialogs;
}

// The copied fields still refer to the template's objects; each is mapped to its counterpart in
// the clone. A new reference field needs a line here too.
void WindowPageResultDefeat::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_unitView = map(m_unitView);
  m_adviceImageList = map(m_adviceImageList);
  m_carousel = map(m_carousel);
  m_reinforce = map(m_reinforce);
  m_retry = map(m_retry);
}

void WindowPageResultDefeat::Setup(std::shared_ptr<cResultData> resultData, PopupMessage messagePopup,
                                   std::function<void()> onFinishButton) {
  m_resultData = std::move(resultData);
  m_onFinishButton = std::move(onFinishButton);
  // The callbacks hold this reference and test it before use, because the page may be gone by the
  // time one runs.
  engine::Ref<WindowPageResultDefeat> self(this);
  SetBackAction([self] {
    if (self != nullptr) self->OnDecideButton();
    return true;
  });
  if (m_unitView != nullptr) {
    m_unitView->Setup(StandingResourceId, CharacterType::DrawIllust::Normal, m_unitViewOrder);
    CreateUnitStandingPicture(m_unitView, false);
  }
  if (m_adviceImageList != nullptr && m_carousel != nullptr) {
    std::vector<engine::Ref<engine::GameObject>> pages;
    for (engine::Transform* child : m_adviceImageList->transform()->children()) {
      // Advice pictures may be inactive in the template, so each is switched on before the
      // carousel takes it over.
      child->gameObject()->SetActive(true);
      pages.emplace_back(child->gameObject());
    }
    m_carousel->Setup(std::move(pages), nullptr, false);
  }
  // Until the tutorial is over, reinforcing and retrying are hidden and leaving remains.
  if (!Dialogs().IsEndTutorial()) {
    if (m_reinforce != nullptr) m_reinforce->SetActive(false);
    if (m_retry != nullptr) m_retry->SetActive(false);
  }
  if (messagePopup) ShowMessagePopup(*messagePopup);
}

void WindowPageResultDefeat::CreateUnitStandingPicture(engine::Ref<StandingPicture> view, bool enableMask) {
  if (view == nullptr) return;
  if (enableMask) view->SetupMask();
  view->CreateCharacter(eStandPictureAnimType::In, nullptr);
}

void WindowPageResultDefeat::ShowMessagePopup(eMessage message) {
  Dialogs().OpenMessage(message, MessagePopupOrder, nullptr);
}

// The callback is taken out before it runs, so it runs at most once, even if it leads back into
// this page.
void WindowPageResultDefeat::Finish() {
  std::function<void()> finish = std::move(m_onFinishButton);
  m_onFinishButton = nullptr;
  if (finish) finish();
}

void WindowPageResultDefeat::OnDecideButton() {
  if (m_busy) return;
  m_busy = true;
  Close();
  Finish();
}

// Opening the dialog does not set m_busy, so the page's buttons still work if the player declines.
// RetryQuest checks the flag again, as another exit may have been taken meanwhile.
void WindowPageResultDefeat::OnRetryButton() {
  if (m_busy) return;
  if (m_resultData != nullptr && m_resultData->IsSugoroku) {
    m_busy = true;
    Close();
    ISugorokuScene::ReturnFromBattle(0, true, nullptr);
    return;
  }
  engine::Ref<WindowPageResultDefeat> self(this);
  Dialogs().OpenBattleRetry(RetryPopupOrder, [self] {
    if (self != nullptr) self->RetryQuest();
  });
}

void WindowPageResultDefeat::RetryQuest() {
  if (m_busy) return;
  m_busy = true;
  // The dialogs outlive the page, which closes first.
  std::shared_ptr<ResultDialogs> dialogs = m_dialogs != nullptr ? m_dialogs : ResultDialogs::Default();
  // Taken over before closing but called only if the quest's term has ended, once that notice is
  // dismissed. A retry that starts does not run it.
  std::function<void()> finish = std::move(m_onFinishButton);
  m_onFinishButton = nullptr;
  Close();
  const PlayBattleData& played = GameScene::GetPlayBattleData();
  const QuestData quest = QuestDataBase::Instance()->GetDataFromId(played.QuestId);
  if (!quest.IsWithinPlayableTerm()) {
    dialogs->OpenOk(eMessage::TERM_IS_ALREADY_END, finish);
    return;
  }
  // Ordinary quests pass an empty menu; only a training event chapter loads the one recorded for
  // this quest.
  std::optional<std::vector<int>> trainingMenu = std::vector<int>{};
  if (EventDataBase::Instance()->IsTrainingEventForChapter(quest.Chapter())) {
    trainingMenu = UserData::Instance()->TrainingMenuRecord.Load(played.QuestId);
  }
  const int deckNumber = cSaveUtl::Load<int32_t>(cSaveUtl::SaveKind::SelectDeck, 0);
  const FriendState& friends = UserData::Instance()->FriendState;
  // Stays without a value when no friend was selected, which keeps "no friend" distinct from an
  // empty code.
  std::optional<std::string> friendCode;
  if (friends.SelectedFriend != nullptr) friendCode = friends.SelectedFriend->UserCode;
  dialogs->StartQuestAndBattle(played.QuestId, deckNumber, friendCode, played.QuestMode, std::move(trainingMenu),
                               played.PlayScenario, played.IsReplay, played.UseReplayUnit);
}

void WindowPageResultDefeat::OnReinforceUnitButton() {
  if (m_busy) return;
  m_busy = true;
  Close();
  // Set before Finish, so the command is already in place when the callback leads away from the
  // results.
  HomeScene::BackHomeData() = std::make_shared<UnitStateCmd>(UnitStateCmd::Key::Reinforce, nullptr, -1, false);
  Finish();
}

void WindowPageResultDefeat::OnRetireButton() {
  if (m_busy) return;
  const eMessage message = m_resultData != nullptr ? m_resultData->RetireConfirmMessage : eMessage{};
  // A message value of zero means there is no question to ask, so retiring happens at once.
  if (static_cast<int>(message) == 0) {
    ExecRetire();
    return;
  }
  // The confirmation is placed relative to this page's own canvas; without a canvas, the offset
  // alone decides its order.
  int order = 0;
  if (auto canvas = gameObject()->GetComponent<engine::Canvas>()) order = canvas->sortingOrder();
  engine::Ref<WindowPageResultDefeat> self(this);
  Dialogs().OpenRetireConfirm(order + RetireOrderOffset, message, [self] {
    if (self != nullptr) self->ExecRetire();
  });
}

void WindowPageResultDefeat::ExecRetire() {
  if (m_busy) return;
  m_busy = true;
  Close();
  if (m_resultData != nullptr && m_resultData->IsSugoroku) {
    // Passes false where the retry button passes true; that flag is what tells the two returns
    // apart.
    ISugorokuScene::ReturnFromBattle(0, false, nullptr);
  }
}
