/*
 * Draws the bingo sheet and its rewards, and plays the effects for a draw, an opened cell, a
 * finished line and a finished sheet. Setup copies the current state of a BingoSheetData into the
 * views and hands them callbacks; taps travel back through these to the caller. The views keep raw
 * pointers into the sheet, so it must outlive them or Setup must run again. Effects are coroutines
 * that the caller awaits, and the handlers OnOpen and OnSetReceivePossible change the looks
 * separately from them. OnCloned points a copied view at its own children.
 */
#include "events/bingo/BingoViews.h"

#include <algorithm>

#include "account/possessions/cWalletManager.h"
#include "battle/scene/presentation/GameSceneScreen.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/routines/WaitForAnimation.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utils/cDisplayUtl.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/wallet/WalletIcons.h"

// The cap has to be stored before UpdateButton runs, because that limits the shown count by it.
void BingoCostButton::Setup(int64_t possessed, int cost, int64_t cap) {
  m_costNum = cost;
  m_limitCostNum = cap;
  UpdateButton(possessed);
  if (m_costText != nullptr) m_costText->SetText(engine::text::Format("{0}", cost));
}

// Caps just the shown count: with 120 possessed and a cap of 99 the text is made from 99, while
// m_possessionCostNum keeps 120.
void BingoCostButton::UpdateButton(int64_t possessed) {
  m_possessionCostNum = possessed;
  // The shown count is worked out in single precision, as the screen always has.
  const float shown = std::min(static_cast<float>(possessed), static_cast<float>(m_limitCostNum));
  // A float holds whole numbers exactly up to 16,777,216; larger counts may be rounded in the
  // text, but not in the stored number.
  if (m_possessionCostText != nullptr) m_possessionCostText->SetText(engine::text::Format("{0}", shown));
  if (m_button != nullptr) m_button->SetGrayout(!IsEnableButton());
}

// Separate from the grayout that UpdateButton sets: this switches input alone and leaves the look
// to the other call.
void BingoCostButton::SetEnableButton(bool enable) {
  if (m_button != nullptr) m_button->SetInteractable(enable);
}

// After a copy the references still point at the original's children; the map swaps them for the
// copy's. Plain numbers need no such step.
void BingoCostButton::OnCloned(const engine::CloneMap& map) {
  m_button = map(m_button);
  m_possessionCostText = map(m_possessionCostText);
  m_costText = map(m_costText);
}

// Replaces the first "{0:pattern}" with the time in that pattern. For "Until {0:MM/dd}!" open is 6
// and close is 14, so the pattern is the 5 characters from position 9, and "Until " and "!" are
// kept around the result. A format with no placeholder, or with one that is not closed, comes back
// unchanged.
std::string BingoCampaignInformation::FormatDate(const std::string& format, const engine::DateTime& time) {
  const std::size_t open = format.find("{0:");
  const std::size_t close = open == std::string::npos ? std::string::npos : format.find('}', open);
  if (close == std::string::npos) return format;
  return format.substr(0, open) + time.ToString(format.substr(open + 3, close - open - 3)) + format.substr(close + 1);
}

void BingoCampaignInformation::Setup(const engine::DateTime& endTime, const std::string& logoImagePath) {
  if (m_dateText != nullptr) {
    // A pattern that is rejected with invalid_argument is logged and the label keeps its former
    // text; the logo below is still loaded.
    try {
      m_dateText->SetText(FormatDate(m_dateTextFormat, endTime));
    } catch (const std::invalid_argument& error) {
      engine::Debug::LogError(std::string("bingo: the end-date format cannot be used: ") + error.what());
    }
  }
  if (m_logoImage != nullptr) cImageUtl::LoadStockOfImageSprite(m_logoImage, logoImagePath, nullptr, false);
}

void BingoCampaignInformation::OnCloned(const engine::CloneMap& map) {
  m_logoImage = map(m_logoImage);
  m_dateText = map(m_dateText);
}

