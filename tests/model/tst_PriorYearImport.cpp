// Prior-year import: last year's files, written here in older data versions, loaded and
// converted under the import options.
#include <QtTest>

#include "PluginFolder.h"
#include "RecordWriter.h"
#include "TestMain.h"
#include "marrow/BusinessForms.h"
#include "marrow/EmploymentSlips.h"
#include "marrow/FederalForms.h"
#include "marrow/FederalSchedules.h"
#include "marrow/TaxData_T1KSNew.h"
#include "marrow/TaxData_T1New.h"
#include "marrow/TaxData_TaxNote.h"
#include "marrow/TypeCodes.h"
#include "model/FamilyTaxData.h"
#include "model/ImportOptions.h"
#include "model/IndividualTaxData.h"
#include "model/ReturnFile.h"

using namespace RecordWriter;

namespace {

// Data version and tax year written into every record, so the loader sees a file from an older
// version; kPriorYear is also checked on the loaded person before import.
constexpr int kPriorVersion = 66090;
constexpr int kPriorYear = 2024;

// Builds a shared form or slip object and forwards any constructor arguments, such as the form
// type code that the summary forms and T2125 take.
template <typename Form, typename... Args> std::shared_ptr<Form> block(Args... args)
{
    return std::make_shared<Form>(args...);
}

std::shared_ptr<TaxData_T1New> priorT1(const QString &first, const QString &last, int status)
{
    auto t1 = block<TaxData_T1New>();
    t1->firstName = first;
    t1->lastName = last;
    t1->sin = "046454286";
    t1->birthDate.setDate(QDate(1970, 3, 4));
    t1->maritalStatus = status;
    t1->street = "12 Elm Street";
    t1->spouseFirstName = "Charles";
    t1->spouseLastName = "Babbage";
    t1->spouseSin = "130692544";
    t1->spouseBirthDate.setDate(QDate(1968, 7, 8));
    t1->f10100 = 50000.0;
    return t1;
}

// Last year's taxpayer: summary, T1, Schedule 3, T2125, T1-M, re-filing summary, RC381,
// an Ontario form, a form no longer made, the summary copy from the year before; a T4 and a
// note.
Record priorTaxpayer(double t1mCarry = 1234.5)
{
    Record r;
    r.version = kPriorVersion;
    r.taxYear = kPriorYear;
    r.province = ProvinceCode::ON;
    r.nextId = 200;
    // The average rate of 12.5 shows whether this year's summary kept its data, and the year
    // before's copy says 2023 so the test can tell which summary became the prior-year copy (it
    // expects 2024).
    auto summary = block<TaxData_T1KSNew>(FormType::T1KS);
    summary->taxYear = "2024";
    summary->averageRate = 12.5;
    auto prior = block<TaxData_T1KSNew>(FormType::T1KSPRIOR);
    prior->taxYear = "2023";
    auto sch3 = block<TaxData_Sch3>();
    sch3->f13200A = 1000.0;
    auto t2125 = block<TaxData_T2125_New>(FormType::T2125);
    t2125->grossIncome = 8000.0;
    t2125->businessName = "Looms";
    auto t1m = block<TaxData_T1MNew>();
    t1m->amount1 = t1mCarry;
    // Ids are distinct so that the tests can check that kept entries keep their ids after import,
    // for example 104 for the T2125 and 111 for the T4. The Ontario form and FORM_100 carry no
    // data object.
    r.forms = {{FormType::T1KS, 101, 0, summary, false},
               {FormType::T1, 102, 0, priorT1("Ada", "Lovelace", 5), false},
               {FormType::SCH3, 103, 0, sch3, false},
               {FormType::T2125, 104, 0, t2125, false},
               {FormType::T1M, 105, 0, t1m, false},
               {FormType::T1KSREFILE, 106, 0, block<TaxData_T1KSNew>(FormType::T1KSREFILE), false},
               {FormType::RC381, 107, 0, block<TaxData_RC381>(), false},
               {FormType::ON_S2, 108, 0, {}, false},
               {FormType::FORM_100, 109, 0, {}, false},
               {FormType::T1KSPRIOR, 110, 0, prior, false}};
    auto t4 = block<TaxData_Slip_T4>();
    t4->box14 = 40000.0;
    r.slips = {{SlipType::T4, 111, 0, t4, false}};
    // One note, so the options test expects one note when notes are kept and none otherwise.
    r.notes = {{0, 5, 0, {}, false}};
    return r;
}

// Smaller return with its own T2125 of 3000 and a T4 of 1000, used only where the file is already
// coupled, to check that the spouse is converted as well.
Record priorSpouse()
{
    Record r;
    r.version = kPriorVersion;
    r.taxYear = kPriorYear;
    r.province = ProvinceCode::ON;
    auto t2125 = block<TaxData_T2125_New>(FormType::T2125);
    t2125->grossIncome = 3000.0;
    r.forms = {{FormType::T1KS, 101, 0, block<TaxData_T1KSNew>(FormType::T1KS), false},
               {FormType::T1, 102, 0, priorT1("Charles", "Babbage", 0), false},
               {FormType::T2125, 103, 0, t2125, false}};
    auto t4 = block<TaxData_Slip_T4>();
    t4->box14 = 1000.0;
    r.slips = {{SlipType::T4, 104, 0, t4, false}};
    return r;
}

// Reads one character per field, in the order keepNotes, includeSFD, keepForms, copyData,
// makeCoupled; '1' gives 1 and anything else gives 0, so "10010" keeps notes and copies data. The
// string needs at least five characters.
ImportOptions optionsOf(const QString &bytes)
{
    ImportOptions options;
    unsigned char *const fields[] = {&options.keepNotes, &options.includeSFD, &options.keepForms,
                                     &options.copyData, &options.makeCoupled};
    for (int i = 0; i < 5; ++i)
        *fields[i] = bytes[i] == '1' ? 1 : 0;
    return options;
}

// Looks up the form of that type at index 0, passing false where personWithoutT1Unchanged passes
// true to add a form, and casts it to the expected class; the result is null when the form is
// absent or of another class.
template <typename Form> Form *formOf(IndividualTaxData *person, int type)
{
    return dynamic_cast<Form *>(person->getForm(type, 0, false));
}

} // namespace

