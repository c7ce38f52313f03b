#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Routine.h"
#include "foundation/core/SceneSingleton.h"
#include "foundation/screen/CanvasCoverTypes.h"

namespace engine {
class Canvas;
class Graphic;
class Image;
class Slider;
class Text;
}  // namespace engine
class CoverPictureShow;
class CoverTipsPanel;

// Reference-counted full-screen covers over every page, on the manager's own canvas at 1920, with
// the black fade screen and the directly switched input and story covers.
class CanvasCoverManager : public SceneSingleton<CanvasCoverManager> {
 public:
  using Type = CanvasCoverType;

  struct CoverTypeData {
    Type type = Type::CanvasCover;
    engine::Ref<engine::GameObject> obj;
  };

  using CoverScope = CanvasCoverScope;

  static constexpr int ScreenFadeActionTime = 30;
  static constexpr int CoverSortingOrder = 1920;
  static constexpr int LoadingTextPulseTime = 30;

  // Loads the small figure of a unit card under the parent at the sorting order and hands it over
  // (or an empty reference) when it has arrived. Installed by the unit data subsystem; without
  // one the loading-unit cover shows no figure.
  using UnitFigureLoader = std::function<void(int unitCardId, engine::Ref<engine::RectTransform> parent, int orderInLayer,
                                              std::function<void(engine::Ref<engine::GameObject>)> done)>;
  static void SetUnitFigureLoader(UnitFigureLoader loader);
  // The unit cards the loading-unit cover draws one from. Installed with the master data; without
  // one the cover shows no figure.
  using LoadingUnitIds = std::function<std::vector<int>()>;
  static void SetLoadingUnitIds(LoadingUnitIds ids);

  // The cover objects (usually from the manager's screen template); each is hidden at once.
  void SetCoverObjects(std::vector<CoverTypeData> covers);
  void SetInputCoverObject(engine::Ref<engine::GameObject> obj) { m_InputCover = obj; }
  void SetAdvCoverObject(engine::Ref<engine::GameObject> obj) { m_AdvCover = obj; }
  void SetFadeCover(engine::Ref<engine::Image> image);
  void SetDownloadBar(engine::Ref<engine::Slider> bar, engine::Ref<engine::Text> sizeText);
  void SetLoadingText(engine::Ref<engine::Graphic> caption);
  // The tips panel; its object is shown exactly while the Tips cover is up.
  void SetTips(engine::Ref<CoverTipsPanel> tips);
  // The picture show of the game start, on the cover canvas.
  void SetGameStartLoadingScreen(engine::Ref<CoverPictureShow> screen);
  bool HasGameStartLoadingScreen() const;
  void ShowGameStartLoadingScreen();
  void HideGameStartLoadingScreen();
  // Shown from Show until its hide has finished.
  bool IsGameStartLoadingScreenShown() const;
  // Remembers the holder's laid-out size and folds it to zero until a figure arrives.
  void SetUnitParent(engine::Ref<engine::RectTransform> parent);
  engine::Ref<engine::GameObject> UnitObject() const { return m_unitObject; }

  void SetActiveCover(Type type, bool set);
  bool IsCoverCalled(Type type) const { return GetCoverCount(type) > 0; }
  bool IsAnyCoverCalled() const;
  int GetCoverCount(Type type) const;
  // Raises the type now; the handle lowers it once.
  std::unique_ptr<CoverScope> CreateCoverScope(Type type);
  void ResetAllCover();

  void FadeInScreen(std::function<void()> callback = nullptr) {
    FadeScreen(ScreenFadeActionTime, false, std::move(callback));
  }
  void FadeOutScreen(std::function<void()> callback = nullptr) {
    FadeScreen(ScreenFadeActionTime, true, std::move(callback));
  }
  // fadeout false darkens from clear to black, true clears from black; fadeTime in frames.
  void FadeScreen(int fadeTime, bool fadeout, std::function<void()> callback = nullptr);
  void FadeScreenColor(int fadeTime, engine::Color endColor, std::function<void()> callback = nullptr);
  // The standard fade as a task: ends at the first resumption after the fade has ended and the
  // callback has run (also when a later fade took over the screen or the manager went away).
  engine::Routine FadeInScreenAsync(std::function<void()> callback = nullptr);
  engine::Routine FadeOutScreenAsync(std::function<void()> callback = nullptr);
  bool IsFadeScreenActive() const;
  engine::Color FadeScreenColorNow() const;

  void UpdateDownloadBar(float nowValue, float maxValue, const std::string* text = nullptr);
  void SetAdvCover(bool enable);
  void SetInputCover(bool flag);
  // Points the manager's canvas at the current main camera (after every scene load).
  void SetCamera();

  engine::Ref<engine::GameObject> GetCanvasCover(Type type = Type::CanvasCover) const;
  std::string GetCanvasCoverName() const;
  bool IsCanvasCoverName(const std::string& name) const;

  static std::uint64_t CountRevision();

 protected:
  void ActAwake() override;
  void ActDestroy() override;

 private:
  const CoverTypeData* FindEntry(Type type) const;
  void FirstRaise(Type type);
  void LastRelease(Type type);
  void FadeScreen(int fadeTime, engine::Color start, engine::Color end, std::function<void()> callback);
  static engine::Routine FadeScreenAsync(engine::Ref<CanvasCoverManager> self, bool fadeout, std::function<void()> callback);
  void LoadUnitFigure();
  void DestroyUnitFigure();
  void StartLoadingTextPulse();

  std::vector<CoverTypeData> m_canvasCoverObjects;
  engine::Ref<engine::Canvas> m_canvas;
  engine::Ref<engine::Image> m_fadeCover;
  engine::Ref<engine::Slider> m_downloadBar;
  engine::Ref<engine::Text> m_downloadSize;
  engine::Ref<engine::GameObject> m_AdvCover;
  engine::Ref<engine::GameObject> m_InputCover;
  engine::Ref<engine::Graphic> m_loadingText;
  engine::Ref<CoverTipsPanel> m_tips;
  engine::Ref<CoverPictureShow> m_gameStartLoadingScreen;
  engine::Ref<engine::RectTransform> m_unitParent;
  engine::Ref<engine::GameObject> m_unitObject;
  engine::Vector2 m_unitViewSize{};
  std::map<Type, int> m_coverCallCount;
  std::uint64_t m_fadeSerial = 0;
  engine::RoutineHandle m_loadingTextPulse;
};
