/*
 * Builds and runs the board: it loads the map, the branch selector and the player's piece, walks
 * the piece along a route, and steers the camera. Setup stores its inputs and returns the loading
 * routine, which takes the map first because the starting positions come from its cells. During
 * play, Action updates the piece and decides whether the camera may be dragged, while LateUpdate
 * makes the camera follow a moving piece. Cells are looked up by index through CellAt, and
 * positions are mostly exchanged in board space, the local space of m_boardRoot. The context's
 * pause state holds back route progress, toasts and the camera follow.
 */
#include "boardgame/scene/SugorokuBoard.h"
#include "boardgame/scene/cCameraUtl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "boardgame/core/SugorokuStageData.h"
#include "boardgame/core/cSugorokuContext.h"
#include "boardgame/core/cSugorokuGameEvent.h"
#include "boardgame/core/cSugorokuInventory.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/utils/cTransformUtl.h"
#include "masterdata/messages/cMessageExpand.h"

namespace {

// Loads a template through the resource loader; *out stays none when it does not load.
engine::Routine SugorokuBoardLoadTemplate(std::string path, std::shared_ptr<std::shared_ptr<engine::Template>> out) {
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("SugorokuBoard: no resource loader for " + path);
    co_return;
  }
  auto done = std::make_shared<bool>(false);
  // The loop below also watches the load itself, so a load that stops without calling back ends
  // the wait with out still empty.
  engine::RoutineHandle load = loader->LoadAssetAsync<engine::Template>(
      path, GeneralResourceLoader::Callback<engine::Template>([done, out](std::shared_ptr<engine::Template> t) {
        *out = std::move(t);
        *done = true;
      }));
  while (!*done && load.IsRunning()) co_yield nullptr;
}

std::string SugorokuBoardLapToast(int lap) {
  return cMessageExpand::GetMessage(eMessage::SUGOROKU_LOOP_COUNT_TOAST, {lap}).message();
}

}  // namespace

std::string SugorokuBoard::MapPath(int mapId) { return SugorokuStageData::MapAssetPath(mapId) + ".prefab"; }

// BoardRoot is the reference frame for board positions. MapRoot sits beneath it, so the map moves
// together with the piece and the selector.
engine::Ref<SugorokuBoard> SugorokuBoard::Create(engine::Transform* parent) {
  auto object = engine::GameObject::Create("SugorokuBoard", parent);
  auto board = object->AddComponent<SugorokuBoard>();
  board->m_boardRoot = engine::GameObject::Create("BoardRoot", object->transform())->transform();
  board->m_mapRoot = engine::GameObject::Create("MapRoot", board->m_boardRoot.get())->transform();
  return board;
}

// A plain function rather than a coroutine: the arguments are stored during the call, and only the
// loading is left to the returned routine, which reads them from the members.
engine::Routine SugorokuBoard::Setup(std::shared_ptr<cSugorokuContext> context, engine::Ref<engine::Camera> mainCamera,
                                     engine::Ref<ToastFastObject> fastToast, std::function<void(int)> onPlayerStepAction,
                                     SugorokuCell::ClickAction onCellClickAction) {
  m_context = std::move(context);
  m_mainCamera = std::move(mainCamera);
  m_fastToast = std::move(fastToast);
  m_onPlayerStepAction = std::move(onPlayerStepAction);
  m_onCellClickAction = std::move(onCellClickAction);
  return coSetup();
}

engine::Routine SugorokuBoard::coSetup() {
  if (m_context == nullptr) {
    engine::Debug::LogError("SugorokuBoard: set up without a game");
    co_return;
  }
  auto mapTemplate = std::make_shared<std::shared_ptr<engine::Template>>();
  co_yield SugorokuBoardLoadTemplate(MapPath(m_context->MapId()), mapTemplate);
  // A failed map is logged but does not stop the setup; the later steps cope with a null map
  // because CellAt then returns null.
  SetupMap(*mapTemplate);
  auto selectorTemplate = std::make_shared<std::shared_ptr<engine::Template>>();
  co_yield SugorokuBoardLoadTemplate(BranchSelectorPath, selectorTemplate);
  SetupBranchSelector(*selectorTemplate);
  auto playerTemplate = std::make_shared<std::shared_ptr<engine::Template>>();
  co_yield SugorokuBoardLoadTemplate(SugorokuPlayer::TemplatePath, playerTemplate);
  // The piece must be ready before the camera is set up, because the camera takes its look
  // position from it.
  co_yield SetupPlayer(*playerTemplate);
  SetupCamera(m_mainCamera);
}