// Each test writes last year's records to a temporary file, loads it, runs the prior-year import
// on it and inspects the result. The .moc include at the end is needed because this Q_OBJECT class
// is declared in the .cpp file.
class TestPriorYearImport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void defaultOptions();
    void options_data();
    void options();
    void summaryCopiedAndDroppedTypes();
    void makeCoupled();
    void coupledFileConvertsBoth();
    void t1mCarry_data();
    void t1mCarry();
    void personWithoutT1Unchanged();

private:
    std::unique_ptr<FamilyTaxData> load(const Record &taxpayer, const Record &spouse);

    std::unique_ptr<PluginFolder> m_plugins;
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test runs this before each test function, so each test gets a fresh plugin folder with the
// Ontario plugin linked (the records are Ontario returns) and an empty temporary directory.
void TestPriorYearImport::init()
{
    m_plugins = std::make_unique<PluginFolder>();
    QVERIFY(m_plugins->linkRealPlugin(ProvinceCode::ON));
    m_dir = std::make_unique<QTemporaryDir>();
}

// Releases the temporary directory, which removes the written file, before the plugin folder.
void TestPriorYearImport::cleanup()
{
    m_dir.reset();
    m_plugins.reset();
}

// Writes both records into one file and loads it back in the NetFile edition. It returns null when
// the write fails or the load result is not 0, so each caller's QVERIFY(family) stops the test.
// The result starts at -99 so that a load that never sets it is not taken as success.
std::unique_ptr<FamilyTaxData> TestPriorYearImport::load(const Record &taxpayer,
                                                         const Record &spouse)
{
    File file;
    file.taxpayer = taxpayer;
    file.spouse = spouse;
    const QString path = m_dir->filePath("prior.r24");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(writeFile(file)) < 0)
        return nullptr;
    out.close();
    int result = -99;
    std::unique_ptr<FamilyTaxData> family = loadReturnFile(path, &result, Edition::NetFile);
    if (result != 0)
        qWarning("load result %d", result);
    return result == 0 ? std::move(family) : nullptr;
}

