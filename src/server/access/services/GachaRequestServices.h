/*
 * Ties each lottery request type to the holder type its answer fills, by way of the
 * ServerRequestService template. The classes add no state of their own; each only overrides the
 * protected CreateResponseData, which extends the base step.
 */
#pragma once

// Request services of the lottery: the open lotteries, one lottery's rates, the three kinds of
// draw (held currency, platform payment, loot box), the draw history and the stamp cards.

#include "server/access/ServerRequestService.h"
#include "server/records/client/GachaResponseData.h"
#include "server/records/game/GachaEndpoints.h"

class GetGachaListRequestService
    : public ServerRequestService<pav::api::PavGetGachaListRequest, ServerData::GetGachaListResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// The two rate maps are set together or not at all: a prize number or rarity key that occurs twice
// makes the override throw.
class GetGachaProbabilitiesRequestService
    : public ServerRequestService<pav::api::PavGetGachaProbabilitiesRequest, ServerData::GetGachaProbabilitiesResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class DrawGachaRequestService
    : public ServerRequestService<pav::api::PavDrawGachaRequest, ServerData::DrawGachaResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Shares DrawGachaResponseData with the other two draws, so code that shows prizes can take any of
// the three holders.
class FinishPaymentGachaRequestService
    : public ServerRequestService<pav::api::PavDrawGachaByPaymentRequest, ServerData::DrawGachaResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class OpenLootBoxRequestServices
    : public ServerRequestService<pav::api::PavOpenLootBoxRequest, ServerData::DrawGachaResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// An empty history leaves the holder's list unset, so readers must test it before use.
class GetGachaHistoryRequestService
    : public ServerRequestService<pav::api::PavGetGachaHistoryRequest, ServerData::GetGachaHistoryResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// An empty list of records stays set here, in contrast to the history.
class GetGachaStampRecordListRequestService : public ServerRequestService<pav::api::PavGetGachaStampRecordListRequest,
                                                                          ServerData::GetGachaStampRecordListResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};
