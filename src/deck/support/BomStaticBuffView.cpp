/*
 * Shows the two standing buffs that support units give and switches them on or off for one deck.
 * Open loads the window, Setup fills it from the account's figures, and OnOffButton flips the
 * deck's switch at once. A main game formation deck then goes to the server, and the account's
 * copy is overwritten after the server accepts; a refusal flips the switch back. The level button
 * opens a second window, which receives the figures taken at Setup and looks up the next row of
 * each buff table.
 */
#include "deck/support/BomStaticBuffView.h"

#include "account/mirror/UserData.h"
#include "account/units/decks/DeckData.h"
#include "account/units/talents/AbilityDataBase.h"
#include "battle/talents/abilities/Ability.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "server/access/ServerAccessManager.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// A label that is not bound is skipped, so Setup also works on a view that has just some of its
// labels.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (obj != nullptr) obj->SetActive(shown);
}

// A missing ability gives an empty string, which clears the label when no buff is active.
std::string NameOf(const std::shared_ptr<Ability>& ability) {
  return ability != nullptr ? ability->GetName() : std::string();
}

void OpenOnMain(engine::Ref<WindowPage> page) {
  if (auto manager = WindowPageManager::Instance()) {
    manager->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
  }
}

}  // namespace

std::string BomStaticBuffView::NumBuffName(int possNum) {
  return NameOf(AbilityDataBase::Instance()->GetLastBomNumBuffAbility(possNum));
}

std::string BomStaticBuffView::LevelBuffName(int sumLv) {
  return NameOf(AbilityDataBase::Instance()->GetLastBomLevelBuffAbility(sumLv));
}

// Turns the zero-based table position into a step counted from 1. Rows without an ability still
// take up a position: with the third row active the index is 2 and the step 3, even if the second
// row has no ability.
int BomStaticBuffView::LevelBuffStep(int sumLv) { return AbilityDataBase::Instance()->GetBomLevelBuffTableIndex(sumLv) + 1; }

// Loading is asynchronous, so the closure owns the deck and the callback until the page arrives.
void BomStaticBuffView::Open(std::shared_ptr<DeckData> deckData, std::function<void()> onButtonCallback) {
  WindowPageManager::CreateWindowAsync<BomStaticBuffView>(
      PrefabPath,
      [deckData = std::move(deckData), onButtonCallback = std::move(onButtonCallback)](engine::Ref<BomStaticBuffView> page) {
        if (page == nullptr) return;
        // The page is filled before it is opened, so that it does not appear with the prefab's
        // texts.
        page->Setup(deckData, onButtonCallback);
        OpenOnMain(engine::Ref<WindowPage>(page.get()));
      },
      CanvasCoverManager::Type::LoadingText, true);
}

void BomStaticBuffView::Setup(std::shared_ptr<DeckData> deckData, std::function<void()> onButtonCallback) {
  m_deckData = std::move(deckData);
  m_onButtonCallback = std::move(onButtonCallback);
  // The figures are read once here; a later change of the account shows after another Setup.
  const UserData& user = *UserData::Instance();
  m_bomCount = user.GetPossBomCount();
  m_totalSkillLevel = user.GetPossBomSkillLvSum();
  SetText(m_possNumText, std::to_string(m_bomCount));
  SetText(m_possAbilityText, NumBuffName(m_bomCount));
  m_bomBuffLevel = LevelBuffStep(m_totalSkillLevel);
  SetText(m_levelText, std::to_string(m_bomBuffLevel));
  SetText(m_levelAbilityText, LevelBuffName(m_totalSkillLevel));
}

void BomStaticBuffView::OnLevelButton() {
  // The figures are copied so that the closure does not touch this view, which may be gone when
  // the level window has loaded.
  const int count = m_bomCount;
  const int total = m_totalSkillLevel;
  const int level = m_bomBuffLevel;
  WindowPageManager::CreateWindowAsync<BomStaticBuffLevelView>(
      BomStaticBuffLevelView::PrefabPath,
      [count, total, level](engine::Ref<BomStaticBuffLevelView> page) {
        if (page == nullptr) return;
        page->Setup(count, total, level);
        OpenOnMain(engine::Ref<WindowPage>(page.get()));
      },
      CanvasCoverManager::Type::LoadingText);
}

