/*
 * Checks which reward popup template is picked and what the opened page shows, by running the Open
 * calls in a stepped engine world. The fixture prepares messages, wallet, templates and managers;
 * OpenPairs then starts an open and steps the world until the callback delivers the page. Rows
 * reads the counts a list popup holds, which shows what survived the filtering. The two ways of
 * opening differ: with pairs the kind follows from what is left once zero counts are gone, with
 * server records it follows from the records as they came.
 */
#include "home/rewards/WindowPageRewardItemViewBase.h"

#include <gtest/gtest.h>

#include "account/possessions/PossessionsTestSupport.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Resources.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/ui/Canvas.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/icons/IconTemplateTypes.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/input/InputManager.h"
#include "ui/lists/ListTemplateTypes.h"
#include "ui/pages/UiPageTemplateTypes.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/scroll/ScrollTemplateTypes.h"
#include "ui/widgets/UiWidgetsTemplateTypes.h"

namespace {

using Kind = eRewardItemViewPopupWindowType;

class RewardPopupTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture and runs this before each TEST_F. The message table goes into
  // the source before Load, and a failed Load ends the set-up, so the test body is not run.
  void SetUp() override {
    cMessageDataTable messages;
    messages.table = {{eMessage::CROSS_COUNT, "", "x{0}"},
                      {eMessage::GET_REWARD_PRESENT_ITEM_TEXT, "Got", "sent to the present box"},
                      {eMessage::GET_REWARD_ITEM_TEXT, "Got", "received"}};
    world.w.source->AddTable("message_data.asset", messages);
    ASSERT_TRUE(world.Load());
    world.wallet->Init();
    engine::Resources::SetRoot(uipages_test::ResourceRoot());
    // The loop is reached through static calls while this set-up repeats for each test, so the
    // check keeps a later test from adding the same system twice.
    if (!engine::PlayerLoop::HasSystem("assets.operations")) {
      engine::PlayerLoop::AddSystem(engine::LoopPhase::PreUpdate, "assets.operations",
                                    [] { engine::AssetOperations::Update(); });
    }
    RegisterUiPageTemplateTypes();
    RegisterIconTemplateTypes();
    RegisterListTemplateTypes();
    ExpandComponent::RegisterScrollTemplateTypes();
    RegisterUiWidgetsTemplateTypes();
    RegisterRewardPopupTemplateTypes();
    engine::GameObject::Create("CanvasCoverManager")->AddComponent<CanvasCoverManager>();
    pages = engine::GameObject::Create("WindowPageManager")->AddComponent<WindowPageManager>();
    engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    auto main = engine::GameObject::Create("UICanvasMain")->AddComponent<engine::Canvas>();
    // The popups here open with ParentType::Main, so this canvas has to be registered before the
    // first open.
    pages->SetPageParent(WindowPageManager::ParentType::Main, main->transform());
  }

  cIconKeysDataPtr Gold() const { return WalletIcons::CreateIconData(*world.wallet, "point", "gold"); }

  // Opens and steps until the page is there; null when none came.
  engine::Ref<WindowPageRewardItemViewBase> OpenPairs(WindowPageRewardItemViewBase::Rewards rewards,
                                                      std::optional<MessageData> message) {
    engine::Ref<WindowPageRewardItemViewBase> got;
    // The page arrives through the callback, not as a return value, so got stays null until the
    // stepping below has let the open finish.
    WindowPageRewardItemViewBase::Open(std::move(rewards), std::move(message),
                                       WindowPageRewardItemViewBase::ParentType::Main, 700,
                                       [&got](engine::Ref<WindowPageRewardItemViewBase> page) { got = page; });
    world.w.world.StepUntil([&] { return got != nullptr; }, 60);
    return got;
  }

  // Gives an empty vector for null and for the single popup, because the cast fails on both. A
  // match with a non-empty expectation therefore also proves that the list popup was opened.
  static std::vector<std::int64_t> Rows(const engine::Ref<WindowPageRewardItemViewBase>& page) {
    std::vector<std::int64_t> counts;
    auto list = engine::RefCast<WindowPageRewardItemsViewPopup>(page);
    if (list == nullptr) return counts;
    for (const auto& node : list->RewardListNodes()) counts.push_back(node->Count);
    return counts;
  }

  // Declared before pages and so destroyed after it: the reference to the page manager is released
  // first.
  possessions_test::PossessionsWorld world;
  engine::Ref<WindowPageManager> pages;
};

