// The shipped detail templates load and hold their window, wired to its parts.
#include <gtest/gtest.h>

#include "quest/QuestTemplateTestSupport.h"
#include "quest/detail/WindowPageMapConfirm.h"
#include "quest/detail/cQuestDetailSubSkillPrizeDialog.h"
#include "quest/detail/cQuestDetailSugoroku.h"

namespace {

using QuestDetailTemplatesTest = questroad_test::QuestTemplatesTest;

// Loads the board-game prefab and reaches the extend through the detail window, so the link
// between the two components is tested along with the parts.
TEST_F(QuestDetailTemplatesTest, TheBoardGameDetailIsTheDetailWindowWithItsExtend) {
  auto obj = Load(cQuestDetailSugoroku::PrefabPath);
  // ASSERT guards pointers that later lines follow, while EXPECT lets one run report several
  // missing parts.
  ASSERT_NE(obj, nullptr);
  auto detail = obj->GetComponent<cQuestMapDetail>();
  ASSERT_NE(detail, nullptr);
  auto extend = detail->GetExtendBehaviour<cQuestDetailSugoroku>();
  ASSERT_NE(extend, nullptr);
  EXPECT_NE(extend->m_cancelBattleButton, nullptr);
  EXPECT_NE(extend->m_bossBattle, nullptr);
  EXPECT_NE(extend->m_rewardDiceNum, nullptr);
  EXPECT_NE(detail->DummyMapSortGroup(), nullptr);
  EXPECT_NE(detail->m_mapParent, nullptr);
}

TEST_F(QuestDetailTemplatesTest, ThePrizeDialogAndTheMapViewHoldTheirParts) {
  auto prize = Load(cQuestDetailSubSkillPrizeDialog::PrefabPath);
  ASSERT_NE(prize, nullptr);
  auto dialog = prize->GetComponent<cQuestDetailSubSkillPrizeDialog>();
  ASSERT_NE(dialog, nullptr);
  // Asserted because the next line reads a member through it.
  ASSERT_NE(dialog->m_original, nullptr);
  EXPECT_NE(dialog->m_original->m_probabilityText, nullptr);
  EXPECT_NE(dialog->m_parent, nullptr);
  // This path is written out here, while the other loads use the class's PrefabPath, so moving the
  // prefab means changing this string as well.
  auto map = Load("UI/Quest/Quest_MapConfirm.prefab");
  ASSERT_NE(map, nullptr);
  auto page = map->GetComponent<WindowPageMapConfirm>();
  ASSERT_NE(page, nullptr);
  for (const auto& arrow : {page->m_leftObj, page->m_rightObj, page->m_upObj, page->m_downObj}) EXPECT_NE(arrow, nullptr);
  EXPECT_NE(page->m_hideZone, nullptr);
  EXPECT_NE(page->m_map, nullptr);
}

}  // namespace
