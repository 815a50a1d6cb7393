// The one table of titles: every description names a real field of its form or slip, of a
// type its way of showing fits, with a title a person reads rather than the field's name in
// words; the code tables name their codes; the forms and slips a person fills are covered.
#include "brevant/FormFactory.h"
#include "marrow/CTaxData_Form.h"
#include "marrow/FieldDescriptions.h"
#include "marrow/FormTables.h"
#include "marrow/TypeCodes.h"
#include "ordane/CField.h"
#include "ordane/CTableField.h"
#include "provinces/ProvincialForms.h"

#include "FormsOwnWords.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <memory>

namespace {

bool showFits(FieldShow show, const QByteArray &codeTable, FieldType type)
{
    switch (show) {
    case FieldShow::Amount:
        return type == FieldType::Float;
    case FieldShow::Number:
        return type == FieldType::Int || type == FieldType::Float;
    case FieldShow::Text:
        return type == FieldType::String;
    case FieldShow::Date:
        return type == FieldType::Date;
    case FieldShow::YesNo:
        return codeTable.isEmpty() ? type == FieldType::Bool : type == FieldType::Int;
    case FieldShow::Choice:
        return type == FieldType::Int && !codeTable.isEmpty();
    case FieldShow::Table:
        return type == FieldType::Table;
    }
    return false;
}

CTaxData_Form *make(int kind, int type)
{
    // The provincial tax form, Ontario's ON479-A and the provincial Schedule 2 are the
    // plug-ins' own: their classes are theirs.
    if (kind == 0 && type == FormType::PROV428)
        return new TaxData_Prov428;
    if (kind == 0 && type == FormType::ON479A)
        return new TaxData_ON479A;
    for (int spouseTransfer :
         {FormType::AB_S2, FormType::BC_S2, FormType::MB_S2, FormType::NB_S2, FormType::NL_S2,
          FormType::NS_S2, FormType::NT_S2, FormType::NU_S2, FormType::ON_S2, FormType::PE_S2,
          FormType::SK_S2, FormType::YT_S2}) {
        if (kind == 0 && type == spouseTransfer)
            return new TaxData_ProvSpouseTransfer(type);
    }
    return kind == 1   ? createSlip(type)
           : kind == 2 ? createWizardData(type)
                       : createFederalForm(type);
}

} // namespace

class TestFieldDescriptions : public QObject
{
    Q_OBJECT
private slots:
    void everyDescriptionNamesAField();
    void dependantMedicalColumns();
    void countsShowAsCounts();
    void covered_data();
    void covered();
    void titles_data();
    void titles();
    void noTitleIsTheFieldNameInWords();
    void codeTables_data();
    void codeTables();
    void provincialFormOfNoProvince();
    void spouseByMaritalStatus();
    void unknownCodeShowsItself();
    void t1ShowsLine22900Once();
};

void TestFieldDescriptions::everyDescriptionNamesAField()
{
    int described = 0;
    int tables = 0;
    for (int kind : {0, 1, 2}) {
        for (int type = 0; type < 256; ++type) {
            const QVector<FieldDescription> &list = fieldDescriptions(kind, type);
            if (list.isEmpty())
                continue;
            std::unique_ptr<CTaxData_Form> form(make(kind, type));
            QVERIFY2(form, qPrintable(QStringLiteral("kind %1 type %2").arg(kind).arg(type)));
            QSet<QByteArray> seen;
            for (const FieldDescription &d : list) {
                const QString where = QStringLiteral("kind %1 type %2 field %3")
                                          .arg(kind)
                                          .arg(type)
                                          .arg(QString::fromLatin1(d.name));
                const CField *field = form->findField(d.name);
                QVERIFY2(field, qPrintable(where));
                QVERIFY2(showFits(d.show, d.codeTable, field->type()), qPrintable(where));
                QVERIFY2(d.codeTable.isEmpty() || !codeChoices(d.codeTable).isEmpty(),
                         qPrintable(where));
                QVERIFY2(!seen.contains(d.name), qPrintable(where));
                seen.insert(d.name);
                QCOMPARE(fieldDescription(kind, type, d.name), &d);
                // A table shows a heading over each of its columns, never "1 2 3".
                const auto *table = dynamic_cast<const CTableField *>(field);
                QVERIFY2(d.columns.size() == (table ? table->columnCount() : 0),
                         qPrintable(where + ": " + d.columns.join('|')));
                QVERIFY2(!d.columns.contains(QString()), qPrintable(where));
                tables += table ? 1 : 0;
                ++described;
            }
        }
    }
    QVERIFY(described > 300);
    QCOMPARE(tables, 10);
    QVERIFY(!fieldDescription(1, SlipType::T4, "box24Entered"));
}

