// The batch result mode, run as the program in a child process on return files the test
// writes with the real province plug-ins: the list rules, the result lines, the failures and
// the exit code; the decoding of list lines in process.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "CalcFixture.h"
#include "PluginFolder.h"
#include "ScenarioRunner.h"
#include "SlipFixtures.h"
#include "TestEnvironment.h"
#include "TestMain.h"
#include "app/TabWndApp.h"
#include "brevant/BrevantForms.h"
#include "entry/BatchMode.h"
#include "marrow/BusinessForms.h"
#include "marrow/DependantInfoStruct.h"
#include "marrow/FederalForms.h"
#include "marrow/FederalSchedules.h"
#include "marrow/TaxData_T1New.h"
#include "marrow/TypeCodes.h"
#include "model/DataNewReturnBasic.h"
#include "model/FamilyTaxData.h"
#include "model/IndividualTaxData.h"
#include "model/ReturnFile.h"

#include <functional>

using namespace CalcFixture;

namespace {

// What a return holds beyond its T4: the person's date of birth, further slips, and children
// (the elder claimed as the eligible dependant on Schedule 5).
struct ReturnExtras
{
    QDate born{1985, 3, 1};
    std::vector<std::pair<int, FieldValues>> slips;
    int children = 0;
};

// What the person types on the return's forms.
using TypedOnForms = std::function<void(IndividualTaxData &)>;

// A single person (of 40 unless the extras say otherwise) in the province with one T4 of these
// boxes (none when no box is given) and, when given, an RRSP deduction, the extras and what is
// typed on forms, written as a return file.
bool writeReturn(const QString &path, int province, const FieldValues &t4, double rrsp = 0,
                 const QString &password = QString(), const ReturnExtras &extras = {},
                 const TypedOnForms &typed = {})
{
    FamilyTaxData family(0);
    IndividualTaxData &person = *family.taxpayer();
    setUpPerson(person, province, "Louise", "046454286", extras.born, 4);
    std::vector<std::pair<int, FieldValues>> slips;
    if (!t4.empty())
        slips.emplace_back(SlipType::T4, t4);
    slips.insert(slips.end(), extras.slips.begin(), extras.slips.end());
    for (const auto &slip : slips) {
        TaxDataEntryStru *entry = person.addSlip(slip.first, 0, 0);
        if (!entry)
            return false;
        entry->data->copyValuesFrom(*makeSlip(slip.first, slip.second));
    }
    if (rrsp > 0) {
        auto *sch7 = form<TaxData_Sch7>(person, FormType::SCH7);
        sch7->rrspDeductionLimit = 20000;
        sch7->contribMarToDec = rrsp;
    }
    if (extras.children > 0) {
        DependantInfoStruct &dependants = family.dependants();
        dependants.AllocData(extras.children);
        for (int i = 0; i < extras.children; ++i) {
            dependants.record(i).birthDate = QDate(2015 + 2 * i, 4, 1);
            dependants.record(i).relationship = 1;
        }
        form<TaxData_Sch5>(person, FormType::SCH5)->eligibleDependants = 1;
    }
    if (typed)
        typed(person);
    person.m_password = password;
    return saveReturnFile(family, path, AppEdition) == 0;
}

// The returns of tests/fixtures/returns: rows of the whole-return tables of the calculation
// and province tests, whose lines are worked out there by hand.
struct FixtureReturn
{
    const char *file;
    int province;
    FieldValues t4;
    double rrsp;
    ReturnExtras extras = {};
};

// Taxable dividends of the province tests' dividend returns: eligible 13,800, other 11,500.
const std::pair<int, FieldValues> kDividends{SlipType::T5, {{"box25", 13800}, {"box11", 11500}}};

const std::vector<FixtureReturn> &fixtureReturns()
{
    using namespace ProvinceCode;
    static const std::vector<FixtureReturn> rows = {
        {"bc-payroll-rrsp.r25",
         BC,
         {{"box14", 45000},
          {"box16", 2469.25},
          {"box18", 738},
          {"box22", 5000},
          {"box24", 45000},
          {"box26", 45000},
          {"provinceOfEmployment", BC}},
         5000},
        {"on-60000.r25",
         ON,
         {{"box14", 60000},
          {"box16", 3361.75},
          {"box18", 984},
          {"box22", 9000},
          {"box24", 60000},
          {"box26", 60000},
          {"provinceOfEmployment", ON}},
         0},
        {"qc-50000.r25",
         QC,
         {{"box14", 50000},
          {"box17", 2976},
          {"box18", 655},
          {"box55", 247},
          {"box22", 6000},
          {"box24", 50000},
          {"box26", 50000},
          {"provinceOfEmployment", QC}},
         0},
        {"on-200000.r25",
         ON,
         {{"box14", 200000},
          {"box16", 4034.1},
          {"box16A", 396},
          {"box18", 1077.48},
          {"box22", 55000},
          {"box24", 65700},
          {"box26", 200000},
          {"provinceOfEmployment", ON}},
         0},
        {"ns-50000.r25", NS, {{"box14", 50000}, {"box22", 8000}}, 0},
        {"nb-70000.r25", NB, {{"box14", 70000}, {"box22", 15000}}, 0},
        {"nl-30000.r25", NL, {{"box14", 30000}, {"box22", 4000}}, 0},
        {"yt-180000.r25", YT, {{"box14", 180000}, {"box22", 50000}}, 0},
        // One return per province where its own rules matter: dividend credits, low-income
        // reductions, eligible dependant and child amounts.
        {"ab-dividends.r25", AB, {{"box14", 30000}, {"box22", 6000}}, 0, {{}, {kDividends}}},
        {"bc-25021.r25", BC, {{"box14", 25021}, {"box22", 2000}}, 0},
        {"mb-single-parent.r25", MB, {{"box14", 40000}, {"box22", 5000}}, 0, {{}, {}, 2}},
        {"nb-dividends.r25", NB, {{"box14", 30000}, {"box22", 6000}}, 0, {{}, {kDividends}}},
        {"nl-dividends.r25", NL, {{"box14", 30000}, {"box22", 6000}}, 0, {{}, {kDividends}}},
        {"ns-20000.r25", NS, {{"box14", 20000}, {"box22", 2000}}, 0},
        // The territories' refunds include their cost of living tax credits (line 47900), on
        // net income 55,300: NT 762 + (55,300 - 48,000) x 1% = 835.00 (the supplement, 350 less
        // 835.00, is below 0), so 3,621.60 + 835.00 = 4,456.60; NU 55,300 x 2% = 1,106.00,
        // 3,246.39 + 1,106.00 = 4,352.39.
        {"nt-dividends.r25", NT, {{"box14", 30000}, {"box22", 6000}}, 0, {{}, {kDividends}}},
        {"nu-dividends.r25", NU, {{"box14", 30000}, {"box22", 6000}}, 0, {{}, {kDividends}}},
        {"on-single-parent.r25", ON, {{"box14", 40000}, {"box22", 5000}}, 0, {{}, {}, 2}},
        {"pe-27000.r25", PE, {{"box14", 27000}, {"box22", 3000}}, 0},
        {"sk-single-parent.r25", SK, {{"box14", 40000}, {"box22", 5000}}, 0, {{}, {}, 2}},
        {"yt-single-parent.r25", YT, {{"box14", 40000}, {"box22", 5000}}, 0, {{}, {}, 2}},
    };
    return rows;
}

// Writes the fixture returns into the folder (ending with a separator).
bool writeFixtureReturns(const QString &folder)
{
    for (const FixtureReturn &row : fixtureReturns()) {
        if (!writeReturn(folder + row.file, row.province, row.t4, row.rrsp, QString(), row.extras))
            return false;
    }
    return true;
}

void writeText(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// A return of the new-return wizard in Ontario (a single person born 1 March 1985, or as
// given) with its business statement, the gross business income typed on it, and what else
// the row adds, written as a return file.
bool writeBusinessReturn(const QString &path, double gross, const QDate &born,
                         const std::function<void(FamilyTaxData &)> &more)
{
    FamilyTaxData family(0);
    DataNewReturnBasic answers;
    answers.fld_FirstName = "Louise";
    answers.fld_LastName = "Gagnon";
    answers.fld_sin = "046454286";
    answers.fld_dob.setDate(born);
    answers.fld_TaxPronv = ProvinceCode::ON;
    answers.fld_MaritalStatus = 4;
    answers.fld_bT2125 = true;
    family.createFromNewReturnWizard(answers);
    auto *t2125 =
        dynamic_cast<TaxData_T2125_New *>(family.taxpayer()->getForm(FormType::T2125, 0, false));
    if (!t2125)
        return false;
    t2125->grossIncome = gross;
    if (more)
        more(family);
    return saveReturnFile(family, path, AppEdition) == 0;
}

// Federal: 45,000 x 14.5% = 6,525.00 less (16,129 + 1,471) x 14.5% = 2,552.00: 3,973.00.
// BC: 45,000 x 5.06% = 2,277.00 less 12,932 x 5.06% = 654.36: 1,622.64 (no reduction above
// 40,807). Owing 5,595.64.
const QByteArray kBcResult = "[Total Income]=45000.00 [Net Income]=45000.00 "
                             "[Taxable Income]=45000.00 [Balance Due]=5595.64";
// Federal: 20,000 x 14.5% = 2,900.00 less 2,552.00: 348.00. NS: 20,000 x 8.79% = 1,758.00
// less 11,744 x 8.79% = 1,032.30: 725.70, less the low-income tax reduction 300 - 5% x
// (20,000 - 15,000) = 50.00: 675.70. Deducted 3,000: refund 1,976.30.
const QByteArray kNsResult = "[Total Income]=20000.00 [Net Income]=20000.00 "
                             "[Taxable Income]=20000.00 [Refund]=1976.30";

} // namespace

class TestBatchMode : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void listRules_data();
    void listRules();
    void noInputFile();
    void cannotOpenInputFile();
    void readErrors();
    void unattendedRunNeverWaits();
    void refusedPluginIsALineOfItsOwn_data();
    void refusedPluginIsALineOfItsOwn();
    void damagedDatabaseEndsTheRun();
    void resultFileReplacesWhatStoodThere_data();
    void resultFileReplacesWhatStoodThere();
    void killedSaveLeavesNothingAtTheNextStart();
    void secondRunReplacesTheFile();
    void decodeListLine_data();
    void decodeListLine();
    void committedListGivesTheExpectedFile();
    void writerMakesTheCommittedReturns();
    void federalReturnsGiveTheirFigures();
    void federalCreditsGiveTheirFigures();
    void childCareAndPartYearGiveTheirFigures();
    void novaScotiaSeniorsGiveTheirFigures();

private:
    // Runs "printresult folder list" in the work folder; the result file's bytes.
    QByteArray runBatchChild(const QStringList &arguments);

