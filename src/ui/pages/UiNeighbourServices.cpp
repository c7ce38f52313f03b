#include "ui/pages/UiNeighbourServices.h"

#include "engine/core/StaticReset.h"

namespace {

// One resettable slot per tag; the reset puts the neutral answer back.
template <class Tag, class F>
F& Slot(F neutral) {
  static F* slot = [&] {
    auto* s = new F(neutral);
    engine::RegisterStaticReset([s, neutral] { *s = neutral; });
    return s;
  }();
  return *slot;
}

struct ConnectingTag {};
struct TutorialTag {};
struct StateTag {};
struct HeaderTag {};
struct SeTag {};
struct TapTag {};

}  // namespace

std::function<bool()>& UiNeighbourServices::IsConnecting() {
  return Slot<ConnectingTag, std::function<bool()>>([] { return false; });
}

std::function<bool()>& UiNeighbourServices::IsTutorialHoldingBack() {
  return Slot<TutorialTag, std::function<bool()>>([] { return false; });
}

std::function<std::optional<UiNeighbourServices::Unsubscribe>(std::function<void()>)>&
UiNeighbourServices::SubscribeStateChangeStart() {
  using F = std::function<std::optional<Unsubscribe>(std::function<void()>)>;
  return Slot<StateTag, F>([](std::function<void()>) -> std::optional<Unsubscribe> { return std::nullopt; });
}

std::function<std::optional<std::string>(int)>& UiNeighbourServices::HeaderTitleText() {
  using F = std::function<std::optional<std::string>(int)>;
  return Slot<HeaderTag, F>([](int) -> std::optional<std::string> { return std::nullopt; });
}

std::function<void(int)>& UiNeighbourServices::PlaySe() {
  return Slot<SeTag, std::function<void(int)>>([](int) {});
}

std::function<void(float, float)>& UiNeighbourServices::ShowTapEffect() {
  return Slot<TapTag, std::function<void(float, float)>>([](float, float) {});
}
