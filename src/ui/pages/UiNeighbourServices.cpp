/*
 * Gives the page and input layers replaceable functions, each with a harmless answer until someone
 * sets it. Every accessor passes a tag type and a neutral function to UiNeighbourHook, which
 * returns a reference to the slot for that tag. The same accessor therefore serves both sides:
 * assigning to PlaySe() installs a hook, while PlaySe()(3) calls it. The slots live in the set
 * bound in the service locator, or in a shared fallback set when none is bound.
 */
#include "ui/pages/UiNeighbourServices.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Text.h"
#include "foundation/core/ServiceLocator.h"

// One hook of the bound set (or of the neutral set when none is bound).
template <class Tag, class F>
F& UiNeighbourHook(F neutral) {
  // Looked up on each call, so a newly bound set takes effect at the next accessor call. A
  // reference kept from an earlier call still points into the earlier set, and is valid only as
  // long as that set lives.
  std::shared_ptr<UiNeighbourServices> bound = ServiceLocator::Find<UiNeighbourServices>();
  // The fallback outlives this call, so the returned reference does too. Hooks assigned while no
  // set is bound land here and are not carried over to a set bound later.
  UiNeighbourServices& hooks = bound != nullptr ? *bound : engine::ResettableStatic<UiNeighbourServices>();
  std::shared_ptr<void>& entry = hooks.m_hooks[std::type_index(typeid(Tag))];
  // Only the first use of a tag stores its neutral function; afterwards the argument is dropped
  // and an assigned hook stays. Assigning an empty function does not bring the neutral one back:
  // the entry is still non-null, and calling the empty function throws std::bad_function_call.
  if (entry == nullptr) entry = std::make_shared<F>(std::move(neutral));
  // The map has forgotten the type, so this cast is right only while a tag is used with one F.
  // Here each tag appears in a single accessor, which fixes its F.
  return *static_cast<F*>(entry.get());
}