    QString m_work;    // the child's current folder
    QString m_returns; // the return files
};

void TestBatchMode::init()
{
    m_work = testEnvironment().root() + "/work";
    m_returns = testEnvironment().root() + "/returns";
    QDir(m_work).removeRecursively();
    QVERIFY(QDir().mkpath(m_work));
    QVERIFY(QDir().mkpath(m_returns));
    QVERIFY(writeReturn(m_returns + "/bc.r25", ProvinceCode::BC, {{"box14", 45000}}));
    QVERIFY(
        writeReturn(m_returns + "/ns.r25", ProvinceCode::NS, {{"box14", 20000}, {"box22", 3000}}));
    QFile::remove(m_returns + "/my return.r25");
    QVERIFY(QFile::copy(m_returns + "/bc.r25", m_returns + "/my return.r25"));
}

QByteArray TestBatchMode::runBatchChild(const QStringList &arguments)
{
    // No answers queued: a password request is cancelled.
    ScenarioRunner runner(testEnvironment());
    runner.setWorkingDirectory(m_work);
    const ScenarioResult result = runner.run(QStringList{"printresult"} + arguments);
    if (!result.finished || result.exitCode != 0)
        return "(exit " + QByteArray::number(result.exitCode) + ") " + result.standardError;
    // The batch mode never shows the main window.
    if (!result.texts("window").isEmpty())
        return "(a window was shown)";
    return readBytes(m_work + "/taxresult.txt");
}

