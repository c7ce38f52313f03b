/*
 * Connects the battle scene to its managers, HUD views, camera and sound. SetupBattleHud loads the
 * views one after another, wires their callbacks to the scene's input, and hands them to the input
 * parts at the end; CloseBattleHud takes them down again. A view whose template is missing stays
 * null, and the methods that use it then do nothing, so the battle runs on without it. Entry
 * settings such as the replay blockers may arrive before the screen is loaded, so they are stored
 * and applied again once it is there.
 */
#include "battle/hud/BattleSceneParts.h"

#include <algorithm>
#include <utility>

#include "account/mirror/UserData.h"
#include "battle/core/cores/CoreManager.h"
#include "battle/core/cost/SortieCostManager.h"
#include "battle/core/music/InGameBgmController.h"
#include "battle/core/system/GameSystem.h"
#include "battle/core/timers/InGameTimerManager.h"
#include "battle/hud/actionview/PlayerActionView.h"
#include "battle/hud/bar/PlayerIcon.h"
#include "battle/hud/bar/PlayerIconScrollView.h"
#include "battle/hud/cutin/SpSkillCutin.h"
#include "battle/hud/grasp/CharacterGraspIcon.h"
#include "battle/hud/info/PlayerInfoZone.h"
#include "battle/hud/info/PlayerRangeView.h"
#include "battle/hud/input/BattleInputParts.h"
#include "battle/hud/relocation/CharacterMoveRouteView.h"
#include "battle/hud/target/MapZoomButtonsView.h"
#include "battle/hud/target/SortieDataView.h"
#include "battle/hud/target/TargetInfoZone.h"
#include "battle/hud/windows/BattlePauseWindows.h"
#include "battle/hud/windows/BattleTalentWindows.h"
#include "battle/scene/camera/CameraAdjuster.h"
#include "battle/scene/camera/ScrollCamera.h"
#include "battle/scene/end/BattleEndReport.h"
#include "battle/scene/entry/ISugorokuScene.h"
#include "battle/scene/game/GameScene.h"
#include "battle/scene/input/BattleInput.h"
#include "battle/scene/presentation/BattleStartPresentation.h"
#include "battle/scene/presentation/GameKillCounter.h"
#include "battle/scene/presentation/GameSceneScreen.h"
#include "battle/scene/presentation/TimelinePhaseMotion.h"
#include "battle/scene/talk/BattleCoverPage.h"
#include "battle/scene/talk/BattleTalkEvent.h"
#include "battle/scene/tutorial/GameTutorialManager.h"
#include "battle/scene/tutorial/TutorialInstructPlayer.h"
#include "battle/scene/tutorial/TutorialMessageWindow.h"
#include "battle/scene/utils/GameStatusPanel.h"
#include "battle/stage/grid/CollisionManager.h"
#include "battle/stage/map/MapCreateElement.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/stage/points/SummonPoint.h"
#include "battle/stage/weather/WeatherManager.h"
#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/fields/DamageFieldManager.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "battle/units/missiles/MissileManager.h"
#include "battle/units/players/Player.h"
#include "battle/units/players/PlayerManager.h"
#include "battle/units/tokens/TokenManager.h"
#include "boot/CanvasManager.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Button.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/draw/TimelineDrawObject.h"
#include "foundation/screen/UICanvasType.h"
#include "foundation/sound/BgmExpand.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/widgets/buttons/cToggleButtonBase.h"
#include "ui/pages/cPageTemplateLoader.h"

namespace {

constexpr const char* kPlayerInfoZonePath = "UI/Game/Game_PlayerInfoZone.prefab";
constexpr const char* kPlayerActionPath = "Battle/Btl_PlayerAction/Btl_PlayerAction.prefab";
constexpr const char* CoreLifeSceneDamagePath = "Battle/Btl_CoreLife_SceneDamage/Btl_CoreLife_SceneDamage.prefab";

// Gives null without a scene. LoadView takes a null parent as a request to leave the object where
// it was made.
engine::Transform* CanvasOf(UICanvasType type) {
  const engine::Ref<GameScene> scene = GameScene::Find();
  if (scene == nullptr) return nullptr;
  return scene->GetUICanvas(type).get();
}

// The header or footer bar of the scene, else the main canvas.
engine::Transform* BarOf(const char* path) {
  if (engine::Transform* top = CanvasOf(UICanvasType::Top)) {
    if (engine::Transform* bar = top->Find(path)) return bar;
  }
  return CanvasOf(UICanvasType::Main);
}

ScrollCamera* MapCamera() {
  engine::Camera* camera = engine::Camera::main();
  // Null when there is no main camera or when it does not scroll, so the zoom buttons test the
  // result.
  return camera != nullptr ? camera->GetComponent<ScrollCamera>().get() : nullptr;
}

// The scene's input, when the scene has one.
BattleInput* SceneInput() {
  // The input belongs to the scene. Callbacks call this when they run and do not keep the pointer,
  // which would dangle once the scene is gone.
  const engine::Ref<GameScene> scene = GameScene::Find();
  return scene != nullptr ? &scene->Input() : nullptr;
}

}  // namespace

BattleSceneParts::BattleSceneParts() = default;
BattleSceneParts::~BattleSceneParts() = default;

