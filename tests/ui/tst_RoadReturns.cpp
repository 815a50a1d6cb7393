// Whole returns as their taxpayer reads them: an employee in Ontario and in British Columbia,
// a senior couple and a self-employed person, each saved, opened in the editor at 1280 x 800
// and walked page by page, tab by tab: nothing cut, nothing needing a sideways scroll, every
// table column with its heading, every count without decimals. Validated, then printed by the
// real engine: the provincial form prints straight after the T1.
// With QV_ROAD_SHOTS naming a folder (the X-server run), every page, the validation and every
// page of the PDF (rendered by pdftoppm) are kept there as PNGs for a person to look at.
#include "LinkedReturn.h"
#include "ModalDriver.h"
#include "PaintWait.h"
#include "PluginFolder.h"
#include "ReturnFixture.h"
#include "ScriptedPresenter.h"
#include "TestEnvironment.h"
#include "TestMain.h"
#include "WholeReturns.h"
#include "app/TabWndApp.h"
#include "marrow/CTaxData_Form.h"
#include "marrow/DependantInfoStruct.h"
#include "marrow/FieldDescriptions.h"
#include "marrow/FormTables.h"
#include "marrow/TypeCodes.h"
#include "marrow/WizardData.h"
#include "model/FamilyTaxData.h"
#include "model/IndividualTaxData.h"
#include "model/ReturnFile.h"
#include "model/TaxDataEntryStru.h"
#include "pages/GenericTaxPage.h"
#include "pages/ScrollTaxForm.h"
#include "print/CJavaPrintEngine.h"
#include "print/PrintTitles.h"
#include "ui/FolderView.h"
#include "ui/Form_Return.h"
#include "ui/MainWindow.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidgetItem>
#include <QtTest>

#include <memory>

namespace {

struct RoadReturn
{
    const char *name;
    void (*build)(LinkedReturn &r);
};

void employeeInBritishColumbia(LinkedReturn &r)
{
    employeeIn(r, ProvinceCode::BC);
}

// A married couple in Prince Edward Island: Louise earns 40,000 on a T4, Paul has no income;
// their sons Zoé and Luc, born in 2015 and 2017, are on the dependants page.
void familyInPrinceEdwardIsland(LinkedReturn &r)
{
    r.setUp(ProvinceCode::PE, QDate(1985, 3, 1), MaritalStatus::Married);
    QVERIFY(r.addSpouse(ProvinceCode::PE, QDate(1987, 6, 1)));
    r.person().addSpouseTransferForms();
    r.family.spouse()->addSpouseTransferForms();
    r.addSlip(SlipType::T4, {{"box14", 40000}});
    r.family.dependants().AllocData(DependantInfoStruct::kDefaultRecords);
    auto *page =
        dynamic_cast<CWizData_Dependant *>(r.person().findWizardData(WizardType::Dependants, true));
    QVERIFY(page);
    const char *names[] = {"Zoé", "Luc"};
    const QDate births[] = {QDate(2015, 4, 1), QDate(2017, 9, 1)};
    for (int i = 0; i < 2; ++i) {
        page->dependants.textAt(i, 0) = QString::fromUtf8(names[i]);
        page->dependants.textAt(i, 1) = QString("Tremblay");
        page->dependants.dateAt(i, 2) = births[i];
        page->dependants.intAt(i, 3) = 1; // a son
    }
    r.person().applyWizardData(WizardType::Dependants);
}

// The longest a page may take to paint before the walk fails.
constexpr int kPaintWaitMs = 5000;

const RoadReturn kRoadReturns[] = {
    {"employee-on", &employee},
    {"employee-bc", &employeeInBritishColumbia},
    {"senior-couple", &seniorCouple},
    {"self-employed", &selfEmployed},
    {"every-page", &everyPage},
    {"couple-with-daughter", &coupleWithADaughter},
    {"family-pe", &familyInPrinceEdwardIsland},
};

// The PDF's text, each line with its runs of blanks made one blank.
QStringList printedLines(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split('\n'))
        lines << line.simplified();
    return lines;
}