// A default-constructed set keeps notes only, and the struct stays five bytes, one per option.
void TestPriorYearImport::defaultOptions()
{
    const ImportOptions options;
    QCOMPARE(int(options.keepNotes), 1);
    QCOMPARE(int(options.includeSFD), 0);
    QCOMPARE(int(options.keepForms), 0);
    QCOMPARE(int(options.copyData), 0);
    QCOMPARE(int(options.makeCoupled), 0);
    QCOMPARE(int(sizeof(ImportOptions)), 5);
}

void TestPriorYearImport::options_data()
{
    QTest::addColumn<QString>("options"); // bytes 0 to 4
    QTest::addColumn<int>("notes");
    QTest::addColumn<int>("slips");
    QTest::addColumn<double>("box14");
    QTest::addColumn<bool>("t1m");
    QTest::addColumn<double>("sch3Amount");
    QTest::addColumn<double>("t2125Gross");
    QTest::addColumn<double>("line10100");

    QTest::newRow("defaults") << "10000" << 1 << 0 << 0.0 << false << 0.0 << 0.0 << 0.0;
    QTest::newRow("notes dropped") << "00000" << 0 << 0 << 0.0 << false << 0.0 << 0.0 << 0.0;
    QTest::newRow("keep forms and slips") << "10100" << 1 << 1 << 0.0 << true << 0.0 << 0.0 << 0.0;
    QTest::newRow("self-business data only")
        << "11000" << 1 << 0 << 0.0 << false << 0.0 << 8000.0 << 0.0;
    QTest::newRow("copy all data")
        << "10010" << 1 << 0 << 0.0 << false << 1000.0 << 8000.0 << 50000.0;
    QTest::newRow("keep forms and slips with their data")
        << "10110" << 1 << 1 << 40000.0 << true << 1000.0 << 8000.0 << 50000.0;
}

void TestPriorYearImport::options()
{
    QFETCH(QString, options);
    QFETCH(int, notes);
    QFETCH(int, slips);
    QFETCH(double, box14);
    QFETCH(bool, t1m);
    QFETCH(double, sch3Amount);
    QFETCH(double, t2125Gross);
    QFETCH(double, line10100);

    std::unique_ptr<FamilyTaxData> family = load(priorTaxpayer(), emptySpouse());
    QVERIFY(family);
    IndividualTaxData *person = family->taxpayer();
    QCOMPARE(person->m_taxYear, kPriorYear);
    // The year is checked before import so that the test knows the loaded person still holds last
    // year's return.
    family->importPriorYearReturn(optionsOf(options));

    QVERIFY(!family->isCoupled());
    QCOMPARE(person->m_noteList.size(), notes);
    QCOMPARE(person->m_slipList.size(), slips);
    // The slip is only inspected when the row expects it kept; a kept slip must keep id 111.
    if (slips) {
        auto *t4 = dynamic_cast<TaxData_Slip_T4 *>(person->m_slipList.first()->data);
        QVERIFY(t4);
        QCOMPARE(t4->box14.value(), box14);
        QCOMPARE(person->m_slipList.first()->id, 111);
    }
    QCOMPARE(person->hasForm(FormType::T1M), t1m);
    // A Schedule 3 must exist after every option set; only its amount changes.
    QCOMPARE(formOf<TaxData_Sch3>(person, FormType::SCH3)->f13200A.value(), sch3Amount);
    auto *t2125 = formOf<TaxData_T2125_New>(person, FormType::T2125);
    QVERIFY(t2125);
    QCOMPARE(t2125->grossIncome.value(), t2125Gross);
    QCOMPARE(person->getFormId(t2125), 104);
    // The T1 keeps who the person is whatever the options.
    auto *t1 = formOf<TaxData_T1New>(person, FormType::T1);
    QVERIFY(t1);
    QCOMPARE(t1->f10100.value(), line10100);
    QCOMPARE(QString(t1->firstName.value()), QStringLiteral("Ada"));
    QCOMPARE(QString(t1->sin.value()), QStringLiteral("046454286"));
    QCOMPARE(QString(t1->street.value()), QStringLiteral("12 Elm Street"));
    QCOMPARE(t1->birthDate.date(), QDate(1970, 3, 4));
    // The provincial form of the same province is carried like the others.
    QVERIFY(person->hasForm(FormType::ON_S2));
}

