/*
 * Serves the menu's banner calls from one repository and opens the present box page. UpdateBanners
 * refreshes the repository that GetTermBannerDataList then reads and converts into menu entries.
 */
#include "missions/present/PresentChoreNeighbours.h"

#include "engine/core/Debug.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "missions/present/HomeWindowPagePresent.h"
#include "ui/pages/WindowPageManager.h"

// Either callback may be empty. The exception is dropped, so the caller learns only that the
// update failed.
void PresentChoreNeighbours::UpdateBanners(std::function<void()> onComplete, std::function<void()> onError) {
  m_banners->UpdateAsync(
      [onComplete](IBannerDataRepository&) {
        if (onComplete) onComplete();
      },
      [onError](std::exception_ptr) {
        if (onError) onError();
      });
}

std::vector<MenuBanner> PresentChoreNeighbours::GetTermBannerDataList() {
  std::vector<MenuBanner> banners;
  for (const BannerData& banner : m_banners->GetTermBannerDataList()) {
    MenuBanner entry;
    entry.location = banner.Location();
    entry.transition = banner.Transition();
    entry.imagePath = banner.ImagePath();
    // An empty option leaves the entry's optional unset, so readers need a fallback such as
    // value_or.
    if (!banner.Option().empty()) entry.option = banner.Option();
    banners.push_back(std::move(entry));
  }
  return banners;
}

void PresentChoreNeighbours::OpenPresentPage(std::function<void(int)> onOpenEnd) {
  WindowPageManager::CreateWindowAsync<HomeWindowPagePresent>(
      HomeWindowPagePresent::PrefabPath,
      [onOpenEnd](engine::Ref<HomeWindowPagePresent> page) {
        // When no page could be created, nothing opens and onOpenEnd is never called.
        if (page == nullptr) return;
        page->Setup();
        // Set before the page opens, so the first receipt is already reported.
        page->OnPresentOpenEnd = onOpenEnd;
        if (auto pages = WindowPageManager::Instance())
          pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::Adjunct::PanelBack,
                          WindowPageManager::ParentType::Main);
      },
      CanvasCoverManager::Type::None, false, true, true);
}
