/*
 * Builds a unit's detail page with its standing picture, profile, costume row and voice buttons.
 * Setup stores the unit and the list it can be paged through, DoSetup turns the unit into display
 * data, and the shift button picks another unit and runs DoSetup again. Choosing a costume comes
 * back through a callback that redraws the picture and the profile. Voice clips load
 * asynchronously, and a request counter shared with their callbacks lets only the newest request
 * start a clip or switch its button off.
 */
#include "story/pages/StoryPageStateDetail.h"

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/states/units/PictureBookData.h"
#include "account/units/CharacterDataBase.h"
#include "account/units/GameDataFactory.h"
#include "engine/core/Debug.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/cVoiceTypeExpand.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/scroll/ExpandButton.h"
#include "ui/widgets/standing/StandingFullPicturePage.h"

// ---- data

StoryPageStateDetailData::StoryPageStateDetailData(const cIconKeysDataUnit& unitData) {
  const int unitId = unitData.Id;
  const int unitCardId = unitData.UnitData != nullptr ? unitData.UnitData->Id() : 0;
  // The id is first tried as an inventory id, and a unit with an account record counts as
  // available. A unit that is not owned has an id without a record, so its data is built from the
  // card instead and IsAvailableUnit is not set.
  if (std::shared_ptr<UnitBasisData> record = UserData::Instance()->GetPossUnitFromInvId(unitId)) {
    PlayerData = GameDataBuilders::CreatePlayerData(record.get(), false);
    IsAvailableUnit = PlayerData != nullptr;
  }
  if (PlayerData == nullptr) PlayerData = GameDataBuilders::CreatePlayerData(unitCardId);
  if (PlayerData == nullptr) {
    engine::Debug::LogError("story: no data for the unit card " + std::to_string(unitCardId));
    return;
  }
  const std::optional<PictureBookData> book = PictureBookData::GetPictureBookData(PlayerData->PictureTextId());
  const std::string profile = book ? book->Text : "";
  const int ownResource = PlayerData->OriginResourceId();
  // Entry 0 is the unit's own look, available and not a costume. The list therefore has an entry
  // whenever PlayerData is set, and index 0 can serve as the fallback.
  m_skins.push_back({ownResource, PlayerData->Name(), profile, true, false, book ? book->Type : ""});
  const auto& skins = GameDataFactory::Instance()->UnitSkinTable;
  if (skins == nullptr) return;
  for (const cUnitSkin* skin : skins->GetSingleUnitAllSkinData(unitCardId)) {
    // A row with the unit's own picture would repeat entry 0. A costume outside its term is left
    // out even if it is owned.
    if (skin == nullptr || skin->resource_id == ownResource || !skin->IsInTerm()) continue;
    // A costume without a text of its own shows the unit's profile.
    m_skins.push_back({skin->resource_id, skin->name, skin->profile.empty() ? profile : skin->profile,
                       UserData::Instance()->HasSkin(skin->unit_card_id, skin->skin_id), true, ""});
  }
}

// ---- skin row

void StoryPageUnitSkinToggleButtonGroup::Setup(const StoryPageStateDetailData& data,
                                               std::function<void(int)> onSelectSkinAction,
                                               std::function<void(int)> onSelectUnavailableSkinAction) {
  onSelectSkin = std::move(onSelectSkinAction);
  onSelectUnavailableSkin = std::move(onSelectUnavailableSkinAction);
  const auto& skins = data.Skins();
  m_available.assign(icons.size(), false);
  engine::Ref<StoryPageUnitSkinToggleButtonGroup> self(this);
  // Walks the fixed icon slots, not the skins. With four icons and two skins, icons 2 and 3 are
  // hidden and stay false in m_available; skins beyond the last icon get no slot.
  for (std::size_t i = 0; i < icons.size(); ++i) {
    if (icons[i] == nullptr) continue;
    const bool shown = i < skins.size();
    icons[i]->gameObject()->SetActive(shown);
    if (!shown) continue;
    const auto& unit = *data.PlayerData;
    const int attribute = unit.Attribute() != nullptr ? unit.Attribute()->Id() : 0;
    icons[i]->Setup(skins[i].ResourceId, unit.Rarity(), unit.ClassId(), attribute, skins[i].IsAvailable, [self, i] {
      if (self != nullptr) self->Select(static_cast<int>(i));
    });
    m_available[i] = skins[i].IsAvailable;
  }
  // Starts at the skin the unit wears now, or at 0 if none matches. Select then runs the callback,
  // so the picture and texts are filled in during setup, without a tap.
  int current = 0;
  for (std::size_t i = 0; i < skins.size(); ++i) {
    if (skins[i].ResourceId == data.PlayerData->ResourceId()) {
      current = static_cast<int>(i);
      break;
    }
  }
  Select(current);
}

