/*
 * Runs the bingo campaign screen: it fetches the player's card, builds the sheet from it, and
 * plays ticket draws, cell picks and reward claims. BingoUtil::OpenPage stores the server's answer
 * in UserData, and BingoPage::Setup reads it back, so that order must hold. Draws and picks are
 * decided by the server; the answer starts a flow, a chain of coroutines that animates the sheet,
 * claims finished lines and then the completion reward. One flow runs at a time under a canvas
 * cover, which is lowered while a popup is up. Two small confirmation windows report the player's
 * choice through callbacks.
 */
#include "events/bingo/BingoPage.h"

#include <algorithm>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/UnitBasisData.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/screen/CanvasOrderController.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utils/cDisplayUtl.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "foundation/widgets/views/UseCountSliderView.h"
#include "home/HomeScene.h"
#include "home/cHeader.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "masterdata/event/BingoDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "server/access/ServerAccessManager.h"
#include "shop/skin/IconDetailDialog.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/dialogs/WindowPlayerRankupPage.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/data/cIconKeysDataUnitSkin.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/widgets/acquisition/WindowPageUnitAcquisition.h"
#include "ui/widgets/standing/StandingPicture.h"
#include "ui/widgets/views/ItemInformationView.h"

namespace {

// A null handle counts as not running, so a loop that polls it ends instead of waiting for a
// request that was never made.
bool BingoRequestRunning(const ServerAccessManager::Handle& handle) { return handle && !handle->IsCompleted(); }

// The flow and the end-of-period popup both use this same cover, so every raise needs a matching
// lower on each way out.
void BingoCover(bool set) {
  if (engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance())
    covers->SetActiveCover(CanvasCoverManager::Type::CanvasCover, set);
}

// These strings go to the server as the line type of a reward claim, so they are part of the
// request and not just labels. A value outside the four cases falls through to "Row".
const char* BingoLineTypeName(eBingoLineType type) {
  switch (type) {
    case eBingoLineType::Row: return "Row";
    case eBingoLineType::Col: return "Col";
    case eBingoLineType::Slash: return "Slash";
    case eBingoLineType::BackSlash: return "BackSlash";
  }
  return "Row";
}

// The comma goes in front of each value except the first: {3, 7, 12} gives "3,7,12", and an empty
// list gives an empty string.
std::string BingoJoin(const std::vector<std::int32_t>& values) {
  std::string joined;
  for (std::int32_t v : values) joined += (joined.empty() ? "" : ",") + std::to_string(v);
  return joined;
}

// Copies just the id and the sheet numbers out of the master data, the input from which both
// session state factories build a card.
ServerData::BingoData BingoCardMaster(const BingoData& bingo) {
  ServerData::BingoData card;
  card.id = bingo.ID();
  card.SheetNumbers.assign(bingo.SheetNumbers().begin(), bingo.SheetNumbers().end());
  return card;
}

}  // namespace

// ---- BingoUtil: opening and shared popups ----

void BingoUtil::OpenPage(std::shared_ptr<const BingoData> bingo, int orderInLayer,
                         std::function<void(engine::Ref<BingoPage>)> callback) {
  // The callback is not called on this return or on the next one; a caller learns of success only
  // through a call that brings the page.
  if (bingo == nullptr) return;
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) {
    engine::Debug::LogError("bingo: no access manager to ask for the cards");
    return;
  }
  access->GetSessionBingoCampaign(
      [bingo, orderInLayer, callback](std::shared_ptr<ServerData::BingoCampaignResponseData> response) {
        // Points into the response's own list, so it is valid only inside this callback. It stays
        // null when the campaign has no record, which selects the fresh card below.
        const ServerData::BingoInfo* record = nullptr;
        if (response != nullptr && response->records) {
          for (const auto& r : *response->records) {
            if (r.bingo_id == bingo->ID()) {
              record = &r;
              break;
            }
          }
        }
        const ServerData::BingoData card = BingoCardMaster(*bingo);
        auto state = std::make_shared<ServerData::SessionBingoState>();
        if (record != nullptr) {
          engine::Debug::LogWarning(engine::text::Format("【Bingo】Session : {0}", BingoJoin(record->open_indexes)));
          *state = ServerData::SessionBingoState::CreateFromRecord(card, *record);
        } else {
          // The player has not played this campaign yet.
          *state = ServerData::SessionBingoState::CreateFromMaster(card);
        }
        // Must come before BingoPage::Open, because BingoPage::Setup takes its card from UserData
        // and gives up when none is stored there.
        if (auto user = UserData::Instance()) user->SetSessionBingoState(state);
        BingoPage::Open(orderInLayer, callback);
      },
      nullptr);
}

// Keeps the cover up while the popup is being created. The OK button does not close anything by
// itself: it hands the popup to the callback, which has to close it, as CheckEndPeriod does.
void BingoUtil::OpenEndPeriodPopup(std::function<void(engine::Ref<WindowMessagePopup>)> callback) {
  BingoCover(true);
  auto opening = WindowMessagePopup::Open(
      EndPeriodPopupOrder, cMessageExpand::GetMessage(eMessage::BINGO_OUT_OF_SCHEDULE),
      [callback](engine::Ref<WindowMessagePopup> popup) {
        // Lowered ahead of the null check, so a popup that failed to load does not leave the cover
        // up.
        BingoCover(false);
        if (popup == nullptr) return;
        popup->SetupOkButton(cMessageExpand::GetMessage(eMessage::COMMON_CLOSE).message(),
                             [callback, popup](WindowMessagePopup::Continuation) {
                               if (callback) callback(popup);
                             });
        popup->OpenPage(WindowPageManager::Adjunct::PanelBackNoTouch, WindowPageManager::ParentType::Main);
      });
  // A popup that could not be made lowers the cover it raised.
  if (opening == nullptr) BingoCover(false);
}

