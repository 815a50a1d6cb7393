// The main window: titles, the return commands' states, editions, the font size, open returns,
// the Windows menu, closing and the tree's context menus.
#include "EditorFixture.h"
#include "PluginFolder.h"
#include "ScenarioRunner.h"
#include "ScriptedPresenter.h"
#include "TestMain.h"

#include "app/TabWndApp.h"
#include "brevant/FormFactory.h"
#include "marrow/CTaxData_Form.h"
#include "marrow/FormTables.h"
#include "marrow/TaxData_T1New.h"
#include "marrow/TaxData_TaxNote.h"
#include "marrow/TypeCodes.h"
#include "model/FamilyTaxData.h"
#include "model/IndividualTaxData.h"
#include "model/ReturnFile.h"
#include "ordane/SafeFileWriter.h"
#include "ui/ActionShowReturn.h"
#include "ui/EditorRules.h"
#include "ui/Form_Return.h"
#include "ui/MainWindow.h"
#include "ui/ViewIntroduction.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSplitter>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>

namespace {

// Action names that must be disabled while the start page is shown and enabled once a return page
// is shown; titlesAndCommandStates checks every entry both ways. Slip entries such as
// actionAdd_T4A_slip are left out on purpose, because those keep their enabled state on the start
// page.
const char *const kReturnCommands[] = {
    "actionSave_Return",
    "actionClose_Return",
    "actionDe_Couple_Return_1to2",
    "actionSet_Return_for_ReFile",
    "actionAdd_T3_slip",
    "actionAdd_T4_slip",
    "actionAdd_T5_slip",
    "actionShare_Form_to_Spouse",
    "actionAdd_a_Tax_Form",
    "actionAdd_a_tax_note",
    "actionArrange_Order_of_Tax_Forms",
    "actionTax_Planning",
    "actionOptimize",
    "actionValidate_Return",
    "actionGenerate_Print_pdf_Files",
    "actionInternetFiling",
    "actionSend_Return_File_to_Quorvandelle",
};

// Returns the whole file, or an empty array when it cannot be opened. A missing file therefore
// compares equal to an empty one, so tests that compare bytes first check for existence or
// non-emptiness where that matters.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Collects the texts of the Windows menu's entries in menu order, for example {"Welcome", "Return
// 1 - Untitled (unsaved)"}. It expects the window to have a QMenu named menuWindows.
QStringList windowEntries(MainWindow *w)
{
    auto *menu = w->findChild<QMenu *>("menuWindows");
    QStringList texts;
    for (QAction *a : menu->actions())
        texts.append(a->text());
    return texts;
}

// What a saving child is told through its environment: the return file, the e-mail address it
// types, the file it makes once it is ready to save, and the file whose coming starts the save.
const char *const kRaceFile = "QV_SAVE_RACE_FILE";
const char *const kRaceEmail = "QV_SAVE_RACE_EMAIL";
// The child writes an empty file here only after it has opened the return and typed its address,
// so the parent knows both children are at the same point before it lets them save.
const char *const kRaceReady = "QV_SAVE_RACE_READY";
// The parent creates this file once both ready files exist. Each child polls for it every 100
// microseconds and then saves at once, which brings the two saves as close together as the test
// can make them.
const char *const kRaceGo = "QV_SAVE_RACE_GO";
// The runtime folder the copies share, as every process of one user does (each test process
// makes its own otherwise).
const char *const kRaceRuntime = "QV_SAVE_RACE_RUNTIME";

} // namespace

// Qt Test class: each private slot is a test, and each *_data slot fills the rows its test of the
// same name fetches. Every test works through m_fixture's window and actions, and through
// m_presenter, which records each message the window shows and answers it from a queue.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    // Builds a new fixture and presenter before each test, so no window, return or queued answer
    // is carried over. The font setting goes back to "12" and the run path to a folder inside the
    // fixture's directory. The fixture must exist before runPath is set, because the path is
    // derived from its directory.
    void init();
    // Drops the fixture and the presenter so the next test starts from new ones.
    void cleanup();

    void titlesAndCommandStates();
    void hiddenEntriesAndEditionTexts_data();
    void hiddenEntriesAndEditionTexts();
    void menusAndToolBar();
    void fontSizeSetting_data();
    void fontSizeSetting();
    void largerFontHasNoBound();
    void thirdReturnRefused();
    void windowsMenuAndClosingOneOfTwo();
    void closeEventDealsWithOneModifiedReturn();
    void quitAsksAsClosingDoes_data();
    void quitAsksAsClosingDoes();
    void saveAfterAnotherInstanceSaved_data();
    void saveAfterAnotherInstanceSaved();
    void fileOfCutTextsKeptWhole();
    void twoProcessesSavingTogether_data();
    void twoProcessesSavingTogether();
    void damagedPluginIsReportedAndOpenWorkStays_data();
    void damagedPluginIsReportedAndOpenWorkStays();
    void savingChild();
    void contextMenus_data();
    void contextMenus();
    void commandsNotInThisBuild();
    void everySlipHasItsAddCommand();
    void maximizeViewText();
    void generatePrintFilesEntry();

private:
    // Owns the window under test and the test's own directory; dir(), window() and action() all
    // come from here.
    std::unique_ptr<EditorFixture> m_fixture;
    // Holds the queued answers (queueAnswer) and the messages shown so far (shown, shownTexts)
    // until clear() empties them.
    std::unique_ptr<ScriptedPresenter> m_presenter;
};

void TestMainWindow::init()
{
    m_fixture = std::make_unique<EditorFixture>();
    m_presenter = std::make_unique<ScriptedPresenter>();
    appInstance()->config.FontSize = "12";
    appInstance()->runPath = m_fixture->dir() + "/run";
}

void TestMainWindow::cleanup()
{
    m_fixture.reset();
    m_presenter.reset();
}

