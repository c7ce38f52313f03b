/*
 * Turns the answers of the quest endpoints into typed data. Each class pairs one request type with
 * one response-data type through ServerRequestService and overrides one hook, CreateResponseData,
 * which gets the answer as a base pointer and fills the service's holder from it.
 */
#pragma once

// Request services of a quest run and its surroundings: start, finish, skip, the paged quest
// records, the decks other players cleared a quest with, and the sub-skill prize table.

#include "server/access/ServerRequestService.h"
#include "server/records/client/OtherResponseData.h"
#include "server/records/client/QuestResponseData.h"
#include "server/records/game/GearRecords.h"
#include "server/records/game/QuestEndpoints.h"

class StartQuestRequestService
    : public ServerRequestService<pav::api::PavStartQuestRequest, ServerData::StartQuestResponseData> {
 protected:
  // A 200 without data or with an empty txid throws std::runtime_error before its drops reach the
  // UserData mirror; a 422 changes neither the holder nor the mirror.
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class FinishQuestRequestService
    : public ServerRequestService<pav::api::PavEndQuestRequest, ServerData::FinishQuestResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class SkipQuestRequestService
    : public ServerRequestService<pav::api::PavCycleExecQuestRequest, ServerData::SkipQuestResponseData> {
 protected:
  // Skip rewards end up in delegate_rewards, while the master and initial lists are set but empty.
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class GetQuestsRequestService
    : public ServerRequestService<pav::api::PavGetQuestRecordListSeqStartRequest, ServerData::GetQuestsResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class GetQuestsByTokenRequestService
    : public ServerRequestService<pav::api::PavGetQuestRecordListSeqContinueRequest, ServerData::GetQuestsResponseData> {
 protected:
  // Answers a continue request but fills the same GetQuestsResponseData as the first page, so a
  // caller can handle both alike.
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class GetQuestMastersTeamListRequestService : public ServerRequestService<pav::api::PavGetQuestMastersTeamListRequest,
                                                                          ServerData::GetQuestMastersTeamListResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class GetSubSkillProbabilitiesRequestService
    : public ServerRequestService<pav::api::PavGetSubSkillProbabilitiesRequest,
                                  ServerData::GetSubSkillProbabilitiesResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};
