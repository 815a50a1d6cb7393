// The titles the program hands the print engine beside the return file: the format's records,
// each form and slip type once, titles split into number and name, credentials never included.
#include "CalcFixture.h"
#include "LinkedReturn.h"
#include "PluginFolder.h"
#include "ReturnFixture.h"
#include "TestMain.h"
#include "marrow/DependantInfoStruct.h"
#include "marrow/FederalSchedules.h"
#include "marrow/FieldDescriptions.h"
#include "marrow/FormTables.h"
#include "marrow/TypeCodes.h"
#include "model/DataNewReturnBasic.h"
#include "model/FamilyTaxData.h"
#include "model/IndividualTaxData.h"
#include "model/TaxDataEntryStru.h"
#include "print/PrintTitles.h"
#include "provinces/ProvincialForms.h"

#include <QtTest>

class TestPrintTitles : public QObject
{
    Q_OBJECT
private slots:
    void records();
    void credentialsNeverHandedOn();
    void onlySlip();
    void provincialFormHandsOnItsProvincesLines();
    void dependantsHandedOnForEachReturn();
    void eachDependantBringsItsAmounts();
    void partsOfWhatCountsDependants_data();
    void partsOfWhatCountsDependants();
    void manitobaCountsAnInfirmChildOf18Once();
    void spouseQuestionsOnlyWhereThereIsASpouse();

private:
    // The dependant's record for the person (0 the taxpayer, 1 the spouse), by name.
    static QString dependantRecord(const FamilyTaxData &family, int person, const QString &name)
    {
        const QStringList records =
            lines(family).filter(QStringLiteral("dependant\t%1\t%2\t").arg(person).arg(name));
        return records.size() == 1 ? records.first() : QString();
    }
    static void addDependant(FamilyTaxData &family, int row, const char *first, const QDate &born,
                             int relationship)
    {
        DependantRecord &r = family.dependants().record(row);
        DependantRecord::setName(r.firstName, QString::fromUtf8(first));
        DependantRecord::setName(r.lastName, QStringLiteral("Tremblay"));
        r.birthDate = born;
        r.relationship = relationship;
    }

    static QStringList lines(const FamilyTaxData &family, int onlySlip = 0)
    {
        return QString::fromUtf8(printTitlesText(family, onlySlip)).split('\n');
    }
};

void TestPrintTitles::records()
{
    FamilyTaxData family(0);
    ReturnFixture::fillCoupledReturn(family);
    const QStringList text = lines(family);
    QCOMPARE(text.mid(0, 2),
             (QStringList{"QVPRINT\t1", "font\t/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf\t"
                                        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}));
    QCOMPARE(text.last(), QString()); // every record ends its line
    // Each type once, though both persons have it; the summary form first.
    QCOMPARE(text.filter(QRegularExpression("^entry\t")),
             (QStringList{"entry\t0\t93\tT1 Summary", "entry\t0\t1\tT1 General",
                          "entry\t0\t4\tSchedule 3", "entry\t0\t26\tON(S2)", "entry\t1\t1\tT4",
                          "entry\t1\t8\tT5", "entry\t1\t9\tT3"}));
    QVERIFY(text.filter(QRegularExpression("^only\t")).isEmpty());
    // A numbered title is handed on as its number and its name.
    const FieldDescription *total = fieldDescription(0, FormType::T1, "15000");
    if (total) {
        QCOMPARE(total->title, QString("Line 15000: Total income"));
        const int t1 = text.indexOf("entry\t0\t1\tT1 General");
        QCOMPARE(text.mid(t1).filter(QRegularExpression("^field\t15000\t")).first(),
                 "field\t15000\t15000\tTotal income\tamount\t\t" + total->section + "\t1\t");
    }
    const FieldDescription *box = fieldDescription(1, 1, "box14");
    if (box)
        QCOMPARE(text.mid(text.indexOf("entry\t1\t1\tT4"))
                     .filter(QRegularExpression("^field\tbox14\t"))
                     .first(),
                 "field\tbox14\t14\tEmployment income\tamount\t\t" + box->section + "\t0\t");
    // A choice that means nothing without its amount names that amount; the program's own
    // bookkeeping is not handed on.
    const int t4 = text.indexOf("entry\t1\t1\tT4");
    QCOMPARE(text.mid(t4).filter(QRegularExpression("^field\tsecondKind\t")).first(),
             QString("field\tsecondKind\t\tPrescribed zone of the travel benefit\tchoice\t"
                     "prescribedZone\tOther information\t0\tamtE"));
    const int t1General = text.indexOf("entry\t0\t1\tT1 General");
    const QStringList t1Fields = text.mid(t1General, t4 - t1General);
    for (const char *own : {"partnershipText", "reFileFlag", "filingStatus"})
        QVERIFY2(
            t1Fields.filter(QRegularExpression(QStringLiteral("^field\t%1\t").arg(own))).isEmpty(),
            own);
    // The names of every code table a field uses, and only those.
    QSet<QString> used;
    for (const QString &line : text.filter(QRegularExpression("^field\t"))) {
        const QString table = line.split('\t').at(5);
        if (!table.isEmpty())
            used.insert(table);
    }
    QSet<QString> written;
    for (const QString &line : text.filter(QRegularExpression("^code\t")))
        written.insert(line.split('\t').at(1));
    QCOMPARE(written, used);
    for (const QString &table : used) {
        const QVector<CodeChoice> &choices = codeChoices(table.toUtf8());
        QCOMPARE(text.filter(QRegularExpression("^code\t" + table + "\t")).size(), choices.size());
    }
}