// Also leaves select mode, so a sheet that is set up again starts with the plain open and closed
// looks.
void BingoCellView::Setup(BingoCellData* cell, std::function<void(BingoCellData*)> onSelect) {
  m_data = cell;
  m_onSelectAction = std::move(onSelect);
  m_isSelectMode = false;
  // The view keeps its own open flag. The data may already be open when the effect starts, yet the
  // cell goes on looking closed until OnOpen.
  m_isOpened = cell != nullptr && cell->IsOpen;
  // All looks get the number now, so a later change of look has to touch nothing but alpha and
  // raycasts.
  for (auto& appearance : m_appearances) {
    if (appearance.NumberText != nullptr && cell != nullptr)
      appearance.NumberText->SetText(engine::text::Format("{0}", cell->Number));
  }
  UpdateAppearance();
}

// The looks lie on top of each other as canvas groups. Alpha alone would hide a group but let it
// go on catching touches, so the hidden ones stop blocking raycasts as well.
void BingoCellView::SetAppearance(AppearanceType type) {
  m_current = type;
  for (auto& appearance : m_appearances) {
    if (appearance.CanvasGroup == nullptr) continue;
    const bool shown = appearance.Type == type;
    appearance.CanvasGroup->SetAlpha(shown ? 1.f : 0.f);
    appearance.CanvasGroup->SetBlocksRaycasts(shown);
  }
}

void BingoCellView::SetSelectMode(bool isSelectMode) {
  m_isSelectMode = isSelectMode;
  UpdateAppearance();
}

// Picks one of four looks from two flags. In select mode an open cell is Unselectable and a closed
// one Selectable; outside it they are Opened and Closed.
void BingoCellView::UpdateAppearance() {
  if (m_isSelectMode) {
    SetAppearance(m_isOpened ? AppearanceType::Unselectable : AppearanceType::Selectable);
  } else {
    SetAppearance(m_isOpened ? AppearanceType::Opened : AppearanceType::Closed);
  }
}

void BingoCellView::OnOpen() {
  m_isOpened = true;
  UpdateAppearance();
}

// Reports the choice and changes nothing in the view; opening the cell is up to the receiver of
// the callback.
void BingoCellView::OnClickSelectable() {
  if (m_data == nullptr) return;
  engine::Debug::LogWarning(engine::text::Format("BINGO: 【マス選択】(行:{0}, 列:{1})", m_data->RowIndex, m_data->ColIndex));
  if (m_onSelectAction) m_onSelectAction(m_data);
}

void BingoCellView::OnCloned(const engine::CloneMap& map) {
  m_cellOpenEffectAnimator = map(m_cellOpenEffectAnimator);
  for (auto& appearance : m_appearances) {
    appearance.CanvasGroup = map(appearance.CanvasGroup);
    appearance.NumberText = map(appearance.NumberText);
  }
}

// The first reward supplies the icon and the count, while the popup lists them all: for A x 3 and
// B x 1 the icon shows A with a count of 3 and the popup gets two entries. The flags and the
// receive callback are set before the early returns, so they hold even when no icon can be made.
void BingoRewardIcon::Setup(const std::vector<BingoWalletData>& rewards, bool receivable, bool received,
                            ReceiveCallback onReceive, ReceiveCallback onLongPress) {
  m_walletData = rewards;
  m_onReceiveCallback = std::move(onReceive);
  // A received reward is never receivable, even if its line is complete. This comes before
  // SetRewardReceived, which reads the flag set here.
  SetRewardReceivePossible(receivable && !received);
  SetRewardReceived(received);
  m_popupIcons.clear();
  m_iconData = nullptr;
  if (rewards.empty()) {
    engine::Debug::LogError("bingo: a reward icon was given no rewards");
    return;
  }
  const auto wallets = cWalletManager::Instance();
  const BingoWalletData& first = rewards.front();
  // A missing wallet manager gives null here and ends the method below, which is why the loop
  // further down can dereference wallets without a check.
  m_iconData = wallets != nullptr ? WalletIcons::CreateIconData(*wallets, first.WalletCategory, first.WalletName) : nullptr;
  if (m_iconData == nullptr) {
    engine::Debug::LogError(
        engine::text::Format("アイコンデータが生成できませんでした[{0}.{1}]", first.WalletCategory, first.WalletName));
    return;
  }
  if (m_icon != nullptr) {
    m_icon->Setup(m_iconData);
    // The icon holds this callback, so it captures a Ref and tests it on each tap instead of
    // relying on a bare this.
    m_icon->OnIconSelectAction = [self = engine::Ref<BingoRewardIcon>(this)](const std::shared_ptr<cIconKeysData>&) {
      if (self != nullptr) self->OnIconSelect();
    };
    m_icon->OnIconLongSelectAction = [onLongPress](const std::shared_ptr<cIconKeysData>& data) {
      if (onLongPress) onLongPress(data);
    };
  }
  SetItemCountText(first.Count);
  for (const BingoWalletData& reward : rewards) {
    auto icon = WalletIcons::CreateIconData(*wallets, reward.WalletCategory, reward.WalletName);
    // A reward for which no icon data can be made is left out of the popup; the others still
    // appear.
    if (icon != nullptr) m_popupIcons.emplace_back(std::move(icon), reward.Count);
  }
}

