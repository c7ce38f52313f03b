/*
 * Runs the present box page against a server whose answers each test writes by hand. The fixture
 * prepares settings, templates, master data and a wallet; Open creates the page, and from there a
 * test reads a numbered request, replies to it and looks at the page's nodes, texts and popups.
 * Request 0 is the first list request, so an extra or missing request shifts the later checks. The
 * last two tests need no page: they check tag texts and banner terms on a bare master data world.
 */
#include "missions/present/HomeWindowPagePresent.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/states/TemporaryData.h"
#include "battle/hud/info/TextBox.h"
#include "boot/CanvasManager.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/text/Markup.h"
#include "home/banners/NewsDataBase.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/gacha/GachaDataBase.h"
#include "masterdata/messages/cMessageData.h"
#include "masterdata/shop/cWalletTemplateTable.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "missions/news/TagConvertManager.h"
#include "missions/present/PresentChoreNeighbours.h"
#include "server/access/services/EndpointTestSupport.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/pages/UiNeighbourServices.h"
#include "ui/pages/UiPageTemplateTypes.h"

namespace {

using pav::database::DataBaseManager;
using Mode = HomeWindowPagePresent::MenuMode;

// Unix seconds of the game clock's now (2024/05/10 12:00 in Japan).
const engine::DateTime kNow(2024, 5, 10, 12, 0, 0);

// Message and tags go into the JSON unescaped: tags must already be a JSON array, and a message
// with a quote in it would break the answer. An expireAt of 0 gives a present that stays listed.
std::string Item(int no, const std::string& rid, int val, std::int64_t expireAt = 0, const std::string& message = "",
                 const std::string& tags = "[]") {
  return R"({"inbox":"main","no":)" + std::to_string(no) + R"(,"message":")" + message + R"(","reward":{"rid":")" + rid +
         R"(","val":)" + std::to_string(val) + R"(},"tags":)" + tags + R"(,"receive_at":1700000000,"expire_at":)" +
         std::to_string(expireAt) + "}";
}

// The token decides whether the page goes on: with "t20" it asks for the next part, with an empty
// token the load ends here.
std::string Page(const std::vector<std::string>& items, const std::string& token) {
  std::string joined;
  for (const auto& item : items) joined += (joined.empty() ? "" : ",") + item;
  return R"({"status":{"code":0},"data":{"sequence_token":")" + token + R"(","items":[)" + joined + "]}}";
}

// Numbers run up from `from`, so Golds(41, 3) gives the presents 41, 42 and 43.
std::vector<std::string> Golds(int from, int count) {
  std::vector<std::string> items;
  for (int no = from; no < from + count; ++no) items.push_back(Item(no, "wallet.point.gold", 1));
  return items;
}

class PresentBoxTest : public access_test::EndpointFixture {
 protected:
  PresentBoxTest() {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    masterdata_test::SetGameNow(kNow);
    RegisterUiPageTemplateTypes();
    RegisterPresentTemplateTypes();
    RegisterRewardPopupTemplateTypes();
    // Kept in a member because a local task would be destroyed at the end of the constructor.
    setup = w.manager->Setup();
    engine::GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
    UserData::Instance()->MetaData = std::make_shared<UserMetaData>("P-1");
    auto source = std::make_shared<masterdata_test::MemorySource>();
    cWalletTemplateTable wallets;
    cWalletTemplate gold;
    gold.id = 1;
    gold.category = "point";
    gold.name = "gold";
    gold.wallet_name = "Gold";
    // The cap decides which gold presents can be received: single coins fit, while the 5000 of the
    // row test do not.
    gold.val_cap = 1000;
    cWalletTemplate ticket;
    ticket.id = 2;
    ticket.category = "ticket";
    ticket.name = "gacha_t";
    ticket.wallet_name = "Draw ticket";
    ticket.val_cap = 99;
    wallets.table = {gold, ticket};
    source->AddTable("wallet_template.asset", wallets);
    // The tests compare popup and row texts with these strings, so each one is different and shows
    // which message was picked.
    cMessageDataTable messages;
    messages.table = {{eMessage::GET_REWARD_ITEM_TEXT, "", "all received"},
                      {eMessage::GET_REWARD_ITEM_PARTIAL_TEXT, "", "some left"},
                      {eMessage::PRESENT_ACCEPT_EMPTY_TEXT, "", "nothing to receive"},
                      {eMessage::GACHA_SEND_PRESENT_OMAKE, "", "bonus <b>prize</b>"}};
    source->AddTable("message_data.asset", messages);
    // The source has to be set before Preload runs, as the tables are read from it.
    DataBaseManager::SetSource(source);
    auto manager = engine::GameObject::Create("DataBaseManager")->AddComponent<DataBaseManager>();
    auto runner = CoroutineRunner::Run(manager->Preload());
    // Preload is a coroutine, so the world is stepped until it has ended; the tests can then count
    // on loaded tables.
    w.pages.world.StepUntil([&] { return !runner->IsRunning(); }, 2000);
    wallet = engine::GameObject::Create("Wallet")->AddComponent<cWalletManager>();
    wallet->Init();
  }

