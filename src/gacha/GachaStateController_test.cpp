/*
 * Drives the gacha menu controller through whole draws, the history window, the rate window and
 * the unit preview, with a scripted server bound in place of a real one. A typical test loads
 * groups into the world, calls one controller entry point, steps frames until the coroutines
 * settle, then checks the requests the server logged and the pages the page manager can find. The
 * server's fields are the shared state: they shape an answer when it is built, so a test sets them
 * before it steps. The rate tests build on the draw fixture and add a prize table with default
 * rates.
 */
#include "gacha/GachaStateController.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Resources.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/ui/Canvas.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "gacha/GachaServer.h"
#include "gacha/GachaTemplateTypes.h"
#include "gacha/GachaTestSupport.h"
#include "gacha/cGachaDrawConfirm.h"
#include "gacha/cGachaStatePageAction.h"
#include "gacha/history/GachaHistoryView.h"
#include "gacha/rate/cGachaRate.h"
#include "gacha/result/cGachaResult.h"
#include "masterdata/shop/PaymentDataRepository.h"
#include "ui/input/InputManager.h"
#include "ui/pages/UiPageTemplateTypes.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/pages/WindowPopupPage.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"
#include "unit/detail/UnitDetailTemplateTypes.h"

namespace {

// Answers on the next frame; records what was sent.
class ScriptedGachaServer : public IGachaServer {
 public:
  // The request is logged before the yield and answered after it, so it appears in the log even
  // when the answer fails. The ids are read after the yield, so the list as it stands at answer
  // time is what counts.
  engine::Routine GetGachaList(Answer<ServerData::GetGachaListResponseData> answer) override {
    sent.push_back("gacha/list");
    co_yield nullptr;
    answer->ok = true;
    answer->data = std::make_shared<ServerData::GetGachaListResponseData>();
    answer->data->gachaIds = openIds;
  }
  // Tests compare the logged text whole, as in "gacha/draw t.1 1" for one draw of t.1, so a change
  // of wording or spacing here breaks them.
  engine::Routine DrawGacha(std::string gachaId, int count, Answer<ServerData::DrawGachaResponseData> answer) override {
    sent.push_back("gacha/draw " + gachaId + " " + std::to_string(count));
    co_yield nullptr;
    Draw(answer);
  }
  // A paid draw is logged with its payment id alone, without gacha id or count. It shares Draw
  // with the ordinary request, so failDraw makes both fail.
  engine::Routine FinishPaymentGacha(std::string paymentId, Answer<ServerData::DrawGachaResponseData> answer) override {
    sent.push_back("gacha/draw/payment " + paymentId);
    co_yield nullptr;
    Draw(answer);
  }
  // The request itself succeeds whatever the payment status is, and a payment id is filled in even
  // for a canceled one. The controller therefore has to judge by paymentResultStatus, not by ok or
  // by the presence of an id.
  engine::Routine StartPayment(GachaPaymentOrder order, Answer<ServerData::PaymentResponse> answer) override {
    sent.push_back("payment " + order.skuId + " " + std::to_string(order.price));
    co_yield nullptr;
    answer->ok = true;
    answer->data = std::make_shared<ServerData::PaymentResponse>();
    answer->data->paymentResultStatus = paymentStatus;
    answer->data->paymentId = "pay-1";
  }
  engine::Routine GetGachaProbabilities(std::string gachaId, bool alt,
                                        Answer<ServerData::GetGachaProbabilitiesResponseData> answer) override {
    sent.push_back("gacha/probabilities " + gachaId + (alt ? " alt" : ""));
    co_yield nullptr;
    const auto& rates = alt ? altRates : normalRates;
    // Leaving here keeps the answer object untouched, which is how this double expresses a failed
    // request; no error is raised.
    if (!rates) co_return;
    answer->ok = true;
    // The answer gets its own copy, so the scripted rates stay intact for a second request or for
    // a direct comparison in the test.
    answer->data = std::make_shared<ServerData::GetGachaProbabilitiesResponseData>(*rates);
  }

  engine::Routine GetGachaHistory(Answer<ServerData::GetGachaHistoryResponseData> answer) override {
    sent.push_back("gacha/history");
    co_yield nullptr;
    if (!history) co_return;
    answer->ok = true;
    answer->data = std::make_shared<ServerData::GetGachaHistoryResponseData>(*history);
  }