void TestMainWindow::titlesAndCommandStates()
{
    // Start page: the title carries no return name, the status label is empty, and every return
    // command is disabled.
    MainWindow *w = m_fixture->window();
    QCOMPARE(w->windowTitle(), QString("%1 - Release date: 2026-03-03").arg(appTitle));
    QCOMPARE(w->statusTextLabel()->text(), QString());
    for (const char *name : kReturnCommands)
        QVERIFY2(!m_fixture->action(name)->isEnabled(), name);
    // The other entries keep their state: on the start page they do nothing.
    QVERIFY(m_fixture->action("actionAdd_T4A_slip")->isEnabled());
    QVERIFY(m_fixture->action("actionRemove_Selected_Slip")->isEnabled());
    // Triggering an enabled slip command with no return open must show no message at all.
    m_fixture->action("actionAdd_T4A_slip")->trigger();
    QCOMPARE(m_presenter->shownTexts(), QStringList());

    FamilyTaxData *family = EditorFixture::singleReturn();
    // Opening a return page returns 0 here. The page becomes the shown one: the title names the
    // unsaved return, the status label shows the taxpayer's income summary, and the Windows menu
    // gains "Return 1".
    QCOMPARE(w->addReturnPage(nullptr, family), 0);
    QCOMPARE(w->windowTitle(), QString("%1 - Untitled (unsaved)").arg(appTitle));
    for (const char *name : kReturnCommands)
        QVERIFY2(m_fixture->action(name)->isEnabled(), name);
    QCOMPARE(w->statusTextLabel()->text(), QString(family->getPersonIncomeSummary()));
    QCOMPARE(windowEntries(w), (QStringList{"Welcome", "Return 1 - Untitled (unsaved)"}));

    // Switching back to Welcome restores the start page's title and empty status and disables the
    // return commands again.
    m_fixture->action("actionWelcome")->trigger();
    QCOMPARE(w->windowTitle(), QString("%1 - Release date: 2026-03-03").arg(appTitle));
    QCOMPARE(w->statusTextLabel()->text(), QString());
    QVERIFY(!m_fixture->action("actionSave_Return")->isEnabled());
}

void TestMainWindow::hiddenEntriesAndEditionTexts_data()
{
    // Each row gives the edition in force while the window is built, the filing entry's menu and
    // tool texts, and whether the PAD entry is placed in the Filing/Print menu.
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("filingText");
    QTest::addColumn<QString>("filingIconText");
    QTest::addColumn<bool>("padInMenu");
    QTest::newRow("EFILE") << Edition::EFile << "EFile to CRA"
                           << "EFile Return" << true;
    QTest::newRow("NETFILE") << Edition::NetFile << "NetFile to CRA"
                             << "NetFile Return" << false;
}

void TestMainWindow::hiddenEntriesAndEditionTexts()
{
    QFETCH(Edition, edition);
    // AppEdition is read while the window is being built, so it is set only around the first
    // window() call and restored straight away. The later tests then see the edition they started
    // with, and the texts checked below are those of the window already built.
    const Edition saved = AppEdition;
    AppEdition = edition;
    MainWindow *w = m_fixture->window();
    AppEdition = saved;
    QTEST(m_fixture->action("actionInternetFiling")->text(), "filingText");
    QTEST(m_fixture->action("actionInternetFiling")->iconText(), "filingIconText");
    auto *filing = w->findChild<QMenu *>("menuFiling_Print");
    QTEST(filing->actions().contains(m_fixture->action("actionSubmit_PAD_Pre_authorized_Debit")),
          "padInMenu");
    const char *hidden[] = {"actionSubmit_PAD_Pre_authorized_Debit",
                            "actionSend_T183_for_E_Signature", "actionSend_RC71_for_E_Signature"};
    // Pass 0 checks the start page; pass 1 checks again with a return open. The three entries must
    // stay hidden and disabled both times, even in the edition that puts the PAD entry in the
    // menu.
    for (int shown = 0; shown < 2; ++shown) {
        if (shown == 1)
            w->addReturnPage(nullptr, EditorFixture::singleReturn());
        for (const char *name : hidden) {
            QVERIFY2(!m_fixture->action(name)->isVisible(), name);
            QVERIFY2(!m_fixture->action(name)->isEnabled(), name);
        }
    }
}

void TestMainWindow::menusAndToolBar()
{
    MainWindow *w = m_fixture->window();
    QStringList titles;
    // The menu bar's titles must keep this exact order.
    for (QAction *a : w->menuBar()->actions())
        titles.append(a->text());
    QCOMPARE(titles, (QStringList{"Start", "Slips/Notes", "Forms", "View", "Windows",
                                  "Planning/Optimize", "Filing/Print", "Help/License"}));
    auto *bar = w->findChild<QToolBar *>("toolBar");
    QStringList tools;
    // A separator is recorded as "|" and any other entry by its icon text, so the comparison below
    // checks both order and grouping. Every non-separator entry must also carry an icon.
    for (QAction *a : bar->actions()) {
        tools.append(a->isSeparator() ? QString("|") : a->iconText());
        if (!a->isSeparator())
            QVERIFY2(!a->icon().isNull(), qPrintable(a->objectName()));
    }
    // The filing button reads "NetFile Return", the text the NetFile row above expects. With the
    // generate-print setting off when the window was built, no Generate Print Files entry exists.
    QCOMPARE(tools,
             (QStringList{"&New", "&Open", "&Import", "&Find Return", "&Save", "&Close", "&Toggle",
                          "&Optimize", "|", "+&Form", "&Validate", "NetFile Return",
                          "Generate &Print", "|", "&Preference", "&About"}));
    QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QVERIFY(m_fixture->action("actionAbout_Quorvandelle"));
    QVERIFY(m_fixture->action("actionSend_Return_File_to_Quorvandelle"));
    QCOMPARE(w->generatePrintFilesAction(), nullptr);
}

