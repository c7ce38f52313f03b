/*
 * Ties the names used in screen templates to the members, setters and methods of the clear-deck
 * banner, its unit slots and the dialog. The slot type has a registration function of its own,
 * which the main function runs before the banner that holds such slots. The strings are a contract
 * with the templates, so a changed name has to change on both sides.
 */
#include "quest/cleardeck/ClearDeckTemplateTypes.h"

#include "quest/cleardeck/ClearDeckDialog.h"
#include "ui/pages/TemplateRegistration.h"

void RegisterBattleLogBannerUnitSlotType() {
  using template_registration::Member;
  using T = BattleLogBannerUnitSlot;
  // Makes repeated calls harmless: if the name is already registered, the first registration stays
  // and nothing is added.
  if (engine::ComponentRegistry::Find("BattleLogBannerUnitSlot") != nullptr) return;
  engine::ComponentRegistry::Register<T>(
      "BattleLogBannerUnitSlot",
      {Member<T>("icon", &T::m_icon), Member<T>("iconButton", &T::m_iconButton), Member<T>("emptyIcon", &T::m_emptyIcon)});
}

void RegisterClearDeckTemplateTypes() {
  using template_registration::Allow;
  using template_registration::Member;
  using template_registration::Members;
  RegisterBattleLogBannerUnitSlotType();
  {
    using T = ClearDeckBanner;
    using F = engine::FieldsOf<T>;
    // The last two entries are a plain number and a string rather than references to parts, so
    // they are stored through setter lambdas.
    engine::ComponentRegistry::Register<T>(
        "ClearDeckBanner",
        {Members<T>("unitSlots", &T::unitSlots), Member<T>("bomSlot", &T::bomSlot), Member<T>("rentalSlot", &T::rentalSlot),
         Member<T>("userName", &T::m_userName), Member<T>("followButton", &T::m_followButton),
         Member<T>("alreadyFollowButton", &T::m_alreadyFollowButton),
         Member<T>("enableBattlelogShare", &T::m_enableBattlelogShare),
         Member<T>("disableBattlelogShare", &T::m_disableBattlelogShare),
         F::Value<int>("statusViewHeaderCustomId", [](T& c, int v) { c.m_statusViewHeaderCustomId = v; }),
         F::Value<std::string>("statusViewHelpId", [](T& c, std::string v) { c.m_statusViewHelpId = std::move(v); })});
    Allow<T>("ClearDeck.Banner.OnFollowButton", [](T& c) { c.OnFollowButton(); });
    Allow<T>("ClearDeck.Banner.OnDeckCopyButton", [](T& c) { c.OnDeckCopyButton(); });
  }
  {
    using T = ClearDeckDialog;
    engine::ComponentRegistry::Register<T>(
        "ClearDeckDialog", {Member<T>("contentOrigin", &T::m_contentOrigin), Member<T>("scroll", &T::m_scroll)});
    Allow<T>("ClearDeck.Dialog.OnCloseButton", [](T& c) { c.Close(); });
  }
}
