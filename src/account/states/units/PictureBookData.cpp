/*
 * Copies one picture-book row into a display record, reached through a cached table lookup that
 * gives none at the first missing step. IsHide is worked out once, in the constructor, so a record
 * kept past the row's start or end does not update itself.
 */
#include "account/states/units/PictureBookData.h"

#include "masterdata/DataBaseManager.h"

PictureBookData::PictureBookData(const cPictureBookData& data)
    : Text(data.text),
      Illustrator(data.illustrator),
      Cv(data.cv),
      IconText(data.icon_text),
      Type(data.type),
      IsHide(!data.IsInTerm()) {}

std::optional<PictureBookData> PictureBookData::GetPictureBookData(int index) {
  using pav::database::DataBaseManager;
  const auto db = DataBaseManager::Instance();
  if (db == nullptr) return std::nullopt;
  const auto table = db->LoadFromCache<cPictureBookDataTable>(DataBaseManager::FILE_NAME_PICTURE_BOOK_DATA);
  if (table == nullptr) return std::nullopt;
  const cPictureBookData* row = table->GetData(index);
  if (row == nullptr) return std::nullopt;
  return PictureBookData(*row);
}