void BomStaticBuffView::OnOffButton(bool enableBuff) {
  // A press during a running request is dropped. A second flip would make the undo in
  // OnSendFailed, which just inverts the switch, end on the wrong value.
  if (m_deckData == nullptr || m_busy) return;
  // Nothing changes here, so the window closes without sending and without running the callback.
  if (m_deckData->EnableBomStaticBuff() == enableBuff) {
    Close();
    return;
  }
  // The switch has to change before the send, because the request is built from the deck itself.
  m_deckData->SetEnableBomStaticBuff(enableBuff);
  // A deck outside the main game formation has nothing to send, so the change holds at once.
  if (!m_deckData->IsMainGameFormation()) {
    Finish();
    return;
  }
  m_busy = true;
  engine::Ref<BomStaticBuffView> self(this);
  std::shared_ptr<DeckData> deck = m_deckData;
  SendTeam(deck, [self, deck] {
    // The account's copy is updated before the check of self: the server has accepted the change
    // even if the window is gone by now.
    UserData::Instance()->GetFormationData().OverwriteDeckData(*deck);
    if (self == nullptr) return;
    self->m_busy = false;
    self->Finish();
  });
}

void BomStaticBuffView::Finish() {
  if (m_onButtonCallback) m_onButtonCallback();
  Close();
}

void BomStaticBuffView::SendTeam(std::shared_ptr<DeckData> deck, std::function<void()> onSuccess) {
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) {
    engine::Debug::LogError("static buff: no server access; deck " + std::to_string(deck->DeckNum()) + " is not sent");
    return;
  }
  engine::Ref<BomStaticBuffView> self(this);
  // A refused update leaves the window open, the switch as the account still has it, so that
  // pressing it again sends again.
  access->UpdateTeam(
      *deck,
      [onSuccess = std::move(onSuccess)](const auto&) {
        if (onSuccess) onSuccess();
      },
      [self, deck](std::exception_ptr) {
        if (self != nullptr) self->OnSendFailed(deck);
      });
}

// Undoes the flip made in OnOffButton by inverting it: a deck that was on and was switched off
// reads on again. Clearing m_busy lets the next press through.
void BomStaticBuffView::OnSendFailed(const std::shared_ptr<DeckData>& deck) {
  m_busy = false;
  deck->SetEnableBomStaticBuff(!deck->EnableBomStaticBuff());
}

// Fills the two halves independently. A next row shows what it needs; no next row shows the
// maximum mark instead, and the texts of that half stay untouched.
void BomStaticBuffLevelView::Setup(int bomCount, int totalSkillLevel, int bomBuffLevel) {
  const AbilityDataBase& abilities = *AbilityDataBase::Instance();
  const cBomBuffBaseData* nextNum = abilities.GetNextBomNumBuffData(bomCount);
  Show(m_possNumTextObj, nextNum != nullptr);
  Show(m_possMaxLevelTextObj, nextNum == nullptr);
  if (nextNum != nullptr) {
    SetText(m_possNumText, std::to_string(nextNum->active_min));
    // The name is looked up at the next row's own minimum, which gives the buff the player will
    // have on reaching it.
    SetText(m_possAbilityText, BomStaticBuffView::NumBuffName(nextNum->active_min));
  }
  const cBomBuffBaseData* nextLevel = abilities.GetNextBomLevelBuffData(totalSkillLevel);
  Show(m_levelTextObj, nextLevel != nullptr);
  Show(m_levelMaxLevelTextObj, nextLevel == nullptr);
  if (nextLevel != nullptr) {
    SetText(m_levelText, std::to_string(bomBuffLevel + 1));
    // This is the level sum the next row starts at, not the amount still lacking.
    SetText(m_totalLevelText, std::to_string(nextLevel->active_min));
    SetText(m_levelAbilityText, BomStaticBuffView::LevelBuffName(nextLevel->active_min));
  }
}
