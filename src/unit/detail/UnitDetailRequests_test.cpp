// The requests the unit detail window and the class-change dialog send, read off the wire.
#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/possessions/PossessionsTestSupport.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Resources.h"
#include "engine/crypto/Bytes.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/ui/Canvas.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "server/access/ServerAccessManager.h"
#include "server/access/sync/RecordingAccountSyncTarget.h"
#include "server/api/crypto/AesCrypt.h"
#include "server/api/crypto/SecretString.h"
#include "server/api/transport/ApiTestSupport.h"
#include "server/api/transport/Configuration.h"
#include "server/api/transport/PavServerRequestService.h"
#include "ui/input/InputManager.h"
#include "ui/pages/UiPageTemplateTypes.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"
#include "unit/detail/UnitDetailGrowthScreens.h"
#include "unit/detail/UnitDetailTemplateTypes.h"
#include "unit/detail/cUnitClassChange.h"

namespace {

// Used on both sides: the transport is configured with it and Sent opens the bodies with it, so
// the two must share this one value.
constexpr const char* kPassword = "unit-detail-test-password";

// Holds a world in which the window and the class-change dialog send through the real request
// service, while FakeHttpSender keeps the requests in its sent list. A test acts on a dialog, then
// compares Sent with the expected lines.
class UnitDetailRequestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClassChangeCostTable costs;
    // The row names wallet.point.gold, so the wallet template below has to define that wallet. The
    // balance of 900 set at the end of SetUp is above the 500 here.
    costs.table = {{1, 1, 500, "wallet.point.gold"}};
    tables.w.source->AddTable("unit_upgrade_cost.asset", costs);
    cWalletTemplateTable wallets;
    wallets.table = {possessions_test::Wallet(1, "point", "gold", 999999)};
    tables.w.source->AddTable("wallet_template.asset", wallets);
    // Both tables have to be added to the source before this call, which loads from it.
    ASSERT_TRUE(tables.Load());
    engine::Resources::SetRoot(uipages_test::ResourceRoot());
    if (!engine::PlayerLoop::HasSystem("assets.operations")) {
      engine::PlayerLoop::AddSystem(engine::LoopPhase::PreUpdate, "assets.operations",
                                    [] { engine::AssetOperations::Update(); });
    }
    RegisterUiPageTemplateTypes();
    RegisterUnitDetailTemplateTypes();
    engine::GameObject::Create("CanvasCoverManager")->AddComponent<CanvasCoverManager>();
    auto pages = engine::GameObject::Create("WindowPageManager")->AddComponent<WindowPageManager>();
    engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    auto main = engine::GameObject::Create("UICanvasMain")->AddComponent<engine::Canvas>();
    pages->SetPageParent(WindowPageManager::ParentType::Main, main->transform());
    pages->SetPageParent(WindowPageManager::ParentType::UnitDetail, main->transform());
    ServiceLocator::Bind<IUnitGrowthScreens>(std::make_shared<UnitDetailGrowthScreens>());

    pav::api::Configuration::SetPassword(std::make_shared<pav::api::SecretString>(kPassword));
    pav::api::TransportSettings settings;
    settings.apiBaseUrl = "https://game.example.com";
    client =
        std::make_shared<pav::api::PavServerRequestService>(sender, settings, std::make_shared<engine::di::MessageBus>());
    auto manager = engine::GameObject::Create("ServerAccessManager")->AddComponent<ServerAccessManager>();
    manager->SetClient(client);
    manager->SetURL("https://game.example.com/");
    ServiceLocator::Bind<IAccountSyncTarget>(std::make_shared<RecordingAccountSyncTarget>());

    engine::GameObject::Create("Wallet")->AddComponent<cWalletManager>()->Init();
    cWalletManager::Instance()->UpdateWalletData({possessions_test::WalletRecord("wallet.point.gold", 900)});
    auto awakened = account_test::Unit(12, 104);
    // Gives unit 12 one awakened slot, while unit 11 keeps none; the awakening cases depend on
    // this difference.
    awakened.enableAwakingAbilityIds = {2};
    UserData::Instance()->SetUnitData({account_test::Unit(11, 101), awakened});
  }
  // The locator's bindings are not tied to the fixture's lifetime, so they are removed here and
  // the next test starts without them.
  void TearDown() override {
    ServiceLocator::Unbind<IUnitGrowthScreens>();
    ServiceLocator::Unbind<IAccountSyncTarget>();
  }

  // Opens the window for an inventory id and steps until the callback delivers it. The result is
  // null when 60 steps are not enough, so callers assert on it before use.
  engine::Ref<HomeWindowPageUnitDetailRework> Open(int invId) {
    engine::Ref<HomeWindowPageUnitDetailRework> opened;
    HomeWindowPageUnitDetailRework::Open(invId, nullptr, [&](auto w) { opened = w; });
    world().StepUntil([&] { return opened != nullptr; }, 60);
    world().Step(5);
    return opened;
  }
  // Path and opened body of every request sent so far.
  std::vector<std::string> Sent() {
    // Gives requests that were just started two steps to reach the sender before the list is read.
    world().Step(2);
    std::vector<std::string> out;
    // These settings have to match the ones the transport encrypts with, or the bodies cannot be
    // opened.
    pav::api::AesCrypt aes(std::make_shared<pav::api::SecretString>(kPassword), 256, 32, 10000);
    for (const auto& request : sender->sent) {
      const auto at = request.url.find("/api/");
      auto plain = aes.Decrypt(request.body);
      // Skips the five characters of "/api/": a URL ending in /api/unit/upgrade gives
      // "unit/upgrade", then a space and the JSON body. A URL without that part is kept whole, and
      // a body that fails to decrypt reads "(not opened)", so a mismatch shows in the failure
      // text.
      out.push_back((at == std::string::npos ? request.url : request.url.substr(at + 5)) + " " +
                    (plain ? engine::crypto::ToString(plain.Value()) : "(not opened)"));
    }
    return out;
  }
  engine::testing::World& world() { return tables.w.world; }

  account_test::UnitTablesWorld tables;
  std::shared_ptr<pav::api::testing::FakeHttpSender> sender = std::make_shared<pav::api::testing::FakeHttpSender>();
  std::shared_ptr<pav::api::PavServerRequestService> client;
};

