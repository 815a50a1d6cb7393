// Whole returns through the recalculation, for what a person types and the forms the return
// makes: every amount of the T1's and the Express Wizard's pages against the line it moves,
// the figures typed on statements and schedules, an amount typed on either of two pages that
// show it, a joint slip shared with the spouse, and the forms the recalculation makes and
// keeps. Each row's lines are worked out by hand beside it from the figures of
// docs/TaxFigures2025.md; amounts are rounded to the cent at each line. The returns and
// runners the federal whole-return tests share are in FederalReturnFixture.h.
#include <QtTest>

#include "CalcFixture.h"
#include "FederalReturnFixture.h"
#include "TestMain.h"
#include "brevant/BrevantForms.h"
#include "calc/ValidationMsgGroup.h"
#include "marrow/DependantInfoStruct.h"
#include "marrow/FederalForms.h"
#include "marrow/FederalSchedules.h"
#include "marrow/FieldDescriptions.h"
#include "marrow/FormTables.h"
#include "marrow/InvestmentSlips.h"
#include "marrow/TypeCodes.h"
#include "model/FamilyTaxData.h"

#include <vector>

using namespace CalcFixture;
using namespace FederalReturnFixture;
using namespace ProvinceCode;

namespace {

// A married person with a T4 of 60,000 whose spouse of 40 files apart, with the net and taxable
// income given (typed on the T1) and 2,000 of pension amount unused (Schedule 2, line 35500).
void spouseApartWithAPensionAmount(Return &r, double income)
{
    r.setUp(ON, kBornAt40, MaritalStatus::Married);
    r.t1->spouseFirstName = CString("Daniel");
    r.t1->spouseLastName = CString("Chen");
    r.t1->spouseBirthDate = QDate(1985, 6, 2);
    r.t1->spouseNetIncome = income;
    r.t1->spouseTaxableIncome = income;
    Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
    form<TaxData_Sch2>(r.person(), FormType::SCH2)->pensionAmount = 2000;
}

// The lines a typed amount may reach: a field that rightly changes no line leaves them all.
const char *const kWatchedLines[] = {"12900", "15000", "23600", "25200", "26000", "32300",
                                     "33099", "33500", "35000", "41000", "42000", "48200"};

// One typed amount of the T1 pages: 2,000 typed into the field moves the line by the change
// given; a row without a line names why the field rightly changes none. A table's cell is
// named "table[column]" and typed into its first row. The row's own preparation, when it has
// one, goes into the base return and the typed one alike.
struct TypedRow
{
    const char *field;
    const char *line;
    double change;
    const char *why;
    void (*prepare)(Return &) = nullptr;
};

// The first dependant is a parent of 75 with 5,000 of medical expenses, claimed above the
// dependant's own threshold (33199): 3% of the parent's net income.
void parentWithMedical(Return &r)
{
    DependantRecord &parent = r.family.dependants().record(0);
    parent.birthDate = QDate(1950, 4, 1);
    parent.relationship = 6;
    r.t1->dependantMedical.amountAt(0, 0) = 5000;
}

// The first dependant is a son of 20 eligible for the disability tax credit whose unused amount
// the person claims: taxable income 20,000, his own amounts 16,129. The chart for line 31800:
// 10,138 + 16,129 - 20,000 = 6,267.
void disabledSon(Return &r)
{
    DependantRecord &son = r.family.dependants().record(0);
    son.birthDate = QDate(2005, 4, 1);
    son.relationship = 1;
    son.disabilityEligible = 1;
    son.taxableIncome = 20000;
    son.federalAmounts = 16129;
}

// The first dependant is a daughter of 13 eligible for the disability tax credit, with 4,000 of
// care expenses: the supplement 5,914 - (4,000 - 3,464) = 5,378.
void disabledDaughter(Return &r)
{
    DependantRecord &daughter = r.family.dependants().record(0);
    daughter.birthDate = QDate(2012, 4, 1);
    daughter.relationship = 2;
    daughter.disabilityEligible = 1;
    daughter.careExpenses = 4000;
}

// The spouse amount is claimed on Schedule 5 (the button beside line 30300 opens it).
void withSchedule5(Return &r)
{
    r.person().getForm(FormType::SCH5, 0, true);
}

// Schedule 2 with the spouse's unused pension amount of 2,000, the spouse filing apart with a
// taxable income of 17,129: 1,000 above their basic personal amount of 16,129 (net income
// 30,000), so 2,000 - 1,000 = 1,000 transfers (32600).
void spousePensionOnSchedule2(Return &r)
{
    r.t1->spouseTaxableIncome = 17129;
    form<TaxData_Sch2>(r.person(), FormType::SCH2)->pensionAmount = 2000;
}

// An RRSP deduction limit of 10,000, so contributions deduct.
void rrspLimit(Return &r)
{
    r.t1->rrspDeductionLimit = 10000;
}

// The base return: Ontario, married (spouse's net income 30,000, so no spouse amount), one
// T4 of 60,000 without payroll deductions: net and taxable income 60,000, credit amounts
// 16,129 + 1,471 = 17,600.
const std::vector<TypedRow> &typedRows()
{
    static const std::vector<TypedRow> rows = {
        {"12800", "15000", 2000, nullptr},
        {"22100", "23600", -2000, nullptr},
        {"25100", "26000", -2000, nullptr},
        {"25300", "26000", -2000, nullptr},
        {"nonCapitalLossCarryForward", "25200", 2000, nullptr},
        {"hbpRepaymentRequired", "12900", 2000, nullptr},
        {"llpRepaymentRequired", "12900", 2000, nullptr},
        // Schedule 11 is made for the carried amount, claimed in full (the tax allows it).
        {"fedTuitionCarryForward", "32300", 2000, nullptr},
        // Employment income of 60,000 allows all of it.
        {"t1mCarryAmount", "23600", -2000, nullptr},
        // RDSP income repaid, deducted within line 23200.
        {"rdspRepayment", "23600", -2000, nullptr},
        {"otherAdditionalDeductions", "26000", -2000, nullptr},
        {"31220", "33500", 2000, nullptr},
        {"31240", "33500", 2000, nullptr},
        {"31270", "33500", 2000, nullptr},
        {"31300", "33500", 2000, nullptr},
        // One child's expenses each, added on line 31300 (each below the 19,580 of a child).
        {"adoptionChild1", "31300", 2000, nullptr},
        {"adoptionChild2", "31300", 2000, nullptr},
        {"adoptionChild3", "31300", 2000, nullptr},
        {"adoptionChild4", "31300", 2000, nullptr},
        {"adoptionChild5", "31300", 2000, nullptr},
        {"adoptionChild6", "31300", 2000, nullptr},
        {"medSelfAmount", "33099", 2000, nullptr},
        {"medSelfPremiums", "33099", 2000, nullptr},
        {"medSelfTravel", "33099", 2000, nullptr},
        {"medSelfAttendant", "33099", 2000, nullptr},
        {"medSelfOther", "33099", 2000, nullptr},
        {"medSpouseAmount", "33099", 2000, nullptr},
        {"medSpousePremiums", "33099", 2000, nullptr},
        {"medSpouseTravel", "33099", 2000, nullptr},
        {"medSpouseAttendant", "33099", 2000, nullptr},
        {"medSpouseOther", "33099", 2000, nullptr},
        // 75% of 400 + 50% of 350 + a third of 1,250 = 891.67, at most 650.
        {"politicalContributions", "41000", 650, nullptr},
        {"taxInstalmentsPaid", "48200", 2000, nullptr},
        // The base return is an Ontario resident's (quebecTaxTransfer has the Quebec one).
        {"43800", nullptr, 0,
         "the tax transfer for residents of Quebec: a resident of Ontario transfers nothing"},
        {"netCapitalLossCarryForward", nullptr, 0,
         "claimed only against taxable capital gains, and the base return has none"},
        {"rrspDeductionLimit", nullptr, 0, "a limit: it deducts nothing without contributions"},
        {"unusedRrspContributions", nullptr, 0,
         "deducted through Schedule 7 within the deduction limit, and the base return has no "
         "limit"},
        {"provTuitionCarryForward", nullptr, 0, "claimed on the provincial schedule only"},
        {"t1212CarryForward", nullptr, 0,
         "the T1212 statement's own balance; no line of this year's return"},
        {"medSelfMonths", nullptr, 0, "the months of the 12-month period, not an amount"},
        {"instalmentInterest", nullptr, 0,
         "interest the tax authority charges; not a line of the return"},
        {"67650", nullptr, 0,
         "the tax shelter total Form T5004 supports; the losses are claimed on their own lines"},
        // Schedule 5's spouse amount: 16,129 less the spouse's net income, now 2,000 in place
        // of 30,000.
        {"spouseNetIncome", "30300", 14129, nullptr, withSchedule5},
        // Schedule 2 takes the spouse's taxable income, now 2,000 in place of 17,129: below
        // their basic personal amount, so the whole 2,000 transfers in place of 1,000.
        {"spouseTaxableIncome", "32600", 1000, nullptr, spousePensionOnSchedule2},
        {"22400", "23600", -2000, nullptr},
        {"dependantMedical[0]", "33099", 2000, nullptr, childOfTen},
        {"dependantMedical[1]", "33099", 2000, nullptr, childOfTen},
        {"dependantMedical[2]", "33099", 2000, nullptr, childOfTen},
        {"dependantMedical[3]", "33099", 2000, nullptr, childOfTen},
        {"dependantMedical[4]", "33099", 2000, nullptr, childOfTen},
    };
    return rows;
}

// One typed amount of an Express Wizard page (wizard-data type), applied as the wizard
// applies it when the page changes.
struct WizardRow
{
    int type;
    TypedRow row;
};

// Why the RRSP contributions of January 1 to March 3, 2025 move no line.
const char *const kFirstSixtyDays =
    "the 2024 contribution year's: deducted on the 2024 return or among the unused contributions";

const std::vector<WizardRow> &wizardRows()
{
    using namespace WizardType;
    static const std::vector<WizardRow> rows = {
        {General, {"taxInstalmentsPaid", "48200", 2000, nullptr}},
        {General,
         {"instalmentInterest", nullptr, 0,
          "interest the tax authority charges; not a line of the return"}},
        // Schedule 9: 200 x 14.5% + 1,800 x 29% = 29 + 522 = 551.
        {General, {"donations", "34900", 551, nullptr}},
        {General, {"otherGifts", "34900", 551, nullptr}},
        {General, {"politicalContributions", "41000", 650, nullptr}},
        {LastYear,
         {"rrspDeductionLimit", nullptr, 0, "a limit: it deducts nothing without contributions"}},
        {LastYear,
         {"unusedRrspContributions", nullptr, 0,
          "deducted through Schedule 7 within the deduction limit, and the base return has no "
          "limit"}},
        {LastYear, {"hbpRepaymentRequired", "12900", 2000, nullptr}},
        {LastYear, {"llpRepaymentRequired", "12900", 2000, nullptr}},
        {LastYear, {"fedTuitionCarryForward", "32300", 2000, nullptr}},
        {LastYear,
         {"provTuitionCarryForward", nullptr, 0, "claimed on the provincial schedule only"}},
        {LastYear,
         {"t1212CarryForward", nullptr, 0,
          "the T1212 statement's own balance; no line of this year's return"}},
        {LastYear,
         {"netCapitalLossCarryForward", nullptr, 0,
          "claimed only against taxable capital gains, and the base return has none"}},
        {LastYear, {"nonCapitalLossCarryForward", "25200", 2000, nullptr}},
        // The parent's threshold becomes 3% x 2,000 = 60.
        {Dependants, {"dependants[4]", "33199", -60, nullptr, parentWithMedical}},
        // His taxable income 2,000: 10,138 + 16,129 - 2,000 is more than 10,138, so the whole
        // 10,138 transfers: 3,871 more.
        {Dependants, {"dependants[10]", "31800", 3871, nullptr, disabledSon}},
        // Her care expenses 2,000, under the 3,464 threshold: the whole supplement 5,914, 536
        // more.
        {Dependants, {"dependants[11]", "31800", 536, nullptr, disabledDaughter}},
        // His own amounts 2,000: 10,138 + 2,000 is less than his 20,000, he needs it all.
        {Dependants, {"dependants[12]", "31800", -6267, nullptr, disabledSon}},
        {Dependants,
         {"dependants[13]", nullptr, 0,
          "the dependant's provincial amounts: the provincial form's line 58480 only"}},
        {Dependants, {"dependants[14]", "32400", 2000, nullptr}},
        {Dependants,
         {"dependants[15]", nullptr, 0,
          "the provincial tuition designated: line 58600, which Ontario's form does not have"}},
        {Medical, {"medSelfAmount", "33099", 2000, nullptr}},
        {Medical,
         {"medSelfMonths", nullptr, 0, "the months of the 12-month period, not an amount"}},
        {Medical, {"medSelfPremiums", "33099", 2000, nullptr}},
        {Medical, {"medSelfTravel", "33099", 2000, nullptr}},
        {Medical, {"medSelfAttendant", "33099", 2000, nullptr}},
        {Medical, {"medSelfOther", "33099", 2000, nullptr}},
        {Medical, {"medSpouseAmount", "33099", 2000, nullptr}},
        {Medical, {"medSpousePremiums", "33099", 2000, nullptr}},
        {Medical, {"medSpouseTravel", "33099", 2000, nullptr}},
        {Medical, {"medSpouseAttendant", "33099", 2000, nullptr}},
        {Medical, {"medSpouseOther", "33099", 2000, nullptr}},
        {Medical, {"dependantMedical[4]", "33099", 2000, nullptr, childOfTen}},
        {Medical, {"dependantMedical[5]", "33099", 2000, nullptr, childOfTen}},
        {Medical, {"dependantMedical[6]", "33099", 2000, nullptr, childOfTen}},
        {Medical, {"dependantMedical[7]", "33099", 2000, nullptr, childOfTen}},
        {Medical, {"dependantMedical[8]", "33099", 2000, nullptr, childOfTen}},
        {Rrsp,
         {"rrspDeductionLimit", nullptr, 0, "a limit: it deducts nothing without contributions"}},
        // Within the limit of 10,000 each contribution is deducted in full (20800); those of
        // January 1 to March 3, 2025 are the 2024 contribution year's, and those not deducted
        // on the 2024 return come back among the unused contributions: nothing moves.
        {Rrsp, {"unusedRrspContributions", "23600", -2000, nullptr, rrspLimit}},
        {Rrsp, {"contribJanToMar", nullptr, 0, kFirstSixtyDays, rrspLimit}},
        {Rrsp, {"contribMarToDec", "23600", -2000, nullptr, rrspLimit}},
        {Rrsp, {"spouseContribJanToMar", nullptr, 0, kFirstSixtyDays, rrspLimit}},
        {Rrsp, {"spouseContribMarToDec", "23600", -2000, nullptr, rrspLimit}},
    };
    return rows;
}

// The amounts a description shows for typing: amount and number fields, and each amount
// column of a table as "table[column]". Text, dates and the coded answers are no amounts.
QStringList typedAmountNames(const CTaxData_Form &form,
                             bool (*typed)(const CTaxData_Form &, const CField &))
{
    QStringList names;
    for (const FieldDescription &d : fieldDescriptions(form.getKind(), form.getType())) {
        const CField *field = form.findField(d.name);
        if (!field || !typed(form, *field))
            continue;
        if (d.show == FieldShow::Amount || d.show == FieldShow::Number)
            names.append(QString::fromLatin1(d.name));
        if (d.show != FieldShow::Table)
            continue;
        const auto *table = dynamic_cast<const CTableField *>(field);
        for (int column = 0; table && column < table->columnCount(); ++column) {
            if (table->columnType(column) == FieldType::Float)
                names.append(QString("%1[%2]").arg(QString::fromLatin1(d.name)).arg(column));
        }
    }
    return names;
}

// What is in the first list and not in the second.
QStringList missingFrom(const QStringList &wanted, const QStringList &present)
{
    QStringList missing;
    for (const QString &name : wanted) {
        if (!present.contains(name))
            missing.append(name);
    }
    return missing;
}

void setTyped(CTaxData_Form &form, const char *name, double value)
{
    const QByteArray text(name);
    const int bracket = text.indexOf('[');
    if (bracket > 0) {
        auto *table = dynamic_cast<CTableField *>(form.findField(text.left(bracket)));
        if (!table)
            qFatal("no typed table %s", name);
        table->amountAt(0, text.mid(bracket + 1, text.size() - bracket - 2).toInt()) = value;
        return;
    }
    CField *field = form.findField(text);
    if (auto *amount = dynamic_cast<CFloatField *>(field))
        *amount = value;
    else if (auto *count = dynamic_cast<CIntField *>(field))
        *count = int(value);
    else
        qFatal("no typed field %s", name);
}

} // namespace

