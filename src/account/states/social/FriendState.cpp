/*
 * Keeps friends in a table that remembers insertion order and derives the filtered views, the
 * selection, the rental offer and the latest link times from it. A merge stores a new object per
 * incoming friend, so pointers handed out earlier, including the selection, go on showing the
 * older object. The rental offer takes three views by follow state, filters and sorts each on its
 * own, and joins the results.
 */
#include "account/states/social/FriendState.h"

#include <algorithm>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "engine/core/Debug.h"

namespace {

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

// Friends() returns its own vector of pointers, so even merging a state into itself does not walk
// the table while it is written.
FriendState& FriendState::Update(const FriendState& state) { return UpdateByFriends(state.Friends()); }

FriendState& FriendState::UpdateByFriends(const std::vector<FriendPtr>& friends) {
  for (const auto& incoming : friends) {
    if (incoming == nullptr) {
      engine::Debug::LogError("friends: an empty friend entry is skipped");
      continue;
    }
    auto linkedAt = incoming->LinkedAt;
    const auto found = m_friends.find(incoming->UserCode);
    if (found != m_friends.end()) {
      // stored refers into the old object, so the time is copied to linkedAt before the assignment
      // below can release that object.
      const auto& stored = found->second->LinkedAt;
      // With 10:00 stored, an incoming 9:00 or no time gives 10:00, and an incoming 11:00 stays.
      if (!linkedAt || (stored && *linkedAt < *stored)) linkedAt = stored;
    }
    m_friends[incoming->UserCode] = std::make_shared<Friend>(*incoming, linkedAt);
  }
  return *this;
}

// The stored pointers are handed out, so a change made through a view reaches the table. Entries
// need no null test because UpdateByFriends, which alone adds them, skips null friends.
std::vector<FriendState::FriendPtr> FriendState::Where(const std::function<bool(const Friend&)>& keep) const {
  std::vector<FriendPtr> out;
  for (const auto& [code, entry] : m_friends) {
    if (keep(*entry)) out.push_back(entry);
  }
  return out;
}

std::vector<FriendState::FriendPtr> FriendState::Friends() const {
  return Where([](const Friend&) { return true; });
}
std::vector<FriendState::FriendPtr> FriendState::FollowingFriends() const {
  return Where([](const Friend& f) { return f.IsFollwedByMe; });
}
std::vector<FriendState::FriendPtr> FriendState::OnlyMeFollowingFriends() const {
  return Where([](const Friend& f) { return f.IsFollwedByMe && !f.IsFollower; });
}
std::vector<FriendState::FriendPtr> FriendState::FollowerFriends() const {
  return Where([](const Friend& f) { return f.IsFollower; });
}
std::vector<FriendState::FriendPtr> FriendState::MutualFollowerFriends() const {
  return Where([](const Friend& f) { return f.IsFollower && f.IsFollwedByMe; });
}
// Covers followers the player does not follow back as well as players with no link either way.
std::vector<FriendState::FriendPtr> FriendState::NotFollowingFriends() const {
  return Where([](const Friend& f) { return !f.IsFollwedByMe; });
}
std::vector<FriendState::FriendPtr> FriendState::RecommendedFriends() const {
  return Where([](const Friend& f) { return f.IsRecommended; });
}

int FriendState::FollowCount() const { return static_cast<int>(FollowingFriends().size()); }

FriendState::FriendPtr FriendState::FindFriend(const std::string& userCode) const {
  const auto found = m_friends.find(userCode);
  return found != m_friends.end() ? found->second : nullptr;
}

FriendState::UnitPtr FriendState::FindRentalUnit(const std::string& userCode, int invId) const {
  const auto owner = FindFriend(userCode);
  if (owner == nullptr) return nullptr;
  for (const auto& unit : owner->RentalUnits()) {
    if (unit != nullptr && unit->InvId == invId) return unit;
  }
  return nullptr;
}

// An unknown code clears the earlier friend selection instead of keeping it.
bool FriendState::SelectFriend(const std::string& userCode) {
  SelectedFriend = FindFriend(userCode);
  return SelectedFriend != nullptr;
}

bool FriendState::SelectRentalUnit(int invId) {
  if (SelectedFriend == nullptr) return false;
  // Cleared before the search so that a failed search does not leave the previous unit chosen.
  SelectedRentalUnit = nullptr;
  for (const auto& unit : SelectedFriend->RentalUnits()) {
    if (unit != nullptr && unit->InvId == invId) {
      SelectedRentalUnit = unit;
      break;
    }
  }
  SelectedRentalUnitAutoSkill = true;
  return SelectedRentalUnit != nullptr;
}

void FriendState::UnselectFriend() {
  SelectedFriend = nullptr;
  SelectedRentalUnit = nullptr;
  SelectedRentalUnitAutoSkill = false;
}

// Changes the shared object itself, so a selection holding the same object sees the new flag too.
// An unknown code does nothing.
void FriendState::UnFollowFriend(const std::string& userCode) {
  if (const auto known = FindFriend(userCode)) known->IsFollwedByMe = false;
}

void FriendState::ClearNotFollowingFriends() {
  // The selection may hold an object a merge has since replaced: its table entry decides.
  if (SelectedFriend != nullptr) {
    // This must run before the erase below: once the entry is gone, the lookup returns null and
    // the selection would stay. A selected friend that is already absent from the table keeps its
    // selection.
    const auto current = FindFriend(SelectedFriend->UserCode);
    if (current != nullptr && !current->IsFollwedByMe) UnselectFriend();
  }
  // The codes are gathered first because erasing inside the loop would invalidate its iterators.
  std::vector<std::string> gone;
  for (const auto& [code, entry] : m_friends) {
    if (!entry->IsFollwedByMe) gone.push_back(code);
  }
  for (const auto& code : gone) m_friends.erase(code);
}

FriendState::RentalMap FriendState::FindRentalFriendsIconKeyData(const std::vector<FriendPtr>& targetFriends,
                                                                 int baseMaxUnitLevel, int subMinLevel, int addMaxLevel,
                                                                 int takeMax, const std::vector<int>& exclusionCardIds,
                                                                 const UnitPtr& forcedUnitCard) const {
  struct Candidate {
    UnitPtr unit;
    FriendPtr owner;
  };
  // 64-bit sums keep a base level near the int limits from overflowing. Base 50 with 4 below and
  // 30 above gives 46 to 80, both ends included.
  const int64_t lowest = int64_t{baseMaxUnitLevel} - subMinLevel;
  const int64_t highest = int64_t{baseMaxUnitLevel} + addMaxLevel;
  std::vector<Candidate> taken;
  for (const auto& owner : targetFriends) {
    if (owner == nullptr) continue;
    for (const auto& unit : owner->RentalUnits()) {
      if (unit == nullptr) continue;
      // Compares pointers, not contents. With a null forcedUnitCard each unit takes the tests,
      // since null units were skipped above.
      if (unit != forcedUnitCard) {
        if (Contains(exclusionCardIds, unit->CharaId)) continue;
        const auto data = GameDataBuilders::CreatePlayerData(unit.get(), true);
        if (data == nullptr) {
          engine::Debug::LogError("friends: the rental unit " + std::to_string(unit->InvId) + " of " + owner->UserCode +
                                  " has no battle data and is not offered");
          continue;
        }
        if (data->Level() < lowest || data->Level() > highest) continue;
      }
      taken.push_back({unit, owner});
    }
  }
  // Units equal in experience and login time keep the order of targetFriends and of the owner's
  // list. The forced unit is sorted like the others and has no reserved place.
  std::stable_sort(taken.begin(), taken.end(), [](const Candidate& a, const Candidate& b) {
    if (a.unit->LevelExp != b.unit->LevelExp) return a.unit->LevelExp > b.unit->LevelExp;
    return a.owner->LastLoginAt > b.owner->LastLoginAt;
  });
  RentalMap out;
  for (const auto& candidate : taken) {
    // Counts the entries of out rather than candidates: a unit object met twice keeps its first
    // owner and uses one place. A takeMax of 0 or less gives an empty map.
    if (static_cast<int64_t>(out.size()) >= takeMax) break;
    out.emplace(candidate.unit, candidate.owner->UserCode);
  }
  return out;
}

std::vector<std::pair<FriendState::UnitPtr, std::string>> FriendState::FindFriendsRentalUnits(
    const std::vector<int>& exclusionCardIds, int baseMaxLevel, const UnitPtr& forcedUnitCard) const {
  // The three views do not overlap, so a friend falls into exactly one group. At base level 50 the
  // windows are 46 to 80, 46 to 65 and 46 to 54.
  const std::pair<std::vector<FriendPtr>, int> groups[] = {
      {MutualFollowerFriends(), RentalMutualAddMaxLevel},
      {OnlyMeFollowingFriends(), RentalFollowingAddMaxLevel},
      {NotFollowingFriends(), RentalOthersAddMaxLevel},
  };
  std::vector<std::pair<UnitPtr, std::string>> units;
  for (const auto& [friends, addMaxLevel] : groups) {
    const auto group = FindRentalFriendsIconKeyData(friends, baseMaxLevel, RentalSubMinLevel, addMaxLevel, RentalTakeMax,
                                                    exclusionCardIds, forcedUnitCard);
    // The limit applied per group, so the joined list can hold up to 60 units, and a strong unit
    // of a later group still follows the weaker ones of an earlier group.
    for (const auto& [unit, userCode] : group) units.emplace_back(unit, userCode);
  }
  return units;
}

std::optional<engine::DateTime> FriendState::FindLastLinkedAt(
    RevisionedReminderFriend::RevisionedReminderFriendType type) const {
  using Type = RevisionedReminderFriend::RevisionedReminderFriendType;
  const auto friends = type == Type::MutualFollow ? MutualFollowerFriends()
                       : type == Type::Follower   ? FollowerFriends()
                                                  : Friends();
  std::optional<engine::DateTime> last;
  for (const auto& f : friends) {
    // Friends without a link time are passed over; if none has one, the result stays empty.
    if (f->LinkedAt && (!last || *f->LinkedAt > *last)) last = f->LinkedAt;
  }
  return last;
}

bool FriendState::AnyOverTimeLinkedAt(std::optional<engine::DateTime> dateTime,
                                      RevisionedReminderFriend::RevisionedReminderFriendType type) const {
  if (!dateTime) return false;
  const auto last = FindLastLinkedAt(type);
  // Equality counts: with the latest link at 10:00, a dateTime of 10:00 gives true and 10:01
  // false. No link time at all gives false.
  return last && *dateTime <= *last;
}
