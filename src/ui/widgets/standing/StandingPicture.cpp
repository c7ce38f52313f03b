/*
 * Loads one unit's pose figure in a coroutine, swaps it in for the present one and fades it by a
 * timeline. Setup just stores which figure is wanted; CreateCharacter runs CreateTask, which loads
 * through LoadFigure and replaces m_character once the new figure has arrived. Fade-in and
 * fade-out share one director, so the fade-out's stop hook is taken off and the director stopped
 * before another fade starts. The picture can be destroyed during a load or a fade, so code that
 * uses it afterwards holds a Ref and tests it again.
 */
#include "ui/widgets/standing/StandingPicture.h"

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/battle/cCharacterResourcePath.h"
#include "account/mirror/UserData.h"
#include "account/units/GameDataFactory.h"
#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Renderer.h"
#include "engine/core/StaticReset.h"
#include "engine/timeline/PlayableDirector.h"
#include "foundation/core/Global.h"
#include "foundation/draw/SkeletonDrawObject.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/resources/LimitedResourceLoader.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/cSoundPlayer.h"
#include "masterdata/unit/presentation/cPresentationTables.h"
#include "ui/widgets/standing/cSkeletonColorFadeSetter.h"

namespace {
struct LoaderStorageState {
  std::shared_ptr<LimitedResourceLoader::Storage> s_loaderStorage;
};
}  // namespace

// The pictures' loaders share this one storage, so the threshold of 7 applies to their bundles
// together. After a reset of the statics the next call makes a new one.
const std::shared_ptr<LimitedResourceLoader::Storage>& StandingPicture::LoaderStorage() {
  auto& state = engine::ResettableStatic<LoaderStorageState>();
  // Pose bundles stay loaded after use; only the count above the threshold is unloaded.
  if (state.s_loaderStorage == nullptr) {
    state.s_loaderStorage = std::make_shared<LimitedResourceLoader::Storage>(LoaderUnloadThreshold, false);
  }
  return state.s_loaderStorage;
}

StandingPicture::StandingPicture() = default;

// Copies the template settings and the wanted figure's values, but not the figure, loader, pending
// callback or hook. A copy thus starts empty and makes its own loader, and its hook id stays 0
// because the registration belongs to the source.
StandingPicture::StandingPicture(const StandingPicture& other)
    : engine::Cloneable<StandingPicture>(other),
      m_sdFadeAnimation(other.m_sdFadeAnimation),
      m_sdFadeColorSetter(other.m_sdFadeColorSetter),
      m_characterBasePosObject(other.m_characterBasePosObject),
      m_offsetType(other.m_offsetType),
      m_resourceId(other.m_resourceId),
      m_illustType(other.m_illustType),
      m_orderInLayer(other.m_orderInLayer) {}

StandingPicture::~StandingPicture() = default;

void StandingPicture::OnCloned(const engine::CloneMap& map) {
  m_sdFadeAnimation = map(m_sdFadeAnimation);
  m_sdFadeColorSetter = map(m_sdFadeColorSetter);
  m_characterBasePosObject = map(m_characterBasePosObject);
}

LimitedResourceLoader& StandingPicture::Loader() {
  if (m_loader == nullptr) m_loader = std::make_unique<LimitedResourceLoader>(LoaderStorage());
  return *m_loader;
}

void StandingPicture::OnDestroy() {
  UnhookFadeStop();
  if (m_loader != nullptr) m_loader->Dispose();
}

void StandingPicture::Setup(int resourceId, CharacterType::DrawIllust drawType, int orderInLayer) {
  m_resourceId = resourceId;
  m_illustType = drawType;
  m_orderInLayer = orderInLayer;
}

// The base state of the card is also used when no data can be built from the owned unit. An
// unknown card stores resource id 0, so the picture does not keep the id of an earlier setup.
void StandingPicture::SetupWithCardId(int cardId, CharacterType::DrawIllust drawType, int orderInLayer) {
  std::shared_ptr<PlayerData> unit;
  if (std::shared_ptr<UnitBasisData> owned = UserData::Instance()->GetPossUnitFromCardId(cardId)) {
    unit = GameDataBuilders::CreatePlayerData(owned.get(), false);
  }
  if (unit == nullptr) unit = GameDataBuilders::CreatePlayerData(cardId);
  if (unit == nullptr) {
    engine::Debug::LogError("StandingPicture: no unit card " + std::to_string(cardId));
    Setup(0, drawType, orderInLayer);
    return;
  }
  Setup(unit->ResourceId(), drawType, orderInLayer);
}

bool StandingPicture::IsSkeleton() const {
  return m_character != nullptr && dynamic_cast<SkeletonDrawObject*>(m_character.get()) != nullptr;
}

