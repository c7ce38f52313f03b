/*
 * Runs the gacha screen: it builds the banner row, shows the page of the chosen group, and carries
 * a draw from button to result page. On entry a pass over the open groups picks one to show and
 * loads a banner for each; a banner press leads to the same page-showing routine. A draw goes
 * through either a platform payment or a confirm dialog, and both meet again once the server has
 * answered. Work that spans frames carries ids, looks the table rows up again and tests that the
 * controller still exists. An input cover raised for a confirmed draw must come down on every way
 * out.
 */
#include "gacha/GachaStateController.h"

#include <algorithm>

#include "account/analytics/TrackingService.h"
#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/GameDataFactory.h"
#include "boot/BaseScene.h"
#include "boot/CanvasManager.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "foundation/core/cConstData.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "gacha/GachaServer.h"
#include "gacha/cGachaDrawConfirm.h"
#include "gacha/cGachaPrefabDataExpand.h"
#include "gacha/cGachaStatePageAction.h"
#include "gacha/cGachaStatePageNormal.h"
#include "gacha/history/GachaHistoryView.h"
#include "gacha/rate/cGachaRate.h"
#include "gacha/stamp/GachaStampCardDialog.h"
#include "home/HomeScene.h"
#include "home/cFooter.h"
#include "home/cHeader.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/gacha/GachaDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/shop/PaymentDataRepository.h"
#include "server/access/MicroMaintenance.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/pages/WindowPopupPage.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"

namespace {

// Matches anywhere in the text, so a key such as "spring_ticket_2" counts as a ticket group.
bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

bool InMaintenance(const std::string& key) { return MicroMaintenance::Instance()->InGachaMaintenance(key); }

int ActiveOrderInLayer() {
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  engine::Ref<BaseScene> scene = changer != nullptr ? changer->GetNowScene() : nullptr;
  return scene != nullptr ? scene->GetActiveOrderInLayer() : 0;
}

// A template, waited for; none when it does not load or the state changed meanwhile.
engine::Routine LoadTemplate(engine::Ref<GachaStateController> self, std::string path,
                             std::shared_ptr<std::shared_ptr<engine::Template>> out) {
  // Success and failure both have to end the wait. The callback sets done when it delivers, and
  // the running check covers a load that stops without calling back, in which case out stays null.
  // Both are shared pointers, so a late callback still writes to live memory.
  if (self == nullptr) co_return;
  auto done = std::make_shared<bool>(false);
  std::shared_ptr<CoroutineRunner> load = self->LoadAssetAsync(
      path,
      [out, done](std::shared_ptr<engine::Template> t) {
        *out = std::move(t);
        *done = true;
      },
      true);
  while (!*done && load != nullptr && load->IsRunning()) co_yield nullptr;
}

}  // namespace

// ---- entering the state

engine::Routine GachaStateController::ActLoadingResources() {
  m_gachaStateData = std::make_shared<cGachaStateData>();
  if (m_toggleButtons != nullptr) {
    // Callbacks hold a Ref and test it before use, since the controller may be gone by the time a
    // button is pressed.
    engine::Ref<GachaStateController> self(this);
    m_toggleButtons->SetPressEvent([self](int id) {
      if (self != nullptr) self->ShowGachaEnclosure(id);
    });
  }
  co_return;
}

engine::Routine GachaStateController::ActLoadingEnd() {
  RemoveStandingCharacter();
  co_return;
}

void GachaStateController::ActSetActiveUI(bool set) {
  if (engine::Ref<HomeScene> scene = HomeScene::Current(); scene != nullptr && scene->Header() != nullptr) {
    scene->Header()->gameObject()->SetActive(set);
  }
  if (m_toggleButtons != nullptr) m_toggleButtons->gameObject()->SetActive(set);
}

// A group counts as open by the term of its first enclosure alone, and a group without enclosures
// is dropped. The open groups then pass the tutorial filter and the banner sort, so the order of
// the result is the order of the banners.
std::vector<const cGachaEnclosureDataGroup*> GachaStateController::CandidateGroups() {
  const GachaDataBase& gachas = *GachaDataBase::Instance();
  std::vector<const cGachaEnclosureDataGroup*> open;
  for (const auto* group : gachas.GetEnclosures(false)) {
    if (!group->enclosure.empty() && group->enclosure.front().IsInTerm()) open.push_back(group);
  }
  // The tutorial's filter works on copies; keep the table's groups it lets through.
  std::vector<cGachaEnclosureDataGroup> copies;
  for (const auto* group : open) copies.push_back(*group);
  std::vector<const cGachaEnclosureDataGroup*> kept;
  for (const auto& copy : TutorialManager::Instance()->FindTutorialGachaDataGroup(copies)) {
    // Matching back by enclosure_id makes the result point into the database. Pointers to the
    // copies would dangle as soon as this method returns.
    auto it = std::find_if(open.begin(), open.end(), [&](const auto* g) { return g->enclosure_id == copy.enclosure_id; });
    if (it != open.end()) kept.push_back(*it);
  }
  return gachas.SortGachaBannerGachaEnclosureDataGroup(std::move(kept));
}