void TestMainWindow::fontSizeSetting_data()
{
    // The rows pin 6 and 20 as kept. 5, 22, a non-number and an empty setting all fall back to 12.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("size");
    QTest::newRow("22") << "22" << 12;
    QTest::newRow("5") << "5" << 12;
    QTest::newRow("x") << "x" << 12;
    QTest::newRow("empty") << "" << 12;
    QTest::newRow("6") << "6" << 6;
    QTest::newRow("20") << "20" << 20;
}

void TestMainWindow::fontSizeSetting()
{
    QFETCH(QString, stored);
    QFETCH(int, size);
    // Checks the conversion both on its own and through a window fetched after the setting is
    // stored, so that loading the setting gives the same answer.
    QCOMPARE(fontSizeFromSetting(stored), size);
    appInstance()->config.FontSize = stored;
    QCOMPARE(m_fixture->window()->fontSize(), size);
}

void TestMainWindow::largerFontHasNoBound()
{
    // The range limit applies only to the stored setting. The Large and Small commands step by 2
    // without a bound: 20 + 2 = 22, then 22 - 2 - 2 = 18. Each step is written back to the setting
    // and applied to the shown editor.
    appInstance()->config.FontSize = "20";
    MainWindow *w = m_fixture->window();
    w->addReturnPage(nullptr, EditorFixture::singleReturn());
    m_fixture->action("actionLarge")->trigger();
    QCOMPARE(w->fontSize(), 22);
    QCOMPARE(QString(appInstance()->config.FontSize), QString("22"));
    QCOMPARE(w->shownEditor()->fontSize(), 22);
    m_fixture->action("actionSmall")->trigger();
    m_fixture->action("actionSmall")->trigger();
    QCOMPARE(w->fontSize(), 18);
    QCOMPARE(QString(appInstance()->config.FontSize), QString("18"));
}

void TestMainWindow::thirdReturnRefused()
{
    MainWindow *w = m_fixture->window();
    // Two returns may be open. canOpenAnotherReturn itself shows the refusal, parented to the
    // window, and only when the limit is already reached, which is why no message is shown until
    // the third call.
    QVERIFY(w->canOpenAnotherReturn());
    w->addReturnPage(nullptr, EditorFixture::singleReturn());
    QVERIFY(w->canOpenAnotherReturn());
    w->addReturnPage(nullptr, EditorFixture::singleReturn());
    QCOMPARE(m_presenter->shownTexts(), QStringList());
    Form_Return *shown = w->shownEditor();
    QVERIFY(!w->canOpenAnotherReturn());
    QCOMPARE(m_presenter->shownTexts(),
             QStringList{"Maximum number of returns are opened already. Please click 'Close' "
                         "button on top to close a return first!"});
    QCOMPARE(m_presenter->shown().first().parent, static_cast<QWidget *>(w));
    QCOMPARE(w->openReturnCount(), 2);
    // With two returns open the page stack holds five pages. The refused check must leave both the
    // stack and the shown editor as they were.
    QCOMPARE(w->pages()->count(), 5);
    QCOMPARE(w->shownEditor(), shown);
}

void TestMainWindow::windowsMenuAndClosingOneOfTwo()
{
    MainWindow *w = m_fixture->window();
    w->addReturnPage(nullptr, EditorFixture::singleReturn());
    Form_Return *first = w->shownEditor();
    w->addReturnPage(nullptr, EditorFixture::coupledReturn());
    Form_Return *second = w->shownEditor();
    QCOMPARE(windowEntries(w), (QStringList{"Welcome", "Return 1 - Untitled (unsaved)",
                                            "Return 2 - Untitled (unsaved)"}));
    // Each editor's Windows-menu action is named after its return label, and triggering it brings
    // that editor to the front.
    QCOMPARE(first->showAction()->objectName(), QString("Return 1"));

    first->showAction()->trigger();
    QCOMPARE(w->shownEditor(), first);

    // A never-saved return asks to discard it; No keeps it open.
    m_presenter->queueAnswer(QMessageBox::No);
    // Close acts on the shown editor, which is the first one after its menu entry was triggered.
    m_fixture->action("actionClose_Return")->trigger();
    QCOMPARE(m_presenter->shownTexts(),
             QStringList{"You haven't save this return file, confirm 'Yes' to discard this "
                         "return file?"});
    QCOMPARE(w->shownEditor(), first);
    QCOMPARE(w->openReturnCount(), 2);

    m_presenter->queueAnswer(QMessageBox::Yes);
    m_fixture->action("actionClose_Return")->trigger();
    // Closing the first return shows the remaining one, and the menu keeps that return's label
    // "Return 2" rather than renumbering it.
    QCOMPARE(w->openReturnCount(), 1);
    QCOMPARE(w->shownEditor(), second);
    QCOMPARE(windowEntries(w), (QStringList{"Welcome", "Return 2 - Untitled (unsaved)"}));
    QCOMPARE(w->windowTitle(), QString("%1 - Untitled (unsaved)").arg(appTitle));

    // The count also numbers the next editor: a return opened now is number 2 as well.
    w->addReturnPage(nullptr, EditorFixture::singleReturn());
    QCOMPARE(w->shownEditor()->returnLabel(), QString("Return 2"));
    // Closing the newest return brings back the return that was shown before it.
    m_presenter->queueAnswer(QMessageBox::Yes);
    m_fixture->action("actionClose_Return")->trigger();
    QCOMPARE(w->shownEditor(), second);
    m_presenter->queueAnswer(QMessageBox::Yes);
    // Closing the last return leaves no shown editor and goes back to the start page and its
    // title.
    m_fixture->action("actionClose_Return")->trigger();
    QCOMPARE(w->shownEditor(), nullptr);
    QCOMPARE(w->pages()->currentWidget(), static_cast<QWidget *>(w->startPage()));
    QCOMPARE(w->windowTitle(), QString("%1 - Release date: 2026-03-03").arg(appTitle));
}

