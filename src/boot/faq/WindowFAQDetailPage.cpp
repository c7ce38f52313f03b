/*
 * Setup keeps a copy of the entry and writes its title and message into whichever text fields are
 * bound.
 */
#include "boot/faq/WindowFAQDetailPage.h"

#include "engine/ui/Text.h"

void WindowFAQDetailPage::Setup(const cDescriptionData& descriptionData) {
  m_DescriptionData = descriptionData;
  if (m_AskText != nullptr) m_AskText->SetText(m_DescriptionData.title);
  if (m_AnserText != nullptr) m_AnserText->SetText(m_DescriptionData.message);
}
