/*
 * Carries a quest page from choosing a quest to the sortie window. A tapped row opens the detail
 * window through SetupQuestDetail; that window's sortie callback leads through OnSortie and
 * StartQuest to StartQuestAsync, which may first ask for a checkpoint in an endless quest. Backing
 * out of the sortie window returns to the detail window. Derived pages supply the set-up routine
 * and override hooks, several of which do nothing by default. Windows arrive through callbacks, so
 * these hold a Ref to the page and test it before using it.
 */
#include "quest/state/cQuestStatePageBase.h"

#include <stdexcept>

#include "account/states/TemporaryData.h"
#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "home/HomeScene.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestDataBase.h"
#include "quest/detail/cQuestMapDetail.h"
#include "quest/detail/cQuestSortie.h"
#include "quest/result/killcount/WindowEndlessAttackSkipPopup.h"
#include "quest/state/QuestStateController.h"
#include "quest/state/WindowPageQuestSelect.h"
#include "ui/pages/WindowPageManager.h"

namespace {

int ActiveOrderInLayer() {
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  engine::Ref<BaseScene> scene = changer != nullptr ? changer->GetNowScene() : nullptr;
  return scene != nullptr ? scene->GetActiveOrderInLayer() : 0;
}

}  // namespace

// A page whose SetupAsync returns no routine, as the default does, starts no runner. The runner is
// kept so that OnSetupFail can stop it and SetupError can read its error.
void cQuestStatePageBase::Setup(int chapterId, int questId, engine::Ref<cHeader> header) {
  std::optional<engine::Routine> routine = SetupAsync(chapterId, questId, std::move(header));
  if (!routine) return;
  m_setupAsyncRunner = CoroutineRunner::Run(std::move(*routine), engine::Ref<engine::Behaviour>(this));
}

std::optional<engine::Routine> cQuestStatePageBase::SetupAsync(int, int, engine::Ref<cHeader>) { return std::nullopt; }

// Passes 0 as the quest id, which FindInstructionQuest turns into m_selectedQuest. The selection
// must therefore be set before this runs; without one, nothing opens.
void cQuestStatePageBase::ActLateSetup(const std::shared_ptr<QuestStateCmd>&, eLateSetupInstruction instruction) {
  switch (instruction) {
    case eLateSetupInstruction::OpenDetail: OpenDetail(0); break;
    case eLateSetupInstruction::JumpToDeck: JumpToDeck(0); break;
    case eLateSetupInstruction::None: break;
  }
}

void cQuestStatePageBase::SetupStateManager(const std::shared_ptr<WindowStateManager>&) {}
void cQuestStatePageBase::ActSetupQuestSelectStateData(const QuestData&, cQuestSelectStateData&) {}
bool cQuestStatePageBase::CanPlayScenario(const ServerData::SkipQuestResponseData&, const QuestData&) { return false; }
void cQuestStatePageBase::SetTag(const std::string&) {}
engine::Ref<cQuestContent> cQuestStatePageBase::GetQuestScrollCustomContent(const QuestData&) { return nullptr; }

// A null exception is replaced by a generic one, so SetupError has a failure to report after this
// call.
void cQuestStatePageBase::OnSetupFail(std::exception_ptr e) {
  // The runner cannot be failed from outside: the error is kept here and the runner stopped.
  m_setupError = e != nullptr ? e : std::make_exception_ptr(std::runtime_error("quest page set-up failed"));
  if (m_setupAsyncRunner != nullptr) m_setupAsyncRunner->Dispose();
}

std::exception_ptr cQuestStatePageBase::SetupError() const {
  if (m_setupError != nullptr) return m_setupError;
  return m_setupAsyncRunner != nullptr ? m_setupAsyncRunner->Error() : nullptr;
}

// An id below 1 means the selected quest, which may be empty. An id of 1 or more that is not in
// m_quests gives nullopt and does not fall back to the selection.
std::optional<QuestData> cQuestStatePageBase::FindInstructionQuest(int questId) const {
  if (questId < 1) return m_selectedQuest;
  for (const QuestData& quest : m_quests)
    if (quest.Id() == questId) return quest;
  return std::nullopt;
}

void cQuestStatePageBase::OpenDetail(int questId) {
  std::optional<QuestData> quest = FindInstructionQuest(questId);
  if (!quest) return;
  if (m_scrollView != nullptr) m_scrollView->Select(*quest);
  SetupQuestDetail(*quest, nullptr);
}

void cQuestStatePageBase::JumpToDeck(int questId) {
  std::optional<QuestData> quest = FindInstructionQuest(questId);
  if (!quest) return;
  if (m_scrollView != nullptr) m_scrollView->Select(*quest);
  engine::Ref<cQuestStatePageBase> self(this);
  // Backing out of the sortie window reopens the quest's detail window.
  StartQuest(
      *quest, false, false,
      [self](const QuestData& q) {
        if (self != nullptr) self->SetupQuestDetail(q);
      },
      false);
}

