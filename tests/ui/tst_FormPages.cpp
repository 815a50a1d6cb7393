// The form pages: every class makes pages; the T1 and slip pages bind each input field once,
// show calculated fields read-only and read as words; labels; buttons that post events; the
// slips' description.
#include "EditorFixture.h"
#include "FormsOwnWords.h"
#include "ScriptedPresenter.h"
#include "TestMain.h"

#include "brevant/FormFactory.h"
#include "marrow/BusinessForms.h"
#include "marrow/CTaxData_Form.h"
#include "marrow/EmploymentSlips.h"
#include "marrow/FederalSchedules.h"
#include "marrow/FieldDescriptions.h"
#include "marrow/FormTables.h"
#include "marrow/InvestmentSlips.h"
#include "marrow/LineTitles.h"
#include "marrow/TaxData_T1KSNew.h"
#include "marrow/TaxData_T1New.h"
#include "marrow/TaxData_TaxNote.h"
#include "marrow/TypeCodes.h"
#include "marrow/WizardData.h"
#include "model/FamilyTaxData.h"
#include "model/IndividualTaxData.h"
#include "model/TaxDataEntryStru.h"
#include "ordane/CField.h"
#include "ordane/CString.h"
#include "ordane/CStringField.h"
#include "ordane/MyDataStream.h"
#include "ordane/MyEvent.h"
#include "pages/BaseTaxPage.h"
#include "pages/BlankRowDelegate.h"
#include "pages/CodeColumnDelegate.h"
#include "pages/RowCaption.h"
#include "ui/EditorStyle.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <memory>

namespace {

// Stands in for the editor: records the events pages post to it.
class EventSink : public QWidget
{
public:
    QList<int> types;
    QList<int> formTypes;

protected:
    bool event(QEvent *e) override
    {
        if (MyEvent::isEditorEvent(int(e->type()))) {
            types.append(int(e->type()));
            if (auto *forward = dynamic_cast<EventForwardEdit *>(e))
                formTypes.append(forward->formType());
            return true;
        }
        return QWidget::event(e);
    }
};

bool isReadOnly(QObject *widget)
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->isReadOnly();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        return spin->isReadOnly();
    if (auto *table = qobject_cast<QTableWidget *>(widget))
        return table->editTriggers() == QAbstractItemView::NoEditTriggers;
    if (auto *w = qobject_cast<QWidget *>(widget))
        return !w->isEnabled();
    return false;
}

// The pages of a form, with the sink as their editor; deleted with the holder.
struct Pages
{
    Pages(CTaxData_Form *form, EventSink *sink)
    {
        form->createPages(list, sink);
        for (BaseTaxPage *p : list)
            p->syncData();
    }
    ~Pages() { qDeleteAll(list); }
    int boundCount(const CField *field) const
    {
        int n = 0;
        for (BaseTaxPage *p : list)
            n += p->binder().widgetOf(field) ? 1 : 0;
        return n;
    }
    QObject *widgetOf(const CField *field) const
    {
        for (BaseTaxPage *p : list) {
            if (QObject *w = p->binder().widgetOf(field))
                return w;
        }
        return nullptr;
    }
    QList<BaseTaxPage *> list;
};

void fillValues(CTaxData_Form &form)
{
    int n = 1;
    for (CField *f : form.fields()) {
        switch (f->type()) {
        case FieldType::Float:
            static_cast<CFloatField *>(f)->setValue(n * 10.25);
            break;
        case FieldType::Int:
            static_cast<CIntField *>(f)->setValue(n % 7);
            break;
        case FieldType::String:
            static_cast<CStringField *>(f)->setValue(QStringLiteral("text %1").arg(n));
            break;
        case FieldType::Bool:
            static_cast<CBoolField *>(f)->setValue(n % 2 == 1);
            break;
        case FieldType::Date:
            static_cast<CDateField *>(f)->setDate(QDate(2025, 1 + n % 12, 1 + n % 28));
            break;
        case FieldType::Table: {
            auto *table = static_cast<CTableField *>(f);
            for (int r = 0; r < table->rowCount(); ++r) {
                for (int c = 0; c < table->columnCount(); ++c) {
                    if (table->columnType(c) == FieldType::Float)
                        table->amountAt(r, c).setValue(r * 100 + c + 0.5);
                }
            }
            break;
        }
        }
        ++n;
    }
}

CTaxData_Form *makeForm(int kind, int type)
{
    return kind == 1   ? createSlip(type)
           : kind == 2 ? createWizardData(type)
                       : createFederalForm(type);
}

// The form's block as the return file stores it.
QByteArray savedBytes(CTaxData_Form &form)
{
    QByteArray bytes;
    MyDataStream out(&bytes, QIODevice::WriteOnly);
    CString tag;
    form.Serialize(IndividualTaxData::kCurrentDataVersion, tag, out);
    return bytes;
}

// The fields a page shows as a list of named codes, with their choices.
QList<QPair<CIntField *, QVector<CodeChoice>>> choiceFields(CTaxData_Form &form)
{
    QList<QPair<CIntField *, QVector<CodeChoice>>> list;
    for (const FieldDescription &d : fieldDescriptions(form.getKind(), form.getType())) {
        if (d.codeTable.isEmpty())
            continue;
        CField *field = form.findField(d.name);
        if (field && field->type() == FieldType::Int)
            list.append({static_cast<CIntField *>(field), codeChoices(d.codeTable)});
    }
    return list;
}

// A slip block as written before slips kept a description: box 14 alone.
class OldT4 : public CTaxData_Form
{
public:
    OldT4() : CTaxData_Form(SlipType::T4, KindForm) {}
    CFloatField box14{this, "box14"};
};

// Visits each row title of the T1's five tabs, under the editor's sheet at a small and a large
// font, with a word-wrapped label of the same text on the same page; stops at a failed check.
template <typename Visit> void visitT1Captions(Visit visit)
{
    TaxData_T1New t1;
    EventSink sink;
    for (int fontSize : {8, 14}) {
        Pages pages(&t1, &sink);
        for (BaseTaxPage *page : pages.list) {
            page->setStyleSheet(pageStyleSheet(fontSize, false));
            for (RowCaption *caption : page->findChildren<RowCaption *>()) {
                auto *label = new QLabel(caption->text(), page);
                label->setWordWrap(true);
                visit(caption, label);
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }
}

// A column's delegate that counts the cells the view measures in it.
class MeasureCount : public BlankRowDelegate
{
public:
    using BlankRowDelegate::BlankRowDelegate;
    mutable int measured = 0;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        ++measured;
        return BlankRowDelegate::sizeHint(option, index);
    }
};

// The width of a table column when its viewport first paints after being watched.
class WidthAtPaint : public QObject
{
public:
    WidthAtPaint(QTableWidget *table, int column) : m_table(table), m_column(column)
    {
        table->viewport()->installEventFilter(this);
    }
    int width = -1;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && width < 0)
            width = m_table->columnWidth(m_column);
        return false;
    }

private:
    QTableWidget *m_table;
    int m_column;
};

} // namespace

class TestFormPages : public QObject
{
    Q_OBJECT
private slots:
    void everyClassGetsPages();
    void pluginFormsGetPages();
    void realPagesBindEveryInput_data();
    void realPagesBindEveryInput();
    void syncAndCommitChangeNothing_data();
    void syncAndCommitChangeNothing();
    void computedRowsAreReadOnly_data();
    void computedRowsAreReadOnly();
    void everyShownFieldIsDescribed();
    void choicesShowNamesAndKeepCodes_data();
    void choicesShowNamesAndKeepCodes();
    void newFormsShowWhatThePersonChose_data();
    void spouseRowsOnlyWithASpouse_data();
    void spouseRowsOnlyWithASpouse();
    void electionsCanadaAskedOfACitizen();
    void quebecTaxTransferAskedOfAQuebecResident();
    void shortSeparationAskedOfASeparatedPerson();
    void passwordSaysWhatItDoes();
    void summaryCopiesAreCalculated();
    void newFormsShowWhatThePersonChose();
    void resultsAreReadOnly_data();
    void resultsAreReadOnly();
    void schedule2AmountsOfACoupledReturn_data();
    void schedule2AmountsOfACoupledReturn();
    void countsShowWithoutCents_data();
    void countsShowWithoutCents();
    void choicesRoundTripByteForByte_data();
    void choicesRoundTripByteForByte();
    void noShownLabelIsTheFieldNameInWords();
    void zoneShownOnlyWithTravelBenefit_data();
    void zoneShownOnlyWithTravelBenefit();
    void zoneShownOnceTravelIsTyped();
    void splitLimitOnlyOnThePensionersElection_data();
    void splitLimitOnlyOnThePensionersElection();
    void partnershipNoteReadWhole();
    void t1PageTabsAndButtons();
    void captionsMeasureAsWrappedLabels();
    void captionsWrapJustBelowTheirOneLineWidth();
    void t2125AndNotePages();
    void slipDescription();
    void tableFieldEdits();
    void tableShownInOneChange_data();
    void tableShownInOneChange();
    void blankRowFollowsWhatIsTyped();
    void tableColumnsFitWhatTheyShow();
    void typedCellMeasuresItsColumn();
    void restyledTableMeasuredOnceBeforeItPaints();
    void codedColumnsShowNames();
};

