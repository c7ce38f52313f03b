/*
 * Tests that a label takes its text from the message table and keeps its template text when there
 * is nothing to show. Each test creates labels through the fixture and then steps the world, which
 * lets the components start and the message data arrive.
 */
#include "boot/utils/cTextLocalize.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/messages/cMessageDataTable.h"

namespace {

class cTextLocalizeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One row has no title and the other has both texts, so a missing title can be told apart from
    // a missing message.
    cMessageDataTable messages;
    messages.table.push_back({eMessage::COMMON_SECOND_J, "", "seconds"});
    messages.table.push_back({eMessage::COMMON_NULL_DATA, "No data", "nothing here"});
    w.source->AddTable("message_data.asset", messages);
  }

  engine::Ref<engine::Text> Label(const std::string& key, bool useTitle) {
    auto object = engine::GameObject::Create("Label");
    auto label = object->AddComponent<engine::Text>();
    label->SetText("template");
    // The key and the title flag are set after the component is added, so this relies on Start
    // running in a later step and not inside AddComponent.
    auto localize = object->AddComponent<cTextLocalize>();
    localize->m_textKey = key;
    localize->m_useTitle = useTitle;
    return label;
  }

  masterdata_test::MasterDataWorld w;
};

TEST_F(cTextLocalizeTest, TakesTheBaseTextOrTheTitle) {
  auto base = Label("COMMON_NULL_DATA", false);
  auto title = Label("COMMON_NULL_DATA", true);
  auto noTitle = Label("COMMON_SECOND_J", true);
  auto empty = Label("", false);
  w.world.Step(10);
  EXPECT_EQ(base->text(), "nothing here");
  EXPECT_EQ(title->text(), "No data");
  EXPECT_EQ(noTitle->text(), "template") << "a message without title leaves the label";
  EXPECT_EQ(empty->text(), "template");
}

TEST_F(cTextLocalizeTest, UnknownKeyIsLoggedAndLeavesTheLabel) {
  auto label = Label("NOT_A_MESSAGE_KEY", false);
  w.world.Step(3);
  EXPECT_EQ(label->text(), "template");
  // The log must name the key, so that a wrong one can be traced to its template.
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Error, "NOT_A_MESSAGE_KEY"));
}

}  // namespace