void BingoRewardIcon::SetItemCountText(int64_t count) {
  if (m_itemCountText == nullptr) return;
  // A count of 1 or less hides the text, so a single item is shown without a multiplier.
  m_itemCountText->gameObject()->SetActive(count > 1);
  if (count > 1) m_itemCountText->SetText(cMessageExpand::GetMessage(eMessage::CROSS_COUNT, {count}).message());
}

void BingoRewardIcon::SetRewardReceivePossible(bool possible) {
  m_isRewardReceivePossible = possible;
  if (m_rewardReceiveEffect != nullptr) m_rewardReceiveEffect->SetActive(possible);
}

void BingoRewardIcon::SetRewardReceived(bool received) {
  if (m_rewardReceivedRoot != nullptr) m_rewardReceivedRoot->SetActive(received);
  m_isRewardReceived = received;
  // Receiving a reward ends its receivable state and its effect. Calling this with false does not
  // make a reward receivable that was not so before.
  if (m_isRewardReceivePossible) SetRewardReceivePossible(!received);
}

// Three cases: a received reward ignores the tap, a receivable one goes to the receive callback,
// and one not yet earned opens the list of its contents.
void BingoRewardIcon::OnIconSelect() {
  if (m_isRewardReceived) return;
  const auto sound = SoundManager::Instance();
  if (m_isRewardReceivePossible) {
    if (m_onReceiveCallback) m_onReceiveCallback(m_iconData);
    if (sound != nullptr) sound->PlaySe(m_rewardReceiveSeName);
    return;
  }
  WindowPageRewardItemViewBase::Open(m_popupIcons, cMessageExpand::GetMessage(eMessage::BINGO_REWARD_ITEM_VIEW_POPUP),
                                     WindowPageRewardItemViewBase::ParentType::Main, RewardListSortingOrder, nullptr,
                                     eRewardItemViewPopupWindowType::None);
  if (sound != nullptr) sound->PlaySe(RewardListSe);
}

void BingoRewardIcon::OnCloned(const engine::CloneMap& map) {
  m_icon = map(m_icon);
  m_itemCountText = map(m_itemCountText);
  m_rewardReceivedRoot = map(m_rewardReceivedRoot);
  m_rewardReceiveEffect = map(m_rewardReceiveEffect);
}

// The pointer and callback are stored before the null check, so a null line also clears what an
// earlier Setup left. A line without rewards still updates its success image, but its icon stays
// as it was.
void BingoLineView::Setup(BingoLineData* line, std::function<void(BingoLineData*)> onReceive,
                          BingoRewardIcon::ReceiveCallback onLongPress) {
  m_data = line;
  m_onReceiveCallback = std::move(onReceive);
  if (line == nullptr) return;
  if (m_lineSuccessImage != nullptr) m_lineSuccessImage->SetActive(line->IsSuccess);
  if (m_rewardIcon == nullptr || line->Reward.empty()) return;
  m_rewardIcon->Setup(
      line->Reward, line->IsSuccess, line->IsRewardReceived,
      [self = engine::Ref<BingoLineView>(this)](const std::shared_ptr<cIconKeysData>&) {
        // Reads the callback and the line when the tap comes, so a later Setup takes effect here
        // too.
        if (self != nullptr && self->m_onReceiveCallback) self->m_onReceiveCallback(self->m_data);
      },
      std::move(onLongPress));
}

