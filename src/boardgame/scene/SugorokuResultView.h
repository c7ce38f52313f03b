#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "boardgame/core/cSugorokuContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/screen/SortingOrderController.h"
#include "server/records/ResourceDeliverResult.h"
#include "server/records/client/OtherResponseData.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/pages/WindowCreatePage.h"

// The end of a game: dice thrown, laps, battles won, the piece's unit cheering and the rewards.
class SugorokuResultView : public engine::Cloneable<SugorokuResultView, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Sugoroku/Sugoroku_ResultView.prefab";

  engine::Ref<SortingOrderController> m_orderController;
  engine::Ref<engine::Transform> m_sdRoot;
  engine::Ref<engine::Text> m_dicePlayCount;
  engine::Ref<engine::Text> m_loopCount;
  engine::Ref<engine::Text> m_battleWinCount;
  engine::Ref<cPoolingScroll> m_scroll;
  engine::Vector2 m_iconSize = cIconKeysData::DEFAULT_ICON_SIZE;

  // The result of a game ended outside the board; the next button only closes.
  static std::shared_ptr<CoroutineRunner> Open(int playId,
                                               std::shared_ptr<ServerData::StartSugorokuGameResponseData> startGameData,
                                               std::shared_ptr<ServerData::EndSugorokuGameResponseData> endGameData,
                                               std::optional<int> orderInLayer = std::nullopt);
  // Fills the context from the end answer, then shows it.
  void Setup(cSugorokuContext& context, const ServerData::EndSugorokuGameResponseData* endGameData,
             std::optional<int> orderInLayer, int eventId);
  void Setup(const cSugorokuContext& context, std::optional<int> orderInLayer, int eventId);
  // The sums of the map summaries and the reward records (each followed by its derived ones).
  static void ApplyEndGameData(cSugorokuContext& context, const ServerData::EndSugorokuGameResponseData& endGameData);
  static void AddRewards(std::vector<cRewardDataPtr>& list, const std::vector<pav::api::ResourceDeliverResult>& results);
  void SetupSdUnit(const cSugorokuContext& context);
  void SetupRewardScroll(const cSugorokuContext& context);
  void OnNextButton();
  void SetNextButtonCloseOnly(bool value) { m_isNextButtonCloseOnly = value; }
  bool IsNextButtonCloseOnly() const { return m_isNextButtonCloseOnly; }
  int EventId() const { return m_eventId; }
  const std::vector<cIconKeysDataPtr>& IconData() const { return m_iconData; }

  void OnIconSelect(const cIconKeysDataPtr& icon) { SelectAction(icon); }
  void SelectAction(const cIconKeysDataPtr& icon);
  void OnIconLongSelect(const cIconKeysDataPtr& icon) { SelectAction(icon); }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool m_isNextButtonCloseOnly = false;
  int m_eventId = 0;
  std::vector<cIconKeysDataPtr> m_iconData;
};

// The goal of the first map: the piece's unit and a word before the bonus map.
class SugorokuMapClearView : public engine::Cloneable<SugorokuMapClearView, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Sugoroku/Sugoroku_MapClearView.prefab";

  engine::Ref<engine::Transform> m_sdRoot;
  engine::Ref<engine::Text> m_text;

  void Setup(const cSugorokuContext& context);
  void OnNextButton() { Close(); }

  void OnCloned(const engine::CloneMap& map) override;
};

// The piece's unit under root, hidden until it has come, cheering when it is a skeletal figure.
void SugorokuLoadVictoryUnit(engine::Ref<engine::Transform> root, int charaId, int orderInLayer);
