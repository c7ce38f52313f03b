/*
 * Drives the two dialogs that raise a support unit's skill or passive skill by one level. Each
 * Setup builds a raised copy to describe the gain, shows the texts and levels, finds the recipe
 * for the current level and fills the cost row. The button is enabled only when the materials
 * suffice and a higher level exists, and every failed lookup turns it off. Pressing it closes the
 * window and then runs the action bound by the owner.
 */
#include "unit/support/BomSkillDialog.h"

#include <algorithm>

#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/talents/AbilityDataBase.h"
#include "battle/talents/abilities/Ability.h"
#include "battle/talents/skills/Skill.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "masterdata/talents/SkillDataBase.h"
#include "ui/icons/wallet/WalletIcons.h"

// ---- Shared ----

void BomReinforceDialogBase::ShowTexts(const std::string& title, const std::string& body, int now, int max) {
  if (m_titleText) m_titleText->SetText(title);
  if (m_text) m_text->SetText(body);
  m_shownNow = now;
  // At level 9 of 10 the next level is 10; at 10 of 10 it stays 10. Both Setup methods read that
  // equality as nothing left to raise.
  m_shownNext = now + 1 <= max ? now + 1 : now;
  if (m_nowLevel) m_nowLevel->SetText(std::to_string(m_shownNow));
  if (m_nextLevel) m_nextLevel->SetText(std::to_string(m_shownNext));
}

// Reuses the icons of earlier calls and creates more only when the recipe has more materials than
// there are icons. The result covers every material, including those without an icon.
bool BomReinforceDialogBase::ShowCost(const PecipeSet& set) {
  auto wallets = cWalletManager::Instance();
  bool enough = true;
  std::size_t used = 0;
  for (const RecipeBase& material : set.recipe) {
    if (used >= m_icons.size() && m_icon != nullptr) {
      auto icon = engine::Instantiate(m_icon, m_parent.get());
      if (icon != nullptr) m_icons.push_back(icon);
    }
    // Without a wallet manager everything counts as 0 held, so any material with a positive cost
    // makes the result false.
    const int64_t held = wallets != nullptr ? wallets->GetValue(material.recipe) : 0;
    enough = enough && held >= material.count;
    if (used >= m_icons.size()) continue;  // no icon template: the material still counts
    engine::Ref<CostIcon> icon = m_icons[used++];
    icon->gameObject()->SetActive(true);
    icon->Setup(wallets != nullptr ? WalletIcons::CreateIconData(*wallets, material.recipe) : nullptr, material.count, held,
                nullptr);
  }
  // Icons left over from a longer recipe are hidden, not destroyed: after three materials, a
  // recipe with two hides the third icon and keeps it for later.
  for (std::size_t i = used; i < m_icons.size(); ++i) {
    if (m_icons[i] != nullptr) m_icons[i]->gameObject()->SetActive(false);
  }
  return enough;
}

void BomReinforceDialogBase::SetDecide(bool interactable) {
  if (m_decideButton) m_decideButton->SetInteractable(interactable);
}

bool BomReinforceDialogBase::IsDecideInteractable() const {
  return m_decideButton != nullptr && m_decideButton->interactable();
}

void BomReinforceDialogBase::Decide(const std::function<void()>& action) {
  // The window may replace the action while it runs; the one bound now is the one meant.
  auto run = action;
  // The window closes even when no action is bound.
  Close();
  if (run) run();
}

// Points the copied references at the clone's own parts, so that it doesn't write to the source's
// widgets. A new reference member needs a line here too.
void BomReinforceDialogBase::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_nowLevel = map(m_nowLevel);
  m_nextLevel = map(m_nextLevel);
  m_text = map(m_text);
  m_parent = map(m_parent);
  m_icon = map(m_icon);
  m_decideButton = map(m_decideButton);
  m_titleText = map(m_titleText);
  // These icons were made for the source dialog; the clone creates its own in ShowCost.
  m_icons.clear();
}

// ---- Skill ----