void TestFormPages::everyClassGetsPages()
{
    EventSink sink;
    int made = 0;
    for (int code = 0; code < Global_Forms_Num; ++code) {
        std::unique_ptr<CTaxData_Form> form(createFederalForm(code));
        if (!form)
            continue;
        Pages pages(form.get(), &sink);
        QVERIFY2(!pages.list.isEmpty(), qPrintable(formName(code)));
        QVERIFY2(!pages.list.first()->getTitle().isEmpty(), qPrintable(formName(code)));
        ++made;
    }
    for (int code = 0; code < Global_Slips_Num; ++code) {
        std::unique_ptr<CTaxData_Form> slip(createSlip(code));
        if (!slip)
            continue;
        Pages pages(slip.get(), &sink);
        QCOMPARE(pages.list.size(), 1);
        QCOMPARE(pages.list.first()->getTitle(), slipTitle(code));
        ++made;
    }
    for (int type = 1; type < Global_TaxWizard_Num; ++type) {
        std::unique_ptr<CTaxData_Form> data(createWizardData(type));
        if (!data)
            continue;
        Pages pages(data.get(), &sink);
        QVERIFY(!pages.list.isEmpty());
        ++made;
    }
    std::unique_ptr<TaxData_TaxNote> note(createNote());
    Pages notePages(note.get(), &sink);
    QCOMPARE(notePages.list.size(), 1);
    QVERIFY(made > 100);
}

void TestFormPages::pluginFormsGetPages()
{
    // The provincial forms come from the province plug-in's own classes.
    EditorFixture fixture;
    std::unique_ptr<FamilyTaxData> family(EditorFixture::coupledReturn());
    EventSink sink;
    int provincial = 0;
    for (TaxDataEntryStru *e : family->taxpayer()->m_formList) {
        Pages pages(e->data, &sink);
        QVERIFY2(!pages.list.isEmpty(), qPrintable(formName(e->type)));
        provincial += getFormProv(e->type) != 0 ? 1 : 0;
    }
    QVERIFY(provincial > 0);
}

void TestFormPages::realPagesBindEveryInput_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::newRow("T1") << 0 << int(FormType::T1);
    const int slips[] = {SlipType::T4,     SlipType::T4A, SlipType::T4AP,
                         SlipType::T4AOAS, SlipType::T4E, SlipType::T4RSP,
                         SlipType::T4RIF,  SlipType::T5,  SlipType::T3};
    for (int code : slips)
        QTest::newRow(qPrintable(slipName(code))) << 1 << code;
}

void TestFormPages::realPagesBindEveryInput()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    std::unique_ptr<CTaxData_Form> form(kind == 0 ? createFederalForm(code) : createSlip(code));
    QVERIFY(form);
    EventSink sink;
    Pages pages(form.get(), &sink);
    static const QRegularExpression lineLabel("^Line (\\d{5})$");
    // Each described field is on exactly one page, read-only when the calculation writes it;
    // a field without a description (the program's bookkeeping) is on none.
    int inputs = 0;
    for (const CField *field : form->fields()) {
        const QByteArray name = field->name();
        if (!fieldDescription(kind, code, name)) {
            QVERIFY2(pages.boundCount(field) == 0, name.constData());
            continue;
        }
        QVERIFY2(pages.boundCount(field) == 1, name.constData());
        if (form->isCalculatedField(*field)) {
            QVERIFY2(isReadOnly(pages.widgetOf(field)), name.constData());
        } else {
            QVERIFY2(!isReadOnly(pages.widgetOf(field)), name.constData());
            ++inputs;
        }
    }
    QVERIFY(inputs > 0);
    for (BaseTaxPage *page : pages.list) {
        for (QLabel *label : page->findChildren<QLabel *>()) {
            const QRegularExpressionMatch m = lineLabel.match(label->text());
            if (m.hasMatch())
                QVERIFY2(lineTitle(m.captured(1).toInt()).isEmpty(), qPrintable(label->text()));
        }
    }
}

// The pages of the forms whose calculation writes some of their rows: each described row is
// read-only exactly when the calculation writes it, and a row written only under the form's
// own switch (an answer, or an amount in rows the line totals) is typeable when the switch
// gives it to the person.
void TestFormPages::computedRowsAreReadOnly_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("switchName");
    QTest::addColumn<int>("switchValue");
    QTest::addColumn<QByteArray>("underSwitch");
    QTest::addColumn<bool>("computed");
    const auto row = [](const char *name, int code, const char *switchName, int value,
                        const char *underSwitch, bool computed) {
        QTest::newRow(name) << code << QByteArray(switchName) << value << QByteArray(underSwitch)
                            << computed;
    };
    row("T2204 income from the return", FormType::T2204, "ownFlag", 0, "selfEmploymentIncome",
        true);
    row("T2204 income typed", FormType::T2204, "ownFlag", 1, "selfEmploymentIncome", false);
    row("T185 debit of the balance", FormType::T185, "ownSwitch", 0, "amount", true);
    row("T185 debit typed", FormType::T185, "ownSwitch", 1, "amount", false);
    row("T1A deductions of the return", FormType::T1A, "ownSwitch", 0, "deductions", true);
    row("T1A deductions typed", FormType::T1A, "ownSwitch", 1, "deductions", false);
    row("Schedule 13 earnings of the T4 slips", FormType::SCH13, "ownFlag", 0, "insurableEarnings",
        true);
    row("Schedule 13 earnings typed", FormType::SCH13, "ownFlag", 1, "insurableEarnings", false);
    row("Schedule 8", FormType::SCH8, "", 0, "months", true);
    row("RC381", FormType::RC381, "", 0, "months", true);
    row("T778", FormType::T778, "", 0, "dependantsUnder7", true);
    row("T1DD", FormType::T1DD, "", 0, "sin", true);
    row("T1ADJ", FormType::T1ADJ, "", 0, "name", true);
    // Line 31300 is typed, unless a per-child row holds an amount: then it is their total.
    row("T1 line 31300 typed", FormType::T1, "", 0, "31300", false);
    row("T1 line 31300 of the per-child rows", FormType::T1, "adoptionChild2", 1500, "31300", true);
}

void TestFormPages::computedRowsAreReadOnly()
{
    QFETCH(int, code);
    QFETCH(QByteArray, switchName);
    QFETCH(int, switchValue);
    QFETCH(QByteArray, underSwitch);
    QFETCH(bool, computed);
    std::unique_ptr<CTaxData_Form> form(createFederalForm(code));
    QVERIFY(form);
    if (!switchName.isEmpty()) {
        CField *answer = form->findField(switchName);
        if (auto *choice = dynamic_cast<CIntField *>(answer))
            *choice = switchValue;
        else if (auto *amount = dynamic_cast<CFloatField *>(answer))
            *amount = switchValue;
        else
            QFAIL(switchName.constData());
        QVERIFY(fieldDescription(0, code, switchName));
    }
    EventSink sink;
    Pages pages(form.get(), &sink);
    const CField *switched = form->findField(underSwitch);
    QVERIFY(switched && fieldDescription(0, code, underSwitch));
    QCOMPARE(isReadOnly(pages.widgetOf(switched)), computed);
    int inputs = 0;
    for (const CField *field : form->fields()) {
        const FieldDescription *description = fieldDescription(0, code, field->name());
        if (!description)
            continue;
        QVERIFY2(pages.boundCount(field) == 1, field->name().constData());
        const bool readOnly = isReadOnly(pages.widgetOf(field));
        QVERIFY2(readOnly == (form->isCalculatedField(*field) || description->total),
                 field->name().constData());
        QVERIFY2(!description->total || form->isCalculatedField(*field), field->name().constData());
        inputs += readOnly ? 0 : 1;
    }
    QVERIFY(inputs > 0);
}

void TestFormPages::syncAndCommitChangeNothing_data()
{
    realPagesBindEveryInput_data();
}

void TestFormPages::syncAndCommitChangeNothing()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    std::unique_ptr<CTaxData_Form> form(kind == 0 ? createFederalForm(code) : createSlip(code));
    std::unique_ptr<CTaxData_Form> copy(kind == 0 ? createFederalForm(code) : createSlip(code));
    fillValues(*form);
    copy->copyValuesFrom(*form);
    QVERIFY(!form->isDifferentFrom(*copy));
    EventSink sink;
    Pages pages(form.get(), &sink);
    for (BaseTaxPage *page : pages.list)
        page->commit();
    QVERIFY(!form->isDifferentFrom(*copy));
}

void TestFormPages::everyShownFieldIsDescribed()
{
    // Every form, slip and wizard-data class the factories make: each field a page binds has
    // a description, and its row's title is the description's.
    EventSink sink;
    int shown = 0;
    auto check = [&](CTaxData_Form *form) {
        Pages pages(form, &sink);
        for (BaseTaxPage *page : pages.list) {
            for (const CField *field : form->fields()) {
                if (!page->binder().widgetOf(field))
                    continue;
                const FieldDescription *d =
                    fieldDescription(form->getKind(), form->getType(), field->name());
                const QString where = QStringLiteral("kind %1 type %2 field %3")
                                          .arg(form->getKind())
                                          .arg(form->getType())
                                          .arg(QString::fromLatin1(field->name()));
                if (form->getKind() == CTaxData_Form::KindNote)
                    continue;
                QVERIFY2(d, qPrintable(where));
                auto *label = page->findChild<QLabel *>(QStringLiteral("lbl_") +
                                                        QString::fromLatin1(field->name()));
                QVERIFY2(label, qPrintable(where));
                QCOMPARE(label->text(), d->title);
                ++shown;
            }
        }
    };
    for (int code = 0; code < Global_Forms_Num; ++code) {
        std::unique_ptr<CTaxData_Form> form(createFederalForm(code));
        if (form)
            check(form.get());
    }
    for (int code = 0; code < Global_Slips_Num; ++code) {
        std::unique_ptr<CTaxData_Form> slip(createSlip(code));
        if (slip)
            check(slip.get());
    }
    for (int type = 1; type < Global_TaxWizard_Num; ++type) {
        std::unique_ptr<CTaxData_Form> data(createWizardData(type));
        if (data)
            check(data.get());
    }
    QVERIFY(shown > 300);
}