// The returned runner lets a caller tell a popup still being created from one that will not come;
// OpenRewardDialog polls it for that.
std::shared_ptr<CoroutineRunner> BingoUtil::OpenMultiRewardsItemViewPopup(
    const IconCounts& icons, const MessageData& message,
    std::function<void(engine::Ref<WindowPageRewardItemViewBase>)> onCreated, eRewardItemViewPopupWindowType windowType) {
  return WindowPageRewardItemViewBase::Open(icons, message, WindowPageRewardItemViewBase::ParentType::Main,
                                            RewardPopupSortingOrder, std::move(onCreated), windowType);
}

void BingoUtil::OpenIconDialog(const std::shared_ptr<cIconKeysData>& icon) { IconDetailDialog::Open(icon); }

// ---- BingoPage ----

std::shared_ptr<CoroutineRunner> BingoPage::Open(int orderInLayer, std::function<void(engine::Ref<BingoPage>)> callback) {
  // Everything in the callback runs once the prefab has been loaded. The callers receive the page
  // already set up and opened, and hear nothing when the page could not be made.
  return WindowPageManager::CreateWindowAsync<BingoPage>(
      PrefabPath,
      [orderInLayer, callback](engine::Ref<BingoPage> page) {
        if (page == nullptr) return;
        // The canvas order has to be set before Setup, which passes SortingOrder() on to the
        // standing picture.
        page->SetupCanvas(orderInLayer);
        page->Setup();
        if (auto pages = WindowPageManager::Instance())
          pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::Adjunct::BackAndHeaderTitle,
                          WindowPageManager::ParentType::Main);
        if (callback) callback(page);
        // Leaving through the back button refreshes the home unit first and then closes. Closing
        // in turn ends a running flow and restores the header through ActStartCloseFunction.
        page->SetBackAction([self = page]() {
          if (auto user = UserData::Instance()) user->UpdateHomeUnit();
          if (self != nullptr) self->Close();
          return true;
        });
      },
      CanvasCoverManager::Type::LoadingText, true, true);
}

void BingoPage::SetupCanvas(int orderInLayer) {
  if (m_canvasOrderController != nullptr) m_canvasOrderController->SetupUICanvas(orderInLayer);
}

// Gives -1 when neither the controller nor the window knows an order. LotteryRoutine tests for a
// negative value before adding its offset.
int BingoPage::SortingOrder() const {
  if (m_canvasOrderController != nullptr) return m_canvasOrderController->BaseCanvasSortingOrder();
  return GetSortingOrderOpt().value_or(-1);
}

// Fills the page from the state stored in UserData and may run again on the same page. A missing
// card or an unknown campaign logs an error and returns before a sheet is built, which is why the
// handlers check m_bingoData and m_sheetData for null.
void BingoPage::Setup() {
  engine::Ref<BingoPage> self(this);
  // Registers the hook once; otherwise each further Setup would add another copy of it.
  if (!m_isSetupEnabledHook) {
    m_isSetupEnabledHook = true;
    auto hideHeader = [self] {
      // m_showHeaderUI holds the function that brings the header back. While it is set the header
      // is already hidden, and hiding again would overwrite that function.
      if (self == nullptr || self->m_showHeaderUI) return;
      engine::Ref<HomeScene> home = HomeScene::Current();
      if (home != nullptr && home->Header() != nullptr) self->m_showHeaderUI = home->Header()->HideUI();
    };
    AddOnEnableFunction(hideHeader);
    // A page that is already active has passed its enabling, so the header is hidden by hand here.
    if (gameObject()->activeInHierarchy()) hideHeader();
  }
  if (m_fastToast != nullptr) m_fastToast->Init();

  auto user = UserData::Instance();
  const auto state = user != nullptr ? user->BingoState : nullptr;
  if (state == nullptr || !state->data) {
    engine::Debug::LogError("bingo: the page was opened without a card");
    return;
  }
  m_bingoData = BingoDataBase::Instance()->GetBingoData(state->data->id);
  if (m_bingoData == nullptr) {
    engine::Debug::LogError(engine::text::Format("bingo: campaign {0} is not in the master data", state->data->id));
    return;
  }
  // The old character is deleted first so that a repeated Setup does not leave two of them
  // standing.
  if (m_standingPicture != nullptr) {
    m_standingPicture->DeleteCharacter();
    m_standingPicture->Setup(m_bingoData->Master().resource_id, CharacterType::DrawIllust::Normal, SortingOrder());
    m_standingPicture->CreateCharacter(eStandPictureAnimType::In, nullptr);
  }

  // The sheet is laid out from the campaign and then filled with the player's progress. The view,
  // the buttons and the completion reward below read from it, so both steps come first.
  m_sheetData = BingoSheetData::Create(BingoData::SheetLength, *m_bingoData);
  m_sheetData->FillFromState(*state);
  if (m_sheetView != nullptr) {
    // The view receives a raw pointer: m_sheetData owns the sheet and must not be replaced while
    // the view still works with the old one. The callbacks check the page because it may be gone
    // when they fire.
    m_sheetView->Setup(
        m_sheetData.get(),
        [self](BingoCellData* cell) {
          if (self != nullptr) self->OnSelectCell(cell);
        },
        [self](BingoLineData* line) {
          if (self != nullptr) self->OnReceiveLineRewardData(line);
        },
        &BingoUtil::OpenIconDialog);
  }

  // The last loaded background is remembered, so a second Setup with the same one skips the load.
  if (m_Bg != nullptr && m_bingoData->Bg() != m_BgResource) {
    m_BgResource = m_bingoData->Bg();
    cImageUtl::LoadStockOfImageSprite(m_Bg, BingoDataBase::GetBgPath(m_BgResource), nullptr, false);
  }
  if (m_campaignInformation != nullptr) {
    // A campaign without an end date passes a default DateTime.
    m_campaignInformation->Setup(m_bingoData->EndDateTime().value_or(engine::DateTime()),
                                 BingoDataBase::GetTitleLogoImagePath(m_bingoData->TitleLogo()));
  }
  const int64_t points = m_sheetData->PossessDuplicationPoint();
  const int64_t pointCap = m_sheetData->MaxDuplicationPoint();
  // Select and cancel get the same balance, cost and cap because they stand in for each other: one
  // is hidden whenever the other is shown.
  if (m_numSelectButton != nullptr) m_numSelectButton->Setup(points, m_bingoData->DupliPoint(), pointCap);
  if (m_numCancelButton != nullptr) m_numCancelButton->Setup(points, m_bingoData->DupliPoint(), pointCap);
  if (m_lotteryButton != nullptr)
    m_lotteryButton->Setup(m_sheetData->PossessTicketCount(), m_bingoData->Price(), m_sheetData->MaxTicketCount());
  // The page starts outside select mode, with the cancel button hidden. OnNumSelectButton swaps
  // the two and LeaveSelectMode swaps them back.
  if (m_numCancelButton != nullptr) m_numCancelButton->gameObject()->SetActive(false);
  if (m_numSelectButton != nullptr) m_numSelectButton->gameObject()->SetActive(true);
  if (m_sheetData->IsCompleted) SetBingoCompletedDisableButton();
  if (m_completeReward != nullptr) {
    m_completeReward->Setup(
        m_sheetData.get(),
        [self] {
          if (self != nullptr) self->OnReceiveCompleteRewardData();
        },
        &BingoUtil::OpenIconDialog);
  }
}

