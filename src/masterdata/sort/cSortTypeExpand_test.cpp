/*
 * Checks the sort key tables and the filter titles against expected values written out by hand.
 * Most cases call the static functions directly; the one on texts first loads a small message
 * table, because the getters read their strings from there. Numbers outside the enumerations are
 * tried too, to fix the fallback answers.
 */
#include "masterdata/sort/cSortTypeExpand.h"

#include <gtest/gtest.h>

#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "masterdata/sort/cFilterCategoryExpand.h"

namespace {

using Cat = Filter::eSortCategory;
using Ord = Filter::eSortOrder;
using Face = eUnitIconFaceType;
using S = eSortType;

TEST(SortType, EveryKeyKnowsCategoryOrderFooterAndTieBreaks) {
  // One row holds a key and the four answers expected for it, so a new key can be covered by
  // adding a single line.
  struct Case {
    S key;
    Cat category;
    Ord order;
    Face face;
    std::vector<S> sub;
  };
  // The general tie-break, shared by the rows whose key has no special list.
  const std::vector<S> rarityId{S::Rarity, S::Id};
  // Includes the keys that have their own case in GetSubSortTypes, samples of each category, and
  // 99 as a number with no enumerator.
  const Case cases[] = {
      {S::None, Cat::BasicInfo, Ord::Descending, Face::Level, rarityId},
      {S::Rarity, Cat::BasicInfo, Ord::Descending, Face::Level, {S::Id}},
      {S::Class, Cat::BasicInfo, Ord::Descending, Face::Level, {S::Rarity}},
      {S::Level, Cat::BasicInfo, Ord::Descending, Face::Level, {S::Rarity}},
      {S::Get, Cat::BasicInfo, Ord::Descending, Face::Level, {S::Rarity}},
      {S::Id, Cat::BasicInfo, Ord::Ascending, Face::PictureId, {S::Rarity}},
      {S::AttributeEqual, Cat::BasicInfo, Ord::Descending, Face::Level, rarityId},
      {S::Name, Cat::BasicInfo, Ord::Ascending, Face::Name, rarityId},
      {S::HP, Cat::Ability, Ord::Descending, Face::HP, rarityId},
      {S::AttackSpeed, Cat::Ability, Ord::Descending, Face::AttackSpeed, rarityId},
      {S::SortieCost, Cat::Ability, Ord::Descending, Face::SortieCost, rarityId},
      {S::ExSkillLevel, Cat::BasicInfo, Ord::Descending, Face::ExSkillLevel, rarityId},
      {S::AwakingAbilityCount, Cat::BasicInfo, Ord::Descending, Face::AwakingAbilityCount, rarityId},
      {S::DeckState, Cat::Other, Ord::Descending, Face::Level, rarityId},
      {S::PossCount, Cat::BasicInfo, Ord::Descending, Face::Level, rarityId},
      {S::PopularVoteSelect, Cat::Other, Ord::Descending, Face::Level, rarityId},
      {S::Unspecified, Cat::BasicInfo, Ord::Descending, Face::Level, {}},
      {static_cast<S>(99), Cat::BasicInfo, Ord::Descending, Face::Level, rarityId},
  };
  for (const auto& c : cases) {
    // A scoped enum cannot be streamed directly, so a failure prints the key's number.
    const int k = static_cast<int>(c.key);
    EXPECT_EQ(cSortTypeExpand::GetCategory(c.key), c.category) << k;
    EXPECT_EQ(cSortTypeExpand::GetDefaultOrder(c.key), c.order) << k;
    EXPECT_EQ(cSortTypeExpand::GetIconInfo(c.key), c.face) << k;
    EXPECT_EQ(cSortTypeExpand::GetSubSortTypes(c.key), c.sub) << k;
  }
}

TEST(SortType, ContentTextsAndCaptionsAreDisjoint) {
  // The upper bound is fixed, so keys numbered above 32 are not covered until it is raised.
  for (int k = -1; k <= 32; ++k) {
    const auto key = static_cast<S>(k);
    // Having neither text passes; only a key with both fails.
    EXPECT_FALSE(cSortTypeExpand::GetContentTextKey(key) && cSortTypeExpand::GetCaptionKey(key)) << k;
  }
  // The next two pin messages whose names differ from their sort keys.
  EXPECT_EQ(cSortTypeExpand::GetContentTextKey(S::AttackSpeed), eMessage::UNIT_ATTACK_SPEED);
  EXPECT_EQ(cSortTypeExpand::GetCaptionKey(S::Availability), eMessage::SORT_SUBSKILL_RESTRICTION);
  EXPECT_EQ(cSortTypeExpand::GetContentTextKey(S::None), std::nullopt);
  EXPECT_EQ(cSortTypeExpand::GetCaptionKey(S::AttributeEqual), std::nullopt);
}

TEST(SortType, TextsComeFromTheMessageTable) {
  masterdata_test::MasterDataWorld w;
  cMessageDataTable t;
  // Just the two messages the checks need, one for a content text and one for a caption.
  t.table = {{eMessage::UNIT_ATTACK_SPEED, "", "Speed"}, {eMessage::SORT_DECK_STATE, "", "In deck"}};
  // The table has to be in the source before the preload runs, since the preload is what makes it
  // available to the getters.
  w.source->AddTable("message_data.asset", t);
  ASSERT_TRUE(w.Run(w.manager->PreloadBeforeTitle()));
  EXPECT_EQ(cSortTypeExpand::GetContentText(S::AttackSpeed), "Speed");
  EXPECT_EQ(cSortTypeExpand::GetCaption(S::DeckState), "In deck");
  // AttackSpeed has a loaded message, but as a content text, so its caption stays empty.
  EXPECT_EQ(cSortTypeExpand::GetCaption(S::AttackSpeed), "");
}

TEST(FilterCategory, TitleMessages) {
  EXPECT_EQ(cFilterCategoryExpand::GetMessage(eFilterCategory::None), eMessage::NONE);
  EXPECT_EQ(cFilterCategoryExpand::GetMessage(eFilterCategory::Rarity), eMessage::FILTER_RARITY_TITLE);
  EXPECT_EQ(cFilterCategoryExpand::GetMessage(eFilterCategory::PossSubSkill), eMessage::FILTER_POSS_SUBSKILL_TITLE);
  // The listed categories end at 11, so 40 exercises the default.
  EXPECT_EQ(cFilterCategoryExpand::GetMessage(static_cast<eFilterCategory>(40)), eMessage::NONE);
}

}  // namespace
