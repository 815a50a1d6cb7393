// GenericTaxPage: rows of titles and bound entry widgets, and the buttons that post events.
#include "pages/GenericTaxPage.h"

#include "marrow/CTaxData_Form.h"
#include "marrow/FieldDescriptions.h"
#include "marrow/FormTables.h"
#include "ordane/CFloatField.h"
#include "ordane/CTableField.h"
#include "ordane/ChoiceBox.h"
#include "ordane/DoubleLineEdit.h"
#include "ordane/MyEvent.h"
#include "ordane/StringLineEdit.h"
#include "ordane/StyledCheckBox.h"
#include "ordane/StyledDateEdit.h"
#include "ordane/WheelNeedsFocus.h"
#include "pages/BlankRowDelegate.h"
#include "pages/CodeColumnDelegate.h"
#include "pages/RowCaption.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>

namespace {
constexpr int kLabelColumn = 0;
constexpr int kEntryColumn = 1;
constexpr int kButtonColumn = 2;
constexpr int kAmountWidth = 160;
constexpr int kTextWidth = 320;

// Whether a field holds something the printed form would show: a text, or a number not 0.
bool holdsValue(const CField &field)
{
    const QString text = field.toText().trimmed();
    bool number = false;
    const double value = text.toDouble(&number);
    return !text.isEmpty() && (!number || value != 0.0);
}
constexpr int kChoiceWidth = 320;
// Titles wrap inside this width, so a long title never pushes the entries off the page.
constexpr int kTitleMinimumWidth = 300; // not a figure: pixels
constexpr int kTitleMaximumWidth = 460;
// Int fields hold codes and counts; no stored value is negative beyond "none" (-1).
constexpr int kIntMinimum = -1;
constexpr int kIntMaximum = 999999999;
// Fits a table's columns to what they show, each column measured once: when the table is shown
// with cells changed since it was last measured, when its font or style changes, and after each
// change of its cells (showing the table's values is one change). The header's own fitting
// measured every column again on each of the many layout passes of a page being opened.
class ColumnFit : public QObject
{
public:
    explicit ColumnFit(QTableWidget *table) : QObject(table), m_table(table)
    {
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->installEventFilter(this);
        // The cells' changes alone: the table's rows are fixed, and its model resets itself
        // while the table is being destroyed. Made after the table's delegates, so that what
        // they know of a changed row is brought up to date before the columns are measured.
        connect(table->model(), &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &first, const QModelIndex &last) {
                    fit(first.column(), last.column());
                });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_table) {
            const QEvent::Type type = event->type();
            if (type == QEvent::FontChange || type == QEvent::StyleChange)
                restyled();
            else if (type == QEvent::Show && m_stale)
                fit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Measured now when the table is on screen; otherwise when it is next shown. Only the
    // columns from first to last when only their cells changed: a cell typed measures its own
    // column, not the whole table.
    void fit(int first = -1, int last = -1)
    {
        const bool whole = first <= 0 && last >= m_table->columnCount() - 1;
        if (m_stale || m_restyled || whole || first < 0) {
            m_restyled = false;
            m_stale = !m_table->isVisible();
            if (!m_stale)
                m_table->resizeColumnsToContents();
            return;
        }
        if (!m_table->isVisible()) {
            m_stale = true;
            return;
        }
        // As the whole table's fitting sizes a column: its widest cell or its heading, within
        // the header's bounds.
        QHeaderView *header = m_table->horizontalHeader();
        for (int column = first; column <= last; ++column) {
            m_table->resizeColumnToContents(column);
            const int size = header->sectionSize(column);
            const int bounded =
                qBound(header->minimumSectionSize(), size, header->maximumSectionSize());
            if (bounded != size)
                header->resizeSection(column, bounded);
        }
    }

    // A style sheet set on a page reaches each of its tables as several changes of style and
    // font, one after another: the columns are measured once after the last, before the
    // table paints (a paint waits behind the events posted before it).
    void restyled()
    {
        if (!m_table->isVisible()) {
            m_stale = true;
            return;
        }
        if (m_restyled)
            return;
        m_restyled = true;
        QMetaObject::invokeMethod(
            this,
            [this]() {
                if (m_restyled)
                    fit();
            },
            Qt::QueuedConnection);
    }

    QTableWidget *m_table;
    bool m_stale = true;
    // Restyled on screen since last measured: a measure is on its way.
    bool m_restyled = false;
};

// A button keeps the width of its whole text: the titles' column gives way first.
void keepWhole(QPushButton *button)
{
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}
} // namespace

