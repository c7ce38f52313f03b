/*
 * Switches the marks and stars of a quest row to match the flags it is given, skipping references
 * that are not assigned. cQuestContent::Setup drives both types, and OnCloned points a copy at its
 * own parts so that it does not change the template's.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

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
  // Compares first, so a mark already in the wanted state gets no repeated SetActive call when a
  // row is set up again.
  static void Show(const engine::Ref<engine::GameObject>& mark, bool on) {
    if (mark != nullptr && mark->activeSelf() != on) mark->SetActive(on);
  }
};

// One star of a quest row: one image showing the earned sprite or the still-to-earn one.
class Star : public engine::Cloneable<Star> {
 public:
  void SetComplete(bool isComplete) {
    if (star != nullptr) star->SetSprite(isComplete ? complete : trying);
  }
  bool IsComplete() const { return star != nullptr && !complete.empty() && star->sprite() == complete; }

  engine::Ref<engine::Image> star;
  std::string trying;
  std::string complete;

  void OnCloned(const engine::CloneMap& map) override { star = map(star); }
};