void BingoLineView::OnSetReceivePossible() {
  if (m_data == nullptr || m_rewardIcon == nullptr) return;
  m_rewardIcon->SetRewardReceivePossible(m_data->IsSuccess);
}

void BingoLineView::SetRewardReceived(bool received) {
  if (m_rewardIcon != nullptr) m_rewardIcon->SetRewardReceived(received);
}

void BingoLineView::OnCloned(const engine::CloneMap& map) {
  m_rewardIcon = map(m_rewardIcon);
  m_lineSuccessImage = map(m_lineSuccessImage);
  m_lineSuccessEffectAnimator = map(m_lineSuccessEffectAnimator);
}

// The early return covers a sheet with no complete reward, which would otherwise make the icon log
// an error.
void BingoCompleteReward::Setup(BingoSheetData* sheet, std::function<void()> onReceive,
                                BingoRewardIcon::ReceiveCallback onLongPress) {
  m_sheetData = sheet;
  m_onReceiveCallback = std::move(onReceive);
  if (sheet == nullptr || m_completeRewardIcon == nullptr || sheet->CompleteReward.empty()) return;
  m_completeRewardIcon->Setup(
      sheet->CompleteReward, sheet->IsCompleted, sheet->IsCompleteRewardReceived,
      [self = engine::Ref<BingoCompleteReward>(this)](const std::shared_ptr<cIconKeysData>&) {
        if (self != nullptr && self->m_onReceiveCallback) self->m_onReceiveCallback();
      },
      std::move(onLongPress));
}

void BingoCompleteReward::SetRewardReceivePossible(bool possible) {
  if (m_completeRewardIcon != nullptr) m_completeRewardIcon->SetRewardReceivePossible(possible);
}

void BingoCompleteReward::SetRewardReceived(bool received) {
  if (m_completeRewardIcon != nullptr) m_completeRewardIcon->SetRewardReceived(received);
}

// Has to run before the lookups and effects that need a cell view, since it fills m_cellViews. The
// children are collected with inactive ones included, and their order must be row by row from the
// top left for GetCellView to find the right one. A missing view is logged and skipped, and the
// rest of the sheet is still set up.
void BingoSheetView::Setup(BingoSheetData* sheet, std::function<void(BingoCellData*)> onSelectCell,
                           std::function<void(BingoLineData*)> onReceiveLine, BingoRewardIcon::ReceiveCallback onLongPress) {
  m_sheetData = sheet;
  m_cellViews = m_cellRoot != nullptr ? m_cellRoot->GetComponentsInChildren<BingoCellView>(true)
                                      : std::vector<engine::Ref<BingoCellView>>{};
  if (sheet == nullptr) return;
  if (m_bingoCompleteEndEffectObject != nullptr) m_bingoCompleteEndEffectObject->SetActive(sheet->IsCompleted);
  for (int col = 0; col < sheet->Length; ++col) {
    for (int row = 0; row < sheet->Length; ++row) {
      const auto view = GetCellView(row, col);
      if (view == nullptr) {
        engine::Debug::LogError(engine::text::Format("セルViewが存在しません (行:{0} 列:{1})", row, col));
        continue;
      }
      // The data is indexed [column][row] but the views run row by row: row 1, column 2 is
      // CellDatas[2][1] and view 2 + 1 x 6 = 8.
      view->Setup(&sheet->CellDatas[col][row], onSelectCell);
    }
  }
  // Taken by reference because the view keeps the address; LineList must not be resized while the
  // views use it.
  for (BingoLineData& line : sheet->LineList) {
    const auto view = GetLineView(line);
    if (view == nullptr) {
      engine::Debug::LogError(engine::text::Format("ラインViewが存在しません (種別:{0} Index:{1})",
                                                   static_cast<int>(line.LineType), line.LineIndex));
      continue;
    }
    view->Setup(&line, onReceiveLine, onLongPress);
  }
}

