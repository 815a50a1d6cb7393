// The editor on a coupled return with 200 slips and 40 further forms: one keystroke (a new
// amount in T4 box 14 and Tab, to the refreshed result line), and opening the return's file
// until its T1 page has painted. A round of the open also closes the return and deletes its
// editor, as a person's close does once the close has returned to the event loop; the open alone
// (what the person waits for after choosing the file) is timed apart, as is the close.
#include <QtTest>

#include "EditorFixture.h"
#include "EditorOpen.h"
#include "ReturnFixture.h"
#include "TestMain.h"
#include "marrow/TypeCodes.h"
#include "model/FamilyTaxData.h"
#include "model/IndividualTaxData.h"
#include "model/TaxDataEntryStru.h"
#include "ui/FolderView.h"
#include "ui/Form_Return.h"
#include "ui/MainWindow.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>
#include <vector>

class BenchEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void keystroke();
    void open();

private:
    std::unique_ptr<EditorFixture> m_fixture;
    Form_Return *m_editor = nullptr;
    int m_amount = 50000;
    // Each round's open, to the painted page, and close with the editor's deletion, in ms.
    std::vector<double> m_opens;
    std::vector<double> m_closes;
};

void BenchEditor::initTestCase()
{
    m_fixture = std::make_unique<EditorFixture>();
    FamilyTaxData *family = EditorFixture::coupledReturn(100, 20);
    const int slips = family->taxpayer()->m_slipList.size() + family->spouse()->m_slipList.size();
    QCOMPARE(slips, 200);
    MainWindow *w = m_fixture->window();
    w->resize(1270, 673);
    w->show();
    w->addReturnPage(nullptr, family);
    QVERIFY(QTest::qWaitForWindowActive(w));
    m_editor = w->shownEditor();
    for (TaxDataEntryStru *e : family->getCurrentPersonData()->m_slipList) {
        if (e->type == SlipType::T4) {
            m_editor->folderView()->selectEntry(FolderView::KindSlip, e->id);
            break;
        }
    }
    QVERIFY(boundWidget(m_editor, "box14"));
}

void BenchEditor::cleanupTestCase()
{
    m_fixture.reset();
    for (std::vector<double> *times : {&m_opens, &m_closes})
        std::sort(times->begin(), times->end());
    if (m_opens.empty() || m_closes.empty())
        return;
    qInfo("open to the painted T1 page, ms min / median / max: %.1f / %.1f / %.1f over %d rounds",
          m_opens.front(), m_opens[m_opens.size() / 2], m_opens.back(), int(m_opens.size()));
    qInfo("close and the editor's deletion, ms min / median / max: %.1f / %.1f / %.1f",
          m_closes.front(), m_closes[m_closes.size() / 2], m_closes.back());
}

void BenchEditor::keystroke()
{
    auto *line = m_editor->findChild<QLabel *>("lblResultLine1");
    QBENCHMARK
    {
        line->clear();
        // A new amount each time (the function itself runs more than once), so every Tab
        // stores a change and recalculates.
        typeInto(m_editor, "box14", QString::number(++m_amount));
        if (line->text().isEmpty())
            QFAIL("the result line was not refreshed");
    }
}

void BenchEditor::open()
{
    MainWindow *w = m_fixture->window();
    const QString file = m_fixture->dir() + "/Bench_Couple.r25";
    {
        std::unique_ptr<FamilyTaxData> family(EditorFixture::coupledReturn(100, 20));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(ReturnFixture::saveToBytes(*family));
    }
    // Room for the return opened each round.
    w->actionCloseReturn();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(w->openReturnCount(), 0);
    QBENCHMARK
    {
        QElapsedTimer timer;
        timer.start();
        if (!openUntilPainted(w, file))
            QFAIL("no T1 page");
        m_opens.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.start();
        w->actionCloseReturn();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_closes.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
}

QV_TEST_MAIN(BenchEditor)
#include "bench_Editor.moc"