engine::Routine SugorokuBoard::SetupPlayer(std::shared_ptr<engine::Template> playerTemplate) {
  auto object = playerTemplate != nullptr
                    ? playerTemplate->Instantiate(m_boardRoot != nullptr ? m_boardRoot.get() : transform())
                    : nullptr;
  m_player = object != nullptr ? object->GetComponent<SugorokuPlayer>() : nullptr;
  if (m_player == nullptr) {
    engine::Debug::LogError(std::string("SugorokuBoard: the piece ") + SugorokuPlayer::TemplatePath + " did not load");
    co_return;
  }
  engine::Vector3 start;
  // Without a context or a valid current cell the piece starts at the default position.
  if (m_context != nullptr) {
    if (auto cell = CellAt(m_context->CurrentCellIndex())) start = cell->BoardPosition();
  }
  co_yield m_player->Setup(engine::Ref<SugorokuBoard>(this), {start.x, start.y});
}

void SugorokuBoard::Warp(int cellIndex) {
  auto cell = CellAt(cellIndex);
  if (m_player != nullptr && cell != nullptr) m_player->Warp(cell->BoardPosition());
}

void SugorokuBoard::PlayerLookAtForward() {
  if (m_player != nullptr) m_player->LookAtForward();
}

void SugorokuBoard::OnPause(bool isPause) {
  if (m_player != nullptr) m_player->OnPause(isPause);
}

void SugorokuBoard::Action() {
  // The piece goes first so that UpdateCamera sees whether it is moving after this update.
  if (m_player != nullptr) m_player->Action();
  UpdateCamera();
}

void SugorokuBoard::LateAction() { LateUpdateCamera(); }

void SugorokuBoard::FixedAction() {
  if (m_player != nullptr) m_player->FixedAction();
}

// Only one route runs at a time: a new one stops the routine of the previous one. An event is
// resolved only by a route that reaches its end.
void SugorokuBoard::Move(std::shared_ptr<cSugorokuMoveRouteEvent> moveEvent, StepRewardFunc stepRewardFunc) {
  if (m_moveRoutine.IsRunning()) StopRoutine(m_moveRoutine);
  m_moveRoutine = StartRoutine(coMove(std::move(moveEvent), std::move(stepRewardFunc)));
}

// Builds the path for one segment, up to the next cell with a reward or a lap, and returns in next
// the count of route steps used. With StartIndex 4, route {5, 6, 7, 8} and a reward at 6, start 0
// gives the cells 4, 5, 6 and next 2; start 2 then gives 6, 7, 8 and next 4.
void SugorokuBoard::CreateMovePath(const cSugorokuMoveRouteEvent& moveEvent, int start, int& next) {
  m_movePath.clear();
  const auto& route = moveEvent.MoveRoute;
  // The path opens with the cell the piece already stands on: StartIndex for the first segment,
  // the last cell of the previous segment after that.
  const int first = start == 0 ? moveEvent.StartIndex : route[static_cast<size_t>(start) - 1];
  if (auto cell = CellAt(first)) m_movePath.push_back(cell->BoardPosition());
  int k = start;
  while (k < static_cast<int>(route.size())) {
    const int index = route[static_cast<size_t>(k)];
    if (auto cell = CellAt(index)) m_movePath.push_back(cell->BoardPosition());
    // Advanced before the stop test, so the stopping cell belongs to this segment. With steps
    // left, next therefore ends up greater than start, which lets coMove progress and read the
    // arrival at next - 1.
    ++k;
    // A key in the reward dictionary is enough to stop here, even if its value is null; coMove
    // then simply shows no reward. A lap needs a count above zero.
    const bool reward = moveEvent.StepRewardInventoryDict.has_value() && moveEvent.StepRewardInventoryDict->contains(index);
    bool lap = false;
    if (moveEvent.LoopPoints.has_value()) {
      auto found = moveEvent.LoopPoints->find(index);
      lap = found != moveEvent.LoopPoints->end() && found->second > 0;
    }
    if (reward || lap) break;
  }
  next = k;
}

