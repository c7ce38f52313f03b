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

// The present box of one account (AES envelope, token required). The document's "presents" holds
// the messages of the box "main" ({inbox, no, message, reward {rid, val}, tags, receive_at,
// expire_at}); "present_archive" the opened ones ({log_type 1, item, log_at, expire_at}).
//   inbox/list/seq_start {inbox_name "main", per_view, order} and inbox/list/seq_continue
//     {sequence_token}: the box a page at a time; the token is the next offset, empty at the end.
//   inbox_archive/list/seq_start {inbox_name "history", log_filter, per_view, order} and
//     inbox_archive/list/seq_continue: the archive, newest first, likewise.
//   inbox/message/open {inbox_name, message_no} and inbox/message/multi_open {inbox_name,
//     message_no_list}: each present of the box that has not expired moves to the archive and adds
//     a wallet reward ("wallet.<category>.<name>") to the wallets; an unknown number is rejected
//     NOT_FOUND, an expired one EXPIRED. Changed wallets travel as a sync block.
class InboxApi {
 public:
  InboxApi(ApiHost& api, AccountStore& store, std::string accountId);

  // The sample account's presents: a unit, a gacha ticket, a unit-select ticket, gold and an
  // expired one.
  static nlohmann::ordered_json SamplePresents(std::int64_t now);
  void SetClock(std::function<std::int64_t()> now);

 private:
  using Json = nlohmann::ordered_json;
  static void MakeLists(Json& doc);
  // A page of the main box or of the history archive, first or continued.
  ApiReply List(const Json& request, Json& doc, bool history, bool continued);
  // Opens one present, or several (multi), crediting the wallets they give.
  ApiReply Open(const Json& request, Json& doc, bool multi);

  AccountStore& store_;
  std::string accountId_;
  std::mutex mutex_;
  std::function<std::int64_t()> now_;
};

}  // namespace devserver