class TestFederalTypedAmounts : public QObject
{
    Q_OBJECT

private slots:
    void typedAmounts_data();
    void typedAmounts();
    void quebecTaxTransfer_data();
    void quebecTaxTransfer();
    void wizardAmounts_data();
    void wizardAmounts();
    void everyTypedAmountHasARow();
    void jointT5SharedWithTheSpouse();
    void formsTheReturnMakes_data();
    void formsTheReturnMakes();
    void typedFiguresOfTheStatements_data();
    void typedFiguresOfTheStatements();
    void carriedAmountFollowsTheCopyChanged_data();
    void carriedAmountFollowsTheCopyChanged();
    void adoptionRowsTypedAndCleared();
    void tuitionFeesOfASlipTypedAndCleared();
};

void TestFederalTypedAmounts::typedAmounts_data()
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < typedRows().size(); ++i)
        QTest::newRow(typedRows()[i].field) << int(i);
}

namespace {

// The base return: Ontario, married (spouse's net income 30,000, so no spouse amount), one
// T4 of 60,000 without payroll deductions, the dependants' block of a new return (empty).
void typedBase(Return &r, const TypedRow &row)
{
    TaxData_T1New *t1 = r.setUp(ON, kBornAt40, 0);
    t1->spouseNetIncome = 30000;
    Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
    r.family.dependants().AllocData(DependantInfoStruct::kDefaultRecords);
    if (row.prepare)
        row.prepare(r);
}

// The typed return against the base one: the row's line moves by exactly its change, or no
// watched line moves at all.
void compareTyped(const TypedRow &row, Return &base, Return &typed)
{
    if (row.line) {
        QCOMPARE(amountOf(*typed.t1, row.line), amountOf(*base.t1, row.line) + row.change);
        return;
    }
    for (const char *line : kWatchedLines)
        QVERIFY2(qAbs(amountOf(*typed.t1, line) - amountOf(*base.t1, line)) < 0.001,
                 qPrintable(QString("%1 changed to %2: %3")
                                .arg(line)
                                .arg(amountOf(*typed.t1, line), 0, 'f', 2)
                                .arg(row.why)));
}

bool typedOnT1(const CTaxData_Form &form, const CField &field)
{
    return !form.isCalculatedField(field);
}

bool typedOnWizard(const CTaxData_Form &, const CField &)
{
    return true;
}

} // namespace

