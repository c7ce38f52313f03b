#include "quest/pages/QuestPageTemplateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "quest/pages/event/QuestStatePageEventContent.h"
#include "quest/pages/event/cQuestStatePageEvent.h"
#include "ui/pages/TemplateRegistration.h"

void RegisterQuestPageTemplateTypes() {
  using template_registration::Allow;
  using template_registration::Member;
  {
    using T = cQuestStatePageEvent;
    engine::ComponentRegistry::Register<T>(
        "cQuestStatePageEvent",
        {Member<T>("main", &T::m_main), Member<T>("right", &T::m_right), Member<T>("bgObject", &T::m_bgObject)});
  }
  {
    using T = QuestStatePageDefaultEventContent;
    engine::ComponentRegistry::Register<T>("QuestStatePageDefaultEventContent",
                                           {Member<T>("questViewController", &T::questViewController)});
  }
  {
    using T = QuestStatePageTrainingEventContent;
    engine::ComponentRegistry::Register<T>(
        "QuestStatePageTrainingEventContent",
        {Member<T>("questViewController", &T::questViewController), Member<T>("icon", &T::m_icon),
         Member<T>("pointText", &T::pointText), Member<T>("totalMaxRankText", &T::totalMaxRankText),
         Member<T>("exchangeAttention", &T::exchangeAttention), Member<T>("missionAttention", &T::missionAttention),
         Member<T>("missionButton", &T::missionButton), Member<T>("missionImae", &T::missionImae)});
    Allow<T>("Quest.TrainingEvent.OnMissionButton", [](T& c) { c.OnMissionButton(); });
    Allow<T>("Quest.TrainingEvent.OnExchangeButton", [](T& c) { c.OnExchangeButton(); });
  }
}
