#include "marrow/BlankRowDelegate.h"

#include "marrow/CodeColumnDelegate.h"

#include <QAbstractItemView>

BlankRowDelegate::BlankRowDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

namespace {

// A cell with nothing typed: blank, or an amount of zero.
bool blankCell(const QModelIndex &cell)
{
    const QString text = cell.data(Qt::DisplayRole).toString().trimmed();
    if (text.isEmpty())
        return true;
    bool isNumber = false;
    const double number = QString(text).remove(QLatin1Char(',')).toDouble(&isNumber);
    return isNumber && number == 0.0;
}

} // namespace

bool BlankRowDelegate::rowIsBlank(const QAbstractItemView &view, const QModelIndex &index)
{
    const QAbstractItemModel *model = index.model();
    if (!model)
        return false;
    for (int column = 0; column < model->columnCount(index.parent()); ++column) {
        if (qobject_cast<CodeColumnDelegate *>(view.itemDelegateForColumn(column)))
            continue;
        if (!blankCell(model->index(index.row(), column, index.parent())))
            return false;
    }
    return true;
}

void BlankRowDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const auto *view = qobject_cast<const QAbstractItemView *>(parent());
    if (view && rowIsBlank(*view, index))
        option->text.clear();
}