// An index out of range becomes 0. An available skin is stored, framed and reported; an
// unavailable one leaves CurrentIndex and the frames as they were and goes to the other action.
void StoryPageUnitSkinToggleButtonGroup::Select(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= icons.size()) index = 0;
  const auto at = static_cast<std::size_t>(index);
  if (at < m_available.size() && m_available[at]) {
    CurrentIndex = index;
    for (std::size_t i = 0; i < icons.size(); ++i) {
      if (icons[i] != nullptr) icons[i]->SelectFrame(i == at);
    }
    if (onSelectSkin) onSelectSkin(index);
  } else if (onSelectUnavailableSkin) {
    onSelectUnavailableSkin(index);
  }
}

void StoryPageUnitSkinToggleButtonGroup::OnCloned(const engine::CloneMap& map) {
  for (auto& icon : icons) icon = map(icon);
}

// ---- page

void StoryPageStateDetail::Start() {
  StoryPageStateBase::Start();
  engine::Ref<StoryPageStateDetail> self(this);
  if (m_toggleButtonGroup != nullptr) {
    m_toggleButtonGroup->SetPressEvent([self](int id) {
      if (self != nullptr) self->OnTabSelect(id);
    });
  }
  // Silences the running voice as soon as closing starts. A clip still loading at that moment is
  // dropped by the closing check in PlayVoice.
  AddStartCloseFunction([self] {
    if (self != nullptr) self->StopVoice();
  });
}

void StoryPageStateDetail::Setup(StoryPageStateData data) {
  StoryPageStateUnitData unit;
  // Copies the order, tab and target alone. The unit and the list stay empty, so a page opened
  // this way has no arrows and DoSetup finds no unit to show.
  static_cast<StoryPageStateData&>(unit) = data;
  Setup(unit);
}

void StoryPageStateDetail::Setup(const StoryPageStateUnitData& data) {
  // Stored before the base setup because DoSetup reads the unit from m_unitData and ignores its
  // own argument.
  m_unitData = data;
  StoryPageStateBase::Setup(data);
  m_iconKeysDataUnitList = data.iconDataList;
  if (m_iconKeysDataUnitList) {
    // Stays at -1 if the unit is not in the list, so a shift of 1 then leads to entry 0. Entries
    // are matched by Id, which also works when the list holds another object for the same unit.
    m_index = -1;
    for (std::size_t i = 0; i < m_iconKeysDataUnitList->size(); ++i) {
      const auto& entry = (*m_iconKeysDataUnitList)[i];
      if (entry != nullptr && data.iconData != nullptr && entry->Id == data.iconData->Id) {
        m_index = static_cast<int>(i);
        break;
      }
    }
  }
  if (!m_iconKeysDataUnitList || m_iconKeysDataUnitList->empty()) {
    if (m_rightButton != nullptr) m_rightButton->SetActive(false);
    if (m_leftButton != nullptr) m_leftButton->SetActive(false);
  }
}

void StoryPageStateDetail::DoSetup(const StoryPageStateData& /*data*/) {
  // The template's toast starts shown; it stays hidden until a toast plays.
  if (m_fastToast != nullptr) cToastUtl::Setup(*m_fastToast);
  if (m_unitData.iconData == nullptr) {
    engine::Debug::LogError("story: the detail page was opened without a unit");
    return;
  }
  m_data.emplace(*m_unitData.iconData);
  if (m_data->PlayerData == nullptr) return;
  SetupVoiceTab();
  if (m_unitSkinToggleButtonGroup != nullptr) {
    engine::Ref<StoryPageStateDetail> self(this);
    m_unitSkinToggleButtonGroup->Setup(
        *m_data,
        [self](int index) {
          if (self != nullptr) self->OnSelectSkin(index);
        },
        [self](int index) {
          if (self != nullptr) self->OnSelectUnavailableSkin(index);
        });
  }
  // Comes after the costume row's setup, because PlayVoice takes the resource from the row's
  // CurrentIndex and the row's first selection stops any running voice.
  PlayVoice(static_cast<eVoiceType>(ExtraDefine::GetDefineData(ExtraDefine::Int::Game_Profile_StartVoiceTypeId)));
  if (m_inputImageView != nullptr) m_inputImageView->AllReset();
}

// Swaps the shown unit without going through Setup, so the list, m_index and the arrows stay as
// they are.
void StoryPageStateDetail::SetupShiftView(const StoryPageStateUnitData& unitData) {
  m_unitData = unitData;
  DoSetup(unitData);
}