void TestFederalTypedAmounts::typedAmounts()
{
    QFETCH(int, index);
    const TypedRow &row = typedRows()[size_t(index)];
    Return base;
    typedBase(base, row);
    base.family.Recalculate(0, nullptr);
    if (!row.prepare) {
        QCOMPARE(double(base.t1->f23600), 60000.0);
        QCOMPARE(double(base.t1->f33500), 17600.0);
    }

    Return typed;
    typedBase(typed, row);
    setTyped(*typed.t1, row.field, 2000);
    typed.family.Recalculate(0, nullptr);
    compareTyped(row, base, typed);
}

// Line 43800 typed as 2,000 on a return with a T4 of 60,000 and 10,000 of tax deducted (line
// 43700): a resident of Quebec on December 31 transfers it, and it comes off the tax deducted
// in the total credits (line 48200 counts 43700 - 43800: 2,000 less); a resident of any other
// province transfers nothing, line 48200 stays, and the printed return leaves the line out.
// The amount typed stays in the return either way.
void TestFederalTypedAmounts::quebecTaxTransfer_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("change");
    QTest::addColumn<bool>("printed");
    QTest::newRow("Quebec") << int(QC) << -2000.0 << true;
    QTest::newRow("Ontario") << int(ON) << 0.0 << false;
    QTest::newRow("Manitoba") << int(MB) << 0.0 << false;
    QTest::newRow("Nunavut") << int(NU) << 0.0 << false;
}

