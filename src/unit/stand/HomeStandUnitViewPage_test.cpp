/*
 * Drives the home-stand unit selector from opening to closing against a fake server and checks
 * what it sends, what it reports back and what stays in UserData. SetUp builds the same world for
 * each test: three owned units, the page managers, and a ServerAccessManager whose client writes
 * to a fake sender. A test then opens the page, picks an icon, reads the sent request with
 * SentJson and answers it with Reply. That order matters: Reply answers a request that has gone
 * out, and SentJson steps the world once to let it go out.
 */
#include "unit/stand/HomeStandUnitViewPage.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "account/mirror/UserData.h"
#include "account/units/AccountTestSupport.h"
#include "engine/crypto/Bytes.h"
#include "server/access/AccessTestSupport.h"
#include "server/access/sync/RecordingAccountSyncTarget.h"
#include "server/api/crypto/AesCrypt.h"
#include "server/api/crypto/SecretString.h"
#include "server/api/transport/Configuration.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/detail/UnitDetailTemplateTypes.h"
#include "unit/growth/GrowthTestSupport.h"
#include "unit/select/UnitSelectTemplateTypes.h"

namespace {

using Stand = HomeStandUnitViewPageIndividual;
constexpr const char* kStandPassword = "stand-test-password";

// Units 1 and 3 are of card 101, unit 2 of card 103; card 103 stands.
class HomeStandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(growth.Load());
    const auto managers =
        uipages_test::InstallPageManagers({WindowPageManager::ParentType::Main, WindowPageManager::ParentType::TopPopup,
                                           WindowPageManager::ParentType::State});
    covers = managers.covers;
    pages = managers.pages;
    RegisterUnitDetailTemplateTypes();
    RegisterUnitSelectTemplateTypes();
    RegisterHomeStandTemplateTypes();
    pav::api::Configuration::SetPassword(std::make_shared<pav::api::SecretString>(kStandPassword));
    pav::api::TransportSettings settings;
    settings.apiBaseUrl = "https://game.example.com";
    client =
        std::make_shared<pav::api::PavServerRequestService>(sender, settings, std::make_shared<engine::di::MessageBus>());
    manager = engine::GameObject::Create("ServerAccessManager")->AddComponent<ServerAccessManager>();
    manager->SetClient(client);
    manager->SetURL("https://game.example.com/");
    ServiceLocator::Bind<IAccountSyncTarget>(std::make_shared<RecordingAccountSyncTarget>());
    // UpdateProfileUnit looks the favourite card up among the owned units, so the units must be
    // there first. Card 103 belongs to unit 2 alone, which makes unit 2 the profile unit.
    growth.Own({account_test::Unit(1, 101), account_test::Unit(2, 103), account_test::Unit(3, 101)});
    UserData::Instance()->HomePrefs.Update("fav_unit_card", 103);
    // Committing makes 103 the settled favourite, the value the refusal test expects back after
    // its request fails.
    UserData::Instance()->HomePrefs.Commit();
    UserData::Instance()->UpdateProfileUnit();
  }

  // Gives a null Ref when no page came up, so each test asserts the page before using it. The
  // callback keeps the raw pointer, so the vector must outlive the page.
  engine::Ref<Stand> Open(std::vector<int>* decided) {
    engine::Ref<Stand> page;
    Stand::Open(2, 650, [decided](int invId) { decided->push_back(invId); });
    // The steps let the page come up before it is searched for.
    growth.Step(60);
    auto found = engine::FindObjectsOfType<Stand>(true);
    if (!found.empty()) page = found.back();
    return page;
  }

  // Gives JSON null when request n was not sent or its body does not decrypt, so one is_null check
  // covers both. Text that decrypts but is not JSON gives a discarded value instead, because parse
  // is told not to throw.
  nlohmann::json SentJson(std::size_t n) {
    growth.Step(1);
    if (sender->sent.size() <= n) return nullptr;
    // Must use the password that SetUp put into Configuration, or the body cannot be read back.
    pav::api::AesCrypt aes(std::make_shared<pav::api::SecretString>(kStandPassword), 256, 32, 10000);
    auto plain = aes.Decrypt(sender->sent.at(n).body);
    return plain ? nlohmann::json::parse(engine::crypto::ToString(plain.Value()), nullptr, false) : nlohmann::json();
  }

  void Reply(const std::string& json, int status = 200) {
    sender->Answer(pav::api::testing::FakeHttpSender::Reply(status, json));
    growth.Step(30);
  }

  growth_test::GrowthWorld growth;
  engine::Ref<CanvasCoverManager> covers;
  engine::Ref<WindowPageManager> pages;
  std::shared_ptr<pav::api::testing::FakeHttpSender> sender = std::make_shared<pav::api::testing::FakeHttpSender>();
  std::shared_ptr<pav::api::PavServerRequestService> client;
  engine::Ref<ServerAccessManager> manager;
};

