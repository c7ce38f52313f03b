#include "RoadTour.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "account/mirror/UserData.h"
#include "boot/jumps/StateCommandKinds.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/net/HttpOpenCalls.h"
#include "engine/ui/ButtonPress.h"
#include "events/bingo/BingoSheetData.h"
#include "events/bonuspass/BonusPassPage.h"
#include "feeds/announce/WindowAnnounceImagePopup.h"
#include "home/HomeScene.h"
#include "home/HomeStateController.h"
#include "home/other/OtherItemPage.h"
#include "home/profile/MyProfilePage.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "home/stone/WindowPageExpiredItemViewPopup.h"
#include "masterdata/event/BingoDataBase.h"
#include "masterdata/event/EventDataBase.h"
#include "ui/dialogs/WindowPlayerRankupPage.h"
#include "ui/pages/WindowPage.h"
#include "ui/pages/WindowPageHelp.h"

namespace {

using TourOutcome = RoadDriver::Outcome;

// Frames the home scene must stay quiet (no arrival popup, no call open) before its arrival is over.
constexpr int kTourQuietFrames = 300;
// Frames given to a popup to start closing after a touch, before it is touched again.
constexpr int kTourTouchPause = 30;
// Where the home screen opens the own profile and its pages.
constexpr int kTourProfileOrder = 1100;
constexpr int kTourPageOrder = 500;
// Frames a page must stay open, with no call open, before the tour takes it as shown.
constexpr int kTourSettleFrames = 30;

bool TourHomeAtRest() {
  engine::Ref<HomeScene> home = HomeScene::Current();
  return home != nullptr && home->GetStateManager() != nullptr && !home->GetStateManager()->IsChanging() &&
         home->GetStateManager()->GetNowState() == eHomeStateData::Home;
}

bool TourIsArrivalPopup(const engine::Ref<WindowPage>& page) {
  return engine::RefCast<WindowPageRewardItemViewBase>(page) != nullptr ||
         engine::RefCast<WindowPageExpiredItemViewPopup>(page) != nullptr ||
         engine::RefCast<WindowAnnounceImagePopup>(page) != nullptr ||
         engine::RefCast<WindowPlayerRankupPage>(page) != nullptr || engine::RefCast<WindowPageHelp>(page) != nullptr;
}

// The first pressable button under the page whose name says it closes the page.
std::string TourCloseButtonOf(const engine::Ref<WindowPage>& page) {
  const std::string head = page->gameObject()->name() + "/";
  for (const std::string& path : engine::ButtonPress::PressablePaths()) {
    const auto at = path.find(head);
    if (at == std::string::npos || (at > 0 && path[at - 1] != '/')) continue;
    const std::string last = path.substr(path.rfind('/') + 1);
    if (last == "CloseButton" || last == "Close" || last == "OkButton" || last == "Skip") return path;
  }
  return {};
}

// The home scene's entry popups closed as a player closes them, one touch at a time.
class TourArrival {
 public:
  TourArrival(std::function<bool()> homeShown, std::function<void(const std::string&)> echo)
      : m_homeShown(std::move(homeShown)), m_echo(std::move(echo)) {}

  TourOutcome Step(std::string* why) {
    if (!m_homeShown() || !TourHomeAtRest()) {
      *why = "the home scene is not at rest";
      m_quiet = 0;
      return TourOutcome::Wait;
    }
    if (m_pause > 0) {
      --m_pause;
      return TourOutcome::Wait;
    }
    for (const engine::Ref<WindowPage>& page : engine::FindObjectsOfType<WindowPage>()) {
      if (page == nullptr || !TourIsArrivalPopup(page)) continue;
      m_quiet = 0;
      const std::string name = page->gameObject()->name();
      if (page->IsOpening() || page->IsStartClosing() || page->IsClosing()) {
        *why = name + " is opening or closing";
        return TourOutcome::Wait;
      }
      const std::string button = TourCloseButtonOf(page);
      // Without a button of its own the page closes by a touch beside it, which the back key stands for.
      if (!button.empty()) {
        engine::ButtonPress::Press(button);
      } else {
        engine::Input::TapKey(engine::KeyCode::Escape);
      }
      m_echo("arrival: closed " + name + (button.empty() ? " with the back key" : " with " + button));
      m_pause = kTourTouchPause;
      *why = name + " stays open";
      return TourOutcome::Wait;
    }
    if (engine::net::HttpOpenCalls() > 0) {
      m_quiet = 0;
      *why = "a call is open";
      return TourOutcome::Wait;
    }
    if (++m_quiet < kTourQuietFrames) {
      *why = "the home scene may open another popup";
      return TourOutcome::Wait;
    }
    m_quiet = 0;
    return TourOutcome::Done;
  }

