/*
 * Makes three component classes known to the template system: the list row, the list view and the
 * page. For each class it registers a set of named setters that write template values into
 * members, then allows a few event names that templates may call. An allowed event carries no
 * object of its own; the target is looked up from the call when the event fires. Field and event
 * names are plain strings, so a renamed member keeps working as long as its string stays the same.
 */
#include "home/friends/FriendTemplateTypes.h"

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateEvent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/screen/CanvasOrderController.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "home/friends/FriendListItem.h"
#include "home/friends/FriendView.h"
#include "home/friends/OtherFriendsPage.h"
#include "ui/icons/views/RentalIcon.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/widgets/standing/StandingPicture.h"

namespace {

// Finds the object an event is meant for. The search goes upward from the sender first, so a
// button inside one of many rows reaches its own row and not the first row under the root. Without
// a sender, or with no match above it, the root itself is tried and then its children. The result
// is null when there is no root or nothing matches.
template <class T>
engine::Ref<T> FriendTarget(const engine::EventCall& call) {
  if (call.sender != nullptr) {
    if (engine::Ref<T> own = call.sender->gameObject()->GetComponentInParent<T>(true)) return own;
  }
  if (call.root == nullptr) return nullptr;
  engine::Ref<T> found = call.root->GetComponent<T>();
  if (found == nullptr) found = call.root->GetComponentInChildren<T>(true);
  return found;
}

// Allows one event under the shared prefix, so "Item.OnFollow" becomes
// "Page.Friend.Item.OnFollow". The handler captures just the pointer to the method and resolves
// the object per call; an event without a matching target does nothing.
template <class T>
void AllowFriendHandler(const std::string& name, void (T::*fn)()) {
  engine::TemplateHandlers::Allow("Page.Friend." + name, [fn](const engine::EventCall& call) {
    if (engine::Ref<T> target = FriendTarget<T>(call)) ((*target).*fn)();
  });
}

// Builds the setter for a plain member: the pointer to member is captured and the value is
// assigned through it, with no further processing.
template <class T, class V>
engine::FieldSpec FriendMember(const std::string& name, V T::*member) {
  return engine::FieldsOf<T>::template Value<V>(name, [member](T& t, V v) { t.*member = v; });
}

// Adds the four references of one scroll under dotted names such as "m_recycleScroll.ScrollRoot".
// The parts sit in a nested struct, so each setter first applies the pointer to the struct and
// then names the part; FriendMember reaches direct members only.
void AddCategoryScrollFields(std::vector<engine::FieldSpec>& fields, const std::string& name,
                             FriendView::CategoryScroll FriendView::*scroll) {
  using F = engine::FieldsOf<FriendView>;
  fields.push_back(F::Value<engine::Ref<engine::GameObject>>(
      name + ".ScrollRoot", [scroll](FriendView& v, engine::Ref<engine::GameObject> o) { (v.*scroll).ScrollRoot = o; }));
  fields.push_back(F::Value<engine::Ref<cPoolingScroll>>(
      name + ".PoolingScroll", [scroll](FriendView& v, engine::Ref<cPoolingScroll> o) { (v.*scroll).PoolingScroll = o; }));
  fields.push_back(F::Value<engine::Ref<FriendListItem>>(
      name + ".ContentTemplate",
      [scroll](FriendView& v, engine::Ref<FriendListItem> o) { (v.*scroll).ContentTemplate = o; }));
  fields.push_back(F::Value<engine::Ref<engine::Text>>(
      name + ".NullText", [scroll](FriendView& v, engine::Ref<engine::Text> o) { (v.*scroll).NullText = o; }));
}

}  // namespace

