// TaxData_T1New: the five tabs of the T1 page (their fields and titles are the T1's
// descriptions), which of its fields the user types, and the buttons beside its lines.
#include "marrow/TaxData_T1New.h"

#include "marrow/FieldDescriptions.h"
#include "marrow/TypeCodes.h"
#include "ordane/MyEvent.h"
#include "pages/GenericTaxPage.h"

#include <QPushButton>
#include <array>
#include <cstring>

namespace {

// The T1 fields the user types; every other field a T1 page shows is written by the
// calculation or the commands (filing, wizards) and shows read-only.
const char *const kInputs[] = {
    "firstName",
    "secondName",
    "lastName",
    "sin",
    "birthDate",
    "language",
    "maritalStatus",
    "maritalChange",
    "separationUnder90Days",
    "citizen",
    "elecanauth",
    "entryDate",
    "departureDate",
    "deathDate",
    "bankruptDate",
    "careOf",
    "street",
    "city",
    "mailingProvince",
    "postalCode",
    "foreignAddress",
    "country",
    "state",
    "email",
    "secondEmail",
    "phone",
    "spouseFirstName",
    "spouseLastName",
    "spouseSin",
    "spouseBirthDate",
    "spouseEntryDate",
    "spouseNetIncome",
    "spouseTaxableIncome",
    "foreignPropertyAnswer",
    "principalResidenceAnswer",
    "multiYearFiling",
    "accessCode",
    "preparerIndicator",
    "preparerName",
    "preparerAddress",
    "preparerCity",
    "preparerPhone",
    "preparerEfileNumber",
    "12800",
    "22100",
    "22400",
    "25100",
    "25300",
    "netCapitalLossCarryForward",
    "nonCapitalLossCarryForward",
    "rrspDeductionLimit",
    "unusedRrspContributions",
    "hbpRepaymentRequired",
    "llpRepaymentRequired",
    "fedTuitionCarryForward",
    "provTuitionCarryForward",
    "t1212CarryForward",
    "t1mCarryAmount",
    "rdspRepayment",
    "otherAdditionalDeductions",
    "67650",
    "31220",
    "31240",
    "31270",
    "31300",
    "adoptionChild1",
    "adoptionChild2",
    "adoptionChild3",
    "adoptionChild4",
    "adoptionChild5",
    "adoptionChild6",
    "disabilityFlag",
    "medSelfAmount",
    "medSelfPremiums",
    "medSelfTravel",
    "medSelfAttendant",
    "medSelfOther",
    "medSelfMonths",
    "medSpouseAmount",
    "medSpousePremiums",
    "medSpouseTravel",
    "medSpouseAttendant",
    "medSpouseOther",
    "dependantMedical",
    "politicalContributions",
    "taxInstalmentsPaid",
    "43800",
    "instalmentInterest",
};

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

// The rows the T1 asks of some people alone, on its pages and on paper alike, each with whom
// it asks.
struct AskedOfSome
{
    const char *name;
    bool (*asks)(const TaxData_T1New &t1);
};
const AskedOfSome kAskedOfSome[] = {
    // Line 43800, the tax transfer for residents of Quebec: an amount typed before a move
    // stays, unshown and uncounted.
    {"43800", [](const TaxData_T1New &t1) { return t1.takesQuebecTaxTransfer(); }},
    // Whether the separation that includes December 31 was shorter than 90 days (the
    // pension-split election's question): anyone not separated answering it would state a
    // separation that never was.
    {"separationUnder90Days",
     [](const TaxData_T1New &t1) { return t1.maritalStatus == MaritalStatus::Separated; }},
};
constexpr int kAskedOfSomeCount = int(sizeof kAskedOfSome / sizeof kAskedOfSome[0]);

const AskedOfSome *askedOfSome(const QString &name)
{
    for (const AskedOfSome &row : kAskedOfSome) {
        if (name == QLatin1String(row.name))
            return &row;
    }
    return nullptr;
}

const char *const kPages[] = {"Identification", "Income", "Deductions", "Credits and Tax",
                              "Refund or Balance"};

bool isInput(const CField &field)
{
    for (const char *name : kInputs) {
        if (field.hasName(name, int(std::strlen(name))))
            return true;
    }
    return false;
}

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
    const AskedOfSome *some = askedOfSome(d.name);
    if (some)
        page.beginShownRows([&page, some]() {
            return some->asks(*static_cast<const TaxData_T1New *>(page.form()));
        });
    page.addField(d);
    if (d.name == "elecanauth" || some)
        page.endShownRows();
    for (const GotoRow &g : kGotoForms) {
        // Quebec's tax is on its own return: its T1 has no provincial tax form.
        const bool quebec = g.form == FormType::PROV428 && form->getMainTaxProvince() == 11;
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

const QVector<FieldDescription> &TaxData_T1New::shownFields() const
{
    const QVector<FieldDescription> &lines = CTaxData_Form::shownFields();
    // The rows asked of some people alone, as the pages ask them: one list for each set of those
    // rows asked (bit k for row k of the table), made once from the T1's fixed table.
    static const std::array<QVector<FieldDescription>, 1 << kAskedOfSomeCount> kept = [&lines]() {
        std::array<QVector<FieldDescription>, 1 << kAskedOfSomeCount> lists;
        for (int asked = 0; asked < int(lists.size()); ++asked) {
            for (const FieldDescription &d : lines) {
                const AskedOfSome *some = askedOfSome(d.name);
                if (some && !(asked & (1 << (some - kAskedOfSome))))
                    continue;
                lists.at(asked).append(d);
            }
        }
        return lists;
    }();
    int asked = 0;
    for (int row = 0; row < kAskedOfSomeCount; ++row) {
        if (kAskedOfSome[row].asks(*this))
            asked |= 1 << row;
    }
    return kept.at(asked);
}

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

bool TaxData_T1New::isCalculatedField(const CField &field) const
{
    if (&field == &f31300)
        return adoptionClaimedByChild();
    return !isInput(field);
}
