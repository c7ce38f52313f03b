#pragma once

#include "quest/state/cQuestContent.h"

// A row of a character-enhance quest: drawn like a plain row, kept apart by its class so a host
// can give these quests their own template.
class cQuestContentCharacterEnhance : public engine::Cloneable<cQuestContentCharacterEnhance, cQuestContent> {};
