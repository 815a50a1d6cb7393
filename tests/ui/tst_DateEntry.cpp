// Dates typed as a person types them: an empty date field (and one whose whole text is
// selected) takes "2025-10-01", "2025/10/01" and "20251001"; a text that names no date leaves
// the field as it was and says so; the calendar opens in the tax year and puts nothing in the
// field until a day is chosen; the dependants page takes the same forms.
#include "ScriptedPresenter.h"
#include "TestMain.h"

#include "marrow/TaxData_T1New.h"
#include "marrow/WizardData.h"
#include "ordane/StyledDateEdit.h"
#include "ordane/TypedDate.h"
#include "pages/BaseTaxPage.h"

#include <QCalendarWidget>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A date field beside another field that takes the focus when the person moves on.
struct DateRow
{
    QWidget window;
    StyledDateEdit *date = new StyledDateEdit(&window);
    QLineEdit *next = new QLineEdit(&window);

    DateRow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(date);
        layout->addWidget(next);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window takes the keyboard, with or without a window manager to give it.
        QApplication::setActiveWindow(&window);
        date->setFocus();
    }
    // Types the text, then moves to the next field as a person does with Tab: the Tab leaves
    // the date field, whether the text typed was a whole date, a shorter one or no date.
    void type(const QString &text)
    {
        QTest::keyClicks(date, text);
        QTest::keyClick(date, Qt::Key_Tab);
        // The word that a text is no date comes once the focus has moved.
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(next));
    }
};

QString monthShown(const QCalendarWidget *calendar)
{
    return QStringLiteral("%1-%2")
        .arg(calendar->yearShown())
        .arg(calendar->monthShown(), 2, 10, QLatin1Char('0'));
}

// Presses the drop-down arrow of the date field.
void pressArrow(StyledDateEdit *date)
{
    QStyleOptionComboBox option;
    option.initFrom(date);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow =
        date->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, date);
    QTest::mouseClick(date, Qt::LeftButton, Qt::NoModifier, arrow.center());
}

} // namespace

class TestDateEntry : public QObject
{
    Q_OBJECT
private slots:
    void readsTheTypedForms_data();
    void readsTheTypedForms();
    void typedIntoTheField_data();
    void typedIntoTheField();
    void typedOverASelectedDate();
    void escapeKeepsTheDate();
    void calendarOpensInTheTaxYear();
    void dependantsPageTakesTheSameForms_data();
    void dependantsPageTakesTheSameForms();
    void newcomerTypesTheDateOfEntry();
};

void TestDateEntry::readsTheTypedForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("complete");
    QTest::newRow("dashes") << "2025-10-01" << QDate(2025, 10, 1) << true;
    QTest::newRow("slashes") << "2025/10/01" << QDate(2025, 10, 1) << true;
    QTest::newRow("digits") << "20251001" << QDate(2025, 10, 1) << true;
    QTest::newRow("spaces around") << " 2010-05-20 " << QDate(2010, 5, 20) << true;
    QTest::newRow("one-digit month and day") << "2025/1/5" << QDate(2025, 1, 5) << false;
    QTest::newRow("mixed separators") << "2025-10/01" << QDate() << false;
    QTest::newRow("month 13") << "20251301" << QDate() << true;
    QTest::newRow("30 February") << "2025/02/30" << QDate() << true;
    QTest::newRow("day 0") << "2025/10/0" << QDate() << false;
    QTest::newRow("seven digits") << "2025101" << QDate() << false;
    QTest::newRow("a letter") << "2025-1O-01" << QDate() << false;
    QTest::newRow("day first") << "01/10/2025" << QDate() << false;
}

void TestDateEntry::readsTheTypedForms()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QFETCH(bool, complete);
    QCOMPARE(TypedDate::read(text), date);
    QCOMPARE(TypedDate::isComplete(text), complete);
}

