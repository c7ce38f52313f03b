/*
 * Drives a scene from creation to removal. Awake reports it to the scene changer, SetSceneType
 * builds the canvases and queues the boot actions, and Setup registers input and returns the
 * start-up routine. That routine runs the queued actions and finally sets m_finishStartLoad, which
 * lets Update and FixedUpdate through. Clicks go to the state manager first and then to the
 * scene's own hook. The start-up and closing routines test a weak handle after waiting, because
 * the scene may be destroyed meanwhile.
 */
#include "boot/BaseScene.h"

#include <algorithm>

#include "boot/CanvasManager.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace {

// putOrder applies when the change type is Put, movedOrder otherwise. The lowest putOrder, 1500,
// exceeds the highest movedOrder, 1100, so a Put scene's canvases sort above those of a scene
// changed any other way.
struct CanvasSpec {
  UICanvasType type;
  const char* name;
  int movedOrder;
  int putOrder;
};
constexpr std::array<CanvasSpec, 4> kStandardCanvases{{
    {UICanvasType::Main, "UICanvas", 0, 1600},
    {UICanvasType::Top, "UICanvasTop", 1050, 1700},
    {UICanvasType::Bottom, "UICanvasBottom", -100, 1500},
    {UICanvasType::TopPopup, "UICanvasPopupTop", 1100, 1710},
}};

// Searches direct children only; a null canvas or one without a content child gives null.
engine::Ref<engine::Transform> ContentOf(const engine::Ref<engine::GameObject>& canvas) {
  if (canvas == nullptr) return nullptr;
  engine::Transform* root = canvas->transform();
  for (int i = 0; i < root->childCount(); ++i) {
    engine::Transform* child = root->GetChild(i);
    if (child->gameObject()->name() == CanvasManager::CanvasContentName) return engine::Ref<engine::Transform>(child);
  }
  return nullptr;
}

}  // namespace

BaseScene::BaseScene() : m_stateManager(std::make_shared<WindowStateManager>()) {}

void BaseScene::Awake() {
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  if (changer == nullptr) {
    engine::Debug::LogError("SceneChanger is not create instance");
    return;
  }
  changer->StartSceneLoading(engine::Ref<BaseScene>(this));
  changer->CompleteSceneLoad();
  m_finishStartLoad = false;
}

void BaseScene::SetSceneType(SceneType sceneType, SceneChangeType changeType, std::deque<std::string>* bootAction) {
  m_sceneType = sceneType;
  m_changeType = changeType;
  SetupUICanvas(changeType == SceneChangeType::Put);
  // Must follow SetupUICanvas: GetUICanvas would otherwise create the missing canvases with their
  // kind's default order instead of the one chosen here.
  ReturnThisScene();
  if (bootAction == nullptr) return;
  // Appends in order, so actions already queued here still run first.
  while (!bootAction->empty()) {
    m_bootActionQueue.push_back(std::move(bootAction->front()));
    bootAction->pop_front();
  }
}

void BaseScene::SetupUICanvas(bool put) {
  for (const CanvasSpec& spec : kStandardCanvases) {
    engine::Ref<engine::Canvas> canvas = CanvasManager::SetupCanvas(engine::Ref<engine::Transform>(transform()), spec.name,
                                                                    put ? spec.putOrder : spec.movedOrder);
    if (canvas != nullptr) m_nowUICanvas[spec.type] = engine::Ref<engine::GameObject>(canvas->gameObject());
  }
}

engine::Ref<engine::Transform> BaseScene::GetUICanvas(UICanvasType type) {
  auto it = m_nowUICanvas.find(type);
  // An entry whose object has been destroyed counts as missing; the canvas is made again and
  // insert_or_assign replaces the dead handle.
  if (it == m_nowUICanvas.end() || it->second == nullptr) {
    engine::Ref<engine::Canvas> canvas =
        CanvasManager::SetupCanvas(engine::Ref<engine::Transform>(transform()), UICanvasTypeExpand::GetObjectName(type),
                                   UICanvasTypeExpand::GetOrderInLayer(type));
    if (canvas == nullptr) return nullptr;
    it = m_nowUICanvas.insert_or_assign(type, engine::Ref<engine::GameObject>(canvas->gameObject())).first;
  }
  return ContentOf(it->second);
}

engine::Ref<engine::GameObject> BaseScene::GetUICanvasObject(UICanvasType type) const {
  const auto it = m_nowUICanvas.find(type);
  return it == m_nowUICanvas.end() ? nullptr : it->second;
}

void BaseScene::ReturnThisScene() {
  SceneServices::Pages().SetPageParent(PageParentType::Main, GetUICanvas(UICanvasType::Main));
  SceneServices::Pages().SetPageParent(PageParentType::TopPopup, GetUICanvas(UICanvasType::TopPopup));
}

void BaseScene::RegisterInput() {
  // Drops earlier registrations, so a repeated Setup does not leave two handlers for one input
  // kind.
  RemoveInput();
  IInputService& input = SceneServices::Input();
  engine::Ref<BaseScene> self(this);
  // The handlers hold a weak handle: a scene destroyed without Close answers nothing.
  auto add = [&](InputFunc kind, bool (BaseScene::*handler)(const std::string&)) {
    const int handle = input.AddCall(
        kind, [self, handler](const std::string& sender) { return self != nullptr && (self.get()->*handler)(sender); });
    // RemoveCall needs both the kind and the handle, so they are stored as a pair.
    m_inputHandles.emplace_back(kind, handle);
  };
  add(InputFunc::Up, &BaseScene::OnUp);
  add(InputFunc::Down, &BaseScene::OnDown);
  add(InputFunc::Pushing, &BaseScene::OnPushing);
  add(InputFunc::Enter, &BaseScene::OnEnter);
  add(InputFunc::Exit, &BaseScene::OnExit);
  add(InputFunc::Click, &BaseScene::OnClick);
  add(InputFunc::LongClick, &BaseScene::OnLongClick);
  add(InputFunc::Back, &BaseScene::OnBackFunction);
  add(InputFunc::LongClickMove, &BaseScene::OnLongClickMove);
}