  // On success the answer is default-built and no prizes are put in it, so a draw that succeeds
  // here leads to the results without a stage. On failure nothing is written to the answer.
  void Draw(const Answer<ServerData::DrawGachaResponseData>& answer) {
    if (failDraw) return;
    answer->ok = true;
    answer->data = std::make_shared<ServerData::DrawGachaResponseData>();
  }

  // Grows over the whole test in the order the requests ran; a test with several cases clears it
  // between them, otherwise the sizes and indexes it checks would include earlier requests.
  std::vector<std::string> sent;
  std::vector<std::string> openIds;
  ServerData::PaymentResultStatus paymentStatus = ServerData::PaymentResultStatus::Succeeded;
  bool failDraw = false;
  // No rates: the request fails.
  std::optional<ServerData::GetGachaProbabilitiesResponseData> normalRates;
  std::optional<ServerData::GetGachaProbabilitiesResponseData> altRates;
  // No history: the request fails.
  std::optional<ServerData::GetGachaHistoryResponseData> history;
};

class GachaRoadTest : public ::testing::Test {
 protected:
  // Builds the surroundings the controller relies on, from the bottom up: world data, template
  // types, covers, pages, input, loader, canvas, then the bound server and the user. The
  // controller comes last, so all of these exist when its component is added.
  void SetUp() override {
    ASSERT_TRUE(world.Load());
    engine::Resources::SetRoot(uipages_test::ResourceRoot());
    // The loop can still hold the system from an earlier test in the same process, so it is added
    // only when absent; a second copy would update the asset operations twice a frame.
    if (!engine::PlayerLoop::HasSystem("assets.operations")) {
      engine::PlayerLoop::AddSystem(engine::LoopPhase::PreUpdate, "assets.operations",
                                    [] { engine::AssetOperations::Update(); });
    }
    RegisterUiPageTemplateTypes();
    RegisterGachaTemplateTypes();
    covers = engine::GameObject::Create("CanvasCoverManager")->AddComponent<CanvasCoverManager>();
    inputCover = engine::GameObject::Create("InputCover", covers->transform());
    // Starts lowered, so that a later active state can only mean that something raised it during
    // the test.
    inputCover->SetActive(false);
    covers->SetInputCoverObject(inputCover);
    pages = engine::GameObject::Create("WindowPageManager")->AddComponent<WindowPageManager>();
    engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    auto main = engine::GameObject::Create("UICanvasMain")->AddComponent<engine::Canvas>();
    // The three parent types share one canvas transform; pages opened under any of them land in
    // the same place, which is enough for lookups by type.
    for (auto parent : {WindowPageManager::ParentType::Main, WindowPageManager::ParentType::TopPopup,
                        WindowPageManager::ParentType::State}) {
      pages->SetPageParent(parent, main->transform());
    }
    // The locator gets the same shared object the fixture holds, so changes to the server's fields
    // reach requests made later by the controller.
    ServiceLocator::Bind<IGachaServer>(server);
    UserData::Instance()->MetaData = std::make_shared<UserMetaData>("P-1");
    UserData::Instance()->MetaData->TutorialProgress = 9999;
    controller = engine::GameObject::Create("Home_Gacha")->AddComponent<GachaStateController>();
  }

  // A road passes through several yields, and the thirty default frames are meant to carry it to
  // rest. Checks after a Step see the settled state; anything that holds only briefly needs
  // StepUntil or a check before stepping.
  void Step(int frames = 30) { world.world().Step(frames); }
  // Looks the dialog up afresh at each call and gives null when none is open, so it serves both to
  // find the dialog and to prove its absence.
  engine::Ref<cGachaDrawConfirm> Dialog() const { return pages->FindPageType<cGachaDrawConfirm>(); }

  // Replaces the whole table in the shared repository instance, so a test lists each row it needs,
  // not just additions.
  void PaymentCatalogue(std::vector<cPaymentData> rows) {
    auto table = std::make_shared<cPaymentDataTable>();
    table->table = std::move(rows);
    PaymentDataRepository::Instance()->SetTable(table);
  }

