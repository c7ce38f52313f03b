#include "server/access/services/BoardGameRequestServices.h"

#include "server/access/services/AnswerOf.h"

using services_detail::AnswerOf;

void StartSugorokuGameRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::StartSugorokuGameResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  const auto& data = *answer->data;
  ResponseData->txid = data.txid;
  ResponseData->context = data.context;
  ResponseData->saved_deck = data.saved_deck;
  ResponseData->piece_chara_id = data.piece_chara_id;
}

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
  ResponseData->context = answer->data->context;
}

void EndSugorokuIngameBattleRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::EndSugorokuIngameBattleResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  ResponseData->context = answer->data->context;
  ResponseData->next_stage_context = answer->data->next_stage_context;
}

void EndSugorokuGameRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::EndSugorokuGameResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  ResponseData->map_summaries = answer->data->map_summaries;
  ResponseData->rewards = answer->data->rewards;
}
