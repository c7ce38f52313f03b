/*
 * Takes the tutorial messages from the table manager's cache and finds them by id, answering none
 * while no table is held.
 */
#include "masterdata/tables/TutorialDataBase.h"

#include "masterdata/tables/cLookupTableLoad.h"

void TutorialDataBase::Init() {
  m_msgTable = cLookupTableLoad::FromCache<cTutorialMessageDataTable>(
      "TutorialDataBase", pav::database::DataBaseManager::FILE_NAME_TUTORIAL_MESSAGE_DATA);
}

const cTutorialMessageData* TutorialDataBase::GetMessageData(int id) const {
  return m_msgTable == nullptr ? nullptr : m_msgTable->GetData(id);
}