void TestFormPages::choicesShowNamesAndKeepCodes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("marital status")
        << 0 << int(FormType::T1) << QByteArray("maritalStatus") << 5 << "Single";
    QTest::newRow("province") << 0 << int(FormType::T1) << QByteArray("province") << 9 << "Ontario";
    QTest::newRow("mailing province")
        << 0 << int(FormType::T1) << QByteArray("mailingProvince") << 11 << "Quebec";
    QTest::newRow("language") << 0 << int(FormType::T1) << QByteArray("language") << 1 << "French";
    QTest::newRow("citizen yes") << 0 << int(FormType::T1) << QByteArray("citizen") << 0 << "Yes";
    QTest::newRow("unanswered") << 0 << int(FormType::T1) << QByteArray("foreignPropertyAnswer")
                                << -1 << "";
    QTest::newRow("unknown code") << 0 << int(FormType::T1) << QByteArray("maritalStatus") << 9
                                  << "";
    QTest::newRow("T4 province") << 1 << int(SlipType::T4) << QByteArray("provinceOfEmployment")
                                 << 2 << "British Columbia";
    QTest::newRow("T4 kind of amount C")
        << 1 << int(SlipType::T4) << QByteArray("employmentKind") << 1
        << "Taxi driver or driver of another passenger vehicle (code 82)";
    QTest::newRow("T4 ordinary employment")
        << 1 << int(SlipType::T4) << QByteArray("employmentKind") << 3 << "Ordinary employment";
}

void TestFormPages::newFormsShowWhatThePersonChose_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    // A new T4 is ordinary employment, shown by its name.
    QTest::newRow("T4 kind") << 1 << int(SlipType::T4) << QByteArray("employmentKind") << 3
                             << "Ordinary employment";
    // A new T1 answers neither question for the person: both show no answer.
    QTest::newRow("citizen") << 0 << int(FormType::T1) << QByteArray("citizen") << -1 << "";
    QTest::newRow("Elections Canada")
        << 0 << int(FormType::T1) << QByteArray("elecanauth") << -1 << "";
}

void TestFormPages::newFormsShowWhatThePersonChose()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(QByteArray, field);
    std::unique_ptr<CTaxData_Form> form(kind == 1 ? createSlip(type) : createFederalForm(type));
    auto *value = static_cast<CIntField *>(form->findField(field));
    QTEST(value->value(), "stored");
    EventSink sink;
    Pages pages(form.get(), &sink);
    auto *combo = qobject_cast<QComboBox *>(pages.widgetOf(value));
    QVERIFY(combo);
    QTEST(combo->currentText(), "shown");
    for (BaseTaxPage *page : pages.list)
        page->commit();
    QTEST(value->value(), "stored");
}

void TestFormPages::choicesShowNamesAndKeepCodes()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(QByteArray, field);
    QFETCH(int, stored);
    std::unique_ptr<CTaxData_Form> form(kind == 1 ? createSlip(type) : createFederalForm(type));
    auto *value = static_cast<CIntField *>(form->findField(field));
    value->setValue(stored);
    EventSink sink;
    Pages pages(form.get(), &sink);
    auto *combo = qobject_cast<QComboBox *>(pages.widgetOf(value));
    QVERIFY(combo);
    QTEST(combo->currentText(), "shown");
    // Showing and committing keep the code exactly; choosing a name stores that name's code.
    for (BaseTaxPage *page : pages.list)
        page->commit();
    QCOMPARE(value->value(), stored);
    const int last = combo->count() - 1;
    combo->setCurrentIndex(last);
    QCOMPARE(value->value(), combo->itemData(last).toInt());
}

void TestFormPages::spouseRowsOnlyWithASpouse_data()
{
    QTest::addColumn<int>("maritalStatus");
    QTest::addColumn<bool>("coupled");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("shortSeparation");
    QTest::newRow("single") << 5 << false << false << 0;
    QTest::newRow("widowed") << 2 << false << false << 0;
    QTest::newRow("married") << 0 << false << true << 0;
    QTest::newRow("common-law") << 1 << false << true << 0;
    QTest::newRow("single in a coupled return") << 5 << true << true << 0;
    // Separated for less than 90 days: the pension-split election needs the spouse's S.I.N.
    QTest::newRow("separated") << 4 << false << false << 0;
    QTest::newRow("separated for less than 90 days") << 4 << false << true << 1;
}

void TestFormPages::spouseRowsOnlyWithASpouse()
{
    QFETCH(int, maritalStatus);
    QFETCH(bool, coupled);
    QFETCH(bool, shown);
    QFETCH(int, shortSeparation);
    TaxData_T1New t1;
    t1.maritalStatus = maritalStatus;
    t1.separationUnder90Days = shortSeparation;
    t1.setCoupledReturn(coupled);
    EventSink sink;
    Pages pages(&t1, &sink);
    for (const CField *field : {static_cast<const CField *>(&t1.spouseFirstName),
                                static_cast<const CField *>(&t1.spouseNetIncome),
                                static_cast<const CField *>(&t1.medSpouseAmount)}) {
        auto *entry = qobject_cast<QWidget *>(pages.widgetOf(field));
        QVERIFY(entry);
        QCOMPARE(entry->isHidden(), !shown);
    }
    QWidget *copy = nullptr;
    for (BaseTaxPage *page : pages.list) {
        if (!copy)
            copy = page->findChild<QWidget *>("btnCopyAddressToSpouse");
    }
    QVERIFY(copy);
    QCOMPARE(copy->isHidden(), !shown);
    // The person's own rows stay whatever the marital status.
    QVERIFY(!qobject_cast<QWidget *>(pages.widgetOf(&t1.medSelfAmount))->isHidden());
    // Marrying shows the rows with the next refresh.
    t1.maritalStatus = 0;
    for (BaseTaxPage *page : pages.list)
        page->refresh();
    QVERIFY(!copy->isHidden());
}

void TestFormPages::electionsCanadaAskedOfACitizen()
{
    TaxData_T1New t1;
    EventSink sink;
    Pages pages(&t1, &sink);
    auto *question = qobject_cast<QWidget *>(pages.widgetOf(&t1.elecanauth));
    QVERIFY(question);
    // Unanswered citizenship: the question waits.
    QVERIFY(question->isHidden());
    for (const int answer : {0, 1}) {
        t1.citizen = answer;
        for (BaseTaxPage *page : pages.list)
            page->refresh();
        QCOMPARE(question->isHidden(), answer != 0);
    }
    // Stored answers stay as they are, shown or not.
    QCOMPARE(t1.elecanauth.value(), -1);
}

// Line 43800, the tax transfer for residents of Quebec, is on the page of a Quebec resident
// alone; an amount typed before a move stays in the return, shown again on a move back.
void TestFormPages::quebecTaxTransferAskedOfAQuebecResident()
{
    TaxData_T1New t1;
    t1.setMainTaxProvince(ProvinceCode::ON);
    t1.f43800 = 1500;
    EventSink sink;
    Pages pages(&t1, &sink);
    auto *transfer = qobject_cast<QWidget *>(pages.widgetOf(&t1.f43800));
    QVERIFY(transfer);
    QVERIFY(transfer->isHidden());
    for (const int province : {int(ProvinceCode::QC), int(ProvinceCode::MB)}) {
        t1.setMainTaxProvince(province);
        for (BaseTaxPage *page : pages.list)
            page->refresh();
        QCOMPARE(transfer->isHidden(), province != ProvinceCode::QC);
    }
    QCOMPARE(t1.f43800.value(), 1500.0);
}

// Whether a separation was shorter than 90 days is asked of a separated person alone, on the page
// and on paper: a married person's "No" would say the couple lived apart.
void TestFormPages::shortSeparationAskedOfASeparatedPerson()
{
    TaxData_T1New t1;
    t1.setMainTaxProvince(ProvinceCode::ON);
    t1.maritalStatus = MaritalStatus::Married;
    EventSink sink;
    Pages pages(&t1, &sink);
    auto *question = qobject_cast<QWidget *>(pages.widgetOf(&t1.separationUnder90Days));
    QVERIFY(question);
    const auto printed = [&t1]() {
        QStringList names;
        for (const FieldDescription &d : t1.shownFields())
            names.append(d.name);
        return names;
    };
    QVERIFY(question->isHidden());
    QVERIFY(!printed().contains("separationUnder90Days"));
    QVERIFY(printed().contains("maritalStatus"));
    QVERIFY(!printed().contains("43800"));
    for (const int status : {MaritalStatus::Separated, MaritalStatus::CommonLaw}) {
        t1.maritalStatus = status;
        for (BaseTaxPage *page : pages.list)
            page->refresh();
        const bool separated = status == MaritalStatus::Separated;
        QCOMPARE(question->isHidden(), !separated);
        QCOMPARE(printed().contains("separationUnder90Days"), separated);
    }
    // In Quebec, line 43800 joins the printed rows while the separation question stays the
    // separated person's.
    t1.setMainTaxProvince(ProvinceCode::QC);
    QVERIFY(printed().contains("43800"));
    QVERIFY(!printed().contains("separationUnder90Days"));
    t1.maritalStatus = MaritalStatus::Separated;
    QVERIFY(printed().contains("43800"));
    QVERIFY(printed().contains("separationUnder90Days"));
}