void StoryPageStateDetail::SetupVoiceTab() {
  if (m_voiceTabObject != nullptr) m_voiceTabObject->SetActive(m_data->IsAvailableUnit);
  if (!m_data->IsAvailableUnit) return;
  // The buttons are made once and kept for later units; what changes per unit is whether each can
  // be pressed and shows its lock. A unit that is not available returns earlier, with the tab
  // hidden.
  if (m_buttons.empty()) CreateVoiceButtons();
  for (const auto& [type, button] : m_buttons) {
    if (button == nullptr) continue;
    const bool playable = cVoiceTypeExpand::CanPlay(type, m_data->PlayerData.get());
    button->SetEnable(playable);
    if (auto expand = button->gameObject()->GetComponent<ExpandComponent::ExpandButton>()) expand->SetEnabled(playable);
    if (engine::Transform* lock = button->transform()->Find("Lock")) lock->gameObject()->SetActive(!playable);
  }
}

void StoryPageStateDetail::CreateVoiceButtons() {
  if (m_buttonOrigin == nullptr) return;
  // The origin serves only as a template, so it is hidden and each copy is switched on by itself.
  m_buttonOrigin->gameObject()->SetActive(false);
  const auto& table = GameDataFactory::Instance()->VoiceTable;
  if (table == nullptr) return;
  engine::Transform* parent = m_buttonContent != nullptr ? m_buttonContent.get() : m_buttonOrigin->transform()->parent();
  engine::Ref<StoryPageStateDetail> self(this);
  for (const cSoundVoiceData& row : table->table) {
    if (row.define == eVoiceType::None) continue;
    // The first Shop row ends the loop, whereas None rows are merely skipped. The order of the
    // table matters: a voice placed after Shop gets no button.
    if (row.define == eVoiceType::Shop) break;
    engine::Ref<cToggleButton> button = engine::Instantiate(m_buttonOrigin, parent);
    if (button == nullptr) continue;
    button->gameObject()->SetActive(true);
    button->SetText(row.title);
    const eVoiceType type = row.define;
    button->SetPressEvent([self, type](bool on, int) {
      if (self == nullptr) return;
      if (on) {
        self->OnVoiceButton(type);
      } else {
        self->StopVoice();
      }
    });
    m_buttons[type] = button;
  }
}

void StoryPageStateDetail::OnSelectSkin(int index) {
  if (!m_data || index < 0 || static_cast<std::size_t>(index) >= m_data->Skins().size()) return;
  const StoryPageStateDetailData::Skin& skin = m_data->Skins()[static_cast<std::size_t>(index)];
  SetupStandUnit(skin.ResourceId, m_data->PlayerData->IconDrawIllust(), 0);
  if (m_profileText != nullptr) m_profileText->SetText(skin.Profile);
  if (m_profileNameText != nullptr) {
    const eMessage key = skin.IsSkin ? eMessage::COMMON_COSTUME_NAME_TEXT : eMessage::COMMON_NAME_TEXT;
    m_profileNameText->SetText(cMessageExpand::GetMessage(key, {skin.Name}).message());
  }
  if (m_profileTypeText != nullptr) {
    m_profileTypeText->gameObject()->SetActive(!skin.IsSkin);
    // Without a type from the picture book, the unit's nickname is used.
    const std::string type = skin.Type.empty() ? m_data->PlayerData->Nickname() : skin.Type;
    m_profileTypeText->SetText(cMessageExpand::GetMessage(eMessage::COMMON_UNIT_TYPE_NAME_TEXT, {type}).message());
  }
  if (m_profileScrollRect != nullptr) m_profileScrollRect->SetVerticalNormalizedPosition(1.f);
  if (m_toggleButtonGroup != nullptr) m_toggleButtonGroup->Select(0);
  // Called in addition to the toggle group's Select, so the first view is shown even if the page
  // has no toggle group.
  OnTabSelect(0);
  StopVoice();
}

void StoryPageStateDetail::OnSelectUnavailableSkin(int index) {
  if (!m_data || index < 0 || static_cast<std::size_t>(index) >= m_data->Skins().size()) return;
  PlayToast(
      cMessageExpand::GetMessage(eMessage::TOAST_14, {m_data->Skins()[static_cast<std::size_t>(index)].Name}).message());
}

void StoryPageStateDetail::PlayToast(const std::string& text) {
  if (m_fastToast != nullptr) cToastUtl::Play(*m_fastToast, text);
}

void StoryPageStateDetail::OnTabSelect(int id) {
  for (const ViewData& view : m_viewDatas) {
    if (view.Obj() != nullptr) view.Obj()->SetActive(view.Id() == id);
  }
}

void StoryPageStateDetail::SetVoiceButton(eVoiceType type, bool on) {
  const auto it = m_buttons.find(type);
  if (it != m_buttons.end() && it->second != nullptr) it->second->SetState(on);
}