void BingoPage::ActStartCloseFunction() {
  WindowCreatePage::ActStartCloseFunction();
  // Closing the page ends a running flow and lowers its cover.
  OnEndFlow();
  if (m_showHeaderUI) {
    // The function is moved out and the member cleared before the call, so the header is restored
    // once per hiding and the enable hook can hide it again later.
    auto show = std::move(m_showHeaderUI);
    m_showHeaderUI = nullptr;
    show();
  }
}

// Covers a page destroyed without being closed. After a normal close the flow has already ended
// and OnEndFlow returns at once.
void BingoPage::OnDestroy() {
  OnEndFlow();
  WindowCreatePage::OnDestroy();
}

void BingoPage::SetBingoCompletedDisableButton() {
  for (const auto& button : {m_numSelectButton, m_numCancelButton, m_lotteryButton}) {
    if (button != nullptr) button->SetEnableButton(false);
  }
}

void BingoPage::SetFlowCover(bool set) const { BingoCover(set); }

// The cover is the opposite of the popup: down while a popup is up, raised again when it closes.
// Outside a flow, as when a reward is claimed by tapping a line, there is no cover to move and
// nothing happens.
void BingoPage::CoverForPopup(bool popupUp) const {
  if (IsPlayingFlow()) SetFlowCover(!popupUp);
}

// Returns false, without calling the factory, when a flow is already running or the factory is
// empty. True means the flow was started; it may already be over by the time of the return.
bool BingoPage::StartFlow(FlowFactory factory) {
  if (m_flowRunning || !factory) return false;
  // Set before the runner starts, because a short flow can reach OnEndFlow while Run is still on
  // the stack.
  m_flowRunning = true;
  SetFlowCover(true);
  engine::Ref<BingoPage> self(this);
  // Popups over the page hide it for a moment, so the flow is not bound to the page's object: it
  // ends with the page's closing or destruction.
  auto runner = CoroutineRunner::Run(FlowHost(self, factory()));
  // If the flow has ended inside Run, the flag is down again and the finished runner is not kept.
  if (m_flowRunning) m_playingFlow = runner;
  // A flow that ended in its first step is over already.
  if (runner == nullptr || !runner->IsRunning()) OnEndFlow();
  return true;
}

// Wraps a flow so that its natural end reaches OnEndFlow; a flow cut short by closing or
// destruction is ended by those paths instead.
engine::Routine BingoPage::FlowHost(engine::Ref<BingoPage> self, engine::Routine flow) {
  co_yield std::move(flow);
  if (self != nullptr) self->OnEndFlow();
}

// Reached from FlowHost, StartFlow, closing and destruction, in varying order. The flag lets the
// first call do the work and turns the later ones into no-ops, so the cover is lowered once per
// flow.
void BingoPage::OnEndFlow() {
  if (!m_flowRunning) return;
  m_flowRunning = false;
  // Flag and member are both cleared before Dispose, so a nested call finds nothing left to end.
  auto runner = std::move(m_playingFlow);
  m_playingFlow = nullptr;
  if (runner != nullptr && runner->IsRunning()) runner->Dispose();
  SetFlowCover(false);
}

void BingoPage::ShowToast(eMessage key) {
  if (m_fastToast != nullptr) m_fastToast->PlayToast(cMessageExpand::GetMessage(key).message());
}

// A true result means the caller must stop: the popup is on its way, and its OK button closes the
// popup and then the page. A page without campaign data is treated as if the period were over.
bool BingoPage::CheckEndPeriod() {
  if (m_bingoData != nullptr && BingoDataBase::Instance()->IsSessionBingoData(m_bingoData->ID())) return false;
  engine::Ref<BingoPage> self(this);
  BingoUtil::OpenEndPeriodPopup([self](engine::Ref<WindowMessagePopup> popup) {
    if (popup != nullptr) popup->Close();
    if (self != nullptr) self->Close();
  });
  return true;
}

// Started directly and not through StartFlow, so no cover is up while the player chooses a count.
// The cover comes with the flow that the server's answer starts.
void BingoPage::OnLottelyButton() { CoroutineRunner::Run(LotteryRoutine(engine::Ref<BingoPage>(this))); }