  // Declared first, so it is constructed before the other members and destroyed after them, while
  // the references below it may still point at objects living in it.
  gacha_test::GachaWorld world;
  std::shared_ptr<ScriptedGachaServer> server = std::make_shared<ScriptedGachaServer>();
  engine::Ref<CanvasCoverManager> covers;
  engine::Ref<engine::GameObject> inputCover;
  engine::Ref<WindowPageManager> pages;
  engine::Ref<GachaStateController> controller;
};

// Two catalogue rows name pay.1; the order must carry the id pay.1.zuv and the price 480 taken
// from the gacha's cost. Of the four statuses only Succeeded may lead to the second request, which
// passes on the id pay-1 from the payment answer.
TEST_F(GachaRoadTest, PaymentRoadDrawsOnlyAfterASucceededPayment) {
  auto gacha = gacha_test::Gacha("pay.1", "point", "payment", 480);
  world.SetGachas({gacha_test::Group("pay", {gacha})});
  PaymentCatalogue({{"pay.store", "gacha", "pay.1", "", ""}, {"pay.1.zuv", "gacha", "pay.1", "Pack", "Ten"}});
  struct Case {
    ServerData::PaymentResultStatus status;
    bool draws;
  } cases[] = {{ServerData::PaymentResultStatus::Succeeded, true},
               {ServerData::PaymentResultStatus::Canceled, false},
               {ServerData::PaymentResultStatus::Failed, false},
               {ServerData::PaymentResultStatus::None, false}};
  for (const auto& c : cases) {
    server->sent.clear();
    server->paymentStatus = c.status;
    controller->DrawGacha(*GachaDataBase::Instance()->GetEnclosure("pay.1"), 1, 5);
    Step();
    // Stops the test before the index below would read an empty log.
    ASSERT_FALSE(server->sent.empty());
    EXPECT_EQ(server->sent[0], "payment pay.1.zuv 480");
    if (c.draws) {
      ASSERT_EQ(server->sent.size(), 2u);
      EXPECT_EQ(server->sent[1], "gacha/draw/payment pay-1");
    } else {
      // Exactly one entry means that the payment was asked for and no draw followed; the printed
      // number tells which status failed.
      EXPECT_EQ(server->sent.size(), 1u) << static_cast<int>(c.status);
    }
    EXPECT_EQ(Dialog(), nullptr) << "the paid road has no confirmation";
  }
}

// A row for pay.2 does exist, but it differs from the accepted one above in its id ending and its
// empty last two fields, and it does not open the payment road. The draw then has to be confirmed
// in the dialog, and nothing is sent until then.
TEST_F(GachaRoadTest, PaymentCostWithoutACatalogueRowGoesThroughTheDialog) {
  auto gacha = gacha_test::Gacha("pay.2", "point", "payment", 480);
  world.SetGachas({gacha_test::Group("pay", {gacha})});
  PaymentCatalogue({{"pay.2.store", "gacha", "pay.2", "", ""}});
  controller->DrawGacha(*GachaDataBase::Instance()->GetEnclosure("pay.2"), 1, 5);
  Step();
  EXPECT_NE(Dialog(), nullptr);
  EXPECT_TRUE(server->sent.empty());
}

// The catalogue row is present, so without the term check this draw could go on to a payment
// request. That makes the empty log a proof that the term is checked before anything is sent.
TEST_F(GachaRoadTest, OutOfTermShowsTheTermEndAndSendsNothing) {
  auto gacha = gacha_test::Gacha("old.1", "point", "payment", 480);
  gacha.end_at = "2000/01/01 00:00:00";
  world.SetGachas({gacha_test::Group("old", {gacha})});
  PaymentCatalogue({{"old.1.zuv", "gacha", "old.1", "", ""}});
  controller->DrawGacha(*GachaDataBase::Instance()->GetEnclosure("old.1"), 1, 5);
  Step();
  EXPECT_TRUE(server->sent.empty());
  auto popup = pages->FindPageType<WindowPopupPage>();
  ASSERT_NE(popup, nullptr);
}

// The button asks for 10 and the 100 held tickets would cover ten executions at 10 each, so
// neither limits the draw. With draw = 1 a single execution gives one draw, and both the dialog
// and the request must say 1, not 10.
TEST_F(GachaRoadTest, DecideSendsOneExecutionAndTheDialogPromisesNoMore) {
  auto gacha = gacha_test::Gacha("t.1", "ticket", "gacha_t", 10);
  gacha.draw = 1;
  gacha.max_batch = 10;
  world.SetGachas({gacha_test::Group("t", {gacha})});
  world.Hold("ticket", "gacha_t", 100);
  controller->DrawGacha(*GachaDataBase::Instance()->GetEnclosure("t.1"), 10, 5);
  Step();
  auto dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->DrawNum(), 1) << "one execution of a one-draw gacha";
  EXPECT_TRUE(server->sent.empty()) << "nothing before decide";
  dialog->OnDecideButton();
  // Checked before any frame is stepped: the cover has to rise inside the button call itself, or a
  // second press could slip in before the request starts.
  EXPECT_TRUE(inputCover->activeSelf()) << "input is covered while the draw runs";
  Step();
  ASSERT_EQ(server->sent.size(), 1u);
  EXPECT_EQ(server->sent[0], "gacha/draw t.1 1");
}

