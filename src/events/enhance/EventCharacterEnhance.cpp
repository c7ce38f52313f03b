/*
 * Lets the player spend event points on the enhancement steps of an event character and sends the
 * chosen steps to the server. A server record becomes points and a reached step and cap per kind,
 * which the popup copies into its step buttons. Presses then change only the buttons and the
 * popup's own point count. The decision button compares those choices with the last confirmed
 * steps and sends the differences. The answer replaces the data and the popup synchronises again,
 * so the server's record has the last word.
 */
#include "events/enhance/EventCharacterEnhance.h"

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "home/open/IUnitDetailOpener.h"
#include "masterdata/event/EventDataBase.h"
#include "server/access/ServerAccessManager.h"
#include "ui/pages/TemplateRegistration.h"
#include "ui/scroll/ExpandButton.h"
#include "ui/widgets/standing/StandingPicture.h"

// ---- data

int EventCharacterEnhanceData::GetUsedEventPoint(const std::vector<pav::api::AppyedSealedCharaMod>& mods, int eventId) {
  // Each mod adds the total cost of the one row that matches its kind and activated step, so that
  // figure must already include the earlier steps. A mod at step 3 whose row says 60 adds 60, and
  // the rows of steps 1 and 2 are not added. A mod without a matching row adds nothing.
  const auto rows = EventDataBase::Instance()->GetEnhanceEventMods(eventId);
  int used = 0;
  for (const auto& mod : mods) {
    for (const auto* row : rows) {
      if (row != nullptr && row->mod_type == mod.type && row->no == mod.activated_no) {
        used += row->activate_total_cost;
        break;
      }
    }
  }
  return used;
}

// Points left are the acquired points minus the used ones: 500 acquired with mods costing 120 and
// 80 leaves 300. A record without mods counts as nothing used and leaves no kinds.
void EventCharacterEnhanceData::UpdateEnhanceData(const pav::api::SealedCharaEventRecord& eventRecord) {
  // The static empty list gives the reference below something lasting to bind to, so neither case
  // copies the mods.
  static const std::vector<pav::api::AppyedSealedCharaMod> none;
  const auto& mods = eventRecord.mods ? *eventRecord.mods : none;
  PossessPoint = eventRecord.acquired_pt - GetUsedEventPoint(mods, eventRecord.event_id);
  TotalPoint = eventRecord.acquired_pt;
  // Clearing first drops kinds that the new record no longer has; the popup hides the buttons of
  // kinds that are absent here.
  ModStateDict.clear();
  for (const auto& mod : mods) ModStateDict[mod.type] = {mod.activated_no, mod.activation_cap_no};
}

// ---- step button

void EventCharacterEnhanceContent::OnCloned(const engine::CloneMap& map) {
  // References must be moved to the clone's own objects, or the copy would go on driving the
  // button and texts of its source. Sprite names and numbers are plain values and need no mapping.
  m_button = map(m_button);
  m_image = map(m_image);
  m_pointText = map(m_pointText);
  m_lockImageObj = map(m_lockImageObj);
}

// The point number is both the label and the price that a press later takes or gives back.
void EventCharacterEnhanceContent::Setup(int pointNum, const std::string& lockText, eEventEnhanceSelectState state) {
  m_pointNum = pointNum;
  m_lockToastText = lockText;
  if (m_pointText != nullptr) m_pointText->SetText(engine::text::Format("{0}", pointNum));
  SetState(state);
}

void EventCharacterEnhanceContent::SetState(eEventEnhanceSelectState state) {
  m_state = state;
  UpdateContent();
}

// Redraws the button from its state alone. Grayout and Lock have no sprite of their own: the image
// keeps the one it had and the button is greyed instead. An empty sprite name also leaves the
// image as it is.
void EventCharacterEnhanceContent::UpdateContent() {
  const std::string* sprite = nullptr;
  switch (m_state) {
    case eEventEnhanceSelectState::Selectable: sprite = &m_selectableSprite; break;
    case eEventEnhanceSelectState::Selected_Latest: sprite = &m_latestSprite; break;
    case eEventEnhanceSelectState::Selected: sprite = &m_selectedSprite; break;
    default: break;
  }
  if (sprite != nullptr && m_image != nullptr && !sprite->empty()) m_image->SetSprite(*sprite);
  const bool grey = m_state == eEventEnhanceSelectState::Grayout || m_state == eEventEnhanceSelectState::Lock;
  if (m_button != nullptr) m_button->SetGrayout(grey);
  if (m_lockImageObj != nullptr) m_lockImageObj->SetActive(m_state == eEventEnhanceSelectState::Lock);
}