engine::Routine BingoPage::LotteryRoutine(engine::Ref<BingoPage> self) {
  if (self == nullptr || self->m_bingoData == nullptr || self->m_sheetData == nullptr) co_return;
  if (self->CheckEndPeriod()) co_return;
  if (self->m_lotteryButton == nullptr || !self->m_lotteryButton->IsEnableButton()) {
    self->ShowToast(eMessage::SHORTAGE_BINGO_LOTTERY_TICKET);
    co_return;
  }
  // The flags live on the heap because the window's callbacks hold them too and may fire after
  // this coroutine has ended.
  auto finished = std::make_shared<bool>(false);
  auto created = std::make_shared<bool>(false);
  auto count = std::make_shared<int>(0);
  // The window goes 50 above the page: a page at 100 puts it at 150. An unknown order of -1 falls
  // back to the window's default instead of becoming 49.
  const int order = self->SortingOrder();
  auto opening = BingoLotteryConfirmWindow::Open(
      self->m_bingoData->Ticket(),
      [finished, count](std::optional<int> selected) {
        *count = selected.value_or(0);
        *finished = true;
      },
      order >= 0 ? order + 50 : BingoLotteryConfirmWindow::DefaultOrder,
      [created](engine::Ref<BingoLotteryConfirmWindow>) { *created = true; });
  // A window that never came decides nothing.
  while (!*finished && (*created || (opening != nullptr && opening->IsRunning()))) co_yield nullptr;
  // Closing the window without a decision delivers an empty optional, which became 0 above, so no
  // request is sent.
  if (self == nullptr || *count <= 0) co_return;
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) co_return;
  // Kept for the callback, which compares the tickets asked for with the draws that came back.
  const int tickets = *count;
  access->LotteryBingoCampaign(
      self->m_bingoData->ID(), tickets,
      [self, tickets](std::shared_ptr<ServerData::BingoLotteryResponseData> response) {
        if (self == nullptr || response == nullptr) return;
        std::vector<int> indexes;
        if (response->open_indexes) indexes.assign(response->open_indexes->begin(), response->open_indexes->end());
        self->StartFlow([self, indexes, tickets] { return PlayMultipleLotteryFlow(self, indexes, tickets); });
        // The stored record is updated without waiting for the flow, so the player's state is
        // current even if the page is closed in the middle of the animation.
        if (response->update_record) {
          if (auto user = UserData::Instance()) user->UpdateBingoState(*response->update_record);
        }
      },
      nullptr);
}

// Plays the draws strictly one after another, each with its animation and rewards finished before
// the next begins. With 5 tickets and 3 indexes returned, halfway is true and the last flow tells
// the player that drawing stopped early.
engine::Routine BingoPage::PlayMultipleLotteryFlow(engine::Ref<BingoPage> self, std::vector<int> indexes, int ticketCount) {
  // Fewer draws than tickets: the sheet was completed before all paid draws were made.
  const bool halfway = static_cast<int>(indexes.size()) < ticketCount;
  for (int index : indexes) {
    if (self == nullptr) co_return;
    co_yield PlayLotteryFlow(self, index, halfway);
  }
}

// Plays one draw: takes its price off the shown tickets, runs the lottery animation, then either
// opens the cell or credits a duplicate point.
engine::Routine BingoPage::PlayLotteryFlow(engine::Ref<BingoPage> self, int index, bool halfway) {
  if (self == nullptr || self->m_sheetData == nullptr || self->m_bingoData == nullptr) co_return;
  // The cells stay alive with the sheet for the whole flow, even when the page goes meanwhile.
  const std::shared_ptr<BingoSheetData> keep = self->m_sheetData;
  BingoSheetData& sheet = *keep;
  // Cells are numbered from 0 across the whole square, so a sheet with Length 5 accepts 0 to 24. A
  // bad index skips this draw, and the loop in PlayMultipleLotteryFlow goes on with the next one.
  if (index < 0 || index >= sheet.Length * sheet.Length) {
    engine::Debug::LogError(engine::text::Format("bingo: the server drew cell {0}, which the sheet does not have", index));
    co_return;
  }
  BingoCellData* cell = &sheet.GetCell(index);
  // Has to be read now, since PlayOpenFlow sets it. As draws run in sequence, a cell opened
  // earlier in the same batch already counts as a duplicate here.
  const bool duplicate = cell->IsOpen;
  // Taken off per draw rather than once for the batch, so the shown ticket count falls in step
  // with the animation.
  if (self->m_lotteryButton != nullptr) self->m_lotteryButton->AddPossessionCostNum(-self->m_bingoData->Price());
  if (self->m_sheetView != nullptr) co_yield BingoSheetView::PlayLotteryAsync(self->m_sheetView, cell->Number, duplicate);
  if (self == nullptr) co_return;
  if (!duplicate) {
    co_yield PlayOpenFlow(self, cell, halfway);
    co_return;
  }
  // Each duplicate draw earns one duplicate point.
  if (self->m_numSelectButton != nullptr) self->m_numSelectButton->AddPossessionCostNum(1);
  // The hidden button is credited as well, so its number is right when the two are swapped.
  if (self->m_numCancelButton != nullptr) self->m_numCancelButton->AddPossessionCostNum(1);
}

