/*
 * Declares an icon that can show either a base icon with a count and a mark, or a sub-skill row.
 * The mark shortcuts all end in SetupItemMark, which also remembers the mark for later queries.
 * Play and Skip are the two ways through the appearance, and they share a single handler id as
 * their state.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/timeline/PlayableDirector.h"
#include "masterdata/talents/cAttachAbilityDataTable.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/parts/eIconPartsEnums.h"
#include "ui/widgets/abilities/AttachAbilityContent.h"

// A reward icon of the result summary, with its own short appearance timeline.
class ResultIcon : public engine::Cloneable<ResultIcon, engine::Behaviour> {
 public:
  using Select = std::function<void(engine::Ref<ResultIcon>)>;

  void SetupIcon(std::shared_ptr<cIconKeysData> iconData);
  void SetupIconSelectAction(Select onIconSelect);
  void SetupItemCount(int64_t itemCount);
  void SetupSkipIcon() { SetupItemMark(eItemIconFaceType::Skip); }
  void SetupCompleteIcon() { SetupItemMark(eItemIconFaceType::Complete); }
  void SetupFirstClearIcon() { SetupItemMark(eItemIconFaceType::FirstClear); }
  void SetupFirstPromisedIcon() { SetupItemMark(eItemIconFaceType::FirstPromised); }
  void SetupItemMark(eItemIconFaceType iconFaceType);
  // The sub-skill reward: shown as a sub-skill row on its rarity's back image, without counts.
  void SetupAbilityContent(std::shared_ptr<const cAttachAbilityData> abilityData);
  // Calling it again restarts the handler registration; with no timeline, completion is reported
  // before this returns.
  void Play();
  // Ends the appearance without calling CompleteAnimationAction, so a caller waiting for that
  // action must carry on by itself.
  void Skip();
  void PlayComplete(engine::PlayableDirector& director);
  void SetupAnimatonPlayOnAwake(bool active);

  // Set it before Play, which may call it at once. It is not cleared after use, so a later Play
  // reports again.
  std::function<void()> CompleteAnimationAction;
  // The mark last set, for the screen's own checks.
  eItemIconFaceType Mark() const { return m_mark; }
  // Null when there is no base icon.
  std::shared_ptr<cIconKeysData> IconData() const { return m_baseIcon != nullptr ? m_baseIcon->Data() : nullptr; }
  const std::shared_ptr<const cAttachAbilityData>& Ability() const { return m_ability; }
  bool PlayOnAwake() const { return m_playOnAwake; }

  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<engine::PlayableDirector> m_animation;
  engine::Ref<cIconBase> m_baseIcon;
  engine::Ref<AttachAbilityContent> m_abilityContent;
  engine::Ref<engine::ParticleSystem> m_particle;
  engine::Ref<engine::Animator> m_particleAnimator;

 private:
  void Unregister();

  std::shared_ptr<const cAttachAbilityData> m_ability;
  eItemIconFaceType m_mark = eItemIconFaceType::None;
  // 0 means that no handler is attached; Unregister puts it back to 0 after removing one.
  engine::Action<engine::PlayableDirector&>::Id m_completeId = 0;
  // Starts true and becomes false once the appearance has completed or been skipped.
  bool m_playOnAwake = true;
};