void RegisterFriendTemplateTypes() {
  using TextRef = engine::Ref<engine::Text>;
  using ObjectRef = engine::Ref<engine::GameObject>;
  {
    using T = FriendListItem;
    engine::ComponentRegistry::Register<T>(
        "FriendListItem", {FriendMember<T, TextRef>("m_playerNameText", &T::m_playerNameText),
                           FriendMember<T, TextRef>("m_playerRankText", &T::m_playerRankText),
                           FriendMember<T, TextRef>("m_playerCodeText", &T::m_playerCodeText),
                           FriendMember<T, TextRef>("m_playerLoginDateText", &T::m_playerLoginDateText),
                           FriendMember<T, TextRef>("m_followerNumText", &T::m_followerNumText),
                           FriendMember<T, engine::Ref<UnitSlotIcon>>("m_rentalUnitIconBase", &T::m_rentalUnitIconBase),
                           FriendMember<T, engine::Ref<engine::Transform>>("m_lendContentRoot", &T::m_lendContentRoot),
                           FriendMember<T, ObjectRef>("m_followButton", &T::m_followButton),
                           FriendMember<T, ObjectRef>("m_removeFollowButton", &T::m_removeFollowButton),
                           FriendMember<T, ObjectRef>("m_revisionedReminderNumber", &T::m_revisionedReminderNumber)});
    // The row is found by walking up from the pressed button, which is how one event name serves
    // all rows.
    AllowFriendHandler<T>("Item.OnFollow", &T::OnFollow);
    AllowFriendHandler<T>("Item.OnRemoveFollow", &T::OnRemoveFollow);
    AllowFriendHandler<T>("Item.OnPlayerDetail", &T::OnPlayerDetail);
  }
  {
    using T = FriendView;
    using F = engine::FieldsOf<T>;
    // Collected in a vector rather than passed inline, because the three scrolls append their
    // parts before registration.
    std::vector<engine::FieldSpec> fields{
        FriendMember<T, engine::Ref<cToggleButtonGroup>>("m_toggleButtonGroup", &T::m_toggleButtonGroup),
        F::List<engine::Ref<cToggleButton>>(
            "m_tabToggleButtons",
            [](T& v, std::vector<engine::Ref<cToggleButton>> tabs) { v.m_tabToggleButtons = std::move(tabs); }),
        FriendMember<T, engine::Ref<cToggleButton>>("m_toggleSortTypeButton", &T::m_toggleSortTypeButton),
        FriendMember<T, engine::Ref<cToggleButton>>("m_toggleSortButton", &T::m_toggleSortButton),
        FriendMember<T, engine::Vector2>("m_nodeSize", &T::m_nodeSize),
        FriendMember<T, TextRef>("m_searchPlayerCodeText", &T::m_searchPlayerCodeText),
        FriendMember<T, ObjectRef>("m_mutualFollowNumber", &T::m_mutualFollowNumber),
        FriendMember<T, ObjectRef>("m_followerNumber", &T::m_followerNumber)};
    // These must come before the Register call below, which moves the vector away.
    AddCategoryScrollFields(fields, "m_recycleScroll", &T::m_recycleScroll);
    AddCategoryScrollFields(fields, "m_followerRecycleScroll", &T::m_followerRecycleScroll);
    AddCategoryScrollFields(fields, "m_searchRecycleScroll", &T::m_searchRecycleScroll);
    engine::ComponentRegistry::Register<T>("FriendView", std::move(fields));
    AllowFriendHandler<T>("View.OnInputSearchId", &T::OnInputSearchId);
    AllowFriendHandler<T>("View.OnSearch", &T::OnSearch);
  }
  {
    using T = OtherFriendsPage;
    // The page links to the view through m_friendView, a reference the template fills like the
    // other fields.
    engine::ComponentRegistry::Register<T>(
        "OtherFriendsPage",
        {FriendMember<T, engine::Ref<CanvasOrderController>>("m_canvasOrderController", &T::m_canvasOrderController),
         FriendMember<T, engine::Ref<FriendView>>("m_friendView", &T::m_friendView),
         FriendMember<T, engine::Ref<StandingPicture>>("m_standingPicture", &T::m_standingPicture),
         FriendMember<T, engine::Ref<ToastFastObject>>("m_fastToast", &T::m_fastToast)});
    // This event has no "Item." or "View." part; its full name is
    // "Page.Friend.OnProfileTransition".
    AllowFriendHandler<T>("OnProfileTransition", &T::OnProfileTransition);
  }
}
