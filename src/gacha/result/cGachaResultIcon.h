#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "ui/icons/cells/cIconBase.h"

// The result screen's icon cell: the icon with its rarity's result motions under the view.
class cGachaResultIcon : public engine::Cloneable<cGachaResultIcon, cIconBase> {
 public:
  void DoSetup() override;
  // Bound in the screen template.
  void PlayEvent();

  const std::vector<engine::Ref<engine::GameObject>>& Motions() const { return m_motions; }

  // Set on the screen template.
  engine::Ref<engine::PlayableDirector> m_timeline;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<engine::Ref<engine::GameObject>> m_motions;
  // A new set-up drops the motions of the one before, late loads included.
  int m_setupCount = 0;
};
