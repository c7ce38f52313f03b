/*
 * Fills the profile body and turns its taps into windows, clipboard writes and server requests.
 * Setup takes the shared state, decides whose profile it is and draws labels and slots; that
 * decision selects what a slot tap does, the lend selector for the own player or the unit detail
 * for another. A text edit passes through the input window, the request and its answer, and the
 * mirror, the raw copy and the label change only after acceptance. Callbacks that run later hold a
 * Ref to the body and test it, because the body may be gone by then.
 */
#include "home/profile/ProfileMain.h"

#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "engine/core/Debug.h"
#include "engine/platform/Clipboard.h"
#include "engine/text/Markup.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/messages/eMessage.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "home/open/IUnitDetailOpener.h"
#include "home/profile/IProfileWindows.h"
#include "home/profile/LendUnitStateData.h"
#include "home/profile/cPopupInputPlayerName.h"
#include "home/profile/cPopupInputTextArea.h"
#include "server/access/ServerAccessManager.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/widgets/naming/cPopupInputDeckName.h"

void ProfileMain::Setup(int orderInLayer, std::shared_ptr<LendUnitStateData> state, bool isOrigin) {
  m_lendUnitStateData = std::move(state);
  m_lendSelectWindowOrderInLayer = orderInLayer;
  // A null state leaves labels, slots and raw texts as they were, although the stored state and
  // order are already replaced.
  if (m_lendUnitStateData == nullptr) return;
  const auto& meta = m_lendUnitStateData->metaData;
  const auto& own = UserData::Instance()->MetaData;
  // While the own metadata is absent the profile counts as another player's, so a slot tap does
  // not lead to the lend selector.
  m_isOtherUser = own == nullptr || meta.Code != own->Code;
  const auto& text = meta.PlayerText;
  // Must make the same choice as ProfileView::Setup, but unescaped: an edit starts from the name
  // the label shows.
  m_name = text && !text->Name.empty() ? text->Name : meta.Nickname.value_or(std::string());
  m_bio = text ? text->Bio : std::string();
  if (m_profileView != nullptr) m_profileView->Setup(*m_lendUnitStateData);
  SetupLendUnitIcons(m_lendUnitStateData->unitsBaseData, m_isOtherUser, isOrigin);
}

void ProfileMain::SetupLendUnitIcons(const std::vector<std::shared_ptr<UnitBasisData>>& units, bool isOtherUser,
                                     bool isOrigin) {
  if (m_unitProfileStatus == nullptr) return;
  // The template is active while it is copied so that the copies start active, and hidden after
  // the loop so that it does not stand as an extra slot.
  m_unitProfileStatus->gameObject()->SetActive(true);
  engine::Ref<ProfileMain> self(this);
  for (int slot = 0; slot < SlotCount; ++slot) {
    // operator[] adds a null entry on the first pass, and later calls reuse the widget. If copying
    // fails the null entry stays, which is why OpenUnitDetail tests the value as well as the key.
    auto& widget = m_lendUnitProfiles[slot];
    if (widget == nullptr) {
      auto* parent = m_unitProfileParent != nullptr ? m_unitProfileParent.get() : nullptr;
      widget = engine::Instantiate(m_unitProfileStatus, parent);
      if (widget == nullptr) continue;
    }
    // One handler serves filled and empty slots. It captures isOtherUser by value, so a change of
    // owner takes effect only through the new handlers of a redraw.
    auto tapped = [self, isOtherUser](int id) {
      if (self == nullptr) return;
      if (isOtherUser) {
        self->OpenUnitDetail(id);
      } else {
        self->SelectLendUnit(id);
      }
    };
    widget->ShowUnitEvent = tapped;
    widget->EmptyEvent = tapped;
    // A short list leaves the remaining slots empty: with two units, slot 2 gets null. A null
    // entry does the same without shifting the units after it.
    const auto* unit = slot < static_cast<int>(units.size()) ? units[static_cast<std::size_t>(slot)].get() : nullptr;
    widget->Setup(unit, slot, isOtherUser, isOrigin);
    // The body's own NotOpenExSkill is read when the slot reports, so it may be assigned after
    // Setup.
    widget->NotOpenExSkill = [self](std::string text) {
      if (self != nullptr && self->NotOpenExSkill) self->NotOpenExSkill(std::move(text));
    };
  }
  m_unitProfileStatus->gameObject()->SetActive(false);
}

void ProfileMain::SelectLendUnit(int slot) {
  auto windows = ServiceLocator::Find<IProfileLendWindow>();
  if (windows == nullptr) return;
  engine::Ref<ProfileMain> self(this);
  // The selector opens 50 orders above the body: a body at 1100 gives 1150.
  windows->OpenLendUnitSelect(slot, UserData::Instance()->GetLendUnitInvIds(slot), m_lendSelectWindowOrderInLayer + 50,
                              [self](int, int, std::vector<std::shared_ptr<UnitBasisData>> units) {
                                if (self == nullptr || self->m_lendUnitStateData == nullptr) return;
                                // The decided list replaces the whole set inside the shared state,
                                // so other holders of that state see it too.
                                self->m_lendUnitStateData->unitsBaseData = std::move(units);
                                self->SetupLendUnitIcons(self->m_lendUnitStateData->unitsBaseData, false, self->m_isOrigin);
                              });
}

