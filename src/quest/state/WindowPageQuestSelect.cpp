/*
 * Runs the page that shows a selected quest before it is started. Setup stores the state record,
 * writes the selection to the saves and calls SetDialog, which fills the detail and starts
 * MapRoutine to build the map and the enemy icons in the background. A tap on an icon leads
 * through SetEnemyDialog to ShowEnemy, and CloseEnemyDialog leads back to the quest view. These
 * steps share one timeline, which PlayFade restarts with new colours for the figure and the map.
 * The buttons open the sortie, skip and full map pages asynchronously, so their callbacks hold
 * references and check them before use.
 */
#include "quest/state/WindowPageQuestSelect.h"

#include "account/battle/GameDataDrawCharacter.h"
#include "account/states/units/PictureBookData.h"
#include "battle/scene/camera/ScrollCamera.h"
#include "battle/scene/mapview/MapPreview.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/stage/points/SummonPointManager.h"
#include "boot/BaseScene.h"
#include "boot/CanvasManager.h"
#include "boot/SceneChanger.h"
#include "boot/menustate/WindowStateManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Debug.h"
#include "engine/ui/Camera.h"
#include "foundation/save/cSaveUtl.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/utils/cDisplayUtl.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestDataBase.h"
#include "masterdata/unit/AttributeDataTable.h"
#include "quest/detail/WindowPageMapConfirm.h"
#include "quest/detail/cQuestDetail.h"
#include "quest/detail/cQuestEnemyIcon.h"
#include "quest/detail/cQuestSortie.h"
#include "quest/skip/cQuestDelegationWindow.h"
#include "quest/state/QuestStateController.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// The small helpers here accept a null reference, so a page with some widgets left unset still
// gets through its steps.
void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
  if (obj != nullptr) obj->SetActive(on);
}
void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
  if (label != nullptr) label->SetText(std::move(text));
}
bool IsActive(const engine::Ref<MotionObject>& view) { return view != nullptr && view->gameObject()->activeSelf(); }

// Shows or hides a view with its motion, then runs then; a view without that motion switches at
// once, since its motion would never report an end.
void PlayView(const engine::Ref<MotionObject>& view, bool fadeIn, std::function<void()> then) {
  // A missing view counts as finished. The cross-fades chain their next step through then, and
  // without this call the detail areas would stay off.
  if (view == nullptr) {
    if (then) then();
    return;
  }
  const FadeInOutMotion motion = fadeIn ? view->fadeInMotion() : view->fadeOutMotion();
  // In this branch then runs before PlayView returns, so a caller must finish its own preparations
  // before the call.
  if (motion == FadeInOutMotion::None) {
    view->gameObject()->SetActive(fadeIn);
    if (then) then();
    return;
  }
  if (fadeIn) {
    view->PlayFadeIn(std::move(then));
  } else {
    view->PlayFadeOut(std::move(then));
  }
}

// Null both without a scene changer and when the changer has no scene, so callers need a single
// check.
engine::Ref<BaseScene> NowScene() {
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  return changer != nullptr ? changer->GetNowScene() : nullptr;
}

// The two ends of the fades: clear hides a figure, map or icon, and white shows it in its own
// colours.
const engine::Color kClear = engine::Color::clear();
const engine::Color kWhite = engine::Color::white();

}  // namespace

// The offsets are added to a figure's local y, so a flyer hangs 50 lower than a ground enemy. The
// default record keeps m_stateData non-null before Setup has run.
WindowPageQuestSelect::WindowPageQuestSelect()
    : EnemyPositions{{CharacterType::Move::Ground, 0}, {CharacterType::Move::Fly, -50}},
      m_stateData(std::make_shared<cQuestSelectStateData>()) {}

