/*
 * Declares the window that shows one support unit, either an owned one that can be raised or plain
 * unit data for viewing. Callers start with one of the static Open functions; both setups and the
 * stepping go through SetPlayerData, which refreshes the panel and an open dialog. Icon data and
 * player data are kept side by side: the first supplies the id for requests and stepping, the
 * second the values on show. Server requests and dialog loading are virtual, so a subclass can
 * replace them and keep the rest of the flow.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/messages/eMessage.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "ui/pages/WindowCreatePage.h"
#include "unit/support/BomSkillDialog.h"
#include "unit/support/BomStatusView.h"

class cIconKeysData;
class cIconKeysDataUnit;
class PlayerData;
class StandingPicture;
namespace ServerData {
class PlayerUnit;
}

// The full-screen window of one support unit: its picture and status, stepping through the list
// it was opened from and, for an owned support unit, raising its skill and passive skill.
class HomeWindowPageBomDetail : public engine::Cloneable<HomeWindowPageBomDetail, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Unit/Bom_Detail.prefab";
  // Shared by CreateStandPicture and SetupEmote, so both draw the character at the same order.
  static constexpr int StandingPictureOrder = 1200;

  // None stands for no dialog and is not a kind to raise: ExecRein and SendReinforce treat
  // whatever is not Skill as Ability.
  enum class eBomUpgradeWindow : int { None = 0, Skill = 1, Ability = 2 };
  using ShiftFunction = std::function<std::shared_ptr<cIconKeysDataUnit>(const std::shared_ptr<cIconKeysDataUnit>&, int)>;
  using Callback = std::function<void(engine::Ref<HomeWindowPageBomDetail>)>;
  // The answer's support unit; called on success only.
  using Answer = std::function<void(std::shared_ptr<ServerData::PlayerUnit>)>;

  // These references are public because the template registration forms member pointers to them.
  // The window tests those it uses for null, so a template may leave them out.
  engine::Ref<engine::GameObject> m_uiRoot;
  engine::Ref<engine::GameObject> m_showButton;
  engine::Ref<engine::GameObject> m_shiftButtons;
  engine::Ref<StandingPicture> m_unitStandingPicture;
  engine::Ref<BomStatusView> m_bomStatusView;
  engine::Ref<engine::GameObject> m_botButtonRoot;
  engine::Ref<engine::CanvasGroup> m_skillDialogCanvasGroup;
  engine::Ref<engine::PlayableDirector> m_SkillLevelupEffect;
  engine::Ref<engine::PlayableDirector> m_abilityLevelupEffect;
  engine::Ref<ToastFastObject> m_fastToast;

  // Possessed mode, for the support unit of that inventory id.
  static std::shared_ptr<CoroutineRunner> Open(int registIndex, ShiftFunction getShiftFunction, Callback callback,
                                               bool ignoreIfExists = false, bool ignoreIfExistsOpen = false);
  // Picture mode: any support unit's data, view only.
  static std::shared_ptr<CoroutineRunner> Open(std::shared_ptr<PlayerData> playerData, ShiftFunction getShiftFunction,
                                               bool ignoreIfExists, bool ignoreIfExistsOpen,
                                               std::optional<int> headerCustomId = std::nullopt,
                                               std::optional<std::string> helpId = std::nullopt);

  void SetupUnitDetail(int registIndex, ShiftFunction getShiftFunction);
  void SetupPicture(std::shared_ptr<PlayerData> playerData, ShiftFunction getShiftFunction);
  void SetPlayerData(std::shared_ptr<PlayerData> data);
  void OnShiftButton(int shift);
  void ExecReinExSkill();
  void ExecReinPassiveSkill();
  void SetupEmote();
  void ExecLevelUp(const std::vector<std::pair<std::shared_ptr<cIconKeysData>, int64_t>>& items);
  bool UpdateUnitExp(int64_t exp);
  void SetStatusDialog(std::shared_ptr<PlayerData> playerData);

  const std::shared_ptr<cIconKeysDataUnit>& IconData() const { return m_iconType; }
  const std::shared_ptr<PlayerData>& BasePlayerData() const { return m_basePlayerData; }
  engine::Ref<BomReinforceDialogBase> CurrentUpgradeWindow() const { return m_currentBomUpgradeWindow; }
  // Goes by the reference first, so the answer is None without a dialog even if m_currentKind
  // still holds an earlier kind.
  eBomUpgradeWindow CurrentUpgradeWindowKind() const {
    return m_currentBomUpgradeWindow != nullptr ? m_currentKind : eBomUpgradeWindow::None;
  }
  // Null until a raise has succeeded; after that it keeps the latest routine, running or finished.
  const std::shared_ptr<CoroutineRunner>& LevelUpToast() const { return m_levelUpToast; }

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Start() override;
  // The server requests, overridden by tests.
  virtual void SendReinforce(eBomUpgradeWindow kind, int bomId, Answer onSuccess);
  virtual void SendLevelUp(int bomId, std::vector<std::pair<std::string, int64_t>> materials, Answer onSuccess);
  // Loads the dialog's template (the load, or none when it could not start); tests hand one over.
  virtual std::shared_ptr<CoroutineRunner> CreateDialog(eBomUpgradeWindow kind,
                                                        std::function<void(engine::Ref<BomReinforceDialogBase>)> ready);

 private:
  // Each call adds the functions that hide and show the scene's UI again, so a window should go
  // through one setup only.
  void Init(ShiftFunction getShiftFunction);
  void OpenUnder();
  void CreateStandPicture();
  void ExecRein(eBomUpgradeWindow kind);
  void OnDialogCreated(eBomUpgradeWindow kind, engine::Ref<BomReinforceDialogBase> dialog);
  void OnReinforced(eBomUpgradeWindow kind, std::shared_ptr<ServerData::PlayerUnit> record);
  void UpdateUpgradeWindow();
  void PlayToast(eMessage key);
  static engine::Routine LevelUpToastRoutine(engine::Ref<HomeWindowPageBomDetail> self,
                                             engine::Ref<engine::PlayableDirector> effect,
                                             std::shared_ptr<ServerData::PlayerUnit> record);

  // Its id is an inventory id for an owned unit and a card id in picture mode or after a step to
  // an unowned card.
  std::shared_ptr<cIconKeysDataUnit> m_iconType;
  // Null until the first valid data arrives, and never set back to null afterwards, because
  // SetPlayerData is its only writer.
  std::shared_ptr<PlayerData> m_basePlayerData;
  ShiftFunction m_getShiftFunction;
  // Set together with m_currentKind, and cleared with it by the finish function of that same
  // dialog.
  engine::Ref<BomReinforceDialogBase> m_currentBomUpgradeWindow;
  eBomUpgradeWindow m_currentKind = eBomUpgradeWindow::None;
  // Kept so that ExecRein can ignore further presses while a dialog is still loading.
  std::shared_ptr<CoroutineRunner> m_dialogLoad;
  std::shared_ptr<CoroutineRunner> m_levelUpToast;
};