void TestMainWindow::closeEventDealsWithOneModifiedReturn()
{
    MainWindow *w = m_fixture->window();
    w->show();
    // Two saved returns, both changed after the save.
    QList<Form_Return *> editors;
    // Each return is saved to its own file and then edited, so both are modified returns with a
    // file.
    for (const char *name : {"a.r25", "b.r25"}) {
        w->addReturnPage(nullptr, EditorFixture::singleReturn());
        Form_Return *editor = w->shownEditor();
        const QFileInfo file(m_fixture->dir() + "/" + name);
        editor->setFilePath(&file);
        QString path;
        QCOMPARE(editor->saveToFile(path, true), 0);
        changeEmail(editor, "changed@example.invalid");
        QVERIFY(editor->isModified());
        editors.append(editor);
    }
    // The Welcome page is shown, so the close below is not tied to whichever editor was on screen.
    m_fixture->action("actionWelcome")->trigger();

    const QString question = "Do you want to save changed data to return file before closing?"
                             "\n\n'Yes' to save it, 'No' to discard changes, or 'Cancel' closing";
    m_presenter->queueAnswer(QMessageBox::No);
    // Each close() handles at most one modified return and returns false whenever it handled one.
    // Here No discards a.r25 and leaves b.r25 shown. Cancel then keeps b.r25, No discards it, and
    // only the fourth close, with no return left, succeeds without asking.
    QVERIFY(!w->close());
    QCOMPARE(m_presenter->shownTexts(), QStringList{question});
    QCOMPARE(w->openReturnCount(), 1);
    QCOMPARE(w->shownEditor(), editors[1]);

    m_presenter->clear();
    m_presenter->queueAnswer(QMessageBox::Cancel);
    QVERIFY(!w->close());
    QCOMPARE(m_presenter->shownTexts(), QStringList{question});
    QCOMPARE(w->openReturnCount(), 1);

    m_presenter->clear();
    m_presenter->queueAnswer(QMessageBox::No);
    QVERIFY(!w->close());
    QCOMPARE(w->openReturnCount(), 0);

    m_presenter->clear();
    QVERIFY(w->close());
    QCOMPARE(m_presenter->shownTexts(), QStringList());
}

void TestMainWindow::quitAsksAsClosingDoes_data()
{
    // NoButton marks the row in which no question is expected, so no answer is queued. "ended"
    // means the window is hidden after Quit.
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("openAfter");
    QTest::addColumn<bool>("ended");
    QTest::newRow("changed, Cancel") << true << int(QMessageBox::Cancel) << true << 1 << false;
    QTest::newRow("changed, No") << true << int(QMessageBox::No) << true << 0 << false;
    // An unchanged return is not asked about, and the window closes with its return still counted
    // as open.
    QTest::newRow("unchanged") << false << int(QMessageBox::NoButton) << false << 1 << true;
}

void TestMainWindow::quitAsksAsClosingDoes()
{
    QFETCH(bool, changed);
    QFETCH(int, answer);
    MainWindow *w = m_fixture->window();
    w->show();
    w->addReturnPage(nullptr, EditorFixture::singleReturn());
    Form_Return *editor = w->shownEditor();
    const QFileInfo file(m_fixture->dir() + "/quit.r25");
    editor->setFilePath(&file);
    QString path;
    // The return is saved first, so that only the optional edit below decides whether Quit has
    // anything to ask about.
    QCOMPARE(editor->saveToFile(path, true), 0);
    if (changed)
        changeEmail(editor, "changed@example.invalid");
    m_presenter->clear();
    if (answer != QMessageBox::NoButton)
        m_presenter->queueAnswer(QMessageBox::StandardButton(answer));
    m_fixture->action("actionQuit")->trigger();
    const QString question = "Do you want to save changed data to return file before closing?"
                             "\n\n'Yes' to save it, 'No' to discard changes, or 'Cancel' closing";
    QFETCH(bool, asked);
    QCOMPARE(m_presenter->shownTexts(), asked ? QStringList{question} : QStringList());
    QTEST(w->openReturnCount(), "openAfter");
    // The program ends only when the window really closed; Cancel keeps it running.
    QTEST(!w->isVisible(), "ended");
    // Cancel must also leave the edit pending, not silently discard it.
    if (changed && answer == QMessageBox::Cancel)
        QVERIFY(editor->isModified());
}

