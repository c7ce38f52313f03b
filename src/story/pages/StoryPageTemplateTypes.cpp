/*
 * Ties the names used in screen templates to C++ members and handlers. Each component is
 * registered under a string with a list of field specs that know how to write one value into an
 * instance, and button actions are allowed one by one under dotted names. The state pages and the
 * scrolling lists have a function each, and the single public function calls both after
 * registering the full picture page. The strings are the contract with the templates: a member can
 * be renamed freely, but a changed string no longer matches them.
 */
#include "story/pages/StoryPageTemplateTypes.h"

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "story/pages/StoryChapterScrollView.h"
#include "story/pages/StoryGroupScrollView.h"
#include "story/pages/StoryPageStateCharacter.h"
#include "story/pages/StoryPageStateController.h"
#include "story/pages/StoryPageStateDetail.h"
#include "story/pages/StoryScrollView.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/pages/TemplateRegistration.h"
#include "ui/widgets/standing/StandingFullPicturePage.h"

namespace {

using template_registration::Allow;
using template_registration::AllowWithNumber;
using template_registration::Member;
using template_registration::Members;

// The fields of the folding part that both chapter kinds share.
template <class T>
std::vector<engine::FieldSpec> StoryFoldingFields(std::vector<engine::FieldSpec> own) {
  // Appends the six shared fields after the caller's own. It works for a class that has members
  // with exactly these names, so renaming one in only one of the two chapter classes stops the
  // build here.
  own.push_back(Member<T>("animationCurve", &T::m_animationCurve));
  own.push_back(Member<T>("storyNode", &T::m_storyNode));
  own.push_back(Member<T>("verticalLayoutGroup", &T::m_verticalLayoutGroup));
  own.push_back(Member<T>("contentSizeFitter", &T::m_contentSizeFitter));
  own.push_back(Member<T>("storyNodeCanvasGroup", &T::m_storyNodeCanvasGroup));
  own.push_back(Member<T>("isOpenAnimation", &T::m_isOpenAnimation));
  return own;
}

// Each component gets its own braces so that the short aliases T and G can be declared again for
// the next one.
void RegisterStoryStatePages() {
  {
    using T = StoryPageStateController;
    using G = engine::FieldsOf<T>;
    // These two values go through setters, so they are given as lambdas instead of member
    // pointers.
    engine::ComponentRegistry::Register<T>("StoryPageStateController",
                                           {G::Value<int>("headerType", [](T& c, int v) { c.SetHeaderType(v); }),
                                            G::Value<int>("bgmId", [](T& c, int v) { c.SetBgmId(v); })});
  }
  {
    using T = StoryPageStateCharacter;
    // Member binds a single reference and Members binds a list of them, as for the tab buttons and
    // attention icons.
    engine::ComponentRegistry::Register<T>(
        "StoryPageStateCharacter",
        {Member<T>("canvasOrderController", &T::canvasOrderController), Member<T>("standUnit", &T::m_standUnit),
         Member<T>("toggleButtonGroup", &T::m_toggleButtonGroup), Members<T>("tabToggleButtons", &T::m_tabToggleButtons),
         Members<T>("attentionIcons", &T::m_attentionIcons), Member<T>("characterScrollView", &T::m_characterScrollView),
         Member<T>("storyScrollView", &T::m_storyScrollView), Member<T>("profileButton", &T::m_profileButton),
         Member<T>("statusButton", &T::m_statusButton), Member<T>("storyPageMain", &T::m_storyPageMain),
         Member<T>("fastToast", &T::m_fastToast), Member<T>("groupStoryScrollRoot", &T::m_groupStoryScrollRoot),
         Member<T>("storyGroupScrollView", &T::m_storyGroupScrollView)});
    // The handlers capture nothing and only forward to the instance they are given, so one
    // registration serves every copy of the page.
    Allow<T>("Story.Character.OnUnit", [](T& c) { c.OnUnitCharacterScrollView(); });
    Allow<T>("Story.Character.OnNpc", [](T& c) { c.OnNpcCharacterScrollView(); });
    Allow<T>("Story.Character.OnMain", [](T& c) { c.OnMainScrollView(); });
    Allow<T>("Story.Character.OnGroup", [](T& c) { c.OnGroupScrollView(); });
    Allow<T>("Story.Character.OnProfile", [](T& c) { c.OnProfileButton(); });
    Allow<T>("Story.Character.OnStatus", [](T& c) { c.OnStatusButton(); });
  }
  {
    using T = StoryPageStateDetail;
    using G = engine::FieldsOf<T>;
    engine::ComponentRegistry::Register<T>(
        "StoryPageStateDetail",
        {Member<T>("canvasOrderController", &T::canvasOrderController), Member<T>("standUnit", &T::m_standUnit),
         Member<T>("toggleButtonGroup", &T::m_toggleButtonGroup),
         G::List<int>("viewIds",
                      [](T& c, std::vector<int> ids) {
                        // Ids and objects arrive as separate lists, and each setter grows the
                        // shared vector to the larger size without shrinking it, so the order in
                        // which they run doesn't matter. With ids {1, 2, 3} and then two objects,
                        // the size stays max(3, 2) = 3 and the third entry keeps its id with a
                        // null object. A plain resize to the new list's size would drop that
                        // entry.
                        c.m_viewDatas.resize(std::max(c.m_viewDatas.size(), ids.size()));
                        for (std::size_t i = 0; i < ids.size(); ++i) c.m_viewDatas[i].m_id = ids[i];
                      }),
         G::List<engine::Ref<engine::GameObject>>("viewObjects",
                                                  [](T& c, std::vector<engine::Ref<engine::GameObject>> objs) {
                                                    // Mirrors the id setter and writes only m_obj, which
                                                    // leaves ids that were set earlier untouched.
                                                    c.m_viewDatas.resize(std::max(c.m_viewDatas.size(), objs.size()));
                                                    for (std::size_t i = 0; i < objs.size(); ++i)
                                                      c.m_viewDatas[i].m_obj = objs[i];
                                                  }),
         Member<T>("profileText", &T::m_profileText), Member<T>("profileNameText", &T::m_profileNameText),
         Member<T>("profileTypeText", &T::m_profileTypeText), Member<T>("profileScrollRect", &T::m_profileScrollRect),
         Member<T>("buttonOrigin", &T::m_buttonOrigin), Member<T>("buttonContent", &T::m_buttonContent),
         Member<T>("voiceTabObject", &T::m_voiceTabObject),
         Member<T>("unitSkinToggleButtonGroup", &T::m_unitSkinToggleButtonGroup), Member<T>("fastToast", &T::m_fastToast),
         Member<T>("inputImageView", &T::m_inputImageView), Member<T>("rightButton", &T::m_rightButton),
         Member<T>("leftButton", &T::m_leftButton)});
    // The number comes from the template along with the action, so one handler serves both arrows:
    // -1 pages back and 1 pages forward.
    AllowWithNumber<T>("Story.Detail.OnShiftButton", [](T& c, int shift) { c.OnShiftButton(shift); });
    Allow<T>("Story.Detail.OnFullPicture", [](T& c) { c.OnShowStandingFullPictureButton(); });
  }
  {
    using T = StoryPageUnitSkinToggleButtonGroup;
    // Only the icons come from the template. The two callbacks are passed in through the group's
    // Setup, and the current index changes while the page runs.
    engine::ComponentRegistry::Register<T>("StoryPageUnitSkinToggleButtonGroup", {Members<T>("icons", &T::icons)});
  }
}

void RegisterStoryLists() {
  {
    using T = StoryScrollView;
    engine::ComponentRegistry::Register<T>(
        "StoryScrollView",
        {Member<T>("storyScrollViewContent", &T::m_storyScrollViewContent), Member<T>("scrollRect", &T::m_scrollRect),
         Member<T>("minViewSize", &T::m_minViewSize), Member<T>("maxViewSize", &T::m_maxViewSize)});
  }
  {
    using T = StoryScrollViewContentBase;
    // Keys do not always mirror the member's spelling: itemGetImage fills m_ItemGetImage, and
    // costumeStoryLabelImage fills m_CostumeStoryLabelImage.
    engine::ComponentRegistry::Register<T>(
        "StoryScrollViewContentBase",
        {Member<T>("titleText", &T::m_titleText), Member<T>("itemIcon", &T::m_itemIcon),
         Member<T>("itemIconCanvasGroup", &T::m_itemIconCanvasGroup), Member<T>("lockRoot", &T::m_lockRoot),
         Member<T>("itemGetImage", &T::m_ItemGetImage), Member<T>("costumeStoryLabelImage", &T::m_CostumeStoryLabelImage)});
    Allow<T>("Story.Episode.OnPlayButton", [](T& c) { c.OnPlayButton(); });
  }
  {
    using T = StoryCurveAnimation;
    using G = engine::FieldsOf<T>;
    // The template gives one number, which replaces the whole curve with a straight line from
    // value 0 at time 0 to value 1 at time d. A duration of 0.4 therefore reads 0.5 at time 0.2.
    engine::ComponentRegistry::Register<T>(
        "StoryCurveAnimation",
        {G::Value<float>("duration", [](T& c, float d) { c.m_curve = engine::AnimationCurve::Linear(0.f, 0.f, d, 1.f); })});
  }
  {
    using T = StoryMainContent;
    engine::ComponentRegistry::Register<T>("StoryMainContent", {Member<T>("titleText", &T::m_titleText)});
    Allow<T>("Story.Main.OnPlayStory", [](T& c) { c.OnPlayStory(); });
  }
  {
    using T = StoryChapterContent;
    // T has to be written out because it appears only in the function body and can't be deduced
    // from the list of specs.
    engine::ComponentRegistry::Register<T>(
        "StoryChapterContent", StoryFoldingFields<T>({Member<T>("titleText", &T::m_titleText),
                                                      Member<T>("storyMainContent", &T::m_storyMainContent),
                                                      Member<T>("storyMainContentParent", &T::m_storyMainContentParent)}));
    Allow<T>("Story.Chapter.OnAnimation", [](T& c) { c.OnAnimation(); });
  }
  {
    using T = StoryChapterScrollView;
    engine::ComponentRegistry::Register<T>(
        "StoryChapterScrollView",
        {Member<T>("scrollRect", &T::m_scrollRect), Member<T>("storyChapterContent", &T::m_storyChapterContent)});
  }
  {
    using T = StoryPageMain;
    engine::ComponentRegistry::Register<T>("StoryPageMain",
                                           {Member<T>("storyChapterScrollView", &T::m_storyChapterScrollView)});
  }
  {
    using T = StoryGroupIconSlot;
    engine::ComponentRegistry::Register<T>("StoryGroupIconSlot",
                                           {Member<T>("icon", &T::m_icon), Member<T>("notAvailable", &T::m_notAvailable),
                                            Member<T>("canvasGroup", &T::m_canvasGroup)});
  }
  {
    using T = StoryGroupContent;
    engine::ComponentRegistry::Register<T>(
        "StoryGroupContent",
        {Member<T>("title", &T::m_title), Member<T>("itemIcon", &T::m_itemIcon),
         Member<T>("itemIconCanvasGroup", &T::m_itemIconCanvasGroup), Member<T>("itemGetImageObj", &T::m_ItemGetImageObj),
         Member<T>("lockImageObj", &T::m_LockImageObj)});
    // Main and group stories both have an OnPlayStory method; the middle part of the dotted name
    // keeps the two actions apart.
    Allow<T>("Story.Group.OnPlayStory", [](T& c) { c.OnPlayStory(); });
  }
  {
    using T = StoryGroupChapterContent;
    // Shares the folding fields with StoryChapterContent, so a field added to StoryFoldingFields
    // has to exist in this class as well.
    engine::ComponentRegistry::Register<T>(
        "StoryGroupChapterContent",
        StoryFoldingFields<T>({Member<T>("content", &T::m_content), Member<T>("contentParent", &T::m_contentParent),
                               Member<T>("title", &T::m_title), Member<T>("lockImageObj", &T::m_LockImageObj),
                               Members<T>("iconSlotList", &T::m_iconSlotList)}));
    Allow<T>("Story.GroupChapter.OnAnimation", [](T& c) { c.OnAnimation(); });
  }
  {
    using T = StoryGroupScrollView;
    engine::ComponentRegistry::Register<T>("StoryGroupScrollView",
                                           {Member<T>("scrollRect", &T::m_scrollRect), Member<T>("content", &T::m_content)});
  }
}

}  // namespace

// Has to run before a story page is created from its template, as the test world does in its
// constructor. The full picture page is included because the detail page opens it.
void RegisterStoryPageTemplateTypes() {
  {
    using T = StandingFullPicturePage;
    engine::ComponentRegistry::Register<T>("StandingFullPicturePage",
                                           {Member<T>("standingPicture", &T::m_standingPicture),
                                            Member<T>("canvasOrderController", &T::m_canvasOrderController),
                                            Member<T>("inputImageView", &T::m_inputImageView)});
  }
  RegisterStoryStatePages();
  RegisterStoryLists();
}