std::string GachaStateController::ChooseGroupKey(const std::vector<const cGachaEnclosureDataGroup*>& candidates,
                                                 const std::string& requested) {
  // The tutorial step overrides everything, including a requested key and the maintenance check.
  if (TutorialManager::Instance()->CurrentTutorialStep() == eTutorialStep::Trans_Gacha) return "tutorial";
  // A request is not checked against the candidates. If its key is in no enclosure group,
  // ExecShowGachaEnclosure finds nothing and ends without opening a page.
  if (!requested.empty() && !InMaintenance(requested)) return requested;
  // The first ordinary group in banner order wins. With "ticket_a", "event_b" under maintenance
  // and "normal_c", the result is "normal_c"; if none qualifies the key is empty and the caller
  // only logs.
  for (const auto* group : candidates) {
    const std::string& key = group->enclosure_id;
    if (!Contains(key, "tutorial") && !Contains(key, "ticket") && !InMaintenance(key)) return key;
  }
  return "";
}

// Rebuilds the screen for one state command: clear the old banners, choose the group, start
// showing its page, then request the banners. The page and the banners load independently, so
// neither may count on the other being ready.
void GachaStateController::ActSubFunction(const WindowStateManager::Cmd& subString) {
  m_banner.clear();
  m_bannersThisPass.clear();
  // Banner loads still running from an earlier pass compare their number with this one and drop
  // out, so they cannot add old banners to the new row.
  ++m_bannerPass;
  if (m_toggleButtons != nullptr) {
    m_toggleButtons->RemoveAll();
    // Banners of groups under maintenance are children without being group buttons.
    if (engine::Ref<engine::Transform> node = m_toggleButtons->ToggleButtonNode()) {
      // Counting down keeps the remaining indices right even if a destroyed child leaves the list
      // at once.
      for (int i = node->childCount() - 1; i >= 0; --i) engine::Destroy(node->GetChild(i)->gameObject());
    }
  }
  const auto candidates = CandidateGroups();
  std::string requested;
  // Any other command, or a null one, fails the cast and leaves the request empty, which lets
  // ChooseGroupKey fall back to the candidates.
  if (const auto* gachaCmd = dynamic_cast<const StateCmd*>(subString.get())) requested = gachaCmd->m_gachaId;
  const std::string shown = ChooseGroupKey(candidates, requested);
  if (shown.empty()) {
    engine::Debug::LogWarning("GachaStateController: no open group can be shown");
  } else {
    ShowGachaEnclosure(shown);
  }
  // This relies on the numeric order of the tutorial steps: from Trans_Quest5 onwards the tutorial
  // groups get no banner.
  const bool pastQuest5 =
      static_cast<int>(TutorialManager::Instance()->CurrentTutorialStep()) >= static_cast<int>(eTutorialStep::Trans_Quest5);
  // Counts only the banners requested, not the candidates, so skipped groups leave no gaps. For
  // "a", "ticket_b" and "c", the indices are 0 for "a" and 1 for "c".
  int sibling = 0;
  for (const auto* group : candidates) {
    const std::string& key = group->enclosure_id;
    if (Contains(key, "ticket") || (pastQuest5 && Contains(key, "tutorial"))) continue;
    // Two candidates with the same key share one banner. When the repeated key is the shown one,
    // its banner is selected here if it has already loaded; otherwise the load callback does it.
    if (std::find(m_bannersThisPass.begin(), m_bannersThisPass.end(), key) != m_bannersThisPass.end()) {
      if (key == shown && m_toggleButtons != nullptr) {
        for (const auto& [bannerKey, banner] : m_banner) {
          if (bannerKey == key && banner != nullptr) m_toggleButtons->Select(banner->ButtonId());
        }
      }
      continue;
    }
    // Recorded before the load starts, because m_banner is filled only when a load completes and
    // would miss a repeat within this loop.
    m_bannersThisPass.push_back(key);
    AddBanner(*group, sibling++, shown);
  }
}