void TestFormPages::passwordSaysWhatItDoes()
{
    TaxData_T1KSNew summary(FormType::T1KS);
    EventSink sink;
    auto state = [&summary, &sink]() {
        Pages pages(&summary, &sink);
        for (BaseTaxPage *page : pages.list) {
            if (auto *label = page->findChild<QLabel *>("lblPasswordState"))
                return label->text();
        }
        return QString();
    };
    QCOMPARE(state(), QString("This return file has no password: it opens in this program "
                              "without one."));
    summary.password = QStringLiteral("Secret1");
    QCOMPARE(state(), QString("This return file has a password: this program opens it only when "
                              "the password is typed. The password does not encrypt the file."));
}

// The summary's T1 part is the T1's own lines copied by the calculation (line 42000 among them),
// and its estimates are the calculation's: none is an entry of the summary, while the choices it
// asks stay the person's.
void TestFormPages::summaryCopiesAreCalculated()
{
    TaxData_T1KSNew summary(FormType::T1KS);
    for (const TaxData_T1KSNew::Mirror &copy : TaxData_T1KSNew::t1Part()) {
        const CField *field = summary.findField(copy.name);
        QVERIFY2(field, copy.name);
        QVERIFY2(summary.isCalculatedField(*field), copy.name);
    }
    for (const char *estimate :
         {"contributionRoom", "gstCredit", "childBenefit", "provincialBenefit"}) {
        const CField *field = summary.findField(estimate);
        QVERIFY2(field, estimate);
        QVERIFY2(summary.isCalculatedField(*field), estimate);
    }
    for (const char *own : {"noBenefit", "gstRecipient"}) {
        const CField *field = summary.findField(own);
        QVERIFY2(field, own);
        QVERIFY2(!summary.isCalculatedField(*field), own);
    }
}

void TestFormPages::resultsAreReadOnly_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QByteArray>("switchOn");
    QTest::newRow("Schedule 11 credit")
        << int(FormType::SCH11) << QByteArray("45350") << true << QByteArray();
    QTest::newRow("Schedule 11 fees")
        << int(FormType::SCH11) << QByteArray("fees") << false << QByteArray();
    QTest::newRow("T691 minimum tax")
        << int(FormType::T691) << QByteArray("minimumTax") << true << QByteArray();
    QTest::newRow("T691 carry-over typed")
        << int(FormType::T691) << QByteArray("carryOver") << false << QByteArray();
    QTest::newRow("Schedule 3 total")
        << int(FormType::SCH3) << QByteArray("19700") << true << QByteArray();
    // The T2204 is the T4 slips' figures and what the calculation makes of them.
    QTest::newRow("T2204 insurable earnings")
        << int(FormType::T2204) << QByteArray("insurableEarnings") << true << QByteArray();
    QTest::newRow("T2204 employment income")
        << int(FormType::T2204) << QByteArray("employmentIncome") << true << QByteArray();
    QTest::newRow("T2204 premiums deducted")
        << int(FormType::T2204) << QByteArray("premiumsWithPpip") << true << QByteArray();
    QTest::newRow("T2204 PPIP premiums")
        << int(FormType::T2204) << QByteArray("ppipPremiums") << true << QByteArray();
    QTest::newRow("T2204 premiums allowed")
        << int(FormType::T2204) << QByteArray("result") << true << QByteArray();
    // Copied from the slips and the return by the calculation; beside them, what is typed.
    QTest::newRow("T657 qualified gains")
        << int(FormType::T657) << QByteArray("qualifiedGains") << true << QByteArray();
    QTest::newRow("T657 earlier deductions typed")
        << int(FormType::T657) << QByteArray("priorDeductions") << false << QByteArray();
    QTest::newRow("T1223 housing")
        << int(FormType::T1223) << QByteArray("housingAmount") << true << QByteArray();
    QTest::newRow("T777 employment income")
        << int(FormType::T777) << QByteArray("employmentIncome") << true << QByteArray();
    QTest::newRow("T777 expenses typed")
        << int(FormType::T777) << QByteArray("expenses") << false << QByteArray();
    QTest::newRow("T1172 box 40") << int(FormType::T1172) << QByteArray("t4aBox40") << true
                                  << QByteArray();
    QTest::newRow("T1172 contributions typed")
        << int(FormType::T1172) << QByteArray("contributionsDeducted") << false << QByteArray();
    // Written by the calculation at every change, from the return (the employment income,
    // the slips, the net incomes): a figure typed there would be lost at once.
    QTest::newRow("T929 earned income")
        << int(FormType::T929) << QByteArray("earnedIncome") << true << QByteArray();
    QTest::newRow("T929 expenses typed")
        << int(FormType::T929) << QByteArray("expenses") << false << QByteArray();
    QTest::newRow("Schedule 6 working income")
        << int(FormType::SCH6) << QByteArray("workingIncome") << true << QByteArray();
    QTest::newRow("Schedule 6 self-employment income")
        << int(FormType::SCH6) << QByteArray("selfEmploymentIncome") << true << QByteArray();
    QTest::newRow("Schedule 6 family income")
        << int(FormType::SCH6) << QByteArray("adjustedFamilyIncome") << true << QByteArray();
    QTest::newRow("federal worksheet slips' foreign income")
        << int(FormType::WSD1) << QByteArray("foreignIncome") << true << QByteArray();
    QTest::newRow("federal worksheet interest typed")
        << int(FormType::WSD1) << QByteArray("otherInterest") << false << QByteArray();
    QTest::newRow("T1-M expenses deducted")
        << int(FormType::T1M) << QByteArray("amount2") << true << QByteArray();
    QTest::newRow("Schedule 5 spouse's net income")
        << int(FormType::SCH5) << QByteArray("spouseNetIncome") << true << QByteArray();
    QTest::newRow("T1-M expenses typed")
        << int(FormType::T1M) << QByteArray("amount1") << false << QByteArray();
    // Typed, though they are what the form comes to: the calculation never writes them.
    QTest::newRow("T2125 net income typed")
        << int(FormType::T2125) << QByteArray("netIncome2") << false << QByteArray();
    // Schedule 2's line 32600 is what the calculation carries to the return; the spouse's
    // amounts stay typed for a spouse who files apart.
    QTest::newRow("Schedule 2 line 32600")
        << int(FormType::SCH2) << QByteArray("36100") << true << QByteArray();
    QTest::newRow("Schedule 2 spouse's pension amount typed")
        << int(FormType::SCH2) << QByteArray("pensionAmount") << false << QByteArray();
    // Copied by the calculation from Schedule 7, the CPP form, the slips and the return.
    QTest::newRow("RC268 RRSP deduction limit")
        << int(FormType::RC268) << QByteArray("rrspDeductionLimit") << true << QByteArray();
    QTest::newRow("RC268 contributions typed")
        << int(FormType::RC268) << QByteArray("contributions") << false << QByteArray();
    QTest::newRow("RC269 pensionable earnings")
        << int(FormType::RC269) << QByteArray("pensionableEarnings") << true << QByteArray();
    QTest::newRow("RC269 contributions typed")
        << int(FormType::RC269) << QByteArray("contributions") << false << QByteArray();
    QTest::newRow("T2205 withdrawals")
        << int(FormType::T2205) << QByteArray("flaggedWithdrawals") << true << QByteArray();
    QTest::newRow("T2205 contributions typed")
        << int(FormType::T2205) << QByteArray("contributions3Years") << false << QByteArray();
    QTest::newRow("RC383 prior-year contributions")
        << int(FormType::RC383) << QByteArray("exemptPriorYear") << true << QByteArray();
    QTest::newRow("RC383 current-year contributions")
        << int(FormType::RC383) << QByteArray("exemptCurrentYear") << true << QByteArray();
    QTest::newRow("RC383 exempt income typed")
        << int(FormType::RC383) << QByteArray("exemptIncome") << false << QByteArray();
    QTest::newRow("T183 total income")
        << int(FormType::T183) << QByteArray("totalIncome") << true << QByteArray();
    QTest::newRow("T183 taxable income")
        << int(FormType::T183) << QByteArray("taxableIncome") << true << QByteArray();
    QTest::newRow("T183 non-refundable credits")
        << int(FormType::T183) << QByteArray("amount") << true << QByteArray();
    QTest::newRow("T183 refund") << int(FormType::T183) << QByteArray("refund") << true
                                 << QByteArray();
    QTest::newRow("T183 balance owing")
        << int(FormType::T183) << QByteArray("balanceDue") << true << QByteArray();
    QTest::newRow("T183 e-mail typed")
        << int(FormType::T183) << QByteArray("email") << false << QByteArray();
    QTest::newRow("RC71 refund") << int(FormType::RC71) << QByteArray("refund") << true
                                 << QByteArray();
    QTest::newRow("RC71 discounter typed")
        << int(FormType::RC71) << QByteArray("businessName") << false << QByteArray();
    QTest::newRow("RC381 QPP months")
        << int(FormType::RC381) << QByteArray("qppMonths") << true << QByteArray();
    QTest::newRow("RC381 QPP earnings")
        << int(FormType::RC381) << QByteArray("qppEarnings") << true << QByteArray();
    QTest::newRow("RC381 election typed")
        << int(FormType::RC381) << QByteArray("electionAmount") << false << QByteArray();
    // Written by the calculation only while the form's switch leaves them to it.
    QTest::newRow("T1A deductions the return's")
        << int(FormType::T1A) << QByteArray("deductions") << true << QByteArray();
    QTest::newRow("T1A deductions typed")
        << int(FormType::T1A) << QByteArray("deductions") << false << QByteArray("ownSwitch");
    QTest::newRow("T2209 net income the return's")
        << int(FormType::T2209) << QByteArray("incomeBase") << true << QByteArray();
    QTest::newRow("T2209 net income changed")
        << int(FormType::T2209) << QByteArray("incomeBase") << false << QByteArray("overrideBase");
    // The election's taxes after the split and its tax lines are the calculation's, on the
    // pensioner's form and on the transferee's ("transferer" 1); the split is typed on both.
    for (const char *part : {"", "transferer"}) {
        const QByteArray on(part);
        const QString whose =
            on.isEmpty() ? QStringLiteral("pensioner's") : QStringLiteral("transferee's");
        for (const char *field : {"pensionerTaxAfterSplit", "transfereeTaxAfterSplit",
                                  "combinedTaxAfterSplit", "68040", "68050", "68026"})
            QTest::newRow(qPrintable(QStringLiteral("T1032 %1 %2").arg(whose, field)))
                << int(FormType::T1032) << QByteArray(field) << true << on;
        QTest::newRow(qPrintable(QStringLiteral("T1032 %1 split typed").arg(whose)))
            << int(FormType::T1032) << QByteArray("electedAmount") << false << on;
    }
}