void TestBatchMode::listRules_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<bool>("trailingSeparator");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray bc = "bc.r25\n" + kBcResult + "\n\n";
    const QByteArray ns = "ns.r25\n" + kNsResult + "\n\n";
    QTest::newRow("two names") << QByteArray("bc.r25\nns.r25\n") << true << bc + ns;
    QTest::newRow("an empty line ends the list")
        << QByteArray("bc.r25\nns.r25\n\nbc.r25\n") << true << bc + ns;
    QTest::newRow("\"x\" ends the list") << QByteArray("ns.r25\nx\nbc.r25\n") << true << ns;
    QTest::newRow("last line without a line end")
        << QByteArray("bc.r25\nns.r25") << true << bc + ns;
    QTest::newRow("CRLF line ends")
        << QByteArray("bc.r25\r\nns.r25\r\n\r\nbc.r25\r\n") << true << bc + ns;
    // Looked up as "my return.r25" once the blanks are simplified; the name line shows the
    // name as read. Blanks at the start join the folder's end, so that name is not found.
    QTest::newRow("doubled and trailing blanks")
        << QByteArray("my  return.r25  \n") << true << "my  return.r25  \n" + kBcResult + "\n\n";
    QTest::newRow("leading blanks")
        << QByteArray("  bc.r25\n") << true << QByteArray("  bc.r25\ncannot find return file\n\n");
    QTest::newRow("missing file") << QByteArray("none.r25\n") << true
                                  << QByteArray("none.r25\ncannot find return file\n\n");
    // "returns" + "bc.r25" names "returnsbc.r25" beside the folder.
    QTest::newRow("folder without a trailing separator")
        << QByteArray("bc.r25\n") << false << QByteArray("bc.r25\ncannot find return file\n\n");
    const QByteArray longName = QByteArray(150, 'a') + ".r25";
    QTest::newRow("a line of 155 characters is one name")
        << QByteArray(longName + "\nbc.r25\n") << true
        << longName + "\ncannot find return file\n\n" + bc;
}

void TestBatchMode::listRules()
{
    QFETCH(QByteArray, list);
    QFETCH(bool, trailingSeparator);
    QFETCH(QByteArray, expected);
    writeText(m_work + "/list.txt", list);
    const QString folder = trailingSeparator ? m_returns + '/' : m_returns;
    QCOMPARE(runBatchChild({folder, m_work + "/list.txt"}), expected);
}

void TestBatchMode::noInputFile()
{
    QCOMPARE(runBatchChild({m_returns + '/'}), QByteArray("====> no input file\n"));
}

void TestBatchMode::cannotOpenInputFile()
{
    QCOMPARE(runBatchChild({m_returns + '/', m_work + "/missing.txt"}),
             QByteArray("====> cannot open input file\n"));
    // A folder where the list must be.
    QCOMPARE(runBatchChild({m_returns + '/', m_returns}),
             QByteArray("====> cannot open input file\n"));
}

void TestBatchMode::readErrors()
{
    // A file cut short; a password-protected file whose password request is cancelled; a name
    // in UTF-8 with accents.
    const QByteArray whole = readBytes(m_returns + "/bc.r25");
    writeText(m_returns + "/cut.r25", whole.left(whole.size() / 2));
    QVERIFY(
        writeReturn(m_returns + "/locked.r25", ProvinceCode::BC, {{"box14", 45000}}, 0, "secret"));
    const QString accented = QString::fromUtf8("h\xc3\xa9l\xc3\xa8ne.r25");
    QVERIFY(QFile::copy(m_returns + "/ns.r25", m_returns + '/' + accented));
    writeText(m_work + "/list.txt", "cut.r25\nlocked.r25\n" + accented.toUtf8() + "\n");

    const QByteArray result = runBatchChild({m_returns + '/', m_work + "/list.txt"});
    const QList<QByteArray> lines = result.split('\n');
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines[0], QByteArray("cut.r25"));
    QCOMPARE(lines[1], QByteArray("return file read error, read error -1"));
    QCOMPARE(lines[3], QByteArray("locked.r25"));
    QCOMPARE(lines[4], QByteArray("return file read error, read error 112"));
    QCOMPARE(lines[6], accented.toUtf8());
    QCOMPARE(lines[7], kNsResult);
}