 private:
  std::function<bool()> m_homeShown;
  std::function<void(const std::string&)> m_echo;
  int m_quiet = 0;
  int m_pause = 0;
};

// A screen of the home hub opened through its entry point, as the hub's button would.
TourOutcome TourOpen(const std::string& argument, const std::function<bool()>& homeShown, std::string* why) {
  if (!homeShown() || !TourHomeAtRest()) {
    *why = "the home scene is not at rest";
    return TourOutcome::Wait;
  }
  engine::Ref<HomeStateController> home =
      engine::RefCast<HomeStateController>(HomeScene::Current()->GetStateManager()->NowStateController());
  if (home == nullptr) {
    *why = "no home state";
    return TourOutcome::Wait;
  }
  const auto space = argument.find(' ');
  const std::string what = argument.substr(0, space);
  const std::string option = space == std::string::npos ? std::string() : argument.substr(space + 1);
  using AddState = HomeStateController::AddState;
  auto added = [](AddState state) {
    HomeScene::ChangeHomeState(std::make_shared<HomeStateController::StateCmd>(state));
    return TourOutcome::Done;
  };
  if (what == "presents") {
    home->OnPresentButton();
    return TourOutcome::Done;
  }
  if (what == "news") {
    home->OnNoticeButton();
    return TourOutcome::Done;
  }
  if (what == "menu") {
    HomeScene::ChangeHomeState(std::make_shared<OtherStateCmd>(OtherStateCmd::MainState::SubMenu, false, nullptr));
    return TourOutcome::Done;
  }
  if (what == "profile") {
    // The own profile, as the home screen's profile button opens it.
    const std::shared_ptr<UserData>& user = UserData::Instance();
    const std::string nickname =
        user != nullptr && user->MetaData != nullptr ? user->MetaData->Nickname.value_or("") : std::string();
    MyProfilePage::Open(nickname, kTourProfileOrder, nullptr);
    return TourOutcome::Done;
  }
  if (what == "friends") return added(AddState::OpenFriend);
  if (what == "boardgame") return added(AddState::OpenSugoroku);
  if (what == "missions") {
    HomeScene::ChangeHomeState(std::make_shared<MissionStateCmd>());
    return TourOutcome::Done;
  }
  if (what == "story") {
    HomeScene::Current()->ChangeState(eHomeStateData::Story);
    return TourOutcome::Done;
  }
  if (what == "bingo") {
    std::shared_ptr<const BingoData> bingo = BingoDataBase::Instance()->GetIsSessionBingoData(true);
    if (bingo == nullptr) {
      *why = "no bingo runs for the home screen";
      return TourOutcome::Fail;
    }
    BingoUtil::OpenPage(bingo, kTourPageOrder);
    return TourOutcome::Done;
  }
  if (what == "bonuspass") {
    const int passId = std::atoi(option.c_str());
    if (passId <= 0) {
      *why = "open bonuspass takes the pass id";
      return TourOutcome::Fail;
    }
    BonusPassPage::Open(passId, kTourPageOrder);
    return TourOutcome::Done;
  }
  if (what == "portal") {
    const cEventData* event = EventDataBase::Instance()->GetEventDataFromTag(option);
    if (event == nullptr) {
      *why = "no event of the tag \"" + option + "\"";
      return TourOutcome::Fail;
    }
    auto cmd = std::make_shared<QuestStateCmd>(eQuestCategory::Event);
    cmd->Option = event->tag;
    HomeScene::ChangeHomeState(cmd);
    return TourOutcome::Done;
  }
  *why = "no screen \"" + what + "\" to open";
  return TourOutcome::Fail;
}

}  // namespace

