// The bom cut-in page from its shipped template: the mode goes to the server only when changed.

#include "home/options/BomCutinOptionPage.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "foundation/widgets/WidgetTemplateTypes.h"
#include "home/options/OptionTemplateTypes.h"
#include "server/access/services/EndpointTestSupport.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

// Both registrations run before a page is created, so that the component and callback names in the
// template can be resolved.
struct BomCutinOptionPageTest : access_test::EndpointFixture {
  void SetUp() override {
    RegisterWidgetTemplateTypes();
    RegisterOptionTemplateTypes();
  }
  engine::Ref<BomCutinOptionPage> Open() {
    engine::Ref<BomCutinOptionPage> made;
    // Creation is asynchronous and fills made from the callback, so Settle has to run before the
    // return; a null result means that no page was made.
    WindowPageManager::CreateWindowAsync<BomCutinOptionPage>(
        BomCutinOptionPage::PrefabPath, [&made](engine::Ref<BomCutinOptionPage> page) {
          page->Setup();
          WindowPageManager::Instance()->OpenPage(page, WindowPageManager::Adjunct::PanelBack,
                                                  WindowPageManager::ParentType::Main);
          made = page;
        });
    w.pages.Settle();
    return made;
  }
  // Goes through the real close button, so the page's own closing code decides what is sent. A
  // failed assertion leaves only this helper, and the calling test runs on.
  void Close(BomCutinOptionPage& page) {
    ASSERT_TRUE(uipages_test::PageWorld::Press(page, "Window/CloseButton"));
    w.pages.Settle();
  }
};

// The stored mode 1 is also the selected one, so ApplyChange returns false and the page returns
// before it reaches the server.
TEST_F(BomCutinOptionPageTest, ClosingUnchangedSendsNothing) {
  UserData::Instance()->BomCutinPrefs.SetMode(1);
  auto page = Open();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->m_element, nullptr);
  EXPECT_EQ(page->m_element->m_toggleGroup->GetSelectButtonNumber(), 1) << "the stored mode is selected";
  Close(*page);
  EXPECT_FALSE(w.pages.pages->IsOpened<BomCutinOptionPage>());
  EXPECT_TRUE(w.sender->sent.empty());
}

// The press selects 2 while the mirror stays at 0. At close 2 differs from 0, so the setter writes
// 2 and one request goes out.
TEST_F(BomCutinOptionPageTest, ChangingFromZeroToTwoSendsOnePreferenceUpdate) {
  UserData::Instance()->BomCutinPrefs.SetMode(0);
  auto page = Open();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(uipages_test::PageWorld::Press(*page, "Window/Mode/Never"));
  EXPECT_EQ(UserData::Instance()->BomCutinPrefs.Mode(), 0) << "the mirror changes only at close";
  Close(*page);
  EXPECT_EQ(UserData::Instance()->BomCutinPrefs.Mode(), 2);
  ASSERT_EQ(w.sender->sent.size(), 1u);
  EXPECT_EQ(SentPath(0), "prefs/set");
  EXPECT_NE(SentJson(0).find(R"("prefs_name":"bom_cutin")"), std::string::npos) << SentJson(0);
}

// Tests the row without a page, against a local value. It starts at 1, so the first apply writes
// nothing; after Select(2) one write happens, and the last apply compares 2 with 2.
TEST(ToggleGroupOptionPageElementTest, ApplyChangeWritesOnlyADifferentSelection) {
  engine::testing::World world;
  auto element = engine::GameObject::Create("Row")->AddComponent<ToggleGroupOptionPageElement>();
  auto group = element->gameObject()->AddComponent<cToggleButtonGroup>();
  for (int id : {0, 1, 2}) {
    auto button = engine::GameObject::Create("T" + std::to_string(id))->AddComponent<cToggleButtonBase>();
    group->Add(button, id, false);
  }
  element->m_toggleGroup = group;
  int value = 1;
  int writes = 0;
  element->Setup([&value] { return value; }, [&](int v) { value = v, ++writes; }, nullptr);
  EXPECT_EQ(group->GetSelectButtonNumber(), 1);
  EXPECT_FALSE(element->ApplyChange());
  group->Select(2);
  EXPECT_TRUE(element->ApplyChange());
  EXPECT_EQ(value, 2);
  EXPECT_FALSE(element->ApplyChange()) << "a second apply finds nothing new";
  EXPECT_EQ(writes, 1);
}

}  // namespace
