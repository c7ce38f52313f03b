/*
 * Keeps a call count per cover type and shows a cover object while its count is above zero, so
 * several holders can share one cover. Raising a type other than CanvasCover or Tips also raises
 * the plain cover, and the first raise of LoadingUnit, Download or Tips raises the caption too, so
 * one call can move several counts; releases mirror this. A CoverScope pairs a raise with its
 * release and carries a revision number, which a reset or the manager's destruction advances to
 * void older scopes. Screen fades run separately as a per-frame routine, where a newer fade ends
 * the one before it.
 */
#include "foundation/CanvasCoverManager.h"

#include <algorithm>

#include "engine/core/StaticReset.h"

namespace {

using Type = CanvasCoverManager::Type;

// ActAwake and ResetAllCover walk this list, so a type left out of it would keep its count through
// a reset.
constexpr Type kAllTypes[] = {Type::None,     Type::CanvasCover, Type::Connecting, Type::LoadingUnit,
                              Type::Download, Type::Tips,        Type::LoadingText};

// The counter is allocated once and not freed, so a scope that outlives the manager can still
// compare against it. The static reset puts it back to 0.
std::uint64_t& Revision() {
  static std::uint64_t* revision = [] {
    auto* r = new std::uint64_t(0);
    engine::RegisterStaticReset([r] { *r = 0; });
    return r;
  }();
  return *revision;
}

}  // namespace

void CanvasCoverManager::CoverScope::Dispose() {
  if (m_disposed) return;
  m_disposed = true;
  auto manager = CanvasCoverManager::Instance();
  // A scope from before a reset or a destroyed manager has an older revision, and lowering the
  // count then would take away a raise made by someone else.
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
    // Counts may already be above zero when the objects arrive, so each object is set to match its
    // present count.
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

void CanvasCoverManager::SetActiveCover(Type type, bool set) {
  int& count = m_coverCallCount[type];
  // A release with nothing raised must not take down what other holders still hold (the plain
  // cover under a running request), so it changes nothing at all.
  if (!set && count <= 0) return;
  // Tips is left out because the caption it raises already holds the plain cover. Excluding
  // CanvasCover ends the recursion.
  if (type != Type::CanvasCover && type != Type::Tips) SetActiveCover(Type::CanvasCover, set);
  // The nested call changes the same container, so the count is looked up again after it.
  int& now = m_coverCallCount[type];
  now = set ? now + 1 : std::max(0, now - 1);
  const CoverTypeData* entry = FindEntry(type);
  // A type without an entry is still counted, but it shows no object of its own and does not touch
  // the caption.
  if (entry == nullptr) return;
  if (entry->obj != nullptr) entry->obj->SetActive(now > 0);
  // Only the steps 0 to 1 and 1 to 0 move the caption. Two raises of LoadingUnit give LoadingUnit
  // 2, LoadingText 1 and CanvasCover 3.
  if (set && now == 1) FirstRaise(type);
  if (!set && now == 0) LastRelease(type);
}

void CanvasCoverManager::FirstRaise(Type type) {
  switch (type) {
    case Type::LoadingUnit:
    case Type::Download:
      SetActiveCover(Type::LoadingText, true);
      break;
    case Type::Tips:
      SetActiveCover(Type::LoadingText, true);
      break;
    default:
      break;
  }
}

// The types here must match those in FirstRaise, or the caption and its hold on the plain cover
// would stay up after the last release.
void CanvasCoverManager::LastRelease(Type type) {
  switch (type) {
    case Type::LoadingUnit:
    case Type::Download:
    case Type::Tips:
      SetActiveCover(Type::LoadingText, false);
      break;
    default:
      break;
  }
}

std::unique_ptr<CanvasCoverManager::CoverScope> CanvasCoverManager::CreateCoverScope(Type type) {
  SetActiveCover(type, true);
  return std::make_unique<CoverScope>(type, Revision());
}

void CanvasCoverManager::ResetAllCover() {
  if (m_InputCover != nullptr) m_InputCover->SetActive(false);
  // Counts are drained through SetActiveCover, not set to zero, so the objects are hidden and the
  // captions released along the way. Releases that reach a count already at zero do nothing.
  for (Type t : kAllTypes) {
    while (GetCoverCount(t) >= 1) SetActiveCover(t, false);
  }
  // Scopes created before the reset must not lower covers raised after it.
  ++Revision();
}

void CanvasCoverManager::FadeScreen(int fadeTime, bool fadeout, std::function<void()> callback) {
  const engine::Color clear{0, 0, 0, 0};
  const engine::Color black{0, 0, 0, 1};
  FadeScreen(fadeTime, fadeout ? black : clear, fadeout ? clear : black, std::move(callback));
}

void CanvasCoverManager::FadeScreenColor(int fadeTime, engine::Color endColor, std::function<void()> callback) {
  // Starting from the colour now on screen avoids a jump when a fade is still under way.
  const engine::Color start = m_fadeCover != nullptr ? m_fadeCover->color() : engine::Color{0, 0, 0, 0};
  FadeScreen(fadeTime, start, endColor, std::move(callback));
}

void CanvasCoverManager::FadeScreen(int fadeTime, engine::Color start, engine::Color end,
                                    std::function<void()> callback) {
  // Without an image there is nothing to fade, but the callback still runs so that a waiting
  // caller can go on.
  if (m_fadeCover == nullptr) {
    if (callback) callback();
    return;
  }
  // An earlier fade sees the changed serial at its next step and ends without running its
  // callback.
  const std::uint64_t serial = ++m_fadeSerial;
  m_fadeCover->gameObject()->SetActive(true);
  m_fadeCover->SetColor(start);
  // A time of zero or less becomes one step, which also keeps the division below valid.
  const int steps = std::max(1, fadeTime);
  // The values are passed as parameters because a coroutine copies those into its own frame, while
  // captures would die with the lambda object.
  auto routine = [](engine::Ref<CanvasCoverManager> self, std::uint64_t serial, int steps, engine::Color start,
                    engine::Color end, std::function<void()> callback) -> engine::Routine {
    for (int i = 1; i <= steps; ++i) {
      co_yield nullptr;
      // The manager or the image may have gone away during the yield, so both are checked before
      // use.
      if (self == nullptr || self->m_fadeCover == nullptr || self->m_fadeSerial != serial) co_return;
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      // The last step uses the end colour itself, free of rounding. With 3 steps t is 1/3, then
      // 2/3, then the end.
      const engine::Color c = i == steps ? end
                                         : engine::Color{start.r + (end.r - start.r) * t, start.g + (end.g - start.g) * t,
                                                         start.b + (end.b - start.b) * t, start.a + (end.a - start.a) * t};
      self->m_fadeCover->SetColor(c);
    }
    // A fade that ends fully clear hides the image; one that ends with any opacity leaves it up.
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

// The bar runs from 0 to 100, so 30 of 120 sets 25. A null text leaves the size label unchanged.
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
