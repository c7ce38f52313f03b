#pragma once

#include <cstdint>
#include <string>

#include "masterdata/missions/cCampaignTables.h"

// What the everyone's-kill screens show of a count: capped per kind, with thousands separators.
namespace EveryonesKillDisplay {

int64_t Cap(eEveryonesKillEventRewardType kind);
// The smaller of the count and the kind's cap, in "{0:#,0}".
std::string CappedCount(eEveryonesKillEventRewardType kind, int64_t count);

}  // namespace EveryonesKillDisplay

#include <memory>

#include "foundation/messages/eMessage.h"
#include "masterdata/event/EveryonesKillEventData.h"

class cIconKeysData;

namespace EveryonesKillDisplay {

// The icon data of the event's ticket (its price category and name); the master-data view holds
// only the names, since the wallet that makes icons lies above it.
std::shared_ptr<cIconKeysData> TicketIconKeyData(const EveryonesKillEventData& event);
// The message's unformatted text (empty without a row).
std::string BaseText(eMessage key);
// The pattern with one argument; a pattern that does not format is shown as it stands.
std::string FormatOne(const std::string& pattern, const std::string& arg);
std::string FormatOne(const std::string& pattern, int64_t arg);

}  // namespace EveryonesKillDisplay
