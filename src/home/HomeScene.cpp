/*
 * Builds the home scene's header, footer and canvases in code, brings up one screen controller per
 * home state and routes requests to change state. The late start sets the order: background and
 * loader first, then header and footer setup, then the controllers, then the first state, and only
 * after that are header and footer shown. A request made while another scene is up is kept in a
 * static and taken by the next late start. Back key and a failed first entry both end in the same
 * prompt to return to the title.
 */
#include "home/HomeScene.h"

#include <utility>

#include "account/mirror/UserData.h"
#include "boot/CanvasManager.h"
#include "boot/MenuBackground.h"
#include "boot/SceneChanger.h"
#include "boot/SceneServices.h"
#include "boot/jumps/StateCommandKinds.h"
#include "boot/title/TitleAccountSummary.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/screen/CanvasOrderController.h"
#include "home/HomeEntryNeighbours.h"
#include "home/HomeStateController.h"
#include "home/ShowHideTriggers.h"
#include "home/cFooter.h"
#include "home/cHeader.h"
#include "home/open/IShopPages.h"
#include "home/states/DeckStateCmd.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// Kept outside the scene object because these values must outlive it: the pending command is
// written before a HomeScene exists, and the listeners can be set ahead of the arrival. Moving
// them into the scene would lose them on every scene change.
struct HomeStatics {
  WindowStateManager::Cmd backHomeData;
  std::function<void(const std::string&)> shown;
  std::function<void(const std::string&)> arrival;
  bool arrived = false;
};

HomeStatics& Statics() { return engine::ResettableStatic<HomeStatics>(); }

// The states that get a screen, in loading order. The order also decides how the screens stack,
// since each loaded one gets a higher canvas order than the one before. Story and Mission are here
// although the footer has no button for them.
const eHomeStateData kStates[] = {eHomeStateData::Home,  eHomeStateData::Unit,    eHomeStateData::Story,
                                  eHomeStateData::Quest, eHomeStateData::Gacha,   eHomeStateData::Shop,
                                  eHomeStateData::Menu,  eHomeStateData::Mission, eHomeStateData::Deck};

// The footer's buttons, in screen order.
const eHomeStateData kFooterButtons[] = {eHomeStateData::Home,  eHomeStateData::Unit,  eHomeStateData::Deck,
                                         eHomeStateData::Quest, eHomeStateData::Gacha, eHomeStateData::Shop,
                                         eHomeStateData::Menu};

engine::Ref<engine::Text> Label(const std::string& name, engine::Transform* parent) {
  return engine::GameObject::Create(name, parent)->AddComponent<engine::Text>();
}

}  // namespace

