// Every form page a person can open, each with its largest table full: each page of each
// federal form, slip and wizard data of a coupled return, and of each form of every province's
// plug-in on the return moved to that province, opened in the editor to its painted page (the
// first as the form opens, the others by their tabs), each under its own name (the form and its
// code, which of its kind in the return, which page), with the least, median and most time of
// each kind of page and the slowest pages named; each page with a table opened three times, to
// the painted table, and a cell of its table typed into (text, Return, the stored value and the
// recalculated result line); and one table of 62, 500 and 4,000 rows, opened and typed into the
// same way, for the growth with the number of rows. The instructions come from a second run under
// callgrind (InstructionCount.h); where it cannot run, the figures are times alone.
//
// QV_BENCH_QUICK=1 opens the pages of the objects with a table and each province's first form,
// the table pages once each and the smallest table, and counts one stretch: what the tests run.
// QV_BENCH_COUNT=0 leaves the counting run out; QV_BENCH_COUNTED names the test functions (or
// function:row) the counting run counts, comma-separated.
#include <QtTest>

#include "BenchSupport.h"
#include "EditorFixture.h"
#include "EditorOpen.h"
#include "InstructionCount.h"
#include "PaintWait.h"
#include "ReturnFixture.h"
#include "TestMain.h"
#include "brevant/FormFactory.h"
#include "marrow/CTaxData_Form.h"
#include "marrow/FieldDescriptions.h"
#include "marrow/FormTables.h"
#include "marrow/TypeCodes.h"
#include "model/FamilyTaxData.h"
#include "model/IndividualTaxData.h"
#include "model/TaxDataEntryStru.h"
#include "ordane/CBoolField.h"
#include "ordane/CDateField.h"
#include "ordane/CFloatField.h"
#include "ordane/CIntField.h"
#include "ordane/CStringField.h"
#include "ordane/CTableField.h"
#include "pages/BaseTaxPage.h"
#include "pages/ScrollTaxForm.h"
#include "ui/Form_Return.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

// The table rows of the growth series: each 8 times the one before.
const int kGrowthRows[] = {62, 500, 4000};

// Opens of each table page: the first, and the page again after another.
constexpr int kOpens = 3;

// The slowest pages of everyPage named in its figures.
constexpr size_t kSlowestShown = 10;

// The table the object's pages show with the most cells; null when they show none.
CTableField *largestTable(CTaxData_Form &form)
{
    CTableField *largest = nullptr;
    for (const FieldDescription &d : form.shownFields()) {
        CField *field = d.show == FieldShow::Table ? form.findField(d.name) : nullptr;
        if (!field || field->type() != FieldType::Table)
            continue;
        auto *table = static_cast<CTableField *>(field);
        if (!largest ||
            table->rowCount() * table->columnCount() > largest->rowCount() * largest->columnCount())
            largest = table;
    }
    return largest;
}

// Every cell of the table holds a value, as a person who filled every row leaves it: an amount,
// a text, a code the column's list names, a date; a flag stays off (a row typed, not
// downloaded).
void fillTable(CTableField &table, const FieldDescription *description)
{
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c < table.columnCount(); ++c) {
            switch (table.columnType(c)) {
            case FieldType::Float:
                table.amountAt(r, c).setValue(100.0 + r + c);
                break;
            case FieldType::String:
                table.textAt(r, c).setValue(CString(QStringLiteral("Entry %1").arg(r + 1)));
                break;
            case FieldType::Int: {
                const QByteArray codes =
                    description ? description->columnCodes.value(c) : QByteArray();
                const QVector<CodeChoice> &choices = codeChoices(codes);
                table.intAt(r, c) = choices.isEmpty() ? 1 + r % 9 : choices.last().code;
                break;
            }
            case FieldType::Date:
                table.dateAt(r, c).setDate(QDate(2025, 1, 1).addDays(r % 365));
                break;
            default:
                break;
            }
        }
    }
}

