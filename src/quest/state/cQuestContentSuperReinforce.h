#pragma once

#include "quest/state/cQuestContent.h"

// A row of a super-reinforce quest: drawn like a consumption row, kept apart by its class so a
// host can give these quests their own template.
class cQuestContentSuperReinforce : public engine::Cloneable<cQuestContentSuperReinforce, cQuestContentConsumption> {};
