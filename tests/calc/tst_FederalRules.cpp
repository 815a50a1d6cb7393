// The 2025 federal rules as tables: bracket tax at and past each threshold, the basic personal
// amount, the age amount, the Canada employment amount, the amounts of a part-year resident,
// the pension contributions, the rounding of amounts to the cent and what a working
// beneficiary's election on CPP is.
#include <QtTest>

#include "marrow/FederalForms.h"
#include "marrow/FederalSchedules.h"
#include "marrow/FederalTaxRules.h"
#include "marrow/TaxData_T1New.h"

using namespace FederalTaxRules;

class TestFederalRules : public QObject
{
    Q_OBJECT
private slots:
    void bracketTax_data();
    void bracketTax();
    void basicPersonalAmount_data();
    void basicPersonalAmount();
    void ageAmount_data();
    void ageAmount();
    void canadaEmploymentAmount_data();
    void canadaEmploymentAmount();
    void partYearAmounts_data();
    void partYearAmounts();
    void partYearAgeAmount_data();
    void partYearAgeAmount();
    void pensionContributions_data();
    void pensionContributions();
    void roundingIsHalfAwayFromZero_data();
    void roundingIsHalfAwayFromZero();
    void trainingCreditClaim_data();
    void trainingCreditClaim();
    void cppElection_data();
    void cppElection();
};

void TestFederalRules::bracketTax_data()
{
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("tax");
    // Each threshold's tax is the sum of the full brackets below it; a dollar past it pays
    // the next rate.
    QTest::newRow("0") << 0.0 << 0.0;
    QTest::newRow("1") << 1.0 << 0.15;                // 0.145
    QTest::newRow("57,375") << 57375.0 << 8319.38;    // 57,375 x 14.5% = 8,319.375
    QTest::newRow("57,376") << 57376.0 << 8319.58;    // + 20.5%
    QTest::newRow("114,750") << 114750.0 << 20081.25; // + 57,375 x 20.5% = 11,761.875
    QTest::newRow("114,751") << 114751.0 << 20081.51; // + 26%
    QTest::newRow("177,882") << 177882.0 << 36495.57; // + 63,132 x 26% = 16,414.32
    QTest::newRow("177,883") << 177883.0 << 36495.86; // + 29%
    QTest::newRow("253,414") << 253414.0 << 58399.85; // + 75,532 x 29% = 21,904.28
    QTest::newRow("253,415") << 253415.0 << 58400.18; // + 33%
    QTest::newRow("negative") << -500.0 << 0.0;
}

void TestFederalRules::bracketTax()
{
    QFETCH(double, income);
    QFETCH(double, tax);
    QCOMPARE(roundCents(FederalTaxRules::bracketTax(income)), tax);
    QCOMPARE(roundCents(STRUCT_TAX_STAIRS_JURISDICTION().CalcAlgoForSpouseF260S2(income, nullptr)),
             tax);
}

void TestFederalRules::basicPersonalAmount_data()
{
    QTest::addColumn<double>("netIncome");
    QTest::addColumn<double>("amount");
    QTest::newRow("below the reduction") << 50000.0 << 16129.0;
    QTest::newRow("177,882: the maximum") << 177882.0 << 16129.0;
    // 16,129 - 1,591 x 37,766 / 75,532
    QTest::newRow("215,648: half way") << 215648.0 << 15333.5;
    QTest::newRow("253,414: the minimum") << 253414.0 << 14538.0;
    QTest::newRow("above") << 400000.0 << 14538.0;
}

void TestFederalRules::basicPersonalAmount()
{
    QFETCH(double, netIncome);
    QFETCH(double, amount);
    QCOMPARE(roundCents(FederalTaxRules::basicPersonalAmount(netIncome)), amount);
}

void TestFederalRules::ageAmount_data()
{
    QTest::addColumn<bool>("senior");
    QTest::addColumn<double>("netIncome");
    QTest::addColumn<double>("amount");
    QTest::newRow("45,522: the maximum") << true << 45522.0 << 9028.0;
    QTest::newRow("50,000") << true << 50000.0 << 8356.3; // 9,028 - 15% x 4,478
    QTest::newRow("105,709: nothing") << true << 105709.0 << 0.0;
    QTest::newRow("under 65") << false << 20000.0 << 0.0;
}

void TestFederalRules::ageAmount()
{
    QFETCH(bool, senior);
    QFETCH(double, netIncome);
    QFETCH(double, amount);
    QCOMPARE(roundCents(FederalTaxRules::ageAmount(senior, netIncome)), amount);
    QCOMPARE(TaxData_T1New::CalculateAgeAmount(senior, netIncome, 365, 365, 9028, 45522, 0.15),
             amount);
}

void TestFederalRules::canadaEmploymentAmount_data()
{
    QTest::addColumn<double>("employment");
    QTest::addColumn<double>("amount");
    QTest::newRow("below 1,471") << 1000.0 << 1000.0;
    QTest::newRow("1,471") << 1471.0 << 1471.0;
    QTest::newRow("above 1,471") << 1472.0 << 1471.0;
    QTest::newRow("none") << 0.0 << 0.0;
}