void TestPriorYearImport::summaryCopiedAndDroppedTypes()
{
    // Runs once with the fewest options and once with every data option except makeCoupled,
    // because these rules must hold either way.
    for (const QString &options : {QStringLiteral("10000"), QStringLiteral("11110")}) {
        std::unique_ptr<FamilyTaxData> family = load(priorTaxpayer(), emptySpouse());
        QVERIFY(family);
        IndividualTaxData *person = family->taxpayer();
        // Read before import because the Schedule 8 that replaces the RC381 must take this id.
        const int nextId = person->m_nextId;
        family->importPriorYearReturn(optionsOf(options));

        for (int type : {FormType::T1KSREFILE, FormType::RC381, FormType::FORM_100})
            QVERIFY2(!person->hasForm(type), qPrintable(QString::number(type)));
        // RC381 gives way to a Schedule 8 with the next id.
        QCOMPARE(person->countFormsOfType(FormType::SCH8), 1);
        TaxDataEntryStru *sch8 = person->findFormEntry(FormType::SCH8, 0, false);
        QVERIFY(dynamic_cast<TaxData_Sch8_14 *>(sch8->data));
        QCOMPARE(sch8->id, nextId);
        QCOMPARE(sch8->linkedId, 0);
        // Last year's summary is the prior-year copy; this year's summary starts again.
        auto *prior = formOf<TaxData_T1KSNew>(person, FormType::T1KSPRIOR);
        QVERIFY(prior);
        QCOMPARE(prior->getType(), FormType::T1KSPRIOR);
        QCOMPARE(QString(prior->taxYear.value()), QStringLiteral("2024"));
        QCOMPARE(prior->averageRate.value(), 12.5);
        auto *summary = formOf<TaxData_T1KSNew>(person, FormType::T1KS);
        // This year's summary keeps its data only when copyData is set ("11110"); otherwise its
        // average rate is 0.
        QCOMPARE(summary->averageRate.value(), options == "10000" ? 0.0 : 12.5);
    }
}

// Starts from a file with an empty spouse and sets only keepNotes and makeCoupled. A spouse is
// built from the taxpayer's T1 spouse fields, both marital statuses become 0 (the taxpayer's was
// 5), and the spouse's own spouse fields point back to the taxpayer. The final Recalculate has no
// check, so it only has to finish on the new couple.
void TestPriorYearImport::makeCoupled()
{
    std::unique_ptr<FamilyTaxData> family = load(priorTaxpayer(), emptySpouse());
    QVERIFY(family);
    family->importPriorYearReturn(optionsOf("10001"));

    QVERIFY(family->isCoupled());
    IndividualTaxData *taxpayer = family->taxpayer();
    IndividualTaxData *spouse = family->spouse();
    QCOMPARE(taxpayer->getMaritalStatus(), 0);
    QCOMPARE(spouse->getMaritalStatus(), 0);
    QVERIFY(taxpayer->m_coupled && spouse->m_coupled);
    QCOMPARE(spouse->m_province, ProvinceCode::ON);
    QCOMPARE(spouse->getFirstName(), QStringLiteral("Charles"));
    QCOMPARE(spouse->getLastName(), QStringLiteral("Babbage"));
    QCOMPARE(spouse->getSIN(), QStringLiteral("130692544"));
    QCOMPARE(spouse->getBirthDate(), QDate(1968, 7, 8));
    QCOMPARE(spouse->getSpouseFirstName(), QStringLiteral("Ada"));
    QCOMPARE(spouse->getSpouseSIN(), QStringLiteral("046454286"));
    QCOMPARE(spouse->getSpouseBirthDate(), QDate(1970, 3, 4));
    auto *t1 = formOf<TaxData_T1New>(taxpayer, FormType::T1);
    QVERIFY(t1->isCoupledReturn());
    family->Recalculate(-1, nullptr);
}