void TestFieldDescriptions::dependantMedicalColumns()
{
    const FieldDescription *medical = fieldDescription(0, FormType::T1, "dependantMedical");
    QVERIFY(medical);
    QCOMPARE(medical->columns, (QStringList{"Medical expenses", "Private health plan premiums",
                                            "Medical travel expenses", "Attendant care expenses",
                                            "Other medical expenses"}));
}

void TestFieldDescriptions::countsShowAsCounts()
{
    // A field whose title names months, days or a number of things holds a count: it shows
    // "12", never "12.00".
    static const QRegularExpression count(
        QStringLiteral("^(?:(?:Line|Box) [^:]+: )?(?:Number of|Months?\\b|Days\\b|Tax years)"));
    int counts = 0;
    for (int kind : {0, 1, 2}) {
        for (int type = 0; type < 256; ++type) {
            for (const FieldDescription &d : fieldDescriptions(kind, type)) {
                if (d.show == FieldShow::Table || !count.match(d.title).hasMatch())
                    continue;
                QVERIFY2(d.show == FieldShow::Number, qPrintable(d.title));
                ++counts;
            }
        }
    }
    QVERIFY(counts >= 10);
}

void TestFieldDescriptions::covered_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::newRow("T1") << 0 << int(FormType::T1);
    for (int type :
         {FormType::SCH2, FormType::SCH3, FormType::SCH5, FormType::SCH6, FormType::SCH7,
          FormType::SCH8, FormType::SCH9, FormType::SCH11, FormType::SCH13, FormType::SCH15})
        QTest::newRow(qPrintable(formName(type))) << 0 << type;
    for (int type = 0; type < Global_Slips_Num; ++type) {
        std::unique_ptr<CTaxData_Form> slip(createSlip(type));
        if (slip)
            QTest::newRow(qPrintable(slipName(type))) << 1 << type;
    }
}

void TestFieldDescriptions::covered()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QVERIFY(!fieldDescriptions(kind, type).isEmpty());
}