void BattleSceneParts::UpdateAutoSkill() { PlayerManager::Instance()->UpdateAutoSkill(); }
void BattleSceneParts::DamageCalcAction() { DamageCalcManager::Instance()->Action(); }
void BattleSceneParts::MissileAction() { MissileManager::Instance()->Action(); }
void BattleSceneParts::SetStopMissile(bool stop) { MissileManager::Instance()->SetStopMissile(stop); }
void BattleSceneParts::DamageFieldAction() { DamageFieldManager::Instance()->Action(); }
void BattleSceneParts::SetStopDamageField(bool stop) { DamageFieldManager::Instance()->SetStopDamageField(stop); }
void BattleSceneParts::WeatherAction() { WeatherManager::Instance()->Action(); }
void BattleSceneParts::InGameTimerAction() { InGameTimerManager::Instance()->Action(); }
void BattleSceneParts::CollisionAction() { CollisionManager::Instance()->Action(); }
void BattleSceneParts::BuffAction() { BuffManager::Instance()->Action(); }
void BattleSceneParts::SortieCostAction() { SortieCostManager::Instance()->Action(); }
void BattleSceneParts::KillMetamorphosedChara() { PlayerManager::Instance()->KillMetamorphosedChara(); }

void BattleSceneParts::ActionAnimInCaseOfInvalidPause(eBattleManager manager) {
  // A manager kind outside these three falls through without an action.
  switch (manager) {
    case eBattleManager::Player: PlayerManager::Instance()->ActionAnimInCaseOfInvalidPause(); break;
    case eBattleManager::Enemy: EnemyManager::Instance()->ActionAnimInCaseOfInvalidPause(); break;
    case eBattleManager::Token: TokenManager::Instance()->ActionAnimInCaseOfInvalidPause(); break;
  }
}

void BattleSceneParts::BeforeAction(eBattleManager manager) {
  switch (manager) {
    case eBattleManager::Player: PlayerManager::Instance()->BeforeAction(); break;
    case eBattleManager::Enemy: EnemyManager::Instance()->BeforeAction(); break;
    case eBattleManager::Token: TokenManager::Instance()->BeforeAction(); break;
  }
}

void BattleSceneParts::Action(eBattleManager manager) {
  switch (manager) {
    case eBattleManager::Player: PlayerManager::Instance()->Action(); break;
    case eBattleManager::Enemy: EnemyManager::Instance()->Action(); break;
    case eBattleManager::Token: TokenManager::Instance()->Action(); break;
  }
}

void BattleSceneParts::PauseAllPerformer(bool pause) {
  // The particle loader may be absent and is tested, while the three unit managers are used
  // directly and have to exist.
  const auto particles = ParticleResourceLoader::Instance();
  if (pause) {
    PlayerManager::Instance()->PauseAnimAllPerformer();
    TokenManager::Instance()->PauseAnimAllPerformer();
    EnemyManager::Instance()->PauseAnimAllPerformer();
    if (particles != nullptr) particles->PauseAnimAllPerformer();
  } else {
    PlayerManager::Instance()->ResumeAnimAllPerformer();
    TokenManager::Instance()->ResumeAnimAllPerformer();
    EnemyManager::Instance()->ResumeAnimAllPerformer();
    if (particles != nullptr) particles->ResumeAnimAllPerformer();
  }
}

void BattleSceneParts::SetCoverPage(bool open) {
  const engine::Ref<GameScene> scene = GameScene::Find();
  // Without a scene there is no cover page to move.
  if (scene == nullptr) return;
  if (open) {
    scene->CoverPage().OpenCoverPage();
  } else {
    scene->CoverPage().CloseCoverPage();
  }
}

// The wave-cleared test: no enemy that needs destroying is left, and none is still leaving.
bool BattleSceneParts::IsExcludeAllBattleObject() const { return EnemyManager::Instance()->IsExcludeAllBattleObject(); }

void BattleSceneParts::FinishServerFunc(eGamePhase phase) { BattleEndReport::FinishServerFuncOfScene(phase); }

void BattleSceneParts::FlashingCores() { CoreManager::Instance()->FlashingCores(); }

void BattleSceneParts::PlayTalkEvent(const std::string&, const std::string& chapterId, bool stopBgm,
                                     std::function<void()> onEnd) {
  // The scene names the story as well; the talk plays its chapter.
  if (const engine::Ref<GameScene> scene = GameScene::Find()) {
    scene->TalkEvent().PlayTalkEvent(chapterId, stopBgm, std::move(onEnd));
    return;
  }
  // With no scene to play the talk, the end is reported at once, so a caller that waits for it is
  // not left hanging.
  if (onEnd) onEnd();
}

// The battle-scoped managers the scene does not clear itself: the next battle starts from none.
void BattleSceneParts::CloseBattle() {
  SortieCostManager::Instance()->Clear();
  WeatherManager::Instance()->Clear();
  GameTutorialManager::Instance()->Clear();
  InGameTimerManager::Instance()->Clear();
  InGameBgmController::Instance()->Clear();
}

void BattleSceneParts::OpenPausePage(const std::string& prefabPath, PauseSetup setup) {
  // Whether the retire button is hidden is read from the tutorial at the moment the page opens.
  BattlePauseWindows::OpenPausePage(prefabPath, std::move(setup), GameTutorialManager::Instance()->IsHideRetireButton);
}

void BattleSceneParts::OpenReplayPausePage(const std::string& prefabPath, std::function<void()> onLeave) {
  BattlePauseWindows::OpenReplayPausePage(prefabPath, std::move(onLeave));
}

void BattleSceneParts::OpenHelpWindow(int helpWindowId, std::function<void()> onClosed) {
  BattleTalentWindows::OpenHelpWindow(helpWindowId, std::move(onClosed));
}

void BattleSceneParts::OpenMessagePopup(int messageKey, std::function<void()> onClosed) {
  BattleTalentWindows::OpenMessagePopup(messageKey, std::move(onClosed));
}

engine::Ref<PlayerIconScrollView> BattleSceneParts::IconScrollView() const {
  // Searched for anew on each call, inactive objects included, so the bar is found even while it
  // is hidden.
  return engine::FindObjectOfType<PlayerIconScrollView>(true);
}

