#include "boot/sdk/NavigationDrawer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "boot/sdk/ZuvGamesStoreSdk.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "ui/input/PointerDragHandler.h"

namespace Zuv::Games::Store {

namespace {

struct NavigationDrawerCache {
  engine::Ref<NavigationDrawer> instance;
};

NavigationDrawerCache& DrawerCache() { return engine::ResettableStatic<NavigationDrawerCache>(); }

void ShowDrawerObject(const engine::Ref<engine::Button>& button, bool show) {
  if (button != nullptr) button->gameObject()->SetActive(show);
}

}  // namespace

engine::Ref<NavigationDrawer> NavigationDrawer::Instance() {
  engine::Ref<NavigationDrawer>& cached = DrawerCache().instance;
  if (cached == nullptr) cached = engine::FindObjectOfType<NavigationDrawer>(true);
  if (cached == nullptr) throw std::runtime_error(NotFoundMessage);
  return cached;
}

void NavigationDrawer::RegisterTemplateType() {
  using T = NavigationDrawer;
  using F = engine::FieldsOf<T>;
  using ButtonField = engine::Ref<engine::Button> T::*;
  std::vector<engine::FieldSpec> fields;
  const std::vector<std::pair<const char*, ButtonField>> buttons{{"hideButton", &T::hideButton},
                                                                 {"menuButton", &T::menuButton},
                                                                 {"zuvGameStoreButton", &T::zuvGameStoreButton},
                                                                 {"chargePointsButton", &T::chargePointsButton},
                                                                 {"myGamesButton", &T::myGamesButton},
                                                                 {"communityButton", &T::communityButton},
                                                                 {"settingsButton", &T::settingsButton},
                                                                 {"termsOfServiceButton", &T::termsOfServiceButton},
                                                                 {"inquiryButton", &T::inquiryButton},
                                                                 {"informationButton", &T::informationButton},
                                                                 {"accountButton", &T::accountButton},
                                                                 {"updateButton", &T::updateButton}};
  for (const auto& [name, member] : buttons) {
    ButtonField field = member;
    fields.push_back(
        F::Value<engine::Ref<engine::Button>>(name, [field](T& d, engine::Ref<engine::Button> v) { d.*field = v; }));
  }
  fields.push_back(F::Value<engine::Ref<engine::RectTransform>>(
      "menuList", [](T& d, engine::Ref<engine::RectTransform> v) { d.menuList = v; }));
  fields.push_back(F::Value<engine::Ref<engine::RectTransform>>(
      "draggableRect", [](T& d, engine::Ref<engine::RectTransform> v) { d.draggableRect = v; }));
  engine::ComponentRegistry::Register<T>("NavigationDrawer", std::move(fields));
}

void NavigationDrawer::InitSideMenu(ZuvGamesStoreSdk& sdk, std::function<void(bool)> done) {
  engine::Ref<NavigationDrawer> drawer;
  try {
    drawer = Instance();
  } catch (const std::exception& e) {
    // The platform's initialisation goes on without a side menu.
    engine::Debug::LogError(e.what());
    return;
  }
  drawer->Init(sdk, std::move(done));
}

std::vector<NavigationDrawer::DestinationButton> NavigationDrawer::Destinations() const {
  return {{chargePointsButton, Menu::PointCharge}, {myGamesButton, Menu::MyGame},
          {communityButton, Menu::Community},      {settingsButton, Menu::Settings},
          {termsOfServiceButton, Menu::Terms},     {inquiryButton, Menu::Inquiry},
          {informationButton, Menu::Annonucement}, {zuvGameStoreButton, Menu::ZuvGamesStore},
          {accountButton, Menu::ZuvAccountPage},   {updateButton, Menu::ApplicationUpdate}};
}

void NavigationDrawer::Init(ZuvGamesStoreSdk& sdk, std::function<void(bool)> action) {
  try {
    if (menuButton == nullptr || hideButton == nullptr) throw std::runtime_error("the side menu has no toggle buttons");
    if (menuList == nullptr || draggableRect == nullptr) throw std::runtime_error("the side menu has no panel");
    engine::Ref<NavigationDrawer> self(this);
    for (const engine::Ref<engine::Button>& toggle : {menuButton, hideButton}) {
      toggle->onClick().SetListener([self] {
        if (self != nullptr) self->Toggle();
      });
    }
    WireDrag();
    ZuvGamesStoreSdk* target = &sdk;
    for (const DestinationButton& destination : Destinations()) {
      if (destination.button == nullptr) throw std::runtime_error("a side-menu destination button is missing");
      const Menu kind = destination.kind;
      destination.button->onClick().SetListener([target, kind] {
        target->OpenMenu(kind, [](const SdkResult& result) {
          engine::Debug::Log(std::string("isSuccess : ") + (result.IsSuccess ? "True" : "False"));
        });
      });
    }
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("side menu: ") + e.what());
    if (action) action(false);
    return;
  }
  if (action) action(true);
}

