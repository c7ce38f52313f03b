#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "account/units/eDrawIllust.h"
#include "engine/core/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Routine.h"
#include "masterdata/unit/presentation/cUnitOffsetDataTable.h"

namespace engine {
class PlayableDirector;
}  // namespace engine
class GeneralDrawObject;
class LimitedResourceLoader;
class LimitedResourceStorage;
class cSkeletonColorFadeSetter;
class cSoundPlayer;
struct cEmoteDataType;

enum class eStandPictureAnimType : int { None = 0, In = 1, Out = 2 };

// One unit's full-body pose figure on a screen: loaded by resource id and outfit, placed by the
// unit's stored offset, faded in, swapped with a cross-fade and faded out before it goes.
class StandingPicture : public engine::Cloneable<StandingPicture> {
 public:
  static constexpr const char* DefaultAnimationName = "Emt1_Nor";
  static constexpr int LoaderUnloadThreshold = 7;
  // The shader under which a skeleton is drawn only inside the UI mask.
  static constexpr const char* MaskedShaderName = "UI/SkeletonInsideMask";
  using CharacterCallback = std::function<void(engine::Ref<GeneralDrawObject>)>;

  StandingPicture();
  StandingPicture(const StandingPicture& other);
  ~StandingPicture() override;

  void Setup(int resourceId, CharacterType::DrawIllust drawType, int orderInLayer);
  void Setup(int resourceId, int drawType, int orderInLayer) {
    Setup(resourceId, static_cast<CharacterType::DrawIllust>(drawType), orderInLayer);
  }
  void Init(int resourceId, CharacterType::DrawIllust drawType, int orderInLayer) {
    Setup(resourceId, drawType, orderInLayer);
  }
  // The player's first unit of the card (with its skin), or else the card at its base state.
  void SetupWithCardId(int cardId, CharacterType::DrawIllust drawType, int orderInLayer);
  int ResourceId() const { return m_resourceId; }
  CharacterType::DrawIllust IllustType() const { return m_illustType; }
  int OrderInLayer() const { return m_orderInLayer; }

  // Runs on the canvas-cover manager so it goes on while this object is inactive. Every kind
  // fades the new figure in.
  engine::RoutineHandle CreateCharacter(eStandPictureAnimType animType, CharacterCallback callBack);
  engine::Routine CreateCharacterAsync(eStandPictureAnimType animType, CharacterCallback callBack);
  // An extra figure for the caller; the picture's own figure is left alone.
  engine::Routine CreateObject(CharacterCallback callBack,
                               cUnitOffsetDataTable::Type type = cUnitOffsetDataTable::Type::None);
  void DestroyObject(std::function<void()> callback = nullptr);
  void DeleteCharacter();
  void PlayFadeAnimation();
  void SetupMask();
  void ChangeNextAnimation(const std::string& animationName);
  // None while a voice of this resource is still being requested.
  std::shared_ptr<cSoundPlayer> PlayVoice(int voiceId);
  std::optional<cEmoteDataType> GetEmoteDataType(int voiceId) const;
  void SetOrderinLayer(int orderInLayer);
  const engine::Ref<GeneralDrawObject>& Character() const { return m_character; }

  static const std::shared_ptr<LimitedResourceStorage>& LoaderStorage();

  // Set on the screen template.
  engine::Ref<engine::PlayableDirector> m_sdFadeAnimation;
  engine::Ref<cSkeletonColorFadeSetter> m_sdFadeColorSetter;
  engine::Ref<engine::Transform> m_characterBasePosObject;
  cUnitOffsetDataTable::Type m_offsetType = cUnitOffsetDataTable::Type::None;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void OnDestroy() override;

 private:
  static engine::Routine CreateTask(engine::Ref<StandingPicture> self, CharacterCallback callBack);
  // Loads and places a figure of the stored unit under the base transform; *out stays none when
  // nothing was made.
  static engine::Routine LoadFigure(engine::Ref<StandingPicture> self, cUnitOffsetDataTable::Type type,
                                    std::shared_ptr<engine::Ref<GeneralDrawObject>> out);
  LimitedResourceLoader& Loader();
  void UnhookFadeStop();
  void StartFade(engine::Color start, engine::Color end);
  void OnFadeOutStopped();
  bool IsSkeleton() const;

  int m_resourceId = 0;
  CharacterType::DrawIllust m_illustType = CharacterType::DrawIllust::None;
  engine::Ref<GeneralDrawObject> m_character;
  int m_orderInLayer = 0;
  std::function<void()> m_onDestroyAction;
  std::unique_ptr<LimitedResourceLoader> m_loader;
  engine::Action<engine::PlayableDirector&>::Id m_fadeStopHook = 0;
};
