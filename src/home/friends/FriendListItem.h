#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "home/friends/FriendListNode.h"
#include "ui/lists/ScrollContentBase.h"

class Friend;
class UnitBasisData;
class UnitSlotIcon;
namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

// One pooled row of a friend list: the player's name, rank, code, last login, follower count,
// the three lent units and the follow or unfollow button. Other players' texts are escaped.
class FriendListItem : public engine::Cloneable<FriendListItem, ScrollContentBase<FriendListNode>> {
 public:
  using CodeAction = std::function<void(const std::string&)>;
  static constexpr int LendSlotCount = 3;

  engine::Ref<engine::Text> m_playerNameText;
  engine::Ref<engine::Text> m_playerRankText;
  engine::Ref<engine::Text> m_playerCodeText;
  engine::Ref<engine::Text> m_playerLoginDateText;
  engine::Ref<engine::Text> m_followerNumText;
  engine::Ref<UnitSlotIcon> m_rentalUnitIconBase;
  engine::Ref<engine::Transform> m_lendContentRoot;
  engine::Ref<engine::GameObject> m_followButton;
  engine::Ref<engine::GameObject> m_removeFollowButton;
  engine::Ref<engine::GameObject> m_revisionedReminderNumber;

  CodeAction OnFollowAction;
  CodeAction OnRemoveFollowAction;
  CodeAction OnPlayerDetailAction;

  // Shows the friend of that code; a code the friend table lacks blanks the row.
  void Setup(const std::string& code);
  const std::string& FriendCode() const { return m_friendPlayerCode; }
  std::shared_ptr<Friend> FriendData() const;
  void SetupLoginTime(std::optional<engine::DateTime> time);
  void SetupLendUnitIcons(const std::vector<std::shared_ptr<UnitBasisData>>& units);
  void SetupFollowState();
  void SetActiveRevisionedReminderNumber(std::optional<engine::DateTime> time);
  const std::vector<engine::Ref<UnitSlotIcon>>& LeadUnitIcons() const { return m_leadUnitIcons; }

  void OnFollow();
  void OnRemoveFollow();
  void OnPlayerDetail();

  void OnCloned(const engine::CloneMap& map) override;

 private:
  void Blank();
  std::string m_friendPlayerCode;
  std::vector<engine::Ref<UnitSlotIcon>> m_leadUnitIcons;
};
