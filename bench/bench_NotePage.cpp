// The note page opened on a note at its bound, to its painted page: one unbroken word, lines of
// a typed note's length, and a single line of words; the time to the first paint is each page's
// figure. The bound is meant to be what the page shows at once (0.1 s); a run by hand fails
// where a page takes longer.
//
// QV_BENCH_QUICK=1 opens each page once at a tenth of the bound: what the tests run.
// QV_BENCH_NOTE_CHARS=n opens the pages on a note of n characters instead, judged by nothing.
#include <QtTest>

#include "BenchSupport.h"
#include "PaintWait.h"
#include "TestMain.h"
#include "marrow/TaxData_TaxNote.h"
#include "ordane/TextLoadBounds.h"
#include "pages/BaseTaxPage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <memory>

namespace {

// What a person waits for at most before a page is shown.
constexpr qint64 kShownAtOnceMs = 100;

QString noteText(const QString &shape, int length)
{
    if (shape == "word")
        return QString(length, QLatin1Char('x'));
    const QString piece = shape == "lines" ? QStringLiteral("Receipt for the dental work, 412.50\n")
                                           : QStringLiteral("receipts ");
    QString text;
    text.reserve(length + piece.size());
    while (text.size() < length)
        text += piece;
    text.truncate(length);
    return text;
}

} // namespace

class BenchNotePage : public QObject
{
    Q_OBJECT
private slots:
    void open_data();
    void open();
};

void BenchNotePage::open_data()
{
    QTest::addColumn<QString>("shape");
    QTest::newRow("one unbroken word") << "word";
    QTest::newRow("lines") << "lines";
    QTest::newRow("one line of words") << "words";
}

void BenchNotePage::open()
{
    QFETCH(QString, shape);
    const int bound = textLoadBound(kMultiLineText);
    const int chosen = qEnvironmentVariableIntValue("QV_BENCH_NOTE_CHARS");
    const int length = chosen > 0 ? chosen : isQuickRun() ? bound / 10 : bound;
    TaxData_TaxNote note;
    note.text = noteText(shape, length);
    QWidget window;
    window.resize(900, 700);
    auto *layout = new QVBoxLayout(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PassTimes times;
    QBENCHMARK
    {
        PassTimer pass(times);
        QList<BaseTaxPage *> pages;
        note.createPages(pages, &window);
        QCOMPARE(pages.size(), 1);
        BaseTaxPage *page = pages.first();
        layout->addWidget(page);
        page->syncData();
        auto *text = page->findChild<QPlainTextEdit *>("text");
        QVERIFY(text);
        page->show();
        QVERIFY2(waitForPaint(text->viewport()), "the note's text did not paint");
        QCOMPARE(text->document()->characterCount() - 1, length);
        delete page;
    }
    qInfo("%s, %d characters: %.1f ms to the painted page (steady %.1f ms)", qPrintable(shape),
          length, times.meanMs(), times.steadyMs());
    if (!isQuickRun() && chosen <= 0)
        QVERIFY2(times.steadyMs() <= kShownAtOnceMs, qPrintable(QString::number(times.steadyMs())));
}

QV_TEST_MAIN(BenchNotePage)
#include "bench_NotePage.moc"