bool BattleSceneParts::IsCharacterGraspIconShowing() const {
  const engine::Ref<PlayerIconScrollView> bar = IconScrollView();
  const engine::Ref<CharacterGraspIcon> grasp = bar != nullptr ? bar->CharacterGraspIcon() : nullptr;
  // The icon has to be visible in the hierarchy and dragged as well; an icon that is merely shown
  // does not count.
  return grasp != nullptr && grasp->gameObject()->activeInHierarchy() && grasp->IsDragging();
}

bool BattleSceneParts::IsPlayerInfoZoneShowing() const {
  // False before the HUD is set up, after it is closed, and while any parent of the zone is
  // hidden.
  return m_playerInfoZone != nullptr && m_playerInfoZone->gameObject()->activeInHierarchy();
}

// Takes the selection back in all three views that show it. Each is tested by itself, since one
// may have failed to load while the others are there.
void BattleSceneParts::CancelSelectPlayer() {
  if (m_playerInfoZone != nullptr) m_playerInfoZone->CancelSelectPlayer();
  if (m_playerActionView != nullptr) m_playerActionView->CancelSelectPlayer();
  if (m_playerRangeView != nullptr) m_playerRangeView->CancelSelectPlayer();
}

// Narrower than CancelSelectPlayer: the info and range views keep their selection.
void BattleSceneParts::CancelActionViewSelect() {
  if (m_playerActionView != nullptr) m_playerActionView->CancelSelectPlayer();
}

void BattleSceneParts::SetPlayerIconTrigger(bool on) {
  if (const engine::Ref<PlayerIconScrollView> bar = IconScrollView()) bar->SetPlayerIconTrigger(on);
}

void BattleSceneParts::RefreshPlayerIcons() {
  const engine::Ref<PlayerIconScrollView> bar = IconScrollView();
  if (bar == nullptr) return;
  for (const engine::Ref<PlayerIcon>& icon : bar->Icons()) {
    if (icon != nullptr) icon->ActUpdate();
  }
}

// Loads a template, makes an object of it and puts the view found in it into out. The path is
// taken by value because the routine goes on after its caller's arguments may be gone. The out
// reference is used after the load, so it has to name something that outlives the routine, such as
// a member or a local of the routine that yields on it.
template <class T>
engine::Routine BattleSceneParts::LoadView(std::string path, engine::Ref<T>& out, engine::Transform* parent) {
  // Shared between this routine and the callback, which fills it before the routine reads it.
  auto loaded = std::make_shared<std::shared_ptr<const engine::Template>>();
  // Named, not a temporary of the yield: the compiler mishandles captured temporaries there.
  engine::Routine load =
      cPageTemplateLoader::Load(path, [loaded](std::shared_ptr<const engine::Template> t) { *loaded = std::move(t); });
  co_yield std::move(load);
  engine::Ref<engine::GameObject> object = *loaded != nullptr ? (*loaded)->Instantiate() : nullptr;
  // The view may sit on a child and may be inactive.
  out = object != nullptr ? object->GetComponentInChildren<T>(true) : nullptr;
  if (out == nullptr) {
    // An object without the wanted view is destroyed, as nobody would hold it or clean it up
    // later.
    if (object != nullptr) engine::Destroy(object.get());
    // Each missing path is logged once for the life of this object. The list is not emptied when
    // the HUD closes, so a second battle does not repeat the message.
    if (std::find(m_missingLogged.begin(), m_missingLogged.end(), path) == m_missingLogged.end()) {
      m_missingLogged.push_back(path);
      engine::Debug::LogError("battle HUD: no template " + path + "; the battle goes on without it");
    }
    co_return;
  }
  if (parent != nullptr) object->transform()->SetParent(parent, false);
}

