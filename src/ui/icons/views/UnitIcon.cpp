/*
 * Draws unit icons from unit or skin keys and keeps the footer, center and right-top marks up to
 * date. DoSetup picks the SetData overload for the key's kind; that call remembers the unit in
 * m_unitData, clears old marks and draws the images. Later calls work from this remembered unit or
 * from Id, which reads the stored key, so they need a setup first to show anything about a unit.
 * The footer overloads all end in ShowFooterTypes, which turns each requested type into a number
 * or text for the face.
 */
#include "ui/icons/views/UnitIcon.h"

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/mirror/UserData.h"
#include "account/states/units/PlayerGrowthCheck.h"
#include "account/units/decks/DeckData.h"
#include "battle/units/characters/CharacterTypeLookups.h"
#include "engine/text/Utf.h"

// A reusable buffer for the one- and two-type footer calls, which spares them a vector. It is
// filled and read within a single call, and each thread has its own copy.
thread_local std::array<eUnitIconFaceType, 2> UnitIcon::s_faceTypeArray{};

// Unit views share the image set-up.

void UnitIconBase::DoSetup(const std::shared_ptr<cIconKeysData>& iconData) {
  // SetData for a unit key is virtual, so a derived view's own version runs from here. A key of
  // neither kind changes nothing on screen.
  if (auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(iconData)) {
    SetData(unit);
  } else if (auto skin = std::dynamic_pointer_cast<cIconKeysDataUnitSkin>(iconData)) {
    SetData(skin);
  }
}

namespace {
// A template because both key kinds carry UnitData without being cast to a common type here. The
// view's unit pointer comes in by reference so that this free function can replace it. On a null
// key or unit it returns before touching anything, so the previous unit stays.
template <class Key>
bool BaseSetData(UnitIconBase& view, std::shared_ptr<CharacterDataBase>& remembered, const std::shared_ptr<Key>& key) {
  if (key == nullptr || key->UnitData == nullptr) return false;
  remembered = key->UnitData;
  if (const auto center = view.IconCenter()) center->ClearStatus();
  if (const auto rightTop = view.IconRightTop()) rightTop->ClearStatus();
  view.SetupBase(*key);
  return true;
}
}  // namespace

void UnitIconBase::SetData(const std::shared_ptr<cIconKeysDataUnit>& unitData) { BaseSetData(*this, m_unitData, unitData); }
void UnitIconBase::SetData(const std::shared_ptr<cIconKeysDataUnitSkin>& unitSkinData) {
  BaseSetData(*this, m_unitData, unitSkinData);
}

void UnitIconBase::SetItemMark(eItemIconFaceType info) {
  if (m_iconFaceItem != nullptr) m_iconFaceItem->ShowStatus(info, true, std::string());
}

// The unit view.

int UnitIcon::Id() const {
  const auto* key = dynamic_cast<const cIconKeysDataUnit*>(Data.get());
  return key != nullptr ? key->Id : 0;
}

void UnitIcon::SetData(const std::shared_ptr<cIconKeysDataUnit>& unitData) {
  // An empty key keeps the previous unit and its marks rather than blanking the view.
  if (unitData == nullptr || unitData->UnitData == nullptr) return;
  m_unitData = unitData->UnitData;
  // Marks are cleared before the new ones are written, so a view used again does not carry over
  // those of its last unit.
  if (m_face != nullptr) m_face->ClearStatus();
  if (const auto center = IconCenter()) center->ClearStatus();
  if (const auto rightTop = IconRightTop()) rightTop->ClearStatus();
  if (m_face != nullptr) {
    const AttributeData* attribute = m_unitData->Attribute();
    // The attribute mark is hidden for a bom icon, and a unit without an attribute gets an empty
    // path.
    m_face->SetAttr(attribute != nullptr ? attribute->GetTypeIconPath() : "", !unitData->IsBomUnitIcon());
  }
  SetupBase(*unitData);
  // Tokens have no job or rank mark, so both are switched off explicitly in case the view showed
  // another unit before. The effect is hidden only after SetupBase, which passes the effect path
  // on.
  if (m_unitData->IsToken()) {
    if (m_face != nullptr) {
      m_face->SetJob("", false);
      m_face->SetRank(std::nullopt, false);
    }
    if (m_icon != nullptr) m_icon->ShowEffect(false);
    return;
  }
  if (m_face == nullptr) return;
  m_face->SetJob(CharacterType::GetJobIconPath(m_unitData->ClassId()), true);
  const auto* player = dynamic_cast<const PlayerData*>(m_unitData.get());
  // The rank goes through as no value for a unit that is not PlayerData, although its show flag
  // stays true.
  m_face->SetRank(player != nullptr ? std::optional<int>(player->Rank()) : std::nullopt, true);
}

void UnitIcon::RegistFadeObject(cTimelineIconPartsFadeController* controller) {
  if (controller != nullptr && m_face != nullptr) controller->Regist(engine::Ref<IconFadeBase>(m_face.get()));
}

