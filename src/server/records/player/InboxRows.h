#pragma once

// The present box: message pages, the archive of opened messages, opening one or many.
//
// The rows only (no JSON library): the requests that send and read them are in InboxRecords.h.

#include "server/records/ApiRows.h"
#include "server/records/PagedList.h"
#include "server/records/ResourceDeliverResult.h"
#include "server/records/ResourceOrder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pav::api {

// One message; times are Unix seconds, 0 or less (or 253402300799) meaning none.
struct MessageItem {
  std::string inbox;
  std::int32_t no = 0;
  std::string message;
  ResourceOrder reward;
  std::optional<std::vector<std::string>> tags;
  std::int64_t receive_at = 0;
  std::int64_t expire_at = 0;
};
ENGINE_JSON_RECORD(MessageItem, inbox, no, message, reward, tags, receive_at, expire_at)

struct MessageArchive {
  std::int32_t log_type = 0;  // 1: an opened present
  MessageItem item;
  std::int64_t log_at = 0;
  std::int64_t expire_at = 0;
};
ENGINE_JSON_RECORD(MessageArchive, log_type, item, log_at, expire_at)

struct MessageOpenedResult {
  std::int32_t no = 0;
  std::optional<ResourceDeliverResult> reward;
};
ENGINE_JSON_RECORD(MessageOpenedResult, no, reward)

struct MessageRejectedReason {
  std::string inbox;
  std::int32_t no = 0;
  std::string reason;
};
ENGINE_JSON_RECORD(MessageRejectedReason, inbox, no, reason)

struct GetInboxListSeqStartRequestBody {
  std::string inbox_name;
  std::int32_t per_view = 0;
  std::int32_t order = 0;
};
ENGINE_JSON_RECORD(GetInboxListSeqStartRequestBody, inbox_name, per_view, order)
using GetInboxListSeqStartResponse200Data = ItemsPage<MessageItem>;

using GetInboxListSeqContinueRequestBody = SequenceContinueBody;
using GetInboxListSeqContinueResponse200Data = ItemsPage<MessageItem>;

struct GetInboxArchiveListSeqStartRequestBody {
  std::string inbox_name;
  std::int32_t log_filter = 0;
  std::int32_t per_view = 0;
  std::int32_t order = 0;
};
ENGINE_JSON_RECORD(GetInboxArchiveListSeqStartRequestBody, inbox_name, log_filter, per_view, order)
using GetInboxArchiveListSeqStartResponse200Data = ItemsPage<MessageArchive>;

using GetInboxArchiveListSeqContinueRequestBody = SequenceContinueBody;
using GetInboxArchiveListSeqContinueResponse200Data = ItemsPage<MessageArchive>;

struct OpenInboxMessageRequestBody {
  std::string inbox_name;
  std::int32_t message_no = 0;
};
ENGINE_JSON_RECORD(OpenInboxMessageRequestBody, inbox_name, message_no)
struct OpenInboxMessageResponse200Data {
  std::optional<MessageOpenedResult> success;
  std::optional<MessageRejectedReason> rejected_reason;
};
ENGINE_JSON_RECORD(OpenInboxMessageResponse200Data, success, rejected_reason)

struct OpenInboxMultiMessageRequestBody {
  std::string inbox_name;
  std::vector<std::int32_t> message_no_list;
};
ENGINE_JSON_RECORD(OpenInboxMultiMessageRequestBody, inbox_name, message_no_list)
struct OpenInboxMultiMessageResponse200Data {
  std::optional<std::vector<MessageOpenedResult>> successes;
  std::optional<std::vector<MessageRejectedReason>> rejected_reasons;
};
ENGINE_JSON_RECORD(OpenInboxMultiMessageResponse200Data, successes, rejected_reasons)

// A test tool's post into any player's box. Only the abstract record and its answers exist: there
// is no concrete request, so no client path can send it.
struct PostDebugInboxMessageRequestBody {
  std::string player_code;
  std::string inbox_name;
  std::string message;
  ResourceOrder reward;
};
ENGINE_JSON_RECORD(PostDebugInboxMessageRequestBody, player_code, inbox_name, message, reward)

}  // namespace pav::api