// The log must hold one entry, so a failure is not retried. The cover and the back key lock must
// both be released, otherwise the player would be left on a screen that takes no input.
TEST_F(GachaRoadTest, AFailedDrawLowersTheInputCoverAndShowsNothing) {
  auto gacha = gacha_test::Gacha("g.1", "point", "gold", 0);
  world.SetGachas({gacha_test::Group("g", {gacha})});
  server->failDraw = true;
  controller->DrawGacha(*GachaDataBase::Instance()->GetEnclosure("g.1"), 1, 5);
  Step();
  ASSERT_NE(Dialog(), nullptr);
  Dialog()->OnDecideButton();
  Step();
  EXPECT_EQ(server->sent, std::vector<std::string>{"gacha/draw g.1 1"});
  EXPECT_FALSE(inputCover->activeSelf());
  EXPECT_FALSE(controller->IsDrawLocked());
  EXPECT_EQ(pages->FindPageType<cGachaStatePageAction>(), nullptr);
}

// Cancelling has to finish the waiting road without a request and with the input cover down; the
// gacha costs 0, so lack of funds plays no part.
TEST_F(GachaRoadTest, CancelEndsTheRoad) {
  auto gacha = gacha_test::Gacha("g.1", "point", "gold", 0);
  world.SetGachas({gacha_test::Group("g", {gacha})});
  controller->DrawGacha(*GachaDataBase::Instance()->GetEnclosure("g.1"), 1, 5);
  Step();
  ASSERT_NE(Dialog(), nullptr);
  Dialog()->OnCancelButton();
  Step();
  EXPECT_TRUE(server->sent.empty());
  EXPECT_FALSE(inputCover->activeSelf());
}

TEST_F(GachaRoadTest, AnAnswerWithoutPrizesGoesStraightToTheResultsWhichFreeTheBackKey) {
  auto gacha = gacha_test::Gacha("g.1", "point", "gold", 0);
  world.SetGachas({gacha_test::Group("g", {gacha})});
  controller->DrawGacha(*GachaDataBase::Instance()->GetEnclosure("g.1"), 1, 5);
  Step();
  Dialog()->OnDecideButton();
  // The lock lasts only from the answer to the results' setup, so a plain Step could run past it.
  // This stops at the first frame that shows it, within 30 frames, and the next Step lets the road
  // finish.
  world.world().StepUntil([&] { return controller->IsDrawLocked(); }, 30);
  EXPECT_TRUE(controller->IsDrawLocked()) << "locked from the answer";
  Step();
  EXPECT_NE(pages->FindPageType<cGachaStatePageAction>(), nullptr);
  EXPECT_NE(pages->FindPageType<cGachaResult>(), nullptr) << "no stage without main prizes";
  EXPECT_FALSE(controller->IsDrawLocked()) << "the result screen's setup frees the back key";
  EXPECT_FALSE(inputCover->activeSelf()) << "lowered once the action page exists";
}

// Gives three distinct kinds of record: no value removes the prize list, 0 leaves the list the
// record was created with, and a number n adds n gold prizes to it.
ServerData::GachaResultRecode Drawn(std::string gachaId, std::int64_t logAt, std::optional<int> prizes) {
  ServerData::GachaResultRecode r;
  r.gachaId = std::move(gachaId);
  r.log_at = logAt;
  if (!prizes) {
    r.mainPrizeItems.reset();
    return r;
  }
  for (int i = 0; i < *prizes; ++i)
    r.mainPrizeItems->push_back(std::make_shared<ServerData::ItemData>("wallet.point.gold", 1));
  return r;
}

using pav::ui::gacha::GachaHistoryView;

TEST(GachaHistoryRules, TheWindowOpensAt1100OrFiftyAboveItsCaller) {
  // The step at 1100 is a jump, not a maximum: 1099 gives 1100 rather than 1149, while 1100
  // already gives 1150.
  for (auto [given, expected] : {std::pair{0, 1100}, {1099, 1100}, {1100, 1150}, {2000, 2050}}) {
    EXPECT_EQ(GachaHistoryView::CanvasOrderFor(given), expected) << given;
  }
}