// Walks the route segment by segment, pausing at each stop for its toasts and rewards. The event
// is resolved after the last stop has been handled, or at once for an empty route.
engine::Routine SugorokuBoard::coMove(std::shared_ptr<cSugorokuMoveRouteEvent> moveEvent, StepRewardFunc stepRewardFunc) {
  if (moveEvent == nullptr) co_return;
  const int length = static_cast<int>(moveEvent->MoveRoute.size());
  int s = 0;
  int r = 0;
  for (;;) {
    if (s >= length) {
      m_movePath.clear();
      moveEvent->Resolve();
      co_return;
    }
    int next = s;
    CreateMovePath(*moveEvent, s, next);
    if (m_player != nullptr) {
      m_player->Move(m_movePath);
      int p = 0;
      // The player is checked again each frame because it can disappear during the wait. A pause
      // also keeps the loop going after the piece has stopped, so arrival is handled only once
      // play continues.
      while (m_player != nullptr && (m_player->IsMoving() || (m_context != nullptr && m_context->IsPaused()))) {
        // Reports progress counted from the route's beginning: in a segment that starts after 2
        // steps, path index 1 is reported as step 3. If the index jumps by several in one frame,
        // only the latest is reported.
        if (m_player->PathIndex() > p) {
          p = m_player->PathIndex();
          if (m_onPlayerStepAction) m_onPlayerStepAction(r + p);
        }
        co_yield nullptr;
      }
    }
    // Reports the arrival even if the loop ended before seeing the last path index, so the same
    // step number may be reported twice.
    if (m_onPlayerStepAction) m_onPlayerStepAction(next);
    const int arrival = moveEvent->MoveRoute[static_cast<size_t>(next) - 1];
    if (moveEvent->StepRewardInventoryDict.has_value()) {
      auto found = moveEvent->StepRewardInventoryDict->find(arrival);
      if (found != moveEvent->StepRewardInventoryDict->end() && found->second != nullptr) {
        const std::string rewardText = cMessageExpand::GetMessage(eMessage::SUGOROKU_STEP_REWARD_TOAST).message();
        co_yield coPlayToast(rewardText);
        // Added after the toast but before stepRewardFunc, which can thus rely on the inventory
        // already holding the reward.
        if (m_context != nullptr) m_context->Inventory().Add(*found->second);
        if (stepRewardFunc) co_yield stepRewardFunc(found->second);
      }
    }
    // A cell can have both a reward and a lap; the toasts then play one after the other, reward
    // first.
    if (moveEvent->LoopPoints.has_value()) {
      auto lap = moveEvent->LoopPoints->find(arrival);
      if (lap != moveEvent->LoopPoints->end() && lap->second > 0) {
        // Built before the co_yield: this compiler cannot keep a braced list across it.
        const std::string lapText = SugorokuBoardLapToast(lap->second);
        co_yield coPlayToast(lapText);
      }
    }
    s = r = next;
  }
}

void SugorokuBoard::UpdateCamera() {
  if (m_scrollCamera == nullptr) return;
  const bool wanted = m_cameraScrollable && (m_player == nullptr || !m_player->IsMoving()) && !m_enableWholeMap;
  // Acts only on a change. If StartScroll returns false, the flag stays down and the start is
  // tried again on the next call.
  if (wanted != m_cameraDragging) {
    if (wanted) {
      m_cameraDragging = m_scrollCamera->StartScroll();
    } else {
      m_scrollCamera->CancelScroll();
      m_cameraDragging = false;
    }
  }
  if (m_scaleCamera != nullptr) m_scaleCamera->IsPause = m_enableWholeMap;
}

void SugorokuBoard::LateUpdateCamera() {
  // Resetting while the piece stands still makes the next move begin its follow at zero seconds.
  if (m_player == nullptr || !m_player->IsMoving()) {
    m_cameraFollowSeconds = 0.f;
    m_cameraFollowAnimating = false;
    return;
  }
  if (m_scrollCamera == nullptr) return;
  const engine::Vector3 look = m_player->CameraLookPos();
  const engine::Vector3 target = m_scrollCamera->GetClampedPosition({look.x, look.y, 0.f});
  const engine::Vector3 camera = m_scrollCamera->transform()->localPosition();
  engine::Vector3 delta{target.x - camera.x, target.y - camera.y, 0.f};
  // Decided while the follow time is still zero: a camera far from its target catches up
  // gradually, a near one follows directly. The threshold is compared with the squared distance.
  if (m_cameraFollowSeconds == 0.f) m_cameraFollowAnimating = delta.sqrMagnitude() > CameraFollowAnimationSqrThreshold;
  if (m_cameraFollowAnimating) {
    // The factor grows from 0 to 1 over the duration and applies to the gap still left, since
    // delta is measured afresh each frame. Halfway through, the camera covers half of the
    // remaining gap in that frame.
    delta *= std::clamp(m_cameraFollowSeconds / CameraFollowAnimationDuration, 0.f, 1.f);
    if (m_cameraFollowSeconds >= CameraFollowAnimationDuration) m_cameraFollowAnimating = false;
  }
  m_scrollCamera->Scroll(delta);
  // Added after use, so the first frame of a move sees exactly zero, which the test above depends
  // on.
  m_cameraFollowSeconds += engine::Time::deltaTime();
}

