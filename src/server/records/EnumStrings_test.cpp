// The closed wire-string sets of the endpoint records: the same string can carry different numbers
// in different records, so each record's own table is checked.

#include "server/records/events/BingoRows.h"
#include "server/records/events/SugorokuRows.h"
#include "server/records/game/GearRows.h"
#include "server/records/player/AuthRows.h"
#include "server/records/player/MileageRows.h"
#include "server/records/player/PaymentRows.h"
#include "server/records/player/PlayerRows.h"
#include "server/records/player/ShopRows.h"
#include "server/records/player/StoryMissionRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pav::api {
namespace {

// Binds a record's string field and its lookup method into one plain function type, so that
// records of unrelated classes can share one case table. The field and the lookup must belong
// together: a lookup that reads another field would see only that field's default value.
template <class R, class F>
std::function<int(const std::string&)> Is(std::string R::*field, F lookup) {
  return [field, lookup](const std::string& value) {
    // A new record for every call, so no value is left over from an earlier case.
    R record{};
    record.*field = value;
    // The parentheses around the member access are needed because a call binds more tightly than
    // the member-pointer operator.
    return static_cast<int>((record.*lookup)());
  };
}

// One lookup to check. The text in what appears only in the failure message; a number of 0 states
// that the record's set does not hold the value.
struct EnumCase {
  const char* what;
  std::function<int(const std::string&)> lookup;
  const char* value;
  int number;
};

class EnumStrings : public ::testing::TestWithParam<EnumCase> {};

// The failure message adds the label and the string because gtest has no readable printer for
// EnumCase.
TEST_P(EnumStrings, MapsToTheRecordsOwnNumber) {
  EXPECT_EQ(GetParam().lookup(GetParam().value), GetParam().number) << GetParam().what << " " << GetParam().value;
}

// The provider sets differ by record: "zuv" is 1 for the endpoint configuration and the asset
// bundle version, but 0 for the credential, login and maintenance bodies.
const auto kEpConf = Is(&AppEndpointConfigRequestBody::provider, &AppEndpointConfigRequestBody::ProviderIs);
const auto kBundle = Is(&AssetBundleVersionRequestBody::provider, &AssetBundleVersionRequestBody::ProviderIs);
const auto kIssue = Is(&IssueClientCredentialRequestBody::provider, &IssueClientCredentialRequestBody::ProviderIs);
const auto kLogin = Is(&LoginByClientCredentialRequestBody::provider, &LoginByClientCredentialRequestBody::ProviderIs);
// A second set on the same login record. Its strings contain dots, which an enumerator name
// cannot, so the wire string and the name differ here; the spelling with underscores must give 0.
const auto kLoginCv = Is(&LoginByClientCredentialRequestBody::cv, &LoginByClientCredentialRequestBody::CvIs);
const auto kMaint = Is(&CheckMaintenanceRequestBody::provider, &CheckMaintenanceRequestBody::ProviderIs);
const auto kMaintMode = Is(&CheckMaintenanceResponse200Data::mode, &CheckMaintenanceResponse200Data::ModeIs);
const auto kMicroType = Is(&MicroMaintenanceInfo::type, &MicroMaintenanceInfo::TypeIs);
// In a set made by PAV_API_REJECTED_REASON the number is the position in the list, so inserting or
// reordering a reason shifts the later numbers. "INCORRECTED_RECEIPT" is 4 for begin, cancel and
// the App Store receipt, but 2 for the Google Play receipt.
const auto kBegin = Is(&BeginPaymentResponse422Data::rejected_reason, &BeginPaymentResponse422Data::RejectedReasonIs);
const auto kCancel = Is(&CancelPaymentResponse422Data::rejected_reason, &CancelPaymentResponse422Data::RejectedReasonIs);
const auto kAs = Is(&ConfirmPaymentByAppStoreReceiptResponse422Data::rejected_reason,
                    &ConfirmPaymentByAppStoreReceiptResponse422Data::RejectedReasonIs);
const auto kGp = Is(&ConfirmPaymentByGooglePlayReceiptResponse422Data::rejected_reason,
                    &ConfirmPaymentByGooglePlayReceiptResponse422Data::RejectedReasonIs);
// The same "INCORRECTED_RECEIPT" is 3 here, since this set also holds "SUCCESS" as 1. A string
// outside the set, such as "NOPE", gives 0.
const auto kCode = Is(&PaymentConfirmResponse200Data::code, &PaymentConfirmResponse200Data::CodeIs);
// "unknown" gives 0 just as an unlisted string does, so the number alone cannot tell the two
// apart.
const auto kVoucher = Is(&Voucher::product_type, &Voucher::ProductTypeIs);
// The 200 and 422 answers of one endpoint have sets of their own: "ALREADY_LINKED_ZUV" is 0 in the
// 200 data and 4 in the 422 data.
const auto kConfirm200 =
    Is(&ConfirmDataLinkPasswordResponse200Data::rejected_reason, &ConfirmDataLinkPasswordResponse200Data::RejectedReasonIs);
const auto kConfirm422 =
    Is(&ConfirmDataLinkPasswordResponse422Data::rejected_reason, &ConfirmDataLinkPasswordResponse422Data::RejectedReasonIs);
const auto kExec422 =
    Is(&ExecDataLinkPasswordResponse422Data::rejected_reason, &ExecDataLinkPasswordResponse422Data::RejectedReasonIs);
const auto kPrefs = Is(&SetPrefsResponse422Data::rejected_reason, &SetPrefsResponse422Data::RejectedReasonIs);
// Both shop refusals are checked with "INVALID_UNIT_CONDITION": it is 5 for an ordinary exchange
// and 0 for an exchange by payment, which does not list it.
const auto kShop = Is(&ExchangeShopItemResponse422Data::rejected_reason, &ExchangeShopItemResponse422Data::RejectedReasonIs);
const auto kShopPay = Is(&ExchangeShopItemByPaymentResponse422Data::rejected_reason,
                         &ExchangeShopItemByPaymentResponse422Data::RejectedReasonIs);
// Matching is exact, so "D" is 4 while "a" and the empty string are both 0.
const auto kSlot = Is(&GearSlot::slot, &GearSlot::SlotIs);
const auto kPhase = Is(&SugorokuTurnContext::phase, &SugorokuTurnContext::PhaseIs);
const auto kResult = Is(&EndSugorokuIngameBattleRequestBody::result, &EndSugorokuIngameBattleRequestBody::ResultIs);
// A line's "received" is 2, whereas the bingo record's own status gives 3 for the same string.
const auto kLineStatus = Is(&LineStatus::line_status, &LineStatus::LineStatusIs);
const auto kLineType = Is(&LineStatus::line_type, &LineStatus::LineTypeIs);
const auto kBingoStatus = Is(&BingoRecord::bingo_status, &BingoRecord::BingoStatusIs);
// "ALREADY_RECEIVED" is 5 for a line reward and 4 for the complete reward, so a number from one
// answer must not be read with the other's enumeration.
const auto kLineReceive =
    Is(&ReceiveLineRewardResponse422Data::rejected_reason, &ReceiveLineRewardResponse422Data::RejectedReasonIs);
const auto kComplete =
    Is(&ReceiveCompleteRewardResponse422Data::rejected_reason, &ReceiveCompleteRewardResponse422Data::RejectedReasonIs);
// Another dotted wire string: "jp.low" is 1, while "jp_low" is not matched and gives 0.
const auto kTier = Is(&ConfirmPutchaseTierRequestBody::tier, &ConfirmPutchaseTierRequestBody::TierIs);
const auto kMileage = Is(&GetMileageResponse422Data::rejected_reason, &GetMileageResponse422Data::RejectedReasonIs);
const auto kMission = Is(&MissionRewardRejectedReason::reason, &MissionRewardRejectedReason::ReasonIs);

// The cases with 0 matter as much as the others: they pin down that a string known to a sibling
// record, a change of case or an empty value is not accepted. Add a case here when a set gains a
// string or its order changes, since each lookup is checked only for the values listed.
INSTANTIATE_TEST_SUITE_P(
    Records, EnumStrings,
    ::testing::Values(
        EnumCase{"ep-conf provider", kEpConf, "zuv", 1}, EnumCase{"bundle provider", kBundle, "zuv", 1},
        EnumCase{"credential provider", kIssue, "zuv", 0}, EnumCase{"login provider", kLogin, "zuv", 0},
        EnumCase{"maintenance provider", kMaint, "zuv", 0}, EnumCase{"login provider", kLogin, "app_store", 2},
        EnumCase{"ep-conf provider", kEpConf, "Zuv", 0}, EnumCase{"login cv", kLoginCv, "cl.app_store.app.n", 2},
        EnumCase{"login cv", kLoginCv, "cl_app_store_app_n", 0}, EnumCase{"mode", kMaintMode, "BEFORE_DOWNLOAD", 2},
        EnumCase{"mode", kMaintMode, "maintenance", 0}, EnumCase{"mode", kMaintMode, "", 0},
        EnumCase{"micro type", kMicroType, "mission", 4}, EnumCase{"begin 422", kBegin, "INCORRECTED_RECEIPT", 4},
        EnumCase{"cancel 422", kCancel, "INCORRECTED_RECEIPT", 4}, EnumCase{"as 422", kAs, "INCORRECTED_RECEIPT", 4},
        EnumCase{"gp 422", kGp, "INCORRECTED_RECEIPT", 2}, EnumCase{"gp 422", kGp, "PURCHASE_ERROR_IN_TRANSACTION", 3},
        EnumCase{"code", kCode, "INCORRECTED_RECEIPT", 3}, EnumCase{"code", kCode, "SUCCESS", 1},
        EnumCase{"code", kCode, "UNAVAILABLE_RECEIPT", 6}, EnumCase{"code", kCode, "NOPE", 0},
        EnumCase{"voucher", kVoucher, "gacha", 2}, EnumCase{"voucher", kVoucher, "unknown", 0},
        EnumCase{"confirm 200", kConfirm200, "TARGET_OWN", 2}, EnumCase{"confirm 200", kConfirm200, "ALREADY_LINKED_ZUV", 0},
        EnumCase{"confirm 422", kConfirm422, "ALREADY_LINKED_ZUV", 4},
        EnumCase{"exec 422", kExec422, "ALREADY_LINKED_ZUV", 4}, EnumCase{"prefs 422", kPrefs, "OTHER", 0},
        EnumCase{"prefs 422", kPrefs, "CONTENTS_JSON_PARSE_ERROR", 2},
        EnumCase{"shop 422", kShop, "INVALID_UNIT_CONDITION", 5},
        EnumCase{"shop payment 422", kShopPay, "INVALID_UNIT_CONDITION", 0}, EnumCase{"slot", kSlot, "D", 4},
        EnumCase{"slot", kSlot, "", 0}, EnumCase{"slot", kSlot, "a", 0}, EnumCase{"phase", kPhase, "DIFF_STAGE_FILE_VER", 9},
        EnumCase{"phase", kPhase, "ENDED_WITH_OTHER", 0}, EnumCase{"result", kResult, "FAILURE", 2},
        EnumCase{"line status", kLineStatus, "received", 2}, EnumCase{"line status", kLineStatus, "Received", 0},
        EnumCase{"line type", kLineType, "BackSlash", 4}, EnumCase{"bingo status", kBingoStatus, "received", 3},
        EnumCase{"line receive 422", kLineReceive, "ALREADY_RECEIVED", 5},
        EnumCase{"complete receive 422", kComplete, "ALREADY_RECEIVED", 4}, EnumCase{"tier", kTier, "jp.low", 1},
        EnumCase{"tier", kTier, "jp_low", 0}, EnumCase{"mileage 422", kMileage, "NOT_ENOUGH_MATERIAL", 4},
        EnumCase{"mission reason", kMission, "REWARD_DATA_ERROR", 3}));

}  // namespace
}  // namespace pav::api
