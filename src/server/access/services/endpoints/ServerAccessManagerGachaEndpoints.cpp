// The typed endpoint methods of the lottery.

#include "server/access/services/endpoints/EndpointSupport.h"

using namespace pav::api;
using namespace endpoints_detail;

namespace {

// The table is searched in order for the enum's number, and a value the table doesn't list falls
// back to the name in entry 0, so the table must hold at least one entry. The result is a view,
// which OpenLootBox copies into a std::string before the record is built.
std::string_view SourceName(OpenLootBoxRequest::EnumSource source) {
  for (const auto& [number, name] : OpenLootBoxRequest::EnumSourceData) {
    if (number == static_cast<int>(source)) return name;
  }
  return OpenLootBoxRequest::EnumSourceData[0].second;
}

}  // namespace

using M = ServerAccessManager;

// ---- lottery

M::Handle M::GetGachaList(OnSuccessOf<ServerData::GetGachaListResponseData> onSuccess, ErrorCallback onError) {
  // The request depends on nothing from the caller: the record is built with a fixed 0, as in
  // GetGachaHistory.
  return Request(With(Factory().CreateGetGachaListRequestService(), std::make_shared<PavGetGachaListRequest>(0)),
                 std::move(onSuccess), std::move(onError));
}

// The stamp ids go into the record as given. An empty list is not caught here and is sent as an
// empty list.
M::Handle M::GetGachaStampRecordList(const std::vector<int>& stampIds,
                                     OnSuccessOf<ServerData::GetGachaStampRecordListResponseData> onSuccess,
                                     ErrorCallback onError) {
  return Request(With(Factory().CreateGetGachaStampRecordListRequestService(),
                      std::make_shared<PavGetGachaStampRecordListRequest>(stampIds)),
                 std::move(onSuccess), std::move(onError));
}

M::Handle M::GetGachaProbabilities(const std::string& gachaId, bool useAlternativeTable,
                                   OnSuccessOf<ServerData::GetGachaProbabilitiesResponseData> onSuccess,
                                   ErrorCallback onError) {
  // The middle argument is fixed at true, so the rarity table is requested whatever the caller
  // passes, and useAlternativeTable decides just the last field. For ("g1", false) the body has
  // needs_rarity_table true and needs_alt_table false.
  return Request(With(Factory().CreateGetGachaProbabilitiesRequestService(),
                      std::make_shared<PavGetGachaProbabilitiesRequest>(gachaId, true, useAlternativeTable)),
                 std::move(onSuccess), std::move(onError));
}

// The count is passed on without a range check, so a caller must rule out zero or negative values
// itself.
M::Handle M::DrawGacha(const std::string& gachaId, int count, OnSuccessOf<ServerData::DrawGachaResponseData> onSuccess,
                       ErrorCallback onError) {
  return Request(With(Factory().CreateDrawGachaRequestService(), std::make_shared<PavDrawGachaRequest>(gachaId, count)),
                 std::move(onSuccess), std::move(onError));
}

M::Handle M::GetGachaHistory(OnSuccessOf<ServerData::GetGachaHistoryResponseData> onSuccess, ErrorCallback onError) {
  return Request(With(Factory().CreateGetGachaHistoryRequestService(), std::make_shared<PavGetGachaHistoryRequest>(0)),
                 std::move(onSuccess), std::move(onError));
}

// The source travels as its text name and inboxNo as message_no. (inbox, "box.1", 7, 1) gives
// source "inbox", resource_id "box.1", message_no 7 and exec_num 1. The answer has the same type
// as that of DrawGacha, so one result handler can serve both.
M::Handle M::OpenLootBox(OpenLootBoxRequest::EnumSource enumSource, const std::string& lootBoxGachaId, int inboxNo,
                         int exec_num, OnSuccessOf<ServerData::DrawGachaResponseData> onSuccess, ErrorCallback onError) {
  auto record =
      std::make_shared<PavOpenLootBoxRequest>(std::string(SourceName(enumSource)), lootBoxGachaId, inboxNo, exec_num);
  return Request(With(Factory().CreateOpenLootBoxRequestService(), std::move(record)), std::move(onSuccess),
                 std::move(onError));
}

M::Handle M::FinishPaymentGacha(const std::string& paymentId, OnSuccessOf<ServerData::DrawGachaResponseData> onSuccess,
                                ErrorCallback onError, bool ignoreError) {
  // With returns the service it was given, which lets the flag be set on it afterwards.
  auto service =
      With(Factory().CreateFinishPaymentGachaRequestService(), std::make_shared<PavDrawGachaByPaymentRequest>(paymentId));
  // The flag has to be on the service before Request takes it over, since nothing here touches the
  // service after that.
  service->SetIgnoreError(ignoreError);
  return Request(service, std::move(onSuccess), std::move(onError));
}

// A missing rangeName becomes the single range "gacha". A list that is present but empty is not
// replaced and goes on to GetLimitCounter as it is.
M::Handle M::GetGachaState(const std::optional<std::vector<std::string>>& rangeName, int perView, OnBase onSuccess,
                           ErrorCallback onError) {
  return GetLimitCounter(rangeName.value_or(std::vector<std::string>{"gacha"}), perView, std::move(onSuccess),
                         std::move(onError));
}

// Continues a listing begun by GetGachaState. The range names and page size are not passed again,
// so the token alone has to identify the listing.
M::Handle M::GetGachaStateByToken(const std::string& sequenceToken, OnBase onSuccess, ErrorCallback onError) {
  return GetLimitCounterByToken(sequenceToken, std::move(onSuccess), std::move(onError));
}