GenericTaxPage::GenericTaxPage(CTaxData_Form *form, QWidget *editor, const QString &title)
    : BaseTaxPage(form, editor, title), m_grid(new QGridLayout(this))
{
    m_grid->setColumnStretch(kLabelColumn, 0);
    m_grid->setColumnStretch(kEntryColumn, 0);
    m_grid->setColumnStretch(kButtonColumn, 0);
    m_grid->setColumnStretch(kButtonColumn + 1, 1);
    m_grid->setHorizontalSpacing(12);
    connect(this, &BaseTaxPage::signalCalc, this,
            [this](CTaxData_Form *, CField *field) { updateShownRows(field); });
}

void GenericTaxPage::beginShownRows(std::function<bool()> shown)
{
    m_shownRows.append({std::move(shown), {}});
    m_grouping = true;
}

void GenericTaxPage::endShownRows()
{
    m_grouping = false;
}

void GenericTaxPage::track(QWidget *widget)
{
    if (m_grouping && widget)
        m_shownRows.last().widgets.append(widget);
}

void GenericTaxPage::updateShownRows(const CField *changed)
{
    for (const ShownRows &rows : m_shownRows) {
        const bool shown = form() && rows.shown();
        for (QWidget *widget : rows.widgets) {
            if (widget)
                widget->setVisible(shown);
        }
    }
    updateQualifyingChoices(changed);
}

void GenericTaxPage::updateQualifyingChoices(const CField *changed)
{
    for (const QualifyingChoice &choice : qAsConst(m_qualifyingChoices)) {
        auto *combo = qobject_cast<QComboBox *>(choice.entry.data());
        // The choice just made stays shown, amount or not.
        if (!combo || choice.choice == changed)
            continue;
        const bool held = choice.amount->type() == FieldType::Float &&
                          static_cast<const CFloatField *>(choice.amount)->isPresent();
        // No choice shown stores nothing: the code stays as it was read.
        if (held)
            binder().show(combo);
        else
            combo->setCurrentIndex(-1);
    }
}

void GenericTaxPage::syncData()
{
    BaseTaxPage::syncData();
    updateShownRows();
}

void GenericTaxPage::refresh()
{
    BaseTaxPage::refresh();
    updateShownRows();
}

QWidget *GenericTaxPage::createEntryWidget(const CField &field, QWidget *parent)
{
    switch (field.type()) {
    case FieldType::Float: {
        auto *edit = new DoubleLineEdit(parent);
        edit->setFixedWidth(kAmountWidth);
        return edit;
    }
    case FieldType::String: {
        auto *edit = new StringLineEdit(parent);
        edit->setMinimumWidth(kTextWidth);
        return edit;
    }
    case FieldType::Int: {
        auto *spin = new QSpinBox(parent);
        spin->setRange(kIntMinimum, kIntMaximum);
        spin->setFixedWidth(kAmountWidth);
        WheelNeedsFocus::watch(spin);
        return spin;
    }
    case FieldType::Date: {
        auto *date = new StyledDateEdit(parent);
        date->setMinimumWidth(kAmountWidth);
        WheelNeedsFocus::watch(date);
        return date;
    }
    case FieldType::Bool:
        return new StyledCheckBox(parent);
    case FieldType::Table: {
        const auto &table = static_cast<const CTableField &>(field);
        auto *view = new QTableWidget(table.rowCount(), table.columnCount(), parent);
        view->verticalHeader()->setDefaultSectionSize(22);
        view->setMinimumHeight(22 * (qMin(table.rowCount(), 6) + 2));
        // Wide tables scroll inside themselves, so the page never needs a horizontal bar.
        view->setMinimumWidth(kAmountWidth * qMin(table.columnCount(), 2));
        return view;
    }
    }
    return nullptr;
}

