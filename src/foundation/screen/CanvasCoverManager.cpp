/*
 * Keeps a call count for each cover type and shows a cover's object while its count is above zero.
 * Raises and releases go through SetActiveCover, where a step from 0 to 1 or back to 0 also runs
 * FirstRaise or LastRelease for the figure, tips and caption. A process-wide revision ties scopes
 * to the counts they raised, so a reset or the manager's end voids them. Screen fades run apart
 * from the counts as per-frame routines, and a serial number lets the newest fade end an earlier
 * one.
 */
#include "foundation/screen/CanvasCoverManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/random/Random.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/screen/CoverPanels.h"

namespace {

using Type = CanvasCoverManager::Type;

// ActAwake seeds these and ResetAllCover drains them, so a type added to the enum but not here
// would keep its count through a reset.
constexpr Type kAllTypes[] = {Type::None,     Type::CanvasCover, Type::Connecting, Type::LoadingUnit,
                              Type::Download, Type::Tips,        Type::LoadingText};

// Kept outside the manager, so the loader and id source can be installed before one exists, and a
// scope can still compare its revision once the manager is gone.
struct CoverStatics {
  std::uint64_t revision = 0;
  CanvasCoverManager::UnitFigureLoader figureLoader;
  CanvasCoverManager::LoadingUnitIds loadingUnitIds;
};

std::uint64_t& Revision() { return engine::ResettableStatic<CoverStatics>().revision; }

CanvasCoverManager::UnitFigureLoader& FigureLoader() { return engine::ResettableStatic<CoverStatics>().figureLoader; }

}  // namespace

void CanvasCoverManager::SetUnitFigureLoader(UnitFigureLoader loader) { FigureLoader() = std::move(loader); }

void CanvasCoverManager::SetLoadingUnitIds(LoadingUnitIds ids) {
  engine::ResettableStatic<CoverStatics>().loadingUnitIds = std::move(ids);
}

void CanvasCoverManager::SetLoadingText(engine::Ref<engine::Graphic> caption) { m_loadingText = caption; }

void CanvasCoverManager::SetGameStartLoadingScreen(engine::Ref<CoverPictureShow> screen) {
  m_gameStartLoadingScreen = screen;
}

bool CanvasCoverManager::HasGameStartLoadingScreen() const { return m_gameStartLoadingScreen != nullptr; }

void CanvasCoverManager::ShowGameStartLoadingScreen() {
  if (m_gameStartLoadingScreen != nullptr) m_gameStartLoadingScreen->Show();
}

void CanvasCoverManager::HideGameStartLoadingScreen() {
  if (m_gameStartLoadingScreen != nullptr) m_gameStartLoadingScreen->Hide();
}

bool CanvasCoverManager::IsGameStartLoadingScreenShown() const {
  return m_gameStartLoadingScreen != nullptr && m_gameStartLoadingScreen->gameObject()->activeSelf();
}

void CanvasCoverManager::SetTips(engine::Ref<CoverTipsPanel> tips) {
  m_tips = tips;
  if (m_tips != nullptr) m_tips->gameObject()->SetActive(IsCoverCalled(Type::Tips));
}

// Must be given the holder at its laid-out size: one already folded would be remembered as zero,
// and an arriving figure could not restore its size.
void CanvasCoverManager::SetUnitParent(engine::Ref<engine::RectTransform> parent) {
  m_unitParent = parent;
  if (m_unitParent == nullptr) return;
  m_unitViewSize = m_unitParent->sizeDelta();
  m_unitParent->SetSizeDelta({0.f, 0.f});
}

// Lowers the count at most once. The flag is set before the release, so a repeated call does
// nothing, and a scope whose revision predates a reset or a destroyed manager leaves the present
// counts alone.
void CanvasCoverScope::Dispose() {
  if (m_disposed) return;
  m_disposed = true;
  auto manager = CanvasCoverManager::Instance();
  if (m_revision == Revision() && manager != nullptr) manager->SetActiveCover(m_type, false);
}

std::uint64_t CanvasCoverManager::CountRevision() { return Revision(); }

void CanvasCoverManager::ActAwake() {
  m_canvas = gameObject()->GetComponent<engine::Canvas>();
  if (m_canvas == nullptr) m_canvas = gameObject()->AddComponent<engine::Canvas>();
  m_canvas->SetSortingOrder(CoverSortingOrder);
  for (Type t : kAllTypes) m_coverCallCount[t] = 0;
}

void CanvasCoverManager::ActDestroy() { ++Revision(); }

