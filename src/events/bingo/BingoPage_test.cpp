/*
 * Drives a real bingo page against scripted server replies: a test sets wallet counts with Hold,
 * opens the page on a card record, presses its buttons and answers the requests one at a time. The
 * helpers share sentCount: Next reads the request at that position and steps past it, so sentCount
 * equal to the sender's total means that no further request went out. Popups, requests and
 * animations move on while the pages settle, so checks on them come after a Settle. Master data
 * mixes the sample tables with a short message table whose texts the tests compare.
 */
#include "events/bingo/BingoPage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "battle/hud/info/TextBox.h"
#include "boot/CanvasManager.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/json/Json.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/widgets/WidgetTemplateTypes.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "foundation/widgets/views/UseCountSliderView.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/event/BingoDataBase.h"
#include "masterdata/messages/cMessageData.h"
#include "masterdata/shop/cWalletTemplateTable.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "server/access/services/EndpointTestSupport.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/icons/IconTemplateTypes.h"
#include "ui/pages/UiPageTemplateTypes.h"

namespace {

using pav::database::DataBaseManager;

// The sample campaign has to be running at this moment; the end-of-period test moves the clock on
// to 2100 to be past it.
const engine::DateTime kBingoNow(2024, 5, 10, 12, 0, 0);
// The JSON records, the expected request bodies and the wallet names spell this id out as 9801, so
// a change here has to be made there too.
constexpr int kCampaign = 9801;

// Reads one sample asset from the source tree and returns its own mutable copy. A file that is
// absent or is not JSON gives null, because parsing is told to report a discarded document instead
// of throwing; conversion errors are collected but not reported.
template <class T>
std::shared_ptr<T> BingoSampleTable(const std::string& name) {
  std::ifstream in(engine::testing::SourceRoot() / "data/sample/assets/MdF_Output/Data" / name);
  std::stringstream text;
  text << in.rdbuf();
  const auto doc = engine::json::Json::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) return nullptr;
  std::vector<std::string> errors;
  auto table = engine::ScriptableAsset(name, doc["type"].get<std::string>(), doc["data"]).As<T>(&errors);
  return table != nullptr ? std::make_shared<T>(*table) : nullptr;
}

// A card record: the open cells, the lines already complete ("complete") or received.
std::string BingoRecordJson(const std::vector<int>& open, const std::string& lines = "[]",
                            const std::string& status = "in_progress") {
  // The comma goes in only once something has been written, so {0, 35} becomes "0,35" and an empty
  // list leaves "[]" in the record, a card with no open cell.
  std::string joined;
  for (int i : open) joined += (joined.empty() ? "" : ",") + std::to_string(i);
  return R"({"bingo_id":9801,"open_indexes":[)" + joined + R"(],"line_statuses":)" + lines + R"(,"bingo_status":")" +
         status + R"("})";
}

// Wraps data, which must already be valid JSON, in the envelope of a successful reply.
std::string BingoOk(const std::string& data) { return R"({"status":{"code":0},"data":)" + data + "}"; }

// Cell indexes run from 0 to 35, row by row on the 6 by 6 sheet. AllCellsBut({0, 35}) gives the 34
// indexes 1 to 34, and an empty list gives a full sheet.
std::vector<int> AllCellsBut(std::initializer_list<int> closed) {
  std::vector<int> open;
  for (int i = 0; i < 36; ++i) {
    if (std::find(closed.begin(), closed.end(), i) == closed.end()) open.push_back(i);
  }
  return open;
}

