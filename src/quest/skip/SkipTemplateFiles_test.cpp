// The shipped skip templates load and hold their windows, wired to their parts.
#include <gtest/gtest.h>

#include "quest/QuestTemplateTestSupport.h"
#include "quest/detail/cQuestMapDetail.h"
#include "quest/skip/cQuestDelegationWindow.h"
#include "quest/skip/cResultDelegateConfirm.h"
#include "quest/state/cQuestStatePageBase.h"
#include "quest/state/cQuestStateTypeExpand.h"

namespace {

using SkipTemplatesTest = questroad_test::QuestTemplatesTest;

// Loads each template and samples some of its wired references; fields not named here are not
// covered. The null assertions are fatal because the next lines use the pointer, so one missing
// template or window ends the whole test.
TEST_F(SkipTemplatesTest, EachPickerHoldsItsWindowAndItsParts) {
  using K = eQuestPagePrefabData;
  for (K kind :
       {K::Quest_Standby_Delegation, K::Quest_Standby_Delegation_Consumption, K::Quest_Standby_Delegation_Training}) {
    // The path also goes into the messages, to tell which of the three templates failed.
    const std::string path = cQuestPagePrefabDataExpand::GetPrefabPath(kind);
    auto obj = Load(path);
    ASSERT_NE(obj, nullptr) << path;
    auto window = obj->GetComponent<cQuestDelegationWindow>();
    ASSERT_NE(window, nullptr) << path;
    EXPECT_NE(window->m_slider, nullptr) << path;
    EXPECT_NE(window->m_useTicket, nullptr) << path;
    EXPECT_NE(window->m_costAfter, nullptr) << path;
    // Compares in both directions: the item name must be wired in the consumption picker and must
    // be null in the other two.
    EXPECT_EQ(window->m_consumptionItemName != nullptr, kind == K::Quest_Standby_Delegation_Consumption) << path;
    auto training = obj->GetComponent<cQuestDelegationTrainingWindow>();
    // Likewise, the training component must be present in the training picker and absent
    // elsewhere. The lookup of cQuestDelegationWindow above has to succeed for that template as
    // well.
    EXPECT_EQ(training != nullptr, kind == K::Quest_Standby_Delegation_Training) << path;
    if (training != nullptr) {
      EXPECT_NE(training->m_subText, nullptr);
    }
  }
  auto confirm = Load("UI/Result/Result_Confirm_Delegate.prefab");
  ASSERT_NE(confirm, nullptr);
  auto picker = confirm->GetComponent<cResultDelegateConfirm>();
  ASSERT_NE(picker, nullptr);
  EXPECT_NE(picker->m_counter, nullptr);
  EXPECT_NE(picker->m_decideButton, nullptr);
  EXPECT_NE(picker->m_staminaRight, nullptr);
  EXPECT_NE(picker->m_ticketRight, nullptr);
  // The detail window's skip button and its missing-ticket label are wired.
  auto detail = Load("UI/Quest/QuestDetail.prefab");
  // This template belongs to the quest detail window, from which a skip can be chosen.
  ASSERT_NE(detail, nullptr);
  auto window = detail->GetComponent<cQuestMapDetail>();
  ASSERT_NE(window, nullptr);
  EXPECT_NE(window->m_delegationButton, nullptr);
  EXPECT_NE(window->m_delegationNotPossTicketText, nullptr);
}

}  // namespace
