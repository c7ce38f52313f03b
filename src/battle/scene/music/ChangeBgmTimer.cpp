/*
 * When the timer finishes, withdraws the music request held under m_uid.
 */
#include "battle/scene/music/ChangeBgmTimer.h"

#include "battle/scene/music/InGameBgmController.h"

void ChangeBgmTimer::FinishAction() { InGameBgmController::Instance()->StopBgmFromUID(m_uid); }