// ---- popup

void EventCharacterEnhanceInjectionPopup::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_standingPicture = map(m_standingPicture);
  m_nameText = map(m_nameText);
  m_pointCount = map(m_pointCount);
  for (auto& content : m_contentList) content = map(content);
  m_toast = map(m_toast);
  m_spriteMask = map(m_spriteMask);
}

// Derives a button's state from the step reached and the cap. With 2 reached and a cap of 4, step
// 1 is Selected, 2 is Selected_Latest, 3 is Selectable, 4 is Grayout, and 5 is Lock if it has a
// condition, otherwise Grayout.
eEventEnhanceSelectState EventCharacterEnhanceInjectionPopup::GetContentState(const EventCharacterEnhanceContent& content,
                                                                              int reached, int cap) {
  const int no = content.No();
  if (no < reached) return eEventEnhanceSelectState::Selected;
  if (no == reached) return eEventEnhanceSelectState::Selected_Latest;
  // The cap is tested before the next-step rule. With both reached and cap at 2, step 3 must not
  // come out as Selectable.
  if (no > cap) return content.IsCondition() ? eEventEnhanceSelectState::Lock : eEventEnhanceSelectState::Grayout;
  if (no == reached + 1) return eEventEnhanceSelectState::Selectable;
  return eEventEnhanceSelectState::Grayout;
}

// The event properties and the mod rows are kept as plain pointers, so their owner must keep them
// alive as long as the popup uses them. The progress data is shared instead.
void EventCharacterEnhanceInjectionPopup::Setup(const EventEnhanceCharaPropsData* eventProps,
                                                std::vector<const EventEnhanceCharaModsData*> modsDataList,
                                                std::shared_ptr<EventCharacterEnhanceData> enhanceData) {
  m_eventProps = eventProps;
  m_modsDataList = std::move(modsDataList);
  m_enhanceData = std::move(enhanceData);
  // The player data has to exist before the name and the standing picture are made; without event
  // properties it is null and both are skipped.
  m_playerData = eventProps != nullptr ? GameDataBuilders::CreatePlayerData(eventProps->reward_card_id) : nullptr;
  if (m_playerData != nullptr && m_nameText != nullptr) m_nameText->SetText(m_playerData->FullName());
  SyncEnhanceData();
  CreateStandingPicture();
  SetHideWithPanelBack(true);
}

void EventCharacterEnhanceInjectionPopup::ShowPoint() {
  if (m_pointCount != nullptr) m_pointCount->SetText(engine::text::Format("{0}", m_possessPoint));
}

// Resets the popup to the confirmed progress, discarding steps chosen but not sent. It runs at
// setup and again after each accepted answer.
void EventCharacterEnhanceInjectionPopup::SyncEnhanceData() {
  if (m_enhanceData == nullptr) return;
  m_possessPoint = m_enhanceData->PossessPoint;
  ShowPoint();
  m_selectNoInfo.clear();
  // The confirmed step per kind is the baseline that ChangeList compares against, so presses must
  // not alter it.
  for (const auto& [kind, state] : m_enhanceData->ModStateDict) m_selectNoInfo[kind] = state.first;
  for (const auto& content : m_contentList) {
    if (content == nullptr) continue;
    const int kind = static_cast<int>(content->ModType());
    const auto it = m_enhanceData->ModStateDict.find(kind);
    if (it == m_enhanceData->ModStateDict.end()) {
      content->gameObject()->SetActive(false);
      continue;
    }
    content->gameObject()->SetActive(true);
    int cost = 0;
    std::string lockText;
    // The first row for this kind and step supplies the price and the lock message. If none
    // matches, the price stays 0 and the message empty.
    for (const auto* row : m_modsDataList) {
      if (row != nullptr && row->mod_type == kind && row->no == content->No()) {
        cost = row->cost;
        lockText = row->lock_toast_text;
        break;
      }
    }
    content->Setup(cost, lockText, GetContentState(*content, it->second.first, it->second.second));
  }
}

