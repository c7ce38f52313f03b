/*
 * Carries the rows for the loading images from JSON and offers no lookup. Nothing here sorts by
 * sort_order or parses start_at and end_at, which stay plain text, so a reader of the rows does
 * both.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"

// A game-start loading image; the loading screen reads the rows itself.
struct cGameStartLoadingImage {
  int id = 0;
  std::string filename;
  std::string message;
  int sort_order = 0;
  std::string start_at;
  std::string end_at;
};
ENGINE_JSON_FIELDS(cGameStartLoadingImage, id, filename, message, sort_order, start_at, end_at)

// "game_start_loading_image.asset"
struct cGameStartLoadingImageTable {
  static constexpr std::string_view kSerializedType = "cGameStartLoadingImageTable";
  std::vector<cGameStartLoadingImage> table;
};
ENGINE_JSON_FIELDS(cGameStartLoadingImageTable, table)