QWidget *GenericTaxPage::createEntryWidget(const CField &field, const FieldDescription &d,
                                           QWidget *parent)
{
    const bool codes = !d.codeTable.isEmpty() && field.type() == FieldType::Int &&
                       (d.show == FieldShow::Choice || d.show == FieldShow::YesNo);
    if (codes) {
        // The stored code is the item's data: choosing a name stores its code unchanged, and
        // a code the table does not name shows no choice and stays as it is.
        auto *combo = new ChoiceBox(parent);
        for (const CodeChoice &c : codeChoices(d.codeTable))
            combo->addItem(c.name, c.code);
        combo->setMinimumWidth(d.show == FieldShow::YesNo ? kAmountWidth : kChoiceWidth);
        WheelNeedsFocus::watch(combo);
        return combo;
    }
    if ((d.show == FieldShow::Amount || d.show == FieldShow::Number) &&
        field.type() == FieldType::Float) {
        auto *edit = new DoubleLineEdit(parent);
        edit->setFixedWidth(kAmountWidth);
        edit->setAlignment(Qt::AlignRight);
        edit->setCount(d.show == FieldShow::Number);
        return edit;
    }
    QWidget *entry = createEntryWidget(field, parent);
    if (auto *table = qobject_cast<QTableWidget *>(entry)) {
        // Each column under its heading, in full: a wide table scrolls inside itself.
        table->setHorizontalHeaderLabels(d.columns);
        table->setItemDelegate(new BlankRowDelegate(table));
        for (int column = 0; column < d.columnCodes.size(); ++column) {
            const QVector<CodeChoice> &choices = codeChoices(d.columnCodes.at(column));
            if (!choices.isEmpty())
                table->setItemDelegateForColumn(column, new CodeColumnDelegate(choices, table));
        }
        new ColumnFit(table);
    }
    return entry;
}

void GenericTaxPage::setReadOnly(QWidget *widget)
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        edit->setReadOnly(true);
        // A text the program writes (a note) is read whole: its box widens to it, since the
        // person cannot scroll through it.
        if (!qobject_cast<DoubleLineEdit *>(edit)) {
            QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString &text) {
                const QFontMetrics metrics(edit->font());
                const int needed =
                    metrics.horizontalAdvance(text) + 2 * metrics.averageCharWidth() + 12;
                edit->setMinimumWidth(qMax(kTextWidth, needed));
            });
        }
    } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget)) {
        spin->setReadOnly(true);
        spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
    } else if (auto *table = qobject_cast<QTableWidget *>(widget)) {
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    } else if (widget) {
        widget->setEnabled(false);
    }
    if (widget)
        widget->setFocusPolicy(Qt::NoFocus);
}

QWidget *GenericTaxPage::addRow(CField *field, QWidget *entry, const QString &title)
{
    CTaxData_Form *owner = form();
    const QString name = QString::fromLatin1(field->nameData());
    entry->setObjectName(name);
    auto *caption = new RowCaption(title, this);
    caption->setObjectName(QStringLiteral("lbl_") + name);
    caption->setBuddy(entry);
    caption->setMinimumWidth(kTitleMinimumWidth);
    caption->setMaximumWidth(kTitleMaximumWidth);
    if (owner->isCalculatedField(*field))
        setReadOnly(entry);
    ++m_row;
    m_grid->addWidget(caption, m_row, kLabelColumn);
    // A table takes the width beside its title, buttons' column included, so that its
    // columns never widen the column of the entries.
    if (qobject_cast<QTableWidget *>(entry))
        m_grid->addWidget(entry, m_row, kEntryColumn, 1, kButtonColumn - kEntryColumn + 2);
    else
        m_grid->addWidget(entry, m_row, kEntryColumn, Qt::AlignLeft);
    track(caption);
    track(entry);
    return entry;
}

QWidget *GenericTaxPage::addField(const FieldDescription &description)
{
    CTaxData_Form *owner = form();
    CField *field = owner ? owner->findField(description.name) : nullptr;
    if (!field)
        return nullptr;
    const bool ownGroup = description.aboutSpouse && !m_grouping;
    if (ownGroup) {
        beginShownRows([this]() { return form()->showsSpouse(); });
    }
    if (!description.section.isEmpty() && description.section != m_section)
        addHeading(description.section);
    m_section = description.section;
    // A figure the program writes that is printed only with another field's value stands on
    // the page only then too: the transferee's election shows no largest amount to split.
    const bool figureWith = !description.printedWith.isEmpty() && !m_grouping &&
                            description.show != FieldShow::Choice &&
                            (description.total || owner->isCalculatedField(*field));
    if (figureWith) {
        const QByteArray with = description.printedWith;
        beginShownRows([this, with]() {
            const CField *qualifying = form()->findField(with);
            return qualifying && holdsValue(*qualifying);
        });
    }
    QWidget *entry = addRow(field, createEntryWidget(*field, description, this), description.title);
    if (figureWith)
        endShownRows();
    // A form's result is worked out from the rest of the return: typing over it would only be
    // undone by the next recalculation.
    if (description.total)
        setReadOnly(entry);
    if (!description.printedWith.isEmpty() && qobject_cast<QComboBox *>(entry)) {
        if (const CField *amount = owner->findField(description.printedWith))
            m_qualifyingChoices.append({entry, field, amount});
    }
    if (ownGroup)
        endShownRows();
    return entry;
}

