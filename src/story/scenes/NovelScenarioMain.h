#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scenario/NovelEngine.h"
#include "engine/ui/Toggle.h"

// The main view through which a story starts the scenario player: it decides how an opening
// starts the player, keeps the skip and auto toggles and the menu buttons in step with it each
// frame, captures the screen for save slots and closes itself when a scenario ends.
class NovelScenarioMain : public engine::Behaviour {
 public:
  enum class BootType : int { Default = 0, Start = 1, Load = 2, SceneGallery = 3, StartLabel = 4 };

  // A sub view of the player (save and load, settings), with the view to return to.
  struct SubView {
    bool isOpen = false;
    bool isSave = false;
    NovelScenarioMain* returnTo = nullptr;
  };

  // Set in the scene template.
  engine::Ref<engine::NovelEngine> m_engine;
  SubView m_saveLoad;
  SubView m_config;
  engine::Ref<engine::GameObject> m_buttons;
  engine::Ref<engine::Toggle> m_checkSkip;
  engine::Ref<engine::Toggle> m_checkAuto;

  engine::NovelEngine::LetterBoxCamera* LetterBoxCamera();

  void ClearBootData();
  void OpenStartGame();
  void OpenStartLabel(const std::string& label);
  void OpenLoadGame(const engine::NovelEngine::SaveData& data);
  void OpenSceneGallery(const std::string& scenarioLabel);
  void Setup(std::function<void()> endAction) { m_endAction = std::move(endAction); }
  void Close();

  void OnTapSkip(bool isOn);
  void OnTapAuto(bool isOn);
  void OnTapConfig();
  void OnTapSave();
  void OnTapLoad();
  void OnTapQSave();
  void OnTapQLoad();
  std::shared_ptr<engine::Texture2D> CaptureScreen();

  bool IsOpen() const { return m_isOpen; }
  bool IsInit() const { return isInit; }
  BootType GetBootType() const { return bootType; }
  // The player's loading indicator, running while the engine loads.
  bool IsLoadingIndicatorOn() const { return m_loadingIndicator; }

 protected:
  void Start() override { RegisterSavePointCapture(); }
  void Update() override;
  void LateUpdate() override;

 private:
  void Open();
  void OnOpen();
  void RegisterSavePointCapture();
  void CaptureScreenOnSavePoint(bool isSavePoint);
  bool IsSceneGalleryPlay() const;
  static engine::Routine CoWaitOpen(engine::Ref<NovelScenarioMain> self);
  static engine::Routine CoCaptureScreen(engine::Ref<NovelScenarioMain> self);
  static engine::Routine CoSave(engine::Ref<NovelScenarioMain> self);
  static engine::Routine CoQSave(engine::Ref<NovelScenarioMain> self);

  BootType bootType = BootType::Default;
  std::optional<engine::NovelEngine::SaveData> loadData;
  bool isInit = false;
  std::string scenarioLabel;
  std::function<void()> m_endAction;
  engine::NovelEngine::LetterBoxCamera* m_letterBoxCamera = nullptr;
  bool m_isOpen = false;
  bool m_loadingIndicator = false;
  engine::Ref<engine::NovelEngine> m_capturingEngine;
};
