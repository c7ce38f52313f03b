/*
 * Holds the parts of server answers that a caller reads after a service has filled them. Each
 * class derives from ResponseDataBase, so a service can pass any of them on through a base
 * pointer, and the status and sync data stay in that base. Members wrapped in std::optional keep
 * an absent value apart from an empty one, while plain numbers and flags cannot show whether they
 * were filled. Units and friends are held by shared_ptr and are null until set.
 */
#pragma once

// The response holders that are plain field sets: the services that fill them say from which
// answer member each field comes. Every field starts unset, 0 or false.

#include "foundation/messages/eMessage.h"
#include "server/records/ResourceDeliverResult.h"
#include "server/records/ResourceOrder.h"
#include "server/records/SyncData.h"
#include "server/records/client/ItemRecords.h"
#include "server/records/client/PaymentRecords.h"
#include "server/records/client/ResponseDataBase.h"
#include "server/records/client/player/PlayerUnit.h"
#include "server/records/events/BonusPassVoteRaidRows.h"
#include "server/records/events/SugorokuContext.h"
#include "server/records/game/BattleLogRows.h"
#include "server/records/game/GearRows.h"
#include "server/records/game/QuestRows.h"
#include "server/records/player/PaymentRows.h"
#include "server/records/player/ShopRows.h"
#include "server/records/rewards/cReward.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The client's record of another player, kept by the friends feature.
class Friend;

