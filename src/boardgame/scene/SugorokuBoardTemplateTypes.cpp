#include "boardgame/scene/SugorokuBoardTemplateTypes.h"

#include "boardgame/core/SugorokuPeriodButton.h"
#include "boardgame/scene/SugorokuBoard.h"
#include "ui/pages/TemplateRegistration.h"

void RegisterSugorokuBoardTemplateTypes() {
  using template_registration::Allow;
  using template_registration::Member;
  using template_registration::Members;
  {
    using T = SugorokuCell;
    engine::ComponentRegistry::Register<T>(
        "SugorokuCell", {Member<T>("category", &T::m_category), Members<T>("values", &T::m_values),
                         Members<T>("connections", &T::m_connections), Member<T>("flags", &T::m_flags),
                         Member<T>("destinationMark", &T::m_destinationMark)});
    Allow<T>("Sugoroku.Cell.OnCellClick", [](T& c) { c.OnCellClick(); });
  }
  {
    using T = SugorokuMap;
    engine::ComponentRegistry::Register<T>(
        "SugorokuMap", {Member<T>("mapSize", &T::m_mapSize), Member<T>("backgroundRoot", &T::m_backgroundRoot),
                        Member<T>("cellRoot", &T::m_cellRoot),
                        Member<T>("zoomExpansionLimitRate", &T::m_zoomExpansionLimitRate)});
  }
  {
    using T = SugorokuBranchSelector;
    using F = engine::FieldsOf<T>;
    engine::ComponentRegistry::Register<T>(
        "SugorokuBranchSelector",
        {Member<T>("arrowTemplate", &T::m_arrowTemplate),
         F::Event("onShow", [](T& c, engine::TemplateEvent e) { c.m_onShow = std::move(e); }),
         F::Event("onHide", [](T& c, engine::TemplateEvent e) { c.m_onHide = std::move(e); })});
    Allow<T>("Sugoroku.BranchSelector.OnArrowClick", [](T& c, const engine::EventCall& call) {
      c.OnArrowClick(call.sender != nullptr ? engine::Ref<engine::Transform>(call.sender->transform()) : nullptr);
    });
  }
  {
    using T = SugorokuPeriodButton;
    engine::ComponentRegistry::Register<T>(
        "SugorokuPeriodButton", {Member<T>("periodTimeFormat", &T::m_periodTimeFormat),
                                 Member<T>("periodDayFormat", &T::m_periodDayFormat),
                                 Member<T>("periodText", &T::m_periodText), Member<T>("playingUI", &T::m_playingUI)});
  }
}
