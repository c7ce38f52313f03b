/*
 * Plays the show for newly acquired units, one after another, on a window page. Open creates the
 * page, Setup stores the units and arranges for the show to start once the page has opened, and
 * ActionJoin then loops over the units. Timeline markers arrive in OnNotify and trigger the steps,
 * while flags shared with the skip button and the voice callback tell the loop when to go on.
 * FinishShow fades, closes the page and runs the caller's callback. The routines run on another
 * object where possible, so they check that the page still exists after each wait.
 */
#include "ui/widgets/acquisition/WindowPageUnitAcquisition.h"

#include "engine/core/Debug.h"
#include "engine/core/Renderer.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/timeline/TimelineAsset.h"
#include "foundation/core/Global.h"
#include "foundation/core/SceneNavigator.h"
#include "foundation/draw/GeneralDrawObject.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/routines/ProcessRoutineHost.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/voices/eVoiceType.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/widgets/standing/StandingPicture.h"

namespace {

// Loads a template through the resource loader; *out stays none when it does not load.
engine::Routine LoadTemplate(std::string path, std::shared_ptr<std::shared_ptr<engine::Template>> out) {
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("WindowPageUnitAcquisition: no resource loader for " + path);
    co_return;
  }
  // The flag and the result live on the heap because the loader's callback holds them too and may
  // run after this routine is gone.
  auto done = std::make_shared<bool>(false);
  // The wait below also ends when the load routine stops without calling back, so a failed load
  // cannot hold the show; the caller then finds no template.
  engine::RoutineHandle load = loader->LoadAssetAsync<engine::Template>(
      path, GeneralResourceLoader::Callback<engine::Template>([done, out](std::shared_ptr<engine::Template> t) {
        *out = std::move(t);
        *done = true;
      }));
  while (!*done && load.IsRunning()) co_yield nullptr;
}

}  // namespace

// The caller's values are captured by the lambda because the page is created later. If no page
// comes out, the lambda returns early and finishCallback is not called.
std::shared_ptr<CoroutineRunner> WindowPageUnitAcquisition::Open(std::vector<UnitPair> getUnitInvIds, bool skipAcquired,
                                                                 int orderInLayer, std::function<void()> finishCallback) {
  return WindowPageManager::CreateWindowAsync<WindowPageUnitAcquisition>(
      PrefabPath,
      [pairs = std::move(getUnitInvIds), skipAcquired, orderInLayer,
       finishCallback = std::move(finishCallback)](engine::Ref<WindowPageUnitAcquisition> page) {
        if (page == nullptr) return;
        // Setup has to precede OpemMainPage, since it registers the function that starts the show
        // when opening finishes.
        page->Setup(pairs, skipAcquired, orderInLayer, finishCallback);
        page->OpemMainPage();
      },
      CanvasCoverManager::Type::None, true);
}

void WindowPageUnitAcquisition::Setup(std::vector<UnitPair> getUnitInvIds, bool skipAcquired, int orderInLayer,
                                      std::function<void()> finishCallback) {
  m_isEventPlaying = false;
  m_isSkipFirstPhase = true;
  m_canSkip = false;
  m_getUnitInvIds = std::move(getUnitInvIds);
  m_skipAcquired = skipAcquired;
  m_finishCallback = std::move(finishCallback);
  // The fade image waits transparent until the first fade or flash.
  if (m_fadeImageDrawObject != nullptr) m_fadeImageDrawObject->SetColor({1.f, 1.f, 1.f, 0.f});
  engine::Ref<WindowPageUnitAcquisition> self(this);
  // Waiting for the page to finish opening keeps the first unit from playing during the opening.
  AddFinishOpenFunction([self, orderInLayer] {
    if (self != nullptr) self->StartOnHost(self->CoLoadAndActionJoin(orderInLayer));
  });
}

// Tries the process host, then the screen covers, then the page itself. If the page is the last
// choice and is not active, the routine is dropped and nothing plays.
void WindowPageUnitAcquisition::StartOnHost(engine::Routine routine) {
  // On the boot object, so the show runs on whatever happens to the page's own object.
  if (engine::Ref<engine::Behaviour> host = ProcessRoutineHost::Active()) {
    host->StartRoutine(std::move(routine));
    return;
  }
  engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance();
  if (covers != nullptr && covers->isActiveAndEnabled()) {
    engine::Debug::LogWarning("WindowPageUnitAcquisition: no canvas manager; the show runs on the screen covers");
    covers->StartRoutine(std::move(routine));
    return;
  }
  engine::Debug::LogError("WindowPageUnitAcquisition: no canvas manager; the show runs on the page");
  if (isActiveAndEnabled()) StartRoutine(std::move(routine));
}

