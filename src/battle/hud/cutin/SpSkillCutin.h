#pragma once

#include <functional>
#include <string>

#include "account/units/eDrawIllust.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Text.h"

// The full-screen cut-in of a special skill: the unit's cut-in picture with the skill name,
// played as a timeline in real time on its own top layer while the battle is suspended.
class SpecialSkillEffect : public engine::Cloneable<SpecialSkillEffect, engine::Behaviour> {
 public:
  using EndCall = std::function<void(engine::Ref<SpecialSkillEffect>)>;
  static constexpr const char* TopCanvasName = "SpecialSkillCanvas";
  static constexpr const char* PrefabPath = "Battle/Btl_Cutin/Btl_Cutin.prefab";
  static constexpr int SortOrder = 1300;

  // The top layer under the current scene, and the special skills' cut-ins shown on it from now on;
  // once while the battle scene starts.
  static void Setup();
  // Registers the component for the cut-in template.
  static void RegisterTemplateType();
  // Whether a cut-in would show now: the player's option is on and the top layer exists.
  static bool CanShow();
  // Shows one cut-in; endCall gets the shown effect, or none at once when nothing is shown.
  static engine::Routine Create(std::string name, int resourceId, CharacterType::DrawIllust type, EndCall endCall);
  void Setup(const std::string& name, int resourceId, CharacterType::DrawIllust type, EndCall endCall);

  engine::Ref<engine::SpriteRenderer> mMainSpriteRenderer;
  engine::Ref<engine::Text> mSkillNameText;
  engine::Ref<engine::GameObject> mMask;
};
