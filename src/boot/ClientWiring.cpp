#include "boot/ClientWiring.h"

#include <utility>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/GameDataDrawCharacter.h"
#include "account/mirror/AccountMasterDataPlayer.h"
#include "account/mirror/UserData.h"
#include "account/possessions/EquipmentManager.h"
#include "account/possessions/cWalletManager.h"
#include "account/states/missions/MissionItemState.h"
#include "account/units/CharacterDataBase.h"
#include "account/units/GameDataFactory.h"
#include "battle/core/system/GameSystem.h"
#include "battle/effects/skeleton/SkeletonTemplateTypes.h"
#include "battle/hud/BattleHudViews.h"
#include "battle/hud/BattleSceneParts.h"
#include "battle/hud/bom/BomCharacterTemplateTypes.h"
#include "battle/hud/info/HudInfoTemplateTypes.h"
#include "battle/hud/input/BattleInputParts.h"
#include "battle/hud/timeline/BattleTimelineTracks.h"
#include "battle/hud/windows/BattlePauseWindows.h"
#include "battle/scene/game/GameScene.h"
#include "battle/scene/utils/ObjectFactoryMenuHooks.h"
#include "battle/talents/abilities/BattleTalentMaker.h"
#include "battle/talents/enemyacts/SpActionDatabase.h"
#include "battle/talents/ordering/SortConfigManager.h"
#include "battle/talents/skills/Skill.h"
#include "battle/units/characters/CharacterState.h"
#include "boardgame/core/SugorokuHomeEntryNeighbours.h"
#include "boardgame/core/SugorokuHomePages.h"
#include "boardgame/core/cSugorokuUtl.h"
#include "boardgame/scene/SugorokuBoardTemplateTypes.h"
#include "boardgame/scene/SugorokuScene.h"
#include "boot/BaseScene.h"
#include "boot/BootScenes.h"
#include "boot/SceneChanger.h"
#include "boot/SceneServiceAdapters.h"
#include "boot/SceneServiceStandIns.h"
#include "boot/SceneServices.h"
#include "boot/chores/MenuChoreServices.h"
#include "boot/faq/FaqTemplateTypes.h"
#include "boot/jumps/StateCommandKinds.h"
#include "boot/menustate/WindowStateManager.h"
#include "boot/sdk/NativeApi.h"
#include "boot/sdk/NavigationDrawer.h"
#include "boot/sdk/ZuvAndroidLibraryStandIn.h"
#include "boot/sdk/ZuvSdk.h"
#include "boot/sdk/ZuvSdkBridge.h"
#include "boot/title/TitleAccountSyncTarget.h"
#include "boot/title/TitleDataLoad.h"
#include "boot/title/TitleScene.h"
#include "deck/DeckTemplateTypes.h"
#include "deck/autofill/cPopupAutoSelectDeck.h"
#include "deck/organise/DeckDetailWindows.h"
#include "deck/organise/DeckPickPages.h"
#include "deck/organise/SortieDeckViewMaker.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/rx/Disposable.h"
#include "engine/text/Markup.h"
#include "engine/ui/Text.h"
#include "events/back/EventBackTemplateTypes.h"
#include "events/bingo/BingoPage.h"
#include "events/bonuspass/BonusPassPage.h"
#include "events/enhance/EventCharacterEnhance.h"
#include "events/enhance/EventCharacterEnhanceInjectionOpener.h"
#include "events/growth/EventCharacterGrowthPopups.h"
#include "events/home/EventHomePages.h"
#include "feeds/FeedChoreNeighbours.h"
#include "feeds/FeedsHomeNeighbours.h"
#include "feeds/news/UiMarkupParser.h"
#include "foundation/core/Global.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/draw/SkeletonDrawObject.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/settings/ClientSettings.h"
#include "foundation/sound/SoundManager.h"
#include "gacha/GachaRewardPopup.h"
#include "gacha/GachaServer.h"
#include "gacha/GachaTemplateTypes.h"
#include "gacha/HomeGachaPages.h"
#include "home/BattleEndHomeNeighbours.h"
#include "home/HomeEntryFlows.h"
#include "home/HomeScene.h"
#include "home/HomeServer.h"
#include "home/HomeShellHooks.h"
#include "home/friends/FriendHomeEntryNeighbours.h"
#include "home/friends/FriendListItem.h"
#include "home/friends/FriendTemplateTypes.h"
#include "home/friends/FriendsPageProfileWindows.h"
#include "home/hub/HomeHubNeighbours.h"
#include "home/ngword/NgWordCheck.h"
#include "home/options/OptionTemplateTypes.h"
#include "home/profile/IProfileWindows.h"
#include "home/profile/ProfileTemplateTypes.h"
#include "home/stone/StoneTemplateTypes.h"
#include "home/submenu/OtherSubMenuPage.h"
#include "home/submenu/SubMenuTemplateTypes.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/cUserStatusTableData.h"
#include "masterdata/event/training/UniqueWeaponDataBase.h"
#include "masterdata/quest/QuestDataBase.h"
#include "masterdata/talents/SkillDataBase.h"
#include "missions/loginbonus/WindowLoginBonusPage.h"
#include "missions/missions/HomeMissionPages.h"
#include "missions/missions/MissionNoticesService.h"
#include "missions/missions/MissionNotificationManager.h"
#include "missions/missions/MissionPages.h"
#include "missions/missions/MissionRankUpNoticeHold.h"
#include "missions/missions/PanelMissionView.h"
#include "missions/present/HomeWindowPagePresent.h"
#include "missions/present/PresentChoreNeighbours.h"
#include "quest/QuestTemplateTypes.h"
#include "quest/banner/QuestBannerHomeEntryNeighbours.h"
#include "quest/events/EveryonesKillChoreEvent.h"
#include "quest/events/EveryonesKillTemplateTypes.h"
#include "quest/pages/portal/cQuestStatePageEventPortal.h"
#include "quest/result/BattleEndResultNeighbours.h"
#include "quest/result/ResultPages.h"
#include "quest/result/ResultTemplateTypes.h"
#include "quest/stories/StoryDataBaseTables.h"
#include "server/access/ServerAccessManager.h"
#include "server/access/mirror/UserDataAccessRequests.h"
#include "server/access/sdk/IZuvSdk.h"
#include "server/records/client/ServerRecordLookups.h"
#include "shop/exchange/ShopPurchaseDetailWindows.h"
#include "shop/point/ShopRecomendChain.h"
#include "shop/purchasing/GamingServicesBehaviour.h"
#include "shop/purchasing/StorePurchasingServer.h"
#include "shop/sale/ShopItemSaleDialog.h"
#include "shop/window/ShopGachaPurchaseWindow.h"
#include "shop/window/ShopPages.h"
#include "shop/window/ShopTemplateTypes.h"
#include "story/battle/BattleEntryNeighbours.h"
#include "story/battle/StoryBattleTalkNeighbours.h"
#include "story/data/IStoryRewardPopup.h"
#include "story/pages/StoryPageTemplateTypes.h"
#include "story/scenes/AdvScene.h"
#include "story/scenes/StandAdvScene.h"
#include "story/scenes/StoryScenes.h"
#include "ui/dialogs/MovieLinkTemplateTypes.h"
#include "ui/icons/IconNeighbourHooks.h"
#include "ui/icons/IconViewServices.h"
#include "ui/icons/wallet/WalletIconCounts.h"
#include "ui/pages/UiNeighbourServices.h"
#include "unit/box/UnitDetailOpener.h"
#include "unit/detail/NpcDetail.h"
#include "unit/detail/ResultUnitDetailNeighbours.h"
#include "unit/detail/UnitDetailGrowthScreens.h"
#include "unit/detail/UnitDetailTemplateTypes.h"
#include "unit/equip/ClassChangeCostDataBase.h"
#include "unit/equip/UnitEquipTemplateTypes.h"
#include "unit/growth/UnitGrowthServer.h"
#include "unit/growth/UnitGrowthTemplateTypes.h"
#include "unit/older/OlderUnitDetailTemplateTypes.h"
#include "unit/pick/LendUnitProfileWindow.h"
#include "unit/pick/UnitPickServer.h"
#include "unit/pick/UnitPickTemplateTypes.h"
#include "unit/select/UnitSelectTemplateTypes.h"
#include "unit/share/UnitPopupTemplateTypes.h"
#include "unit/stand/HomeStandUnitViewPage.h"
#include "unit/stand/StandUnitProfileWindows.h"
#include "unit/state/DeckListPage.h"
#include "unit/state/HomeUnitPages.h"
#include "unit/state/UnitTemplateTypes.h"
#include "unit/subskill/SubSkillRecipeDataBase.h"
#include "unit/support/BomTemplateTypes.h"