// The order matters. The screen comes first, then the views, then BindGraspIcon, which copies the
// view references into its handlers, and last AttachToInput, which passes the finished set on. A
// view loaded after those two steps would be unknown to them.
engine::Routine BattleSceneParts::SetupBattleHud(bool isReplay, bool) {
  // The types are registered before the first load, since the templates below may carry these
  // components.
  GameSceneScreen::RegisterTemplateTypes();
  CharacterMoveRouteView::RegisterTemplateType();
  co_yield LoadView(GameSceneScreen::PrefabPath, m_screen, CanvasOf(UICanvasType::Main));
  ApplyScreen();
  // Both bars are plain pointers held over the loads that follow, so they have to stay alive until
  // the setup ends. Either may be null.
  engine::Transform* header = BarOf(HeaderPath);
  engine::Transform* footer = BarOf(FooterPath);
  co_yield LoadView(kPlayerInfoZonePath, m_playerInfoZone, footer);
  // A missing info zone skips its wiring and nothing else; the views after it are still loaded.
  if (m_playerInfoZone != nullptr) {
    m_playerInfoZone->Setup([](bool isSelect) {
      // The input is looked up at each call and not captured, so a call after the scene is gone
      // has no effect.
      if (BattleInput* input = SceneInput()) input->SelectUnit(isSelect);
    });
    if (const engine::Ref<GameScene> scene = GameScene::Find())
      scene->TalkEvent().SetTalkingHideObjCanvasList(engine::Ref<engine::GameObject>(m_playerInfoZone->gameObject()));
  }
  // The callback stores the zone through this, so this object has to outlive the routine.
  engine::Routine target =
      TargetInfoZone::Create([this](engine::Ref<TargetInfoZone> zone) { m_targetInfoZone = std::move(zone); }, isReplay);
  co_yield std::move(target);
  // Without a header bar or canvas the zone stays where it was created.
  if (m_targetInfoZone != nullptr && header != nullptr) m_targetInfoZone->transform()->SetParent(header, false);
  // The callback may have been set before the zone existed, in which case it could not be bound
  // until now.
  BindTargetInfoActiveChanged();
  engine::Routine sortie =
      SortieDataView::Create([this](engine::Ref<SortieDataView> view) { m_sortieDataView = std::move(view); });
  co_yield std::move(sortie);
  if (m_sortieDataView != nullptr) {
    if (footer != nullptr) m_sortieDataView->transform()->SetParent(footer, false);
    if (const engine::Ref<GameScene> scene = GameScene::Find())
      scene->TalkEvent().SetTalkingHideObjCanvasList(engine::Ref<engine::GameObject>(m_sortieDataView->gameObject()));
  }
  co_yield LoadView(kPlayerActionPath, m_playerActionView, footer);
  if (m_playerActionView != nullptr) {
    // Wraps a member function of the input as a plain callback. The input is found when the button
    // is used, so the wrapper is harmless without a scene.
    auto call = [](void (BattleInput::*handler)()) {
      return [handler] {
        if (BattleInput* input = SceneInput()) (input->*handler)();
      };
    };
    m_playerActionView->Setup(call(&BattleInput::OnSkillButtonDown), call(&BattleInput::OnSkillButtonExit),
                              call(&BattleInput::OnMoveButtonDown), call(&BattleInput::OnCancelSelectPlayer),
                              call(&BattleInput::OnClassActionButtonDown), call(&BattleInput::OnClassActionButtonExit));
  }
  // The route is given no canvas or bar as its parent, unlike the views above.
  co_yield LoadView(CharacterMoveRouteView::PrefabPath, m_moveRouteView, nullptr);
  if (m_moveRouteView != nullptr) m_moveRouteView->Setup();
  // Held by shared_ptr, so that the grasp handlers can keep a weak_ptr and notice when the HUD is
  // closed.
  m_playerRangeView = std::make_shared<PlayerRangeView>();
  m_playerRangeView->Setup();
  BindGraspIcon();
  if (const engine::Ref<PlayerIconScrollView> bar = IconScrollView()) bar->Setup();
  AttachToInput();
}

// May be called before or after the zone is loaded: the callback is stored, bound now if the zone
// is there, and bound by SetupBattleHud otherwise. Closing the HUD does not clear it, so a later
// setup binds it again.
void BattleSceneParts::SetTargetInfoActiveChanged(std::function<void(bool active)> callback) {
  m_targetInfoActiveChanged = std::move(callback);
  BindTargetInfoActiveChanged();
}

void BattleSceneParts::BindTargetInfoActiveChanged() {
  if (m_targetInfoZone == nullptr) return;
  // An empty function is not wrapped, because calling it would throw; the zone's handler is
  // removed instead.
  if (!m_targetInfoActiveChanged) {
    m_targetInfoZone->SetActiveChangeCallBack(nullptr);
    return;
  }
  // The handler holds its own copy of the callback. A change to the member reaches the zone only
  // through another bind.
  m_targetInfoZone->SetActiveChangeCallBack(
      [callback = m_targetInfoActiveChanged](TargetInfoZone& zone) { callback(zone.GetTargetInfoActive()); });
}

void BattleSceneParts::AdjustCharacterSpeed() {
  if (const engine::Ref<PlayerIconScrollView> bar = IconScrollView()) bar->AdjustCharacterSpeed();
}

// The grasp of a deploy icon selects the unit in the info and range views and tells the
// tutorial; its end takes that back.
void BattleSceneParts::BindGraspIcon() {
  const engine::Ref<PlayerIconScrollView> bar = IconScrollView();
  const engine::Ref<CharacterGraspIcon> grasp = bar != nullptr ? bar->CharacterGraspIcon() : nullptr;
  // Without the deploy bar or its grasp icon there is nothing to bind, and units cannot be dragged
  // from it.
  if (grasp == nullptr) return;
  grasp->SetTargetInfoZone(m_targetInfoZone);
  // The handlers below capture local copies and not this, so they hold no pointer to this object.
  engine::Ref<PlayerInfoZone> info = m_playerInfoZone;
  // A weak pointer, so the handlers do not keep the range view alive after CloseBattleHud lets go
  // of it.
  std::weak_ptr<PlayerRangeView> range = m_playerRangeView;
  grasp->StartGraspIconAction = [info, range](Player* player) {
    if (info != nullptr) info->SelectPlayer(player);
    if (const auto view = range.lock()) view->SelectPlayer(player);
    GameTutorialManager::Instance()->OnGraspIconStart();
  };
  grasp->EndGraspIconAction = [info, range] {
    if (info != nullptr) info->CancelSelectPlayer();
    if (const auto view = range.lock()) view->CancelSelectPlayer();
    GameTutorialManager::Instance()->OnGraspIconEnd();
  };
  // Relocation: the long-pressed unit, while it may still move, goes to the released point.
  grasp->GraspingCharacterFunc = [] {
    BattleInput* input = SceneInput();
    const auto parts = ServiceLocator::Find<IBattleInputParts>();
    // An empty name means that no unit is held by a long press, so there is nobody to relocate.
    if (input == nullptr || parts == nullptr || input->LongClickPlayer().empty()) return false;
    return parts->ExistsPlayer(input->LongClickPlayer()) && parts->IsMovePossible(input->LongClickPlayer());
  };
  engine::Ref<PlayerActionView> actionView = m_playerActionView;
  grasp->EndGraspCharacterAction = [actionView](const std::shared_ptr<SummonPoint>& point) {
    BattleInput* input = SceneInput();
    // Releasing the unit away from a summon point gives a null point, and nothing is selected.
    if (actionView == nullptr || input == nullptr || point == nullptr) return;
    const engine::Ref<Player> player = PlayerManager::Instance()->GetBattleObjectByName(input->LongClickPlayer());
    // The long press is remembered by name, so the unit may have left the battle by the time it is
    // released.
    if (player == nullptr) return;
    // The answer comes through a callback, so the parts and the input are looked up again inside
    // it and not carried over from here.
    actionView->SelectSummonPoint(player.get(), point, [](bool cancelTarget) {
      const auto parts = ServiceLocator::Find<IBattleInputParts>();
      if (parts == nullptr) return;
      parts->DestroyGraspIconUnitImage();
      // Named apart from the outer input because it is a second lookup, made when the choice is
      // finished.
      if (BattleInput* late = SceneInput()) late->SetCancelSelectPlayer(true, true, true);
      if (cancelTarget) parts->CancelTargetSelect();
    });
  };
  // The held unit's route to the point it snaps onto; no point ends the guide.
  engine::Ref<CharacterMoveRouteView> route = m_moveRouteView;
  grasp->StartSnapSummonPointAction = [route](const std::shared_ptr<SummonPoint>& point) {
    BattleInput* input = SceneInput();
    if (route == nullptr || input == nullptr) return;
    const engine::Ref<Player> held = input->LongClickPlayer().empty()
                                         ? nullptr
                                         : PlayerManager::Instance()->GetBattleObjectByName(input->LongClickPlayer());
    // This covers the unit too: when the held one is gone or none is held, the old route is ended
    // so it does not stay on the map.
    if (point == nullptr || held == nullptr) {
      route->EndMoveRouteGuide();
      return;
    }
    route->ShowMoveRouteOnSnap(held.get(), point);
  };
  grasp->EndSnapSummonPointAction = [route] {
    if (route != nullptr) route->EndMoveRouteGuide();
  };
}

