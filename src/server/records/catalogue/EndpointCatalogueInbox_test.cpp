#include "server/records/catalogue/EndpointCatalogue.h"

#include "server/records/game/GachaEndpoints.h"
#include "server/records/player/InboxRecords.h"
#include "server/records/player/StoryMissionRecords.h"

namespace pav::api {
namespace {

// The debug post has no concrete record in the client; the test makes one to read its description.
class TestOnlyPostDebugInboxMessageRequest : public PostDebugInboxMessageRequest {
 public:
  // The base wants a body, so an empty one is passed and the class can be made without arguments.
  TestOnlyPostDebugInboxMessageRequest() : PostDebugInboxMessageRequest(PostDebugInboxMessageRequestBody{}) {}

 protected:
  // Does nothing, since the catalogue tests read only the request's description and no answer is
  // processed.
  void _ProcessResponse() override {}
};

// The first entry is written out because its class name carries the TestOnly prefix, while the
// family name shown in failures should not. Twenty-four families in all.
const testing::CatalogueRegistration kRegistration{
    testing::CatalogueFamily{"PostDebugInboxMessage", &testing::MakeWithZeroValues<TestOnlyPostDebugInboxMessageRequest>},
    PAV_CATALOGUE_FAMILY(DrawGacha),
    PAV_CATALOGUE_FAMILY(DrawGachaByPayment),
    PAV_CATALOGUE_FAMILY(GetBoxGachaRecordList),
    PAV_CATALOGUE_FAMILY(GetGachaHistory),
    PAV_CATALOGUE_FAMILY(GetGachaList),
    PAV_CATALOGUE_FAMILY(GetGachaProbabilities),
    PAV_CATALOGUE_FAMILY(GetGachaStampRecordList),
    PAV_CATALOGUE_FAMILY(GetInboxArchiveListSeqContinue),
    PAV_CATALOGUE_FAMILY(GetInboxArchiveListSeqStart),
    PAV_CATALOGUE_FAMILY(GetInboxListSeqContinue),
    PAV_CATALOGUE_FAMILY(GetInboxListSeqStart),
    PAV_CATALOGUE_FAMILY(GetLoginBonus),
    PAV_CATALOGUE_FAMILY(GetMissionRecordListInCategory),
    PAV_CATALOGUE_FAMILY(GetNewsList),
    PAV_CATALOGUE_FAMILY(GetNewsListContinue),
    PAV_CATALOGUE_FAMILY(GetStoryList),
    PAV_CATALOGUE_FAMILY(GetStoryListContinue),
    PAV_CATALOGUE_FAMILY(ListLoginBonusSheets),
    PAV_CATALOGUE_FAMILY(OpenInboxMessage),
    PAV_CATALOGUE_FAMILY(OpenInboxMultiMessage),
    PAV_CATALOGUE_FAMILY(OpenLootBox),
    PAV_CATALOGUE_FAMILY(ReadStory),
    PAV_CATALOGUE_FAMILY(ReceiveMissionReward),
};

}  // namespace
}  // namespace pav::api