// Creates the object tree and hands each piece to the field of the header, footer or scene that
// uses it. Nothing is loaded or filled with player data here. Header and footer are left inactive;
// ActLateStart sets them up and switches them on once a first state has been entered.
void HomeScene::BuildScreen(engine::Ref<HomeScene> scene) {
  engine::Transform* root = scene->transform();
  engine::Ref<engine::GameObject> headerObj = engine::GameObject::Create("Header", root);
  engine::Ref<cHeader> header = headerObj->AddComponent<cHeader>();
  engine::Ref<engine::GameObject> playerZone = engine::GameObject::Create("PlayerZone", headerObj->transform());
  header->m_motionHeaderPlayerZone = playerZone->AddComponent<MotionObject>();
  header->m_userName = Label("UserName", playerZone->transform());
  header->m_userLevel = Label("UserLevel", playerZone->transform());
  header->m_expBar = engine::GameObject::Create("ExpBar", playerZone->transform())->AddComponent<engine::Slider>();
  header->m_expBar->SetMaxValue(100.f);
  engine::Ref<engine::GameObject> stamina = engine::GameObject::Create("Stamina", playerZone->transform());
  header->m_stamina = stamina->AddComponent<CostViewDivWithSlider>();
  header->m_stamina->m_before = Label("Now", stamina->transform());
  header->m_stamina->m_after = Label("Max", stamina->transform());
  header->m_stamina->m_slider = stamina->AddComponent<engine::Slider>();
  // Gold and stone views have the same shape, so the loop goes over pointers to the two header
  // fields and fills each through its pointer.
  for (auto [field, name] : {std::pair{&header->m_gold, "Gold"}, std::pair{&header->m_stone, "Stone"}}) {
    engine::Ref<engine::GameObject> view = engine::GameObject::Create(name, playerZone->transform());
    *field = view->AddComponent<CostView>();
    (*field)->m_before = Label("Count", view->transform());
  }
  header->m_staminaTimer = engine::GameObject::Create("StaminaTimer", playerZone->transform());
  header->m_staminaTimerNext = Label("Next", header->m_staminaTimer->transform());
  header->m_staminaTimerMax = Label("Full", header->m_staminaTimer->transform());
  header->m_staminaTimer->SetActive(false);
  // The zones listed here are the header's parts for hiding the UI. The simple zone is added
  // further down, once it exists; a new zone that is left out would not be in that list.
  header->m_hideUIObjects = {playerZone};
  engine::Ref<engine::GameObject> simpleZone = engine::GameObject::Create("SimpleZone", headerObj->transform());
  header->m_simpleZone = simpleZone->AddComponent<MotionObject>();
  header->m_simpleHeader = simpleZone->AddComponent<cHeaderSimple>();
  struct SimpleView {
    int flag;
    const char* name;
  };
  // Each simple view is registered under its flag and starts inactive, so none is on display until
  // the header turns it on.
  for (const SimpleView& v : {SimpleView{cHeader::SimpleUserLevel, "Level"}, SimpleView{cHeader::SimpleStamina, "Stamina"},
                              SimpleView{cHeader::SimpleGold, "Gold"}, SimpleView{cHeader::SimpleStone, "Stone"}}) {
    engine::Ref<engine::GameObject> view = engine::GameObject::Create(v.name, simpleZone->transform());
    view->SetActive(false);
    header->m_simpleHeader->AddViewSet(v.flag, view);
  }
  header->m_simpleHeader->SetAdvanceViewAnchor(
      engine::GameObject::Create("AdvanceView", simpleZone->transform())->transform());
  header->m_hideUIObjects.push_back(simpleZone);
  headerObj->SetActive(false);
  scene->m_header = header;

  engine::Ref<engine::GameObject> footerObj = engine::GameObject::Create("Footer", root);
  engine::Ref<cFooter> footer = footerObj->AddComponent<cFooter>();
  engine::Ref<engine::Animator> footerAnimator = footerObj->AddComponent<engine::Animator>();
  // The animator gets its controller before the footer receives it, so the footer never holds an
  // animator without its show and hide triggers.
  footerAnimator->SetController(ShowHideTriggers::Controller());
  footer->SetAnimation(footerAnimator);
  for (eHomeStateData state : kFooterButtons) {
    engine::Ref<engine::GameObject> buttonObj =
        engine::GameObject::Create("Button" + MenuBackground::StateName(state), footerObj->transform());
    engine::Ref<engine::Button> button = buttonObj->AddComponent<engine::Button>();
    // This image is the button's selection light. Describe reads its alpha to tell which button is
    // lit.
    engine::Ref<engine::GameObject> effect = engine::GameObject::Create("Selected", buttonObj->transform());
    effect->AddComponent<engine::Image>();
    footer->AddFooterObject(cFooter::cFooterObject(state, button, ImageDrawObject::Create(effect)));
  }
  engine::Ref<engine::GameObject> mission = engine::GameObject::Create("MissionAttention", footerObj->transform());
  mission->SetActive(false);
  footer->SetMissionAttentionObject(mission);
  engine::Ref<engine::GameObject> shop = engine::GameObject::Create("ShopAttention", footerObj->transform());
  shop->SetActive(false);
  footer->SetShopAttentionObject(shop->transform());
  footerObj->SetActive(false);
  scene->m_footer = footer;

  // Both common canvases get their sorting order only in ActLateStart. The last object is the
  // parent under which InitWindowController places the state screens.
  scene->m_CommonCanvas = engine::GameObject::Create("CommonCanvas", root)->AddComponent<engine::Canvas>();
  scene->m_FrontCommonCanvas = engine::GameObject::Create("FrontCommonCanvas", root)->AddComponent<engine::Canvas>();
  scene->m_windowStateParent = engine::GameObject::Create("WindowStateParent", root)->transform();
}

namespace {

// Returns a plain pointer that does not keep the service alive, and null when none is bound. Use
// it at once and check it, as OnFooterSelect does; do not store it.
IHomeEntryNeighbours* Neighbours() { return ServiceLocator::Find<IHomeEntryNeighbours>().get(); }

}  // namespace

// Only registers the builder under the scene's name. The HomeScene object and its screen are made
// when that scene is loaded.
void HomeScene::RegisterScene() {
  engine::SceneManager::RegisterScene(SceneTypeExpand::GetSceneName(SceneType::Home), [](engine::Scene) {
    engine::Ref<HomeScene> scene = engine::GameObject::Create("HomeScene")->AddComponent<HomeScene>();
    BuildScreen(scene);
  });
}