void NavigationDrawer::Toggle() {
  if (status != SlideStatus::Ready) return;
  if (statusPrev == SlideStatus::In) {
    SlideOut();
  } else {
    SlideIn();
  }
}

void NavigationDrawer::WireDrag() {
  m_drag = draggableRect->gameObject()->GetComponent<PointerDragHandler>();
  if (m_drag == nullptr) m_drag = draggableRect->gameObject()->AddComponent<PointerDragHandler>();
  engine::Ref<NavigationDrawer> self(this);
  m_drag->m_onBegin.Add([self](engine::PointerEventData&) {
    if (self == nullptr) return;
    self->m_dragPassed = false;
    self->m_lastVelocity = 0.f;
  });
  m_drag->m_onDrag.Add([self](engine::PointerEventData& data) {
    if (self != nullptr) self->OnDragMove(data.delta.x);
  });
  m_drag->m_onEnd.Add([self](engine::PointerEventData&) {
    if (self != nullptr) self->OnDragEnd();
  });
}

void NavigationDrawer::OnDragMove(float deltaX) {
  // A drag during a slide does not move the panel.
  if (status != SlideStatus::Ready) return;
  UpdateMenuList(deltaX);
  const float frame = engine::Time::deltaTime();
  // A frozen clock gives no speed: the release then decides by position.
  m_lastVelocity = frame > 0.f ? deltaX / frame : 0.f;
  m_dragPassed = true;
}

void NavigationDrawer::OnDragEnd() {
  const bool passed = m_dragPassed;
  m_dragPassed = false;
  if (passed && m_lastVelocity > FlingSpeed) {
    SlideIn();
  } else if (passed && m_lastVelocity < -FlingSpeed) {
    SlideOut();
  } else if (Position() < -Width() / 2.f) {
    SlideOut();
  } else {
    SlideIn();
  }
}

float NavigationDrawer::Position() const { return menuList != nullptr ? menuList->anchoredPosition().x : 0.f; }

float NavigationDrawer::Width() const { return menuList != nullptr ? menuList->rect().width : 0.f; }

void NavigationDrawer::UpdateMenuList(float delta) {
  if (menuList == nullptr) return;
  engine::Vector2 position = menuList->anchoredPosition();
  position.x = std::clamp(position.x + delta, -Width(), 0.f);
  menuList->SetAnchoredPosition(position);
}

void NavigationDrawer::SlideIn() { StartSlide(SlideStatus::In); }

void NavigationDrawer::SlideOut() { StartSlide(SlideStatus::Out); }

void NavigationDrawer::StartSlide(SlideStatus direction) {
  if (status != SlideStatus::Ready) return;
  status = direction;
  statusPrev = direction;
  StartRoutine(Slide(direction));
  ShowDrawerObject(hideButton, direction == SlideStatus::In);
}

engine::Routine NavigationDrawer::Slide(SlideStatus direction) {
  const float step = engine::Time::fixedDeltaTime();
  const float speed = (step > 0.f ? Width() / step : Width()) * (direction == SlideStatus::In ? 1.f : -1.f);
  while (true) {
    // Unscaled: a paused game does not slow the menu.
    UpdateMenuList(speed * engine::Time::unscaledDeltaTime());
    const float position = Position();
    if (position >= 0.f || position <= -Width()) break;
    co_yield nullptr;
  }
  status = SlideStatus::Ready;
}

}  // namespace Zuv::Games::Store
