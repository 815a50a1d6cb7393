// How the costs grow with the size of a return: coupled returns of 10 to 5,120 slips, of 40 to
// 8,000 business statements and of 125 and 1,000 dependants, each saved, loaded, copied (as the
// editor's snapshot, tax planning and the optimiser copy a return), recalculated, typed into in
// the editor, written as return XML and divided by the sharing optimiser, and its saved file
// opened in the editor (to the painted T1 page). The closing tables give each cost in time and
// in instructions, set each save and load against a plain durable write and a plain read of the
// same bytes, and give the growth of each cost from one size to the next beside the growth of
// the size. The optimiser divides each couple's pension (the taxpayer receives a pension and
// both elect to split it), so that every size makes the same search; its table gives the trials
// of a run and the instructions of one trial, and the growth of both. The instructions come from
// a second run of the benchmark under callgrind (InstructionCount.h); where it cannot run, the
// tables give times alone.
//
// QV_BENCH_QUICK=1 measures the smallest size of each series once and counts one stretch: what
// the tests run, to see that every path and the counting still start and end. QV_BENCH_COUNT=0
// leaves the counting run out.
#include <QtTest>

#include "BenchSupport.h"
#include "EditorFixture.h"
#include "EditorOpen.h"
#include "InstructionCount.h"
#include "ReturnFixture.h"
#include "TestMain.h"
#include "efile/BarcodeArchiveSource.h"
#include "efile/ReturnFilingWriter.h"
#include "marrow/DependantInfoStruct.h"
#include "marrow/EmploymentSlips.h"
#include "marrow/FederalForms.h"
#include "marrow/TypeCodes.h"
#include "model/DataShareAmtDlg.h"
#include "model/FamilyTaxData.h"
#include "model/IndividualTaxData.h"
#include "model/ReturnFile.h"
#include "model/TaxDataEntryStru.h"
#include "ui/FolderView.h"
#include "ui/Form_Return.h"
#include "ui/MainWindow.h"

#include <QLabel>
#include <algorithm>
#include <array>
#include <map>
#include <memory>

using namespace ReturnFixture;

namespace {

enum class Series
{
    Slips,
    Statements,
    Dependants
};

// One return of the series: slips and T2125 statements of each spouse, and the dependants.
struct Size
{
    const char *name;
    int slipsEach;
    int statementsEach;
    int dependants;
    Series series;
    // What grows along the series.
    int grown() const
    {
        return series == Series::Slips        ? slipsEach
               : series == Series::Statements ? statementsEach
                                              : dependants;
    }
};

// Each series grows by 8 from one size to the next, where the sizes allow.
const Size kSizes[] = {
    {"10 slips", 5, 0, 0, Series::Slips},
    {"80 slips", 40, 0, 0, Series::Slips},
    {"640 slips", 320, 0, 0, Series::Slips},
    {"5,120 slips", 2560, 0, 0, Series::Slips},
    {"40 statements", 3, 20, 0, Series::Statements},
    {"1,000 statements", 3, 500, 0, Series::Statements},
    {"8,000 statements", 3, 4000, 0, Series::Statements},
    {"125 dependants", 3, 0, 125, Series::Dependants},
    {"1,000 dependants", 3, 0, 1000, Series::Dependants},
};

enum Measure
{
    Save,
    DurableWrite,
    Load,
    PlainRead,
    Copy,
    Recalculation,
    Keystroke,
    EditorOpen,
    ReturnXml,
    Optimiser,
    kMeasures
};

const char *const kMeasureNames[kMeasures] = {
    "save",          "durable write", "load",        "plain read", "copy",
    "recalculation", "keystroke",     "open editor", "return XML", "optimiser"};

// The floors are the disk's, not the program's: they are timed, not counted.
bool isCounted(int measure)
{
    return measure != DurableWrite && measure != PlainRead;
}

QByteArray countLabel(const Size &size, int measure)
{
    return QByteArray(size.name) + " / " + kMeasureNames[measure];
}

// n dependants of every age from 0 to 90, children and other relatives, one in nine infirm, as
// the dependants page fills the block's records.
void fillDependants(FamilyTaxData &family, int n)
{
    DependantInfoStruct &dependants = family.dependants();
    dependants.AllocData(n);
    for (int i = 0; i < dependants.count(); ++i) {
        DependantRecord &r = dependants.record(i);
        DependantRecord::setName(r.firstName, QString("Enfant %1").arg(i + 1));
        DependantRecord::setName(r.lastName, "Tremblay");
        r.birthDate = QDate(2025 - i % 91, 1 + i % 12, 1 + i % 28);
        r.relationship = 1 + i % 5;
        r.infirm = i % 9 == 0 ? 1 : 0;
        r.netIncome = 100.0 * (i % 50);
    }
}

// The taxpayer's pension of 4,000 (T4A box 16) and both halves of the election to split it,
// the taxpayer transferring at most half: the pension search the optimiser makes of every couple.
void electPensionSplit(FamilyTaxData &family)
{
    auto *pension =
        static_cast<TaxData_Slip_T4A *>(family.taxpayer()->addSlip(SlipType::T4A, 0, 0)->data);
    pension->box16 = 4000.0;
    IndividualTaxData *persons[] = {family.taxpayer(), family.spouse()};
    for (int p = 0; p < 2; ++p) {
        auto *election =
            static_cast<TaxData_T1032_New *>(persons[p]->getForm(FormType::T1032, 0, true));
        election->transferer = p;
        election->amount = 2000.0;
        election->electedAmount = 0.0;
    }
    family.Recalculate(-1, nullptr);
}

} // namespace

