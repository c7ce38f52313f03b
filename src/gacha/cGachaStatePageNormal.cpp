/*
 * Builds the page of one gacha group and passes its button presses on. Setup stores the group and
 * callbacks, waits for SetupGachaView, then refreshes the counters and queues the wallet
 * subscription and the tutorial hint for the page's opening. SetupGachaView walks the gachas in
 * order, adding counters and loading button templates, and ends with the step marks. m_costs and
 * m_extras serve both as the counters DrawUpdate refreshes and as the record that prevents
 * duplicates. Loading can span frames, so callbacks hold a reference to the page and test it
 * before use.
 */
#include "gacha/cGachaStatePageNormal.h"

#include <algorithm>
#include <map>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/sound/SoundManager.h"
#include "gacha/GachaPurchaseWindow.h"
#include "gacha/stamp/GachaStampCardDialog.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/gacha/GachaDataBase.h"

namespace {

// Gives 0 when there is no wallet manager, so counters can be filled without a check of their own.
int64_t Held(const std::string& type, const std::string& name) {
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  return wallets != nullptr ? wallets->GetValue(type, name) : 0;
}

// Loads one template and hands it back through out, since a routine has no return value to give.
// If there is no loader, or the load ends without calling back, *out stays as it was, which is
// null for the callers here.
engine::Routine Load(std::string path, std::shared_ptr<std::shared_ptr<engine::Template>> out) {
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("cGachaStatePageNormal: no resource loader for " + path);
    co_return;
  }
  // Shared rather than local, so the callback can still write to it if this routine has been
  // destroyed.
  auto done = std::make_shared<bool>(false);
  // The wait also ends when the load routine stops, so a load that does not call back cannot hang
  // the page.
  engine::RoutineHandle load = loader->LoadAssetAsync<engine::Template>(
      path, GeneralResourceLoader::Callback<engine::Template>([out, done](std::shared_ptr<engine::Template> t) {
        *out = std::move(t);
        *done = true;
      }));
  while (!*done && load.IsRunning()) co_yield nullptr;
}

}  // namespace

// The group is copied into the page before the first wait, so the caller's object need only live
// until the routine has begun. The counters and buttons exist only after the routine has run to
// its end.
engine::Routine cGachaStatePageNormal::Setup(int id, const cGachaEnclosureDataGroup& data, DrawAction onDrawAction,
                                             GroupAction onDetailAction, GroupAction onUnitDetailAction) {
  m_id = id;
  m_enclosureData = data;
  m_onDrawAction = std::move(onDrawAction);
  m_onDetailAction = std::move(onDetailAction);
  m_onUnitDetailAction = std::move(onUnitDetailAction);
  m_gachaDetailData = GachaDataBase::Instance()->GetDetailData(m_enclosureData.enclosure_id);
  SetHelpId(GACHA_HELP_ID);
  co_yield SetupGachaView();
  // The counters were filled as they were made, but loading buttons may have taken several frames,
  // so the amounts are read again.
  DrawUpdate();
  engine::Ref<cGachaStatePageNormal> self(this);
  AddStartOpenFunction([self] {
    if (self == nullptr) return;
    if (engine::Ref<cWalletManager> wallets = cWalletManager::Instance()) {
      // Subscribing waits for the opening, so a page that is set up but not opened does not listen
      // to the wallet.
      wallets->SubScribe(
          [self](const auto&) {
            if (self != nullptr) self->DrawUpdate();
          },
          self.get());
    }
  });
  if (!TutorialManager::Instance()->IsEndTutorial()) {
    AddFinishOpenFunction([self] {
      if (self != nullptr) self->TutorialStepAction();
    });
  }
}