TEST_F(HomeStandTest, OpensOnTheStandingUnitAndASecondTapDecides) {
  std::vector<int> decided;
  auto page = Open(&decided);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->m_canvasOrderController->BaseCanvasSortingOrder(), 650);
  EXPECT_EQ(page->StateData().selectUnitIndex, 2) << "the profile unit is selected first";
  EXPECT_TRUE(page->m_dialog->activeSelf());
  ASSERT_EQ(page->m_scrollView->IconKeysDatas().size(), 3u);

  page->IconSelect(page->CreateKeyData(3));
  EXPECT_EQ(page->StateData().selectUnitIndex, 3);
  EXPECT_TRUE(sender->sent.empty()) << "a tap on another icon only selects it";
  // Unit 3 is the selected one by now, so the same tap decides and sends.
  page->IconSelect(page->CreateKeyData(3));
  const nlohmann::json body = SentJson(0);
  ASSERT_FALSE(body.is_null());
  EXPECT_EQ(body.value("prefs_name", ""), "home_favorite");
  // The payload is JSON text inside JSON, hence the second parse. It names the card and not the
  // unit: unit 3 gives 101.
  EXPECT_EQ(nlohmann::json::parse(body.value("payload", "{}")).value("fav_unit_card", 0), 101);
  EXPECT_TRUE(decided.empty());
  Reply(R"({"status":{"code":0},"data":{"prefs":{"prefs_name":"home_favorite","owner_domain":"player",)"
        R"("owner_id":"@me","payload":"{\"fav_unit_card\":101}"}}})");
  // Two owned units of card 101: the first one of the mirror stands.
  EXPECT_EQ(decided, std::vector<int>{1});
  EXPECT_EQ(UserData::Instance()->ProfileUnit()->InvId, 1);
  EXPECT_EQ(UserData::Instance()->HomePrefs.CommittedTable().value("fav_unit_card", 0), 101);
  // The page may be gone already or still be closing; both pass.
  EXPECT_TRUE(page == nullptr || page->IsClosing());
}

TEST_F(HomeStandTest, DecidingOnTheStandingUnitClosesWithoutARequest) {
  std::vector<int> decided;
  auto page = Open(&decided);
  ASSERT_TRUE(page);
  // Unit 2 is selected from the opening and its card 103 is already the favourite, so there is
  // nothing to send and nothing to report.
  page->OnDecideButton();
  growth.Step(30);
  EXPECT_TRUE(sender->sent.empty());
  EXPECT_TRUE(decided.empty());
  EXPECT_TRUE(page == nullptr || page->IsClosing());
}

TEST_F(HomeStandTest, ARefusedUpdatePutsThePreviousFavouriteBack) {
  std::vector<int> decided;
  auto page = Open(&decided);
  ASSERT_TRUE(page);
  page->SelectIcon(page->CreateKeyData(1));
  page->OnDecideButton();
  ASSERT_FALSE(SentJson(0).is_null());
  EXPECT_EQ(UserData::Instance()->HomePrefs.FavoriteUnitCardId(), 101) << "sent as changed";
  // The mirror took 101 when the request left. The refusal has to bring back 103, keep unit 2 as
  // the profile unit and leave the page open for another choice.
  Reply(R"({"status":{"code":1,"message":"refused"}})", 400);
  growth.Step(30);
  EXPECT_EQ(UserData::Instance()->HomePrefs.FavoriteUnitCardId(), 103);
  EXPECT_TRUE(decided.empty());
  EXPECT_EQ(UserData::Instance()->ProfileUnit()->InvId, 2);
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->IsClosing());
}

}  // namespace