void TestMainWindow::fileOfCutTextsKeptWhole()
{
    // A note longer than its page shows at once, as an earlier version saved it: the open cuts
    // it and says so; the first save over the file keeps the file whole as a copy beside it,
    // and says where; a later save keeps no further copy.
    const QString path = m_fixture->dir() + "/long.r25";
    {
        // The note is written through saveReturnFile, not through the editor, so the file can hold
        // 30000 characters.
        std::unique_ptr<FamilyTaxData> family(EditorFixture::singleReturn());
        TaxData_TaxNote *note = family->taxpayer()->getNote(7, true);
        QVERIFY(note);
        note->text = QString(30000, QLatin1Char('n'));
        QCOMPARE(saveReturnFile(*family, path, AppEdition), 0);
    }
    // The bytes as opened, to compare with the copy the first save must keep.
    const QByteArray opened = readAll(path);
    MainWindow *w = m_fixture->window();
    w->show();
    m_presenter->clear();
    w->openReturnFile(path);
    Form_Return *editor = w->shownEditor();
    QVERIFY(editor);
    // The open reports one cut text and leaves the file itself as it was.
    QCOMPARE(m_presenter->shownTexts(),
             QStringList{"Some texts in the return file are longer than their fields keep (1 of "
                         "them); each was cut to what its field keeps. Please check the names, "
                         "addresses, notes and other texts before saving. The file itself is "
                         "unchanged: a save over it first keeps it whole as a copy beside it."});
    changeEmail(editor, "mine@example.invalid");
    m_presenter->clear();
    // The first save over the file first copies it to "long (other copy).r25" beside it, byte for
    // byte as opened, and says where it went.
    QCOMPARE(w->saveReturn(editor, false), 0);
    const QString copy = m_fixture->dir() + "/long (other copy).r25";
    QCOMPARE(m_presenter->shownTexts(),
             QStringList{"The return file as it was opened, with its texts whole, was kept as " +
                         QDir::toNativeSeparators(copy) + "."});
    QCOMPARE(readAll(copy), opened);
    // A sentinel value, so the check below proves loadReturnFile really wrote its result.
    int loaded = -99;
    std::unique_ptr<FamilyTaxData> inFile = loadReturnFile(path, &loaded, AppEdition);
    QCOMPARE(loaded, 0);
    // The file written now holds the note cut from 30000 to 20000 characters, the length the
    // note's field keeps.
    QCOMPARE(inFile->taxpayer()->getNote(7, false)->text.value().size(), 20000);
    changeEmail(editor, "again@example.invalid");
    m_presenter->clear();
    // The second save shows nothing and makes no "(other copy 2)" file: the copy is kept only
    // once.
    QCOMPARE(w->saveReturn(editor, false), 0);
    QCOMPARE(m_presenter->shownTexts(), QStringList());
    QVERIFY(!QFile::exists(m_fixture->dir() + "/long (other copy 2).r25"));
}

void TestMainWindow::saveAfterAnotherInstanceSaved_data()
{
    // "filing" picks saveAfterFiling instead of saveReturn. "mineInFile" says the file ends up
    // holding this window's change, and "theirsCopied" says the other instance's file was kept as
    // a copy. There is no Cancel row after a filing, because that question offers no Cancel.
    QTest::addColumn<bool>("filing");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("mineInFile");
    QTest::addColumn<bool>("theirsCopied");
    QTest::newRow("keep mine") << false << int(QMessageBox::Yes) << true << false;
    QTest::newRow("keep theirs as a copy") << false << int(QMessageBox::No) << true << true;
    QTest::newRow("cancel") << false << int(QMessageBox::Cancel) << false << false;
    QTest::newRow("after a filing, keep mine") << true << int(QMessageBox::Yes) << true << false;
    QTest::newRow("after a filing, keep theirs as a copy")
        << true << int(QMessageBox::No) << true << true;
}

void TestMainWindow::saveAfterAnotherInstanceSaved()
{
    QFETCH(bool, filing);
    QFETCH(int, answer);
    QFETCH(bool, mineInFile);
    QFETCH(bool, theirsCopied);
    // A return saved earlier, open in this window.
    const QString path = m_fixture->dir() + "/two.r25";
    {
        std::unique_ptr<FamilyTaxData> family(EditorFixture::singleReturn());
        QCOMPARE(saveReturnFile(*family, path, AppEdition), 0);
    }
    MainWindow *w = m_fixture->window();
    w->show();
    w->openReturnFile(path);
    Form_Return *editor = w->shownEditor();
    QVERIFY(editor);
    // A second instance of the program opens the same file and saves it.
    ScenarioRunner second(testEnvironment());
    second.openAndSave(path);
    const ScenarioResult run = second.run();
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    const QByteArray theirs = readAll(path);
    QVERIFY(!theirs.isEmpty());

    // This window saves its own change: it asks first.
    changeEmail(editor, "mine@example.invalid");
    m_presenter->clear();
    m_presenter->queueAnswer(QMessageBox::StandardButton(answer));
    const int result = filing ? editor->saveAfterFiling(false) : w->saveReturn(editor, false);
    const QString copy = m_fixture->dir() + "/two (other copy).r25";
    // The question names the file and the copy path. Its Cancel choice, and the ", or " before
    // 'No', change with the filing flag.
    const QString question =
        "The return file " + QDir::toNativeSeparators(path) +
        " was changed by another window or program since this window opened or last saved "
        "it.\n\n'Yes' to keep mine: this return replaces it" +
        (filing ? ", or " : ", ") + "'No' to keep theirs as a copy, " +
        QDir::toNativeSeparators(copy) + ", and save this return" +
        (filing ? "" : ", or 'Cancel' saving");
    QCOMPARE(m_presenter->shownTexts(), QStringList{question});
    // Yes and No both save this window's return and return 0, with No first moving the other
    // instance's file to the copy. Cancel returns the SaveCancelled number, leaves the edit
    // pending and leaves their file untouched.
    QCOMPARE(result, mineInFile ? 0 : resultNumber(ReturnFileResult::SaveCancelled));
    QCOMPARE(editor->isModified(), !mineInFile);
    QCOMPARE(QFile::exists(copy), theirsCopied);
    if (theirsCopied)
        QCOMPARE(readAll(copy), theirs);
    int loaded = -99;
    std::unique_ptr<FamilyTaxData> inFile = loadReturnFile(path, &loaded, AppEdition);
    QCOMPARE(loaded, 0);
    // Reads back the T1's e-mail to tell whose change the file holds.
    const auto *t1 =
        static_cast<const TaxData_T1New *>(inFile->taxpayer()->getForm(FormType::T1, 0, false));
    QCOMPARE(QString(t1->email.value()) == "mine@example.invalid", mineInFile);
    if (!mineInFile)
        QCOMPARE(readAll(path), theirs);

    // Saved once, the window knows the file as it left it: a later save asks nothing.
    if (mineInFile) {
        m_presenter->clear();
        changeEmail(editor, "later@example.invalid");
        QCOMPARE(w->saveReturn(editor, false), 0);
        QCOMPARE(m_presenter->shownTexts(), QStringList());
    }
}

