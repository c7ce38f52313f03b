#pragma once

// What the typed methods of growth, lottery, presents, missions and the board game name in their
// declarations; the callers' own records are only declared here.

#include "server/api/records/client/GachaResponseData.h"
#include "server/api/records/client/OtherResponseData.h"
#include "server/api/records/client/PresentResponseData.h"
#include "server/api/records/client/ReinforceUnitRequest.h"
#include "server/api/records/game/GachaEndpoints.h"
#include "server/api/records/game/GearRecords.h"

class DeckData;
class QuestData;
class cWalletData;
struct RevisionReminderKey;
struct FlaggedReminderKey;
