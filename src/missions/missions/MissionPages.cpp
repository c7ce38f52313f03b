/*
 * Sets up the mission page, the mission popup and the received-rewards list, and registers the
 * mission components with the template system. The page and the popup both hand their arguments to
 * a MissionListView, which does the list work; they differ in what they pass and in the page's
 * standing picture. Registration ties string keys to fields and command strings to handler calls,
 * so a template can fill in the references that the Setup methods then rely on. Those methods
 * check for references that were left unset.
 */
#include "missions/missions/MissionPages.h"

#include "engine/assets/ComponentRegistry.h"
#include "foundation/core/EffectiveComponent.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "missions/missions/MissionListView.h"
#include "missions/missions/MissionStateController.h"
#include "missions/missions/PanelMissionUIData.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/pages/TemplateRegistration.h"
#include "ui/widgets/missions/MissionListContent.h"
#include "ui/widgets/standing/StandingPicture.h"

// A cloned page starts with the references of its source. Mapping them makes the copy drive its
// own list and picture, so a new reference to a child object needs a line here too.
void HomeWindowPageMission::OnCloned(const engine::CloneMap& map) {
  m_listView = map(m_listView);
  m_unitStandingPicture = map(m_unitStandingPicture);
}

void HomeWindowPageMission::Setup(std::shared_ptr<WindowStateManager> stateManager, std::optional<int> eventId,
                                  std::optional<int> selectMissionId) {
  if (m_listView != nullptr) {
    // Unlike the popup, the page gives no sorting order, no collective to display and no received
    // callback, and it keeps the tabs visible.
    m_listView->Setup(std::move(stateManager), std::nullopt, eventId, selectMissionId, std::nullopt, false, nullptr);
  }
  engine::Ref<HomeWindowPageMission> self(this);
  // The picture is created by the start-open function rather than here. That may run after the
  // page is gone, so the lambda holds an engine reference and tests it for null before touching
  // the picture.
  AddStartOpenFunction([self] {
    if (self == nullptr || self->m_unitStandingPicture == nullptr) return;
    self->m_unitStandingPicture->Setup(StandingPictureResourceId, CharacterType::DrawIllust::Normal,
                                       StandingPictureOrderInLayer);
    self->m_unitStandingPicture->CreateCharacter(eStandPictureAnimType::In, nullptr);
  });
}

void MissionPopup::OnCloned(const engine::CloneMap& map) { m_listView = map(m_listView); }

void MissionPopup::Setup(std::shared_ptr<WindowStateManager> stateManager, std::optional<int> eventId,
                         std::optional<int> selectMissionId, std::optional<int> displayCollectiveId, bool hideTab,
                         std::function<void()> receivedCallback) {
  // With no list view the popup ignores the whole call, and receivedCallback is dropped without
  // being called.
  if (m_listView == nullptr) return;
  m_listView->Setup(std::move(stateManager), GetSortingOrderOpt(), eventId, selectMissionId, displayCollectiveId, hideTab,
                    std::move(receivedCallback));
}

void cMissionRecivedReward::OnCloned(const engine::CloneMap& map) {
  m_ListParent = map(m_ListParent);
  m_RecovedRewardTemplate = map(m_RecovedRewardTemplate);
}

void cMissionRecivedReward::Setup(const WindowPageRewardItemViewBase::Rewards& rewards) {
  if (m_RecovedRewardTemplate == nullptr) return;
  // The template row is hidden before it is copied, so each copy starts inactive and is switched
  // on only once its icon and count are set. The template itself stays hidden, and an empty reward
  // list shows no rows.
  m_RecovedRewardTemplate->gameObject()->SetActive(false);
  for (const auto& [icon, count] : rewards) {
    engine::Ref<cRecivedRewardContent> row = engine::Instantiate(m_RecovedRewardTemplate, m_ListParent.get());
    // A failed copy skips that one reward; the others still get their rows.
    if (row == nullptr) continue;
    row->Setup(icon, count);
    row->gameObject()->SetActive(true);
  }
}

namespace {

using template_registration::Allow;
using template_registration::Member;

// The list areas are flat fields with a prefix: "<prefix>ScrollRoot", "<prefix>RecycleScroll", ...
template <class F>
void AddMissionScrollFields(std::vector<engine::FieldSpec>& fields, const std::string& prefix,
                            MissionListView::CategoryScroll MissionListView::*area) {
  using T = MissionListView;
  // Joins prefix and suffix into the template key: "event" and "ScrollRoot" give
  // "eventScrollRoot". Capturing prefix by reference is fine because the lambda is used only
  // during this call.
  auto name = [&prefix](const char* suffix) { return prefix + suffix; };
  // The setters outlive this call, so they capture the member pointer by value. It selects the
  // scroll area inside whichever view is being filled, which lets one set of setters serve both
  // areas.
  fields.push_back(F::template Value<engine::Ref<engine::GameObject>>(
      name("ScrollRoot"), [area](T& c, engine::Ref<engine::GameObject> v) { (c.*area).ScrollRoot = v; }));
  fields.push_back(F::template Value<engine::Ref<cPoolingScroll>>(
      name("RecycleScroll"), [area](T& c, engine::Ref<cPoolingScroll> v) { (c.*area).RecycleScroll = v; }));
  fields.push_back(F::template Value<engine::Ref<engine::Transform>>(
      name("ContentRoot"), [area](T& c, engine::Ref<engine::Transform> v) { (c.*area).ContentRoot = v; }));
  fields.push_back(F::template Value<engine::Ref<cMissionListContent>>(
      name("ContentTemplate"), [area](T& c, engine::Ref<cMissionListContent> v) { (c.*area).ContentTemplate = v; }));
  fields.push_back(F::template Value<engine::Ref<cMissionListHierarchyContent>>(
      name("FoldableContentTemplate"),
      [area](T& c, engine::Ref<cMissionListHierarchyContent> v) { (c.*area).FoldableContentTemplate = v; }));
}

}  // namespace

