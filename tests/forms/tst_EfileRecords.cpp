// Line records: the four writers in both output kinds, and what each form class writes.
#include <QtTest>

#include "marrow/BusinessForms.h"
#include "marrow/EfileRecords.h"
#include "marrow/FederalForms.h"
#include "marrow/FederalSchedules.h"
#include "marrow/TaxData_T1New.h"
#include "marrow/TypeCodes.h"
#include "ordane/NetfileRecords.h"

Q_DECLARE_METATYPE(NetfileTaggedValue)

namespace {

// A parameter record of one kind with its own text and map.
struct Records
{
    CString text;
    NetfileCodeMap codes;
    int counter = 0;
    NetfileGenObjParamStru param;

    explicit Records(int kind)
    {
        param.outputKind = quint8(kind);
        param.output = &text;
        param.counter = &counter;
        param.codes = &codes;
    }
    QList<int> keys() const { return codes.keys(); }
};

NetfileTaggedValue cents(double amount)
{
    return NetfileTaggedValue::cents(amount);
}

NetfileTaggedValue integer(int value)
{
    return NetfileTaggedValue::wholeNumber(value);
}

} // namespace

class TestEfileRecords : public QObject
{
    Q_OBJECT
private slots:
    void writers_data();
    void writers();
    void elementName();
    void baseWritesLineFields();
    void t1LeavesDerivedCodes();
    void t1SendsEachLineFromItsOwnField_data();
    void t1SendsEachLineFromItsOwnField();
    void scheduleSevenSendsItsPublishedLines();
    void statements_data();
    void statements();
    void t5013Parts();
};

void TestEfileRecords::writers_data()
{
    QTest::addColumn<int>("writer"); // 0 dollar, 1 numeric, 2 dollar 1-if-zero, 3 field
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("xml");
    QTest::addColumn<NetfileTaggedValue>("tagged");
    QTest::newRow("dollar") << 0 << 1234.5 << "<t1:L10100>1234.50</t1:L10100>" << cents(1234.5);
    QTest::newRow("dollar negative")
        << 0 << -7.125 << "<t1:L10100>-7.13</t1:L10100>" << cents(-7.125);
    QTest::newRow("dollar tiny negative no sign")
        << 0 << -0.004 << "<t1:L10100>0.00</t1:L10100>" << cents(-0.004);
    QTest::newRow("numeric") << 1 << 1.0 << "<t1:L10100>1</t1:L10100>" << integer(1);
    QTest::newRow("numeric truncated") << 1 << -2.9 << "<t1:L10100>-2</t1:L10100>" << integer(-2);
    QTest::newRow("numeric huge held")
        << 1 << 1e12 << "<t1:L10100>2147483647</t1:L10100>" << integer(2147483647);
    QTest::newRow("one if zero, zero") << 2 << 0.0 << "<t1:L10100>1.00</t1:L10100>" << cents(1);
    QTest::newRow("one if zero, below tolerance")
        << 2 << 0.008 << "<t1:L10100>1.00</t1:L10100>" << cents(1);
    QTest::newRow("one if zero, amount") << 2 << 0.5 << "<t1:L10100>0.50</t1:L10100>" << cents(0.5);
    QTest::newRow("field one if zero") << 3 << 0.0 << "<t1:L10100>1.00</t1:L10100>" << cents(1);
    QTest::newRow("field loss") << 3 << -300.0 << "<t1:L10100>-300.00</t1:L10100>" << cents(-300);
}

void TestEfileRecords::writers()
{
    QFETCH(int, writer);
    QFETCH(double, value);
    QFETCH(NetfileTaggedValue, tagged);
    TaxData_T1New t1;
    t1.f10100 = value;
    for (int kind : {0, 2}) {
        Records r(kind);
        switch (writer) {
        case 0:
            NETFILE_DOLLAR_VALUE_Func(10100, value, r.param);
            break;
        case 1:
            NETFILE_NUMERIC_VALUE_Func(10100, value, r.param);
            break;
        case 2:
            NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(10100, value, r.param);
            break;
        default:
            NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(10100, t1.f10100, r.param);
        }
        QCOMPARE(r.keys(), QList<int>{10100});
        QCOMPARE(r.codes.value(10100), tagged);
        if (kind == 0)
            QTEST(QString(r.text), "xml");
        else
            QCOMPARE(QString(r.text), QString());
    }
}