void CanvasCoverManager::SetCoverObjects(std::vector<CoverTypeData> covers) {
  m_canvasCoverObjects = std::move(covers);
  for (const auto& c : m_canvasCoverObjects) {
    if (c.obj != nullptr) c.obj->SetActive(GetCoverCount(c.type) > 0);
  }
}

void CanvasCoverManager::SetFadeCover(engine::Ref<engine::Image> image) {
  m_fadeCover = image;
  if (m_fadeCover != nullptr) m_fadeCover->gameObject()->SetActive(false);
}

void CanvasCoverManager::SetDownloadBar(engine::Ref<engine::Slider> bar, engine::Ref<engine::Text> sizeText) {
  m_downloadBar = bar;
  m_downloadSize = sizeText;
}

const CanvasCoverManager::CoverTypeData* CanvasCoverManager::FindEntry(Type type) const {
  for (const auto& c : m_canvasCoverObjects) {
    if (c.type == type) return &c;
  }
  return nullptr;
}

int CanvasCoverManager::GetCoverCount(Type type) const {
  const auto it = m_coverCallCount.find(type);
  return it == m_coverCallCount.end() ? 0 : it->second;
}

bool CanvasCoverManager::IsAnyCoverCalled() const {
  return std::any_of(m_coverCallCount.begin(), m_coverCallCount.end(), [](const auto& e) { return e.second > 0; });
}

// One LoadingUnit raise, with its objects registered, takes the plain cover to 1 and LoadingUnit
// to 1; FirstRaise then raises LoadingText, which takes the plain cover to 2 and itself to 1. A
// release undoes the same holds, so raises and releases must be paired by type.
void CanvasCoverManager::SetActiveCover(Type type, bool set) {
  int& count = m_coverCallCount[type];
  // A release with nothing raised must not take down what other holders still hold (the plain
  // cover under a running request), so it changes nothing at all.
  if (!set && count <= 0) return;
  // Tips is left out because the caption it raises in FirstRaise already brings the plain cover.
  // CanvasCover is left out because it would call itself without end.
  if (type != Type::CanvasCover && type != Type::Tips) SetActiveCover(Type::CanvasCover, set);
  int& now = m_coverCallCount[type];
  now = set ? now + 1 : std::max(0, now - 1);
  const CoverTypeData* entry = FindEntry(type);
  // A type with no entry is still counted and still holds the plain cover, but runs neither the
  // first-raise nor the last-release step.
  if (entry == nullptr) return;
  if (entry->obj != nullptr) entry->obj->SetActive(now > 0);
  if (set && now == 1) FirstRaise(type);
  if (!set && now == 0) LastRelease(type);
}

// Runs on the 0 to 1 step, so several holders of LoadingUnit share one figure and one caption
// hold. Caption holds taken here must match those dropped in LastRelease.
void CanvasCoverManager::FirstRaise(Type type) {
  switch (type) {
    case Type::LoadingUnit:
      LoadUnitFigure();
      SetActiveCover(Type::LoadingText, true);
      break;
    case Type::Download: SetActiveCover(Type::LoadingText, true); break;
    case Type::Tips:
      if (m_tips != nullptr) {
        m_tips->AddTips();
        m_tips->gameObject()->SetActive(true);
      }
      SetActiveCover(Type::LoadingText, true);
      break;
    case Type::LoadingText: StartLoadingTextPulse(); break;
    default: break;
  }
}

// LoadingText has no step here: its pulse routine runs on until the next first raise replaces it
// or the caption goes away.
void CanvasCoverManager::LastRelease(Type type) {
  switch (type) {
    case Type::LoadingUnit:
      DestroyUnitFigure();
      SetActiveCover(Type::LoadingText, false);
      break;
    case Type::Download: SetActiveCover(Type::LoadingText, false); break;
    case Type::Tips:
      if (m_tips != nullptr) {
        m_tips->RemoveTips();
        m_tips->gameObject()->SetActive(false);
      }
      SetActiveCover(Type::LoadingText, false);
      break;
    default: break;
  }
}

