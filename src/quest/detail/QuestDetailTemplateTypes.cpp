#include "quest/detail/QuestDetailTemplateTypes.h"

#include "quest/detail/cQuestDetail.h"
#include "quest/detail/cQuestEnemyIcon.h"
#include "ui/pages/TemplateRegistration.h"

void RegisterQuestDetailTemplateTypes() {
  using template_registration::Allow;
  using template_registration::Member;
  using template_registration::Members;
  {
    using T = cQuestDetail;
    using F = engine::FieldsOf<T>;
    // A category entry is written as two lists of one length: the categories and their objects.
    engine::ComponentRegistry::Register<T>(
        "cQuestDetail",
        {Member<T>("name", &T::m_name), Member<T>("detail", &T::m_detail), Member<T>("baseLevel", &T::m_baseLevel),
         Members<T>("stars", &T::m_stars), Members<T>("icons", &T::m_icons),
         F::List<int>("categoryObjectCategories",
                      [](T& c, std::vector<int> categories) {
                        c.m_categoryObjects.resize(categories.size());
                        for (size_t i = 0; i < categories.size(); ++i)
                          c.m_categoryObjects[i].m_category = static_cast<eQuestCategory>(categories[i]);
                      }),
         F::List<engine::Ref<engine::GameObject>>("categoryObjectObjects",
                                                  [](T& c, std::vector<engine::Ref<engine::GameObject>> objects) {
                                                    if (c.m_categoryObjects.size() < objects.size())
                                                      c.m_categoryObjects.resize(objects.size());
                                                    for (size_t i = 0; i < objects.size(); ++i)
                                                      c.m_categoryObjects[i].m_object = objects[i];
                                                  })});
  }
  {
    using T = cQuestEnemyIcon;
    engine::ComponentRegistry::Register<T>(
        "cQuestEnemyIcon",
        {Member<T>("unitView", &T::m_unitView), Member<T>("unknownObje", &T::m_unknownObje),
         Member<T>("count", &T::m_count), Member<T>("attribute", &T::m_attribute), Member<T>("button", &T::m_button),
         Member<T>("fadeAnimation", &T::m_fadeAnimation), Member<T>("sdFadeColorSetter", &T::m_sdFadeColorSetter)});
    Allow<T>("Quest.EnemyIcon.OnSelctButton", [](T& c) { c.OnSelctButton(); });
  }
}