// Builds the world that the page needs before a test body runs: settings, clock, templates,
// canvas, account, master data and wallet. The tests share nothing through it except the
// singletons that it sets up anew.
class BingoPageTest : public access_test::EndpointFixture {
 protected:
  BingoPageTest() {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    // The clock is set before a page is opened, since the page compares the campaign's period with
    // game time.
    masterdata_test::SetGameNow(kBingoNow);
    RegisterUiPageTemplateTypes();
    RegisterWidgetTemplateTypes();
    RegisterIconTemplateTypes();
    RegisterRewardPopupTemplateTypes();
    RegisterBingoTemplateTypes();
    // The task is kept in a member so that it outlives the constructor.
    setup = w.manager->Setup();
    engine::GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
    UserData::Instance()->MetaData = std::make_shared<UserMetaData>("P-1");
    auto source = std::make_shared<masterdata_test::MemorySource>();
    if (auto wallets = BingoSampleTable<cWalletTemplateTable>("wallet_template.asset"))
      source->AddTable("wallet_template.asset", *wallets);
    // Short stand-alone texts, so that a test can tell from the words alone which message was
    // shown. A new check on a message needs its key added here.
    cMessageDataTable messages;
    messages.table = {{eMessage::GET_REWARD_ITEM_TEXT, "", "all received"},
                      {eMessage::GET_REWARD_ITEM_PARTIAL_TEXT, "", "some left"},
                      {eMessage::BINGO_LOTTERY_COMPLETE_BREAK, "", "the sheet was completed"},
                      {eMessage::SHORTAGE_BINGO_LOTTERY_TICKET, "", "no tickets"},
                      {eMessage::SHORTAGE_BINGO_DUPLICATION_POINT, "", "no points"},
                      {eMessage::BINGO_OUT_OF_SCHEDULE, "", "the bingo is over"},
                      {eMessage::COMMON_CLOSE, "", "Close"},
                      {eMessage::BINGO_NUM_SELECT_CONFIRM_WINDOW, "", "spend {0} to open {1}?"}};
    source->AddTable("message_data.asset", messages);
    // The source has to be in place before Preload runs, because the preload reads its tables from
    // it.
    DataBaseManager::SetSource(source);
    auto manager = engine::GameObject::Create("DataBaseManager")->AddComponent<DataBaseManager>();
    auto runner = CoroutineRunner::Run(manager->Preload());
    // Preload is a coroutine, so the world is stepped until it ends; the wallet is created and
    // initialised only afterwards.
    w.pages.world.StepUntil([&] { return !runner->IsRunning(); }, 2000);
    wallet = engine::GameObject::Create("Wallet")->AddComponent<cWalletManager>();
    wallet->Init();
    bingoTable = BingoSampleTable<cBingoTable>("bingo_data.asset");
    // The bingo tables bypass the memory source and go straight into the database singleton, which
    // is why the destructor has to take them out again.
    BingoDataBase::Instance()->SetTables(bingoTable, BingoSampleTable<cBingoLineTable>("bingo_line_data.asset"),
                                         BingoSampleTable<cBingoSheetTable>("bingo_sheet.asset"));
  }

  // The singleton outlives the fixture, so the sample campaign would otherwise remain visible to
  // tests that run later in the same process.
  ~BingoPageTest() override { BingoDataBase::Instance()->SetTables(nullptr, nullptr, nullptr); }

  // Sets the count held, it does not add to it: Hold("dupli_9801", 7) after a count of 2 leaves 7.
  // The name is completed to a full id such as wallet.bingo.ticket_9801.
  void Hold(const std::string& name, int64_t count) {
    ServerData::PlayerWallet held;
    held.rid = "wallet.bingo." + name;
    held.count = count;
    wallet->UpdateWalletData({held});
  }

  // Takes the card records as comma-separated JSON objects, or an empty string for none. The page
  // is handed over after the record request has been answered, so the reply comes before the
  // Settle, and the result stays null when no page was opened.
  engine::Ref<BingoPage> Open(const std::string& records) {
    engine::Ref<BingoPage> page;
    // The callback writes to a local variable by reference, so it has to run before this function
    // returns.
    BingoUtil::OpenPage(BingoDataBase::Instance()->GetBingoData(kCampaign), 500,
                        [&page](engine::Ref<BingoPage> p) { page = p; });
    EXPECT_EQ(Next().first, "bingo/record/all");
    Reply(BingoOk(R"({"bingo_records":[)" + records + "]}"));
    w.pages.Settle();
    return page;
  }

  // The next request: its path and body.
  std::pair<std::string, std::string> Next() {
    // Requests are read strictly in the order sent. Calling this when nothing new was sent asks
    // for a position past the end, so tests that expect silence compare the sender's size with
    // sentCount instead.
    const std::string body = SentJson(sentCount);
    const std::string path = SentPath(sentCount);
    ++sentCount;
    return {path, body};
  }

