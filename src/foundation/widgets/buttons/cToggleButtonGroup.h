#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "foundation/widgets/buttons/cToggleButtonBase.h"

// A set of toggles of which pressing one on switches the others off, reporting the chosen id.
class cToggleButtonGroup : public engine::Cloneable<cToggleButtonGroup> {
 public:
  void Add(engine::Ref<cToggleButtonBase> button, int id, bool asChild);
  void RemoveAll();
  // Every button's state becomes (its id = id); no event.
  void Select(int id);
  void SetPressEvent(std::function<void(int)> e) { pressEvent = std::move(e); }
  // The id of the first button that is on, or 0 when none is.
  int GetSelectButtonNumber() const;
  int GetToggleButtonIndex(int id) const;
  void SetEnable(int id, bool isEnable);
  void SetActive(int id, bool isActive);
  std::map<int, engine::Ref<cToggleButtonBase>> FindAllToggleButtons() const;
  void ToggleButtonPressed(bool pressed, int id);
  void OnCloned(const engine::CloneMap& map) override {
    m_toggleButtonNode = map(m_toggleButtonNode);
    for (auto& button : m_toggleButtonList) button = map(button);
  }

  engine::Ref<engine::Transform> ToggleButtonNode() const { return m_toggleButtonNode; }
  const std::vector<engine::Ref<cToggleButtonBase>>& Buttons() const { return m_toggleButtonList; }

  std::function<void(int)> pressEvent;
  engine::Ref<engine::Transform> m_toggleButtonNode;
  std::vector<engine::Ref<cToggleButtonBase>> m_toggleButtonList;

 protected:
  void Start() override;

 private:
  cToggleButtonBase::PressEvent Handler();
};
