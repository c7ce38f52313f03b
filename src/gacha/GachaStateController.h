#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "boot/jumps/StateCommandKinds.h"
#include "boot/menustate/WindowStateController.h"
#include "engine/core/Vector2.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "gacha/GachaDrawContext.h"
#include "gacha/cGachaBanner.h"
#include "gacha/cGachaStateData.h"
#include "gacha/rate/cGachaRate.h"
#include "masterdata/gacha/cGachaEnclosureDataTable.h"
#include "server/records/client/GachaResponseData.h"
#include "ui/pages/MotionObject.h"
#include "ui/widgets/standing/StandingPicture.h"

class cGachaStatePageNormal;
struct cGachaStandingPictureData;

// The Gacha menu state: the banner strip of the open groups, the page of one group, and the
// draw road from a draw button to the draw stage and the results. The server decides every
// draw; this controller shows prizes only from its answers and writes nothing to the account.
class GachaStateController : public WindowStateController {
 public:
  using StateCmd = GachaStateCmd;
  static constexpr const char* BannerPathFormat = "GachaEnclosure/GachaEnclosure_{0}/Banner.prefab";
  static constexpr const char* ConfirmPath = "UI/Gacha/Gacha_Confirm.prefab";
  static constexpr const char* ActionPath = "UI/Gacha/Gacha_Action.prefab";
  static constexpr const char* RatePath = "UI/Gacha/Gacha_ProvisionRate.prefab";
  static constexpr int PageHierarchy = 10;

  void ActSetActiveUI(bool set) override;
  void ActSubFunction(const WindowStateManager::Cmd& subString) override;

  void ShowGachaEnclosure(const std::string& gachaId);
  void ShowGachaEnclosure(int index);
  engine::Routine ExecShowGachaEnclosure(std::string gachaId);

  void DrawGacha(const cGachaEnclosureData& gacha, int64_t batchNum, int bgmId);
  bool ValidateTerm(const cGachaEnclosureData& gacha);
  void ShowGachaConfirm(const cGachaEnclosureData& gacha, int64_t batchNum, std::function<void()> onDecideAction);
  void GachaAction(const cGachaEnclosureData& gacha, const ServerData::DrawGachaResponseData& answer,
                   std::shared_ptr<GachaDrawContext> context);
  static std::vector<std::shared_ptr<cGachaStateData::Data>> GetMainPrizes(const ServerData::ItemDataList& prizes,
                                                                           std::map<int, int>& awakening) {
    return GachaDrawContext::GetMainPrizes(prizes, awakening);
  }
  void StartGachaAction(std::shared_ptr<cGachaStateData> data, int bgmId, std::function<void(int64_t)> onRedrawAction,
                        std::function<void()> onCloseAction, bool isPickup,
                        std::optional<GachaStampCardState> prevStampCardState);
  void ShowGachaDetail(const cGachaEnclosureDataGroup& group);
  engine::Routine RequestGachaProbabilities(std::string gachaId);
  // One rate answer as the window shows it: the rows of the gacha's prize table the answer rates,
  // units and other prizes apart, grouped by rarity in order of first appearance.
  static std::shared_ptr<cGachaRate::GachaRateData> ConvertToGachaRateData(
      const cGachaEnclosureData& gacha, const ServerData::GetGachaProbabilitiesResponseData& answer);
  void ShowGachaUnitDetail(const cGachaEnclosureDataGroup& group);
  void OnOpenGachaHistory();

  // The draws one execution gives, never more than the button offered: what the dialog shows.
  static int64_t ExecutionDraws(const cGachaEnclosureData& gacha, int64_t batchNum);
  // The group's gacha with the most draws, then the highest priority, then group order.
  static const cGachaEnclosureData* MainGacha(const cGachaEnclosureDataGroup& group);
  // The candidates of the banner strip, sorted; and the key to show for a command's key.
  static std::vector<const cGachaEnclosureDataGroup*> CandidateGroups();
  static std::string ChooseGroupKey(const std::vector<const cGachaEnclosureDataGroup*>& candidates,
                                    const std::string& requested);

  // Set on the screen template.
  engine::Ref<cToggleButtonGroup> m_toggleButtons;
  std::vector<engine::Ref<MotionObject>> m_motionObjects;
  engine::Ref<StandingPicture> m_standingPicture;

  // What the screen and tests read.
  const std::vector<std::pair<std::string, engine::Ref<cGachaBanner>>>& Banners() const { return m_banner; }
  const std::shared_ptr<cGachaStateData>& StateData() const { return m_gachaStateData; }
  bool IsDrawLocked() const { return m_isGachaOutsideRangeBackButton; }
  void SetDrawLock(bool locked) { m_isGachaOutsideRangeBackButton = locked; }
  engine::Ref<cGachaStatePageNormal> GroupPage() const { return m_groupPage; }

 protected:
  engine::Routine ActLoadingResources() override;
  engine::Routine ActLoadingEnd() override;

 private:
  static engine::Routine DrawRoad(engine::Ref<GachaStateController> self, std::string gachaId, int64_t batchNum, int bgmId);
  static engine::Routine PaidDraw(engine::Ref<GachaStateController> self, std::string gachaId,
                                  std::shared_ptr<GachaDrawContext> context);
  static engine::Routine ConfirmedDraw(engine::Ref<GachaStateController> self, std::string gachaId,
                                       std::shared_ptr<GachaDrawContext> context);
  void OnDrawAnswered(const std::string& gachaId, const ServerData::DrawGachaResponseData& answer,
                      std::shared_ptr<GachaDrawContext> context);
  void OpenActionPage(std::shared_ptr<cGachaStateData> data, int bgmId, std::function<void(int64_t)> onRedrawAction,
                      std::function<void()> onCloseAction, bool isPickup);
  void AddBanner(const cGachaEnclosureDataGroup& group, int siblingIndex, const std::string& shownKey);
  void SetupStandingPicture(const cGachaStandingPictureData* data, const std::string& key);
  void CreateStandingPicture(int resourceId, const cGachaStandingPictureData& data);
  void RemoveStandingCharacter();
  static void SetInputCover(bool on);

  std::vector<std::pair<std::string, engine::Ref<cGachaBanner>>> m_banner;
  std::shared_ptr<cGachaStateData> m_gachaStateData;
  bool m_isGachaOutsideRangeBackButton = false;
  std::optional<engine::Vector2> m_defaultStandingPictureSize;
  engine::Ref<cGachaStatePageNormal> m_groupPage;
  std::vector<std::string> m_bannersThisPass;
  int m_bannerPass = 0;
};