void BattleSceneParts::AttachToInput() {
  // The Attach methods belong to BattleInputParts and not to the interface, hence the cast. When
  // no parts or another kind are registered, the views are not attached.
  const auto input = std::dynamic_pointer_cast<BattleInputParts>(ServiceLocator::Find<IBattleInputParts>());
  if (input == nullptr) return;
  // The references are passed on without a test, so a view that failed to load arrives as null.
  input->AttachPlayerInfoZone(m_playerInfoZone);
  input->AttachPlayerActionView(m_playerActionView);
  input->AttachPlayerRangeView(m_playerRangeView);
  input->AttachTargetInfoZone(m_targetInfoZone);
  input->AttachIconScrollView(IconScrollView());
  input->AttachMoveRouteView(m_moveRouteView);
}

// Loads the tutorial's three views and hands each to the tutorial manager, which takes them over;
// this object keeps none of them. A missing one is skipped and the others are still set up.
engine::Routine BattleSceneParts::SetupTutorialTemplates() {
  engine::Transform* top = CanvasOf(UICanvasType::TopPopup);
  const std::shared_ptr<GameTutorialManager>& tutorial = GameTutorialManager::Instance();
  // This local lives in the routine's frame, so the reference given to LoadView stays valid while
  // the load is awaited.
  engine::Ref<TutorialButtonCover> cover;
  co_yield LoadView(GameTutorialManager::ButtonCoverPath, cover, top);
  engine::Ref<TutorialInstructPlayer> player;
  co_yield LoadView(GameTutorialManager::InstructPlayerPath, player, top);
  engine::Ref<TutorialMessageWindow> window;
  co_yield LoadView(GameTutorialManager::MessageWindowPath, window, top);
  if (cover != nullptr) {
    // Set up while still active and hidden afterwards, so it waits unseen until the tutorial needs
    // it. The two views below follow the same order.
    tutorial->Setup(cover);
    cover->gameObject()->SetActive(false);
  }
  if (player != nullptr) {
    tutorial->SetupInstructPlayer(player);
    player->gameObject()->SetActive(false);
  }
  if (window != nullptr) {
    tutorial->SetupMessageWindow(window);
    window->gameObject()->SetActive(false);
  }
}

void BattleSceneParts::CloseBattleHud() {
  // Comes first, while the views still exist to take their selection back.
  CancelSelectPlayer();
  if (m_screen != nullptr) engine::Destroy(m_screen->gameObject());
  // From here on the methods that show numbers or panels find no screen and return, so late calls
  // do no harm.
  m_screen = nullptr;
  if (m_mapZoomButtonsView != nullptr) engine::Destroy(m_mapZoomButtonsView->gameObject());
  m_mapZoomButtonsView = nullptr;
  m_coreLifeRedZone = nullptr;
  // Back to the defaults, so replay blockers or a toggle state do not carry over into the next
  // battle.
  m_entry = {};
  // The objects are gathered before the references are cleared below, since each is reached
  // through its view. Views that never loaded add a null, which the loop skips.
  for (engine::GameObject* object : {m_playerInfoZone != nullptr ? m_playerInfoZone->gameObject() : nullptr,
                                     m_targetInfoZone != nullptr ? m_targetInfoZone->gameObject() : nullptr,
                                     m_sortieDataView != nullptr ? m_sortieDataView->gameObject() : nullptr,
                                     m_playerActionView != nullptr ? m_playerActionView->gameObject() : nullptr,
                                     m_moveRouteView != nullptr ? m_moveRouteView->gameObject() : nullptr,
                                     m_mapZoomButtonsView != nullptr ? m_mapZoomButtonsView->gameObject() : nullptr}) {
    if (object != nullptr) engine::Destroy(object);
  }
  m_playerInfoZone = nullptr;
  m_targetInfoZone = nullptr;
  m_sortieDataView = nullptr;
  m_playerActionView = nullptr;
  m_moveRouteView = nullptr;
  m_mapZoomButtonsView = nullptr;
  // The range view is held by shared_ptr and not as a component, so it is told to clean up before
  // it is released. After the release the weak pointers in the grasp handlers no longer lock.
  if (m_playerRangeView != nullptr) m_playerRangeView->Destroy();
  m_playerRangeView = nullptr;
}