// Whether a printed line holds the text.
bool printedLine(const QStringList &lines, const char *part)
{
    return !lines.filter(QString::fromUtf8(part)).isEmpty();
}

QString shotsFolder()
{
    return qEnvironmentVariable("QV_ROAD_SHOTS");
}

// A file name's part from a caption: letters and digits, the rest one dash.
QString slug(const QString &text)
{
    QString out;
    for (const QChar c : text.toLower()) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            out += c;
        else if (!out.endsWith('-'))
            out += '-';
    }
    while (out.endsWith('-'))
        out.chop(1);
    return out;
}

// The screen as the person sees it, taken at once: the caller has waited for what it shows to
// paint. With a page that scrolls, the whole page beside it.
void keepScreen(const QString &name, QWidget *tab = nullptr)
{
    const QString folder = shotsFolder();
    if (folder.isEmpty())
        return;
    const QImage image = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(image.save(folder + "/" + name + ".png", "PNG"));
    auto *scroll = qobject_cast<QScrollArea *>(tab);
    if (scroll && scroll->widget() && scroll->verticalScrollBar()->isVisible())
        QVERIFY(scroll->widget()->grab().save(folder + "/" + name + "-whole.png", "PNG"));
}

// What a person would find cut or unreadable on the tab on screen, one text a fault.
QStringList faultsOnScreen(QWidget *tab, const CTaxData_Form *form, const QString &where)
{
    QStringList faults;
    if (auto *scroll = qobject_cast<ScrollTaxForm *>(tab)) {
        if (scroll->horizontalScrollBar()->isVisible())
            faults << where + ": a sideways scroll bar";
    }
    for (QPushButton *button : tab->findChildren<QPushButton *>()) {
        if (button->isVisible() && button->width() < button->sizeHint().width())
            faults << where + ": the button \"" + button->text() + "\" is cut";
    }
    for (QTableWidget *table : tab->findChildren<QTableWidget *>()) {
        if (!table->isVisible())
            continue;
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem *heading = table->horizontalHeaderItem(c);
            if (!heading || heading->text().isEmpty())
                faults << QStringLiteral("%1: column %2 of %3 has no heading")
                              .arg(where)
                              .arg(c + 1)
                              .arg(table->objectName());
        }
    }
    if (!form)
        return faults;
    for (const FieldDescription &d : fieldDescriptions(form->getKind(), form->getType())) {
        if (d.show != FieldShow::Number)
            continue;
        QWidget *entry = tab->findChild<QWidget *>(QString::fromLatin1(d.name));
        QString shown;
        if (auto *edit = qobject_cast<QLineEdit *>(entry))
            shown = edit->text();
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(entry))
            shown = spin->text();
        if (shown.contains('.'))
            faults << where + ": the count \"" + d.title + "\" shows " + shown;
    }
    return faults;
}

// Runs the program to its end; false when it fails. Its output goes to `output`.
bool run(const QString &program, const QStringList &args, QString *output = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromUtf8(p.readAllStandardOutput());
    return true;
}

} // namespace

class TestRoadReturns : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void everyPage_data();
    void everyPage();
    void validated_data();
    void validated();
    void printed_data();
    void printed();

private:
    QString returnFile(const QString &name) const { return m_dir.path() + "/" + name + ".r25"; }
    Form_Return *open(const QString &name);

    QTemporaryDir m_dir;
    std::unique_ptr<PluginFolder> m_plugins;
    std::unique_ptr<ScriptedPresenter> m_presenter;
};