void TestBatchMode::unattendedRunNeverWaits()
{
    // The program itself, with no presenter that answers: a box or a password request would
    // wait for a person for ever.
    const QByteArray whole = readBytes(m_returns + "/bc.r25");
    writeText(m_returns + "/cut.r25", whole.left(whole.size() / 2));
    QFile::remove(m_returns + "/fifo.r25");
    QVERIFY(::mkfifo(QFile::encodeName(m_returns + "/fifo.r25").constData(), 0600) == 0);
    QVERIFY(
        writeReturn(m_returns + "/locked.r25", ProvinceCode::BC, {{"box14", 45000}}, 0, "secret"));
    writeText(m_work + "/list.txt", "bc.r25\ncut.r25\nfifo.r25\nlocked.r25\nnone.r25\n");

    QProcess program;
    program.setProcessEnvironment(testEnvironment().processEnvironment());
    program.setWorkingDirectory(m_work);
    program.start(QCoreApplication::applicationDirPath() + "/quorvandelle",
                  {"printresult", m_returns + '/', m_work + "/list.txt"});
    const bool ended = program.waitForFinished(60000);
    if (!ended) {
        program.kill();
        program.waitForFinished(10000);
    }
    QVERIFY2(ended, "the batch run waited for a person");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(readBytes(m_work + "/taxresult.txt"),
             "bc.r25\n" + kBcResult + "\n\n" +
                 "cut.r25\nreturn file read error, read error -1\n\n"
                 "fifo.r25\nreturn file read error, read error -1\n\n"
                 "locked.r25\nreturn file read error, read error 112\n\n"
                 "none.r25\ncannot find return file\n\n");
    QFile::remove(m_returns + "/fifo.r25");
}

void TestBatchMode::refusedPluginIsALineOfItsOwn_data()
{
    // British Columbia's plug-in copied and cut to 20,000 bytes (as a copy stopped short
    // leaves it), missing, or Ontario's installed under its name: the return gets an error
    // line in place of figures of the federal part alone (45,000 x 14.5% = 6,525.00 less
    // (16,129 + 1,471) x 14.5% = 2,552.00: a balance due of 3,973.00), the run does not crash
    // at that line, and goes on to the next.
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("cut") << "cut"
                         << QByteArray("cannot load the provincial tax module for British "
                                       "Columbia: libqvprov_bc.so is damaged");
    QTest::newRow("missing") << "missing"
                             << QByteArray("cannot load the provincial tax module for British "
                                           "Columbia: libqvprov_bc.so is missing");
    QTest::newRow("Ontario's") << "ontario"
                               << QByteArray("cannot load the provincial tax module for British "
                                             "Columbia: libqvprov_bc.so is the module for "
                                             "Ontario, not for British Columbia");
}

void TestBatchMode::refusedPluginIsALineOfItsOwn()
{
    QFETCH(QString, plugin);
    QFETCH(QByteArray, line);
    PluginFolder plugins;
    if (plugin == "cut")
        QVERIFY(plugins.copyCutRealPlugin(ProvinceCode::BC, 20000));
    else if (plugin == "ontario")
        QVERIFY(plugins.linkRealPlugin(ProvinceCode::ON, ProvinceCode::BC));
    QVERIFY(plugins.linkRealPlugin(ProvinceCode::NS));
    writeText(m_work + "/list.txt", "bc.r25\nns.r25\n");
    ScenarioRunner runner(testEnvironment());
    runner.setWorkingDirectory(m_work);
    runner.setPluginFolder(plugins.path());
    const ScenarioResult result =
        runner.run({"printresult", m_returns + '/', m_work + "/list.txt"});
    QVERIFY2(result.finished, result.standardError.constData());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(readBytes(m_work + "/taxresult.txt"),
             "bc.r25\n" + line + "\n\nns.r25\n" + kNsResult + "\n\n");
}

void TestBatchMode::damagedDatabaseEndsTheRun()
{
    // The program itself, whose database is damaged: its start-up fails, and with no person
    // watching it says why on the error output and ends with -1 at once, never waiting on a
    // box. The damaged file and the folder stay as they were.
    TestEnvironment env;
    // The program keeps its data under its own name.
    const QString sys = env.dataHome() + "/quorvandelle/._sys";
    QVERIFY(QDir().mkpath(sys));
    const QString database = sys + "/mydata2025n.db";
    const QByteArray damaged = "SQLite format 3" + QByteArray(4081, '\x5a');
    writeText(database, damaged);
    writeText(m_work + "/list.txt", "bc.r25\n");

    QProcess program;
    program.setProcessEnvironment(env.processEnvironment());
    program.setWorkingDirectory(m_work);
    program.start(QCoreApplication::applicationDirPath() + "/quorvandelle",
                  {"printresult", m_returns + '/', m_work + "/list.txt"});
    const bool ended = program.waitForFinished(30000);
    if (!ended) {
        program.kill();
        program.waitForFinished(10000);
    }
    QVERIFY2(ended, "the batch run waited on a box");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 255);
    const QByteArray errors = program.readAllStandardError();
    QVERIFY2(errors.contains("Program cannot read/write config file " + database.toUtf8()),
             errors.constData());
    QCOMPARE(readBytes(database), damaged);
    QVERIFY(!QFileInfo::exists(m_work + "/taxresult.txt"));
}