void BattleSceneParts::SetScrollActive(bool active) {
  if (engine::Camera* camera = engine::Camera::main()) {
    // A main camera without a ScrollCamera is left alone.
    if (engine::Ref<ScrollCamera> scroll = camera->GetComponent<ScrollCamera>()) scroll->SetActive(active);
  }
}

engine::Vector2 BattleSceneParts::MainCameraPosition() const {
  engine::Camera* camera = engine::Camera::main();
  // The local position with its z dropped, or the origin when there is no main camera.
  return camera != nullptr ? engine::Vector2(camera->transform()->localPosition()) : engine::Vector2{};
}

float BattleSceneParts::MainCameraOrthographicSize() const {
  engine::Camera* camera = engine::Camera::main();
  // Zero stands for a missing camera, so a caller that divides by the size has to test it first.
  return camera != nullptr ? camera->orthographicSize() : 0.f;
}

void BattleSceneParts::ResetScrollStartPosition() {
  if (engine::Camera* camera = engine::Camera::main()) {
    if (engine::Ref<ScrollCamera> scroll = camera->GetComponent<ScrollCamera>()) scroll->ResetScrollStartPos();
  }
}

float BattleSceneParts::DefaultOrthographicRateScale() const {
  if (engine::Camera* camera = engine::Camera::main()) {
    if (engine::Ref<CameraAdjuster> adjuster = camera->GetComponent<CameraAdjuster>()) {
      // Just the x part of the scale is used.
      return adjuster->GetDefaultOrthographicRateScale().x;
    }
  }
  // A neutral scale when the camera or its adjuster is missing, so a multiplication by it changes
  // nothing.
  return 1.f;
}

void BattleSceneParts::SetupBattleInput() { SpecialSkillEffect::Setup(); }

namespace {

// Wraps an animator as the pair the start presentation works with: a function that plays a named
// state and an object that reports on it. Without an animator both stay empty.
BattleStartPresentation::Bar BarOf(const engine::Ref<engine::Animator>& animator) {
  BattleStartPresentation::Bar bar;
  if (animator == nullptr) return bar;
  bar.play = [animator](const std::string& stateName) {
    // The main phase names no state: the bars stay as they are.
    if (animator != nullptr && !stateName.empty()) animator->Play(stateName);
  };
  bar.state = std::make_shared<AnimatorStateOf>(animator);
  return bar;
}

}  // namespace

// Wires the freshly loaded screen to the scene and to the input, and ends by applying the entry
// settings stored so far. The button handlers look up the input at each press, so they hold no
// pointer to the scene.
void BattleSceneParts::ApplyScreen() {
  if (m_screen == nullptr) return;
  if (const engine::Ref<GameScene> scene = GameScene::Find()) {
    scene->Presentation().SetHeaderAnimasion(BarOf(m_screen->m_HeaderAnimasion));
    scene->Presentation().SetFooterAnimasion(BarOf(m_screen->m_FooterAnimasion));
    scene->Presentation().SetStartEffect(m_screen->m_StartEffect);
  }
  // The originals are hidden because they serve as masters: PlayDefeatEffect copies the defeat
  // effect and switches on the copy.
  for (const engine::Ref<engine::GameObject>& master : {m_screen->m_StartEffect, m_screen->m_DefeatEffect}) {
    if (master != nullptr) master->SetActive(false);
  }
  if (m_screen->m_AutoSkillToggle != nullptr) {
    // The arguments of the press are ignored; the input is merely told that the button was
    // pressed.
    m_screen->m_AutoSkillToggle->SetPressEvent([](bool, int) {
      if (BattleInput* input = SceneInput()) input->OnAutoSkillButton();
    });
  }
  if (m_screen->m_SwitchBattleMemberButton != nullptr) {
    m_screen->m_SwitchBattleMemberButton->SetPressEvent([](bool, int) {
      if (BattleInput* input = SceneInput()) input->OnSwitchBattleMemberButton();
    });
  }
  // Each speed button shows the speed now set; a press moves on to the next.
  for (const engine::Ref<engine::GameObject>& speed : m_screen->m_GameSpeedButtons) {
    // Entries of the list may be empty, and a speed object without a Button is passed over as
    // well.
    if (speed == nullptr) continue;
    if (const engine::Ref<engine::Button> button = speed->GetComponent<engine::Button>()) {
      button->onClick().SetListener([] {
        if (BattleInput* input = SceneInput()) input->OnSpeedButton();
      });
    }
  }
  // The scene gets the whole list, including entries that had no button to wire.
  if (const engine::Ref<GameScene> scene = GameScene::Find()) scene->SetGameSpeedButtons(m_screen->m_GameSpeedButtons);
  if (const auto input = std::dynamic_pointer_cast<BattleInputParts>(ServiceLocator::Find<IBattleInputParts>()))
    input->AttachKillNumber(m_screen->m_KillNumber);
  // Without the number there is nothing to flash, and m_coreLifeRedZone keeps its old value, which
  // CloseBattleHud has set to null.
  if (m_screen->m_CoreLifeNumber != nullptr)
    m_coreLifeRedZone =
        TimelineDrawObject::Create(engine::Ref<engine::GameObject>(m_screen->m_CoreLifeNumber->gameObject()));
  // Settings made before the screen was loaded take effect here.
  ApplyEntryState();
}