void TestEfileRecords::elementName()
{
    QCOMPARE(netfileElementName(9915), QByteArray("t1:L9915"));
    QCOMPARE(netfileElementName(67924), QByteArray("t1:L67924"));
}

void TestEfileRecords::baseWritesLineFields()
{
    TaxData_T691New t691;
    t691.f67820 = 12.34;  // five digits: written
    t691.f67922 = -5;     // a negative amount is present too
    t691.f67924 = 0.008;  // below the tolerance: not written
    t691.f6786 = 99;      // four digits: not a line code
    t691.minimumTax = 50; // a named role
    Records r(0);
    QCOMPARE(t691.writeEfileRecords(editionByte(Edition::NetFile), r.param), 2);
    QCOMPARE(QString(r.text), QString("<t1:L67820>12.34</t1:L67820><t1:L67922>-5.00</t1:L67922>"));
    QCOMPARE(r.keys(), (QList<int>{67820, 67922}));
}

void TestEfileRecords::t1LeavesDerivedCodes()
{
    TaxData_T1New t1;
    t1.f15000 = 100;
    t1.f12600 = 200;
    t1.f12700 = 300;
    t1.f13500 = 400;
    t1.support67650 = 500;
    t1.support67830 = 600;
    t1.f55320 = 700;
    t1.f54950 = -800;
    t1.support68080 = 900;
    Records r(2);
    QCOMPARE(t1.writeEfileRecords(editionByte(Edition::EFile), r.param), 1);
    QCOMPARE(r.keys(), QList<int>{15000});
    for (int code : t1DerivedNetfileCodes())
        QVERIFY(!r.codes.contains(code));
}

// Schedule 7's published lines: 24600 the contribution designated as a Home Buyers' Plan
// repayment, 24620 the one designated as a Lifelong Learning Plan repayment, 24640 the transfers.
// The RRSP deduction the schedule keeps under "24600" is the T1's line 20800, and what it keeps
// under "24620", the contributions kept for a later year, has no line; no line of the T1 stands
// in the way of the schedule's.
void TestEfileRecords::scheduleSevenSendsItsPublishedLines()
{
    TaxData_Sch7 sch7;
    sch7.f24600 = 2000;
    sch7.f24620 = 1500;
    sch7.f24640 = 700;
    sch7.hbpRepayment = 1000;
    sch7.llpRepayment = 500;
    Records r(2);
    QCOMPARE(sch7.writeEfileRecords(editionByte(Edition::EFile), r.param), 3);
    QCOMPARE(r.keys(), (QList<int>{24600, 24620, 24640}));
    QCOMPARE(r.codes.value(24600), cents(1000));
    QCOMPARE(r.codes.value(24620), cents(500));
    QCOMPARE(r.codes.value(24640), cents(700));
    for (int code : {24600, 24620, 24640})
        QVERIFY2(!t1OwnLineCodes().contains(code), qPrintable(QString::number(code)));
}

// Line 22900 is the T1's employment expenses (the T777, TL2 and RC359 deductions), whatever a
// stored return holds under the line's own key; line 43800 goes with a Quebec resident's
// return alone.
void TestEfileRecords::t1SendsEachLineFromItsOwnField_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("stored22900");
    QTest::addColumn<double>("employmentExpenses");
    QTest::addColumn<double>("transfer");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<double>("line22900");
    QTest::addColumn<double>("line43800");
    QTest::newRow("employment expenses beside a stored 22900")
        << int(ProvinceCode::ON) << 500.0 << 1200.0 << 0.0 << QList<int>{22900} << 1200.0 << 0.0;
    QTest::newRow("a stored 22900 alone")
        << int(ProvinceCode::ON) << 500.0 << 0.0 << 0.0 << QList<int>{} << 0.0 << 0.0;
    QTest::newRow("transfer, Quebec resident")
        << int(ProvinceCode::QC) << 0.0 << 0.0 << 2000.0 << QList<int>{43800} << 0.0 << 2000.0;
    QTest::newRow("transfer kept, Ontario resident")
        << int(ProvinceCode::ON) << 0.0 << 0.0 << 2000.0 << QList<int>{} << 0.0 << 0.0;
    QTest::newRow("transfer kept, Manitoba resident")
        << int(ProvinceCode::MB) << 0.0 << 0.0 << 2000.0 << QList<int>{} << 0.0 << 0.0;
}

