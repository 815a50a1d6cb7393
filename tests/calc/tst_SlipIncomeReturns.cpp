// Whole returns through the recalculation, for slip amounts that count by their published size
// and on their published side: a partnership slip (T5013) whose box 005 scales nothing, typed or
// downloaded; business income a T4A or T4 reports, which asks for a business statement (T2125);
// the exempt board and lodging at a special work site, which reduces the northern residency
// amount (T2222); and the other additional deductions of line 25600. Each row's lines are worked
// out by hand beside it from the figures of docs/TaxFigures2025.md, as the paper forms work them;
// amounts are rounded to the cent at each line. The federal figures: 14.5% to 57,375 and 20.5%
// above, credits at 14.5%, basic personal amount 16,129, Canada employment amount 1,471.
#include <QtTest>

#include "CalcFixture.h"
#include "CheckFixture.h"
#include "LinkedReturn.h"
#include "TestMain.h"
#include "download/TaxSlips.h"
#include "marrow/BusinessForms.h"
#include "marrow/FederalForms.h"
#include "marrow/TypeCodes.h"
#include "model/FamilyTaxData.h"
#include "ordane/CFloatField.h"

#include <memory>
#include <vector>

using namespace CalcFixture;
using namespace ProvinceCode;

namespace {

using Return = LinkedReturn;

const QDate kBornAt40(1985, 3, 1);
const QDate kBornAt66(1959, 3, 1);

// A T4 of 60,000 with the contributions a payroll takes: CPP (60,000 - 3,500) x 5.95% =
// 3,361.75 (box 16), no second contributions below 71,300, EI 60,000 x 1.64% = 984.00 (box 18).
void t4WithPayroll(IndividualTaxData &person)
{
    Return::addSlip(person, SlipType::T4,
                    {{"box14", 60000},
                     {"box16", 3361.75},
                     {"box18", 984},
                     {"box24", 60000},
                     {"box26", 60000},
                     {"provinceOfEmployment", ON}});
}

// An amount the person types on the form's page, by the field's name.
void typeAmount(CTaxData_Form &form, const char *name, double value)
{
    auto *field = dynamic_cast<CFloatField *>(form.findField(name));
    QVERIFY2(field, name);
    *field = value;
}

// A resident of the Northwest Territories with a T4 of 60,000 (box 14, no travel benefit in box
// 32) and 3,000 of exempt board and lodging at a special work site, on the T4 (code 31) or on a
// T4A (box 124); a T2222 with the days of Zone A typed, the trips from Zone A and no standard
// amount.
CTaxData_T2222 *northernResident(Return &r, bool onTheT4)
{
    r.setUp(NT, kBornAt40);
    Return::addSlip(r.person(), SlipType::T4,
                    onTheT4 ? FieldValues{{"box14", 60000}, {"box31", 3000}}
                            : FieldValues{{"box14", 60000}});
    if (!onTheT4)
        Return::addSlip(r.person(), SlipType::T4A, {{"box124", 3000}});
    auto *t2222 = form<CTaxData_T2222>(r.person(), FormType::T2222);
    t2222->days1 = 365;
    t2222->travelExpensesA = 5000;
    t2222->lowestAirfareA = 5000;
    return t2222;
}

// The slip a download brings, applied to a new slip form as the merge of a download applies it.
void downloadedSlip(IndividualTaxData &person, int slipType, const char *element,
                    const std::vector<std::pair<QByteArray, QByteArray>> &boxes)
{
    const std::unique_ptr<TaxSlip> slip = createTaxSlip(element);
    QVERIFY(slip);
    for (const auto &box : boxes)
        slip->boxes[box.first] = CString(box.second);
    TaxDataEntryStru *entry = person.addSlip(slipType, 0, 0);
    QVERIFY(entry && entry->data);
    slip->applyToForm(entry->data);
}

const std::vector<WholeReturn> &rows()
{
    static const std::vector<WholeReturn> table = {
        // T5013 box 005 10 (the partner's share, 10%, of the partnership) and business income
        // 20,000, the partner's share as the slip gives it: 13500 = 20,000.00; 15000 = 60,000 +
        // 20,000 = 80,000. Schedule 8: the T4's 3,361.75 cover 60,000 - 3,500 = 56,500 of the
        // 71,300 - 3,500 = 67,800 contributory earnings; the other 11,300 pay base 9.9% =
        // 1,118.70 and first additional 2% = 226.00; second additional on 80,000 - 71,300 =
        // 8,700 (below 81,200) x 8% = 696.00: 42100 = 2,040.70; 31000 = 1,118.70 / 2 = 559.35;
        // 22200 = 226.00 + 696.00 + 559.35 = 1,481.35. Employee: 30800 = 56,500 x 4.95% =
        // 2,796.75, 22215 = 56,500 x 1% = 565.00. 23600 = 80,000 - 565.00 - 1,481.35 =
        // 77,953.65 = 26000. Credits (16,129 + 2,796.75 + 559.35 + 984.00 + 1,471) x 14.5% =
        // 21,940.10 x 14.5% = 3,181.3145 -> 3,181.31. Tax 8,319.375 + 20,578.65 x 20.5% =
        // 12,537.99825 -> 12,538.00; 42000 = 12,538.00 - 3,181.31 = 9,356.69.
        {"ON, T5013 box 005 of 10% and business income 20,000",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             t4WithPayroll(r.person());
             Return::addSlip(r.person(), SlipType::T5013, {{"box5", 10}, {"amtB", 20000}});
         },
         {{"13500", 20000},
          {"15000", 80000},
          {"22200", 1481.35},
          {"22215", 565},
          {"23600", 77953.65},
          {"26000", 77953.65},
          {"30800", 2796.75},
          {"31000", 559.35},
          {"35000", 3181.31},
          {"42000", 9356.69},
          {"42100", 2040.7}}},
        // A downloaded T5013 with box 005 10 (a fraction the slip states, scaling nothing) and
        // capital gains of 4,000 (box 151): Schedule 3 line 17400 4,000, taxable capital gains
        // 4,000 x 50% = 2,000.00 (12700) = 15000 = 23600. Credits 16,129 x 14.5% = 2,338.71
        // exceed the tax 2,000 x 14.5% = 290.00: 42000 = 0.
        {"ON, downloaded T5013 box 005 of 10% and capital gains 4,000",
         [](Return &r) {
             r.setUp(ON, kBornAt40);
             downloadedSlip(r.person(), SlipType::T5013, "T5013Slip",
                            {{"5", "10.00"}, {"151", "4000.00"}});
         },
         {{"12700", 2000}, {"15000", 2000}, {"23600", 2000}, {"42000", 0}}},
        // Northwest Territories, T4 box 14 60,000 with no travel benefit (box 32), T2222 with 365
        // days in Zone A and no additional residency amount, T4A box 124 3,000 (exempt board and
        // lodging at a special work site). Step 2: line 1 = 365 x 11.00 = 4,015.00; line 2 = 0;
        // line 3 = 4,015.00; the special work site amount 3,000.00 comes off: 1,015.00, below
        // 20% of net income (12,000): residency deduction 1,015.00. Step 3: no taxable travel
        // benefit and no standard amount: column 3 is 0, so the least of columns 3, 4 and 5 is
        // 0: travel deduction 0. 25500 = 1,015.00; 26000 = 60,000 - 1,015 = 58,985.00. Credits
        // (16,129 + 1,471) x 14.5% = 2,552.00. Tax 8,319.375 + 1,610 x 20.5% = 8,649.425 ->
        // 8,649.43; 42000 = 6,097.43.
        {"NT, T2222 in Zone A and T4A box 124 of 3,000",
         [](Return &r) { northernResident(r, false); },
         {{"15000", 60000},
          {"23600", 60000},
          {"25500", 1015},
          {"26000", 58985},
          {"42000", 6097.43}}},
        // The same with the exempt board and lodging on the T4 itself (code 31, 3,000, outside
        // box 14): the same residency amount less 3,000.00, 25500 = 1,015.00.
        {"NT, T2222 in Zone A and T4 code 31 of 3,000",
         [](Return &r) { northernResident(r, true); },
         {{"15000", 60000},
          {"23600", 60000},
          {"25500", 1015},
          {"26000", 58985},
          {"42000", 6097.43}}},
        // A retiree of 66 whose U.S. social security benefits of 20,000 are on line 11500 (a T4A
        // box 16, the slip page that puts a pension on that line), with 15% of them, 3,000.00,
        // typed as the other additional deductions of line 25600. 15000 = 23600 = 20,000; 25600
        // = 3,000.00; 26000 = 20,000 - 3,000 = 17,000.00.
        {"ON, U.S. social security benefits with their 15% on line 25600",
         [](Return &r) {
             r.setUp(ON, kBornAt66);
             Return::addSlip(r.person(), SlipType::T4A, {{"box16", 20000}});
             typeAmount(*r.t1, "otherAdditionalDeductions", 3000);
         },
         {{"11500", 20000}, {"15000", 20000}, {"23600", 20000}, {"25600", 3000}, {"26000", 17000}}},
        // The same deduction beside the non-taxable tuition assistance of T4E box 21 (1,000): one
        // line 25600 of 1,000 + 3,000 = 4,000.00; 26000 = 20,000 - 4,000 = 16,000.00.
        {"ON, tuition assistance and U.S. social security on one line 25600",
         [](Return &r) {
             r.setUp(ON, kBornAt66);
             Return::addSlip(r.person(), SlipType::T4A, {{"box16", 20000}});
             Return::addSlip(r.person(), SlipType::T4E, {{"box21", 1000}});
             typeAmount(*r.t1, "otherAdditionalDeductions", 3000);
         },
         {{"25600", 4000}, {"26000", 16000}}},
    };
    return table;
}

