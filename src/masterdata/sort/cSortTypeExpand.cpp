/*
 * Answers from switch statements what a sort key is called, which group it belongs to, which way
 * it sorts and which keys break its ties. The functions keep no state, and only the two text
 * getters reach outside, to the message table. A key's text comes in two steps: the key is turned
 * into an optional message key, then that message is looked up. Most switches end in a general
 * case, so a new sort key compiles without being added to them and quietly takes the general
 * answer.
 */
#include "masterdata/sort/cSortTypeExpand.h"

#include "masterdata/messages/cMessageExpand.h"

// Keys that have a caption instead, along with None and AttributeEqual, end in the default and
// give no message key. A key must not be listed both here and in GetCaptionKey, since the tests
// require the two sets to be disjoint.
std::optional<eMessage> cSortTypeExpand::GetContentTextKey(eSortType sortType) {
  switch (sortType) {
    case eSortType::Rarity: return eMessage::SORT_RARITY_TITLE;
    case eSortType::Attribute: return eMessage::SORT_ATTRIBUTE_TITLE;
    case eSortType::Class: return eMessage::SORT_CLASS_TITLE;
    case eSortType::Level: return eMessage::SORT_LEVEL_TITLE;
    case eSortType::Rank: return eMessage::SORT_RANK_TITLE;
    case eSortType::Get: return eMessage::SORT_GET_TITLE;
    case eSortType::Reinforce: return eMessage::SORT_REINFORCE_TITLE;
    case eSortType::Type: return eMessage::SORT_TYPE_TITLE;
    case eSortType::Id: return eMessage::SORT_ID_TITLE;
    case eSortType::Login: return eMessage::SORT_LOGIN;
    case eSortType::UserRank: return eMessage::SORT_USERRANK;
    case eSortType::Name: return eMessage::SORT_NAME;
    case eSortType::HP: return eMessage::SORT_HP;
    case eSortType::AttackPower: return eMessage::SORT_ATTACK_POWER;
    case eSortType::DefensePower: return eMessage::SORT_DEFENSE_POWER;
    case eSortType::MagicDefensePower: return eMessage::SORT_MAGIC_DEFENSE_POWER;
    case eSortType::BlockCount: return eMessage::SORT_BLOCK_COUNT;
    case eSortType::AttackRange: return eMessage::SORT_ATTACK_RANGE;
    // This one uses a UNIT_ message rather than a SORT_ one, so the message names cannot be
    // derived from the sort key names.
    case eSortType::AttackSpeed: return eMessage::UNIT_ATTACK_SPEED;
    case eSortType::SortieCost: return eMessage::SORT_SORTIE_COST;
    case eSortType::ExSkillLevel: return eMessage::SORT_EX_SKILL_LEVEL;
    case eSortType::AwakingAbilityCount: return eMessage::SORT_AWAKING_ABILITY_COUNT;
    case eSortType::PossCount: return eMessage::SORT_POSS_COUNT;
    case eSortType::RemainCount: return eMessage::SORT_REMAIN_COUNT;
    case eSortType::Unspecified: return eMessage::SORT_UNSPECIFIED;
    default: return std::nullopt;
  }
}

// The keys listed here are the same ones GetCategory puts in Other, so a key added to one switch
// probably belongs in the other too.
std::optional<eMessage> cSortTypeExpand::GetCaptionKey(eSortType sortType) {
  switch (sortType) {
    case eSortType::DeckState: return eMessage::SORT_DECK_STATE;
    case eSortType::Acquired: return eMessage::SORT_ACQUIRED;
    case eSortType::Remaining: return eMessage::SORT_REMAINING;
    // The message is named after the sub-skill restriction, not after the sort key.
    case eSortType::Availability: return eMessage::SORT_SUBSKILL_RESTRICTION;
    case eSortType::MyPageSelect: return eMessage::SORT_MY_PAGE_SELECT;
    case eSortType::UniqueWeapon: return eMessage::SORT_UNIQUE_WEAPON;
    case eSortType::PopularVoteSelect: return eMessage::SORT_POPULAR_VOTE_SELECT;
    default: return std::nullopt;
  }
}

// A key without a content text gives an empty string and never reaches the message table.
// Otherwise the result depends on the messages loaded at the time of the call.
std::string cSortTypeExpand::GetContentText(eSortType sortType) {
  const auto key = GetContentTextKey(sortType);
  return key ? cMessageExpand::GetMessage(*key).message() : std::string();
}

// Works like GetContentText but on the caption keys, so a key with a content text, such as
// AttackSpeed, gives an empty string here.
std::string cSortTypeExpand::GetCaption(eSortType sortType) {
  const auto key = GetCaptionKey(sortType);
  return key ? cMessageExpand::GetMessage(*key).message() : std::string();
}