  // Gives the first object found, or null when there is none, so it serves both to fetch a popup
  // and to prove its absence.
  template <class T>
  static engine::Ref<T> Shown() {
    auto found = engine::FindObjectsOfType<T>(false);
    return found.empty() ? nullptr : found.front();
  }

  // Closes the reward dialog up now; its text, or "" when none was up.
  std::string CloseRewardDialog() {
    // The text is read before Close, and the second Settle lets the waiting routine go on to its
    // next request. A dialog without a text box gives "?", which keeps it apart from the "" of no
    // dialog.
    w.pages.Settle();
    auto view = Shown<WindowPageRewardItemViewBase>();
    if (view == nullptr) return "";
    const std::string shown =
        view->m_textBox != nullptr && view->m_textBox->m_text != nullptr ? view->m_textBox->m_text->text() : "?";
    view->Close();
    w.pages.Settle();
    return shown;
  }

  // With no cover manager there is no cover, so that case counts as down.
  bool FlowCoverUp() const {
    auto covers = CanvasCoverManager::Instance();
    return covers != nullptr && covers->IsCoverCalled(CanvasCoverManager::Type::CanvasCover);
  }

  std::optional<engine::Task<void>> setup;
  engine::Ref<cWalletManager> wallet;
  std::shared_ptr<cBingoTable> bingoTable;
  // The number of requests already consumed by Next, and so the position of the next one to read.
  std::size_t sentCount = 0;
};

// The reply lists a record of campaign 5 first, so the page has to choose by bingo_id and not by
// position. Cells 0 to 5 are the whole of row 0.
TEST_F(BingoPageTest, OpeningTakesTheCampaignsCardOrAFreshOne) {
  Hold("ticket_9801", 4);
  auto page = Open(R"({"bingo_id":5,"open_indexes":[1],"bingo_status":"in_progress"},)" +
                   BingoRecordJson({0, 1, 2, 3, 4, 5}, R"([{"line_type":"Row","line_index":0,"line_status":"received"}])"));
  ASSERT_NE(page, nullptr);
  BingoSheetData* sheet = page->SheetData();
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(sheet->GetCell(5).IsOpen);
  EXPECT_FALSE(sheet->GetCell(6).IsOpen);
  // LineList starts with the rows, so entry 0 is row 0. Its success follows from the open cells,
  // while the received mark comes from the record's line status.
  EXPECT_TRUE(sheet->LineList[0].IsSuccess);
  EXPECT_TRUE(sheet->LineList[0].IsRewardReceived);
  EXPECT_EQ(page->m_lotteryButton->PossessionCostNum(), 4);
  EXPECT_TRUE(page->m_numSelectButton->gameObject()->activeSelf());
  EXPECT_FALSE(page->m_numCancelButton->gameObject()->activeSelf());
  page->Close();
  w.pages.Settle();

  // No record of this campaign: every cell closed.
  auto fresh = Open(R"({"bingo_id":5,"open_indexes":[1],"bingo_status":"in_progress"})");
  ASSERT_NE(fresh, nullptr);
  // Campaign 5 has cell 1 open, so an open cell here would mean that its record had been taken for
  // this campaign.
  for (int i = 0; i < 36; ++i) EXPECT_FALSE(fresh->SheetData()->GetCell(i).IsOpen) << i;
}

