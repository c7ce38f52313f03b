/*
 * Declares the trigger that filters an object's pointer events and times one press at a time. Each
 * pointer's token is kept in m_pointerStateDict for the click check, while the routine works on
 * its own copy in m_pushingPointerState, together with the start position and the time counted so
 * far.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

// On every tappable object: reports its pointer events, with long-click and long-click-move
// detection, to the input manager (under the object's name) and to its own actions.
class InputTrigger : public engine::Behaviour,
                     public engine::IPointerClickHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerDownHandler,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler {
 public:
  enum class Type : int { None = 0, Click = 1, Up = 2, Down = 3, Enter = 4, Exit = 5 };
  using FunctionId = std::size_t;

  static constexpr float LongClickDistance = 15.f;

  // Returns 0 for an empty function; real ids start at 1 and are not repeated across types.
  FunctionId AddFunction(Type type, std::function<void()> function);
  void RemoveFunction(Type type, FunctionId id);
  void EnableLongClick() { m_bEnableLongClick = true; }
  void EnableLongClickMove() { m_bEnableLongClickMove = true; }
  void SetLongClickTime(float time, bool unscaled) {
    m_longClickTime = time;
    m_bUnscaledTime = unscaled;
  }
  // A value of 2 admits pointers 0 and 1, with at most two touches down.
  void SetReceptionPointerCounter(int set) { mReceptionPointerCounter = set; }
  void SetEffectiveness(bool set);
  void SetColorEffectiveness(bool set);
  // The end of a long press held in place.
  void LongClick();

  void OnPointerClick(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

 protected:
  void OnDisable() override;

 private:
  struct PointerState {
    // Taken at the press, so a later CancelClick reaches it.
    engine::CancellationToken m_clickCancelToken;
    bool IsClickCanceled() const { return m_clickCancelToken.IsCancellationRequested(); }
  };

  bool Accepted(const engine::PointerEventData& e) const;
  void RunOwn(Type type);
  void StartPushingCount();
  void StopPushingCount();
  engine::Routine CoPushingCount(std::function<void()> endCountCallBack);
  engine::Routine CoPushingMoveCount();
  // False when no press is tracked.
  bool PressCancelled() const { return m_pushingPointerState && m_pushingPointerState->IsClickCanceled(); }
  float DistanceFromStart() const;
  static engine::Vector2 PointerPosition();

  std::map<Type, std::vector<std::pair<FunctionId, std::function<void()>>>> m_typeActionList;
  FunctionId m_lastFunctionId = 0;
  // Set only while the colours are dimmed; calling it restores them.
  std::function<void()> m_effectivenessRemoveFunction;
  bool m_bEnableLongClick = false;
  // Origin for the distance that separates a still press from a moved one.
  engine::Vector2 m_clickStartPos;
  int mReceptionPointerCounter = 1;
  float m_pushingTime = 0.f;
  float m_longClickTime = 0.5f;
  bool m_bUnscaledTime = false;
  // Set by a long click and used up by the next click event.
  bool m_bCalcLongClick = false;
  bool m_bEnableLongClickMove = false;
  // Emptied by the routine itself when it finishes, or by StopPushingCount.
  engine::RoutineHandle m_pushingCounter;
  std::optional<PointerState> m_pushingPointerState;
  // Entries stay after the release because OnPointerClick still looks them up; the same pointer's
  // next press overwrites its entry.
  std::map<int, PointerState> m_pointerStateDict;
};
