// A table of entries keeps a fixed number of rows, most of them not filled in: a row with nothing
// typed paints nothing, not the zeros and first choices its cells hold until the person types.
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class QAbstractItemView;
class BlankRows;

class QV_FORMS_EXPORT BlankRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // Made with its view as parent, it shares with the view's other delegates what it knows of
    // each row.
    explicit BlankRowDelegate(QObject *parent);

    // The cell's text, or none in a row where nothing is typed.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

    // Whether the person typed nothing in the index's row of the view: every cell outside the
    // coded columns (whose cells always hold a code) is blank or an amount of zero.
    static bool rowIsBlank(const QAbstractItemView &view, const QModelIndex &index);

private:
    // What the view's delegates know of its rows: each row is read once after each change of
    // it, not once for every cell painted or measured.
    QPointer<BlankRows> m_rows;
};
