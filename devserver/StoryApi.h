#pragma once

#include <mutex>
#include <string>

#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"

namespace devserver {

// The story read report and the login-bonus sheet list of one account (AES envelope, token
// required):
//   story/read {story_category, story_id, id}: marks the story record "story.<c>.<s>.<id>" of the
//     document's "stories" read and saves the document; an unknown story answers 422
//     HAS_INVALID_STORY_ID, a category other than 3, 4, 5, 6 or 11 HAS_INVALID_CATEGORY_ID, a story
//     already read IS_ALREADY_READ. Rewards are not granted here: this server reads no master data.
//   loginbonus/sheets {}: the document's "login_bonus_sheets" as "sheets" (empty when missing).
class StoryApi {
 public:
  StoryApi(ApiHost& api, AccountStore& store, std::string accountId);

  // How many reads were recorded (tests).
  int Reads() const;

 private:
  ApiReply Answer(const ApiCall& call, const std::string& endpoint);

  AccountStore& store_;
  std::string accountId_;
  mutable std::mutex mutex_;
  int reads_ = 0;
};

}  // namespace devserver