void TestRoadReturns::initTestCase()
{
    // Each return as its person enters it, recalculated and saved: the editor opens the file.
    for (const RoadReturn &road : kRoadReturns) {
        LinkedReturn r;
        road.build(r);
        r.family.Recalculate(-1, nullptr);
        QCOMPARE(saveReturnFile(r.family, returnFile(road.name), ReturnFixture::kEdition), 0);
    }
    m_plugins = std::make_unique<PluginFolder>();
    QVERIFY(m_plugins->linkRealPlugin(ProvinceCode::ON));
    QVERIFY(m_plugins->linkRealPlugin(ProvinceCode::BC));
    QVERIFY(m_plugins->linkRealPlugin(ProvinceCode::PE));
    appInstance()->openDatabase(m_dir.path());
    CT1AppConfig &c = appInstance()->config;
    c.JVMPATH = CT1AppConfig::defaultJvmLibrary;
    c.JAVACLASSPATH = QCoreApplication::applicationDirPath() + "/mr.jar";
    for (const char *folder : {"pdf", "xml", "ret", "out"})
        QVERIFY(QDir().mkpath(m_dir.path() + "/" + folder));
    c.PDFPATH = m_dir.path() + "/pdf";
    c.XMLPATH = m_dir.path() + "/xml";
    c.RetPdfPath = m_dir.path() + "/ret";
}

void TestRoadReturns::cleanupTestCase()
{
    CJavaPrintEngine::instance().unload();
    m_plugins.reset();
}

void TestRoadReturns::init()
{
    m_presenter = std::make_unique<ScriptedPresenter>();
}

void TestRoadReturns::cleanup()
{
    delete MainWindow::instance(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_presenter.reset();
}

Form_Return *TestRoadReturns::open(const QString &name)
{
    MainWindow *w = MainWindow::instance(nullptr);
    // The whole of a 1280 x 800 screen (the offscreen platform's own screen is smaller).
    w->setGeometry(0, 0, 1280, 800);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowExposed(w))
        return nullptr;
    w->openReturnFile(returnFile(name));
    return w->shownEditor();
}

void TestRoadReturns::everyPage_data()
{
    QTest::addColumn<QString>("name");
    for (const RoadReturn &road : kRoadReturns)
        QTest::newRow(road.name) << QString::fromLatin1(road.name);
}

