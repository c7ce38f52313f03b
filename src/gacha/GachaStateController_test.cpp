#include "gacha/GachaStateController.h"

#include <gtest/gtest.h>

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
#include "gacha/result/cGachaResult.h"
#include "masterdata/shop/PaymentDataRepository.h"
#include "ui/input/InputManager.h"
#include "ui/pages/UiPageTemplateTypes.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/pages/WindowPopupPage.h"

namespace {

// Answers on the next frame; records what was sent.
class ScriptedGachaServer : public IGachaServer {
 public:
  engine::Routine GetGachaList(Answer<ServerData::GetGachaListResponseData> answer) override {
    sent.push_back("gacha/list");
    co_yield nullptr;
    answer->ok = true;
    answer->data = std::make_shared<ServerData::GetGachaListResponseData>();
    answer->data->gachaIds = openIds;
  }
  engine::Routine DrawGacha(std::string gachaId, int count, Answer<ServerData::DrawGachaResponseData> answer) override {
    sent.push_back("gacha/draw " + gachaId + " " + std::to_string(count));
    co_yield nullptr;
    Draw(answer);
  }
  engine::Routine FinishPaymentGacha(std::string paymentId, Answer<ServerData::DrawGachaResponseData> answer) override {
    sent.push_back("gacha/draw/payment " + paymentId);
    co_yield nullptr;
    Draw(answer);
  }
  engine::Routine StartPayment(GachaPaymentOrder order, Answer<ServerData::PaymentResponse> answer) override {
    sent.push_back("payment " + order.skuId + " " + std::to_string(order.price));
    co_yield nullptr;
    answer->ok = true;
    answer->data = std::make_shared<ServerData::PaymentResponse>();
    answer->data->paymentResultStatus = paymentStatus;
    answer->data->paymentId = "pay-1";
  }
  engine::Routine GetGachaProbabilities(std::string gachaId, bool alt,
                                        Answer<ServerData::GetGachaProbabilitiesResponseData>) override {
    sent.push_back("gacha/probabilities " + gachaId + (alt ? " alt" : ""));
    co_return;
  }

  void Draw(const Answer<ServerData::DrawGachaResponseData>& answer) {
    if (failDraw) return;
    answer->ok = true;
    answer->data = std::make_shared<ServerData::DrawGachaResponseData>();
  }

  std::vector<std::string> sent;
  std::vector<std::string> openIds;
  ServerData::PaymentResultStatus paymentStatus = ServerData::PaymentResultStatus::Succeeded;
  bool failDraw = false;
};

class GachaRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.Load());
    engine::Resources::SetRoot(uipages_test::ResourceRoot());
    if (!engine::PlayerLoop::HasSystem("assets.operations")) {
      engine::PlayerLoop::AddSystem(engine::LoopPhase::PreUpdate, "assets.operations",
                                    [] { engine::AssetOperations::Update(); });
    }
    RegisterUiPageTemplateTypes();
    RegisterGachaTemplateTypes();
    covers = engine::GameObject::Create("CanvasCoverManager")->AddComponent<CanvasCoverManager>();
    inputCover = engine::GameObject::Create("InputCover", covers->transform());
    inputCover->SetActive(false);
    covers->SetInputCoverObject(inputCover);
    pages = engine::GameObject::Create("WindowPageManager")->AddComponent<WindowPageManager>();
    engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    auto main = engine::GameObject::Create("UICanvasMain")->AddComponent<engine::Canvas>();
    for (auto parent : {WindowPageManager::ParentType::Main, WindowPageManager::ParentType::TopPopup,
                        WindowPageManager::ParentType::State}) {
      pages->SetPageParent(parent, main->transform());
    }
    ServiceLocator::Bind<IGachaServer>(server);
    UserData::Instance()->MetaData = std::make_shared<UserMetaData>("P-1");
    UserData::Instance()->MetaData->TutorialProgress = 9999;
    controller = engine::GameObject::Create("Home_Gacha")->AddComponent<GachaStateController>();
  }

  void Step(int frames = 30) { world.world().Step(frames); }
  engine::Ref<cGachaDrawConfirm> Dialog() const { return pages->FindPageType<cGachaDrawConfirm>(); }

  void PaymentCatalogue(std::vector<cPaymentData> rows) {
    auto table = std::make_shared<cPaymentDataTable>();
    table->table = std::move(rows);
    PaymentDataRepository::Instance()->SetTable(table);
  }

  gacha_test::GachaWorld world;
  std::shared_ptr<ScriptedGachaServer> server = std::make_shared<ScriptedGachaServer>();
  engine::Ref<CanvasCoverManager> covers;
  engine::Ref<engine::GameObject> inputCover;
  engine::Ref<WindowPageManager> pages;
  engine::Ref<GachaStateController> controller;
};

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
    ASSERT_FALSE(server->sent.empty());
    EXPECT_EQ(server->sent[0], "payment pay.1.zuv 480");
    if (c.draws) {
      ASSERT_EQ(server->sent.size(), 2u);
      EXPECT_EQ(server->sent[1], "gacha/draw/payment pay-1");
    } else {
      EXPECT_EQ(server->sent.size(), 1u) << static_cast<int>(c.status);
    }
    EXPECT_EQ(Dialog(), nullptr) << "the paid road has no confirmation";
  }
}