// Loads one banner prefab and puts it in its place in the row. The group itself is not captured,
// only its key, and the callback finds the row again in the database.
void GachaStateController::AddBanner(const cGachaEnclosureDataGroup& group, int siblingIndex, const std::string& shownKey) {
  const std::string key = group.enclosure_id;
  const int pass = m_bannerPass;
  engine::Ref<GachaStateController> self(this);
  LoadAssetAsync(
      engine::text::Format(BannerPathFormat, key),
      [self, key, siblingIndex, shownKey, pass](std::shared_ptr<engine::Template> loaded) {
        // Nothing is created if the controller or the button row is gone, the load failed, or a
        // newer pass has begun.
        if (self == nullptr || self->m_toggleButtons == nullptr || loaded == nullptr || pass != self->m_bannerPass) return;
        for (const auto& [bannerKey, banner] : self->m_banner) {
          if (bannerKey == key) return;
        }
        const cGachaEnclosureDataGroup* group = nullptr;
        // The search does not stop at a match, so if several groups carry the key the last one
        // sets up the banner.
        for (const auto* g : GachaDataBase::Instance()->GetEnclosures(true)) {
          if (g->enclosure_id == key) group = g;
        }
        if (group == nullptr) return;
        engine::Ref<engine::Transform> node = self->m_toggleButtons->ToggleButtonNode();
        engine::Ref<engine::GameObject> obj = loaded->Instantiate(node.get());
        engine::Ref<cGachaBanner> banner = obj != nullptr ? obj->GetComponent<cGachaBanner>() : nullptr;
        if (banner == nullptr) {
          engine::Debug::LogError("GachaStateController: the banner of " + key + " has no cGachaBanner");
          if (obj != nullptr) engine::Destroy(obj.get());
          return;
        }
        banner->Setup(*group);
        banner->SiblingIndex = siblingIndex;
        if (InMaintenance(key)) {
          // Shown, but outside the toggle group: a tap only explains the maintenance.
          if (banner->Button() != nullptr) {
            banner->Button()->SetPressEvent([](bool, int) { MicroMaintenance::Instance()->ShowDialog(); });
          }
        } else {
          // The sibling index is handed to the toggle group along with the button, and Select uses
          // the same number. The press handler later maps a button id back to a key through
          // m_banner, so only banners added to the toggle group are listed there.
          self->m_toggleButtons->Add(banner->Button(), siblingIndex, true);
          if (key == shownKey) self->m_toggleButtons->Select(siblingIndex);
          self->m_banner.emplace_back(key, banner);
        }
        if (node == nullptr) return;
        // Loads may finish in any order, so the whole row is put in order again after each one. If
        // banners 2, 0 and 1 arrive in that order, the last arrival sorts them to 0, 1, 2. Moving
        // them in ascending order matters: each move then leaves the ones already placed at the
        // front alone.
        std::vector<engine::Ref<cGachaBanner>> created;
        for (int i = 0; i < node->childCount(); ++i) {
          if (auto b = node->GetChild(i)->gameObject()->GetComponent<cGachaBanner>()) created.push_back(b);
        }
        std::stable_sort(created.begin(), created.end(),
                         [](const auto& a, const auto& b) { return a->SiblingIndex < b->SiblingIndex; });
        for (const auto& b : created) {
          const int before = b->transform()->GetSiblingIndex();
          b->transform()->SetSiblingIndex(b->SiblingIndex);
          engine::Debug::Log(engine::text::Format("GachaStateController : Key = {0} : befId = {1} : afId = {2}",
                                                  b->gameObject()->name(), before, b->transform()->GetSiblingIndex()));
        }
      },
      true);
}

void GachaStateController::ShowGachaEnclosure(const std::string& gachaId) {
  // The routine is hosted by the canvas manager rather than started on this controller, which is
  // why it tests self after each wait.
  CanvasManager::RunHosted(ExecShowGachaEnclosure(gachaId));
}

void GachaStateController::ShowGachaEnclosure(int index) {
  // A linear search from button id to group key; an id with no listed banner does nothing.
  for (const auto& [key, banner] : m_banner) {
    if (banner != nullptr && banner->ButtonId() == index) {
      ShowGachaEnclosure(key);
      return;
    }
  }
}

// Loads, sets up and opens the page of one group. It ends quietly when the key has no group, the
// group has no prefab path, or the template does not load; only a prefab without the page
// component is logged.
engine::Routine GachaStateController::ExecShowGachaEnclosure(std::string gachaId) {
  engine::Ref<GachaStateController> self(this);
  const cGachaEnclosureDataGroup* group = nullptr;
  for (const auto* g : GachaDataBase::Instance()->GetEnclosures(false)) {
    if (g->enclosure_id == gachaId) {
      group = g;
      break;
    }
  }
  if (group == nullptr) co_return;
  const std::string path = GachaDataBase::Instance()->GetGachaPrefabPath(*group);
  if (path.empty()) co_return;
  auto loaded = std::make_shared<std::shared_ptr<engine::Template>>();
  co_yield LoadTemplate(self, path, loaded);
  if (self == nullptr || *loaded == nullptr) co_return;
  engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
  engine::Ref<engine::GameObject> obj = (*loaded)->Instantiate();
  engine::Ref<cGachaStatePageNormal> page = obj != nullptr ? obj->GetComponent<cGachaStatePageNormal>() : nullptr;
  if (page == nullptr) {
    engine::Debug::LogError("GachaStateController: the page of " + gachaId + " has no cGachaStatePageNormal");
    if (obj != nullptr) engine::Destroy(obj.get());
    co_return;
  }
  // Hidden while Setup runs, since Setup is yielded on and may take several frames before the page
  // is ready to open.
  obj->SetActive(false);
  // This is the position in m_banner, which follows the order in which banners finished loading,
  // not the sibling index. With "b" loaded before "a", showing "a" gives 1. It stays -1 when the
  // banner has not loaded yet or is under maintenance.
  int bannerIndex = -1;
  for (std::size_t i = 0; i < m_banner.size(); ++i) {
    if (m_banner[i].first == gachaId) bannerIndex = static_cast<int>(i);
  }
  co_yield page->Setup(
      bannerIndex, *group,
      [self](const cGachaEnclosureData& gacha, int64_t batchNum, int bgmId) {
        if (self != nullptr) self->DrawGacha(gacha, batchNum, bgmId);
      },
      [self](const cGachaEnclosureDataGroup& g) {
        if (self != nullptr) self->ShowGachaDetail(g);
      },
      [self](const cGachaEnclosureDataGroup& g) {
        if (self != nullptr) self->ShowGachaUnitDetail(g);
      });
  // Both the controller and the page can be destroyed while Setup is waited for, so both are
  // tested again.
  if (self == nullptr || page == nullptr) co_return;
  // The handler returns true whether or not it changes state. It leaves the screen only while the
  // flag is false; GachaAction raises the flag when a draw result takes over and DrawRoad clears
  // it when a draw starts.
  page->SetBackAction([self] {
    if (self != nullptr && !self->m_isGachaOutsideRangeBackButton) {
      if (auto manager = self->GetStateManager()) manager->ChangeState(self->DEFALT_BACK_PAGE);
    }
    return true;
  });
  m_groupPage = page;
  if (pages != nullptr) {
    pages->OpenPage(page, PageHierarchy, WindowPageManager::Adjunct::BackAndHeaderTitle,
                    WindowPageManager::ParentType::State);
  }
  SetupStandingPicture(&page->StandingPictureData(), gachaId);
}

