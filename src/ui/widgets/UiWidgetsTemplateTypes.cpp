/*
 * Connects template names to the widget components and their members. Member turns a pointer to
 * member into a named setter, and the registration function passes lists of these to
 * ComponentRegistry, one list per component type. Values that need converting or a method call get
 * their own setter instead. The two page handlers work on an event call: they look up the
 * acquisition page from the call's root and forward the skip to it.
 */
#include "ui/widgets/UiWidgetsTemplateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateEvent.h"
#include "ui/widgets/acquisition/WindowPageUnitAcquisition.h"
#include "ui/widgets/rewards/ReceivedRewardListItem.h"
#include "ui/widgets/rewards/SubSkillRecipeBannerBase.h"
#include "ui/widgets/rewards/SubSkillRecipeBannerScrollController.h"
#include "ui/widgets/rewards/cAcceptedPresentContent.h"
#include "ui/widgets/small/LabelTextMirror.h"
#include "ui/widgets/standing/StandingPicture.h"
#include "ui/widgets/standing/StandingPicturePlacer.h"
#include "ui/widgets/standing/cSkeletonColorFadeSetter.h"
#include "ui/widgets/zoom/InputImageView.h"
#include "ui/widgets/zoom/InputTextLinkerDetailText.h"

namespace {

// A field of T stored in a member of T or of one of its bases.
template <class T, class V, class Owner>
engine::FieldSpec Member(const char* name, V Owner::*member) {
  // V is deduced from the member, so the template field takes the type the member is declared
  // with. Owner may be a base of T, since a pointer to a base member can be applied to a derived
  // object; that is why T is named by the caller and the rest deduced.
  return engine::FieldsOf<T>::template Value<V>(name, [member](T& c, V v) { c.*member = std::move(v); });
}

// Shared by the plain text linker and the detail text linker, with T as the concrete type being
// registered. The click flag goes through SetClickAccept rather than straight into a member, so
// whatever that method does also happens when a template sets it.
template <class T>
void AddTextLinkerFields(std::vector<engine::FieldSpec>& fields) {
  fields.push_back(Member<T>("textMesh", &T::m_textMesh));
  fields.push_back(Member<T>("orderOffSet", &T::m_orderOffSet));
  fields.push_back(engine::FieldsOf<T>::template Value<bool>("isClickAccept", &T::SetClickAccept));
}

// Looks on the root object itself first and searches its children only when the page is not there.
// Returns null for a call without a root, and both handlers then do nothing.
engine::Ref<WindowPageUnitAcquisition> AcquisitionPageOf(const engine::EventCall& call) {
  if (call.root == nullptr) return nullptr;
  auto page = call.root->GetComponent<WindowPageUnitAcquisition>();
  return page != nullptr ? page : call.root->GetComponentInChildren<WindowPageUnitAcquisition>(true);
}

}  // namespace