// The business income slips report outside employment income, each with what the review says
// of it while the return holds no business statement.
struct BusinessSlipRow
{
    const char *name;
    int slipType;
    FieldValues values;
    const char *message;
};

const std::vector<BusinessSlipRow> &businessSlipRows()
{
    static const std::vector<BusinessSlipRow> table = {
        {"T4A box 20",
         SlipType::T4A,
         {{"box20", 20000}},
         "Tax form T2125 is needed because tax slip T4A has self-employed commissions in box 20."},
        {"T4A box 48",
         SlipType::T4A,
         {{"box48", 20000}},
         "Tax form T2125 is needed because tax slip T4A has fees for services in box 48."},
        {"T4 code 81",
         SlipType::T4,
         {{"amtB", 20000}, {"employmentKind", 0}},
         "Tax form T2125 is needed because tax slip T4 has placement or employment agency "
         "workers' gross earnings in code 81."},
        {"T4 code 82",
         SlipType::T4,
         {{"amtC", 20000}, {"employmentKind", 1}},
         "Tax form T2125 is needed because tax slip T4 has taxi and other passenger vehicle "
         "drivers' gross earnings in code 82."},
        {"T4 code 83",
         SlipType::T4,
         {{"amtD", 20000}, {"employmentKind", 2}},
         "Tax form T2125 is needed because tax slip T4 has barbers' or hairdressers' gross "
         "earnings in code 83."},
    };
    return table;
}

} // namespace