void TestFederalRules::canadaEmploymentAmount()
{
    QFETCH(double, employment);
    QFETCH(double, amount);
    QCOMPARE(FederalTaxRules::canadaEmploymentAmount(employment), amount);
}

// The guide for newcomers and emigrants: an amount times the days in Canada over the days of
// the year, to the cent; a whole year (or days not counted) keeps the amount.
void TestFederalRules::partYearAmounts_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("days");
    QTest::addColumn<double>("daysInYear");
    QTest::addColumn<double>("claimed");
    // The guide's examples: (239 / 365) x 14,398 = 9,427.73; (240 / 366) x 13,229 = 8,674.75.
    QTest::newRow("the guide, 2022") << 14398.0 << 239.0 << 365.0 << 9427.73;
    QTest::newRow("the guide, 2020") << 13229.0 << 240.0 << 366.0 << 8674.75;
    // 16,129 x 92 / 365 = 4,065.39.
    QTest::newRow("2025, arrived 1 October") << 16129.0 << 92.0 << 365.0 << 4065.39;
    QTest::newRow("the whole year") << 16129.0 << 365.0 << 365.0 << 16129.0;
    QTest::newRow("days not counted") << 16129.0 << 0.0 << 365.0 << 16129.0;
}

void TestFederalRules::partYearAmounts()
{
    QFETCH(double, amount);
    QFETCH(double, days);
    QFETCH(double, daysInYear);
    QFETCH(double, claimed);
    QCOMPARE(FederalTaxRules::residentPart(amount, days, daysInYear), claimed);
}

// The age amount of a part-year resident prorates the maximum and the income threshold.
void TestFederalRules::partYearAgeAmount_data()
{
    QTest::addColumn<double>("netIncome");
    QTest::addColumn<double>("days");
    QTest::addColumn<double>("daysInYear");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<double>("amount");
    // The guide's example (2020): 7,637 x 276 / 366 = 5,759.05 (A); 38,508 x 276 / 366 =
    // 29,038.82 (B); (30,000 - 29,038.82) x 15% = 144.18 (C); A - C = 5,614.87.
    QTest::newRow("the guide, 2020") << 30000.0 << 276.0 << 366.0 << 7637.0 << 38508.0 << 5614.87;
    // 2025, 184 days: 9,028 x 184 / 365 = 4,551.10; 45,522 x 184 / 365 = 22,948.08; 15% x
    // 7,051.92 = 1,057.79; 3,493.31.
    QTest::newRow("2025, 184 days, 30,000")
        << 30000.0 << 184.0 << 365.0 << 9028.0 << 45522.0 << 3493.31;
    // Below the prorated threshold nothing comes off.
    QTest::newRow("2025, 184 days, 20,000")
        << 20000.0 << 184.0 << 365.0 << 9028.0 << 45522.0 << 4551.1;
    // 4,551.10 / 15% + 22,948.08 = 53,288.75: beyond it nothing is left.
    QTest::newRow("2025, 184 days, 60,000")
        << 60000.0 << 184.0 << 365.0 << 9028.0 << 45522.0 << 0.0;
}

void TestFederalRules::partYearAgeAmount()
{
    QFETCH(double, netIncome);
    QFETCH(double, days);
    QFETCH(double, daysInYear);
    QFETCH(double, maximum);
    QFETCH(double, threshold);
    QFETCH(double, amount);
    QCOMPARE(TaxData_T1New::CalculateAgeAmount(true, netIncome, days, daysInYear, maximum,
                                               threshold, 0.15),
             amount);
}

void TestFederalRules::pensionContributions_data()
{
    QTest::addColumn<bool>("qpp");
    QTest::addColumn<double>("earnings");
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("paid");
    QTest::addColumn<double>("paidSecond");
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("enhanced");
    QTest::addColumn<double>("overpayment");
    // 41,500 x 4.95% and 1%
    QTest::newRow("CPP 45,000") << false << 45000.0 << 12 << 2469.25 << 0.0 << 2054.25 << 415.0
                                << 0.0;
    // 67,800 x 4.95%; 678 + CPP2 4% x 9,900
    QTest::newRow("CPP at the maxima")
        << false << 200000.0 << 12 << 4034.10 << 396.0 << 3356.1 << 1074.0 << 0.0;
    // 46,500 x 5.4% and 1%
    QTest::newRow("QPP 50,000") << true << 50000.0 << 12 << 2976.0 << 0.0 << 2511.0 << 465.0 << 0.0;
    // Six months: (35,650 - 1,750) x 5.95% = 2,017.05 required; 100 paid too much.
    QTest::newRow("six months") << false << 45000.0 << 6 << 2117.05 << 0.0 << 1678.05 << 339.0
                                << 100.0;
    QTest::newRow("no months: all back")
        << false << 45000.0 << 0 << 2469.25 << 0.0 << 0.0 << 0.0 << 2469.25;
}