// Gives null without a scene changer and also when the current scene is of another type, so
// callers can use it as the test for being at home.
engine::Ref<HomeScene> HomeScene::Current() {
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  if (changer == nullptr) return nullptr;
  return engine::RefCast<HomeScene>(changer->GetNowScene());
}

WindowStateManager::Cmd& HomeScene::BackHomeData() { return Statics().backHomeData; }

void HomeScene::SetArrivalListener(std::function<void(const std::string&)> listener) {
  Statics().arrival = std::move(listener);
}

bool HomeScene::Arrived() { return Statics().arrived; }

engine::Routine HomeScene::ActStart() {
  // Set before the listener is called, so a listener that asks Arrived() already gets true.
  // Nothing in this file sets it back to false.
  Statics().arrived = true;
  const std::string summary = TitleAccountSummary::Text();
  engine::Debug::Log("home: arrived; " + summary);
  if (Statics().arrival) Statics().arrival(summary);
  // Gives up one step. It also makes the function a coroutine, which the Routine return type
  // needs.
  co_yield nullptr;
}

void HomeScene::SetShownListener(std::function<void(const std::string&)> listener) { Statics().shown = std::move(listener); }

// At home the command goes straight to the state manager. From any other scene it is stored first
// and the move started afterwards, so that the new scene finds it. There is a single slot: a
// second call before home has taken the first replaces it. Without a scene changer the command
// stays stored and an error is logged.
void HomeScene::ChangeHomeState(WindowStateManager::Cmd stateCmd) {
  if (engine::Ref<HomeScene> scene = Current()) {
    scene->CallChangeStateOfManager(stateCmd);
    return;
  }
  BackHomeData() = std::move(stateCmd);
  if (engine::Ref<SceneChanger> changer = SceneChanger::Instance()) {
    changer->MoveScene(SceneType::Home, std::nullopt);
  } else {
    engine::Debug::LogError("home: no scene changer to move home");
  }
}

// The command used when a state is chosen without further details, as by a footer button. States
// not listed, Menu among them, give null, which ChangeState passes over without doing anything. A
// new state needs a case here before ChangeState can enter it.
WindowStateManager::Cmd HomeScene::DefaultCommand(eHomeStateData state) {
  switch (state) {
    case eHomeStateData::Home: return std::make_shared<HomeStateController::StateCmd>();
    case eHomeStateData::Unit: return std::make_shared<UnitStateCmd>();
    case eHomeStateData::Story: return std::make_shared<StoryStateCmd>();
    case eHomeStateData::Quest: return std::make_shared<QuestStateCmd>(0, false);
    case eHomeStateData::Gacha: return std::make_shared<GachaStateCmd>("");
    case eHomeStateData::Shop: return std::make_shared<ShopStateCmd>();
    case eHomeStateData::Mission: return std::make_shared<MissionStateCmd>();
    case eHomeStateData::Deck: return std::make_shared<DeckStateCmd>();
    default: return nullptr;
  }
}

void HomeScene::ChangeState(eHomeStateData state) {
  WindowStateManager::Cmd cmd = DefaultCommand(state);
  if (cmd != nullptr) CallChangeStateOfManager(cmd);
}

void HomeScene::CallChangeStateOfManager(const WindowStateManager::Cmd& stateData) {
  if (GetStateManager() != nullptr) GetStateManager()->ChangeState(stateData);
}

void HomeScene::ActCallStringFunction(const WindowStateManager::Cmd& stateData) { CallChangeStateOfManager(stateData); }

// The profile is an added action of the Home command, so the request goes through the Home state
// whichever state is current.
void HomeScene::OpenProfile() {
  CallChangeStateOfManager(std::make_shared<HomeStateController::StateCmd>(HomeStateController::AddState::OpenProfile));
}

// Goes through the base class of whatever scene is current, so unlike OpenProfile it is not tied
// to this scene object. Without a changer or a scene nothing happens.
void HomeScene::OpenFriend() {
  if (engine::Ref<SceneChanger> changer = SceneChanger::Instance()) {
    if (engine::Ref<BaseScene> scene = changer->GetNowScene()) {
      scene->ChangeState(std::make_shared<OtherStateCmd>(OtherStateCmd::MainState::Friend, false, nullptr));
    }
  }
}