void ProfileMain::OpenUnitDetail(int slot) {
  const auto found = m_lendUnitProfiles.find(slot);
  if (found == m_lendUnitProfiles.end() || found->second == nullptr) return;
  // Null for an empty slot as well as for a unit that is not a PlayerData, so a tap on another
  // player's empty slot ends here.
  auto unit = std::dynamic_pointer_cast<PlayerData>(found->second->UnitData());
  if (unit == nullptr) return;
  auto opener = ServiceLocator::Find<IUnitDetailOpener>();
  if (opener == nullptr) return;
  // Another player's checked record, never the player's own unit of that number.
  IUnitDetailOpener::OtherUnit other;
  other.unit = std::move(unit);
  other.pattern = IUnitDetailOpener::OtherUnit::Pattern::Rental;
  other.isOrigin = m_isOrigin;
  opener->OpenOtherUnitDetail(std::move(other));
}

void ProfileMain::OnIdCopyButton() {
  if (m_lendUnitStateData == nullptr) return;
  // A missing code copies an empty string, and IdCopyEvent still fires.
  engine::platform::Clipboard::SetText(m_lendUnitStateData->metaData.Code.value_or(std::string()));
  if (IdCopyEvent) IdCopyEvent();
}

void ProfileMain::OnInputPlayerName(engine::Ref<engine::Text> label) { InputPlayerName(std::move(label), false); }

void ProfileMain::OnInputPlayerNameWithNgWord(engine::Ref<engine::Text> label) { InputPlayerName(std::move(label), true); }

// Labels are matched by identity, not by content. The introduction yields m_bio, which is empty
// while its label shows the default greeting, so the greeting does not become the starting text of
// an edit.
std::string ProfileMain::RawText(const engine::Ref<engine::Text>& label) const {
  if (m_profileView != nullptr && label == m_profileView->m_playerName) return m_name;
  if (m_profileView != nullptr && label == m_profileView->m_selfIntroduction) return m_bio;
  return label != nullptr ? label->text() : std::string();
}

void ProfileMain::InputPlayerName(engine::Ref<engine::Text> label, bool ngword) {
  const std::string before = RawText(label);
  engine::Ref<ProfileMain> self(this);
  OpenNameInput(before, ngword, [self, label, before](const std::string& entered) {
    if (self == nullptr) return;
    // Blank or unchanged text yields nothing and ends the edit without a request. Starting from
    // "Me", entering "You" with a line break sends "You", while "Me" with a line break sends
    // nothing.
    const auto text = cPopupInputDeckName::EditedText(entered, before);
    if (!text) return;
    self->SendUserText("player.name", *text, [self, label, name = *text](bool ok) {
      if (!ok) return;
      // Written before self is tested: the server has accepted the name, so the mirror takes it
      // even if the body is gone.
      if (auto& meta = UserData::Instance()->MetaData) {
        if (!meta->PlayerText) meta->PlayerText = PlayerText();
        meta->PlayerText->Name = name;
      }
      if (self != nullptr) self->m_name = name;
      // The label gets the escaped form and m_name the raw one; feeding the label's text back into
      // an edit would escape it twice.
      if (label != nullptr) label->SetText(engine::text::EscapeMarkup(name));
    });
  });
}

// Takes the same course as InputPlayerName. Since blank text is dropped, an existing introduction
// cannot be cleared this way.
void ProfileMain::OnInputSelfIntroduction(engine::Ref<engine::Text> label) {
  const std::string before = RawText(label);
  engine::Ref<ProfileMain> self(this);
  OpenSelfIntroductionInput(before, [self, label, before](const std::string& entered) {
    if (self == nullptr) return;
    const auto text = cPopupInputDeckName::EditedText(entered, before);
    if (!text) return;
    self->SendUserText("player.bio", *text, [self, label, bio = *text](bool ok) {
      if (!ok) return;
      if (auto& meta = UserData::Instance()->MetaData) {
        if (!meta->PlayerText) meta->PlayerText = PlayerText();
        meta->PlayerText->Bio = bio;
      }
      if (self != nullptr) self->m_bio = bio;
      if (label != nullptr) label->SetText(engine::text::EscapeMarkup(bio));
    });
  });
}

void ProfileMain::OpenNameInput(const std::string& defaultText, bool ngword,
                                std::function<void(const std::string&)> decide) {
  cPopupInputPlayerName::Open(defaultText, std::move(decide), ngword, std::nullopt, -1, false,
                              WindowPageManager::Adjunct::PanelBack);
}

void ProfileMain::OpenSelfIntroductionInput(const std::string& defaultText, std::function<void(const std::string&)> decide) {
  WindowPageManager::CreateWindowAsync<cPopupInputTextArea>(
      cPopupInputTextArea::PrefabPath,
      [defaultText, decide = std::move(decide)](engine::Ref<cPopupInputTextArea> popup) {
        if (popup == nullptr) return;
        // Title, starting text, callback and limit are set before OpenPage puts the popup on
        // screen.
        popup->Setup(eMessage::INPUT_PROFILE, defaultText, decide, SelfIntroductionLimit);
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(popup.get()), WindowPageManager::Adjunct::PanelBack,
                          WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::None, true);
}

void ProfileMain::SendUserText(const std::string& key, const std::string& text, std::function<void(bool)> done) {
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) {
    engine::Debug::LogError("profile: no server access; the text is not sent");
    return;
  }
  // A failed request changes nothing; the access manager shows its error.
  access->UpdateSocialUserText(
      key, text, [done](const auto&) { done(true); }, [done](std::exception_ptr) { done(false); });
}

void ProfileMain::OnCloned(const engine::CloneMap& map) {
  m_profileView = map(m_profileView);
  m_unitProfileStatus = map(m_unitProfileStatus);
  m_unitProfileParent = map(m_unitProfileParent);
  // The copied map still refers to the source's widgets; once emptied, the next SetupLendUnitIcons
  // builds the clone's own.
  m_lendUnitProfiles.clear();
}
