/*
 * Answers a buff giver's current stats straight from the character data it points to, or 0 when
 * that pointer is null.
 */
#include "account/battle/DataBuffOwner.h"

#include "account/units/CharacterDataBase.h"

int DataBuffOwner::CurrentLife() const { return m_data != nullptr ? m_data->Life() : 0; }

int DataBuffOwner::CurrentPower() const { return m_data != nullptr ? m_data->Power() : 0; }

int DataBuffOwner::CurrentDefense() const { return m_data != nullptr ? m_data->Defense() : 0; }