void TestRoadReturns::everyPage()
{
    QFETCH(QString, name);
    Form_Return *editor = open(name);
    QVERIFY(editor);
    FolderView *tree = editor->folderView();
    QStringList faults;
    QStringList seen;
    for (TreeItem *section :
         {tree->slipSection(), tree->wizardSection(), tree->formSection(), tree->resultSection()}) {
        QList<QTreeWidgetItem *> items;
        for (int i = 0; i < section->childCount(); ++i)
            items << section->child(i);
        if (items.isEmpty())
            items << section;
        for (QTreeWidgetItem *item : items) {
            tree->setCurrentItem(item);
            QTabWidget *tabs = editor->tabWidget();
            const QString page = item->text(0);
            // A caption is words and form numbers, never an identifier run together.
            if (page.contains(QRegularExpression(QStringLiteral("[a-z][A-Z]"))))
                faults << page + ": an identifier in the tree";
            for (int t = 0; t < tabs->count(); ++t) {
                tabs->setCurrentIndex(t);
                QWidget *shown = tabs->widget(t);
                const QString where = tabs->count() > 1 ? page + " / " + tabs->tabText(t) : page;
                seen << where;
                // Painted, the page is laid out: its scroll bar knows the page's length.
                QVERIFY2(waitForPaint(shown, kPaintWaitMs),
                         qPrintable("the page did not paint: " + where));
                // The person reads the page to its end and back, as a page made row by row
                // on demand must then show every row to the checks and the whole capture.
                if (auto *scroll = qobject_cast<QScrollArea *>(shown)) {
                    QScrollBar *bar = scroll->verticalScrollBar();
                    bar->setValue(bar->maximum());
                    auto *rows = qobject_cast<GenericTaxPage *>(scroll->widget());
                    if (rows && rows->hasWaitingRows())
                        faults << where + ": rows still missing at the end of the page";
                    bar->setValue(0);
                    QVERIFY2(waitForPaint(shown, kPaintWaitMs),
                             qPrintable("the page did not paint back at its top: " + where));
                }
                faults << faultsOnScreen(shown, editor->currentForm(), where);
                keepScreen("road-" + name + "-" + slug(where), shown);
            }
        }
    }
    // The mailing address's province list, open over the page.
    for (TaxDataEntryStru *e : editor->family()->taxpayer()->m_formList) {
        if (e->type == FormType::T1)
            tree->selectEntry(FolderView::KindForm, e->id);
    }
    editor->tabWidget()->setCurrentIndex(0);
    auto *province = editor->tabWidget()->widget(0)->findChild<QComboBox *>("mailingProvince");
    QVERIFY(province);
    auto *scroll = qobject_cast<QScrollArea *>(editor->tabWidget()->widget(0));
    QVERIFY(scroll);
    scroll->ensureWidgetVisible(province);
    QVERIFY2(waitForPaint(scroll, kPaintWaitMs), "the T1 page did not paint at the address");
    province->showPopup();
    QWidget *list = province->view()->window();
    QVERIFY(QTest::qWaitForWindowExposed(list));
    QVERIFY2(waitForPaint(list, kPaintWaitMs), "the province list did not paint");
    keepScreen("road-" + name + "-mailing-province-list");
    province->hidePopup();
    // The T1's five pages, the provincial form and the Result page were among those walked.
    for (const QString &page :
         {QStringLiteral("T1 General / Credits and Tax"),
          QStringLiteral("T1 General / Refund or Balance"), formName(FormType::PROV428)})
        QVERIFY2(seen.contains(page), qPrintable(seen.join(", ")));
    for (const QString &fault : faults)
        qInfo().noquote() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestRoadReturns::validated_data()
{
    everyPage_data();
}

void TestRoadReturns::validated()
{
    QFETCH(QString, name);
    Form_Return *editor = open(name);
    QVERIFY(editor);
    ModalDriver driver;
    QStringList faults;
    driver.setInspector([&](QWidget *dialog) {
        if (!waitForPaint(dialog, kPaintWaitMs))
            faults << "the validation did not paint";
        keepScreen("road-" + name + "-validation");
        // Each message wraps inside its list: the list never scrolls sideways.
        for (QAbstractScrollArea *list : dialog->findChildren<QAbstractScrollArea *>()) {
            if (list->isVisible() && list->horizontalScrollBar()->isVisible())
                faults << list->objectName();
        }
    });
    driver.pressButton("OK");
    // Asked first whether to see the errors (or the warnings): yes.
    m_presenter->queueAnswer(QMessageBox::Yes);
    MainWindow::instance(nullptr)->on_actionValidate_Return_triggered();
    for (const QString &fault : faults)
        qInfo().noquote() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestRoadReturns::printed_data()
{
    everyPage_data();
}

void TestRoadReturns::printed()
{
    QFETCH(QString, name);
    if (CJavaPrintEngine::instance().load() != 0)
        QSKIP("no Java virtual machine to print with");
    // Opened, recalculated and saved, as the editor has it when its print command saves it.
    int code = -1;
    const std::unique_ptr<FamilyTaxData> loaded =
        loadReturnFile(returnFile(name), &code, ReturnFixture::kEdition);
    QCOMPARE(code, 0);
    loaded->Recalculate(-1, nullptr);
    QCOMPARE(saveReturnFile(*loaded, returnFile(name), ReturnFixture::kEdition), 0);
    QVERIFY(writePrintTitles(*loaded, returnFile(name)));
    CString pdf;
    QCOMPARE(CJavaPrintEngine::instance().runPrintJob(returnFile(name), false, 0, 0, 0, 0,
                                                      m_dir.path() + "/out", pdf),
             0);
    // The provincial form is the page after the T1's.
    QString text;
    QVERIFY(run("pdftotext", {"-layout", pdf, "-"}, &text));
    QStringList titles;
    for (const QString &page : text.split('\f')) {
        // A form of several pages names each further page "(continued)".
        const QString first =
            page.trimmed().section('\n', 0, 0).simplified().remove(QStringLiteral(" (continued)"));
        if (!first.isEmpty() && (titles.isEmpty() || titles.last() != first))
            titles << first;
    }
    const int t1 = titles.indexOf(formName(FormType::T1));
    QVERIFY2(t1 >= 0 && t1 + 1 < titles.size(), qPrintable(titles.join(" | ")));
    QCOMPARE(titles.at(t1 + 1), formName(FormType::PROV428));
    // A form with nothing on it is left out of the paper; a slip prints only what applies.
    QVERIFY2(!text.contains("Nothing is entered on this form."), qPrintable(titles.join(" | ")));
    QVERIFY(!text.contains("scholarship", Qt::CaseInsensitive));
    if (!shotsFolder().isEmpty()) {
        QVERIFY(run("pdftoppm",
                    {"-r", "60", "-png", pdf, shotsFolder() + "/road-" + name + "-printed"}));
    }
    if (name == "family-pe") {
        // Louise's return: Prince Edward Island's low-income tax reduction in its parts, basic
        // 350 + Paul's 350 = 700.00 and 2 sons x 300 = 600.00, and 300.00 under each son.
        const QStringList lines = printedLines(text);
        for (const char *line :
             {"Your dependants", "Zoé Tremblay", "Date of birth 2015-04-01", "Luc Tremblay",
              "Date of birth 2017-09-01",
              "Prince Edward Island low-income tax reduction: reduction for those children 600.00"})
            QVERIFY2(printedLine(lines, line), line);
        // The basic part's title is long enough to wrap: its amount stands on one of its lines.
        const QStringList basic = lines.filter("700.00");
        QVERIFY2(basic.size() == 1 && basic.first().contains("reduction"),
                 qPrintable(basic.join(" | ")));
        QCOMPARE(lines.filter("reduction for this child 300.00").size(), 2);
        QVERIFY(text.contains("dependent children born in 2007 or"));
        return;
    }
    if (name != "couple-with-daughter")
        return;
    // Her return: the daughter with her date of birth and what she brings, and the Ontario
    // tax reduction in its parts (Louise, the higher income, counts the family's dependants).
    QStringList lines = printedLines(text);
    for (const char *line :
         {"Your dependants", "Chloé Tremblay", "Date of birth 2010-05-20", "Relationship Daughter",
          "Ontario tax reduction: reduction for this dependant 544.00",
          "Ontario tax reduction: basic reduction 294.00",
          "Ontario tax reduction: reduction for those dependants 544.00",
          "32600 Amounts transferred from your spouse or common-law partner 9,028.00"})
        QVERIFY2(printedLine(lines, line), line);
    QCOMPARE(
        lines.filter(QRegularExpression("^Ontario tax reduction: dependants counted.* 1$")).size(),
        1);
    // His return: Schedule 2 with what she transfers (nothing), the daughter without the
    // reduction he does not claim.
    QCOMPARE(CJavaPrintEngine::instance().runPrintJob(returnFile(name), true, 0, 0, 0, 0,
                                                      m_dir.path() + "/out", pdf),
             0);
    QVERIFY(run("pdftotext", {"-layout", pdf, "-"}, &text));
    lines = printedLines(text);
    QVERIFY(printedLine(lines, "Chloé Tremblay"));
    QVERIFY(!text.contains("reduction for this dependant"));
    QVERIFY(printedLine(lines, "Federal tax on your spouse's taxable income"));
    QVERIFY(printedLine(lines, "5,553.50"));
    QVERIFY(!text.contains("Nothing is entered on this form."));
    if (!shotsFolder().isEmpty()) {
        QVERIFY(run("pdftoppm", {"-r", "60", "-png", pdf,
                                 shotsFolder() + "/road-" + name + "-spouse-printed"}));
    }
}

QV_TEST_MAIN(TestRoadReturns)
#include "tst_RoadReturns.moc"