// Picks the character art in a fixed order: none if the page disables it, then the resource id set
// on the page, then the first pickup unit of the group. A missing pickup, a zero id or a unit that
// cannot be built removes the old picture instead of leaving it from the previous group.
void GachaStateController::SetupStandingPicture(const cGachaStandingPictureData* data, const std::string& key) {
  if (data == nullptr || !data->enableStandingPicture) {
    RemoveStandingCharacter();
    return;
  }
  if (data->resourceId != 0) {
    CreateStandingPicture(data->resourceId, *data);
    return;
  }
  const auto pickups = GachaDataBase::Instance()->GetPickupUnitIds(key);
  if (pickups.empty() || pickups.front() == 0) {
    RemoveStandingCharacter();
    return;
  }
  auto unit = GameDataBuilders::CreatePlayerData(pickups.front());
  if (unit == nullptr) {
    RemoveStandingCharacter();
    return;
  }
  CreateStandingPicture(unit->ResourceId(), *data);
}

void GachaStateController::CreateStandingPicture(int resourceId, const cGachaStandingPictureData& data) {
  if (m_standingPicture == nullptr) return;
  RemoveStandingCharacter();
  // The draw page switches this object off when it starts to open, so it has to be switched on
  // again here.
  m_standingPicture->gameObject()->SetActive(true);
  m_standingPicture->Setup(resourceId, CharacterType::DrawIllust::Normal, -50);
  m_standingPicture->CreateCharacter(eStandPictureAnimType::In, nullptr);
  engine::Transform* t = m_standingPicture->transform();
  // A position of exactly (0, 0) keeps the current place. If either part is set both are applied,
  // so (0, 120) also moves x to 0; z is kept in both cases.
  if (data.position.x != 0.f || data.position.y != 0.f) {
    auto p = t->localPosition();
    t->SetLocalPosition({data.position.x, data.position.y, p.z});
  }
  // The scale is read once, before the first change, and later calls multiply that stored value.
  // With a default of 2 and a factor of 1.5 the result is 3 every time; scaling the current value
  // would give 4.5 on the second call.
  if (!m_defaultStandingPictureSize) m_defaultStandingPictureSize = engine::Vector2{t->localScale().x, t->localScale().y};
  t->SetLocalScale({m_defaultStandingPictureSize->x * data.mulScale.x, m_defaultStandingPictureSize->y * data.mulScale.y,
                    t->localScale().z});
}

void GachaStateController::RemoveStandingCharacter() {
  if (m_standingPicture != nullptr) m_standingPicture->DeleteCharacter();
}

// ---- the draw road

void GachaStateController::SetInputCover(bool on) {
  if (engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance()) covers->SetInputCover(on);
}

void GachaStateController::DrawGacha(const cGachaEnclosureData& gacha, int64_t batchNum, int bgmId) {
  // Only the id is passed on, because the routine can outlive the reference held by the caller.
  CanvasManager::RunHosted(DrawRoad(engine::Ref<GachaStateController>(this), gacha.id, batchNum, bgmId));
}

// Starts a draw and picks its road. Redraws from the result page come through here as well, so
// each draw gets fresh state data and a fresh context.
engine::Routine GachaStateController::DrawRoad(engine::Ref<GachaStateController> self, std::string gachaId, int64_t batchNum,
                                               int bgmId) {
  if (self == nullptr) co_return;
  const cGachaEnclosureData* gacha = GachaDataBase::Instance()->GetEnclosure(gachaId);
  if (gacha == nullptr) {
    engine::Debug::LogError("GachaStateController: the gacha " + gachaId + " is not in the tables");
    co_return;
  }
  self->m_isGachaOutsideRangeBackButton = false;
  self->m_gachaStateData = std::make_shared<cGachaStateData>();
  self->m_gachaStateData->gachaId = gacha->id;
  self->m_gachaStateData->canvasOrderInLayer = ActiveOrderInLayer();
  // Made before any request is sent and carried along either road to GachaAction, which reads the
  // music id, the earlier stamp card state and the answer through it.
  auto context = GachaDrawContext::Create(*gacha, bgmId, *self->m_gachaStateData);

  const cPaymentData* payment = PaymentDataRepository::Instance()->GetData("gacha", gacha->id);
  // Both conditions are needed for the platform payment: a payment record for this gacha and the
  // payment wallet as its cost. Everything else goes through the confirm dialog.
  if (payment != nullptr && gacha->CostName() == cWalletManager::WalletName_Payment) {
    co_yield PaidDraw(self, gachaId, context);
    co_return;
  }
  // Cancel and close end the road with the dialog; decide goes on in a routine of its own.
  self->ShowGachaConfirm(*gacha, ExecutionDraws(*gacha, batchNum), [self, gachaId, context] {
    if (self != nullptr) CanvasManager::RunHosted(ConfirmedDraw(self, gachaId, context));
  });
}

