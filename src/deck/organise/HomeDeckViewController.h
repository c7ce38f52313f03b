#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/units/decks/DeckData.h"
#include "deck/copy/DeckTeamCopy.h"
#include "deck/organise/DeckName.h"
#include "deck/organise/DeckUnitSlot.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "home/states/cDeckViewStateData.h"
#include "masterdata/quest/QuestData.h"
#include "quest/detail/IQuestSortieDeckView.h"
#include "ui/scroll/ExpandButton.h"

// The deck organisation screen: one numbered deck as unit slots, a support-unit slot and a
// rental slot, with deck tabs, rename, reset, EX-skill and auto-skill changes and the pick
// pages. Every change goes to the server as the whole deck, edited on a copy; the account
// mirror takes the copy only when the server accepted it.
class PlayerData;
class cIconBase;
class cIconKeysDataUnit;

class HomeDeckViewController : public engine::Cloneable<HomeDeckViewController, IQuestSortieDeckView> {
 public:
  enum class InteractionType : int {
    UnitSelect = 0,
    UnitLongSelect = 1,
    ToggleAutoSkill = 2,
    ChangeSkill = 3,
    EmptySelect = 4,
    Paste = 5,
    Bundle = 6,
    AutoSelect = 7,
  };

  // One deck tab: its label (markup-escaped deck name), whether its tab page is shown, and its
  // copy of the tab template when the screen has one.
  struct Tab {
    std::string text;
    bool shown = false;
    engine::Ref<DeckName> widget;
  };

  // The support unit's or the rental unit's slot.
  struct DeckSlot {
    engine::Ref<cIconBase> Icon;
    engine::Ref<engine::GameObject> Empty;
    engine::Ref<ExSkillChangeButton> SkillChangeButton;
    engine::Ref<::AutoSkillToggleButton> AutoSkillToggleButton;
  };

  // What one unit slot shows.
  struct ShownSlot {
    int invId = 0;
    int skillIndex = 0;
    bool autoSkill = true;
    bool autoSkillToggleable = false;
  };

  // The slot widgets of the template, in slot order; may be fewer than the slots shown.
  std::vector<engine::Ref<DeckUnitSlot>> m_slotWidgets;
  // The template's parts; every one may be absent.
  DeckSlot m_friend;
  DeckSlot m_bom;
  engine::Ref<DeckName> m_tabOrigin;
  engine::Ref<cToggleButtonGroup> m_toggleGroup;
  engine::Ref<engine::Button> m_resetButton;
  engine::Ref<engine::Button> m_copyButton;
  engine::Ref<engine::Button> m_cancelButton;
  engine::Ref<ExpandComponent::ExpandButton> m_pasteButton;
  engine::Ref<ExpandComponent::ExpandButton> m_bundleButton;
  engine::Ref<ExpandComponent::ExpandButton> m_autoSelectButton;
  engine::Ref<engine::Text> m_bomName;
  engine::Ref<engine::Text> m_bomAbilityName;
  engine::Ref<engine::Text> m_bomAbilityDesc;
  engine::Ref<engine::Text> m_bomAbilityLevel;
  engine::Ref<engine::GameObject> m_bomAbilityLevelRoot;
  engine::Ref<ToastFastObject> m_toast;
  engine::Ref<engine::GameObject> m_onButton;
  engine::Ref<engine::GameObject> m_offButton;

  static constexpr const char* UnitSelectPath = "UI/Unit/Unit_DeckSelectUnit.prefab";
  static constexpr const char* UnitSelectMultPath = "UI/Unit/Unit_DeckSelectUnitMult.prefab";
  static constexpr const char* BomSelectPath = "UI/Unit/Unit_DeckSelectBom.prefab";
  static constexpr const char* RentalSelectPath = "UI/Unit/Unit_DeckSelectRentalUnit.prefab";
  static constexpr const char* InputDeckNamePath = "UI/DeckView/DeckView_InputDeckName.prefab";
  static constexpr const char* AttachAbilityPath = "UI/Unit/Unit_Detail_AttachAbility.prefab";
  static constexpr const char* UnitDetailPath = "UI/Unit/Unit_Detail_Rework.prefab";
  static constexpr const char* BomDetailPath = "UI/Unit/Bom_Detail.prefab";
  static constexpr const char* NotPossUnitPopupPath = "UI/DeckView/DeckViewNotPossUnitPopup.prefab";
  static constexpr int NoticeOrder = 1100;
  static constexpr const char* UpdateRentalUnitsStamp = "UpdateRentalUnits";
  static constexpr const char* UpdateFriendsStamp = "UpdateFriends";
  static constexpr int RentalStaleMinutes = 10;
  static constexpr int DeckNameLimit = 7;

  void Setup(std::shared_ptr<cDeckViewStateData> stateData, std::optional<QuestData> quest) override;
  void OnStartOpenPage() override;
  void OnInfrontPage() override;

  void OnCountButton();
  void SelectTeamTab(int selectDeckIndex);
  void SelectDeck();
  void SelectTeamDeck(int deckId);
  void SetupBom(int bomInvId);

  bool CheckPermitInteraction(InteractionType type);
  void PlayToast(const std::string& text);

  void UnitSelect(int iconInvId);
  void OnEmptySelect(int slot);
  void ShowUnitSelect(int index);
  void OnBundleButton();
  void OnBomSelect();
  void BomSelect(int iconInvId);
  void OnFriendSelect();
  // Refreshes the rental candidates when they are missing or stale, then opens the rental page.
  void FriendSelect();
  void FrindUnitSelect();
  void UnitLongSelect(int iconInvId);
  void BomLongSelect(int iconInvId);
  // The rental icon's id is a card id: the window shows the selected rental unit itself.
  void FrindUnitLongSelect(int iconInvId);
  void OnAttachAbilityClick(int slot, int abilityIndex);
  void OnAttachAbilityChange();
  void ChangeSkill(int slot);
  void ToggleAutoSkill(int slot);
  void ToggleFriendAutoSkill();
  bool IsFriendAutoSkillEnabled() const;