engine::Routine cGachaStatePageNormal::SetupGachaView() {
  engine::Ref<cGachaStatePageNormal> self(this);
  m_gachaButtons.clear();
  std::map<std::string, std::shared_ptr<engine::Template>> templates;
  // A copy held by the routine, so the loop's references stay valid while a load is pending, even
  // if the page goes away.
  const auto gachas = m_enclosureData.enclosure;
  for (const auto& gacha : gachas) {
    SetupCostView(gacha);
    SetupExtraView(gacha);
    const std::string path = gacha.GetButtonPath();
    // Templates are kept by path for this run: gachas sharing a button path cause one load. A
    // failed load is kept as null too, so it is not tried again, and the gachas using it are
    // logged and skipped below.
    if (templates.count(path) == 0) {
      auto loaded = std::make_shared<std::shared_ptr<engine::Template>>();
      co_yield Load(path, loaded);
      // The page may have been destroyed during the load; its members must not be touched after
      // that.
      if (self == nullptr) co_return;
      templates[path] = *loaded;
    }
    const auto& buttonTemplate = templates[path];
    engine::Ref<engine::GameObject> obj =
        buttonTemplate != nullptr ? buttonTemplate->Instantiate(m_buttonRoot.get()) : nullptr;
    engine::Ref<cGachaButton> button = obj != nullptr ? obj->GetComponent<cGachaButton>() : nullptr;
    if (button == nullptr) {
      engine::Debug::LogError("cGachaStatePageNormal: no draw button from " + path);
      continue;
    }
    button->Setup(gacha, [self](const cGachaEnclosureData& g, int64_t n) {
      if (self != nullptr) self->OnDrawButton(g, n);
    });
    // The stamp button is placed under the draw button it belongs to. If its template fails to
    // load, the draw button is still kept.
    if (gacha.stamp_id >= 1) {
      auto loaded = std::make_shared<std::shared_ptr<engine::Template>>();
      co_yield Load(StampCardButtonPath, loaded);
      if (self == nullptr) co_return;
      engine::Ref<engine::GameObject> stampObj = *loaded != nullptr ? (*loaded)->Instantiate(button->transform()) : nullptr;
      if (auto stamp = stampObj != nullptr ? stampObj->GetComponent<GachaStampCardButton>() : nullptr) {
        stamp->OnClick = [self] {
          if (self != nullptr) self->OnStampCardButton();
        };
      }
    }
    m_gachaButtons.push_back(button);
  }
  SetupStepCompleteImages();
}

// Adds a counter for the gacha's currency unless the page already has one. Point costs get none,
// and two gachas paid with the same type and name share one.
void cGachaStatePageNormal::SetupCostView(const cGachaEnclosureData& gacha) {
  if (m_costOrigin == nullptr || m_costRoot == nullptr) return;
  const std::string type = gacha.CostType();
  const std::string name = gacha.CostName();
  if (cWalletManager::IsPointCost(type, name)) return;
  for (const auto& [t, n, view] : m_costs) {
    if (t == type && n == name) return;
  }
  engine::Ref<CostView> view = engine::Instantiate(m_costOrigin, m_costRoot.get());
  if (view != nullptr) {
    view->gameObject()->SetActive(true);
    view->SetCost(Held(type, name));
  }
  // Recorded even when the view is null, so later gachas with this currency do not try again;
  // DrawUpdate skips null views.
  m_costs.emplace_back(type, name, view);
}

void cGachaStatePageNormal::SetupExtraView(const cGachaEnclosureData& gacha) {
  if (m_extraPrizeOrigin == nullptr || m_extraPrizeRoot == nullptr) return;
  // Pressing an extra counter opens the group's shop tab, so a group without a tab gets no extra
  // counters.
  if (m_gachaDetailData == nullptr || m_gachaDetailData->shop_tab_id == 0) return;
  const cGachaExtraPrizeDataGroup* extras = GachaDataBase::Instance()->GetExtraPrizeData(gacha.ExPrizeGroupId());
  if (extras == nullptr) return;
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  engine::Ref<cGachaStatePageNormal> self(this);
  for (const auto& prize : extras->prizes) {
    // The type and name together identify a prize, so one offered by several gachas gets a single
    // counter.
    const bool known = std::any_of(m_extras.begin(), m_extras.end(), [&](const auto& e) {
      return std::get<0>(e) == prize.prize_type && std::get<1>(e) == prize.prize_name;
    });
    if (known) continue;
    engine::Ref<CostView> view = engine::Instantiate(m_extraPrizeOrigin, m_extraPrizeRoot.get());
    if (view != nullptr) {
      view->gameObject()->SetActive(true);
      const auto name = wallets != nullptr ? wallets->GetWalletName(prize.prize_type, prize.prize_name) : std::nullopt;
      // Falls back to the prize's raw name when the wallet manager is absent or has no name for
      // it.
      view->SetName(name.value_or(prize.prize_name) + " : ");
      view->SetCost(Held(prize.prize_type, prize.prize_name));
      if (auto button = view->gameObject()->GetComponent<CostViewWithButton>()) {
        button->Setup([self] {
          if (self != nullptr) self->OnExtraButton();
        });
      }
    }
    m_extras.emplace_back(prize.prize_type, prize.prize_name, view);
  }
}

void cGachaStatePageNormal::DrawUpdate() {
  for (const auto* list : {&m_costs, &m_extras}) {
    for (const auto& [type, name, view] : *list) {
      if (view != nullptr) view->SetCost(Held(type, name));
    }
  }
}

