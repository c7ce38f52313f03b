/*
 * Decides whether stories are unlocked, in term, rewarded or unread, combining each row's own
 * fields with the player's state from cMasterDataPlayer. Ids and skin names arrive as text and go
 * through one strict number parser, whose failures become empty results rather than errors.
 */
#include "masterdata/story/StoryData.h"

#include <algorithm>
#include <charconv>

#include "foundation/clock/ClientTime.h"
#include "masterdata/tables/IMasterDataPlayer.h"

namespace {

// Accepts a whole decimal number, with an optional minus sign.
std::optional<int> DecimalInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Trailing characters, as in "12a", and numbers too large for int are refused, not cut short.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

bool StoryData::IsRewardItem() const {
  const auto& rewards = rewardtable.Rewards();
  return std::any_of(rewards.begin(), rewards.end(), [](const cReward& r) { return r.Count() > 0; });
}

bool StoryData::IsNotYetRead() const { return !cMasterDataPlayer::Get().IsStoryAlreadyRead(story_category, id); }

std::optional<int> StoryData::StoryIdNumber() const { return DecimalInt(story_id); }

// The row's own title wins; otherwise story_id is taken as a quest id and that quest's name is
// used. An unreadable id or an unknown quest gives an empty title.
std::string MainStoryData::GetTitle() const {
  if (!title.empty()) return title;
  const auto questId = StoryIdNumber();
  if (!questId) return {};
  return cMasterDataPlayer::Get().QuestName(*questId).value_or(std::string());
}

std::string UnitStoryData::RequestItemName() const {
  return cMasterDataPlayer::Get().PossessionDisplayName(requireItemCategory, requireItemName);
}

int64_t UnitStoryData::RequestItemPossCount() const {
  return cMasterDataPlayer::Get().PossessionCount(requireItemCategory, requireItemName, false);
}

bool UnitStoryData::IsUnlockedClass(int baseUnitCardId, int currentCardId) const {
  const int card = UnitCardId();
  if (card == baseUnitCardId || card == currentCardId) return true;
  // Reached only when the story's card is neither the base nor the current one; it may still
  // belong to a class the unit held earlier.
  const auto before = cMasterDataPlayer::Get().BeforeClassIds(currentCardId);
  return std::find(before.begin(), before.end(), card) != before.end();
}

// All four conditions must hold, and the cheaper level check still follows the possession lookup.
bool UnitStoryData::IsUnlockStory(int baseUnitCardId, int currentCardId, int currentLevel) const {
  return IsUnlockedClass(baseUnitCardId, currentCardId) && HasPossRequestItem() && IsOverLevel(currentLevel) &&
         IsDisplayConditions();
}

std::optional<UnitStoryData::Skin> UnitStoryData::ParseSkinItemName(std::string_view name) {
  static constexpr std::string_view prefix = "item.unit_skin.";
  std::string rest(name);
  // Searches from the start after each removal, so a prefix formed by joining the remains is
  // dropped too.
  for (auto at = rest.find(prefix); at != std::string::npos; at = rest.find(prefix)) rest.erase(at, prefix.size());
  const auto underscore = rest.find('_');
  if (underscore == std::string::npos) return std::nullopt;
  std::string skinText = rest.substr(underscore + 1);
  // Only the first underscore separates the numbers; later ones are removed.
  // "item.unit_skin.101_2" gives card 101 and skin 2, and "101_1_2" gives skin 12.
  skinText.erase(std::remove(skinText.begin(), skinText.end(), '_'), skinText.end());
  const auto card = DecimalInt(std::string_view(rest).substr(0, underscore));
  const auto skin = DecimalInt(skinText);
  if (!card || !skin) return std::nullopt;
  return Skin{*card, *skin};
}

bool UnitStoryData::HasPosessRequireItemSkin(int storyCategory) const {
  // Tests the category passed in, not the row's own story_category.
  if (storyCategory != CostumeCategory) return false;
  const auto skin = ParseSkinItemName(requireItemName);
  return skin && cMasterDataPlayer::Get().HasSkin(skin->unitCardId, skin->skinId);
}

std::optional<UnitStoryData::Skin> UnitStoryData::GetUnitSkin() const {
  if (story_category != CostumeCategory) return std::nullopt;
  const auto skin = ParseSkinItemName(requireItemName);
  // Only asks whether the term is known, so a skin outside its term is still returned.
  if (!skin || !cMasterDataPlayer::Get().UnitSkinIsInTerm(skin->unitCardId, skin->skinId).has_value()) {
    return std::nullopt;
  }
  return skin;
}

bool UnitStoryData::IsTermSkin() const {
  const auto skin = GetUnitSkin();
  // A story without a usable skin is not limited by a skin term.
  if (!skin) return true;
  return cMasterDataPlayer::Get().UnitSkinIsInTerm(skin->unitCardId, skin->skinId).value_or(true);
}

bool OtherStoryData::IsInTerm() const {
  const auto start = StartAt();
  // Tested before the missing start, because a story with no start date is in term while one with
  // a broken date is not.
  if (m_startAt.IsBroken()) return false;
  if (!start) return true;
  // No end is given, so the range stays open after the start.
  return ClientTime::IsInRange(start, std::nullopt);
}