namespace {

// The tags carry no data; their type identity is the map key. The signature could not serve as the
// key, since IsConnecting, IsTutorialHoldingBack, IsLevelup and CheckRecomend all use
// std::function<bool()> and would share one slot. A new hook needs a tag of its own.
struct ConnectingTag {};
struct TutorialTag {};
struct StateTag {};
struct HeaderTag {};
struct SeTag {};
struct IconTag {};
struct FollowCountTag {};
struct MaxFollowTag {};
struct FollowTag {};
struct UnFollowTag {};
struct FriendRowTag {};
struct SkinTag {};
struct QuestTag {};
struct NpcStoryRewardTag {};
struct WalletTag {};
struct MarkupTag {};
struct UnitDetailTag {};
struct NpcDetailTag {};
struct MovieListTag {};
struct LevelupTag {};
struct CheckLevelupTag {};
struct MaxStaminaTag {};
struct MaxStaminaAtTag {};
struct MaxFollowAtTag {};
struct MissionTag {};
struct RecomendTag {};
struct OpenRecomendTag {};

// Shared by the neutral icon view and friend row; a null object or one without a label is left
// alone.
void WriteFirstLabel(const engine::Ref<engine::GameObject>& obj, const std::string& text) {
  if (obj == nullptr) return;
  if (auto label = obj->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
}

}  // namespace

std::function<bool()>& UiNeighbourServices::IsConnecting() {
  return UiNeighbourHook<ConnectingTag, std::function<bool()>>([] { return false; });
}

std::function<bool()>& UiNeighbourServices::IsTutorialHoldingBack() {
  return UiNeighbourHook<TutorialTag, std::function<bool()>>([] { return false; });
}

std::function<std::optional<UiNeighbourServices::Unsubscribe>(std::function<void()>)>&
UiNeighbourServices::SubscribeStateChangeStart() {
  using F = std::function<std::optional<Unsubscribe>(std::function<void()>)>;
  // No value tells the caller that nothing was subscribed, so there is no unsubscribe function to
  // keep or call.
  return UiNeighbourHook<StateTag, F>([](std::function<void()>) -> std::optional<Unsubscribe> { return std::nullopt; });
}

std::function<std::optional<std::string>(int)>& UiNeighbourServices::HeaderTitleText() {
  using F = std::function<std::optional<std::string>(int)>;
  // No value means a missing row, which a caller can tell apart from a row whose title is empty.
  return UiNeighbourHook<HeaderTag, F>([](int) -> std::optional<std::string> { return std::nullopt; });
}

std::function<void(int)>& UiNeighbourServices::PlaySe() {
  return UiNeighbourHook<SeTag, std::function<void(int)>>([](int) {});
}

std::function<void(engine::Ref<engine::GameObject>, const UiNeighbourServices::IconKey&)>&
UiNeighbourServices::SetupIconView() {
  using F = std::function<void(engine::Ref<engine::GameObject>, const IconKey&)>;
  return UiNeighbourHook<IconTag, F>(
      [](engine::Ref<engine::GameObject> obj, const IconKey& key) { WriteFirstLabel(obj, key.GetIconName()); });
}

std::function<int()>& UiNeighbourServices::FollowCount() {
  // Together with the neutral limit of 0, a caller testing count < limit gets 0 < 0, which is
  // false, so no follow slot appears free.
  return UiNeighbourHook<FollowCountTag, std::function<int()>>([] { return 0; });
}

std::function<int()>& UiNeighbourServices::MaxFollow() {
  return UiNeighbourHook<MaxFollowTag, std::function<int()>>([] { return 0; });
}

std::function<void(const std::string&, std::function<void()>)>& UiNeighbourServices::ServerAccessFollowFriend() {
  using F = std::function<void(const std::string&, std::function<void()>)>;
  // The neutral request logs an error and drops the callback, so code that continues only in
  // onAnswer does not continue. Unfollow requests behave the same way.
  return UiNeighbourHook<FollowTag, F>([](const std::string&, std::function<void()>) {
    engine::Debug::LogError("no server access is set for follow requests");
  });
}

std::function<void(const std::string&, std::function<void()>)>& UiNeighbourServices::ServerAccessUnFollowFriend() {
  using F = std::function<void(const std::string&, std::function<void()>)>;
  return UiNeighbourHook<UnFollowTag, F>([](const std::string&, std::function<void()>) {
    engine::Debug::LogError("no server access is set for unfollow requests");
  });
}

std::function<void(engine::Ref<engine::GameObject>, const std::string&)>& UiNeighbourServices::SetupFriendListItem() {
  using F = std::function<void(engine::Ref<engine::GameObject>, const std::string&)>;
  // The helper is passed directly because its parameters fit the hook's signature: the row object
  // and the player code to write.
  return UiNeighbourHook<FriendRowTag, F>(WriteFirstLabel);
}

std::function<std::optional<std::string>(int, int)>& UiNeighbourServices::SkinName() {
  using F = std::function<std::optional<std::string>(int, int)>;
  return UiNeighbourHook<SkinTag, F>([](int, int) -> std::optional<std::string> { return std::nullopt; });
}

std::function<std::optional<std::string>(int)>& UiNeighbourServices::QuestName() {
  using F = std::function<std::optional<std::string>(int)>;
  return UiNeighbourHook<QuestTag, F>([](int) -> std::optional<std::string> { return std::nullopt; });
}

std::function<std::int64_t(int)>& UiNeighbourServices::NpcStoryRewardCount() {
  using F = std::function<std::int64_t(int)>;
  return UiNeighbourHook<NpcStoryRewardTag, F>([](int) -> std::int64_t { return 0; });
}

std::function<std::int64_t(const std::string&, const std::string&)>& UiNeighbourServices::WalletValue() {
  using F = std::function<std::int64_t(const std::string&, const std::string&)>;
  return UiNeighbourHook<WalletTag, F>([](const std::string&, const std::string&) -> std::int64_t { return 0; });
}

std::function<std::vector<engine::Ref<engine::GameObject>>(const UiNeighbourServices::MarkupRequest&)>&
UiNeighbourServices::ParseMarkup() {
  using F = std::function<std::vector<engine::Ref<engine::GameObject>>(const MarkupRequest&)>;
  return UiNeighbourHook<MarkupTag, F>([](const MarkupRequest& request) {
    std::vector<engine::Ref<engine::GameObject>> out;
    // Without a source label there is nothing to copy, so the caller gets an empty list and must
    // not count on a first element.
    if (request.sourceRichText == nullptr) {
      engine::Debug::LogError("markup parser: no source label");
      return out;
    }
    auto copy = engine::Instantiate(engine::Ref<engine::GameObject>(request.sourceRichText->gameObject()));
    if (copy == nullptr) return out;
    // The template label may itself be inactive, so the copy is switched on explicitly; the
    // template is left as it was.
    copy->SetActive(true);
    // The markup goes in unparsed. This neutral version ignores useRichText and does not call
    // onLocalImageLoaded, and its result holds at most one object.
    if (auto label = copy->GetComponent<engine::Text>()) label->SetText(request.markup);
    out.push_back(copy);
    return out;
  });
}

std::function<void(engine::Ref<engine::GameObject>, std::function<void(const cMovieLinkData&)>,
                   std::shared_ptr<MovieLinkViewLog>)>&
UiNeighbourServices::InitMovieLinkScrollView() {
  using F = std::function<void(engine::Ref<engine::GameObject>, std::function<void(const cMovieLinkData&)>,
                               std::shared_ptr<MovieLinkViewLog>)>;
  // The play callback is dropped along with the view log, so no row can start a movie until a real
  // list view is set.
  return UiNeighbourHook<MovieListTag, F>(
      [](engine::Ref<engine::GameObject>, std::function<void(const cMovieLinkData&)>, std::shared_ptr<MovieLinkViewLog>) {
        engine::Debug::LogError("no movie link list view is set");
      });
}

std::function<bool()>& UiNeighbourServices::IsLevelup() {
  return UiNeighbourHook<LevelupTag, std::function<bool()>>([] { return false; });
}

std::function<UiNeighbourServices::LevelRise()>& UiNeighbourServices::CheckLevelup() {
  // Both levels are 0, a rise of nothing, which agrees with the neutral IsLevelup answering false.
  return UiNeighbourHook<CheckLevelupTag, std::function<LevelRise()>>([] { return LevelRise{}; });
}

std::function<int()>& UiNeighbourServices::MaxStamina() {
  return UiNeighbourHook<MaxStaminaTag, std::function<int()>>([] { return 0; });
}

std::function<int(int)>& UiNeighbourServices::MaxStaminaAtLevel() {
  // The level is ignored: 0 is also the answer for a level without a row, so callers already have
  // to cope with it.
  return UiNeighbourHook<MaxStaminaAtTag, std::function<int(int)>>([](int) { return 0; });
}

std::function<int(int)>& UiNeighbourServices::MaxFollowAtLevel() {
  return UiNeighbourHook<MaxFollowAtTag, std::function<int(int)>>([](int) { return 0; });
}

std::function<void()>& UiNeighbourServices::RestartMissionNotification() {
  return UiNeighbourHook<MissionTag, std::function<void()>>([] {});
}

std::function<bool()>& UiNeighbourServices::CheckRecomend() {
  return UiNeighbourHook<RecomendTag, std::function<bool()>>([] { return false; });
}

std::function<void(std::function<void()>)>& UiNeighbourServices::OpenRecomend() {
  using F = std::function<void(std::function<void()>)>;
  return UiNeighbourHook<OpenRecomendTag, F>([](std::function<void()> callback) {
    // With nothing to show, the callback runs at once, so a sequence that continues from it is not
    // held up. The test is needed because calling an empty std::function throws.
    if (callback) callback();
  });
}

std::function<void(int, bool)>& UiNeighbourServices::OpenUnitDetail() {
  // Only logs, so a press on a unit icon leaves the current page as it is; the NPC detail hook
  // does likewise.
  return UiNeighbourHook<UnitDetailTag, std::function<void(int, bool)>>(
      [](int, bool) { engine::Debug::LogError("no unit detail page is set"); });
}

std::function<void(const UiNeighbourServices::IconKey&, int)>& UiNeighbourServices::OpenNpcDetail() {
  using F = std::function<void(const IconKey&, int)>;
  return UiNeighbourHook<NpcDetailTag, F>([](const IconKey&, int) { engine::Debug::LogError("no npc detail page is set"); });
}