// Writes the stored settings to the screen. It can run any number of times with the same result,
// so each setter stores its value and calls it. Before the screen is loaded it returns, and
// ApplyScreen calls it again later.
void BattleSceneParts::ApplyEntryState() {
  if (m_screen == nullptr) return;
  for (const engine::Ref<engine::GameObject>& blocker : {m_screen->m_HeaderReplayBlocker, m_screen->m_FooterReplayBlocker}) {
    if (blocker != nullptr) blocker->SetActive(m_entry.replayBlockers);
  }
  if (m_screen->m_AutoSkillButton != nullptr) m_screen->m_AutoSkillButton->SetActive(m_entry.autoSkillButton);
  // The toggle is left alone until SetupAutoSkillToggle has been called, so the default values in
  // m_entry never reach it.
  if (m_entry.toggleSet && m_screen->m_AutoSkillToggle != nullptr)
    m_screen->m_AutoSkillToggle->Setup(m_entry.toggleOn, m_entry.toggleId);
}

void BattleSceneParts::SetReplayBlockers(bool show) {
  // Stored first, so a call made before the load is not lost: true set now is what ApplyScreen
  // later finds.
  m_entry.replayBlockers = show;
  ApplyEntryState();
}

void BattleSceneParts::SetAutoSkillButton(bool show) {
  m_entry.autoSkillButton = show;
  ApplyEntryState();
}

void BattleSceneParts::SetupAutoSkillToggle(bool isOn, int id) {
  // Marks the two values below as real, which lets ApplyEntryState pass them on.
  m_entry.toggleSet = true;
  m_entry.toggleOn = isOn;
  m_entry.toggleId = id;
  ApplyEntryState();
}

engine::Routine BattleSceneParts::SetHeaderFooterAnimation(eGamePhase phase) {
  const engine::Ref<GameScene> scene = GameScene::Find();
  // Without a scene the routine ends at once, so a caller that yields on it goes straight on.
  if (scene == nullptr) co_return;
  co_yield scene->Presentation().SetHeaderFooterAnimation(phase, nullptr);
}

engine::Routine BattleSceneParts::CreateActionObject(eBattleMotionData motion,
                                                     std::function<void(std::shared_ptr<IPhaseMotion>)> made) {
  // Shared with the callback, which may fill it while this routine is suspended.
  auto instance = std::make_shared<engine::Ref<engine::GameObject>>();
  // In the world at the camera, where the map is.
  engine::Routine load = BattleStartPresentation::CreateActionObject(
      motion, false, [instance](engine::Ref<engine::GameObject> object) { *instance = std::move(object); });
  co_yield std::move(load);
  std::shared_ptr<IPhaseMotion> result = TimelinePhaseMotion::Create(*instance);
  // Called even when the load brought no object, so the receiver has to be ready for that case.
  if (made) made(std::move(result));
}

// Plays a copy of the defeat effect on the top canvas and ends when its timeline does. The caller
// can yield on it to wait for the end; without a screen or an effect it ends at once.
engine::Routine BattleSceneParts::PlayDefeatEffect() {
  if (m_screen == nullptr || m_screen->m_DefeatEffect == nullptr) co_return;
  engine::Ref<engine::GameObject> effect = engine::Instantiate(m_screen->m_DefeatEffect, CanvasOf(UICanvasType::Top));
  if (effect == nullptr) co_return;
  // The master is hidden by ApplyScreen, so the copy has to be switched on.
  effect->SetActive(true);
  // Without a director there is nothing to wait for, and the copy is destroyed in the same frame.
  // Otherwise the loop below yields frame by frame until the director is gone, has stopped, or has
  // reached its duration.
  engine::Ref<engine::PlayableDirector> director = TimelineDrawObject::GetTargetComponent(effect);
  if (director != nullptr) director->Play();
  while (director != nullptr && director->isPlaying() && director->time() < director->duration()) co_yield nullptr;
  // Tested again because the copy may have been destroyed while the routine was waiting.
  if (effect != nullptr) engine::Destroy(effect.get());
}

bool BattleSceneParts::IsCoreLifeRedZonePlaying() const {
  // False as well when the screen has no core life number.
  return m_coreLifeRedZone != nullptr && m_coreLifeRedZone->IsPlaying();
}

void BattleSceneParts::PlayCoreLifeRedZone() {
  if (m_coreLifeRedZone != nullptr) m_coreLifeRedZone->Play();
}

void BattleSceneParts::StopCoreLifeRedZone() {
  if (m_coreLifeRedZone == nullptr) return;
  m_coreLifeRedZone->Stop();
  if (m_screen != nullptr && m_screen->m_CoreLifeNumber != nullptr) {
    // Color and size are put back by hand, so a flash stopped halfway leaves no trace on the
    // number.
    m_screen->m_CoreLifeNumber->SetColor(engine::Color::white());
    m_screen->m_CoreLifeNumber->transform()->SetLocalScale({1.f, 1.f, 1.f});
  }
}

void BattleSceneParts::ChangeBgm(int bgmId) {
  // Without a sound manager the change is dropped and not made up for later. The two methods below
  // act the same way.
  if (const auto sound = SoundManager::Instance()) sound->UpdateBgm(bgmId);
}

void BattleSceneParts::PlayBattleResultBgm() {
  if (const auto sound = SoundManager::Instance()) sound->UpdateBgm(eBgm::BattleResult);
}

void BattleSceneParts::PlaySe(int seId) {
  if (const auto sound = SoundManager::Instance()) sound->PlaySe(seId);
}

void BattleSceneParts::SetEnemyCountActive(bool active) {
  // Calls that come before the screen is loaded are lost, unlike the entry settings, which are
  // stored. This holds for the counters, panels and numbers below too, so they have to be set
  // after the HUD is ready.
  if (m_screen != nullptr && m_screen->m_EnemyCount != nullptr) m_screen->m_EnemyCount->SetActive(active);
}

