/*
 * Describes the icon components to the engine's component registry, so that screen templates can
 * name them and fill their members. Each registration gathers field specs in a vector, pairing a
 * string with a setter for a member, and moves it into Register under the type's name. The small
 * templates at the top build those specs from member pointers, and the Register functions below
 * apply them to parts, views and cells. Tap handlers are allowed by name and find their target
 * object when the tap arrives. The strings are the contract with the template data, so renaming
 * one means changing the templates with it.
 */
#include "ui/icons/IconTemplateTypes.h"

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateEvent.h"
#include "engine/ui/Button.h"
#include "ui/icons/cells/IconCells.h"
#include "ui/icons/cells/IconScrollControllers.h"
#include "ui/icons/parts/cIconFaceUnit.h"
#include "ui/icons/parts/cIconPartsStory.h"
#include "ui/icons/views/CharaFaceResourceIcon.h"
#include "ui/icons/views/OtherIcons.h"
#include "ui/icons/views/RentalIcon.h"

namespace {

using Fields = std::vector<engine::FieldSpec>;

// T is the registered type; the member may be declared in one of its bases (C).
template <class T, class C, class V>
void Member(Fields& fields, const char* name, engine::Ref<V> C::*member) {
  // The setter captures only the member pointer, so one spec serves every instance of T. Callers
  // write T themselves and let C and V be deduced: for an inherited member, &T::m_icon has the
  // base class in its type, and C takes that base while the spec still belongs to T.
  fields.push_back(
      engine::FieldsOf<T>::template Value<engine::Ref<V>>(name, [member](T& c, engine::Ref<V> v) { c.*member = v; }));
}

template <class T, class C, class V>
void MemberList(Fields& fields, const char* name, std::vector<engine::Ref<V>> C::*member) {
  // The setter takes the list by value and moves it in, which replaces whatever the member held
  // before instead of adding to it.
  fields.push_back(engine::FieldsOf<T>::template List<engine::Ref<V>>(
      name, [member](T& c, std::vector<engine::Ref<V>> v) { c.*member = std::move(v); }));
}

// Shared by types that have these four members themselves or by inheritance. It is a template on T
// so that the specs are made for the registered type; a type without one of the members fails to
// compile here.
template <class T>
void ImageFields(Fields& fields) {
  Member<T>(fields, "back", &T::m_back);
  Member<T>(fields, "image", &T::m_image);
  Member<T>(fields, "frame", &T::m_frame);
  Member<T>(fields, "effect", &T::m_effect);
}

// Adds the two fields common to most views. A view that lacks either member, such as UnitSlotIcon,
// lists its fields by hand.
template <class T>
void ViewFields(Fields& fields) {
  Member<T>(fields, "icon", &T::m_icon);
  Member<T>(fields, "option", &T::m_option);
}

// Adds the fields that cells take from cIconBase. With T a derived cell, the member pointers still
// name cIconBase, which Member accepts through its separate C parameter.
template <class T>
void CellFields(Fields& fields) {
  Member<T>(fields, "baseObject", &T::m_baseObject);
  Member<T>(fields, "selectedFrame", &T::m_selectedFrame);
}

// A board's status object type, its values allowed from 0 to last.
template <class E>
void RegisterStatusObject(const std::string& name, int last) {
  using O = typename cIconPartsBase<E>::IconObject;
  // O is nested in a class template, so each enum gives a distinct object type that needs a
  // registration and a name of its own.
  Fields fields;
  std::vector<E> values;
  // The upper bound is included: a last of 3 gives the four values 0, 1, 2 and 3. An enumerator
  // added beyond last stays out of this list until the number passed in is raised too.
  for (int v = 0; v <= last; ++v) values.push_back(static_cast<E>(v));
  // The list of permitted values goes with the setter, which receives an E and not a plain
  // integer.
  fields.push_back(engine::FieldsOf<O>::template Enum<E>("type", values, [](O& o, E e) { o.m_type = e; }));
  fields.push_back(engine::FieldsOf<O>::template Value<engine::Ref<engine::CanvasGroup>>(
      "base", [](O& o, engine::Ref<engine::CanvasGroup> v) { o.m_base = v; }));
  fields.push_back(engine::FieldsOf<O>::template Value<engine::Ref<engine::Text>>(
      "label", [](O& o, engine::Ref<engine::Text> v) { o.m_label = v; }));
  fields.push_back(engine::FieldsOf<O>::template Value<engine::Ref<engine::Text>>(
      "text", [](O& o, engine::Ref<engine::Text> v) { o.m_text = v; }));
  engine::ComponentRegistry::Register<O>(name, std::move(fields));
}

// For boards whose single registered field is their list of status objects. The field name is a
// parameter because the boards differ in it: the faces call it "footer", the others "objs".
template <class T>
void RegisterListBoard(const std::string& name, std::vector<engine::Ref<typename T::IconObject>> T::*member,
                       const char* field) {
  Fields fields;
  MemberList<T>(fields, field, member);
  engine::ComponentRegistry::Register<T>(name, std::move(fields));
}

// Finds the T that a tap is meant for. It climbs from the sender through its parents and takes the
// nearest match, so a button inside the third cell of a list reaches that cell and not the first
// one under the root. Only when the climb finds nothing does it try the root itself and then the
// root's children.
template <class T>
engine::Ref<T> SenderOrRoot(const engine::EventCall& call) {
  // A missing sender skips the loop and leaves the search to the root. The climb ends at the
  // object whose transform has no parent.
  for (engine::GameObject* obj = call.sender != nullptr ? call.sender->gameObject() : nullptr; obj != nullptr;
       obj = obj->transform()->parent() != nullptr ? obj->transform()->parent()->gameObject() : nullptr) {
    if (auto found = obj->GetComponent<T>()) return found;
  }
  if (call.root == nullptr) return nullptr;
  auto found = call.root->GetComponent<T>();
  // The root's own component wins over one found below it; the result is null when neither exists.
  return found != nullptr ? found : call.root->GetComponentInChildren<T>(true);
}

// Binds a handler name to a member function without arguments. The target is looked up at each
// tap, not at registration, so one name serves every instance, and a tap with no matching T does
// nothing.
template <class T>
void AllowTap(const std::string& name, void (T::*fn)()) {
  engine::TemplateHandlers::Allow(name, [fn](const engine::EventCall& call) {
    if (auto target = SenderOrRoot<T>(call)) ((*target).*fn)();
  });
}

void RegisterParts() {
  {
    Fields f;
    ImageFields<cIcon>(f);
    engine::ComponentRegistry::Register<cIcon>("cIcon", std::move(f));
  }
  {
    Fields f;
    // The token part is filled like a plain icon image and adds a count to it, so both specs go
    // into the same vector before registering.
    ImageFields<cIconPartsToken>(f);
    Member<cIconPartsToken>(f, "count", &cIconPartsToken::m_count);
    engine::ComponentRegistry::Register<cIconPartsToken>("cIconPartsToken", std::move(f));
  }
  {
    Fields f;
    Member<cIconPartsStory>(f, "attention", &cIconPartsStory::m_attention);
    MemberList<cIconPartsStory>(f, "openStories", &cIconPartsStory::m_openStories);
    engine::ComponentRegistry::Register<cIconPartsStory>("cIconPartsStory", std::move(f));
  }
  // The number after each name is the highest enum value a template may give. For the item face it
  // is 9, so a status object with "type": 4 falls within the permitted 0 to 9.
  RegisterStatusObject<eUnitIconFaceType>("cIconFaceUnit.IconObject", 21);
  RegisterStatusObject<eNpcIconFaceType>("cIconFaceNpc.IconObject", 3);
  RegisterStatusObject<eEnemyIconFaceType>("cIconFaceEnemy.IconObject", 2);
  RegisterStatusObject<eItemIconFaceType>("cIconFaceItem.IconObject", 9);
  RegisterStatusObject<eIconCenterText>("cIconPartsCenter.IconObject", 4);
  RegisterStatusObject<eRightTopText>("cIconPartsRightTop.IconObject", 8);
  {
    using T = cIconFaceUnit;
    // Registered by hand because this face has many fields besides its footer list;
    // RegisterListBoard covers only boards with the list alone.
    Fields f;
    MemberList<T>(f, "footer", &T::m_footer);
    Member<T>(f, "rank", &T::m_rank);
    Member<T>(f, "attrImage", &T::m_attrImage);
    Member<T>(f, "jobImage", &T::m_jobImage);
    Member<T>(f, "new", &T::m_new);
    Member<T>(f, "pointUp", &T::m_pointUp);
    Member<T>(f, "lock", &T::m_lock);
    Member<T>(f, "storyRewardCounterImage", &T::m_storyRewardCounterImage);
    Member<T>(f, "footerBase", &T::m_footerBase);
    Member<T>(f, "topIconNumRoot", &T::m_topIconNumRoot);
    Member<T>(f, "topIconNumImage", &T::m_topIconNumImage);
    Member<T>(f, "topIconNumText", &T::m_topIconNumText);
    Member<T>(f, "topIconNumAnimator", &T::m_topIconNumAnimator);
    engine::ComponentRegistry::Register<T>("cIconFaceUnit", std::move(f));
  }
  {
    using T = cIconFaceNpc;
    Fields f;
    MemberList<T>(f, "footer", &T::m_footer);
    Member<T>(f, "attrImage", &T::m_attrImage);
    Member<T>(f, "jobImage", &T::m_jobImage);
    engine::ComponentRegistry::Register<T>("cIconFaceNpc", std::move(f));
  }
  // The member pointer also fixes the element type: RegisterListBoard accepts only a vector of
  // references to the board's own IconObject.
  RegisterListBoard<cIconFaceEnemy>("cIconFaceEnemy", &cIconFaceEnemy::m_footer, "footer");
  RegisterListBoard<cIconFaceItem>("cIconFaceItem", &cIconFaceItem::m_footer, "footer");
  RegisterListBoard<cIconPartsCenter>("cIconPartsCenter", &cIconPartsCenter::m_objs, "objs");
  RegisterListBoard<cIconPartsRightTop>("cIconPartsRightTop", &cIconPartsRightTop::m_objs, "objs");
}

void RegisterViews() {
  {
    Fields f;
    // The views follow one pattern: the shared icon and option first, then the fields of the
    // particular view.
    ViewFields<UnitIconPicture>(f);
    Member<UnitIconPicture>(f, "iconFaceItem", &UnitIconPicture::m_iconFaceItem);
    engine::ComponentRegistry::Register<UnitIconPicture>("UnitIconPicture", std::move(f));
  }
  {
    Fields f;
    ViewFields<UnitIcon>(f);
    Member<UnitIcon>(f, "iconFaceItem", &UnitIcon::m_iconFaceItem);
    Member<UnitIcon>(f, "face", &UnitIcon::m_face);
    engine::ComponentRegistry::Register<UnitIcon>("UnitIcon", std::move(f));
  }
  {
    using T = RentalIcon;
    Fields f;
    // Beside the unit view's fields this one takes the friend labels and the two follow images,
    // which SetFriendFollowImage switches between.
    ViewFields<T>(f);
    Member<T>(f, "iconFaceItem", &T::m_iconFaceItem);
    Member<T>(f, "face", &T::m_face);
    Member<T>(f, "friendNameText", &T::m_friendNameText);
    Member<T>(f, "friendPlayerRankText", &T::m_friendPlayerRankText);
    Member<T>(f, "follwedByMeImage", &T::m_follwedByMeImage);
    Member<T>(f, "mutuallyFollowImage", &T::m_mutuallyFollowImage);
    Member<T>(f, "awakeningNum", &T::m_awakeningNum);
    Member<T>(f, "skillName", &T::m_skillName);
    engine::ComponentRegistry::Register<T>("RentalIcon", std::move(f));
  }
  {
    Fields f;
    ViewFields<NovelUnitIcon>(f);
    Member<NovelUnitIcon>(f, "iconFaceItem", &NovelUnitIcon::m_iconFaceItem);
    Member<NovelUnitIcon>(f, "face", &NovelUnitIcon::m_face);
    engine::ComponentRegistry::Register<NovelUnitIcon>("NovelUnitIcon", std::move(f));
  }
  {
    // ViewFields is not used here, since this type registers an icon reference but no option
    // object.
    Fields f;
    Member<UnitSlotIcon>(f, "icon", &UnitSlotIcon::m_icon);
    Member<UnitSlotIcon>(f, "awakeningNum", &UnitSlotIcon::m_awakeningNum);
    Member<UnitSlotIcon>(f, "empty", &UnitSlotIcon::m_empty);
    engine::ComponentRegistry::Register<UnitSlotIcon>("UnitSlotIcon", std::move(f));
  }
  {
    Fields f;
    ViewFields<NpcIcon>(f);
    Member<NpcIcon>(f, "face", &NpcIcon::m_face);
    engine::ComponentRegistry::Register<NpcIcon>("NpcIcon", std::move(f));
  }
  {
    Fields f;
    ViewFields<EnemyIcon>(f);
    Member<EnemyIcon>(f, "face", &EnemyIcon::m_face);
    Member<EnemyIcon>(f, "selectButton", &EnemyIcon::m_selectButton);
    Member<EnemyIcon>(f, "helpObject", &EnemyIcon::m_helpObject);
    engine::ComponentRegistry::Register<EnemyIcon>("EnemyIcon", std::move(f));
  }
  {
    Fields f;
    ViewFields<ItemIcon>(f);
    Member<ItemIcon>(f, "face", &ItemIcon::m_face);
    engine::ComponentRegistry::Register<ItemIcon>("ItemIcon", std::move(f));
  }
  {
    Fields f;
    // This view and RemoveIcon add nothing to the shared fields, but each still needs its own
    // registration to be named in a template.
    ViewFields<UniqueWeaponIcon>(f);
    engine::ComponentRegistry::Register<UniqueWeaponIcon>("UniqueWeaponIcon", std::move(f));
  }
  {
    Fields f;
    ViewFields<RemoveIcon>(f);
    engine::ComponentRegistry::Register<RemoveIcon>("RemoveIcon", std::move(f));
  }
  {
    using T = CharaFaceResourceIcon;
    Fields f;
    // The image fields sit directly on this component, whereas the views above reach their images
    // through a reference to a separate icon component.
    ImageFields<T>(f);
    Member<T>(f, "jobIcon", &T::m_jobIcon);
    Member<T>(f, "attributre", &T::m_attributre);
    Member<T>(f, "selectedFrame", &T::m_selectedFrame);
    engine::ComponentRegistry::Register<T>("CharaFaceResourceIcon", std::move(f));
  }
  {
    using T = StoryPageUnitSkinIcon;
    Fields f;
    ImageFields<T>(f);
    Member<T>(f, "notAvailable", &T::notAvailable);
    Member<T>(f, "jobIcon", &T::m_jobIcon);
    Member<T>(f, "attributeIcon", &T::m_attributeIcon);
    engine::ComponentRegistry::Register<T>("StoryPageUnitSkinIcon", std::move(f));
  }
}

void RegisterCells() {
  {
    Fields f;
    // The base cell is registered as a type in its own right, so a template can use it without any
    // of the derived cells' extras.
    CellFields<cIconBase>(f);
    engine::ComponentRegistry::Register<cIconBase>("cIconBase", std::move(f));
  }
  {
    Fields f;
    CellFields<EnemyListIcon>(f);
    Member<EnemyListIcon>(f, "helpButton", &EnemyListIcon::m_helpButton);
    engine::ComponentRegistry::Register<EnemyListIcon>("EnemyListIcon", std::move(f));
  }
  {
    Fields f;
    CellFields<ShopItemIcon>(f);
    Member<ShopItemIcon>(f, "itemNumText", &ShopItemIcon::m_itemNumText);
    engine::ComponentRegistry::Register<ShopItemIcon>("ShopItemIcon", std::move(f));
  }
  {
    using T = BomListIconBase;
    Fields f;
    CellFields<T>(f);
    Member<T>(f, "bomNameText", &T::m_bomNameText);
    Member<T>(f, "abilityNameText", &T::m_abilityNameText);
    Member<T>(f, "abilityText", &T::m_abilityText);
    Member<T>(f, "abilityLevelText", &T::m_abilityLevelText);
    engine::ComponentRegistry::Register<T>("BomListIconBase", std::move(f));
  }
  {
    using T = CostIcon;
    Fields f;
    // No CellFields here: a cost icon is not a cell itself but points to one through iconBase and
    // puts its labels beside it.
    Member<T>(f, "iconBase", &T::m_iconBase);
    Member<T>(f, "costText", &T::m_costText);
    Member<T>(f, "possText", &T::m_possText);
    Member<T>(f, "shortagePossText", &T::m_shortagePossText);
    engine::ComponentRegistry::Register<T>("CostIcon", std::move(f));
  }
  // The empty field lists mean a template can attach these controllers by name but sets no members
  // through this registration.
  engine::ComponentRegistry::Register<BomIconScrollController>("BomIconScrollController", {});
  engine::ComponentRegistry::Register<EnemyIconScrollContoller>("EnemyIconScrollContoller", {});
}

void RegisterHandlers() {
  // Both taps are members of cIconBase, so the search looks for the cell around the tapped object.
  AllowTap<cIconBase>("Icon.OnIconClick", &cIconBase::OnIconClick);
  AllowTap<cIconBase>("Icon.OnLongIconClick", &cIconBase::OnLongIconClick);
  // The help tap belongs to the list cell, while the select and click taps below belong to the
  // enemy view. The type given here decides which of the two the climb from the sender stops at.
  AllowTap<EnemyListIcon>("Icon.OnHelpButton", &EnemyListIcon::OnHelpButton);
  AllowTap<EnemyIcon>("Icon.OnSelectButton", &EnemyIcon::OnSelectButton);
  AllowTap<EnemyIcon>("Icon.OnClick", &EnemyIcon::OnClick);
  AllowTap<CostIcon>("Icon.CostIcon.OnClick", &CostIcon::OnClick);
  AllowTap<UnitSlotIcon>("Icon.OpenDetail", &UnitSlotIcon::OpenDetail);
}

}  // namespace

// The helpers above are local to this file, which makes this call the one way to run them. The
// groups refer to each other only by C++ type and not by registered name.
void RegisterIconTemplateTypes() {
  RegisterParts();
  RegisterViews();
  RegisterCells();
  RegisterHandlers();
}
