// What a person reads of the T1 adds up: on every page, each total is what the lines shown
// before it come to, read as the paper return reads them, for whole returns of an employee, a
// senior couple, a self-employed person and a donor with medical expenses. A line the
// calculation counts in a total but the page leaves out makes the lines shown miss the total.
// And a slip's box stands under a title naming it, beside the T1 line it reaches; a computed
// row of a form or schedule that names a line of the return holds that line's figure; and
// Schedule 2 names what each of its rows holds.
#include <QRegularExpression>
#include <QtTest>

#include "CalcFixture.h"
#include "LinkedReturn.h"
#include "TestMain.h"
#include "WholeReturns.h"
#include "marrow/BusinessForms.h"
#include "marrow/FederalSchedules.h"
#include "marrow/FieldDescriptions.h"
#include "marrow/FormTables.h"
#include "marrow/TaxData_T1New.h"
#include "marrow/TypeCodes.h"
#include "marrow/WizardData.h"

#include <iterator>

using namespace CalcFixture;
using namespace ProvinceCode;

namespace {

using Return = LinkedReturn;

int totalRows()
{
    int count = 0;
    for (const FieldDescription &d : fieldDescriptions(0, FormType::T1))
        count += d.part == FieldPart::Total ? 1 : 0;
    return count;
}

// The line of the return a title says its row carries: "Line 32600: ..." or "(line 20800 of
// your return)"; empty when it names none.
QByteArray lineCarried(const QString &title)
{
    static const QRegularExpression named(
        QStringLiteral("^Line (\\d{5}):|\\((?:to )?line (\\d{5}) of (?:your return|the T1)\\)"));
    const QRegularExpressionMatch m = named.match(title);
    if (!m.hasMatch())
        return QByteArray();
    return (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).toLatin1();
}

// Each computed row of the person's forms (other than the T1) whose title names a line of the
// return, as "FORM field: title", with the first whose figure is not that line's in `fault`.
QStringList carriedRows(IndividualTaxData &person, TaxData_T1New &t1, QString &fault)
{
    QStringList rows;
    for (const TaxDataEntryStru *entry : person.m_formList) {
        const CTaxData_Form *form = entry->data;
        if (!form || entry->type == FormType::T1)
            continue;
        QList<TaxDataEntryStru *> sameType;
        person.collectFormsOfType(entry->type, sameType);
        for (const FieldDescription &d : form->shownFields()) {
            const CField *field = form->findField(d.name);
            if (!field || field->type() != FieldType::Float ||
                !(d.total || form->isCalculatedField(*field)))
                continue;
            const QByteArray line = lineCarried(d.title);
            const auto *t1Line = dynamic_cast<const CFloatField *>(t1.findField(line));
            // A line that adds up several forms of a kind is no one form's figure.
            if (line.isEmpty() || !t1Line || sameType.size() > 1)
                continue;
            const QString row =
                QStringLiteral("%1 %2: %3").arg(formName(entry->type), QString(d.name), d.title);
            rows << row;
            const double held = amountOf(*form, d.name.constData());
            if (fault.isEmpty() && qAbs(held - t1Line->value()) >= 0.005)
                fault = QStringLiteral("%1 holds %2, line %3 of the return %4")
                            .arg(row)
                            .arg(held, 0, 'f', 2)
                            .arg(QString(line))
                            .arg(t1Line->value(), 0, 'f', 2);
        }
    }
    return rows;
}

} // namespace

class TestSectionTotals : public QObject
{
    Q_OBJECT

private slots:
    void everyTotalHasItsParts();
    void linesShownMakeEachTotal_data();
    void linesShownMakeEachTotal();
    void aLineLeftOutMissesItsTotal();
    void boxBesideItsLine_data();
    void boxBesideItsLine();
    void computedRowsHoldTheLineTheyName();
    void schedule2NamesWhatItsRowsHold_data();
    void schedule2NamesWhatItsRowsHold();
};

void TestSectionTotals::everyTotalHasItsParts()
{
    // Each total stands after lines of its own, with its number and the line's name; a line
    // that takes part in a sum is an amount.
    int partsSince = 0;
    QStringList totals;
    for (const FieldDescription &d : fieldDescriptions(0, FormType::T1)) {
        if (d.part == FieldPart::None)
            continue;
        QVERIFY2(d.show == FieldShow::Amount, d.name.constData());
        QVERIFY2(d.title.startsWith(QStringLiteral("Line ")), qPrintable(d.title));
        if (d.part == FieldPart::Total) {
            QVERIFY2(partsSince > 0, qPrintable(d.title));
            QVERIFY2(d.total, qPrintable(d.title));
            totals.append(QString::fromLatin1(d.name));
            partsSince = 0;
        } else {
            ++partsSince;
        }
    }
    QCOMPARE(totals.join(QLatin1Char(' ')),
             QStringLiteral("15000 23400 23600 26000 33500 35000 42900 40600 41700 42000 43500 "
                            "48200"));
}