namespace {

struct InstalledStandIns {
  std::vector<std::string> names;
};

void NoteStandIn(const std::string& what) {
  auto& names = engine::ResettableStatic<InstalledStandIns>().names;
  for (const auto& name : names)
    if (name == what) return;
  names.push_back(what);
  engine::Debug::Log("stand-in: " + what);
}

template <class I>
void BindStandIn(std::shared_ptr<I> service, const std::string& what) {
  ServiceLocator::BindStandIn<I>(std::move(service), what);
  NoteStandIn(what);
}

// The boot routine's view of the server access: the link has set the manager up already, and the
// bundle version comes through the title services, so the first bundle list is asked for with the
// version the server names.
class LinkedAccessService : public IAccessService {
 public:
  explicit LinkedAccessService(std::shared_ptr<TitleServicesServer> services) : m_services(std::move(services)) {}
  engine::Routine Setup() override { co_return; }
  engine::Routine GetAssetBundleVersion(std::function<void(const std::string& abVersion)> onSuccess) override {
    // Errors are ignored: no dialog opens behind the title, and the stored version stays.
    engine::Routine pending = m_services->GetAssetBundleVersionIgnoringErrors([onSuccess](const std::string& version) {
      if (!version.empty() && onSuccess) onSuccess(version);
    });
    co_yield std::move(pending);
  }

