/*
 * Fills a training event's content from the event and shop tables and leads on to its missions and
 * exchange shop. The event id stored by Setup drives everything after it: the view, the mission
 * command and the shop lookup all start from it. RefreshView reads the tables anew on each call,
 * so it serves both the first display and the return from the exchange window. A page finds its
 * content through the lookup at the end, which hides the concrete kind behind the interface.
 */
#include "quest/pages/event/QuestStatePageEventContent.h"

#include "account/possessions/icons/cIconNameGuard.h"
#include "account/states/shop/eShopWindowType.h"
#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "boot/jumps/StateCommandKinds.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/widgets/WidgetSprites.h"
#include "home/open/IShopPages.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/shop/ShopDataBase.h"
#include "ui/pages/WindowPage.h"

namespace {

engine::Ref<BaseScene> EventContentNowScene() {
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  return changer != nullptr ? changer->GetNowScene() : nullptr;
}

}  // namespace

// Swaps each reference for its counterpart in the clone, so a copied template updates its own
// widgets. A new widget reference needs a line here too.
void QuestStatePageTrainingEventContent::OnCloned(const engine::CloneMap& map) {
  questViewController = map(questViewController);
  m_icon = map(m_icon);
  pointText = map(pointText);
  totalMaxRankText = map(totalMaxRankText);
  exchangeAttention = map(exchangeAttention);
  missionAttention = map(missionAttention);
  missionButton = map(missionButton);
  missionImae = map(missionImae);
}

void QuestStatePageTrainingEventContent::Setup(int id) {
  eventId = id;
  RefreshView();
}

// Each widget is optional and skipped when the template lacks it. The texts, buttons and attention
// marks are set before the icon, so a missing shop tab or refused icon name leaves them up to
// date.
void QuestStatePageTrainingEventContent::RefreshView() {
  const EventDataBase& events = *EventDataBase::Instance();
  const TrainingEventContentViewData view = events.GetTrainingEventContentViewData(eventId);
  if (pointText != nullptr) pointText->SetText(std::to_string(view.Point()));
  if (totalMaxRankText != nullptr) totalMaxRankText->SetText(std::to_string(view.TotalMaxRank()));
  if (missionButton != nullptr) missionButton->SetInteractable(view.IsReleasedMission());
  if (missionImae != nullptr)
    missionImae->SetColor(view.IsReleasedMission() ? engine::Color::white() : engine::Color::gray());
  if (exchangeAttention != nullptr) exchangeAttention->SetActive(view.HasExchangeAttention());
  if (missionAttention != nullptr) missionAttention->SetActive(view.HasMissionAttention());
  const cEventData* event = events.GetEventData(eventId);
  const cShopTab* tab = event != nullptr ? ShopDataBase::Instance()->GetShopTabData(event->shop_id) : nullptr;
  // An unknown event id also ends here, because the tab is looked up only through the event's row.
  if (tab == nullptr || m_icon == nullptr) return;
  // Both names become a path: names outside the plain set load nothing.
  if (!cIconNameGuard::IsSafeName(tab->main_draw_wallet_category) ||
      !cIconNameGuard::IsSafeName(tab->main_draw_wallet_name)) {
    engine::Debug::LogError("quest: the training event's currency icon name is refused");
    return;
  }
  // A category "a" with the name "b" loads Icon/Wallet/a_b.png.
  WidgetSprites::Load(
      m_icon, engine::text::Format("Icon/Wallet/{0}_{1}.png", tab->main_draw_wallet_category, tab->main_draw_wallet_name));
}

void QuestStatePageTrainingEventContent::OnMissionButton() {
  engine::Ref<BaseScene> scene = EventContentNowScene();
  if (scene == nullptr) return;
  scene->ChangeState(std::make_shared<MissionStateCmd>(eventId, true));
}

void QuestStatePageTrainingEventContent::OnExchangeButton() {
  const cEventData* event = EventDataBase::Instance()->GetEventData(eventId);
  if (event == nullptr) return;
  engine::Ref<BaseScene> scene = EventContentNowScene();
  engine::Ref<QuestStatePageTrainingEventContent> self(this);
  auto shop = ServiceLocator::Find<IShopPages>();
  if (shop == nullptr) return;
  // The window opens even without a current scene, with 0 as its order in layer. The shop comes
  // from the service locator, and without one the press does nothing.
  shop->OpenPurchaseWindow(IShopPages::ParentType::TopPopup, scene != nullptr ? scene->GetActiveOrderInLayer() : 0,
                           static_cast<int>(eShopWindowType::TrainingEvent), event->shop_id, 0, false,
                           [self](engine::Ref<WindowPage> window) {
                             if (window == nullptr) return;
                             window->AddFinishCloseFunction([self] {
                               // Purchases can change the points and attention marks, so the view
                               // is read again once the window has closed. The callback runs
                               // later, hence the check on self.
                               if (self != nullptr) self->RefreshView();
                             });
                           });
}

// Returns a plain pointer into the template's component, with no ownership: it must not be used
// after that object is destroyed.
IQuestStatePageEventContent* FindQuestStatePageEventContent(engine::GameObject* root) {
  if (root == nullptr) return nullptr;
  if (auto training = root->GetComponentInChildren<QuestStatePageTrainingEventContent>(true)) return training.get();
  if (auto plain = root->GetComponentInChildren<QuestStatePageDefaultEventContent>(true)) return plain.get();
  return nullptr;
}