void TestBatchMode::resultFileReplacesWhatStoodThere_data()
{
    // What another user may have put at "./taxresult.txt" in a folder both may write, before
    // the run: the run's own new file takes the name, and what it led to is left alone.
    QTest::addColumn<QString>("kind");
    QTest::newRow("a link to the user's file") << "link";
    QTest::newRow("a hard link to the user's file") << "hard link";
    QTest::newRow("another user's file others may write") << "other user's file";
}

void TestBatchMode::resultFileReplacesWhatStoodThere()
{
    QFETCH(QString, kind);
    const QString victim = m_returns + "/keep.txt";
    writeText(victim, "the user's own file");
    const QString result = m_work + "/taxresult.txt";
    QFile::remove(result);
    if (kind == "link") {
        QVERIFY(QFile::link(victim, result));
    } else if (kind == "hard link") {
        QCOMPARE(
            ::link(QFile::encodeName(victim).constData(), QFile::encodeName(result).constData()),
            0);
    } else {
        writeText(result, "theirs");
        QVERIFY(QFile::setPermissions(result, QFileDevice::Permissions(0x6666)));
        if (::chown(QFile::encodeName(result).constData(), 65534, 65534) != 0)
            QSKIP("A file of another user needs root to be made (chown); this test runs as a "
                  "user who cannot give a file away.");
    }
    writeText(m_work + "/list.txt", "bc.r25\n");
    QCOMPARE(runBatchChild({m_returns + '/', m_work + "/list.txt"}),
             "bc.r25\n" + kBcResult + "\n\n");
    QCOMPARE(readBytes(victim), QByteArray("the user's own file"));
    const QFileInfo written(result);
    QVERIFY(!written.isSymLink());
    QCOMPARE(written.ownerId(), uint(::geteuid()));
    QCOMPARE(written.permissions() & 0x0077, QFileDevice::Permissions());
}

void TestBatchMode::killedSaveLeavesNothingAtTheNextStart()
{
    // A process of the program is killed while it saves a return over an older one: the
    // temporary file beside the return (the new return, whole) stays until the program starts
    // again, which removes it. The older return stands as it was.
    TestEnvironment env;
    const QString folder = env.root() + "/returns";
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/Tremblay 2025.r25";
    writeText(path, "the return as last saved");
    const auto entries = [&folder] {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot);
    };

    QProcess saving;
    saving.setProcessEnvironment(env.processEnvironment());
    saving.start(QCoreApplication::applicationDirPath() + "/qv_unfinished_save",
                 {path, QString::number(4 * 1024 * 1024)});
    QElapsedTimer clock;
    clock.start();
    while (!saving.readAllStandardOutput().contains("saving") && clock.elapsed() < 30000)
        saving.waitForReadyRead(1000);
    QCOMPARE(entries().size(), 2);
    saving.kill();
    QVERIFY(saving.waitForFinished(10000));
    QCOMPARE(saving.exitStatus(), QProcess::CrashExit);
    QCOMPARE(entries().size(), 2);

    // The next start: the program in its batch mode, on a list of nothing found.
    writeText(m_work + "/list.txt", "none.r25\n");
    QProcess next;
    next.setProcessEnvironment(env.processEnvironment());
    next.setWorkingDirectory(m_work);
    next.start(QCoreApplication::applicationDirPath() + "/quorvandelle",
               {"printresult", folder + '/', m_work + "/list.txt"});
    QVERIFY(next.waitForFinished(60000));
    QCOMPARE(next.exitCode(), 0);
    QCOMPARE(entries(), QStringList{"Tremblay 2025.r25"});
    QCOMPARE(readBytes(path), QByteArray("the return as last saved"));
    QCOMPARE(QDir(env.dataHome() + "/quorvandelle/._sys").entryList({"save-*"}, QDir::Files),
             QStringList());
}

void TestBatchMode::secondRunReplacesTheFile()
{
    writeText(m_work + "/list.txt", "bc.r25\nns.r25\n");
    QVERIFY(runBatchChild({m_returns + '/', m_work + "/list.txt"}).contains(kNsResult));
    writeText(m_work + "/list.txt", "none.r25\n");
    QCOMPARE(runBatchChild({m_returns + '/', m_work + "/list.txt"}),
             QByteArray("none.r25\ncannot find return file\n\n"));
}

void TestBatchMode::decodeListLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("name");
    QTest::newRow("ASCII") << QByteArray("a.r25") << QString("a.r25");
    QTest::newRow("UTF-8") << QByteArray("h\xc3\xa9l\xc3\xa8ne.r25")
                           << QString::fromUtf8("h\xc3\xa9l\xc3\xa8ne.r25");
    QTest::newRow("Latin-1") << QByteArray("h\xe9l\xe8ne.r25")
                             << QString::fromUtf8("h\xc3\xa9l\xc3\xa8ne.r25");
    QTest::newRow("cut UTF-8 sequence") << QByteArray("a\xc3") << QString::fromUtf8("a\xc3\x83");
}

void TestBatchMode::decodeListLine()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, name);
    QCOMPARE(::decodeListLine(line), name);
}

void TestBatchMode::committedListGivesTheExpectedFile()
{
    const QString fixtures = QStringLiteral(QV_SOURCE_DIR "/tests/fixtures/returns/");
    const QByteArray expected = readBytes(fixtures + "expected-taxresult.txt");
    QCOMPARE(runBatchChild({fixtures, fixtures + "list.txt"}), expected);
}

