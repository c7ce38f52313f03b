/*
 * Merges a partial record into the stored one field by field, so absent or empty values erase
 * nothing.
 */
#include "account/states/UserMetaData.h"

#include <algorithm>

void UserMetaData::Update(const UserMetaData& data) {
  if (data.Nickname && !data.Nickname->empty() && data.Nickname != Nickname) {
    Nickname = data.Nickname;
    // Called after the store, so a listener reads the new nickname.
    if (Subject) Subject();
  }
  if (data.PlayerText) {
    if (!PlayerText) PlayerText = ::PlayerText{};
    if (!data.PlayerText->Name.empty()) PlayerText->Name = data.PlayerText->Name;
    if (!data.PlayerText->Bio.empty()) PlayerText->Bio = data.PlayerText->Bio;
  }
  TutorialProgress = std::max(TutorialProgress, data.TutorialProgress);
}