void TestPrintTitles::credentialsNeverHandedOn()
{
    FamilyTaxData family(0);
    ReturnFixture::fillCoupledReturn(family);
    const QStringList text = lines(family);
    // The editor shows the access code for typing; the printer never receives it.
    QVERIFY(fieldDescription(0, FormType::T1, "accessCode"));
    for (const char *name : {"password", "accessCode", "efilePassword"})
        QVERIFY2(text.filter(QRegularExpression(QString("^field\t%1\t").arg(name))).isEmpty(),
                 name);
}

void TestPrintTitles::onlySlip()
{
    FamilyTaxData family(0);
    ReturnFixture::fillSingleReturn(family);
    const int id = family.taxpayer()->m_slipList.first()->id;
    QCOMPARE(lines(family, id).at(2), "only\t" + QString::number(id));
}

void TestPrintTitles::provincialFormHandsOnItsProvincesLines()
{
    FamilyTaxData family(0);
    ReturnFixture::fillSingleReturn(family);
    TaxData_Prov428 form428;
    form428.setMainTaxProvince(ProvinceCode::BC);
    TaxDataEntryStru entry;
    entry.type = FormType::PROV428;
    entry.id = 500;
    entry.data = &form428;
    family.taxpayer()->m_formList.append(&entry);
    const QStringList text = lines(family);
    family.taxpayer()->m_formList.removeOne(&entry);
    // British Columbia's form: its own lines in its order, with their numbers and names, and
    // none of Ontario's.
    const int at = text.indexOf(QStringLiteral("entry\t0\t%1\t").arg(FormType::PROV428) +
                                formName(FormType::PROV428));
    QVERIFY(at > 0);
    QStringList fields;
    for (int i = at + 1; i < text.size() && text[i].startsWith("field\t"); ++i)
        fields << text[i].section('\t', 1, 3);
    QCOMPARE(fields,
             (QStringList{"taxableIncome\t\tTaxable income (line 26000 of your return)",
                          "basicTax\t\tBritish Columbia tax on taxable income",
                          "basicPersonalAmount\t58040\tBasic personal amount",
                          "ageAmount\t58080\tAge amount (if you were born in 1960 or earlier)",
                          "spouseAmount\t58120\tSpouse or common-law partner amount",
                          "dependantAmount\t58160\tAmount for an eligible dependant",
                          "caregiverAmount\t\tCaregiver amount, or amount for infirm "
                          "dependants age 18 or older",
                          "contributions\t\tLines 58240 to 58305: Canada Pension Plan or Quebec "
                          "Pension Plan contributions and employment insurance premiums",
                          "volunteerAmount\t\tVolunteer firefighters' and search and rescue "
                          "volunteers' amount",
                          "adoptionAmount\t58330\tAdoption expenses",
                          "pensionAmount\t58360\tPension income amount",
                          "disabilityAmount\t58440\tDisability amount for self (with the "
                          "supplement for a person under 18)",
                          "disabilityTransfer\t58480\tDisability amount transferred from a "
                          "dependant",
                          "tuitionAmount\t58560\tYour tuition and education amounts (Schedule "
                          "BC(S11))",
                          "tuitionCarriedForward\t\tUnused British Columbia tuition and education "
                          "amounts to carry forward to a future year",
                          "tuitionTransfer\t58600\tTuition amount transferred from a child or "
                          "grandchild",
                          "spouseTransfer\t58640\tAmounts transferred from your spouse or "
                          "common-law partner (Schedule BC(S2))",
                          "medicalAmount\t58689\tAllowable medical expenses for self, spouse "
                          "or common-law partner, and children under 18",
                          "dependantsMedical\t58729\tAllowable amount of medical expenses for "
                          "other dependants",
                          "creditAmounts\t58800\tTotal of the British Columbia non-refundable "
                          "tax credit amounts",
                          "amountsAtRate\t58840\tLine 58800 at the lowest British Columbia "
                          "rate",
                          "donationCredit\t58969\tDonations and gifts",
                          "credits\t61500\tBritish Columbia non-refundable tax credits",
                          "splitIncomeTax\t61510\tBritish Columbia tax on split income (Form "
                          "T1206)",
                          "dividendCredit\t61520\tBritish Columbia dividend tax credit",
                          "minimumTaxCarryover\t\tBritish Columbia minimum tax carryover (share "
                          "of line 40427)",
                          "additionalMinimumTax\t\tBritish Columbia additional tax for minimum "
                          "tax purposes (Form T691)",
                          "taxReduction\t\tBritish Columbia tax reduction",
                          "foreignTaxCredit\t\tBritish Columbia foreign tax credit (Form T2036)",
                          "politicalContributions\t\tBritish Columbia political contributions "
                          "made in 2025",
                          "politicalCredit\t\tBritish Columbia political contribution tax "
                          "credit",
                          "provincialTax\t42800\tBritish Columbia tax",
                          "daysInCanada\t\tDays of the year you were resident in Canada",
                          "daysInYear\t\tDays in the year"}));
}

