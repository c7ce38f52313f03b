/*
 * Declares the service classes of the event endpoints, each tying a request type to the holder
 * type its caller receives through the ServerRequestService template. A class adds behaviour by
 * overriding the protected CreateResponseData, which receives the parsed answer and fills
 * ResponseData. A new endpoint therefore needs a class here, an override if its answer carries
 * data to keep, and a factory method that creates it.
 */
#pragma once

// Request services of the limited-time events: the bingo card, the bonus pass, the popular vote,
// the subdue raid and the sealed and growing event characters. Each hands its answer's event
// state to the screen that asked; rewards reach the mirror through the sync block.

#include "server/access/ServerRequestService.h"
#include "server/records/client/BingoResponseData.h"
#include "server/records/client/OtherResponseData.h"
#include "server/records/client/PresentResponseData.h"
#include "server/records/events/BingoRecords.h"
#include "server/records/events/BonusPassVoteRaidEndpoints.h"
#include "server/records/game/GearRecords.h"

// Throws when a 200 answer has data but no bingo_records; an empty list is accepted.
class GetBingoRecordRequestService
    : public ServerRequestService<pav::api::PavGetBingoRecordAllRequest, ServerData::BingoCampaignResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// A draw can open several numbers, so the holder receives a list of indexes. The completed lines
// and the updated card must be in the answer, or reading it throws.
class LotteryBingoRequestService
    : public ServerRequestService<pav::api::PavLotteryBingoRequest, ServerData::BingoLotteryResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class OpenBingoNumberRequestService
    : public ServerRequestService<pav::api::PavOpenBingoRequest, ServerData::BingoOpenNumberResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Shares its holder type with the complete reward service, yet stays a separate class because the
// request and the answer type differ.
class ReceiveLineRewardRequestService
    : public ServerRequestService<pav::api::PavReceiveLineRewardRequest, ServerData::ReceiveBingoRewardResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class ReceiveCompleteRewardRequestService
    : public ServerRequestService<pav::api::PavReceiveCompleteRewardRequest, ServerData::ReceiveBingoRewardResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Replaces ResponseData when an answer with data arrives, so a holder fetched earlier goes stale.
class ListBonusPassProgressionsRequestService
    : public ServerRequestService<pav::api::PavListBonusPassProgressionsRequest,
                                  ServerData::ListBonusPassProgressionsResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Needs no override: nothing is copied from the answer beyond what the base class does.
class CheckoffBonusPassProgressionRequestService
    : public ServerRequestService<pav::api::PavCheckoffBonusPassProgressionRequest,
                                  ServerData::CheckoffBonusPassProgressionResponseData> {};

// Besides the tiers as answered, its holder offers their rewards as one flat list that includes
// derived rewards.
class ReceiveBonusPassTierRewardRequestService
    : public ServerRequestService<pav::api::PavReceiveBonusPassTierRewardRequest,
                                  ServerData::ReceiveBonusPassTierRewardResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class GetVotesCampaignRequestService
    : public ServerRequestService<pav::api::PavGetVotesCampaignRequest, ServerData::GetVotesCampaignResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Its holder leaves the delivered list unset when the vote earned nothing, so readers must test it
// before use.
class PostVoteRequestService : public ServerRequestService<pav::api::PavPostVoteRequest, ServerData::PostVoteResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class GetVoteRankingRequestService
    : public ServerRequestService<pav::api::PavGetVoteRankingRequest, ServerData::GetVoteRankingResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Request and answer are named after confirming progress, while service and holder are named after
// the raid.
class SubdueRaidRequestService
    : public ServerRequestService<pav::api::PavConfirmSubdueRaidProgressRequest, ServerData::SubdueRaidResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class ConfirmSealedCharaRequestService
    : public ServerRequestService<pav::api::PavConfirmSealedCharaRequest, ServerData::ConfirmSealedCharaResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class ModifySealedCharaRequestService
    : public ServerRequestService<pav::api::PavModifySealedCharaRequest, ServerData::ModifySealedCharaResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Fills the existing holder with the achieved and alternative lists; either may stay unset.
class ConfirmGrowCharaRequestService
    : public ServerRequestService<pav::api::PavConfirmGrowCharaRequest, ServerData::ConfirmGrowCharaResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};