void WindowPageUnitAcquisition::OpemMainPage() {
  engine::Ref<WindowPageUnitAcquisition> self(this);
  // The back key skips the current unit and never closes the page.
  SetBackAction([self] {
    if (self != nullptr && self->m_isEventPlaying) self->OnSkipButton(false);
    return true;
  });
  // The background goes under the Main parent, whereas the page itself goes under UnitDetail.
  m_backContent = CrateBackGroundPage();
  engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
  if (pages == nullptr) {
    engine::Debug::LogError("WindowPageUnitAcquisition: no page manager");
    return;
  }
  // Points the UnitDetail parent at the current scene's own canvas before the page is opened into
  // it. With no scene type or no such canvas, the parent stays as it was.
  if (ISceneNavigator* navigator = ISceneNavigator::Current()) {
    if (navigator->NowSceneType().has_value()) {
      if (engine::Ref<engine::Transform> top = navigator->NowSceneCanvas(UICanvasType::TopUnitDetail)) {
        pages->SetPageParent(WindowPageManager::ParentType::UnitDetail, top.get());
      }
    }
  }
  pages->OpenPage(engine::Ref<WindowPage>(this), WindowPageManager::Adjunct::None, WindowPageManager::ParentType::UnitDetail,
                  false);
}

// Ties the background's life to this page by closing it in a finish-close function. Without a page
// manager it is returned unopened and without that function.
engine::Ref<WindowCreatePage> WindowPageUnitAcquisition::CrateBackGroundPage() {
  engine::Ref<WindowCreatePage> back = WindowPageManager::CreateEmptyWindow<WindowCreatePage>("BackContent");
  engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
  if (back == nullptr || pages == nullptr) return back;
  pages->OpenPage(back, WindowPageManager::Adjunct::None, WindowPageManager::ParentType::Main, false);
  AddFinishCloseFunction([back] {
    if (back != nullptr) back->Close();
  });
  return back;
}

engine::Routine WindowPageUnitAcquisition::CoLoadAndActionJoin(int orderInLayer) { co_yield ActionJoin(orderInLayer); }

// For each unit it builds the effect, plays the timeline, waits for the end marker or a skip, then
// waits for the voice or a short pause, and tidies up before the next.
engine::Routine WindowPageUnitAcquisition::ActionJoin(int orderInLayer) {
  engine::Ref<WindowPageUnitAcquisition> self(this);
  // Keeps only pairs whose key is a unit key, which is what makes the static_cast in the loop
  // below valid.
  std::vector<UnitPair> units;
  for (const UnitPair& pair : m_getUnitInvIds) {
    if (dynamic_cast<const cIconKeysDataUnit*>(pair.first.get()) != nullptr) units.push_back(pair);
  }
  auto prefab = std::make_shared<std::shared_ptr<engine::Template>>();
  co_yield LoadTemplate(StandingPicturePath, prefab);
  // The routine usually runs on another object, so the page may be destroyed during a wait;
  // members must not be touched until this check has passed.
  if (self == nullptr) co_return;
  m_characterSpritePrefab = *prefab;

  int shown = 0;
  const int lastIndex = static_cast<int>(units.size()) - 1;
  for (const UnitPair& pair : units) {
    const bool isNew = pair.second;
    // Read anew for each unit, since a skip can change the flag midway. With it set, the list new,
    // acquired, new plays the first and third units.
    if (!isNew && m_skipAcquired) continue;
    auto unit = std::dynamic_pointer_cast<PlayerData>(static_cast<const cIconKeysDataUnit*>(pair.first.get())->UnitData);
    if (unit == nullptr) {
      engine::Debug::LogError("WindowPageUnitAcquisition: a unit key without player unit data is left out");
      continue;
    }
    // If the effect fails to load, m_event stays null and the timeline still plays; the steps that
    // need the effect do nothing and the end marker moves the show on.
    co_yield AcquisitionInit(unit, orderInLayer, isNew);
    if (self == nullptr) co_return;
    // AcquisitionInit has just moved the fade image and touch area to the end of the sibling
    // order, so the skip button is put after them again.
    if (m_skipButton != nullptr) m_skipButton->transform()->SetAsLastSibling();
    // A skip ends the wait below without stopping the timeline, so it is stopped before it is
    // played for the next unit.
    if (m_playable != nullptr) {
      m_playable->Stop();
      m_playable->Play();
    }
    // Undoes a raised time scale if the player pressed skip while this unit's effect was still
    // loading.
    Global::SetTimeScale(1.f);
    m_isEventPlaying = true;
    m_canSkip = true;
    // EndAnimation or a skip clears the flag.
    while (m_isEventPlaying) {
      co_yield nullptr;
      if (self == nullptr) co_return;
    }
    co_yield WaitPlayVoice(isNew);
    if (self == nullptr) co_return;
    // The last unit stays on screen until the fade to black.
    if (shown < lastIndex) ClearCreateObject();
    StopVoice();
    m_isSkipFirstPhase = true;
    Global::SetTimeScale(1.f);
    ++shown;
  }
  // Also reached when the list is empty or every unit was left out, so the page still closes and
  // the callback still runs.
  FinishShow();
}

