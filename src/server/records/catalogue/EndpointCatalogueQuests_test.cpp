/*
 * Puts the quest, battle log and social requests into the shared catalogue at program start. The
 * entries are only names with a way to make a request; the requests themselves are built inside
 * each test, after its World exists. The paired start and continue requests of a paged list are
 * separate families, so each must have a path of its own.
 */
#include "server/records/catalogue/EndpointCatalogue.h"

#include "server/records/game/BattleLogEndpoints.h"
#include "server/records/game/QuestEndpoints.h"
#include "server/records/game/SocialEndpoints.h"

namespace pav::api {
namespace {

// Twenty-five families. Nothing refers to this object by name, so the file has to be linked into
// the test program for its entries to count.
const testing::CatalogueRegistration kRegistration{
    PAV_CATALOGUE_FAMILY(CycleExecQuest),
    PAV_CATALOGUE_FAMILY(DeleteSocialFollow),
    PAV_CATALOGUE_FAMILY(EndQuest),
    PAV_CATALOGUE_FAMILY(EntrySocialFollow),
    PAV_CATALOGUE_FAMILY(GetBattleLog),
    PAV_CATALOGUE_FAMILY(GetBattleLogAll),
    PAV_CATALOGUE_FAMILY(GetQuestMastersTeamList),
    PAV_CATALOGUE_FAMILY(GetQuestRecordListSeqContinue),
    PAV_CATALOGUE_FAMILY(GetQuestRecordListSeqStart),
    PAV_CATALOGUE_FAMILY(GetSocialFollowList),
    PAV_CATALOGUE_FAMILY(GetSocialFollowListContinue),
    PAV_CATALOGUE_FAMILY(GetSocialFollowerList),
    PAV_CATALOGUE_FAMILY(GetSocialFollowerListContinue),
    PAV_CATALOGUE_FAMILY(GetSocialRentalUnits),
    PAV_CATALOGUE_FAMILY(GetSocialSharedLogFeed),
    PAV_CATALOGUE_FAMILY(LikeBattleLog),
    PAV_CATALOGUE_FAMILY(PutBattleLog),
    PAV_CATALOGUE_FAMILY(SearchSocialPlayerById),
    PAV_CATALOGUE_FAMILY(SelectRecommendedSocialPlayer),
    PAV_CATALOGUE_FAMILY(SelectRentalUnits),
    PAV_CATALOGUE_FAMILY(ShareBattleLog),
    PAV_CATALOGUE_FAMILY(StartQuest),
    PAV_CATALOGUE_FAMILY(UnshareBattleLog),
    PAV_CATALOGUE_FAMILY(UpdateSocialRentalUnits),
    PAV_CATALOGUE_FAMILY(UpdateSocialUserText),
};

}  // namespace
}  // namespace pav::api
