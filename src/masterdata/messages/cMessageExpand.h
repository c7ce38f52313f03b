#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/text/Format.h"
#include "foundation/messages/eMessage.h"
#include "masterdata/messages/MessageData.h"
#include "masterdata/messages/cMessageData.h"
#include "masterdata/talents/eBuffType.h"

// Message lookup by key. The message table is taken from the table manager's cache on every
// call, so a reloaded table is used at once.
class cMessageExpand {
 public:
  using Args = std::vector<engine::text::FormatArg>;

  // The raw row; none when the table is not cached or has no row for the key.
  static std::shared_ptr<const cMessageData> GetBaseMessageData(eMessage key);
  // The row with its arguments. No table, or no row for the key (logged), gives the empty message.
  static MessageData GetMessage(eMessage key, Args args = {});
  // The floating text of a buff kind; a kind without a text gives the empty message.
  static MessageData GetBuffMessage(eBuffType type, Args args = {});

  static const std::unordered_map<eBuffType, eMessage>& BuffMessageCache();
};
