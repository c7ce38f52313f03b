#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/cSaveCodec.h"
#include "foundation/cSaveValue.h"

class ILocalDataRepository;

// Typed local values, one enciphered file per save kind under "Save" in the persistent data
// directory. A missing or unreadable file answers the caller's default (an unreadable one is
// deleted); a failed write answers false. Nothing is cached: every call touches its file.
class cSaveUtl {
 public:
  enum class SaveKind : int {
    UserId = 0,
    SelectDeck = 1,
    ReinforceAutoSelect = 2,
    SelectQuest = 4,
    ResolutionSetting = 10,
    SelectQuestInCategory = 11,
    OptionDispCutin = 12,
    OptionVolumeBgm = 13,
    OptionVolumeSe = 14,
    OptionVolumeVoice = 15,
    OptionVolumeEnv = 16,
    OptionNotifiStamina = 17,
    OptionNotifiActivity = 18,
    DebugIPAddressSaveKey = 19,
    DebugDevelopId = 20,
    DebugDevelopUserId = 21,
    ABBundleVersion = 22,
    SearchSetting = 23,
    SearchFilterOption = 24,
    SearchSortOption = 25,
    ViewInfoIds = 26,
    UnitEquipTransQuestOption = 27,
    OptionVolumeMovie = 28,
    ShopViewLog = 29,
    ViewImageGalleryIds = 30,
    ViewMovieIds = 31,
    ViewAnnounceImageIds = 32,
    UseTermsVersion = 33,
    ClientCredentialId = 34,
    ClientCredentialPassword = 35,
    StorePurchasingSkuId = 36,
    ReviewRecommendTime = 37,
    TrackingServiceHistory = 38,
    OnceTutorialClear = 39,
    ViewBattleLogs = 40,
    PopularVoteSelectDatas = 41,
    ViewQuestChapters = 42,
    SugorokuPlaySetting = 43,
    SugorokuLastPlayId = 44,
    SubStoryBannerSort = 45,
  };

  // Every kind, ascending by value.
  static const std::vector<SaveKind>& AllKinds();

  template <class T>
  static T Load(SaveKind saveKind, T defaultValue) {
    std::optional<T> out;
    LoadValue(saveKind, [&out](const cSaveValue& value) {
      out = cSaveCodec<T>::Decode(value);
      return out.has_value();
    });
    return out ? std::move(*out) : std::move(defaultValue);
  }

  template <class T>
  static bool Save(const T& data, SaveKind saveKind) {
    return SaveValue(cSaveCodec<T>::Encode(data), saveKind);
  }

  // The value Setup writes into a missing file: the int 1 for SelectDeck, none otherwise.
  static std::optional<cSaveValue> GetDefaultValue(SaveKind saveKind);

  // Writes every kind's default whose file is missing (start-up).
  static void Setup();

  // Removes every file; false (nothing written) when that fails, else writes the defaults
  // again and answers true.
  static bool RemoveAll();

  // The repository every call goes through (a file repository made on first use).
  static ILocalDataRepository& Repository();

 private:
  // Hands the stored value to `accept`; a value it refuses is treated as damaged.
  static void LoadValue(SaveKind saveKind, const std::function<bool(const cSaveValue&)>& accept);
  static bool SaveValue(const cSaveValue& value, SaveKind saveKind);
};