void TestFederalTypedAmounts::quebecTaxTransfer()
{
    QFETCH(int, province);
    QFETCH(double, change);
    QFETCH(bool, printed);
    auto run = [province](Return &r, double transfer) {
        QVERIFY(r.setUp(province, kBornAt40));
        Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}, {"box22", 10000}});
        r.t1->f43800 = transfer;
        r.family.Recalculate(0, nullptr);
        QCOMPARE(double(r.t1->f43700), 10000.0);
    };
    Return base;
    run(base, 0);
    Return typed;
    run(typed, 2000);
    QCOMPARE(double(typed.t1->f48200), base.t1->f48200 + change);
    QCOMPARE(double(typed.t1->f43800), 2000.0);
    bool shown = false;
    for (const FieldDescription &d : typed.t1->shownFields())
        shown = shown || d.name == "43800";
    QCOMPARE(shown, printed);
}

void TestFederalTypedAmounts::wizardAmounts_data()
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < wizardRows().size(); ++i) {
        const WizardRow &row = wizardRows()[i];
        const QByteArray name =
            QByteArray(taxWizardInfo(row.type)->name) + ": " + QByteArray(row.row.field);
        QTest::newRow(name.constData()) << int(i);
    }
}

void TestFederalTypedAmounts::wizardAmounts()
{
    QFETCH(int, index);
    const WizardRow &row = wizardRows()[size_t(index)];
    // The page shows what the forms hold (the recalculation fills it); the value typed on it
    // goes into the forms with the recalculation that follows the change.
    auto run = [&row](Return &r, bool typeIt) {
        typedBase(r, row.row);
        CTaxData_Form *wizard = r.person().findWizardData(row.type, true);
        QVERIFY(wizard);
        r.family.Recalculate(0, nullptr);
        if (typeIt)
            setTyped(*wizard, row.row.field, 2000);
        r.family.Recalculate(0, wizard);
    };
    Return base;
    run(base, false);
    Return typed;
    run(typed, true);
    compareTyped(row.row, base, typed);
}

void TestFederalTypedAmounts::everyTypedAmountHasARow()
{
    // The T1's pages: every amount a person types there has its row, and every row names one.
    Return r;
    r.setUp(ON, kBornAt40, 0);
    QStringList rows;
    for (const TypedRow &row : typedRows())
        rows.append(QString::fromLatin1(row.field));
    const QStringList onPages = typedAmountNames(*r.t1, typedOnT1);
    QCOMPARE(missingFrom(onPages, rows), QStringList());
    QCOMPARE(missingFrom(rows, onPages), QStringList());

    // The Express Wizard's pages, each page's amounts against its rows.
    for (const TaxWizardInfoRow &info : Global_TaxWizard_Info) {
        if (fieldDescriptions(2, info.type).isEmpty())
            continue;
        CTaxData_Form *wizard = r.person().findWizardData(info.type, true);
        QVERIFY2(wizard, info.name);
        QStringList wizardRowNames;
        for (const WizardRow &row : wizardRows()) {
            if (row.type == info.type)
                wizardRowNames.append(QString::fromLatin1(row.row.field));
        }
        const QStringList onPage = typedAmountNames(*wizard, typedOnWizard);
        QCOMPARE(missingFrom(onPage, wizardRowNames), QStringList());
        QCOMPARE(missingFrom(wizardRowNames, onPage), QStringList());
    }
}

