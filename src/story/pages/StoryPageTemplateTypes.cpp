#include "story/pages/StoryPageTemplateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "story/pages/StandingFullPicturePage.h"
#include "ui/pages/TemplateRegistration.h"

using template_registration::Member;

void RegisterStoryPageTemplateTypes() {
  using T = StandingFullPicturePage;
  engine::ComponentRegistry::Register<T>("StandingFullPicturePage",
                                         {Member<T>("standingPicture", &T::m_standingPicture),
                                          Member<T>("canvasOrderController", &T::m_canvasOrderController),
                                          Member<T>("inputImageView", &T::m_inputImageView)});
}
