/*
 * Declares one service per server call, each binding a request type to the record its answer is
 * turned into through the ServerRequestService template. The only thing a service adds is its
 * CreateResponseData override, which fills that record. The four page services fill the same
 * GetPresentsResponseData, and the two opening services the same OpenPresentsResponseData, so code
 * reading the results need not care which call was made.
 */
#pragma once

// Request services of the present box (pages of current and opened presents, opening one or
// several), the missions of one category, mission rewards and the login bonus. Rewards reach the
// mirror through the sync block; these turn the rest of each answer into the screens' records.

#include "server/access/ServerRequestService.h"
#include "server/records/client/PresentResponseData.h"
#include "server/records/player/InboxRecords.h"
#include "server/records/player/StoryMissionRecords.h"

// Takes the first page whole, in the server's order, and keeps its token.
class GetPresentsRequestService
    : public ServerRequestService<pav::api::PavGetInboxListSeqStartRequest, ServerData::GetPresentsResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Treats a following page like the first one. It sets the items of this page alone, so joining
// pages is left to the caller.
class GetPresentsByTokenRequesService
    : public ServerRequestService<pav::api::PavGetInboxListSeqContinueRequest, ServerData::GetPresentsResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Unlike the current presents, a history page is filtered to opened entries, so it may hold fewer
// items than the server sent.
class GetPresentHistoryRequestService
    : public ServerRequestService<pav::api::PavGetInboxArchiveListSeqStartRequest, ServerData::GetPresentsResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class GetPresentHistoryByTokenRequestService
    : public ServerRequestService<pav::api::PavGetInboxArchiveListSeqContinueRequest, ServerData::GetPresentsResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Reports one present through lists: at most one success id and at most one reject.
class OpenPresentRequestService
    : public ServerRequestService<pav::api::PavOpenInboxMessageRequest, ServerData::OpenPresentsResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class OpenPresentsRequestService
    : public ServerRequestService<pav::api::PavOpenInboxMultiMessageRequest, ServerData::OpenPresentsResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Leaves out missions it cannot map but keeps every counter.
class GetMissionsRequestService
    : public ServerRequestService<pav::api::PavGetMissionRecordListInCategoryRequest, ServerData::GetMissionsResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Yields the received ids only; rejects in the answer are not part of the result.
class ReceiveMissionRewardRequestService
    : public ServerRequestService<pav::api::PavReceiveMissionRewardRequest, ServerData::ReceiveMissionRewardsResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Refuses an answer with a sheet stamped past its last known day, as ListLoginBonusRequestService
// does.
class UpdateLoginBonusRequestService
    : public ServerRequestService<pav::api::PavGetLoginBonusRequest, ServerData::UpdateLoginBonusResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class ListLoginBonusRequestService
    : public ServerRequestService<pav::api::PavListLoginBonusSheetsRequest, ServerData::ListLoginBonusResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};