// Follows the longest flow: 34 cells are open, and opening 0 and 35 finishes five lines and the
// sheet. The receipts must come in a fixed order, then the complete reward, and the toast about
// the unused ticket last.
TEST_F(BingoPageTest, AThreeTicketLotteryCutShortByTheCompletedSheetReceivesEverythingThenSaysSo) {
  Hold("ticket_9801", 3);
  auto page = Open(BingoRecordJson(AllCellsBut({0, 35})));
  ASSERT_NE(page, nullptr);
  page->OnLottelyButton();
  w.pages.Settle();
  auto confirm = Shown<BingoLotteryConfirmWindow>();
  ASSERT_NE(confirm, nullptr);
  // The window starts at one draw, so 3 tickets held show 2 left; moving the slider to 3 shows 0.
  EXPECT_EQ(confirm->m_beforeText->text(), "3");
  EXPECT_EQ(confirm->m_afterText->text(), "2");
  confirm->m_useCountSlider->m_slider->SetValue(3.f);
  EXPECT_EQ(confirm->m_afterText->text(), "0");
  confirm->OnDecisionButton();
  w.pages.Settle();
  auto [path, body] = Next();
  EXPECT_EQ(path, "bingo/lottery");
  EXPECT_EQ(body, R"({"bingo_id":9801,"exec_num":3})");
  // Two draws come back for three tickets: the second completes the sheet.
  Reply(BingoOk(
      R"({"open_index":0,"is_new_index":true,"complete_lines":[],"is_complete_bingo":true,"open_indexes":[0,35],"updated_record":)" +
      BingoRecordJson(AllCellsBut({}), "[]", "complete") + "}"));
  w.pages.Settle();
  // The flow is now waiting for the reply to the first line receipt, with its cover up. Only cell
  // 0 has been drawn, so the ticket count has gone from 3 to 2, not to 1.
  EXPECT_TRUE(page->IsPlayingFlow());
  EXPECT_TRUE(FlowCoverUp());
  EXPECT_EQ(page->m_lotteryButton->PossessionCostNum(), 2) << "the first draw is paid";

  std::vector<std::string> lines;
  std::vector<std::string> dialogs;
  // Five receipts, one for each line finished by the two draws. Each pass answers the request and
  // closes its dialog, which lets the flow reach the next one.
  for (int i = 0; i < 5; ++i) {
    w.pages.Settle();
    auto [linePath, lineBody] = Next();
    EXPECT_EQ(linePath, "bingo/line/receive");
    lines.push_back(lineBody);
    Reply(BingoOk(R"({"updated_record":)" + BingoRecordJson(AllCellsBut({}), "[]", "complete") + "}"));
    dialogs.push_back(CloseRewardDialog());
  }
  // Cell 0 completes row 0 and column 0; cell 35 row 5, column 5, then the BackSlash diagonal.
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                R"({"bingo_id":9801,"line_type":"Row","index":0})", R"({"bingo_id":9801,"line_type":"Col","index":0})",
                R"({"bingo_id":9801,"line_type":"Row","index":5})", R"({"bingo_id":9801,"line_type":"Col","index":5})",
                R"({"bingo_id":9801,"line_type":"BackSlash","index":0})"}));
  EXPECT_EQ(dialogs.front(), "all received");
  w.pages.Settle();
  auto [completePath, completeBody] = Next();
  EXPECT_EQ(completePath, "bingo/complete/receive");
  EXPECT_EQ(page->m_fastToast->m_text->text(), "") << "the toast follows the complete reward";
  Reply(BingoOk(R"({"updated_record":)" + BingoRecordJson(AllCellsBut({}), "[]", "received") + "}"));
  EXPECT_EQ(CloseRewardDialog(), "all received");
  w.pages.Settle();
  EXPECT_EQ(page->m_fastToast->m_text->text(), "the sheet was completed");
  EXPECT_TRUE(page->SheetData()->IsCompleteRewardReceived);
  EXPECT_TRUE(page->m_completeReward->m_completeRewardIcon->IsRewardReceived());
  EXPECT_FALSE(page->IsPlayingFlow());
  EXPECT_FALSE(FlowCoverUp());
  EXPECT_FALSE(page->m_lotteryButton->m_button->interactable()) << "a received sheet can be drawn no more";
  EXPECT_FALSE(page->m_numSelectButton->m_button->interactable());
  // Nine of the 14 lines were already full when the page opened: rows 1 to 4, columns 1 to 4 and
  // the Slash diagonal. The flow pays only the lines finished by its own draws, so those nine stay
  // unreceived.
  for (const BingoLineData& line : page->SheetData()->LineList) {
    const bool paid = (line.LineType == eBingoLineType::Row || line.LineType == eBingoLineType::Col)
                          ? (line.LineIndex == 0 || line.LineIndex == 5)
                          : line.LineType == eBingoLineType::BackSlash;
    EXPECT_EQ(line.IsRewardReceived, paid) << static_cast<int>(line.LineType) << "/" << line.LineIndex;
  }
}