void TestDateEntry::typedIntoTheField_data()
{
    // What is typed into an empty field, the date it holds after, what it shows, and what the
    // person is told.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("told");
    const QString none;
    QTest::newRow("dashes") << "2025-10-01" << QDate(2025, 10, 1) << "2025/10/01" << none;
    QTest::newRow("slashes") << "2025/10/01" << QDate(2025, 10, 1) << "2025/10/01" << none;
    QTest::newRow("digits") << "20251001" << QDate(2025, 10, 1) << "2025/10/01" << none;
    QTest::newRow("one-digit day, then Tab")
        << "2025/10/1" << QDate(2025, 10, 1) << "2025/10/01" << none;
    // A letter is not taken: the digits around it make the date.
    QTest::newRow("a letter among the digits")
        << "2025x1001" << QDate(2025, 10, 1) << "2025/10/01" << none;
    QTest::newRow("month 13") << "20251301" << QDate() << ""
                              << "\"20251301\" is not a date this field can take. Type the date "
                                 "as 2025-10-01, 2025/10/01 or 20251001 (year, month, day).";
    QTest::newRow("30 February")
        << "2025/02/30" << QDate() << ""
        << "\"2025/02/30\" is not a date this field can take. Type the date as 2025-10-01, "
           "2025/10/01 or 20251001 (year, month, day).";
    QTest::newRow("a year alone")
        << "2025" << QDate() << ""
        << "\"2025\" is not a date this field can take. Type the date as 2025-10-01, "
           "2025/10/01 or 20251001 (year, month, day).";
}

void TestDateEntry::typedIntoTheField()
{
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    QFETCH(QString, shown);
    QFETCH(QString, told);
    ScriptedPresenter presenter;
    DateRow row;
    QVERIFY(row.date->isEmpty());
    row.type(typed);
    QCOMPARE(row.date->dateValue(), date);
    QCOMPARE(row.date->text().trimmed(), shown);
    QCOMPARE(presenter.shownTexts(), told.isEmpty() ? QStringList() : QStringList{told});
}

void TestDateEntry::typedOverASelectedDate()
{
    // The whole text selected, a date typed takes its place; a refused one leaves the old date.
    ScriptedPresenter presenter;
    DateRow row;
    row.date->setDateValue(QDate(1960, 3, 15));
    row.date->selectAll();
    row.type("2025-10-01");
    QCOMPARE(row.date->dateValue(), QDate(2025, 10, 1));
    row.date->setFocus();
    row.date->selectAll();
    row.type("20259999");
    QCOMPARE(row.date->dateValue(), QDate(2025, 10, 1));
    QCOMPARE(presenter.shown().size(), 1);
}

void TestDateEntry::escapeKeepsTheDate()
{
    ScriptedPresenter presenter;
    DateRow row;
    row.date->setDateValue(QDate(1960, 3, 15));
    row.date->selectAll();
    QTest::keyClicks(row.date, "2025");
    QTest::keyClick(row.date, Qt::Key_Escape);
    QCOMPARE(row.date->dateValue(), QDate(1960, 3, 15));
    QCOMPARE(row.date->text(), QString("1960/03/15"));
    QVERIFY(presenter.shown().isEmpty());
}

void TestDateEntry::calendarOpensInTheTaxYear()
{
    DateRow row;
    // Empty: December of the tax year, and the field stays empty while the calendar is open
    // and after it closes without a day chosen.
    pressArrow(row.date);
    QCalendarWidget *calendar = row.date->calendarWidget();
    QVERIFY(calendar->window()->isVisible());
    QCOMPARE(monthShown(calendar), QString("2025-12"));
    QVERIFY(row.date->isEmpty());
    calendar->window()->close();
    QVERIFY(row.date->isEmpty());
    // A day chosen is the field's date.
    pressArrow(row.date);
    calendar->setSelectedDate(QDate(2025, 12, 15));
    QCOMPARE(row.date->dateValue(), QDate(2025, 12, 15));
    calendar->window()->close();
    QCOMPARE(row.date->dateValue(), QDate(2025, 12, 15));
    // A field with a date opens on it.
    row.date->setDateValue(QDate(2024, 3, 9));
    pressArrow(row.date);
    QCOMPARE(monthShown(calendar), QString("2024-03"));
    calendar->window()->close();
    QCOMPARE(row.date->dateValue(), QDate(2024, 3, 9));
}