// The largest table of the object full; nothing when it has none.
void fillLargestTable(CTaxData_Form *object)
{
    if (CTableField *table = object ? largestTable(*object) : nullptr)
        fillTable(*table, fieldDescription(object->getKind(), object->getType(),
                                           QByteArray(table->name())));
}

// The column a person types an amount into, else a text; -1 when there is none.
int typedColumn(const CTableField &table)
{
    for (FieldType wanted : {FieldType::Float, FieldType::String}) {
        for (int c = 0; c < table.columnCount(); ++c) {
            if (table.columnType(c) == wanted)
                return c;
        }
    }
    return -1;
}

// A form of one table of n rows, described as the forms describe theirs: quantity,
// description, cost, proceeds and a flag, as the shares of a Schedule 3.
class RowsForm : public CTaxData_Form
{
public:
    explicit RowsForm(int rows)
        : CTaxData_Form(FormType::SCH3),
          entries(this, "entries", rows,
                  {FieldType::Float, FieldType::String, FieldType::Float, FieldType::Float,
                   FieldType::Bool})
    {
        FieldDescription d;
        d.name = "entries";
        d.title = QStringLiteral("Shares and securities sold");
        d.show = FieldShow::Table;
        d.columns = QStringList{"Quantity", "Description", "Adjusted cost base",
                                "Proceeds of disposition", "From a download"};
        m_shown.append(d);
    }
    const QVector<FieldDescription> &shownFields() const override { return m_shown; }
    CTableField entries;

private:
    QVector<FieldDescription> m_shown;
};

} // namespace

class BenchFormPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyPage();
    void tablePages_data();
    void tablePages();
    void rowGrowth_data();
    void rowGrowth();
    void cleanupTestCase();

private:
    // The table widget showing the field on the editor's pages, its page's rows all made, its
    // tab the current one and the page scrolled to it; null when no page shows it.
    QTableWidget *showTable(Form_Return *editor, const CTableField &field);
    // Opens the object in the editor to its painted table (or its painted first page when it
    // has no table); false when nothing painted.
    bool open(Form_Return *editor, CTaxData_Form *object, const CTableField *table);
    // Types an amount (or a text) into a cell in the middle of the table and presses Return, to
    // the stored value, the refreshed result line and the painted table.
    void typeIntoCell(Form_Return *editor, CTableField &field);
    QByteArray label(const QByteArray &what) const
    {
        return m_counting && m_counted == what ? what : QByteArray();
    }
    // One pass of the named stretch, counted in the counting run; with warmUp, the counting run
    // runs it once more first, uncounted, so that first-use costs stay out of the count.
    template <typename Body> void measure(const QByteArray &what, bool warmUp, Body body);
    // Opens each object's every page in the editor on the return, each to its painted page,
    // timed under its own name; province names the plug-in's pass.
    void openEveryPage(FamilyTaxData *family, const std::vector<CTaxData_Form *> &objects,
                       const QByteArray &province);
    static QByteArray pageName(const CTaxData_Form &object, int instance, int page,
                               const QByteArray &province);
    static QByteArray pageKind(const CTaxData_Form &object, const QByteArray &province);
    void printFigures() const;
    // The figures of everyPage by kind of page, and its slowest pages.
    void printPageFigures() const;

    std::unique_ptr<EditorFixture> m_fixture;
    std::map<QByteArray, PassTimes> m_times;
    // The order the stretches were first measured in.
    QList<QByteArray> m_order;
    // Each page everyPage opened, with its kind, in order.
    std::vector<std::pair<QByteArray, QByteArray>> m_pageKinds;
    QMap<QString, qint64> m_counts;
    QByteArray m_counted;
    int m_amount = 1000;
    const bool m_quick = isQuickRun();
    const bool m_counting = InstructionCount::isCountingRun();
};

template <typename Body>
void BenchFormPages::measure(const QByteArray &what, bool warmUp, Body body)
{
    if (!m_order.contains(what))
        m_order.append(what);
    if (!m_counting) {
        body(QByteArray());
        if (!m_quick)
            qInfo("%s: %.1f ms", what.constData(), m_times[what].each.back() / 1e6);
        return;
    }
    if (warmUp)
        body(QByteArray());
    m_counted = what;
    body(label(what));
    m_counted.clear();
}

