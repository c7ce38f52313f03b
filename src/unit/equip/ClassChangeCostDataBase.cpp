/*
 * Swaps in the class change cost table read from the cache, so row pointers should not be kept
 * across Init.
 */
#include "unit/equip/ClassChangeCostDataBase.h"

#include "masterdata/tables/cLookupTableLoad.h"

void ClassChangeCostDataBase::Init() {
  m_classChangeCostTable = cLookupTableLoad::FromCache<ClassChangeCostTable>("ClassChangeCostDataBase", kAssetName);
}
