// A table column whose cells hold codes (a dependant's relationship, an answer): each cell shows
// the code's name and is edited by choosing a name, while the cell's text, which the table's
// field stores, stays the code.
#pragma once

#include "marrow/FieldDescriptions.h"
#include "pages/BlankRowDelegate.h"

// A row with nothing typed outside the coded columns holds no entry (an empty dependant row):
// its code cells show no name, not the name of the 0 they hold, as its other cells show nothing.
class QV_FORMS_EXPORT CodeColumnDelegate : public BlankRowDelegate
{
    Q_OBJECT

public:
    CodeColumnDelegate(QVector<CodeChoice> choices, QObject *parent);

    // The name of the code the cell holds; nothing for a 0 the table does not name (a row not
    // filled in), and the text itself for anything else the table does not name.
    QString displayText(const QVariant &value, const QLocale &locale) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    QVector<CodeChoice> m_choices;
};