// A caller's AddInfo is changed in place: its QuestStartAction is replaced even when there is no
// scroll view to show it.
void cQuestStatePageBase::PlacementQuestIcon(std::shared_ptr<QuestViewController::AddInfo> data) {
  if (data == nullptr) data = std::make_shared<QuestViewController::AddInfo>();
  engine::Ref<cQuestStatePageBase> self(this);
  data->QuestStartAction = [self](const std::shared_ptr<cQuestContentData>& content) {
    if (self != nullptr && content != nullptr) self->SetupQuestDetail(content->Data);
  };
  if (m_scrollView == nullptr) return;
  m_scrollView->Setup([self](const QuestData& quest) -> engine::Ref<cQuestContent> {
    return self != nullptr ? self->GetQuestScrollCustomContent(quest) : nullptr;
  });
  m_scrollView->SetData(data);
}

void cQuestStatePageBase::OnSortie(const QuestData& data, bool isPlayStory, bool isEveryonesKillThreeTimesSortie) {
  engine::Ref<cQuestStatePageBase> self(this);
  StartQuest(
      data, isPlayStory, isEveryonesKillThreeTimesSortie,
      [self](const QuestData& q) {
        if (self != nullptr) self->SetupQuestDetail(q);
      },
      false);
}

void cQuestStatePageBase::SetupQuestDetail(const QuestData& data) { SetupQuestDetail(data, nullptr); }

void cQuestStatePageBase::SetupQuestDetail(const QuestData& data,
                                           std::function<void(engine::Ref<cQuestMapDetail>)> onSetup) {
  engine::Ref<cQuestStatePageBase> self(this);
  cQuestMapDetail::Open(
      QuestDetailPrefabName(),
      [self, data, onSetup](engine::Ref<cQuestMapDetail> window) {
        if (self == nullptr || window == nullptr) return;
        window->Setup(
            data,
            [self](const QuestData& quest, bool isPlayStory, bool isThreeTimes) {
              if (self != nullptr) self->OnSortie(quest, isPlayStory, isThreeTimes);
            },
            [self, window](const QuestData& quest) {
              if (self == nullptr) return;
              self->OnDelegation(quest, [window, quest] {
                if (window == nullptr) return;
                // The answer has updated the quest's record.
                const QuestData now = QuestDataBase::Instance()->GetDataFromId(quest.Id());
                // The captured quest is a copy taken before the delegation, so the window is
                // refilled from the database. If the lookup gives no valid quest, that copy is
                // shown instead.
                window->SetupQuest(now.IsValid() ? now : quest);
                window->SetupDelegationButton(now.IsValid() ? now : quest);
              });
            });
        // Answers false while the page's m_isPlayDelegation is set and true otherwise. It also
        // answers true once the page is gone, so a lost page does not hold the window.
        window->OnCloseFunc = [self] { return self == nullptr || !self->m_isPlayDelegation; };
        if (onSetup) onSetup(window);
        self->QuestDetailSetting(window);
      },
      DetailCanvasOrder, WindowPageManager::Adjunct::PanelBack);
}

void cQuestStatePageBase::QuestDetailSetting(engine::Ref<cQuestMapDetail> detail) {
  if (detail == nullptr || m_scrollView == nullptr) return;
  // CanShift is read once here, while GetShiftData is asked again on each shift with the quest
  // passed in.
  engine::Ref<QuestViewController> view = m_scrollView;
  detail->SetupShiftFunc(view->CanShift(), [view](const QuestData& current, int shift) -> std::optional<QuestData> {
    return view != nullptr ? view->GetShiftData(current, shift) : std::nullopt;
  });
}

void cQuestStatePageBase::StartQuest(const QuestData& data, bool isPlayStory, bool isEveryonesKillThreeTimesSortie,
                                     BackAction backAction, bool isBossRematch) {
  cQuestSelectStateData record;
  record.selectQuestIndex = data.Id();
  record.canvasOrderInLayer = ActiveOrderInLayer();
  record.playStory = isPlayStory;
  record.everyonesKillThreeTimesSortie = isEveryonesKillThreeTimesSortie;
  record.bossRematch = isBossRematch;
  // Runs after the fields are filled, so a derived page can override any of them. The coroutine
  // gets its own copy of the record, so changes must be made here.
  ActSetupQuestSelectStateData(data, record);
  CoroutineRunner::Run(StartQuestAsync(engine::Ref<cQuestStatePageBase>(this), data, record, std::move(backAction)),
                       engine::Ref<engine::Behaviour>(this));
}

