// GenericTaxPage: a form page laid out from the form's field descriptions, one titled row a
// shown field, under its section's heading.
#pragma once

#include "pages/BaseTaxPage.h"
#include <QPointer>
#include <functional>

#include <QList>
#include <QVector>

struct FieldDescription;

class QGridLayout;
class QPushButton;
class QScrollArea;

class QV_FORMS_EXPORT GenericTaxPage : public BaseTaxPage
{
    Q_OBJECT
public:
    // An empty page; rows are added in order.
    GenericTaxPage(CTaxData_Form *form, QWidget *editor, const QString &title);

    // Every field the form's description shows (those of one page when page is given), in the
    // description's order, with a heading where the section changes. A form without a
    // description shows a line saying it has nothing to enter here.
    void addAllFields(const QString &page = QString());
    // One row: the title and the entry widget of the field's description, named after the
    // field, and read-only when the form names the field as calculated. Null when the form has
    // no such field.
    QWidget *addField(const FieldDescription &description);
    // One row for a field the description does not cover (a page's own entry), with its title.
    QWidget *addField(const char *name, const QString &title);
    // A button beside the last row that posts an event to the editor.
    QPushButton *addEventButton(const QString &text, int eventType);
    // A button beside the last row that asks the editor to go to a form.
    QPushButton *addGotoButton(int formType);
    // A heading row.
    void addHeading(const QString &text);
    // Ends the rows: what is left of the page stays empty below them.
    void finishRows();
    // Makes the rows in steps, one step a row with its heading and buttons, and ends them. A
    // page set to make its rows on demand, inside a scroll area on screen, makes now only the
    // rows that fill the height its window has room for; the others wait until first needed:
    // the person scrolls the page or tabs out of its last row, the area grows taller than the
    // rows made, or makeAllRows is called. Made late, a row is bound, shows its field's value
    // and takes its place in the focus order, as if made with the others.
    void makeRows(QVector<std::function<void()>> steps);
    void makeAllRows() override;
    // True while some of the rows wait to be needed.
    bool hasWaitingRows() const { return m_nextStep < m_steps.size(); }
    // The rows, headings and buttons added from here to endShownRows show only while `shown`
    // holds; the page asks again whenever it shows the form's values or a field on it changes.
    // A row about the spouse (its description says so) is shown so without being asked.
    void beginShownRows(std::function<bool()> shown);
    void endShownRows();

    void syncData() override;
    void refresh() override;

    // The entry widget for a field shown as the description says (a list of named choices for
    // a code, a tick box for a flag, a table for a table field); exposed for pages that lay
    // out their own rows.
    static QWidget *createEntryWidget(const CField &field, const FieldDescription &description,
                                      QWidget *parent);
    // The entry widget a field's type takes when no description says more.
    static QWidget *createEntryWidget(const CField &field, QWidget *parent);
    static void setReadOnly(QWidget *widget);

protected:
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The scroll area whose content the page is; null when it is none.
    QScrollArea *holdingArea() const;
    // The height of what holds the page's scroll area, when the page is the content of a scroll
    // area on screen; otherwise 0 (every row is made at once).
    int heightToFill() const;
    // At least the height the rows first to last take (their spacing left out).
    int leastRowsHeight(int first, int last) const;
    // Hides the widgets of the groups from that index on whose condition does not hold.
    void hideUnshownGroups(int from);
    QWidget *addRow(CField *field, QWidget *entry, const QString &title);

    void track(QWidget *widget);
    void updateShownRows(const CField *changed = nullptr);
    void updateQualifyingChoices(const CField *changed);

    struct ShownRows
    {
        std::function<bool()> shown;
        QList<QPointer<QWidget>> widgets;
    };

    QGridLayout *m_grid;
    int m_row = 0;
    QString m_section;
    QList<ShownRows> m_shownRows;
    // A choice that qualifies an amount (the zone of a travel benefit): while the amount is
    // empty it shows no choice, so the page never claims what the person never chose; the
    // stored code is kept as it is, and a choice the person makes is shown.
    struct QualifyingChoice
    {
        QPointer<QWidget> entry;
        const CField *choice;
        const CField *amount;
    };
    QList<QualifyingChoice> m_qualifyingChoices;
    bool m_grouping = false;
    int m_stretchRow = -1;
    // The rows' steps; those from m_nextStep on wait to be needed.
    QVector<std::function<void()>> m_steps;
    int m_nextStep = 0;
    QMetaObject::Connection m_scrolled;
};
