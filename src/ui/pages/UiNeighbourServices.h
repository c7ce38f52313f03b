#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "ui/pages/UiIconKey.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

class cMovieLinkData;
// The seen-log of the movie links, kept by the home menus.
class MovieLinkViewLog;

// What the page and input layers ask of the server access, scene, home and battle layers: one set
// of hooks, bound in the service locator by the composition root (or a test), which sets the
// hooks whose layers exist. A hook nobody set gives the neutral answer: no request running, no
// tutorial holding the back key, no current scene (so no menu-state changes), no header texts, no
// sounds. With no set bound (logged) the accessors reach a neutral set.
class UiNeighbourServices {
 public:
  static constexpr const char* kServiceName = "UI neighbour hooks";
  using Unsubscribe = std::function<void()>;

  // True while a server request is in progress.
  static std::function<bool()>& IsConnecting();
  // True while the account metadata is loaded and the out-of-battle tutorial is not finished.
  static std::function<bool()>& IsTutorialHoldingBack();
  // Subscribes to the start of a menu-state change of the current scene; none when there is no
  // current scene (or it has no menu-state manager).
  static std::function<std::optional<Unsubscribe>(std::function<void()>)>& SubscribeStateChangeStart();
  // The `title` of a header text row; none when the row is missing.
  static std::function<std::optional<std::string>(int)>& HeaderTitleText();
  // Plays a sound effect by number.
  static std::function<void(int)>& PlaySe();

  using IconKey = UiIconKey;

  // Opens the detail page of a unit (the bom detail page for a bom) in its view pattern.
  static std::function<void(int unitId, bool isBom)>& OpenUnitDetail();
  // Opens the detail page of an attachable ability's token above the given sorting order.
  static std::function<void(const IconKey&, int sortingOrder)>& OpenNpcDetail();
  // Shows a key on an icon view object; the neutral one writes the icon name on its first label.
  static std::function<void(engine::Ref<engine::GameObject>, const IconKey&)>& SetupIconView();

  // The account's follow count and follow limit.
  static std::function<int()>& FollowCount();
  static std::function<int()>& MaxFollow();
  // Sends a follow / unfollow request for a player code; onAnswer runs when the answer arrived.
  static std::function<void(const std::string&, std::function<void()>)>& ServerAccessFollowFriend();
  static std::function<void(const std::string&, std::function<void()>)>& ServerAccessUnFollowFriend();
  // Shows one player on a friend row; the neutral one writes the player code on its first label.
  static std::function<void(engine::Ref<engine::GameObject>, const std::string&)>& SetupFriendListItem();

  // The name of a unit's skin; none when the skin table has no such row.
  static std::function<std::optional<std::string>(int, int)>& SkinName();
  // The name of a quest; none when there is no such quest.
  static std::function<std::optional<std::string>(int)>& QuestName();
  // How many of an NPC's unlocked stories still carry a reward to receive (0 when unknown).
  static std::function<std::int64_t(int)>& NpcStoryRewardCount();
  // A wallet's value by category and name (0 when there is no such wallet).
  static std::function<std::int64_t(const std::string&, const std::string&)>& WalletValue();

  // The markup parser of the news pages: turns markup into UI objects made from a template label.
  // The neutral one makes one copy of the label showing the text as it is.
  struct MarkupRequest {
    engine::Ref<engine::Text> sourceRichText;
    bool useRichText = true;
    std::string markup;
    std::function<void(std::shared_ptr<engine::Sprite>)> onLocalImageLoaded;
  };
  static std::function<std::vector<engine::Ref<engine::GameObject>>(const MarkupRequest&)>& ParseMarkup();

  // Fills the movie link list view: each row's play button hands its row to onPlay; the view
  // log records which movies the player has seen.
  // The neutral one logs that no list view is set and fills nothing.
  static std::function<void(engine::Ref<engine::GameObject>, std::function<void(const cMovieLinkData&)>,
                            std::shared_ptr<MovieLinkViewLog>)>&
  InitMovieLinkScrollView();

  // The account's pending level rise. CheckLevelup acknowledges it and answers the levels
  // (before, after); the neutral account has no level rise.
  struct LevelRise {
    int beforeLevel = 0;
    int level = 0;
  };
  static std::function<bool()>& IsLevelup();
  static std::function<LevelRise()>& CheckLevelup();
  // The account's maximum stamina, and the rank table's maxima at a level (0 without a row).
  static std::function<int()>& MaxStamina();
  static std::function<int(int)>& MaxStaminaAtLevel();
  static std::function<int(int)>& MaxFollowAtLevel();
  // Restarts the achieved-mission notifications.
  static std::function<void()>& RestartMissionNotification();
  // True when new shop recommendations were recorded; OpenRecomend shows them, then runs the callback.
  static std::function<bool()>& CheckRecomend();
  static std::function<void(std::function<void()>)>& OpenRecomend();

 private:
  template <class Tag, class F>
  friend F& UiNeighbourHook(F neutral);
  // Each hook by its tag, made with its neutral answer on first use.
  std::unordered_map<std::type_index, std::shared_ptr<void>> m_hooks;
};
