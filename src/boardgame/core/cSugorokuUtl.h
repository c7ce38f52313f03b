#pragma once

#include <memory>
#include <optional>

#include "boardgame/core/SugorokuStageData.h"
#include "engine/tasks/Routine.h"
#include "server/api/records/client/OtherResponseData.h"

// The board game's doors outside its scene: resuming or force-ending a suspended game.
class cSugorokuUtl {
 public:
  // Loads the stage file of the suspended game and continues it on the server: with forceEnd the
  // game is ended there; else the board scene resumes it, unless the stage file changed since it
  // began (then the player is told and the game is ended). A stage file that does not load ends
  // the routine silently.
  static engine::Routine coResumeSugorokuGame(int playId, int eventId, bool forceEnd);
  // The same once the stage file is at hand.
  static engine::Routine coResumeWithStageData(int playId, int eventId, bool forceEnd, SugorokuStageData stageData);
  // Ends the game on the server. The result view is not built yet: the end is only logged.
  static void EndAndOpenResult(int playId, std::shared_ptr<ServerData::StartSugorokuGameResponseData> startGameRes);
  static constexpr int ResultOrder = 1100;
};
