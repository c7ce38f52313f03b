/*
 * Opens the unit detail window in its view pattern from a result page, then hands the finished
 * window to the page manager with a back button.
 */
#include "unit/detail/ResultUnitDetailNeighbours.h"

#include "ui/pages/WindowPageManager.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"

void ResultUnitDetailNeighbours::OpenUnitDetail(std::shared_ptr<PlayerData> unit) {
  using Window = HomeWindowPageUnitDetailRework;
  Window::OpenMinimum(
      std::move(unit), nullptr, false,
      [](engine::Ref<Window> window) {
        auto pages = WindowPageManager::Instance();
        if (window == nullptr || pages == nullptr) return;
        // The unit detail parent is set up before OpenPage places the window under it.
        Window::SetUnitDetailParent();
        pages->OpenPage(engine::Ref<WindowPage>(window.get()), WindowPageManager::Adjunct::BackButton,
                        WindowPageManager::ParentType::UnitDetail);
      },
      false, false, Window::DetailPattern::View);
}
