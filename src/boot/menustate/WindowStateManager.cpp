/*
 * Switches a scene between its menu states. A request waits as the pending command until a fixed
 * update starts the hosted change routine, which lets the old controller leave, loads and enters
 * the new one, and only then makes it current. Until that last step the old controller still
 * receives updates and input. The changing flag keeps two changes from overlapping, and the
 * pending command is cleared whenever a change ends.
 */
#include "boot/menustate/WindowStateManager.h"

#include <vector>

#include "boot/CanvasManager.h"
#include "boot/MenuBackground.h"
#include "boot/SceneServices.h"
#include "boot/menustate/WindowStateController.h"

namespace {

// Holds a cover raised for as long as it lives, so a routine cut off midway still lowers it.
class CoverScope {
 public:
  explicit CoverScope(CoverType type) : m_type(type) { SceneServices::Covers().SetActiveCover(type, true); }
  ~CoverScope() { Release(); }
  CoverScope(const CoverScope&) = delete;
  CoverScope& operator=(const CoverScope&) = delete;
  // The flag makes a second call harmless: after an early release the destructor does not lower
  // the cover again, so one raise is matched by one lowering.
  void Release() {
    if (m_raised) SceneServices::Covers().SetActiveCover(m_type, false);
    m_raised = false;
  }

 private:
  CoverType m_type;
  bool m_raised = true;
};

}  // namespace

void WindowStateManager::RegisterState(eHomeStateData key, engine::Ref<WindowStateController> controller) {
  if (controller == nullptr) return;
  // shared_from_this requires that a shared_ptr already owns the manager; otherwise it throws.
  // Registering a key twice keeps the later controller.
  controller->SetStateManager(shared_from_this());
  m_stateDictionary[key] = controller;
}

void WindowStateManager::ChangeState(Cmd cmd) {
  if (cmd == nullptr) return;
  // Maintenance is checked when the change is asked for, not when it starts. A refused command
  // leaves an earlier pending one in place.
  if (SceneServices::MenuState().ShowDialogIfInMaintenance(cmd->State, cmd->Option.value_or(""))) return;
  // A command stored while a change is running is dropped, because that change empties this slot
  // when it ends.
  m_nextState = std::move(cmd);
}

void WindowStateManager::ActFixedUpdate() {
  // The command stays pending for the whole change, so later fixed updates start further routines,
  // which leave at once on the changing flag.
  if (m_nextState != nullptr && m_nextState->State != eHomeStateData::None) {
    CanvasManager::RunHosted(ActChangeState(shared_from_this(), m_nextState));
  }
  if (m_nowWindowData != nullptr) m_nowWindowData->ActFixedUpdate();
}

void WindowStateManager::ActUpdate() {
  if (m_nowWindowData != nullptr) m_nowWindowData->ActUpdate();
}

void WindowStateManager::ActOnUp(const std::string& senderName) {
  if (m_nowWindowData != nullptr) m_nowWindowData->ActOnUp(senderName);
}

void WindowStateManager::ActOnDown(const std::string& senderName) {
  if (m_nowWindowData != nullptr) m_nowWindowData->ActOnDown(senderName);
}

bool WindowStateManager::ActOnClick(const std::string& senderName) {
  return m_nowWindowData != nullptr && m_nowWindowData->ActOnClick(senderName);
}

bool WindowStateManager::ActOnLongClick(const std::string& senderName) {
  return m_nowWindowData != nullptr && m_nowWindowData->ActOnLongClick(senderName);
}

bool WindowStateManager::ActOnLongClickMove(const std::string& senderName) {
  return m_nowWindowData != nullptr && m_nowWindowData->ActOnLongClickMove(senderName);
}

void WindowStateManager::SetActiveObjects(bool set) {
  if (m_nowWindowData != nullptr) m_nowWindowData->ActSetActiveUI(set);
}

engine::Routine WindowStateManager::CallEndStateFunction() {
  // Kept alive by the caller's frame: a scene closing waits for this.
  std::shared_ptr<WindowStateManager> self = shared_from_this();
  if (self->m_nowWindowData != nullptr) {
    std::shared_ptr<CoroutineRunner> exit = self->m_nowWindowData->LoadingEnd();
    if (exit != nullptr) co_yield exit->WaitForComplete();
  }
  // Only the state value is reset. The controller reference stays until a change puts another in
  // its place.
  self->m_nowState = eHomeStateData::None;
}

