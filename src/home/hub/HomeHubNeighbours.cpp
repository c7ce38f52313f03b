/*
 * Fills the changing parts of the Home screen: the banner carousel, the buttons that depend on a
 * period or on user data, and the badges, and it also opens and closes pages lying over the
 * screen. Each Setup or Show method reads the current data, decides on visible or hidden and
 * applies it through SetHubActive. Widgets are spread over the controller and its HomeHubScreen,
 * which also keeps the timers and the banner cache. Timers and asynchronous callbacks hold a
 * reference to the controller and check it when they fire. The banner source and the picture
 * download are replaceable functions.
 */
#include "home/hub/HomeHubNeighbours.h"

#include <algorithm>
#include <cctype>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/states/missions/RevisionReminder.h"
#include "battle/scene/battlelog/BattleLogCache.h"
#include "boot/chores/MenuChoreServices.h"
#include "boot/jumps/IStateCommandFactory.h"
#include "boot/jumps/StateCommandBuilder.h"
#include "engine/core/Debug.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StaticReset.h"
#include "engine/net/UrlPolicy.h"
#include "engine/rx/Interval.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "feeds/news/NewsData.h"
#include "feeds/news/WebPicture.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utils/cDisplayUtl.h"
#include "foundation/widgets/carousel/Carousel.h"
#include "home/HomeScene.h"
#include "home/HomeStateController.h"
#include "home/friends/OtherFriendsPage.h"
#include "home/hub/HomeHubScreen.h"
#include "home/open/IBoardGamePages.h"
#include "home/open/IEventPages.h"
#include "home/open/IUnitPages.h"
#include "home/profile/MyProfilePage.h"
#include "home/submenu/OtherSubMenuPage.h"
#include "masterdata/event/BingoDataBase.h"
#include "masterdata/tables/GalleryDataBase.h"
#include "masterdata/tables/MovieLinkDataBase.h"
#include "ui/dialogs/ViewIdLog.h"
#include "ui/pages/WindowPageManager.h"