// Can run more than once on a page: each call replaces the record, rewrites the saves and starts a
// new map build. A null record is replaced by a default one, and the saves are written for that
// one too.
void WindowPageQuestSelect::Setup(std::shared_ptr<cQuestSelectStateData> stateData) {
  if (stateData == nullptr) stateData = std::make_shared<cQuestSelectStateData>();
  // Read before the move below, which leaves the local pointer empty.
  SetActive(m_backGround, stateData->showbackGround);
  m_stateData = std::move(stateData);
  const int questId = m_stateData->selectQuestIndex;
  cSaveUtl::Save<int>(questId, cSaveUtl::SaveKind::SelectQuest);
  // The map is loaded, changed and saved as a whole, so the quests remembered for other categories
  // survive. With StoryNormal at 5 and Daily at 6, opening daily quest 9 leaves StoryNormal at 5
  // and sets Daily to 9.
  auto perCategory = cSaveUtl::Load<std::map<eQuestCategory, int>>(cSaveUtl::SaveKind::SelectQuestInCategory, {});
  perCategory[QuestDataBase::Instance()->GetDataFromId(questId).Category()] = questId;
  cSaveUtl::Save(perCategory, cSaveUtl::SaveKind::SelectQuestInCategory);
  if (m_BaseCanvas != nullptr) m_BaseCanvas->SetSortingOrder(m_stateData->canvasOrderInLayer);
  // Has to follow the storing of the record, since SetDialog reads the quest id from m_stateData.
  SetDialog();
  // The hooks are added on the first Setup alone; adding them again would start the fades several
  // times for one change of visibility.
  if (!m_fadeHooksSet) {
    m_fadeHooksSet = true;
    engine::Ref<WindowPageQuestSelect> self(this);
    AddOnEnableFunction([self] {
      if (self != nullptr) self->FadeInObject();
    });
    AddOnDisableFunction([self] {
      if (self != nullptr) self->FadeOutObject();
    });
  }
  SetHideBehind(true);
}

// Shows the quest of the current record and restarts the map build for it. The build goes on after
// this method returns, so the map, the icons and the size label arrive later.
void WindowPageQuestSelect::SetDialog() {
  const int questId = m_stateData->selectQuestIndex;
  if (m_questDetail != nullptr) m_questDetail->Setup(QuestDataBase::Instance()->GetDataFromId(questId));
  // An older build is ended first, because both would write the same members and the later
  // finisher would win.
  if (m_mapTask != nullptr) m_mapTask->Dispose();
  // The build runs on the canvas manager so that it goes on while the page is inactive.
  m_mapTask = CanvasManager::RunHosted(MapRoutine(engine::Ref<WindowPageQuestSelect>(this), questId, m_mapParent));
  // The close hook holds the task weakly: it ends a build that is still running but does not keep
  // a finished or replaced one alive.
  std::weak_ptr<CoroutineRunner> task = m_mapTask;
  AddStartCloseFunction([task] {
    if (auto running = task.lock()) running->Dispose();
  });
}

// Gives the caller the same routine that SetDialog runs, without storing it in m_mapTask. The
// caller has to run it, and the close hook of SetDialog does not end it.
engine::Routine WindowPageQuestSelect::SetupMapData(int questDataIndex, engine::Ref<engine::Transform> parent) {
  return MapRoutine(engine::Ref<WindowPageQuestSelect>(this), questDataIndex, std::move(parent));
}