void WindowStateManager::SetBgObj(const std::shared_ptr<engine::Template>& bgTemplate) {
  // A template that did not load leaves the present background standing.
  if (bgTemplate == nullptr || m_bgParent == nullptr) return;
  // The children are collected before any is destroyed, so the walk by index does not depend on
  // when destruction takes effect.
  std::vector<engine::Transform*> children;
  for (int i = 0; i < m_bgParent->childCount(); ++i) children.push_back(m_bgParent->GetChild(i));
  for (engine::Transform* child : children) engine::Destroy(child->gameObject());
  bgTemplate->Instantiate(m_bgParent.get());
}

// The name appears twice, as folder and as file: Quest gives
// BackGround/MenuBack_Quest/MenuBack_Quest.
std::string WindowStateManager::BackgroundPath(eHomeStateData state) {
  const std::string name = MenuBackground::StateName(MenuBackground::GetHomeBackgroundState(state));
  return "BackGround/MenuBack_" + name + "/MenuBack_" + name;
}

engine::Routine WindowStateManager::ActChangeState(std::shared_ptr<WindowStateManager> self, Cmd cmd) {
  // Leaves without touching the flag or the pending command, since both belong to the change
  // already running.
  if (self->m_isChanging) co_return;
  self->m_isChanging = true;
  // Published before the target is looked up, so a change that ends early sends a start event and
  // no end event.
  self->m_subject.OnNext(Event::StartChangeState);

  const auto found = self->m_stateDictionary.find(cmd->State);
  if (found == self->m_stateDictionary.end() || found->second == nullptr) {
    self->m_nextState = nullptr;
    self->m_isChanging = false;
    co_return;
  }
  if (cmd->State == self->m_nowState) {
    if (self->m_nowWindowData != nullptr) self->m_nowWindowData->ActSubFunction(cmd);
    self->m_nextState = nullptr;
    self->m_isChanging = false;
    co_return;
  }
  // Must be worked out before the exit routine runs, because that resets the current state to
  // None.
  const bool sameBackground = MenuBackground::IsSameBackground(self->m_nowState, cmd->State);
  // The reference turns null if the controller is destroyed while the routine waits, which is why
  // it is tested again after the waits.
  engine::Ref<WindowStateController> next = found->second;

  CoverScope cover(CoverType::LoadingUnit);
  SceneServices::MenuState().ClearCharacterResources();
  SceneServices::MenuState().ClearObjectFactory();
  // The new controller initialises before the old one starts to leave.
  next->LoadingInitialize();
  co_yield self->CallEndStateFunction();

  if (next != nullptr) {
    if (auto resources = next->LoadingResources()) co_yield resources->WaitForComplete();
  }
  if (next != nullptr) {
    IMenuStateService& music = SceneServices::MenuState();
    // An id of 0 means silence. Any other track is started only if it is not playing yet, so
    // moving between two states with the same id does not restart it.
    if (next->BgmId() == 0) {
      music.StopAllBgm();
    } else if (!music.IsPlayBgm(next->BgmId())) {
      music.UpdateBgm(next->BgmId());
    }
  }
  if (self->m_bgParent != nullptr && !sameBackground) {
    // The change does not wait for this load. The weak pointer lets the manager go away meanwhile,
    // and the result is then ignored.
    std::weak_ptr<WindowStateManager> weak = self;
    CanvasManager::RunHosted(SceneServices::Resources().LoadTemplateAsync(BackgroundPath(cmd->State),
                                                                          [weak](std::shared_ptr<engine::Template> t) {
                                                                            if (auto manager = weak.lock())
                                                                              manager->SetBgObj(t);
                                                                          }));
  }
  if (next != nullptr) {
    if (auto entry = next->LoadingStart()) co_yield entry->WaitForComplete();
  }
  if (next == nullptr) {
    // The controller went away during its change: leave no half-entered state behind.
    self->m_nextState = nullptr;
    self->m_isChanging = false;
    co_return;
  }
  SceneServices::Pages().SetNowState(cmd->State);
  SceneServices::MenuState().FooterLightUp(cmd->State);
  SceneServices::MenuState().FooterSetShopAttention();
  SceneServices::MenuState().HeaderMotionPlayerZone(next->HeaderType());
  next->ActSubFunction(cmd);
  // Lowered by hand so that the cover is already down when the end event goes out.
  cover.Release();

  // All fields are set before the event, so a subscriber sees the new state and may ask for
  // another change without it being dropped.
  self->m_nowWindowData = next;
  self->m_nextState = nullptr;
  self->m_isChanging = false;
  self->m_nowState = cmd->State;
  self->m_subject.OnNext(Event::EndChangeState);
}