void HomeScene::OpenStaminaPlus() {
  if (auto shop = ServiceLocator::Find<IShopPages>()) shop->OpenStaminaPurchase(StaminaRecoverySortingOrder);
}

// The stone page is opened with the scene's currently active layer order, whereas the stamina
// purchase above uses a fixed one. Both do nothing while no shop service is bound.
void HomeScene::OpenStonePlus() {
  if (auto shop = ServiceLocator::Find<IShopPages>()) shop->OpenStonePage(GetActiveOrderInLayer());
}

// For Home an overlay page is closed first, because changing the state alone does not close it.
// The state change follows in every case, also when no neighbours are bound.
void HomeScene::OnFooterSelect(eHomeStateData state) {
  if (state == eHomeStateData::Home) {
    if (IHomeEntryNeighbours* neighbours = Neighbours()) neighbours->CloseOverlayPageForHome();
  }
  ChangeState(state);
}

// Asks for the loader anew on each step, since it can disappear during the wait; no loader counts
// as idle. When nothing is loading it ends without giving up a step.
engine::Routine HomeScene::WaitLoaderIdle() {
  while (true) {
    engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
    if (loader == nullptr || !loader->IsLoading()) co_return;
    co_yield nullptr;
  }
}

engine::Routine HomeScene::ActLateStart() {
  // The scene can be destroyed during any of the waits below. This reference then compares equal
  // to null, so it is checked after each wait before a member is touched; a new wait needs the
  // same check.
  engine::Ref<HomeScene> self(this);
  // 1. The menu background moves under the bottom canvas.
  if (engine::Ref<engine::Transform> main = GetUICanvas(UICanvasType::Main)) {
    if (engine::Transform* back = main->Find("MenuBack")) {
      // The state manager is told about the background whether or not a bottom canvas exists.
      // Without one the background stays under the main canvas.
      GetStateManager()->SetBgParent(engine::Ref<engine::Transform>(back));
      if (engine::Ref<engine::Transform> bottom = GetUICanvas(UICanvasType::Bottom)) back->SetParent(bottom.get(), false);
    }
  }
  co_yield WaitLoaderIdle();
  if (self == nullptr) co_return;
  // 3.
  if (m_footer != nullptr) {
    // The footer keeps this callback, so it holds the scene by reference and checks it on each
    // press instead of capturing the bare pointer.
    m_footer->Setup([self](eHomeStateData state) {
      if (self != nullptr) self->OnFooterSelect(state);
    });
  }
  if (m_header != nullptr) m_header->Setup();
  // 4. Fills the loader's stock only.
  engine::Routine simpleButton = SceneServices::Resources().LoadTemplateAsync(SimpleButtonPath, nullptr);
  co_yield std::move(simpleButton);
  if (self == nullptr) co_return;
  // 5.
  co_yield InitWindowController(self);
  if (self == nullptr) co_return;
  // 6.
  co_yield WaitLoaderIdle();
  if (self == nullptr) co_return;
  // Taking the command also empties the slot. If another scene asked for Gacha, this entry opens
  // Gacha, and the next entry without a request finds null and opens Home. Reading without
  // clearing would reopen Gacha each time.
  WindowStateManager::Cmd first = std::exchange(BackHomeData(), nullptr);
  EnterFirstState(first != nullptr ? first : DefaultCommand(eHomeStateData::Home));
  // 7.
  co_yield WaitLoaderIdle();
  if (self == nullptr) co_return;
  // Runs after the loader has become idle again, so the work the first state started is loaded
  // before header and footer appear over it.
  if (m_CommonCanvas != nullptr) m_CommonCanvas->SetSortingOrder(CommonCanvasOrder);
  if (m_FrontCommonCanvas != nullptr) m_FrontCommonCanvas->SetSortingOrder(CommonCanvasOrder);
  if (m_footer != nullptr) {
    m_footer->gameObject()->SetActive(true);
    m_footer->SetMissionAttention();
  }
  if (m_header != nullptr) m_header->gameObject()->SetActive(true);
  // 8.
  while (self != nullptr && self->GetStateManager()->IsChanging()) co_yield nullptr;
  if (self == nullptr || !Statics().shown) co_return;
  // The footer's light fades in over a few steps; what is shown is told once it has.
  for (int i = 0; i <= cFooter::LightUpSteps && self != nullptr; ++i) co_yield nullptr;
  if (self != nullptr) Statics().shown(self->Describe());
}

