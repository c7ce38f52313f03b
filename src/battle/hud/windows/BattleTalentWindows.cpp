/*
 * Opens a help window or a message popup for a talent and reports back through onClosed. The same
 * callback is given to the page's close and to the failure path, so it is wrapped to run at most
 * once.
 */
#include "battle/hud/windows/BattleTalentWindows.h"

#include <memory>
#include <utility>

#include "account/units/GameDataFactory.h"
#include "battle/hud/windows/BattleWindowOpener.h"
#include "ui/pages/WindowPageHelp.h"
#include "ui/pages/WindowPopupPage.h"

namespace {

// Runs the handler once, whichever of close or a failed creation comes first.
std::function<void()> Once(std::function<void()> f) {
  // The copies share one slot. It is emptied before the call, so a later copy, or a call from
  // within the handler, finds nothing to run.
  auto slot = std::make_shared<std::function<void()>>(std::move(f));
  return [slot] {
    if (auto run = std::exchange(*slot, nullptr)) run();
  };
}

}  // namespace

void BattleTalentWindows::OpenHelpWindow(int helpWindowId, std::function<void()> onClosed) {
  std::function<void()> closed = Once(std::move(onClosed));
  OpenBattleWindow<WindowPageHelp>(
      HelpPrefabPath,
      [helpWindowId, closed](WindowPageHelp& page) {
        page.Setup(std::string());
        page.SetHelpWindowId(helpWindowId);
        // The battle is held, so the window must not depend on the game's time scale.
        page.SetCarouselIgnoreTimeScale(true);
        page.AddFinishCloseFunction(closed);
        page.SetPlayableTimeUpdateModeInUnscaledGameTime();
      },
      closed, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
}

void BattleTalentWindows::OpenMessagePopup(int messageKey, std::function<void()> onClosed) {
  std::function<void()> closed = Once(std::move(onClosed));
  const MessageData message = GameDataFactory::Instance()->GetMessage(static_cast<eMessage>(messageKey));
  auto arrival = std::make_shared<BattleWindowArrival>(WindowPopupPage::PrefabPath, closed);
  WindowPopupPage::Open(message, WindowPopupPage::Ok, [arrival, closed](engine::Ref<WindowPopupPage> page) {
    auto manager = WindowPageManager::Instance();
    if (page == nullptr || manager == nullptr) return;
    // Returning before this leaves the arrival unmarked, and its destructor then runs closed.
    arrival->Arrived();
    page->AddFinishCloseFunction(closed);
    manager->OpenPage(page, WindowPageManager::ParentType::TopPopup);
  });
}