QWidget *GenericTaxPage::addField(const char *name, const QString &title)
{
    CTaxData_Form *owner = form();
    CField *field = owner ? owner->findField(QByteArray(name)) : nullptr;
    if (!field)
        return nullptr;
    return addRow(field, createEntryWidget(*field, this), title);
}

void GenericTaxPage::addAllFields(const QString &page)
{
    CTaxData_Form *owner = form();
    if (!owner)
        return;
    int shown = 0;
    for (const FieldDescription &d : owner->shownFields()) {
        if (!page.isEmpty() && d.page != page)
            continue;
        shown += addField(d) ? 1 : 0;
    }
    if (shown == 0) {
        auto *none = new QLabel(tr("Nothing on this form is entered by hand: the program fills "
                                   "it from the rest of the return."),
                                this);
        none->setObjectName(QStringLiteral("lblNothingToEnter"));
        none->setWordWrap(true);
        ++m_row;
        m_grid->addWidget(none, m_row, kLabelColumn, 1, 3);
    }
}

QPushButton *GenericTaxPage::addEventButton(const QString &text, int eventType)
{
    auto *button = new QPushButton(text, this);
    keepWhole(button);
    m_grid->addWidget(button, m_row, kButtonColumn, Qt::AlignLeft);
    track(button);
    connect(button, &QPushButton::clicked, this,
            [this, eventType]() { postToEditor(new MyEvent(eventType)); });
    return button;
}

QPushButton *GenericTaxPage::addGotoButton(int formType)
{
    auto *button = new QPushButton(tr("Go to %1").arg(formName(formType)), this);
    button->setObjectName(QStringLiteral("goto_%1").arg(formType));
    keepWhole(button);
    m_grid->addWidget(button, m_row, kButtonColumn, Qt::AlignLeft);
    track(button);
    connect(button, &QPushButton::clicked, this,
            [this, formType]() { postToEditor(new EventForwardEdit(formType)); });
    return button;
}