// No reply is given between the two presses, so the second comes while the first request is still
// unanswered and must add nothing.
TEST_F(UnitDetailRequestsTest, ADoubleConfirmSendsOneClassChange) {
  auto dialog = engine::GameObject::Create("ClassChange")->AddComponent<cUnitClassChange>();
  dialog->Setup(11, 1400);
  ASSERT_TRUE(dialog->HasCost());
  dialog->OnRunClassChange();
  dialog->OnRunClassChange();
  EXPECT_EQ(Sent(), std::vector<std::string>{R"(unit/upgrade {"instance_id":11})"});
}

TEST_F(UnitDetailRequestsTest, TheShippedClassChangeTemplateShowsTheCostAtTheCallersOrder) {
  engine::Ref<cUnitClassChange> dialog;
  // The dialog comes from the template here and not from a bare AddComponent, so its fields are
  // filled through the registered keys; a key that no longer matches would leave a null field for
  // the checks below.
  WindowPageManager::CreateWindowAsync<cUnitClassChange>(cUnitClassChange::PrefabPath,
                                                         [&](engine::Ref<cUnitClassChange> d) { dialog = d; });
  ASSERT_TRUE(world().StepUntil([&] { return dialog != nullptr; }, 60));
  dialog->Setup(11, 1400);
  EXPECT_EQ(dialog->m_baseCanvas->sortingOrder(), 1400);
  ASSERT_NE(dialog->m_costAmountText, nullptr);
  ASSERT_NE(dialog->m_classChangeButton, nullptr);
  dialog->OnRunClassChange();
  EXPECT_EQ(Sent(), std::vector<std::string>{R"(unit/upgrade {"instance_id":11})"});
}

TEST_F(UnitDetailRequestsTest, ClosingTheAwakeningDialogSendsOnlyWhatChanges) {
  struct Case {
    int invId;  // 12 has slot 2 awakened, 11 none
    std::vector<int> chosen;
    std::vector<std::string> sent;
  };
  // The request carries only slots that are not awakened yet: unit 12 has slot 2, so choosing 2
  // and 4 sends just 4. An empty choice sends an empty list for unit 12, which has something to
  // clear, and nothing for unit 11.
  const Case cases[] = {
      {12, {}, {R"(unit/awakening {"instance_id":12,"skills":[]})"}},  // clearing every slot
      {11, {}, {}},
      {12, {2}, {}},  // nothing new
      {12, {2, 4}, {R"(unit/awakening {"instance_id":12,"skills":[4]})"}},
  };
  for (const Case& c : cases) {
    // Sent returns everything since the last clear, so without this a case would also see the
    // requests of the cases before it.
    sender->sent.clear();
    auto w = Open(c.invId);
    ASSERT_NE(w, nullptr);
    w->OnAwakeDialogClosed(c.chosen);
    EXPECT_EQ(Sent(), c.sent) << c.invId << " with " << c.chosen.size();
    if (!sender->sent.empty()) {
      // Answers the request with success so that it is finished before the window closes and the
      // next case opens its own. Cases that send nothing have no request to answer.
      sender->Answer(pav::api::testing::FakeHttpSender::Reply(200, R"({"status":{"code":0}})"));
      world().Step(3);
    }
    w->Close();
    world().Step(10);
  }
}

TEST_F(UnitDetailRequestsTest, ChoosingAnExSkillOutsideADeckEquipsItWithTheSlotCountedFromOne) {
  auto w = Open(11);
  ASSERT_NE(w, nullptr);
  // The argument counts from zero and slot_no from one, so 1 goes out as 2.
  w->ChangeSkill(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{R"(unit/exskill/equip {"instance_id":11,"slot_no":2,"mode":"primary"})"});
}

}  // namespace
