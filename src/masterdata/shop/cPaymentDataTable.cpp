// The JSON readers and writers of the records declared in cPaymentDataTable.h, compiled once here.

#include "masterdata/shop/cPaymentDataTable.h"

#include "engine/json/RecordDefine.h"

ENGINE_JSON_DEFINE(cPaymentData)
ENGINE_JSON_DEFINE(cPaymentDataTable)