// Two copies of the program have the same return open, each types its own change, and both
// save within a millisecond or so of each other. Without one lock over the check, the write and
// the new stamp, both find the file as they opened it and both say they saved, and the file
// holds one change. With it, the later one finds the first one's file and asks (here it is
// cancelled), so no change is lost without a word. QV_SAVE_RACE_ROUNDS sets the rounds.
void TestMainWindow::twoProcessesSavingTogether_data()
{
    // The second copy opens the return by the same name, or through a link to it from another
    // folder (a return on the desktop that links to the one in the documents): one file, one
    // lock.
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("the same name") << false;
    QTest::newRow("one through a link from another folder") << true;
}

void TestMainWindow::twoProcessesSavingTogether()
{
    QFETCH(bool, throughLink);
    // The round count comes from QV_SAVE_RACE_ROUNDS when that is set, and is 8 otherwise.
    const int rounds = qEnvironmentVariableIsSet("QV_SAVE_RACE_ROUNDS")
                           ? qEnvironmentVariableIntValue("QV_SAVE_RACE_ROUNDS")
                           : 8;
    const QString path = m_fixture->dir() + "/race.r25";
    const QString link = m_fixture->dir() + "/desktop/race.r25";
    QVERIFY(QDir().mkpath(m_fixture->dir() + "/desktop"));
    // QFile::link does not replace an existing file, so any earlier link is removed first.
    QFile::remove(link);
    QVERIFY(QFile::link(path, link));
    const QString cancelled = QString::number(resultNumber(ReturnFileResult::SaveCancelled));
    for (int round = 0; round < rounds; ++round) {
        {
            // Each round starts from a freshly written file, so both children open the same
            // content.
            std::unique_ptr<FamilyTaxData> family(EditorFixture::singleReturn());
            QCOMPARE(saveReturnFile(*family, path, AppEdition), 0);
        }
        const QString go = m_fixture->dir() + QString("/go-%1").arg(round);
        QProcess children[2];
        QString ready[2];
        for (int c = 0; c < 2; ++c) {
            ready[c] = m_fixture->dir() + QString("/ready-%1-%2").arg(round).arg(c);
            QProcessEnvironment env = testEnvironment().processEnvironment();
            // In the link row only the second child opens the file through the desktop link. Each
            // child gets its own address and ready file, plus the shared runtime folder and the
            // round's go file.
            env.insert(kRaceFile, throughLink && c == 1 ? link : path);
            env.insert(kRaceEmail, QString("child%1@example.invalid").arg(c));
            env.insert(kRaceReady, ready[c]);
            env.insert(kRaceRuntime, testEnvironment().runtimeDir());
            env.insert(kRaceGo, go);
            children[c].setProcessEnvironment(env);
            children[c].setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // Each child is this test program run with only the savingChild test, which prints its
            // outcome line on standard output.
            children[c].start(QCoreApplication::applicationFilePath(), {"savingChild", "-silent"});
        }
        // Waits up to 60 seconds for both children to be ready before creating the go file that
        // releases them together.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ready[0]) && QFile::exists(ready[1]), 60000);
        QVERIFY(writeFileSafely(go, QByteArray()));
        QStringList outcomes;
        for (QProcess &child : children) {
            QVERIFY(child.waitForFinished(60000));
            QCOMPARE(child.exitCode(), 0);
            const QString out = QString::fromUtf8(child.readAllStandardOutput());
            const int at = out.indexOf("outcome ");
            QVERIFY2(at >= 0, qPrintable(out));
            // Keeps the rest of the line after "outcome ": the save's result, the number of
            // messages shown, and the address.
            outcomes.append(out.mid(at + 8).section('\n', 0, 0));
        }
        // One saved without a question; the other was asked and cancelled: "result asked email".
        std::sort(outcomes.begin(), outcomes.end());
        QCOMPARE(outcomes.size(), 2);
        QCOMPARE(outcomes[0].section(' ', 0, 1), QString("0 0"));
        QCOMPARE(outcomes[1].section(' ', 0, 1), cancelled + " 1");
        int loaded = -99;
        std::unique_ptr<FamilyTaxData> inFile = loadReturnFile(path, &loaded, AppEdition);
        QCOMPARE(loaded, 0);
        const auto *t1 =
            static_cast<const TaxData_T1New *>(inFile->taxpayer()->getForm(FormType::T1, 0, false));
        QCOMPARE(QString(t1->email.value()), outcomes[0].section(' ', 2, 2));
    }
}

// One copy of the program in twoProcessesSavingTogether: opens the return, types its address,
// waits for the start and saves, answering 'Cancel' if asked; prints "outcome" with the save's
// result, the number of questions and its address.
void TestMainWindow::savingChild()
{
    const QString path = qEnvironmentVariable(kRaceFile);
    // Run directly, the test has no file to open and is skipped; only twoProcessesSavingTogether
    // starts it with these variables set.
    if (path.isEmpty())
        QSKIP("a child process of twoProcessesSavingTogether");
    // Both children point XDG_RUNTIME_DIR at the folder the parent shares with them, instead of
    // each using its own.
    qputenv("XDG_RUNTIME_DIR", qgetenv(kRaceRuntime));
    MainWindow *w = m_fixture->window();
    w->openReturnFile(path);
    Form_Return *editor = w->shownEditor();
    QVERIFY(editor);
    const QString email = qEnvironmentVariable(kRaceEmail);
    changeEmail(editor, email);
    m_presenter->clear();
    // Cancel is queued before waiting, so if the save asks, the question is answered at once and
    // never blocks the child.
    m_presenter->queueAnswer(QMessageBox::Cancel);
    QVERIFY(writeFileSafely(qEnvironmentVariable(kRaceReady), QByteArray()));
    const QString go = qEnvironmentVariable(kRaceGo);
    while (!QFile::exists(go))
        QThread::usleep(100);
    const int result = w->saveReturn(editor, false);
    // Flushed at once, so the parent can read the line after the child exits.
    std::printf("outcome %d %d %s\n", result, int(m_presenter->shown().size()), qPrintable(email));
    std::fflush(stdout);
}