void GenericTaxPage::addHeading(const QString &text)
{
    auto *heading = new QLabel(text, this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    ++m_row;
    m_grid->addWidget(heading, m_row, kLabelColumn, 1, 3);
    track(heading);
}

void GenericTaxPage::finishRows()
{
    // Rows made later take the place of the empty one that ended those made before.
    if (m_stretchRow >= 0)
        m_grid->setRowStretch(m_stretchRow, 0);
    m_stretchRow = m_row + 1;
    m_grid->setRowStretch(m_stretchRow, 1);
}

QScrollArea *GenericTaxPage::holdingArea() const
{
    QWidget *viewport = parentWidget();
    auto *area = viewport ? qobject_cast<QScrollArea *>(viewport->parentWidget()) : nullptr;
    return area && area->widget() == this ? area : nullptr;
}

int GenericTaxPage::heightToFill() const
{
    QScrollArea *area = holdingArea();
    if (!area || !rowsOnDemand())
        return 0;
    // The closest holder already laid out on screen: the area is never taller than it. A
    // holder just made (the area itself, newly in its tab) has no size of its own yet.
    for (QWidget *holder = area; holder; holder = holder->parentWidget()) {
        if (holder->isVisible() && holder->testAttribute(Qt::WA_Resized))
            return holder->height();
    }
    return 0;
}

int GenericTaxPage::leastRowsHeight(int first, int last) const
{
    int height = 0;
    for (int row = first; row <= last; ++row) {
        int rowHeight = 0;
        for (int column = 0; column < m_grid->columnCount(); ++column) {
            QLayoutItem *item = m_grid->itemAtPosition(row, column);
            QWidget *widget = item ? item->widget() : nullptr;
            if (!widget || widget->isHidden())
                continue;
            widget->ensurePolished();
            // A wrapped title is at its lowest at the widest its column allows.
            const int least = widget->hasHeightForWidth()
                                  ? widget->heightForWidth(kTitleMaximumWidth)
                                  : widget->sizeHint().height();
            rowHeight = qMax(rowHeight, least);
        }
        height += rowHeight;
    }
    return height;
}

void GenericTaxPage::hideUnshownGroups(int from)
{
    for (int i = from; i < m_shownRows.size(); ++i) {
        const ShownRows &rows = m_shownRows.at(i);
        if (form() && rows.shown())
            continue;
        for (QWidget *widget : rows.widgets) {
            if (widget)
                widget->hide();
        }
    }
}

void GenericTaxPage::makeRows(QVector<std::function<void()>> steps)
{
    m_steps = std::move(steps);
    m_nextStep = 0;
    const int fill = heightToFill();
    int filled = 0;
    while (m_nextStep < m_steps.size() && (fill <= 0 || filled < fill)) {
        const int firstRow = m_row + 1;
        const int groups = m_shownRows.size();
        m_steps.at(m_nextStep++)();
        if (fill > 0) {
            // A row shown only under a condition that does not hold fills nothing.
            hideUnshownGroups(groups);
            filled += leastRowsHeight(firstRow, m_row);
        }
    }
    finishRows();
    if (!hasWaitingRows()) {
        m_steps.clear();
        return;
    }
    // Rows wait only on a page that fills a scroll area (heightToFill).
    m_scrolled = connect(holdingArea()->verticalScrollBar(), &QScrollBar::valueChanged, this,
                         &GenericTaxPage::makeAllRows);
}

void GenericTaxPage::makeAllRows()
{
    if (!hasWaitingRows())
        return;
    disconnect(m_scrolled);
    const int before = children().size();
    while (m_nextStep < m_steps.size())
        m_steps.at(m_nextStep++)();
    m_steps.clear();
    m_nextStep = 0;
    finishRows();
    const QObjectList made = children().mid(before);
    // Each new widget that takes the focus follows the last one made before it, as when made
    // together (the window may have gained widgets meanwhile); on a page on screen it shows
    // now, with its row.
    const auto takesFocus = [](QObject *object) {
        auto *widget = qobject_cast<QWidget *>(object);
        return widget && widget->focusPolicy() != Qt::NoFocus ? widget : nullptr;
    };
    QWidget *previous = nullptr;
    for (int i = before - 1; i >= 0 && !previous; --i)
        previous = takesFocus(children().at(i));
    // A widget shown inside a page on screen lays the page out at once: with the grid off
    // meanwhile, the page is laid out once below rather than once for each of its new rows.
    const bool gridOn = m_grid->isEnabled();
    m_grid->setEnabled(false);
    for (QObject *object : made) {
        if (QWidget *widget = takesFocus(object)) {
            if (previous)
                QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
        auto *widget = qobject_cast<QWidget *>(object);
        if (widget && isVisible() && !widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
            widget->show();
    }
    if (isSynced()) {
        // Only the new widgets take their values: a row being typed in keeps its text.
        bindFields();
        for (QObject *object : made) {
            if (binder().fieldOf(object))
                binder().show(object);
        }
    }
    updateShownRows();
    m_grid->setEnabled(gridOn);
    // Laid out at once, so the area scrolls over every row before anything paints or takes
    // the focus.
    if (isVisible()) {
        m_grid->activate();
        if (QScrollArea *area = holdingArea()) {
            QEvent request(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(area, &request);
        }
    }
}

bool GenericTaxPage::focusNextPrevChild(bool next)
{
    // Tabbing on goes through rows not yet made.
    makeAllRows();
    return BaseTaxPage::focusNextPrevChild(next);
}

void GenericTaxPage::resizeEvent(QResizeEvent *event)
{
    BaseTaxPage::resizeEvent(event);
    // Taller than its rows want: the area shows room below the rows made.
    if (hasWaitingRows()) {
        const int wanted = hasHeightForWidth() ? heightForWidth(width()) : sizeHint().height();
        if (height() > wanted)
            makeAllRows();
    }
}