// Opens one cell and plays all that follows: effects, claims for the new lines, and the completion
// reward. Both ticket draws and chosen cells end up here. The data changes before the first wait,
// and the visuals follow it.
engine::Routine BingoPage::PlayOpenFlow(engine::Ref<BingoPage> self, BingoCellData* cell, bool halfway) {
  if (self == nullptr || cell == nullptr || self->m_sheetData == nullptr) co_return;
  const std::shared_ptr<BingoSheetData> keep = self->m_sheetData;
  BingoSheetData& sheet = *keep;
  cell->SetIsOpen(true);
  // Must follow SetIsOpen, since the new lines and the completed state are read from the sheet
  // after this update.
  sheet.UpdateSheet(true);
  // A copy, because the list is sorted below and has to last through many frames of waiting.
  std::vector<BingoLineData*> newLines = sheet.NewSuccessLines;
  engine::Ref<BingoSheetView> view = self->m_sheetView;
  if (view != nullptr) {
    co_yield BingoSheetView::PlayOpenAsync(view, *cell);
    // A view destroyed during a wait ends the flow before any reward is claimed. A page that never
    // had a view skips the effects and still goes on to the claims.
    if (view == nullptr) co_return;
    // The effects' animation events are not played by the engine: the page gives their marks.
    if (auto cellView = view->GetCellView(*cell)) cellView->OnOpen();
    co_yield BingoSheetView::PlayLineSuccessAsync(view, newLines);
    if (view == nullptr) co_return;
    for (BingoLineData* line : newLines) {
      // Lines are shown as claimable before the claims below are made, and a line is marked
      // received only after a successful claim.
      if (auto lineView = view->GetLineView(*line)) lineView->OnSetReceivePossible();
    }
  }
  if (self == nullptr) co_return;
  // Lower priority values are claimed first, and equal ones keep their order: priorities 2, 1, 2
  // are played as second, first, third.
  std::stable_sort(newLines.begin(), newLines.end(), [](const BingoLineData* a, const BingoLineData* b) {
    return a->GetLineRewardPriority() < b->GetLineRewardPriority();
  });
  for (BingoLineData* line : newLines) {
    // Waits for the claim and its dialogs, so the dialogs of two lines do not overlap.
    co_yield CoReceiveLineReward(self, line);
    if (self == nullptr) co_return;
  }
  // The completion reward comes after the line rewards, and only when this opening left the sheet
  // complete.
  if (!sheet.IsCompleted) co_return;
  if (view != nullptr) {
    co_yield BingoSheetView::PlayCompleteAsync(view, self->m_completeReward);
    if (view != nullptr) view->OnSetReceivePossible();
  }
  if (self == nullptr) co_return;
  co_yield CoReceiveCompleteReward(self);
  // halfway is set only by a batch of draws with tickets left over; a chosen cell passes false and
  // shows no such message.
  if (self != nullptr && halfway) self->ShowToast(eMessage::BINGO_LOTTERY_COMPLETE_BREAK);
}

// Undoes what OnNumSelectButton sets. It runs when the player cancels, and after a pick that
// leaves no reason to stay in select mode.
void BingoPage::LeaveSelectMode() {
  if (m_sheetView != nullptr) m_sheetView->SetSelectMode(false);
  if (m_lotteryButton != nullptr) m_lotteryButton->SetEnableButton(true);
  if (m_numSelectButton != nullptr) m_numSelectButton->gameObject()->SetActive(true);
  if (m_numCancelButton != nullptr) m_numCancelButton->gameObject()->SetActive(false);
}

// Sets both buttons from the sheet's balance, in place of the numbers counted up one by one during
// the draws.
void BingoPage::RefreshDuplicationButtons() {
  if (m_sheetData == nullptr) return;
  const int64_t points = m_sheetData->PossessDuplicationPoint();
  if (m_numSelectButton != nullptr) m_numSelectButton->UpdateButton(points);
  if (m_numCancelButton != nullptr) m_numCancelButton->UpdateButton(points);
}

// Enters select mode: the sheet view is switched over, drawing is disabled, and the cancel button
// takes the place of this one. The choice itself arrives later in OnSelectCell.
void BingoPage::OnNumSelectButton() {
  if (CheckEndPeriod()) return;
  // A disabled button still reports its press here, so the player gets a message instead of no
  // reaction.
  if (m_numSelectButton == nullptr || !m_numSelectButton->IsEnableButton()) {
    ShowToast(eMessage::SHORTAGE_BINGO_DUPLICATION_POINT);
    return;
  }
  if (m_sheetView != nullptr) m_sheetView->SetSelectMode(true);
  if (m_lotteryButton != nullptr) m_lotteryButton->SetEnableButton(false);
  m_numSelectButton->gameObject()->SetActive(false);
  if (m_numCancelButton != nullptr) m_numCancelButton->gameObject()->SetActive(true);
}

void BingoPage::OnNumCancelButton() {
  LeaveSelectMode();
  RefreshDuplicationButtons();
}

void BingoPage::OnSelectCell(BingoCellData* cell) {
  if (cell == nullptr || m_bingoData == nullptr || m_sheetData == nullptr) return;
  if (auto sound = SoundManager::Instance()) sound->PlaySe(m_selectCellSe);
  engine::Ref<BingoPage> self(this);
  // The window stays open for as long as the player likes, so the callback keeps the index and not
  // the cell pointer, which is tied to the present sheet.
  const int index = cell->Index();
  // Nothing is sent until the player accepts; the values passed here are for the window's texts.
  BingoNumSelectWindow::Open(
      m_sheetData->PossessDuplicationPoint(), m_bingoData->DupliPoint(), cell->Number,
      [self, index] {
        engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
        if (self == nullptr || access == nullptr || self->m_bingoData == nullptr) return;
        access->OpenBingoBorad(
            self->m_bingoData->ID(), index,
            [self](std::shared_ptr<ServerData::BingoOpenNumberResponseData> response) {
              if (self == nullptr || response == nullptr || self->m_sheetData == nullptr) return;
              engine::Debug::LogWarning(engine::text::Format("【Bingo】Open : {0}", response->open_index));
              BingoSheetData& sheet = *self->m_sheetData;
              // The cell to open is taken from the answer, not from the index that was asked for,
              // and is checked against the sheet before use.
              const int opened = response->open_index;
              if (opened >= 0 && opened < sheet.Length * sheet.Length) {
                BingoCellData* target = &sheet.GetCell(opened);
                self->StartFlow([self, target] { return PlayOpenFlow(self, target, false); });
              } else {
                engine::Debug::LogError(
                    engine::text::Format("bingo: the server opened cell {0}, which the sheet does not have", opened));
              }
              // Runs even when the opened index was rejected above, so the stored state still
              // follows the server.
              if (response->update_record) {
                if (auto user = UserData::Instance()) user->UpdateBingoState(*response->update_record);
              }
              self->RefreshDuplicationButtons();
              // Select mode continues while the refreshed button is still enabled and the sheet
              // has cells left to finish, so several cells can be picked in a row.
              const bool stay =
                  self->m_numSelectButton != nullptr && self->m_numSelectButton->IsEnableButton() && !sheet.IsCompleted;
              if (!stay) self->LeaveSelectMode();
            },
            nullptr);
      },
      NumSelectOrder);
}

