/*
 * Opens the list page and fills it by cloning one source button for each row of the cached FAQ
 * table. Open passes Setup as the page's set-up step, and each clone then receives its row through
 * cFAQContent::Setup. A missing table or an empty one leaves a page with no buttons.
 */
#include "boot/faq/WindowFAQPage.h"

#include "boot/PanelPopup.h"
#include "boot/faq/cFAQContent.h"
#include "engine/core/GameObject.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/tables/cTextTables.h"
#include "ui/pages/WindowPageManager.h"

std::shared_ptr<CoroutineRunner> WindowFAQPage::Open() {
  return OpenPanelPopup<WindowFAQPage>(
      PrefabPath, [](WindowFAQPage& page) { page.Setup(); }, WindowPageManager::Adjunct::BackAndHeaderTitle);
}

void WindowFAQPage::Setup() { SetupBanner(); }

std::shared_ptr<const cDescriptionDataTable> WindowFAQPage::GetFAQData() {
  engine::Ref<pav::database::DataBaseManager> tables = pav::database::DataBaseManager::Instance();
  if (tables == nullptr) return nullptr;
  return tables->LoadFromCache<cDescriptionDataTable>(pav::database::DataBaseManager::FILE_NAME_DESC_FAQ);
}

void WindowFAQPage::SetupBanner() {
  if (m_bannerSource == nullptr) return;
  // Hidden before the table is checked, so the unfilled source button does not show when there are
  // no rows.
  m_bannerSource->SetActive(false);
  const std::shared_ptr<const cDescriptionDataTable> table = GetFAQData();
  if (table == nullptr) return;
  // Without a bound base the copies go next to the source, under its parent.
  engine::Transform* parent = m_bannerBase != nullptr ? m_bannerBase.get() : m_bannerSource->transform()->parent();
  for (const cDescriptionData& entry : table->documents) {
    engine::Ref<engine::GameObject> copy = engine::Instantiate(m_bannerSource, parent);
    if (copy == nullptr) continue;
    // The source is inactive by now, so a copy has to be switched on.
    copy->SetActive(true);
    if (engine::Ref<cFAQContent> content = copy->GetComponent<cFAQContent>()) content->Setup(entry);
  }
}