class TestSlipIncomeReturns : public QObject
{
    Q_OBJECT
private slots:
    void wholeReturns_data();
    void wholeReturns();
    void businessIncomeOnSlipsAsksForT2125_data();
    void businessIncomeOnSlipsAsksForT2125();
    void workSiteAmountsOnTheT2222();
};

void TestSlipIncomeReturns::wholeReturns_data()
{
    addWholeReturnRows(rows());
}

void TestSlipIncomeReturns::wholeReturns()
{
    QFETCH(int, index);
    Return r;
    const QString difference = wholeReturnDifference(r, rows()[size_t(index)]);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestSlipIncomeReturns::businessIncomeOnSlipsAsksForT2125_data()
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < businessSlipRows().size(); ++i)
        QTest::newRow(businessSlipRows()[i].name) << int(i);
}

// Ontario, T4 box 14 60,000, and the slip's business income of 20,000: without a business
// statement it reaches no line (15000 = 60,000.00) and the review asks for Form T2125, naming
// the slip and its box. The person adds the T2125 and types the 20,000 as its gross business
// income (the slip's fees or earnings are the business's; nothing carries them there): the
// message goes and 13500 = 20,000.00, 15000 = 80,000.00.
void TestSlipIncomeReturns::businessIncomeOnSlipsAsksForT2125()
{
    QFETCH(int, index);
    const BusinessSlipRow &row = businessSlipRows()[size_t(index)];
    Return r;
    QVERIFY(r.setUp(ON, kBornAt40));
    Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
    Return::addSlip(r.person(), row.slipType, row.values);
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(r.t1->f15000), 60000.0);
    QVERIFY2(CheckFixture::returnTexts(r.person()).contains(QString::fromUtf8(row.message)),
             qPrintable(CheckFixture::returnTexts(r.person()).join('\n')));

    TaxDataEntryStru *entry = r.person().addForm(FormType::T2125, 0, true, 0, false);
    auto *t2125 = static_cast<TaxData_T2125_New *>(entry->data);
    t2125->grossIncome = 20000;
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(r.t1->f13500), 20000.0);
    QCOMPARE(double(r.t1->f15000), 80000.0);
    QVERIFY(!CheckFixture::returnTexts(r.person()).contains(QString::fromUtf8(row.message)));
}

// The T2222 of the Northwest Territories row shows the special work site amount taken off the
// residency amount, and no travel benefit: work-site amount 3,000.00, residency deduction
// 1,015.00, travel benefits 0, travel deduction 0, line 25500 1,015.00.
void TestSlipIncomeReturns::workSiteAmountsOnTheT2222()
{
    Return r;
    CTaxData_T2222 *t2222 = northernResident(r, false);
    QVERIFY(r.t1);
    r.family.Recalculate(0, nullptr);
    const QString difference = lineDifference(*t2222, {{"workSiteAmount1", 3000},
                                                       {"workSiteAmount2", 0},
                                                       {"slipAmount1", 0},
                                                       {"slipAmount2", 0},
                                                       {"residencyDeduction", 1015},
                                                       {"travelDeduction", 0},
                                                       {"deduction", 1015}});
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QV_TEST_MAIN(TestSlipIncomeReturns)
#include "tst_SlipIncomeReturns.moc"