void SugorokuBoard::LateUpdate() {
  // The scene stops the world while paused; the camera follow holds with it.
  if (m_context == nullptr || !m_context->IsPaused()) LateAction();
}

void SugorokuBoard::PlayToast(const std::string& message) {
  if (m_fastToast != nullptr) m_fastToast->PlayToast(message);
}

// Shows a toast for 1.5 seconds and returns when it is over; a click can end it early, but only
// from 0.2 seconds on. A click seen at 0.1 seconds is dropped, one seen at 0.5 ends the toast. The
// message is taken by value because the routine outlives the call that made it.
engine::Routine SugorokuBoard::coPlayToast(std::string message) {
  constexpr float shown = 1.5f;
  constexpr float skippableAfter = 0.2f;
  while (m_context != nullptr && m_context->IsPaused()) co_yield nullptr;
  // Clears a click left over from before, which could otherwise cut this toast short.
  m_toastSkip = false;
  PlayToast(message);
  float counted = 0.f;
  while (counted < shown) {
    co_yield nullptr;
    counted += engine::Time::deltaTime();
    if (m_toastSkip) {
      if (counted >= skippableAfter) break;
      m_toastSkip = false;
    }
  }
  // Hides the toast right away, which matters when a click ended the wait before the toast's own
  // time was up.
  if (m_fastToast != nullptr) m_fastToast->gameObject()->SetActive(false);
  m_toastSkip = false;
  while (m_context != nullptr && m_context->IsPaused()) co_yield nullptr;
}

void SugorokuBoard::OnToastClick() {
  if (m_fastToast != nullptr && !m_fastToast->IsStopped()) m_toastSkip = true;
}

// The flag records that this board raised the cover, so that OnDestroy knows to lower it.
void SugorokuBoard::SetBoardCover(bool active) {
  if (auto covers = CanvasCoverManager::Instance()) covers->SetActiveCover(CanvasCoverManager::Type::CanvasCover, active);
  m_activeCover = active;
}

// Keeps the cover up until the toast is gone: it waits first for the toast to be created, then for
// its reference to turn null. If creation ends without a toast, the reference is null already and
// the cover drops at once.
engine::Routine SugorokuBoard::coPlayRichToast(eToastType toastType) {
  SetBoardCover(true);
  auto placed = std::make_shared<engine::Ref<ToastObject>>();
  auto arrived = std::make_shared<bool>(false);
  engine::RoutineHandle load = cToastTypeExpand::MakeToast(toastType, "", [placed, arrived](engine::Ref<ToastObject> toast) {
    *placed = std::move(toast);
    *arrived = true;
  });
  while (!*arrived && load.IsRunning()) co_yield nullptr;
  while (*placed != nullptr) co_yield nullptr;
  SetBoardCover(false);
}

void SugorokuBoard::OnDestroy() {
  // If the board is destroyed during a rich toast, the routine may not reach its own cleanup, and
  // the cover belongs to the manager, so it would stay up.
  if (m_activeCover) SetBoardCover(false);
}

