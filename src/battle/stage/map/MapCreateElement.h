#pragma once

#include <string>

// The size classes of a map and what each allows: the size text, the camera's zoom limit and
// the scale applied to battle objects. Also the enemy list rows the quest screens show.
class MapCreateElement {
 public:
  enum class MapSize : int { None = 0, Small = 1, Middle = 2, Large = 3, Max = 4 };

  class MapSizeData {
   public:
    MapSizeData(std::string sizeText, float zoomExpansionLimitRate, float battleSizeRate)
        : mSizeText(std::move(sizeText)), mZoomExpansionLimitRate(zoomExpansionLimitRate), mBattleSizeRate(battleSizeRate) {}
    const std::string& sizeText() const { return mSizeText; }
    float zoomExpansionLimitRate() const { return mZoomExpansionLimitRate; }
    float battleSizeRate() const { return mBattleSizeRate; }

   private:
    std::string mSizeText;
    float mZoomExpansionLimitRate = 1.f;
    float mBattleSizeRate = 1.f;
  };

  struct MapInformationData {
    int enemyIndex = 0;
    int appCount = 0;
    int priority = 0;
    bool unknownFlag = false;
    bool warningFlag = false;
  };

  // The row of a size class; a value outside the table gives "", 1 and 1.
  static const MapSizeData& MapSizeTextDictionary(MapSize size);
  static std::string GetText(MapSize size) { return MapSizeTextDictionary(size).sizeText(); }
  static float GetZoomExpansionLimitRate(MapSize size) { return MapSizeTextDictionary(size).zoomExpansionLimitRate(); }
  static float GetBattleSizeRate(MapSize size) { return MapSizeTextDictionary(size).battleSizeRate(); }
  // Only a Large map lets the camera scroll and zoom.
  static bool IsEnableZoom(MapSize size) { return size == MapSize::Large; }
};