// Builds the map in three waits: the data, the rest of the load, then the objects. It is static
// and takes the page as a Ref by value, so the coroutine owns its copy and can check after each
// wait whether the page is still there.
engine::Routine WindowPageQuestSelect::MapRoutine(engine::Ref<WindowPageQuestSelect> self, int questId,
                                                  engine::Ref<engine::Transform> parent) {
  if (self == nullptr) co_return;
  // The tap areas stay off until the build has ended, so the full map cannot be opened from them
  // with a map that is not ready. Both the finished build and the failed one turn them on again.
  self->SetTapAreas(false);
  // The local pointer keeps the manager alive through the waits, even if the member is replaced
  // meanwhile.
  auto manager = std::make_shared<MapManager>();
  self->m_mapManager = manager;
  co_yield manager->BeforeLoadData(QuestDataBase::Instance()->GetDataFromId(questId));
  if (self == nullptr) co_return;
  SetLabel(self->m_mapSize, manager->GetMapSizeText());
  if (self->m_scrollAlpha != nullptr) self->m_scrollAlpha->Setup();
  // A raw pointer is enough here, as it is not used after the next wait.
  engine::Transform* content =
      self->m_scroll != nullptr && self->m_scroll->content() != nullptr ? self->m_scroll->content().get() : nullptr;
  for (const MapCreateElement::MapInformationData& info : manager->GetEnemyInformation()) {
    if (self->m_icon == nullptr) break;
    engine::Ref<cQuestEnemyIcon> icon = engine::Instantiate(self->m_icon, content);
    if (icon == nullptr) continue;
    // Icons sort a little below the page's own canvas: with canvasOrderInLayer 40 they get 37.
    icon->Setup(info, self->m_stateData->canvasOrderInLayer - EnemyIconOrderOffset);
    // The handler outlives this routine, so it gets its own reference to the page and checks it on
    // each tap.
    engine::Ref<WindowPageQuestSelect> page = self;
    icon->OnSelectAction = [page](const std::shared_ptr<EnemyData>& enemy) {
      if (page != nullptr) page->SetEnemyDialog(enemy);
    };
    icon->gameObject()->SetActive(true);
    icon->Fade(kClear, kWhite);
    self->m_enemys.push_back(icon);
  }
  co_yield manager->AfterLoadData();
  if (self == nullptr) co_return;
  // The build receives a plain pointer, so the owner has to stay in the coroutine frame until the
  // wait is over.
  auto points = std::make_shared<SummonPointManager>();
  co_yield MapPreview::Build(
      *manager, points.get(),
      [self](engine::Ref<engine::GameObject> made) {
        if (self != nullptr) self->m_createMapObject = made;
      },
      nullptr, nullptr, nullptr);
  if (self == nullptr) co_return;
  engine::Ref<engine::GameObject> made = self->m_createMapObject;
  // No object was handed over. The tap areas are given back before leaving, so the page stays
  // usable without a map.
  if (made == nullptr) {
    engine::Debug::LogError("quest: the map of quest " + std::to_string(questId) + " was not built");
    self->SetTapAreas(true);
    co_return;
  }
  if (parent != nullptr) made->transform()->SetParent(parent.get(), false);
  // The camera has to be moved before its position is read below, or the map would be placed for
  // the old view.
  if (ScrollCamera* camera = WindowPageMapConfirm::GetMainScrollCamera()) {
    const engine::Vector2 start = manager->GetStartViewPoint();
    camera->ResetZoom();
    camera->ChangeCameraPosition({start.x, start.y, 0.f});
  }
  // The map sits where the camera looks.
  engine::Camera* main = engine::Camera::main();
  const engine::Vector3 at = main != nullptr ? main->transform()->localPosition() : engine::Vector3{};
  // The map takes the negated camera position: a camera at (3, -2, -10) puts it at (-3, 2, 10).
  made->transform()->SetLocalPosition({-at.x, -at.y, -at.z});
  self->m_mapObjects.clear();
  for (const auto& renderer : made->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    // Each sprite is drawn only inside a mask, which keeps the map from spilling over the rest of
    // the page. The same list later goes to the full map page.
    renderer->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
    self->m_mapObjects.push_back(renderer);
  }
  for (const auto& system : made->GetComponentsInChildren<engine::ParticleSystem>(true))
    self->m_mapParticles.push_back(system);
  // The timeline is stopped before its map track gets a new target.
  if (self->m_fadeAnimation != nullptr) self->m_fadeAnimation->Stop();
  // An existing fade component is reused, so a second build does not add another one to the page.
  self->m_fadeBase = self->gameObject()->GetComponent<cTimelineMapViewFadeBase>();
  if (self->m_fadeBase == nullptr) self->m_fadeBase = self->gameObject()->AddComponent<cTimelineMapViewFadeBase>();
  self->m_fadeBase->m_fadeObjects = self->m_mapObjects;
  self->m_fadeBase->m_fadeParticles = self->m_mapParticles;
  if (self->m_fadeAnimation != nullptr && self->m_mapFadeColorSetter != nullptr) {
    cPlayableUtl::Bind(self->m_fadeAnimation, self->m_mapFadeColorSetter->TrackName(),
                       engine::Ref<engine::Object>(self->m_fadeBase.get()));
  }
  self->SetTapAreas(true);
}

