#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// The new / clear / complete badge of a quest.
class cQuestClearStatus : public engine::Cloneable<cQuestClearStatus> {
 public:
  void Setup(bool isNew, bool isClear, bool isComplete) {
    Show(m_new, isNew);
    Show(m_clear, isClear);
    Show(m_complete, isComplete);
  }

  engine::Ref<engine::GameObject> m_new;
  engine::Ref<engine::GameObject> m_clear;
  engine::Ref<engine::GameObject> m_complete;

  void OnCloned(const engine::CloneMap& map) override {
    m_new = map(m_new);
    m_clear = map(m_clear);
    m_complete = map(m_complete);
  }

 private:
  static void Show(const engine::Ref<engine::GameObject>& mark, bool on) {
    if (mark != nullptr && mark->activeSelf() != on) mark->SetActive(on);
  }
};

// One star of a quest row: the earned look or the still-to-earn look.
class Star : public engine::Cloneable<Star> {
 public:
  void SetComplete(bool complete) {
    if (m_complete != nullptr) m_complete->SetActive(complete);
    if (m_trying != nullptr) m_trying->SetActive(!complete);
  }
  bool IsComplete() const { return m_complete != nullptr && m_complete->activeSelf(); }

  engine::Ref<engine::GameObject> m_complete;
  engine::Ref<engine::GameObject> m_trying;

  void OnCloned(const engine::CloneMap& map) override {
    m_complete = map(m_complete);
    m_trying = map(m_trying);
  }
};
