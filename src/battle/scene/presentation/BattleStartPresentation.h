#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/core/phases/eBattleMotionData.h"
#include "battle/core/phases/eGamePhase.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"

namespace engine {
class Template;
}
class cAnimatorStateSource;
class GameScene;

// The battle's start presentation: the start effect over the screen, the header and footer bars
// sliding in or out, and the phase action objects loaded per battle motion.
class BattleStartPresentation : public std::enable_shared_from_this<BattleStartPresentation> {
 public:
  static constexpr float StartEffectDelaySeconds = 0.75f;
  static constexpr const char* StartEffectParentName = "UICanvasTop";
  static constexpr const char* PhaseActionName = "PhaseAction";

  // A header or footer bar: plays an animator state and tells how far it has played.
  struct Bar {
    std::function<void(const std::string& stateName)> play;
    std::shared_ptr<const cAnimatorStateSource> state;
  };

  void SetHeaderAnimasion(Bar bar) { m_HeaderAnimasion = std::move(bar); }
  void SetFooterAnimasion(Bar bar) { m_FooterAnimasion = std::move(bar); }
  void SetMapZoomButtonsView(engine::Ref<engine::GameObject> view) { m_mapZoomButtonsView = std::move(view); }
  // A hidden master; each start shows a copy of it.
  void SetStartEffect(engine::Ref<engine::GameObject> effect) { m_StartEffect = std::move(effect); }

  void StartLoadAfterAction(GameScene& scene, bool isFade);
  engine::Routine IStartEffect(engine::Ref<GameScene> scene);
  engine::Routine SetHeaderFooterAnimation(eGamePhase phase, std::function<void()> callback);
  void HeaderFooterAnimDisplayObj();
  // Hands a new instance of the motion's template to callback, or none without a template.
  static engine::Routine CreateActionObject(eBattleMotionData battleMotion, bool isUi,
                                            std::function<void(engine::Ref<engine::GameObject>)> callback);

 private:
  Bar m_HeaderAnimasion;
  Bar m_FooterAnimasion;
  engine::Ref<engine::GameObject> m_mapZoomButtonsView;
  engine::Ref<engine::GameObject> m_StartEffect;
};