TEST(RewardPopupPaths, EachKindHasATemplateWithAndWithoutMessage) {
  EXPECT_EQ(eRewardItemViewPopupPrefabDataExpand::GetPrefabPath(Kind::Single, true), "UI/Common/RewardItemViewPopup.prefab");
  EXPECT_EQ(eRewardItemViewPopupPrefabDataExpand::GetPrefabPath(Kind::Single, false),
            "UI/Common/RewardItemViewPopup_NoMsg.prefab");
  EXPECT_EQ(eRewardItemViewPopupPrefabDataExpand::GetPrefabPath(Kind::Multi, true), "UI/Common/RewardItemsViewPopup.prefab");
  EXPECT_EQ(eRewardItemViewPopupPrefabDataExpand::GetPrefabPath(Kind::Multi, false),
            "UI/Common/RewardItemsViewPopup_NoMsg.prefab");
  EXPECT_EQ(eRewardItemViewPopupPrefabDataExpand::GetPrefabPath(Kind::None, true), "");
}

TEST_F(RewardPopupTest, ZeroCountsAreDroppedBeforeTheKindIsChosen) {
  // Of 5, 0 and 3 the middle entry goes; two are left, which selects the list popup, and they keep
  // their order.
  auto list = OpenPairs({{Gold(), 5}, {Gold(), 0}, {Gold(), 3}}, std::nullopt);
  ASSERT_NE(engine::RefCast<WindowPageRewardItemsViewPopup>(list), nullptr);
  EXPECT_EQ(Rows(list), (std::vector<std::int64_t>{5, 3}));
  auto rows = engine::RefCast<WindowPageRewardItemsViewPopup>(list)->m_scroll->GetPoolContents();
  ASSERT_EQ(rows.size(), 2u) << "every row is laid out at once";
  // Index 1 is the second surviving entry, count 3, not the dropped zero; its label matches the
  // "x{0}" pattern from SetUp.
  EXPECT_EQ(engine::RefCast<ReceivedRewardListItem>(rows[1])->m_countText->text(), "x3");
  EXPECT_EQ(list->m_textBox, nullptr) << "no message: the template without a box";

  // Two pairs go in but only the 4 survives, so the single popup is expected. Choosing the kind
  // before the filtering would give the list popup and a null cast here.
  auto single = engine::RefCast<WindowPageRewardItemViewPopup>(OpenPairs({{Gold(), 0}, {Gold(), 4}}, std::nullopt));
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(single->m_itemValueText->text(), "x4");

  EXPECT_NE(engine::RefCast<WindowPageRewardItemViewPopup>(OpenPairs({}, std::nullopt)), nullptr)
      << "nothing to show still opens the single popup";
}

TEST_F(RewardPopupTest, AMessageWithEmptyTextTakesTheTemplateWithoutBox) {
  auto boxed = OpenPairs({{Gold(), 2}}, cMessageExpand::GetMessage(eMessage::GET_REWARD_ITEM_TEXT));
  ASSERT_NE(boxed, nullptr);
  ASSERT_NE(boxed->m_textBox, nullptr);
  EXPECT_EQ(boxed->m_textBox->m_title->text(), "Got");
  EXPECT_EQ(boxed->m_textBox->m_text->text(), "received");
  // A key the table does not hold has an empty text.
  auto bare = OpenPairs({{Gold(), 2}}, cMessageExpand::GetMessage(eMessage::LOGIN_BONUS_CHECK));
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->m_textBox, nullptr);
}

// Unlike the pair test, a zero count still counts towards the kind here: two records select the
// list popup although only one row remains.
TEST_F(RewardPopupTest, ServerRecordsAreCountedBeforeZeroCountsAreDropped) {
  struct Case {
    std::int32_t inbox;
    // The expected text follows the inbox value of the first record: 0 gives the present-box
    // message, 1 the plain one.
    const char* text;
  } cases[] = {{0, "sent to the present box"}, {1, "received"}};
  for (const auto& c : cases) {
    ServerData::ResultItemData a;
    a.rid = "wallet.point.gold";
    a.count = 2;
    a.inbox = c.inbox;
    ServerData::ResultItemData b = a;
    b.count = 0;
    // The dropped record keeps inbox 0 in both cases, so the second case also shows that it does
    // not bring back the present-box text.
    b.inbox = 0;
    engine::Ref<WindowPageRewardItemViewBase> got;
    // This overload is given no message; the text checked below is picked while opening.
    WindowPageRewardItemViewBase::Open({a, b}, WindowPageRewardItemViewBase::ParentType::Main, 700,
                                       [&got](engine::Ref<WindowPageRewardItemViewBase> page) { got = page; });
    world.w.world.StepUntil([&] { return got != nullptr; }, 60);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(Rows(got), std::vector<std::int64_t>{2}) << "two records: the list popup, one row";
    ASSERT_NE(got->m_textBox, nullptr);
    EXPECT_EQ(got->m_textBox->m_text->text(), c.text);
    EXPECT_EQ(got->GetParentType(), WindowPageRewardItemViewBase::ParentType::Main);
  }
}

}  // namespace