std::string UnitIcon::FooterName(const std::string& fullName) {
  // Cuts everything up to the last closing bracket, then shortens what is left. The bracket spans
  // several bytes in UTF-8, so the cut adds its byte size instead of 1. Lengths are counted in
  // code points: "【AB】CDEFGHIJ" leaves eight and becomes "CDEFGH…", while a rest of seven stays
  // whole.
  const auto close = fullName.rfind("】");
  const std::string rest = close == std::string::npos ? fullName : fullName.substr(close + std::string("】").size());
  if (engine::text::CodePointLength(rest) >= 8) return engine::text::SubstringByCodePoints(rest, 0, 6) + "…";
  return rest;
}

void UnitIcon::ShowFooterTypes(const eUnitIconFaceType* types, std::size_t count) {
  if (m_face == nullptr) return;
  // Each call replaces the whole footer, so types wanted together must be passed together.
  m_face->ClearStatus();
  const CharacterDataBase* unit = m_unitData.get();
  // At most the matching casts succeed, and the cases below test them for null; a missing unit
  // makes all three null.
  const auto* player = dynamic_cast<const PlayerData*>(unit);
  const auto* token = dynamic_cast<const TokenData*>(unit);
  const auto* bom = dynamic_cast<const BomData*>(unit);
  using T = eUnitIconFaceType;
  for (std::size_t i = 0; i < count; ++i) {
    const T type = types[i];
    // Relies on the enum's order: only types from Level to Stock2 are drawn, so a new footer type
    // has to lie between them.
    if (static_cast<int>(type) < static_cast<int>(T::Level) || static_cast<int>(type) > static_cast<int>(T::Stock2))
      continue;
    std::optional<std::int64_t> value;
    std::string text;
    bool useText = false;
    switch (type) {
      case T::Level:
        // The bom check comes first, so a bom shows its ability level rather than a player level.
        if (bom != nullptr) {
          value = bom->AbilityLevel();
        } else if (player != nullptr) {
          value = player->Level();
        }
        break;
      case T::Cost:
      case T::SortieCost:
        if (player != nullptr) value = player->Cost();
        break;
      case T::FriendPoint:
        if (player != nullptr) value = PlayerGrowthCheck::GetRentalCost(*player);
        break;
      case T::Stock:
      case T::Stock2:
        if (token != nullptr) value = token->Stock();
        break;
      // Handled apart from the other types because it is visible only when unread stories exist
      // and carries no label. With no user data or no unit the count is 0, which hides it. The
      // continue skips the shared ShowStatus below, which would show it regardless.
      case T::StoryRewardCounter: {
        const auto& user = UserData::Instance();
        const std::size_t unread =
            user != nullptr && unit != nullptr ? user->StoryState.GetUnreadUnitStories(unit->Id()).size() : 0;
        m_face->ShowStatus(type, unread > 0, std::optional<std::int64_t>(static_cast<std::int64_t>(unread)), std::nullopt);
        m_face->SetStoryRewardCounterWhite();
        continue;
      }
      case T::Name:
        useText = true;
        if (unit != nullptr) text = FooterName(unit->FullName());
        break;
      case T::PictureId:
        if (unit != nullptr) value = unit->PictureTextId();
        break;
      case T::ExSkillLevel:
        if (player != nullptr) value = player->SkillLevel();
        break;
      case T::AwakingAbilityCount:
        if (player != nullptr) value = static_cast<std::int64_t>(player->GetAwakeAbility().size());
        break;
      case T::HP:
        if (unit != nullptr) value = unit->Life();
        break;
      case T::AttackPower:
        if (unit != nullptr) value = unit->Power();
        break;
      case T::DefensePower:
        if (unit != nullptr) value = unit->Defense();
        break;
      case T::MagicDefensePower:
        if (unit != nullptr) value = unit->MagicDefense();
        break;
      case T::BlockCount:
        if (unit != nullptr) value = unit->BlockNum();
        break;
      case T::AttackRange:
        if (unit != nullptr) value = unit->AttackRange();
        break;
      case T::AttackSpeed:
        if (unit != nullptr) value = unit->AttackSpeed();
        break;
      default: break;
    }
    const std::string label = UnitIconFaceTypeExtension::GetLabel(type);
    // A type without a value is still shown, with its label and an empty text; Cost on a unit that
    // is not PlayerData ends up here. A value of 0 counts as present and is drawn as a number.
    if (useText || !value) {
      m_face->ShowStatus(type, true, text, label);
    } else {
      m_face->ShowStatus(type, true, value, label);
    }
  }
}

void UnitIcon::ShowFooterStatus(const std::vector<eUnitIconFaceType>& types) { ShowFooterTypes(types.data(), types.size()); }

// Uses the two-type overload with None in the second place.
void UnitIcon::ShowFooterStatus(eUnitIconFaceType type) { ShowFooterStatus(type, eUnitIconFaceType::None); }

void UnitIcon::ShowFooterStatus(eUnitIconFaceType type1, eUnitIconFaceType type2) {
  s_faceTypeArray = {type1, type2};
  ShowFooterTypes(s_faceTypeArray.data(), s_faceTypeArray.size());
}

