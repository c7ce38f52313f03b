/*
 * Finds or makes the component that holds the home screen's badges, banner carousel and timers on
 * the controller's object, and manages its copying and end. Registration ties the fields to
 * template names, so a placed component arrives filled, while one added by the lookup starts with
 * empty references. The two tickers are shared handles: destruction disposes them, and a copy
 * merely lets go of them.
 */
#include "home/hub/HomeHubScreen.h"

#include "engine/assets/ComponentRegistry.h"
#include "foundation/widgets/WidgetTemplateTypes.h"
#include "foundation/widgets/carousel/Carousel.h"
#include "home/HomeStateController.h"
#include "home/hub/HomeButtons.h"
#include "ui/pages/TemplateRegistration.h"

engine::Ref<HomeHubScreen> HomeHubScreen::Of(HomeStateController& home) {
  engine::Ref<HomeHubScreen> screen = home.gameObject()->GetComponent<HomeHubScreen>();
  if (screen == nullptr) screen = home.gameObject()->AddComponent<HomeHubScreen>();
  return screen;
}

void HomeHubScreen::OnDestroy() {
  // The timers tick for as long as the controller exists, not a moment longer.
  for (auto* timer : {&m_bingoPeriodTimer, &m_ranchBadgeTimer}) {
    // The member is emptied before Dispose runs, so code reached from the disposal finds no timer
    // left to stop again.
    std::shared_ptr<engine::rx::Disposable> ticker = std::move(*timer);
    timer->reset();
    if (ticker) ticker->Dispose();
  }
}

void HomeHubScreen::OnCloned(const engine::CloneMap& map) {
  NoticeNumber = map(NoticeNumber);
  StoryNumber = map(StoryNumber);
  SubMenuNumber = map(SubMenuNumber);
  BeginnerNumber = map(BeginnerNumber);
  m_ranchBadge = map(m_ranchBadge);
  m_bannerCarousel = map(m_bannerCarousel);
  m_bannerSource = map(m_bannerSource);
  // A copy starts without the original's timers, cache and slides.
  m_bannerItems.clear();
  // Dropped without Dispose, because the handle belongs to the original, whose ticker must go on.
  m_bingoPeriodTimer.reset();
  m_ranchBadgeTimer.reset();
}

void RegisterHomeHubTemplateTypes() {
  using template_registration::Member;
  using T = HomeHubScreen;
  engine::ComponentRegistry::Register<T>(
      "HomeHubScreen", {Member<T>("noticeNumber", &T::NoticeNumber), Member<T>("storyNumber", &T::StoryNumber),
                        Member<T>("subMenuNumber", &T::SubMenuNumber), Member<T>("beginnerNumber", &T::BeginnerNumber),
                        Member<T>("ranchBadge", &T::m_ranchBadge), Member<T>("bannerCarousel", &T::m_bannerCarousel),
                        Member<T>("bannerSource", &T::m_bannerSource)});
  RegisterHomeButtonHandlers();
  // The screen's carousel; the board game registers its period button itself.
  RegisterWidgetTemplateTypes();
}