// The reply draws cell 7 twice: the first draw opens it, the second finds it open and pays a point
// instead. Both draws cost a ticket, so 5 tickets become 3 and 1 point becomes 2.
TEST_F(BingoPageTest, ADuplicateDrawOpensNothingAndEarnsAPointAndAnUndecidedWindowSendsNothing) {
  Hold("ticket_9801", 5);
  Hold("dupli_9801", 1);
  auto page = Open(BingoRecordJson({}));
  ASSERT_NE(page, nullptr);
  page->OnLottelyButton();
  w.pages.Settle();
  auto confirm = Shown<BingoLotteryConfirmWindow>();
  ASSERT_NE(confirm, nullptr);
  confirm->Close();
  w.pages.Settle();
  // The window also reports back when closed without a decision, and the page must not take that
  // for a draw.
  EXPECT_EQ(w.sender->sent.size(), sentCount) << "closing without the decision sends nothing";

  page->OnLottelyButton();
  w.pages.Settle();
  confirm = Shown<BingoLotteryConfirmWindow>();
  ASSERT_NE(confirm, nullptr);
  confirm->m_useCountSlider->m_slider->SetValue(2.f);
  confirm->OnDecisionButton();
  w.pages.Settle();
  EXPECT_EQ(Next().second, R"({"bingo_id":9801,"exec_num":2})");
  Reply(BingoOk(
      R"({"open_index":7,"is_new_index":true,"complete_lines":[],"is_complete_bingo":false,"open_indexes":[7,7],"updated_record":)" +
      BingoRecordJson({7}) + "}"));
  w.pages.Settle();
  EXPECT_TRUE(page->SheetData()->GetCell(7).IsOpen);
  // Index 7 is row 1, column 1, since 7 = 1 * 6 + 1.
  EXPECT_EQ(page->m_sheetView->GetCellView(1, 1)->CurrentAppearance(), BingoCellView::AppearanceType::Opened);
  EXPECT_EQ(page->m_numSelectButton->PossessionCostNum(), 2) << "the duplicate adds one point";
  EXPECT_EQ(page->m_numCancelButton->PossessionCostNum(), 2);
  EXPECT_EQ(page->m_lotteryButton->PossessionCostNum(), 3);
  EXPECT_EQ(w.sender->sent.size(), sentCount) << "no line was completed";
  EXPECT_FALSE(FlowCoverUp());
  // The account's own copy of the card has to follow too, not just the sheet on the page.
  EXPECT_TRUE(UserData::Instance()->BingoState->IsClear(1, 1));
}

// Checks both sides of the price of a chosen cell: 2 points are refused, 7 and 4 are enough, and 1
// ends select mode.
TEST_F(BingoPageTest, TooFewTicketsOrPointsOnlyToastAndAChosenCellKeepsSelectModeWhilePointsLast) {
  Hold("ticket_9801", 0);
  Hold("dupli_9801", 2);
  auto page = Open(BingoRecordJson({}));
  ASSERT_NE(page, nullptr);
  page->OnLottelyButton();
  w.pages.Settle();
  EXPECT_EQ(page->m_fastToast->m_text->text(), "no tickets");
  page->OnNumSelectButton();
  EXPECT_EQ(page->m_fastToast->m_text->text(), "no points");
  EXPECT_FALSE(page->m_sheetView->IsSelectMode());
  EXPECT_EQ(w.sender->sent.size(), sentCount);

  Hold("dupli_9801", 7);
  page->OnNumCancelButton();  // refreshes the counts from the wallet
  page->OnNumSelectButton();
  ASSERT_TRUE(page->m_sheetView->IsSelectMode());
  EXPECT_FALSE(page->m_lotteryButton->m_button->interactable());
  EXPECT_TRUE(page->m_numCancelButton->gameObject()->activeSelf());
  // Chooses a closed cell, accepts the price and answers the request. heldAfter is the point count
  // after payment; it is set by hand because the scripted reply carries no wallet data.
  auto chooseAndOpen = [&](int row, int col, int64_t heldAfter) {
    page->m_sheetView->GetCellView(row, col)->OnClickSelectable();
    w.pages.Settle();
    auto window = Shown<BingoNumSelectWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_beforeDuplicationPointText->text(), std::to_string(page->m_numSelectButton->PossessionCostNum()));
    window->OnDecisionButton();
    w.pages.Settle();
    auto [path, body] = Next();
    EXPECT_EQ(path, "bingo/open");
    EXPECT_EQ(body, R"({"bingo_id":9801,"target_index":)" + std::to_string(row * 6 + col) + "}");
    // The wallet has to change before the reply resumes the flow, because the flow decides from
    // the points then held whether select mode goes on.
    Hold("dupli_9801", heldAfter);
    Reply(BingoOk(R"({"is_new_index":true,"complete_lines":[],"is_complete_bingo":false,"open_index":)" +
                  std::to_string(row * 6 + col) + R"(,"updated_record":)" + BingoRecordJson({row * 6 + col}) + "}"));
    w.pages.Settle();
  };
  // Row 5, column 0 is index 5 * 6 + 0 = 30; the second choice, row 2, column 3, is index 15.
  chooseAndOpen(5, 0, 4);
  EXPECT_TRUE(page->SheetData()->GetCell(30).IsOpen);
  EXPECT_TRUE(page->m_sheetView->IsSelectMode()) << "4 points still pay for a cell";
  // While select mode lasts, an open cell is drawn as unselectable instead of opened.
  EXPECT_EQ(page->m_sheetView->GetCellView(5, 0)->CurrentAppearance(), BingoCellView::AppearanceType::Unselectable);
  chooseAndOpen(2, 3, 1);
  EXPECT_FALSE(page->m_sheetView->IsSelectMode()) << "1 point does not";
  EXPECT_TRUE(page->m_lotteryButton->m_button->interactable());
  EXPECT_TRUE(page->m_numSelectButton->gameObject()->activeSelf());
  EXPECT_FALSE(page->m_numCancelButton->gameObject()->activeSelf());
  EXPECT_EQ(page->m_numSelectButton->PossessionCostNum(), 1);
}