bool SugorokuBoard::SetupCamera(engine::Ref<engine::Camera> mainCamera) {
  m_scrollCamera = cCameraUtl::GetMainScrollCamera(mainCamera);
  if (m_scrollCamera == nullptr || m_map == nullptr) {
    engine::Debug::LogError("SugorokuBoard: no scroll camera or map for the board");
    return false;
  }
  // The camera start is taken from the cell's world position, not its board position.
  engine::Vector2 start;
  if (m_context != nullptr) {
    if (auto cell = CellAt(m_context->CurrentCellIndex())) {
      const engine::Vector3 world = cell->transform()->position();
      start = {world.x, world.y};
    }
  }
  const float inf = std::numeric_limits<float>::infinity();
  m_scrollCamera->Setup(true, m_map->MapSize(), {-inf, inf, inf, -inf}, start, m_map->ZoomExpansionLimitRate());
  m_scrollCamera->SetActive(true);
  if (m_player != nullptr) {
    const engine::Vector3 look = m_player->CameraLookPos();
    m_scrollCamera->Scroll({look.x, look.y, 0.f});
  }
  m_scaleCamera = m_scrollCamera->GetComponent<cScalableComponent>();
  // The scale component is optional; without it the board still scrolls, but SetWholeMap cannot
  // change the zoom.
  if (m_scaleCamera != nullptr) m_scaleCamera->SetRaycastReceiver(m_backgroundColliderObject);
  return true;
}

void SugorokuBoard::SetWholeMap(bool enable) {
  // A repeated enable must not get through, or it would overwrite the saved camera state with that
  // of the whole-map view.
  if (enable == m_enableWholeMap) return;
  // Set even when no camera is available; UpdateCamera reads it to stop dragging and to pause the
  // scale component.
  m_enableWholeMap = enable;
  if (enable) {
    if (m_scaleCamera != nullptr && m_scrollCamera != nullptr) {
      // Saved before the zoom call below changes the camera, so that leaving the whole map can
      // restore this view.
      m_savedCameraState.emplace(m_scaleCamera->NowScale(), m_scrollCamera->transform()->localPosition());
      m_scaleCamera->OnManualPinchAction(0.f);
    }
    return;
  }
  // Nothing was saved if the cameras were missing on enable, so there is nothing to restore.
  if (!m_savedCameraState.has_value()) return;
  // Copies the values out, so they stay valid after the optional is reset.
  const auto [scale, position] = *m_savedCameraState;
  m_savedCameraState.reset();
  if (m_scaleCamera != nullptr) m_scaleCamera->OnManualPinchAction(scale);
  if (m_scrollCamera != nullptr) {
    // Scroll takes an offset, as in the follow code, so the scroll is reset first and the saved
    // position is then applied from there.
    m_scrollCamera->ResetScroll();
    m_scrollCamera->Scroll({position.x, position.y, 0.f});
  }
}

bool SugorokuBoard::SetupMap(const std::shared_ptr<engine::Template>& mapTemplate) {
  const int mapId = m_context != nullptr ? m_context->MapId() : 0;
  if (mapTemplate == nullptr) {
    engine::Debug::LogError("SugorokuBoard: the map " + MapPath(mapId) + " did not load");
    return false;
  }
  auto object = mapTemplate->Instantiate(m_mapRoot != nullptr ? m_mapRoot.get() : transform());
  m_map = object != nullptr ? object->GetComponent<SugorokuMap>() : nullptr;
  if (m_map == nullptr) {
    engine::Debug::LogError("SugorokuBoard: the map " + MapPath(mapId) + " has no SugorokuMap");
    return false;
  }
  // Passes on the click action stored by Setup, so that must be in place before the map is built.
  m_map->Setup(engine::Ref<SugorokuBoard>(this), m_onCellClickAction);
  return true;
}

bool SugorokuBoard::SetupBranchSelector(const std::shared_ptr<engine::Template>& selectorTemplate) {
  auto object = selectorTemplate != nullptr
                    ? selectorTemplate->Instantiate(m_boardRoot != nullptr ? m_boardRoot.get() : transform())
                    : nullptr;
  m_branchSelector = object != nullptr ? object->GetComponent<SugorokuBranchSelector>() : nullptr;
  if (m_branchSelector == nullptr) {
    engine::Debug::LogError(std::string("SugorokuBoard: the branch selector ") + BranchSelectorPath + " did not load");
    return false;
  }
  // Stays hidden until SelectBranch sets it up for a cell.
  m_branchSelector->Hide();
  return true;
}

const std::vector<engine::Ref<SugorokuCell>>& SugorokuBoard::CellList() const {
  // The function returns a reference, so the case without a map needs an empty list that outlives
  // the call.
  static const std::vector<engine::Ref<SugorokuCell>> noCells;
  return m_map != nullptr ? m_map->CellList() : noCells;
}

