/*
 * Shows what a rank rise changed and holds the caller's callback back until the player has seen
 * it. UpdateRank either runs the callback at once or creates the page, sets its drawing orders,
 * fills it through Setup and opens it. Setup also hangs the voice and the mission notification on
 * the opening and the callback on the finished close. Levels and limits come through
 * UiNeighbourServices, so the page computes none itself.
 */
#include "ui/dialogs/WindowPlayerRankupPage.h"

#include <algorithm>
#include <limits>

#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/voices/eVoiceType.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/pages/UiNeighbourServices.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// Adds in 64 bits and caps at the largest int, so 600 and 2 give 602 while 2147483647 and 2 stay
// at 2147483647 and do not overflow.
int Above(int order, int by) {
  return static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(order) + by, std::numeric_limits<int>::max()));
}

// A row whose numbers are equal is hidden: 100 and 100 disappears, 20 and 22 stays. Its texts are
// written either way, and template parts that are not set are skipped.
void ShowRow(const WindowPlayerRankupPage::BeforeAfterText& row, eMessage title, int before, int after) {
  const bool shown = before != after;
  if (row.baseObj != nullptr) row.baseObj->SetActive(shown);
  if (row.title != nullptr) row.title->SetText(cMessageExpand::GetMessage(title).message());
  if (row.before != nullptr) row.before->SetText(std::to_string(before));
  if (row.after != nullptr) row.after->SetText(std::to_string(after));
}

}  // namespace

std::shared_ptr<CoroutineRunner> WindowPlayerRankupPage::UpdateRank(std::function<void()> callback,
                                                                    WindowPageController::ParentType pageParentType,
                                                                    std::optional<int> sortingOrder) {
  // Here the callback has already run when the function returns, and the null result means there
  // is no routine to wait for.
  if (!UiNeighbourServices::IsLevelup()()) {
    if (callback) callback();
    return nullptr;
  }
  return WindowPageManager::CreateWindowAsync<WindowPlayerRankupPage>(
      PrefabPath,
      [callback, pageParentType, sortingOrder](engine::Ref<WindowPlayerRankupPage> page) {
        // A given order of 600 puts the canvas controller at 600, the particle at 601 and the
        // window canvas at 602, so the particle draws between the two. Without an order the
        // template's values stay.
        if (sortingOrder) {
          if (page->m_canvasController != nullptr) page->m_canvasController->SetupUICanvas(*sortingOrder);
          if (page->m_windowCanvas != nullptr) page->m_windowCanvas->SetSortingOrder(Above(*sortingOrder, 2));
          if (page->m_particle != nullptr) page->m_particle->SetSortingOrder(Above(*sortingOrder, 1));
        }
        page->Setup(callback);
        if (auto manager = WindowPageManager::Instance()) {
          manager->OpenPage(page, WindowPageManager::Adjunct::PanelBack, pageParentType);
        }
      },
      CanvasCoverManager::Type::None, true);
}

void WindowPlayerRankupPage::Setup(std::function<void()> callback) {
  // Read once and kept for all three rows. The old maxima are looked up at beforeLevel, while the
  // new ones are the current maxima and not a lookup at level.
  const auto rise = UiNeighbourServices::CheckLevelup()();
  ShowRow(m_level, eMessage::PLAYER_RANKUP_TEXT_RANK, rise.beforeLevel, rise.level);
  ShowRow(m_stamina, eMessage::PLAYER_RANKUP_TEXT_STAMINA, UiNeighbourServices::MaxStaminaAtLevel()(rise.beforeLevel),
          UiNeighbourServices::MaxStamina()());
  ShowRow(m_follow, eMessage::PLAYER_RANKUP_TEXT_FOLLOW, UiNeighbourServices::MaxFollowAtLevel()(rise.beforeLevel),
          UiNeighbourServices::MaxFollow()());
  // A repeated call refreshes the rows but must not add the functions below again, or the voice
  // and the callback would run twice. The callback of the first call therefore stays in force.
  if (m_setupDone) return;
  m_setupDone = true;
  AddStartOpenFunction([] {
    if (auto sound = SoundManager::Instance()) sound->PlayVoice(VoiceResourceId, 0, eVoiceType::PartVoiceFun);
    UiNeighbourServices::RestartMissionNotification()();
  });
  // When recommendations are due, the callback is handed on to them and not run here, so it
  // follows them and is not called from both branches.
  AddFinishCloseFunction([callback] {
    if (UiNeighbourServices::CheckRecomend()()) {
      UiNeighbourServices::OpenRecomend()(callback);
    } else if (callback) {
      callback();
    }
  });
}
