// The JSON readers and range checks of the records declared in InboxRecords.h, compiled once here.

#include "server/records/player/InboxRecords.h"

#include "engine/json/RecordDefine.h"

namespace pav::api {

ENGINE_JSON_DEFINE(MessageItem)
ENGINE_JSON_DEFINE(MessageArchive)
ENGINE_JSON_DEFINE(MessageOpenedResult)
ENGINE_JSON_DEFINE(MessageRejectedReason)
ENGINE_JSON_DEFINE(GetInboxListSeqStartRequestBody)
ENGINE_JSON_DEFINE(GetInboxArchiveListSeqStartRequestBody)
ENGINE_JSON_DEFINE(OpenInboxMessageRequestBody)
ENGINE_JSON_DEFINE(OpenInboxMessageResponse200Data)
ENGINE_JSON_DEFINE(OpenInboxMultiMessageRequestBody)
ENGINE_JSON_DEFINE(OpenInboxMultiMessageResponse200Data)
ENGINE_JSON_DEFINE(PostDebugInboxMessageRequestBody)

}  // namespace pav::api
