/*
 * Installs the complete client wiring for each test and checks the result from two sides. One side
 * is the service locator: its whole list of bindings is compared with a table, and the looked-up
 * objects are cast to the classes expected behind their interfaces. The other side is the hooks,
 * which are fetched as callables and run against small hand-made accounts, tables and scene
 * objects. The tests work on state reached through static accessors, so they put their records
 * into the same managers the hooks read. SetUp must have succeeded before any of this means
 * anything.
 */
#include "boot/ClientWiring.h"

#include "account/states/TemporaryData.h"
#include "account/units/GameDataFactory.h"
#include "battle/core/ranges/BattleSizedObjects.h"
#include "battle/effects/skeleton/SkeletonEventSounds.h"
#include "battle/talents/abilities/BattleTalentMaker.h"
#include "engine/ui/Text.h"
#include "foundation/core/Global.h"
#include "foundation/draw/art/DrawnSizes.h"
#include "foundation/draw/art/FigureSounds.h"
#include "home/friends/FriendListItem.h"
#include "masterdata/unit/cUnitSkinTable.h"
#include "server/records/client/ServerRecordLookups.h"

#include "home/ngword/NgWordCheck.h"
#include "unit/detail/UnitDetailGrowthScreens.h"

#include "battle/core/system/GameSystem.h"
#include "battle/hud/BattleHudViews.h"
#include "battle/hud/input/BattleInputParts.h"
#include "home/HomeServer.h"
#include "home/HomeShellHooks.h"
#include "missions/missions/MissionNoticesService.h"
#include "quest/result/BattleEndResultNeighbours.h"
#include "quest/result/ResultPages.h"
#include "quest/stories/StoryDataBaseTables.h"
#include "story/battle/BattleEntryNeighbours.h"
#include "story/battle/StoryBattleTalkNeighbours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "account/mirror/AccountMasterDataPlayer.h"
#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/states/social/Friend.h"
#include "boardgame/core/SugorokuHomePages.h"
#include "boot/BootScenes.h"
#include "boot/SceneServiceAdapters.h"
#include "boot/chores/MenuChoreServices.h"
#include "boot/sdk/ZuvSdkBridge.h"
#include "boot/title/TitleDataLoad.h"
#include "boot/title/TitleServicesServer.h"
#include "deck/autofill/cPopupAutoSelectDeck.h"
#include "deck/organise/DeckPickPages.h"
#include "deck/organise/SortieDeckViewMaker.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "events/home/EventHomePages.h"
#include "feeds/FeedChoreNeighbours.h"
#include "foundation/core/DIContainerProvider.h"
#include "foundation/core/ServiceLocator.h"
#include "gacha/HomeGachaPages.h"
#include "missions/missions/HomeMissionPages.h"
#include "missions/missions/MissionRankUpNoticeHold.h"
#include "missions/present/PresentChoreNeighbours.h"
#include "server/access/ServerAccessManager.h"
#include "server/access/mirror/UserDataAccessRequests.h"
#include "server/access/sdk/ZuvSdkHttpStandIn.h"
#include "server/access/sync/UserDataSyncTarget.h"
#include "server/api/transport/PavServerRequestService.h"
#include "shop/purchasing/GamingServicesBehaviour.h"
#include "shop/window/ShopPages.h"
#include "story/scenes/StoryScenes.h"
#include "ui/icons/IconNeighbourHooks.h"
#include "ui/icons/wallet/WalletIconCounts.h"
#include "ui/pages/UiNeighbourServices.h"
#include "unit/box/UnitDetailOpener.h"
#include "unit/detail/ResultUnitDetailNeighbours.h"
#include "unit/growth/UnitGrowthServer.h"
#include "unit/state/DeckListPage.h"
#include "unit/state/HomeUnitPages.h"