// Row 0 is full and its status is "complete", earned but not yet received, which is what makes its
// icon react to a tap.
TEST_F(BingoPageTest, AnEarnedLineTappedOutsideAFlowIsReceivedWithoutCoverAndARefusalMarksNothing) {
  auto page = Open(BingoRecordJson({0, 1, 2, 3, 4, 5}, R"([{"line_type":"Row","line_index":0,"line_status":"complete"}])"));
  ASSERT_NE(page, nullptr);
  auto lineView = page->m_sheetView->GetLineView(eBingoLineType::Row, 0);
  ASSERT_NE(lineView, nullptr);
  ASSERT_TRUE(lineView->m_rewardIcon->IsRewardReceivePossible());
  lineView->m_rewardIcon->OnIconSelect();
  w.pages.Settle();
  EXPECT_EQ(Next().second, R"({"bingo_id":9801,"line_type":"Row","index":0})");
  EXPECT_FALSE(page->IsPlayingFlow()) << "a tapped receipt runs outside the flow runner";
  // The refusal is HTTP status 422 with a rejected_reason, even though the envelope's code is 0.
  // The line must stay unreceived and no reward dialog may open.
  Reply(R"({"status":{"code":0},"data":{"rejected_reason":"ALREADY_RECEIVED"}})", 422);
  w.pages.Settle();
  EXPECT_FALSE(page->SheetData()->LineList[0].IsRewardReceived) << "a refused receipt marks nothing";
  EXPECT_EQ(Shown<WindowPageRewardItemViewBase>(), nullptr);
}

// The page is opened in time and the clock moved afterwards, so the button press itself has to
// notice the end. The popup replaces the confirm window, and accepting it closes the page as well.
TEST_F(BingoPageTest, AfterTheEndTimeTheLotteryShowsTheEndPopupWhichClosesThePage) {
  Hold("ticket_9801", 3);
  auto page = Open(BingoRecordJson({}));
  ASSERT_NE(page, nullptr);
  masterdata_test::SetGameNow(engine::DateTime(2100, 1, 1, 0, 0, 0));
  page->OnLottelyButton();
  w.pages.Settle();
  auto popup = Shown<WindowMessagePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Shown<BingoLotteryConfirmWindow>(), nullptr);
  EXPECT_EQ(w.sender->sent.size(), sentCount);
  popup->OnDecideButton();
  w.pages.Settle();
  EXPECT_EQ(Shown<WindowMessagePopup>(), nullptr);
  EXPECT_EQ(Shown<BingoPage>(), nullptr) << "the page closes after the popup";
  EXPECT_FALSE(FlowCoverUp());
}

}  // namespace