void BingoSheetView::SetSelectMode(bool isSelectMode) {
  for (const auto& view : m_cellViews) {
    if (view != nullptr) view->SetSelectMode(isSelectMode);
  }
  m_isSelectMode = isSelectMode;
}

engine::Ref<BingoCellView> BingoSheetView::GetCellView(int row, int col) const {
  const int length = m_sheetData != nullptr ? m_sheetData->Length : BingoData::SheetLength;
  const std::size_t at = static_cast<std::size_t>(col + row * length);
  // The column needs its own check: row 0, column 6 would give place 6, which is a valid view but
  // belongs to row 1, column 0. A row that is too large is caught by the size of the list.
  if (row < 0 || col < 0 || col >= length || at >= m_cellViews.size()) return nullptr;
  return m_cellViews[at];
}

// Returns the first view whose type and index both match. Callers must expect null when the
// template has no such view.
engine::Ref<BingoLineView> BingoSheetView::GetLineView(eBingoLineType type, int index) const {
  for (const auto& view : m_lineViews) {
    if (view != nullptr && view->LineType() == type && view->LineIndex() == index) return view;
  }
  return nullptr;
}

// m_cellViews and m_completeReward are not mapped here; Setup and PlayCompleteAsync assign them.
void BingoSheetView::OnCloned(const engine::CloneMap& map) {
  for (auto& view : m_lineViews) view = map(view);
  m_cellRoot = map(m_cellRoot);
  m_bingoCompleteEndEffectObject = map(m_bingoCompleteEndEffectObject);
  m_bingoCompleteEffectAnimator = map(m_bingoCompleteEffectAnimator);
  m_bingoNumAnnounceEffectAnimator = map(m_bingoNumAnnounceEffectAnimator);
  m_announceNumberText = map(m_announceNumberText);
  m_duplicationRoot = map(m_duplicationRoot);
}

namespace {

// Shows the effect, waits until its layer-0 animation has played through and hides it again. An
// animator without layers has nothing to wait for.
engine::Routine BingoPlayEffectOnce(engine::Ref<engine::Animator> animator) {
  if (animator == nullptr) co_return;
  animator->gameObject()->SetActive(true);
  // The object is activated before this wait, so that the animation can run while its state is
  // watched.
  if (animator->layerCount() > 0)
    co_yield std::make_shared<WaitForAnimation>(std::make_shared<AnimatorStateOf>(animator), 0);
  // Checked again because the animator may have gone away during the wait.
  if (animator != nullptr) animator->gameObject()->SetActive(false);
}

}  // namespace

// Accepts a null view and ends at once, which lets PlayOpenAsync of the sheet pass on a failed
// lookup unchecked.
engine::Routine BingoCellView::PlayOpenAsync(engine::Ref<BingoCellView> self) {
  if (self == nullptr) co_return;
  // Kept in a named local so that the speed control lasts for the whole effect and ends with the
  // coroutine.
  const engine::rx::Disposable fastShift = BingoUtil::RegisterFastShiftAnimation(self->m_cellOpenEffectAnimator);
  co_yield BingoPlayEffectOnce(self->m_cellOpenEffectAnimator);
}

engine::Routine BingoLineView::PlaySuccessAsync(engine::Ref<BingoLineView> self) {
  if (self == nullptr) co_return;
  co_yield BingoPlayEffectOnce(self->m_lineSuccessEffectAnimator);
  // The lasting image comes on after the effect has hidden itself, and only if the view still
  // exists.
  if (self != nullptr && self->m_lineSuccessImage != nullptr) self->m_lineSuccessImage->SetActive(true);
}

engine::Routine BingoSheetView::PlayLotteryAsync(engine::Ref<BingoSheetView> self, int number, bool isDuplicate) {
  if (self == nullptr) co_return;
  // Set on every draw, so the mark of an earlier duplicate does not stay. Both this and the number
  // are in place before the effect becomes visible.
  if (self->m_duplicationRoot != nullptr) self->m_duplicationRoot->SetActive(isDuplicate);
  if (self->m_announceNumberText != nullptr) self->m_announceNumberText->SetText(engine::text::Format("{0}", number));
  // Disposed with the routine, also when it is cut short.
  const engine::rx::Disposable fastShift = BingoUtil::RegisterFastShiftAnimation(self->m_bingoNumAnnounceEffectAnimator);
  co_yield BingoPlayEffectOnce(self->m_bingoNumAnnounceEffectAnimator);
}