// QV_WRITE_FIXTURES=1 in the environment writes the returns into the source folder (to
// regenerate them after a change of the file format); otherwise they are written beside the
// test and must give the same results as the committed ones.
void TestBatchMode::writerMakesTheCommittedReturns()
{
    const QString fixtures = QStringLiteral(QV_SOURCE_DIR "/tests/fixtures/returns/");
    const QString target =
        qEnvironmentVariableIsSet("QV_WRITE_FIXTURES") ? fixtures : m_returns + "/written/";
    QVERIFY(QDir().mkpath(target));
    QVERIFY(writeFixtureReturns(target));
    QCOMPARE(runBatchChild({target, fixtures + "list.txt"}),
             readBytes(fixtures + "expected-taxresult.txt"));
}

// Returns of the federal whole-return rows (tests/calc/tst_FederalEmployment.cpp,
// tst_FederalPensions.cpp and tst_FederalGains.cpp, where each is worked out by hand line by
// line), written as a person makes them: the batch gives the same figures.
void TestBatchMode::federalReturnsGiveTheirFigures()
{
    using namespace ProvinceCode;
    // 60,000 and a T4FHSA with 8,000 of contributions (box 18): net 52,000; 4,988.00 +
    // 2,582.28.
    ReturnExtras fhsa;
    fhsa.slips = {{SlipType::T4FHSA, {{"box18", 8000}}}};
    QVERIFY(writeReturn(m_returns + "/fhsa.r25", ON, {{"box14", 60000}}, 0, QString(), fhsa));
    // Business income of 50,000 on the wizard's T2125, no form added by hand: 4,108.94 +
    // 5,533.50 + 2,051.84.
    QVERIFY(writeBusinessReturn(m_returns + "/business.r25", 50000, QDate(1985, 3, 1), nullptr));
    // A person of 66 with a CPP retirement pension of 9,000 who elects on Schedule 8 to stop
    // contributing from July: 4,498.16 + 4,430.10 + 2,610.76.
    QVERIFY(writeBusinessReturn(
        m_returns + "/pension-election.r25", 50000, QDate(1959, 5, 1), [](FamilyTaxData &family) {
            IndividualTaxData &person = *family.taxpayer();
            TaxDataEntryStru *entry = person.addSlip(SlipType::T4AP, 0, 0);
            entry->data->copyValuesFrom(
                *makeSlip(SlipType::T4AP, {{"box14", 9000}, {"box20", 9000}}));
            family.Recalculate(0, nullptr);
            if (auto *sch8 = form<TaxData_Sch8_14>(person, FormType::SCH8))
                sch8->f50372 = 7;
        }));
    // 5,000 of RRSP contributions with the deduction limit left at 0: nothing deducted,
    // 6,305.50 + 3,277.95.
    QVERIFY(writeReturn(m_returns + "/rrsp.r25", ON, {{"box14", 60000}}, 0, QString(), {},
                        [](IndividualTaxData &person) {
                            form<TaxData_Sch7>(person, FormType::SCH7)->contribMarToDec = 5000;
                        }));
    // A capital gain of 800,000 on Schedule 3, no T691 added by hand: federal 126,480.18 with
    // the minimum tax, Ontario 77,228.77 with its additional tax for minimum tax purposes.
    QVERIFY(writeReturn(
        m_returns + "/capital-gain.r25", ON, {}, 0, QString(), {}, [](IndividualTaxData &person) {
            form<TaxData_Sch3>(person, FormType::SCH3)->dispositions.amountAt(0, 0) = 800000;
        }));
    // A gift of listed shares (T1170: fair market value 50,000, cost 10,000, no advantage)
    // beside a T4 of 60,000: the gain is all at the inclusion rate of zero, so the return is
    // that of 60,000 alone: 6,305.50 + 3,277.95.
    QVERIFY(writeReturn(m_returns + "/gift-of-shares.r25", ON, {{"box14", 60000}}, 0, QString(), {},
                        [](IndividualTaxData &person) {
                            auto *t1170 = form<TaxData_T1170>(person, FormType::T1170);
                            t1170->proceeds = 50000;
                            t1170->adjustedCostBase = 10000;
                        }));
    // 10,000 of deferred security options benefits brought into income (T1212) beside a T4 of
    // 60,000: net 70,000, line 24900 5,000, taxable 65,000; federal 7,330.50. Ontario: 52,886 x
    // 5.05% + 12,114 x 9.15% = 3,779.17 less 12,747 x 5.05% = 643.72: 3,135.45 (no surtax, no
    // reduction, no LIFT credit at 70,000); health premium 600: 3,735.45. Balance 11,065.95.
    QVERIFY(writeReturn(m_returns + "/deferred-options.r25", ON, {{"box14", 60000}}, 0, QString(),
                        {}, [](IndividualTaxData &person) {
                            auto *t1212 = form<TaxData_T1212New>(person, FormType::T1212);
                            t1212->carryAmount = 20000;
                            t1212->f65210 = 10000;
                        }));
    writeText(m_work + "/list.txt", "fhsa.r25\nbusiness.r25\npension-election.r25\nrrsp.r25\n"
                                    "capital-gain.r25\ngift-of-shares.r25\ndeferred-options.r25\n");
    QCOMPARE(runBatchChild({m_returns + '/', m_work + "/list.txt"}),
             QByteArray("fhsa.r25\n"
                        "[Total Income]=60000.00 [Net Income]=52000.00 "
                        "[Taxable Income]=52000.00 [Balance Due]=7570.28\n\n"
                        "business.r25\n"
                        "[Total Income]=50000.00 [Net Income]=46768.25 "
                        "[Taxable Income]=46768.25 [Balance Due]=11694.28\n\n"
                        "pension-election.r25\n"
                        "[Total Income]=59000.00 [Net Income]=56247.95 "
                        "[Taxable Income]=56247.95 [Balance Due]=11539.02\n\n"
                        "rrsp.r25\n"
                        "[Total Income]=60000.00 [Net Income]=60000.00 "
                        "[Taxable Income]=60000.00 [Balance Due]=9583.45\n\n"
                        "capital-gain.r25\n"
                        "[Total Income]=400000.00 [Net Income]=400000.00 "
                        "[Taxable Income]=400000.00 [Balance Due]=203708.95\n\n"
                        "gift-of-shares.r25\n"
                        "[Total Income]=60000.00 [Net Income]=60000.00 "
                        "[Taxable Income]=60000.00 [Balance Due]=9583.45\n\n"
                        "deferred-options.r25\n"
                        "[Total Income]=70000.00 [Net Income]=70000.00 "
                        "[Taxable Income]=65000.00 [Balance Due]=11065.95\n\n"));
}

