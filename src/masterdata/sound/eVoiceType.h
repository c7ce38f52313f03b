#pragma once

// The voice kinds moved to foundation/sound with the sound player; the battle still names them here.
#include "foundation/sound/eVoiceType.h"