// Pays on the platform first, then asks the game server for the draw that belongs to the payment.
// The gacha and its payment record are looked up again by id, and the term is checked before any
// money is asked for.
engine::Routine GachaStateController::PaidDraw(engine::Ref<GachaStateController> self, std::string gachaId,
                                               std::shared_ptr<GachaDrawContext> context) {
  const cGachaEnclosureData* gacha = GachaDataBase::Instance()->GetEnclosure(gachaId);
  if (self == nullptr || gacha == nullptr || !self->ValidateTerm(*gacha)) co_return;
  const cPaymentData* payment = PaymentDataRepository::Instance()->GetData("gacha", gacha->id);
  if (payment == nullptr) co_return;
  GachaPaymentOrder order;
  order.skuId = payment->skuId;
  order.name = payment->productName;
  order.description = payment->productDescription;
  order.price = gacha->CostNum();
  order.quantity = 1;
  order.imageUrl = cConstData::GetABPath() + "web/images/payment/" + payment->skuId + ".png";
  auto paid = std::make_shared<GachaAnswer<ServerData::PaymentResponse>>();
  co_yield GachaServices::Server().StartPayment(order, paid);
  // Only a payment the platform reports as succeeded is drawn; anything else ends quietly.
  if (!paid->ok || paid->data == nullptr || paid->data->paymentResultStatus != ServerData::PaymentResultStatus::Succeeded) {
    co_return;
  }
  // The controller is not tested between the two requests, so a payment that succeeded is still
  // turned into its draw if the screen has gone away meanwhile. Only showing the result needs the
  // controller.
  auto drawn = std::make_shared<GachaAnswer<ServerData::DrawGachaResponseData>>();
  co_yield GachaServices::Server().FinishPaymentGacha(paid->data->paymentId, drawn);
  if (self == nullptr || !drawn->ok || drawn->data == nullptr) co_return;
  self->OnDrawAnswered(gachaId, *drawn->data, context);
}

// Runs once the player has decided in the dialog. The dialog may have stood open for a while, so
// the term is checked at this point rather than when the button was pressed.
engine::Routine GachaStateController::ConfirmedDraw(engine::Ref<GachaStateController> self, std::string gachaId,
                                                    std::shared_ptr<GachaDrawContext> context) {
  const cGachaEnclosureData* gacha = GachaDataBase::Instance()->GetEnclosure(gachaId);
  if (self == nullptr || gacha == nullptr || !self->ValidateTerm(*gacha)) co_return;
  // Raised after the term check, so a refused draw never leaves the cover up. On success it stays
  // up past this routine, until OpenActionPage has its page or gives up.
  SetInputCover(true);
  // One execution per request, whatever the button showed.
  auto drawn = std::make_shared<GachaAnswer<ServerData::DrawGachaResponseData>>();
  co_yield GachaServices::Server().DrawGacha(gachaId, 1, drawn);
  if (self == nullptr || !drawn->ok || drawn->data == nullptr) {
    // Nothing of the draw is shown, so the screen takes input again.
    SetInputCover(false);
    co_return;
  }
  self->OnDrawAnswered(gachaId, *drawn->data, context);
}

// Both roads meet here with a successful answer. If the gacha is no longer in the tables the
// result cannot be shown, so the cover is lowered; the payment road never raised it, and lowering
// it there is just as valid.
void GachaStateController::OnDrawAnswered(const std::string& gachaId, const ServerData::DrawGachaResponseData& answer,
                                          std::shared_ptr<GachaDrawContext> context) {
  const cGachaEnclosureData* gacha = GachaDataBase::Instance()->GetEnclosure(gachaId);
  if (gacha == nullptr) {
    SetInputCover(false);
    return;
  }
  // Sent only after the server has answered, so cancelled and failed draws are not tracked.
  TrackingService::SendGachaEvent(gachaId);
  GachaAction(*gacha, answer, std::move(context));
}

// Returns false straight away when the term is over; the popup arrives later and is not waited
// for. Callers must simply stop, and pressing Ok changes the state with a new command.
bool GachaStateController::ValidateTerm(const cGachaEnclosureData& gacha) {
  if (gacha.IsInTerm()) return true;
  engine::Ref<GachaStateController> self(this);
  WindowPopupPage::Open(cMessageExpand::GetMessage(eMessage::TERM_IS_ALREADY_END), WindowPopupPage::Ok,
                        [self](engine::Ref<WindowPopupPage> page) {
                          if (page == nullptr) return;
                          page->OnDecideAction = [self] {
                            if (self == nullptr) return;
                            if (auto manager = self->GetStateManager()) manager->ChangeState(std::make_shared<StateCmd>(""));
                          };
                          if (engine::Ref<WindowPageManager> pages = WindowPageManager::Instance()) {
                            pages->OpenPage(page, WindowPageManager::Adjunct::PanelBack,
                                            WindowPageManager::ParentType::Main);
                          }
                        });
  return false;
}