// Null can mean an index out of range, a missing map or an empty entry in the list; callers treat
// them alike.
engine::Ref<SugorokuCell> SugorokuBoard::CellAt(int index) const {
  const auto& cells = CellList();
  if (index < 0 || index >= static_cast<int>(cells.size())) return nullptr;
  return cells[static_cast<size_t>(index)];
}

void SugorokuBoard::ShowDestinationMark(const std::vector<int>& indexList) {
  // Clears the marks of an earlier list first, so only the given cells end up marked.
  HideDestinationMark();
  for (int index : indexList) {
    if (auto cell = CellAt(index)) cell->SetDestinationMark(true);
  }
}

void SugorokuBoard::HideDestinationMark() {
  for (const auto& cell : CellList()) {
    if (cell != nullptr) cell->SetDestinationMark(false);
  }
}

// Places the selector on the cell and gives it one direction per connection. On failure onSelect
// is never called, so a caller waiting for a choice gets none.
void SugorokuBoard::SelectBranch(int cellIndex, std::function<void(int)> onSelect) {
  auto cell = CellAt(cellIndex);
  if (cell == nullptr || m_branchSelector == nullptr) {
    engine::Debug::LogError("SugorokuBoard: no branch to show at cell " + std::to_string(cellIndex));
    return;
  }
  std::vector<engine::Vector2> directions;
  for (const auto& connection : cell->Connections()) {
    // A null connection still adds a zero vector, which keeps each direction at the same position
    // in the list as its connection.
    directions.push_back(connection != nullptr ? GetDirection(*cell, *connection) : engine::Vector2{});
  }
  SetBoardPosition(*m_branchSelector->transform(), cell->BoardPosition());
  m_branchSelector->Setup(directions, std::move(onSelect));
}

engine::Vector3 SugorokuBoard::GetBoardPosition(const engine::Transform& target) const {
  return LocalToBoardPosition({0.f, 0.f, 0.f}, target);
}

// Converts from the target's local space to board space. Without a board root the position comes
// back unchanged.
engine::Vector3 SugorokuBoard::LocalToBoardPosition(engine::Vector3 position, const engine::Transform& target) const {
  if (m_boardRoot == nullptr) return position;
  return cTransformUtl::GetRelativeMatrix(target, *m_boardRoot).MultiplyPoint3x4(position);
}

engine::Vector3 SugorokuBoard::BoardToLocalPosition(engine::Vector3 position, const engine::Transform& target) const {
  // Board space is the root's own local space, so for the root itself no conversion is needed.
  if (m_boardRoot == nullptr || &target == m_boardRoot.get()) return position;
  return cTransformUtl::GetRelativeMatrix(*m_boardRoot, target).MultiplyPoint3x4(position);
}

void SugorokuBoard::SetBoardPosition(engine::Transform& target, engine::Vector3 position) const {
  engine::Transform* parent = target.parent();
  // A local position is relative to the parent, so the board position is converted into the
  // parent's space, not the target's. For a direct child of the board root it stays as it is.
  target.SetLocalPosition(parent != nullptr ? BoardToLocalPosition(position, *parent) : position);
}

// Gives a unit vector in the board plane, ignoring z. From (1, 2) to (4, 6) the difference is (3,
// 4) and the length 5, so the result is (0.6, 0.8).
engine::Vector2 SugorokuBoard::GetDirection(const SugorokuCell& fromCell, const SugorokuCell& toCell) const {
  const engine::Vector3 from = fromCell.BoardPosition();
  const engine::Vector3 to = toCell.BoardPosition();
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // Two cells at the same place give a zero vector instead of a division by zero.
  if (length <= 0.f) return {};
  return {dx / length, dy / length};
}

engine::Vector2 SugorokuBoard::GetDirection(int fromCellIndex, int toCellIndex) const {
  auto from = CellAt(fromCellIndex);
  auto to = CellAt(toCellIndex);
  // A missing cell also gives the zero vector, so the result alone does not tell it apart from two
  // cells in the same place.
  if (from == nullptr || to == nullptr) return {};
  return GetDirection(*from, *to);
}

// Points the copied references at the clone's own objects; otherwise the clone would go on using
// the parts of the board it was copied from.
void SugorokuBoard::OnCloned(const engine::CloneMap& map) {
  m_boardRoot = map(m_boardRoot);
  m_mapRoot = map(m_mapRoot);
  m_backgroundColliderObject = map(m_backgroundColliderObject);
  m_map = map(m_map);
  m_branchSelector = map(m_branchSelector);
  m_player = map(m_player);
}