namespace {

constexpr int kHubProfilePageOrder = 1100;

// Missing widgets are ignored, so callers need not check what a template contains. An object
// already in the wanted state is left alone, which matters for the callers that run on every timer
// tick.
void SetHubActive(const engine::Ref<engine::GameObject>& obj, bool active) {
  if (obj != nullptr && obj->activeSelf() != active) obj->SetActive(active);
}

std::string HubLower(std::string text) {
  // The parameter is unsigned char because tolower is undefined for negative values, which a plain
  // char can hold for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

// Returns a reference, so the same call both reads and replaces the factory. It starts out empty,
// and ShowBanners then keeps the carousel hidden.
std::function<std::shared_ptr<IBannerDataRepository>()>& HomeHubNeighbours::BannerRepositoryFactory() {
  struct HubBannerRepositoryFactory {
    std::function<std::shared_ptr<IBannerDataRepository>()> factory;
  };
  return engine::ResettableStatic<HubBannerRepositoryFactory>().factory;
}

HomeHubNeighbours::PictureFetcher& HomeHubNeighbours::BannerPictureFetcher() {
  // Starts with the real download; an assignment through the returned reference replaces it, and
  // an empty function turns fetching off.
  struct HubBannerPictureFetcher {
    PictureFetcher fetcher = [](const std::string& url, PictureDone done) { feeds::RequestPicture(url, std::move(done)); };
  };
  return engine::ResettableStatic<HubBannerPictureFetcher>().fetcher;
}

// An empty result means the address may be fetched; otherwise the text is the reason for the log.
// An at sign anywhere refuses the address, even one in the path or query, before it is parsed at
// all.
std::string HomeHubNeighbours::BannerPictureRefusal(const std::string& url) {
  if (url.find('@') != std::string::npos) return "the address carries a user part";
  const engine::net::UrlCheck check = engine::net::CheckUrl(url);
  if (!check.allowed) return check.error;
  if (check.scheme != "https") return "not an https address";
  // A missing setting refuses every address, so pictures from the web need an explicit list. A
  // list that is present but empty also refuses them, with the host named in the reason.
  const auto hosts = engine::Settings::Current().Find<std::vector<std::string>>(AllowedHostsSetting);
  if (!hosts) return std::string("no allowed hosts are configured (") + AllowedHostsSetting + ")";
  const std::string host = HubLower(check.host);
  // Hosts must be equal as a whole, apart from letter case: an entry for a domain does not cover
  // its subdomains.
  for (const std::string& allowed : *hosts) {
    if (HubLower(allowed) == host) return {};
  }
  return "the host " + check.host + " is not allowed";
}

// ---- banners

void HomeHubNeighbours::ShowBanners(HomeStateController& home) {
  engine::Ref<HomeHubScreen> screen = HomeHubScreen::Of(home);
  // Both the carousel and the slide to copy must be in the template; with either missing, no
  // update is requested.
  if (screen->m_bannerCarousel == nullptr || screen->m_bannerSource == nullptr) {
    engine::Debug::LogWarning("home: the screen has no banner carousel");
    return;
  }
  ShowBanners(home, screen->m_bannerCarousel, screen->m_bannerSource, BannerLocation::HomeTopRight);
}

void HomeHubNeighbours::ShowBanners(HomeStateController& home, engine::Ref<Carousel> carousel,
                                    engine::Ref<engine::GameObject> sourceObject, BannerLocation location) {
  if (carousel == nullptr) return;
  // Hidden until the update answers, so neither a failed nor a pending update leaves the carousel
  // on view.
  carousel->gameObject()->SetActive(false);
  std::shared_ptr<IBannerDataRepository> repository = BannerRepositoryFactory() ? BannerRepositoryFactory()() : nullptr;
  if (repository == nullptr) {
    engine::Debug::LogError("home: no banner repository is bound; the carousel stays hidden");
    return;
  }
  engine::Ref<HomeStateController> self(&home);
  // The callback holds the repository as well, which keeps it alive until the answer is in. The
  // controller and the carousel may be destroyed by then and are checked first.
  repository->UpdateAsync(
      [self, carousel, sourceObject, location, repository](IBannerDataRepository& updated) {
        if (self == nullptr || carousel == nullptr) return;
        std::vector<BannerData> list;
        for (const BannerData& banner : updated.GetTermBannerDataList()) {
          if (banner.Location() == location) list.push_back(banner);
        }
        // Has to come before the cache test below: the carousel was hidden at the start, and the
        // early return for an unchanged list must leave the existing slides visible.
        carousel->gameObject()->SetActive(!list.empty());
        engine::Ref<HomeHubScreen> screen = HomeHubScreen::Of(*self);
        // Ids are collected before the list is doubled further down, so the cache is compared with
        // the real banners and not with the repeats.
        std::vector<std::string> ids;
        for (const BannerData& banner : list) ids.push_back(banner.Id());
        // The flag tells a first run from an earlier empty list; without it an empty list would
        // match the empty initial cache. Order counts too: the same ids in another order rebuild
        // the slides.
        if (screen->m_hasBannerCashData && screen->m_bannerCashData == ids) return;
        screen->m_bannerCashData = ids;
        screen->m_hasBannerCashData = true;
        // The carousel destroys the slides it held.
        carousel->Clear();
        // Dropped together with the carousel's slides, so no references to destroyed objects stay
        // behind.
        screen->m_bannerItems.clear();
        // Exactly two banners are shown twice: A, B becomes A, B, A, B, and the carousel is told
        // so through useDummy. One banner stays one, and three stay three.
        const bool useDummy = list.size() == 2;
        if (useDummy) {
          list.push_back(list[0]);
          list.push_back(list[1]);
        }
        if (sourceObject == nullptr) return;
        // The source serves as a pattern for the copies and is not itself a slide.
        sourceObject->SetActive(false);
        for (const BannerData& banner : list) {
          if (engine::Ref<engine::GameObject> slide = MakeBannerSlide(*self, sourceObject, banner))
            screen->m_bannerItems.push_back(slide);
        }
        carousel->Setup(screen->m_bannerItems, nullptr, useDummy);
        // Decided once more by the slides really made, since a copy can fail even though the list
        // had entries.
        carousel->gameObject()->SetActive(!screen->m_bannerItems.empty());
      },
      // A failed update leaves the carousel hidden.
      [](std::exception_ptr) { engine::Debug::LogWarning("home: the banner list could not be updated"); });
}

engine::Ref<engine::GameObject> HomeHubNeighbours::MakeBannerSlide(HomeStateController& home,
                                                                   const engine::Ref<engine::GameObject>& sourceObject,
                                                                   const BannerData& banner) {
  // The copy goes next to the source under the same parent and is switched on explicitly, because
  // the source has just been switched off.
  engine::Ref<engine::GameObject> slide = engine::Instantiate(sourceObject, sourceObject->transform()->parent());
  if (slide == nullptr) return nullptr;
  slide->SetActive(true);
  engine::Ref<engine::Button> button = slide->GetComponentInChildren<engine::Button>(true);
  // The picture is placed under the button where there is one, otherwise directly under the slide.
  engine::Ref<engine::GameObject> target = button != nullptr ? engine::Ref<engine::GameObject>(button->gameObject()) : slide;
  engine::Ref<HomeStateController> self(&home);
  if (button != nullptr) {
    // Copied into locals because the banner belongs to a list that is gone by the time of a tap.
    const TransitionCategory transition = banner.Transition();
    const std::string option = banner.Option();
    button->onClick().AddListener([self, transition, option] {
      StateCommandFactory factory;
      // The builder opens an address itself and then gives no command.
      WindowStateManager::Cmd cmd = StateCommandBuilder::BuildStateCommand(transition, factory, option);
      if (cmd == nullptr || self == nullptr) return;
      // The option is also put on the command itself, before the state manager receives it.
      cmd->Option = option;
      if (const auto& manager = self->GetStateManager()) manager->ChangeState(cmd);
    });
  }
  const std::string path = banner.ImagePath();
  // The start of the path decides the kind: a web address is checked and downloaded, a resource
  // key is loaded from stock, and anything else gives a slide without a picture.
  if (path.starts_with("http")) {
    engine::Ref<engine::GameObject> pictureObject = engine::GameObject::Create("BannerWebImage", target->transform());
    pictureObject->AddComponent<engine::RectTransform>();
    engine::Ref<engine::RawImage> raw = pictureObject->AddComponent<engine::RawImage>();
    // Stays disabled until the texture is there, so an unfinished or failed download shows no
    // blank rectangle.
    raw->SetEnabled(false);
    // A refused address counts as a failed download: the slide stays empty.
    const std::string refusal = BannerPictureRefusal(path);
    if (!refusal.empty()) {
      // Logged through forLog, the form that the address check provides for logs, and not as the
      // raw path.
      engine::Debug::LogError("home: the banner picture " + engine::net::CheckUrl(path).forLog +
                              " is not fetched: " + refusal);
      return slide;
    }
    if (!BannerPictureFetcher()) return slide;
    // The slide may be destroyed while the download runs, for instance when a new banner list
    // clears the carousel, hence the check of raw in the callback.
    BannerPictureFetcher()(path, [raw, path](std::optional<engine::TextureMetadata> picture, const std::string& error) {
      if (!picture) {
        engine::Debug::LogWarning("home: the banner picture " + engine::net::CheckUrl(path).forLog +
                                  " did not come: " + error);
        return;
      }
      if (raw == nullptr) return;
      raw->SetTexture(path, {static_cast<float>(picture->width), static_cast<float>(picture->height)});
      raw->SetEnabled(true);
    });
  } else if (feeds::IsSafeResourceKey(path)) {
    engine::Ref<engine::GameObject> pictureObject = engine::GameObject::Create("BannerImage", target->transform());
    pictureObject->AddComponent<engine::RectTransform>();
    engine::Ref<engine::Image> image = pictureObject->AddComponent<engine::Image>();
    // Also kept disabled until the sprite has loaded.
    image->SetEnabled(false);
    cImageUtl::LoadStockOfImageSprite(
        image, path,
        [](engine::Ref<engine::Image> loaded) {
          if (loaded != nullptr) loaded->SetEnabled(true);
        },
        false);
  } else if (!path.empty()) {
    // An empty path is no error and passes silently; the slide then works as a button alone.
    engine::Debug::LogError("home: a banner picture path is not a resource key: " + path);
  }
  return slide;
}

void HomeHubNeighbours::SetupEventBannerAreas(HomeStateController&) {
  // The event banner strips have their own neighbours, which wrap these.
}

// ---- buttons

void HomeHubNeighbours::ShowSpecialFavorButton(HomeStateController& home) {
  SetupShopSpecialFavor(home);
  // The start-dash badge is refreshed with the entry's shop and panel-mission buttons.
  ShowBeginnerNotice(home);
}

void HomeHubNeighbours::SetupShopSpecialFavor(HomeStateController& home) {
  const auto& user = UserData::Instance();
  // Without user data the button is hidden.
  SetHubActive(home.m_shopSpecialFavorButton, user != nullptr && user->ShopState.CanReceiveSpecialFavor());
}

void HomeHubNeighbours::ShowBeginnerNotice(HomeStateController& home) {
  SetHubActive(HomeHubScreen::Of(home)->BeginnerNumber, HomeStateController::CheckNoticeStartDashPanelMission());
}

void HomeHubNeighbours::SetupBingoButton(HomeStateController& home) { SetupBingo(home); }

// Runs for the first setup and again on each tick of the timer it starts, so the button follows
// the session without further calls. Once no session is running it hides the button and stops the
// timer; a later session then needs a new call from outside.
void HomeHubNeighbours::SetupBingo(HomeStateController& home) {
  engine::Ref<HomeHubScreen> screen = HomeHubScreen::Of(home);
  std::shared_ptr<const BingoData> bingo = BingoDataBase::Instance()->GetIsSessionBingoData(true);
  if (bingo == nullptr) {
    SetHubActive(home.m_bingoCampaignButton, false);
    StopBingoPeriodTimer(home);
    return;
  }
  SetHubActive(home.m_bingoCampaignButton, true);
  // The icon is loaded only when its name differs from the last one, since this code runs on every
  // tick. The name is remembered even if the button has no image, so the lookup is not repeated.
  if (bingo->Button() != screen->m_bingoCampaignIconName && home.m_bingoCampaignButton != nullptr) {
    if (engine::Ref<engine::Image> image = home.m_bingoCampaignButton->GetComponent<engine::Image>()) {
      cImageUtl::LoadStockOfImageSprite(image, BingoDataBase::GetButtonImagePath(bingo->Button()), nullptr, false);
    }
    screen->m_bingoCampaignIconName = bingo->Button();
  }
  // On a tick this returns at once, because the timer already exists.
  StartBingoPeriodTimer(home);
}

void HomeHubNeighbours::StartBingoPeriodTimer(HomeStateController& home) {
  engine::Ref<HomeHubScreen> screen = HomeHubScreen::Of(home);
  // Keeps a single timer per screen; without it every tick would add another subscription through
  // SetupBingo.
  if (screen->m_bingoPeriodTimer) return;
  engine::Ref<HomeStateController> self(&home);
  screen->m_bingoPeriodTimer =
      std::make_shared<engine::rx::Disposable>(engine::rx::Interval(1.0, false).Subscribe([self](const std::int64_t&) {
        if (self != nullptr) SetupBingo(*self);
      }));
}

void HomeHubNeighbours::StopBingoPeriodTimer(HomeStateController& home) {
  engine::Ref<HomeHubScreen> screen = HomeHubScreen::Of(home);
  // Forgotten before disposing: the timer may be stopped from its own tick.
  std::shared_ptr<engine::rx::Disposable> ticker = std::move(screen->m_bingoPeriodTimer);
  screen->m_bingoPeriodTimer.reset();
  if (ticker) ticker->Dispose();
}

void HomeHubNeighbours::SetupUnitShiftButton(HomeStateController& home) {
  const auto& user = UserData::Instance();
  const std::vector<int> cards =
      user != nullptr ? user->HomePrefs.MyPageUnitCardIds().value_or(std::vector<int>{}) : std::vector<int>{};
  // Shifting needs something to shift to: one chosen card hides the button, two show it.
  SetHubActive(home.m_unitShiftButton, cards.size() > 1);
}

void HomeHubNeighbours::SetupSugorokuButton(HomeStateController& home, bool fromTimer) {
  // Without a button in the template or a board game service, nothing is changed.
  if (home.m_sugorokuEventButton == nullptr) return;
  auto board = ServiceLocator::Find<IBoardGamePages>();
  if (board == nullptr) return;
  engine::GameObject& button = *home.m_sugorokuEventButton;
  // For a plain button, a timer tick may hide it when the stage ends but never brings a hidden one
  // back; a call from outside the timer can do both.
  if (!board->HasPeriodButton(button)) {
    // A plain button stands for the current stage, without its period.
    if (!fromTimer || button.activeSelf()) SetHubActive(home.m_sugorokuEventButton, board->HasCurrentStage());
    return;
  }
  // The same rule holds for a button with a period: a tick refreshes it while it is visible, and
  // the full setup is left to the other calls.
  if (fromTimer) {
    if (button.activeSelf()) board->RefreshPeriodButton(button);
  } else {
    board->SetupPeriodButton(button);
  }
}

void HomeHubNeighbours::SetupPopularVoteButton(HomeStateController& home) {
  const auto& user = UserData::Instance();
  if (user == nullptr) return;
  const PopularVoteState& vote = user->PopularVoteState;
  // With either date missing the button is left as it is. The period includes its start and
  // excludes its end: from 10:00 to 12:00 the button appears at 10:00:00 and no longer at
  // 12:00:00.
  if (!vote.StartDate.has_value() || !vote.EndDate.has_value()) return;
  const engine::DateTime now = ClientTime::Now();
  // Hidden at each entry; only shown here.
  if (*vote.StartDate <= now && now < *vote.EndDate) SetHubActive(home.m_popularVoteButton, true);
}

void HomeHubNeighbours::StartUpdateRanchBadgeTimer(HomeStateController& home) {
  engine::Ref<HomeHubScreen> screen = HomeHubScreen::Of(home);
  // A second call for the same screen keeps the running timer.
  if (screen->m_ranchBadgeTimer) return;
  engine::Ref<HomeStateController> self(&home);
  screen->m_ranchBadgeTimer =
      std::make_shared<engine::rx::Disposable>(engine::rx::Interval(1.0, false).Subscribe([self](const std::int64_t&) {
        if (self != nullptr) UpdateRanchBadge(*self);
      }));
}

void HomeHubNeighbours::UpdateRanchBadge(HomeStateController& home) {
  const auto& user = UserData::Instance();
  // The badge shows only when the user has a farming module and its term is over; a missing user
  // or module hides it.
  const bool over = user != nullptr && user->FarmingModule().has_value() && user->FarmingModule()->IsOverTerm();
  SetHubActive(HomeHubScreen::Of(home)->m_ranchBadge, over);
}

// ---- badges

void HomeHubNeighbours::OnNewsLoadEnd(HomeStateController& home, bool loaded) {
  // Cleared on failure as well as on success, so a failed load does not leave the screen in its
  // loading state.
  home.SetNewsLoading(false);
  // The cover is taken down only if this controller is marked as having put it up; the mark is
  // then cleared so that it is not taken down twice.
  if (home.IsActiveNewsLoadingCover()) {
    if (auto covers = CanvasCoverManager::Instance()) covers->SetActiveCover(CanvasCoverManager::Type::Connecting, false);
    home.ClearNewsLoadingCoverMark();
  }
  // After a failed load the badge keeps its last state.
  if (loaded) ShowNoticeNum(home, MenuChoreServices::Neighbours().GetNewsDataList());
}

void HomeHubNeighbours::ShowNoticeNum(HomeStateController& home, const std::vector<MenuNewsEntry>& news) {
  std::vector<std::shared_ptr<INewsData>> list;
  for (const MenuNewsEntry& entry : news) {
    // Entries without data are left out, so NewsViewLog gets no null pointers.
    if (entry.data != nullptr) list.push_back(entry.data);
  }
  const bool any = NewsViewLog::IsAnyNotViewNews(list);
  // The result is stored on the controller as well as shown on the badge.
  home.SetHasAnyNotViewNews(any);
  SetHubActive(HomeHubScreen::Of(home)->NoticeNumber, any);
}

void HomeHubNeighbours::ShowPresentBox(HomeStateController& home, int presentCount) {
  engine::Debug::Log("プレゼント数設定 = " + std::to_string(presentCount));
  SetHubActive(home.m_presentNumber, presentCount > 0);
}

void HomeHubNeighbours::ShowStoryNum(HomeStateController& home) {
  const auto& user = UserData::Instance();
  bool unread = false;
  if (user != nullptr) {
    // One unread unlocked unit story is enough, so the search stops at the first.
    for (const auto& story : user->StoryState.GetUnlockedStories(StoryState::StoryCategory::Unit)) {
      if (story != nullptr && !story->IsAlreadyRead) {
        unread = true;
        break;
      }
    }
  }
  SetHubActive(HomeHubScreen::Of(home)->StoryNumber, unread);
}

// The result is narrower than the badge: true means unviewed gallery images or movies, while a
// badge lit by loot boxes alone still returns false.
bool HomeHubNeighbours::ShowSubMenuNumOf(HomeStateController& home) {
  engine::Ref<HomeHubScreen> screen = HomeHubScreen::Of(home);
  const std::shared_ptr<GalleryImageViewLog> gallery = GalleryImageViewLog::Load();
  const std::shared_ptr<MovieLinkViewLog> movies = MovieLinkViewLog::Load();
  // A view log that fails to load counts as having nothing new.
  const bool unviewed = (gallery != nullptr && gallery->GetNewCount(GalleryDataBase::Instance()->GetIdList()) > 0) ||
                        (movies != nullptr && movies->GetNewCount(MovieLinkDataBase::Instance()->GetIdList()) > 0);
  if (unviewed) {
    SetHubActive(screen->SubMenuNumber, true);
    return true;
  }
  // Every wallet counts, not only those a change notice names: boxes held in a wallet the notice
  // leaves out keep the badge.
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  SetHubActive(screen->SubMenuNumber,
               wallets != nullptr && wallets->HaveWalletCategory(OtherSubMenuPage::LootBoxCategory, 1));
  return false;
}

void HomeHubNeighbours::UpdateBattleLogUnreadBadge(HomeStateController& home) {
  const auto& user = UserData::Instance();
  bool unread = false;
  if (user != nullptr) {
    const std::optional<int> revision =
        user->RevisionedReminderState.GetRevisionOpt(RevisionedReminderBattleLog::SharedLogKey);
    // Two ways to unread: the reminder holds a nonzero revision and the cache asks for a reload,
    // or the cache already knows an unread log. A missing revision counts as 0, which leaves the
    // decision to the second.
    unread = (revision.value_or(0) != 0 && BattleLogCache::Of(*user).ShouldReloadInfo()) ||
             BattleLogCache::Of(*user).HasUnreadLog();
  }
  SetHubActive(home.m_battleLogUnreadBadge, unread);
}

// ---- pages over the home screen

void HomeHubNeighbours::CloseOverlayPageForHome() {
  engine::Ref<WindowPageManager> manager = WindowPageManager::Instance();
  if (manager == nullptr) return;
  auto closeOpen = [](engine::Ref<WindowPage> page) {
    // A page already closing counts as not open, so the search goes on to the next kind.
    if (page == nullptr || page->IsStartClosing()) return false;
    page->Close();
    return true;
  };
  if (closeOpen(engine::Ref<WindowPage>(manager->FindPageType<OtherFriendsPage>().get()))) return;
  if (auto bingo = ServiceLocator::Find<IEventPages>(); bingo != nullptr && bingo->CloseBingoPage()) return;
  if (auto board = ServiceLocator::Find<IBoardGamePages>()) board->CloseStageSelect();
}

bool HomeHubNeighbours::IsUnitDetailPageOpen() const {
  auto units = ServiceLocator::Find<IUnitPages>();
  // With no unit page service, no detail page can be open.
  return units != nullptr && units->IsUnitDetailOpen();
}

void HomeHubNeighbours::OnProfileButton(HomeStateController& home) {
  // Does nothing outside the home scene.
  if (HomeScene::Current() == nullptr) return;
  const auto& user = UserData::Instance();
  // A missing user, missing metadata or unset nickname all lead to an empty name, and the page
  // opens all the same.
  const std::string nickname =
      user != nullptr && user->MetaData != nullptr ? user->MetaData->Nickname.value_or(std::string()) : std::string();
  engine::Ref<HomeStateController> self(&home);
  MyProfilePage::Open(nickname, kHubProfilePageOrder, [self](engine::Ref<MyProfilePage>) { OnHideByPage(self); });
}

void HomeHubNeighbours::OpenSugorokuStageSelect(HomeStateController&) {
  if (auto board = ServiceLocator::Find<IBoardGamePages>()) board->OpenStageSelect(0);
}

// Shared by the callbacks of pages that cover the home screen; it takes a reference because the
// controller may be gone when they run. Only voices are stopped, other sounds go on.
void HomeHubNeighbours::OnHideByPage(engine::Ref<HomeStateController> home) {
  if (home == nullptr) return;
  if (engine::Ref<SoundManager> sound = SoundManager::Instance()) sound->StopAll(eSoundPlayerType::Voice);
}

// Describes the current widgets in one line of text, with a dash for each one that is missing or
// inactive. With just bingo visible and no slides it starts "home buttons: - - bingo - - - banners
// 0; badges:". The position tells which widget a dash stands for, so the order matters to a
// reader.
std::string DescribeHomeButtons(HomeStateController& home) {
  engine::Ref<HomeHubScreen> screen = HomeHubScreen::Of(home);
  auto mark = [](const engine::Ref<engine::GameObject>& obj, const char* name) {
    return std::string(" ") + (obj != nullptr && obj->activeSelf() ? name : "-");
  };
  std::string text = "home buttons:";
  text += mark(home.m_shopSpecialFavorButton, "special-favour");
  text += mark(home.m_beginnerPanelMissionButton, "beginner");
  text += mark(home.m_bingoCampaignButton, "bingo");
  text += mark(home.m_sugorokuEventButton, "board-game");
  text += mark(home.m_popularVoteButton, "vote");
  text += mark(home.m_unitShiftButton, "unit-shift");
  // Counts slides, not banners: two banners are reported as 4 because they are shown twice.
  text += std::string(" banners ") + std::to_string(screen->m_bannerItems.size());
  text += "; badges:";
  text += mark(screen->NoticeNumber, "news");
  text += mark(home.m_presentNumber, "presents");
  text += mark(screen->StoryNumber, "story");
  text += mark(screen->SubMenuNumber, "sub-menu");
  text += mark(screen->BeginnerNumber, "beginner");
  text += mark(home.m_battleLogUnreadBadge, "battle-log");
  text += mark(home.m_friendNumber, "friends");
  text += mark(screen->m_ranchBadge, "ranch");
  return text;
}