void WindowPageUnitAcquisition::FinishShow() {
  // A skip now would raise the time scale with no unit left to set it back.
  m_canSkip = false;
  if (m_skipButton != nullptr) m_skipButton->gameObject()->SetActive(false);
  Global::SetTimeScale(1.f);
  engine::Ref<WindowPageUnitAcquisition> self(this);
  // Runs after the fade and the wait. The callback is copied out of the page first, because the
  // finish-close function runs as the page goes away and must not depend on it.
  auto close = [self] {
    if (self == nullptr) return;
    std::function<void()> callback = self->m_finishCallback;
    self->AddFinishCloseFunction([callback] {
      engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance();
      if (covers == nullptr) {
        if (callback) callback();
        return;
      }
      covers->FadeScreen(1, true, callback);
    });
    self->ClearCreateObject();
    self->Close();
  };
  auto afterFade = [self, close] {
    if (self != nullptr) self->StartOnHost(Global::WaitForAction(EndWaitSeconds, close));
  };
  // Without a cover there is no fade, but the wait and the close still follow, so the page does
  // not stay open.
  engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance();
  if (covers == nullptr) {
    engine::Debug::LogError("WindowPageUnitAcquisition: no screen cover to fade");
    afterFade();
    return;
  }
  covers->FadeScreen(EndFadeFrames, false, afterFade);
}

// Stores the unit for PlayUnit and PlayVoice, clears the skip mark of the unit before, then loads
// the effect chosen by the unit's rarity and puts it on the page.
engine::Routine WindowPageUnitAcquisition::AcquisitionInit(std::shared_ptr<PlayerData> data, int orderInLayer,
                                                           bool isNewFace) {
  engine::Ref<WindowPageUnitAcquisition> self(this);
  m_nowPlayDataIsNewFace = isNewFace;
  m_nowPlayerData = data;
  m_playingVoice = nullptr;
  m_skiped = false;
  m_createObject.clear();
  m_event = nullptr;

  const std::string path = engine::text::Format(EffectPathFormat, data->RarityData().idName);
  auto effect = std::make_shared<std::shared_ptr<engine::Template>>();
  co_yield LoadTemplate(path, effect);
  if (self == nullptr) co_return;
  engine::Ref<engine::GameObject> obj = *effect != nullptr ? (*effect)->Instantiate() : nullptr;
  if (obj == nullptr) {
    engine::Debug::LogError("WindowPageUnitAcquisition: no effect for the unit: " + path);
    co_return;
  }
  m_event = obj->GetComponent<UnitAcquisitionShow>();
  if (m_event == nullptr) {
    engine::Debug::LogError("WindowPageUnitAcquisition: the effect has no effect component: " + path);
    engine::Destroy(obj);
    co_return;
  }
  // The effect joins the page only once it is ready. Until then it is neither a child of the page
  // nor in m_createObject, so the early exits around here must destroy it themselves.
  co_yield m_event->Setup(data, orderInLayer);
  if (self == nullptr) {
    engine::Destroy(obj);
    co_return;
  }
  m_createObject.push_back(obj);
  AddObjectMainPage(obj);
  // The order of these two calls matters: the fade image goes after the effect, and the touch area
  // after the fade image.
  if (m_fadeImageDrawObject != nullptr) m_fadeImageDrawObject->transform()->SetAsLastSibling();
  if (m_screenTouch != nullptr) m_screenTouch->SetAsLastSibling();
}

void WindowPageUnitAcquisition::AddObjectMainPage(engine::Ref<engine::GameObject> obj) {
  AddObjectFunction(gameObject(), obj, EffectSortingOrder);
}

