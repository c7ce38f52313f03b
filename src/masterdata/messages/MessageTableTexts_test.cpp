/*
 * Follows the registered texts through the table manager's life: present but empty before loading,
 * filled after it, and gone once the host object is destroyed.
 */
#include "masterdata/messages/MessageTableTexts.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/messages/cMessageDataTable.h"

namespace {

TEST(MessageTableTexts, TheTableManagerRegistersTheTextsWhileItLivesAndTheyReadItsTable) {
  masterdata_test::MasterDataWorld w;
  ASSERT_EQ(IMessageTexts::Current(), &MessageTableTexts::Shared());
  const IMessageTexts& texts = *IMessageTexts::Current();
  EXPECT_EQ(texts.SecondsText(3, true), "");  // no table yet

  cMessageDataTable table;
  table.table = {{eMessage::COMMON_SECOND_J, "", "{0}秒"},
                 {eMessage::COMMON_SECOND_E, "", "{0}s"},
                 {eMessage::GAME_TITLE, "", "Lanes"},
                 {eMessage::MAIL_TITLE, "", "[{0}{1}] {2} ({3})"},
                 {eMessage::URL_MAIL, "", "support@example.com"}};
  w.source->AddTable("message_data.asset", table);
  ASSERT_TRUE(w.Run(w.manager->PreloadBeforeTitle()));
  EXPECT_EQ(texts.SecondsText(3, true), "3s");
  EXPECT_EQ(texts.SecondsText(3, false), "3秒");
  // MAIL_TITLE's "{0}" becomes "Lanes", "{1}" nothing, "{2}" "Bug" and "{3}" "U-1".
  EXPECT_EQ(texts.SupportMailSubject("Bug", "U-1"), "[Lanes] Bug (U-1)");
  EXPECT_EQ(texts.SupportMailAddress(), "support@example.com");

  // The texts object is a static that outlives the manager, so the null below shows that the
  // registration was withdrawn.
  engine::DestroyImmediate(w.host.get());
  EXPECT_EQ(IMessageTexts::Current(), nullptr);
}

}  // namespace
