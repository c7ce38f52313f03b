#pragma once

// A board-game play: start or resume, the suspended play, turns, item choice, the battle deck,
// battle and turn ends, and the end of the play.
//
// The requests; the rows they send and read are in SugorokuRows.h, which the holders of the rows
// include alone.

#include "server/records/ApiRequest.h"
#include "server/records/events/SugorokuRows.h"

namespace pav::api {

PAV_API_FAMILY(StartSugorokuGame, "sugoroku/start", "Post", "aes", 1, StartSugorokuGameResponse200Data, 200, 400, 503)
PAV_API_FAMILY(QuerySugorokuSuspendedSession, "sugoroku/session/query", "Post", "aes", 1,
               QuerySugorokuSuspendedSessionResponse200Data, 200, 400, 503)
PAV_API_FAMILY(ExecSugorokuIngameTurn, "sugoroku/ingame/turn/exec", "Post", "aes", 1, ExecSugorokuIngameTurnResponse200Data,
               200, 400, 503)
PAV_API_FAMILY(SelectSugorokuItemInGame, "sugoroku/ingame/item/select", "Put", "aes", 1, void, 200, 400, 404, 503)
PAV_API_FAMILY(SaveSugorokuBattleDeck, "sugoroku/ingame/deck/save", "Put", "aes", 1, void, 200, 400, 404, 503)
PAV_API_FAMILY(EndSugorokuIngameBattle, "sugoroku/ingame/battle/end", "Post", "aes", 1,
               EndSugorokuIngameBattleResponse200Data, 200, 400, 503)
PAV_API_FAMILY(EndSugorokuIngameTurn, "sugoroku/ingame/turn/end", "Put", "aes", 1, void, 200, 400, 404, 503)
PAV_API_FAMILY(EndSugorokuGame, "sugoroku/end", "Post", "aes", 1, EndSugorokuGameResponse200Data, 200, 400, 503)

}  // namespace pav::api