void WindowPageQuestSelect::SetTapAreas(bool active) {
  for (const auto& zone : m_mapTapZones) SetActive(zone, active);
}

// Restarts the shared timeline with new start and end colours. The colours are set between Stop
// and Play, so the run that starts uses them. For example, clear to white for the figure with
// clear to clear for the map brings in the figure while the map stays hidden.
void WindowPageQuestSelect::PlayFade(engine::Color figureStart, engine::Color figureEnd, engine::Color mapStart,
                                     engine::Color mapEnd) {
  if (m_fadeAnimation == nullptr) return;
  m_fadeAnimation->Stop();
  if (m_sdFadeColorSetter != nullptr) m_sdFadeColorSetter->SetData(figureStart, figureEnd);
  if (m_mapFadeColorSetter != nullptr) m_mapFadeColorSetter->SetData(mapStart, mapEnd);
  m_fadeAnimation->Play();
}

void WindowPageQuestSelect::FadeInObject() {
  // While the full map is open it has the map objects, so switching this page off and on must not
  // fade them. The same check guards FadeOutObject.
  if (m_isShowMapDetail) return;
  PlayFade(kClear, kWhite, kClear, kWhite);
  for (const auto& icon : m_enemys)
    if (icon != nullptr) icon->Fade(kClear, kWhite);
}

void WindowPageQuestSelect::FadeOutObject() {
  if (m_isShowMapDetail) return;
  PlayFade(kWhite, kClear, kWhite, kClear);
  for (const auto& icon : m_enemys)
    if (icon != nullptr) icon->Fade(kWhite, kClear);
}

// Shows an enemy in place of the quest view. From the quest view it first fades that view and the
// map out, then fades the enemy view and the figure in. If the enemy view is already up, only the
// contents are swapped.
void WindowPageQuestSelect::SetEnemyDialog(const std::shared_ptr<EnemyData>& enemyData) {
  if (enemyData == nullptr) return;
  const bool crossFade = !IsActive(m_enemyViewMotion);
  // Off before the cross-fade starts: a view without motion ends it at once and gives them back.
  SetDetailAreas(false);
  if (crossFade) {
    PlayFade(kClear, kClear, kWhite, kClear);
    engine::Ref<WindowPageQuestSelect> self(this);
    PlayView(m_questViewMotion, false, [self] {
      if (self == nullptr) return;
      // Switched off explicitly, so the quest view is inactive whether it ended through a motion
      // or without one.
      if (self->m_questViewMotion != nullptr) self->m_questViewMotion->gameObject()->SetActive(false);
      if (self->m_enemyViewMotion != nullptr) self->m_enemyViewMotion->gameObject()->SetActive(true);
      self->PlayFade(kClear, kWhite, kClear, kClear);
      PlayView(self->m_enemyViewMotion, true, [self] {
        if (self != nullptr) self->SetDetailAreas(true);
      });
    });
  }
  // Not delayed until the cross-fade ends: the texts change now, and the figure starts loading
  // while the views are still fading.
  ShowEnemy(enemyData);
}

