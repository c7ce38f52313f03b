#pragma once

namespace engine {

// Lets screen templates name Animator, ParticleSystem, SkeletonAnimation, SkeletonUIGraphic,
// PlayableDirector and SignalReceiver. Controllers, skeletons and timelines are named as built-in text resources
// ("Motion/Timeline/UI_Com_PopUp_ScaleIn") and loaded when the copy is made.
void RegisterAnimTemplateTypes();

}  // namespace engine
