/*
 * Runs the FAQ list against master data held in memory, from loading the tables through opening
 * the page to clicking its entries. FaqWorld registers the templates, supplies the tables and
 * steps the world until loading ends. The tests then read the widgets, the open pages and the
 * composed mails. Opening and clicking only start work, so Settle comes before the results are
 * checked.
 */
#include "boot/faq/WindowFAQPage.h"

#include <gtest/gtest.h>

#include "boot/faq/FaqTemplateTypes.h"
#include "boot/faq/WindowFAQDetailPage.h"
#include "boot/faq/cFAQContent.h"
#include "engine/platform/MailComposer.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplateTypes.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/tables/cTextTables.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

// A page world whose master data holds the given FAQ entries (none: no FAQ table at all).
struct FaqWorld : uipages_test::PageWorld {
  // The order matters: template types are registered before a page can load, and the source is set
  // before the manager preloads from it.
  explicit FaqWorld(std::optional<std::vector<cDescriptionData>> entries) {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    engine::RegisterUiTemplateTypes();
    RegisterFaqTemplateTypes();
    auto source = std::make_shared<masterdata_test::MemorySource>();
    cMessageDataTable messages;
    // The only message row is the suffix that mail entries add to their title, here " (mail)".
    messages.table = {{eMessage::MAIL_INFORMATION, "", " (mail)"}};
    source->AddTable("message_data.asset", messages);
    if (entries) {
      cDescriptionDataTable faq;
      faq.documents = *entries;
      source->AddTable("faq_data.asset", faq);
    }
    pav::database::DataBaseManager::SetSource(source);
    auto manager = engine::GameObject::Create("DataBaseManager")->AddComponent<pav::database::DataBaseManager>();
    auto runner = CoroutineRunner::Run(manager->PreloadBeforeTitle());
    world.StepUntil([&] { return !runner->IsRunning(); }, 200);
    // The page reads the FAQ table from the cache only, so it is loaded here in advance. With
    // nullopt there is no table to load, and GetFAQData then gives null.
    if (entries) {
      auto faqLoad = CoroutineRunner::Run(
          manager->LoadAsync<cDescriptionDataTable>("faq_data.asset", [](std::shared_ptr<const cDescriptionDataTable>) {}));
      world.StepUntil([&] { return !faqLoad->IsRunning(); }, 200);
    }
  }
  // Gives null if the page did not open, which is why the tests assert on it first.
  engine::Ref<WindowFAQPage> OpenFaq() {
    WindowFAQPage::Open();
    Settle();
    return pages->FindPageType<WindowFAQPage>();
  }
  // Collects the visible buttons in child order. Inactive children are skipped so that the hidden
  // source button is not counted if it sits under the same base.
  static std::vector<engine::Ref<cFAQContent>> Entries(const engine::Ref<WindowFAQPage>& page) {
    std::vector<engine::Ref<cFAQContent>> out;
    for (engine::Transform* child : page->m_bannerBase->children()) {
      if (!child->gameObject()->activeSelf()) continue;
      if (auto content = child->gameObject()->GetComponent<cFAQContent>()) out.push_back(content);
    }
    return out;
  }
};

TEST(WindowFAQPageTest, EachEntryGetsAButtonInTableOrderAndAMailEntryShowsTheInquiryLook) {
  FaqWorld w(std::vector<cDescriptionData>{{1, "game", "How do I play?", "Tap.", false},
                                           {2, "mail", "Still stuck?", "Tell us more.", true}});
  engine::Ref<WindowFAQPage> page = w.OpenFaq();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->m_bannerSource->activeSelf());
  const auto entries = FaqWorld::Entries(page);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->m_AskText->text(), "How do I play?");
  EXPECT_TRUE(entries[0]->m_FAQImage->gameObject()->activeSelf());
  EXPECT_FALSE(entries[0]->m_InquiryImage->gameObject()->activeSelf());
  // The title "Still stuck?" and the message row " (mail)" are joined without a separator; the
  // space belongs to the message.
  EXPECT_EQ(entries[1]->m_AskText->text(), "Still stuck? (mail)");
  EXPECT_FALSE(entries[1]->m_FAQImage->gameObject()->activeSelf());
  EXPECT_TRUE(entries[1]->m_InquiryImage->gameObject()->activeSelf());

  // The mail entry opens the mail program and no page.
  entries[1]->OnClick();
  w.Settle();
  EXPECT_EQ(w.pages->FindPageType<WindowFAQDetailPage>(), nullptr);
  ASSERT_EQ(engine::platform::MailComposer::Composed().size(), 1u);
  // The body is only searched for the entry's message, so other text around it does not fail the
  // test.
  EXPECT_NE(engine::platform::MailComposer::Composed()[0].body.find("Tell us more."), std::string::npos);

  // Two quick taps on an ordinary entry open one detail page.
  entries[0]->OnClick();
  // The second tap comes before Settle, while the first tap's page may still be opening.
  entries[0]->OnClick();
  w.Settle();
  int details = 0;
  // Counts over all objects, since FindPageType returns a single page and would not reveal a
  // second one.
  for (const auto& d : engine::FindObjectsOfType<WindowFAQDetailPage>(true)) details += d != nullptr ? 1 : 0;
  EXPECT_EQ(details, 1);
  engine::Ref<WindowFAQDetailPage> detail = w.pages->FindPageType<WindowFAQDetailPage>();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->m_AskText->text(), "How do I play?");
  EXPECT_EQ(detail->m_AnserText->text(), "Tap.");
}

// Both cases must give zero buttons, but they differ underneath: an empty table is still a loaded
// table, so GetFAQData is non-null for it and null only when the table is missing.
TEST(WindowFAQPageTest, AnEmptyOrMissingTableShowsAnEmptyList) {
  for (const bool withTable : {true, false}) {
    SCOPED_TRACE(withTable);
    FaqWorld w(withTable ? std::optional<std::vector<cDescriptionData>>(std::vector<cDescriptionData>{}) : std::nullopt);
    engine::Ref<WindowFAQPage> page = w.OpenFaq();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(FaqWorld::Entries(page).empty());
    EXPECT_EQ(WindowFAQPage::GetFAQData() != nullptr, withTable);
  }
}

}  // namespace