void TestMainWindow::damagedPluginIsReportedAndOpenWorkStays_data()
{
    QTest::addColumn<QString>("damage");
    // Each row names the kind of damage PluginFolder puts into a copy of the real plug-in for the
    // return's province.
    QTest::newRow("cut short") << "cut";
    QTest::newRow("dynamic section zeroed") << "dynamic";
    QTest::newRow("code zeroed") << "code";
}

void TestMainWindow::damagedPluginIsReportedAndOpenWorkStays()
{
    // A return with unsaved work is open; another return is opened whose province's plug-in
    // was cut short (a copy stopped by a full disk) or damaged inside. It is reported with its
    // path and the cause, and the program, with the open return's work, goes on.
    QFETCH(QString, damage);
    MainWindow *w = m_fixture->window();
    FamilyTaxData *open = EditorFixture::singleReturn();
    // The family passed here is read again at the end, so the failed open below must leave this
    // return's data in place.
    QCOMPARE(w->addReturnPage(nullptr, open), 0);
    Form_Return *editor = w->shownEditor();
    changeEmail(editor, "unsaved@example.invalid");
    const QString path = m_fixture->dir() + "/cut plug-in.r25";
    std::unique_ptr<FamilyTaxData> other(EditorFixture::singleReturn());
    const int province = other->taxpayer()->m_province;
    QCOMPARE(saveReturnFile(*other, path, AppEdition), 0);
    PluginFolder plugins;
    if (damage == "cut")
        QVERIFY(plugins.copyCutRealPlugin(province, 20000));
    else
        QVERIFY(plugins.copyDamagedRealPlugin(province, damage == "dynamic"
                                                            ? PluginFolder::Part::DynamicSection
                                                            : PluginFolder::Part::Code));
    m_presenter->clear();
    w->openReturnFile(path);
    const QStringList shown = m_presenter->shownTexts();
    // The report must contain the plug-in's path followed by the message naming the module and the
    // damaged file. All shown texts are printed if it is missing.
    QVERIFY2(shown.contains(plugins.pluginPath(province) +
                            "\n\nThe provincial tax module for Ontario cannot be used: "
                            "libqvprov_on.so is damaged. Please reinstall Quorvandelle."),
             qPrintable(shown.join(" / ")));
    // The open return keeps its unsaved change, both as the editor's modified state and in its
    // T1's e-mail.
    QVERIFY(editor->isModified());
    const auto *t1 =
        static_cast<const TaxData_T1New *>(open->taxpayer()->getForm(FormType::T1, 0, false));
    QCOMPARE(QString(t1->email.value()), QString("unsaved@example.invalid"));
}

void TestMainWindow::contextMenus_data()
{
    // Kinds 0, 10 and 20 are the slip, form and note sections; 1, 11 and 21 are a single item of
    // each. Any other kind, such as 99, gets an empty menu.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("actions");
    QTest::newRow("slips section")
        << 0 << QStringList{"actionAdd_T3_slip",      "actionAdd_T4_slip",
                            "actionAdd_T4A_slip",     "actionAdd_T4A_P_slip",
                            "actionAdd_T4A_OAS_slip", "actionAdd_T4A_RCA_slip",
                            "actionAdd_T4E_slip",     "actionAdd_T4FHSA_slip",
                            "actionAdd_T4PS_slip",    "actionAdd_T4RIF_slip",
                            "actionAdd_T4RSP_slip",   "actionAdd_T5_slip",
                            "actionAdd_T5003_slip",   "actionAdd_T5006_slip",
                            "actionAdd_T5007",        "actionAdd_T5008_slip",
                            "actionAdd_T5013_slip",   "actionAdd_RC62_slip",
                            "actionAdd_RC210_slip",   "actionAdd_NR4_slip",
                            "actionAdd_PRPP_slip",    "actionAdd_T1204_slip",
                            "actionAdd_T2202_slip",   "actionAdd_Manitoba_shelter_benefit_slip"};
    QTest::newRow("slip") << 1
                          << QStringList{"actionRemove_Selected_Slip",
                                         "actionShare_slip_with_spouse",
                                         "actionUn_share_slip_with_spouse"};
    QTest::newRow("forms section") << 10 << QStringList{"actionAdd_a_Tax_Form"};
    QTest::newRow("form") << 11
                          << QStringList{"actionRemove_Selected_Form_Schedule",
                                         "actionShare_Form_to_Spouse",
                                         "actionUn_share_form_with_spouse"};
    QTest::newRow("notes section") << 20 << QStringList{"actionAdd_a_tax_note"};
    QTest::newRow("note") << 21 << QStringList{"actionRemove_Selected_Slip"};
    QTest::newRow("other") << 99 << QStringList();
}

void TestMainWindow::contextMenus()
{
    QFETCH(int, kind);
    QFETCH(QStringList, actions);
    QMenu menu;
    m_fixture->window()->addContextMenuActions(kind, &menu);
    QStringList names;
    // Each menu entry must be the window's own QAction object, not a copy, so the context menu
    // runs the same slot and shares its enabled state.
    for (QAction *a : menu.actions()) {
        names.append(a->objectName());
        // The menu's own objects: the same slot and the same state.
        QCOMPARE(a, m_fixture->action(qPrintable(a->objectName())));
    }
    QCOMPARE(names, actions);
}

