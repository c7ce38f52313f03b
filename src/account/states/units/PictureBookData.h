#pragma once

#include <optional>
#include <string>

#include "masterdata/tables/cTextTables.h"

// The display record of one picture-book entry, hidden while its row is out of its term.
class PictureBookData {
 public:
  explicit PictureBookData(const cPictureBookData& data);

  // Over the row of that id of "picturebook_data.asset" in the table manager's cache; none when
  // the table or the row is missing.
  static std::optional<PictureBookData> GetPictureBookData(int index);

  std::string Text;
  std::string Illustrator;
  std::string Cv;
  std::string IconText;
  std::string Type;
  bool IsHide = false;
};