void TestDateEntry::dependantsPageTakesTheSameForms_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("stored");
    QTest::addColumn<int>("told");
    QTest::newRow("dashes") << "2010-05-20" << QDate(2010, 5, 20) << 0;
    QTest::newRow("slashes") << "2010/05/20" << QDate(2010, 5, 20) << 0;
    QTest::newRow("digits") << "20100520" << QDate(2010, 5, 20) << 0;
    // The date typed before stays, and the person is told.
    QTest::newRow("no date") << "20101320" << QDate(2009, 1, 2) << 1;
}

void TestDateEntry::dependantsPageTakesTheSameForms()
{
    QFETCH(QString, typed);
    QFETCH(QDate, stored);
    QFETCH(int, told);
    ScriptedPresenter presenter;
    CWizData_Dependant data;
    const int kBirthColumn = 2;
    data.dependants.dateAt(0, kBirthColumn).setDate(QDate(2009, 1, 2));
    QWidget editor;
    QList<BaseTaxPage *> pages;
    data.createPages(pages, &editor);
    QTableWidget *table = nullptr;
    for (BaseTaxPage *page : pages) {
        page->syncData();
        if (QObject *w = page->binder().widgetOf(data.findField("dependants")))
            table = qobject_cast<QTableWidget *>(w);
    }
    QVERIFY(table);
    table->item(0, kBirthColumn)->setText(typed);
    QCoreApplication::processEvents();
    QCOMPARE(data.dependants.dateAt(0, kBirthColumn).date(), stored);
    QCOMPARE(presenter.shown().size(), told);
    if (told)
        QVERIFY(presenter.shownTexts().first().startsWith("\"20101320\" is not a date"));
    qDeleteAll(pages);
}

void TestDateEntry::newcomerTypesTheDateOfEntry()
{
    // The T1's first page, as a newcomer fills it: the date of entry typed with slashes. With
    // QV_DATE_SHOT naming a file (the X-server run), the screen is kept there.
    ScriptedPresenter presenter;
    TaxData_T1New t1;
    QWidget editor;
    QList<BaseTaxPage *> pages;
    t1.createPages(pages, &editor);
    QVERIFY(!pages.isEmpty());
    BaseTaxPage *identification = pages.first();
    identification->syncData();
    // The page in a scroll area filling a 1280 x 800 screen, as the editor shows it.
    QScrollArea area;
    area.setWidgetResizable(true);
    area.setWidget(identification);
    area.setGeometry(0, 0, 1280, 800);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QApplication::setActiveWindow(&area);
    auto *entry = identification->findChild<StyledDateEdit *>("entryDate");
    QVERIFY(entry);
    entry->setFocus();
    QTest::keyClicks(entry, "2025/10/01");
    QTest::keyClick(entry, Qt::Key_Tab);
    QCoreApplication::processEvents();
    // The Tab after the date leaves the field, not only its year.
    QVERIFY(QApplication::focusWidget() != entry);
    QVERIFY(!entry->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(t1.entryDate.date(), QDate(2025, 10, 1));
    QCOMPARE(entry->text(), QString("2025/10/01"));
    QVERIFY(presenter.shown().isEmpty());
    const QString shot = qEnvironmentVariable("QV_DATE_SHOT");
    if (!shot.isEmpty()) {
        // The departure date's calendar open beside it, empty, on December 2025.
        auto *departure = identification->findChild<StyledDateEdit *>("departureDate");
        QVERIFY(departure);
        pressArrow(departure);
        QTest::qWait(200);
        QVERIFY(QDir().mkpath(QFileInfo(shot).path()));
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(shot, "PNG"));
        departure->calendarWidget()->window()->close();
    }
    area.takeWidget();
    qDeleteAll(pages);
}

QV_TEST_MAIN(TestDateEntry)
#include "tst_DateEntry.moc"