void TestPrintTitles::dependantsHandedOnForEachReturn()
{
    // Each dependant once for each person's return: the name, then title, way of showing and
    // value of each row that holds something. The fixture's children have no transfers, and
    // without a provincial form nobody's reduction counts them.
    FamilyTaxData family(0);
    ReturnFixture::fillCoupledReturn(family);
    DependantRecord &luc = family.dependants().record(1);
    luc.transfersClaimant = DependantRecord::kClaimedBySpouse;
    luc.tuitionFederal = 1200;
    const QStringList records = lines(family).filter(QRegularExpression("^dependant\t"));
    QCOMPARE(records,
             (QStringList{QString::fromUtf8("dependant\t0\tZoé Tremblay\tDate of birth\tdate\t"
                                            "2010-01-05\tRelationship\ttext\tSon"),
                          "dependant\t0\tLuc Tremblay\tDate of birth\tdate\t2011-02-05\t"
                          "Relationship\ttext\tSon\tNet income\tamount\t150.50",
                          QString::fromUtf8("dependant\t0\tAnaïs Tremblay\tDate of birth\tdate\t"
                                            "2012-03-05\tRelationship\ttext\tSon\tNet "
                                            "income\tamount\t301.00"),
                          QString::fromUtf8("dependant\t1\tZoé Tremblay\tDate of birth\tdate\t"
                                            "2010-01-05\tRelationship\ttext\tSon"),
                          "dependant\t1\tLuc Tremblay\tDate of birth\tdate\t2011-02-05\t"
                          "Relationship\ttext\tSon\tNet income\tamount\t150.50\tLine 32400: "
                          "Tuition amount transferred from this dependant\tamount\t1200.00",
                          QString::fromUtf8("dependant\t1\tAnaïs Tremblay\tDate of birth\tdate\t"
                                            "2012-03-05\tRelationship\ttext\tSon\tNet "
                                            "income\tamount\t301.00")}));
}

