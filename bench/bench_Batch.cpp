// The batch result mode over 1,000 single returns of the thirteen provinces (in turn, AB to
// YT): how many times a province plug-in is loaded, how many times a plug-in file is opened to
// be checked, and how many returns a second it reads, recalculates and summarises. The returns are
// written by a child process, so that this one opens no plug-in before the batch does; the first
// pass is the cold one, the later passes read with the plug-ins of the first.
//
// QV_BENCH_QUICK=1 reads thirteen returns, one of each province, in one pass.
// QV_BENCH_BATCH_FOLDER names a folder to keep the returns, their list and the result file
// "taxresult.txt" in (made once, then read again), to set the results of two builds side by
// side; by default they go to the run's temporary folder.
#include <QtTest>

#include "BenchSupport.h"
#include "CalcFixture.h"
#include "SlipFixtures.h"
#include "TestEnvironment.h"
#include "TestMain.h"
#include "app/TabWndApp.h"
#include "entry/BatchMode.h"
#include "marrow/TypeCodes.h"
#include "model/FamilyTaxData.h"
#include "model/IndividualTaxData.h"
#include "model/ReturnFile.h"
#include "model/TaxDataEntryStru.h"

#include <QDir>
#include <QProcess>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <vector>

namespace {

std::atomic<int> s_pluginOpenCalls{0};
std::atomic<int> s_pluginOpens{0};
std::atomic<int> s_pluginFileOpens{0};

// A province plug-in, or the private copy of one that the program loads in its place.
bool isPlugin(const char *file)
{
    return file && (std::strstr(file, "qvprov_") || std::strncmp(file, "/proc/self/fd/", 14) == 0);
}

using OpenFunction = int (*)(const char *, int, ...);

// Calls the C library's own open of the name, counting the opens of a plug-in's file.
int countedOpen(const char *name, const char *file, int flags, va_list args)
{
    const auto next = reinterpret_cast<OpenFunction>(dlsym(RTLD_NEXT, name));
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(args, int)) : 0;
    if (file && std::strstr(file, "qvprov_"))
        ++s_pluginFileOpens;
    return next(file, flags, mode);
}

// The variable that makes this program the writer of the returns: the folder and the count.
const char kWriteReturns[] = "QV_BENCH_BATCH_WRITE";

QString listName(int count)
{
    return QStringLiteral("list-%1.txt").arg(count);
}

QString returnName(int index)
{
    return QStringLiteral("return-%1.r25").arg(index, 4, 10, QLatin1Char('0'));
}

// A single person of the province (1 to 13 in turn) with a T4 whose income and tax deducted
// vary from return to return, and a T5 of dividends in every fourth return.
bool writeReturn(const QString &path, int index)
{
    FamilyTaxData family(0);
    IndividualTaxData &person = *family.taxpayer();
    const int province = 1 + index % ProvinceCode::LAST;
    CalcFixture::setUpPerson(person, province, "Louise", "046454286",
                             QDate(1950 + index % 50, 1 + index % 12, 1 + index % 28),
                             MaritalStatus::Single);
    const double income = 15000 + (index * 7919) % 160000;
    std::vector<std::pair<int, FieldValues>> slips = {
        {SlipType::T4, {{"box14", income}, {"box22", std::round(income * 0.17)}}}};
    if (index % 4 == 3)
        slips.push_back({SlipType::T5, {{"box25", 1000.0 + index}, {"box11", 500.0 + index}}});
    for (const auto &slip : slips) {
        TaxDataEntryStru *entry = person.addSlip(slip.first, 0, 0);
        if (!entry)
            return false;
        entry->data->copyValuesFrom(*makeSlip(slip.first, slip.second));
    }
    return saveReturnFile(family, path, AppEdition) == 0;
}

// The child's work: count returns and their list in the folder, the list last.
int writeReturns(const QString &folder, int count)
{
    QByteArray list;
    for (int i = 0; i < count; ++i) {
        if (!writeReturn(folder + '/' + returnName(i), i))
            return 1;
        list += returnName(i).toUtf8() + '\n';
    }
    QFile file(folder + '/' + listName(count));
    return file.open(QIODevice::WriteOnly) && file.write(list) == list.size() ? 0 : 1;
}

} // namespace

