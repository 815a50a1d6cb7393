// Whole returns through the recalculation for Schedule 7: the schedule the calculation makes
// for a PRPP receipt, before and after the return is saved and opened again, and a return saved
// by an earlier build, whose Schedule 7 kept the transfers and the contributions not deducted
// under each other's keys. Each row's lines are worked out by hand beside it from the figures
// of docs/TaxFigures2025.md ("Schedule 7" rows).
#include <QtTest>

#include "CalcFixture.h"
#include "LinkedReturn.h"
#include "TestMain.h"
#include "marrow/FederalSchedules.h"
#include "marrow/TypeCodes.h"
#include "marrow/WizardData.h"
#include "model/DataNewReturnBasic.h"
#include "model/FamilyTaxData.h"
#include "model/ReturnFile.h"
#include "ordane/FieldType.h"
#include "ordane/ValueLayout.h"

#include <memory>

using namespace CalcFixture;
using namespace ProvinceCode;

namespace {

using Return = LinkedReturn;

constexpr Edition kEdition = Edition::NetFile;

// Louise, 40, single, in Ontario, set up as the new-return interview sets a person up (its
// pages' data included), with a T4 of 60,000 (box 14 only).
bool ontarioEmployeeThroughTheInterview(Return &r)
{
    if (!r.folder.linkRealPlugin(ON))
        return false;
    DataNewReturnBasic answers;
    answers.fld_FirstName = "Louise";
    answers.fld_LastName = "Gagnon";
    answers.fld_sin = "046454286";
    answers.fld_dob.setDate(QDate(1985, 3, 1));
    answers.fld_TaxPronv = ON;
    answers.fld_MaritalStatus = Return::kSingle;
    r.family.createFromNewReturnWizard(answers);
    r.t1 = t1Of(r.person());
    Return::addSlip(r.person(), SlipType::T4, {{"box14", 60000}});
    return r.t1 != nullptr;
}

// Where the person gives the RRSP deduction limit of 10,000 of the notice of assessment.
enum class LimitGiven
{
    OnTheT1,
    OnTheT1Recalculated,
    InTheInterview
};

void giveTheLimit(Return &r, LimitGiven where)
{
    switch (where) {
    case LimitGiven::OnTheT1:
        r.t1->rrspDeductionLimit = 10000;
        return;
    case LimitGiven::OnTheT1Recalculated:
        r.t1->rrspDeductionLimit = 10000;
        r.family.Recalculate(0, r.t1);
        return;
    case LimitGiven::InTheInterview: {
        auto *lastYear = dynamic_cast<TaxData_LastYearAmounts *>(
            r.person().findWizardData(WizardType::LastYear, true));
        QVERIFY(lastYear);
        lastYear->rrspDeductionLimit = 10000;
        r.family.Recalculate(0, lastYear);
        return;
    }
    }
}

QByteArray keyed(const char *name)
{
    return QByteArray(1, char(qstrlen(name))) + QByteArray(name);
}

// The offset of the amount the file holds under the key, searched from `from` onwards (back
// from it when `before`); -1 when there is none.
int amountAt(const QByteArray &bytes, const char *name, int from, bool before = false)
{
    const QByteArray key = keyed(name) + char(FieldType::Float);
    const int at = before ? bytes.lastIndexOf(key, from) : bytes.indexOf(key, from);
    return at < 0 ? -1 : at + key.size();
}

} // namespace

class TestSchedule7Returns : public QObject
{
    Q_OBJECT
private slots:
    void prppReceiptWithoutTheSchedule_data();
    void prppReceiptWithoutTheSchedule();
    void savedByAnEarlierBuild_data();
    void savedByAnEarlierBuild();
};

void TestSchedule7Returns::prppReceiptWithoutTheSchedule_data()
{
    QTest::addColumn<int>("where");
    QTest::newRow("limit typed on the T1") << int(LimitGiven::OnTheT1);
    QTest::newRow("limit typed on the T1, recalculated") << int(LimitGiven::OnTheT1Recalculated);
    QTest::newRow("limit given in the interview") << int(LimitGiven::InTheInterview);
}