void TestFormPages::resultsAreReadOnly()
{
    QFETCH(int, type);
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, switchOn);
    std::unique_ptr<CTaxData_Form> form(createFederalForm(type));
    const CField *value = form->findField(field);
    QVERIFY(value);
    if (!switchOn.isEmpty()) {
        CField *flag = form->findField(switchOn);
        if (auto *tick = dynamic_cast<CBoolField *>(flag))
            *tick = true;
        else if (auto *answer = dynamic_cast<CIntField *>(flag))
            *answer = 1;
        else
            QFAIL(switchOn.constData());
    }
    EventSink sink;
    Pages pages(form.get(), &sink);
    auto *entry = qobject_cast<QWidget *>(pages.widgetOf(value));
    QVERIFY(entry);
    QVERIFY(qobject_cast<QLineEdit *>(entry) || qobject_cast<QAbstractSpinBox *>(entry));
    QTEST(isReadOnly(entry), "readOnly");
    QTEST(entry->focusPolicy() == Qt::NoFocus, "readOnly");
}

// Schedule 2's spouse's amounts: typed for a spouse who files apart, shown read-only on a
// coupled return, where the spouse's own return gives them.
void TestFormPages::schedule2AmountsOfACoupledReturn_data()
{
    QTest::addColumn<bool>("coupled");
    QTest::newRow("spouse filing apart") << false;
    QTest::newRow("coupled return") << true;
}

void TestFormPages::schedule2AmountsOfACoupledReturn()
{
    QFETCH(bool, coupled);
    std::unique_ptr<CTaxData_Form> sch2(createFederalForm(FormType::SCH2));
    sch2->setCoupledReturn(coupled);
    EventSink sink;
    Pages pages(sch2.get(), &sink);
    for (const char *name :
         {"ageAmount", "caregiverAmount", "pensionAmount", "disabilityAmount", "tuitionAmount"}) {
        auto *entry = qobject_cast<QWidget *>(pages.widgetOf(sch2->findField(name)));
        QVERIFY2(entry, name);
        QVERIFY2(isReadOnly(entry) == coupled, name);
    }
}

void TestFormPages::countsShowWithoutCents_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("read");
    QTest::addColumn<QString>("shownAfter");
    QTest::newRow("months") << QByteArray("fullTimeMonths") << 8.0 << "8"
                            << "10" << 10.0 << "10";
    QTest::newRow("months none") << QByteArray("partTimeMonths") << 0.0 << "0"
                                 << "" << 0.0 << "0";
    // A fraction someone typed is kept and shown as typed, not rounded away.
    QTest::newRow("half a month") << QByteArray("partTimeMonths") << 0.0 << "0"
                                  << "2.5" << 2.5 << "2.5";
    QTest::newRow("refused text") << QByteArray("fullTimeMonths") << 4.0 << "4"
                                  << "four" << 4.0 << "4";
    QTest::newRow("amount") << QByteArray("fees") << 1234.5 << "1,234.50"
                            << "2000" << 2000.0 << "2,000.00";
}

void TestFormPages::countsShowWithoutCents()
{
    QFETCH(QByteArray, field);
    QFETCH(double, stored);
    QFETCH(QString, typed);
    std::unique_ptr<CTaxData_Form> form(createFederalForm(FormType::SCH11));
    auto *value = dynamic_cast<CFloatField *>(form->findField(field));
    QVERIFY(value);
    value->setValue(stored);
    EventSink sink;
    Pages pages(form.get(), &sink);
    auto *edit = qobject_cast<QLineEdit *>(pages.widgetOf(value));
    QVERIFY(edit);
    QTEST(edit->text(), "shown");
    edit->setText(typed);
    for (BaseTaxPage *page : pages.list)
        page->commit();
    QTEST(double(value->value()), "read");
    QTEST(edit->text(), "shownAfter");
}

void TestFormPages::choicesRoundTripByteForByte_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    int rows = 0;
    for (int kind : {0, 1, 2}) {
        for (int type = 0; type < 256; ++type) {
            std::unique_ptr<CTaxData_Form> form(makeForm(kind, type));
            if (!form || choiceFields(*form).isEmpty())
                continue;
            QTest::addRow("kind %d type %d", kind, type) << kind << type;
            ++rows;
        }
    }
    // The T1, the T4 and the interview all have choices.
    QVERIFY(rows >= 3);
}

void TestFormPages::choicesRoundTripByteForByte()
{
    // Every code of each list, a code no list names and the unanswered -1: shown on the
    // pages and committed, saved, loaded and saved again, the block is byte for byte the
    // one saved before the pages were made, and the loaded field holds the code.
    QFETCH(int, kind);
    QFETCH(int, type);
    std::unique_ptr<CTaxData_Form> form(makeForm(kind, type));
    fillValues(*form);
    const auto choices = choiceFields(*form);
    int rounds = 0;
    for (const auto &c : choices)
        rounds = qMax(rounds, c.second.size());
    rounds += 2;
    EventSink sink;
    for (int round = 0; round < rounds; ++round) {
        QList<int> codes;
        for (const auto &c : choices) {
            const int size = c.second.size();
            const int code = round < size ? c.second[round].code : round == rounds - 2 ? 77 : -1;
            c.first->setValue(code);
            codes.append(code);
        }
        const QByteArray before = savedBytes(*form);
        {
            Pages pages(form.get(), &sink);
            for (BaseTaxPage *page : pages.list)
                page->commit();
        }
        QCOMPARE(savedBytes(*form), before);
        std::unique_ptr<CTaxData_Form> loaded(makeForm(kind, type));
        MyDataStream in(before);
        CString tag;
        loaded->Serialize(IndividualTaxData::kCurrentDataVersion, tag, in);
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(savedBytes(*loaded), before);
        const auto loadedChoices = choiceFields(*loaded);
        for (int i = 0; i < loadedChoices.size(); ++i)
            QCOMPARE(loadedChoices[i].first->value(), codes[i]);
    }

    // A name chosen on the page stores its code, and that code survives the round trip.
    Pages pages(form.get(), &sink);
    for (const auto &c : choices) {
        auto *combo = qobject_cast<QComboBox *>(pages.widgetOf(c.first));
        QVERIFY2(combo, c.first->name().constData());
        if (!combo->isEnabled())
            continue;
        for (int index = 0; index < combo->count(); ++index) {
            combo->setCurrentIndex(index);
            QCOMPARE(c.first->value(), combo->itemData(index).toInt());
            const QByteArray saved = savedBytes(*form);
            std::unique_ptr<CTaxData_Form> loaded(makeForm(kind, type));
            MyDataStream in(saved);
            CString tag;
            loaded->Serialize(IndividualTaxData::kCurrentDataVersion, tag, in);
            QCOMPARE(savedBytes(*loaded), saved);
            QCOMPARE(static_cast<CIntField *>(loaded->findField(c.first->name()))->value(),
                     combo->itemData(index).toInt());
        }
    }
}

void TestFormPages::noShownLabelIsTheFieldNameInWords()
{
    // Every page of every form, slip and interview the factories make, and of the province
    // plug-ins' forms: no title beside a field reads as the field's name in words ("Amount A",
    // "Contrib mar to dec"), unless the paper form prints those very words.
    const QSet<QString> ownWords = formsOwnWords();
    EventSink sink;
    QStringList mechanical;
    int labels = 0;
    auto check = [&](CTaxData_Form *form) {
        Pages pages(form, &sink);
        for (BaseTaxPage *page : pages.list) {
            for (const CField *field : form->fields()) {
                if (!page->binder().widgetOf(field))
                    continue;
                auto *label = page->findChild<QLabel *>(QStringLiteral("lbl_") +
                                                        QString::fromLatin1(field->name()));
                if (!label)
                    continue;
                ++labels;
                const QString text = label->text().trimmed();
                if (text.isEmpty() ||
                    (text.compare(mechanicalLabel(field->name()), Qt::CaseInsensitive) == 0 &&
                     !ownWords.contains(text)))
                    mechanical.append(QStringLiteral("kind %1 type %2 %3: \"%4\"")
                                          .arg(form->getKind())
                                          .arg(form->getType())
                                          .arg(QString::fromLatin1(field->name()), text));
            }
        }
    };
    for (int kind : {0, 1, 2}) {
        for (int type = 0; type < 256; ++type) {
            std::unique_ptr<CTaxData_Form> form(makeForm(kind, type));
            if (form)
                check(form.get());
        }
    }
    EditorFixture fixture;
    std::unique_ptr<FamilyTaxData> family(EditorFixture::coupledReturn());
    for (TaxDataEntryStru *e : family->taxpayer()->m_formList) {
        if (getFormProv(e->type) != 0)
            check(e->data);
    }
    QVERIFY(labels > 300);
    QVERIFY2(mechanical.isEmpty(), qPrintable(mechanical.join('\n')));
}