void TestFieldDescriptions::titles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("section");
    QTest::newRow("T4 box 14") << 1 << int(SlipType::T4) << QByteArray("box14")
                               << "Box 14: Employment income"
                               << "Slip";
    QTest::newRow("T4 province") << 1 << int(SlipType::T4) << QByteArray("provinceOfEmployment")
                                 << "Box 10: Province of employment"
                                 << "Slip";
    QTest::newRow("T4 lettered") << 1 << int(SlipType::T4) << QByteArray("amtH")
                                 << "Box 43: Canadian Forces personnel and police deduction"
                                 << "Other information";
    QTest::newRow("T1 line") << 0 << int(FormType::T1) << QByteArray("20800")
                             << "Line 20800: RRSP deduction"
                             << "Net income";
    QTest::newRow("T1 provincial tax") << 0 << int(FormType::T1) << QByteArray("42800")
                                       << "Line 42800: Provincial or territorial tax"
                                       << "Total payable";
    QTest::newRow("T1 phrase") << 0 << int(FormType::T1) << QByteArray("maritalStatus")
                               << "Marital status on December 31, 2025"
                               << "Personal information";
    QTest::newRow("T1 minimum tax carryover")
        << 0 << int(FormType::T1) << QByteArray("40427") << "Line 40427: Minimum tax carryover"
        << "Net federal tax";
    QTest::newRow("T1 federal tax on split income") << 0 << int(FormType::T1) << QByteArray("40424")
                                                    << "Line 40424: Federal tax on split income"
                                                    << "Net federal tax";
    QTest::newRow("T1206 total split income")
        << 0 << int(FormType::T1206) << QByteArray("68360")
        << "Line 68360: Total split income (deducted on line 23200)" << QString();
    // The questions after the banking details are not banking details.
    QTest::newRow("T1 account") << 0 << int(FormType::T1) << QByteArray("ddAccount")
                                << "Account number (type it on Form T1DD)"
                                << "Direct deposit";
    QTest::newRow("T1 foreign property")
        << 0 << int(FormType::T1) << QByteArray("foreignPropertyAnswer")
        << "Did you own or hold foreign property costing more than $100,000 in 2025?"
        << "Other questions";
    QTest::newRow("T1 access code") << 0 << int(FormType::T1) << QByteArray("accessCode")
                                    << "Access code (from your notice of assessment)"
                                    << "Other information";
    QTest::newRow("T1 preparer") << 0 << int(FormType::T1) << QByteArray("preparerName")
                                 << "Preparer's name"
                                 << "Paid preparer";
    QTest::newRow("T1 filing status")
        << 0 << int(FormType::T1) << QByteArray("filingStatus") << "Filing status of this return"
        << "Filing status";
    QTest::newRow("Schedule 3 total") << 0 << int(FormType::SCH3) << QByteArray("19900")
                                      << "Line 19900: Taxable capital gains (or net capital loss)"
                                      << "Totals";
    QTest::newRow("Schedule 7") << 0 << int(FormType::SCH7) << QByteArray("contribMarToDec")
                                << "Your RRSP contributions from March 4, 2025, to March 2, 2026"
                                << "Contributions";
    // A figure the calculation copies from the slips or the return names where it comes from.
    QTest::newRow("T2204 employment income")
        << 0 << int(FormType::T2204) << QByteArray("employmentIncome")
        << "Employment income (box 14 of your T4 slips)" << QString();
    QTest::newRow("T2204 premiums deducted")
        << 0 << int(FormType::T2204) << QByteArray("premiumsWithPpip")
        << "EI and PPIP premiums deducted (boxes 18 and 55 of your T4 slips)" << QString();
    QTest::newRow("T2204 PPIP premiums")
        << 0 << int(FormType::T2204) << QByteArray("ppipPremiums")
        << "PPIP premiums deducted (box 55 of your T4 slips)" << QString();
    QTest::newRow("T657 qualified gains")
        << 0 << int(FormType::T657) << QByteArray("qualifiedGains")
        << "Capital gains on qualified property (lines 10700 and 11000 of Schedule 3)" << QString();
    QTest::newRow("T657 net taxable gains")
        << 0 << int(FormType::T657) << QByteArray("netTaxableGains")
        << "Taxable capital gains (line 12700) less net capital losses of other years (line "
           "25300)"
        << QString();
    QTest::newRow("T2222 Zone A travel benefits")
        << 0 << int(FormType::T2222) << QByteArray("slipAmount1")
        << "Taxable travel benefits in the northern zone (Zone A): box 32 of your T4 slips"
        << "Travel deduction";
    QTest::newRow("T2222 Zone B travel benefits")
        << 0 << int(FormType::T2222) << QByteArray("slipAmount2")
        << "Taxable travel benefits in the intermediate zone (Zone B): box 32 of your T4 slips"
        << "Travel deduction";
    // T4A box 124 is exempt board and lodging at a special work site, taken off the residency
    // amount, under the residency deduction's section.
    QTest::newRow("T2222 Zone A special work site")
        << 0 << int(FormType::T2222) << QByteArray("workSiteAmount1")
        << "Special work site in Zone A: the non-taxable board and lodging of code 31 of your T4 "
           "slips and box 124 of your T4A slips, taken off the Zone A residency amount"
        << "Residency deduction";
    QTest::newRow("T1223 employment income")
        << 0 << int(FormType::T1223) << QByteArray("employmentIncome")
        << "Employment income (line 10100 of your return)" << QString();
    QTest::newRow("T1223 housing")
        << 0 << int(FormType::T1223) << QByteArray("housingAmount")
        << "Housing, board and lodging (box 30 of your T4 slips)" << QString();
    QTest::newRow("T777 employment income")
        << 0 << int(FormType::T777) << QByteArray("employmentIncome")
        << "Employment income (box 14 of your T4 slips)" << QString();
}