// A joint T5 with 1,000 of interest (box 13), held half each: typed on the taxpayer's slip with
// the share 50% and shared with the spouse. Each return counts its part:
//   12100 = 1,000 x 50% = 500.00 on each; 1,000.00 for the couple, not 1,000.00 on each
//   return (2,000.00) as the whole slip copied to both would give.
// The spouse's slip holds 100 - 50 = 50%.
void TestFederalTypedAmounts::jointT5SharedWithTheSpouse()
{
    Return r;
    QVERIFY(r.setUp(ON, kBornAt40, MaritalStatus::Married));
    TaxData_T1New *spouseT1 = r.addSpouse(ON, kBornAt40);
    QVERIFY(spouseT1 && r.family.isCoupled());
    CTaxData_Form *slip = r.addSlip(SlipType::T5, {{"box13", 1000}, {"sharePercent", 50}});
    r.family.shareSlip(slip, 0);
    r.family.Recalculate(1, slip);
    QList<TaxDataEntryStru *> twins;
    r.family.spouse()->collectSlipsOfType(SlipType::T5, twins);
    QCOMPARE(twins.size(), 1);
    auto *twin = static_cast<TaxData_Slip_T5 *>(twins.first()->data);
    QCOMPARE(double(twin->box13), 1000.0);
    QCOMPARE(double(twin->sharePercent), 50.0);
    QCOMPARE(double(r.t1->f12100), 500.0);
    QCOMPARE(double(spouseT1->f12100), 500.0);
}

namespace {

// A return and the forms its recalculation must make (and keep: the editor refuses to remove
// them) or must not make.
struct MadeForms
{
    const char *name;
    void (*build)(Return &r);
    QList<int> made;
    QList<int> notMade;
};

const std::vector<MadeForms> &madeFormRows()
{
    static const std::vector<MadeForms> rows = {
        {"business income in Ontario",
         [](Return &r) {
             fromWizard(r, ON, kBornAt40, true);
             typeBusinessIncome(r, 50000);
         },
         {FormType::SCH8},
         {FormType::RC381, FormType::T691}},
        {"business income in Quebec",
         [](Return &r) {
             fromWizard(r, QC, kBornAt40, true);
             typeBusinessIncome(r, 50000);
         },
         {FormType::RC381},
         {FormType::SCH8}},
        // No CPP or QPP months after 70 and 72: nothing to contribute, no form.
        {"business income at 73",
         [](Return &r) {
             fromWizard(r, ON, QDate(1952, 3, 1), true);
             typeBusinessIncome(r, 50000);
         },
         {},
         {FormType::SCH8, FormType::RC381}},
        {"a T2125 without income",
         [](Return &r) { fromWizard(r, ON, kBornAt40, true); },
         {},
         {FormType::SCH8, FormType::RC381}},
        {"employment of 60,000",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
         },
         {},
         {FormType::SCH8, FormType::RC381, FormType::T691}},
        // The T1229's expenditures that earn the mineral or critical mineral exploration tax
        // credit are claimed on the T2038(IND); its exploration expenses alone (line 22400) are
        // not.
        {"mineral exploration expenditures on a T1229",
         [](Return &r) {
             ontarioEmployee(r);
             form<CTaxData_T1229>(r.person(), FormType::T1229)->mineralExploration = 1000;
         },
         {FormType::T2038},
         {}},
        {"critical mineral exploration expenditures on a T1229",
         [](Return &r) {
             ontarioEmployee(r);
             form<CTaxData_T1229>(r.person(), FormType::T1229)->criticalMineralExploration = 1000;
         },
         {FormType::T2038},
         {}},
        {"exploration expenses alone on a T1229",
         [](Return &r) {
             ontarioEmployee(r);
             form<CTaxData_T1229>(r.person(), FormType::T1229)->explorationExpenses = 1000;
         },
         {},
         {FormType::T2038}},
        {"employment of 170,000, under the exemption",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 170000}});
         },
         {},
         {FormType::T691}},
        {"a capital gain of 800,000",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             capitalGain(r.person(), 800000, false);
         },
         {FormType::T691},
         {}},
        // Taxable income 178,000 counts the gain's other half too: 89,000 + 89,000 of
        // employment.
        {"a capital gain of 178,000 beside employment",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 89000}});
             capitalGain(r.person(), 178000, false);
         },
         {FormType::T691},
         {}},
        {"eligible dividends to a taxable income of 198,000",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             Return::addSlip(r.person(), SlipType::T5, {{"box24", 100000}, {"box25", 138000}});
         },
         {FormType::T691},
         {}},
        // The minimum tax does not apply to the return of a person who died in the year.
        {"a capital gain of 800,000 in the year of death",
         [](Return &r) {
             TaxData_T1New *t1 = r.setUp(ON, kBornAt40);
             t1->deathDate = QDate(2025, 6, 30);
             capitalGain(r.person(), 800000, false);
         },
         {},
         {FormType::T691}},
    };
    return rows;
}

} // namespace

void TestFederalTypedAmounts::formsTheReturnMakes_data()
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < madeFormRows().size(); ++i)
        QTest::newRow(madeFormRows()[i].name) << int(i);
}

void TestFederalTypedAmounts::formsTheReturnMakes()
{
    QFETCH(int, index);
    const MadeForms &row = madeFormRows()[size_t(index)];
    Return r;
    row.build(r);
    QVERIFY(t1Of(r.person()));
    r.family.Recalculate(0, nullptr);
    for (int type : row.made) {
        QVERIFY2(r.person().countFormsOfType(type) == 1, qPrintable(QString::number(type)));
        QVERIFY2(r.person().isFormNeeded(type), qPrintable(QString::number(type)));
    }
    for (int type : row.notMade)
        QVERIFY2(!r.person().hasForm(type), qPrintable(QString::number(type)));
    // A further recalculation makes nothing more.
    const QList<int> types = formTypes(r.person());
    QCOMPARE(r.family.Recalculate(0, nullptr), 0);
    QCOMPARE(formTypes(r.person()), types);
    // The review finds nothing to say of the forms made (nor asks to add or remove them).
    std::list<ValidationMsgGroup *> groups;
    r.person().CheckSingleReturn(2, groups);
    QStringList aboutThem;
    for (const ValidationMsgGroup *group : groups) {
        for (const CString &message : group->m_msgs) {
            const QString &text = message;
            if (text.contains("chedule 8") || text.contains("RC381") || text.contains("T691") ||
                text.contains("679"))
                aboutThem.append(text);
        }
    }
    freeValidationMsgGroups(groups);
    QCOMPARE(aboutThem, QStringList());
}