void TestFormPages::zoneShownOnlyWithTravelBenefit_data()
{
    QTest::addColumn<double>("travel");
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("shown");
    // Without a travel benefit (box 32) the page claims no zone, whatever code is stored.
    QTest::newRow("new slip") << 0.0 << 0 << "";
    QTest::newRow("intermediate kept, no travel") << 0.0 << 1 << "";
    QTest::newRow("northern") << 250.0 << 0 << "Northern zone";
    QTest::newRow("intermediate") << 250.0 << 1 << "Intermediate zone";
}

void TestFormPages::zoneShownOnlyWithTravelBenefit()
{
    QFETCH(double, travel);
    QFETCH(int, zone);
    std::unique_ptr<CTaxData_Form> slip(createSlip(SlipType::T4));
    auto *amount = static_cast<CFloatField *>(slip->findField("amtE"));
    auto *kind = static_cast<CIntField *>(slip->findField("secondKind"));
    amount->setValue(travel);
    kind->setValue(zone);
    const QByteArray before = savedBytes(*slip);
    EventSink sink;
    {
        Pages pages(slip.get(), &sink);
        auto *combo = qobject_cast<QComboBox *>(pages.widgetOf(kind));
        QVERIFY(combo);
        QTEST(combo->currentText(), "shown");
        for (BaseTaxPage *page : pages.list)
            page->commit();
    }
    QCOMPARE(savedBytes(*slip), before);
}

void TestFormPages::splitLimitOnlyOnThePensionersElection_data()
{
    // The part in the election, what the calculation wrote, and whether the largest amount that
    // can be split stands on the page.
    QTest::addColumn<int>("part");
    QTest::addColumn<double>("maxSplit");
    QTest::addColumn<bool>("shown");
    // The pensioner's form: half of the 21,000 of eligible pension income.
    QTest::newRow("pensioner") << 0 << 10500.0 << true;
    // The transferee's form holds the pensioner's eligible pension income, never the limit.
    QTest::newRow("transferee") << 1 << 0.0 << false;
}

void TestFormPages::splitLimitOnlyOnThePensionersElection()
{
    QFETCH(int, part);
    QFETCH(double, maxSplit);
    std::unique_ptr<CTaxData_Form> election(createFederalForm(FormType::T1032));
    QVERIFY(election);
    static_cast<CIntField *>(election->findField("transferer"))->setValue(part);
    static_cast<CFloatField *>(election->findField("eligiblePension"))->setValue(21000);
    static_cast<CFloatField *>(election->findField("maxSplit"))->setValue(maxSplit);
    static_cast<CFloatField *>(election->findField("electedAmount"))->setValue(10500);
    *static_cast<CStringField *>(election->findField("pensionerFirstName")) =
        QStringLiteral("Louise");
    *static_cast<CStringField *>(election->findField("pensionerLastName")) =
        QStringLiteral("Tremblay");
    *static_cast<CStringField *>(election->findField("transfereeFirstName")) =
        QStringLiteral("Paul");
    *static_cast<CStringField *>(election->findField("transfereeLastName")) =
        QStringLiteral("Tremblay");
    EventSink sink;
    Pages pages(election.get(), &sink);
    QWidget *entry = qobject_cast<QWidget *>(pages.widgetOf(election->findField("maxSplit")));
    QVERIFY(entry);
    QWidget *page = pages.list.first();
    auto *caption = page->findChild<QLabel *>("lbl_maxSplit");
    QVERIFY(caption);
    QTEST(entry->isVisibleTo(page), "shown");
    QTEST(caption->isVisibleTo(page), "shown");
    // The pensioner's eligible pension income stands on both, under the pensioner's name.
    auto *pension = page->findChild<QLabel *>("lbl_eligiblePension");
    QVERIFY(pension);
    QVERIFY(pension->isVisibleTo(page));
    QCOMPARE(pension->text(), QString("Pensioner's eligible pension income"));
    // With QV_SPLIT_SHOT naming a file (the X-server run), the transferee's page is kept there
    // as a 1280 x 800 screen shows it.
    const QString shot = qEnvironmentVariable("QV_SPLIT_SHOT");
    if (!shot.isEmpty() && part == 1) {
        QScrollArea area;
        area.setWidgetResizable(true);
        // As the editor shows it: the rows the calculation writes stand apart from the entries.
        area.setStyleSheet(entryStyleSheet(false));
        area.setWidget(page);
        area.setGeometry(0, 0, 1280, 800);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QTest::qWait(200);
        QVERIFY(QDir().mkpath(QFileInfo(shot).path()));
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(shot, "PNG"));
        area.takeWidget();
    }
}

void TestFormPages::zoneShownOnceTravelIsTyped()
{
    std::unique_ptr<CTaxData_Form> slip(createSlip(SlipType::T4));
    auto *amount = static_cast<CFloatField *>(slip->findField("amtE"));
    auto *kind = static_cast<CIntField *>(slip->findField("secondKind"));
    EventSink sink;
    Pages pages(slip.get(), &sink);
    auto *edit = qobject_cast<QLineEdit *>(pages.widgetOf(amount));
    auto *combo = qobject_cast<QComboBox *>(pages.widgetOf(kind));
    QVERIFY(edit);
    QVERIFY(combo);
    QCOMPARE(combo->currentText(), QString());
    edit->setText("300.00");
    emit edit->editingFinished();
    QCOMPARE(amount->value(), 300.0);
    QCOMPARE(combo->currentText(), QString("Northern zone"));
    combo->setCurrentIndex(combo->findText("Intermediate zone"));
    QCOMPARE(kind->value(), 1);
    // Box 32 emptied again: the zone is no longer shown, and the person's choice is kept.
    edit->setText("");
    emit edit->editingFinished();
    QCOMPARE(amount->value(), 0.0);
    QCOMPARE(combo->currentText(), QString());
    QCOMPARE(kind->value(), 1);
    // A zone chosen before the amount is typed is stored and stays shown.
    combo->setCurrentIndex(combo->findText("Northern zone"));
    QCOMPARE(kind->value(), 0);
    QCOMPARE(combo->currentText(), QString("Northern zone"));
}

void TestFormPages::partnershipNoteReadWhole()
{
    // The calculation writes the note: the page shows it read-only and whole in its box.
    TaxData_T1New t1;
    const QString note("Partnership Income/Loss from T5013 slip");
    t1.partnershipText = note;
    EventSink sink;
    Pages pages(&t1, &sink);
    BaseTaxPage *identification = pages.list[0];
    identification->resize(1280, 800);
    identification->show();
    QCoreApplication::processEvents();
    auto *edit = identification->findChild<QLineEdit *>("partnershipText");
    QVERIFY(edit);
    QVERIFY(isReadOnly(edit));
    QCOMPARE(edit->text(), note);
    QVERIFY2(edit->width() >= QFontMetrics(edit->font()).horizontalAdvance(note) + 12,
             qPrintable(QString::number(edit->width())));
    identification->hide();
}

void TestFormPages::t1PageTabsAndButtons()
{
    TaxData_T1New t1;
    EventSink sink;
    Pages pages(&t1, &sink);
    QStringList titles;
    for (BaseTaxPage *p : pages.list)
        titles.append(p->getTitle());
    QCOMPARE(titles, (QStringList{"Identification", "Income", "Deductions", "Credits and Tax",
                                  "Refund or Balance"}));
    BaseTaxPage *identification = pages.list[0];
    identification->findChild<QPushButton *>("btnFillPreparer")->click();
    identification->findChild<QPushButton *>("btnCopyAddressToSpouse")->click();
    auto *gotoSch3 =
        pages.list[1]->findChild<QPushButton *>(QString("goto_%1").arg(FormType::SCH3));
    QVERIFY(gotoSch3);
    QCOMPARE(gotoSch3->text(), QString("Go to Schedule 3"));
    gotoSch3->click();
    QCoreApplication::sendPostedEvents(&sink);
    QCOMPARE(sink.types, (QList<int>{MyEvent::CopyPreparerToBoth, MyEvent::CopyAddressToSpouse,
                                     MyEvent::GotoForm}));
    QCOMPARE(sink.formTypes, QList<int>{FormType::SCH3});
    // The line a schedule computes is read-only beside its button; an input line is not.
    QVERIFY(isReadOnly(pages.list[1]->findChild<QLineEdit *>("12700")));
    QVERIFY(!isReadOnly(pages.list[1]->findChild<QLineEdit *>("12800")));
    QCOMPARE(pages.list[1]->findChild<QLabel *>("lbl_12700")->text(),
             QString("Line 12700: Taxable capital gains"));
    QCOMPARE(identification->findChild<QLabel *>("lbl_sin")->text(),
             QString("Social insurance number (SIN)"));
}

