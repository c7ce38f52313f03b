/*
 * Tells the component registry which classes the quest list's templates may name and which of
 * their fields can be filled. The row kinds build on each other: RowFields gives the shared
 * fields, ConsumptionRowFields adds the key image, and single kinds append their own before they
 * are registered.
 */
#include "quest/state/QuestListTemplateTypes.h"

#include "quest/state/QuestViewController.h"
#include "quest/state/cQuestContentCharacterEnhance.h"
#include "quest/state/cQuestContentSuperReinforce.h"
#include "ui/pages/TemplateRegistration.h"

namespace {

using template_registration::Member;
using template_registration::Members;

// The fields every row kind shares.
template <class T>
std::vector<engine::FieldSpec> RowFields() {
  // Each string is the field's name on the template side, so renaming one here breaks templates
  // that still use the old name. The list is built per row class, so each kind is registered with
  // fields of its own type.
  return {Member<T>("name", &T::m_name),
          Members<T>("starts", &T::m_starts),
          Member<T>("clearStatus", &T::m_clearStatus),
          Member<T>("stamina", &T::m_stamina),
          Member<T>("battleMember", &T::m_battleMember),
          Member<T>("questCharaName", &T::m_questCharaName),
          Members<T>("select", &T::m_select),
          Members<T>("unSelect", &T::m_unSelect),
          Member<T>("recommendLevelText", &T::m_recommendLevelText),
          Member<T>("button", &T::m_button)};
}

// For rows with a key image: the ten shared fields plus one. T must have an m_keyImage member, or
// this does not compile.
template <class T>
std::vector<engine::FieldSpec> ConsumptionRowFields() {
  std::vector<engine::FieldSpec> fields = RowFields<T>();
  fields.push_back(Member<T>("keyImage", &T::m_keyImage));
  return fields;
}

}  // namespace

void RegisterQuestListTemplateTypes() {
  // The list itself is registered only if its name is not yet known to the registry.
  if (engine::ComponentRegistry::Find("QuestViewController") == nullptr) {
    using T = QuestViewController;
    engine::ComponentRegistry::Register<T>(
        "QuestViewController",
        {Member<T>("scroll", &T::m_scroll), Member<T>("scrollContentOrigin", &T::m_scrollContentOrigin)});
  }
  {
    using T = Star;
    // The registered name has a prefix that the C++ type lacks; templates have to use the full
    // string.
    engine::ComponentRegistry::Register<T>(
        "cQuestContent.Star",
        {Member<T>("star", &T::star), Member<T>("trying", &T::trying), Member<T>("complete", &T::complete)});
  }
  {
    using T = cQuestClearStatus;
    engine::ComponentRegistry::Register<T>(
        "cQuestClearStatus",
        {Member<T>("new", &T::m_new), Member<T>("clear", &T::m_clear), Member<T>("complete", &T::m_complete)});
  }
  engine::ComponentRegistry::Register<cQuestContent>("cQuestContent", RowFields<cQuestContent>());
  engine::ComponentRegistry::Register<cQuestContentConsumption>("cQuestContentConsumption",
                                                                ConsumptionRowFields<cQuestContentConsumption>());
  {
    using T = cQuestContentDungeon;
    // Starts from the eleven consumption fields and adds three, so a dungeon row has fourteen.
    std::vector<engine::FieldSpec> fields = ConsumptionRowFields<T>();
    fields.push_back(Member<T>("uniqueSubSkillText", &T::m_uniqueSubSkillText));
    fields.push_back(Member<T>("featuredSubSkillText", &T::m_featuredSubSkillText));
    fields.push_back(Member<T>("prizeSubSkillGetImage", &T::m_prizeSubSkillGetImage));
    engine::ComponentRegistry::Register<T>("cQuestContentDungeon", std::move(fields));
  }
  {
    using T = cQuestContentEveryonesKillEvent;
    // Built on the plain row fields, so this kind has no key image, only the enemy count on top.
    std::vector<engine::FieldSpec> fields = RowFields<T>();
    fields.push_back(Member<T>("enemyCountText", &T::m_enemyCountText));
    engine::ComponentRegistry::Register<T>("cQuestContentEveryonesKillEvent", std::move(fields));
  }
  engine::ComponentRegistry::Register<cQuestContentSuperReinforce>("cQuestContentSuperReinforce",
                                                                   ConsumptionRowFields<cQuestContentSuperReinforce>());
  engine::ComponentRegistry::Register<cQuestContentCharacterEnhance>("cQuestContentCharacterEnhance",
                                                                     RowFields<cQuestContentCharacterEnhance>());
}