void TestPrintTitles::eachDependantBringsItsAmounts()
{
    // Louise (Ontario, employment income of 90,000) and Paul (no income), recalculated, with
    // Luc (born 2017, an impairment, eligible for the disability tax credit, no income of his
    // own) and Louise's mother Anne (born 1950, an impairment, net income 10,000), both living
    // with them; Louise claims the transfers and adds Schedule 5. Each dependant's record on
    // her return gives what the dependant brings to each line (docs/TaxFigures2025.md):
    //   Luc, line 30500: 2,687 for an infirm child under 18, a whole year in Canada;
    //   Luc, line 31800: disability amount 10,138 + supplement under 18 5,914 (no care
    //     expenses above the threshold) = 16,052, less what he needs: taxable income 0 less
    //     his own amounts 0 = 0, so 16,052;
    //   Anne, line 30450: 8,601 - (10,000 - 20,197 below 0, so 0) = 8,601.
    // At 90,000 Louise's Ontario tax is above the reduction's reach: no reduction row.
    LinkedReturn r;
    QVERIFY(r.setUp(ProvinceCode::ON, QDate(1985, 3, 1), MaritalStatus::Married));
    QVERIFY(r.addSpouse(ProvinceCode::ON, QDate(1987, 6, 1)));
    r.addSlip(SlipType::T4, {{"box14", 90000}});
    CalcFixture::form<TaxData_Sch5>(r.person(), FormType::SCH5);
    r.family.dependants().AllocData(2);
    addDependant(r.family, 0, "Luc", QDate(2017, 9, 1), 1);
    DependantRecord &luc = r.family.dependants().record(0);
    luc.infirm = 1;
    luc.disabilityEligible = 1;
    addDependant(r.family, 1, "Anne", QDate(1950, 1, 1), 5);
    DependantRecord &anne = r.family.dependants().record(1);
    anne.relationText = CString("Mother");
    anne.infirm = 1;
    anne.netIncome = 10000;
    r.family.Recalculate(0, nullptr);
    QCOMPARE(amountOf(*r.t1, "30500"), 2687.0);
    QCOMPARE(amountOf(*r.t1, "31800"), 16052.0);
    QCOMPARE(dependantRecord(r.family, 0, "Luc Tremblay"),
             QString("dependant\t0\tLuc Tremblay\tDate of birth\tdate\t2017-09-01\t"
                     "Relationship\ttext\tSon\tImpairment in physical or mental functions\t"
                     "text\tYes, and lived with you\tLine 30500: Canada caregiver amount for "
                     "this infirm child\tamount\t2687.00\tEligible for the disability tax "
                     "credit: the amount the dependant does not need transfers to line 31800\t"
                     "text\tYes\tLine 31800: Disability amount transferred from this "
                     "dependant\tamount\t16052.00"));
    QCOMPARE(dependantRecord(r.family, 0, "Anne Tremblay"),
             QString("dependant\t0\tAnne Tremblay\tDate of birth\tdate\t1950-01-01\t"
                     "Relationship\ttext\tMother\tNet income\tamount\t10000.00\t"
                     "Impairment in physical or mental functions\ttext\tYes, and lived with "
                     "you\tLine 30450: Canada caregiver amount for this dependant\tamount\t"
                     "8601.00"));
    // Paul claims none of their amounts: his records say who they are, nothing more.
    QCOMPARE(dependantRecord(r.family, 1, "Luc Tremblay"),
             QString("dependant\t1\tLuc Tremblay\tDate of birth\tdate\t2017-09-01\t"
                     "Relationship\ttext\tSon\tImpairment in physical or mental functions\t"
                     "text\tYes, and lived with you"));
}

