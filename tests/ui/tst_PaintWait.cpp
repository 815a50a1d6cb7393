// The wait for a widget's paint that the page walks and the benchmarks use: it sees the paint of
// every shape of widget a page is shown in, with nothing pending before it asks, and it ends at
// its time-out when nothing can paint.
#include "PaintWait.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// A frameless scroll area over a page of `rows` labels, resized with the area, as the editor
// shows a form's page in a tab.
QScrollArea *pageArea(QWidget *parent, int rows)
{
    auto *area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    for (int i = 0; i < rows; ++i)
        column->addWidget(new QLabel(QStringLiteral("Line %1").arg(i + 1)));
    area->setWidget(page);
    return area;
}

// Two panes, each painting its own background, side by side over the whole of their holder.
QWidget *twoPanes(QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int i = 0; i < 2; ++i) {
        auto *pane = new QLabel(QStringLiteral("Pane %1").arg(i + 1));
        pane->setAutoFillBackground(true);
        row->addWidget(pane);
    }
    return holder;
}

} // namespace

class TestPaintWait : public QObject
{
    Q_OBJECT
private slots:
    void seesThePaint_data();
    void seesThePaint();
    void layoutPostedBeforeIsDone();
    void hiddenWidgetEndsAtTheTimeOut();
};

void TestPaintWait::seesThePaint_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("scroll area, page fits") << "area" << false;
    QTest::newRow("scroll area, page scrolls") << "area" << true;
    QTest::newRow("viewport, page fits") << "viewport" << false;
    QTest::newRow("page in its area") << "page" << false;
    QTest::newRow("two opaque panes") << "panes" << false;
}

void TestPaintWait::seesThePaint()
{
    QFETCH(QString, shape);
    QFETCH(bool, scrolls);
    QWidget window;
    window.resize(400, 300);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget *watched = nullptr;
    if (shape == "panes") {
        watched = twoPanes(&window);
        layout->addWidget(watched);
    } else {
        QScrollArea *area = pageArea(&window, scrolls ? 60 : 3);
        layout->addWidget(area);
        watched = shape == "area" ? area : shape == "viewport" ? area->viewport() : area->widget();
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The first paints are over: the wait must ask for the one it waits for.
    QVERIFY(waitForPaint(&window, 5000));
    QCoreApplication::processEvents();
    if (auto *area = qobject_cast<QScrollArea *>(layout->itemAt(0)->widget()))
        QCOMPARE(area->verticalScrollBar()->isVisible(), scrolls);
    QVERIFY(waitForPaint(watched, 5000));
    // And again, with nothing changed in between.
    QVERIFY(waitForPaint(watched, 5000));
}

void TestPaintWait::layoutPostedBeforeIsDone()
{
    QWidget window;
    window.resize(400, 300);
    auto *layout = new QVBoxLayout(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *label = new QLabel(QStringLiteral("A line added to the shown window"));
    layout->addWidget(label);
    QVERIFY(waitForPaint(&window, 5000));
    QVERIFY(label->isVisible());
    QCOMPARE(label->geometry(), layout->itemAt(0)->geometry());
    QVERIFY(label->width() >= label->sizeHint().width());
}

void TestPaintWait::hiddenWidgetEndsAtTheTimeOut()
{
    QWidget window;
    window.resize(400, 300);
    auto *hidden = new QLabel(QStringLiteral("Hidden"), &window);
    hidden->hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Ended by its time-out, not by some later event of the application: well before the
    // bound below, which no wait of 200 ms comes near.
    QElapsedTimer waited;
    waited.start();
    QVERIFY(!waitForPaint(hidden, 200));
    QVERIFY2(waited.elapsed() < 5000, qPrintable(QString::number(waited.elapsed())));
    QVERIFY(!waitForPaint(nullptr, 200));
}

QV_TEST_MAIN(TestPaintWait)
#include "tst_PaintWait.moc"