void GachaStateController::ShowGachaConfirm(const cGachaEnclosureData& gacha, int64_t batchNum,
                                            std::function<void()> onDecideAction) {
  // The dialog is created asynchronously, so the callback keeps the id and fetches the row again.
  // If the row or the controller has gone, no dialog opens and the decide action never runs.
  const std::string gachaId = gacha.id;
  engine::Ref<GachaStateController> self(this);
  WindowPageManager::CreateWindowAsync<cGachaDrawConfirm>(
      cGachaPopupPrefabDataExpand::GetPrefabPath(eGachaPopupPrefabData::Gacha_Confirm),
      [self, gachaId, batchNum, onDecideAction](engine::Ref<cGachaDrawConfirm> dialog) {
        const cGachaEnclosureData* g = GachaDataBase::Instance()->GetEnclosure(gachaId);
        if (self == nullptr || dialog == nullptr || g == nullptr) return;
        dialog->Setup(*g, batchNum, onDecideAction);
        if (engine::Ref<WindowPageManager> pages = WindowPageManager::Instance()) {
          pages->OpenPage(dialog, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::TopPopup);
        }
      },
      CanvasCoverManager::Type::None, true);
}

void GachaStateController::GachaAction(const cGachaEnclosureData& gacha, const ServerData::DrawGachaResponseData& answer,
                                       std::shared_ptr<GachaDrawContext> context) {
  m_isGachaOutsideRangeBackButton = true;
  // State data left by another gacha must not be filled with this answer, so it is replaced unless
  // its id matches. In the usual case DrawRoad has just made it and it is reused with its canvas
  // order.
  if (m_gachaStateData == nullptr || m_gachaStateData->gachaId != gacha.id) {
    m_gachaStateData = std::make_shared<cGachaStateData>();
    m_gachaStateData->gachaId = gacha.id;
  }
  // Fills the state data that the result page will read, so it has to come before
  // StartGachaAction.
  const bool isPickup = context->FillFromAnswer(answer, *m_gachaStateData);
  engine::Ref<GachaStateController> self(this);
  const std::string gachaId = gacha.id;
  const std::string key = gacha.enclosure_id;
  const int bgmId = context->bgmId;
  // The redraw action begins the whole road again with the count it is given and the same music;
  // the close action returns to the page of the group. Both capture ids, as the references end
  // with this call.
  StartGachaAction(
      m_gachaStateData, bgmId,
      [self, gachaId, bgmId](int64_t n) {
        const cGachaEnclosureData* g = GachaDataBase::Instance()->GetEnclosure(gachaId);
        if (self != nullptr && g != nullptr) self->DrawGacha(*g, n, bgmId);
      },
      [self, key] {
        if (self != nullptr) self->ShowGachaEnclosure(key);
      },
      isPickup, context->prevStampCardState);
}

void GachaStateController::StartGachaAction(std::shared_ptr<cGachaStateData> data, int bgmId,
                                            std::function<void(int64_t)> onRedrawAction, std::function<void()> onCloseAction,
                                            bool isPickup, std::optional<GachaStampCardState> prevStampCardState) {
  engine::Ref<GachaStateController> self(this);
  auto continuation = [self, data, bgmId, onRedrawAction, onCloseAction, isPickup] {
    if (self != nullptr) self->OpenActionPage(data, bgmId, onRedrawAction, onCloseAction, isPickup);
  };
  // Without an earlier stamp card state, or with a card that was already complete, there is no
  // stamp to animate and the result page opens at once. Otherwise the dialog gets the same
  // continuation and decides when the page opens.
  if (!prevStampCardState.has_value() || prevStampCardState->IsCompleted) {
    continuation();
    return;
  }
  GachaStampCardDialog::ShowStampAnimation(*prevStampCardState, continuation);
}

// Creates the result page and makes sure the input cover comes down whether or not that works. The
// callback handles a delivered page, and the code after it handles a page that never arrives.
void GachaStateController::OpenActionPage(std::shared_ptr<cGachaStateData> data, int bgmId,
                                          std::function<void(int64_t)> onRedrawAction, std::function<void()> onCloseAction,
                                          bool isPickup) {
  engine::Ref<GachaStateController> self(this);
  // Shared by the creation callback and the watcher below, so the watcher can tell a finished load
  // that called back from one that did not.
  auto delivered = std::make_shared<bool>(false);
  auto created = WindowPageManager::CreateWindowAsync<cGachaStatePageAction>(
      ActionPath,
      [self, data, bgmId, onRedrawAction, onCloseAction, isPickup, delivered](engine::Ref<cGachaStatePageAction> page) {
        *delivered = true;
        if (self == nullptr || page == nullptr) {
          SetInputCover(false);
          return;
        }
        auto onClose = [self, onCloseAction] {
          // The close action runs even if the controller is gone; it makes its own test. Only the
          // motions and the footer, which undo what the opening did, depend on the controller
          // here.
          if (onCloseAction) onCloseAction();
          if (self == nullptr) return;
          for (const auto& motion : self->m_motionObjects) {
            if (motion != nullptr) motion->PlayFadeIn();
          }
          if (engine::Ref<HomeScene> scene = HomeScene::Current(); scene != nullptr && scene->Footer() != nullptr) {
            scene->Footer()->PlayShowAnimation(true);
          }
        };
        page->Setup(data, bgmId, onRedrawAction, onClose, isPickup, false);
        // The surrounding screen moves away only when the page really starts to open, so a page
        // that fails to load leaves the banners and the footer in place.
        page->AddStartOpenFunction([self] {
          if (self == nullptr) return;
          for (const auto& motion : self->m_motionObjects) {
            if (motion != nullptr) motion->PlayFadeOut();
          }
          if (engine::Ref<HomeScene> scene = HomeScene::Current(); scene != nullptr && scene->Footer() != nullptr) {
            scene->Footer()->PlayShowAnimation(false);
          }
          if (self->m_standingPicture != nullptr) self->m_standingPicture->gameObject()->SetActive(false);
        });
        SetInputCover(false);
        if (engine::Ref<WindowPageManager> pages = WindowPageManager::Instance()) {
          pages->OpenPage(page, PageHierarchy, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::State);
        }
      },
      CanvasCoverManager::Type::None, true);
  // A page that cannot be made never calls back; the cover must not stay up for it.
  if (created == nullptr) {
    // The callback may already have run inside the creation call and lowered the cover itself,
    // hence the test.
    if (!*delivered) SetInputCover(false);
    return;
  }
  // The runner and the flag are passed as parameters, not captured. A coroutine copies its
  // parameters into its own frame, while captures live in this temporary lambda and would be gone
  // after the first suspension.
  CanvasManager::RunHosted([](std::shared_ptr<CoroutineRunner> load, std::shared_ptr<bool> done) -> engine::Routine {
    while (load->IsRunning()) co_yield nullptr;
    if (!*done) {
      engine::Debug::LogError("GachaStateController: the draw page cannot be made; the draw is not shown");
      SetInputCover(false);
    }
  }(created, delivered));
}