void TestPrintTitles::partsOfWhatCountsDependants_data()
{
    // Louise (interest of 40,000 on a T5, so net income 40,000) and Paul (no income), married,
    // with two sons born in 2015 and 2017, recalculated. The province's step that counts the
    // dependants is claimed on her return and printed in its parts, each son's share under his
    // name on her return and none on Paul's (docs/TaxFigures2025.md).
    QTest::addColumn<int>("province");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<double>("claimed");
    QTest::addColumn<double>("basic");
    QTest::addColumn<double>("forThem");
    QTest::addColumn<QString>("perSon");
    QTest::addColumn<QStringList>("titles");
    // Prince Edward Island's low-income tax reduction: basic 350 + spouse 350 = 700;
    // 2 children x 300 = 600; family net income 40,000 + 0 is above 22,250, so
    // 1,300 - 5% x (40,000 - 22,250) = 1,300 - 887.50 = 412.50, less than her tax.
    QTest::newRow("PE low-income tax reduction")
        << int(ProvinceCode::PE) << QByteArray("lowIncomeCredit") << 412.50 << 700.0 << 600.0
        << QStringLiteral("Prince Edward Island low-income tax reduction: reduction for this "
                          "child\tamount\t300.00")
        << QStringList{"reductionBasic: Prince Edward Island low-income tax reduction: basic "
                       "reduction, reduction for your spouse or eligible dependant and age "
                       "amounts",
                       "reductionDependants: Prince Edward Island low-income tax reduction: "
                       "dependent children born in 2007 or later counted",
                       "reductionForDependants: Prince Edward Island low-income tax "
                       "reduction: reduction for those children",
                       "lowIncomeCredit: Prince Edward Island low-income tax reduction"};
    // Manitoba's family tax benefit (Schedule MB428-A): line 1 basic 2,065 + line 2 spouse
    // claimed on line 58120 (9,134 - Paul's 0 = 9,134) 2,065 = 4,130; lines 4 to 8 nothing
    // (born 1985 and 1987, no disability); line 9, 2 children x 2,752 = 5,504; line 10 9,634;
    // line 11 40,000 x 9% = 3,600; line 12 6,034; at 10.8%, 651.672, so 651.67. Paul, the
    // lower net income, does not claim the children.
    QTest::newRow("MB family tax benefit")
        << int(ProvinceCode::MB) << QByteArray("otherCredits") << 651.67 << 4130.0 << 5504.0
        << QStringLiteral("Manitoba family tax benefit: amount for this dependant\tamount\t"
                          "2752.00")
        << QStringList{"reductionBasic: Manitoba family tax benefit: basic amount and amounts "
                       "for your spouse or eligible dependant, age and disability",
                       "reductionDependants: Manitoba family tax benefit: dependent children "
                       "born in 2007 or later and disabled dependants born in 2007 or earlier "
                       "counted",
                       "reductionForDependants: Manitoba family tax benefit: amount for those "
                       "dependants",
                       "otherCredits: Manitoba family tax benefit (Schedule MB428-A)"};
}

void TestPrintTitles::partsOfWhatCountsDependants()
{
    QFETCH(int, province);
    QFETCH(QByteArray, line);
    QFETCH(double, claimed);
    QFETCH(double, basic);
    QFETCH(double, forThem);
    QFETCH(QString, perSon);
    QFETCH(QStringList, titles);
    LinkedReturn r;
    QVERIFY(r.setUp(province, QDate(1985, 3, 1), MaritalStatus::Married));
    QVERIFY(r.addSpouse(province, QDate(1987, 6, 1)));
    // The new-return set-up's Schedule 5, on which each says they claim the spouse amount.
    r.person().initSpouseClaim();
    r.family.spouse()->initSpouseClaim();
    r.addSlip(SlipType::T5, {{"box13", 40000}});
    r.family.dependants().AllocData(2);
    addDependant(r.family, 0, "Zoé", QDate(2015, 4, 1), 1);
    addDependant(r.family, 1, "Luc", QDate(2017, 9, 1), 1);
    CalcFixture::form<CTaxData_Form>(r.person(), FormType::PROV428);
    CalcFixture::form<CTaxData_Form>(*r.family.spouse(), FormType::PROV428);
    r.family.Recalculate(0, nullptr);
    QCOMPARE(amountOf(*r.t1, "23600"), 40000.0);
    auto *form428 = CalcFixture::existing<CTaxData_Form>(r.person(), FormType::PROV428);
    QVERIFY(form428);
    QCOMPARE(amountOf(*form428, line.constData()), claimed);
    QCOMPARE(amountOf(*form428, "reductionBasic"), basic);
    QCOMPARE(CalcFixture::fieldText(*form428, "reductionDependants"), QString("2"));
    QCOMPARE(amountOf(*form428, "reductionForDependants"), forThem);
    const QString share = QLatin1Char('\t') + perSon;
    QCOMPARE(dependantRecord(r.family, 0, QString::fromUtf8("Zoé Tremblay")),
             QString::fromUtf8("dependant\t0\tZoé Tremblay\tDate of birth\tdate\t2015-04-01\t"
                               "Relationship\ttext\tSon") +
                 share);
    QCOMPARE(dependantRecord(r.family, 0, "Luc Tremblay"),
             "dependant\t0\tLuc Tremblay\tDate of birth\tdate\t2017-09-01\tRelationship\t"
             "text\tSon" +
                 share);
    QCOMPARE(dependantRecord(r.family, 1, "Luc Tremblay"),
             QString("dependant\t1\tLuc Tremblay\tDate of birth\tdate\t2017-09-01\t"
                     "Relationship\ttext\tSon"));
    // The provincial form hands on the parts in the form's words, before the line they make.
    QStringList parts;
    for (const QString &field : lines(r.family).filter(
             QRegularExpression(QStringLiteral("^field\t(reduction|%1)").arg(line.constData()))))
        parts << field.section('\t', 1, 1) + ": " + field.section('\t', 3, 3);
    QCOMPARE(parts, titles);
}