void CanvasCoverManager::LoadUnitFigure() {
  const LoadingUnitIds& unitIds = engine::ResettableStatic<CoverStatics>().loadingUnitIds;
  const std::vector<int> units = unitIds ? unitIds() : std::vector<int>{};
  if (units.empty()) return;
  const int unitCardId = units[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(units.size())))];
  // Clears a figure that arrived after the last release and folds the holder before the new
  // request.
  DestroyUnitFigure();
  const UnitFigureLoader& loader = FigureLoader();
  if (!loader) {
    engine::Debug::LogWarning("CanvasCoverManager: no unit figure loader; the loading unit shows no figure");
    return;
  }
  if (m_unitParent == nullptr) {
    engine::Debug::LogError("CanvasCoverManager: the loading unit has no holder for its figure");
    return;
  }
  // The figure may arrive after the manager has been destroyed, so the callback holds a reference
  // it can test instead of a bare this.
  engine::Ref<CanvasCoverManager> self(this);
  loader(unitCardId, m_unitParent, CoverSortingOrder, [self](engine::Ref<engine::GameObject> figure) {
    if (self == nullptr || figure == nullptr) return;
    // A figure of an earlier raise still held would otherwise never be destroyed.
    if (self->m_unitObject != nullptr && self->m_unitObject != figure) engine::Destroy(self->m_unitObject.get());
    if (self->m_unitParent != nullptr) self->m_unitParent->SetSizeDelta(self->m_unitViewSize);
    self->m_unitObject = figure;
  });
}

void CanvasCoverManager::DestroyUnitFigure() {
  if (m_unitObject != nullptr) {
    engine::Destroy(m_unitObject.get());
    m_unitObject = nullptr;
  }
  if (m_unitParent != nullptr) m_unitParent->SetSizeDelta({0.f, 0.f});
}

void CanvasCoverManager::StartLoadingTextPulse() {
  if (m_loadingText == nullptr) return;
  // One pulse at a time: a new first raise restarts it rather than stacking another.
  if (m_loadingTextPulse.IsRunning()) StopRoutine(m_loadingTextPulse);
  const engine::Color opaque{1.f, 1.f, 1.f, 1.f};
  const engine::Color half{1.f, 1.f, 1.f, 0.5f};
  m_loadingText->SetColor(opaque);
  // The lambda captures nothing and takes its values as parameters: the coroutine keeps those in
  // its own frame, while the lambda object is gone when this method returns.
  auto pulse = [](engine::Ref<engine::Graphic> caption, engine::Color from, engine::Color to) -> engine::Routine {
    const int steps = LoadingTextPulseTime;
    while (true) {
      for (int i = 1; i <= steps; ++i) {
        co_yield nullptr;
        if (caption == nullptr) co_return;
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // Going from 1 to 0.5 over 30 frames, frame 15 gives 1 + (0.5 - 1) * 0.5 = 0.75. The last
        // frame takes the target itself, so rounding does not build up over the swaps.
        caption->SetColor(i == steps ? to : engine::Color{1.f, 1.f, 1.f, from.a + (to.a - from.a) * t});
      }
      std::swap(from, to);
    }
  };
  m_loadingTextPulse = StartRoutine(pulse(m_loadingText, opaque, half));
}

std::unique_ptr<CanvasCoverManager::CoverScope> CanvasCoverManager::CreateCoverScope(Type type) {
  SetActiveCover(type, true);
  return std::make_unique<CoverScope>(type, Revision());
}

// Drains the counts through the ordinary release path, so the figure, tips and caption steps run
// too. The plain cover is emptied early; its later extra releases end at the early return in
// SetActiveCover.
void CanvasCoverManager::ResetAllCover() {
  if (m_InputCover != nullptr) m_InputCover->SetActive(false);
  for (Type t : kAllTypes) {
    while (GetCoverCount(t) >= 1) SetActiveCover(t, false);
  }
  // Scopes made before the reset no longer match, so disposing one cannot lower a raise made after
  // it.
  ++Revision();
}

void CanvasCoverManager::FadeScreen(int fadeTime, bool fadeout, std::function<void()> callback) {
  const engine::Color clear{0, 0, 0, 0};
  const engine::Color black{0, 0, 0, 1};
  FadeScreen(fadeTime, fadeout ? black : clear, fadeout ? clear : black, std::move(callback));
}

engine::Routine CanvasCoverManager::FadeInScreenAsync(std::function<void()> callback) {
  return FadeScreenAsync(engine::Ref<CanvasCoverManager>(this), false, std::move(callback));
}

engine::Routine CanvasCoverManager::FadeOutScreenAsync(std::function<void()> callback) {
  return FadeScreenAsync(engine::Ref<CanvasCoverManager>(this), true, std::move(callback));
}

engine::Routine CanvasCoverManager::FadeScreenAsync(engine::Ref<CanvasCoverManager> self, bool fadeout,
                                                    std::function<void()> callback) {
  if (self == nullptr) co_return;
  auto fading = std::make_shared<bool>(true);
  // This has to run before the serial is read below, since it gives the fade its number. Without a
  // fade image the callback runs inside this call and nothing is waited for.
  self->FadeScreen(ScreenFadeActionTime, fadeout, [fading, callback = std::move(callback)] {
    *fading = false;
    if (callback) callback();
  });
  // A fade started later stops this one without its callback: waiting on would never end.
  const std::uint64_t serial = self->m_fadeSerial;
  while (*fading && self != nullptr && self->m_fadeSerial == serial) co_yield nullptr;
}