// The result is never None, because unlisted keys fall into BasicInfo.
Filter::eSortCategory cSortTypeExpand::GetCategory(eSortType sortType) {
  switch (sortType) {
    case eSortType::HP:
    case eSortType::AttackPower:
    case eSortType::DefensePower:
    case eSortType::MagicDefensePower:
    case eSortType::BlockCount:
    case eSortType::AttackRange:
    case eSortType::AttackSpeed:
    case eSortType::SortieCost: return Filter::eSortCategory::Ability;
    case eSortType::DeckState:
    case eSortType::Acquired:
    case eSortType::Remaining:
    case eSortType::Availability:
    case eSortType::MyPageSelect:
    case eSortType::UniqueWeapon:
    case eSortType::PopularVoteSelect: return Filter::eSortCategory::Other;
    // ExSkillLevel and AwakingAbilityCount land here as well, although GetIconInfo gives each of
    // them a face of its own. PossCount and RemainCount do too, while Remaining is in Other.
    default: return Filter::eSortCategory::BasicInfo;
  }
}

// Only Id and Name start from the low end; for the rest the highest value comes first.
Filter::eSortOrder cSortTypeExpand::GetDefaultOrder(eSortType sortType) {
  return sortType == eSortType::Id || sortType == eSortType::Name ? Filter::eSortOrder::Ascending
                                                                  : Filter::eSortOrder::Descending;
}

// The list leaves out the main key itself, since comparing it again could not separate rows that
// already tie on it. For HP, units with equal HP are compared by Rarity and then by Id.
std::vector<eSortType> cSortTypeExpand::GetSubSortTypes(eSortType sortType) {
  switch (sortType) {
    case eSortType::Rarity: return {eSortType::Id};
    // These four stop at Rarity and add no Id, so rows equal in both the key and Rarity remain
    // tied.
    case eSortType::Class:
    case eSortType::Level:
    case eSortType::Get:
    case eSortType::Id: return {eSortType::Rarity};
    // An empty list means no tie-break, unlike the default, which gives two keys.
    case eSortType::Unspecified: return {};
    default: return {eSortType::Rarity, eSortType::Id};
  }
}

// Picks the value shown on the unit icon to go with the sort, so that the list displays what it is
// ordered by where a matching face exists.
eUnitIconFaceType cSortTypeExpand::GetIconInfo(eSortType sortType) {
  switch (sortType) {
    case eSortType::Id: return eUnitIconFaceType::PictureId;
    case eSortType::Name: return eUnitIconFaceType::Name;
    case eSortType::HP: return eUnitIconFaceType::HP;
    case eSortType::AttackPower: return eUnitIconFaceType::AttackPower;
    case eSortType::DefensePower: return eUnitIconFaceType::DefensePower;
    case eSortType::MagicDefensePower: return eUnitIconFaceType::MagicDefensePower;
    case eSortType::BlockCount: return eUnitIconFaceType::BlockCount;
    case eSortType::AttackRange: return eUnitIconFaceType::AttackRange;
    case eSortType::AttackSpeed: return eUnitIconFaceType::AttackSpeed;
    case eSortType::SortieCost: return eUnitIconFaceType::SortieCost;
    case eSortType::ExSkillLevel: return eUnitIconFaceType::ExSkillLevel;
    case eSortType::AwakingAbilityCount: return eUnitIconFaceType::AwakingAbilityCount;
    // Keys with no face of their own, such as Rarity or DeckState, show the level.
    default: return eUnitIconFaceType::Level;
  }
}

// The strings are literals, so the pointer stays valid for the whole run and must not be freed.
const char* cSortTypeExpand::GetName(eSortType type) {
  switch (type) {
    case eSortType::None: return "None";
    case eSortType::Rarity: return "Rarity";
    case eSortType::Attribute: return "Attribute";
    case eSortType::Class: return "Class";
    case eSortType::Level: return "Level";
    case eSortType::Rank: return "Rank";
    case eSortType::Get: return "Get";
    case eSortType::Reinforce: return "Reinforce";
    case eSortType::Type: return "Type";
    case eSortType::Id: return "Id";
    case eSortType::AttributeEqual: return "AttributeEqual";
    case eSortType::Login: return "Login";
    case eSortType::UserRank: return "UserRank";
    case eSortType::Name: return "Name";
    case eSortType::HP: return "HP";
    case eSortType::AttackPower: return "AttackPower";
    case eSortType::DefensePower: return "DefensePower";
    case eSortType::MagicDefensePower: return "MagicDefensePower";
    case eSortType::BlockCount: return "BlockCount";
    case eSortType::AttackRange: return "AttackRange";
    case eSortType::AttackSpeed: return "AttackSpeed";
    case eSortType::SortieCost: return "SortieCost";
    case eSortType::ExSkillLevel: return "ExSkillLevel";
    case eSortType::AwakingAbilityCount: return "AwakingAbilityCount";
    case eSortType::DeckState: return "DeckState";
    case eSortType::Acquired: return "Acquired";
    case eSortType::PossCount: return "PossCount";
    case eSortType::Remaining: return "Remaining";
    case eSortType::Availability: return "Availability";
    case eSortType::MyPageSelect: return "MyPageSelect";
    case eSortType::UniqueWeapon: return "UniqueWeapon";
    case eSortType::RemainCount: return "RemainCount";
    case eSortType::PopularVoteSelect: return "PopularVoteSelect";
    case eSortType::Unspecified: return "Unspecified";
  }
  // Reached only for a value without a case. Callers must test for null before building a
  // std::string from the result. With no default in the switch, compilers that warn about
  // unhandled enumerators can point out a missing name.
  return nullptr;
}
