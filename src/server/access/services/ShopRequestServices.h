/*
 * Binds each shop or payment request type to the holder its answer is read into, by deriving from
 * ServerRequestService with the two as template arguments. Services whose answers carry fields of
 * their own override CreateResponseData to copy them, and the rest rely on the base step alone.
 * The receipt confirmations also take a flag at construction that decides how a failure ends.
 */
#pragma once

// Request services of the shop and of paid goods: exchanges, device-store payments and their
// receipts, unexchanged payments, paid-currency lots, special favours and premium benefits.

#include "server/access/ServerRequestService.h"
#include "server/records/client/OtherResponseData.h"
#include "server/records/client/PresentResponseData.h"
#include "server/records/player/MileageRecords.h"
#include "server/records/player/PaymentRecords.h"
#include "server/records/player/ShopRecords.h"

// The exchanged goods reach the mirror through the sync block; rewards stays unset.
class ExchangeShopItemRequestService
    : public ServerRequestService<pav::api::PavExchangeShopItemRequest, ServerData::ExchangeShopItemResponseData> {};

// Sends the exchange-by-payment request; with the plain base holder there are no answer fields of
// its own to copy.
class FinishPaymentRequestService
    : public ServerRequestService<pav::api::PavExchangeShopItemByPaymentRequest, ServerData::ResponseDataBase> {};

class BeginPaymentRequestService : public ServerRequestService<pav::api::BeginPaymentRequest, ServerData::ResponseDataBase> {
};

class CancelPaymentRequestService
    : public ServerRequestService<pav::api::CancelPaymentRequest, ServerData::ResponseDataBase> {};

// A silenced confirmation (willIgnoreError) ends a failure without dialog or error action.
class ConfirmPaymentByAppStoreReceiptRequestService
    : public ServerRequestService<pav::api::ConfirmPaymentByAppStoreReceiptRequest,
                                  ServerData::ConfirmPaymentByAppStoreReceiptResponse> {
 public:
  // Declaring this constructor removes the default one, so a caller has to state whether errors
  // are silenced.
  explicit ConfirmPaymentByAppStoreReceiptRequestService(bool willIgnoreError) { SetIgnoreError(willIgnoreError); }

 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Mirrors the App Store service with its own request and holder. Both holders need a data and a
// code member, since one shared template fills them.
class ConfirmPaymentByGooglePlayReceiptRequestService
    : public ServerRequestService<pav::api::ConfirmPaymentByGooglePlayReceiptRequest,
                                  ServerData::ConfirmPaymentByGooglePlayReceiptResponse> {
 public:
  explicit ConfirmPaymentByGooglePlayReceiptRequestService(bool willIgnoreError) { SetIgnoreError(willIgnoreError); }

 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Asks for the remaining vouchers and lists them as incomplete payments.
class GetIncompletePaymentRequestService
    : public ServerRequestService<pav::api::PavGetRemainingVoucherListRequest, ServerData::GetIncompletePaymentResponse> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Reads the first page of lots; the sequence token it leaves in the holder belongs to the next
// page.
class GetVcrRecordListRequestService
    : public ServerRequestService<pav::api::PavGetVcrRecordListRequest, ServerData::GetVcrRecordListResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Reads a following page into the same holder type as the first, so callers can handle both pages
// alike.
class GetVcrRecordListByTokenRequestService
    : public ServerRequestService<pav::api::PavGetVcrRecordListContinueRequest, ServerData::GetVcrRecordListResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class GetSpecialFavorListRequestService
    : public ServerRequestService<pav::api::PavGetSpecialFavorListRequest, ServerData::GetSpecialFavorListResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Fills its holder through the holder's own Setup instead of field by field.
class GetZuvPremiumBenefitsRequestService
    : public ServerRequestService<pav::api::PavGetZuvPremiumBenefitsRequest,
                                  ServerData::GetZuvPremiumBenefitsResponseResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};