// Counts the calls that open a province plug-in, whichever library makes them (QLibrary in Qt
// Core does), and those of them that opened it; Qt Core first asks for the plug-in in a
// subfolder for the processor's own build ("haswell"), which fails where there is none.
extern "C" void *dlopen(const char *file, int mode)
{
    using Open = void *(*)(const char *, int);
    static const auto next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "dlopen"));
    void *handle = next(file, mode);
    if (isPlugin(file)) {
        ++s_pluginOpenCalls;
        if (handle)
            ++s_pluginOpens;
    }
    return handle;
}

// The plug-in check opens the file it reads (the loader opens files through calls of its own).
extern "C" int open(const char *file, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const int descriptor = countedOpen("open", file, flags, args);
    va_end(args);
    return descriptor;
}

extern "C" int open64(const char *file, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const int descriptor = countedOpen("open64", file, flags, args);
    va_end(args);
    return descriptor;
}

class BenchBatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void batch();

private:
    int m_count = 0;
    QString m_folder;
};

void BenchBatch::initTestCase()
{
    QCOMPARE(appInstance()->startUp(), StartUpResult::Done);
    m_count = isQuickRun() ? ProvinceCode::LAST : 1000;
    m_folder = qEnvironmentVariable("QV_BENCH_BATCH_FOLDER",
                                    testEnvironment().root() + QStringLiteral("/batch"));
    QVERIFY(QDir().mkpath(m_folder));
    if (!QFile::exists(m_folder + '/' + listName(m_count))) {
        QProcess writer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kWriteReturns, QStringLiteral("%1:%2").arg(m_count).arg(m_folder));
        writer.setProcessEnvironment(environment);
        writer.setProcessChannelMode(QProcess::ForwardedChannels);
        writer.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(writer.waitForFinished(600000));
        QCOMPARE(writer.exitCode(), 0);
    }
    QCOMPARE(s_pluginOpenCalls.load(), 0);
    QCOMPARE(s_pluginFileOpens.load(), 0);
}

void BenchBatch::batch()
{
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_folder));
    std::vector<double> perSecond;
    std::vector<int> opens;
    std::vector<int> fileOpens;
    for (int pass = 0, passes = isQuickRun() ? 1 : 4; pass < passes; ++pass) {
        const int before = s_pluginOpens.load();
        const int callsBefore = s_pluginOpenCalls.load();
        const int fileOpensBefore = s_pluginFileOpens.load();
        QElapsedTimer timer;
        timer.start();
        runBatch(m_folder + '/', m_folder + '/' + listName(m_count));
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        opens.push_back(s_pluginOpens.load() - before);
        fileOpens.push_back(s_pluginFileOpens.load() - fileOpensBefore);
        perSecond.push_back(m_count / seconds);
        qInfo("pass %d: %d returns in %.3f s, %.0f returns a second; %d plug-in opens (dlopen "
              "calls: %d), %d plug-in files opened to be checked",
              pass + 1, m_count, seconds, perSecond.back(), opens.back(),
              s_pluginOpenCalls.load() - callsBefore, fileOpens.back());
    }
    QDir::setCurrent(previous);
    if (perSecond.size() > 1) {
        std::vector<double> later(perSecond.begin() + 1, perSecond.end());
        std::sort(later.begin(), later.end());
        qInfo("later passes: the median %.0f returns a second", later[later.size() / 2]);
    }

    // Every return gave its figures, and each province's plug-in was loaded and its file checked
    // at most once.
    QFile result(m_folder + "/taxresult.txt");
    QVERIFY(result.open(QIODevice::ReadOnly));
    const QByteArray text = result.readAll();
    QCOMPARE(text.count("[Total Income]="), m_count);
    QVERIFY2(opens.front() <= ProvinceCode::LAST,
             qPrintable(QStringLiteral("%1 plug-in opens").arg(opens.front())));
    QVERIFY2(fileOpens.front() <= ProvinceCode::LAST,
             qPrintable(QStringLiteral("%1 plug-in files opened").arg(fileOpens.front())));
    for (size_t pass = 1; pass < opens.size(); ++pass) {
        QCOMPARE(opens[pass], 0);
        QCOMPARE(fileOpens[pass], 0);
    }
}

int main(int argc, char **argv)
{
    return qvTestMain(argc, argv, [](int ac, char **av) {
        const QString writing = qEnvironmentVariable(kWriteReturns);
        if (!writing.isEmpty())
            return writeReturns(writing.section(':', 1), writing.section(':', 0, 0).toInt());
        BenchBatch bench;
        return QTest::qExec(&bench, ac, av);
    });
}

#include "bench_Batch.moc"
