/*
 * Plain structs for the bodies and answers of these requests, each followed by an
 * ENGINE_JSON_RECORD line that lists its fields for the JSON code. The order in that list is the
 * order of the written keys, and a field left out of it is not part of the record's JSON. Aliases
 * let a first page and its continuation, or two login-bonus requests, share one record, so a
 * change to a shared struct reaches each of them. The matching ENGINE_JSON_DEFINE lines are in
 * StoryMissionRecords.cpp, and a new record needs one there too.
 */
#pragma once

// Stories and their read marks, missions and their rewards, the login bonus and the news pages.
//
// The rows only (no JSON library): the requests that send and read them are in StoryMissionRecords.h.

#include "server/records/ApiRows.h"
#include "server/records/PagedList.h"
#include "server/records/ResourceDeliverResult.h"
#include "server/records/SyncData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pav::api {

struct GetStoryListRequestBody {
  std::int32_t story_category = 0;
  std::int32_t per_view = 0;
};
ENGINE_JSON_RECORD(GetStoryListRequestBody, story_category, per_view)
// The story pages write the token before the items.
struct StoryListPage {
  // Sent back in the continue request to get the next page; optional, so check it before use.
  std::optional<std::string> sequence_token;
  std::optional<std::vector<Story>> items;
};
ENGINE_JSON_RECORD(StoryListPage, sequence_token, items)
using GetStoryListResponse200Data = StoryListPage;
PAV_API_REJECTED_REASON(GetStoryList, HAS_INVALID_CATEGORY_ID)

using GetStoryListContinueRequestBody = SequenceContinueBody;
using GetStoryListContinueResponse200Data = StoryListPage;

// Three integers of the same type in a row: swapped constructor arguments would compile, and only
// the sent body would show it.
struct ReadStoryRequestBody {
  std::int32_t story_category = 0;
  std::int32_t story_id = 0;
  std::int32_t id = 0;
};
ENGINE_JSON_RECORD(ReadStoryRequestBody, story_category, story_id, id)
using ReadStoryResponse200Data = ApiEmptyBody;
PAV_API_REJECTED_REASON(ReadStory, HAS_INVALID_CATEGORY_ID, IS_ALREADY_READ, ASSET_CAPACITY_OVERFLOW, HAS_INVALID_STORY_ID,
                        REWARD_DATA_ERROR)

struct GetMissionRecordListInCategoryRequestBody {
  std::int32_t category_id = 0;
};
ENGINE_JSON_RECORD(GetMissionRecordListInCategoryRequestBody, category_id)
struct GetMissionRecordListInCategoryResponse200Data {
  std::optional<std::vector<MissionRecord>> record_list;
  std::optional<std::vector<MissionCounter>> counter_list;
};
ENGINE_JSON_RECORD(GetMissionRecordListInCategoryResponse200Data, record_list, counter_list)

struct MissionRewardResult {
  std::int32_t id = 0;
  std::optional<std::vector<ResourceDeliverResult>> rewards;
};
ENGINE_JSON_RECORD(MissionRewardResult, id, rewards)

struct MissionRewardRejectedReason {
  // ReasonIs turns the received text into a number that follows this list, giving 2 for
  // ASSET_CAPACITY_OVERFLOW. Inserting a name ahead of others would shift their numbers.
  PAV_API_ENUM_STRINGS(EnumReason, reason, ReasonIs, INVALID_MISSION_STATUS, ASSET_CAPACITY_OVERFLOW, REWARD_DATA_ERROR)
  std::int32_t id = 0;
  std::string reason;
};
ENGINE_JSON_RECORD(MissionRewardRejectedReason, id, reason)

struct ReceiveMissionRewardRequestBody {
  std::vector<std::int32_t> id_list;
};
ENGINE_JSON_RECORD(ReceiveMissionRewardRequestBody, id_list)
struct ReceiveMissionRewardResponse200Data {
  // A 200 answer can still hold refusals: received_list may be null while rejected_reasons names
  // mission 4. Read both lists, each after checking that it is present.
  std::optional<std::vector<MissionRewardResult>> received_list;
  std::optional<std::vector<MissionRewardRejectedReason>> rejected_reasons;
};
ENGINE_JSON_RECORD(ReceiveMissionRewardResponse200Data, received_list, rejected_reasons)

// One login-bonus sheet; it was stamped by this request exactly when prev_progress < progress.
struct LoginBonus {
  std::int32_t sheet_id = 0;
  std::int32_t progress = 0;
  std::int32_t prev_progress = 0;
  // Holds times such as 1700000000, close enough to the 32-bit limit of 2147483647 to need the
  // wider type.
  std::int64_t stamp_at = 0;
};
// The fields are named a second time for the non-negative check, so a new counter must join both
// lists to be range checked.
ENGINE_JSON_RECORD(LoginBonus, sheet_id, progress, prev_progress, stamp_at)
ENGINE_JSON_NON_NEGATIVE(LoginBonus, sheet_id, progress, prev_progress, stamp_at)

struct LoginBonusSheetsData {
  std::optional<std::vector<LoginBonus>> sheets;
};
ENGINE_JSON_RECORD(LoginBonusSheetsData, sheets)

using GetLoginBonusRequestBody = ApiEmptyBody;
using GetLoginBonusResponse200Data = LoginBonusSheetsData;
PAV_API_REJECTED_REASON(GetLoginBonus, NEEDS_CONFIRMATION_OF_VIP_RANK)

using ListLoginBonusSheetsRequestBody = ApiEmptyBody;
using ListLoginBonusSheetsResponse200Data = LoginBonusSheetsData;

struct News {
  std::string id;
  std::int32_t category = 0;
  std::int32_t priority = 0;
  std::string title;
  std::string article;
  std::string thumbnail;
  std::string image;
  std::int64_t start_at = 0;
  std::int64_t end_at = 0;
  std::string exdata;
};
ENGINE_JSON_RECORD(News, id, category, priority, title, article, thumbnail, image, start_at, end_at, exdata)

struct NewsListPage {
  // Items precede the token here, the reverse of StoryListPage, so the two page records cannot be
  // merged without changing the written text.
  std::optional<std::vector<News>> items;
  std::optional<std::string> sequence_token;
  // The first request sends a version of its own, such as "v3"; the continue request sends just
  // the token.
  std::string news_version;
};
ENGINE_JSON_RECORD(NewsListPage, items, sequence_token, news_version)

struct GetNewsListRequestBody {
  std::int32_t per_view = 0;
  std::string news_version;
};
ENGINE_JSON_RECORD(GetNewsListRequestBody, per_view, news_version)
using GetNewsListResponse200Data = NewsListPage;

using GetNewsListContinueRequestBody = SequenceContinueBody;
using GetNewsListContinueResponse200Data = NewsListPage;

}  // namespace pav::api