const char* RoadTour::Script() {
  return R"(# Every menu and sub-menu of the home hub, opened once and closed again, back home each time.
stage title
title
stage home
home
loginbonus
arrival
stage missions
open missions
home Mission
shown Mission(Clone)
press Footer/ButtonHome
home
stage presents
open presents
shown Present_List(Clone)
press Present_List(Clone)/Ok
gone Present_List(Clone)
home
stage bingo
open bingo
shown Menu_Bingo(Clone)
back
gone Menu_Bingo(Clone)
home
stage bonuspass
open bonuspass 9811
shown BonusPassPage(Clone)
back
gone BonusPassPage(Clone)
home
stage story
open story
home Story
shown Story_Character(Clone)
press Footer/ButtonHome
home
stage friends
open friends
shown Menu_Friend(Clone)
back
gone Menu_Friend(Clone)
home
stage profile
open profile
shown Menu_My_Profile(Clone)
back
gone Menu_My_Profile(Clone)
home
stage options
open menu
home Menu
press Menu_Sub_Menu/Window/VolumeButton
shown Menu_Option(Clone)
back
gone Menu_Option(Clone)
home Menu
press Footer/ButtonHome
home
stage items
open menu
home Menu
press Menu_Sub_Menu/Window/ItemButton
shown Menu_Item_Main(Clone)
item.select lootbox_normal_box
shown ItemUseDetails(Clone)
press ItemUseDetails(Clone)/Window/UseButton
gone ItemUseDetails(Clone)
shown RewardItemViewPopup(Clone)
press UICanvasPopupTop/CanvasManagerContent/Page/Panel_Bg
gone RewardItemViewPopup(Clone)
back
gone Menu_Item_Main(Clone)
home Menu
press Footer/ButtonHome
home
stage gallery
open menu
home Menu
press Menu_Sub_Menu/Window/GalleryButton
shown Menu_Gallery(Clone)
back
gone Menu_Gallery(Clone)
home Menu
press Footer/ButtonHome
home
stage movies
open menu
home Menu
press Menu_Sub_Menu/Window/MovieButton
shown MovieLinkPopup(Clone)
back
gone MovieLinkPopup(Clone)
home Menu
press Footer/ButtonHome
home
stage news
open news
shown News_List(Clone)
press News_List(Clone)/CloseButton
gone News_List(Clone)
home
stage portal
open portal portal_sample
home Quest
press Common_MessagePopup/Window/OkButton
gone Common_MessagePopup(Clone)
shown event_portal(Clone)
press Footer/ButtonHome
home
stage boardgame
open boardgame
shown Sugoroku_StageSelect(Clone)
back
gone Sugoroku_StageSelect(Clone)
home
)";
}

void RoadTour::Install(RoadDriver& driver, std::function<bool()> homeShown, std::function<void(const std::string&)> echo) {
  auto arrival = std::make_shared<TourArrival>(homeShown, echo);
  // The home scene's entry popups of the day (rewards, expiring lots, announcements, helps),
  // each closed by its own button or a touch beside it; done once the home scene stays quiet.
  driver.AddOperation("arrival", [arrival](const std::string&, std::string* why) { return arrival->Step(why); });
  // A screen of the home hub by name (presents, news, profile, friends, boardgame, missions,
  // story, bingo, bonuspass ID, portal TAG), opened through its entry point once Home is at rest.
  driver.AddOperation("open",
                      [homeShown](const std::string& what, std::string* why) { return TourOpen(what, homeShown, why); });
  // An item of the item page's grid, by its icon's file name ("lootbox_normal_box"), tapped as
  // its icon is: the page opens what the item does (its use popup, its exchange, its quests).
  driver.AddOperation("item.select", [](const std::string& name, std::string* why) {
    engine::Ref<OtherItemPage> page = engine::FindObjectOfType<OtherItemPage>();
    if (page == nullptr || page->IsOpening() || page->IsStartClosing()) {
      *why = "no item page is shown";
      return TourOutcome::Wait;
    }
    const std::string tail = "/" + name + ".png";
    for (const OtherItemPage::IconPtr& icon : page->ShownIcons()) {
      const std::string path = icon != nullptr ? icon->IconPath() : std::string();
      if (path.size() < tail.size() || path.compare(path.size() - tail.size(), tail.size(), tail) != 0) continue;
      page->OnIconSelect(icon);
      return TourOutcome::Done;
    }
    *why = "the item page shows no " + name + " among " + std::to_string(page->ShownIcons().size()) + " icons";
    return TourOutcome::Wait;
  });
  // N frames let pass (a help for those who write scripts: what a screen shows after a while).
  auto waited = std::make_shared<int>(0);
  driver.AddOperation("frames", [waited](const std::string& count, std::string* why) {
    if (++*waited < std::atoi(count.c_str())) {
      *why = "letting " + count + " frames pass";
      return TourOutcome::Wait;
    }
    *waited = 0;
    return TourOutcome::Done;
  });
  // A page open and settled: an active object of that name or path, whose page (when it is one)
  // has finished opening, with no call open, for a few frames in a row.
  auto settled = std::make_shared<int>(0);
  driver.AddOperation("shown", [settled](const std::string& name, std::string* why) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Find(name);
    engine::Ref<WindowPage> page = object != nullptr ? object->GetComponent<WindowPage>() : nullptr;
    if (object == nullptr || !object->activeInHierarchy()) {
      *why = name + " is not shown";
    } else if (page != nullptr && (page->IsOpening() || page->IsStartClosing())) {
      *why = name + " is opening or closing";
    } else if (engine::net::HttpOpenCalls() > 0) {
      *why = name + " waits for a call";
    } else if (++*settled >= kTourSettleFrames) {
      *settled = 0;
      return TourOutcome::Done;
    } else {
      *why = name + " is settling";
      return TourOutcome::Wait;
    }
    *settled = 0;
    return TourOutcome::Wait;
  });
}