void HomeScene::EnterFirstState(WindowStateManager::Cmd cmd) {
  const std::shared_ptr<WindowStateManager>& manager = GetStateManager();
  manager->ChangeState(cmd);
  // Runs the manager's update at once instead of waiting for the next tick, so the lines below can
  // already tell whether the change was taken up.
  manager->ActFixedUpdate();
  // A change in progress or any state other than None counts as success. Still None with no change
  // running means that the command was refused.
  if (manager->IsChanging() || manager->GetNowState() != eHomeStateData::None) return;
  // Refused (partial maintenance) or a state without a controller: an empty screen would take
  // no input, so Home is entered instead; with Home refused too the player is offered the title.
  if (cmd != nullptr && cmd->State != eHomeStateData::Home) {
    engine::Debug::LogWarning("home: the state " + MenuBackground::StateName(cmd->State) +
                              " could not be entered; Home is shown instead");
    manager->ChangeState(DefaultCommand(eHomeStateData::Home));
    manager->ActFixedUpdate();
    if (manager->IsChanging() || manager->GetNowState() != eHomeStateData::None) return;
  }
  engine::Debug::LogWarning("home: no home state could be entered");
  OpenBackToTitlePrompt();
}

// Loads the screens one after another and registers each that has a controller. A screen that is
// missing or has no controller is logged and skipped, so the rest of home still works. Static,
// with the scene passed as a reference, because the scene may go away during a load. The old
// canvas list is cleared first so that it holds only the screens made here.
engine::Routine HomeScene::InitWindowController(engine::Ref<HomeScene> self) {
  if (self == nullptr) co_return;
  int order = FirstStateCanvasOrder;
  self->ClearStateCanvases();
  for (eHomeStateData state : kStates) {
    // The result slot is shared with the callback, so it stays valid even if the load answers
    // after this routine has ended.
    auto loaded = std::make_shared<std::shared_ptr<engine::Template>>();
    engine::Routine load = SceneServices::Resources().LoadTemplateAsync(
        cHomeStateDataExpand::GetWindowStatePrefabPath(state),
        [loaded](std::shared_ptr<engine::Template> t) { *loaded = std::move(t); });
    co_yield std::move(load);
    if (self == nullptr) co_return;
    if (*loaded == nullptr) {
      engine::Debug::LogError("home: the screen of the state " + MenuBackground::StateName(state) + " is missing");
      continue;
    }
    engine::Ref<engine::GameObject> obj = (*loaded)->Instantiate(self->m_windowStateParent.get());
    engine::Ref<WindowStateController> controller = obj != nullptr ? obj->GetComponent<WindowStateController>() : nullptr;
    if (controller == nullptr) {
      engine::Debug::LogError("home: the screen of the state " + MenuBackground::StateName(state) + " has no controller");
      // The object was already placed under the screen parent; without this it would remain there
      // with no controller to run it.
      if (obj != nullptr) engine::Destroy(obj.get());
      continue;
    }
    engine::Ref<engine::Canvas> canvas = obj->GetComponent<engine::Canvas>();
    if (canvas == nullptr) canvas = obj->AddComponent<engine::Canvas>();
    if (obj->GetComponent<engine::GraphicRaycaster>() == nullptr) obj->AddComponent<engine::GraphicRaycaster>();
    // Started but not waited for, so the next screen loads while this canvas is still being
    // prepared. The order is passed by value and is not affected by the increment below.
    CanvasManager::RunHosted(InitCanvas(canvas, order));
    self->AddStateCanvas(canvas);
    // Reached only for a screen that was kept, so a skipped one leaves no gap. If Home loads and
    // Unit is missing, Story gets the first order plus one increment, not two.
    order += WindowStateControllerCanvasOrderIncrement;
    self->GetStateManager()->RegisterState(state, controller);
  }
}

// Switches the canvas on, sets its sorting and switches it off again. The sorting is written only
// after an end of frame at which the canvas is enabled and active in the hierarchy; while a parent
// is inactive it keeps waiting. If the canvas is destroyed meanwhile, the routine just ends.
engine::Routine HomeScene::InitCanvas(engine::Ref<engine::Canvas> canvas, int order) {
  if (canvas == nullptr) co_return;
  canvas->gameObject()->SetActive(true);
  while (true) {
    co_yield engine::WaitForEndOfFrame{};
    if (canvas == nullptr) co_return;
    if (canvas->gameObject()->activeInHierarchy() && canvas->enabled()) break;
  }
  // The override is switched on before the order, so that the canvas is sorted by its own order
  // and not by that of a parent canvas.
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(order);
  // The controller stays inactive until its state is entered.
  canvas->gameObject()->SetActive(false);
}