void TestMainWindow::everySlipHasItsAddCommand()
{
    // Every slip the form library makes can be added from the Slips/Notes menu and from the
    // slips section of the forms tree: each add command, triggered on an open return, adds one
    // slip, and together they add every slip code of the table.
    std::set<int> made;
    // Collects every slip code from 1 up to Global_Slips_Num - 1 for which createSlip returns an
    // object; the object is deleted at once. The count check guards against an empty set matching
    // empty sets below.
    for (int code = 1; code < Global_Slips_Num; ++code) {
        if (std::unique_ptr<CTaxData_Form>(createSlip(code)))
            made.insert(code);
    }
    QVERIFY(made.size() > 20);

    MainWindow *w = m_fixture->window();
    FamilyTaxData *family = EditorFixture::singleReturn();
    QCOMPARE(w->addReturnPage(nullptr, family), 0);
    const IndividualTaxData &person = *family->taxpayer();
    // The T5008 entry opens a window that says where its amounts go: no slip of its own.
    const auto isAddSlip = [&](QAction *action) {
        return action->objectName().startsWith("actionAdd_") &&
               action != m_fixture->action("actionAdd_T5008_slip") &&
               action != m_fixture->action("actionAdd_a_tax_note");
    };
    // Returns the new slip's type when the trigger added exactly one slip, and 0 otherwise.
    const auto addsOneSlip = [&](QAction *action) {
        const int before = person.m_slipList.size();
        action->trigger();
        return person.m_slipList.size() == before + 1 ? person.m_slipList.last()->type : 0;
    };

    QMenu section;
    w->addContextMenuActions(0, &section);
    std::set<int> fromTree;
    // A failed insert means two entries added the same type, or more than one added nothing; the
    // failure names the entry. The slips accumulate in one return, which is why the count is taken
    // before each trigger.
    for (QAction *action : section.actions()) {
        if (isAddSlip(action))
            QVERIFY2(fromTree.insert(addsOneSlip(action)).second, qPrintable(action->objectName()));
    }
    QCOMPARE(fromTree, made);

    // The Slips/Notes menu must cover the same set, again once each, and no entry may show a
    // message.
    auto *menu = w->findChild<QMenu *>("menuSlips");
    QVERIFY(menu);
    std::set<int> fromMenu;
    for (QAction *action : menu->actions()) {
        if (isAddSlip(action))
            QVERIFY2(fromMenu.insert(addsOneSlip(action)).second, qPrintable(action->objectName()));
    }
    QCOMPARE(fromMenu, made);
    QCOMPARE(m_presenter->shownTexts(), QStringList());
}

void TestMainWindow::commandsNotInThisBuild()
{
    MainWindow *w = m_fixture->window();
    // With no return open, these entries do nothing and show nothing.
    m_fixture->action("actionAdd_T4_slip")->trigger();
    m_fixture->action("actionGenerate_Print_pdf_Files")->trigger();
    QCOMPARE(m_presenter->shownTexts(), QStringList());
    // New Return needs the wizard library, which this test does not link.
    m_fixture->action("actionNew")->trigger();
    QCOMPARE(m_presenter->shownTexts(),
             QStringList{"New Return is not available in this build yet."});

    w->addReturnPage(nullptr, EditorFixture::singleReturn());
    FamilyTaxData *family = w->shownEditor()->family();
    const int slips = family->taxpayer()->m_slipList.size();
    m_presenter->clear();
    m_fixture->action("actionTax_Planning")->trigger();
    m_fixture->action("actionInternetFiling")->trigger();
    // With a return open, each entry missing from this build shows only a not-available message
    // and leaves the slips and the modified state untouched.
    QCOMPARE(m_presenter->shownTexts(),
             (QStringList{"Tax Planning is not available in this build yet.",
                          "NetFile to CRA is not available in this build yet."}));
    QCOMPARE(family->taxpayer()->m_slipList.size(), slips);
    QVERIFY(!w->shownEditor()->isModified());
}

void TestMainWindow::maximizeViewText()
{
    MainWindow *w = m_fixture->window();
    // A fixed window size keeps the splitter's sizes predictable.
    w->resize(1270, 673);
    w->show();
    w->addReturnPage(nullptr, EditorFixture::singleReturn());
    QAction *toggle = m_fixture->action("actionMaximize_View");
    // The toggle's text alternates between "Restore View" and "Maximize View", while its tool text
    // stays "&Toggle".
    toggle->trigger();
    QCOMPARE(toggle->text(), QString("Restore View"));
    // The pane's own minimum width stops it there.
    QCOMPARE(w->shownEditor()->findChild<QSplitter *>("splitter")->sizes().value(0), 10);
    toggle->trigger();
    QCOMPARE(toggle->text(), QString("Maximize View"));
    QCOMPARE(toggle->iconText(), QString("&Toggle"));
}

void TestMainWindow::generatePrintFilesEntry()
{
    // The setting is read only while the window is built: it is on just for the first window()
    // call, and the entry remains after the setting is turned off again.
    appInstance()->config.EnableGenPrint = true;
    MainWindow *w = m_fixture->window();
    appInstance()->config.EnableGenPrint = false;
    QAction *entry = w->generatePrintFilesAction();
    QVERIFY(entry);
    auto *help = w->findChild<QMenu *>("menuHelp_License");
    QCOMPARE(help->actions().last(), entry);
    QCOMPARE(entry->text(), QString("Generate Print Files"));
    // No return is needed; the developer files are not in this build.
    m_presenter->queueAnswer(QMessageBox::Yes);
    entry->trigger();
    QCOMPARE(m_presenter->shownTexts(),
             (QStringList{"Creat test data file?",
                          "Generate Print Files is not available in this build yet."}));
}

// The test class is declared in this source file, so its moc output is included below it.
QV_TEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