// Handles a tap on a finished line. The period check sits here and not in CoReceiveLineReward, so
// claims made inside a running flow are not interrupted by the popup. The same split applies to
// the completion reward.
void BingoPage::OnReceiveLineRewardData(BingoLineData* line) {
  if (line == nullptr || CheckEndPeriod()) return;
  CoroutineRunner::Run(CoReceiveLineReward(engine::Ref<BingoPage>(this), line));
}

void BingoPage::OnReceiveCompleteRewardData() {
  if (CheckEndPeriod()) return;
  CoroutineRunner::Run(CoReceiveCompleteReward(engine::Ref<BingoPage>(this)));
}

// Claims one line for both the flow and a tap. It sends the request, waits for the answer, shows
// the rewards and finally marks the line, so a failed claim leaves the line unmarked.
engine::Routine BingoPage::CoReceiveLineReward(engine::Ref<BingoPage> self, BingoLineData* line) {
  if (self == nullptr || line == nullptr || self->m_bingoData == nullptr) co_return;
  // line points into this sheet, so the sheet is held for the whole coroutine, across every wait.
  const std::shared_ptr<BingoSheetData> keep = self->m_sheetData;
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) co_return;
  // answered ends the wait and success decides what follows. A failure sets only answered, so the
  // loop stops and the routine returns without showing anything.
  auto success = std::make_shared<bool>(false);
  auto answered = std::make_shared<bool>(false);
  ServerAccessManager::Handle handle = access->ReceiveLineReward(
      self->m_bingoData->ID(), BingoLineTypeName(line->LineType), line->LineIndex,
      [success, answered](std::shared_ptr<ServerData::ReceiveBingoRewardResponseData>) {
        *success = true;
        *answered = true;
      },
      [answered](std::exception_ptr) { *answered = true; });
  while (!*answered && BingoRequestRunning(handle)) co_yield nullptr;
  // Refused or failed: the access manager has reported it; nothing is marked.
  if (!*success || self == nullptr) co_return;
  // The rewards shown come from the line's own data; the response serves only as a yes.
  co_yield SetReceivedData(self, line->Reward);
  if (self == nullptr) co_return;
  line->SetIsRewardReceived(true);
  if (self->m_sheetView != nullptr) {
    if (auto view = self->m_sheetView->GetLineView(*line)) view->SetRewardReceived(true);
  }
}

// Follows the same request and wait pattern as the line claim, but records the result earlier and
// disables the page's buttons at the end.
engine::Routine BingoPage::CoReceiveCompleteReward(engine::Ref<BingoPage> self) {
  if (self == nullptr || self->m_bingoData == nullptr || self->m_sheetData == nullptr) co_return;
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) co_return;
  auto success = std::make_shared<bool>(false);
  auto answered = std::make_shared<bool>(false);
  ServerAccessManager::Handle handle = access->ReceiveCompleteReward(
      self->m_bingoData->ID(),
      [self, success, answered](std::shared_ptr<ServerData::ReceiveBingoRewardResponseData>) {
        // Recorded as soon as the answer arrives, so the sheet knows the reward is taken even if
        // this coroutine does not get through the dialogs.
        if (self != nullptr && self->m_sheetData != nullptr) self->m_sheetData->SetIsCompleteRewardReceived(true);
        *success = true;
        *answered = true;
      },
      [answered](std::exception_ptr) { *answered = true; });
  while (!*answered && BingoRequestRunning(handle)) co_yield nullptr;
  if (!*success || self == nullptr) co_return;
  co_yield SetReceivedData(self, self->m_sheetData->CompleteReward);
  if (self == nullptr) co_return;
  if (self->m_completeReward != nullptr) self->m_completeReward->SetRewardReceived(true);
  // Nothing more can be drawn or opened.
  self->SetBingoCompletedDisableButton();
}