// Parameters are taken by value because the coroutine can outlive StartQuest, whose record is a
// local. The page may also vanish during the wait, so self is passed in and tested again after the
// yield.
engine::Routine cQuestStatePageBase::StartQuestAsync(engine::Ref<cQuestStatePageBase> self, QuestData data,
                                                     cQuestSelectStateData record, BackAction backAction) {
  if (self == nullptr) co_return;
  // Clears the skip count an earlier sortie may have left, so a quest without a checkpoint choice
  // starts from 0.
  if (engine::Ref<TemporaryData> scratch = TemporaryData::Instance()) scratch->SetSkipBattleTargetCount = 0;
  // Only an endless quest with a passed count of at least 1 asks for a start point: 30 opens the
  // popup, 0 goes straight to the sortie window.
  const int passed = data.IsPassedCheckPointTargetCount();
  if (passed >= 1 && data.IsEndless()) {
    // 0 while the checkpoint popup is open, 1 once a start point is chosen, -1 on a cancel.
    auto choice = std::make_shared<int>(0);
    // The callbacks share ownership of choice, because the popup can outlive this coroutine if the
    // page goes away during the wait.
    WindowEndlessAttackSkipPopup::Open(
        CheckPointPopupOrder, cMessageExpand::GetMessage(eMessage::CONFIRM_CONTINUE_ENDLESS_CHECK_POINT, {passed}), data,
        [choice](engine::Ref<WindowEndlessAttackSkipPopup> popup) {
          engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
          if (popup == nullptr || pages == nullptr) {
            // A missing popup must not hold the sortie: the run starts from the beginning.
            engine::Debug::LogError("quest: the checkpoint popup could not be opened; the endless quest starts from 0");
            *choice = 1;
            return;
          }
          popup->SetBackAction([popup, choice] {
            // Only an open choice becomes a cancel: going back after a start point was picked must
            // not turn 1 into -1 and drop the sortie.
            if (*choice == 0) *choice = -1;
            if (popup != nullptr) popup->Close();
            return true;
          });
          popup->OnContentsButtonCallback = [popup, choice](std::shared_ptr<cTargetCheckPointNode> node) {
            // Only the first pick counts. The skip count is stored before choice becomes 1,
            // because that value releases the wait loop below.
            if (*choice != 0 || node == nullptr) return;
            if (engine::Ref<TemporaryData> scratch = TemporaryData::Instance()) {
              scratch->SetSkipBattleTargetCount = node->SkipTargetNum;
            }
            *choice = 1;
            if (popup != nullptr) popup->Close();
          };
          pages->OpenPage(engine::Ref<WindowPage>(popup.get()), WindowPageManager::Adjunct::PanelBack,
                          WindowPageManager::ParentType::Main);
        });
    // Holds the sortie until the popup is answered. If the popup could not be opened and choice is
    // already 1, the loop is skipped.
    while (*choice == 0) {
      co_yield nullptr;
      if (self == nullptr) co_return;
    }
    if (*choice < 0) co_return;
  }
  WindowPageManager::CreateWindowAsync<cQuestSortie>(
      cQuestPagePrefabDataExpand::GetPrefabPath(eQuestPagePrefabData::Quest_Standby_Sortie),
      [self, data, record, backAction](engine::Ref<cQuestSortie> sortie) {
        if (sortie == nullptr || self == nullptr) return;
        sortie->Setup(record, engine::Ref<WindowCreatePage>(self.get()));
        // With a back action, going back closes the sortie window and leaves the action to the
        // finish-close function. That function is added before Close is called, so it is in place
        // when the close finishes.
        if (backAction) {
          sortie->SetBackAction([sortie, data, backAction] {
            if (sortie == nullptr) return true;
            sortie->AddFinishCloseFunction([data, backAction] { backAction(data); });
            sortie->Close();
            return true;
          });
        }
        if (engine::Ref<WindowPageManager> pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(sortie.get()), WindowPageManager::Adjunct::BackAndHeaderTitle,
                          WindowPageManager::ParentType::State);
        }
      },
      CanvasCoverManager::Type::None, true);
}

// Opens the quest select page for one quest. ActSetupQuestSelectStateData is not called on this
// path, so the record's other fields keep their defaults.
void cQuestStatePageBase::OpenQuestInfo(const QuestData& data) {
  auto record = std::make_shared<cQuestSelectStateData>();
  record->selectQuestIndex = data.Id();
  record->canvasOrderInLayer = ActiveOrderInLayer();
  const int questId = data.Id();
  WindowPageManager::CreateWindowAsync<WindowPageQuestSelect>(
      cQuestPagePrefabDataExpand::GetPrefabPath(eQuestPagePrefabData::Quest_Select),
      [record, questId](engine::Ref<WindowPageQuestSelect> page) {
        if (page == nullptr) return;
        page->Setup(record);
        // The return command and the two global targets change only once the page exists, so a
        // failed creation leaves them as they were.
        HomeScene::BackHomeData() = std::make_shared<QuestStateCmd>(questId, false);
        Global::SetCheckAcquisitionTargetEquipment("");
        Global::SetCheckAcquisitionTargetPiece("");
        if (engine::Ref<WindowPageManager> pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(page.get()), WindowPageManager::Adjunct::BackAndHeaderTitle,
                          WindowPageManager::ParentType::State);
        }
      },
      CanvasCoverManager::Type::None, true);
}