void TestBatchMode::federalCreditsGiveTheirFigures()
{
    using namespace ProvinceCode;
    // Home accessibility expenses typed on the line 31285 chart beside a T4 of 60,000.
    const auto accessibility = [](double expenses) -> TypedOnForms {
        return [expenses](IndividualTaxData &person) {
            form<TaxData_Sch12_2016>(person, FormType::SCH12HA)->eligibleExpenses = expenses;
        };
    };
    // 20,000 of expenses, the chart's limit: federal 8,857.50 - (16,129 + 1,471 + 20,000) x
    // 14.5% = 3,405.50; Ontario 3,321.67 - 643.72 + 600 = 3,277.95; balance 6,683.45.
    QVERIFY(writeReturn(m_returns + "/accessibility.r25", ON, {{"box14", 60000}}, 0, QString(), {},
                        accessibility(20000)));
    // 12,000 of expenses, under the limit: federal 8,857.50 - (16,129 + 1,471 + 12,000) x
    // 14.5% = 4,565.50; Ontario 3,277.95; balance 7,843.45.
    QVERIFY(writeReturn(m_returns + "/accessibility-12000.r25", ON, {{"box14", 60000}}, 0,
                        QString(), {}, accessibility(12000)));
    // Quebec, 15,000 of employment and Schedule 6: 37.3% x 12,600, at most 3,812.06, less 20%
    // x (15,000 - 14,170.05) = 3,646.07 on line 45300; the federal tax is under the credits,
    // so the benefit is the refund.
    QVERIFY(
        writeReturn(m_returns + "/quebec-cwb.r25", QC, {{"box14", 15000}}, 0, QString(), {},
                    [](IndividualTaxData &person) { form<TaxData_Sch6>(person, FormType::SCH6); }));
    writeText(m_work + "/list.txt", "accessibility.r25\naccessibility-12000.r25\nquebec-cwb.r25\n");
    QCOMPARE(runBatchChild({m_returns + '/', m_work + "/list.txt"}),
             QByteArray("accessibility.r25\n"
                        "[Total Income]=60000.00 [Net Income]=60000.00 "
                        "[Taxable Income]=60000.00 [Balance Due]=6683.45\n\n"
                        "accessibility-12000.r25\n"
                        "[Total Income]=60000.00 [Net Income]=60000.00 "
                        "[Taxable Income]=60000.00 [Balance Due]=7843.45\n\n"
                        "quebec-cwb.r25\n"
                        "[Total Income]=15000.00 [Net Income]=15000.00 "
                        "[Taxable Income]=15000.00 [Refund]=3646.07\n\n"));
}