void WindowPageUnitAcquisition::AddObjectFunction(engine::Ref<engine::GameObject> baseObj,
                                                  engine::Ref<engine::GameObject> obj, int orderInLayer) {
  if (baseObj == nullptr || obj == nullptr) return;
  obj->transform()->SetParent(baseObj->transform(), false);
  Global::AdjustSortingOrderTargetAndAllChildren(obj.get(), orderInLayer);
}

void WindowPageUnitAcquisition::ClearCreateObject() {
  for (const engine::Ref<engine::GameObject>& obj : m_createObject) {
    if (obj != nullptr) engine::Destroy(obj);
  }
  m_createObject.clear();
}

// A skipped unit does not wait at all. One that is not new pauses for m_acquiredWaitTime, and a
// new one waits for its voice.
engine::Routine WindowPageUnitAcquisition::WaitPlayVoice(bool isNewFace) {
  engine::Ref<WindowPageUnitAcquisition> self(this);
  if (m_skiped) co_return;
  if (!isNewFace) {
    // A skip ends the wait at once.
    float waited = 0.f;
    while (waited < m_acquiredWaitTime) {
      co_yield nullptr;
      if (self == nullptr || m_skiped) co_return;
      // Adds up frame times: with a wait of 1.0 and frames of 0.25, the loop ends after four
      // frames.
      waited += engine::Time::deltaTime();
    }
    co_return;
  }
  // Waits at least one frame, then until the flag is cleared by the voice's end callback, by
  // StopVoice or by a voice that failed to start.
  do {
    co_yield nullptr;
    if (self == nullptr) co_return;
  } while (m_isVoicePlaying);
}

// Takes the image from opaque white to transparent. With frames = 4 the alpha is 1, 0.75, 0.5,
// 0.25 and 0, with four waits in between. frames must be above zero, as it is the divisor.
engine::Routine WindowPageUnitAcquisition::FadeImage(engine::Ref<engine::Graphic> image, int frames) {
  for (int i = 0; i <= frames; ++i) {
    if (image == nullptr) co_return;
    const float rate = static_cast<float>(i) / static_cast<float>(frames);
    image->SetColor({1.f, 1.f, 1.f, 1.f - rate});
    if (i < frames) co_yield nullptr;
  }
}

void WindowPageUnitAcquisition::PlayBg() {
  if (m_event != nullptr) m_event->PlayBg();
}

void WindowPageUnitAcquisition::PlayParticle() {
  if (m_event != nullptr) m_event->PlayParticle();
}

void WindowPageUnitAcquisition::PlayBgParticle() {
  if (m_event != nullptr) m_event->PlayBgParticle();
}

// Shares its routine and image with PlayFlash; only the number of frames differs.
void WindowPageUnitAcquisition::PlayFade() { StartOnHost(FadeImage(m_fadeImageDrawObject, FadeFrames)); }

void WindowPageUnitAcquisition::PlayFlash() { StartOnHost(FadeImage(m_fadeImageDrawObject, FlashFrames)); }

void WindowPageUnitAcquisition::PlayUnit() {
  if (m_event == nullptr || m_nowPlayerData == nullptr || m_characterSpritePrefab == nullptr) return;
  // The two nodes combine: scales of 1.8 and 0.85 give 1.53, and NodeB's offset of 40 is scaled to
  // 72, which puts the picture at -48 vertically under the effect.
  auto nodeA = engine::GameObject::Create("NodeA", m_event->transform());
  nodeA->transform()->SetLocalScale({1.8f, 1.8f, 1.f});
  nodeA->transform()->SetLocalPosition({0.f, -120.f, 0.f});
  auto nodeB = engine::GameObject::Create("NodeB", nodeA->transform());
  nodeB->transform()->SetLocalScale({0.85f, 0.85f, 1.f});
  nodeB->transform()->SetLocalPosition({0.f, 40.f, 0.f});
  engine::Ref<engine::GameObject> copy = m_characterSpritePrefab->Instantiate(nodeB->transform());
  engine::Ref<StandingPicture> picture = copy != nullptr ? copy->GetComponentInChildren<StandingPicture>(true) : nullptr;
  if (picture == nullptr) {
    engine::Debug::LogError("WindowPageUnitAcquisition: the standing picture template has no standing picture");
    return;
  }
  picture->Setup(m_nowPlayerData->OriginResourceId(), CharacterType::DrawIllust::Normal, UnitSetupOrderInLayer);
  engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance();
  if (covers == nullptr || !covers->isActiveAndEnabled()) {
    engine::Debug::LogError("WindowPageUnitAcquisition: no canvas cover manager to draw the unit on");
    return;
  }
  engine::Ref<WindowPageUnitAcquisition> self(this);
  // The drawing arrives through the callback, so its renderers can get their sorting order only
  // there. The picture is then added to m_createObject, to be destroyed with the unit's other
  // objects.
  covers->StartRoutine(picture->CreateObject(
      [self, picture](engine::Ref<GeneralDrawObject> drawing) {
        if (self == nullptr || drawing == nullptr || picture == nullptr) return;
        for (const auto& renderer : Global::GetComponentParentAndChild<engine::Renderer>(drawing->gameObject())) {
          renderer->SetSortingOrder(UnitSortingOrder);
        }
        self->m_createObject.push_back(picture->gameObject());
      },
      cUnitOffsetDataTable::Type::Gacha));
}

