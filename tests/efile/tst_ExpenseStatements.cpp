// The partnership's amounts (the T5013 slip and form) reaching their lines of the return XML,
// and the statement of employment expenses beside a claim on line 22900.
#include "ReviewCorpusSupport.h"
#include "efile/ReturnFilingWriter.h"

class TestExpenseStatements : public ReviewCorpusFixture
{
    Q_OBJECT
private slots:
    void partnershipAmountsReachTheirLines_data();
    void partnershipAmountsReachTheirLines();
    void employmentExpensesStatement();
};

// Olivia's return (a T4 of 60,200 in Ontario, 9,000 of tax deducted, total income 60,200) and
// the amounts of one T5013 slip, or of the T5013 form, as the partnership gives them (the
// partner's share already; box 5 of the slip only reconciles them). Each slip amount goes on
// its line of the T1 or of its schedule, worked from the line 12200 page, the Schedule 3 chart
// of the slips and the Federal Worksheet (docs/TaxFigures2025.md, "T5013 slip").
void TestExpenseStatements::partnershipAmountsReachTheirLines_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<TypedAmounts>("typed");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QStringList>("records");

    // An active partner's share of the partnership's net income goes on the self-employment
    // line of its kind; the slip gives no gross income, so no gross line goes (13499, 13699,
    // 13899, 14099, 14299). Total income 60,200 + 1,000 = 61,200.
    QTest::newRow("business income (loss)")
        << kSlip << TypedAmounts{{"amtB", 1000.00}} << QList<int>{13499, 13500, 15000}
        << QStringList{"L13500 1000.00", "L15000 61200.00"};
    QTest::newRow("professional income (loss)")
        << kSlip << TypedAmounts{{"amtC", 1000.00}} << QList<int>{13699, 13700, 15000}
        << QStringList{"L13700 1000.00", "L15000 61200.00"};
    QTest::newRow("commission income (loss)")
        << kSlip << TypedAmounts{{"amtD", 1000.00}} << QList<int>{13899, 13900, 15000}
        << QStringList{"L13900 1000.00", "L15000 61200.00"};
    QTest::newRow("fishing income (loss)")
        << kSlip << TypedAmounts{{"amtE", 1000.00}} << QList<int>{14299, 14300, 15000}
        << QStringList{"L14300 1000.00", "L15000 61200.00"};
    QTest::newRow("farming income (loss)")
        << kSlip << TypedAmounts{{"amtF", 1000.00}} << QList<int>{14099, 14100, 15000}
        << QStringList{"L14100 1000.00", "L15000 61200.00"};
    // Net rental income from a partnership: line 12600; 61,200 total income.
    QTest::newRow("rental income (loss)")
        << kSlip << TypedAmounts{{"amtG", 1000.00}} << QList<int>{12599, 12600, 15000}
        << QStringList{"L12600 1000.00", "L15000 61200.00"};
    QTest::newRow("other income") << kSlip << TypedAmounts{{"amtH", 1000.00}}
                                  << QList<int>{13000, 15000}
                                  << QStringList{"L13000 1000.00", "L15000 61200.00"};
    // A limited partner's business income (box 104): line 12200.
    QTest::newRow("limited partnership business income (loss)")
        << kSlip << TypedAmounts{{"amtI", 1000.00}} << QList<int>{12200, 15000}
        << QStringList{"L12200 1000.00", "L15000 61200.00"};
    // Foreign business income, not marked as foreign non-business income: line 12200.
    QTest::newRow("foreign business income")
        << kSlip << TypedAmounts{{"amtR", 1000.00}} << QList<int>{12200, 15000}
        << QStringList{"L12200 1000.00", "L15000 61200.00"};
    // Taxable dividends other than eligible, 1,150: lines 12010 and 12000 (the worksheet's
    // lines 4 and 8); total income 61,350; federal dividend tax credit 1,150 x 9.0301% =
    // 103.846, 103.85 (line 40425).
    QTest::newRow("taxable dividends other than eligible")
        << kSlip << TypedAmounts{{"amtK", 1150.00}} << QList<int>{12000, 12010, 15000, 40425}
        << QStringList{"L12000 1150.00", "L12010 1150.00", "L15000 61350.00", "L40425 103.85"};
    // Taxable eligible dividends, 1,380: line 12000 alone; total income 61,580; credit 1,380 x
    // 15.0198% = 207.273, 207.27.
    QTest::newRow("taxable eligible dividends")
        << kSlip << TypedAmounts{{"amtN", 1380.00}} << QList<int>{12000, 12010, 15000, 40425}
        << QStringList{"L12000 1380.00", "L15000 61580.00", "L40425 207.27"};
    // Canadian interest and foreign non-business income: line 12100 (the worksheet's lines 9
    // and 10).
    QTest::newRow("Canadian interest")
        << kSlip << TypedAmounts{{"amtO", 1000.00}} << QList<int>{12100, 15000}
        << QStringList{"L12100 1000.00", "L15000 61200.00"};
    QTest::newRow("foreign non-business income")
        << kSlip << TypedAmounts{{"amtP", 1000.00}} << QList<int>{12100, 15000}
        << QStringList{"L12100 1000.00", "L15000 61200.00"};
    // With 50 of foreign tax paid on it (T2209 line 43100): the credit is the tax paid, below
    // the basic federal tax's share of it (about 5,900 x 1,000 / 61,200, some 96): line 40500.
    QTest::newRow("foreign non-business income and its tax")
        << kSlip << TypedAmounts{{"amtP", 1000.00}, {"amtT", 50.00}}
        << QList<int>{12100, 15000, 40500}
        << QStringList{"L12100 1000.00", "L15000 61200.00", "L40500 50.00"};
    // Carrying charges of both boxes: line 22100 (the worksheet's line 16); total income
    // unchanged.
    QTest::newRow("carrying charges")
        << kSlip << TypedAmounts{{"amtQ", 1000.00}} << QList<int>{15000, 22100}
        << QStringList{"L15000 60200.00", "L22100 1000.00"};
    QTest::newRow("other carrying charges")
        << kSlip << TypedAmounts{{"amtQ", 300.00}, {"amtV", 700.00}} << QList<int>{15000, 22100}
        << QStringList{"L15000 60200.00", "L22100 1000.00"};
    // Box 151 on Schedule 3's line 17400; total gains 1,000 (19700), taxable at 50%: 500
    // (19900 and line 12700).
    QTest::newRow("capital gains (losses)")
        << kSlip << TypedAmounts{{"box151", 1000.00}} << QList<int>{12700, 17400, 19700, 19900}
        << QStringList{"L12700 500.00", "L17400 1000.00", "L19700 1000.00", "L19900 500.00"};
    // Income tax deducted: line 43700, 9,000 + 1,000.
    QTest::newRow("income tax deducted") << kSlip << TypedAmounts{{"amtS", 1000.00}}
                                         << QList<int>{43700} << QStringList{"L43700 10000.00"};
    // Box 5, the partner's share (%) of the partnership, beside an amount: the slip's amounts
    // are already the partner's share, so box 5 scales none of them: 1,000 on line 12100.
    QTest::newRow("interest with the partner's share beside it")
        << kSlip << TypedAmounts{{"box5", 25.00}, {"amtO", 1000.00}} << QList<int>{12100}
        << QStringList{"L12100 1000.00"};
    // Box 137, a business investment loss of 1,000 (shown in brackets on the slip, typed as
    // the loss): line 21699 1,000.00; line 21700, the allowable part at the 50% inclusion rate
    // (Chart 6 of Guide T4037, no reduction for earlier capital gains deductions): 500.00.
    // Net and taxable income 59,633.00 - 500 = 59,133.00. Federal tax 8,319.38 + (59,133 -
    // 57,375) x 20.5% = 8,319.38 + 360.39 = 8,679.77, 42000 = 8,679.77 - 3,102.12 = 5,577.65
    // (the credits read net income, unchanged). Ontario 2,670.74 + (59,133 - 52,886) x 9.15%
    // = 2,670.74 + 571.60 = 3,242.34, less 835.32 = 2,407.02, premium 600: 42800 = 3,007.02.
    // 43500 = 8,584.67: refund 9,000 - 8,584.67 = 415.33.
    QTest::newRow("business investment loss")
        << kSlip << TypedAmounts{{"box137", 1000.00}}
        << QList<int>{21699, 21700, 23600, 26000, 42000, 42800, 48400}
        << QStringList{"L21699 1000.00", "L21700 500.00",  "L23600 59133.00", "L26000 59133.00",
                       "L42000 5577.65", "L42800 3007.02", "L48400 415.33"};
    // The same loss shown with its minus sign is the same loss.
    QTest::newRow("business investment loss typed negative")
        << kSlip << TypedAmounts{{"box137", -1000.00}} << QList<int>{21699, 21700, 23600}
        << QStringList{"L21699 1000.00", "L21700 500.00", "L23600 59133.00"};
    // Beside box 5's 25% the loss is the slip's as it stands, the partner's share already: the
    // same 1,000 (21699), 500.00 allowable (21700) and net income 59,133.00 as above.
    QTest::newRow("business investment loss with the partner's share beside it")
        << kSlip << TypedAmounts{{"box5", 25.00}, {"box137", 1000.00}}
        << QList<int>{21699, 21700, 23600}
        << QStringList{"L21699 1000.00", "L21700 500.00", "L23600 59133.00"};
    // The investment tax credit a partnership allocates, 1,000: a credit already, earned this
    // year on the T2038(IND) (Part A line 3, "ITC allocated from a partnership"), claimed on
    // line 41200 within the federal tax (basic federal tax 8,782.27 - 3,102.12 = 5,680.15, no
    // foreign tax or political credit): 1,000.00. 42000 = 5,680.15 - 1,000 = 4,680.15; Ontario
    // unchanged, 3,052.77; 43500 = 7,732.92: refund 9,000 - 7,732.92 = 1,267.08.
    QTest::newRow("investment tax credit")
        << kSlip << TypedAmounts{{"amtW", 1000.00}} << QList<int>{41200, 42000, 42800, 48400}
        << QStringList{"L41200 1000.00", "L42000 4680.15", "L42800 3052.77", "L48400 1267.08"};
    // A credit of 6,000 is more than the federal tax of 5,680.15: line 41200 takes 5,680.15 and
    // the rest stays for other years; 43500 = 3,052.77 (Ontario alone): refund 9,000 - 3,052.77
    // = 5,947.23.
    QTest::newRow("investment tax credit above the federal tax")
        << kSlip << TypedAmounts{{"amtW", 6000.00}} << QList<int>{41200, 43500, 48400}
        << QStringList{"L41200 5680.15", "L43500 3052.77", "L48400 5947.23"};
    // The T5013 form: gross rents of 1,000 whose expenses leave no net income are rental
    // income all the same: gross rental income 1,000 on line 12599 beside a net 0 on line
    // 12600; total income unchanged.
    QTest::newRow("form: gross rental income")
        << kForm << TypedAmounts{{"grossRental", 1000.00}} << QList<int>{12599, 15000}
        << QStringList{"L12599 1000.00", "L15000 60200.00"};
}