void BenchFormPages::initTestCase()
{
    Q_INIT_RESOURCE(net);
    m_fixture = std::make_unique<EditorFixture>();
    MainWindow *w = m_fixture->window();
    w->resize(1270, 673);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

QTableWidget *BenchFormPages::showTable(Form_Return *editor, const CTableField &field)
{
    QTabWidget *tabs = editor->tabWidget();
    const QString name = QString::fromLatin1(field.name());
    // The person clicks the tab the form's description puts the table on and scrolls to it,
    // passing no other tab.
    for (int i = 0; i < tabs->count(); ++i) {
        auto *area = qobject_cast<ScrollTaxForm *>(tabs->widget(i));
        auto *page = area ? qobject_cast<BaseTaxPage *>(area->getCtntWgt()) : nullptr;
        const CTaxData_Form *form = page ? page->form() : nullptr;
        const FieldDescription *described =
            form ? fieldDescription(form->getKind(), form->getType(), QByteArray(field.name()))
                 : nullptr;
        if (!described || described->page.isEmpty() || tabs->tabText(i) != described->page)
            continue;
        tabs->setCurrentIndex(i);
        page->makeAllRows();
        if (auto *table = page->findChild<QTableWidget *>(name)) {
            QCoreApplication::processEvents();
            area->ensureWidgetVisible(table);
            return table;
        }
    }
    // The rows made first, then those a page makes when the person scrolls through it.
    for (const bool scrolled : {false, true}) {
        for (int i = 0; i < tabs->count(); ++i) {
            auto *area = qobject_cast<ScrollTaxForm *>(tabs->widget(i));
            auto *page = area ? qobject_cast<BaseTaxPage *>(area->getCtntWgt()) : nullptr;
            if (!page)
                continue;
            if (scrolled) {
                tabs->setCurrentIndex(i);
                page->makeAllRows();
            }
            auto *table = page->findChild<QTableWidget *>(name);
            if (!table)
                continue;
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            // The person scrolls the page to the table.
            area->ensureWidgetVisible(table);
            return table;
        }
    }
    return nullptr;
}

bool BenchFormPages::open(Form_Return *editor, CTaxData_Form *object, const CTableField *table)
{
    if (editor->openForm(-1, object) <= 0)
        return false;
    QWidget *shown = table ? showTable(editor, *table) : editor->tabWidget()->currentWidget();
    if (auto *view = qobject_cast<QTableWidget *>(shown))
        shown = view->viewport();
    return shown && waitForPaint(shown);
}

void BenchFormPages::typeIntoCell(Form_Return *editor, CTableField &field)
{
    QTableWidget *table = showTable(editor, field);
    QVERIFY(table);
    const int row = field.rowCount() / 2;
    const int column = typedColumn(field);
    QVERIFY(column >= 0);
    QTableWidgetItem *item = table->item(row, column);
    QVERIFY(item);
    if (table->editTriggers() == QAbstractItemView::NoEditTriggers)
        QSKIP("the table is the calculation's: nothing is typed in it");
    auto *line = editor->findChild<QLabel *>("lblResultLine1");
    QVERIFY(line);
    line->clear();
    table->scrollToItem(item);
    table->setCurrentCell(row, column);
    table->editItem(item);
    // The cell's editor: the delegate's, inside the table.
    auto *cellEditor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (!cellEditor || !table->isAncestorOf(cellEditor))
        cellEditor = table->viewport()->findChild<QLineEdit *>();
    QVERIFY2(cellEditor, "the cell opened no editor");
    cellEditor->selectAll();
    const bool amount = field.columnType(column) == FieldType::Float;
    const QString text =
        amount ? QString::number(++m_amount) : QStringLiteral("Typed %1").arg(++m_amount);
    BaseTaxPage *page = nullptr;
    for (QWidget *holder = table; holder && !page; holder = holder->parentWidget())
        page = qobject_cast<BaseTaxPage *>(holder);
    QVERIFY(page);
    int recalculations = 0;
    const QObject countScope; // the count's connection ends with it
    connect(page, &BaseTaxPage::signalCalc, &countScope, [&recalculations]() { ++recalculations; });
    QTest::keyClicks(cellEditor, text);
    QTest::keyClick(cellEditor, Qt::Key_Return);
    QVERIFY(waitForPaint(table->viewport()));
    // One store and one recalculation for the cell.
    QCOMPARE(recalculations, 1);
    // Wizard data is the interview's: the recalculation brings it in step with the return.
    if (page->form() && page->form()->getKind() != CTaxData_Form::KindWizard) {
        if (amount)
            QCOMPARE(double(field.amountAt(row, column)), double(m_amount));
        else
            QCOMPARE(QString(field.textAt(row, column).value()), text);
    }
    QVERIFY2(!line->text().isEmpty(), "the result line was not refreshed");
}

namespace {

// The return's objects whose pages a pass opens: its federal forms, slips and wizard data, or
// the forms of its province's plug-in.
std::vector<CTaxData_Form *> pageObjects(IndividualTaxData *person, bool provincial)
{
    std::vector<CTaxData_Form *> objects;
    for (TaxDataEntryStru *entry : person->m_formList) {
        const FormInfoRow *row = entry->data ? formInfo(entry->data->getType()) : nullptr;
        if (row && (row->province != 0) == provincial)
            objects.push_back(entry->data);
    }
    if (provincial)
        return objects;
    for (TaxDataEntryStru *entry : person->m_slipList) {
        if (entry->data)
            objects.push_back(entry->data);
    }
    for (TaxWizardEntryStru *entry : person->m_wizardList) {
        if (entry->data)
            objects.push_back(entry->data);
    }
    return objects;
}

} // namespace

void BenchFormPages::everyPage()
{
    // A coupled return holding every federal form, slip and wizard data a person can add, the
    // largest table of each full.
    FamilyTaxData *family = EditorFixture::coupledReturn();
    IndividualTaxData *person = family->taxpayer();
    for (int code = 1; code < Global_Forms_Num; ++code) {
        std::unique_ptr<CTaxData_Form> probe(createFederalForm(code));
        if (probe && !person->findFormEntry(code, 0, false)) {
            if (TaxDataEntryStru *entry = person->addForm(code, 0, true, 0, false))
                fillLargestTable(entry->data);
        }
    }
    for (int code = 0; code < Global_Slips_Num; ++code) {
        std::unique_ptr<CTaxData_Form> probe(createSlip(code));
        if (!probe)
            continue;
        if (TaxDataEntryStru *entry = person->addSlip(code, 0, 0))
            fillLargestTable(entry->data);
    }
    for (int type = 1; type < Global_TaxWizard_Num; ++type)
        fillLargestTable(person->findWizardData(type, true));
    // The calculation may drop a form the return does not use: the pages are those it keeps.
    family->Recalculate(-1, nullptr);
    const std::vector<CTaxData_Form *> objects = pageObjects(person, false);
    QVERIFY(objects.size() > 100);
    openEveryPage(family, objects, QByteArray());
    if (QTest::currentTestFailed())
        return;
    // Each province's return, moved there as the Change Tax Province wizard moves it (both
    // persons), with every form its plug-in makes.
    for (int province = 1; province < Global_Provs_Num; ++province) {
        const QByteArray where = provInfo(province)->abbreviation;
        if (province != ReturnFixture::kProvince)
            QVERIFY2(m_fixture->linkProvince(province), where.constData());
        family = EditorFixture::coupledReturn();
        person = family->taxpayer();
        if (province != ReturnFixture::kProvince) {
            for (IndividualTaxData *moved : {family->taxpayer(), family->spouse()})
                moved->changeProvince(ReturnFixture::kProvince, province);
        }
        for (int code = 1; code < Global_Forms_Num; ++code) {
            const FormInfoRow *row = formInfo(code);
            if (!row || (row->province != province && row->province != -1) ||
                person->findFormEntry(code, 0, false))
                continue;
            if (TaxDataEntryStru *entry = person->addForm(code, 0, true, 0, false))
                fillLargestTable(entry->data);
        }
        family->Recalculate(-1, nullptr);
        const std::vector<CTaxData_Form *> forms = pageObjects(person, true);
        QVERIFY2(!forms.empty(), where.constData());
        openEveryPage(family, forms, where);
        if (QTest::currentTestFailed())
            return;
    }
}

QByteArray BenchFormPages::pageName(const CTaxData_Form &object, int instance, int page,
                                    const QByteArray &province)
{
    const int type = object.getType();
    QString name;
    if (object.getKind() == CTaxData_Form::KindSlip)
        name = QStringLiteral("%1 (slip %2)").arg(slipTitle(type)).arg(type);
    else if (object.getKind() == CTaxData_Form::KindWizard)
        name = QStringLiteral("%1 (wizard data %2)").arg(taxWizardName(type)).arg(type);
    else
        name = QStringLiteral("%1 (form %2)").arg(formName(type)).arg(type);
    const QByteArray where = province.isEmpty() ? QByteArray() : province + ": ";
    return "page " + where + name.toUtf8() + " #" + QByteArray::number(instance) + " page " +
           QByteArray::number(page);
}

QByteArray BenchFormPages::pageKind(const CTaxData_Form &object, const QByteArray &province)
{
    if (!province.isEmpty())
        return "provincial form (" + province + ")";
    return object.getKind() == CTaxData_Form::KindSlip     ? "slip"
           : object.getKind() == CTaxData_Form::KindWizard ? "wizard data"
                                                           : "federal form";
}

void BenchFormPages::openEveryPage(FamilyTaxData *family,
                                   const std::vector<CTaxData_Form *> &objects,
                                   const QByteArray &province)
{
    MainWindow *w = m_fixture->window();
    w->addReturnPage(nullptr, family);
    Form_Return *editor = w->shownEditor();
    QVERIFY(editor);
    QTabWidget *tabs = editor->tabWidget();
    // The objects of a type in the order of the return: the first T4 is #1, the second #2.
    std::map<std::pair<int, int>, int> instances;
    for (CTaxData_Form *object : objects) {
        // Quick: the objects with a table, enough to reach every path of the others too; of a
        // province, its first form.
        if (m_quick && (province.isEmpty() ? !largestTable(*object) : !instances.empty()))
            continue;
        const int instance = ++instances[{int(object->getKind()), object->getType()}];
        // The first page as the form opens on it, then each other page as the person clicks
        // its tab, each to its painted page.
        for (int page = 0; page == 0 || page < tabs->count(); ++page) {
            const QByteArray what = pageName(*object, instance, page + 1, province);
            if (m_times.count(what))
                QFAIL(qPrintable("two pages under one name: " + what));
            m_pageKinds.push_back({pageKind(*object, province), what});
            measure(what, false, [&](const QByteArray &counted) {
                const MeasuredStretch measured(m_times[what], counted);
                if (page == 0 && editor->openForm(-1, object) <= 0)
                    QFAIL(qPrintable("no page: " + what));
                if (page > 0)
                    tabs->setCurrentIndex(page);
                if (!waitForPaint(tabs->currentWidget()))
                    QFAIL(qPrintable("no painted page: " + what));
            });
            if (QTest::currentTestFailed())
                return;
        }
    }
    w->actionCloseReturn();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BenchFormPages::tablePages_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    for (int code = 1; code < Global_Forms_Num; ++code) {
        std::unique_ptr<CTaxData_Form> form(createFederalForm(code));
        if (form && largestTable(*form))
            QTest::newRow(qPrintable(formName(code))) << int(CTaxData_Form::KindForm) << code;
    }
    for (int code = 0; code < Global_Slips_Num; ++code) {
        std::unique_ptr<CTaxData_Form> slip(createSlip(code));
        if (slip && largestTable(*slip))
            QTest::newRow(qPrintable(slipTitle(code))) << int(CTaxData_Form::KindSlip) << code;
    }
    for (int type = 1; type < Global_TaxWizard_Num; ++type) {
        std::unique_ptr<CTaxData_Form> data(createWizardData(type));
        if (data && largestTable(*data))
            QTest::newRow(qPrintable(taxWizardName(type)))
                << int(CTaxData_Form::KindWizard) << type;
    }
}

void BenchFormPages::tablePages()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    // An ordinary coupled return with the one form, its largest table full: what a person with
    // that form waits for.
    FamilyTaxData *family = EditorFixture::coupledReturn();
    IndividualTaxData *person = family->taxpayer();
    CTaxData_Form *object = nullptr;
    if (kind == CTaxData_Form::KindSlip) {
        TaxDataEntryStru *entry = person->addSlip(type, 0, 0);
        object = entry ? entry->data : nullptr;
    } else if (kind == CTaxData_Form::KindWizard) {
        object = person->findWizardData(type, true);
    } else {
        TaxDataEntryStru *entry = person->findFormEntry(type, 0, false);
        if (!entry)
            entry = person->addForm(type, 0, true, 0, false);
        object = entry ? entry->data : nullptr;
    }
    QVERIFY(object);
    CTableField *table = largestTable(*object);
    QVERIFY(table);
    fillTable(*table, fieldDescription(kind, type, QByteArray(table->name())));
    family->Recalculate(-1, nullptr);
    MainWindow *w = m_fixture->window();
    w->addReturnPage(nullptr, family);
    Form_Return *editor = w->shownEditor();
    QVERIFY(editor);
    CTaxData_Form *t1 = person->getForm(FormType::T1, 0, false);
    QVERIFY(t1);
    const QByteArray name = QTest::currentDataTag();
    const int opens = m_quick ? 1 : kOpens;
    for (int round = 1; round <= opens; ++round) {
        // Another page first, as a person comes back to the form.
        QVERIFY(editor->openForm(-1, t1) > 0);
        const QByteArray what = "table " + name + " / open " + QByteArray::number(round);
        measure(what, false, [&](const QByteArray &counted) {
            const MeasuredStretch measured(m_times[what], counted);
            if (!open(editor, object, table))
                QFAIL("no painted table");
        });
        if (QTest::currentTestFailed())
            return;
    }
    const QByteArray what = "table " + name + " / typed cell";
    measure(what, false, [&](const QByteArray &counted) {
        const MeasuredStretch measured(m_times[what], counted);
        typeIntoCell(editor, *table);
    });
    w->actionCloseReturn();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BenchFormPages::rowGrowth_data()
{
    QTest::addColumn<int>("rows");
    for (int rows : kGrowthRows) {
        QTest::newRow(qPrintable(QStringLiteral("%1 rows").arg(rows))) << rows;
        if (m_quick)
            break;
    }
}

void BenchFormPages::rowGrowth()
{
    QFETCH(int, rows);
    RowsForm form(rows);
    fillTable(form.entries, nullptr);
    MainWindow *w = m_fixture->window();
    w->addReturnPage(nullptr, EditorFixture::coupledReturn());
    Form_Return *editor = w->shownEditor();
    QVERIFY(editor);
    const QByteArray name = QTest::currentDataTag();
    const QByteArray opened = "rows " + name + " / open";
    measure(opened, true, [&](const QByteArray &counted) {
        const MeasuredStretch measured(m_times[opened], counted);
        if (!open(editor, &form, &form.entries))
            QFAIL("no painted table");
    });
    const QByteArray typed = "rows " + name + " / typed cell";
    measure(typed, true, [&](const QByteArray &counted) {
        const MeasuredStretch measured(m_times[typed], counted);
        typeIntoCell(editor, form.entries);
    });
    // The form goes before the editor that shows it.
    editor->clearFormTabs();
    w->actionCloseReturn();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BenchFormPages::cleanupTestCase()
{
    m_fixture.reset();
    if (m_counting)
        return;
    QString why;
    if (qEnvironmentVariable("QV_BENCH_COUNT") != QLatin1String("0")) {
        // Quick: one stretch counted, enough to see the counting work. Otherwise the table
        // pages and the rows' growth: each page's open is timed only (under callgrind the
        // hundreds of pages would take an hour). QV_BENCH_COUNTED names other functions.
        QStringList functions =
            m_quick ? QStringList{QStringLiteral("rowGrowth:62 rows")}
                    : QStringList{QStringLiteral("tablePages"), QStringLiteral("rowGrowth")};
        if (!qEnvironmentVariableIsEmpty("QV_BENCH_COUNTED"))
            functions = qEnvironmentVariable("QV_BENCH_COUNTED").split(QLatin1Char(','));
        m_counts = InstructionCount::countedRun(functions, &why);
    } else {
        why = QStringLiteral("QV_BENCH_COUNT=0");
    }
    if (m_counts.isEmpty())
        qInfo("no instruction counts (%s): times alone", qPrintable(why));
    printFigures();
}

void BenchFormPages::printPageFigures() const
{
    if (m_pageKinds.empty())
        return;
    // Each kind of page: how many, the least, the median and the most time to its painted page.
    std::map<QByteArray, std::vector<double>> kinds;
    std::vector<std::pair<double, QByteArray>> pages;
    for (const auto &[kind, what] : m_pageKinds) {
        const double ms = m_times.at(what).meanMs();
        kinds[kind].push_back(ms);
        pages.emplace_back(ms, what);
    }
    qInfo("page kind | pages | min ms | median ms | max ms");
    for (auto &[kind, times] : kinds) {
        std::sort(times.begin(), times.end());
        const size_t middle = times.size() / 2;
        const double median =
            times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2.0;
        qInfo("%s | %d | %.1f | %.1f | %.1f", kind.constData(), int(times.size()), times.front(),
              median, times.back());
    }
    std::sort(pages.begin(), pages.end(),
              [](const auto &a, const auto &b) { return a.first > b.first; });
    const size_t shown = std::min<size_t>(pages.size(), kSlowestShown);
    for (size_t i = 0; i < shown; ++i)
        qInfo("slow page %d: %s, %.1f ms", int(i + 1), pages[i].second.constData(), pages[i].first);
}

void BenchFormPages::printFigures() const
{
    qInfo("stretch | ms | instructions");
    for (const QByteArray &what : m_order) {
        const PassTimes &t = m_times.at(what);
        const qint64 count = m_counts.value(QString::fromUtf8(what), 0);
        qInfo("%s | %.1f | %s", what.constData(), t.meanMs(),
              count ? qPrintable(QString::number(count)) : "-");
    }
    printPageFigures();
    // The growth with the rows of the table, at 8 times the rows.
    for (size_t i = 1; i < std::size(kGrowthRows); ++i) {
        for (const char *stretch : {"open", "typed cell"}) {
            const QByteArray from =
                "rows " + QByteArray::number(kGrowthRows[i - 1]) + " rows / " + stretch;
            const QByteArray to =
                "rows " + QByteArray::number(kGrowthRows[i]) + " rows / " + stretch;
            const auto a = m_times.find(from);
            const auto b = m_times.find(to);
            if (a == m_times.end() || b == m_times.end())
                continue;
            const qint64 ca = m_counts.value(QString::fromUtf8(from), 0);
            const qint64 cb = m_counts.value(QString::fromUtf8(to), 0);
            qInfo("growth of %s, %d -> %d rows (x%.0f): time x%.2f, instructions %s", stretch,
                  kGrowthRows[i - 1], kGrowthRows[i], double(kGrowthRows[i]) / kGrowthRows[i - 1],
                  b->second.meanMs() / std::max(a->second.meanMs(), 1e-9),
                  ca && cb
                      ? qPrintable(QStringLiteral("x%1").arg(double(cb) / double(ca), 0, 'f', 2))
                      : "-");
        }
    }
}

QV_TEST_MAIN(BenchFormPages)
#include "bench_FormPages.moc"
