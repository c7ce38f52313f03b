/*
 * Has WindowCheckStonePage fill the three labels, passed as total, paid, free.
 */
#include "home/stone/StoneView.h"

#include "ui/dialogs/WindowCheckStonePage.h"

void StoneView::Setup() { WindowCheckStonePage::ShowStones(m_totalStone, m_paidStone, m_freeStone); }