void TestExpenseStatements::partnershipAmountsReachTheirLines()
{
    QFETCH(int, kind);
    QFETCH(TypedAmounts, typed);
    QFETCH(QList<int>, codes);
    QFETCH(QStringList, records);
    std::unique_ptr<FamilyTaxData> family = employeeReturn(false);
    CTaxData_Form *target = kind == kSlip
                                ? addSlip(*family, SlipType::T5013, "Harbourfront Real Estate LP")
                                : form(*family, FormType::T5013);
    QVERIFY(target);
    for (const auto &amountTyped : typed)
        amount(target, amountTyped.first.constData(), amountTyped.second);
    family->Recalculate(-1, nullptr);
    QCOMPARE(recordsFor(*family->taxpayer(), codes).join(", "), records.join(", "));
    QCOMPARE(lineRecordFaults(*family->taxpayer()).join('\n'), QString());
}

// The statement beside a claim on line 22900: the T777's record carries its total expenses
// (line 9368), the amount the return claims: 2,000 of expenses, at most the employment income
// of 75,000.
void TestExpenseStatements::employmentExpensesStatement()
{
    std::unique_ptr<FamilyTaxData> family = ontarioEmployeeWhoMoved();
    QVERIFY(family);
    if (QTest::currentTestFailed())
        return;
    QString xml;
    ReturnFilingWriter(*family->taxpayer()).generateReturnXml(xml, kNetfileEdition);
    QStringList statements;
    QRegularExpressionMatchIterator it =
        QRegularExpression("<sfd:SelectedFinancialData>(.*?)</sfd:SelectedFinancialData>",
                           QRegularExpression::DotMatchesEverythingOption)
            .globalMatch(xml);
    while (it.hasNext())
        statements.append(it.next().captured(1));
    QCOMPARE(statements, QStringList{"<t1:L9368>2000.00</t1:L9368>"});
    QVERIFY(xml.contains(
        "<t1:SelectedFinancialDataRecordCount>01</t1:SelectedFinancialDataRecordCount>"));
}

QV_TEST_MAIN(TestExpenseStatements)
#include "tst_ExpenseStatements.moc"
