/*
 * Answers the home entry flows from the account's popular-vote state and opens the announcement
 * and ranking popups for them. The vote methods fetch the state anew on every call, so they follow
 * an account loaded later and fall back to neutral values until then.
 */
#include "feeds/FeedsHomeNeighbours.h"

#include <memory>

#include "account/mirror/UserData.h"
#include "engine/core/Debug.h"
#include "feeds/announce/WindowAnnounceImagePopup.h"
#include "feeds/vote/PopularVoteView.h"

namespace {

// None before the account is loaded; the flows then see no revision and pass on.
PopularVoteState* FeedsHomeVoteState() {
  const auto& user = UserData::Instance();
  return user != nullptr ? &user->PopularVoteState : nullptr;
}

}  // namespace

engine::Routine FeedsHomeNeighbours::OpenNewAnnounceImages() {
  // Held by shared_ptr so that it lives across the popup's suspensions, since OpenNew writes the
  // seen ids into it after the close.
  auto viewLog = std::make_shared<AnnounceImageViewLog>(AnnounceImageViewLog::Load());
  engine::Routine popup = WindowAnnounceImagePopup::OpenNew(viewLog);
  co_yield std::move(popup);
}

std::optional<std::string> FeedsHomeNeighbours::CurrentRankingRev() const {
  const PopularVoteState* state = FeedsHomeVoteState();
  return state != nullptr ? state->CurrentRankingRev : std::nullopt;
}

std::optional<std::string> FeedsHomeNeighbours::RankingRev() const {
  const PopularVoteState* state = FeedsHomeVoteState();
  return state != nullptr ? state->RankingRev() : std::nullopt;
}

void FeedsHomeNeighbours::SaveRankingRev(const std::string& rev) {
  // Without a loaded account the revision is dropped, not kept for later.
  if (PopularVoteState* state = FeedsHomeVoteState()) state->SetRankingRev(rev);
}

int FeedsHomeNeighbours::CampaignId() const {
  const PopularVoteState* state = FeedsHomeVoteState();
  // 0 stands for having no account state here, as it does for the round number.
  return state != nullptr ? state->CampaignId : 0;
}

int FeedsHomeNeighbours::RoundNo() const {
  const PopularVoteState* state = FeedsHomeVoteState();
  return state != nullptr ? state->RoundNo : 0;
}

std::vector<pav::api::VoteRankRecord> FeedsHomeNeighbours::RankingRecordList() const {
  const PopularVoteState* state = FeedsHomeVoteState();
  return state != nullptr ? state->RankingRecords() : std::vector<pav::api::VoteRankRecord>{};
}

void FeedsHomeNeighbours::OpenRankingView(const std::vector<pav::api::VoteRankRecord>& records,
                                          std::function<void()> onClosed) {
  // Called once: a view that cannot be made still lets the flow go on.
  auto closed = std::make_shared<std::function<void()>>(std::move(onClosed));
  auto once = [closed] {
    // The callback is moved out and cleared before it runs, so a repeated or nested call finds
    // nothing to run.
    std::function<void()> run = std::move(*closed);
    *closed = nullptr;
    if (run) run();
  };
  auto opening = PopularVoteRankingView::Open(records, once);
  if (opening == nullptr) {
    engine::Debug::LogError("popular vote: the ranking view cannot be opened");
    // The view may hold a copy of this function too; both copies share one stored callback, so
    // onClosed still runs at most once.
    once();
  }
}
