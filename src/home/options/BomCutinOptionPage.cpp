/*
 * Ties a row of mode toggles to the account's bom cut-in preference and, as the page starts
 * closing, writes a changed choice into the mirror and sends it to the server.
 */
#include "home/options/BomCutinOptionPage.h"

#include "account/mirror/UserData.h"
#include "account/states/Prefs.h"
#include "engine/core/Debug.h"
#include "server/access/ServerAccessManager.h"

void BomCutinOptionPage::Setup() {
  if (m_element == nullptr) {
    engine::Debug::LogError("bom cut-in option: the template has no toggle row");
    return;
  }
  m_element->Setup(
      [] {
        const auto& user = UserData::Instance();
        return user != nullptr ? user->BomCutinPrefs.Mode() : 0;
      },
      [](int mode) {
        if (const auto& user = UserData::Instance()) user->BomCutinPrefs.SetMode(mode);
      },
      nullptr);
}

void BomCutinOptionPage::ActStartCloseFunction() {
  // ApplyChange comes first because its setter puts the new mode into the preferences that
  // UpdatePrefs sends below.
  if (m_element == nullptr || !m_element->ApplyChange()) return;
  const auto& user = UserData::Instance();
  auto server = ServerAccessManager::Instance();
  if (user == nullptr || server == nullptr) {
    engine::Debug::LogError("bom cut-in option: no server access to send the changed mode through");
    return;
  }
  server->UpdatePrefs(user->BomCutinPrefs, nullptr, nullptr, false, true);
}
