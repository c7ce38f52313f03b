/*
 * Puts the shop, mileage, counter, reminder, stamina and farming requests into the shared
 * catalogue at program start. The catalogue tests then treat these families like those of the
 * sibling files, with no knowledge of which file listed them. A family must be listed in just one
 * of the files, since a second entry would claim the same path again and fail the path test.
 */
#include "server/records/catalogue/EndpointCatalogue.h"

#include "server/records/game/FarmingRecords.h"
#include "server/records/player/CounterRecords.h"
#include "server/records/player/MileageRecords.h"
#include "server/records/player/ShopRecords.h"

namespace pav::api {
namespace {

// Twenty-three families. The constant is local to this file, so the sibling files can use the same
// name without a clash.
const testing::CatalogueRegistration kRegistration{
    PAV_CATALOGUE_FAMILY(CheckoffFlaggedReminder),
    PAV_CATALOGUE_FAMILY(CheckoffRevisionedReminder),
    PAV_CATALOGUE_FAMILY(CommitMileageItem),
    PAV_CATALOGUE_FAMILY(ConfirmPutchaseTier),
    PAV_CATALOGUE_FAMILY(ExchangeShopItem),
    PAV_CATALOGUE_FAMILY(ExchangeShopItemByPayment),
    PAV_CATALOGUE_FAMILY(GetFlagList),
    PAV_CATALOGUE_FAMILY(GetLimitCounterListSeqContinue),
    PAV_CATALOGUE_FAMILY(GetLimitCounterListSeqStart),
    PAV_CATALOGUE_FAMILY(GetMileage),
    PAV_CATALOGUE_FAMILY(GetMileageRecordList),
    PAV_CATALOGUE_FAMILY(GetMileageRecordListContinue),
    PAV_CATALOGUE_FAMILY(GetPeriodInfoListSeqContinue),
    PAV_CATALOGUE_FAMILY(GetPeriodInfoListSeqStart),
    PAV_CATALOGUE_FAMILY(GetSpecialFavorList),
    PAV_CATALOGUE_FAMILY(GetVcrRecordList),
    PAV_CATALOGUE_FAMILY(GetVcrRecordListContinue),
    PAV_CATALOGUE_FAMILY(GetVipInfo),
    PAV_CATALOGUE_FAMILY(GetZuvPremiumBenefits),
    PAV_CATALOGUE_FAMILY(RestoreStaminaByCoin),
    PAV_CATALOGUE_FAMILY(RestoreStaminaByItem),
    PAV_CATALOGUE_FAMILY(VisitHome),
    PAV_CATALOGUE_FAMILY(YieldFarmingResources),
};

}  // namespace
}  // namespace pav::api