// Louise (interest of 40,000) and Paul (no income), married, in Manitoba, with a son born in
// June 2007 with an impairment who lived with them: 18 on December 31, both a child and a
// disabled dependant, he is counted once, on line 8 of her Schedule MB428-A. Line 1 basic
// 2,065 + line 2 spouse claimed on line 58120 (9,134 - Paul's 0) 2,065 = 4,130; line 8, one
// disabled dependant born in 2007 or earlier 2,752; line 9 leaves out the dependant of line 8:
// 0; line 10 6,882; line 11 40,000 x 9% = 3,600; line 12 3,282; at 10.8%, 354.456, so 354.46.
// The son's record on her return says the 2,752 he brings.
void TestPrintTitles::manitobaCountsAnInfirmChildOf18Once()
{
    LinkedReturn r;
    QVERIFY(r.setUpManitobaFamilyWithAnInfirmSon());
    auto *form428 = CalcFixture::existing<CTaxData_Form>(r.person(), FormType::PROV428);
    QVERIFY(form428);
    QCOMPARE(amountOf(*form428, "otherCredits"), 354.46);
    QCOMPARE(amountOf(*form428, "reductionBasic"), 4130.0);
    QCOMPARE(CalcFixture::fieldText(*form428, "reductionDependants"), QString("1"));
    QCOMPARE(amountOf(*form428, "reductionForDependants"), 2752.0);
    const QString record = dependantRecord(r.family, 0, "Marc Tremblay");
    QVERIFY2(record.endsWith(QStringLiteral(
                 "\tManitoba family tax benefit: amount for this dependant\tamount\t2752.00")),
             qPrintable(record));
}

QV_TEST_MAIN(TestPrintTitles)
// Schedule 5 asks who claims the spouse amount and Schedule 6 who claims the basic workers
// benefit of a couple: neither is printed for a single person, both for a coupled return. Each
// return is made as the new-return wizard makes it, with both schedules chosen.
void TestPrintTitles::spouseQuestionsOnlyWhereThereIsASpouse()
{
    PluginFolder plugins;
    for (const bool coupled : {false, true}) {
        DataNewReturnBasic answers;
        answers.fld_FirstName = "Louise";
        answers.fld_LastName = "Tremblay";
        answers.fld_sin = "046454286";
        answers.fld_dob.setDate(QDate(1985, 3, 1));
        answers.fld_TaxPronv = ProvinceCode::ON;
        answers.fld_MaritalStatus = coupled ? MaritalStatus::Married : MaritalStatus::Single;
        answers.fld_FirstNameSpouse = "Paul";
        answers.fld_LastNameSpouse = "Tremblay";
        answers.fld_sinSpouse = "130692544";
        answers.fld_dobSpouse.setDate(QDate(1987, 6, 1));
        answers.fld_TaxPronvSpouse = ProvinceCode::ON;
        answers.fld_Coupled = coupled;
        answers.fld_bSch6 = true;
        FamilyTaxData family(0);
        family.createFromNewReturnWizard(answers);
        family.taxpayer()->getForm(FormType::SCH5, 0, true);
        family.Recalculate(0, nullptr);
        const QStringList all = lines(family);
        for (const char *name : {"spouseClaim", "basicBenefitAnswer"}) {
            QCOMPARE(all.filter(QStringLiteral("field\t%1\t").arg(QLatin1String(name))).size(),
                     coupled ? 1 : 0);
        }
    }
}

#include "tst_PrintTitles.moc"
