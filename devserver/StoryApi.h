#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "devserver/AccountRoutes.h"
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
//   loginbonus/get {}: stamps each sheet of "login_bonus_sheets" ({sheet_id, progress,
//     prev_progress, stamp_at}) not yet stamped this game day (the day changes at 05:00 UTC+9):
//     prev_progress takes the old progress, progress grows by one (up to the sheet's "days" when
//     it names them), stamp_at is now; a sheet stamped today answers with prev_progress equal to
//     progress. Saves the document and answers every sheet. The day's rewards are not granted
//     here: this server reads no master data.
class StoryApi {
 public:
  StoryApi(ApiHost& api, AccountStore& store, std::string accountId);

  // How many reads were recorded (tests).
  int Reads() const;
  // The clock, in Unix seconds (tests move it across game days).
  void SetClock(std::function<std::int64_t()> now);
  // The game day of a Unix time: days since the epoch, counted from 05:00 UTC+9.
  static std::int64_t GameDay(std::int64_t unixSeconds);

 private:
  using Json = nlohmann::ordered_json;
  ApiReply Read(const Json& request, Json& doc);
  ApiReply Sheets(const Json& request, Json& doc);
  ApiReply StampLoginBonus(nlohmann::ordered_json& doc);

  AccountStore& store_;
  std::string accountId_;
  mutable std::mutex mutex_;
  int reads_ = 0;
  std::function<std::int64_t()> now_;
};

}  // namespace devserver