// Drops what home has loaded: the general loader's stock, which also took in the button template
// from the late start, and the menu's character resources.
void HomeScene::ActClose() {
  if (engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance()) loader->Clear();
  SceneServices::MenuState().ClearCharacterResources();
}

// Offers the back key in order of what lies on top: overlay scene, then open pages, then the title
// prompt. False is returned only for the overlay case, to say that home did not use the key.
bool HomeScene::ActOnBackFunction() {
  // A story scene over home handles its own back key.
  if (engine::Ref<SceneChanger> changer = SceneChanger::Instance(); changer != nullptr && changer->OverlayCount() > 0) {
    return false;
  }
  if (engine::Ref<WindowPageManager> pages = WindowPageManager::Instance(); pages != nullptr && pages->BackAction()) {
    return true;
  }
  OpenBackToTitlePrompt();
  return true;
}

void HomeScene::OpenBackToTitlePrompt() {
  engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
  // Any open message popup blocks the prompt, so pressing back repeatedly does not stack a second
  // one.
  if (pages != nullptr && pages->FindPageType<WindowMessagePopup>() != nullptr) return;
  WindowMessagePopupManager::BaseYesNoWindow(
      BackToTitleSortingOrder, cMessageExpand::GetMessage(eMessage::COMMON_HOME_APP_TITLE),
      cMessageExpand::GetMessage(eMessage::COMMON_BUTTON_YES).message(),
      cMessageExpand::GetMessage(eMessage::COMMON_BUTTON_NO).message(),
      [] {
        // Only the yes button leads anywhere; the other callbacks are null, so no leaves the
        // player where they were.
        if (engine::Ref<SceneChanger> changer = SceneChanger::Instance()) changer->MoveScene(SceneType::Title, std::nullopt);
      },
      nullptr, nullptr);
}

// Hides header and footer right away and hands back one function that shows both again. Either
// part may be absent or may return an empty function, so each is checked when the combined
// function runs. It owns copies of both and does not refer to the scene itself.
void HomeScene::ActHideUI(std::function<void()>& showUIFunction) {
  std::function<void()> showHeader = m_header != nullptr ? m_header->HideUI() : nullptr;
  std::function<void()> showFooter = m_footer != nullptr ? m_footer->HideUI() : nullptr;
  showUIFunction = [showHeader, showFooter] {
    if (showHeader) showHeader();
    if (showFooter) showFooter();
  };
}

// Puts what the screen shows into one line for the shown listener, reading the label texts and not
// the user data, so the line reflects what the player sees. Its pattern is: state, header name and
// level, stamina now/max with its two timers, gold, stones, the footer buttons and the home unit.
// Parts that do not exist are left out.
std::string HomeScene::Describe() const {
  std::string text = "home: state " + MenuBackground::StateName(GetNowState());
  if (m_header != nullptr) {
    // A missing label reads as an empty text, so the line keeps its shape even when a label was
    // not built.
    auto label = [](const engine::Ref<engine::Text>& t) { return t != nullptr ? t->text() : std::string(); };
    text += "; header \"" + label(m_header->m_userName) + "\" level " + label(m_header->m_userLevel);
    if (m_header->m_stamina != nullptr) {
      text += ", stamina " + label(m_header->m_stamina->m_before) + "/" + label(m_header->m_stamina->m_after);
    }
    text += " (next " + label(m_header->m_staminaTimerNext) + ", full " + label(m_header->m_staminaTimerMax) + ")";
    if (m_header->m_gold != nullptr) text += ", gold " + label(m_header->m_gold->m_before);
    if (m_header->m_stone != nullptr) text += ", stones " + label(m_header->m_stone->m_before);
  }
  if (m_footer != nullptr) {
    text += "; footer";
    for (const auto& object : m_footer->FooterObjects()) {
      // A button counts as lit above half alpha and is marked with a star. During the fade the
      // selected one can still be below that, which is why the late start waits before calling
      // this.
      const bool lit = object.DrawObject() != nullptr && object.DrawObject()->CurrentColor().a > 0.5f;
      text += " " + MenuBackground::StateName(object.Category()) + (lit ? "*" : "");
    }
  }
  // The home unit is told by its inventory id, and the part is dropped while no user data is
  // loaded or no home unit is set.
  if (const auto& user = UserData::Instance(); user != nullptr && user->HomeUnitId() != nullptr) {
    text += "; home unit " + std::to_string(user->HomeUnitId()->InvId);
  }
  return text;
}
