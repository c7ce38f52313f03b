#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "boot/BaseScene.h"
#include "engine/json/RecordFields.h"
#include "engine/scenario/NovelEngine.h"
#include "engine/ui/GraphicRaycaster.h"
#include "story/scenes/NovelScenarioMain.h"

// The overlay scene that plays a list of scenarios one after another through the scenario player,
// then takes itself away; the caller learns the end through the scene changer's take-finish
// function.
class AdvScene : public BaseScene {
 public:
  static constexpr const char* SCENEARIO_ASSET_NAME = "ScenarioChapter/{0}.chapter/{0}.chapter.asset";
  static constexpr const char* BOOK_ASSET_NAME = "ScenarioChapter/{0}.book/{0}.book.asset";
  static constexpr const char* CONFIG_FILE_NAME = "config";

  struct BootScenarioData {
    std::vector<std::string> scenarioNames;
  };

  // Plays the names as an overlay scene; returns at once.
  static void CallAdvScene(const std::vector<std::string>& nextList, bool isCanvas, bool isBgmStop, bool isRestartBgm);
  static void RegisterScene();

  // The boot record of the names that survive the adult and bundle-key filters.
  static std::string MakeBootRecord(const std::vector<std::string>& nextList);

  pav::resource::preload::PreloadType PreloadType() const override { return pav::resource::preload::PreloadType::DontNeed; }

  // The call's flags, class-wide: one call at a time.
  static bool& IsBootCanvasCover();
  static bool& IsBgmStop();
  static bool& IsRestartBgm();
  static std::vector<std::pair<engine::Ref<engine::GraphicRaycaster>, bool>>& RaycasterList();

  // Set by the scene's template.
  engine::Ref<engine::NovelStarter> m_starter;
  engine::Ref<engine::NovelEngine> m_engine;
  engine::Ref<NovelScenarioMain> m_main;
  float m_bgmFadeSecond = 1.0f;

  const std::deque<std::string>& ScenarioNames() const { return m_scenarioNames; }
  const std::string& CurrentScenario() const { return m_currentScenario; }

  // Ends the scene: the recorded input receivers get their flags back and the scene goes away.
  void EndScene();
  void LoadFailed() { EndScene(); }

 protected:
  engine::Routine ActLateStart() override;
  void ActClose() override;
  bool ActOnBackFunction() override;
  engine::Routine ActBootAction(std::string actionName) override;

 private:
  void OnScenarioEnd();
  static engine::Routine Reload(engine::Ref<AdvScene> self, std::string name);

  std::deque<std::string> m_scenarioNames;
  std::string m_currentScenario;
  int m_oldBgmId = 0;
  bool m_ended = false;
};
ENGINE_JSON_FIELDS(AdvScene::BootScenarioData, scenarioNames)