void TestSectionTotals::linesShownMakeEachTotal_data()
{
    QTest::addColumn<void *>("build");
    QTest::newRow("employee") << reinterpret_cast<void *>(&employee);
    QTest::newRow("senior couple") << reinterpret_cast<void *>(&seniorCouple);
    QTest::newRow("self-employed") << reinterpret_cast<void *>(&selfEmployed);
    QTest::newRow("donor with medical expenses") << reinterpret_cast<void *>(&donorWithMedical);
}

void TestSectionTotals::linesShownMakeEachTotal()
{
    QFETCH(void *, build);
    Return r;
    reinterpret_cast<void (*)(Return &)>(build)(r);
    QVERIFY(r.t1);
    r.family.Recalculate(0, nullptr);
    for (IndividualTaxData *person : {r.family.taxpayer(), r.family.spouse()}) {
        TaxData_T1New *t1 = person ? existing<TaxData_T1New>(*person, FormType::T1) : nullptr;
        if (!t1)
            continue;
        // The return is a real one: tax worked out, credits claimed.
        QVERIFY(t1->f15000 > 0);
        QVERIFY(t1->f35000 > 0);
        QVERIFY(t1->f43500 > 0);
        int totals = 0;
        const QString missed = firstMissedTotal(*t1, totals);
        QVERIFY2(missed.isEmpty(), qPrintable(missed));
        QCOMPARE(totals, totalRows());
    }
}

void TestSectionTotals::aLineLeftOutMissesItsTotal()
{
    // The check reads what the page shows: a credit the page did not count leaves line 33500
    // short of the lines shown.
    Return r;
    employee(r);
    r.family.Recalculate(0, nullptr);
    r.t1->f33500 = r.t1->f33500 + 100;
    int totals = 0;
    QVERIFY(firstMissedTotal(*r.t1, totals)
                .startsWith(QStringLiteral(
                    "Line 33500: Total of the federal non-refundable tax credit amounts: the "
                    "lines shown come to")));
    QCOMPARE(totals, 5);
}

void TestSectionTotals::boxBesideItsLine_data()
{
    // A box alone on a slip, the T1 line it reaches whole, and the two titles a person reads.
    QTest::addColumn<int>("slip");
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("boxTitle");
    QTest::addColumn<QString>("lineTitle");
    QTest::newRow("T4 box 14") << int(SlipType::T4) << QByteArray("box14") << QByteArray("10100")
                               << "Box 14: Employment income"
                               << "Line 10100: Employment income (box 14 of all T4 slips)";
    QTest::newRow("T4 box 22") << int(SlipType::T4) << QByteArray("box22") << QByteArray("43700")
                               << "Box 22: Income tax deducted"
                               << "Line 43700: Total income tax deducted";
    QTest::newRow("T4 box 44") << int(SlipType::T4) << QByteArray("box44") << QByteArray("21200")
                               << "Box 44: Union dues"
                               << "Line 21200: Annual union, professional, or like dues";
    QTest::newRow("T4A box 16") << int(SlipType::T4A) << QByteArray("box16") << QByteArray("11500")
                                << "Box 16: Pension or superannuation"
                                << "Line 11500: Other pensions and superannuation";
    QTest::newRow("T4A(P) box 20") << int(SlipType::T4AP) << QByteArray("box20")
                                   << QByteArray("11400") << "Box 20: Taxable CPP benefits"
                                   << "Line 11400: CPP or QPP benefits (box 20 of the T4A(P) slip)";
    QTest::newRow("T4A(OAS) box 18")
        << int(SlipType::T4AOAS) << QByteArray("box18") << QByteArray("11300")
        << "Box 18: Taxable pension paid"
        << "Line 11300: Old age security pension (box 18 of the T4A(OAS) slip)";
    QTest::newRow("T4E box 14")
        << int(SlipType::T4E) << QByteArray("box14") << QByteArray("11900")
        << "Box 14: Total benefits paid"
        << "Line 11900: Employment insurance and other benefits (box 14 of the T4E slip)";
    QTest::newRow("T5 box 13") << int(SlipType::T5) << QByteArray("box13") << QByteArray("12100")
                               << "Box 13: Interest from Canadian sources"
                               << "Line 12100: Interest and other investment income";
    QTest::newRow("T5 box 25")
        << int(SlipType::T5) << QByteArray("box25") << QByteArray("12000")
        << "Box 25: Taxable amount of eligible dividends"
        << "Line 12000: Taxable amount of dividends from taxable Canadian corporations";
    QTest::newRow("T5007 box 10")
        << int(SlipType::T5007) << QByteArray("box10") << QByteArray("14400")
        << "Box 10: Workers' compensation benefits"
        << "Line 14400: Workers' compensation benefits (box 10 of the T5007 slip)";
}