// Caps the number shown in the dialog at what one execution gives. With draw at 10, a batch of 30
// becomes 10 and a batch of 5 stays 5; a draw of zero or less sets no cap.
int64_t GachaStateController::ExecutionDraws(const cGachaEnclosureData& gacha, int64_t batchNum) {
  // The request carries one execution; a button offering several must not promise them.
  return gacha.draw > 0 ? std::min(batchNum, gacha.draw) : batchNum;
}

// ---- rates, unit preview, history

const cGachaEnclosureData* GachaStateController::MainGacha(const cGachaEnclosureDataGroup& group) {
  // Finds the enclosure that stands for the group: the largest draw, then the highest priority,
  // and the earlier one on a full tie. From (draw 1, priority 5), (10, 1) and (10, 3) the third is
  // chosen. An empty group gives null, and the result points into the group passed in.
  const cGachaEnclosureData* best = nullptr;
  for (const auto& gacha : group.enclosure) {
    if (best == nullptr || gacha.draw > best->draw || (gacha.draw == best->draw && gacha.priority > best->priority)) {
      best = &gacha;
    }
  }
  return best;
}

void GachaStateController::ShowGachaDetail(const cGachaEnclosureDataGroup& group) {
  const cGachaEnclosureData* gacha = MainGacha(group);
  if (gacha == nullptr) return;
  StartRoutine(RequestGachaProbabilities(gacha->id));
}

// Fetches the rates, and the alternative rates if the gacha has a second prize table, before
// opening one window with both. The requests run one after the other, and the window appears only
// when all that were needed have succeeded.
engine::Routine GachaStateController::RequestGachaProbabilities(std::string gachaId) {
  engine::Ref<GachaStateController> self(this);
  const cGachaEnclosureData* gacha = GachaDataBase::Instance()->GetEnclosure(gachaId);
  if (gacha == nullptr) co_return;
  const bool hasAlternative = !gacha->AltPrizeTableId().empty();
  std::shared_ptr<const cGachaRate::GachaRateData> normal;
  auto normalAnswer = std::make_shared<GachaAnswer<ServerData::GetGachaProbabilitiesResponseData>>();
  co_yield GachaServices::Server().GetGachaProbabilities(gachaId, false, normalAnswer);
  if (self == nullptr) co_return;
  // A failed request has had its dialogs; the road ends without a window.
  if (!normalAnswer->ok || normalAnswer->data == nullptr) co_return;
  // The row is fetched again after each wait instead of trusting a pointer from before it.
  gacha = GachaDataBase::Instance()->GetEnclosure(gachaId);
  if (gacha == nullptr) co_return;
  normal = ConvertToGachaRateData(*gacha, *normalAnswer->data);
  std::shared_ptr<const cGachaRate::GachaRateData> alternative;
  if (hasAlternative) {
    auto altAnswer = std::make_shared<GachaAnswer<ServerData::GetGachaProbabilitiesResponseData>>();
    co_yield GachaServices::Server().GetGachaProbabilities(gachaId, true, altAnswer);
    // A failed second request drops the rates already received, so the window never shows half of
    // what the gacha offers.
    if (self == nullptr || !altAnswer->ok || altAnswer->data == nullptr) co_return;
    gacha = GachaDataBase::Instance()->GetEnclosure(gachaId);
    if (gacha == nullptr) co_return;
    alternative = ConvertToGachaRateData(*gacha, *altAnswer->data);
  }
  const std::string enclosureId = gacha->enclosure_id;
  WindowPageManager::CreateWindowAsync<cGachaRate>(
      cGachaPopupPrefabDataExpand::GetPrefabPath(eGachaPopupPrefabData::Gacha_ProvisionRate),
      [self, normal, alternative, enclosureId](engine::Ref<cGachaRate> window) {
        if (self == nullptr || window == nullptr) return;
        window->Setup(normal, alternative, GachaDataBase::Instance()->GetDetailData(enclosureId));
        if (engine::Ref<WindowPageManager> pages = WindowPageManager::Instance()) {
          pages->OpenPage(window, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::TopPopup);
        }
      },
      CanvasCoverManager::Type::None, true, true);
}