void WindowPageQuestSelect::ShowEnemy(const std::shared_ptr<EnemyData>& enemyData) {
  if (m_unitView != nullptr) {
    // Children are removed from the last to the first, so the indexes still to be visited stay
    // valid whether a removal takes effect now or later.
    for (int i = m_unitView->childCount(); i > 0; --i) {
      if (engine::Transform* child = m_unitView->GetChild(i - 1)) engine::Destroy(child->gameObject());
    }
    engine::Ref<WindowPageQuestSelect> self(this);
    engine::Ref<engine::Transform> view = m_unitView;
    // Copied out so that the callback does not need the enemy data once the figure has loaded.
    const CharacterType::Move move = enemyData->MoveType();
    GameDataDrawCharacter::LoadEnemyUnitSDAsyncToUI(enemyData->Id(), m_unitView, m_stateData->canvasOrderInLayer,
                                                    [self, view, move](engine::Ref<engine::GameObject> figure) {
                                                      // A later tap may have replaced the figure's holder contents
                                                      // meanwhile.
                                                      if (self == nullptr || view == nullptr || figure == nullptr) return;
                                                      self->OnEnemyFigure(figure, move);
                                                    });
  }
  SetLabel(m_unitName, enemyData->FullName());
  SetLabel(m_unitType, cMessageExpand::GetMessage(eMessage::UNIT_TYPE, {enemyData->TribeName()}).message());
  std::optional<PictureBookData> book = PictureBookData::GetPictureBookData(enemyData->PictureTextId());
  // An enemy without a picture book entry gets an empty description, so the text of the enemy
  // shown before does not remain.
  SetLabel(m_unitDesc, book ? book->Text : std::string());
  if (m_Attribute != nullptr && enemyData->Attribute() != nullptr)
    m_Attribute->SetSprite(enemyData->Attribute()->GetTypeIconPath());
}

// Finishes a loaded figure: size, height by move type, then the link to the timeline. A flyer
// loaded at y 0 ends at -50; a move type missing from EnemyPositions is left at its height.
void WindowPageQuestSelect::OnEnemyFigure(engine::Ref<engine::GameObject> figure, CharacterType::Move move) {
  figure->transform()->SetLocalScale({cQuestEnemyIcon::EnemyIconScale.x, cQuestEnemyIcon::EnemyIconScale.y, 0.f});
  auto offset = EnemyPositions.find(move);
  engine::Vector3 at = figure->transform()->localPosition();
  at.y += offset != EnemyPositions.end() ? static_cast<float>(offset->second) : 0.f;
  figure->transform()->SetLocalPosition(at);
  if (m_fadeAnimation == nullptr) return;
  m_fadeAnimation->Stop();
  engine::Ref<engine::SkeletonAnimation> skeleton = figure->GetComponentInChildren<engine::SkeletonAnimation>(true);
  if (m_sdFadeColorSetter != nullptr && skeleton != nullptr) {
    // The track is tied to the skeleton of this figure, so it has to be bound anew for each figure
    // loaded; later PlayFade calls then act on the one on screen.
    cPlayableUtl::Bind(m_fadeAnimation, m_sdFadeColorSetter->TrackName(), engine::Ref<engine::Object>(skeleton.get()));
  }
}

// The way back from SetEnemyDialog: the figure fades out with the enemy view, then the map fades
// in with the quest view. Without an open enemy view it does nothing, so a repeated cancel has no
// effect.
void WindowPageQuestSelect::CloseEnemyDialog() {
  if (!IsActive(m_enemyViewMotion)) return;
  PlayFade(kWhite, kClear, kClear, kClear);
  // Must come before PlayView, which may finish at once and turn the areas on again.
  SetDetailAreas(false);
  engine::Ref<WindowPageQuestSelect> self(this);
  PlayView(m_enemyViewMotion, false, [self] {
    if (self == nullptr) return;
    if (self->m_enemyViewMotion != nullptr) self->m_enemyViewMotion->gameObject()->SetActive(false);
    if (self->m_questViewMotion != nullptr) self->m_questViewMotion->gameObject()->SetActive(true);
    self->PlayFade(kClear, kClear, kClear, kWhite);
    PlayView(self->m_questViewMotion, true, [self] {
      if (self != nullptr) self->SetDetailAreas(true);
    });
  });
}

