#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One sub-skill button of a deck slot: the attached sub-skill, an empty opened slot, or a locked
// one. Its rarity frame is loaded again only when the rarity changes.
class DeckAttachAbilityButton : public engine::Cloneable<DeckAttachAbilityButton> {
 public:
  int m_index = 0;
  engine::Ref<engine::Text> m_text;
  engine::Ref<engine::Image> m_abilityFrameImage;
  engine::Ref<engine::GameObject> m_abilityRoot;
  engine::Ref<engine::GameObject> m_emptyRoot;
  engine::Ref<engine::GameObject> m_lockedRoot;
  std::function<void(engine::Ref<DeckAttachAbilityButton>)> OnClickAction;
  int m_lastRarity = -1;

  int Index() const { return m_index; }
  void Setup(int abilityId);
  void SetupLocked();
  void OnClick();
  int AbilityId() const { return m_abilityId; }
  bool IsLocked() const { return m_locked; }
  int FrameLoads() const { return m_frameLoads; }

 private:
  int m_abilityId = 0;
  bool m_locked = false;
  int m_frameLoads = 0;
};