 private:
  std::shared_ptr<TitleServicesServer> m_services;
};

void BindUiNeighbours() {
  ServiceLocator::Bind(std::make_shared<UiNeighbourServices>());
  // The input manager's gate: no input while a server request runs.
  IconViewServices::Bind();
  UiNeighbourServices::IsConnecting() = [] {
    engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
    return access != nullptr && access->IsConnecting();
  };
  UiNeighbourServices::IsTutorialHoldingBack() = [] {
    const std::shared_ptr<UserMetaData>& meta = UserData::Instance()->MetaData;
    return meta != nullptr && meta->TutorialProgress < UserMetaData::TutorialEnded;
  };
  UiNeighbourServices::PlaySe() = [](int seId) {
    if (engine::Ref<SoundManager> sound = SoundManager::Instance(); sound != nullptr) sound->PlaySe(seId);
  };
  UiNeighbourServices::WalletValue() = [](const std::string& category, const std::string& name) -> std::int64_t {
    engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
    return wallets != nullptr ? wallets->GetValue(category, name) : 0;
  };
  UiNeighbourServices::FollowCount() = [] { return UserData::Instance()->FriendState.FollowCount(); };
  UiNeighbourServices::MaxFollow() = [] { return UserData::Instance()->StaminaLevel.MaxFollow(); };
  UiNeighbourServices::ServerAccessFollowFriend() = [](const std::string& code, std::function<void()> onAnswer) {
    UserData::Instance()->ServerAccessFollowFriend(code, [onAnswer](bool) {
      if (onAnswer) onAnswer();
    });
  };
  UiNeighbourServices::ServerAccessUnFollowFriend() = [](const std::string& code, std::function<void()> onAnswer) {
    UserData::Instance()->ServerAccessUnFollowFriend(code, [onAnswer](bool) {
      if (onAnswer) onAnswer();
    });
  };
  UiNeighbourServices::QuestName() = [](int questId) -> std::optional<std::string> {
    const QuestData quest = QuestDataBase::Instance()->GetDataFromId(questId);
    if (!quest.IsValid()) return std::nullopt;
    return quest.Name();
  };
  UiNeighbourServices::HeaderTitleText() = [](int id) -> std::optional<std::string> {
    const std::shared_ptr<GameDataFactory>& factory = GameDataFactory::Instance();
    const cHeaderMessageData* row = factory != nullptr && factory->HeaderTable ? factory->HeaderTable->GetData(id) : nullptr;
    return row != nullptr ? std::optional<std::string>(row->title) : std::nullopt;
  };
  UiNeighbourServices::IsLevelup() = [] { return UserData::Instance()->StaminaLevel.IsLevelup(); };
  UiNeighbourServices::CheckLevelup() = [] {
    UserStaminaAndLevel& levels = UserData::Instance()->StaminaLevel;
    UiNeighbourServices::LevelRise rise{levels.BeforeLevel(), levels.Level()};
    levels.CheckLevelup();
    return rise;
  };
  UiNeighbourServices::MaxStamina() = [] { return UserData::Instance()->StaminaLevel.MaxStamina(); };
  // The rank-up page: the rank table's maxima, the mission notices and the new shop offers.
  UiNeighbourServices::MaxStaminaAtLevel() = [](int level) {
    engine::Ref<cUserStatusTableData> caps = cUserStatusTableData::Instance();
    return caps != nullptr ? caps->GetMaxStamina(level) : 0;
  };
  UiNeighbourServices::MaxFollowAtLevel() = [](int level) {
    engine::Ref<cUserStatusTableData> caps = cUserStatusTableData::Instance();
    return caps != nullptr ? caps->GetMaxFollow(level) : 0;
  };
  UiNeighbourServices::RestartMissionNotification() = [] { MissionNotificationManager::RestartNotification(); };
  UiNeighbourServices::CheckRecomend() = [] { return ShopRecomendChain::CheckRecomend(); };
  // Window loads that skip their creation when the current scene's menu state changes meanwhile.
  UiNeighbourServices::SubscribeStateChangeStart() =
      [](std::function<void()> onStart) -> std::optional<UiNeighbourServices::Unsubscribe> {
    engine::Ref<SceneChanger> changer = SceneChanger::Instance();
    engine::Ref<BaseScene> scene = changer != nullptr ? changer->GetNowScene() : nullptr;
    if (scene == nullptr) return std::nullopt;
    std::optional<engine::rx::Disposable> subscription =
        scene->SubscribeWindowStateManager([onStart](const WindowStateManager::Event& e) {
          if (e == WindowStateManager::Event::StartChangeState && onStart) onStart();
        });
    if (!subscription) return std::nullopt;
    auto held = std::make_shared<engine::rx::Disposable>(std::move(*subscription));
    return UiNeighbourServices::Unsubscribe([held] { held->Dispose(); });
  };
  // The simple detail popup's info button and the token's status view.
  UiNeighbourServices::OpenUnitDetail() = [](int unitId, bool isBom) {
    auto opener = ServiceLocator::Find<IUnitDetailOpener>();
    std::shared_ptr<PlayerData> unit = GameDataBuilders::CreatePlayerData(unitId);
    if (opener == nullptr || unit == nullptr) {
      engine::Debug::LogError("no detail page for unit " + std::to_string(unitId));
      return;
    }
    if (isBom) {
      opener->OpenOtherBomDetail(std::move(unit), std::nullopt, std::nullopt);
      return;
    }
    IUnitDetailOpener::OtherUnit other;
    other.unit = std::move(unit);
    other.pattern = IUnitDetailOpener::OtherUnit::Pattern::View;
    opener->OpenOtherUnitDetail(std::move(other));
  };
  UiNeighbourServices::OpenNpcDetail() = &NpcDetail::OpenOfAbilityKey;
  UiNeighbourServices::SetupFriendListItem() = [](engine::Ref<engine::GameObject> row, const std::string& code) {
    if (row == nullptr) return;
    if (engine::Ref<FriendListItem> item = row->GetComponentInChildren<FriendListItem>(true)) {
      item->Setup(code);
      return;
    }
    // A plain row (the shipped popup's) shows the player's code on its first label.
    if (engine::Ref<engine::Text> label = row->GetComponentInChildren<engine::Text>(true)) {
      label->SetText(engine::text::EscapeMarkup(code));
    }
  };
  UiNeighbourServices::SkinName() = [](int unitId, int skinId) -> std::optional<std::string> {
    const std::shared_ptr<GameDataFactory>& factory = GameDataFactory::Instance();
    const cUnitSkin* skin =
        factory != nullptr && factory->UnitSkinTable ? factory->UnitSkinTable->GetData(unitId, skinId) : nullptr;
    return skin != nullptr ? std::optional<std::string>(skin->name) : std::nullopt;
  };
  // The help window's pages are written in the news pages' markup.
  UiNeighbourServices::ParseMarkup() = [](const UiNeighbourServices::MarkupRequest& request) {
    pav::markup::UiMarkupParser parser;
    parser.SourceText = request.sourceRichText;
    parser.SourceRichText = request.sourceRichText;
    parser.UseRichText = request.useRichText;
    parser.OnLocalImageLoaded = request.onLocalImageLoaded;
    return parser.Parse(request.markup);
  };
  UiNeighbourServices::OpenRecomend() = [](std::function<void()> callback) {
    ShopRecomendChain::OpenRecomend(std::move(callback));
  };
  // A window over the battle (an enemy's help) holds it while it shows.
  IconNeighbourHooks::SuspendBattle() = [] {
    if (const auto& system = GameSystem::Instance()) system->Suspend();
  };
  IconNeighbourHooks::ResumeBattle() = [] {
    if (const auto& system = GameSystem::Instance()) system->Resume();
  };
  IconNeighbourHooks::UnitSkillName() = [](const CharacterDataBase& unit) -> std::string {
    const std::shared_ptr<Skill> skill = unit.GetSkill();
    return skill != nullptr ? skill->GetName() : std::string();
  };
}

}  // namespace

