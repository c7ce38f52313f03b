/*
 * Plays one ticket draw from the request to the result. TicketGachas picks the draws that the held
 * tickets cover, StartGacha prepares the state and starts Road, Road waits for the server's
 * answer, and StartGachaAction opens the page that shows it. The caller polls IsEnd and IsFailed.
 * Callbacks hold shared copies of the end flag and the background, so they do not need the
 * SimpleGachaPlay object itself.
 */
#include "gacha/SimpleGachaPlay.h"

#include <algorithm>

#include "boot/BaseScene.h"
#include "boot/CanvasManager.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/sound/SoundManager.h"
#include "gacha/GachaServer.h"
#include "gacha/cGachaStatePageAction.h"
#include "gacha/result/cGachaResult.h"
#include "masterdata/gacha/GachaDataBase.h"
#include "ui/pages/WindowPageManager.h"

namespace {

void LowerInputCover() {
  if (engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance()) covers->SetInputCover(false);
}

// Gives 0 when there is no sound manager.
int CurrentBgm() {
  engine::Ref<SoundManager> sound = SoundManager::Instance();
  return sound != nullptr ? sound->GetCurrentBgm() : 0;
}

}  // namespace

// Spends the tickets greedily in table order and takes each gacha at most once. With 5 held and
// costs of 3, 3 and 1, it takes the first, skips the second because 2 are left, and takes the
// third. The returned pointers refer to rows inside the database's groups, so they are valid only
// as long as those rows are.
std::vector<const cGachaEnclosureData*> SimpleGachaPlay::TicketGachas(const std::string& ticketName, int64_t held) {
  std::vector<const cGachaEnclosureData*> out;
  int64_t remaining = held;
  const GachaDataBase& gachas = *GachaDataBase::Instance();
  for (const auto* group : gachas.GetEnclosures(false)) {
    // at() requires each listed enclosure to have an entry in the active map.
    const auto& open = gachas.ActiveGacha().at(group->enclosure_id);
    for (const auto& gacha : group->enclosure) {
      if (std::find(open.begin(), open.end(), gacha.id) == open.end()) continue;
      if (gacha.CostType() != "ticket" || gacha.CostName() != ticketName || !gacha.IsInTerm()) continue;
      // A cost below 1 counts as one ticket, so nothing is picked when none are held.
      const int64_t cost = std::max<int64_t>(gacha.CostNum(), 1);
      if (remaining < cost) continue;
      remaining -= cost;
      out.push_back(&gacha);
    }
  }
  return out;
}

void SimpleGachaPlay::StartGacha(const cGachaEnclosureData& gacha) {
  *m_isEnd = false;
  *m_isFailed = false;
  m_gachaStateData = std::make_shared<cGachaStateData>();
  m_gachaStateData->gachaId = gacha.id;
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  engine::Ref<BaseScene> scene = changer != nullptr ? changer->GetNowScene() : nullptr;
  m_gachaStateData->canvasOrderInLayer = scene != nullptr ? scene->GetActiveOrderInLayer() : 0;
  // Has to exist before Road runs, because Road fills the state through it.
  m_context = GachaDrawContext::Create(gacha, CurrentBgm(), *m_gachaStateData);
  // Road may outlast this object, so it gets the alive flag and its own copy of the id.
  CanvasManager::RunHosted(Road(this, m_alive, gacha.id));
}

engine::Routine SimpleGachaPlay::Road(SimpleGachaPlay* self, std::shared_ptr<bool> alive, std::string gachaId) {
  auto drawn = std::make_shared<GachaAnswer<ServerData::DrawGachaResponseData>>();
  co_yield GachaServices::Server().DrawGacha(gachaId, 1, drawn);
  // The object may have gone during the wait, so this check comes before any use of self.
  if (!*alive) co_return;
  if (!drawn->ok || drawn->data == nullptr) {
    // A refused or failed draw ends this ticket draw, so the caller does not wait for ever.
    engine::Debug::LogWarning("SimpleGachaPlay: the draw of " + gachaId + " was not answered; the ticket draw ends");
    LowerInputCover();
    *self->m_isFailed = true;
    *self->m_isEnd = true;
    co_return;
  }
  // Writes the answer into the state that the page is given next, so it must come first.
  const bool isPickup = self->m_context->FillFromAnswer(*drawn->data, *self->m_gachaStateData);
  auto isEnd = self->m_isEnd;
  auto background = self->m_Bg;
  // The redraw callback just ends this play; it starts no new draw.
  self->StartGachaAction(
      self->m_gachaStateData, CurrentBgm(), [isEnd](int64_t) { *isEnd = true; },
      [isEnd, background] {
        engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
        engine::Ref<cGachaResult> result = pages != nullptr ? pages->FindPageType<cGachaResult>() : nullptr;
        if (result != nullptr) {
          // Registered before Close, so the background stays up until the result has finished
          // closing.
          result->AddFinishCloseFunction([background] {
            if (*background != nullptr) engine::Destroy(background->get());
          });
          result->Close();
        } else if (*background != nullptr) {
          engine::Destroy(background->get());
        }
        *isEnd = true;
      },
      isPickup);
}

void SimpleGachaPlay::StartGachaAction(std::shared_ptr<cGachaStateData> data, int bgmId,
                                       std::function<void(int64_t)> onRedrawAction, std::function<void()> onCloseAction,
                                       bool isPickup) {
  auto background = m_Bg;
  auto isEnd = m_isEnd;
  auto delivered = std::make_shared<bool>(false);
  auto created = WindowPageManager::CreateWindowAsync<cGachaStatePageAction>(
      "UI/Gacha/Gacha_Action.prefab",
      [data, bgmId, onRedrawAction, onCloseAction, isPickup, background,
       delivered](engine::Ref<cGachaStatePageAction> page) {
        *delivered = true;
        if (page == nullptr) return;
        page->Setup(data, bgmId, onRedrawAction, onCloseAction, isPickup, true);
        // The input cover is lowered when the play starts, before the background is requested, so
        // a missing loader does not leave it up.
        page->OnSimplePlayStart = [background] {
          LowerInputCover();
          engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
          if (loader == nullptr) return;
          loader->LoadAssetAsync<engine::Template>(
              engine::text::Format(BackgroundPathFormat, "Gacha"),
              GeneralResourceLoader::Callback<engine::Template>([background](std::shared_ptr<engine::Template> t) {
                engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
                // If either is missing, the background stays null, which the close callback checks
                // for.
                if (t == nullptr || pages == nullptr) return;
                *background = t->Instantiate(pages->GetWindowParent(WindowPageManager::ParentType::TopPopup));
              }));
        };
        if (engine::Ref<WindowPageManager> pages = WindowPageManager::Instance()) {
          pages->OpenPage(page, 100, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::State);
        }
      },
      CanvasCoverManager::Type::None, true);
  // A null return counts as failure only if the callback has not run, since it may already have
  // been called during the request.
  if (created == nullptr && !*delivered) {
    // No page will play: the ticket draw is over for the caller.
    LowerInputCover();
    *isEnd = true;
  }
}