// A row's title takes the sizes a word-wrapped label of its text takes, at each width the
// layout may ask, under the editor's sheet at a small and a large font; asked twice, it answers
// the same.
void TestFormPages::captionsMeasureAsWrappedLabels()
{
    int compared = 0;
    visitT1Captions([&compared](RowCaption *caption, QLabel *label) {
        label->setMinimumWidth(caption->minimumWidth());
        label->setMaximumWidth(caption->maximumWidth());
        label->setBuddy(caption->buddy());
        const QByteArray name = caption->objectName().toLatin1();
        for (int round = 0; round < 2; ++round) {
            QVERIFY2(caption->sizeHint() == label->sizeHint(), name);
            QVERIFY2(caption->minimumSizeHint() == label->minimumSizeHint(), name);
            for (int width : {0, 120, 300, 380, 460, 2000})
                QVERIFY2(caption->heightForWidth(width) == label->heightForWidth(width), name);
        }
        QCOMPARE(caption->font(), label->font());
        ++compared;
    });
    // Every row of the five tabs, at both sizes.
    QVERIFY(compared > 100);
}

// Just below the width its title takes on one line, a row's title wraps as a label's does; at
// that width and above it is one line again. Each width asked first, then again.
void TestFormPages::captionsWrapJustBelowTheirOneLineWidth()
{
    int wrapped = 0;
    visitT1Captions([&wrapped](RowCaption *caption, QLabel *label) {
        // Narrower than the page lets a title be, so that each wraps.
        caption->setMinimumWidth(0);
        caption->ensurePolished();
        label->ensurePolished();
        // The least width at which the label shows its title on one line.
        const int lineHeight = label->heightForWidth(QWIDGETSIZE_MAX);
        int oneLine = 1;
        for (int above = 4000; oneLine < above;) {
            const int middle = (oneLine + above) / 2;
            if (label->heightForWidth(middle) == lineHeight)
                above = middle;
            else
                oneLine = middle + 1;
        }
        const QByteArray name = caption->objectName().toLatin1();
        for (int round = 0; round < 2; ++round) {
            for (int width = oneLine - 3; width <= oneLine + 3; ++width) {
                QVERIFY2(caption->heightForWidth(width) == label->heightForWidth(width),
                         name + " at " + QByteArray::number(width));
            }
        }
        wrapped += caption->heightForWidth(oneLine - 3) > caption->heightForWidth(oneLine + 3);
    });
    // The widths tried were on both sides of the wrap for most titles.
    QVERIFY2(wrapped > 100, QByteArray::number(wrapped));
}

void TestFormPages::t2125AndNotePages()
{
    EventSink sink;
    std::unique_ptr<CTaxData_Form> business(createFederalForm(FormType::T2125));
    Pages pages(business.get(), &sink);
    pages.list.first()->findChild<QPushButton *>("btnCopyAddressToT2125")->click();
    QCoreApplication::sendPostedEvents(&sink);
    QCOMPARE(sink.types, QList<int>{MyEvent::CopyAddressToT2125});

    TaxData_TaxNote note;
    note.description = "Receipts";
    note.text = "Line one\nLine two";
    Pages notePages(&note, &sink);
    auto *text = notePages.list.first()->findChild<QPlainTextEdit *>("text");
    QCOMPARE(text->toPlainText(), QString("Line one\nLine two"));
    text->setPlainText("Changed\ntext");
    QCOMPARE(QString(note.text.value()), QString("Changed\ntext"));
    // A paste past what the page shows at once is cut to it, shown cut, and said.
    ScriptedPresenter presenter;
    text->setPlainText(QString(20000, QLatin1Char('w')));
    QCOMPARE(note.text.value().size(), 20000);
    text->setPlainText("Start " + QString(25000, QLatin1Char('w')));
    QCOMPARE(QString(note.text.value()), "Start " + QString(19994, QLatin1Char('w')));
    QCOMPARE(text->toPlainText(), QString(note.text.value()));
    QCoreApplication::processEvents();
    QCOMPARE(presenter.shownTexts(),
             QStringList{"This text keeps at most 20,000 characters; what was past them was not "
                         "kept."});
    QCOMPARE(notePages.list.first()->findChild<QLineEdit *>("description")->text(),
             QString("Receipts"));
}

void TestFormPages::slipDescription()
{
    TaxData_Slip_T4 t4;
    QVERIFY(t4.descriptionField());
    t4.descriptionField()->setValue("Maple Foods Ltd");
    CString description;
    t4.getDescription(description);
    QCOMPARE(QString(description), QString("Maple Foods Ltd"));
    EventSink sink;
    Pages pages(&t4, &sink);
    QCOMPARE(pages.list.first()->findChild<QLabel *>("lbl_description")->text(),
             QString("Employer's name"));
    QCOMPARE(pages.list.first()->findChild<QLabel *>("lbl_box14")->text(),
             QString("Box 14: Employment income"));

    // A block written before the field existed still reads, with an empty description.
    OldT4 old;
    old.box14 = 123.45;
    QByteArray bytes;
    {
        MyDataStream out(&bytes, QIODevice::WriteOnly);
        CString tag;
        old.Serialize(1, tag, out);
    }
    TaxData_Slip_T4 read;
    MyDataStream in(bytes);
    CString tag;
    read.Serialize(1, tag, in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(double(read.box14), 123.45);
    read.getDescription(description);
    QCOMPARE(QString(description), QString());
    const std::unique_ptr<CTaxData_Form> t1(createFederalForm(FormType::T1));
    QVERIFY(!t1->descriptionField());
}

void TestFormPages::tableFieldEdits()
{
    TaxData_T1New t1;
    EventSink sink;
    Pages pages(&t1, &sink);
    auto *table = qobject_cast<QTableWidget *>(pages.widgetOf(t1.findField("dependantMedical")));
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 12);
    QCOMPARE(table->columnCount(), 5);
    table->item(2, 1)->setText("1,250.50");
    QCOMPARE(double(t1.dependantMedical.amountAt(2, 1)), 1250.5);
    QCOMPARE(table->item(2, 1)->text(), QString("1,250.50"));
    // Text that is no amount leaves the cell as it was.
    table->item(2, 1)->setText("abc");
    QCOMPARE(double(t1.dependantMedical.amountAt(2, 1)), 1250.5);
    QCOMPARE(table->item(2, 1)->text(), QString("1,250.50"));
}

// The shares table of a Schedule 3 (500 rows): the view is told of a new show as one change,
// whatever the number of cells, and of nothing when nothing changed.
void TestFormPages::tableShownInOneChange_data()
{
    QTest::addColumn<QByteArray>("change");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("changes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("nothing changed") << QByteArray() << 2 << 0 << "0.00";
    QTest::newRow("an amount") << QByteArray("amount") << 2 << 1 << "1,250.50";
    QTest::newRow("a description") << QByteArray("text") << 1 << 1 << "Maple Leaf shares";
    QTest::newRow("a flag") << QByteArray("flag") << 4 << 1 << "(ticked)";
}

void TestFormPages::tableShownInOneChange()
{
    QFETCH(QByteArray, change);
    QFETCH(int, column);
    QFETCH(int, changes);
    QFETCH(QString, shown);
    TaxData_Sch3 sch3;
    EventSink sink;
    QList<BaseTaxPage *> list;
    sch3.createPages(list, &sink);
    const std::unique_ptr<BaseTaxPage> page(list.value(0));
    QCOMPARE(list.size(), 1);
    // The rows alone, without their values: the page makes them when first shown.
    page->makeDeferredRows();
    auto *table = qobject_cast<QTableWidget *>(page->findChild<QTableWidget *>("equityEntries"));
    QVERIFY(table);
    QSignalSpy told(table->model(), &QAbstractItemModel::dataChanged);
    int stored = 0;
    connect(&page->binder(), &FieldBinder::fieldChanged, this, [&stored]() { ++stored; });
    // The first show makes every cell: told once.
    page->syncData();
    QCOMPARE(table->rowCount(), TaxData_Sch3::kEquityEntryRoom);
    QCOMPARE(table->columnCount(), 5);
    QCOMPARE(told.count(), 1);
    const auto span = [&told]() {
        const QModelIndex first = told.first().at(0).value<QModelIndex>();
        const QModelIndex last = told.first().at(1).value<QModelIndex>();
        return QStringLiteral("%1,%2-%3,%4")
            .arg(first.row())
            .arg(first.column())
            .arg(last.row())
            .arg(last.column());
    };
    QCOMPARE(span(), QString("0,0-499,4"));
    QCOMPARE(table->item(499, 3)->text(), QString("0.00"));
    told.clear();
    if (change == "amount")
        sch3.equityEntries.amountAt(7, column) = 1250.5;
    else if (change == "text")
        sch3.equityEntries.textAt(7, column).setValue(CString("Maple Leaf shares"));
    else if (change == "flag")
        sch3.equityEntries.flagAt(7, column) = true;
    page->refresh();
    QCOMPARE(told.count(), changes);
    // The change spans the changed cell alone.
    if (changes)
        QCOMPARE(span(), QStringLiteral("7,%1-7,%1").arg(column));
    const QTableWidgetItem *item = table->item(7, column);
    QCOMPARE(change == "flag" ? (item->checkState() == Qt::Checked ? QString("(ticked)")
                                                                   : QString("(not ticked)"))
                              : item->text(),
             shown);
    // What is only shown is never stored back.
    QCOMPARE(stored, 0);
}

// A row shows nothing until something is typed in it, then its other cells' zeros too, and
// nothing again once what was typed is taken out: what the delegate knows of a row follows each
// change of it.
void TestFormPages::blankRowFollowsWhatIsTyped()
{
    TaxData_Sch3 sch3;
    EventSink sink;
    Pages pages(&sch3, &sink);
    auto *table = qobject_cast<QTableWidget *>(pages.widgetOf(&sch3.equityEntries));
    QVERIFY(table);
    auto *delegate = qobject_cast<BlankRowDelegate *>(table->itemDelegate());
    QVERIFY(delegate);
    const auto shown = [table, delegate](int row, int column) {
        QStyleOptionViewItem option;
        delegate->initStyleOption(&option, table->model()->index(row, column));
        return option.text;
    };
    const auto rowShown = [&shown](int row) {
        QStringList texts;
        for (int column = 0; column < 4; ++column)
            texts << shown(row, column);
        return texts.join(QLatin1Char('|'));
    };
    QCOMPARE(rowShown(3), QString("|||"));
    QCOMPARE(rowShown(4), QString("|||"));
    table->item(3, 0)->setText("10");
    QCOMPARE(double(sch3.equityEntries.amountAt(3, 0)), 10.0);
    QCOMPARE(rowShown(3), QString("10.00||0.00|0.00"));
    QCOMPARE(rowShown(4), QString("|||"));
    table->item(3, 1)->setText("Maple Leaf shares");
    QCOMPARE(rowShown(3), QString("10.00|Maple Leaf shares|0.00|0.00"));
    table->item(3, 0)->setText("0");
    table->item(3, 1)->setText("");
    QCOMPARE(rowShown(3), QString("|||"));
    // A value the calculation or a download writes shows the same way.
    sch3.equityEntries.amountAt(4, 3) = 99.5;
    pages.list.first()->refresh();
    QCOMPARE(rowShown(4), QString("0.00||0.00|99.50"));
}

// A column widens to a longer text shown in it, whether the table is on screen or shown later.
void TestFormPages::tableColumnsFitWhatTheyShow()
{
    TaxData_Sch3 sch3;
    EventSink sink;
    Pages pages(&sch3, &sink);
    auto *table = qobject_cast<QTableWidget *>(pages.widgetOf(&sch3.equityEntries));
    QVERIFY(table);
    const QString longer = QStringLiteral("Shares of a company with a long name, class A");
    const QString longest = longer + QStringLiteral(", bought in three lots");
    // Filled while hidden: fitted when first shown.
    sch3.equityEntries.textAt(5, 1).setValue(CString(longer));
    pages.list.first()->refresh();
    sink.resize(1200, 800);
    sink.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sink));
    const int shownWidth = table->columnWidth(1);
    QVERIFY(shownWidth >= table->fontMetrics().horizontalAdvance(longer));
    QVERIFY(shownWidth < table->fontMetrics().horizontalAdvance(longest));
    // On screen: fitted at once.
    sch3.equityEntries.textAt(9, 1).setValue(CString(longest));
    pages.list.first()->refresh();
    QVERIFY(table->columnWidth(1) >= table->fontMetrics().horizontalAdvance(longest));
}

