/*
 * Declares the window that shows one unit and starts its growth dialogs. A static open form
 * creates the page asynchronously, runs a set-up step for either an owned unit or ready-made unit
 * data, and hands the page to a callback. From then on SetPlayerData is the refresh path for the
 * views and for whichever growth dialog is tracked. The pattern decides whether a tap grows the
 * unit or answers with a toast. Status, skill, picture and dialog work goes through
 * IUnitGrowthScreens, so the window keeps just one page reference and its kind to tell a repeated
 * press from a switch.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/messages/eMessage.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/voices/eVoiceType.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "masterdata/talents/cAbilityDataTable.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/scroll/ExpandButton.h"
#include "unit/detail/IUnitGrowthScreens.h"

// Forward declarations are enough because the class uses these types behind shared_ptr or a
// reference; code that looks inside one needs its full header.
class cIconKeysDataUnit;
class cSoundPlayer;
class DeckData;
class PlayerData;

// The full-screen window of one unit: its picture, numbers and skills, and in the Normal pattern
// the buttons that grow it. Every list of units opens it through one of the static Open forms.
class HomeWindowPageUnitDetailRework : public engine::Cloneable<HomeWindowPageUnitDetailRework, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Unit/Unit_Detail_Rework.prefab";
  static constexpr const char* LevelUpPopupPath = "UI/Unit/Unit_LevelUpPopup.prefab";
  static constexpr const char* EquipDialogPath = "UI/Unit/Unit_Detail_Equip.prefab";
  static constexpr const char* AwakePopupPath = "UI/Unit/Unit_AwakePopup.prefab";
  static constexpr const char* AttachAbilityPath = "UI/Unit/Unit_Detail_AttachAbility.prefab";
  static constexpr const char* DressUpPath = "UI/Menu/Menu_DressUp.prefab";
  // The three orders rise from picture to growth window to level-buff bonus, 1200 < 1350 < 1400.
  // Changing one alone can swap their relative order.
  static constexpr int StandingPictureOrder = 1200;
  static constexpr int UpgradeWindowOrder = 1350;
  static constexpr int LvBuffBonusOrder = 1400;
  static constexpr float VoiceFadeTime = 0.2f;

  // Growth belongs to Normal. Picture, Gacha, Rental and View hide the bottom buttons and answer
  // skill taps with toasts, which can differ by pattern and, for Picture, by whether the player
  // owns the card.
  enum class DetailPattern : int { None = 0, Normal = 1, Rental = 2, View = 3, Picture = 4, Gacha = 5 };
  // A shift function returns an icon whose Id does not say what it counts: 11 may be an inventory
  // number and 101 a card number. The hint has to match the function it is passed with.
  enum class ShiftHint : int { IdIsInvId = 0, IdIsCardId = 1, UseRaw = 2 };
  // The kind of the tracked growth dialog.
  enum class eUpgradeWindow : int { None = 0, LevelUp = 1, Equip = 2, Awake = 3, ExSkill = 4 };
  // The main states of the unit state controller that OpenStateWindow takes.
  enum class eUnitMainState : int { Reinforce = 1, Equipment = 2 };

  using ShiftFunction = std::function<std::shared_ptr<cIconKeysDataUnit>(const std::shared_ptr<cIconKeysDataUnit>&, int)>;
  using Callback = std::function<void(engine::Ref<HomeWindowPageUnitDetailRework>)>;

  // Template objects.
  engine::Ref<engine::GameObject> m_animation;
  engine::Ref<engine::GameObject> m_uiRoot;
  engine::Ref<engine::GameObject> m_showButton;
  engine::Ref<engine::GameObject> m_hideButton;
  engine::Ref<engine::GameObject> m_shiftButtons;
  engine::Ref<engine::GameObject> m_unitStandingPicture;
  engine::Ref<engine::GameObject> m_unitStatusDialog;
  engine::Ref<engine::GameObject> m_unitSkillDialog;
  engine::Ref<engine::GameObject> m_botButtonRoot;
  engine::Ref<engine::GameObject> EquipNum;
  engine::Ref<engine::GameObject> AwakingNum;
  engine::Ref<ToastFastObject> m_fastToast;
  engine::Ref<ExpandComponent::ExpandButton> m_equipButton;
  engine::Ref<ExpandComponent::ExpandButton> m_levelUpButton;
  engine::Ref<engine::GameObject> m_SkinChange;
  engine::Ref<engine::Image> m_UnitDetailBg;
  engine::Ref<cToggleButtonGroup> m_levelToggleGroup;
  engine::Ref<engine::GameObject> m_uniqueWeaponNameView;
  engine::Ref<engine::GameObject> m_uniqueWeaponNotCreated;
  engine::Ref<engine::GameObject> m_uniqueWeaponButton;
  engine::Ref<engine::GameObject> m_lvBuffBonusButton;
  engine::Ref<engine::GameObject> m_gachaLatentAwakeningButton;

  bool IsOrigin = false;
  // Kept for callers; the window never raises it.
  std::function<void(std::shared_ptr<PlayerData>)> OnChangeUnit;

  // Static open forms.
  static std::shared_ptr<CoroutineRunner> Open(int registIndex, ShiftFunction getShiftFunction, Callback callback,
                                               bool isOrigin = false, bool isEnableBg = false, bool ignoreIfExists = false,
                                               bool ignoreIfExistsOpen = false,
                                               DetailPattern pattern = DetailPattern::Normal,
                                               std::optional<std::string> bgSprite = std::nullopt,
                                               std::shared_ptr<DeckData> deckData = nullptr);
  // Takes unit data instead of an inventory number, so a card the player does not own can be shown
  // too. The page arrives through the callback; the returned runner does not carry it.
  static std::shared_ptr<CoroutineRunner> Open(std::shared_ptr<PlayerData> playerData, ShiftFunction getShiftFunction,
                                               bool isShiftCharaId, Callback callback, bool isOrigin, bool isEnableBg,
                                               bool ignoreIfExists, bool ignoreIfExistsOpen, bool isEnableMaxLevel,
                                               DetailPattern pattern, std::optional<std::string> bgSprite = std::nullopt);
  // The third argument picks the overload: ShiftHint is a scoped enum and does not convert to
  // bool, so a plain true or false selects the form above.
  static std::shared_ptr<CoroutineRunner> Open(std::shared_ptr<PlayerData> playerData, ShiftFunction getShiftFunction,
                                               ShiftHint shiftHint, Callback callback, bool isOrigin, bool isEnableBg,
                                               bool ignoreIfExists, bool ignoreIfExistsOpen, bool isEnableMaxLevel,
                                               DetailPattern pattern, std::optional<int> headerCustomId,
                                               std::optional<std::string> helpId,
                                               std::optional<std::string> bgSprite = std::nullopt);
  static std::shared_ptr<CoroutineRunner> OpenMinimum(std::shared_ptr<PlayerData> playerData, ShiftFunction getShiftFunction,
                                                      bool isShiftCharaId, Callback callback, bool ignoreIfExists,
                                                      bool ignoreIfExistsOpen, DetailPattern pattern);

  // The unit-detail layer goes over the current scene's top unit-detail canvas.
  static void SetUnitDetailParent();

  // The set-up steps the open forms run once the page object exists.
  void SetupOwnedUnit(int invId, ShiftFunction getShiftFunction, std::shared_ptr<DeckData> deckData);
  void SetupPictureUnit(std::shared_ptr<PlayerData> playerData, ShiftFunction getShiftFunction, ShiftHint shiftHint,
                        bool isEnableMaxLevel);

  void SetPatter(DetailPattern pattern);
  // Doubles as a refresh: passing the data already shown redraws a tracked level-up popup, or
  // closes it when the unit has become an event growth target.
  void SetPlayerData(std::shared_ptr<PlayerData> playerData);
  void SetPlayerData(std::shared_ptr<PlayerData> playerData, bool playVoice);
  void PlayVoice(eVoiceType voiceType);
  void StopVoice(float fadeTime);
  void PlayToast(const std::string& text);
  void Close() override;
  bool UpdateUnitExp(int64_t exp);
  // Passes the current icon and the step to the shift function. A returned negative Id moves the
  // icon but leaves the unit and InvId alone: from 11 to -1 the window still shows 11, and the
  // next shift is asked from -1.
  void OnShiftButton(int shift);

  // Growth actions.
  void OnLevelUpButton();
  // Works as a toggle. A press while the equipment dialog is tracked closes it and opens nothing,
  // and a growth target gets the event-locked toast instead of a dialog.
  void OnEquipButton();
  void OnLatentAwakeningButton();
  void OnUniqueWeaponButton();
  void OnLvBuffBonusButton();
  void OpenChangeSkin();
  // Outside Normal the tap ends in the pattern's toast. In Normal it does nothing while a growth
  // dialog is tracked, a greyed slot opens nothing, and an open slot gives a toast when the player
  // holds no sub-skill to attach.
  void OnAttachAbility(bool isGrayOut, int slot, std::optional<cAbilityData> data);
  void ChangeSkill(int skillIndex);
  // The gate of the skill view's EX-skill button: true refuses.
  bool RefuseExSkillDialog();
  // Page and kind are recorded together: the kind tells a toggle from a switch on the next press
  // and selects the redraw call on a refresh.
  void RegisterUpgradeWindow(engine::Ref<WindowCreatePage> page, eUpgradeWindow kind);
  void OpenStateWindow(eUnitMainState mainState, int equipSlotId);
  void OpenUniqueWeaponCreateView(IUnitGrowthScreens::eUniqueWeaponViewType viewType);
  void OpenUniqueWeaponWindow(const std::string& selectMaterialId);
  // The dialog closed with these awakening slot numbers chosen.
  void OnAwakeDialogClosed(const std::vector<int>& slots);
  void OnAwakeItemUse();

  // Readers.
  const std::shared_ptr<cIconKeysDataUnit>& IconData() const { return m_iconType; }
  const std::shared_ptr<PlayerData>& BasePlayerData() const { return m_basePlayerData; }
  DetailPattern Pattern() const { return m_detailPattern; }
  int InvId() const { return m_invId; }
  engine::Ref<WindowCreatePage> CurrentUpgradeWindow() const { return m_currentUnitUpgradeWindow; }
  // The kind is trusted just while the page reference is non-null, so a value left over from a
  // closed dialog reads as None.
  eUpgradeWindow CurrentUpgradeWindowKind() const {
    return m_currentUnitUpgradeWindow != nullptr ? m_currentUpgradeKind : eUpgradeWindow::None;
  }
  // Reads the equipment button alone, which stands for both because a growth target greys the two
  // together. Without that button the answer is false.
  bool IsGrowthGrayOut() const { return m_equipButton != nullptr && m_equipButton->IsGrayOut(); }
  std::vector<IUnitGrowthScreens::AwakeAbilityData> CreateAwakeDataList() const;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Start() override;
  void OnDisable() override;
  void ActFinishOpenFunction() override;

 private:
  void Initialize(ShiftFunction getShiftFunction, ShiftHint shiftHint, bool isEnableMaxLevel);
  void ApplyBackground(bool isEnableBg, const std::optional<std::string>& bgSprite);
  void OpenUnder();
  void Rebuild(int invId);
  void Rebuild() { Rebuild(m_invId); }
  void RedrawUpgradeWindow();
  void UpdateUniqueWeaponViews();
  void UpdateEquipBadge();
  void UpdateAwakeBadge(const PlayerData& unit);
  void LevelBuffHelpCheck();
  // Closes the tracked window; true when it was of this kind (the press only toggled it off).
  bool CloseUpgradeWindow(eUpgradeWindow kind);
  void RedrawStandingPicture();
  // The toast of the pattern for a sub-skill slot tap or the EX-skill button; none for Normal.
  std::optional<eMessage> PatternToast(bool isSubSkill) const;
  void PlayToast(eMessage key);
  std::shared_ptr<IUnitGrowthScreens> Screens() const;

  // May run ahead of m_basePlayerData: after a shift to a negative Id the two no longer describe
  // the same unit.
  std::shared_ptr<cIconKeysDataUnit> m_iconType;
  std::shared_ptr<PlayerData> m_basePlayerData;
  // Inventory number of an owned unit, such as 11. It is 0 when another player's unit is shown
  // from its own data, so it cannot serve as a key there.
  int m_invId = 0;
  // May be empty, since callers can open the window with a null function.
  ShiftFunction m_getShiftFunction;
  ShiftHint m_shiftHint = ShiftHint::IdIsInvId;
  bool m_isEnableMaxLevel = false;
  // One reference covers the four growth dialog kinds, so opening another kind has to close this
  // page first.
  engine::Ref<WindowCreatePage> m_currentUnitUpgradeWindow;
  eUpgradeWindow m_currentUpgradeKind = eUpgradeWindow::None;
  std::shared_ptr<cSoundPlayer> m_voicePlayer;
  DetailPattern m_detailPattern = DetailPattern::None;
  engine::Ref<WindowCreatePage> m_uniqueWeaponCreateView;
  bool m_unlockedUniqueWeapon = false;
  std::shared_ptr<DeckData> m_deckData;
};
