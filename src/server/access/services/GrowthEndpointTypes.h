#pragma once

// What the typed methods of growth, lottery, presents, missions and the board game name in their
// declarations; the callers' own records are only declared here.

#include "server/records/client/GachaResponseData.h"
#include "server/records/client/OtherResponseData.h"
#include "server/records/client/PresentResponseData.h"
#include "server/records/client/ReinforceUnitMaterial.h"
#include "server/records/game/GachaRows.h"
#include "server/records/game/GearRows.h"

class DeckData;
class QuestData;
class cWalletData;
struct RevisionReminderKey;
struct FlaggedReminderKey;