TEST_F(GachaRoadTest, TheHistoryButtonListsTheServersRecordsInItsOrder) {
  auto gacha = gacha_test::Gacha("g.1", "point", "gold", 0);
  gacha.title = "Summer";
  world.SetGachas({gacha_test::Group("g", {gacha})});
  server->history.emplace();
  // The second record names a gacha that is not in the loaded groups and has time 0; the third has
  // no prize list at all. All three must still become nodes, in this order.
  server->history->gachaResultRecodes =
      std::vector{Drawn("g.1", 1700000000, 3), Drawn("gone.1", 0, 16), Drawn("g.1", 5, std::nullopt)};
  controller->OnOpenGachaHistory();
  Step();
  auto view = pages->FindPageType<GachaHistoryView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(server->sent, std::vector<std::string>{"gacha/history"});
  // This is the value CanvasOrderFor gives for a caller at 1100.
  EXPECT_EQ(view->m_canvasOrderController->BaseCanvasSortingOrder(), 1150);
  EXPECT_FALSE(view->IsRequestPending());
  EXPECT_FALSE(view->m_nullTextRoot->gameObject()->activeSelf());
  EXPECT_FALSE(view->m_gachaHistoryContent->gameObject()->activeSelf()) << "the row template stays hidden";

  const auto& nodes = view->GachaHistoryNodes();
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(nodes[1]->GachaId(), "gone.1");
  // Eight icons a line in the template: 16 prizes take the second size, a missing list the first.
  EXPECT_EQ(nodes[0]->GetNodeSize(), view->m_contentSize[0]);
  EXPECT_EQ(nodes[1]->GetNodeSize(), view->m_contentSize[1]);
  EXPECT_EQ(nodes[2]->GetNodeSize(), view->m_contentSize[0]);
  EXPECT_TRUE(nodes[2]->MainPrizeItems().empty());
  // A log time of 0 counts as no time, so the node offers no date instead of the start of the
  // epoch.
  EXPECT_FALSE(nodes[1]->LogDateTime().has_value());
  pav::ui::gacha::GachaHistoryNode farOff(Drawn("g.1", INT64_MAX, 0), {});
  EXPECT_FALSE(farOff.LogDateTime().has_value()) << "a time outside the calendar shows none";

  auto row = engine::RefCast<pav::ui::gacha::GachaHistoryContent>(view->m_scroll->GetContentByNode(nodes[0]));
  ASSERT_NE(row, nullptr) << "the first record is shown";
  // Drawn sets no title on the record, so this text has to come from the gacha's master data,
  // found through its id.
  EXPECT_EQ(row->m_titleText->text(), "Summer");
  EXPECT_FALSE(row->m_timerText->text().empty());
  EXPECT_EQ(row->UnitIcons().size(), 3u);
  EXPECT_FALSE(row->m_unitIcon->gameObject()->activeSelf());

  // A pooled row showing another node drops the previous icons.
  row->Setup(*nodes[2]);
  EXPECT_TRUE(row->UnitIcons().empty());
  // Dropped icons leave the child list only once a frame has passed, so the count below would be
  // too high without this step.
  world.world().Step(1);
  EXPECT_EQ(row->m_content->childCount(), 1) << "only the hidden template is left";

  // The log still holds one entry afterwards, so the second call neither opens a window nor asks
  // the server again.
  controller->OnOpenGachaHistory();
  Step();
  EXPECT_EQ(server->sent.size(), 1u) << "an open history window is not opened twice";
}

TEST_F(GachaRoadTest, AnEmptyHistoryShowsTheNullTextAndAFailedOneStaysEmpty) {
  // An engaged but unfilled history is a successful answer with no records; the reset further down
  // makes the request fail instead. The window must tell the two apart.
  server->history.emplace();
  controller->OnOpenGachaHistory();
  Step();
  auto view = pages->FindPageType<GachaHistoryView>();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->m_nullTextRoot->gameObject()->activeSelf());
  EXPECT_TRUE(view->GachaHistoryNodes().empty());
  EXPECT_TRUE(view->m_scroll->GetPoolContents().empty());
  // Needed before the second half: while a history window is open, another opening is ignored and
  // the failing request would never be made.
  view->Close();
  Step();

  server->history.reset();
  controller->OnOpenGachaHistory();
  Step();
  view = pages->FindPageType<GachaHistoryView>();
  ASSERT_NE(view, nullptr);
  // Only a successful answer ends the pending state, so a failed window stays empty without
  // claiming that there is no history.
  EXPECT_TRUE(view->IsRequestPending()) << "the failure was the access manager's to report";
  EXPECT_TRUE(view->GachaHistoryNodes().empty());
  EXPECT_TRUE(view->m_scroll->GetPoolContents().empty());
}