// Joins the prize rows with the server's rates by row number and groups them by rarity, units and
// other prizes apart. Rows without a rate are left out. The result is never null: with no prize
// table or no wallet manager it is simply empty.
std::shared_ptr<cGachaRate::GachaRateData> GachaStateController::ConvertToGachaRateData(
    const cGachaEnclosureData& gacha, const ServerData::GetGachaProbabilitiesResponseData& answer) {
  auto data = std::make_shared<cGachaRate::GachaRateData>();
  const cGachaPrizeDataGroup* table = GachaDataBase::Instance()->GetPrizeData(gacha.PrizeTableId());
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  if (table == nullptr || wallets == nullptr) return data;
  for (const cGachaPrizeData& row : table->prizes) {
    const auto rate = answer.probabilities.find(row.no);
    if (rate == answer.probabilities.end()) continue;
    cIconKeysDataPtr icon = WalletIcons::CreateIconData(*wallets, row.prize_type, row.prize_name);
    if (icon == nullptr) {
      engine::Debug::LogError("gacha " + gacha.id + ": prize " + std::to_string(row.no) + " has no icon");
      continue;
    }
    const int rarityId = icon->RarityId();
    // The type of the icon decides the map: unit icons go to the unit rates, everything else to
    // the item rates.
    cGachaRate::RarityRateMap& map =
        dynamic_cast<const cIconKeysDataUnit*>(icon.get()) != nullptr ? data->unitRariryRate : data->itemRariryRate;
    auto group = map.find(rarityId);
    // The rate of a rarity is looked up once, when its first prize appears. Three units of one
    // rarity give one group with three prizes. If the server sent no rate for the rarity, the
    // group keeps an empty text and its prizes are still listed.
    if (group == map.end()) {
      const Rarity rarity = GameDataFactory::Instance()->GetRarity(rarityId);
      const auto rarityRate = answer.rarityProbabilities.find(rarity.idName);
      group = map.emplace(rarityId,
                          std::make_pair(rarityRate != answer.rarityProbabilities.end() ? rarityRate->second : std::string(),
                                         std::vector<GachaRatePrize>{}))
                  .first;
    }
    group.value().second.push_back({std::move(icon), rate->second, row.pickup});
  }
  return data;
}

// Opens the unit detail window on the units that can be drawn from the group's main gacha, with
// stepping between them. Units come from the normal and the alternative table, in table order.
void GachaStateController::ShowGachaUnitDetail(const cGachaEnclosureDataGroup& group) {
  const cGachaEnclosureData* gacha = MainGacha(group);
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  if (gacha == nullptr || wallets == nullptr) return;
  auto units = std::make_shared<std::vector<std::shared_ptr<cIconKeysDataUnit>>>();
  std::vector<std::string> tables{gacha->PrizeTableId()};
  if (!gacha->AltPrizeTableId().empty()) tables.push_back(gacha->AltPrizeTableId());
  for (const std::string& tableId : tables) {
    const cGachaPrizeDataGroup* table = GachaDataBase::Instance()->GetPrizeData(tableId);
    if (table == nullptr) continue;
    for (const cGachaPrizeData& row : table->prizes) {
      // Rows with status off are left out, and prizes that are not units fail the cast below.
      if (!row.status) continue;
      auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(
          WalletIcons::CreateIconData(*wallets, row.prize_type, row.prize_name));
      if (unit == nullptr) continue;
      // A unit found in both tables, or twice in one, is kept at its first place only, so stepping
      // does not show it again.
      const bool seen = std::any_of(units->begin(), units->end(), [&](const auto& u) { return u->Id == unit->Id; });
      if (!seen) units->push_back(std::move(unit));
    }
  }
  if (units->empty()) return;
  // The list and the position are shared with the callback, which the window keeps using after
  // this method has returned.
  auto index = std::make_shared<int>(0);
  // Steps through the list as a ring and ignores the unit it is given, relying on its own
  // position. With three units, a step of -1 from index 0 gives -1 + 3 = 2, and a step of 1 from
  // index 2 gives 3 % 3 = 0. The single correction is enough for steps back of up to one full
  // round.
  auto shift = [units, index](const std::shared_ptr<cIconKeysDataUnit>&, int step) {
    const int count = static_cast<int>(units->size());
    int next = *index + step;
    if (next < 0) next += count;
    *index = next % count;
    return (*units)[static_cast<std::size_t>(*index)];
  };
  // The window must open on the first unit, because the shared position starts at 0.
  HomeWindowPageUnitDetailRework::Open(GameDataBuilders::CreatePlayerData(units->front()->Id), shift, true, nullptr, false,
                                       false, false, true, true, HomeWindowPageUnitDetailRework::DetailPattern::Gacha);
}

void GachaStateController::OnOpenGachaHistory() {
  // No group or gacha id is passed, so the history opens the same way whichever group's page is
  // showing.
  pav::ui::gacha::GachaHistoryView::Open(nullptr, 1100, WindowPageManager::ParentType::TopPopup);
}
