/*
 * Turns a stamp card state into display data and shows it in a window that slides between cards.
 * Open shows the user's current state, while ShowStampAnimation covers the screen, plays one stamp
 * on the current card and then hands control back to the draw. Both build the data first, since
 * the number of cells on a card selects the window template, and call Setup before opening the
 * page. In the window, the buttons move only a target, and Update slides towards it and refills
 * the same icons when the halfway point is crossed.
 */
#include "gacha/stamp/GachaStampCardDialog.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/widgets/WidgetSprites.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "masterdata/gacha/GachaDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/icons/views/OtherIcons.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/pages/WindowPageManager.h"

namespace {

void Show(const engine::Ref<engine::Button>& button, bool shown) {
  if (button != nullptr) button->gameObject()->SetActive(shown);
}

void SetCover(bool on) {
  if (engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance()) {
    covers->SetActiveCover(CanvasCoverManager::Type::CanvasCover, on);
  }
}

// The template of the data's first card; none (logged) when no template has that many cells.
std::optional<std::string> PrefabOf(const GachaStampCardDialogData& data) {
  // Only the first card is measured, because one window and its icons serve the whole sheet. A
  // sheet without cards counts as 0 cells, which has no template and so ends in the logged branch.
  const int cells = data.Cards.empty() ? 0 : static_cast<int>(data.Cards.front().Cells.size());
  try {
    return GachaStampCardDialog::GetPrefabName(cells);
  } catch (const std::invalid_argument& e) {
    engine::Debug::LogError(std::string("GachaStampCardDialog: ") + e.what());
    return std::nullopt;
  }
}

}  // namespace

GachaStampCardDialogData GachaStampCardDialogData::CreateFromUserData(int stampId) {
  return CreateFromState(UserData::Instance()->GachaState.GetStampCardState(stampId));
}

// Builds one card for each step, from 1 to the sheet's last step. Icons are made here, while the
// window only reads them.
GachaStampCardDialogData GachaStampCardDialogData::CreateFromState(const GachaStampCardState& state) {
  const GachaDataBase& gachas = *GachaDataBase::Instance();
  GachaStampCardDialogData data;
  data.LastStepWarningMessage =
      cMessageExpand::GetMessage(gachas.IsLoopGachaStampSheet(state.StampId) ? eMessage::GACHA_STAMP_RESET_ON_WARNING
                                                                             : eMessage::GACHA_STAMP_RESET_OFF_WARNING)
          .message();
  data.BannerPath = engine::text::Format("Banner/GachaStampCard_{0}/banner.png", state.StampId);
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  const int lastStep = gachas.GetGachaStampSheetLastStep(state.StampId);
  for (int step = 1; step <= lastStep; ++step) {
    auto rows = gachas.GetGachaStampCells(state.StampId, step);
    // Rows are put in cell order because their position becomes the icon index; rows with an equal
    // cell_index keep the order they came in.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->cell_index < b->cell_index; });
    Card card;
    for (const auto* row : rows) {
      Cell cell;
      for (const auto& reward : row->rewards.Rewards()) {
        // Without a wallet manager the icon is null but the count is kept, so readers of Icon have
        // to check it.
        cell.Rewards.push_back(
            {wallets != nullptr ? WalletIcons::CreateIconData(*wallets, reward) : nullptr, reward.Count()});
      }
      card.Cells.push_back(std::move(cell));
    }
    // Steps start at 1 and CardIndex at 0. With CardIndex 2 and StampCount 4, steps 1 and 2 are
    // full, step 3 has 4 stamps and later steps keep the default.
    if (step <= state.CardIndex) {
      card.StampCount = static_cast<int>(card.Cells.size());
    } else if (step == state.CardIndex + 1) {
      card.StampCount = state.StampCount;
    }
    data.Cards.push_back(std::move(card));
  }
  data.CardIndex = state.CardIndex;
  return data;
}

// Throws for any other size; PrefabOf turns the exception into a logged error and an empty result.
std::string GachaStampCardDialog::GetPrefabName(int stampCount) {
  switch (stampCount) {
    case 10: return "UI/Gacha/Gacha_StampCard_10.prefab";
    case 12: return "UI/Gacha/Gacha_StampCard_12.prefab";
    case 15: return "UI/Gacha/Gacha_StampCard_15.prefab";
    default: throw std::invalid_argument(engine::text::Format("Invalid StampCount: {0}", stampCount));
  }
}

