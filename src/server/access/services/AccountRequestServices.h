/*
 * Pairs a request type with the holder its answer fills, through the two template arguments of
 * ServerRequestService, and declares only what differs from that base. A service that takes
 * something out of its answer overrides CreateResponseData, which receives the answer as the
 * general IResponsePva; a service with an empty body runs on the base handling alone. Lists that
 * arrive in pages have two services, one for the opening request and one for the continuing
 * request. The two services for account deletion also replace Sync, so reading and handing on can
 * be varied separately.
 */
#pragma once

// Request services that load the account after login and keep small account settings in step:
// what they read goes into the holder's base fields, from where the sync steps hand it on.

#include "server/access/ServerRequestService.h"
#include "server/records/client/OtherResponseData.h"
#include "server/records/game/CompositionRecords.h"
#include "server/records/game/FarmingRecords.h"
#include "server/records/game/GearRecords.h"
#include "server/records/game/SocialEndpoints.h"
#include "server/records/game/UnitEndpoints.h"
#include "server/records/player/CounterRecords.h"
#include "server/records/player/PlayerRecords.h"
#include "server/records/player/StoryMissionRecords.h"

using ServerData::ResponseDataBase;

// Fills the common ResponseDataBase. The account deletion variant further down sends the same
// request but derives from the base template, not from this class, so a change to the override
// here does not reach it.
class GetPlayerRequestService : public ServerRequestService<pav::api::PavGetPlayerRequest, ResponseDataBase> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Adds nothing to the base handling: its answer gets no conversion of its own here, unlike the
// answer of GetPlayerRequestService.
class InitializePlayerRequestService : public ServerRequestService<pav::api::PavInitPlayerRequest, ResponseDataBase> {};

// The holder is GetUnitsResponseData instead of the common ResponseDataBase, so code that takes
// the result of this service works with that type.
class GetUnitsRequestService
    : public ServerRequestService<pav::api::PavGetUnitAllRequest, ServerData::GetUnitsResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class GetBomsRequestService : public ServerRequestService<pav::api::PavGetBomAllRequest, ResponseDataBase> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class GetTeamsRequestService
    : public ServerRequestService<pav::api::PavGetCompositionListBySectionRequest, ResponseDataBase> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class GetWalletsRequestService
    : public ServerRequestService<pav::api::PavGetWalletAllRequest, ServerData::GetWalletsResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class GetItemsRequestService : public ServerRequestService<pav::api::PavGetItemListRequest, ResponseDataBase> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Continues the list begun by GetItemsRequestService. The continuing request is a type of its own,
// hence a second class with its own override; a change to how items are read has to be considered
// in both.
class GetItemsByTokenRequestService
    : public ServerRequestService<pav::api::PavGetItemListContinueRequest, ResponseDataBase> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class GetLimitCountersRequestService
    : public ServerRequestService<pav::api::PavGetLimitCounterListSeqStartRequest, ResponseDataBase> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Counterpart of GetLimitCountersRequestService for the pages after the first; both fill the same
// holder type, so the pages can be handled alike.
class GetLimitCountersByTokenRequestService
    : public ServerRequestService<pav::api::PavGetLimitCounterListSeqContinueRequest, ResponseDataBase> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class GetPeriodRequestService
    : public ServerRequestService<pav::api::PavGetPeriodInfoListSeqStartRequest, ResponseDataBase> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Follows GetPeriodRequestService in the same way, with the continuing request type in place of
// the starting one.
class GetPeriodByTokenRequestService
    : public ServerRequestService<pav::api::PavGetPeriodInfoListSeqContinueRequest, ResponseDataBase> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class GetStoriesRequestService : public ServerRequestService<pav::api::PavGetStoryListRequest, ResponseDataBase> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Later pages of the story list. Story ids arrive as text, and one with a part outside its range
// makes the conversion throw instead of being skipped.
class GetStoriesByTokenRequestService
    : public ServerRequestService<pav::api::PavGetStoryListContinueRequest, ResponseDataBase> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class GetSkinAllRequestService
    : public ServerRequestService<pav::api::PavGetSkinAllRequest, ServerData::GetSkinAllResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class GetFlagListRequestService : public ServerRequestService<pav::api::PavGetFlagListRequest, ResponseDataBase> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class GetLendUnitsRequestService : public ServerRequestService<pav::api::PavGetSocialRentalUnitsRequest, ResponseDataBase> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class GetPrefsRequestService : public ServerRequestService<pav::api::PavGetPrefsListRequest, ResponseDataBase> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// The answer is the stored document, which goes back to the mirror as a one-entry list.
class UpdatePrefsRequestService : public ServerRequestService<pav::api::PavSetPrefsRequest, ResponseDataBase> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// These four need nothing from their answers beyond what the base does, so they exist only to tie
// a request type to ResponseDataBase. Give one an override of CreateResponseData once its answer
// has to be converted.
class UpdatePlayerNameRequestService : public ServerRequestService<pav::api::PavSetNicknameRequest, ResponseDataBase> {};
class ReadStoryRequestService : public ServerRequestService<pav::api::PavReadStoryRequest, ResponseDataBase> {};
class VisitHomeRequestService : public ServerRequestService<pav::api::PavVisitHomeRequest, ResponseDataBase> {};
class CheckoffFlaggedReminderRequestService
    : public ServerRequestService<pav::api::PavCheckoffFlaggedReminderRequest, ResponseDataBase> {};

// Differs from the flagged reminder service above in that it overrides CreateResponseData, so the
// two are not interchangeable although both check off a reminder.
class CheckoffRevisionedReminderRequestService
    : public ServerRequestService<pav::api::PavCheckoffRevisionedReminderRequest, ResponseDataBase> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// A 200 answer ends the tutorial in the account mirror at once; any other leaves it.
class SkipTutorialRequestService : public ServerRequestService<pav::api::PavSkipTutorialRequest, ResponseDataBase> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Read the account for its local deletion: the mirror is never changed.
class GetPlayerRequestServiceForAccountDeletion
    : public ServerRequestService<pav::api::PavGetPlayerRequest, ResponseDataBase> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
  // The empty body replaces the sync step of the base. CreateResponseData still fills the holder,
  // so the caller can read the account from there; removing this line would bring the base sync
  // back.
  void Sync() override {}
};

// Same request and holder type as GetWalletsRequestService, but a sibling of it and not a
// subclass, so the conversion is declared separately.
class GetWalletsRequestServiceForAccountDeletion
    : public ServerRequestService<pav::api::PavGetWalletAllRequest, ServerData::GetWalletsResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
  // Needed here as well, since each of the two deletion services inherits Sync directly from the
  // base template.
  void Sync() override {}
};