void CanvasCoverManager::FadeScreenColor(int fadeTime, engine::Color endColor, std::function<void()> callback) {
  const engine::Color start = m_fadeCover != nullptr ? m_fadeCover->color() : engine::Color{0, 0, 0, 0};
  FadeScreen(fadeTime, start, endColor, std::move(callback));
}

void CanvasCoverManager::FadeScreen(int fadeTime, engine::Color start, engine::Color end, std::function<void()> callback) {
  if (m_fadeCover == nullptr) {
    if (callback) callback();
    return;
  }
  // Retires a running fade: its routine sees the changed number when next resumed and ends without
  // touching the image or calling back.
  const std::uint64_t serial = ++m_fadeSerial;
  m_fadeCover->gameObject()->SetActive(true);
  m_fadeCover->SetColor(start);
  // Zero or a negative time still gets one step; otherwise the loop would be skipped and the end
  // colour never set.
  const int steps = std::max(1, fadeTime);
  auto routine = [](engine::Ref<CanvasCoverManager> self, std::uint64_t serial, int steps, engine::Color start,
                    engine::Color end, std::function<void()> callback) -> engine::Routine {
    for (int i = 1; i <= steps; ++i) {
      co_yield nullptr;
      if (self == nullptr || self->m_fadeCover == nullptr || self->m_fadeSerial != serial) co_return;
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      // A three-frame fade from clear to black gives alpha 1/3, 2/3, then exactly 1 from the end
      // colour, so rounding cannot upset the alpha test after the loop.
      const engine::Color c = i == steps ? end
                                         : engine::Color{start.r + (end.r - start.r) * t, start.g + (end.g - start.g) * t,
                                                         start.b + (end.b - start.b) * t, start.a + (end.a - start.a) * t};
      self->m_fadeCover->SetColor(c);
    }
    // A fade ending clear hides the image; one ending with some alpha leaves it up. This comes
    // before the callback, which may itself start a new fade.
    self->m_fadeCover->gameObject()->SetActive(self->m_fadeCover->color().a > 0.f);
    if (callback) callback();
  };
  StartRoutine(routine(engine::Ref<CanvasCoverManager>(this), serial, steps, start, end, std::move(callback)));
}

bool CanvasCoverManager::IsFadeScreenActive() const {
  return m_fadeCover != nullptr && m_fadeCover->gameObject()->activeSelf();
}

engine::Color CanvasCoverManager::FadeScreenColorNow() const {
  return m_fadeCover != nullptr ? m_fadeCover->color() : engine::Color{0, 0, 0, 0};
}

// The bar is set on a scale of 0 to 100: 30 of 120 gives 25. A null text leaves the size caption
// as it was.
void CanvasCoverManager::UpdateDownloadBar(float nowValue, float maxValue, const std::string* text) {
  if (m_downloadBar != nullptr) {
    // A zero total would divide by zero; the bar then shows nothing done.
    m_downloadBar->SetValue(maxValue != 0.f ? nowValue / maxValue * 100.f : 0.f);
  }
  if (text != nullptr && m_downloadSize != nullptr) m_downloadSize->SetText(*text);
}

void CanvasCoverManager::SetAdvCover(bool enable) {
  if (m_AdvCover != nullptr) m_AdvCover->SetActive(enable);
}

void CanvasCoverManager::SetInputCover(bool flag) {
  if (m_InputCover != nullptr) m_InputCover->SetActive(flag);
}

engine::Ref<engine::GameObject> CanvasCoverManager::GetCanvasCover(Type) const {
  const CoverTypeData* entry = FindEntry(Type::CanvasCover);
  return entry != nullptr ? entry->obj : nullptr;
}

std::string CanvasCoverManager::GetCanvasCoverName() const {
  auto obj = GetCanvasCover();
  return obj != nullptr ? obj->name() : std::string();
}

bool CanvasCoverManager::IsCanvasCoverName(const std::string& name) const {
  return std::any_of(m_canvasCoverObjects.begin(), m_canvasCoverObjects.end(),
                     [&](const CoverTypeData& c) { return c.obj != nullptr && c.obj->name() == name; });
}

// Without a main camera the canvas keeps the camera it had.
void CanvasCoverManager::SetCamera() {
  if (m_canvas == nullptr) return;
  if (engine::Camera* camera = engine::Camera::main()) m_canvas->SetWorldCamera(engine::Ref<engine::Camera>(camera));
}