void TestFieldDescriptions::titles()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(QByteArray, name);
    const FieldDescription *d = fieldDescription(kind, type, name);
    QVERIFY(d);
    QTEST(d->title, "title");
    QTEST(d->section, "section");
}

void TestFieldDescriptions::noTitleIsTheFieldNameInWords()
{
    // No title anywhere is the field's name in words, nor empty. Some field names are the very
    // words the paper form prints beside its box; those terms, and only those, may coincide.
    const QSet<QString> ownWords = formsOwnWords();
    QStringList coinciding;
    for (int k : {0, 1, 2}) {
        for (int t = 0; t < 256; ++t) {
            for (const FieldDescription &each : fieldDescriptions(k, t)) {
                QVERIFY2(!each.title.trimmed().isEmpty(), each.name.constData());
                // "Line 42000:" with nothing after it: the line table lacks the line's name.
                QVERIFY2(!each.title.trimmed().endsWith(QLatin1Char(':')), qPrintable(each.title));
                if (each.title.compare(mechanicalLabel(each.name), Qt::CaseInsensitive) == 0 &&
                    !ownWords.contains(each.title))
                    coinciding.append(each.title);
            }
        }
    }
    QVERIFY2(coinciding.isEmpty(), qPrintable(coinciding.join(QStringLiteral(", "))));
}

void TestFieldDescriptions::codeTables_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::newRow("Alberta") << QByteArray("province") << 1 << "Alberta" << 13;
    QTest::newRow("Ontario") << QByteArray("province") << 9 << "Ontario" << 13;
    QTest::newRow("Quebec") << QByteArray("province") << 11 << "Quebec" << 13;
    QTest::newRow("Yukon") << QByteArray("province") << 13 << "Yukon" << 13;
    QTest::newRow("married") << QByteArray("maritalStatus") << 0 << "Married" << 6;
    QTest::newRow("common-law") << QByteArray("maritalStatus") << 1 << "Living common-law" << 6;
    QTest::newRow("widowed") << QByteArray("maritalStatus") << 2 << "Widowed" << 6;
    QTest::newRow("divorced") << QByteArray("maritalStatus") << 3 << "Divorced" << 6;
    QTest::newRow("separated") << QByteArray("maritalStatus") << 4 << "Separated" << 6;
    QTest::newRow("single") << QByteArray("maritalStatus") << 5 << "Single" << 6;
    QTest::newRow("English") << QByteArray("language") << 0 << "English" << 2;
    QTest::newRow("French") << QByteArray("language") << 1 << "French" << 2;
    QTest::newRow("yes is 0") << QByteArray("yesNo") << 0 << "Yes" << 2;
    QTest::newRow("no is 1") << QByteArray("yesNo") << 1 << "No" << 2;
    QTest::newRow("flag no") << QByteArray("noYes") << 0 << "No" << 2;
    QTest::newRow("ordinary employment")
        << QByteArray("t4EmploymentKind") << 3 << "Ordinary employment" << 4;
    QTest::newRow("placement agency") << QByteArray("t4EmploymentKind") << 0
                                      << "Placement or employment agency worker (code 81)" << 4;
    QTest::newRow("kind of amount C")
        << QByteArray("t4EmploymentKind") << 1
        << "Taxi driver or driver of another passenger vehicle (code 82)" << 4;
    QTest::newRow("kind of amount D")
        << QByteArray("t4EmploymentKind") << 2 << "Barber or hairdresser (code 83)" << 4;
    QTest::newRow("CPP mode") << QByteArray("cppMode") << 2 << "Quebec Pension Plan (form RC381)"
                              << 3;
}