  // Returns null when the page could not be created, which is why the tests assert on it first.
  engine::Ref<HomeWindowPagePresent> Open() {
    engine::Ref<HomeWindowPagePresent> page;
    WindowPageManager::CreateWindowAsync<HomeWindowPagePresent>(HomeWindowPagePresent::PrefabPath,
                                                                [&page](engine::Ref<HomeWindowPagePresent> p) { page = p; });
    // The callback writes to the local `page`, so creation has to finish here, before the function
    // returns.
    w.pages.Settle();
    if (page == nullptr) return nullptr;
    page->Setup();
    page->OnPresentOpenEnd = [this](int left) { presentsLeft = left; };
    w.pages.pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::ParentType::Main);
    return page;
  }

  static std::vector<int> Numbers(const std::vector<HomeWindowPagePresent::NodePtr>& nodes) {
    std::vector<int> numbers;
    for (const auto& node : nodes) numbers.push_back(node->PresentData.no);
    return numbers;
  }

  static engine::Ref<WindowPageRewardItemViewBase> RewardView() {
    auto views = engine::FindObjectsOfType<WindowPageRewardItemViewBase>(false);
    return views.empty() ? nullptr : views.front();
  }

  std::optional<engine::Task<void>> setup;
  engine::Ref<cWalletManager> wallet;
  // Stays -1 until the page reports a receipt, so a report of 0 presents left can be told from no
  // report.
  int presentsLeft = -1;
};

TEST_F(PresentBoxTest, TheWholeBoxLoadsPageByPageAndExpiredPresentsAreLeftOut) {
  auto page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(SentJson(0), R"({"inbox_name":"main","per_view":20,"order":2})");
  EXPECT_EQ(SentPath(0), "inbox/list/seq_start");
  Reply(Page(Golds(1, 20), "t20"));
  EXPECT_EQ(SentJson(1), R"({"sequence_token":"t20"})");
  EXPECT_EQ(SentPath(1), "inbox/list/seq_continue");
  Reply(Page(Golds(21, 20), "t40"));
  // kNow is Japan time while expire_at is in Unix seconds, so the offset is taken off first: 12:00
  // in Japan becomes 03:00 UTC.
  const std::int64_t now = (kNow - ServerBasedClientTime::OffsetFromUtc).ToUnixSeconds();
  std::vector<std::string> last = Golds(41, 3);
  // Present 44 ended one second ago and 45 has a minute left, so of the 20 + 20 + 5 presents sent
  // 44 remain.
  last.push_back(Item(44, "wallet.point.gold", 1, now - 1));
  last.push_back(Item(45, "wallet.point.gold", 1, now + 60));
  EXPECT_EQ(SentJson(2), R"({"sequence_token":"t40"})");
  Reply(Page(last, ""));
  w.pages.Settle();
  EXPECT_EQ(w.sender->sent.size(), 3u) << "the loop stops at the answer without a token";
  const auto& nodes = page->Nodes(Mode::Accept);
  ASSERT_EQ(nodes.size(), 44u) << "the one a second past its end is not listed";
  // The expired present is dropped from the middle of the last answer, and 45 still closes the
  // list in server order.
  EXPECT_EQ(nodes.back()->PresentData.no, 45);
  EXPECT_EQ(page->m_ListCountText->text(), "44");
  EXPECT_TRUE(page->m_BulkReceivedButton->interactable());
}

