#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/rx/Subject.h"
#include "engine/tasks/Routine.h"
#include "ui/pages/eHomeStateData.h"

class WindowStateController;
namespace engine {
class Template;
class Transform;
}  // namespace engine

// A scene's menu states: switches between the registered controllers when asked, drives their
// loading pipeline in a fixed order and forwards updates and input to the current one. A scene
// without states keeps an empty manager, which forwards nothing.
class WindowStateManager : public std::enable_shared_from_this<WindowStateManager> {
 public:
  enum class Event : int { StartChangeState = 0, EndChangeState = 1 };

  // Names the state to go to; controllers derive their own command kinds from it.
  class SceneStateCmd {
   public:
    explicit SceneStateCmd(eHomeStateData state) : State(state) {}
    virtual ~SceneStateCmd() = default;
    eHomeStateData State;
    std::optional<std::string> Option;
  };
  using Cmd = std::shared_ptr<SceneStateCmd>;

  // Ignores a missing controller.
  void RegisterState(eHomeStateData key, engine::Ref<WindowStateController> controller);
  // Becomes the pending command, replacing one pending, unless its state is under maintenance.
  void ChangeState(Cmd cmd);

  void ActFixedUpdate();
  void ActUpdate();
  void ActOnUp(const std::string& senderName);
  void ActOnDown(const std::string& senderName);
  bool ActOnClick(const std::string& senderName);
  bool ActOnLongClick(const std::string& senderName);
  bool ActOnLongClickMove(const std::string& senderName);
  void SetActiveObjects(bool set);

  // The current state's exit routine; afterwards no state is current.
  engine::Routine CallEndStateFunction();

  void SetBgParent(engine::Ref<engine::Transform> node) { m_bgParent = node; }
  // Replaces every child of the background parent by a copy of the template.
  void SetBgObj(const std::shared_ptr<engine::Template>& bgTemplate);

  eHomeStateData GetNowState() const { return m_nowState; }
  bool IsChanging() const { return m_isChanging; }
  engine::Ref<WindowStateController> NowStateController() const { return m_nowWindowData; }
  engine::rx::Observable<Event> Subject() const { return m_subject.AsObservable(); }

  // The background template of a state.
  static std::string BackgroundPath(eHomeStateData state);

 private:
  static engine::Routine ActChangeState(std::shared_ptr<WindowStateManager> self, Cmd cmd);

  eHomeStateData m_nowState = eHomeStateData::None;
  engine::Ref<WindowStateController> m_nowWindowData;
  Cmd m_nextState;
  engine::Ref<engine::Transform> m_bgParent;
  std::map<eHomeStateData, engine::Ref<WindowStateController>> m_stateDictionary;
  bool m_isChanging = false;
  engine::rx::Subject<Event> m_subject;
};