void TestFieldDescriptions::codeTables()
{
    QFETCH(QByteArray, table);
    QFETCH(int, code);
    QTEST(codeName(table, code), "name");
    QTEST(int(codeChoices(table).size()), "size");
    QVERIFY(codeTableNames().contains(QString::fromLatin1(table)));
}

void TestFieldDescriptions::provincialFormOfNoProvince()
{
    // The form that knows no province shows every line any province's form holds, each once,
    // made by the same code as each province's lines: a title lives in one place.
    QSet<QByteArray> provinces;
    for (int province = ProvinceCode::AB; province <= ProvinceCode::LAST; ++province)
        for (const FieldDescription &line : provincialTaxFormLines(province))
            provinces.insert(line.name);
    QSet<QByteArray> every;
    const QVector<FieldDescription> &lines = fieldDescriptions(0, FormType::PROV428);
    for (const FieldDescription &line : lines) {
        QVERIFY2(!every.contains(line.name), line.name.constData());
        every.insert(line.name);
        QVERIFY2(!line.title.isEmpty(), line.name.constData());
    }
    QCOMPARE(every, provinces);
    QCOMPARE(lines.first().section,
             QString("Part A – Provincial or territorial tax on taxable income"));
    QCOMPARE(lines.at(1).title, QString("Provincial or territorial tax on taxable income"));
    // A province's form names the province where the form of no province says which it is.
    QCOMPARE(provincialTaxFormLines(ProvinceCode::ON).at(1).title,
             QString("Ontario tax on taxable income"));
    QVERIFY(provincialTaxFormLines(ProvinceCode::QC).isEmpty());
    QVERIFY(provincialTaxFormLines(0).isEmpty());
}

void TestFieldDescriptions::spouseByMaritalStatus()
{
    // The stored codes stay what return files hold; only married and common-law have a spouse,
    // and an unanswered status (-1) or an unknown one has none.
    const struct
    {
        int status;
        const char *name;
        bool spouse;
    } cases[] = {{-1, "-1", false},     {0, "Married", true},   {1, "Living common-law", true},
                 {2, "Widowed", false}, {3, "Divorced", false}, {4, "Separated", false},
                 {5, "Single", false},  {6, "6", false}};
    for (const auto &c : cases) {
        QCOMPARE(codeName("maritalStatus", c.status), QString::fromLatin1(c.name));
        QCOMPARE(MaritalStatus::hasSpouse(c.status), c.spouse);
    }
    QCOMPARE(MaritalStatus::Widowed, 2);
    QCOMPARE(MaritalStatus::Single, 5);
}

void TestFieldDescriptions::unknownCodeShowsItself()
{
    QCOMPARE(codeName("maritalStatus", 9), QString("9"));
    QCOMPARE(codeName("noSuchTable", 3), QString("3"));
    QVERIFY(codeChoices("noSuchTable").isEmpty());
    QVERIFY(fieldDescriptions(0, 9999).isEmpty());
}

// The T1's deductions show line 22900 on one row, the one with the amount claimed (the T777,
// TL2 and RC359 deductions); no second row stays at 0.00 beside it.
void TestFieldDescriptions::t1ShowsLine22900Once()
{
    QList<QByteArray> rows;
    for (const FieldDescription &d : fieldDescriptions(0, FormType::T1)) {
        if (d.name == "22900" || d.title.startsWith(QLatin1String("Line 22900")))
            rows.append(d.name);
    }
    QCOMPARE(rows, QList<QByteArray>{"employmentExpenses"});
}

QTEST_GUILESS_MAIN(TestFieldDescriptions)
#include "tst_FieldDescriptions.moc"
