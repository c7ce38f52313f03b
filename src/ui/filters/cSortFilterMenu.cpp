/*
 * Keeps a filter bar and its dialog working on one shared search context. Setup stores the context
 * and the callback, and PopUpFilter hands both on to the dialog, whose apply action returns
 * through ActionFilter. The two buttons are switched again only after the callback accepts.
 */
#include "ui/filters/cSortFilterMenu.h"

#include "foundation/screen/CanvasCoverManager.h"
#include "ui/filters/WindowPageFilter.h"
#include "ui/pages/WindowPageManager.h"

void cSortFilterMenu::Setup(std::shared_ptr<ISearchContext> searchContext,
                            std::function<bool(ISearchContext*)> onFilterButton) {
  if (searchContext == nullptr) return;
  m_searchContext = std::move(searchContext);
  m_searchContext->LoadOptions();
  m_searchContext->LoadOptionState();
  m_onFilterButton = std::move(onFilterButton);
  // Comes last because the button state depends on the options and saved state loaded above.
  ChangeButton();
}

void cSortFilterMenu::ChangeButton() {
  const bool on = m_searchContext != nullptr && m_searchContext->FilterEnabled();
  if (m_filterOnButton != nullptr) m_filterOnButton->SetActive(on);
  if (m_filterOffButton != nullptr) m_filterOffButton->SetActive(!on);
}

bool cSortFilterMenu::ActionFilter(std::shared_ptr<ISearchContext> context) {
  m_searchContext = std::move(context);
  // With no callback set, the result counts as accepted.
  if (m_onFilterButton && !m_onFilterButton(m_searchContext.get())) return false;
  ChangeButton();
  return true;
}

void cSortFilterMenu::PopUpFilter() {
  const engine::Ref<cSortFilterMenu> self(this);
  WindowPageManager::CreateWindowAsync<WindowPageFilter>(
      DialogPath,
      [self](engine::Ref<WindowPageFilter> page) {
        // The page arrives later, so both it and this menu are checked again before use.
        if (page == nullptr || self == nullptr) return;
        page->SetupUICanvas(self->m_sortingOrder);
        page->Setup(self->m_searchContext, [self](ISearchContext*) { return self != nullptr && self->ActionFilter(); });
        if (auto manager = WindowPageManager::Instance()) {
          manager->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::None, true);
}