namespace ServerData {

// ---- start-up and authentication

class AppEndpointConfigResponse : public ResponseDataBase {
 public:
  // Unset and empty text are different states here, so test has_value() before reading.
  std::optional<std::string> gapi_ep;
};

class GetAssetBundleVersionResponse : public ResponseDataBase {
 public:
  std::optional<std::string> ab_version;
};

class CheckMaintenanceResponse : public ResponseDataBase {
 public:
  // Both flags start false, so a holder that was never filled reads the same as an answer that
  // reports no maintenance.
  bool is_maintenance = false;
  bool is_before_download = false;
};

class HandshakeResponse : public ResponseDataBase {
 public:
  std::optional<std::string> token;
};

class IssueClientCredentialResponse : public ResponseDataBase {
 public:
  std::optional<std::string> id;
  std::optional<std::string> pwd;
};

// Has no fields of its own; the type still tells this answer apart from the others, and its status
// is read through the base.
class LoginByClientCredentialResponse : public ResponseDataBase {};

// ---- data link

class ConfirmDataLinkPasswordResponseData : public ResponseDataBase {
 public:
  bool success = false;
  std::optional<std::string> playerCode;
  std::optional<std::string> nickname;
  std::int32_t rank = 0;
  std::int64_t loginAt = 0;  // Unix seconds
  // Set independently of success: nothing in this class ties the two together, so the code that
  // fills it has to keep them consistent.
  std::optional<eMessage> rejectedReason;
};

class IssueDataLinkPasswordResponseData : public ResponseDataBase {};
class ExecDataLinkPasswordResponseData : public ResponseDataBase {};

// ---- quests

class GetQuestsResponseData : public ResponseDataBase {
 public:
  std::optional<std::string> seqToken;
};

class GetQuestMastersTeamListResponseData : public ResponseDataBase {
 public:
  std::optional<std::vector<std::string>> log;
  std::int64_t timesync = 0;
  // An unset list and a list with no entries are different, so check the optional before looping
  // over it.
  std::optional<std::vector<pav::api::QuestTeamLog>> teamLogs;
};

// ---- units, gear, sub-skills and event characters

class GetSubSkillProbabilitiesResponseData : public ResponseDataBase {
 public:
  std::optional<std::string> tableId;
  // Ordered by id and not optional, so an empty map does not tell a missing table from one without
  // rows. Look ids up with find(): operator[] would insert an empty rate text for an unknown id.
  std::map<std::int32_t, std::string> probabilities;  // sub-skill id to rate text
};

class GetSkinAllResponseData : public ResponseDataBase {
 public:
  std::optional<std::vector<pav::api::SkinItem>> skins;
};

class ReinforceUnitResponseData : public ResponseDataBase {
 public:
  // Null until filled, so check it before use. Copies of this holder share the same PlayerUnit,
  // and a change made through one copy is seen through the others.
  std::shared_ptr<PlayerUnit> enforceUnit;  // the unit after level-up or EX-skill enhancement
};

class ReinforceUniqueWeaponResponseData : public ResponseDataBase {
 public:
  std::shared_ptr<PlayerUnit> enforceUnit;
  // Starts false and is separate from the pointer above; a non-null unit does not imply true.
  bool reinforceStatus = false;
};

class ReinforceBomResponseData : public ResponseDataBase {
 public:
  std::shared_ptr<PlayerUnit> enforceBom;
};

class ClassChangeResponseData : public ResponseDataBase {
 public:
  std::shared_ptr<PlayerUnit> rankUpUnit;
};

// These holders add nothing to the base. A field added to one of them needs a default like those
// of its neighbours, because new holders are expected to start unset, 0 or false.
class GetUnitsResponseData : public ResponseDataBase {};
class GetWalletsResponseData : public ResponseDataBase {};
class UpdateSubSkillResponseData : public ResponseDataBase {};
class UpdateAwakingAbilityResponseData : public ResponseDataBase {};
class UpdateUnitLockResponseData : public ResponseDataBase {};
class EquipExSkillResponseData : public ResponseDataBase {};
class SynthesizeSubSkillResponseData : public ResponseDataBase {};

class ConfirmGrowCharaResponseData : public ResponseDataBase {
 public:
  std::optional<std::vector<std::int32_t>> achievedList;
  std::optional<std::vector<pav::api::ResourceOrder>> alternativeList;
};

class ConfirmSealedCharaResponseData : public ResponseDataBase {
 public:
  // Stays 0 when nothing is filled in, whereas event_record can show by itself that it is missing.
  std::int32_t income_pt = 0;
  std::optional<pav::api::SealedCharaEventRecord> event_record;
};

class ModifySealedCharaResponseData : public ResponseDataBase {
 public:
  std::optional<pav::api::SealedCharaEventRecord> event_record;
};

// ---- shop and payment

// The exchange answer carries nothing to fill rewards with, so it stays unset.
class ExchangeShopItemResponseData : public ResponseDataBase {
 public:
  std::optional<std::list<cReward>> rewards;
};

class ConfirmPaymentByAppStoreReceiptResponse : public ResponseDataBase {
 public:
  std::optional<pav::api::PaymentConfirmResult> data;
  // 0 is also the starting value, so it does not prove that an answer arrived; data is the member
  // that can be tested for presence.
  std::int32_t code = 0;  // the number of the answer's code string
};

class ConfirmPaymentByGooglePlayReceiptResponse : public ResponseDataBase {
 public:
  std::optional<pav::api::PaymentConfirmResult> data;
  std::int32_t code = 0;
};

class GetIncompletePaymentResponse : public ResponseDataBase {
 public:
  // Unset differs from an empty list, which is a filled answer with no payment in it.
  std::optional<std::vector<PaymentData>> incompletePayments;
};

// Paid-currency lots with their expiry.
class GetVcrRecordListResponseData : public ResponseDataBase {
 public:
  // Each entry carries both the raw seconds and the optional time. An entry without expiry has no
  // ExpiredTime, so test that before comparing dates.
  std::optional<std::list<ExpiredItem>> expiredItems;
};

class GetSpecialFavorListResponseData : public ResponseDataBase {
 public:
  std::optional<std::vector<pav::api::SpecialFavorData>> specialFavors;
};

// ---- social and battle logs

class FriendSearchResponseData : public ResponseDataBase {
 public:
  // Friend is only forward-declared above, which is enough for a shared_ptr member. Code that
  // looks inside the friend has to include the full definition. Null until filled.
  std::shared_ptr<Friend> friend_;  // "friend" is a keyword here
};

class GetBattleLogAllResponseData : public ResponseDataBase {
 public:
  // Logs and profiles are separate optionals; one can be set while the other is not, so each needs
  // its own check.
  std::optional<std::vector<pav::api::BattleLog>> battleLogs;
  std::optional<std::vector<pav::api::SharedLogProfile>> sharedLogProfs;
};

class GetBattleLogResponseData : public ResponseDataBase {
 public:
  std::optional<std::string> logUrl;
};

class PutBattleLogResponseData : public ResponseDataBase {
 public:
  std::optional<std::string> logFileName;
};

class GetSocialSharedLogFeedResponseData : public ResponseDataBase {
 public:
  std::optional<std::vector<pav::api::BattleLog>> battleLogs;
  std::optional<std::vector<pav::api::SharedLogProfile>> sharedLogProfs;
  std::optional<std::vector<std::string>> listOfLikes;
};

class LikeBattleLogResponseData : public ResponseDataBase {};

// ---- subdue raid, bonus pass and votes

class SubdueRaidResponseData : public ResponseDataBase {
 public:
  // The progress numbers and reward lists pair up by suffix: self, best and everyone. A progress
  // of 0 does not mean its list is set, since the numbers start at 0 and the lists start unset.
  std::int64_t progress_of_self = 0;
  std::int64_t progress_of_best = 0;
  std::int64_t progress_of_everyone = 0;
  std::optional<std::vector<pav::api::ProgressRewardResult>> rewards_of_self;
  std::optional<std::vector<pav::api::ProgressRewardResult>> rewards_of_best;
  std::optional<std::vector<pav::api::ProgressRewardResult>> rewards_of_everyone;
};

class ListBonusPassProgressionsResponseData : public ResponseDataBase {
 public:
  std::optional<std::vector<pav::api::BonusPassProgression>> progressions;
};

class CheckoffBonusPassProgressionResponseData : public ResponseDataBase {};

class GetVotesCampaignResponseData : public ResponseDataBase {
 public:
  // Campaign and record are independent, so the presence of one says nothing about the other.
  std::optional<pav::api::VotesCampaignInfo> campaign_info;
  std::optional<pav::api::VoteRecord> record;
};

class PostVoteResponseData : public ResponseDataBase {
 public:
  std::optional<pav::api::VoteRecord> record;
  // Keeps the full result rows, including their derived deliveries, which a ResultItemData made
  // from the same row would leave out.
  std::optional<std::vector<pav::api::ResourceDeliverResult>> deliver_result_list;
};

class GetVoteRankingResponseData : public ResponseDataBase {
 public:
  std::optional<std::string> ranking_rev;
  std::optional<std::vector<pav::api::VoteRankRecord>> record_list;
};

// ---- board game

class StartSugorokuGameResponseData : public ResponseDataBase {
 public:
  std::optional<std::string> txid;
  std::optional<pav::api::SugorokuContext> context;
  std::optional<pav::api::SugorokuBattleDeck> saved_deck;
  // Starts at 0 while the members above start unset, so use those to tell whether the holder was
  // filled.
  std::int32_t piece_chara_id = 0;
};

class QuerySugorokuSuspendedSessionResponseData : public ResponseDataBase {
 public:
  // Starts at 0, so by itself it cannot distinguish an unfilled holder from an answered 0.
  std::int32_t stage_id = 0;
  std::optional<std::vector<std::int32_t>> stage_list;
};

class ExecSugorokuIngameTurnResponseData : public ResponseDataBase {
 public:
  std::optional<pav::api::SugorokuContext> context;
};

class EndSugorokuIngameBattleResponseData : public ResponseDataBase {
 public:
  std::optional<pav::api::SugorokuContext> context;
  // Kept apart from context, so a reader can have both at once; each is unset until filled and
  // must be checked separately.
  std::optional<pav::api::SugorokuContext> next_stage_context;
};

class EndSugorokuGameResponseData : public ResponseDataBase {
 public:
  // Summaries and rewards are independent optionals; an empty reward list is a different state
  // from an unset one.
  std::optional<std::vector<pav::api::SugorokuMapContext>> map_summaries;
  std::optional<std::vector<pav::api::ResourceDeliverResult>> rewards;
};

class EndSugorokuIngameTurnResponseData : public ResponseDataBase {};
class SelectSugorokuItemInGameResponseData : public ResponseDataBase {};
class SaveSugorokuBattleDeckResponseData : public ResponseDataBase {};

}  // namespace ServerData