void UnitIcon::ShowGeneralNumber(std::int64_t number) {
  // Adds to the footer without clearing it, unlike ShowFooterStatus.
  if (m_face != nullptr) m_face->ShowStatus(eUnitIconFaceType::GeneralNumber, true, std::to_string(number));
}

void UnitIcon::ActiveFooterStatus(eUnitIconFaceType type, bool active) {
  // Passes an empty text along with the flag, so this is for marks that need no number.
  if (m_face != nullptr) m_face->ShowStatus(type, active, std::string());
}

// Despite its name, targetIndex is an inventory id: it goes to the same builder as this icon's own
// Id. Both units are built afresh on each call, not taken from m_unitData.
void UnitIcon::UpdateMaterialText(int targetIndex) {
  const auto self = GameDataBuilders::CreatePossUnitFromInvId(Id());
  const auto target = GameDataBuilders::CreatePossUnitFromInvId(targetIndex);
  const auto center = IconCenter();
  if (center == nullptr) return;
  center->ShowStatus(eIconCenterText::NotBattle, false);
  const bool both = self != nullptr && target != nullptr;
  // The two marks are independent: equal rarity turns on the first, equal skill ids the second,
  // and both may show at once. If either unit could not be built, both are switched off.
  center->ShowStatus(eIconCenterText::CostExp, both && self->Rarity() == target->Rarity());
  center->ShowStatus(eIconCenterText::SkillExp, both && self->SkillId() == target->SkillId());
}

void UnitIcon::UpdateStateText(bool set, int deckId) {
  const auto rightTop = IconRightTop();
  if (rightTop == nullptr) return;
  bool setted = false;
  const auto& user = UserData::Instance();
  if (set && user != nullptr) {
    const bool isBom = m_unitData != nullptr && m_unitData->IsBom();
    // A deck id of 1 or more asks about that deck alone, and a deck that cannot be found counts as
    // not set. With 0 or less, 0 is passed in place of a deck.
    if (deckId >= 1) {
      const auto deck = user->GetFormationData().GetDeckData(deckId);
      setted = deck != nullptr && user->IsFormationSetted(Id(), isBom, *deck);
    } else {
      setted = user->IsFormationSetted(Id(), isBom, 0);
    }
  }
  // Written even when set is false, so an earlier formation mark goes away.
  rightTop->ShowStatus(eRightTopText::Formation, setted);
  rightTop->ShowStatus(eRightTopText::Activity, false);
}

void UnitIcon::UpdateStateText(bool set, const DeckData& deckData) {
  // A main game deck is looked up again by its number in the user's data, while other decks are
  // checked from the object passed in.
  if (deckData.IsMainGameFormation()) {
    UpdateStateText(set, deckData.DeckNum());
    return;
  }
  const auto rightTop = IconRightTop();
  if (rightTop == nullptr) return;
  const auto& user = UserData::Instance();
  const bool isBom = m_unitData != nullptr && m_unitData->IsBom();
  rightTop->ShowStatus(eRightTopText::Formation, set && user != nullptr && user->IsFormationSetted(Id(), isBom, deckData));
  rightTop->ShowStatus(eRightTopText::Activity, false);
}

void UnitIcon::UpdateIconText(bool set, eRightTopText textType) {
  // Touches only the given text type and leaves the other right-top texts as they are.
  if (const auto rightTop = IconRightTop()) rightTop->ShowStatus(textType, set, std::string());
}

void UnitIcon::DrawLockObject(bool set) {
  if (m_face != nullptr) m_face->SetLock(set);
}
void UnitIcon::DrawNewObject(bool set) {
  if (m_face != nullptr) m_face->SetNew(set);
}
void UnitIcon::DrawPointUp(bool set) {
  if (m_face != nullptr) m_face->SetPointUp(set);
}
void UnitIcon::ShowLevel(int level) {
  if (m_face != nullptr) m_face->SetLevel(level);
}

void UnitIcon::ShowAttr(bool isShow) {
  if (m_face == nullptr) return;
  // The path is read again from the remembered unit, so showing the mark works without a new
  // setup; with no unit the path is empty.
  const AttributeData* attribute = m_unitData != nullptr ? m_unitData->Attribute() : nullptr;
  m_face->SetAttr(attribute != nullptr ? attribute->GetTypeIconPath() : "", isShow);
}

void UnitIcon::ShowJob(bool isShow) {
  if (m_face == nullptr) return;
  m_face->SetJob(m_unitData != nullptr ? CharacterType::GetJobIconPath(m_unitData->ClassId()) : "", isShow);
}

void UnitIcon::SetCenterLimitText(const std::string& text) {
  // An empty text doubles as the hide request, so no separate flag is needed.
  if (const auto center = IconCenter()) center->ShowStatus(eIconCenterText::LimitCount, !text.empty(), text);
}

void UnitIcon::SetTopItemNum(bool isShow, std::int64_t itemNum, const std::string& iconPath, bool isAnimation) {
  if (m_face == nullptr) return;
  m_face->SetTopIconNum(isShow, itemNum, iconPath);
  m_face->SetTopIconNumAnimation(isAnimation);
}
