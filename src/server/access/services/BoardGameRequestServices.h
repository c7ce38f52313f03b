/*
 * Declares one service for each board-game request, tying the request type to a holder type of its
 * own. Five of them override CreateResponseData to copy fields out of the answer, while the other
 * three leave the answer to the base class. None overrides Sync, so that step stays as the base
 * defines it.
 */
#pragma once

// Request services of the board-game event. The server decides dice and outcomes; these copy the
// board state of each answer into its holder for the board-game screens.

#include "server/access/ServerRequestService.h"
#include "server/records/client/OtherResponseData.h"
#include "server/records/events/SugorokuRecords.h"

class StartSugorokuGameRequestService
    : public ServerRequestService<pav::api::PavStartSugorokuGameRequest, ServerData::StartSugorokuGameResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Has its own holder with the stage id and stage list, so its result cannot stand in for that of
// the start service.
class QuerySugorokuSuspendedSessionRequestService
    : public ServerRequestService<pav::api::PavQuerySugorokuSuspendedSessionRequest,
                                  ServerData::QuerySugorokuSuspendedSessionResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class ExecSugorokuIngameTurnRequestService : public ServerRequestService<pav::api::PavExecSugorokuIngameTurnRequest,
                                                                         ServerData::ExecSugorokuIngameTurnResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// No override, so no board context is copied from this answer; the context of a turn comes from
// ExecSugorokuIngameTurnRequestService.
class EndSugorokuIngameTurnRequestService
    : public ServerRequestService<pav::api::PavEndSugorokuIngameTurnRequest, ServerData::EndSugorokuIngameTurnResponseData> {
};

class SelectSugorokuItemInGameRequestService
    : public ServerRequestService<pav::api::PavSelectSugorokuItemInGameRequest,
                                  ServerData::SelectSugorokuItemInGameResponseData> {};

// Like the item selection above, it has a holder type of its own but adds no conversion. Fields
// added to that holder stay unfilled by this class until it gets an override.
class SaveSugorokuBattleDeckRequestService : public ServerRequestService<pav::api::PavSaveSugorokuBattleDeckRequest,
                                                                         ServerData::SaveSugorokuBattleDeckResponseData> {};

// Delivers two contexts, the current one and that of the next stage, so a reader of the holder
// must pick the right one.
class EndSugorokuIngameBattleRequestService : public ServerRequestService<pav::api::PavEndSugorokuIngameBattleRequest,
                                                                          ServerData::EndSugorokuIngameBattleResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class EndSugorokuGameRequestService
    : public ServerRequestService<pav::api::PavEndSugorokuGameRequest, ServerData::EndSugorokuGameResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};