TEST_F(PresentBoxTest, AListRequestWithoutAnAnswerStopsTheLoadWithWhatArrived) {
  auto page = Open();
  ASSERT_NE(page, nullptr);
  SentJson(0);
  Reply(Page(Golds(1, 20), "t20"));
  SentJson(1);
  // The next page's request ends without an answer.
  w.manager->ClearTasks();
  w.pages.Settle();
  EXPECT_EQ(page->Nodes(Mode::Accept).size(), 20u) << "the load stops and shows what arrived";
  EXPECT_EQ(page->m_ListCountText->text(), "20");
}

TEST_F(PresentBoxTest, ReceiveAllSendsAtMostAHundredAndShowsOnlyWhatTheServerAccepted) {
  auto page = Open();
  ASSERT_NE(page, nullptr);
  std::vector<std::string> items;
  items.push_back(Item(1, "wallet.ticket.gacha_a", 1));
  items.push_back(Item(2, "wallet.sel_ticket.s", 1));
  // Makes 130 gold presents after the two tickets, 132 in all, so that the limit of 100 is passed
  // even without the tickets.
  for (int no = 3; no <= 132; ++no) items.push_back(Item(no, "wallet.point.gold", 1));
  SentJson(0);
  Reply(Page(items, ""));
  w.pages.Settle();
  const auto nodes = page->BulkReceiveNodes();
  ASSERT_EQ(nodes.size(), 100u) << "tickets are left out, the rest is cut at 100";
  EXPECT_EQ(nodes.front()->PresentData.no, 3);
  // The cut keeps the front of the list: 100 presents from 3 on end at 102, and 103 to 132 wait
  // for another receipt.
  EXPECT_EQ(nodes.back()->PresentData.no, 102);

  page->OnBulkReceived();
  const std::string sent = SentJson(1);
  EXPECT_EQ(SentPath(1), "inbox/message/multi_open");
  EXPECT_NE(sent.find(R"("message_no_list":[3,4,5,)"), std::string::npos) << sent;
  EXPECT_NE(sent.find(",102]"), std::string::npos) << sent;
  // The server accepts three of them.
  Reply(R"({"status":{"code":0},"data":{"successes":[{"no":3},{"no":4},{"no":5}],"rejected_reasons":[]}})");
  // Only the accepted numbers leave the list, 132 - 3 = 129. The tickets and the 97 unaccepted
  // presents still count as left.
  EXPECT_EQ(presentsLeft, 129);
  EXPECT_EQ(page->Nodes(Mode::Accept).size(), 129u);
  // The box is loaded again, then the report opens.
  SentJson(2);
  EXPECT_EQ(SentPath(2), "inbox/list/seq_start");
  Reply(Page({Item(6, "wallet.point.gold", 1)}, ""));
  w.pages.Settle();
  auto view = RewardView();
  ASSERT_NE(view, nullptr);
  // The answer lists no rejection reasons, yet 97 of the 100 numbers sent are missing from its
  // successes, and the popup shows the partial text.
  EXPECT_EQ(view->m_textBox->m_text->text(), "some left");
  // The reload replaces the list instead of adding to it: the 129 presents give way to the single
  // one in the new answer.
  EXPECT_EQ(Numbers(page->Nodes(Mode::Accept)), std::vector<int>{6});
}