void WindowPageQuestSelect::SetDetailAreas(bool active) {
  SetActive(m_QuestDetail, active);
  SetActive(m_MapTapZone, active);
}

// Opens the sortie page over this one. Creation is asynchronous, so the page may have gone when
// the callback runs, and then the sortie is neither set up nor opened.
void WindowPageQuestSelect::OnDecideButton() {
  engine::Ref<WindowPageQuestSelect> self(this);
  WindowPageManager::CreateWindowAsync<cQuestSortie>(
      cQuestPagePrefabDataExpand::GetPrefabPath(eQuestPagePrefabData::Quest_Standby_Sortie),
      [self](engine::Ref<cQuestSortie> sortie) {
        if (sortie == nullptr || self == nullptr) return;
        sortie->Setup(*self->m_stateData, engine::Ref<WindowCreatePage>(self.get()));
        if (engine::Ref<WindowPageManager> pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(sortie.get()), WindowPageManager::Adjunct::BackAndHeaderTitle,
                          WindowPageManager::ParentType::State);
        }
      },
      CanvasCoverManager::Type::None, true);
}

void WindowPageQuestSelect::OnDelegationButton() {
  const QuestData quest = QuestDataBase::Instance()->GetDataFromId(m_stateData->selectQuestIndex);
  // The skip needs rank 3: ranks up to 2 get a toast and no window.
  if (quest.Rank() <= 2) {
    cToastTypeExpand::MakeToast(eToastType::Center, cMessageExpand::GetMessage(eMessage::DELEGATION_DISABLE).message());
    return;
  }
  engine::Ref<WindowPageQuestSelect> self(this);
  WindowPageManager::CreateWindowAsync<cQuestDelegationWindow>(
      cQuestPagePrefabDataExpand::GetPrefabPath(eQuestPagePrefabData::Quest_Standby_Delegation),
      [self, quest](engine::Ref<cQuestDelegationWindow> window) {
        if (window == nullptr || self == nullptr) return;
        window->Setup(quest, [window](const QuestData& chosen, int64_t count) {
          if (window == nullptr) return;
          // The run starts once the picker has gone.
          window->AddFinishCloseFunction([chosen, count] { StartSkipRun(chosen, count); });
          window->Close();
        });
        if (engine::Ref<WindowPageManager> pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(window.get()), WindowPageManager::Adjunct::BackAndHeaderTitle,
                          WindowPageManager::ParentType::State);
        }
      },
      CanvasCoverManager::Type::None, true);
}

// Finds the running quest state by way of the current scene, its state manager and its state
// controller. A gap anywhere in that chain, or a controller of another type, ends in the same log
// entry and no run.
void WindowPageQuestSelect::StartSkipRun(const QuestData& quest, int64_t count) {
  engine::Ref<BaseScene> scene = NowScene();
  std::shared_ptr<WindowStateManager> states = scene != nullptr ? scene->GetStateManager() : nullptr;
  auto* controller = states != nullptr ? dynamic_cast<QuestStateController*>(states->NowStateController().get()) : nullptr;
  if (controller == nullptr) {
    engine::Debug::LogError("quest: the skip run of quest " + std::to_string(quest.Id()) + " has no quest state to run in");
    return;
  }
  controller->ActDelegationStart(quest, static_cast<int>(count), {});
}