namespace {

// The Ontario employee of 40 (T4 of 60,000, no payroll deductions) with a Schedule 7: an RRSP
// deduction limit and contributions of the year.
TaxData_Sch7 *rrspContributor(Return &r, double limit, double contributions)
{
    ontarioEmployee(r);
    auto *sch7 = form<TaxData_Sch7>(r.person(), FormType::SCH7);
    sch7->rrspDeductionLimit = limit;
    sch7->contribMarToDec = contributions;
    return sch7;
}

// The Ontario employee, married to a spouse with 30,000 of net income (no spouse amount), with
// a daughter born in 2020 on the dependants page and 5,000 of child care expenses, who has the
// higher net income of the two and fills in Part C of the T778 for the weeks and months the
// spouse, who files apart, could not care for her.
TaxData_T778New *higherIncomeParent(Return &r)
{
    r.setUp(ON, kBornAt40, MaritalStatus::Married);
    r.t1->spouseNetIncome = 30000;
    Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
    DependantInfoStruct &dependants = r.family.dependants();
    dependants.AllocData(DependantInfoStruct::kDefaultRecords);
    dependants.record(0).birthDate = QDate(2020, 2, 14);
    dependants.record(0).relationship = 2;
    auto *t778 = form<TaxData_T778New>(r.person(), FormType::T778);
    t778->amount = 5000;
    t778->higherIncomeFlag1 = 1;
    return t778;
}

// The figures typed on the statements and schedules that reach the return's lines, each worked
// from the published form. The Ontario employee's return before them: net and taxable income
// 60,000; credits (16,129 + 1,471) x 14.5% = 2,552.00; tax 57,375 x 14.5% = 8,319.375 + the
// rest at 20.5%.
const std::vector<WholeReturn> &statementRows()
{
    static const std::vector<WholeReturn> table = {
        // Schedule 7: contributions 5,000, the transfers of income among them 1,000 (line
        // 24640), limit 3,000. Part C: the contributions deducted within the limit are the
        // lesser of 5,000 - 1,000 = 4,000 and 3,000: 3,000; with the transfers 20800 = 4,000.
        // Net and taxable income 56,000; tax 56,000 x 14.5% = 8,120.00; 42000 = 5,568.00.
        {"Schedule 7, transfers beside the limit",
         [](Return &r) { rrspContributor(r, 3000, 5000)->f24640 = 1000; },
         {{"20800", 4000}, {"23600", 56000}, {"26000", 56000}, {"42000", 5568}}},
        // Schedule 7: contributions 5,000 within a limit of 18,000, of which the person keeps
        // 2,000 for a later year: 20800 = 3,000. Net 57,000; tax 57,000 x 14.5% = 8,265.00;
        // 42000 = 5,713.00.
        {"Schedule 7, contributions kept for a later year",
         [](Return &r) { rrspContributor(r, 18000, 5000)->f24620 = 2000; },
         {{"20800", 3000}, {"23600", 57000}, {"26000", 57000}, {"42000", 5713}}},
        // T2043: 1,000 of the credit to include is farming income (lines 14099 and 14100), on
        // a return with no other income: total, net and taxable income 1,000, below the 3,500
        // of self-employed earnings on which no CPP is paid; tax 145.00 is below the credits
        // 16,129 x 14.5% = 2,338.71: 42000 = 0.
        {"T2043, the credit in farming income",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             form<TaxData_T2043>(r.person(), FormType::T2043)->proceeds = 1000;
         },
         {{"14099", 1000},
          {"14100", 1000},
          {"15000", 1000},
          {"23600", 1000},
          {"26000", 1000},
          {"42000", 0}}},
        // Schedule 2 of a person whose spouse of 70, with no income, files apart and claimed
        // 5,000 on line 30100 of their return: line 35200 takes it as it stands (worked out
        // from the spouse's net income it would be the whole 9,028). The spouse's taxable
        // income nil: 36000 = 32600 = 5,000. No Schedule 5 says this person claims the spouse
        // amount, so line 30300 is 0 (docs/TaxFigures2025.md, "spouse amount (line 30300) of a
        // couple"). Credits (16,129 + 1,471 + 5,000) x 14.5% = 3,277.00; tax on 60,000:
        // 8,319.375 + 2,625 x 20.5% = 538.125: 8,857.50; 42000 = 5,580.50.
        {"Schedule 2, the spouse's age amount from their return",
         [](Return &r) {
             r.setUp(ON, kBornAt40, MaritalStatus::Married);
             r.t1->spouseFirstName = CString("Daniel");
             r.t1->spouseLastName = CString("Chen");
             r.t1->spouseBirthDate = QDate(1955, 3, 2);
             Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
             form<TaxData_Sch2>(r.person(), FormType::SCH2)->ageAmount = 5000;
         },
         {{"30300", 0}, {"32600", 5000}, {"33500", 22600}, {"35000", 3277}, {"42000", 5580.5}}},
        // Schedule 2 of a person whose spouse of 40 files apart with net and taxable income of
        // 80,000 (typed on the T1) and a pension amount of 2,000 unused (35500). The spouse's
        // taxable income is above 57,375: their tax 57,375 x 14.5% + 22,625 x 20.5% =
        // 8,319.375 + 4,638.125 = 12,957.50, divided by 14.5% = 89,362.07; less their basic
        // personal amount 16,129 (net income below 177,882): adjusted taxable income 73,233.07,
        // above the 2,000: 36000 = 32600 = 0. Credits (16,129 + 1,471) x 14.5% = 2,552.00; tax
        // 8,857.50; 42000 = 6,305.50.
        {"Schedule 2, a spouse apart with a taxable income that uses their amounts",
         [](Return &r) { spouseApartWithAPensionAmount(r, 80000); },
         {{"30300", 0}, {"32600", 0}, {"33500", 17600}, {"35000", 2552}, {"42000", 6305.5}}},
        // The same spouse with net and taxable income of 17,129: below 57,375, taken as it
        // stands; less their basic personal amount 16,129: 1,000. The 2,000 less 1,000: 36000
        // = 32600 = 1,000.00. Credits (16,129 + 1,471 + 1,000) x 14.5% = 2,697.00; 42000 =
        // 8,857.50 - 2,697.00 = 6,160.50.
        {"Schedule 2, a spouse apart whose taxable income leaves part of their amounts",
         [](Return &r) { spouseApartWithAPensionAmount(r, 17129); },
         {{"30300", 0}, {"32600", 1000}, {"35000", 2697}, {"42000", 6160.5}}},
        // T2205: 10,000 withdrawn from a spousal RRSP (T4RSP box 22, box 24 ticked), to which
        // the spouse contributed 4,000 in the year and the two before: the spouse includes
        // 4,000, the annuitant 6,000 on line 12900. Total, net and taxable income 66,000; tax
        // 8,319.375 + 8,625 x 20.5% = 1,768.125: 10,087.50; 42000 = 7,535.50.
        {"T2205, the contributor's part of a spousal RRSP withdrawal",
         [](Return &r) {
             ontarioEmployee(r);
             Return::addSlip(r.person(), SlipType::T4RSP, {{"box22", 10000}, {"spousalFlag", 1}});
             form<CTaxData_T2205>(r.person(), FormType::T2205)->contributions3Years = 4000;
         },
         {{"12900", 6000}, {"15000", 66000}, {"26000", 66000}, {"42000", 7535.5}}},
        // T2205 with a spousal RRIF too: 10,000 withdrawn from a spousal RRSP (Part 1) and a
        // RRIF paying 6,000 (T4RIF box 16), 2,000 of it above the year's minimum (Part 2); the
        // spouse contributed 12,000 in the year and the two before. The spouse includes the
        // whole RRSP withdrawal (the lesser of 10,000 and 12,000) and, from the 2,000 of
        // contributions left, the 2,000 above the minimum: 12,000 in all. The annuitant, 40,
        // keeps line 12900 at 10,000 - 10,000 = 0 and the RRIF's minimum, 6,000 - 2,000 =
        // 4,000, on line 13000 (RRIF income under 65). Total, net and taxable income 64,000;
        // tax 8,319.375 + 6,625 x 20.5% = 1,358.125: 9,677.50; 42000 = 7,125.50.
        {"T2205, a spousal RRIF's payment above the minimum leaves the annuitant's line 13000",
         [](Return &r) {
             ontarioEmployee(r);
             Return::addSlip(r.person(), SlipType::T4RSP, {{"box22", 10000}, {"spousalFlag", 1}});
             spousalRrif(r.person(), 6000, 2000, 12000);
         },
         {{"12900", 0}, {"13000", 4000}, {"15000", 64000}, {"26000", 64000}, {"42000", 7125.5}}},
        // The annuitant is 70: the RRIF's 3,000 (T4RIF box 16) is on line 11500, 1,500 of it
        // above the minimum, to which the spouse contributed 1,500 in the year and the two
        // before: the spouse includes 1,500, the annuitant keeps 1,500 on line 11500, and that
        // 1,500 is the pension income of line 31400 (below the 2,000 maximum). Total, net and
        // taxable income 1,500: tax 217.50 is below the credits; 42000 = 0.
        {"T2205, a spousal RRIF's payment above the minimum leaves the pension income at 65",
         [](Return &r) {
             r.setUp(ON, QDate(1955, 3, 1));
             spousalRrif(r.person(), 3000, 1500, 1500);
         },
         {{"11500", 1500}, {"31400", 1500}, {"15000", 1500}, {"26000", 1500}, {"42000", 0}}},
        // T778 Part B: the least of 5,000, 8,000 (one child under 7) and 60,000 x 2/3 = 40,000:
        // 5,000. Part C: less the spouse's deduction of 1,000 = 4,000; 10 weeks at 8,000 / 40 =
        // 200 a week: 2,000; 21400 = the lesser, 2,000. Net and taxable income 58,000; tax
        // 8,319.375 + 625 x 20.5% = 128.125: 8,447.50; 42000 = 5,895.50.
        {"T778 Part C, weeks the spouse could not care for the child",
         [](Return &r) {
             TaxData_T778New *t778 = higherIncomeParent(r);
             t778->lowerIncomeClaim = 1000;
             t778->lowerIncomeWeeks = 10;
         },
         {{"21400", 2000}, {"23600", 58000}, {"26000", 58000}, {"42000", 5895.5}}},
        // The same with the 12 months of the year of part-time school and no deduction on the
        // spouse's return: 12 x 200 = 2,400, less than 5,000: 21400 = 2,400. Net and taxable
        // income 60,000 - 2,400 = 57,600; tax 8,319.375 + 225 x 20.5% = 46.125: 8,365.50;
        // credits 2,552.00; 42000 = 5,813.50.
        {"T778 Part C, months of the spouse's part-time school",
         [](Return &r) { higherIncomeParent(r)->lowerIncomeMonths = 12; },
         {{"21400", 2400}, {"23600", 57600}, {"42000", 5813.5}}},
    };
    return table;
}

} // namespace