class BenchScaling : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void save_data() { sizes(); }
    void save();
    void load_data() { sizes(); }
    void load();
    void copy_data() { sizes(); }
    void copy();
    void recalculation_data() { sizes(); }
    void recalculation();
    void keystroke_data() { sizes(); }
    void keystroke();
    void openEditor_data() { sizes(); }
    void openEditor();
    void returnXml_data() { sizes(); }
    void returnXml();
    void optimiser_data() { sizes(); }
    void optimiser();
    void cleanupTestCase();

private:
    void sizes();
    // The row's size, fetched by every measuring function first.
    void fetchSize();
    const Size &size() const { return kSizes[m_index]; }
    // A new return of the current size, loaded and recalculated like an opened one.
    FamilyTaxData *newFamily() const;
    // The return of the current size, built once and kept.
    FamilyTaxData &family();
    QString path() const;
    // The saved file of the current size and its bytes, saved first when no case has saved it
    // yet, so that a case reading the file also runs alone; empty when the save failed.
    const QByteArray &savedBytes();
    PassTimes &times(Measure measure) { return m_times[size().name][measure]; }
    // The stretch of the pass of a measure: the body of every pass makes one around what it
    // measures.
    MeasuredStretch stretch(Measure measure)
    {
        return MeasuredStretch(times(measure),
                               m_counted == measure ? countLabel(size(), measure) : QByteArray());
    }
    // Runs the passes of a measure: QBENCHMARK's, one pass when quick, and in the counting run
    // one pass to warm up and one counted.
    template <typename Pass> void passes(Measure measure, Pass pass);
    void printTables() const;

    std::unique_ptr<EditorFixture> m_fixture;
    std::map<QString, std::unique_ptr<FamilyTaxData>> m_families;
    // The return of each size with the pension election, for the optimiser.
    std::map<QString, std::unique_ptr<FamilyTaxData>> m_electing;
    // The optimiser's recalculated trials in one run, by size.
    std::map<QString, int> m_trials;
    std::map<QString, QByteArray> m_bytes;
    std::map<QString, std::array<PassTimes, kMeasures>> m_times;
    QMap<QString, qint64> m_counts;
    int m_index = 0;
    int m_amount = 50000;
    const bool m_quick = isQuickRun();
    const bool m_counting = InstructionCount::isCountingRun();
    int m_counted = kMeasures;
};

void BenchScaling::sizes()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kSizes)); ++i) {
        // Quick: the first size of each series, enough to reach every path.
        if (!m_quick || i == 0 || kSizes[i].series != kSizes[i - 1].series)
            QTest::newRow(kSizes[i].name) << i;
    }
}

void BenchScaling::fetchSize()
{
    QFETCH(int, index);
    m_index = index;
}

template <typename Pass> void BenchScaling::passes(Measure measure, Pass pass)
{
    if (m_counting) {
        pass();
        m_counted = measure;
        if (!QTest::currentTestFailed())
            pass();
        m_counted = kMeasures;
        return;
    }
    if (m_quick) {
        pass();
        return;
    }
    QBENCHMARK
    {
        pass();
        if (QTest::currentTestFailed())
            return;
    }
}