void BaseScene::RemoveInput() {
  for (const auto& [kind, handle] : m_inputHandles) SceneServices::Input().RemoveCall(kind, handle);
  m_inputHandles.clear();
}

// A plain function rather than a coroutine, so input is registered during the call itself, before
// the returned routine makes progress.
engine::Routine BaseScene::Setup() {
  RegisterInput();
  return StartRoutineOf(engine::Ref<BaseScene>(this));
}

// Static with a by-value handle, so the coroutine keeps its own copy and can notice a destroyed
// scene without touching this.
engine::Routine BaseScene::StartRoutineOf(engine::Ref<BaseScene> self) {
  co_yield SceneServices::Resources().Preload();
  if (self == nullptr) co_return;
  co_yield self->ActStart();
  // The queue is tested again after each action, so one added while another runs still executes
  // before the late start.
  while (self != nullptr && !self->m_bootActionQueue.empty()) {
    std::string action = std::move(self->m_bootActionQueue.front());
    self->m_bootActionQueue.pop_front();
    co_yield self->ActBootAction(std::move(action));
  }
  if (self == nullptr) co_return;
  co_yield self->ActLateStart();
  if (self != nullptr) self->m_finishStartLoad = true;
}

engine::Routine BaseScene::Close() {
  engine::Ref<BaseScene> self(this);
  // Handlers go first, so no input reaches the scene while the end-state function is running.
  RemoveInput();
  co_yield m_stateManager->CallEndStateFunction();
  if (self != nullptr) self->ActClose();
}

engine::Routine BaseScene::ActStart() { co_yield nullptr; }
engine::Routine BaseScene::ActLateStart() { co_yield nullptr; }
engine::Routine BaseScene::ActBootAction(std::string) { co_return; }

void BaseScene::Update() {
  if (!m_finishStartLoad) return;
  m_stateManager->ActUpdate();
  ActUpdate();
}

void BaseScene::FixedUpdate() {
  if (!m_finishStartLoad) return;
  m_stateManager->ActFixedUpdate();
  ActFixedUpdate();
}

void BaseScene::OnDestroy() {
  // Covers a scene destroyed without Close; after Close the handle list is empty and this does
  // nothing.
  RemoveInput();
  ActDestroy();
}

// Both the state manager and the scene hook are told, and the result is always false.
bool BaseScene::OnUp(const std::string& senderName) {
  m_stateManager->ActOnUp(senderName);
  ActOnUp(senderName);
  return false;
}

bool BaseScene::OnDown(const std::string& senderName) {
  m_stateManager->ActOnDown(senderName);
  ActOnDown(senderName);
  return false;
}

bool BaseScene::OnPushing(const std::string& senderName) {
  ActOnPushing(senderName);
  return false;
}

bool BaseScene::OnEnter(const std::string& senderName) {
  ActOnEnter(senderName);
  return false;
}

bool BaseScene::OnExit(const std::string& senderName) {
  ActOnExit(senderName);
  return false;
}

// Stops at the first true: a click the state manager answers never reaches ActOnClick.
bool BaseScene::OnClick(const std::string& senderName) {
  return m_stateManager->ActOnClick(senderName) || ActOnClick(senderName);
}

bool BaseScene::OnLongClick(const std::string& senderName) {
  return m_stateManager->ActOnLongClick(senderName) || ActOnLongClick(senderName);
}

// Asks only the scene hook; the state manager is not consulted.
bool BaseScene::OnBackFunction(const std::string&) { return ActOnBackFunction(); }

bool BaseScene::OnLongClickMove(const std::string& senderName) {
  return m_stateManager->ActOnLongClickMove(senderName) || ActOnLongClickMove(senderName);
}

void BaseScene::ShowUI() {
  if (m_showUIFunction) m_showUIFunction();
  m_stateManager->SetActiveObjects(true);
}

void BaseScene::HideUI() {
  // The hook gets the stored function by reference and may replace it; whatever it leaves there is
  // what the next ShowUI calls. The default hook clears it.
  ActHideUI(m_showUIFunction);
  m_stateManager->SetActiveObjects(false);
}

eHomeStateData BaseScene::GetNowState() const {
  return m_stateManager != nullptr ? m_stateManager->GetNowState() : eHomeStateData::None;
}

void BaseScene::ChangeState(WindowStateManager::Cmd cmd) { m_stateManager->ChangeState(std::move(cmd)); }

std::optional<engine::rx::Disposable> BaseScene::SubscribeWindowStateManager(
    std::function<void(const WindowStateManager::Event&)> onNext) {
  if (m_stateManager == nullptr) return std::nullopt;
  return m_stateManager->Subject().Subscribe(std::move(onNext));
}

int BaseScene::GetActiveOrderInLayer() const {
  int best = 0;
  // Lets the first active canvas set the result even when its order is negative: a single active
  // canvas at -100 gives -100, not 0.
  bool any = false;
  for (const auto& canvas : m_stateOrderInLayer) {
    if (canvas == nullptr || !canvas->gameObject()->activeSelf()) continue;
    best = any ? std::max(best, canvas->sortingOrder()) : canvas->sortingOrder();
    any = true;
  }
  return best;
}