// The resource id and outfit are read before the wait, so a later Setup does not change a load
// under way.
engine::Routine StandingPicture::LoadFigure(engine::Ref<StandingPicture> self, cUnitOffsetDataTable::Type type,
                                            std::shared_ptr<engine::Ref<GeneralDrawObject>> out) {
  if (self == nullptr) co_return;
  const int resourceId = self->m_resourceId;
  const int illust = static_cast<int>(self->m_illustType);
  const std::string path =
      GeneralResourceLoader::GetResourceChangePath(cCharacterResourcePath::GetPosePath(resourceId, illust));
  auto done = std::make_shared<bool>(false);
  auto arrived = std::make_shared<std::shared_ptr<engine::Template>>();
  // If the load ends without calling back, the wait below stops on IsRunning and the empty result
  // counts as a failure.
  engine::RoutineHandle load =
      self->Loader().Load<engine::Template>(path, [done, arrived](std::shared_ptr<engine::Template> t) {
        *arrived = std::move(t);
        *done = true;
      });
  while (!*done && load.IsRunning()) co_yield nullptr;
  if (self == nullptr || *arrived == nullptr || self->m_characterBasePosObject == nullptr) co_return;
  engine::Ref<engine::GameObject> obj = (*arrived)->Instantiate(self->m_characterBasePosObject.get());
  if (obj == nullptr) co_return;
  engine::Ref<GeneralDrawObject> draw = GeneralDrawObject::CreateGeneral(obj);
  GameDataFactory::Instance()->SetCharacterOffset(resourceId, illust, type, obj->transform());
  *out = draw;
}

engine::RoutineHandle StandingPicture::CreateCharacter(eStandPictureAnimType animType, CharacterCallback callBack) {
  engine::Ref<CanvasCoverManager> host = CanvasCoverManager::Instance();
  if (host == nullptr || !host->isActiveAndEnabled()) {
    engine::Debug::LogError("StandingPicture: no canvas cover manager to create the figure on");
    if (callBack) callBack(nullptr);
    return {};
  }
  return host->StartRoutine(CreateCharacterAsync(animType, std::move(callBack)));
}

engine::Routine StandingPicture::CreateCharacterAsync(eStandPictureAnimType, CharacterCallback callBack) {
  return CreateTask(engine::Ref<StandingPicture>(this), std::move(callBack));
}

engine::Routine StandingPicture::CreateTask(engine::Ref<StandingPicture> self, CharacterCallback callBack) {
  if (self == nullptr) {
    if (callBack) callBack(nullptr);
    co_return;
  }
  const cUnitOffsetDataTable::Type type = self->m_offsetType == cUnitOffsetDataTable::Type::None
                                              ? cUnitOffsetDataTable::Type::StandingPicture
                                              : self->m_offsetType;
  auto made = std::make_shared<engine::Ref<GeneralDrawObject>>();
  co_yield LoadFigure(self, type, made);
  if (self == nullptr || *made == nullptr) {
    // A picture gone while its figure loaded leaves nothing behind.
    if (*made != nullptr) engine::Destroy((*made)->gameObject());
    if (callBack) callBack(nullptr);
    co_return;
  }
  // With the hook off, stopping a running fade-out cannot call OnFadeOutStopped, which would
  // delete the figure and run the destroy callback in the middle of the swap.
  self->UnhookFadeStop();
  if (self->m_sdFadeAnimation != nullptr) self->m_sdFadeAnimation->Stop();
  // The old figure goes after a successful load; a failed one has returned above and left it
  // showing.
  self->DeleteCharacter();
  self->m_character = *made;
  // Needs m_character to be set. The order is read now, so a SetOrderinLayer call made during the
  // load counts.
  self->SetOrderinLayer(self->m_orderInLayer);
  if (self->IsSkeleton()) self->m_character->ChangeAnimation(DefaultAnimationName, true, true);
  self->StartFade(engine::Color::clear(), engine::Color::white());
  if (callBack) callBack(self->m_character);
}

// The offset type comes from the argument, then from the template, then falls back to
// StandingPicture: None on a template set to Gacha gives Gacha. The members are read before the
// load, so nothing here touches the picture afterwards. The extra figure is not ordered, animated
// or faded here.
engine::Routine StandingPicture::CreateObject(CharacterCallback callBack, cUnitOffsetDataTable::Type type) {
  if (type == cUnitOffsetDataTable::Type::None) type = m_offsetType;
  if (type == cUnitOffsetDataTable::Type::None) type = cUnitOffsetDataTable::Type::StandingPicture;
  auto made = std::make_shared<engine::Ref<GeneralDrawObject>>();
  co_yield LoadFigure(engine::Ref<StandingPicture>(this), type, made);
  if (callBack) callBack(*made);
}

