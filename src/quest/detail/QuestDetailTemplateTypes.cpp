/*
 * Registers the components of the quest detail screens, so that templates can fill their fields
 * and name their button actions. Each block handles one type and has its own scope, which lets the
 * alias T be reused. A field key is the member's name without the m_ prefix, apart from the two
 * category lists of cQuestDetail. Those lists arrive separately and are joined by index into one
 * vector of entries.
 */
#include "quest/detail/QuestDetailTemplateTypes.h"

#include "quest/detail/WindowPageEnemyDetail.h"
#include "quest/detail/WindowPageMapConfirm.h"
#include "quest/detail/cQuestDetail.h"
#include "quest/detail/cQuestDetailSections.h"
#include "quest/detail/cQuestDetailSubSkillPrizeDialog.h"
#include "quest/detail/cQuestDetailSugoroku.h"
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
                        // This list sets the number of entries. Resizing keeps what is already
                        // stored at the remaining indexes, so objects that were set earlier stay
                        // paired when both lists have the same length.
                        c.m_categoryObjects.resize(categories.size());
                        // Entry i takes category i. The numbers are cast directly, so the template
                        // has to hold values of eQuestCategory.
                        for (size_t i = 0; i < categories.size(); ++i)
                          c.m_categoryObjects[i].m_category = static_cast<eQuestCategory>(categories[i]);
                      }),
         F::List<engine::Ref<engine::GameObject>>("categoryObjectObjects",
                                                  [](T& c, std::vector<engine::Ref<engine::GameObject>> objects) {
                                                    // Only grows the vector, so categories set earlier
                                                    // are not cut off: with 3 categories and 2 objects,
                                                    // the third entry keeps its category and its object
                                                    // stays unset.
                                                    if (c.m_categoryObjects.size() < objects.size())
                                                      c.m_categoryObjects.resize(objects.size());
                                                    // Object i joins category i, so reordering one list
                                                    // in a template means reordering the other in the
                                                    // same way.
                                                    for (size_t i = 0; i < objects.size(); ++i)
                                                      c.m_categoryObjects[i].m_object = objects[i];
                                                  })});
  }
  {
    using T = cQuestEnemyIcon;
    // The keys are matched as text, so a spelling such as "unknownObje" is part of the template
    // format and cannot be corrected on this side alone.
    engine::ComponentRegistry::Register<T>(
        "cQuestEnemyIcon",
        {Member<T>("unitView", &T::m_unitView), Member<T>("unknownObje", &T::m_unknownObje), Member<T>("count", &T::m_count),
         Member<T>("attribute", &T::m_attribute), Member<T>("button", &T::m_button),
         Member<T>("fadeAnimation", &T::m_fadeAnimation), Member<T>("sdFadeColorSetter", &T::m_sdFadeColorSetter)});
    // The same holds for action names: this string and the method are separate, and renaming the
    // method leaves templates working as long as the string stays.
    Allow<T>("Quest.EnemyIcon.OnSelctButton", [](T& c) { c.OnSelctButton(); });
  }
  {
    using T = cQuestDetailDungeon;
    // The three skill parts and their root belong to the dungeon block only; cQuestDetail above is
    // registered without them.
    engine::ComponentRegistry::Register<T>("cQuestDetailDungeon",
                                           {Member<T>("acquiredSkillRoot", &T::m_acquiredSkillRoot),
                                            Member<T>("uniqueSubSkillNameText", &T::m_uniqueSubSkillNameText),
                                            Member<T>("featuredSubSkillNameText", &T::m_featuredSubSkillNameText),
                                            Member<T>("subSkillGetIcon", &T::m_subSkillGetIcon)});
    Allow<T>("Quest.Detail.Dungeon.OnDecideSubSkillDetailButton", [](T& c) { c.OnDecideSubSkillDetailButton(); });
  }
  {
    using T = cQuestDetailSubSkillPrizeDialog;
    engine::ComponentRegistry::Register<T>("cQuestDetailSubSkillPrizeDialog",
                                           {Member<T>("original", &T::m_original), Member<T>("parent", &T::m_parent)});
    // The action is named after the button but runs Close(), so closing behaviour is to be looked
    // up there.
    Allow<T>("Quest.SubSkillPrize.OnCloseButton", [](T& c) { c.Close(); });
  }
  {
    using T = cQuestDetailSugoroku;
    // The template test loads the board-game prefab and expects the cancel button, the boss mark
    // and the dice number to be set, so a mismatch in those keys shows up there.
    engine::ComponentRegistry::Register<T>(
        "cQuestDetailSugoroku",
        {Member<T>("cancelBattleButton", &T::m_cancelBattleButton), Member<T>("bossBattle", &T::m_bossBattle),
         Member<T>("rewardItem", &T::m_rewardItem), Member<T>("rewardDiceNum", &T::m_rewardDiceNum)});
    Allow<T>("Quest.Detail.Sugoroku.OnCancelButton", [](T& c) { c.OnCancelButton(); });
  }
  {
    using T = WindowPageMapConfirm;
    // The test for the map prefab checks all six of these references. The block binds no button
    // action.
    engine::ComponentRegistry::Register<T>(
        "WindowPageMapConfirm",
        {Member<T>("leftObj", &T::m_leftObj), Member<T>("rightObj", &T::m_rightObj), Member<T>("upObj", &T::m_upObj),
         Member<T>("downObj", &T::m_downObj), Member<T>("hideZone", &T::m_hideZone), Member<T>("map", &T::m_map)});
  }
  {
    using T = EnemyStatusView;
    // Registered as a type of its own because the enemy detail page below refers to it through its
    // enemyStatusView field. A template may leave out any of these labels, since the view skips a
    // null one when it writes.
    engine::ComponentRegistry::Register<T>(
        "EnemyStatusView",
        {Member<T>("enemyNameText", &T::m_enemyNameText), Member<T>("hpText", &T::m_hpText),
         Member<T>("attackText", &T::m_attackText), Member<T>("defenceText", &T::m_defenceText),
         Member<T>("magicResistText", &T::m_magicResistText), Member<T>("pictureText", &T::m_pictureText)});
  }
  {
    using T = WindowPageEnemyDetail;
    // The page tests each of these three references before using it, so a template lacking one
    // still opens, without that part.
    engine::ComponentRegistry::Register<T>(
        "WindowPageEnemyDetail",
        {Member<T>("canvasOrderController", &T::m_canvasOrderController),
         Member<T>("enemyScrollView", &T::m_enemyScrollView), Member<T>("enemyStatusView", &T::m_enemyStatusView)});
    Allow<T>("Quest.EnemyDetail.OnCloseButton", [](T& c) { c.Close(); });
  }
}