void BattleSceneParts::SetKillCounterActive(bool active) {
  if (m_screen != nullptr && m_screen->m_KillCounter != nullptr) m_screen->m_KillCounter->gameObject()->SetActive(active);
}

void BattleSceneParts::SetStatusPanelActive(bool active) {
  if (m_screen != nullptr && m_screen->m_StatusPanel != nullptr) m_screen->m_StatusPanel->gameObject()->SetActive(active);
}

// The endless limit goes along with the number, here and in SetKillCounterValue, so that both
// texts are judged by the same bound.
void BattleSceneParts::SetKillCounterMax(int max) {
  if (m_screen != nullptr && m_screen->m_KillCounter != nullptr)
    m_screen->m_KillCounter->SetMaxText(max, GameScene::EndlessKillLimit);
}

void BattleSceneParts::SetKillCounterValue(int value) {
  if (m_screen != nullptr && m_screen->m_KillCounter != nullptr)
    m_screen->m_KillCounter->SetKillText(value, GameScene::EndlessKillLimit);
}

void BattleSceneParts::ShowBuffLines(const std::vector<std::string>& lines) {
  // The panel takes the whole list at once, so a caller passes all lines and not just the new
  // ones.
  if (m_screen != nullptr && m_screen->m_StatusPanel != nullptr) m_screen->m_StatusPanel->SetStatusText(lines);
}

void BattleSceneParts::ShowCoreLife(int coreLife) {
  if (m_screen != nullptr && m_screen->m_CoreLifeNumber != nullptr)
    m_screen->m_CoreLifeNumber->SetText(engine::text::Format("{0}", coreLife));
}

void BattleSceneParts::ShowTotalEnemyCount(int count) {
  if (m_screen != nullptr && m_screen->m_EnemyCountNumber != nullptr)
    m_screen->m_EnemyCountNumber->SetText(engine::text::Format("{0}", count));
}

void BattleSceneParts::ShowRewardNumber() {
  // The count is read from the user data at the time of the call, so this has to be called again
  // after it changes.
  if (m_screen != nullptr && m_screen->m_RewardNumber != nullptr)
    m_screen->m_RewardNumber->SetText(engine::text::Format("{0}", UserData::Instance()->DropCount()));
}

// Loads the damage effect and plays it on the main canvas in a hosted routine, so the caller does
// not wait. Each call makes its own copy, and hits in quick succession can overlap.
void BattleSceneParts::PlayCoreLifeDamage() {
  // Once the template was found missing, later hits return here and do not try to load it again.
  if (*m_coreLifeDamageMissing) return;
  // The flag is passed as a parameter and not captured. A coroutine copies its parameters into its
  // own frame, while captures live in the lambda object, which is gone after this statement. Being
  // shared, the flag also stays valid if this object is destroyed during the load.
  CanvasManager::RunHosted([](std::shared_ptr<bool> missing) -> engine::Routine {
    auto loaded = std::make_shared<std::shared_ptr<const engine::Template>>();
    engine::Routine load = cPageTemplateLoader::Load(
        CoreLifeSceneDamagePath, [loaded](std::shared_ptr<const engine::Template> t) { *loaded = std::move(t); });
    co_yield std::move(load);
    if (*loaded == nullptr) {
      *missing = true;
      co_return;
    }
    // The canvas is looked up after the load, so it is the one that exists when the effect is
    // made.
    const engine::Ref<engine::GameObject> hit = (*loaded)->Instantiate(CanvasOf(UICanvasType::Main));
    const engine::Ref<TimelineDrawObject> draw = hit != nullptr ? TimelineDrawObject::Create(hit) : nullptr;
    if (draw == nullptr) co_return;
    // The mode is set before playing, and nothing here keeps or destroys the copy afterwards.
    draw->AddMode(TimelineDrawObject::AutoDestroy);
    draw->Play();
  }(m_coreLifeDamageMissing));
}

void BattleSceneParts::CallSugorokuFromBattle(int evaluation, bool restart) {
  ISugorokuScene::ReturnFromBattle(evaluation, restart, nullptr);
}

void BattleSceneParts::ShowSwitchBattleMemberButton() {
  if (m_screen == nullptr || m_screen->m_SwitchBattleMemberButton == nullptr) return;
  // Set to off before the button is shown, so it does not appear in an old state.
  m_screen->m_SwitchBattleMemberButton->Setup(false, 0);
  m_screen->m_SwitchBattleMemberButton->gameObject()->SetActive(true);
}

// Asked only for maps large enough to zoom; the buttons wait hidden for the bars to come in.
engine::Routine BattleSceneParts::SetupMapZoomButtons() {
  // The footer is looked up here once more, as this routine runs apart from SetupBattleHud.
  co_yield LoadView(MapZoomButtonsPath, m_mapZoomButtonsView, BarOf(FooterPath));
  if (m_mapZoomButtonsView == nullptr) co_return;
  m_mapZoomButtonsView->Setup(
      [](float factor) {
        // The camera is looked up at each press, so the buttons go on working if the main camera
        // changes, and do nothing without one. This one multiplies the zoom, while the second
        // callback adds to it.
        if (ScrollCamera* camera = MapCamera()) camera->ZoomMul(factor);
      },
      [](float delta) {
        if (ScrollCamera* camera = MapCamera()) camera->ZoomPlus(delta);
      });
  m_mapZoomButtonsView->gameObject()->SetActive(false);
  // The presentation is given the hidden object. Without a scene the buttons stay hidden until
  // something else shows them.
  if (const engine::Ref<GameScene> scene = GameScene::Find())
    scene->Presentation().SetMapZoomButtonsView(engine::Ref<engine::GameObject>(m_mapZoomButtonsView->gameObject()));
}