// Takes the cell by value, so the routine does not depend on the sheet's own cell while it waits
// to run.
engine::Routine BingoSheetView::PlayOpenAsync(engine::Ref<BingoSheetView> self, BingoCellData cell) {
  if (self == nullptr) co_return;
  co_yield BingoCellView::PlayOpenAsync(self->GetCellView(cell));
}

// Starts the effects of all lines together and then waits for them in turn, so the total is the
// longest one: effects of 1 and 3 seconds take about 3, not 4.
engine::Routine BingoSheetView::PlayLineSuccessAsync(engine::Ref<BingoSheetView> self, std::vector<BingoLineData*> lines) {
  if (self == nullptr) co_return;
  std::vector<std::shared_ptr<CoroutineRunner>> running;
  for (BingoLineData* line : lines) {
    if (line != nullptr) running.push_back(CoroutineRunner::Run(BingoLineView::PlaySuccessAsync(self->GetLineView(*line))));
  }
  // An effect that has already finished is passed without a wait, so the order of the runners does
  // not matter.
  for (const auto& runner : running) {
    while (runner->IsRunning()) co_yield nullptr;
  }
}

engine::Routine BingoSheetView::PlayCompleteAsync(engine::Ref<BingoSheetView> self,
                                                  engine::Ref<BingoCompleteReward> completeReward) {
  if (self == nullptr) co_return;
  // Stored before the effect plays, because OnSetReceivePossible may be raised during it and looks
  // for the reward here.
  self->m_completeReward = completeReward;
  co_yield BingoPlayEffectOnce(self->m_bingoCompleteEffectAnimator);
  if (self != nullptr && self->m_bingoCompleteEndEffectObject != nullptr)
    self->m_bingoCompleteEndEffectObject->SetActive(true);
}

void BingoSheetView::OnSetReceivePossible() {
  if (m_completeReward != nullptr && m_sheetData != nullptr)
    m_completeReward->SetRewardReceivePossible(m_sheetData->IsCompleted);
}

// Starts a watcher beside the caller's effect and returns the handle that ends it. Without master
// data the speeds are 3 and 1. A null animator is allowed: the watcher then stops at once and
// disposal changes no speed.
engine::rx::Disposable BingoUtil::RegisterFastShiftAnimation(engine::Ref<engine::Animator> animator) {
  const float fast = ExtraDefine::GetDefineDataOpt(ExtraDefine::Float::Game_Bingo_LotteryFastSpeed).value_or(3.f);
  const float normal = ExtraDefine::GetDefineDataOpt(ExtraDefine::Float::Game_Bingo_LotteryDefaultSpeed).value_or(1.f);
  auto stopped = std::make_shared<bool>(false);
  // The coroutine gets its values as parameters, which are copied into its own frame. Captures
  // would belong to the lambda object, which is gone once this method returns while the watcher
  // still runs.
  auto watch = [](engine::Ref<engine::Animator> target, std::shared_ptr<bool> stop, float fastSpeed,
                  float normalSpeed) -> engine::Routine {
    // Empty at first, so the first pass differs from either button state and sets the speed; after
    // that it is set only when the button changes.
    std::optional<bool> held;
    while (!*stop && target != nullptr) {
      const bool now = engine::Input::GetMouseButton(0);
      if (held != now) target->SetSpeed(now ? fastSpeed : normalSpeed);
      held = now;
      co_yield nullptr;
    }
  };
  CoroutineRunner::Run(watch(animator, stopped, fast, normal));
  // The flag ends the watcher when it next resumes, while the default speed is restored right
  // here, so an animator released with the button still held does not stay fast.
  return engine::rx::Disposable([animator, stopped, normal] {
    *stopped = true;
    if (animator != nullptr) animator->SetSpeed(normal);
  });
}