void StoryPageStateDetail::PlayVoice(eVoiceType type) {
  if (!m_data || m_data->PlayerData == nullptr) return;
  const auto& skins = m_data->Skins();
  const int current = m_unitSkinToggleButtonGroup != nullptr ? m_unitSkinToggleButtonGroup->CurrentIndex : 0;
  const int resourceId = current >= 0 && static_cast<std::size_t>(current) < skins.size()
                             ? skins[static_cast<std::size_t>(current)].ResourceId
                             : m_data->PlayerData->ResourceId();
  SetVoiceButton(type, true);
  // Skipped when the same voice is asked for again, since it would switch off the button that was
  // switched on just above.
  if (type != m_playVoiceType) SetVoiceButton(m_playVoiceType, false);
  StopVoice();
  m_playVoiceType = type;
  // Each request takes a new number. If request 5 is made while 4 is still loading, clip 4 finds 5
  // in m_voicePlayCount and is let go.
  const int request = ++m_voicePlayCount;
  engine::Ref<SoundManager> sound = SoundManager::Instance();
  if (sound == nullptr) {
    engine::Debug::LogError("story: no sound manager for the unit's voice");
    return;
  }
  const int skinType = static_cast<int>(m_data->PlayerData->IconDrawIllust());
  engine::Ref<StoryPageStateDetail> self(this);
  // Hosted apart from the page: the page is set up before it opens, while it is still inactive.
  m_voiceLoad = CoroutineRunner::Run(
      sound->LoadVoice(resourceId, skinType, type, [self, request, resourceId, skinType, type](SoundManager::Clip clip) {
        // A page that began to close, or a later request, lets the clip go unplayed.
        if (self == nullptr || self->IsStartClosing() || request != self->m_voicePlayCount) {
          clip.reset();
          return;
        }
        self->StopVoice();
        engine::Ref<SoundManager> manager = SoundManager::Instance();
        if (manager == nullptr) return;
        self->m_startedVoiceType = type;
        ++self->m_startedVoiceCount;
        // The callback at the end of the clip checks the number as well: the end of an older clip
        // must not switch off a button that a newer request for the same voice has switched on.
        self->m_player = manager->PlayVoice(resourceId, skinType, type, [self, request, type] {
          if (self != nullptr && request == self->m_voicePlayCount) self->SetVoiceButton(type, false);
        });
      }));
}

void StoryPageStateDetail::StopVoice() {
  if (m_player != nullptr && m_player->IsPlaying()) m_player->Stop(0.f);
  m_player = nullptr;
}

// Wraps in both directions. With five units, a shift of -1 from 0 gives -1 + 5 = 4, and a shift of
// 1 from 4 gives 5 % 5 = 0. The count is added only once, so a shift must not go further back than
// one full round.
void StoryPageStateDetail::OnShiftButton(int shift) {
  if (!m_iconKeysDataUnitList || m_iconKeysDataUnitList->empty()) return;
  const int count = static_cast<int>(m_iconKeysDataUnitList->size());
  m_index += shift;
  if (m_index < 0) m_index += count;
  m_index %= count;
  m_unitData.iconData = (*m_iconKeysDataUnitList)[static_cast<std::size_t>(m_index)];
  DoSetup(m_unitData);
}

void StoryPageStateDetail::OnShowStandingFullPictureButton() {
  // Prefers what the picture view shows now and falls back to the page's stored id when there is
  // no view.
  const int resourceId = m_standUnit != nullptr ? m_standUnit->ResourceId() : m_standResourceId;
  StandingFullPicturePage::Open(resourceId, FullPictureOrder);
}

// Exchanges the references taken over from the source object for their counterparts in the clone.
// A new member that refers to a child object needs a line here too, or the clone would keep
// working on the source's child.
void StoryPageStateDetail::OnCloned(const engine::CloneMap& map) {
  StoryPageStateBase::OnCloned(map);
  m_toggleButtonGroup = map(m_toggleButtonGroup);
  for (ViewData& view : m_viewDatas) view.m_obj = map(view.m_obj);
  m_profileText = map(m_profileText);
  m_profileNameText = map(m_profileNameText);
  m_profileTypeText = map(m_profileTypeText);
  m_profileScrollRect = map(m_profileScrollRect);
  m_buttonOrigin = map(m_buttonOrigin);
  m_buttonContent = map(m_buttonContent);
  m_voiceTabObject = map(m_voiceTabObject);
  m_unitSkinToggleButtonGroup = map(m_unitSkinToggleButtonGroup);
  m_fastToast = map(m_fastToast);
  m_inputImageView = map(m_inputImageView);
  m_rightButton = map(m_rightButton);
  m_leftButton = map(m_leftButton);
}
