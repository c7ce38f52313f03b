/*
 * Ties the portal page, its buttons and the chapter quest list popup to the names that templates
 * use, and maps each field name in a template to the member it fills. It also allows the click
 * action that templates may call on a button. The strings are a contract with the template data: a
 * member can be renamed freely, but a changed string no longer matches existing templates. It has
 * to run before a portal template is loaded.
 */
#include "engine/assets/ComponentRegistry.h"
#include "quest/pages/portal/cQuestStatePageEventPortal.h"
#include "quest/state/ChapterQuestListPopup.h"
#include "ui/pages/TemplateRegistration.h"

void RegisterEventPortalTemplateTypes() {
  using template_registration::Allow;
  using template_registration::Member;
  using template_registration::Members;
  {
    using T = cQuestStatePageEventPortal;
    engine::ComponentRegistry::Register<T>(
        "cQuestStatePageEventPortal",
        {Members<T>("buttons", &T::m_buttons), Member<T>("chapterNoticePrefabPath", &T::m_chapterNoticePrefabPath)});
  }
  engine::ComponentRegistry::Register<EventPortalButtonBase>("EventPortalButtonBase", {});
  {
    using T = EventPortalQuestChapterButton;
    engine::ComponentRegistry::Register<T>(
        "EventPortalQuestChapterButton",
        {Member<T>("chapter", &T::m_chapter), Member<T>("questTemplatePath", &T::m_questTemplatePath),
         Member<T>("openNoticeTitle", &T::m_openNoticeTitle), Member<T>("openNoticeMessage", &T::m_openNoticeMessage)});
  }
  {
    using T = EventPortalShopButton;
    // windowType is filled as a plain int; WindowType() turns it into the enum when the button is
    // tapped.
    engine::ComponentRegistry::Register<T>(
        "EventPortalShopButton", {Member<T>("windowType", &T::m_windowType), Member<T>("shopTabId", &T::m_shopTabId)});
  }
  {
    using T = EventPortalExchangeButton;
    engine::ComponentRegistry::Register<T>("EventPortalExchangeButton", {Member<T>("shopTabId", &T::m_shopTabId)});
  }
  {
    using T = EventPortalMissionButton;
    engine::ComponentRegistry::Register<T>("EventPortalMissionButton", {Member<T>("collectiveId", &T::m_collectiveId)});
  }
  {
    using T = EventPortalBingoButton;
    engine::ComponentRegistry::Register<T>("EventPortalBingoButton", {Member<T>("bingoId", &T::m_bingoId)});
  }
  engine::ComponentRegistry::Register<EventPortalSugorokuButton>("EventPortalSugorokuButton", {});
  {
    using T = EventPortalBonusPassButton;
    engine::ComponentRegistry::Register<T>("EventPortalBonusPassButton", {Member<T>("passId", &T::m_passId)});
  }
  // The chapter quest list the chapter buttons open; another screen may have registered it first.
  if (engine::ComponentRegistry::Find("ChapterQuestListPopup") == nullptr) {
    using T = ChapterQuestListPopup;
    engine::ComponentRegistry::Register<T>(
        "ChapterQuestListPopup",
        {Member<T>("questViewController", &T::m_questViewController), Member<T>("titleText", &T::m_titleText)});
  }
  // One entry on the base serves every kind of button: OnClick() is not virtual, and the page
  // tells the kinds apart in OnButton.
  Allow<EventPortalButtonBase>("Event.Portal.OnClick", [](EventPortalButtonBase& c) { c.OnClick(); });
}