// A cell typed on screen measures its own column again, not the other columns of its 500 rows.
void TestFormPages::typedCellMeasuresItsColumn()
{
    TaxData_Sch3 sch3;
    EventSink sink;
    Pages pages(&sch3, &sink);
    auto *table = qobject_cast<QTableWidget *>(pages.widgetOf(&sch3.equityEntries));
    QVERIFY(table);
    auto *quantities = new MeasureCount(table);
    auto *descriptions = new MeasureCount(table);
    table->setItemDelegateForColumn(0, quantities);
    table->setItemDelegateForColumn(1, descriptions);
    sink.resize(1200, 800);
    sink.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sink));
    quantities->measured = 0;
    descriptions->measured = 0;
    table->item(3, 0)->setText("1234567890");
    QCOMPARE(double(sch3.equityEntries.amountAt(3, 0)), 1234567890.0);
    QCOMPARE(table->item(3, 0)->text(), QString("1,234,567,890.00"));
    QCOMPARE(descriptions->measured, 0);
    QVERIFY(quantities->measured >= TaxData_Sch3::kEquityEntryRoom);
    // Fitted as the whole table's fitting fits it.
    const int typedWidth = table->columnWidth(0);
    QVERIFY(typedWidth >= table->fontMetrics().horizontalAdvance("1,234,567,890.00"));
    const int describedWidth = table->columnWidth(1);
    table->resizeColumnsToContents();
    QCOMPARE(table->columnWidth(0), typedWidth);
    QCOMPARE(table->columnWidth(1), describedWidth);
}

// A style sheet given to a page on screen reaches its table as several changes of style and
// font: the table's columns are measured once, in the new font, before it next paints.
void TestFormPages::restyledTableMeasuredOnceBeforeItPaints()
{
    TaxData_Sch3 sch3;
    const QString longer = QStringLiteral("Shares of a company with a long name, class A");
    sch3.equityEntries.textAt(5, 1).setValue(CString(longer));
    EventSink sink;
    Pages pages(&sch3, &sink);
    auto *table = qobject_cast<QTableWidget *>(pages.widgetOf(&sch3.equityEntries));
    QVERIFY(table);
    auto *descriptions = new MeasureCount(table);
    table->setItemDelegateForColumn(1, descriptions);
    sink.resize(1200, 800);
    sink.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sink));
    const int before = table->columnWidth(1);
    descriptions->measured = 0;
    WidthAtPaint painted(table, 1);
    pages.list.first()->setStyleSheet(QStringLiteral("QWidget {font-size: 24pt;}"));
    QTRY_VERIFY(painted.width >= 0);
    QCOMPARE(descriptions->measured, TaxData_Sch3::kEquityEntryRoom);
    QVERIFY(painted.width > before);
    QVERIFY(painted.width >= table->fontMetrics().horizontalAdvance(longer));
    QCOMPARE(table->columnWidth(1), painted.width);
}

// The dependants' coded answers read as names, and choosing a name stores its code.
void TestFormPages::codedColumnsShowNames()
{
    CWizData_Dependant data;
    data.dependants.textAt(0, 0).setValue(CString("Lina"));
    data.dependants.textAt(1, 0).setValue(CString("Adam"));
    data.dependants.intAt(0, 3) = 2;  // relationship
    data.dependants.intAt(0, 5) = 2;  // infirm
    data.dependants.intAt(0, 9) = 1;  // eligible for the disability tax credit
    data.dependants.intAt(0, 16) = 1; // who claims the transfers
    data.dependants.intAt(1, 3) = 7;  // a code the table does not name
    EventSink sink;
    Pages pages(&data, &sink);
    auto *table = qobject_cast<QTableWidget *>(pages.widgetOf(data.findField("dependants")));
    QVERIFY(table);
    // What the cell paints.
    const auto shown = [table](int row, int column) {
        const QModelIndex index = table->model()->index(row, column);
        QStyleOptionViewItem option;
        if (auto *coded = qobject_cast<CodeColumnDelegate *>(table->itemDelegateForColumn(column)))
            coded->initStyleOption(&option, index);
        else if (auto *plain = qobject_cast<BlankRowDelegate *>(table->itemDelegate()))
            plain->initStyleOption(&option, index);
        else
            return QStringLiteral("(no delegate)");
        return option.text;
    };
    QCOMPARE(shown(0, 3), QString("Daughter"));
    QCOMPARE(shown(0, 5), QString("Yes, and lived elsewhere"));
    QCOMPARE(shown(0, 9), QString("Yes"));
    QCOMPARE(shown(0, 16), QString("Your spouse"));
    QCOMPARE(shown(1, 3), QString("7"));
    // A named dependant whose answers are left: their first choice.
    QCOMPARE(shown(1, 5), QString("No"));
    QCOMPARE(shown(1, 16), QString("You"));
    // A row with no dependant shows no answer, though its cells hold the first choice's code.
    QCOMPARE(shown(2, 3), QString());
    QCOMPARE(shown(2, 5), QString());
    QCOMPARE(shown(2, 16), QString());
    QCOMPARE(table->item(2, 16)->text(), QString("0"));
    // Nor the zero of its net income; a dependant's row shows what it holds.
    QVERIFY(!table->item(2, 4)->text().isEmpty());
    QCOMPARE(shown(2, 4), QString());
    QCOMPARE(shown(1, 4), table->item(1, 4)->text());
    QCOMPARE(shown(0, 0), QString("Lina"));
    // Plain columns are edited as typed.
    QCOMPARE(table->itemDelegateForColumn(4), nullptr);
    // Each code table stands under the heading it answers.
    const FieldDescription *d =
        fieldDescription(CTaxData_Form::KindWizard, WizardType::Dependants, "dependants");
    QVERIFY(d);
    QStringList coded;
    for (int c = 0; c < d->columnCodes.size(); ++c) {
        if (!d->columnCodes.at(c).isEmpty())
            coded << d->columns.value(c) + QLatin1Char('=') +
                         QString::fromLatin1(d->columnCodes.at(c));
    }
    QCOMPARE(coded, (QStringList{"Relationship=relationship", "Infirm=infirmity",
                                 "Eligible for the disability tax credit=noYes",
                                 "Transfers and line 30500 claimed by=supportingPerson"}));

    const QModelIndex cell = table->model()->index(0, 3);
    QAbstractItemDelegate *delegate = table->itemDelegateForColumn(3);
    std::unique_ptr<QWidget> editor(delegate->createEditor(table, QStyleOptionViewItem(), cell));
    auto *combo = qobject_cast<QComboBox *>(editor.get());
    QVERIFY(combo);
    delegate->setEditorData(combo, cell);
    QCOMPARE(combo->currentText(), QString("Daughter"));
    combo->setCurrentIndex(combo->findText("Stepson"));
    delegate->setModelData(combo, table->model(), cell);
    QCOMPARE(int(data.dependants.intAt(0, 3)), 3);
    QCOMPARE(shown(0, 3), QString("Stepson"));
}

QV_TEST_MAIN(TestFormPages)
#include "tst_FormPages.moc"