// Each block registers one component type, apart from the panel rows, which share a block.
// Templates refer to components, fields and commands by these strings, so they must match the
// template data letter for letter, odd spellings included; renaming a C++ member leaves its key
// untouched, but changing a key breaks the templates that use it.
void RegisterMissionTemplateTypes() {
  {
    using T = MissionStateController;
    using F = engine::FieldsOf<T>;
    // These two values go through setter methods, so the fields themselves need not be reachable
    // from here.
    engine::ComponentRegistry::Register<T>("MissionStateController",
                                           {F::Value<int>("headerType", [](T& c, int v) { c.SetHeaderType(v); }),
                                            F::Value<int>("bgmId", [](T& c, int v) { c.SetBgmId(v); })});
  }
  {
    // A tab is one entry in each of the four lists, by position.
    using T = MissionListView;
    using F = engine::FieldsOf<T>;
    // Returns the tab at an index and grows the vector when needed, so the four lists may arrive
    // in any order and differ in length. With three toggles and four types, the fourth tab exists
    // with its type set and its toggle at the default. Growing can move the tabs, so the returned
    // reference must be used at once and not kept.
    auto at = [](T& c, std::size_t i) -> T::MissionTab& {
      if (c.m_missionTabs.size() <= i) c.m_missionTabs.resize(i + 1);
      return c.m_missionTabs[i];
    };
    std::vector<engine::FieldSpec> fields{
        Member<T>("missionToggleGroup", &T::m_MissionToggleGroup),
        Member<T>("allPresentButton", &T::m_allPresentButton),
        Member<T>("categoryCollectiveToggleGroup", &T::m_categoryCollectiveToggleGroup),
        Member<T>("categoryCollectiveToggleButton", &T::m_categoryCollectiveToggleButton),
        F::List<engine::Ref<cToggleButton>>("tabToggles",
                                            [at](T& c, std::vector<engine::Ref<cToggleButton>> v) {
                                              for (std::size_t i = 0; i < v.size(); ++i) at(c, i).ToggleButton = v[i];
                                            }),
        F::List<int>("tabTypes",
                     [at](T& c, std::vector<int> v) {
                       // The cast does no range check, so a template must give numbers that are
                       // values of eMissionType.
                       for (std::size_t i = 0; i < v.size(); ++i) at(c, i).MissionType = static_cast<eMissionType>(v[i]);
                     }),
        F::List<engine::Ref<engine::GameObject>>("tabLimitRoots",
                                                 [at](T& c, std::vector<engine::Ref<engine::GameObject>> v) {
                                                   for (std::size_t i = 0; i < v.size(); ++i) at(c, i).LimitTextRoot = v[i];
                                                 }),
        F::List<engine::Ref<engine::Text>>("tabLimitTexts", [at](T& c, std::vector<engine::Ref<engine::Text>> v) {
          for (std::size_t i = 0; i < v.size(); ++i) at(c, i).LimitText = v[i];
        })};
    // Both areas get the same five keys under their own prefix. The calls must come before the
    // registration below, which moves the vector away.
    AddMissionScrollFields<F>(fields, "common", &T::m_commonMissionScroll);
    AddMissionScrollFields<F>(fields, "event", &T::m_eventMissionScroll);
    engine::ComponentRegistry::Register<T>("MissionListView", std::move(fields));
    Allow<T>("Mission.List.OnAllReceive", [](T& c) { c.OnAllReceive(); });
  }
  {
    using T = cMissionListContent;
    // The panel rows further down repeat this set of keys in a list of their own, so a field added
    // here does not reach them.
    engine::ComponentRegistry::Register<T>(
        "cMissionListContent",
        {Member<T>("missionName", &T::m_MissionName), Member<T>("reward", &T::m_Reward),
         Member<T>("progressCount", &T::m_ProgressCount), Member<T>("progressComplete", &T::m_ProgressComplete),
         Member<T>("slider", &T::m_slider), Member<T>("recieveButton", &T::m_RecieveButton),
         Member<T>("recieveButtonDisabled", &T::m_RecieveButtonDisabled),
         Member<T>("challengeButton", &T::m_ChallengeButton), Member<T>("disableCover", &T::m_DisableCover),
         Member<T>("achieved", &T::m_Achieved), Member<T>("iconBase", &T::m_IconBase),
         Member<T>("iconObject", &T::m_IconObject)});
    Allow<T>("Mission.Row.OnReciveButton", [](T& c) { c.OnReciveButton(); });
    Allow<T>("Mission.Row.OnChallengeButton", [](T& c) { c.OnChallengeButton(); });
  }
  {
    // The panel rows take the mission row's fields.
    auto rowFields = []<class T>() -> std::vector<engine::FieldSpec> {
      // T is the row class being registered, so the same list produces setters for either panel
      // row type. Both classes must therefore have every member named here.
      return {Member<T>("missionName", &T::m_MissionName),
              Member<T>("reward", &T::m_Reward),
              Member<T>("progressCount", &T::m_ProgressCount),
              Member<T>("progressComplete", &T::m_ProgressComplete),
              Member<T>("slider", &T::m_slider),
              Member<T>("recieveButton", &T::m_RecieveButton),
              Member<T>("recieveButtonDisabled", &T::m_RecieveButtonDisabled),
              Member<T>("challengeButton", &T::m_ChallengeButton),
              Member<T>("disableCover", &T::m_DisableCover),
              Member<T>("achieved", &T::m_Achieved),
              Member<T>("iconBase", &T::m_IconBase),
              Member<T>("iconObject", &T::m_IconObject)};
    };
    // The lambda has no argument from which T could be deduced, so the type has to be given
    // through an explicit call of its operator.
    engine::ComponentRegistry::Register<cMissionListPanelContent>("cMissionListPanelContent",
                                                                  rowFields.template operator()<cMissionListPanelContent>());
    engine::ComponentRegistry::Register<cBeginnerPanelMissionListContent>(
        "cBeginnerPanelMissionListContent", rowFields.template operator()<cBeginnerPanelMissionListContent>());
  }
  {
    using T = PanelMissionToggleIcon;
    engine::ComponentRegistry::Register<T>(
        "PanelMissionToggleIcon",
        {Member<T>("toggleButton", &T::m_toggleButton), Member<T>("icon", &T::m_icon),
         Member<T>("iconCanvasGroup", &T::m_iconCanvasGroup), Member<T>("countText", &T::m_countText),
         Member<T>("titleText", &T::m_titleText), Member<T>("received", &T::m_received),
         Member<T>("lockingRoot", &T::m_lockingRoot), Member<T>("lockAnimator", &T::m_lockAnimator)});
  }
  {
    using T = cMissionListHierarchyContent;
    // The group has only its own references and fold command here; its rows bring the fields
    // registered for their own types.
    engine::ComponentRegistry::Register<T>(
        "cMissionListHierarchyContent",
        {Member<T>("mainContent", &T::m_mainContent), Member<T>("childContentBase", &T::m_childContentBase),
         Member<T>("childArea", &T::m_childArea)});
    Allow<T>("Mission.Group.OnToggleFold", [](T& c) { c.OnToggleFold(); });
  }
  {
    using T = cDungeonAttackMissionListContent;
    engine::ComponentRegistry::Register<T>(
        "cDungeonAttackMissionListContent",
        {Member<T>("hierarchy", &T::m_Hierarchy), Member<T>("missionName", &T::m_MissionName),
         Member<T>("detailButton", &T::m_DetailButton), Member<T>("titleEffective", &T::m_TitleEffective),
         Member<T>("achieved", &T::m_Achieved)});
    Allow<T>("Mission.DungeonAttackRow.OnDetailButton", [](T& c) { c.OnDetailButton(); });
  }
  {
    using T = HomeWindowPageMission;
    // These are the same two references that OnCloned maps; a further child reference would need
    // an entry in both places.
    engine::ComponentRegistry::Register<T>(
        "HomeWindowPageMission",
        {Member<T>("listView", &T::m_listView), Member<T>("unitStandingPicture", &T::m_unitStandingPicture)});
    Allow<T>("Mission.Window.OnDicision", [](T& c) { c.OnDicision(); });
  }
  {
    using T = MissionPopup;
    engine::ComponentRegistry::Register<T>("MissionPopup", {Member<T>("listView", &T::m_listView)});
    Allow<T>("Mission.Popup.OnDicision", [](T& c) { c.OnDicision(); });
  }
  {
    using T = cMissionRecivedReward;
    // Setup returns without building any rows when recovedRewardTemplate is not set, so a template
    // has to supply that key for rewards to appear.
    engine::ComponentRegistry::Register<T>(
        "cMissionRecivedReward",
        {Member<T>("listParent", &T::m_ListParent), Member<T>("recovedRewardTemplate", &T::m_RecovedRewardTemplate)});
    Allow<T>("Mission.RecivedReward.OnOkButton", [](T& c) { c.OnOkButton(); });
  }
  {
    using T = cRecivedRewardContent;
    // This is the type of the row that Setup copies for each reward, so it needs its own
    // registration beside that of the list.
    engine::ComponentRegistry::Register<T>("cRecivedRewardContent",
                                           {Member<T>("presentName", &T::m_PresentName), Member<T>("count", &T::m_Count)});
  }
}
