/*
 * Hands the stored request id to the music controller when the timer finishes.
 */
#include "battle/core/music/ChangeBgmTimer.h"

#include "battle/core/music/InGameBgmController.h"

void ChangeBgmTimer::FinishAction() { InGameBgmController::Instance()->StopBgmFromUID(m_uid); }