void TestSectionTotals::boxBesideItsLine()
{
    QFETCH(int, slip);
    QFETCH(QByteArray, box);
    QFETCH(QByteArray, line);
    Return r;
    QVERIFY(r.setUp(ON, QDate(1985, 3, 1)));
    constexpr double kAmount = 1234.56;
    r.addSlip(slip, {{box.constData(), kAmount}});
    r.family.Recalculate(0, nullptr);
    QCOMPARE(amountOf(*r.t1, line.constData()), kAmount);
    const FieldDescription *boxRow = fieldDescription(1, slip, box);
    const FieldDescription *lineRow = fieldDescription(0, FormType::T1, line);
    QVERIFY(boxRow && lineRow);
    QTEST(boxRow->title, "boxTitle");
    QTEST(lineRow->title, "lineTitle");
    // The box's title names that box.
    QVERIFY(boxRow->title.startsWith(QStringLiteral("Box %1: ").arg(QString(box.mid(3)))));
}

void TestSectionTotals::computedRowsHoldTheLineTheyName()
{
    // Every computed row of every form and schedule page of the whole returns that names a
    // line of the return holds that line's figure: a title naming another figure shows here.
    QStringList checked;
    for (void (*build)(Return &) : {&employee, &seniorCouple, &selfEmployed, &donorWithMedical,
                                    &coupleWithADaughter, &everyPage}) {
        Return r;
        build(r);
        QVERIFY(r.t1);
        // The provincial form of each person, whose lines 42800 and 47900 reach the return.
        for (IndividualTaxData *person : {r.family.taxpayer(), r.family.spouse()}) {
            if (person && existing<TaxData_T1New>(*person, FormType::T1))
                form<CTaxData_Form>(*person, FormType::PROV428);
        }
        r.family.Recalculate(0, nullptr);
        for (IndividualTaxData *person : {r.family.taxpayer(), r.family.spouse()}) {
            TaxData_T1New *t1 = person ? existing<TaxData_T1New>(*person, FormType::T1) : nullptr;
            if (!t1)
                continue;
            QString fault;
            checked << carriedRows(*person, *t1, fault);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }
    // Every result row of every form's description that names a line of the return is among
    // those checked: the returns reach each form page that carries a line.
    const TaxData_T1New lines;
    QSet<QString> checkedRows;
    for (const QString &row : qAsConst(checked))
        checkedRows.insert(row.section(QLatin1Char(':'), 0, 0));
    QStringList unchecked;
    for (const FormInfoRow &form : Global_Forms_Info) {
        if (form.type == FormType::T1)
            continue;
        for (const FieldDescription &d : fieldDescriptions(0, form.type)) {
            const QByteArray line = lineCarried(d.title);
            if (!d.total || line.isEmpty() || !lines.findField(line))
                continue;
            // A province's form names its lines in its own words: the row is the field.
            const QString row = QStringLiteral("%1 %2").arg(formName(form.type), QString(d.name));
            if (!checkedRows.contains(row))
                unchecked << row + ": " + d.title;
        }
    }
    QVERIFY2(unchecked.isEmpty(), qPrintable(unchecked.join('\n')));
    // The rows the returns reach: Schedule 2's transfer, Schedule 7's RRSP deduction, Schedule
    // 9's credit and the provincial tax among them.
    for (const char *row :
         {"Schedule 2 36100: Line 32600: Amounts transferred from your spouse or common-law "
          "partner",
          "Schedule 7 24600: RRSP deduction (line 20800 of your return)",
          "Schedule 9 33900: Donations and gifts: the federal credit (line 34900 of your return)"})
        QVERIFY2(checked.contains(QString::fromUtf8(row)), row);
}

void TestSectionTotals::schedule2NamesWhatItsRowsHold_data()
{
    QTest::addColumn<bool>("spouse");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("title");
    QTest::addColumn<double>("figure");
    // Louise's Schedule 2, from Paul: his net income 14,800 (CPP 6,000 + OAS 8,800) is under
    // 45,522, so his age amount is the whole 9,028; CPP and OAS are no eligible pension income.
    // His tax: 14,800 x 14.5% = 2,146.00, within the first bracket. What he needs of his amounts:
    // 2,146.00 / 14.5% - 16,129 (basic personal amount) = 14,800 - 16,129, below 0: none. So
    // 9,028 - 0 = 9,028.00 transfers, all of it to line 32600 (no bankruptcy: 365 / 365).
    // The lines between: the total of the amounts 9,028.00, his taxable income 14,800.00, his
    // own amounts 16,129.00 and what is left of his income after them, 0.00.
    const double hers[] = {9028.0, 0.0, 2146.0, 9028.0, 14800.0, 16129.0, 0.0, 9028.0, 9028.0};
    // Paul's, from Louise: her net income 38,300 (pension 20,000 + CPP 9,500 + OAS 8,800) is
    // under 45,522: age amount 9,028; her pension amount min(2,000, 20,000) = 2,000. Her tax:
    // 38,300 x 14.5% = 5,553.50; she needs 5,553.50 / 14.5% - 16,129 = 22,171 of her amounts,
    // more than the 11,028 she has: nothing transfers.
    // The lines between: 9,028 + 2,000 = 11,028.00; her taxable income 5,553.50 / 14.5% =
    // 38,300.00; her own amounts 16,129.00; 38,300 - 16,129 = 22,171.00 left.
    const double his[] = {9028.0, 2000.0, 5553.5, 11028.0, 38300.0, 16129.0, 22171.0, 0.0, 0.0};
    // The rows, in the order of the figures above.
    const struct
    {
        const char *what;
        const char *field;
        const char *title;
    } rows[] = {
        {"the partner's age amount", "ageAmount", "Your spouse's age amount"},
        {"the partner's pension amount", "pensionAmount",
         "Line 35500: Your spouse's pension income amount (line 31400 of their return)"},
        {"the partner's tax", "spouseTaxAmount",
         "Federal tax on your spouse's taxable income (line 26000 of their return)"},
        {"the partner's amounts", "unusedTotal", "Total of lines 35200 to 36000"},
        {"the partner's taxable income", "spouseIncome",
         "Your spouse's taxable income (line 26000 of their return); above the first bracket, "
         "their federal tax on it divided by the lowest rate"},
        {"the partner's own amounts", "spouseOwnAmounts",
         "Your spouse's own amounts: lines 30000, 30800, 31000, 31200, 31205, 31217, 31220, "
         "31240, 31260, 31270, 31300 and 32300 of their return"},
        {"what the partner's income leaves", "spouseAdjustedIncome",
         "Your spouse's adjusted taxable income: their taxable income less their own amounts (if "
         "negative, 0)"},
        {"the total the partner transfers", "36000",
         "Total of lines 35200 to 36000 less your spouse's adjusted taxable income (if negative, "
         "0)"},
        {"line 32600", "36100",
         "Line 32600: Amounts transferred from your spouse or common-law partner"},
    };
    static_assert(std::size(rows) == std::size(hers) && std::size(rows) == std::size(his));
    for (const bool spouse : {false, true}) {
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            const QByteArray name = QByteArray(spouse ? "his: " : "hers: ") + rows[i].what;
            QTest::newRow(name.constData())
                << spouse << QByteArray(rows[i].field) << QString::fromUtf8(rows[i].title)
                << (spouse ? his : hers)[i];
        }
    }
}

void TestSectionTotals::schedule2NamesWhatItsRowsHold()
{
    QFETCH(bool, spouse);
    QFETCH(QByteArray, field);
    QFETCH(QString, title);
    QFETCH(double, figure);
    Return r;
    coupleWithADaughter(r);
    QVERIFY(r.t1);
    r.family.Recalculate(0, nullptr);
    IndividualTaxData &person = spouse ? *r.family.spouse() : *r.family.taxpayer();
    auto *sch2 = existing<TaxData_Sch2>(person, FormType::SCH2);
    QVERIFY(sch2);
    const FieldDescription *row = fieldDescription(0, FormType::SCH2, field);
    QVERIFY(row);
    QCOMPARE(row->title, title);
    QCOMPARE(amountOf(*sch2, field.constData()), figure);
    // The row for line 32600 holds the return's line 32600.
    QCOMPARE(double(existing<TaxData_T1New>(person, FormType::T1)->f32600),
             amountOf(*sch2, "36100"));
}

QV_TEST_MAIN(TestSectionTotals)
#include "tst_SectionTotals.moc"
