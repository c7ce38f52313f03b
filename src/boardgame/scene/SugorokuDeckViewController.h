#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "account/units/decks/DeckData.h"
#include "boardgame/sortie/ISugorokuDeckView.h"
#include "deck/organise/DeckUnitSlot.h"
#include "deck/organise/HomeDeckViewController.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "home/states/cDeckViewStateData.h"

class PlayerData;
class cIconKeysData;
class cSugorokuContext;

// The deck editor of the board game's sortie window: the run's own deck, edited in memory (the
// board game saves it when a battle starts), as many slots as the battle allows (the rest shown
// locked), the units that already fought taken out and never offered by the auto-fill.
class SugorokuDeckViewController : public engine::Cloneable<SugorokuDeckViewController, ISugorokuDeckView> {
 public:
  using DeckSlot = HomeDeckViewController::DeckSlot;
  static constexpr const char* UnitSelectPath = HomeDeckViewController::UnitSelectPath;
  static constexpr const char* UnitSelectMultPath = HomeDeckViewController::UnitSelectMultPath;
  static constexpr const char* BomSelectPath = HomeDeckViewController::BomSelectPath;
  static constexpr const char* AttachAbilityPath = HomeDeckViewController::AttachAbilityPath;
  static constexpr int PageOrderOffset = 50;

  std::vector<engine::Ref<DeckUnitSlot>> m_slots;
  DeckSlot m_bom;
  engine::Ref<engine::GameObject> m_lockedSlot;
  engine::Ref<ToastFastObject> m_toast;
  int m_characterLayerOffset = -10;
  engine::Ref<engine::GameObject> m_onButton;
  engine::Ref<engine::GameObject> m_offButton;

  void Setup(std::shared_ptr<cDeckViewStateData> stateData, std::shared_ptr<cSugorokuContext> context) override;
  void OnStartOpenPage() override;
  void OnInfrontPage() override;
  void CoNoticeSanitize(std::function<void()> callback);
  void OnResetButton();
  void ResetDeck();
  void OnBundleButton();
  void OnEmptySelect(int index);
  void ShowUnitSelect(int slotNumber);
  void UnitSelect(const std::shared_ptr<cIconKeysData>& data);
  void OnBomSelect();
  void BomSelect(const std::shared_ptr<cIconKeysData>& data) { (void)data, OnBomSelect(); }
  void UnitLongSelect(const std::shared_ptr<cIconKeysData>& data);
  void BomLongSelect(const std::shared_ptr<cIconKeysData>& data);
  void OnAutoSelectButton();
  // False (the deck unchanged) when no owned unit is left that passes the filter.
  bool AutoSelectDeck(const std::function<bool(const PlayerData&)>& filter);
  void ChangeSkill(int slot);
  void ToggleAutoSkill(int slot);
  void OnAttachAbilityClick(int slot, int abilityIndex);
  void OnAttachAbilityChange();
  void OnBomStaticBuffButton();
  void OnBomStaticBuffChange();
  void OnLockedSlotIcon();
  void PlayToast(const std::string& text);
  void UpdateTeamDeck();
  void SetupBom(int bomInvId);

  const std::shared_ptr<DeckData>& Deck() const { return m_deckData; }
  const std::vector<engine::Ref<engine::GameObject>>& LockedCopies() const { return m_lockedCopies; }
  const std::string& ToastText() const { return m_toastText; }

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  // Each opens its page and calls back as the page starts closing (none: nothing opens it).
  virtual void CreateDeckView(const std::string& path);
  virtual void OpenResetQuestion(std::function<void()> yes);

 private:
  bool IsAlreadySortie(int invId) const;
  void BindIconHandlers();

  std::shared_ptr<cDeckViewStateData> m_stateData;
  std::shared_ptr<DeckData> m_deckData;
  std::shared_ptr<cSugorokuContext> m_context;
  std::vector<engine::Ref<engine::GameObject>> m_lockedCopies;
  std::string m_toastText;
};
