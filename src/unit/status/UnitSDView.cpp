/*
 * Replaces the figure under a parent transform and, once the new one has loaded, binds its
 * skeleton animation to a timeline track chosen by name.
 */
#include "unit/status/UnitSDView.h"

#include "account/battle/GameDataDrawCharacter.h"
#include "engine/anim/SkeletonAnimation.h"

engine::RoutineHandle UnitSDView::LoadAtTheEndOfDrawPlayer(int unitCardId, int orderInLayer) {
  if (m_sdParent) {
    // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
    // once; counting up could then skip children.
    for (int i = m_sdParent->childCount() - 1; i >= 0; --i) engine::Destroy(m_sdParent->GetChild(i)->gameObject());
  }
  engine::Ref<UnitSDView> self(this);
  // The figure's animation drives the named fade track; nothing is bound when no track has the name.
  auto onLoaded = [self](engine::Ref<engine::GameObject> figure) {
    // Loading finishes later, so the view, the figure and the timeline are all tested again here.
    if (!self || !figure || !self->m_timeline || self->m_sdTimeline.empty()) return;
    auto skeleton = figure->GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (skeleton) self->m_timeline->SetGenericBinding(self->m_sdTimeline, engine::Ref<engine::Object>(skeleton.get()));
  };
  m_loading = GameDataDrawCharacter::LoadPlayerUnitSDAsyncToUI(unitCardId, m_sdParent, orderInLayer, onLoaded);
  return m_loading;
}

void UnitSDView::OnCloned(const engine::CloneMap& map) {
  m_sdParent = map(m_sdParent);
  m_timeline = map(m_timeline);
}
