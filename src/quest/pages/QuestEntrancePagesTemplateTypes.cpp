/*
 * Templates name components, fields and events by string, and the code here ties those strings to
 * C++ types, members and calls. Page field lists are built in layers: the common quest-page fields
 * come first, then the chapter-page fields where they apply, then what the page adds itself. The
 * smaller parts, such as buttons and banners, get flat lists of their own. The strings must match
 * the template files letter for letter, odd spellings such as unitViwer included, and registration
 * has to run before those templates are loaded.
 */
#include "quest/pages/QuestEntrancePagesTemplateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "quest/banner/EventBannerArea.h"
#include "quest/banner/SubStoryBanner.h"
#include "quest/pages/entrance/cQuestStatePageEntrance.h"
#include "quest/pages/main/cQuestStatePageMain.h"
#include "quest/pages/substory/cQuestStatePageSubStory.h"
#include "quest/state/QuestListTemplateTypes.h"
#include "ui/pages/TemplateRegistration.h"
#include "ui/widgets/standing/StandingPicture.h"

namespace {

using template_registration::Allow;
using template_registration::AllowWithNumber;
using template_registration::Member;
using template_registration::Members;

// T is the concrete page being registered, while the member pointers name cQuestStatePageMain.
// That lets one list serve both the base page and a page derived from it, such as
// cQuestStatePageDaily, with specs that act on the derived type.
template <class T>
std::vector<engine::FieldSpec> MainPageFields() {
  std::vector<engine::FieldSpec> fields = QuestPageBaseFields<T>();
  using F = engine::FieldsOf<T>;
  using C = eQuestCategory;
  fields.push_back(Member<T>("sectionButton", &cQuestStatePageMain::m_sectionButton));
  fields.push_back(Member<T>("tab", &cQuestStatePageMain::m_tab));
  // F depends on T, so the template keyword is required; without it the compiler would read the
  // angle bracket as a comparison. The list holds the categories a chapter page can be given, and
  // a new chapter category has to be added here.
  fields.push_back(F::template Enum<C>("category", {C::StoryNormal, C::StoryHard, C::Daily, C::SpecialChallenge},
                                       [](T& c, C v) { c.m_category = v; }));
  fields.push_back(Member<T>("standingPicture", &cQuestStatePageMain::m_standingPicture));
  fields.push_back(Member<T>("standingPictureMessageText", &cQuestStatePageMain::m_standingPictureMessageText));
  fields.push_back(Member<T>("standingPictureMessageRoot", &cQuestStatePageMain::m_standingPictureMessageRoot));
  return fields;
}

// Filled during static initialisation, so registration must run after that. A call from another
// source file's static initialiser could find the list still empty, as the order between files is
// not fixed.
const std::vector<eQuestCategory> kEntranceCategories = {
    eQuestCategory::StoryNormal,    eQuestCategory::StoryHard,        eQuestCategory::Daily,
    eQuestCategory::Event,          eQuestCategory::BossChallenge,    eQuestCategory::NormalDungeon,
    eQuestCategory::PremiumDungeon, eQuestCategory::SpecialChallenge, eQuestCategory::DungeonAttack};

}  // namespace