TEST_F(GachaRoadTest, PaymentCostWithoutACatalogueRowGoesThroughTheDialog) {
  auto gacha = gacha_test::Gacha("pay.2", "point", "payment", 480);
  world.SetGachas({gacha_test::Group("pay", {gacha})});
  PaymentCatalogue({{"pay.2.store", "gacha", "pay.2", "", ""}});
  controller->DrawGacha(*GachaDataBase::Instance()->GetEnclosure("pay.2"), 1, 5);
  Step();
  EXPECT_NE(Dialog(), nullptr);
  EXPECT_TRUE(server->sent.empty());
}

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
  EXPECT_TRUE(inputCover->activeSelf()) << "input is covered while the draw runs";
  Step();
  ASSERT_EQ(server->sent.size(), 1u);
  EXPECT_EQ(server->sent[0], "gacha/draw t.1 1");
}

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
  world.world().StepUntil([&] { return controller->IsDrawLocked(); }, 30);
  EXPECT_TRUE(controller->IsDrawLocked()) << "locked from the answer";
  Step();
  EXPECT_NE(pages->FindPageType<cGachaStatePageAction>(), nullptr);
  EXPECT_NE(pages->FindPageType<cGachaResult>(), nullptr) << "no stage without main prizes";
  EXPECT_FALSE(controller->IsDrawLocked()) << "the result screen's setup frees the back key";
  EXPECT_FALSE(inputCover->activeSelf()) << "lowered once the action page exists";
}

TEST_F(GachaRoadTest, GroupChoiceSkipsTutorialTicketAndMaintainedKeys) {
  world.SetGachas({gacha_test::Group("ticket_a", {gacha_test::Gacha("ta.1", "ticket", "gacha_t", 1)}, 9),
                   gacha_test::Group("tutorial", {gacha_test::Gacha("tu.1", "point", "gold", 0)}, 8),
                   gacha_test::Group("main", {gacha_test::Gacha("m.1", "point", "stone", 300)}, 1)});
  GachaDataBase::Instance()->SetActiveGacha({"ta.1", "tu.1", "m.1"});
  const auto candidates = GachaStateController::CandidateGroups();
  ASSERT_EQ(candidates.size(), 3u);
  EXPECT_EQ(GachaStateController::ChooseGroupKey(candidates, ""), "main");
  EXPECT_EQ(GachaStateController::ChooseGroupKey(candidates, "ticket_a"), "ticket_a") << "a named ticket group is shown";
}

}  // namespace
