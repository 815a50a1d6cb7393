/*
 * Shows a coded column's cells by name and edits them through a drop-down of the named codes,
 * writing the chosen code back as text. Display and editor setup both read the cell's trimmed text
 * as an integer.
 */
#include "pages/CodeColumnDelegate.h"

#include <QComboBox>
#include <utility>

CodeColumnDelegate::CodeColumnDelegate(QVector<CodeChoice> choices, QObject *parent)
    : BlankRowDelegate(parent), m_choices(std::move(choices))
{
}

QString CodeColumnDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    bool isCode = false;
    // Surrounding spaces are dropped, so " 7" matches code 7; text that is not an integer is shown
    // as it is.
    const int code = value.toString().trimmed().toInt(&isCode);
    if (!isCode)
        return QStyledItemDelegate::displayText(value, locale);
    for (const CodeChoice &c : m_choices) {
        if (c.code == code)
            return c.name;
    }
    // An unnamed 0 shows nothing; any other unnamed code, say 9, shows its own text.
    return code == 0 ? QString() : QStyledItemDelegate::displayText(value, locale);
}

QWidget *CodeColumnDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                          const QModelIndex &) const
{
    auto *combo = new QComboBox(parent);
    // Each item carries its code as data, which setEditorData finds with findData and setModelData
    // reads back.
    for (const CodeChoice &c : m_choices)
        combo->addItem(c.name, c.code);
    return combo;
}

void CodeColumnDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = static_cast<QComboBox *>(editor);
    bool isCode = false;
    const int code = index.data(Qt::EditRole).toString().trimmed().toInt(&isCode);
    // A code the table does not name shows no choice, and stays as it is unless one is chosen.
    combo->setCurrentIndex(isCode ? combo->findData(code) : -1);
}

void CodeColumnDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                      const QModelIndex &index) const
{
    auto *combo = static_cast<QComboBox *>(editor);
    // Index -1 (no choice shown) leaves the cell unchanged.
    if (combo->currentIndex() < 0)
        return;
    model->setData(index, QString::number(combo->currentData().toInt()), Qt::EditRole);
}
