/*
 * Fills a reward icon and runs its appearance timeline. The setup methods pass their data to the
 * base icon or the ability row, and do nothing visible when that part is missing. Play attaches
 * one handler to the timeline's stopped event; it leads to PlayComplete, which detaches it and
 * reports to CompleteAnimationAction. Skip detaches the handler before it stops the timeline, so a
 * skipped icon does not report.
 */
#include "quest/result/views/ResultIcon.h"

#include "ui/icons/views/OtherIcons.h"
#include "ui/icons/views/UnitIconBase.h"

void ResultIcon::SetupIcon(std::shared_ptr<cIconKeysData> iconData) {
  if (m_baseIcon != nullptr) m_baseIcon->Setup(std::move(iconData), nullptr, nullptr, true);
}

void ResultIcon::SetupIconSelectAction(Select onIconSelect) {
  if (m_baseIcon == nullptr) return;
  engine::Ref<ResultIcon> self(this);
  // The icon is tested again when a selection arrives, as that can be long after this call. Short
  // and long presses share this one action.
  auto action = [self, onIconSelect](const std::shared_ptr<cIconKeysData>&) {
    if (self != nullptr && onIconSelect) onIconSelect(self);
  };
  m_baseIcon->OnIconSelectAction = action;
  m_baseIcon->OnIconLongSelectAction = action;
}

void ResultIcon::SetupItemCount(int64_t itemCount) {
  if (m_baseIcon == nullptr) return;
  // A count applies to an ItemIcon view alone; with another kind of view the call has no effect.
  if (auto item = engine::RefCast<ItemIcon>(m_baseIcon->GetIcon())) {
    item->SetItemCount(eItemIconFaceType::Count, eItemCountFormat::Count, itemCount, 0);
  }
}

void ResultIcon::SetupItemMark(eItemIconFaceType iconFaceType) {
  // Stored before the null check, so Mark() answers even for an icon without a base icon.
  m_mark = iconFaceType;
  if (m_baseIcon == nullptr) return;
  engine::Ref<SummonIcon> view = m_baseIcon->GetIcon();
  if (auto item = engine::RefCast<ItemIcon>(view)) {
    item->SetItemMark(iconFaceType);
  } else if (auto unit = engine::RefCast<UnitIconBase>(view)) {
    unit->SetItemMark(iconFaceType);
  }
}

void ResultIcon::SetupAbilityContent(std::shared_ptr<const cAttachAbilityData> abilityData) {
  m_ability = abilityData;
  if (abilityData == nullptr || m_abilityContent == nullptr) return;
  m_abilityContent->Setup(*abilityData, 0, 0, nullptr, AttachAbilityContent::BackPathOf(abilityData->rarity), -1, "",
                          nullptr);
  m_abilityContent->UpdateTextMaterial();
}

void ResultIcon::Play() {
  if (m_animation == nullptr) {
    // Without a timeline the icon has appeared at once.
    if (CompleteAnimationAction) CompleteAnimationAction();
    return;
  }
  // Drops the handler of an earlier Play; otherwise a second Play would leave two and report
  // completion twice.
  Unregister();
  engine::Ref<ResultIcon> self(this);
  m_completeId = m_animation->stopped.Add([self](engine::PlayableDirector& director) {
    if (self != nullptr) self->PlayComplete(director);
  });
  m_animation->SetWrapMode(engine::DirectorWrapMode::None);
  m_animation->Play();
}

void ResultIcon::PlayComplete(engine::PlayableDirector&) {
  if (m_abilityContent != nullptr) m_abilityContent->UpdateTextMaterial();
  // Works on a copy, so a callback that assigns a new CompleteAnimationAction does not replace the
  // function while it is running.
  std::function<void()> complete = CompleteAnimationAction;
  Unregister();
  SetupAnimatonPlayOnAwake(false);
  if (complete) complete();
}

void ResultIcon::Skip() {
  SetupAnimatonPlayOnAwake(false);
  Unregister();
  if (m_animation != nullptr) m_animation->Stop();
}

void ResultIcon::SetupAnimatonPlayOnAwake(bool active) {
  m_playOnAwake = active;
  if (m_particleAnimator != nullptr) m_particleAnimator->SetEnabled(active);
}

void ResultIcon::Unregister() {
  if (m_completeId != 0 && m_animation != nullptr) m_animation->stopped.Remove(m_completeId);
  m_completeId = 0;
}

// Passes the part references through the clone map, so that the copy drives its own timeline and
// icon instead of the source's.
void ResultIcon::OnCloned(const engine::CloneMap& map) {
  m_animation = map(m_animation);
  m_baseIcon = map(m_baseIcon);
  m_abilityContent = map(m_abilityContent);
  m_particle = map(m_particle);
  m_particleAnimator = map(m_particleAnimator);
}
