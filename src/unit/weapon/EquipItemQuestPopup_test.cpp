/*
 * Checks that a locked quest is turned away with a toast and leaves no return data in UserData.
 * The fixture loads one message, one open and one locked quest, then builds a popup that has only
 * a toast and its text. The test passes the locked quest straight to ChangeQuestState, so no quest
 * list is needed.
 */
#include "unit/weapon/EquipItemQuestPopup.h"

#include <gtest/gtest.h>

#include <memory>

#include "account/mirror/UserData.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "masterdata/quest/QuestTestSupport.h"
#include "quest/state/cQuestContentData.h"

namespace {

// Quest 2 waits for a release condition it cannot meet; quest 1 is open.
class EquipQuestPopupTest : public quest_test::QuestWorld {
 protected:
  void SetUp() override {
    QuestWorld::SetUp();
    cMessageDataTable messages;
    // The refusal reads its text from this entry, so the table is loaded before the popup is used.
    messages.table = {{eMessage::SELECT_QUEST_LOCKED, "", "not yet"}};
    w.source->AddTable("message_data.asset", messages);
    ASSERT_TRUE(w.Run(w.manager->PreloadBeforeTitle()));
    auto locked = Quest(2);
    // The lock hangs on the shared value 5: the quest's releaseCondId matches the condition's
    // condition_id, not its id, which is 1.
    locked.releaseCondId = 5;
    quests.table = {Quest(1), locked};
    cQuestReleaseConditionTable group;
    cQuestReleaseCondition condition;
    condition.id = 1;
    condition.condition_id = 5;
    condition.check_type = eQuestReleaseConditionCategory::Scenario;
    condition.check_values = {2};
    group.releaseConditionData = {condition};
    conditions.table = {group};
    Load();
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("Menu_Equip_Item_Quest_Popup");
    popup = root->AddComponent<EquipItemQuestPopup>();
    // The toast is assigned before Setup because the base prepares it on the first call only.
    popup->m_canNotQuestStartToast =
        engine::GameObject::Create("QuestToast", root->transform())->AddComponent<ToastFastObject>();
    popup->m_canNotQuestStartToast->m_text =
        engine::GameObject::Create("Text", root->transform())->AddComponent<engine::Text>();
    // Null equipment skips the quest lookup, so the popup starts with an empty list.
    popup->Setup(std::make_shared<cIconKeysDataEquip>(eIconType::PossEquip, nullptr));
  }

  engine::Ref<EquipItemQuestPopup> popup;
};

TEST_F(EquipQuestPopupTest, ALockedQuestIsRefusedWithTheLockedToastAndTheReturnIsNotRemembered) {
  // Clears any saved quest first, so the last check of HasTransQuestData reflects this test alone.
  UserData::Instance()->ResetItemTransQuest();
  popup->ChangeQuestState(std::make_shared<cQuestContentData>(QuestDataBase::Instance()->GetDataFromId(2)));
  EXPECT_TRUE(popup->m_canNotQuestStartToast->gameObject()->activeSelf());
  EXPECT_EQ(popup->m_canNotQuestStartToast->m_text->text(), "not yet");
  EXPECT_FALSE(UserData::Instance()->HasTransQuestData());
  // A second setup keeps the one toast.
  popup->Setup(std::make_shared<cIconKeysDataEquip>(eIconType::PossEquip, nullptr));
  EXPECT_EQ(popup->m_canNotQuestStartToast->m_text->text(), "not yet");
}

}  // namespace