void TestPriorYearImport::coupledFileConvertsBoth()
{
    // The file is already coupled, so the spouse must be converted like the taxpayer, with its
    // slip dropped and T2125 zeroed. In both passes the marital statuses stay as written, 5 and 0.
    for (const QString &options : {QStringLiteral("10000"), QStringLiteral("10001")}) {
        Record taxpayer = priorTaxpayer();
        std::unique_ptr<FamilyTaxData> family = load(taxpayer, priorSpouse());
        QVERIFY(family);
        QVERIFY(family->isCoupled());
        family->importPriorYearReturn(optionsOf(options));
        IndividualTaxData *spouse = family->spouse();
        QCOMPARE(spouse->m_slipList.size(), 0);
        QCOMPARE(formOf<TaxData_T2125_New>(spouse, FormType::T2125)->grossIncome.value(), 0.0);
        QCOMPARE(spouse->getFirstName(), QStringLiteral("Charles"));
        QCOMPARE(spouse->getMaritalStatus(), 0);
        QCOMPARE(family->taxpayer()->getMaritalStatus(), 5);
        QCOMPARE(family->taxpayer()->m_slipList.size(), 0);
    }
}

// Amounts below 20000 are carried into the T1 unchanged, while 20000, and 19999.995 within its
// tolerance, give 0. At the low end 0.01 is carried and 0.005 counts as nothing.
void TestPriorYearImport::t1mCarry_data()
{
    QTest::addColumn<double>("carried");
    QTest::addColumn<double>("inT1");
    QTest::newRow("19999.99") << 19999.99 << 19999.99;
    QTest::newRow("20000") << 20000.0 << 0.0;
    QTest::newRow("19999.995, within the tolerance of 20000") << 19999.995 << 0.0;
    QTest::newRow("0.01") << 0.01 << 0.01;
    QTest::newRow("0.005") << 0.005 << 0.0;
}

void TestPriorYearImport::t1mCarry()
{
    QFETCH(double, carried);
    QFETCH(double, inT1);
    std::unique_ptr<FamilyTaxData> family = load(priorTaxpayer(carried), emptySpouse());
    QVERIFY(family);
    // The loader already holds last year's T1-M amount on the person before import; importing with
    // the default options then sets the T1 field from it.
    QCOMPARE(family->taxpayer()->m_t1mCarryAmount, carried);
    family->importPriorYearReturn(ImportOptions());
    auto *t1 = formOf<TaxData_T1New>(family->taxpayer(), FormType::T1);
    QCOMPARE(t1->t1mCarryAmount.value(), inT1);
}

// A person built directly, with no T1, is left as it was by the conversion. Its one form, slip and
// note all stay even though keepNotes is 0, and no prior-year summary is added.
void TestPriorYearImport::personWithoutT1Unchanged()
{
    IndividualTaxData person(0, nullptr);
    person.getForm(FormType::SCH3, 0, true);
    person.addSlip(SlipType::T4, 0, 0);
    person.addNote(3);
    ImportOptions options;
    options.keepNotes = 0;
    person.convertFromPriorYear(options);
    QCOMPARE(person.m_formList.size(), 1);
    QCOMPARE(person.m_slipList.size(), 1);
    QCOMPARE(person.m_noteList.size(), 1);
    QVERIFY(!person.hasForm(FormType::T1KSPRIOR));
}

QV_TEST_MAIN(TestPriorYearImport)
#include "tst_PriorYearImport.moc"