void RegisterUiWidgetsTemplateTypes() {
  RegisterSkeletonColorFadeTrack();
  {
    using T = cSkeletonColorFadeSetter;
    engine::ComponentRegistry::Register<T>(
        "cSkeletonColorFadeSetter", {Member<T>("trackName", &T::m_trackName), Member<T>("startColor", &T::m_startColor),
                                     Member<T>("endColor", &T::m_endColor)});
  }
  {
    using T = StandingPicture;
    using Type = cUnitOffsetDataTable::Type;
    // The enum field is given its values one by one, so a Type value added later has to be added
    // to this list as well.
    engine::ComponentRegistry::Register<T>(
        "StandingPicture",
        {Member<T>("sdFadeAnimation", &T::m_sdFadeAnimation), Member<T>("sdFadeColorSetter", &T::m_sdFadeColorSetter),
         Member<T>("characterBasePosObject", &T::m_characterBasePosObject),
         engine::FieldsOf<T>::Enum<Type>(
             "offsetType", {Type::None, Type::Cutin, Type::StandingPicture, Type::Gacha, Type::StandingFullPicture},
             [](T& c, Type v) { c.m_offsetType = v; })});
  }
  {
    using T = StandingPicturePlacer;
    engine::ComponentRegistry::Register<T>(
        "StandingPicturePlacer",
        {Member<T>("standingPicture", &T::m_standingPicture), Member<T>("resourceId", &T::m_resourceId),
         Member<T>("orderInLayer", &T::m_orderInLayer), Member<T>("autoSetup", &T::m_autoSetup)});
  }
  {
    using T = InputImageView;
    using F = engine::FieldsOf<T>;
    // Each move range is written in a template as one vector and rebuilt as a MoveRange, x as the
    // first argument and y as the second: (-100, 250) becomes MoveRange(-100, 250).
    engine::ComponentRegistry::Register<T>(
        "InputImageView",
        {Member<T>("baseRectTransform", &T::m_baseRectTransform), Member<T>("viewContent", &T::m_viewContent),
         Member<T>("dragSpeedScale", &T::m_dragSpeedScale),
         F::Value<engine::Vector2>("moveRangeWidth",
                                   [](T& c, engine::Vector2 v) { c.m_moveRangeWidth = T::MoveRange(v.x, v.y); }),
         F::Value<engine::Vector2>("moveRangeHeight",
                                   [](T& c, engine::Vector2 v) { c.m_moveRangeHeight = T::MoveRange(v.x, v.y); }),
         Member<T>("zoomSpeed", &T::m_zoomSpeed), Member<T>("minZoomRate", &T::m_minZoomRate),
         Member<T>("maxZoomRate", &T::m_maxZoomRate), Member<T>("maxPinchSpeed", &T::m_maxPinchSpeed)});
  }
  {
    std::vector<engine::FieldSpec> fields;
    AddTextLinkerFields<InputTextLinker>(fields);
    engine::ComponentRegistry::Register<InputTextLinker>("InputTextLinker", std::move(fields));
  }
  {
    using T = InputTextLinkerDetailText;
    std::vector<engine::FieldSpec> fields;
    // The shared linker fields go in first and viewPivot, which only this type has, is appended
    // before the list is moved away.
    AddTextLinkerFields<T>(fields);
    fields.push_back(Member<T>("viewPivot", &T::m_viewPivot));
    engine::ComponentRegistry::Register<T>("InputTextLinkerDetailText", std::move(fields));
  }
  {
    using T = WindowPageUnitAcquisition;
    engine::ComponentRegistry::Register<T>(
        "WindowPageUnitAcquisition",
        {Member<T>("playable", &T::m_playable), Member<T>("fadeImageDrawObject", &T::m_fadeImageDrawObject),
         Member<T>("screenTouch", &T::m_screenTouch), Member<T>("skipButton", &T::m_skipButton),
         Member<T>("acquiredWaitTime", &T::m_acquiredWaitTime)});
    // Passing false also clears the page's skipAcquired flag, so units that are not new are still
    // shown after this skip.
    engine::TemplateHandlers::Allow("Page.UnitAcquisition.OnSkipButton", [](const engine::EventCall& call) {
      if (auto page = AcquisitionPageOf(call)) page->OnSkipButton(false);
    });
    // Uses the same page lookup, but calls the page's separate method for skipping everything,
    // which takes no argument.
    engine::TemplateHandlers::Allow("Page.UnitAcquisition.OnSkipAllButton", [](const engine::EventCall& call) {
      if (auto page = AcquisitionPageOf(call)) page->OnSkipAllButton();
    });
  }
  {
    using T = ReceivedRewardListItem;
    engine::ComponentRegistry::Register<T>(
        "ReceivedRewardListItem", {Member<T>("iconBase", &T::m_iconBase), Member<T>("itemNameText", &T::m_itemNameText),
                                   Member<T>("countText", &T::m_countText)});
  }
  {
    using T = cAcceptedPresentContent;
    // These field names begin with a capital, unlike those of the other widgets here; templates
    // have to use this spelling.
    engine::ComponentRegistry::Register<T>("cAcceptedPresentContent",
                                           {Member<T>("PresentName", &T::m_PresentName), Member<T>("Count", &T::m_Count)});
  }
  {
    using T = SubSkillRecipeBannerBase;
    engine::ComponentRegistry::Register<T>(
        "SubSkillRecipeBannerBase",
        {Member<T>("baseObject", &T::m_baseObject), Member<T>("selectedFrame", &T::m_selectedFrame),
         Member<T>("nameText", &T::m_nameText), Member<T>("possCountText", &T::m_possCountText),
         Member<T>("shortageMaterialLabel", &T::m_shortageMaterialLabel),
         Member<T>("canCombineLabel", &T::m_canCombineLabel)});
  }
  // Registered by name alone, with no fields for a template to set.
  engine::ComponentRegistry::Register<SubSkillRecipeBannerScrollController>("SubSkillRecipeBannerScrollController", {});
  engine::ComponentRegistry::Register<LabelTextMirror>("LabelTextMirror",
                                                       {Member<LabelTextMirror>("target", &LabelTextMirror::m_target)});
}