TEST_F(GachaRoadTest, GroupChoiceSkipsTutorialTicketAndMaintainedKeys) {
  world.SetGachas({gacha_test::Group("ticket_a", {gacha_test::Gacha("ta.1", "ticket", "gacha_t", 1)}, 9),
                   gacha_test::Group("tutorial", {gacha_test::Gacha("tu.1", "point", "gold", 0)}, 8),
                   gacha_test::Group("main", {gacha_test::Gacha("m.1", "point", "stone", 300)}, 1)});
  // All three groups are active and all three count as candidates, which shows that the skipping
  // happens in ChooseGroupKey and not in CandidateGroups. The first choice is main although its
  // group number, 1, is the lowest of 9, 8 and 1.
  GachaDataBase::Instance()->SetActiveGacha({"ta.1", "tu.1", "m.1"});
  const auto candidates = GachaStateController::CandidateGroups();
  ASSERT_EQ(candidates.size(), 3u);
  EXPECT_EQ(GachaStateController::ChooseGroupKey(candidates, ""), "main");
  EXPECT_EQ(GachaStateController::ChooseGroupKey(candidates, "ticket_a"), "ticket_a") << "a named ticket group is shown";
}

}  // namespace

namespace {

// Prizes are keyed by their number in the prize table, rarities by their name. Rates are
// ready-made texts that are shown as they come, not numbers to calculate with.
ServerData::GetGachaProbabilitiesResponseData Rates(std::map<std::int32_t, std::string> prizes,
                                                    std::map<std::string, std::string> rarities) {
  ServerData::GetGachaProbabilitiesResponseData r;
  r.probabilities = std::move(prizes);
  r.rarityProbabilities = std::move(rarities);
  return r;
}

// Rows are reused and hidden rather than removed, so inactive ones are skipped; counting them
// would report leftovers of an earlier table. A pickup row is marked with " pick" at the end.
std::vector<std::string> Texts(const engine::Ref<CharaRateViewList>& list) {
  std::vector<std::string> out;
  for (const auto& row : list->Views()) {
    if (row->gameObject()->activeSelf()) {
      out.push_back(row->m_name->text() + " " + row->m_rate->text() + (row->m_pickup->activeSelf() ? " pick" : ""));
    }
  }
  return out;
}

// Reads only the visible rows for the same reason, so its size can be smaller than that of the
// list passed in.
std::vector<std::string> Shown(const std::vector<engine::Ref<RareRateView>>& rows) {
  std::vector<std::string> out;
  for (const auto& row : rows) {
    if (row->gameObject()->activeSelf()) out.push_back(row->m_text->text());
  }
  return out;
}

}  // namespace

class GachaRateTest : public GachaRoadTest {
 protected:
  void SetUp() override {
    GachaRoadTest::SetUp();
    // Cards 101, 102 and 104 are of rarity 1 ("R"), 103 of rarity 3 ("SR").
    auto prizes = std::make_shared<cGachaPrizeDataTable>();
    // The two flags at the end of a row are pickup and active. The order matters: the rarity 3
    // card comes first, the pickup 101 comes after 104 of the same rarity, and prize 5 is active
    // but gets no rate below.
    prizes->table = {{"p",
                      {{"p", 1, 1, "unit", "103", false, true},
                       {"p", 2, 1, "unit", "104", false, true},
                       {"p", 3, 1, "unit", "101", true, true},
                       {"p", 4, 1, "point", "gold", false, true},
                       {"p", 5, 1, "unit", "102", false, true}}}};
    auto gacha = gacha_test::Gacha("g.1", "point", "gold", 0);
    gacha.prize_table_id = "p";
    world.SetGachas({gacha_test::Group("g", {gacha})}, nullptr, prizes);
    server->normalRates = Rates({{1, "3%"}, {2, "40%"}, {3, "10%"}, {4, "47%"}}, {{"R", "50%"}, {"SR", "3%"}});
  }

  // Uses the first open group, which is enough because these tests load only one. The result is
  // null when no window opened, so callers check it before use.
  engine::Ref<cGachaRate> OpenRates() {
    controller->ShowGachaDetail(*GachaDataBase::Instance()->GetEnclosures(true).front());
    Step();
    return pages->FindPageType<cGachaRate>();
  }
};