void TestEfileRecords::t1SendsEachLineFromItsOwnField()
{
    QFETCH(int, province);
    QFETCH(double, stored22900);
    QFETCH(double, employmentExpenses);
    QFETCH(double, transfer);
    QFETCH(QList<int>, codes);
    QFETCH(double, line22900);
    QFETCH(double, line43800);
    TaxData_T1New t1;
    t1.setMainTaxProvince(province);
    t1.f22900 = stored22900;
    t1.employmentExpenses = employmentExpenses;
    t1.f43800 = transfer;
    Records r(2);
    QCOMPARE(t1.writeEfileRecords(editionByte(Edition::EFile), r.param), codes.size());
    QCOMPARE(r.keys(), codes);
    if (line22900 > 0)
        QCOMPARE(r.codes.value(22900), cents(line22900));
    if (line43800 > 0)
        QCOMPARE(r.codes.value(43800), cents(line43800));
    QCOMPARE(sentLineAmount(t1, 22900), line22900);
}

void TestEfileRecords::statements_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("codes");
    QTest::newRow("T776") << FormType::T776 << 0 << QList<int>{12599, 12600};
    QTest::newRow("T1163") << FormType::T1163 << 0 << QList<int>{14099, 14100};
    QTest::newRow("T2042") << FormType::T2042 << 0 << QList<int>{14099, 14100};
    QTest::newRow("T2121") << FormType::T2121 << 0 << QList<int>{14299, 14300};
    QTest::newRow("T2125 business") << FormType::T2125 << 0 << QList<int>{13499, 13500};
    QTest::newRow("T2125 professional") << FormType::T2125 << 1 << QList<int>{13699, 13700};
    QTest::newRow("T2125 commission") << FormType::T2125C << 0 << QList<int>{13899, 13900};
}

void TestEfileRecords::statements()
{
    QFETCH(int, type);
    QFETCH(int, kind);
    QFETCH(QList<int>, codes);
    std::unique_ptr<CTaxData_Form> form;
    switch (type) {
    case FormType::T776: {
        auto *t776 = new TaxData_T776New;
        t776->grossRental = 1000;
        t776->otherRental = 50;
        t776->netRental = -20;
        form.reset(t776);
        break;
    }
    case FormType::T1163:
        form.reset(new TaxData_T1163New);
        break;
    case FormType::T2042:
        form.reset(new TaxData_T2042New);
        break;
    case FormType::T2121:
        form.reset(new TaxData_T2121New);
        break;
    default: {
        auto *t2125 = new TaxData_T2125_New(type);
        t2125->kind = kind;
        t2125->grossIncome = 1000;
        t2125->netIncome = 10;
        t2125->netIncome2 = 20;
        t2125->netSwitch = 1;
        form.reset(t2125);
    }
    }
    Records r(2);
    QCOMPARE(form->writeEfileRecords(editionByte(Edition::EFile), r.param), 2);
    QCOMPARE(r.keys(), codes);
    if (type == FormType::T776) {
        QCOMPARE(r.codes.value(12599), cents(1000)); // the other rental income stays out
        QCOMPARE(r.codes.value(12600), cents(-20));
    }
    if (type == FormType::T2125 || type == FormType::T2125C)
        QCOMPARE(r.codes.value(codes[1]), cents(20));
}

void TestEfileRecords::t5013Parts()
{
    CTaxData_T5013 t5013;
    t5013.rentalIncome = 100;
    t5013.professionalIncome = -50;
    t5013.commissionIncome = 25;
    t5013.fishingIncome = 0.008;
    const QList<bool> parts{t5013.IsThisSFD(0), t5013.IsThisSFD(1), t5013.IsThisSFD(2),
                            t5013.IsThisSFD(3), t5013.IsThisSFD(4)};
    QCOMPARE(parts, (QList<bool>{true, true, false, false, false}));
    Records r(0);
    QCOMPARE(t5013.ConvertToNetfile(Edition::EFile, 1, r.param), 2);
    QCOMPARE(QString(r.text), QString("<t1:L13700>-50.00</t1:L13700><t1:L13900>25.00</t1:L13900>"));
    QCOMPARE(t5013.ConvertToNetfile(Edition::EFile, 3, r.param), 0);
    QCOMPARE(t5013.ConvertToNetfile(Edition::EFile, 0, r.param), 1);
    QCOMPARE(r.keys(), (QList<int>{12600, 13700, 13900}));
}

QTEST_GUILESS_MAIN(TestEfileRecords)
#include "tst_EfileRecords.moc"