// The child care and part-year rows of tests/calc/tst_FederalCredits.cpp, where each is worked
// out by hand, written as return files.
void TestBatchMode::childCareAndPartYearGiveTheirFigures()
{
    using namespace ProvinceCode;
    // A son of 10 and 12,000 of child care expenses on the T778 beside a T4 of 60,000: line
    // 21400 is the least of 12,000, the basic limit 5,000 and 2/3 x 60,000 = 40,000: 5,000, so
    // net and taxable income are 55,000; 42000 5,423.00 + 42800 2,820.45 = 8,243.45 less
    // Ontario's child care credit 2,650.00 (line 47900): balance 5,593.45.
    QVERIFY(writeReturn(m_returns + "/child-care.r25", ON, {{"box14", 60000}}, 0, QString(), {},
                        [](IndividualTaxData &person) {
                            person.m_dependants->AllocData(1);
                            person.m_dependants->record(0).birthDate = QDate(2015, 4, 1);
                            person.m_dependants->record(0).relationship = 1;
                            auto *t778 = form<TaxData_T778New>(person, FormType::T778);
                            t778->amount = 12000;
                            t778->childrenFrom7To16 = 1;
                        }));
    // The same son on the dependants page only, no count typed on the T778: Part B counts him
    // from the page, and every figure is the row above's.
    QVERIFY(writeReturn(m_returns + "/child-care-dependants.r25", ON, {{"box14", 60000}}, 0,
                        QString(), {}, [](IndividualTaxData &person) {
                            person.m_dependants->AllocData(1);
                            person.m_dependants->record(0).birthDate = QDate(2015, 4, 1);
                            person.m_dependants->record(0).relationship = 1;
                            form<TaxData_T778New>(person, FormType::T778)->amount = 12000;
                        }));
    // Arrived on 1 October 2025 with a T4 of 20,000: 92 days of 365; federal 2,900.00 less
    // (16,129 x 92 / 365 = 4,065.39 + 1,471) x 14.5% = 802.78: 2,097.22. Ontario: 20,000 x
    // 5.05% = 1,010.00 less at most 12,747 x 5.05% = 643.72 leaves at least 366.28, which the
    // LIFT credit (the lesser of 875 and 5.05% x 20,000 = 1,010, not reduced under 32,500)
    // takes to 0 however the personal amount is prorated; no health premium on 20,000. Balance
    // 2,097.22.
    QVERIFY(writeReturn(m_returns + "/arrived.r25", ON, {{"box14", 20000}}, 0, QString(), {},
                        [](IndividualTaxData &person) {
                            form<TaxData_T1New>(person, FormType::T1)->entryDate =
                                QDate(2025, 10, 1);
                        }));
    // Left on 30 June 2025 with a T4 of 30,000: 181 days of 365; federal 4,350.00 less
    // (16,129 x 181 / 365 = 7,998.22 + 1,471) x 14.5% = 1,373.04: 2,976.96. Ontario (its
    // personal amount prorated as the federal one is): 30,000 x 5.05% = 1,515.00 less 12,747 x
    // 181 / 365 = 6,321.12 x 5.05% = 319.22: 1,195.78; no tax reduction (588 is less); the LIFT
    // credit, the lesser of 875 and 5.05% x 30,000 = 1,515, not reduced under 32,500: 875;
    // 320.78; the health premium on 30,000, the lesser of 300 and 6% x 10,000: 300; 620.78.
    // Balance 2,976.96 + 620.78 = 3,597.74.
    QVERIFY(writeReturn(m_returns + "/left.r25", ON, {{"box14", 30000}}, 0, QString(), {},
                        [](IndividualTaxData &person) {
                            form<TaxData_T1New>(person, FormType::T1)->departureDate =
                                QDate(2025, 6, 30);
                        }));
    writeText(m_work + "/list.txt",
              "child-care.r25\nchild-care-dependants.r25\narrived.r25\nleft.r25\n");
    QCOMPARE(runBatchChild({m_returns + '/', m_work + "/list.txt"}),
             QByteArray("child-care.r25\n"
                        "[Total Income]=60000.00 [Net Income]=55000.00 "
                        "[Taxable Income]=55000.00 [Balance Due]=5593.45\n\n"
                        "child-care-dependants.r25\n"
                        "[Total Income]=60000.00 [Net Income]=55000.00 "
                        "[Taxable Income]=55000.00 [Balance Due]=5593.45\n\n"
                        "arrived.r25\n"
                        "[Total Income]=20000.00 [Net Income]=20000.00 "
                        "[Taxable Income]=20000.00 [Balance Due]=2097.22\n\n"
                        "left.r25\n"
                        "[Total Income]=30000.00 [Net Income]=30000.00 "
                        "[Taxable Income]=30000.00 [Balance Due]=3597.74\n\n"));
}

// The Nova Scotia seniors of tests/provinces/tst_ProvincialReturns.cpp, single, born 1 March
// 1955 (70), with a pension (T4A box 16) and no tax deducted, written as return files.
void TestBatchMode::novaScotiaSeniorsGiveTheirFigures()
{
    using namespace ProvinceCode;
    const auto senior = [](double pension) {
        ReturnExtras extras;
        extras.born = QDate(1955, 3, 1);
        extras.slips = {{SlipType::T4A, {{"box16", pension}}}};
        return extras;
    };
    // 30,000: federal 30,000 x 14.5% = 4,350.00 less (16,129 + age 9,028 + pension 2,000) =
    // 27,157 x 14.5% = 3,937.77: 412.23. Nova Scotia (the row "NS senior 30000"): 2,637.00 less
    // (11,744 + 5,734 + 1,173) x 8.79% = 1,639.42: 997.58. Balance 1,409.81.
    QVERIFY(writeReturn(m_returns + "/ns-senior-30000.r25", NS, {}, 0, QString(), senior(30000)));
    // 50,000: the federal age amount 9,028 - 15% x (50,000 - 45,522) = 8,356.30; 7,250.00 less
    // (16,129 + 8,356.30 + 2,000) x 14.5% = 3,840.37: 3,409.63. Nova Scotia (the row "NS senior
    // 50000"): 5,595.77 less 1,386.64: 4,209.13. Balance 7,618.76.
    QVERIFY(writeReturn(m_returns + "/ns-senior-50000.r25", NS, {}, 0, QString(), senior(50000)));
    writeText(m_work + "/list.txt", "ns-senior-30000.r25\nns-senior-50000.r25\n");
    QCOMPARE(runBatchChild({m_returns + '/', m_work + "/list.txt"}),
             QByteArray("ns-senior-30000.r25\n"
                        "[Total Income]=30000.00 [Net Income]=30000.00 "
                        "[Taxable Income]=30000.00 [Balance Due]=1409.81\n\n"
                        "ns-senior-50000.r25\n"
                        "[Total Income]=50000.00 [Net Income]=50000.00 "
                        "[Taxable Income]=50000.00 [Balance Due]=7618.76\n\n"));
}

QV_TEST_MAIN(TestBatchMode)
#include "tst_BatchMode.moc"
