/*
 * Puts the bingo, vote, raid, bonus pass and sugoroku requests into the catalogue that the tests
 * in EndpointCatalogue_test.cpp walk. It holds no tests itself: the one static object hands over
 * its list when it is constructed at program start, and the tests later make each family's request
 * and check its path, kind and statuses.
 */
#include "server/records/catalogue/EndpointCatalogue.h"

#include "server/records/events/BingoRecords.h"
#include "server/records/events/BonusPassVoteRaidEndpoints.h"
#include "server/records/events/SugorokuRecords.h"

namespace pav::api {
namespace {

// Twenty of the 149 families; a family added or dropped here changes the totals those tests
// expect.
const testing::CatalogueRegistration kRegistration{
    PAV_CATALOGUE_FAMILY(CheckoffBonusPassProgression),
    PAV_CATALOGUE_FAMILY(ConfirmSubdueRaidProgress),
    PAV_CATALOGUE_FAMILY(EndSugorokuGame),
    PAV_CATALOGUE_FAMILY(EndSugorokuIngameBattle),
    PAV_CATALOGUE_FAMILY(EndSugorokuIngameTurn),
    PAV_CATALOGUE_FAMILY(ExecSugorokuIngameTurn),
    PAV_CATALOGUE_FAMILY(GetBingoRecordAll),
    PAV_CATALOGUE_FAMILY(GetVoteRanking),
    PAV_CATALOGUE_FAMILY(GetVotesCampaign),
    PAV_CATALOGUE_FAMILY(ListBonusPassProgressions),
    PAV_CATALOGUE_FAMILY(LotteryBingo),
    PAV_CATALOGUE_FAMILY(OpenBingo),
    PAV_CATALOGUE_FAMILY(PostVote),
    PAV_CATALOGUE_FAMILY(QuerySugorokuSuspendedSession),
    PAV_CATALOGUE_FAMILY(ReceiveBonusPassTierReward),
    PAV_CATALOGUE_FAMILY(ReceiveCompleteReward),
    PAV_CATALOGUE_FAMILY(ReceiveLineReward),
    PAV_CATALOGUE_FAMILY(SaveSugorokuBattleDeck),
    PAV_CATALOGUE_FAMILY(SelectSugorokuItemInGame),
    PAV_CATALOGUE_FAMILY(StartSugorokuGame),
};

}  // namespace
}  // namespace pav::api