// Row 1 opens the group of rarity 3, row 2 opens that of rarity 1 and row 3 joins it, row 4 goes
// to the items and row 5 is dropped. The map has to keep insertion order; one sorted by key would
// put rarity 1 first.
TEST_F(GachaRateTest, ConversionKeepsRatedRowsGroupedByRarityInTableOrder) {
  auto data =
      GachaStateController::ConvertToGachaRateData(*GachaDataBase::Instance()->GetEnclosure("g.1"), *server->normalRates);
  ASSERT_EQ(data->unitRariryRate.size(), 2u);
  auto first = data->unitRariryRate.begin();
  EXPECT_EQ(first->first, 3) << "groups come in the order of their first row";
  EXPECT_EQ(first->second.first, "3%");
  const auto& r = data->unitRariryRate.at(1);
  EXPECT_EQ(r.first, "50%");
  ASSERT_EQ(r.second.size(), 2u) << "prize 5 is not in the answer";
  EXPECT_EQ(r.second[0].rate, "40%");
  EXPECT_FALSE(r.second[0].isPickup);
  EXPECT_TRUE(r.second[1].isPickup);
  ASSERT_EQ(data->itemRariryRate.size(), 1u) << "the gold prize is no unit";
  EXPECT_EQ(data->itemRariryRate.begin()->second.second.at(0).rate, "47%");
}

TEST_F(GachaRateTest, TheWindowShowsHighestRarityFirstAndPickupsFirstWithoutATableTab) {
  auto window = OpenRates();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(server->sent, std::vector<std::string>{"gacha/probabilities g.1"}) << "no alternative table, one request";
  EXPECT_FALSE(window->m_gachaCategoryToggle->gameObject()->activeSelf());
  EXPECT_EQ(Shown(window->UnitRareViews()), (std::vector<std::string>{"3%", "50%"}));
  ASSERT_EQ(window->UnitContentViews().size(), 2u);
  EXPECT_EQ(window->UnitContentViews()[0]->m_text->text(), "SR");
  // The conversion yields 104 before 101, so the window itself moves the pickup to the front. It
  // does not sort by rate, since 10% stands above 40%.
  EXPECT_EQ(Texts(window->UnitContentViews()[1]), (std::vector<std::string>{"【】card101 10% pick", "【】card104 40%"}));
  EXPECT_EQ(Shown(window->OtherRareViews()).size(), 1u);
}

// The keys go in as 3, 1, 2 and must come out the same way, so the ordering has to be stable and
// may not fall back on the rarity id for ties.
TEST_F(GachaRateTest, EqualOrderValuesKeepTheMapOrder) {
  cGachaRate::RarityRateMap map;
  map[3] = {"a", {}};
  map[1] = {"b", {}};
  map[2] = {"c", {}};
  // The test rarities all have order value 0.
  EXPECT_EQ(cGachaRate::OrderedRarityIds(map), (std::vector<int>{3, 1, 2}));
}

TEST_F(GachaRateTest, TableTabsRefillTheSameRowsAndKeepEachTabsScroll) {
  auto gacha = *GachaDataBase::Instance()->GetEnclosure("g.1");
  gacha.alt_prize_table_id = "alt";
  auto prizes = std::make_shared<cGachaPrizeDataTable>();
  prizes->table = {{"p", {}}};
  // Prize 1 is the only SR card and the other 29 are R, which gives the normal table two rarities
  // and enough rows to scroll. The alternative answer rates prize 1 alone and so needs just one
  // rarity row.
  for (int no = 1; no <= 30; ++no)
    prizes->table[0].prizes.push_back({"p", no, 1, "unit", no == 1 ? "103" : "104", false, true});
  world.SetGachas({gacha_test::Group("g", {gacha})}, nullptr, prizes);
  std::map<std::int32_t, std::string> many;
  for (int no = 1; no <= 30; ++no) many[no] = std::to_string(no) + "%";
  server->normalRates = Rates(many, {{"R", "97%"}, {"SR", "3%"}});
  server->altRates = Rates({{1, "100%"}}, {{"SR", "100%"}});
  auto window = OpenRates();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(server->sent, (std::vector<std::string>{"gacha/probabilities g.1", "gacha/probabilities g.1 alt"}));
  EXPECT_TRUE(window->m_gachaCategoryToggle->gameObject()->activeSelf());
  ASSERT_EQ(Shown(window->UnitRareViews()).size(), 2u);
  // A copy of the list references, kept to compare with after the tab change; a reference to the
  // window's own vector would always equal itself.
  const auto lists = window->UnitContentViews();

  auto& scroll = *window->m_categoryContentScrollRect;
  scroll.SetVerticalNormalizedPosition(0.25f);
  // The position is read back instead of assuming 0.25, because the later comparison needs the
  // value the scroll really took. The check below makes sure that it moved well away from the
  // upper end.
  const float onNormal = scroll.verticalNormalizedPosition();
  ASSERT_LT(onNormal, 0.5f) << "thirty prizes overflow the view";
  window->m_gachaCategoryToggle->pressEvent(1);
  EXPECT_EQ(Shown(window->UnitRareViews()), std::vector<std::string>{"100%"}) << "the surplus row is hidden";
  EXPECT_EQ(window->UnitContentViews(), lists) << "lists are reused, never made anew";
  EXPECT_FALSE(window->UnitContentViews()[1]->gameObject()->activeSelf());
  window->m_gachaCategoryToggle->pressEvent(0);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), onNormal, 1e-3f) << "back on the normal table where it was left";
  EXPECT_EQ(Shown(window->UnitRareViews()).size(), 2u);
}