void RegisterQuestEntrancePagesTemplateTypes() {
  {
    using T = cQuestStatePageEntrance::EntranceButton;
    using F = engine::FieldsOf<T>;
    // The setter writes into the button what the template names. The category is what lets the
    // page later find a button by it, as CategoryButton does for the caller.
    engine::ComponentRegistry::Register<T>(
        "cQuestStatePageEntrance.EntranceButton",
        {F::Enum<eQuestCategory>("category", kEntranceCategories, [](T& c, eQuestCategory v) { c.m_category = v; }),
         Member<T>("button", &T::m_button), Member<T>("text", &T::m_text)});
  }
  {
    using T = cQuestStatePageEntrance::ResidentEventButton;
    using F = engine::FieldsOf<T>;
    using TC = TransitionCategory;
    // The template can choose between two destinations only. The shipped entrance has one such
    // button, and its test expects QuestDungeonAttack.
    engine::ComponentRegistry::Register<T>(
        "cQuestStatePageEntrance.ResidentEventButton",
        {Member<T>("button", &T::m_button), Member<T>("eventTag", &T::m_eventTag),
         F::Enum<TC>("transition", {TC::QuestEvent, TC::QuestDungeonAttack}, [](T& c, TC v) { c.m_transition = v; }),
         Member<T>("text", &T::m_text)});
  }
  {
    using T = QuestEntranceEventButton;
    engine::ComponentRegistry::Register<T>(
        "QuestEntranceEventButton", {Member<T>("image", &T::image), Member<T>("button", &T::button),
                                     Member<T>("lockedObject", &T::lockedObject), Member<T>("lockedText", &T::lockedText)});
  }
  {
    using T = QuestEntranceHoverHandler;
    using F = engine::FieldsOf<T>;
    using G = eQuestGuideType;
    using P = PlatformCondition;
    // The keys target, r18 and store end up in one nested platformCondition. C++ has no member
    // pointer to a field inside a nested struct, so these go through setter lambdas instead of
    // Member.
    engine::ComponentRegistry::Register<T>(
        "QuestEntranceHoverHandler",
        {Member<T>("entrance", &T::entrance),
         F::Enum<G>("message",
                    {G::None, G::Story, G::Daily, G::BossChallenge, G::Dungeon, G::SpecialChallenge, G::SubStory,
                     G::FirstTimeRecommended, G::Recommended, G::DungeonAttack},
                    [](T& c, G v) { c.message = v; }),
         F::Enum<P::Target>("target",
                            {P::Target::Any, P::Target::Android, P::Target::IOS, P::Target::WebGL, P::Target::AndroidOrIOS},
                            [](T& c, P::Target v) { c.platformCondition.target = v; }),
         F::Enum<P::R18>("r18", {P::R18::Any, P::R18::No, P::R18::Yes}, [](T& c, P::R18 v) { c.platformCondition.r18 = v; }),
         F::Enum<P::Store>("store", {P::Store::Any, P::Store::No, P::Store::Yes},
                           [](T& c, P::Store v) { c.platformCondition.store = v; })});
  }
  {
    using T = cQuestStatePageEntrance;
    std::vector<engine::FieldSpec> fields = QuestPageBaseFields<T>();
    fields.push_back(Member<T>("unitViwer", &T::m_unitViwer));
    // Members is for fields that hold a list of references, Member for a single one. The page
    // walks m_status and eventButtons as lists.
    fields.push_back(Members<T>("status", &T::m_status));
    fields.push_back(Member<T>("subStoryButton", &T::subStoryButton));
    fields.push_back(Member<T>("welcomeEventButton", &T::welcomeEventButton));
    fields.push_back(Members<T>("residentEventButton", &T::residentEventButton));
    fields.push_back(Members<T>("eventButtons", &T::eventButtons));
    fields.push_back(Member<T>("guideRoot", &T::guideRoot));
    fields.push_back(Member<T>("guideMessageText", &T::guideMessageText));
    // The list is moved into the registry, so fields must not be read after this call.
    engine::ComponentRegistry::Register<T>("cQuestStatePageEntrance", std::move(fields));
    Allow<T>("Quest.Entrance.OnSubStoryButton", [](T& c) { c.OnSubStoryButton(); });
    Allow<T>("Quest.Entrance.OnWelcomeEventButton", [](T& c) { c.OnWelcomeEventButton(); });
    // One event name covers the whole row of event buttons, because the number sent with the event
    // becomes the index passed to the page.
    AllowWithNumber<T>("Quest.Entrance.OnEventButton", [](T& c, int index) { c.OnEventButton(index); });
  }
  {
    using T = cQuestSectionToggleButton;
    using F = engine::FieldsOf<T>;
    // The button and the flag go through SetButton and SetIsOnOnly rather than straight into
    // members, so loading a template takes the same path as setting them from code.
    engine::ComponentRegistry::Register<T>(
        "cQuestSectionToggleButton",
        {F::Value<engine::Ref<engine::Button>>("button", [](T& t, engine::Ref<engine::Button> b) { t.SetButton(b); }),
         F::Value<bool>("isOnOnly", [](T& t, bool v) { t.SetIsOnOnly(v); }), Members<T>("texts", &T::m_texts),
         Members<T>("percentTexts", &T::m_percentTexts)});
  }
  // Used with the base page itself, the list is registered as it stands, with nothing added.
  engine::ComponentRegistry::Register<cQuestStatePageMain>("cQuestStatePageMain", MainPageFields<cQuestStatePageMain>());
  {
    using T = cQuestStatePageDaily;
    // Starts from the chapter-page list, so a field added in MainPageFields reaches the daily page
    // without a change here.
    std::vector<engine::FieldSpec> fields = MainPageFields<T>();
    fields.push_back(Member<T>("superReinforceContentOrigin", &T::m_superReinforceContentOrigin));
    engine::ComponentRegistry::Register<T>("cQuestStatePageDaily", std::move(fields));
  }
  {
    using T = SubStoryBanner;
    // The key need not equal the member's name: sdImage fills m_sdImage. Renaming a member leaves
    // templates untouched, whereas renaming a key does not.
    engine::ComponentRegistry::Register<T>(
        "SubStoryBanner", {Member<T>("starText", &T::starText), Member<T>("bannerImage", &T::bannerImage),
                           Member<T>("bannerButton", &T::bannerButton), Member<T>("storyButton", &T::storyButton),
                           Member<T>("sdImage", &T::m_sdImage)});
  }
  {
    using T = cPopupSubStoryOutline;
    engine::ComponentRegistry::Register<T>(
        "cPopupSubStoryOutline", {Member<T>("bannerImage", &T::bannerImage), Member<T>("outlineText", &T::outlineText)});
    Allow<T>("Quest.SubStoryOutline.OnChallenge", [](T& c) { c.OnChallenge(); });
    // The event name is likewise independent of the method, as OnClose calls Close.
    Allow<T>("Quest.SubStoryOutline.OnClose", [](T& c) { c.Close(); });
  }
  {
    using T = cQuestStatePageSubStory;
    // Built on the common page fields and not on MainPageFields, so this page takes no category,
    // tab or standing-picture keys.
    std::vector<engine::FieldSpec> fields = QuestPageBaseFields<T>();
    fields.push_back(Member<T>("filterButton", &T::filterButton));
    fields.push_back(Member<T>("sortButton", &T::sortButton));
    fields.push_back(Member<T>("bannerScrollView", &T::bannerScrollView));
    fields.push_back(Member<T>("bannerPrefab", &T::bannerPrefab));
    engine::ComponentRegistry::Register<T>("cQuestStatePageSubStory", std::move(fields));
  }
  // The event banner area is registered along with these pages, so the caller needs just one call
  // for the whole group.
  RegisterEventBannerAreaTemplateType();
}