void GachaStampCardDialog::Open(int stampId) {
  auto data = GachaStampCardDialogData::CreateFromUserData(stampId);
  const auto path = PrefabOf(data);
  if (!path) return;
  WindowPageManager::CreateWindowAsync<GachaStampCardDialog>(
      *path,
      [data](engine::Ref<GachaStampCardDialog> page) {
        if (page == nullptr) return;
        page->Setup(data);
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::None, true);
}

// The state has to be the one before the new stamp. With StampCount 4, icons 0 to 3 are shown
// stamped and the animation plays on icon 4, the fifth cell.
void GachaStampCardDialog::ShowStampAnimation(const GachaStampCardState& state, std::function<void()> onCompleted) {
  SetCover(true);
  auto data = GachaStampCardDialogData::CreateFromState(state);
  const auto path = PrefabOf(data);
  // A card that cannot be shown is not stamped on screen; the draw goes on to its results.
  auto finishWithout = [onCompleted] {
    SetCover(false);
    if (onCompleted) onCompleted();
  };
  // Checked before the window is requested, because the callback below indexes Cards with
  // CardIndex unchecked.
  if (!path || data.CardIndex < 0 || data.CardIndex >= static_cast<int>(data.Cards.size())) {
    finishWithout();
    return;
  }
  // Tells a callback that ran, even with a null page, from one that did not come. Without it a
  // failed creation could finish the draw twice.
  auto delivered = std::make_shared<bool>(false);
  auto created = WindowPageManager::CreateWindowAsync<GachaStampCardDialog>(
      *path,
      [data, onCompleted, finishWithout, delivered](engine::Ref<GachaStampCardDialog> page) {
        *delivered = true;
        if (page == nullptr) {
          finishWithout();
          return;
        }
        page->Setup(data);
        // Must follow Setup, which shows the previous and next buttons again according to the card
        // index.
        page->HideButton();
        const int index = data.Cards[data.CardIndex].StampCount;
        // The stamp waits until the page has finished opening. Afterwards the page is closed and
        // the cover lifted before onCompleted runs.
        page->AddFinishOpenFunction([page, index, onCompleted] {
          if (page == nullptr) return;
          page->StartStampAnim(index, [page, onCompleted] {
            if (page != nullptr) page->Close();
            SetCover(false);
            if (onCompleted) onCompleted();
          });
        });
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::None, true);
  // A window that cannot be made never calls back: go on without the stamping then.
  if (created == nullptr) {
    if (!*delivered) finishWithout();
    return;
  }
  // The lambda captures nothing and takes its values as parameters, because a coroutine keeps
  // parameters in its own frame. Captures would live in the lambda object, a temporary that is
  // gone before the routine resumes.
  CoroutineRunner::Run([](std::shared_ptr<CoroutineRunner> load, std::shared_ptr<bool> done,
                          std::function<void()> finish) -> engine::Routine {
    while (load->IsRunning()) co_yield nullptr;
    if (!*done) {
      engine::Debug::LogError("GachaStampCardDialog: the stamp card window cannot be made");
      finish();
    }
  }(created, delivered, finishWithout));
}

// The window position starts equal to the target, so the current card appears in place without
// sliding in.
void GachaStampCardDialog::Setup(GachaStampCardDialogData value) {
  data = std::move(value);
  if (banner != nullptr) WidgetSprites::Load(banner, data.BannerPath);
  windowX = static_cast<float>(data.CardIndex);
  SetTargetWindowX(data.CardIndex);
  UpdateCard(data.CardIndex);
}

// The buttons follow the target, not the card on view: with three cards, target 0 hides the
// previous button and target 2 hides the next one, even while the slide is still running.
void GachaStampCardDialog::SetTargetWindowX(int value) {
  targetWindowX = value;
  Show(prevButton, value > 0);
  Show(nextButton, value < CardCount() - 1);
}

void GachaStampCardDialog::OnPrevButton() {
  // Counts from the target, so quick presses add up during a slide. The inner max keeps the upper
  // bound at 0 when there are no cards, since std::clamp requires the lower bound not to exceed
  // the upper.
  SetTargetWindowX(std::clamp(targetWindowX - 1, 0, std::max(0, CardCount() - 1)));
}
void GachaStampCardDialog::OnNextButton() {
  SetTargetWindowX(std::clamp(targetWindowX + 1, 0, std::max(0, CardCount() - 1)));
}

void GachaStampCardDialog::HideButton() {
  Show(closeButton, false);
  Show(prevButton, false);
  Show(nextButton, false);
}

void GachaStampCardDialog::UpdateCard(int index) {
  if (index < 0 || index >= CardCount()) return;
  cardIndex = index;
  const GachaStampCardDialogData::Card& card = data.Cards[index];
  if (pageText != nullptr) {
    pageText->SetText(cMessageExpand::GetMessage(eMessage::GACHA_STAMP_PAGE, {index + 1, CardCount()}).message());
  }
  // The reset warning belongs to the last card only; other cards clear the text left from the page
  // before.
  if (warningText != nullptr) warningText->SetText(index == CardCount() - 1 ? data.LastStepWarningMessage : "");
  for (std::size_t i = 0; i < icons.size() && i < card.Cells.size(); ++i) {
    if (icons[i] != nullptr) icons[i]->Setup(static_cast<int>(i), static_cast<int>(i) < card.StampCount, card.Cells[i]);
  }
}

void GachaStampCardDialog::Update() {
  // The exact comparison of floats works because the slide ends by assigning the target itself.
  if (windowX == static_cast<float>(targetWindowX) || CardCount() == 0) return;
  const float d = static_cast<float>(targetWindowX) - windowX;
  // Moves at four cards per second in unscaled time, so changes to the game's time scale do not
  // affect it.
  windowX += engine::Time::unscaledDeltaTime() * 4.f * (d > 0 ? 1.f : -1.f);
  windowX = std::clamp(windowX, 0.f, static_cast<float>(CardCount() - 1));
  // The product is negative once the step has passed the target, and the position then snaps onto
  // it.
  if ((static_cast<float>(targetWindowX) - windowX) * d < 0) windowX = static_cast<float>(targetWindowX);
  // Rounds to the nearest card: on the way from 0 to 1 the content changes at 0.5. A step that
  // lands on 0.52 is put back to 0.5 below, so a long frame does not cut off the new card's entry.
  const int shown = static_cast<int>(std::floor(windowX + 0.5f));
  if (shown != cardIndex) {
    UpdateCard(shown);
    windowX = std::nearbyint(windowX + 0.5f) - 0.5f;  // the new card enters from the edge
  }
  if (window != nullptr && viewport != nullptr) {
    // At rest on a card f is 0.5 and the sliding term is 0. At windowX 0.25, f is 0.75 and the
    // window sits half a viewport to the left. Just below 0.5 it is almost a full width to the
    // left, and at 0.5 f wraps to 0 and puts it a full width to the right, where the next card
    // comes in.
    const float f = std::fmod(windowX + 0.5f, 1.f);
    auto p = window->localPosition();
    window->SetLocalPosition({viewport->rect().width * (-2.f * (f - 0.5f)) + 1.f, p.y, 0.f});
  }
}

void GachaStampCardDialog::StartStampAnim(int index, std::function<void()> onFinish) {
  StartRoutine(StampAnimation(index, std::move(onFinish)));
}

engine::Routine GachaStampCardDialog::StampAnimation(int index, std::function<void()> onFinish) {
  if (engine::Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySe(41001);
  float wait = 0.f;
  // An index outside the icons, such as 10 on a full card of ten, plays nothing and waits 0
  // seconds, but onFinish still runs, so the draw is not held up.
  if (index >= 0 && index < static_cast<int>(icons.size()) && icons[index] != nullptr) {
    icons[index]->SetAnimationEnabled(true);
    wait = icons[index]->StampAnimationWaitSec();
  }
  co_yield engine::WaitForSeconds{wait};
  if (onFinish) onFinish();
}

// Runs again on the same icon at each page turn, so the stamp, count, animator and button are set
// for both the stamped and the unstamped case.
void GachaStampCardIcon::Setup(int index, bool isStamped, const GachaStampCardDialogData::Cell& value) {
  cell = value;
  if (numberText != nullptr)
    numberText->SetText(cMessageExpand::GetMessage(eMessage::GACHA_STAMP_COUNT, {index + 1}).message());
  if (stampImage != nullptr) stampImage->SetColor({1.f, 1.f, 1.f, isStamped ? 1.f : 0.f});
  // Only the first reward is shown on the card; OnClickIcon gives access to the others.
  const GachaStampCardDialogData::Reward* first = cell.Rewards.empty() ? nullptr : &cell.Rewards.front();
  if (icon != nullptr && first != nullptr && first->Icon != nullptr) icon->Setup(first->Icon, nullptr, nullptr, true);
  // Has to come after the icon's Setup, because the kind of view the icon holds decides whether a
  // count is written.
  if (countText != nullptr) {
    // The count belongs to item views; a unit shows none.
    const bool item = first != nullptr && icon != nullptr && engine::RefCast<ItemIcon>(icon->GetIcon()) != nullptr;
    countText->SetText(item ? cMessageExpand::GetMessage(eMessage::CROSS_COUNT, {first->Num}).message() : "");
  }
  // Stops an animation left on by an earlier stamp; StampAnimation turns it on for the one icon
  // being stamped.
  SetAnimationEnabled(false);
  if (button != nullptr) button->SetInteractable(!isStamped);
  if (icon != nullptr) icon->SetColorEffectiveness(!isStamped);
}

void GachaStampCardIcon::SetAnimationEnabled(bool enabled) {
  if (stampAnimator != nullptr) stampAnimator->SetEnabled(enabled);
}

// A single reward opens its own detail page, provided it has an icon. Several open a list of all
// of them with their counts, and an empty cell does nothing.
void GachaStampCardIcon::OnClickIcon() {
  if (cell.Rewards.size() == 1) {
    if (cell.Rewards.front().Icon != nullptr) cell.Rewards.front().Icon->OpenSimpleDetailPage(0, nullptr);
    return;
  }
  if (cell.Rewards.empty()) return;
  WindowPageRewardItemViewBase::Rewards rewards;
  for (const auto& reward : cell.Rewards) rewards.emplace_back(reward.Icon, reward.Num);
  WindowPageRewardItemViewBase::Open(
      std::move(rewards), cMessageExpand::GetMessage(eMessage::GACHA_STAMP_REWARD_CONFIRMATION),
      WindowPageRewardItemViewBase::ParentType::TopPopup, RewardListSortingOrder,
      [](engine::Ref<WindowPageRewardItemViewBase> popup) {
        if (popup == nullptr) return;
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(popup, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
        }
      },
      eRewardItemViewPopupWindowType::None);
}
