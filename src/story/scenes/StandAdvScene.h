#pragma once

#include <functional>
#include <string>
#include <vector>

#include "boot/BaseScene.h"

// The full story scene for stories before and after battles: it replaces the current scene, plays
// the names in the overlay scene over itself and then runs its caller's end action.
class StandAdvScene : public BaseScene {
 public:
  static void CallGameAdv(std::vector<std::string> scinario, std::function<void()> end, bool isBgmRestart);
  static void RegisterScene();

  static std::vector<std::string>& NextList();
  static std::function<void()>& EndAction();
  static bool& IsBgmRestart();

  pav::resource::preload::PreloadType PreloadType() const override { return pav::resource::preload::PreloadType::DontNeed; }
  void CompleteSceneChange() override { BaseScene::CompleteSceneChange(); }

 protected:
  engine::Routine ActStart() override;
  void ActClose() override {}

 private:
  static engine::Routine WaitForOverlay(engine::Ref<StandAdvScene> self);
  static engine::Routine WaitForEnd(engine::Ref<StandAdvScene> self);
  bool end = false;
};
