// The installed program: `cmake --install` of this build into a temporary prefix gives a
// program that starts from the prefix's bin folder, finds its plug-ins there and works out the
// committed fixture returns in batch mode as the build's own program does; the launcher entry
// names the installed program.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "TestEnvironment.h"
#include "TestMain.h"

namespace {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a command to its end; its output on failure.
QString run(QProcess &process, const QString &program, const QStringList &arguments)
{
    process.start(program, arguments);
    if (!process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished(10000);
        return program + " did not end";
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + " failed: " + QString::fromLocal8Bit(process.readAllStandardError());
    return QString();
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void installedProgramWorksOutTheFixtures();
};

void TestInstall::installedProgramWorksOutTheFixtures()
{
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    QProcess install;
    const QString installError =
        run(install, QStringLiteral(QV_CMAKE_COMMAND),
            {"--install", QStringLiteral(QV_BINARY_DIR), "--prefix", prefix.path()});
    QVERIFY2(installError.isEmpty(), qPrintable(installError));

    const QString bin = prefix.path() + "/bin/";
    for (const char *file : {"quorvandelle", "libqv_forms.so", "libqvprov_on.so", "libqvprov_qc.so",
                             "libqvprov_yt.so", "mr.jar"})
        QVERIFY2(QFileInfo(bin + QLatin1String(file)).isFile(), file);
    QVERIFY(QFileInfo(prefix.path() + "/help/qrvn_start.html").isFile());
    // The tests' own plug-ins stay in the build.
    QCOMPARE(QDir(bin).entryList({"libqvtest*"}, QDir::Files), QStringList());

    const QByteArray entry = readBytes(prefix.path() + "/share/applications/quorvandelle.desktop");
    QVERIFY2(entry.contains("\nExec=\"" + bin.toUtf8() + "quorvandelle\"\n"), entry.constData());
    QVERIFY(entry.contains("\nIcon=quorvandelle\n"));
    QVERIFY(QFileInfo(prefix.path() + "/share/icons/hicolor/32x32/apps/quorvandelle.png").isFile());

    // The installed program, away from the build: a work folder and data folders of its own.
    TestEnvironment env;
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString fixtures = QStringLiteral(QV_SOURCE_DIR "/tests/fixtures/returns/");
    QProcess program;
    QProcessEnvironment variables = env.processEnvironment();
    variables.insert("QT_QPA_PLATFORM", "offscreen");
    variables.remove("LD_LIBRARY_PATH");
    program.setProcessEnvironment(variables);
    program.setWorkingDirectory(work.path());
    const QString programError =
        run(program, bin + "quorvandelle", {"printresult", fixtures, fixtures + "list.txt"});
    QVERIFY2(programError.isEmpty(), qPrintable(programError));
    QCOMPARE(readBytes(work.path() + "/taxresult.txt"),
             readBytes(fixtures + "expected-taxresult.txt"));
}

QV_TEST_MAIN(TestInstall)
#include "tst_Install.moc"
