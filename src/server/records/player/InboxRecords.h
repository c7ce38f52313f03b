#pragma once

// The present box: message pages, the archive of opened messages, opening one or many.
//
// The requests; the rows they send and read are in InboxRows.h, which the holders of the rows
// include alone.

#include "server/records/ApiRequest.h"
#include "server/records/player/InboxRows.h"

namespace pav::api {

PAV_API_FAMILY(GetInboxListSeqStart, "inbox/list/seq_start", "Post", "aes", 1, GetInboxListSeqStartResponse200Data, 200, 400,
               503)
PAV_API_FAMILY(GetInboxListSeqContinue, "inbox/list/seq_continue", "Post", "aes", 1, GetInboxListSeqContinueResponse200Data,
               200, 400, 503)
PAV_API_FAMILY(GetInboxArchiveListSeqStart, "inbox_archive/list/seq_start", "Post", "aes", 1,
               GetInboxArchiveListSeqStartResponse200Data, 200, 400, 503)
PAV_API_FAMILY(GetInboxArchiveListSeqContinue, "inbox_archive/list/seq_continue", "Post", "aes", 1,
               GetInboxArchiveListSeqContinueResponse200Data, 200, 400, 503)
PAV_API_FAMILY(OpenInboxMessage, "inbox/message/open", "Post", "aes", 1, OpenInboxMessageResponse200Data, 200, 400, 503)
PAV_API_FAMILY(OpenInboxMultiMessage, "inbox/message/multi_open", "Post", "aes", 1, OpenInboxMultiMessageResponse200Data,
               200, 400, 503)
PAV_API_FAMILY_BASE(PostDebugInboxMessage, "debug/inbox/message/post", "Post", "", 0, void, 200, 400, 503)

}  // namespace pav::api