// Darkens the screen, creates the full map page behind the cover, opens it and lifts the cover.
// The full map works on the map object and renderers built for this page rather than building its
// own.
void WindowPageQuestSelect::ShowMapInfo() {
  engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance();
  engine::Ref<WindowPageQuestSelect> self(this);
  auto open = [self] {
    if (self == nullptr) return;
    WindowPageManager::CreateWindowAsync<WindowPageMapConfirm>(
        MapConfirmPrefabPath, [self](engine::Ref<WindowPageMapConfirm> map) {
          engine::Ref<CanvasCoverManager> c = CanvasCoverManager::Instance();
          if (map == nullptr || self == nullptr) {
            // The screen must not stay black when the full map cannot open.
            if (c != nullptr) c->FadeScreen(MapFadeTime, true);
            return;
          }
          map->Setup(self->m_createMapObject, self->m_mapManager, self->m_mapObjects);
          // Set before the page is opened, because opening switches this page off and its disable
          // hook would otherwise fade out the map just handed over.
          self->m_isShowMapDetail = true;
          map->AddStartOpenFunction([self] {
            if (engine::Ref<BaseScene> scene = NowScene()) scene->HideUI();
            if (self != nullptr) self->gameObject()->SetActive(false);
          });
          map->AddStartCloseFunction([self] {
            if (engine::Ref<BaseScene> scene = NowScene()) scene->ShowUI();
            // The flag is still set at this point, so the enable hook starts no fade; it is
            // cleared when the close has finished.
            if (self != nullptr) self->gameObject()->SetActive(true);
          });
          map->AddFinishCloseFunction([self] {
            if (self != nullptr) self->m_isShowMapDetail = false;
          });
          if (engine::Ref<WindowPageManager> pages = WindowPageManager::Instance()) {
            pages->OpenPage(engine::Ref<WindowPage>(map.get()), WindowPageManager::Adjunct::BackButton,
                            WindowPageManager::ParentType::Main);
          }
          if (c != nullptr) c->FadeScreen(MapFadeTime, true);
        });
  };
  // Without a cover there is nothing to wait for, so the full map opens directly.
  if (covers == nullptr) {
    open();
    return;
  }
  covers->FadeScreen(MapFadeTime, false, open);
}

// Turns a copied page into an independent one. References to widgets are mapped to their
// counterparts in the clone, as the copy would otherwise drive the original's widgets; what the
// original built or started at run time is dropped.
void WindowPageQuestSelect::OnCloned(const engine::CloneMap& map) {
  m_mapParent = map(m_mapParent);
  m_fadeAnimation = map(m_fadeAnimation);
  m_mapFadeColorSetter = map(m_mapFadeColorSetter);
  m_questDetail = map(m_questDetail);
  m_scrollAlpha = map(m_scrollAlpha);
  m_enemyViewMotion = map(m_enemyViewMotion);
  m_questViewMotion = map(m_questViewMotion);
  m_unitView = map(m_unitView);
  m_sdFadeColorSetter = map(m_sdFadeColorSetter);
  m_unitName = map(m_unitName);
  m_unitType = map(m_unitType);
  m_unitDesc = map(m_unitDesc);
  for (auto& zone : m_mapTapZones) zone = map(zone);
  m_mapSize = map(m_mapSize);
  m_scroll = map(m_scroll);
  m_icon = map(m_icon);
  m_backGround = map(m_backGround);
  m_Attribute = map(m_Attribute);
  m_QuestDetail = map(m_QuestDetail);
  m_MapTapZone = map(m_MapTapZone);
  m_BaseCanvas = map(m_BaseCanvas);
  // A record of its own, so the clone does not share the original's selection.
  m_stateData = std::make_shared<cQuestSelectStateData>();
  m_enemys.clear();
  m_mapObjects.clear();
  m_mapParticles.clear();
  m_mapManager = nullptr;
  // If the clone kept this task, its first SetDialog would dispose the original's build.
  m_mapTask = nullptr;
  m_createMapObject = nullptr;
  m_fadeBase = nullptr;
  m_isShowMapDetail = false;
  // The original's hooks refer to the original page, so the clone has to register its own in its
  // first Setup.
  m_fadeHooksSet = false;
}
