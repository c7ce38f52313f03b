#include "ui/filters/cSortFilterMenu.h"

void cSortFilterMenu::Setup(std::shared_ptr<ISearchContext> searchContext,
                            std::function<bool(ISearchContext*)> onFilterButton) {
  if (searchContext == nullptr) return;
  m_searchContext = std::move(searchContext);
  m_searchContext->LoadOptions();
  m_searchContext->LoadOptionState();
  m_onFilterButton = std::move(onFilterButton);
  ChangeButton();
}

void cSortFilterMenu::ChangeButton() {
  const bool on = m_searchContext != nullptr && m_searchContext->FilterEnabled();
  if (m_filterOnButton != nullptr) m_filterOnButton->SetActive(on);
  if (m_filterOffButton != nullptr) m_filterOffButton->SetActive(!on);
}

bool cSortFilterMenu::ActionFilter(std::shared_ptr<ISearchContext> context) {
  m_searchContext = std::move(context);
  if (m_onFilterButton && !m_onFilterButton(m_searchContext.get())) return false;
  ChangeButton();
  return true;
}