// Sorts the rewards and shows them in order: first the acquisition window for units, if there are
// any, then the list of everything. The vector is taken by value because the coroutine outlives
// the call that passed it.
engine::Routine BingoPage::SetReceivedData(engine::Ref<BingoPage> self, std::vector<BingoWalletData> rewards) {
  if (self == nullptr) co_return;
  auto wallets = cWalletManager::Instance();
  auto user = UserData::Instance();
  Rewards icons;
  std::vector<WindowPageUnitAcquisition::UnitPair> units;
  bool overflow = false;
  // Fetched once for the loop, so two entries for the same unit in one reward get the same owned
  // mark.
  const auto held = user != nullptr ? user->GetAllPossUnitData() : std::vector<std::shared_ptr<UnitBasisData>>{};
  for (const BingoWalletData& reward : rewards) {
    auto icon =
        wallets != nullptr ? WalletIcons::CreateIconData(*wallets, reward.WalletCategory, reward.WalletName) : nullptr;
    // One reward without an icon ends the routine before either window opens.
    if (icon == nullptr) {
      engine::Debug::LogError(
          engine::text::Format("アイコンデータが生成できませんでした[{0}.{1}]", reward.WalletCategory, reward.WalletName));
      co_return;
    }
    // A skin is added to the player's data right here, while a unit is only queued for the
    // acquisition window. Other items, and units with a bom unit icon, go just into the list,
    // which receives every reward.
    if (auto skin = std::dynamic_pointer_cast<cIconKeysDataUnitSkin>(icon)) {
      if (user != nullptr && skin->UnitData != nullptr) user->AddSkin(skin->UnitData->Id(), skin->SkinId);
    } else if (auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon); unit != nullptr && !unit->IsBomUnitIcon()) {
      const int id = unit->GetUnitId();
      const bool owned =
          std::any_of(held.begin(), held.end(), [id](const auto& h) { return h != nullptr && h->CharaId == id; });
      units.emplace_back(icon, owned);
    }
    // One overflowing reward is enough to switch the whole dialog to the partial text; the later
    // ones need no check.
    if (!overflow) overflow = reward.IsOverflowReceive();
    icons.emplace_back(icon, reward.Count);
  }
  if (!units.empty()) {
    auto shown = std::make_shared<bool>(true);
    // Lowers the flow's cover for the window; the closing callback raises it again.
    self->CoverForPopup(true);
    auto opening = WindowPageUnitAcquisition::Open(units, false, UnitAcquisitionSortingOrder, [self, shown] {
      *shown = false;
      if (self != nullptr) self->CoverForPopup(false);
    });
    // Waits while the window is being created or one exists in the scene. When neither holds and
    // the callback has not fired, the window did not appear, and waiting longer would never end.
    while (*shown && ((opening != nullptr && opening->IsRunning()) ||
                      !engine::FindObjectsOfType<WindowPageUnitAcquisition>(false).empty()))
      co_yield nullptr;
    if (*shown && self != nullptr) {
      // The acquisition never came up: its cover goes back as it would have on closing.
      *shown = false;
      self->CoverForPopup(false);
    }
  }
  if (self == nullptr) co_return;
  co_yield OpenRewardDialog(self, std::move(icons), overflow);
}

// Shows the reward list and waits for it to close, then shows the rank-up page if the rewards
// raised the player's level. It returns once both are gone, which is what holds back the next
// claim.
engine::Routine BingoPage::OpenRewardDialog(engine::Ref<BingoPage> self, Rewards icons, bool overflow) {
  if (self == nullptr) co_return;
  const MessageData message =
      cMessageExpand::GetMessage(overflow ? eMessage::GET_REWARD_ITEM_PARTIAL_TEXT : eMessage::GET_REWARD_ITEM_TEXT);
  auto shown = std::make_shared<bool>(true);
  auto created = std::make_shared<bool>(false);
  auto opening = BingoUtil::OpenMultiRewardsItemViewPopup(
      icons, message,
      [self, shown, created](engine::Ref<WindowPageRewardItemViewBase> popup) {
        // created stays false here, so the wait below ends when the runner stops.
        if (popup == nullptr) return;
        *created = true;
        popup->AddFinishCloseFunction([self, shown] {
          *shown = false;
          if (self != nullptr) self->CoverForPopup(false);
        });
      },
      eRewardItemViewPopupWindowType::None);
  self->CoverForPopup(true);
  while (*shown && (*created || (opening != nullptr && opening->IsRunning()))) co_yield nullptr;
  if (*shown) {
    // The dialog never came up.
    *shown = false;
    if (self != nullptr) self->CoverForPopup(false);
  }
  if (self == nullptr) co_return;
  auto user = UserData::Instance();
  // With no level-up pending, the routine ends with the reward list.
  if (user == nullptr || !user->StaminaLevel.IsLevelup()) co_return;
  auto rankShown = std::make_shared<bool>(true);
  WindowPlayerRankupPage::UpdateRank(
      [self, rankShown] {
        *rankShown = false;
        if (self != nullptr) self->CoverForPopup(false);
      },
      WindowPageController::ParentType::Main, RankUpSortingOrder);
  // UpdateRank may call back before it returns. The cover is lowered only if the page is really
  // still up; otherwise it would stay down for the rest of the flow.
  if (*rankShown) self->CoverForPopup(true);
  while (*rankShown) co_yield nullptr;
}

// A copied page still refers to the source's components, and the map swaps each reference for the
// copy's own. A component reference added to the class needs a line here too.
void BingoPage::OnCloned(const engine::CloneMap& map) {
  m_canvasOrderController = map(m_canvasOrderController);
  m_Bg = map(m_Bg);
  m_standingPicture = map(m_standingPicture);
  m_fastToast = map(m_fastToast);
  m_sheetView = map(m_sheetView);
  m_campaignInformation = map(m_campaignInformation);
  m_numSelectButton = map(m_numSelectButton);
  m_numCancelButton = map(m_numCancelButton);
  m_lotteryButton = map(m_lotteryButton);
  m_completeReward = map(m_completeReward);
}

// ---- the two confirmation windows ----

std::shared_ptr<CoroutineRunner> BingoLotteryConfirmWindow::Open(
    const BingoData::WalletData& ticket, FinishCallback onFinish, int order,
    std::function<void(engine::Ref<BingoLotteryConfirmWindow>)> onCreated) {
  return WindowPageManager::CreateWindowAsync<BingoLotteryConfirmWindow>(
      PrefabPath,
      [ticket, onFinish, order, onCreated](engine::Ref<BingoLotteryConfirmWindow> window) {
        if (window == nullptr) return;
        // Called before Setup, so the waiting LotteryRoutine knows the window exists and from then
        // on waits for its result instead of the runner.
        if (onCreated) onCreated(window);
        window->Setup(ticket, onFinish, order);
        if (auto pages = WindowPageManager::Instance())
          pages->OpenPage(engine::Ref<WindowPage>(window), WindowPageManager::Adjunct::PanelBack,
                          WindowPageManager::ParentType::Main);
      },
      CanvasCoverManager::Type::LoadingText, true);
}