void StandingPicture::UnhookFadeStop() {
  if (m_fadeStopHook != 0 && m_sdFadeAnimation != nullptr) m_sdFadeAnimation->stopped.Remove(m_fadeStopHook);
  m_fadeStopHook = 0;
}

void StandingPicture::StartFade(engine::Color start, engine::Color end) {
  if (m_sdFadeColorSetter != nullptr) m_sdFadeColorSetter->SetFadeColor(start, end);
  if (m_sdFadeAnimation == nullptr) {
    // Without a fade on the template the figure takes the end colour at once.
    if (m_character != nullptr) m_character->SetColor(end);
    return;
  }
  if (m_sdFadeColorSetter != nullptr && m_character != nullptr) {
    // The figure is a new object after a swap, so the track is bound again before playing.
    m_sdFadeAnimation->SetGenericBinding(m_sdFadeColorSetter->m_trackName, m_character->gameObject());
    // Sets the colour for time 0 now, so the figure does not show in its own colour until the
    // director first evaluates the track.
    m_sdFadeColorSetter->Apply(m_character->gameObject(), 0.f);
  }
  m_sdFadeAnimation->Play();
}

// Drops a fade-out under way without deleting the figure, which then fades in again from clear.
void StandingPicture::PlayFadeAnimation() {
  UnhookFadeStop();
  if (m_sdFadeAnimation != nullptr) m_sdFadeAnimation->Stop();
  StartFade(engine::Color::clear(), engine::Color::white());
}

// With a figure, an active picture and a director, the figure fades from white to clear and the
// callback runs when the director stops. If one of these is missing, the figure goes and the
// callback runs before this call returns, so callers must be ready for it at once.
void StandingPicture::DestroyObject(std::function<void()> callback) {
  m_onDestroyAction = std::move(callback);
  if (m_character != nullptr && isActiveAndEnabled() && m_sdFadeAnimation != nullptr) {
    // A second call restarts the fade; only the newest callback is kept.
    UnhookFadeStop();
    m_sdFadeAnimation->Stop();
    engine::Ref<StandingPicture> self(this);
    m_fadeStopHook = m_sdFadeAnimation->stopped.Add([self](engine::PlayableDirector&) {
      if (self != nullptr) self->OnFadeOutStopped();
    });
    StartFade(engine::Color::white(), engine::Color::clear());
    return;
  }
  DeleteCharacter();
  OnFadeOutStopped();
}

void StandingPicture::OnFadeOutStopped() {
  UnhookFadeStop();
  DeleteCharacter();
  // The action is moved out before it runs, so a callback that calls DestroyObject again can store
  // a new one without losing it.
  std::function<void()> action = std::move(m_onDestroyAction);
  m_onDestroyAction = nullptr;
  if (action) action();
}

// Destroys at once and not at the end of the frame, so the old figure is gone before a new one
// takes its place.
void StandingPicture::DeleteCharacter() {
  if (m_character != nullptr) engine::DestroyImmediate(m_character->gameObject());
  m_character = nullptr;
}

// Acts on the present skeleton and is not remembered: a figure created later needs another call.
void StandingPicture::SetupMask() {
  if (!IsSkeleton()) return;
  if (auto* skeleton = static_cast<SkeletonDrawObject*>(m_character.get())->m_skeletonAnimation()) {
    skeleton->SetMaterialShader(MaskedShaderName);
  }
}

void StandingPicture::ChangeNextAnimation(const std::string& animationName) {
  if (IsSkeleton()) m_character->ChangeAnimation(animationName, true, true);
}

std::shared_ptr<cSoundPlayer> StandingPicture::PlayVoice(int voiceId) {
  engine::Ref<SoundManager> sound = SoundManager::Instance();
  if (sound == nullptr) {
    engine::Debug::LogError("StandingPicture: no sound manager for voice " + std::to_string(voiceId));
    return nullptr;
  }
  return sound->PlayVoice(m_resourceId, static_cast<int>(m_illustType), voiceId);
}

// Gives none both when the resource has no emote row and when no entry has the voice id; the first
// match wins.
std::optional<cEmoteDataType> StandingPicture::GetEmoteDataType(int voiceId) const {
  const std::optional<cEmoteData> row = GameDataFactory::Instance()->GetEmoteData(m_resourceId);
  if (!row) return std::nullopt;
  for (const cEmoteDataType& entry : row->data) {
    if (entry.voice_id == voiceId) return entry;
  }
  return std::nullopt;
}

// The order is stored even without a figure, so the next one takes it on arrival.
void StandingPicture::SetOrderinLayer(int orderInLayer) {
  m_orderInLayer = orderInLayer;
  if (m_character == nullptr) return;
  for (const auto& renderer : Global::GetComponentParentAndChild<engine::Renderer>(m_character->gameObject())) {
    renderer->SetSortingOrder(orderInLayer);
  }
}