void TestFederalTypedAmounts::typedFiguresOfTheStatements_data()
{
    addWholeReturnRows(statementRows());
}

void TestFederalTypedAmounts::typedFiguresOfTheStatements()
{
    QFETCH(int, index);
    checkLines(statementRows()[size_t(index)]);
}

namespace {

// An amount the T1 shows beside the schedule that holds it: typed on one, then cleared there,
// each change recalculated as the page that made it does.
struct CarriedAmount
{
    int formType;
    const char *t1Name;
    const char *formName;
};

void retype(Return &r, CTaxData_Form &on, const char *name, double value)
{
    auto *amount = dynamic_cast<CFloatField *>(on.findField(QByteArray(name)));
    QVERIFY(amount);
    *amount = value;
    r.family.Recalculate(on.getKind(), &on);
}

} // namespace

void TestFederalTypedAmounts::carriedAmountFollowsTheCopyChanged_data()
{
    QTest::addColumn<int>("formType");
    QTest::addColumn<QByteArray>("t1Name");
    QTest::addColumn<QByteArray>("formName");
    QTest::addColumn<bool>("onTheT1");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<double>("typed");
    // Schedule 7 with 5,000 of contributions and, for the unused contributions, a limit of
    // 10,000: 2,000 typed is deducted in full (20800); cleared, the deduction goes.
    QTest::newRow("unused RRSP contributions on the T1")
        << FormType::SCH7 << QByteArray("unusedRrspContributions")
        << QByteArray("unusedRrspContributions") << true << QByteArray("20800") << 2000.0;
    QTest::newRow("unused RRSP contributions on Schedule 7")
        << FormType::SCH7 << QByteArray("unusedRrspContributions")
        << QByteArray("unusedRrspContributions") << false << QByteArray("20800") << 2000.0;
    // The limit 2,000 against 5,000 of contributions: 20800 = 2,000, then nothing.
    QTest::newRow("RRSP deduction limit on the T1")
        << FormType::SCH7 << QByteArray("rrspDeductionLimit") << QByteArray("rrspDeductionLimit")
        << true << QByteArray("20800") << 2000.0;
    QTest::newRow("RRSP deduction limit on Schedule 7")
        << FormType::SCH7 << QByteArray("rrspDeductionLimit") << QByteArray("rrspDeductionLimit")
        << false << QByteArray("20800") << 2000.0;
    // The federal tuition amount carried forward, 2,000, all claimed (line 32300) against the
    // tax on 60,000.
    QTest::newRow("tuition carried forward on the T1")
        << FormType::SCH11 << QByteArray("fedTuitionCarryForward") << QByteArray("carryForward")
        << true << QByteArray("32300") << 2000.0;
    QTest::newRow("tuition carried forward on Schedule 11")
        << FormType::SCH11 << QByteArray("fedTuitionCarryForward") << QByteArray("carryForward")
        << false << QByteArray("32300") << 2000.0;
}