// Shows the marks of the steps before the current one, or all of them once the draw limit is
// reached. With three steps starting at draws 1, 2 and 3, two draws make step 3 current, so marks
// 1 and 2 show. Without a state for the gacha the marks are left as they are.
void cGachaStatePageNormal::SetupStepCompleteImages() {
  if (m_stepCompleteImages.empty() || !m_enclosureData.IsStepupGacha()) return;
  const std::string& id = m_enclosureData.id;
  GachaEnclosureState* state = UserData::Instance()->GachaState.GetEnclosureState(id);
  if (state == nullptr) return;
  const int64_t draws = state->GetDrawCount();
  const cGachaStepupData* step = GachaDataBase::Instance()->FindCurrentStepData(id);
  const cGachaEnclosureData* gacha = GachaDataBase::Instance()->GetEnclosure(id);
  const int stepNo = step != nullptr ? step->step_no : 0;
  // A limit of 0 counts as reached, since no draw count is below it.
  const bool all = gacha != nullptr && draws >= gacha->execlimit_max_times;
  for (std::size_t i = 0; i < m_stepCompleteImages.size(); ++i) {
    if (m_stepCompleteImages[i] == nullptr) continue;
    // Marks are indexed from 0 but steps are numbered from 1.
    const int position = static_cast<int>(i) + 1;
    m_stepCompleteImages[i]->gameObject()->SetActive(all || position < stepNo);
  }
}

void cGachaStatePageNormal::OnDrawButton(const cGachaEnclosureData& gacha, int64_t batchNum) {
  if (!m_onDrawAction) return;
  engine::Ref<SoundManager> sound = SoundManager::Instance();
  // The music playing now goes along with the choice, or 0 without a sound manager.
  m_onDrawAction(gacha, batchNum, sound != nullptr ? sound->GetCurrentBgm() : 0);
}

// The first gacha in the group with a positive stamp_id decides which card opens, whichever stamp
// button was pressed.
void cGachaStatePageNormal::OnStampCardButton() {
  for (const auto& gacha : m_enclosureData.enclosure) {
    if (gacha.stamp_id > 0) {
      GachaStampCardDialog::Open(gacha.stamp_id);
      return;
    }
  }
}

void cGachaStatePageNormal::OpenShop(eShopWindowType type, int tab) {
  GachaPurchaseRequest request;
  request.parent = WindowPageController::ParentType::TopPopup;
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  engine::Ref<BaseScene> scene = changer != nullptr ? changer->GetNowScene() : nullptr;
  // Takes the current scene's active sorting order for the shop window, or 0 when there is no
  // scene.
  request.sortingOrder = scene != nullptr ? scene->GetActiveOrderInLayer() : 0;
  request.windowType = type;
  request.shopTabId = tab;
  request.ignoreIfExistsOpen = true;
  GachaPurchaseWindow::Open(std::move(request));
}

void cGachaStatePageNormal::OnExtraButton() {
  OpenShop(eShopWindowType::GachaPointPage, m_gachaDetailData != nullptr ? m_gachaDetailData->shop_tab_id : 0);
}

void cGachaStatePageNormal::OnPurchaseButton() { OpenShop(eShopWindowType::StonePage, 0); }

void cGachaStatePageNormal::OnDetailButton() {
  if (m_onDetailAction) m_onDetailAction(m_enclosureData);
}

void cGachaStatePageNormal::OnUnitDetailButton() {
  if (m_onUnitDetailAction) m_onUnitDetailAction(m_enclosureData);
}

// Depending on the tutorial step, points at the draw button of the tutorial gacha or at the deck
// entry in the footer. It needs m_gachaButtons filled, which holds because Setup queues it after
// SetupGachaView. If no button matches the tutorial gacha, nothing is shown.
void cGachaStatePageNormal::TutorialStepAction() {
  TutorialManager& tutorial = *TutorialManager::Instance();
  const eTutorialStep step = tutorial.CurrentTutorialStep();
  if (step == eTutorialStep::Trans_Gacha) {
    const std::string tutorialGacha = tutorial.TUTORIAL_GACHA_ID();
    for (const auto& button : m_gachaButtons) {
      if (button != nullptr && button->GachaID() == tutorialGacha) {
        tutorial.SetupTutorial(button->Button(), eMessage::TUTORIAL_GACHA_SELECT);
        return;
      }
    }
  } else if (step == eTutorialStep::Trans_Deck) {
    tutorial.FooterAttractCover(eHomeStateData::Deck, eMessage::TUTORIAL_DECK_FOOTER);
  }
}