void TestFederalRules::pensionContributions()
{
    QFETCH(bool, qpp);
    QFETCH(double, earnings);
    QFETCH(int, months);
    QFETCH(double, paid);
    QFETCH(double, paidSecond);
    QFETCH(double, base);
    QFETCH(double, enhanced);
    QFETCH(double, overpayment);
    const PensionSplit split = pensionPlanSplit(qpp, earnings, months, paid, paidSecond);
    QCOMPARE(split.base, base);
    QCOMPARE(split.enhanced, enhanced);
    QCOMPARE(split.overpayment, overpayment);
}

void TestFederalRules::roundingIsHalfAwayFromZero_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("rounded");
    QTest::newRow("half up") << 2956.875 << 2956.88;
    QTest::newRow("half of a negative") << -0.125 << -0.13;
    QTest::newRow("below half") << 3130.59495 << 3130.59;
    QTest::newRow("whole") << 12.0 << 12.0;
}

void TestFederalRules::roundingIsHalfAwayFromZero()
{
    QFETCH(double, amount);
    QFETCH(double, rounded);
    QCOMPARE(roundCents(amount), rounded);
}

// Who may claim the Canada training credit (line 45350): at least 26 and less than 66 at the
// end of 2025, resident in Canada all year. Other lines are not limited here.
void TestFederalRules::trainingCreditClaim_data()
{
    QTest::addColumn<QDate>("born");
    QTest::addColumn<QDate>("entry");
    QTest::addColumn<QDate>("departure");
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("allowed");
    const QDate none;
    QTest::newRow("25 on 31 December") << QDate(2000, 1, 1) << none << none << 45350 << false;
    QTest::newRow("26 on 31 December") << QDate(1999, 12, 31) << none << none << 45350 << true;
    QTest::newRow("65 on 31 December") << QDate(1960, 1, 1) << none << none << 45350 << true;
    QTest::newRow("66 on 31 December") << QDate(1959, 12, 31) << none << none << 45350 << false;
    QTest::newRow("arrived 1 January: resident all year")
        << QDate(1985, 3, 1) << QDate(2025, 1, 1) << none << 45350 << true;
    QTest::newRow("arrived 2 January")
        << QDate(1985, 3, 1) << QDate(2025, 1, 2) << none << 45350 << false;
    QTest::newRow("arrived in 2024")
        << QDate(1985, 3, 1) << QDate(2024, 6, 1) << none << 45350 << true;
    QTest::newRow("left 31 December")
        << QDate(1985, 3, 1) << none << QDate(2025, 12, 31) << 45350 << false;
    QTest::newRow("66 and the tuition amount, another line")
        << QDate(1959, 3, 1) << none << none << 32300 << true;
}

void TestFederalRules::trainingCreditClaim()
{
    QFETCH(QDate, born);
    QFETCH(QDate, entry);
    QFETCH(QDate, departure);
    QFETCH(int, line);
    QFETCH(bool, allowed);
    TaxData_T1New t1;
    t1.birthDate = born;
    if (entry.isValid())
        t1.entryDate = entry;
    if (departure.isValid())
        t1.departureDate = departure;
    QCOMPARE(t1.isClaimAllowed(0, line), allowed);
}

void TestFederalRules::cppElection_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<double>("stopMonth");       // line 50372
    QTest::addColumn<double>("revocationMonth"); // line 50374
    QTest::addColumn<int>("cpt30Month");
    QTest::addColumn<bool>("inForce");
    QTest::addColumn<int>("option");
    QTest::newRow("box not ticked, months typed") << false << 3.0 << 5.0 << 4 << true << 0;
    QTest::newRow("ticked, nothing said") << true << 0.0 << 0.0 << 0 << false << 0;
    QTest::newRow("stop paying from March") << true << 3.0 << 0.0 << 0 << false << 3;
    QTest::newRow("Form CPT30 given in June") << true << 0.0 << 0.0 << 6 << false << 3;
    QTest::newRow("an earlier election in force") << true << 0.0 << 0.0 << 0 << true << 3;
    QTest::newRow("revocation from May") << true << 0.0 << 5.0 << 0 << false << 1;
    // A revocation in the year ends the election in force: it is what the election now is.
    QTest::newRow("revocation of the election in force") << true << 0.0 << 5.0 << 0 << true << 1;
}

// The same typing gives the same option on the function, Schedule 8 and the RC381.
void TestFederalRules::cppElection()
{
    QFETCH(bool, ticked);
    QFETCH(double, stopMonth);
    QFETCH(double, revocationMonth);
    QFETCH(int, cpt30Month);
    QFETCH(bool, inForce);
    QFETCH(int, option);
    QCOMPARE(cppElectionOption(ticked, stopMonth, revocationMonth, cpt30Month, inForce), option);
    TaxData_Sch8_14 sch8;
    TaxData_RC381 rc381;
    const auto type = [&](auto &form) {
        form.electionFlag = ticked;
        form.f50372 = stopMonth;
        form.f50374 = revocationMonth;
        form.cpt30Month = cpt30Month;
        form.electionInForce = inForce;
        form.electionOption = 7; // a stale option the calculation replaces
        form.Calculate01();
        return int(form.electionOption);
    };
    QCOMPARE(type(sch8), option);
    QCOMPARE(type(rc381), option);
}

QTEST_APPLESS_MAIN(TestFederalRules)
#include "tst_FederalRules.moc"
