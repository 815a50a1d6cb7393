// TaxData_T1New: the five tabs of the T1 page (their fields and titles are the T1's
// descriptions) and the buttons beside its lines.
#include "marrow/TaxData_T1New.h"

#include "marrow/FieldDescriptions.h"
#include "marrow/TypeCodes.h"
#include "ordane/MyEvent.h"
#include "pages/GenericTaxPage.h"

#include <QPushButton>

namespace {

// The form that computes a line, reached by a button beside it.
struct GotoRow
{
    const char *field;
    int form;
};

const GotoRow kGotoForms[] = {
    {"11600", FormType::T1032},    {"12600", FormType::T776},
    {"12700", FormType::SCH3},     {"13500", FormType::T2125},
    {"13700", FormType::T2125},    {"13900", FormType::T2125C},
    {"14100", FormType::T2042},    {"14300", FormType::T2121},
    {"20800", FormType::SCH7},     {"21000", FormType::T1032},
    {"22200", FormType::SCH8},     {"employmentExpenses", FormType::T777},
    {"30300", FormType::SCH5},     {"31000", FormType::SCH8},
    {"45355", FormType::SCH12MHR}, {"45700", FormType::GST370},
    {"30400", FormType::SCH5},     {"31217", FormType::SCH13},
    {"32600", FormType::SCH2},     {"42100", FormType::SCH8},
    {"42120", FormType::SCH13},    {"45300", FormType::SCH6},
    {"25500", FormType::T2222},    {"30425", FormType::SCH5},
    {"30450", FormType::SCH5},     {"31285", FormType::SCH12HA},
    {"20805", FormType::SCH15},    {"42800", FormType::PROV428},
    {"ddAccount", FormType::T1DD},
};

const char *const kPages[] = {"Identification", "Income", "Deductions", "Credits and Tax",
                              "Refund or Balance"};

// One row of a T1 page, with the buttons beside its line.
void addT1Row(GenericTaxPage &page, const FieldDescription &d)
{
    const CTaxData_Form *form = page.form();
    if (!form)
        return;
    // Elections Canada receives a citizen's information only: the question is asked of a
    // citizen (0 is Yes).
    if (d.name == "elecanauth")
        page.beginShownRows([&page]() {
            const auto *t1 = static_cast<const TaxData_T1New *>(page.form());
            return t1->citizen == 0;
        });
    const TaxData_T1New::Asks asks = TaxData_T1New::whoIsAsked(d.name);
    if (asks)
        page.beginShownRows(
            [&page, asks]() { return asks(*static_cast<const TaxData_T1New *>(page.form())); });
    page.addField(d);
    if (d.name == "elecanauth" || asks)
        page.endShownRows();
    for (const GotoRow &g : kGotoForms) {
        // Quebec's tax is on its own return: its T1 has no provincial tax form.
        const bool quebec =
            g.form == FormType::PROV428 && form->getMainTaxProvince() == ProvinceCode::QC;
        if (d.name == g.field && !quebec)
            page.addGotoButton(g.form);
    }
    if (d.name == "postalCode") {
        page.beginShownRows([&page]() { return page.form()->showsSpouse(); });
        page.addEventButton(QObject::tr("Copy address to spouse"), MyEvent::CopyAddressToSpouse)
            ->setObjectName(QStringLiteral("btnCopyAddressToSpouse"));
        page.endShownRows();
    }
    if (d.name == "preparerEfileNumber")
        page.addEventButton(QObject::tr("Fill in from preferences"), MyEvent::CopyPreparerToBoth)
            ->setObjectName(QStringLiteral("btnFillPreparer"));
}

// The rows of one T1 page, in the description's order, each a step with the buttons beside its
// line.
QVector<std::function<void()>> t1RowSteps(GenericTaxPage &page, const QString &pageTitle)
{
    QVector<std::function<void()>> steps;
    const CTaxData_Form *form = page.form();
    if (!form)
        return steps;
    GenericTaxPage *const on = &page;
    for (const FieldDescription &d : fieldDescriptions(form->getKind(), form->getType())) {
        if (d.page != pageTitle)
            continue;
        steps.append([on, &d]() { addT1Row(*on, d); });
    }
    return steps;
}

} // namespace

void TaxData_T1New::createPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    for (const char *title : kPages) {
        auto *page = new GenericTaxPage(this, parent, QObject::tr(title));
        // The T1's pages are many rows each and only one shows at a time: each makes its rows
        // when it is first shown (the first page's lower rows when they are needed).
        page->setDeferredRows(
            [page, title]() { page->makeRows(t1RowSteps(*page, QString::fromLatin1(title))); });
        pages.append(page);
    }
}
