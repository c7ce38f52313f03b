/*
 * Routes the home's board game hook to the stage select page, with event id 0.
 */
#include "boardgame/core/SugorokuHomeEntryNeighbours.h"

#include "boardgame/core/cSugorokuUtl.h"

void SugorokuHomeEntryNeighbours::OpenSugorokuStageSelect(HomeStateController&) { cSugorokuUtl::OpenStageSelectPage(0); }