  void OnResetButton();
  void ResetDeck(int deckId);
  void OnInputDeckName(int tabId);
  // The name popup's decide for that deck.
  void OnDecideDeckName(int deckId, std::string text);

  void CoNoticeSanitize(std::function<void()> callback);

  // Copy and paste.
  using DeckCallback = std::function<void(std::shared_ptr<DeckData>)>;
  void OnCopyButton();
  void StartCopyMode();
  void PasteButtonSettings();
  void OnPasteButton();
  void CopyTeam(DeckCallback callback);
  void CopyTeam(const IBattleTeamInfo& teamInfo, DeckCallback callback);
  void CopyTeam(int FromId, DeckCallback callback);
  // Writes the paste into a copy of the shown deck and sends it; the mirror takes it on success.
  void SetTeam(const DeckTeamCopy::Paste& paste, DeckCallback callback);
  void CheckOpenNotPossUnitPopup();
  void OnCopyCancelButton();
  void CancelCopy();

  // Auto-fill.
  void OnAutoSelectButton();
  bool AutoSelectDeck(const std::function<bool(const PlayerData&)>& predicate);
  void AutoSelectDeck(const std::vector<std::shared_ptr<PlayerData>>& posessPlayerDataList);
  void AutoSelectDeck();
  std::vector<int> GetAutoSelectInvIds(const std::vector<std::shared_ptr<PlayerData>>& candidates) const;

  void OnBomStaticBuffButton();

  int SelectDeckId() const { return m_selectDeckId; }
  int Counter() const { return m_counter; }
  int TabMax() const { return m_tabMax; }
  void SetTabMax(int tabMax) { m_tabMax = tabMax > 0 ? tabMax : 1; }
  const std::map<int, Tab>& Category() const { return m_category; }
  const std::vector<ShownSlot>& Slots() const { return m_slots; }
  int ShownBom() const { return m_shownBom; }
  bool CopyInteractable() const { return m_copyInteractable; }
  bool FriendSlotGreyed() const { return m_friendGreyed; }
  bool StaticBuffOn() const { return m_staticBuffOn; }
  // Copy mode's faces: cancel and paste shown instead of reset and copy, bundle and auto-fill greyed.
  bool CopyButtonsShown() const { return m_copyButtonsShown; }
  bool PasteGreyed() const { return m_pasteGreyed; }
  const std::string& ToastText() const { return m_toastText; }
  const std::shared_ptr<cDeckViewStateData>& StateData() const { return m_stateData; }

 protected:
  // Sends the whole deck; onSuccess runs when the server accepted it.
  virtual void SendTeam(std::shared_ptr<DeckData> deck, std::function<void()> onSuccess);
  // The rental candidates and the follow list's pages; done runs on success with the next page's
  // token (empty for the last page). A failed request is handled by the access manager.
  virtual void RequestRentalUnits(std::function<void()> done);
  virtual void RequestFollowFriends(const std::string& token, std::function<void(const std::string&)> done);
  // The sub-skill notice popup; closed runs when it starts closing.
  virtual void OpenNotice(int orderInLayer, std::function<void()> closed);
  // The reset question; yes runs on its Yes.
  virtual void OpenResetQuestion(std::function<void()> yes);
  // The paste question; yes runs on its Yes.
  virtual void OpenPasteQuestion(std::function<void()> yes);
  virtual void OpenNotPossUnitPopup(std::vector<std::shared_ptr<cIconKeysDataUnit>> icons);
  // The auto-fill popup; decide gets its target test, its sorting order and its close.
  virtual void OpenAutoSelectPopup(
      std::function<void(std::function<bool(const PlayerData&)> isTarget, int orderInLayer, std::function<void()> close)>
          decide);
  // The message that no owned unit passes the auto-fill popup's choice.
  virtual void OpenAutoSelectNotPossess(int orderInLayer);
  virtual void OpenStaticBuffView(std::shared_ptr<DeckData> deck, std::function<void()> changed);
  bool IsActive() const;

 private:
  static std::string TabText(const std::string& deckName);
  std::shared_ptr<DeckData> EditCopy(int deckId) const;
  void CreateDeckView(const std::string& path);
  void FetchFollowPage(const std::string& token);
  void OpenDetail(const std::string& path, int invId);
  void Refresh(const DeckData& deck);
  void SetupSlotWidget(int index, const std::shared_ptr<DeckSlotData>& slot);
  void OnBomStaticBuffChange();
  void WireIcons();
  void CreateTabs();
  void ShowRentalSlot();
  void ShowBomLabels(int bomInvId);
  void ShowCopyButtons();
  void SetTabText(int deckId, const std::string& deckName);

  int m_tabMax = 1;
  std::map<int, Tab> m_category;
  int m_selectDeckId = 1;
  std::shared_ptr<cDeckViewStateData> m_stateData;
  int m_counter = 0;

  std::vector<ShownSlot> m_slots = std::vector<ShownSlot>(DeckData::MaxSlots);
  int m_shownBom = 0;
  bool m_copyInteractable = false;
  bool m_pasteGreyed = true;
  bool m_friendGreyed = false;
  bool m_staticBuffOn = true;
  bool m_copyButtonsShown = false;
  std::string m_toastText;
  bool m_wired = false;
  // A detail window is open; the screen redraws when it comes back in front.
  bool m_detailOpen = false;
};
