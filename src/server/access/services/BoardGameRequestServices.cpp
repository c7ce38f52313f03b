/*
 * Copies the payload of board-game answers into the typed holders and builds the services for the
 * factory. The overrides share one order: the base runs first, then AnswerOf casts the response to
 * the endpoint's 200 record, and only an answer that has data is copied. Any other answer leaves
 * the holder as the base left it. Services without an override here appear only in the factory
 * methods at the end.
 */
#include "server/access/services/BoardGameRequestServices.h"
#include "server/access/services/ServerRequestServiceFactory.h"

#include "server/access/services/AnswerOf.h"

using services_detail::AnswerOf;

void StartSugorokuGameRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  // AnswerOf is a dynamic_cast, so it gives null both for a missing response and for a record of
  // another type, such as that of a different status.
  const auto* answer = AnswerOf<pav::api::StartSugorokuGameResponse200>(response);
  // Missing data ends the method quietly. The DataOf helper would throw in that case, so swapping
  // it in would change what callers see.
  if (answer == nullptr || !answer->data) return;
  // A const reference, so the assignments below copy and leave the answer intact for others that
  // read it.
  const auto& data = *answer->data;
  ResponseData->txid = data.txid;
  ResponseData->context = data.context;
  ResponseData->saved_deck = data.saved_deck;
  ResponseData->piece_chara_id = data.piece_chara_id;
}

// Fills only the stage id and the stage list; it takes no board context from the answer, unlike
// the start, turn and battle services.
void QuerySugorokuSuspendedSessionRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::QuerySugorokuSuspendedSessionResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  ResponseData->stage_id = answer->data->stage_id;
  ResponseData->stage_list = answer->data->stage_list;
}

void ExecSugorokuIngameTurnRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::ExecSugorokuIngameTurnResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  // Assigned as a whole, not merged: the holder gets the context exactly as this answer carries
  // it.
  ResponseData->context = answer->data->context;
}

void EndSugorokuIngameBattleRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::EndSugorokuIngameBattleResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  ResponseData->context = answer->data->context;
  // Copied without a check of its own, so whatever the answer holds for the next stage replaces
  // the holder's value, even when that is empty.
  ResponseData->next_stage_context = answer->data->next_stage_context;
}

// The closing answer yields summaries and rewards only; no context is copied, so code that needs
// the last board state must take it from an earlier answer.
void EndSugorokuGameRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::EndSugorokuGameResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  ResponseData->map_summaries = answer->data->map_summaries;
  ResponseData->rewards = answer->data->rewards;
}

// The factory hands these services out from here, so that only this file builds them.
std::shared_ptr<ServiceFace<StartSugorokuGameRequestService>>
ServerRequestServiceFactory::CreateStartSugorokuGameRequestService() const {
  // Each call makes a new service and keeps no reference to it, so the caller owns it and two
  // requests never share a holder. The other factory methods below do the same.
  return std::make_shared<StartSugorokuGameRequestService>();
}
std::shared_ptr<ServiceFace<SelectSugorokuItemInGameRequestService>>
ServerRequestServiceFactory::CreateSelectSugorokuItemInGameRequestService() const {
  return std::make_shared<SelectSugorokuItemInGameRequestService>();
}
std::shared_ptr<ServiceFace<SaveSugorokuBattleDeckRequestService>>
ServerRequestServiceFactory::CreateSaveSugorokuBattleDeckRequestService() const {
  return std::make_shared<SaveSugorokuBattleDeckRequestService>();
}
std::shared_ptr<ServiceFace<QuerySugorokuSuspendedSessionRequestService>>
ServerRequestServiceFactory::CreateQuerySugorokuSuspendedSessionRequestService() const {
  return std::make_shared<QuerySugorokuSuspendedSessionRequestService>();
}
std::shared_ptr<ServiceFace<ExecSugorokuIngameTurnRequestService>>
ServerRequestServiceFactory::CreateExecSugorokuIngameTurnRequestService() const {
  // Easily confused with the method below: this service copies the board context out of its
  // answer, while the one that ends a turn has no override.
  return std::make_shared<ExecSugorokuIngameTurnRequestService>();
}
std::shared_ptr<ServiceFace<EndSugorokuIngameTurnRequestService>>
ServerRequestServiceFactory::CreateEndSugorokuIngameTurnRequestService() const {
  return std::make_shared<EndSugorokuIngameTurnRequestService>();
}
std::shared_ptr<ServiceFace<EndSugorokuIngameBattleRequestService>>
ServerRequestServiceFactory::CreateEndSugorokuIngameBattleRequestService() const {
  return std::make_shared<EndSugorokuIngameBattleRequestService>();
}
std::shared_ptr<ServiceFace<EndSugorokuGameRequestService>>
ServerRequestServiceFactory::CreateEndSugorokuGameRequestService() const {
  return std::make_shared<EndSugorokuGameRequestService>();
}
