#pragma once

// What the typed methods of growth, lottery, presents, missions and the board game name in their
// declarations; the callers' own records are only declared here.

#include "server/records/client/GachaResponseData.h"
#include "server/records/client/OtherResponseData.h"
#include "server/records/client/PresentResponseData.h"
#include "server/records/client/ReinforceUnitRequest.h"
#include "server/records/game/GachaEndpoints.h"
#include "server/records/game/GearRecords.h"

class DeckData;
class QuestData;
class cWalletData;
struct RevisionReminderKey;
struct FlaggedReminderKey;