void EventCharacterEnhanceInjectionPopup::CreateStandingPicture() {
  if (m_standingPicture == nullptr || m_playerData == nullptr) return;
  int order = 0;
  // The picture is placed relative to the popup's own sorting order; when the popup has none,
  // order 0 is used and the offset is not applied.
  if (const auto own = GetSortingOrderOpt()) order = *own + m_standingPictureOrderInlayerOffset;
  m_standingPicture->DeleteCharacter();
  m_standingPicture->Setup(m_playerData->ResourceId(), CharacterType::DrawIllust::Normal, order);
  // The callback holds its own reference and tests it, since the picture may be gone by the time
  // the character is ready. The mask is set up only then.
  engine::Ref<StandingPicture> picture = m_standingPicture;
  m_standingPicture->CreateCharacter(eStandPictureAnimType::In, [picture](auto) {
    if (picture != nullptr) picture->SetupMask();
  });
}

engine::Ref<EventCharacterEnhanceContent> EventCharacterEnhanceInjectionPopup::Find(EventEnhanceModCategory kind,
                                                                                    int no) const {
  for (const auto& content : m_contentList) {
    if (content != nullptr && content->ModType() == kind && content->No() == no) return content;
  }
  return nullptr;
}

// Takes or gives back one step locally, without a request. With 100 points and step 2 latest,
// pressing step 3 at a price of 30 makes 3 the latest, 2 Selected and a greyed step 4 Selectable,
// leaving 70. Pressing 3 again reverses this and returns the 30.
void EventCharacterEnhanceInjectionPopup::OnEnhanceButton(const engine::Ref<EventCharacterEnhanceContent>& content) {
  if (content == nullptr) return;
  // The neighbours are null at either end of a kind's steps, so each use below is guarded.
  const auto next = Find(content->ModType(), content->No() + 1);
  const auto previous = Find(content->ModType(), content->No() - 1);
  switch (content->State()) {
    case eEventEnhanceSelectState::Selectable:
      // Having exactly the price is enough; with fewer points the press changes nothing.
      if (m_possessPoint < content->PointNum()) return;
      content->SetState(eEventEnhanceSelectState::Selected_Latest);
      // Only a greyed step opens up. A locked one keeps its state and its message.
      if (next != nullptr && next->State() == eEventEnhanceSelectState::Grayout)
        next->SetState(eEventEnhanceSelectState::Selectable);
      if (previous != nullptr) previous->SetState(eEventEnhanceSelectState::Selected);
      m_possessPoint -= content->PointNum();
      ShowPoint();
      return;
    // A step confirmed earlier is in this state too, so it can be given back just like one chosen
    // a moment ago.
    case eEventEnhanceSelectState::Selected_Latest:
      content->SetState(eEventEnhanceSelectState::Selectable);
      if (next != nullptr && next->State() == eEventEnhanceSelectState::Selectable)
        next->SetState(eEventEnhanceSelectState::Grayout);
      if (previous != nullptr) previous->SetState(eEventEnhanceSelectState::Selected_Latest);
      m_possessPoint += content->PointNum();
      ShowPoint();
      return;
    case eEventEnhanceSelectState::Lock: PlayToast(content->LockToastText()); return;
    // Selected steps below the latest ignore presses, so steps come off from the top and no gap
    // can form.
    default: return;
  }
}

void EventCharacterEnhanceInjectionPopup::PlayToast(const std::string& message) {
  if (m_toast != nullptr) m_toast->PlayToast(message);
}

// Lists kind and step for each kind whose choice differs from the confirmed one. With kind 1
// confirmed at 2 and now at 3, and kind 2 still at 0, the result is the single pair (1, 3).
std::vector<std::pair<int, int>> EventCharacterEnhanceInjectionPopup::ChangeList() const {
  std::vector<std::pair<int, int>> changes;
  for (const auto& [kind, confirmed] : m_selectNoInfo) {
    // Zero stands for no step, so giving back all steps of a kind is reported as a change to 0.
    int chosen = 0;
    for (const auto& content : m_contentList) {
      if (content != nullptr && static_cast<int>(content->ModType()) == kind &&
          content->State() == eEventEnhanceSelectState::Selected_Latest) {
        chosen = content->No();
      }
    }
    if (chosen != confirmed) changes.emplace_back(kind, chosen);
  }
  return changes;
}

