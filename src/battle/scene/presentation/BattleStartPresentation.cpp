/*
 * Plays the opening of a battle and builds the objects for its phase motions. The opening halts
 * the battle clock, then lets the start effect and the two bars run side by side as hosted
 * routines; the clock resumes when both bars have finished, whether or not the effect has. Since
 * these steps run over many frames, they check again that the scene and the presentation still
 * exist before using them. The routines that use members call shared_from_this, so the
 * presentation must be owned by a shared_ptr.
 */
#include "battle/scene/presentation/BattleStartPresentation.h"

#include "battle/core/phases/cGamePhaseExpand.h"
#include "battle/scene/game/GameScene.h"
#include "battle/scene/presentation/cBattleMotionDataExpand.h"
#include "boot/CanvasManager.h"
#include "boot/SceneServices.h"
#include "engine/assets/Template.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Camera.h"
#include "foundation/routines/WaitForAnimation.h"
#include "foundation/sound/SoundManager.h"

void GameScene::StartLoadAfterAction(bool isFade) { Presentation().StartLoadAfterAction(*this, isFade); }

void BattleStartPresentation::StartLoadAfterAction(GameScene& scene, bool isFade) {
  // From here the clock stands until the bars' callback sets the flag again, so a path that drops
  // that callback would leave the battle halted.
  scene.SetTimeUpdateFlag(false);
  if (const engine::Ref<SoundManager> sound = SoundManager::Instance()) sound->StopAll(eSoundPlayerType::Bgm);
  // The black cover lifts over StartFadeOutActionTime ticks, the screen fade's own length.
  if (isFade) CanvasManager::RunHosted(SceneServices::Covers().FadeOutScreenAsync());
  engine::Ref<GameScene> self(&scene);
  std::weak_ptr<BattleStartPresentation> weak = weak_from_this();
  // The reserved action holds the presentation weakly, so a pending reservation does not keep it
  // alive. The scene is checked once more in the inner callback because it may go while the bars
  // are moving.
  scene.AddReserveTimeFunction(GameScene::HeaderFooterStartCallTime, [self, weak] {
    const auto presentation = weak.lock();
    if (self == nullptr || presentation == nullptr) return;
    CanvasManager::RunHosted(presentation->SetHeaderFooterAnimation(eGamePhase::Start, [self] {
      if (self != nullptr) self->SetTimeUpdateFlag(true);
    }));
  });
  engine::Routine effect = IStartEffect(self);
  CanvasManager::RunHosted(std::move(effect));
}

engine::Routine BattleStartPresentation::IStartEffect(engine::Ref<GameScene> scene) {
  const auto keep = shared_from_this();
  co_yield engine::WaitForSeconds{StartEffectDelaySeconds};
  // Checked after the delay, not before, because the scene or the master may have gone in the
  // meantime.
  if (scene == nullptr || m_StartEffect == nullptr) co_return;
  engine::Transform* parent = scene->transform()->Find(StartEffectParentName);
  engine::Ref<engine::GameObject> effect =
      engine::Instantiate(m_StartEffect, parent != nullptr ? parent : scene->transform());
  if (effect == nullptr) co_return;
  effect->SetActive(true);
  engine::Ref<engine::PlayableDirector> director = effect->GetComponent<engine::PlayableDirector>();
  // Copies do not start on their own; one held at its last frame would never be taken away.
  if (director != nullptr) {
    director->SetWrapMode(engine::DirectorWrapMode::None);
    director->Play();
  }
  while (director != nullptr && director->isPlaying() && director->time() <= director->duration()) co_yield nullptr;
  // Without a director the loop above ends at once and the copy is removed in the pass that made
  // it. The reference is tested because the copy may already have been destroyed during the
  // yields.
  if (effect != nullptr) engine::Destroy(effect.get());
}

// Both bars are started before the first wait, so they move together and the callback comes after
// the slower one. A bar without a play function is skipped, but its state is still handed to the
// wait.
engine::Routine BattleStartPresentation::SetHeaderFooterAnimation(eGamePhase phase, std::function<void()> callback) {
  const auto keep = shared_from_this();
  const std::string name = cGamePhaseExpand::GetAnimationName(phase);
  if (m_HeaderAnimasion.play) m_HeaderAnimasion.play(name);
  if (m_FooterAnimasion.play) m_FooterAnimasion.play(name);
  if (phase == eGamePhase::Start) HeaderFooterAnimDisplayObj();
  co_yield std::make_shared<WaitForAnimation>(m_HeaderAnimasion.state, 0);
  co_yield std::make_shared<WaitForAnimation>(m_FooterAnimasion.state, 0);
  if (callback) callback();
}

void BattleStartPresentation::HeaderFooterAnimDisplayObj() {
  if (m_mapZoomButtonsView != nullptr) m_mapZoomButtonsView->SetActive(true);
}

// Each way out calls the callback once, with null for None or a failed load, so a caller waiting
// for the object can go on.
engine::Routine BattleStartPresentation::CreateActionObject(eBattleMotionData battleMotion, bool isUi,
                                                            std::function<void(engine::Ref<engine::GameObject>)> callback) {
  if (battleMotion == eBattleMotionData::None) {
    if (callback) callback(nullptr);
    co_return;
  }
  // The slot is shared between this routine and the load's callback, so the result has somewhere
  // valid to go even if one of them ends first.
  auto loaded = std::make_shared<std::shared_ptr<engine::Template>>();
  std::function<void(std::shared_ptr<engine::Template>)> keep = [loaded](std::shared_ptr<engine::Template> result) {
    *loaded = std::move(result);
  };
  engine::Routine load =
      SceneServices::Resources().LoadTemplateAsync(cBattleMotionDataExpand::GetPrefabPath(battleMotion), std::move(keep));
  co_yield std::move(load);
  std::shared_ptr<engine::Template> made = *loaded;
  if (made == nullptr) {
    if (callback) callback(nullptr);
    co_return;
  }
  // The holder's name matters: TimelinePhaseMotion::Play recognises its parent by it and destroys
  // the holder when the motion ends.
  engine::Ref<engine::GameObject> holder = engine::GameObject::Create(PhaseActionName);
  engine::Ref<GameScene> scene = GameScene::Find();
  engine::Transform* parent = nullptr;
  if (scene != nullptr) parent = isUi ? scene->GetUICanvas(UICanvasType::Main).get() : scene->transform();
  if (parent != nullptr) holder->transform()->SetParent(parent, false);
  if (engine::Camera* camera = engine::Camera::main())
    holder->transform()->SetLocalPosition(camera->transform()->localPosition());
  engine::Ref<engine::GameObject> instance = made->Instantiate(holder->transform());
  if (callback) callback(instance);
}