void ClientWiring::InstallLocal() {
  ServiceLocator::Bind<ICoverService>(std::make_shared<ClientCoverService>());
  ServiceLocator::Bind<IPageService>(std::make_shared<ClientPageService>());
  ServiceLocator::Bind<IInputService>(std::make_shared<ClientInputService>());
  ServiceLocator::Bind<IResourceService>(std::make_shared<ClientResourceService>());
  ServiceLocator::Bind<IPlatformService>(std::make_shared<ClientPlatformService>());
  ServiceLocator::Bind<IFoundationService>(std::make_shared<ClientFoundationService>());
  // Answers fill the account mirror; the title's target also keeps the wallets for the summary.
  ServiceLocator::Bind<IAccountSyncTarget>(std::make_shared<TitleAccountSyncTarget>());
  ServiceLocator::Bind<UserDataServerRequests>(std::make_shared<UserDataAccessRequests>());
  ServiceLocator::Bind<IMasterDataPlayer>(std::make_shared<AccountMasterDataPlayer>());
  // Unit data get their abilities and skills from the battle.
  ServiceLocator::Bind<TalentMaker>(std::make_shared<BattleTalentMaker>());
  ServiceLocator::Bind<IRankUpNoticeHold>(std::make_shared<MissionRankUpNoticeHold>());
  // Present receivability counts the non-wallet rewards as their icons do.
  ServiceLocator::Bind<IPossessionCounts>(std::make_shared<WalletIconCounts>());
  ServiceLocator::Bind<IZuvSdk>(std::make_shared<ZuvSdkBridge>());
  // The platform's side menu and its cache clear.
  Zuv::Games::Store::NavigationDrawer::RegisterTemplateType();
  ZuvSdk::SetSideMenuInit(&Zuv::Games::Store::NavigationDrawer::InitSideMenu);
  GeneralResourceLoader::SetNativeCacheClear(&NativeApi::ClearCache);
  RegisterFaqTemplateTypes();
  BindUiNeighbours();
  MissionItemState::QuestClearSource() = [](int questId) {
    return QuestDataBase::Instance()->GetQuestClear(questId) ? 1 : 0;
  };
  // Local canvases hang under the current scene's root, so they go with the scene.
  Global::SetCurrentSceneRoot([]() -> engine::Transform* {
    engine::Ref<SceneChanger> changer = SceneChanger::Instance();
    engine::Ref<BaseScene> scene = changer != nullptr ? changer->GetNowScene() : nullptr;
    return scene != nullptr ? scene->transform() : nullptr;
  });
  // The loading cover's walking unit.
  CanvasCoverManager::SetUnitFigureLoader([](int unitCardId, engine::Ref<engine::RectTransform> parent, int orderInLayer,
                                             std::function<void(engine::Ref<engine::GameObject>)> done) {
    GameDataDrawCharacter::LoadPlayerUnitSDAsyncToUI(
        unitCardId, engine::Ref<engine::Transform>(parent.get()), orderInLayer,
        [done](engine::Ref<engine::GameObject> figure) {
          if (figure != nullptr && figure->GetComponentInChildren<engine::SkeletonAnimation>(true) != nullptr) {
            if (engine::Ref<SkeletonDrawObject> draw = SkeletonDrawObject::Create(figure)) {
              draw->ChangeAnimation(CharacterState::GetData(CharacterState::Type::Move).animName(),
                                    SkeletonDrawObject::LoopType::Normal, false);
            }
          }
          if (done) done(figure);
        });
  });
  CanvasCoverManager::SetLoadingUnitIds(
      [] { return ExtraDefine::GetDefineData(ExtraDefine::IntArray::Game_PlayerProp_LoadingUnit); });
  // The unit records take their equipment's item ids and their unique weapon from the master data.
  ServerData::ServerRecordLookups::SetEquipmentItemIdLookup(
      [](std::int32_t equipmentId) { return EquipmentManager::Instance()->GetItemId(equipmentId); });
  ServerData::ServerRecordLookups::SetUniqueWeaponIdLookup(
      [](std::int32_t cardId, std::int32_t level) -> std::optional<std::int32_t> {
        const cUniqueWeaponData* row = UniqueWeaponDataBase::Instance()->GetDataByCardId(cardId, level);
        return row != nullptr ? std::optional<std::int32_t>(row->uw_id) : std::nullopt;
      });

  // A menu-state change: the client's own maintenance check, caches and music; the home
  // shell's footer and header; the battle's draw-object cache.
  ServiceLocator::Bind<IMenuStateService>(std::make_shared<ClientMenuStateService>());
  ServiceLocator::Bind<IHomeShellHooks>(std::make_shared<HomeShellHooks>(std::make_shared<ObjectFactoryMenuHooks>()));
  // The menu chores: real server calls and dialogs, the login-bonus state and its window, the
  // present box, the banners, the news and the battle-log windows.
  ServiceLocator::Bind<IMenuChoreServer>(std::make_shared<ClientMenuChoreServer>());
  ServiceLocator::Bind<IMenuChoreDialogs>(std::make_shared<ClientMenuChoreDialogs>());
  ServiceLocator::Bind<IMenuChoreNeighbours>(
      std::make_shared<FeedChoreNeighbours>(std::make_shared<PresentChoreNeighbours>(nullptr)));
  RegisterFeedTemplateTypes();
  ServiceLocator::Bind<IMenuChoreKillEvent>(std::make_shared<EveryonesKillChoreEvent>());
  RegisterLoginBonusTemplateTypes();
  // The request flows, the title and the menu chores hold the achieved-mission notices through it.
  ServiceLocator::Bind<IMissionNotices>(std::make_shared<MissionNoticesService>());
  // The Mission state, its mission window and the panel-board window are real.
  RegisterMissionTemplateTypes();
  RegisterPanelMissionTemplateTypes();
  // The present box and the banners of the menu chores are real.
  RegisterPresentTemplateTypes();
  // The bingo page and the bonus-pass page with their windows.
  RegisterBingoTemplateTypes();
  RegisterBonusPassTemplateTypes();
  // The home scene, its Home state, the entry flows, the Menu state and the home buttons, badges
  // and banners are real; the event banner strips, the friends page and the board game's stage
  // select wrap the home buttons.
  ServiceLocator::Bind<IHomeServer>(std::make_shared<HomeServerRequests>());
  ServiceLocator::Bind<IHomeEntryFlows>(std::make_shared<HomeEntryFlows>());
  ServiceLocator::Bind<IHomeEntryNeighbours>(std::make_shared<QuestBannerHomeEntryNeighbours>(
      std::make_shared<SugorokuHomeEntryNeighbours>(std::make_shared<HomeHubNeighbours>())));
  HomeHubNeighbours::BannerRepositoryFactory() = [] { return std::make_shared<AssetBannerDataRepository>(); };
  // The home flows' announcement images and vote ranking are real.
  ServiceLocator::Bind<IHomeFeedsNeighbours>(std::make_shared<FeedsHomeNeighbours>());
  RegisterHomeTemplateTypes();
  // The shop's windows the home, quest and unit screens open.
  ServiceLocator::Bind<IShopPages>(std::make_shared<ShopPages>());
  // The unit screens' windows that home opens.
  ServiceLocator::Bind<IUnitPages>(std::make_shared<HomeUnitPages>());
  ServiceLocator::Bind<IStoryScenes>(std::make_shared<StoryScenes>());
  // The board game's and the events' pages that home and the quest screens open; the home
  // screen's board-game button is the board game's template type.
  ServiceLocator::Bind<IBoardGamePages>(std::make_shared<SugorokuHomePages>());
  ServiceLocator::Bind<IEventPages>(std::make_shared<EventHomePages>());
  RegisterSugorokuBoardTemplateTypes();
  // The mission windows home opens.
  ServiceLocator::Bind<IMissionPages>(std::make_shared<HomeMissionPages>());
  // The ticket draws and the loot box of the item page.
  ServiceLocator::Bind<IGachaPages>(std::make_shared<HomeGachaPages>());
  // A sortie window whose template has no deck screen gets the deck organisation screen.
  ServiceLocator::Bind<IQuestSortieDeckViewMaker>(std::make_shared<SortieDeckViewMaker>());
  // The Quest, Deck and Unit states' templates name their screens' controllers.
  RegisterQuestTemplateTypes();
  RegisterDeckTemplateTypes();
  RegisterUnitTemplateTypes();
  // The Other sub-menu page, its options pages and the movie list. Its battle-log button goes
  // through the menu chores' battle-log screen; its item button stacks the item page on it.
  RegisterOptionTemplateTypes();
  RegisterSubMenuTemplateTypes();
  BindMovieLinkScrollView();
  OtherSubMenuPage::ItemPageOpener() = [] {
    if (engine::Ref<SceneChanger> changer = SceneChanger::Instance()) {
      if (engine::Ref<BaseScene> scene = changer->GetNowScene()) {
        scene->ChangeState(std::make_shared<OtherStateCmd>(OtherStateCmd::MainState::Item, true, nullptr));
      }
    }
  };
  OtherSubMenuPage::BattleLogOpener() = [] {
    auto neighbours = ServiceLocator::Find<IMenuChoreNeighbours>();
    if (neighbours == nullptr) return;
    neighbours->LoadBattleLogInfos([](std::vector<MenuBattleLogInfo> infos, std::vector<MenuBattleLogInfo> shares) {
      if (auto opener = ServiceLocator::Find<IMenuChoreNeighbours>())
        opener->OpenBattleLogPage(std::move(infos), std::move(shares), std::nullopt);
    });
  };
  // The profile pages, the unit selectors and the friends page they open are real.
  RegisterProfileTemplateTypes();
  RegisterFriendTemplateTypes();
  RegisterHomeStandTemplateTypes();
  ServiceLocator::Bind<IProfileWindows>(
      std::make_shared<FriendsPageProfileWindows>(std::make_shared<StandUnitProfileWindows>()));
  ServiceLocator::Bind<IProfileLendWindow>(std::make_shared<LendUnitProfileWindow>());
  ServiceLocator::Bind<IUnitPickServer>(std::make_shared<UnitPickServerRequests>());
  RegisterUnitPickTemplateTypes();
  // The older unit detail window: no screen opens it, its template types are known all the same.
  RegisterOlderUnitDetailTemplateTypes();
  HomeScene::RegisterScene();
  // A visit to the title starts the home afresh too.
  TitleScene::ForgetScreenReturns() = [] { HomeScene::BackHomeData() = nullptr; };
  ServiceLocator::Bind<IDeckListPage>(std::make_shared<DeckListPage>());
  // The quest pages, the event portal, the event back screens, the growth reward list and the
  // enhance event's popup are real.
  RegisterEventBackTemplateTypes();
  ServiceLocator::Bind<IEventCharacterGrowthListPopup>(std::make_shared<EventCharacterGrowthListOpener>());
  ServiceLocator::Bind<IEventCharacterEnhanceInjectionPopup>(std::make_shared<EventCharacterEnhanceInjectionOpener>());
  RegisterEventPortalTemplateTypes();
  cQuestStatePageEventPortal::OpenStageSelectPageHook() = [](int eventId) { cSugorokuUtl::OpenStageSelectPage(eventId); };
  ServiceLocator::Bind<IResultPages>(std::make_shared<ResultPages>());
  ServiceLocator::Bind<IResultNeighbours>(
      std::make_shared<ResultUnitDetailNeighbours>(std::make_shared<EventRewardResultNeighbours>()));
  RegisterCharacterGrowthTemplateTypes();
  RegisterCharacterEnhanceTemplateTypes();
  RegisterResultTemplateTypes();
  RegisterEveryonesKillTemplateTypes();
  // The deck screen's pick pages, name popup, sub-skill dialog and detail windows (through the unit
  // box's opener, the rental unit's too) are real.
  ServiceLocator::Bind<IDeckPickPages>(std::make_shared<DeckPickPages>(std::make_shared<DeckDetailWindows>()));
  // The name popups test their texts against the built-in forbidden-word list.
  ServiceLocator::Bind<INgWordCheck>(std::make_shared<NgWordCheck>());
  // The unit box, the windows it opens and the deck auto-fill popup are real.
  ServiceLocator::Bind<IUnitDetailOpener>(std::make_shared<UnitDetailOpener>());
  ServiceLocator::Bind<IAutoSelectDeckPopup>(std::make_shared<AutoSelectDeckPopup>());
  // The unit and support-unit detail windows, their views, growth screens, sub-skill attach dialog,
  // unique-weapon creation popup and dress-up menu are real.
  ServiceLocator::Bind<IUnitGrowthScreens>(std::make_shared<UnitDetailGrowthScreens>());
  RegisterUnitDetailTemplateTypes();
  RegisterUnitPopupTemplateTypes();
  RegisterBomTemplateTypes();
  // The gacha screens, the shop's product-list window and the reward popup they open are real.
  ServiceLocator::Bind<IGachaServer>(std::make_shared<GachaServerRequests>());
  ServiceLocator::Bind<IGachaPurchaseWindow>(std::make_shared<ShopGachaPurchaseWindow>());
  ServiceLocator::Bind<IGachaRewardPopup>(std::make_shared<GachaRewardPopupService>());
  RegisterGachaTemplateTypes();
  // The growth dialogs of the unit detail window send their requests through the access manager.
  ServiceLocator::Bind<IUnitGrowthServer>(std::make_shared<UnitGrowthServerRequests>());
  RegisterUnitGrowthTemplateTypes();
  // The shop's product lists, its purchase dialogs and the device-store purchasing are real.
  ServiceLocator::Bind<IStorePurchasingServer>(std::make_shared<StorePurchasingServerRequests>());
  // The boot scene starts the store's online services; a complete user-data load starts purchasing.
  BootScenes::AddStoreServices() = [](engine::GameObject& managers) { managers.AddComponent<GamingServicesBehaviour>(); };
  TitleDataLoad::SetupStorePurchasing() = [] {
    if (auto store = GamingServicesBehaviour::Instance()) store->SetupInAppPurchasing();
  };
  ServiceLocator::Bind<IPurchaseDetailWindows>(std::make_shared<ShopPurchaseDetailWindows>());
  ServiceLocator::Bind<IShopItemSaleDialog>(std::make_shared<pav::ui::shop::ShopItemSaleDialogMaker>());
  RegisterShopTemplateTypes();
  RegisterStoneTemplateTypes();
  RegisterUnitSelectTemplateTypes();
  RegisterUnitEquipTemplateTypes();
  RegisterBattleTimelineTracks();
  BattlePauseWindows::RegisterTemplateTypes();
  // The two story scenes play scenarios through the headless scenario player.
  AdvScene::RegisterScene();
  StandAdvScene::RegisterScene();
  RegisterStoryPageTemplateTypes();
  UiNeighbourServices::NpcStoryRewardCount() = [](int npcId) -> std::int64_t {
    return static_cast<std::int64_t>(StoryDataBaseTables::Instance()->GetUnLockedRewardOtherStoryes(npcId).size());
  };
  ServiceLocator::Bind<IStoryRewardPopup>(std::make_shared<StoryRewardPopup>());
  // The battle scene and the templates of its parts.
  GameScene::RegisterScene();
  RegisterHudInfoTemplateTypes();
  RegisterSkeletonTemplateTypes();
  RegisterBomCharacterTemplateTypes();
  // The battle's managers, HUD, screen, presentations, sounds and windows.
  ServiceLocator::Bind<IBattleSceneParts>(std::make_shared<BattleSceneParts>());
  // The rules' marks and floating texts show on the HUD.
  ServiceLocator::Bind<IBattleHudViews>(std::make_shared<BattleHudViews>());
  // The battle input reaches the units, points, pages and pause; the talks reach the story scenes.
  ServiceLocator::Bind<IBattleInputParts>(std::make_shared<BattleInputParts>());
  ServiceLocator::Bind<IBattleTalkNeighbours>(std::make_shared<StoryBattleTalkNeighbours>());
  // The battle entry keeps the quest in the temporary data and plays its story in the story scene.
  ServiceLocator::Bind<IBattleEntryNeighbours>(std::make_shared<BattleEntryNeighbours>());
  // The battle end opens the real result screens, the home scene and the story play flow.
  ServiceLocator::Bind<IBattleEndNeighbours>(
      std::make_shared<BattleEndResultNeighbours>(std::make_shared<BattleEndHomeNeighbours>()));
  // A battle started from the board game goes back to it.
  ServiceLocator::Bind<ISugorokuScene>(std::make_shared<SugorokuBattleReturn>());
  SugorokuScene::RegisterScene();
}