FamilyTaxData *BenchScaling::newFamily() const
{
    FamilyTaxData *family = EditorFixture::coupledReturn(size().slipsEach, size().statementsEach);
    family->taxpayer()->m_password.clear();
    if (size().dependants > 0) {
        fillDependants(*family, size().dependants);
        family->Recalculate(-1, nullptr);
    }
    return family;
}

FamilyTaxData &BenchScaling::family()
{
    std::unique_ptr<FamilyTaxData> &kept = m_families[size().name];
    if (!kept)
        kept.reset(newFamily());
    return *kept;
}

QString BenchScaling::path() const
{
    return m_fixture->dir() + "/" + QString::number(m_index) + ".r25";
}

const QByteArray &BenchScaling::savedBytes()
{
    QByteArray &bytes = m_bytes[size().name];
    if (bytes.isEmpty() && saveReturnFile(family(), path(), kEdition) == 0) {
        QFile file(path());
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    return bytes;
}

void BenchScaling::initTestCase()
{
    Q_INIT_RESOURCE(net);
    m_fixture = std::make_unique<EditorFixture>();
    // Saves write the barcode archives as the program's do.
    installBarcodeArchiveSource();
    MainWindow *w = m_fixture->window();
    w->resize(1270, 673);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

void BenchScaling::save()
{
    fetchSize();
    FamilyTaxData &f = family();
    QVERIFY(!savedBytes().isEmpty());
    passes(Save, [&] {
        const MeasuredStretch measured = stretch(Save);
        QCOMPARE(saveReturnFile(f, path(), kEdition), 0);
    });
    if (m_counting)
        return;
    // The floor: a plain durable write of the same bytes, as many times.
    const QByteArray &bytes = savedBytes();
    for (int round = 0; round < int(times(Save).passes); ++round) {
        PassTimer timer(times(DurableWrite));
        QVERIFY(durableWrite(path() + ".copy", bytes));
    }
}

void BenchScaling::load()
{
    fetchSize();
    const QByteArray &bytes = savedBytes();
    QVERIFY(!bytes.isEmpty());
    passes(Load, [&] {
        int result = -99;
        std::unique_ptr<FamilyTaxData> loaded;
        {
            // The load alone: freeing the return afterwards is no part of opening it.
            const MeasuredStretch measured = stretch(Load);
            loaded = loadReturnFile(path(), &result, kEdition);
        }
        QCOMPARE(result, 0);
    });
    if (m_counting)
        return;
    // The floor: a plain read of the same bytes.
    for (int round = 0; round < int(times(Load).passes) * 10; ++round) {
        PassTimer timer(times(PlainRead));
        QCOMPARE(plainRead(path(), bytes.size()), qint64(bytes.size()));
    }
}

void BenchScaling::copy()
{
    fetchSize();
    FamilyTaxData &f = family();
    passes(Copy, [&] {
        FamilyTaxData copy(0);
        {
            // The copy alone, as the editor's snapshot makes it; freeing it is no part of it.
            const MeasuredStretch measured = stretch(Copy);
            copy = f;
        }
        QVERIFY(copy.isEqual(f));
        copy.freeAllData();
    });
}

void BenchScaling::recalculation()
{
    fetchSize();
    FamilyTaxData &f = family();
    passes(Recalculation, [&] {
        const MeasuredStretch measured = stretch(Recalculation);
        f.Recalculate(-1, nullptr);
    });
}

void BenchScaling::keystroke()
{
    fetchSize();
    MainWindow *w = m_fixture->window();
    FamilyTaxData *opened = newFamily();
    w->addReturnPage(nullptr, opened);
    Form_Return *editor = w->shownEditor();
    QVERIFY(editor);
    for (TaxDataEntryStru *e : opened->getCurrentPersonData()->m_slipList) {
        if (e->type == SlipType::T4) {
            editor->folderView()->selectEntry(FolderView::KindSlip, e->id);
            break;
        }
    }
    QVERIFY(boundWidget(editor, "box14"));
    auto *line = editor->findChild<QLabel *>("lblResultLine1");
    QVERIFY(line);
    passes(Keystroke, [&] {
        const MeasuredStretch measured = stretch(Keystroke);
        line->clear();
        // A new amount each time, so every Tab stores a change and recalculates.
        typeInto(editor, "box14", QString::number(++m_amount));
        if (line->text().isEmpty())
            QFAIL("the result line was not refreshed");
    });
    w->actionCloseReturn();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BenchScaling::openEditor()
{
    fetchSize();
    QVERIFY(!savedBytes().isEmpty());
    MainWindow *w = m_fixture->window();
    QCOMPARE(w->openReturnCount(), 0);
    passes(EditorOpen, [&] {
        {
            // From the command to the painted T1 page, what the person waits for; closing
            // the return again is no part of it.
            const MeasuredStretch measured = stretch(EditorOpen);
            if (!openUntilPainted(w, path()))
                QFAIL("no T1 page");
        }
        w->actionCloseReturn();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
}

void BenchScaling::returnXml()
{
    fetchSize();
    FamilyTaxData &f = family();
    QString xml;
    ReturnFilingWriter(f).generateReturnXml(xml, Edition::NetFile);
    QVERIFY(xml.contains("<t1:"));
    passes(ReturnXml, [&] {
        const MeasuredStretch measured = stretch(ReturnXml);
        xml.clear();
        ReturnFilingWriter(f).generateReturnXml(xml, Edition::NetFile);
    });
}

void BenchScaling::optimiser()
{
    fetchSize();
    std::unique_ptr<FamilyTaxData> &electing = m_electing[size().name];
    if (!electing) {
        electing.reset(new FamilyTaxData(0));
        *electing = family();
        electPensionSplit(*electing);
    }
    FamilyTaxData &f = *electing;
    // No donations: their search runs only while the claimant has credits left to use, which
    // the larger couples of a series have and the smaller may not (bench_optimiser divides
    // them). Every size makes the pension search alone, so a size's cost is its trials'.
    DataShareAmtDlg amounts;
    amounts.fld_BankInterest_3 = 1200;
    int trials = 0;
    int runs = 0;
    passes(Optimiser, [&] {
        FamilyTaxData copy(0);
        copy = f;
        {
            const MeasuredStretch measured = stretch(Optimiser);
            copy.ShareAmountsBetweenSpouses(amounts, &trials);
        }
        copy.freeAllData();
        ++runs;
    });
    // Every couple elects to split a pension: each run searches it.
    m_trials[size().name] = runs ? trials / runs : 0;
    qInfo("recalculated trials per run: %d", m_trials[size().name]);
    QVERIFY2(m_trials[size().name] > 0, "the optimiser made no trial");
}

void BenchScaling::cleanupTestCase()
{
    for (auto &kept : m_electing)
        kept.second->freeAllData();
    m_electing.clear();
    m_families.clear();
    m_fixture.reset();
    if (m_counting)
        return;
    QString why;
    if (qEnvironmentVariable("QV_BENCH_COUNT") != QLatin1String("0")) {
        // Quick: one stretch counted, enough to see the counting work; each stretch costs the
        // counting run seconds.
        const QStringList functions =
            m_quick ? QStringList{QStringLiteral("recalculation:") + kSizes[0].name}
                    : QStringList();
        m_counts = InstructionCount::countedRun(functions, &why);
    } else {
        why = QStringLiteral("QV_BENCH_COUNT=0");
    }
    if (m_counts.isEmpty()) {
        qInfo("no instruction counts (%s): times alone", qPrintable(why));
        // The tests ask for the counts where valgrind is installed, so that the counting
        // run cannot stop working unseen.
        if (qEnvironmentVariable("QV_BENCH_REQUIRE_COUNTS") == QLatin1String("1"))
            QFAIL(qPrintable("the counting run gave no instruction counts: " + why));
    }
    printTables();
}

void BenchScaling::printTables() const
{
    auto ms = [](double value) { return QString::number(value, 'f', value < 10 ? 3 : 1); };
    auto count = [this](const Size &s, int m) -> qint64 {
        return isCounted(m) ? m_counts.value(QString(countLabel(s, m)), 0) : 0;
    };
    auto ratio = [](double after, double before, int decimals) {
        return before > 0 && after > 0 ? "x" + QString::number(after / before, 'f', decimals)
                                       : QString("-");
    };

    QStringList header{"return"};
    for (const char *name : kMeasureNames)
        header << QString::fromLatin1(name) + " ms";
    header << "save/durable write"
           << "load/plain read";
    qInfo("times, the median of the passes after the first: %s", qPrintable(header.join(" | ")));
    for (const Size &s : kSizes) {
        const auto found = m_times.find(s.name);
        if (found == m_times.end())
            continue;
        const auto &t = found->second;
        QStringList row{s.name};
        for (const PassTimes &measure : t)
            row << ms(measure.steadyMs());
        row << ratio(t[Save].steadyMs(), t[DurableWrite].steadyMs(), 2)
            << ratio(t[Load].steadyMs(), t[PlainRead].steadyMs(), 1);
        qInfo("%s", qPrintable(row.join(" | ")));
    }

    if (!m_counts.isEmpty()) {
        QStringList counted{"return"};
        for (int m = 0; m < kMeasures; ++m) {
            if (isCounted(m))
                counted << QString::fromLatin1(kMeasureNames[m]) + " instructions";
        }
        qInfo("instructions of one pass, counted by callgrind: %s",
              qPrintable(counted.join(" | ")));
        for (const Size &s : kSizes) {
            if (m_times.find(s.name) == m_times.end())
                continue;
            QStringList row{s.name};
            for (int m = 0; m < kMeasures; ++m) {
                if (isCounted(m))
                    row << (count(s, m) ? QString::number(count(s, m)) : QString("-"));
            }
            qInfo("%s", qPrintable(row.join(" | ")));
        }
    }

    // Growth from one size to the next of the same series, beside the growth of the size: the
    // time's, then the instructions' where counted.
    const auto trialsOf = [this](const Size &s) {
        const auto found = m_trials.find(s.name);
        return found == m_trials.end() ? 0 : found->second;
    };
    qInfo("growth between sizes (cost ratio, time / instructions; the size grows by the factor "
          "in brackets)");
    double largest = 0;
    QString largestAt;
    for (size_t i = 1; i < std::size(kSizes); ++i) {
        const Size &from = kSizes[i - 1];
        const Size &to = kSizes[i];
        const auto a = m_times.find(from.name);
        const auto b = m_times.find(to.name);
        if (from.series != to.series || a == m_times.end() || b == m_times.end())
            continue;
        const double grows = double(to.grown()) / from.grown();
        QStringList row{QString("%1 -> %2 (x%3)").arg(from.name, to.name).arg(grows)};
        for (int m = 0; m < kMeasures; ++m) {
            QString cell = QString("%1 %2")
                               .arg(kMeasureNames[m])
                               .arg(ratio(b->second[size_t(m)].steadyMs(),
                                          a->second[size_t(m)].steadyMs(), 1));
            if (count(from, m) > 0 && count(to, m) > 0) {
                double growth = double(count(to, m)) / double(count(from, m));
                // The optimiser's work is its trials, whose number follows the shape of the
                // couple's balance, not its size: its growth is that of one trial.
                if (m == Optimiser && trialsOf(from) > 0 && trialsOf(to) > 0) {
                    growth *= double(trialsOf(from)) / trialsOf(to);
                    cell += QString(" (per trial x%1)").arg(growth, 0, 'f', 2);
                }
                cell += " / " + ratio(double(count(to, m)), double(count(from, m)), 2);
                if (grows == 8 && growth > largest) {
                    largest = growth;
                    largestAt = QString("%1, %2 -> %3").arg(kMeasureNames[m], from.name, to.name);
                }
            }
            row << cell;
        }
        qInfo("%s", qPrintable(row.join(" | ")));
    }
    if (largest > 0)
        qInfo("largest growth in instructions at 8 times the size: x%.2f (%s)", largest,
              qPrintable(largestAt));

    // The optimiser by trial: a run's cost is its trials' (each a recalculation of the couple),
    // so its growth is the trials' growth times the growth of one trial.
    qInfo("optimiser: return | trials per run | instructions per trial");
    for (const Size &s : kSizes) {
        const int trials = trialsOf(s);
        if (m_times.find(s.name) == m_times.end() || trials == 0)
            continue;
        const qint64 counted = count(s, Optimiser);
        qInfo("%s | %d | %s", s.name, trials,
              counted ? qPrintable(QString::number(counted / trials)) : "-");
    }
    for (size_t i = 1; i < std::size(kSizes); ++i) {
        const Size &from = kSizes[i - 1];
        const Size &to = kSizes[i];
        if (from.series != to.series || trialsOf(from) == 0 || trialsOf(to) == 0)
            continue;
        const double perTrialFrom = double(count(from, Optimiser)) / trialsOf(from);
        const double perTrialTo = double(count(to, Optimiser)) / trialsOf(to);
        qInfo("optimiser %s -> %s (x%g): trials %s, instructions per trial %s", from.name, to.name,
              double(to.grown()) / from.grown(), qPrintable(ratio(trialsOf(to), trialsOf(from), 2)),
              qPrintable(ratio(perTrialTo, perTrialFrom, 2)));
    }
}

QV_TEST_MAIN(BenchScaling)
#include "bench_Scaling.moc"