namespace {

using Kind = ServiceLocator::eKind;

// Fixture that goes through the same Install call as the client, with only the server address
// replaced. It has no TearDown, so whatever is undone after a test is undone by the destructors of
// its members.
class ClientWiringTest : public ::testing::Test {
 protected:
  // The order matters: the settings are complete before they are made current, and both the
  // current settings and the engine runtime are in place before the wiring is installed.
  void SetUp() override {
    // The path starts at the source root, so the test does not depend on the directory it is run
    // from. The file supplies the settings in general, and the overlay that follows replaces the
    // server address.
    settings_ = engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string());
    // Nothing listens there; the wiring connects nothing at install.
    settings_.Overlay(engine::Settings::Parse(R"({"server":{"apiBaseUrl":"http://127.0.0.1:9"}})"));
    // Done before Install, so code that reads the current settings while services are being bound
    // sees the same address as the argument handed to the wiring.
    engine::Settings::SetCurrent(settings_);
    engine::EngineRuntime::Install();
    // Install answers false when the game server cannot be used. A fatal failure in SetUp makes
    // GoogleTest skip the test body, so no test runs on bindings that were only partly made.
    ASSERT_TRUE(wiring_.Install(settings_));
  }

  // Declared first, so it is constructed before the settings and the wiring and destroyed after
  // them. It therefore exists when SetUp installs the wiring, and the start-up log lines can still
  // be asked for in the test body.
  engine::testing::World world_;
  engine::Settings settings_;
  // Its Poll delivers the HTTP answers, and no test here calls it.
  ClientWiring wiring_;
};

// Every service the client looks up is bound, and each is what the production wiring means it to
// be: a stand-in may not replace a real service unnoticed, nor may a service go unbound.
TEST_F(ClientWiringTest, BindsEveryServiceRealOrNamedStandIn) {
  const std::map<std::string, Kind> expected = {
      {"screen-cover service", Kind::Real},
      {"page service", Kind::Real},
      {"input service", Kind::Real},
      {"resource service", Kind::Real},
      {"platform SDK service", Kind::Real},
      {"start-up foundation service", Kind::Real},
      {"account sync target", Kind::Real},
      {"account mirror's server requests", Kind::Real},
      {"notice hold at a rank-up", Kind::Real},
      {"possession counts", Kind::Real},
      {"master-data view of the account", Kind::Real},
      {"maker of the unit data's abilities and skills", Kind::Real},
      {"platform store SDK", Kind::StandIn},
      {"UI neighbour hooks", Kind::Real},
      {"title services", Kind::Real},
      {"scene server-access service", Kind::Real},
      {"menu-state service", Kind::Real},
      {"home-shell hooks (footer, header, object factory)", Kind::Real},
      {"home-entry server requests", Kind::Real},
      {"home buttons, badges and banners", Kind::Real},
      {"home entry flows", Kind::Real},
      {"home feeds (announcement images, vote ranking view)", Kind::Real},
      {"shop pages", Kind::Real},
      {"unit pages of home", Kind::Real},
      {"story scenes of the quest and unit screens", Kind::Real},
      {"board-game pages of home", Kind::Real},
      {"event pages", Kind::Real},
      {"mission pages of home", Kind::Real},
      {"gacha pages of home", Kind::Real},
      {"quest sortie deck view", Kind::Real},
      {"menu-chore server calls", Kind::Real},
      {"menu-chore dialogs", Kind::Real},
      {"menu-chore neighbours (news, presents, battle log, login bonus)", Kind::Real},
      {"menu-chore everyone's-kill progress and reward popup", Kind::Real},
      {"story reward popup", Kind::Real},
      {"battle scene parts service", Kind::Real},
      {"battle input parts service", Kind::Real},
      {"battle talk neighbours service", Kind::Real},
      {"battle entry neighbours service", Kind::Real},
      {"board-game scene", Kind::Real},
      {"result pages", Kind::Real},
      {"result neighbours", Kind::Real},
      {"deck pick pages", Kind::Real},
      {"event character enhance injection popup", Kind::Real},
      {"event character growth list popup", Kind::Real},
      {"profile windows", Kind::Real},
      {"profile lend-unit selector", Kind::Real},
      {"unit picker requests", Kind::Real},
      {"deck list page", Kind::Real},
      {"forbidden-word check", Kind::Real},
      {"unit detail windows", Kind::Real},
      {"auto-fill popup", Kind::Real},
      {"unit growth screens", Kind::Real},
      {"battle HUD views service", Kind::Real},
      {"battle end neighbours service", Kind::Real},
      {"gacha server requests", Kind::Real},
      {"shop purchase window of the gacha screens", Kind::Real},
      {"store purchasing server requests", Kind::Real},
      {"shop purchase dialogs (platform-point page, exchange detail)", Kind::Real},
      {"shop item-sale dialog", Kind::Real},
      {"reward list popup of the gacha results", Kind::Real},
      {"unit growth requests", Kind::Real},
      {"mission notices", Kind::Real},
  };
  // Collecting into a map makes the comparison independent of the order in which services were
  // bound.
  std::map<std::string, Kind> bound;
  // The index operator overwrites, so a name listed twice would keep the kind of its later entry.
  for (const ServiceLocator::Binding& binding : ServiceLocator::Bindings()) bound[binding.service] = binding.kind;
  // Equality works in both directions: a missing service, an additional one and a wrong kind each
  // fail. The check is not fatal, so the class checks below still run and can narrow down the
  // cause.
  EXPECT_EQ(bound, expected);

  // The real ones are the client's own classes, not doubles that happen to be bound.
  EXPECT_NE(std::dynamic_pointer_cast<UserDataSyncTarget>(ServiceLocator::Find<IAccountSyncTarget>()), nullptr);
  // A dynamic cast yields null for an empty pointer as well as for an object of another class, so
  // these checks fail in both cases. A class derived from the named one would pass.
  EXPECT_NE(std::dynamic_pointer_cast<UserDataAccessRequests>(ServiceLocator::Find<UserDataServerRequests>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<AccountMasterDataPlayer>(ServiceLocator::Find<IMasterDataPlayer>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<BattleTalentMaker>(ServiceLocator::Find<TalentMaker>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<MissionRankUpNoticeHold>(ServiceLocator::Find<IRankUpNoticeHold>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<WalletIconCounts>(ServiceLocator::Find<IPossessionCounts>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<ZuvSdkHttpStandIn>(ServiceLocator::Find<IZuvSdk>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<ClientMenuStateService>(ServiceLocator::Find<IMenuStateService>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<ClientMenuChoreServer>(ServiceLocator::Find<IMenuChoreServer>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<ClientMenuChoreDialogs>(ServiceLocator::Find<IMenuChoreDialogs>()), nullptr);
  // The feeds answer the news and battle-log chores and hand the rest to the missions' present box
  // and login bonus.
  auto feedChores = std::dynamic_pointer_cast<FeedChoreNeighbours>(ServiceLocator::Find<IMenuChoreNeighbours>());
  // Fatal, because the next line goes through this pointer to reach the neighbour that takes the
  // remaining chores.
  ASSERT_NE(feedChores, nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<PresentChoreNeighbours>(feedChores->Others()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<TitleServicesServer>(ServiceLocator::Find<ITitleServices>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<ClientCoverService>(ServiceLocator::Find<ICoverService>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<ClientResourceService>(ServiceLocator::Find<IResourceService>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<HomeShellHooks>(ServiceLocator::Find<IHomeShellHooks>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<HomeServerRequests>(ServiceLocator::Find<IHomeServer>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<BattleInputParts>(ServiceLocator::Find<IBattleInputParts>()), nullptr);
  // The battle's marks and floating texts are the HUD's.
  EXPECT_NE(std::dynamic_pointer_cast<BattleHudViews>(ServiceLocator::Find<IBattleHudViews>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<StoryBattleTalkNeighbours>(ServiceLocator::Find<IBattleTalkNeighbours>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<BattleEntryNeighbours>(ServiceLocator::Find<IBattleEntryNeighbours>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<UnitGrowthServerRequests>(ServiceLocator::Find<IUnitGrowthServer>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<ResultPages>(ServiceLocator::Find<IResultPages>()), nullptr);
  // The deck screen's pick pages and its other windows are real.
  EXPECT_NE(std::dynamic_pointer_cast<DeckPickPages>(ServiceLocator::Find<IDeckPickPages>()), nullptr);
  // The unit box opens the real windows; the results open the real unit detail window.
  EXPECT_NE(std::dynamic_pointer_cast<UnitDetailOpener>(ServiceLocator::Find<IUnitDetailOpener>()), nullptr);
  // The name popups check against the built-in word list; the detail window opens the dress-up menu.
  EXPECT_NE(std::dynamic_pointer_cast<NgWordCheck>(ServiceLocator::Find<INgWordCheck>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<UnitDetailGrowthScreens>(ServiceLocator::Find<IUnitGrowthScreens>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<ResultUnitDetailNeighbours>(ServiceLocator::Find<IResultNeighbours>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<DeckListPage>(ServiceLocator::Find<IDeckListPage>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<AutoSelectDeckPopup>(ServiceLocator::Find<IAutoSelectDeckPopup>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<MissionNoticesService>(ServiceLocator::Find<IMissionNotices>()), nullptr);
  // The screens open each other's pages through the owners' own openers.
  EXPECT_NE(std::dynamic_pointer_cast<ShopPages>(ServiceLocator::Find<IShopPages>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<HomeUnitPages>(ServiceLocator::Find<IUnitPages>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<StoryScenes>(ServiceLocator::Find<IStoryScenes>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<SugorokuHomePages>(ServiceLocator::Find<IBoardGamePages>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<EventHomePages>(ServiceLocator::Find<IEventPages>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<HomeMissionPages>(ServiceLocator::Find<IMissionPages>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<HomeGachaPages>(ServiceLocator::Find<IGachaPages>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<SortieDeckViewMaker>(ServiceLocator::Find<IQuestSortieDeckViewMaker>()), nullptr);

  // The request client comes from the core container the provider hands out.
  ASSERT_NE(DIContainerProvider::Instance(), nullptr);
  // Each link of the chain is asserted before the next is followed, since a null provider or
  // container would otherwise be dereferenced.
  ASSERT_NE(DIContainerProvider::Instance()->CoreContainer(), nullptr);
  // Asks only whether the interface is registered; the request client itself is not resolved here.
  EXPECT_TRUE(DIContainerProvider::Instance()->CoreContainer()->IsRegistered<pav::api::IPavServerRequestService>());
}

TEST_F(ClientWiringTest, NamesEveryStandInOnceAtStartUp) {
  const std::vector<std::string> expected = {
      "platform store SDK's Android library",
      "platform store SDK (over HTTP to the platform of the settings)",
  };
  // Comparing vectors fixes order and number as well as the names: the Android library has to be
  // installed before the SDK over HTTP, and a name recorded twice would fail.
  EXPECT_EQ(ClientWiring::StandIns(), expected);
  // The log line is the listed name behind a fixed prefix, so changing either wording breaks this
  // check. The name is streamed into the failure message to show which of the lines was not found.
  for (const std::string& standIn : expected) EXPECT_TRUE(world_.HasLog("stand-in: " + standIn)) << standIn;
  // The battle end reaches the real result screens.
  EXPECT_NE(std::dynamic_pointer_cast<BattleEndResultNeighbours>(ServiceLocator::Find<IBattleEndNeighbours>()), nullptr);
}

// The UI's neighbours answer from the access manager, the wallet manager and the friend state.
TEST_F(ClientWiringTest, UiHooksReachTheRealManagers) {
  // The first pair of parentheses fetches the hook and the second calls it. This reading is the
  // baseline: it must be false before a request starts, or the true below would prove nothing.
  EXPECT_FALSE(UiNeighbourServices::IsConnecting()());
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  ASSERT_NE(access, nullptr);
  // Starting the request has to succeed, as the next check relies on one being under way. No frame
  // is stepped and no answer is polled in between, so the request cannot have finished by then.
  ASSERT_TRUE(access->GetPlayer(nullptr, nullptr).has_value());
  EXPECT_TRUE(UiNeighbourServices::IsConnecting()());  // the input manager's gate is shut
  // Dropping the tasks must open the gate at once, without an answer or a frame step.
  access->ClearTasks();
  EXPECT_FALSE(UiNeighbourServices::IsConnecting()());

  // A single friend flagged as followed by the player, so the follow count has a known value.
  auto follow = std::make_shared<Friend>();
  follow->UserCode = "P-1";
  follow->IsFollwedByMe = true;
  UserData::Instance()->FriendState.UpdateByFriends({follow});
  EXPECT_EQ(UiNeighbourServices::FollowCount()(), UserData::Instance()->FriendState.FollowCount());
  // Rules out that hook and friend state agree merely because both say 0: one followed friend must
  // give 1.
  EXPECT_EQ(UiNeighbourServices::FollowCount()(), 1);

  engine::Ref<cWalletManager> wallets = engine::GameObject::Create("wallets")->AddComponent<cWalletManager>();
  ServerData::PlayerWallet stone;
  // The record id joins with a dot the two parts that the lookups below pass separately, "wallet"
  // and "stone".
  stone.rid = "wallet.stone";
  stone.count = 120;
  wallets->UpdateWalletData({stone});
  // Compared with the manager's own answer, so this checks the hook's route to the manager and not
  // how the manager keeps its counts.
  EXPECT_EQ(UiNeighbourServices::WalletValue()("wallet", "stone"), wallets->GetValue("wallet", "stone"));

  // The NPC icon's counter: the NPC's unlocked stories that still carry a reward.
  OtherStoryData rewarded;
  rewarded.id = 301;
  // The row holds the NPC as text while the hook takes a number, so 900 in the calls below has to
  // match "900" here.
  rewarded.story_id = "900";
  rewarded.story_category = 3;
  rewarded.rewardtable = cRewardTable({cReward("coin", "stone", 5)});
  OtherStoryData plain = rewarded;
  // The second row is a copy that differs only in its id and its empty reward table, so the reward
  // alone can explain a different count.
  plain.id = 302;
  plain.rewardtable = cRewardTable();
  StoryDataBaseTables::Tables tables;
  auto others = std::make_shared<OtherStoryDataTable>();
  others->table = {rewarded, plain};
  tables.other = others;
  StoryDataBaseTables::Instance()->SetTables(tables);
  // Story 301 already has a reward in the table, but the account has not unlocked it yet, so the
  // count is still 0. The table alone is not enough.
  EXPECT_EQ(UiNeighbourServices::NpcStoryRewardCount()(900), 0);
  std::vector<std::shared_ptr<Story>> unlocked;
  for (int id : {301, 302}) {
    // The arguments repeat the category, id and story id of the table rows, which ties the
    // account's stories to rows 301 and 302.
    unlocked.push_back(std::make_shared<Story>(3, id, "900"));
    unlocked.back()->isUnlock = true;
  }
  UserData::Instance()->StoryState.Update(unlocked);
  // Both stories are now unlocked, but 302 has no reward, so only 301 counts: the result is 1, not
  // 2.
  EXPECT_EQ(UiNeighbourServices::NpcStoryRewardCount()(900), 1);
}

// The hooks the rank-up page, the popups and the help window ask for reach the real pieces.
TEST_F(ClientWiringTest, TheBootScenePutsTheStoreServicesOnItsManagers) {
  // Fatal, because the hook is called two lines further down and must be set by then.
  ASSERT_TRUE(BootScenes::AddStoreServices());
  engine::Ref<engine::GameObject> managers = engine::GameObject::Create("BootManagers");
  // The hook receives the object and adds to it, so the component is looked for on that same
  // object afterwards.
  BootScenes::AddStoreServices()(*managers);
  EXPECT_NE(managers->GetComponent<GamingServicesBehaviour>(), nullptr);
  // Only checks that the title's purchasing step is set; the step is not run.
  EXPECT_TRUE(TitleDataLoad::SetupStorePurchasing());
}

TEST_F(ClientWiringTest, AWindowOverTheBattleHoldsTheBattleWhileItShows) {
  // The battle must be running at the start, or the suspended state seen next could not be put
  // down to the hook.
  ASSERT_FALSE(GameSystem::Instance()->IsSuspended());
  IconNeighbourHooks::SuspendBattle()();
  EXPECT_TRUE(GameSystem::Instance()->IsSuspended());
  IconNeighbourHooks::ResumeBattle()();
  EXPECT_FALSE(GameSystem::Instance()->IsSuspended());
}

TEST_F(ClientWiringTest, ThePagesHooksReachTheRealPieces) {
  // The new shop offers: the temporary data's record, and nothing opens without one.
  EXPECT_FALSE(UiNeighbourServices::CheckRecomend()());
  // The component is created only after the hook has answered false, long after the install. The
  // true below therefore requires the hook to look the record up when it is called and not keep
  // what it found at install.
  engine::Ref<TemporaryData> temporary = engine::GameObject::Create("TemporaryData")->AddComponent<TemporaryData>();
  // The edit goes through the accessor into the component's own record. One item id in the list is
  // enough to make the hook answer true.
  temporary->CheckRecomend().NewRecomendShopItemList = {501};
  EXPECT_TRUE(UiNeighbourServices::CheckRecomend()());
  // Back to an empty list, this time with the component present, so the opening hook meets a
  // record without offers and not a missing record.
  temporary->CheckRecomend().NewRecomendShopItemList.clear();
  bool calledBack = false;
  UiNeighbourServices::OpenRecomend()([&] { calledBack = true; });
  // A few frames pass before the check, so a callback put off to a following frame would still be
  // noticed.
  world_.Step(3);
  EXPECT_FALSE(calledBack) << "no new offer: nothing opens and nobody is called back";

  // The skin names come from the unit-skin table.
  auto skins = std::make_shared<cUnitSkinTable>();
  cUnitSkin skin;
  // The lookup needs both the card id and the skin id. This single row answers for card 1001 with
  // skin 2.
  skin.unit_card_id = 1001;
  skin.skin_id = 2;
  skin.name = "Summer";
  skins->table = {skin};
  // The filled table is placed where the hook's lookup finds it; the wiring is not installed
  // again.
  GameDataFactory::Instance()->UnitSkinTable = skins;
  EXPECT_EQ(UiNeighbourServices::SkinName()(1001, 2), std::optional<std::string>("Summer"));
  // Same card, but skin 3 has no row. The answer is an empty optional and not an empty string, so
  // callers can tell an unknown skin from a name.
  EXPECT_EQ(UiNeighbourServices::SkinName()(1001, 3), std::nullopt);

  // The rank table's maxima: 0 without the table holder.
  EXPECT_EQ(UiNeighbourServices::MaxStaminaAtLevel()(3), 0);
  EXPECT_EQ(UiNeighbourServices::MaxFollowAtLevel()(3), 0);

  // Without a current scene no menu-state change can be heard, and local canvases have no parent.
  EXPECT_EQ(UiNeighbourServices::SubscribeStateChangeStart()([] {}), std::nullopt);
  EXPECT_EQ(Global::CreateLocalCanvas("Effect", 600)->parent(), nullptr);

  // The help window's markup becomes labels copied from its template label.
  engine::Ref<engine::Text> source = engine::GameObject::Create("Source")->AddComponent<engine::Text>();
  UiNeighbourServices::MarkupRequest request;
  request.sourceRichText = source;
  request.useRichText = true;
  // The angle brackets give the parser something other than plain letters to deal with.
  request.markup = "plain <words>";
  const auto made = UiNeighbourServices::ParseMarkup()(request);
  // Fatal, because the first element is used right away. The short text must come back as exactly
  // one object.
  ASSERT_EQ(made.size(), 1u);
  engine::Ref<engine::Text> label = made[0]->GetComponent<engine::Text>();
  ASSERT_NE(label, nullptr);
  // Looks only for the word inside the brackets, so the check does not depend on how the label
  // treats the brackets themselves.
  EXPECT_NE(std::string(label->text()).find("words"), std::string::npos);

  // The follow popup's row: a friend row part fills itself from the friend record; a plain row
  // shows the code on its label.
  engine::Ref<engine::GameObject> row = engine::GameObject::Create("Row");
  // The label sits on a child object, so the hook has to search below the row it is given.
  engine::Ref<engine::Text> code = engine::GameObject::Create("Code", row->transform())->AddComponent<engine::Text>();
  // The row has no FriendListItem, so the hook falls back to writing the code itself, "P-1", on
  // the label.
  UiNeighbourServices::SetupFriendListItem()(row, "P-1");
  EXPECT_EQ(std::string(code->text()), "P-1");
  engine::Ref<engine::GameObject> friendRow = engine::GameObject::Create("FriendRow");
  engine::Ref<FriendListItem> item = friendRow->AddComponent<FriendListItem>();
  // The name label is assigned by hand, because the item is built in code here and needs a label
  // to write to.
  item->m_playerNameText = engine::GameObject::Create("Name", friendRow->transform())->AddComponent<engine::Text>();
  auto known = std::make_shared<Friend>();
  known->UserCode = "P-2";
  known->Nickname = "Rin";
  // The record must be in the friend state before the hook runs: the hook gets only the code "P-2"
  // and finds the nickname through it.
  UserData::Instance()->FriendState.UpdateByFriends({known});
  UiNeighbourServices::SetupFriendListItem()(friendRow, "P-2");
  // The nickname and not the code shows that the row was filled from the friend record, unlike the
  // plain row above.
  EXPECT_EQ(std::string(item->m_playerNameText->text()), "Rin");

  // The unit records: no equipment row gives no item id, no unique weapon without its table.
  EXPECT_EQ(ServerData::ServerRecordLookups::GetEquipmentItemId(7), "");
  // The two lookups report absence differently: an empty string for the equipment item, an empty
  // optional for the unique weapon. Callers have to test each in its own way.
  EXPECT_EQ(ServerData::ServerRecordLookups::GetUniqueWeaponId(1001, 1), std::nullopt);
}

// The drawings below the battle reach its sizing, and a figure's shower its event sounds.
TEST_F(ClientWiringTest, TheDrawingsReachTheBattlesSizingAndTheFigureSoundKeeper) {
  // Compares function addresses, so the drawing side must hold the battle's sizing function
  // itself; a wrapper that forwards to it would fail.
  EXPECT_EQ(DrawnSizes::Current(), &BattleSizedObjects::RegisterSize);
  // Compares object addresses: the figures must use the one shared sound keeper, not another
  // object of the same class.
  EXPECT_EQ(FigureSounds::Current(), &SkeletonEventSounds::Instance());
}

}  // namespace