void ClientWiring::AddTitleSteps(TitleServicesServer& services) {
  // The title's data load fills the battle's, the unit screens' and the story's tables.
  services.AddInitStep("SpecialActionDatabase.Init", [] { SpecialActionDatabase::Instance()->Init(); });
  services.AddInitStep("StoryDataBase.Init", [] { StoryDataBaseTables::Instance()->Init(); });
  services.AddInitStep("SortConfigManager.Init", [] { SortConfigManager::Instance()->Init(); });
  services.AddInitStep("SkillDataBase.Init", [] { SkillDataBase::Instance()->Init(); });
  services.AddInitStep("ClassChangeCostDataBase.Init", [] { ClassChangeCostDataBase::Instance()->Init(); });
  services.AddInitStep("SubSkillRecipeDataBase.Init", [] { SubSkillRecipeDataBase::Instance()->Init(); });
  services.TutorialSceneMove = [] { return TutorialManager::Instance()->MoveNextScene(); };
}

bool ClientWiring::Install(const engine::Settings& settings) {
  ClientSettings::Install(settings);
  InstallLocal();
  // The platform store SDK's Android library lies outside the client.
  if (ZuvAndroidLibraryStandIn::Install()) NoteStandIn("platform store SDK's Android library");
  if (!m_link.Install(settings)) return false;
  AddTitleSteps(*m_link.Services());
  BindStandIn<IZuvSdk>(m_link.Sdk(), "platform store SDK (over HTTP to the platform of the settings)");
  ServiceLocator::Bind<ITitleServices>(m_link.Services());
  ServiceLocator::Bind<IAccessService>(std::make_shared<LinkedAccessService>(m_link.Services()));
  return true;
}

std::vector<std::string> ClientWiring::StandIns() { return engine::ResettableStatic<InstalledStandIns>().names; }