// Ontario, T4 60,000, RRSP deduction limit 10,000, a PRPP receipt of the employee's 8,000 and
// the employer's 5,000, no Schedule 7 added by the person: the calculation makes it.
// Schedule 7 Part A: the PRPP contributions 8,000; Part B: no repayments, 8,000 available to
// deduct. Part C: the limit 10,000 less the employer's PRPP contributions (line 20810) 5,000
// = 5,000; the lesser of 8,000 and 5,000: line 20800 5,000; Part D: 3,000 unused. Net income
// (line 23600) 60,000 - 5,000 = 55,000. The same once the return is saved and opened again.
void TestSchedule7Returns::prppReceiptWithoutTheSchedule()
{
    QFETCH(int, where);
    Return r;
    QVERIFY(ontarioEmployeeThroughTheInterview(r));
    giveTheLimit(r, LimitGiven(where));
    Return::addSlip(r.person(), SlipType::PRPP,
                    {{"employeeCurrentYear", 8000}, {"employer", 5000}});
    r.family.Recalculate(0, nullptr);
    const auto check = [](FamilyTaxData &family) {
        TaxData_T1New *t1 = t1Of(*family.taxpayer());
        QVERIFY(t1);
        QCOMPARE(double(t1->prppEmployer), 5000.0);
        QCOMPARE(double(t1->f20800), 5000.0);
        QCOMPARE(double(t1->f23600), 55000.0);
        auto *sch7 = existing<TaxData_Sch7>(*family.taxpayer(), FormType::SCH7);
        QVERIFY(sch7);
        QCOMPARE(double(sch7->rrspDeductionLimit), 10000.0);
        QCOMPARE(double(sch7->unusedCarryForward), 3000.0);
    };
    check(r.family);
    if (QTest::currentTestFailed())
        return;

    QTemporaryDir dir;
    const QString path = dir.filePath("prpp.r25");
    QCOMPARE(saveReturnFile(r.family, path, kEdition), 0);
    int result = -99;
    std::unique_ptr<FamilyTaxData> loaded(loadReturnFile(path, &result, kEdition));
    QCOMPARE(result, 0);
    loaded->Recalculate(0, nullptr);
    check(*loaded);
}

void TestSchedule7Returns::savedByAnEarlierBuild_data()
{
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("contributions");
    QTest::addColumn<QByteArray>("earlierKey");
    QTest::addColumn<double>("earlierAmount");
    QTest::addColumn<double>("kept");
    QTest::addColumn<double>("transfers");
    QTest::addColumn<double>("deduction");
    // The earlier build kept the contributions not deducted this year under "24640": 4,000 of
    // 10,000, limit 5,000. Part C: of the 10,000 available the person keeps 4,000; the lesser
    // of the other 6,000 and the limit 5,000 is deducted: line 20800 5,000 (5,000 stay unused,
    // the 4,000 among them).
    QTest::newRow("contributions not deducted")
        << 5000.0 << 10000.0 << QByteArray("24640") << 4000.0 << 4000.0 << 0.0 << 5000.0;
    // The earlier build kept the transfers under "24620": 3,000 of 10,000, limit 18,000. Part
    // C: the transfers (line 24640) 3,000 beside the limit; the lesser of the other 7,000 and
    // 18,000 is 7,000: line 20800 7,000 + 3,000 = 10,000.
    QTest::newRow("transfers") << 18000.0 << 10000.0 << QByteArray("24620") << 3000.0 << 0.0
                               << 3000.0 << 10000.0;
}

// The British Columbia employee's return as an earlier build saved it, its Schedule 7 holding
// the limit, the contributions from March 4 on and the one amount typed under the earlier key
// (every other amount of the file as that build wrote it): opened, the amount has its meaning,
// and saved and opened again it keeps it.
void TestSchedule7Returns::savedByAnEarlierBuild()
{
    QFETCH(double, limit);
    QFETCH(double, contributions);
    QFETCH(QByteArray, earlierKey);
    QFETCH(double, earlierAmount);
    QFETCH(double, kept);
    QFETCH(double, transfers);
    QFETCH(double, deduction);
    PluginFolder folder;
    QVERIFY(folder.linkRealPlugin(BC));
    QFile fixture(QStringLiteral(QV_SOURCE_DIR "/tests/fixtures/returns/bc-payroll-rrsp.r25"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QByteArray bytes = fixture.readAll();
    const int schedule = bytes.indexOf(keyed("contribMarToDec"));
    QVERIFY(schedule > 0);
    const struct
    {
        int at;
        double amount;
    } typed[] = {{amountAt(bytes, "rrspDeductionLimit", schedule, true), limit},
                 {amountAt(bytes, "contribMarToDec", schedule), contributions},
                 {amountAt(bytes, "24620", schedule), 0.0},
                 {amountAt(bytes, "24640", schedule), 0.0},
                 {amountAt(bytes, earlierKey.constData(), schedule), earlierAmount}};
    for (const auto &amount : typed) {
        QVERIFY(amount.at > 0 && amount.at + ValueLayout::Amount::kBytes <= bytes.size());
        ValueLayout::Amount::put(bytes.data() + amount.at, amount.amount);
    }
    QTemporaryDir dir;
    QString path = dir.filePath("earlier.r25");
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    QCOMPARE(earlier.write(bytes), qint64(bytes.size()));
    earlier.close();

    for (const QString &next : {dir.filePath("saved.r25"), dir.filePath("again.r25")}) {
        int result = -99;
        std::unique_ptr<FamilyTaxData> loaded(loadReturnFile(path, &result, kEdition));
        QCOMPARE(result, 0);
        loaded->Recalculate(0, nullptr);
        auto *sch7 = existing<TaxData_Sch7>(*loaded->taxpayer(), FormType::SCH7);
        QVERIFY(sch7);
        QCOMPARE(double(sch7->f24620), kept);
        QCOMPARE(double(sch7->f24640), transfers);
        QCOMPARE(double(t1Of(*loaded->taxpayer())->f20800), deduction);
        QCOMPARE(saveReturnFile(*loaded, next, kEdition), 0);
        path = next;
    }
}

QV_TEST_MAIN(TestSchedule7Returns)
#include "tst_Schedule7Returns.moc"
