/*
 * Puts the requests for start-up, login, player data, preferences and payment into the shared
 * catalogue at program start. Most of the exceptions that the catalogue tests spell out by path
 * come from this group: the handshake, the credential and maintenance checks, and the version and
 * configuration queries that go out without a token.
 */
#include "server/records/catalogue/EndpointCatalogue.h"

#include "server/records/player/AuthRecords.h"
#include "server/records/player/PaymentRecords.h"
#include "server/records/player/PlayerRecords.h"

namespace pav::api {
namespace {

// Twenty-six families. A change to the token flag, protocol number or statuses of one of them may
// need a change to the path sets in the tests as well as to the counts.
const testing::CatalogueRegistration kRegistration{
    PAV_CATALOGUE_FAMILY(AppEndpointConfig),
    PAV_CATALOGUE_FAMILY(AssetBundleVersion),
    PAV_CATALOGUE_FAMILY(BeginPayment),
    PAV_CATALOGUE_FAMILY(CancelPayment),
    PAV_CATALOGUE_FAMILY(CheckMaintenance),
    PAV_CATALOGUE_FAMILY(CheckMicroMaintenance),
    PAV_CATALOGUE_FAMILY(ConfirmDataLinkPassword),
    PAV_CATALOGUE_FAMILY(ConfirmPaymentByAppStoreReceipt),
    PAV_CATALOGUE_FAMILY(ConfirmPaymentByGooglePlayReceipt),
    PAV_CATALOGUE_FAMILY(CreatePrefs),
    PAV_CATALOGUE_FAMILY(ExecDataLinkPassword),
    PAV_CATALOGUE_FAMILY(GetNickname),
    PAV_CATALOGUE_FAMILY(GetPlayer),
    PAV_CATALOGUE_FAMILY(GetPrefs),
    PAV_CATALOGUE_FAMILY(GetPrefsList),
    PAV_CATALOGUE_FAMILY(GetPurchaseFeatureInfo),
    PAV_CATALOGUE_FAMILY(GetRemainingVoucherList),
    PAV_CATALOGUE_FAMILY(GetWalletAll),
    PAV_CATALOGUE_FAMILY(Handshake),
    PAV_CATALOGUE_FAMILY(InitPlayer),
    PAV_CATALOGUE_FAMILY(IssueClientCredential),
    PAV_CATALOGUE_FAMILY(IssueDataLinkPassword),
    PAV_CATALOGUE_FAMILY(LoginByClientCredential),
    PAV_CATALOGUE_FAMILY(SetNickname),
    PAV_CATALOGUE_FAMILY(SetPrefs),
    PAV_CATALOGUE_FAMILY(SkipTutorial),
};

}  // namespace
}  // namespace pav::api