void BomSkillDialog::Setup(std::shared_ptr<PlayerData> player) {
  if (player == nullptr) return;
  const auto skill = player->GetSkill();
  if (skill == nullptr) {
    SetDecide(false);
    engine::Debug::LogError("BomSkillDialog: the support unit " + std::to_string(player->Id()) + " has no skill");
    return;
  }
  const int now = player->SkillLevel();
  // The next level is emulated on a clone, which leaves the unit's skill as the base that
  // GetDiffText compares with.
  auto next = skill->Clone();
  next->EmulateSkill(now + 1);
  // Runs before the recipe checks, so a skill without a recipe still shows its texts and levels
  // with the button off.
  ShowTexts(next->GetName(), next->GetDiffText(*skill, m_enhanceTag, player->Rarity()), now, player->MaxSkillLevel());
  if (skill->GetRecipeId() == 0) {
    SetDecide(false);
    engine::Debug::LogError(engine::text::Format("BomSkillDialog recipe data not found. skillId:{0}", skill->Data().id));
    return;
  }
  // The recipe is looked up by the present level, not the one being raised to.
  const PecipeSet* set = SkillDataBase::Instance()->GetRecipe(skill->GetRecipeId(), now);
  if (set == nullptr) {
    SetDecide(false);
    engine::Debug::LogError(
        engine::text::Format("BomSkillDialog recipe data not found. recipeId:{0}", skill->GetRecipeId()));
    return;
  }
  const bool enough = ShowCost(*set);
  // ShowTexts must have run first, since it sets the two levels compared here. At the top level
  // the button stays off however many materials are held.
  SetDecide(enough && m_shownNext != m_shownNow);
}

void BomSkillDialog::OnReinButton() { Decide(OnReinExSkillAction); }

// ---- Passive skill ----

void BomAbilityDialog::Setup(std::shared_ptr<PlayerData> player) {
  // The cast gives null both for a null player and for one that is not a BomData, so both end in
  // the error branch below.
  const auto* bom = dynamic_cast<const BomData*>(player.get());
  const auto current = bom != nullptr ? bom->GetAbility() : nullptr;
  if (current == nullptr) {
    SetDecide(false);
    engine::Debug::LogError("BomAbilityDialog: the support unit " + std::to_string(player != nullptr ? player->Id() : 0) +
                            " has no passive skill");
    return;
  }
  // Raising a copy leaves the unit's own level unchanged while the dialog is only showing the
  // gain.
  auto raised = std::make_shared<BomData>(*bom);
  // The raise stops at the maximum: 4 of 5 becomes 5, while 5 of 5 stays 5 and the unit is
  // compared with itself at the same level.
  raised->SetAbilityLevel(std::min(bom->AbilityLevel() + 1, bom->MaxAbilityLevel()));
  const auto next = raised->GetAbility();
  // The raised copy against the unit as it stands.
  const CharacterDataBase* currentCharacter = raised.get();
  const CharacterDataBase* beforeCharacter = bom;
  const std::string body =
      next != nullptr ? next->GetDiffText(currentCharacter, beforeCharacter, current.get(), m_enhanceTag) : "";
  // If the raised copy yields no passive skill, the current name is shown with an empty effect
  // text.
  ShowTexts(next != nullptr ? next->GetName() : current->GetName(), body, bom->AbilityLevel(), bom->MaxAbilityLevel());
  if (current->IsNullRecipe()) {
    SetDecide(false);
    engine::Debug::LogError(
        engine::text::Format("BomAbilityDialog recipe data not found. abilityId:{0}", current->Data().id));
    return;
  }
  // As in the skill dialog, the unit's present level selects the recipe, not the raised copy's.
  const PecipeSet* set = AbilityDataBase::Instance()->GetRecipe(current->GetRecipeId(), bom->AbilityLevel());
  if (set == nullptr) {
    SetDecide(false);
    engine::Debug::LogError(
        engine::text::Format("BomAbilityDialog recipe data not found. recipeId:{0}", current->GetRecipeId()));
    return;
  }
  const bool enough = ShowCost(*set);
  SetDecide(enough && m_shownNext != m_shownNow);
}

void BomAbilityDialog::OnReinButton() { Decide(OnReinAbilityAction); }
