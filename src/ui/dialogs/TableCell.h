#pragma once
// A cell of the dialogs' read-only tables (statistics, review): it can be
// chosen, never edited.

#include <QTableWidgetItem>

namespace tarnwick {

inline QTableWidgetItem* TableCell(const QString& text, Qt::Alignment align)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(align | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace tarnwick