// The T1 and the schedule show one amount; the copy the person changed is the one that counts,
// and clearing it takes the amount out of the return, whichever page it was typed on.
void TestFederalTypedAmounts::carriedAmountFollowsTheCopyChanged()
{
    QFETCH(int, formType);
    QFETCH(QByteArray, t1Name);
    QFETCH(QByteArray, formName);
    QFETCH(bool, onTheT1);
    QFETCH(QByteArray, line);
    QFETCH(double, typed);
    Return r;
    ontarioEmployee(r);
    CTaxData_Form *schedule = r.person().getForm(formType, 0, true);
    QVERIFY(schedule);
    if (formType == FormType::SCH7) {
        auto *sch7 = static_cast<TaxData_Sch7 *>(schedule);
        sch7->contribMarToDec = 5000;
        if (t1Name != "rrspDeductionLimit")
            sch7->rrspDeductionLimit = 10000;
    }
    r.family.Recalculate(schedule->getKind(), schedule);
    const double before = amountOf(*r.t1, line.constData());
    CTaxData_Form &on = onTheT1 ? static_cast<CTaxData_Form &>(*r.t1) : *schedule;
    retype(r, on, onTheT1 ? t1Name.constData() : formName.constData(), typed);
    QCOMPARE(amountOf(*r.t1, line.constData()), before + typed);
    QCOMPARE(amountOf(*r.t1, t1Name.constData()), typed);
    QCOMPARE(amountOf(*schedule, formName.constData()), typed);
    retype(r, on, onTheT1 ? t1Name.constData() : formName.constData(), 0.0);
    QCOMPARE(amountOf(*r.t1, line.constData()), before);
    QCOMPARE(amountOf(*r.t1, t1Name.constData()), 0.0);
    QCOMPARE(amountOf(*schedule, formName.constData()), 0.0);
}

// Line 31300 from the adoption rows: 2,000 for the first child, then nothing once the row is
// cleared; an amount typed on the line itself, without rows, stays as typed.
void TestFederalTypedAmounts::adoptionRowsTypedAndCleared()
{
    Return r;
    ontarioEmployee(r);
    r.family.Recalculate(r.t1->getKind(), r.t1);
    r.t1->adoptionChild1 = 2000;
    r.family.Recalculate(r.t1->getKind(), r.t1);
    QCOMPARE(double(r.t1->f31300), 2000.0);
    r.t1->adoptionChild1 = 0;
    r.family.Recalculate(r.t1->getKind(), r.t1);
    QCOMPARE(double(r.t1->f31300), 0.0);
    r.t1->f31300 = 1500;
    r.family.Recalculate(r.t1->getKind(), r.t1);
    QCOMPARE(double(r.t1->f31300), 1500.0);
}

// A T2202 with 3,000 of eligible fees: Schedule 11 takes them and line 32300 claims them all
// (the tax on 60,000 needs more); the fees cleared on the slip leave the schedule and the line.
// Fees typed on the schedule above the slip's stay.
void TestFederalTypedAmounts::tuitionFeesOfASlipTypedAndCleared()
{
    Return r;
    ontarioEmployee(r);
    CTaxData_Form *t2202 =
        Return::addSlip(r.person(), SlipType::T2202, {{"periods:0:1", 8}, {"periods:0:2", 3000}});
    QVERIFY(t2202);
    r.family.Recalculate(t2202->getKind(), t2202);
    QCOMPARE(double(r.t1->f32300), 3000.0);
    auto *periods = dynamic_cast<CTableField *>(t2202->findField("periods"));
    QVERIFY(periods);
    periods->amountAt(0, 2) = 0.0;
    r.family.Recalculate(t2202->getKind(), t2202);
    QCOMPARE(double(r.t1->f32300), 0.0);
    auto *sch11 = existing<TaxData_Sch11>(r.person(), FormType::SCH11);
    QVERIFY(sch11);
    QCOMPARE(double(sch11->fees), 0.0);
    periods->amountAt(0, 2) = 3000.0;
    r.family.Recalculate(t2202->getKind(), t2202);
    sch11->fees = 5000;
    r.family.Recalculate(sch11->getKind(), sch11);
    QCOMPARE(double(sch11->fees), 5000.0);
    QCOMPARE(double(r.t1->f32300), 5000.0);
}

QV_TEST_MAIN(TestFederalTypedAmounts)
#include "tst_FederalTypedAmounts.moc"