TEST_F(GachaRateTest, TheDetailTabHidesTheTableTabsAndAMissingDetailLeavesItEmpty) {
  auto window = OpenRates();
  ASSERT_NE(window, nullptr);
  // Two toggles are in play: m_categoryToggle switches between rates and detail text, while
  // m_gachaCategoryToggle switches between the normal and the alternative prize table.
  window->m_categoryToggle->pressEvent(1);
  EXPECT_FALSE(window->m_gachaCategoryToggle->gameObject()->activeSelf());
  EXPECT_EQ(window->m_detailText->text(), "");
  EXPECT_TRUE(window->m_categoryContentView[1]->activeSelf());
  EXPECT_FALSE(window->m_categoryContentView[0]->activeSelf());
  window->m_categoryToggle->pressEvent(0);
  EXPECT_TRUE(window->m_categoryContentView[0]->activeSelf());
}

TEST_F(GachaRateTest, AFailedRateRequestOpensNoWindow) {
  // Without rates the server leaves the answer unfilled, and the controller must give up before it
  // creates the window.
  server->normalRates.reset();
  EXPECT_EQ(OpenRates(), nullptr);
}

namespace {

// The unit preview: the window over the group's active unit prizes, each card once, in table order.
TEST_F(GachaRateTest, TheUnitPreviewStepsThroughTheActiveUnitPrizesOfBothTables) {
  RegisterUnitDetailTemplateTypes();
  // The fixture sets no parent for unit detail pages, so this test lets them share the main one.
  pages->SetPageParent(WindowPageManager::ParentType::UnitDetail,
                       pages->GetWindowParent(WindowPageManager::ParentType::Main));
  auto gacha = gacha_test::Gacha("g.1", "point", "gold", 0);
  gacha.prize_table_id = "p";
  gacha.alt_prize_table_id = "alt";
  auto prizes = std::make_shared<cGachaPrizeDataTable>();
  // Table p gives 103 and 101, as 104 is inactive and gold is no unit. The alternative table
  // repeats 101, which is not taken twice, and adds 102, so the preview runs 103, 101, 102.
  prizes->table = {{"p",
                    {{"p", 1, 1, "unit", "103", false, true},
                     {"p", 2, 1, "unit", "104", false, false},  // not active
                     {"p", 3, 1, "point", "gold", false, true},
                     {"p", 4, 1, "unit", "101", false, true}}},
                   {"alt", {{"alt", 1, 1, "unit", "101", false, true}, {"alt", 2, 1, "unit", "102", false, true}}}};
  world.SetGachas({gacha_test::Group("g", {gacha})}, nullptr, prizes);
  controller->ShowGachaUnitDetail(*GachaDataBase::Instance()->GetEnclosures(true).front());
  Step(60);
  auto window = pages->FindPageType<HomeWindowPageUnitDetailRework>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Pattern(), HomeWindowPageUnitDetailRework::DetailPattern::Gacha);
  ASSERT_NE(window->IconData(), nullptr);
  EXPECT_EQ(window->IconData()->Id, 103);
  std::vector<int> seen;
  // Starting on 103, three steps forward give 101, 102 and then 103 again, so the third step tests
  // the wrap at the end of the list. The step back afterwards wraps from 103 to 102.
  for (int i = 0; i < 3; ++i) {
    window->OnShiftButton(1);
    seen.push_back(window->IconData()->Id);
  }
  EXPECT_EQ(seen, (std::vector<int>{101, 102, 103}));
  window->OnShiftButton(-1);  // wraps backwards
  EXPECT_EQ(window->IconData()->Id, 102);
}

}  // namespace
