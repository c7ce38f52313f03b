#pragma once

#include <memory>
#include <optional>

#include "boardgame/core/SugorokuStageData.h"
#include "engine/assets/Template.h"
#include "engine/tasks/Routine.h"
#include "foundation/routines/CoroutineRunner.h"
#include "server/records/client/OtherResponseData.h"

// The board game's doors outside its scene: the stage select, resuming or force-ending a
// suspended game, and the way back home.
class cSugorokuUtl {
 public:
  // The stage select for the current stages (event 0 from home); the nothing popup without any.
  // The home screen's board-game button and the event portal's board-game button call it.
  static std::shared_ptr<CoroutineRunner> OpenStageSelectPage(int eventId);
  static constexpr int NothingPopupOrder = 630;
  // Home at the event's quest page when the event exists; else home, with the stage select open
  // again when openStageSelect.
  static void BackToHome(int eventId, bool openStageSelect);
  // Loads and reads the stage file of the stage; none when it is missing or not valid.
  static engine::Routine coLoadStageData(int stageId, std::shared_ptr<std::optional<SugorokuStageData>> out);
  // Loads the map's template; none when it is missing.
  static engine::Routine coLoadMapTemplate(int mapId, std::shared_ptr<std::shared_ptr<engine::Template>> out);
  // Loads the stage file of the suspended game and continues it on the server: with forceEnd the
  // game is ended there; else the board scene resumes it, unless the stage file changed since it
  // began (then the player is told and the game is ended). A stage file that does not load ends
  // the routine silently.
  static engine::Routine coResumeSugorokuGame(int playId, int eventId, bool forceEnd);
  // The same once the stage file is at hand.
  static engine::Routine coResumeWithStageData(int playId, int eventId, bool forceEnd, SugorokuStageData stageData);
  // Ends the game on the server and shows its result.
  static void EndAndOpenResult(int playId, std::shared_ptr<ServerData::StartSugorokuGameResponseData> startGameRes);
  static constexpr int ResultOrder = 1100;
};