TEST_F(PresentBoxTest, AReceivedGachaTicketIsDrawnAtOnceAndTheBoxThenTakesTheNextReceipt) {
  // One draw costs one "gacha_t" ticket. The cost type and name match the rid
  // "wallet.ticket.gacha_t" of the present and the ticket row of the wallet table, which ties the
  // received ticket to this lottery.
  cGachaEnclosureData gacha;
  gacha.id = "g.1";
  gacha.enclosure_id = "g";
  gacha.cost_type = "ticket";
  gacha.cost_name = "gacha_t";
  gacha.cost_num = 1;
  gacha.draw = 1;
  cGachaEnclosureDataGroup group;
  group.id = "g.1";
  group.enclosure_id = "g";
  group.enclosure = {gacha};
  auto enclosures = std::make_shared<cGachaEnclosureDataTable>();
  enclosures->table = {group};
  GachaDataBase::Instance()->SetTables(enclosures, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  // The group is both in the tables and active, so the ticket has a lottery to be drawn in.
  GachaDataBase::Instance()->SetActiveGacha({"g.1"});

  auto page = Open();
  ASSERT_NE(page, nullptr);
  SentJson(0);
  Reply(Page({Item(1, "wallet.ticket.gacha_t", 1), Item(2, "wallet.point.gold", 10)}, ""));
  w.pages.Settle();
  page->OpenPlayerPresent(1);
  SentJson(1);
  EXPECT_EQ(SentPath(1), "inbox/message/open");
  // The wallet gets the ticket before the receipt is answered, so it is already held when the page
  // goes on to the draw.
  ServerData::PlayerWallet held;
  held.rid = "wallet.ticket.gacha_t";
  held.count = 1;
  wallet->UpdateWalletData({held});
  Reply(R"({"status":{"code":0},"data":{"success":{"no":1}}})");
  // The box is loaded again before the draw, so this request must be answered for the receipt to
  // go on.
  SentJson(2);
  EXPECT_EQ(SentPath(2), "inbox/list/seq_start");
  Reply(Page({Item(2, "wallet.point.gold", 10)}, ""));
  // The ticket's lottery is drawn (this world has no gacha server, so the draw is refused).
  w.pages.Settle();
  EXPECT_TRUE(w.pages.world.HasLog("the draw of g.1 was not answered")) << "the ticket's lottery is drawn";
  EXPECT_EQ(RewardView(), nullptr) << "a ticket drawn at once shows no reward popup";
  EXPECT_FALSE(page->IsReceiving()) << "the receipt ended with its draws";

  page->OpenPlayerPresent(2);
  w.pages.Settle();
  // The four are list, open, list and open: the refused draw adds no request here. The assert also
  // keeps the index 3 below in range.
  ASSERT_EQ(w.sender->sent.size(), 4u) << "the next present is received";
  EXPECT_EQ(SentPath(3), "inbox/message/open") << "the next present is received";
  // The database is reached through a static instance that outlives the test, so the tables are
  // emptied for the tests that follow.
  GachaDataBase::Instance()->SetTables(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(PresentBoxTest, NewShopOffersRecordedDuringAReceiptOpenAfterTheRewardPopup) {
  engine::Ref<TemporaryData> temporary = engine::GameObject::Create("TemporaryData")->AddComponent<TemporaryData>();
  int offered = 0;
  // Stands in for the offer window: it counts the call and runs the continuation at once, so
  // whatever waits for the offers to close can go on.
  UiNeighbourServices::OpenRecomend() = [&offered](std::function<void()> then) {
    ++offered;
    if (then) then();
  };
  auto page = Open();
  ASSERT_NE(page, nullptr);
  SentJson(0);
  Reply(Page({Item(1, "wallet.point.gold", 10)}, ""));
  w.pages.Settle();
  page->OpenPlayerPresent(1);
  SentJson(1);
  Reply(R"({"status":{"code":0},"data":{"success":{"no":1}}})");
  // A limited offer appeared with this receipt.
  temporary->CheckRecomend().NewRecomendShopItemList = {501};
  // The offer is recorded after the receipt's answer but before the reload is answered, so it is
  // there by the time the popup opens.
  SentJson(2);
  Reply(Page({}, ""));
  w.pages.Settle();
  auto view = RewardView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(offered, 0) << "the offers wait for the reward popup";
  // Closing the popup is the step that lets the offers open; up to here the count has to stay 0.
  view->Close();
  w.pages.Settle();
  EXPECT_EQ(offered, 1);
}

TEST_F(PresentBoxTest, RowsShowTheMessageOrTheFirstTagTextWithMarkupEscaped) {
  auto page = Open();
  ASSERT_NE(page, nullptr);
  SentJson(0);
  // The message is empty, so the tags are tried in order. "gacha.stamp_reward:5" gives no text
  // without its master data rows, and the row falls through to the bonus text of "gacha.ex_prize".
  Reply(Page({Item(1, "wallet.point.gold", 1, 0, "", R"(["gacha.stamp_reward:5","gacha.ex_prize"])"),
              Item(2, "wallet.point.gold", 5000, 0, "<color=red>hi</color>")},
             ""));
  w.pages.Settle();
  std::vector<engine::Ref<cPresentListContent>> rows;
  // The pool can hold more than the rows on screen, so only visible contents of the right type are
  // taken.
  for (const auto& content : page->m_RecycleScroll->GetPoolContents()) {
    if (auto row = engine::RefCast<cPresentListContent>(content); row != nullptr && row->IsVisible()) rows.push_back(row);
  }
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& row : rows) {
    // Rows are told apart by present number, so the order of the pool does not matter.
    if (row->PresentData().no == 1) {
      EXPECT_EQ(row->m_DescriptionText->text(), engine::text::EscapeMarkup("bonus <b>prize</b>"));
      EXPECT_TRUE(row->m_AcceptButton->interactable());
    } else {
      EXPECT_EQ(row->m_DescriptionText->text(), engine::text::EscapeMarkup("<color=red>hi</color>"));
      EXPECT_FALSE(row->m_AcceptButton->interactable()) << "5000 gold would pass the cap of 1000";
    }
  }
  // Both rows are shown but the count is 1: the present over the cap stays visible without being
  // counted.
  EXPECT_EQ(page->m_ListCountText->text(), "1");
}

TEST(TagConvert, KindsWithoutTheirRowsOrArgumentsGiveNothing) {
  masterdata_test::MasterDataWorld w;
  const TagConvertManager& tags = *TagConvertManager::Instance();
  // Covers an empty tag, a tag without a kind, missing, zero and non-numeric arguments, and an
  // unknown kind. Each must give an empty string, which lets a row move on to its next tag.
  for (const char* tag : {"", ":3", "gacha.stamp_reward:5", "gacha.stamp_reward:x:1", "loginbonus.stamp_reward:0",
                          "shop.product:0", "bnspass.reward:1:0:2", "bingo.reward", "unknown.kind:1"}) {
    EXPECT_EQ(tags.ConvertTagMessage(tag), "") << tag;
  }
}

TEST(Banners, TermsAreStartInclusiveEndExclusiveAndOtherEditionsNeverShow) {
  masterdata_test::MasterDataWorld w;
  auto row = [](int id, const char* start, const char* end, TargetPlatform platform = TargetPlatform::All) {
    cBannerData banner;
    banner.id = id;
    banner.location = BannerLocation::HomeTopRight;
    banner.transition = TransitionCategory::OpenUrl;
    // The id ends the option text, so the options compared below tell which rows came through.
    banner.option = "https://example.com/" + std::to_string(id);
    banner.targetPlatform = platform;
    banner.startAt = start;
    banner.endAt = end;
    return banner;
  };
  cBannerDataTable banners;
  // With the clock at 12:00:00, row 2 ends exactly now and is out, row 3 starts exactly now and is
  // in, and row 5 has one second left and is in. Row 4 has an open term and drops out by platform
  // alone.
  banners.table = {row(1, "", ""), row(2, "", "2024/05/10 12:00:00"), row(3, "2024/05/10 12:00:00", ""),
                   row(4, "", "", TargetPlatform::PlayStore), row(5, "", "2024/05/10 12:00:01")};
  w.source->AddTable(std::string(DataBaseManager::FILE_NAME_BANNER), banners);
  w.source->AddTable(std::string(DataBaseManager::FILE_NAME_NEWS), cNewsDataTable{});
  ASSERT_TRUE(w.Run(w.manager->LoadAsync<cBannerDataTable>(std::string(DataBaseManager::FILE_NAME_BANNER), nullptr)));
  ASSERT_TRUE(w.Run(w.manager->LoadAsync<cNewsDataTable>(std::string(DataBaseManager::FILE_NAME_NEWS), nullptr)));
  // No fixture sets the clock for this test, and the terms are judged against it, so it has to be
  // set before the banners are read.
  masterdata_test::SetGameNow(kNow);

  // No other neighbours are needed, since both banner calls are answered from the class's own
  // repository.
  PresentChoreNeighbours neighbours(nullptr);
  bool updated = false;
  neighbours.UpdateBanners([&] { updated = true; }, nullptr);
  // Checked without stepping the world: with both tables already loaded, the update completes
  // inside the call.
  ASSERT_TRUE(updated);
  std::vector<std::string> options;
  for (const MenuBanner& banner : neighbours.GetTermBannerDataList()) options.push_back(banner.option.value_or(""));
  EXPECT_EQ(options, (std::vector<std::string>{"https://example.com/1", "https://example.com/3", "https://example.com/5"}));
  // This list is filtered by platform but not by term, so row 2 is still in it: 5 - 1 = 4, against
  // the 3 above.
  EXPECT_EQ(NewsDataBase::Instance()->GetBannerDataList().size(), 4u) << "the PlayStore row is dropped";
}

}  // namespace