void EventCharacterEnhanceInjectionPopup::OnDecisionButton() {
  const auto changes = ChangeList();
  if (changes.empty() || m_eventProps == nullptr) return;
  // The answer arrives later, so the callback keeps a reference it can test in case the popup no
  // longer exists.
  engine::Ref<EventCharacterEnhanceInjectionPopup> self(this);
  SendModify(m_eventProps->event_id, changes, [self](const pav::api::SealedCharaEventRecord& record) {
    if (self == nullptr) return;
    // The data must be updated before the synchronisation, which reads points and steps from it.
    if (self->m_enhanceData != nullptr) self->m_enhanceData->UpdateEnhanceData(record);
    self->SyncEnhanceData();
  });
}

// Calls done only when the answer holds an event record. In the failing cases an error is logged
// and the popup keeps its choices and its baseline, so the same changes can be sent again.
void EventCharacterEnhanceInjectionPopup::SendModify(int eventId, const std::vector<std::pair<int, int>>& changes,
                                                     std::function<void(const pav::api::SealedCharaEventRecord&)> done) {
  auto access = ServerAccessManager::Instance();
  if (access == nullptr) {
    engine::Debug::LogError("enhance: no server access; the steps are not sent");
    return;
  }
  access->ModifySealedChara(
      eventId, changes,
      [done](std::shared_ptr<ServerData::ModifySealedCharaResponseData> answer) {
        if (answer == nullptr || !answer->event_record) {
          engine::Debug::LogError("enhance: the modify answer has no event record");
          return;
        }
        if (done) done(*answer->event_record);
      },
      nullptr);
}

void EventCharacterEnhanceInjectionPopup::OnStatusButton() {
  auto opener = ServiceLocator::Find<IUnitDetailOpener>();
  // The detail view is optional: with no opener registered or no player data, the press does
  // nothing.
  if (opener == nullptr || m_playerData == nullptr) return;
  IUnitDetailOpener::OtherUnit unit;
  unit.unit = m_playerData;
  unit.pattern = IUnitDetailOpener::OtherUnit::Pattern::View;
  unit.isOrigin = true;
  if (!m_statusBgSprite.empty()) unit.background = m_statusBgSprite;
  opener->OpenOtherUnitDetail(std::move(unit));
}

void RegisterCharacterEnhanceTemplateTypes() {
  using template_registration::Allow;
  using template_registration::Member;
  using template_registration::Members;
  {
    using T = EventCharacterEnhanceContent;
    using F = engine::FieldsOf<T>;
    // The kind is stored in templates as a number and cast to the enum here, without a range check
    // on the value.
    engine::ComponentRegistry::Register<T>(
        "EventCharacterEnhanceContent",
        {Member<T>("button", &T::m_button), Member<T>("image", &T::m_image), Member<T>("pointText", &T::m_pointText),
         Member<T>("lockImageObj", &T::m_lockImageObj), Member<T>("selectableSprite", &T::m_selectableSprite),
         Member<T>("latestSprite", &T::m_latestSprite), Member<T>("selectedSprite", &T::m_selectedSprite),
         F::Value<int>("modType", [](T& c, int v) { c.m_modType = static_cast<EventEnhanceModCategory>(v); }),
         Member<T>("no", &T::m_no)});
    // A step's button reports to the popup it sits in.
    Allow<T>("Event.Enhance.OnEnhanceButton", [](T& c) {
      // The popup is looked up at press time through the parents, so a button needs no stored link
      // to it; outside a popup the press has no effect.
      if (auto popup = c.gameObject()->GetComponentInParent<EventCharacterEnhanceInjectionPopup>(true)) {
        popup->OnEnhanceButton(engine::Ref<EventCharacterEnhanceContent>(&c));
      }
    });
  }
  {
    using T = EventCharacterEnhanceInjectionPopup;
    engine::ComponentRegistry::Register<T>(
        "EventCharacterEnhanceInjectionPopup",
        {Member<T>("standingPicture", &T::m_standingPicture),
         Member<T>("standingPictureOrderInlayerOffset", &T::m_standingPictureOrderInlayerOffset),
         Member<T>("nameText", &T::m_nameText), Member<T>("pointCount", &T::m_pointCount),
         Members<T>("contentList", &T::m_contentList), Member<T>("statusBgSprite", &T::m_statusBgSprite),
         Member<T>("toast", &T::m_toast)});
    Allow<T>("Event.Enhance.OnStatusButton", [](T& c) { c.OnStatusButton(); });
    Allow<T>("Event.Enhance.OnDecisionButton", [](T& c) { c.OnDecisionButton(); });
    Allow<T>("Event.Enhance.OnCloseButton", [](T& c) { c.Close(); });
  }
}