void WindowPageUnitAcquisition::PlayVoice() {
  if (!m_nowPlayDataIsNewFace || m_nowPlayerData == nullptr) return;
  // Set before the voice is requested, so that an end callback arriving at once is not overwritten
  // by a later true.
  m_isVoicePlaying = true;
  engine::Ref<WindowPageUnitAcquisition> self(this);
  // Lets the callback tell its own voice from a later one: if voice 3 is stopped, the serial
  // becomes 4 and the late callback of 3 is ignored.
  const int serial = ++m_voiceSerial;
  engine::Ref<SoundManager> sound = SoundManager::Instance();
  m_playingVoice = sound != nullptr
                       ? sound->PlayVoice(m_nowPlayerData->ResourceId(),
                                          static_cast<int>(m_nowPlayerData->SdCharaDrawIllust()), eVoiceType::Join,
                                          [self, serial] {
                                            if (self == nullptr || self->m_voiceSerial != serial) return;
                                            self->m_isVoicePlaying = false;
                                            self->m_playingVoice = nullptr;
                                          })
                       : nullptr;
  // A voice that does not start would hold the show until a skip.
  if (m_playingVoice == nullptr) {
    engine::Debug::LogError("WindowPageUnitAcquisition: the join voice did not start");
    m_isVoicePlaying = false;
  }
}

void WindowPageUnitAcquisition::StopVoice() {
  // Raised before the stop, so a callback fired by stopping the voice no longer matches and
  // changes nothing.
  ++m_voiceSerial;
  if (m_playingVoice != nullptr) m_playingVoice->StopOrCancel();
  m_playingVoice = nullptr;
  m_isVoicePlaying = false;
}

// Ends the timeline phase. A skip from here until the next unit only cuts the voice or pause short
// and leaves the time scale alone.
void WindowPageUnitAcquisition::EndAnimation() {
  m_isSkipFirstPhase = false;
  m_isEventPlaying = false;
}

void WindowPageUnitAcquisition::OnNotify(engine::PlayableDirector&, const engine::TimelineMarker& marker) {
  // Marker names in the timeline must match these strings exactly; a marker with another name is
  // ignored. A new step needs an entry here and a method without parameters.
  static const std::pair<const char*, void (WindowPageUnitAcquisition::*)()> steps[] = {
      {"PlayBg", &WindowPageUnitAcquisition::PlayBg},
      {"PlayParticle", &WindowPageUnitAcquisition::PlayParticle},
      {"PlayBgParticle", &WindowPageUnitAcquisition::PlayBgParticle},
      {"PlayFade", &WindowPageUnitAcquisition::PlayFade},
      {"PlayFlash", &WindowPageUnitAcquisition::PlayFlash},
      {"PlayUnit", &WindowPageUnitAcquisition::PlayUnit},
      {"PlayVoice", &WindowPageUnitAcquisition::PlayVoice},
      {"EndAnimation", &WindowPageUnitAcquisition::EndAnimation}};
  for (const auto& [name, step] : steps) {
    if (marker.name == name) {
      (this->*step)();
      return;
    }
  }
}

// Clearing m_isEventPlaying releases the timeline wait, and m_skiped makes WaitPlayVoice return
// without waiting. The argument replaces the page's skipAcquired flag for the units still to come.
void WindowPageUnitAcquisition::OnSkipButton(bool skipAcquired) {
  if (!m_canSkip) return;
  if (m_isVoicePlaying) StopVoice();
  // The timeline and effects run to their ends at once; set back when the next unit starts.
  if (m_isSkipFirstPhase) Global::SetTimeScale(SkipTimeScale);
  m_skiped = true;
  m_skipAcquired = skipAcquired;
  m_isEventPlaying = false;
}
