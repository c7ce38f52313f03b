/*
 * Shows one FAQ row on a button and acts on a click according to the row's isMailer flag. Setup
 * stores the row, which OnClick later reads, so Setup has to come first for a click to concern the
 * right entry.
 */
#include "boot/faq/cFAQContent.h"

#include "account/mirror/UserData.h"
#include "account/states/UserMetaData.h"
#include "boot/PanelPopup.h"
#include "boot/faq/WindowFAQDetailPage.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/Global.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/pages/WindowPageManager.h"

// Points the copy's references at its own children. Without this, setting up a copy would change
// the images and text of the button it was cloned from.
void cFAQContent::OnCloned(const engine::CloneMap& map) {
  m_FAQImage = map(m_FAQImage);
  m_InquiryImage = map(m_InquiryImage);
  m_AskText = map(m_AskText);
}

void cFAQContent::Setup(const cDescriptionData& descriptionData) {
  m_DescriptionData = descriptionData;
  if (m_FAQImage != nullptr) m_FAQImage->gameObject()->SetActive(!m_DescriptionData.isMailer);
  if (m_InquiryImage != nullptr) m_InquiryImage->gameObject()->SetActive(m_DescriptionData.isMailer);
  if (m_AskText == nullptr) return;
  std::string title = m_DescriptionData.title;
  // The suffix goes on the shown title only; the mail in OnClick uses the stored title without it.
  if (m_DescriptionData.isMailer) title += cMessageExpand::GetMessage(eMessage::MAIL_INFORMATION).message();
  m_AskText->SetText(title);
}

void cFAQContent::OnClick() {
  if (m_DescriptionData.isMailer) {
    const std::shared_ptr<UserMetaData>& meta = UserData::Instance()->MetaData;
    // Missing user data or a missing code gives an empty string, and the mail is still opened.
    const std::string code = meta != nullptr ? meta->Code.value_or("") : std::string();
    Global::OpenMailer(m_DescriptionData.title, m_DescriptionData.message, code);
    return;
  }
  // The set-up step runs once the page is made, so it captures a copy of the entry and does not
  // depend on this button still existing.
  const cDescriptionData entry = m_DescriptionData;
  OpenPanelPopup<WindowFAQDetailPage>(
      WindowFAQDetailPage::PrefabPath, [entry](WindowFAQDetailPage& page) { page.Setup(entry); },
      WindowPageManager::Adjunct::BackAndHeaderTitle);
}
