#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/scenario/NovelBook.h"
#include "engine/scenario/NovelFileAsset.h"

namespace engine {

// The visual-novel scenario player, headless: it plays the pages of one scenario label, advancing
// on a tap, in automatic mode or with skip, asks the custom-load hook for every file a page names,
// and reports the end of each page and of the scenario. It opens no file, address or connection.
class NovelEngine : public Behaviour {
 public:
  struct Config {
    bool isSkip = false;
    bool isAutoPageAdvance = false;
    float autoPageWaitSeconds = 2.0f;
    float soundEffectVolume = 1.0f;
    float bgmVolume = 1.0f;
    float voiceVolume = 1.0f;
    float ambienceVolume = 1.0f;
  };
  struct UiManager {
    bool isOpen = false;
    bool isMenuButtonVisible = true;
    int status = 0;  // 0: default; other values while a sub view is up
    bool isLogOpen = false;
    bool hasMessageWindow = true;
    bool hasLogPanel = true;
    void Open() { isOpen = true; }
    void Close() { isOpen = false; }
  };
  enum class SaveType : int { Default = 0, SavePoint = 1 };
  struct SaveData {
    std::string label;
    int page = 0;
  };
  struct SaveManager {
    SaveType type = SaveType::Default;
    std::shared_ptr<Texture2D> captureTexture;
    std::optional<SaveData> quickSave;
    bool IsSavePointType() const { return type == SaveType::SavePoint; }
    void ClearCaptureTexture() { captureTexture.reset(); }
  };
  struct LetterBoxCamera {
    Rect viewport{0.f, 0.f, 1.f, 1.f};  // fractions of the screen
  };

  Config config;
  UiManager uiManager;
  SaveManager saveManager;
  LetterBoxCamera letterBoxCamera;
  std::string startLabel;
  // The page whose text just ended, with its save-point flag.
  Action<bool> OnPageTextEnd;

  // The one listener of the end of a scenario; replaces the earlier one.
  void SetEndScenarioEvent(std::function<void()> onEnd) { m_onEndScenario = std::move(onEnd); }

  // Takes the scenarios of the set; used by the starter.
  void SetScenarios(std::vector<NovelScenario> scenarios) { m_scenarios = std::move(scenarios); }
  bool HasScenario(const std::string& label) const { return Find(label) != nullptr; }

  // Starts at the start label or at the label; false (logged) when there is no such scenario.
  bool StartGame() { return StartGame(startLabel); }
  bool StartGame(const std::string& label);
  bool LoadGame(const SaveData& data);
  bool StartSceneGallery(const std::string& label);
  void QuickSave();
  // False when nothing was quick-saved.
  bool QuickLoad();
  // The player's tap: the page advances unless files are still loading.
  void Tap();

  bool IsLoading() const { return m_pendingLoads > 0; }
  bool IsBootLoading() const { return m_isBootLoading; }
  void SetBootLoading(bool loading) { m_isBootLoading = loading; }
  bool IsPlaying() const { return m_current != nullptr; }
  bool IsEndScenario() const { return m_isEndScenario; }
  bool IsSceneGallery() const { return m_isSceneGallery; }
  const std::string& CurrentLabel() const { return m_currentLabel; }
  int CurrentPage() const { return m_page; }
  std::string CurrentPageText() const;
  // Every file asset the pages asked for, in request order.
  const std::vector<std::shared_ptr<NovelFileAsset>>& RequestedFiles() const { return m_files; }

 protected:
  void Update() override;

 private:
  const NovelScenario* Find(const std::string& label) const;
  bool Begin(const std::string& label, int page, bool gallery);
  void ShowPage();
  void Advance();

  std::vector<NovelScenario> m_scenarios;
  const NovelScenario* m_current = nullptr;
  std::string m_currentLabel;
  int m_page = 0;
  float m_pageTime = 0.f;
  int m_pendingLoads = 0;
  bool m_isBootLoading = false;
  bool m_isEndScenario = false;
  bool m_isSceneGallery = false;
  std::function<void()> m_onEndScenario;
  std::vector<std::shared_ptr<NovelFileAsset>> m_files;
};

// Loads an engine with a scenario set: parses every book of every chapter; a set without any
// scenario or with a malformed book runs the failure action instead.
class NovelStarter : public Behaviour {
 public:
  Routine LoadEngine(Ref<NovelEngine> engine, NovelScenarioSet set, std::function<void()> onFailed);
};

}  // namespace engine
