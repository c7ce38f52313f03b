#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "server/access/sdk/OsapiResult.h"

class PointerDragHandler;

namespace Zuv::Games::Store {

class ZuvGamesStoreSdk;

// The platform's side menu: a panel that slides in from the left edge over every scene. Each
// destination only asks the SDK to open its page; the panel follows a drag and snaps open or shut.
class NavigationDrawer : public engine::Behaviour {
 public:
  enum class SlideStatus : int { Ready = 0, In = 1, Out = 2 };
  static constexpr float FlingSpeed = 480.f;
  static constexpr const char* NotFoundMessage = "'Navigation Drawer' not found in the scene";

  engine::Ref<engine::Button> hideButton;
  engine::Ref<engine::Button> menuButton;
  engine::Ref<engine::RectTransform> menuList;
  engine::Ref<engine::RectTransform> draggableRect;
  engine::Ref<engine::Button> zuvGameStoreButton;
  engine::Ref<engine::Button> chargePointsButton;
  engine::Ref<engine::Button> myGamesButton;
  engine::Ref<engine::Button> communityButton;
  engine::Ref<engine::Button> settingsButton;
  engine::Ref<engine::Button> termsOfServiceButton;
  engine::Ref<engine::Button> inquiryButton;
  engine::Ref<engine::Button> informationButton;
  engine::Ref<engine::Button> accountButton;
  engine::Ref<engine::Button> updateButton;

  // The one panel of the scene; raises std::runtime_error(NotFoundMessage) when there is none.
  static engine::Ref<NavigationDrawer> Instance();

  // Wires the buttons and the drag to the SDK, then action(true); action(false) when wiring failed.
  void Init(ZuvGamesStoreSdk& sdk, std::function<void(bool)> action);
  void SlideIn();
  void SlideOut();
  void UpdateMenuList(float delta);

  SlideStatus Status() const { return status; }
  SlideStatus StatusPrev() const { return statusPrev; }
  float Position() const;
  float Width() const;

  // Lets screen templates name the panel and set its references.
  static void RegisterTemplateType();
  // The SDK wrapper's side-menu hook: the scene's panel, or a logged stop when there is none.
  static void InitSideMenu(ZuvGamesStoreSdk& sdk, std::function<void(bool)> done);

 private:
  struct DestinationButton {
    engine::Ref<engine::Button> button;
    Menu kind;
  };
  std::vector<DestinationButton> Destinations() const;
  void Toggle();
  void WireDrag();
  void OnDragMove(float deltaX);
  void OnDragEnd();
  engine::Routine Slide(SlideStatus direction);
  void StartSlide(SlideStatus direction);

  SlideStatus status = SlideStatus::Ready;
  SlideStatus statusPrev = SlideStatus::Ready;
  engine::Ref<PointerDragHandler> m_drag;
  bool m_dragPassed = false;
  float m_lastVelocity = 0.f;
};

}  // namespace Zuv::Games::Store
