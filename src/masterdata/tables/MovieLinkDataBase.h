#pragma once

#include <memory>
#include <vector>

#include "foundation/core/Singleton.h"
#include "masterdata/tables/cTextTables.h"

// The movie links, listed newest post first. Only the hide flag keeps a row out; a row whose
// post date is not a date is listed last (its one log line comes from the row).
class MovieLinkDataBase : public Singleton<MovieLinkDataBase> {
 public:
  void Init();
  // The rows as loaded.
  std::vector<const cMovieLinkData*> Get() const;
  const std::vector<const cMovieLinkData*>& GetPostDateOrderedData() const { return m_postDateOrderedData; }
  const std::vector<int>& GetIdList() const { return m_idList; }

  void SetTable(std::shared_ptr<const cMovieLinkDataTable> table);

 private:
  std::shared_ptr<const cMovieLinkDataTable> m_table;
  std::vector<const cMovieLinkData*> m_postDateOrderedData;
  std::vector<int> m_idList;
};