// Prepares the window for one use. The callback is held until closing, and the count starts empty
// so that leaving without a decision can be told apart from choosing one.
void BingoLotteryConfirmWindow::Setup(const BingoData::WalletData& ticket, FinishCallback onFinish, int order) {
  m_onFinish = std::move(onFinish);
  m_selectedCount.reset();
  if (m_canvasOrder != nullptr) m_canvasOrder->SetupUICanvas(order < 0 ? DefaultOrder : order);
  auto wallets = cWalletManager::Instance();
  auto icon = wallets != nullptr ? WalletIcons::CreateIconData(*wallets, ticket.category, ticket.name) : nullptr;
  m_possessed = wallets != nullptr ? wallets->GetPossessCount(ticket.category, ticket.name) : 0;
  if (m_itemView != nullptr && icon != nullptr) m_itemView->Setup(*icon);
  const int64_t possessed = m_possessed;
  if (m_useCountSlider != nullptr) {
    // Limits the slider to the tickets held and to m_maxUseCount, but never below 1. With a
    // maximum of 10, holding 30 gives 10, holding 4 gives 4, and holding 0 gives 1.
    const int most = static_cast<int>(std::max<int64_t>(1, std::min<int64_t>(possessed, m_maxUseCount)));
    engine::Ref<engine::Text> after = m_afterText;
    // Shows what is left for the chosen count: 12 held with the slider at 5 shows 7. The text and
    // the number are captured by value, so the callback does not need the window.
    m_useCountSlider->Setup(most, [after, possessed](int v) {
      if (after != nullptr) after->SetText(engine::text::Format("{0}", possessed - v));
    });
  }
  if (m_beforeText != nullptr) m_beforeText->SetText(engine::text::Format("{0}", possessed));
  // Starts with one ticket taken off, so 12 held shows 11 until the slider reports another count.
  if (m_afterText != nullptr) m_afterText->SetText(engine::text::Format("{0}", possessed - 1));
}

// Only stores the count, 1 when there is no slider. Close leads to ActStartCloseFunction, which
// delivers it, so both ways of leaving share one exit.
void BingoLotteryConfirmWindow::OnDecisionButton() {
  m_selectedCount = m_useCountSlider != nullptr ? m_useCountSlider->UseCount() : 1;
  Close();
}

void BingoLotteryConfirmWindow::ActStartCloseFunction() {
  WindowCreatePage::ActStartCloseFunction();
  // Closing without the decision button delivers no count.
  if (m_onFinish) {
    // Moved out and cleared before the call, so the result is delivered once even if closing
    // starts again from inside the callback.
    auto finish = std::move(m_onFinish);
    m_onFinish = nullptr;
    finish(m_selectedCount);
  }
}

// Points the copy at its own components; the callback and the count are not touched, as Setup sets
// them.
void BingoLotteryConfirmWindow::OnCloned(const engine::CloneMap& map) {
  m_canvasOrder = map(m_canvasOrder);
  m_itemView = map(m_itemView);
  m_useCountSlider = map(m_useCountSlider);
  m_beforeText = map(m_beforeText);
  m_afterText = map(m_afterText);
}

// onAccept runs only on the decision button. Closing in another way reports nothing, unlike the
// lottery window, so a caller must not wait for an answer.
std::shared_ptr<CoroutineRunner> BingoNumSelectWindow::Open(int64_t possessed, int cost, int cellNumber,
                                                            std::function<void()> onAccept, int order) {
  return WindowPageManager::CreateWindowAsync<BingoNumSelectWindow>(
      PrefabPath,
      [possessed, cost, cellNumber, onAccept, order](engine::Ref<BingoNumSelectWindow> window) {
        if (window == nullptr) return;
        window->Setup(possessed, cost, cellNumber, onAccept, order);
        if (auto pages = WindowPageManager::Instance())
          pages->OpenPage(engine::Ref<WindowPage>(window), WindowPageManager::Adjunct::PanelBackNoTouch,
                          WindowPageManager::ParentType::Main);
      },
      CanvasCoverManager::Type::None, true);
}

// A negative order means none was given, and the window's default is used.
void BingoNumSelectWindow::SetupCanvasOrder(int order) {
  if (m_canvasOrder != nullptr) m_canvasOrder->SetupUICanvas(order < 0 ? DefaultOrder : order);
}

// Writes the question with the cost and the cell's number, and the balance before and after: 12
// points at a cost of 10 show 12 and 2. The window only displays these; the points are not changed
// here.
void BingoNumSelectWindow::Setup(int64_t possessed, int cost, int cellNumber, std::function<void()> onAccept, int order) {
  m_onAccept = std::move(onAccept);
  SetupCanvasOrder(order);
  if (m_numOpenMessage != nullptr)
    m_numOpenMessage->SetText(
        cMessageExpand::GetMessage(eMessage::BINGO_NUM_SELECT_CONFIRM_WINDOW, {cost, cellNumber}).message());
  if (m_beforeDuplicationPointText != nullptr) m_beforeDuplicationPointText->SetText(engine::text::Format("{0}", possessed));
  if (m_afterDuplicationPointText != nullptr)
    m_afterDuplicationPointText->SetText(engine::text::Format("{0}", possessed - cost));
}

void BingoNumSelectWindow::OnDecisionButton() {
  // Taken out of the member first, so a second press while the window is closing finds it empty
  // and does not send the request twice.
  auto accept = std::move(m_onAccept);
  m_onAccept = nullptr;
  if (accept) accept();
  Close();
}

// Same remapping as in the other windows: each component reference must be listed, or the copy
// would write to the source's texts.
void BingoNumSelectWindow::OnCloned(const engine::CloneMap& map) {
  m_canvasOrder = map(m_canvasOrder);
  m_numOpenMessage = map(m_numOpenMessage);
  m_beforeDuplicationPointText = map(m_beforeDuplicationPointText);
  m_afterDuplicationPointText = map(m_afterDuplicationPointText);
}
