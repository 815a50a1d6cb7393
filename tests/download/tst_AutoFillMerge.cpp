// Applying a downloaded Auto-fill record to a coupled return: which slips and forms it makes
// and replaces, the amounts it writes, applying twice, and the return saved and read back.
#include <QtTest>

#include <QLineEdit>
#include <QTableWidget>

#include "PluginFolder.h"
#include "ScriptedPresenter.h"
#include "TestMain.h"
#include "brevant/BrevantForms.h"
#include "brevant/FormFactory.h"
#include "download/DataAFR.h"
#include "download/DownloadServices.h"
#include "download/MergeDownloadedTaxData.h"
#include "download/TDDTaxDataOnePerson.h"
#include "download/TaxSlips.h"
#include "marrow/BusinessForms.h"
#include "marrow/EmploymentSlips.h"
#include "marrow/FederalSchedules.h"
#include "marrow/InvestmentSlips.h"
#include "marrow/TaxData_T1New.h"
#include "marrow/TypeCodes.h"
#include "marrow/WizardData.h"
#include "model/AutoFillMerge.h"
#include "model/FamilyTaxData.h"
#include "model/IndividualTaxData.h"
#include "model/ReturnFile.h"
#include "ordane/Clock.h"
#include "ordane/FieldBinder.h"
#include "pages/BaseTaxPage.h"
#include "plugin/TestPluginRecorder.h"
#include "ui/NeighbourServices.h"
#include "ui/SlipCaption.h"

#include <QTemporaryDir>
#include <memory>

namespace {

// Tests merging a downloaded per-person Auto-fill record into a coupled Ontario return built by
// CoupledReturn, and checks which slips, Schedule 3 share rows, schedules and T1 amounts it writes
// or keeps. Records are built slip by slip with addSlip, addDisposition and addReceipt. Options
// come from Everything, tickAll or a bare OnlySelected DataAFR, and results are flattened into
// comparable strings by slipsOf and equityRowsOf. Each case makes a fresh fixture and merges
// either straight through IndividualTaxData::mergeDownloadedTaxData or through
// FamilyTaxData::applyAutoFillData once installAutoFillMerge or installDownloadServices has set
// the merge up. init fixes the clock and cleanup clears the installed merge, so no case inherits
// another's merge. Several cases write the return to a temporary file and read it back to see that
// marks, corrections and new fields persist.
constexpr Edition kEdition = Edition::NetFile;
// The taxpayer's SIN in the fixture and the SIN newRecord gives every record;
// recordWithoutSinMergesNothing blanks it on one record to show that a record without a SIN
// changes nothing.
const char kTaxpayerSin[] = "046454286";

// Both spouses in Ontario, each with a T1, coupled; the province's test plug-in records the
// calls it gets.
class CoupledReturn
{
public:
    // Links the Ontario test plug-in to recorder before either person is set up, so it is in place
    // before any form is made. setCoupledFlags comes last, once both people have their T1. ok()
    // reports the link result together with isCoupled, so each case's first QVERIFY stops it when
    // setup failed.
    CoupledReturn()
    {
        m_ok = m_folder.linkTestPlugin(ProvinceCode::ON, &recorder);
        family = std::make_unique<FamilyTaxData>(0);
        setUp(*family->taxpayer(), "Elise", kTaxpayerSin, 52000);
        setUp(*family->spouse(), "Marc", "130692544", 18000);
        family->setCoupledFlags();
    }
    bool ok() const { return m_ok && family->isCoupled(); }
    IndividualTaxData &taxpayer() { return *family->taxpayer(); }
    // Passes false where setUp passed true, so it only looks the T1 up; the cast is unchecked, so
    // it relies on setUp having made that form.
    TaxData_T1New &t1() { return *static_cast<TaxData_T1New *>(taxpayer().getForm(1, 0, false)); }

    // Declared before the other members, so it is built first and destroyed after family and the
    // folder. Cases clear its calls before a merge so that only the merge's calls are read.
    TestPluginRecorder recorder;
    std::unique_ptr<FamilyTaxData> family;

private:
    // Gives one person Ontario as province and main province, an Ontario province manager, a T1
    // with names, SIN and a fixed birth date, and one hand-entered T4 paying the given amount.
    static void setUp(IndividualTaxData &person, const char *first, const char *sin, double pay)
    {
        person.m_province = ProvinceCode::ON;
        person.m_provsTaxMgr.setMainProvince(ProvinceCode::ON);
        // Called with true for its effect; the manager it returns is not kept.
        person.m_provsTaxMgr.getProvinceManager(ProvinceCode::ON, true);
        auto *t1 = static_cast<TaxData_T1New *>(person.getForm(FormType::T1, 0, true));
        t1->firstName = QString(first);
        t1->lastName = QString("Tremblay");
        t1->sin = QString(sin);
        t1->birthDate = QDate(1970, 3, 14);
        t1->maritalStatus = 0;
        // Each person's one hand slip, not marked downloaded. It is why every expected slip list
        // starts with "1:Hand-entered employer:0", where 1 is the entry type this SlipType::T4
        // slip prints as.
        auto *t4 = static_cast<TaxData_Slip_T4 *>(person.addSlip(SlipType::T4, 0, 0)->data);
        t4->descriptionField()->setValue("Hand-entered employer");
        // Box 14 pay is 52,000 for the taxpayer and 18,000 for the spouse. The taxpayer's 52,000
        // is the base of the income totals checked later, e.g. f10100 = 52,000 + 61,500.50 after a
        // corrected download.
        t4->box14 = pay;
    }

    PluginFolder m_folder;
    bool m_ok = false;
};

// Appends a default-made Slip to the record's slips and returns it. The static_cast holds because
// the element was just made as Slip. The reference points at the owned object, not at the
// container slot, so it stays usable while more slips are appended (savedAndReadBack relies on
// this).
template <typename Slip> Slip &addSlip(TDDTaxDataOnePerson &record)
{
    record.slips.push_back(std::make_unique<Slip>());
    return static_cast<Slip &>(*record.slips.back());
}

// Returns a bare pointer that the caller owns; every caller puts it straight into a
// std::unique_ptr. It carries kTaxpayerSin, and the caller adds slips and summary amounts.
TDDTaxDataOnePerson *newRecord()
{
    auto *record = new TDDTaxDataOnePerson(2025);
    record->sin = kTaxpayerSin;
    return record;
}

// A record of one T4 and one partnership slip.
std::unique_ptr<TDDTaxDataOnePerson> employmentRecord()
{
    std::unique_ptr<TDDTaxDataOnePerson> record(newRecord());
    auto &t4 = addSlip<TaxSlipT4>(*record);
    t4.employerName = "Maple Foods";
    // Amounts are text as downloaded. everyElementOrOnlyTicked expects 61000.5 and 9100 on the
    // merged T4 and box10 "ON" as its province of employment.
    t4.box10 = "ON";
    t4.boxes["14"] = CString("61000.50");
    t4.boxes["22"] = CString("9100");
    // The second slip, so a merge that takes both adds the T4 and then this one, with consecutive
    // ids.
    auto &t5013 = addSlip<TaxSlipT5013>(*record);
    t5013.payerName = "Lakeside LP";
    t5013.boxes["151"] = CString("1200");
    return record;
}

// A T5008 slip: quantity, security, cost, proceeds.
void addDisposition(TDDTaxDataOnePerson &record, const char *quantity, const char *security,
                    const char *cost, const char *proceeds)
{
    // Values are passed as text and may be empty. dispositionsAfterTheRowsThere expects an empty
    // quantity or cost to become 0 in the share row, as in "0|Fund units|0|75|1".
    auto &slip = addSlip<TaxSlipT5008>(record);
    slip.box16 = quantity;
    slip.box17 = security;
    slip.box20 = cost;
    slip.box21 = proceeds;
}

// rrspReceipts shows where these land. Indicator "1" puts the amounts in the spouse's columns,
// while "0" or empty puts them in the person's own. The current-year part goes to Mar-Dec and the
// prior-year part to Jan-Mar.
void addReceipt(TDDTaxDataOnePerson &record, const char *indicator, const char *prior,
                const char *current)
{
    auto &receipt = addSlip<TaxSlipRRSPReceipt>(record);
    receipt.spouseContributionIndicator = indicator;
    receipt.priorYearContribution = prior;
    receipt.currentYearContribution = current;
}

// Option 0: every element.
struct Everything : DataAFR
{
    Everything() { fld_iFillOption = AllElements; }
};

// Switches to OnlySelected and sets every Bool field that fields() lists to true, leaving fields
// of other types as they are. This picks as much as option 1 can, which still leaves out what no
// flag covers.
void tickAll(DataAFR &options)
{
    options.fld_iFillOption = DataAFR::OnlySelected;
    for (CField *field : options.fields()) {
        if (field->type() == FieldType::Bool)
            static_cast<CBoolField *>(field)->setValue(true);
    }
}

// "type:description:downloaded" for each slip, in list order.
QStringList slipsOf(const IndividualTaxData &person)
{
    // Builds one string per slip in m_slipList order, so comparisons check order as well as
    // content; e.g. "1:Maple Foods:1" is a downloaded slip whose entry type is 1.
    QStringList out;
    for (const TaxDataEntryStru *entry : person.m_slipList) {
        CString description;
        entry->data->getDescription(description);
        out << QString("%1:%2:%3")
                   .arg(entry->type)
                   .arg(description)
                   .arg(entry->data->isDownloaded() ? 1 : 0);
    }
    return out;
}

// "quantity|description|book|settlement|downloaded" for each Schedule 3 share row in use.
QStringList equityRowsOf(TaxData_Sch3 &sch3)
{
    // Walks usedEquityEntries rows rather than equityEntryCount, so rows typed without moving the
    // count are listed too. Blank rows between typed ones appear as "0||0|0|0", and the mark
    // column prints as 1 or 0.
    QStringList out;
    for (int row = 0; row < sch3.usedEquityEntries(); ++row) {
        CTableField &rows = sch3.equityEntries;
        out << QString("%1|%2|%3|%4|%5")
                   .arg(rows.amountAt(row, TaxData_Sch3::EquityQuantity).value())
                   .arg(rows.textAt(row, TaxData_Sch3::EquityDescription).value())
                   .arg(rows.amountAt(row, TaxData_Sch3::EquityBookValue).value())
                   .arg(rows.amountAt(row, TaxData_Sch3::EquitySettlement).value())
                   .arg(rows.flagAt(row, TaxData_Sch3::EquityDownloaded).value() ? 1 : 0);
    }
    return out;
}

// A share row typed on the schedule's page into the given row (-1: the row after the last in
// use); typing leaves the count the file holds as it is.
void addHandRow(TaxData_Sch3 &sch3, const char *description, double book, double proceeds,
                int row = -1)
{
    // -1 appends after the last row in use. Cases pass an explicit row to leave gaps, as
    // typedRowsAnywhereStayAndCount does with rows 0 and 3.
    if (row < 0)
        row = sch3.usedEquityEntries();
    // Writes the cells only: equityEntryCount and the downloaded mark are left alone, so the row
    // reads as typed, with mark 0. Its quantity is always 10.
    sch3.equityEntries.amountAt(row, TaxData_Sch3::EquityQuantity) = 10;
    sch3.equityEntries.textAt(row, TaxData_Sch3::EquityDescription) = QString(description);
    sch3.equityEntries.amountAt(row, TaxData_Sch3::EquityBookValue) = book;
    sch3.equityEntries.amountAt(row, TaxData_Sch3::EquitySettlement) = proceeds;
}

// Looks up without creating and casts with dynamic_cast, so it gives null both when the form was
// never made and when it is of another class; cases use it to check that a schedule was not made.
template <typename Form> Form *formOf(IndividualTaxData &person, int type)
{
    return dynamic_cast<Form *>(person.getForm(type, 0, false));
}

// The one message a download gives when it keeps slips and rows the person changed.
QString keptText(const QStringList &kept)
{
    return "Auto-fill kept these slips and rows as you changed them, and did not add them again "
           "from the download:\n" +
           kept.join('\n');
}

// Types the text into the field's entry on the object's own pages and leaves it, as a person
// does.
void typeOnPage(CTaxData_Form &form, const char *field, const QString &text)
{
    QWidget editor;
    QList<BaseTaxPage *> pages;
    // The pages are deleted by qDeleteAll at the end, before editor goes out of scope.
    form.createPages(pages, &editor);
    CField *target = form.findField(field);
    QVERIFY(target);
    QLineEdit *entry = nullptr;
    for (BaseTaxPage *page : pages) {
        // Every page is synced, not only the one holding the field; the first line edit found
        // bound to the field is the one used.
        page->syncData();
        if (!entry)
            entry = qobject_cast<QLineEdit *>(page->binder().widgetOf(target));
    }
    QVERIFY2(entry, field);
    entry->setText(text);
    // Emitted by hand because setText alone does not emit editingFinished. Cases then expect the
    // form field to hold the typed value, with "61,500.50" read as 61500.5.
    emit entry->editingFinished();
    qDeleteAll(pages);
}

} // namespace

// Each private slot is one QtTest case. init runs before every case and cleanup after it, and a
// slot with a _data twin runs once per row the twin adds.
class TestAutoFillMerge : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyElementOrOnlyTicked_data();
    void everyElementOrOnlyTicked();
    void earlierAutoFillSlipsAreReplaced();
    void dispositionsAfterTheRowsThere();
    void downloadedRowChangedOnThePageIsKept_data();
    void downloadedRowChangedOnThePageIsKept();
    void downloadMarkIsNoPersonsTick();
    void downloadedSlipChangedOnItsPageIsKept();
    void correctionsSurviveTheFile();
    void typedRowsAnywhereStayAndCount();
    void typedShareSaleAndADownloadBothCount();
    void rrspReceipts_data();
    void rrspReceipts();
    void rrspLimitAndRepayments();
    void instalmentsFromAnEmptyText();
    void fhsaAmountsWhateverWasTicked();
    void tuitionWithAndWithoutLastYearData();
    void governmentContract();
    void autoFillFlagAndDate();
    void recordWithoutSinMergesNothing();
    void applyingTwiceCountsOnce();
    void installedMergeRunsOnTheCurrentPerson();
    void savedAndReadBack();
    void newFieldsSurviveTheFile_data();
    void newFieldsSurviveTheFile();
    void dispositionsBeyondTheRoom();
    void mergePastTheBoundChangesNothing();
};

void TestAutoFillMerge::init()
{
    // Fixes the clock so the Auto-fill date the merge writes is known; autoFillFlagAndDate and
    // savedAndReadBack compare against this day.
    setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
}

void TestAutoFillMerge::cleanup()
{
    // Clearing the installed merge makes each case start with none.
    // installedMergeRunsOnTheCurrentPerson relies on this when it expects applyAutoFillData to
    // merge nothing before installing.
    setNow();
    setAutoFillMerge(nullptr);
}

void TestAutoFillMerge::everyElementOrOnlyTicked_data()
{
    // allOption true runs with Everything alone, while false also calls tickAll. Both lists keep
    // the hand T4 first and append downloaded slips in record order.
    QTest::addColumn<bool>("allOption");
    QTest::addColumn<QStringList>("slips");
    QTest::newRow("option 0") << true
                              << QStringList{"1:Hand-entered employer:0", "1:Maple Foods:1",
                                             "13:Lakeside LP:1"};
    // No flag selects the partnership slip: ticking every box still leaves it out.
    QTest::newRow("option 1, every flag")
        << false << QStringList{"1:Hand-entered employer:0", "1:Maple Foods:1"};
}

void TestAutoFillMerge::everyElementOrOnlyTicked()
{
    QFETCH(bool, allOption);
    CoupledReturn fixture;
    QVERIFY(fixture.ok());
    Everything options;
    if (!allOption)
        tickAll(options);
    // Ids the merge hands out start at m_nextId: the downloaded T4 is expected to take it, and the
    // partnership slip the next one.
    const int firstId = fixture.taxpayer().m_nextId;
    auto record = employmentRecord();
    // The merge is expected to return 0. m_slipList[1] below is the downloaded T4 because the hand
    // T4 stays at index 0.
    QCOMPARE(fixture.taxpayer().mergeDownloadedTaxData(record.get(), &options), 0);
    QTEST(slipsOf(fixture.taxpayer()), "slips");

    auto *t4 = dynamic_cast<TaxData_Slip_T4 *>(fixture.taxpayer().m_slipList[1]->data);
    QVERIFY(t4);
    QCOMPARE(double(t4->box14), 61000.5);
    QCOMPARE(double(t4->box22), 9100.0);
    // Comes from box10 "ON" in the record.
    QCOMPARE(int(t4->provinceOfEmployment), ProvinceCode::ON);
    QCOMPARE(fixture.taxpayer().m_slipList[1]->id, firstId);
    QCOMPARE(fixture.taxpayer().m_slipList[1]->linkedId, 0);
    if (allOption) {
        auto *t5013 = dynamic_cast<TaxData_Slip_T5013 *>(fixture.taxpayer().m_slipList[2]->data);
        QVERIFY(t5013);
        QCOMPARE(double(t5013->box151), 1200.0);
        QCOMPARE(fixture.taxpayer().m_slipList[2]->id, firstId + 1);
    }
    // The spouse is not touched.
    QCOMPARE(slipsOf(*fixture.family->spouse()), QStringList{"1:Hand-entered employer:0"});
}

// Marked slips of the chosen types go before the new ones come; hand slips and marked slips of
// types not chosen stay.
void TestAutoFillMerge::earlierAutoFillSlipsAreReplaced()
{
    CoupledReturn fixture;
    QVERIFY(fixture.ok());
    IndividualTaxData &person = fixture.taxpayer();
    auto *oldT4 = person.addSlip(SlipType::T4, 0, 0)->data;
    oldT4->descriptionField()->setValue("Old download");
    // Marked as downloaded beforehand, as an earlier Auto-fill would leave it; being a T4, the
    // chosen type, it is expected to be gone afterwards.
    oldT4->setDownloaded(true);
    auto *oldT5 = person.addSlip(SlipType::T5, 0, 0)->data;
    oldT5->descriptionField()->setValue("Bank of Old");
    // Also marked, but T5 is not chosen, so it stays and the record's "Bank of New" T5 is not
    // added.
    oldT5->setDownloaded(true);
    auto *handT5 = person.addSlip(SlipType::T5, 0, 0)->data;
    handT5->descriptionField()->setValue("Hand T5");

    DataAFR options;
    options.fld_iFillOption = DataAFR::OnlySelected;
    // Only T4 is chosen: the partnership slip and the record's T5 are not added.
    options.fld_bT4 = true;
    auto record = employmentRecord();
    auto &t5 = addSlip<TaxSlipT5>(*record);
    t5.payerName = "Bank of New";
    person.mergeDownloadedTaxData(record.get(), &options);
    // Expected order: the hand T4 first, the two T5s where they were, and the new T4 appended
    // last.
    QCOMPARE(slipsOf(person), (QStringList{"1:Hand-entered employer:0", "8:Bank of Old:1",
                                           "8:Hand T5:0", "1:Maple Foods:1"}));
}

// Three T5008 slips after the two rows Schedule 3 holds: five rows, the new ones third to
// fifth in record order, and the gains count them.
void TestAutoFillMerge::dispositionsAfterTheRowsThere()
{
    CoupledReturn fixture;
    QVERIFY(fixture.ok());
    IndividualTaxData &person = fixture.taxpayer();
    auto *sch3 = static_cast<TaxData_Sch3 *>(person.getForm(FormType::SCH3, 0, true));
    // Typed rows leave equityEntryCount as it was; the merge is expected to set it to 5.
    addHandRow(*sch3, "Hand A", 100, 150);
    addHandRow(*sch3, "Hand B", 200, 180);

    auto record = employmentRecord();
    addDisposition(*record, "100", "ACME Corp", "1000", "1500.25");
    addDisposition(*record, "5", "Bond 2030", "500", "450");
    // Empty quantity and cost: the row is expected to read 0 for both.
    addDisposition(*record, "", "Fund units", "", "75");
    DataAFR options;
    options.fld_iFillOption = DataAFR::OnlySelected;
    // Only T5008 is chosen, so the record's T4 and partnership slip are not added.
    options.fld_bT5008 = true;
    person.mergeDownloadedTaxData(record.get(), &options);

    const QStringList expected{"10|Hand A|100|150|0", "10|Hand B|200|180|0",
                               "100|ACME Corp|1000|1500.25|1", "5|Bond 2030|500|450|1",
                               "0|Fund units|0|75|1"};
    QCOMPARE(equityRowsOf(*sch3), expected);
    QCOMPARE(int(sch3->equityEntryCount), 5);
    // No slip form is made for a disposition, and T4s were not chosen.
    QCOMPARE(slipsOf(person), QStringList{"1:Hand-entered employer:0"});

    sch3->CalculateBeforeLine193();
    // Gain per row, proceeds less cost: 50 and -20 for the typed rows, then 500.25, -50 and 75 for
    // the downloaded ones, 555.25 in all.
    QCOMPARE(double(sch3->f19700), 50.0 - 20.0 + 500.25 - 50.0 + 75.0);

    // Not chosen: the rows stay as they are, and no Schedule 3 is made where there is none.
    DataAFR none;
    // OnlySelected with nothing ticked: the downloaded rows are expected neither removed nor added
    // again.
    none.fld_iFillOption = DataAFR::OnlySelected;
    person.mergeDownloadedTaxData(record.get(), &none);
    QCOMPARE(equityRowsOf(*sch3), expected);
    IndividualTaxData &spouse = *fixture.family->spouse();
    // The spouse has no Schedule 3, and merging with nothing chosen must not make one.
    spouse.mergeDownloadedTaxData(record.get(), &none);
    QVERIFY(!spouse.hasForm(FormType::SCH3));
}

void TestAutoFillMerge::downloadedRowChangedOnThePageIsKept_data()
{
    // A T5008 often has no cost: the person types the cost base into the downloaded row on
    // Schedule 3's page, then downloads again. The row is the person's from then on, whichever
    // of its values was corrected; the slip it came from is not added again, and one message
    // names the row; the download's rows nobody changed are replaced.
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<double>("gains");
    // The row as the message names it, built from its corrected values: a quantity typed as 200 is
    // named "quantity 200".
    QTest::addColumn<QString>("named");
    // Line 19700: proceeds less cost, each row. ACME: 1,500 - 1,000 = 500; Bond: 450 - 500 =
    // -50 (downloaded again as it was).
    QTest::newRow("cost typed") << int(TaxData_Sch3::EquityBookValue) << "1000"
                                << QStringList{"100|ACME Corp|1000|1500|0", "5|Bond 2030|500|450|1"}
                                << 500.0 - 50.0 << "ACME Corp, quantity 100";
    // ACME corrected: 1,500 - 0 = 1,500, once; Bond: -50.
    QTest::newRow("description corrected")
        << int(TaxData_Sch3::EquityDescription) << "ACME Corporation"
        << QStringList{"100|ACME Corporation|0|1500|0", "5|Bond 2030|500|450|1"} << 1500.0 - 50.0
        << "ACME Corporation, quantity 100";
    // A board lot of 200, not 100: 1,500 - 0 = 1,500, once; Bond: -50.
    QTest::newRow("quantity corrected")
        << int(TaxData_Sch3::EquityQuantity) << "200"
        << QStringList{"200|ACME Corp|0|1500|0", "5|Bond 2030|500|450|1"} << 1500.0 - 50.0
        << "ACME Corp, quantity 200";
    // Proceeds given in U.S. dollars, converted: 2,040 - 0 = 2,040, once; Bond: -50.
    QTest::newRow("proceeds converted")
        << int(TaxData_Sch3::EquitySettlement) << "2040"
        << QStringList{"100|ACME Corp|0|2040|0", "5|Bond 2030|500|450|1"} << 2040.0 - 50.0
        << "ACME Corp, quantity 100";
}

void TestAutoFillMerge::downloadedRowChangedOnThePageIsKept()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QStringList, after);
    QFETCH(double, gains);
    QFETCH(QString, named);
    CoupledReturn fixture;
    QVERIFY(fixture.ok());
    IndividualTaxData &person = fixture.taxpayer();
    const auto download = [] {
        std::unique_ptr<TDDTaxDataOnePerson> record(newRecord());
        // Empty cost, so the first merge makes the ACME row with cost 0, which the "cost typed"
        // case then fills in.
        addDisposition(*record, "100", "ACME Corp", "", "1500");
        addDisposition(*record, "5", "Bond 2030", "500", "450");
        return record;
    };
    // Made before any merge, so the merges below show their messages through it. Each round clears
    // it to see only that round's messages.
    ScriptedPresenter presenter;
    Everything options;
    // download() makes a new record on each call. The temporary lives to the end of the statement,
    // which covers the merge.
    person.mergeDownloadedTaxData(download().get(), &options);
    auto *sch3 = static_cast<TaxData_Sch3 *>(person.getForm(FormType::SCH3, 0, false));
    QVERIFY(sch3);
    QCOMPARE(equityRowsOf(*sch3), (QStringList{"100|ACME Corp|0|1500|1", "5|Bond 2030|500|450|1"}));

    // Typed on the page, as a person does.
    QTableWidget table;
    FieldBinder binder;
    // Binding a table to the share rows stands in for Schedule 3's page. Setting an item's text
    // writes the cell, and the check after it expects the row's mark to drop to 0 at once, with no
    // message shown yet.
    QVERIFY(binder.bind(&table, &sch3->equityEntries));
    binder.showAll();
    table.item(0, column)->setText(typed);
    QCOMPARE(equityRowsOf(*sch3).first().section('|', 4), QString("0"));
    QCOMPARE(presenter.shownTexts(), QStringList());

    // Two rounds: the kept row keeps its corrected values and is named again on each download,
    // while the untouched Bond row is replaced each time.
    for (int round = 0; round < 2; ++round) {
        presenter.clear();
        person.mergeDownloadedTaxData(download().get(), &options);
        QCOMPARE(equityRowsOf(*sch3), after);
        sch3->CalculateBeforeLine193();
        QCOMPARE(double(sch3->f19700), gains);
        QCOMPARE(presenter.shownTexts(), QStringList{keptText({"Schedule 3, shares and "
                                                               "securities sold: " +
                                                               named})});
    }
}

void TestAutoFillMerge::downloadMarkIsNoPersonsTick()
{
    // The mark of a downloaded row is the program's: a person can neither set it on a typed
    // row (which the next download would then take away) nor take it off.
    CoupledReturn fixture;
    QVERIFY(fixture.ok());
    IndividualTaxData &person = fixture.taxpayer();
    auto *sch3 = static_cast<TaxData_Sch3 *>(person.getForm(FormType::SCH3, 0, true));
    // The typed row has mark 0 and sits first; the download's row follows it with mark 1.
    addHandRow(*sch3, "Typed shares", 8000, 12000);
    std::unique_ptr<TDDTaxDataOnePerson> record(newRecord());
    addDisposition(*record, "20", "Downloaded shares", "1000", "3000");
    Everything options;
    person.mergeDownloadedTaxData(record.get(), &options);
    QTableWidget table;
    FieldBinder binder;
    QVERIFY(binder.bind(&table, &sch3->equityEntries));
    binder.showAll();
    for (int row : {0, 1}) {
        QTableWidgetItem *mark = table.item(row, TaxData_Sch3::EquityDownloaded);
        // The mark is neither checkable nor editable by the person. The setCheckState call below
        // still tries to flip each mark, and the rows are expected unchanged.
        QVERIFY(!(mark->flags() & Qt::ItemIsUserCheckable));
        QVERIFY(!(mark->flags() & Qt::ItemIsEditable));
        mark->setCheckState(row == 0 ? Qt::Checked : Qt::Unchecked);
    }
    QCOMPARE(equityRowsOf(*sch3),
             (QStringList{"10|Typed shares|8000|12000|0", "20|Downloaded shares|1000|3000|1"}));
    // The next download keeps the typed row and replaces its own.
    person.mergeDownloadedTaxData(record.get(), &options);
    QCOMPARE(equityRowsOf(*sch3),
             (QStringList{"10|Typed shares|8000|12000|0", "20|Downloaded shares|1000|3000|1"}));
}

// A downloaded T4 the person corrected on its page (box 14) and completed (box 44) is theirs:
// the next download neither replaces it nor adds the slip again, and says so once; the
// partnership slip nobody changed is replaced. Downloading again unchanged says nothing.
void TestAutoFillMerge::downloadedSlipChangedOnItsPageIsKept()
{
    CoupledReturn fixture;
    QVERIFY(fixture.ok());
    IndividualTaxData &person = fixture.taxpayer();
    ScriptedPresenter presenter;
    Everything options;
    person.mergeDownloadedTaxData(employmentRecord().get(), &options);
    // A recalculation between two unchanged downloads must not make the slip count as changed, so
    // the second merge replaces both slips with no message.
    fixture.family->Recalculate(-1, nullptr);
    person.mergeDownloadedTaxData(employmentRecord().get(), &options);
    QCOMPARE(slipsOf(person),
             (QStringList{"1:Hand-entered employer:0", "1:Maple Foods:1", "13:Lakeside LP:1"}));
    QCOMPARE(presenter.shownTexts(), QStringList());

    auto *t4 = dynamic_cast<TaxData_Slip_T4 *>(person.m_slipList[1]->data);
    QVERIFY(t4);
    // Box 44 is added and box 14 corrected, both on the slip's page.
    typeOnPage(*t4, "box44", "850");
    typeOnPage(*t4, "box14", "61,500.50");
    QCOMPARE(double(t4->box44), 850.0);
    QCOMPARE(double(t4->box14), 61500.5);

    for (int round = 0; round < 2; ++round) {
        presenter.clear();
        person.mergeDownloadedTaxData(employmentRecord().get(), &options);
        QCOMPARE(slipsOf(person),
                 (QStringList{"1:Hand-entered employer:0", "1:Maple Foods:0", "13:Lakeside LP:1"}));
        // The very same slip object stays, now with mark 0. Box 22 still holds 9100 from the first
        // download because the kept slip is not refilled.
        QCOMPARE(person.m_slipList[1]->data, t4);
        QCOMPARE(double(t4->box44), 850.0);
        QCOMPARE(double(t4->box14), 61500.5);
        QCOMPARE(double(t4->box22), 9100.0);
        QCOMPARE(presenter.shownTexts(), QStringList{keptText({"T4 - Maple Foods"})});
    }
    // The employment income counts the corrected slip once: 52,000 typed + 61,500.50.
    fixture.family->Recalculate(-1, nullptr);
    QCOMPARE(double(fixture.t1().f10100), 52000.0 + 61500.5);

    // A slip the person changed of a kind not chosen this time is left alone and not named.
    presenter.clear();
    DataAFR none;
    none.fld_iFillOption = DataAFR::OnlySelected;
    // Nothing chosen: the changed T4 is outside this merge, so it is neither replaced nor named.
    person.mergeDownloadedTaxData(employmentRecord().get(), &none);
    QCOMPARE(slipsOf(person),
             (QStringList{"1:Hand-entered employer:0", "1:Maple Foods:0", "13:Lakeside LP:1"}));
    QCOMPARE(presenter.shownTexts(), QStringList());
}

// What was corrected stays known through a real return file: the slip and the row read back
// are still the person's, and downloading again into the return read back counts each once.
void TestAutoFillMerge::correctionsSurviveTheFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CoupledReturn fixture;
    QVERIFY(fixture.ok());
    ScriptedPresenter presenter;
    const auto download = [] {
        auto record = employmentRecord();
        addDisposition(*record, "100", "ACME Corp", "", "1500");
        return record;
    };
    Everything options;
    fixture.taxpayer().mergeDownloadedTaxData(download().get(), &options);
    auto *t4 = dynamic_cast<TaxData_Slip_T4 *>(fixture.taxpayer().m_slipList[1]->data);
    QVERIFY(t4);
    // Both corrections happen before saving: the slip's box 14 on its page, and the row's
    // description through a bound table.
    typeOnPage(*t4, "box14", "61500.50");
    auto *sch3 = formOf<TaxData_Sch3>(fixture.taxpayer(), FormType::SCH3);
    QVERIFY(sch3);
    QTableWidget table;
    FieldBinder binder;
    QVERIFY(binder.bind(&table, &sch3->equityEntries));
    binder.showAll();
    table.item(0, TaxData_Sch3::EquityDescription)->setText("ACME Corporation");

    const QString path = dir.filePath("corrected.r25");
    QCOMPARE(saveReturnFile(*fixture.family, path, kEdition), 0);
    // Only a start value, so the check after loading sees whether the load wrote its own result.
    int result = -99;
    std::unique_ptr<FamilyTaxData> loaded = loadReturnFile(path, &result, kEdition);
    QVERIFY(loaded);
    QCOMPARE(result, 0);
    IndividualTaxData &back = *loaded->taxpayer();
    // The merge runs on the return read back, not on the one written.
    back.mergeDownloadedTaxData(download().get(), &options);
    QCOMPARE(slipsOf(back),
             (QStringList{"1:Hand-entered employer:0", "1:Maple Foods:0", "13:Lakeside LP:1"}));
    QCOMPARE(double(static_cast<TaxData_Slip_T4 *>(back.m_slipList[1]->data)->box14), 61500.5);
    auto *sch3Back = formOf<TaxData_Sch3>(back, FormType::SCH3);
    QVERIFY(sch3Back);
    QCOMPARE(equityRowsOf(*sch3Back), QStringList{"100|ACME Corporation|0|1500|0"});
    // One message for the merge, naming the slip first and the row after it.
    QCOMPARE(presenter.shownTexts(),
             QStringList{keptText({"T4 - Maple Foods", "Schedule 3, shares and securities sold: "
                                                       "ACME Corporation, quantity 100"})});
}

// Rows typed anywhere in the table (the count left at 0, as typing leaves it) count and stay:
// a download goes after the last of them, and the next one takes out only the rows a download
// made, wherever they stand, a row typed after them included.
void TestAutoFillMerge::typedRowsAnywhereStayAndCount()
{
    CoupledReturn fixture;
    QVERIFY(fixture.ok());
    IndividualTaxData &person = fixture.taxpayer();
    auto *sch3 = static_cast<TaxData_Sch3 *>(person.getForm(FormType::SCH3, 0, true));
    QVERIFY(!sch3->hasShareSale());
    addHandRow(*sch3, "Hand A", 100, 150, 0);
    // Rows 0 and 3 leave rows 1 and 2 blank. The count stays 0, yet hasShareSale reports a sale
    // and the gains count both rows: 50 - 20 = 30.
    addHandRow(*sch3, "Hand B", 200, 180, 3);
    QCOMPARE(int(sch3->equityEntryCount), 0);
    QVERIFY(sch3->hasShareSale());
    sch3->CalculateBeforeLine193();
    QCOMPARE(double(sch3->f19700), 50.0 - 20.0);

    std::unique_ptr<TDDTaxDataOnePerson> first(newRecord());
    addDisposition(*first, "100", "ACME Corp", "1000", "1500");
    addDisposition(*first, "5", "Bond 2030", "500", "450");
    Everything options;
    person.mergeDownloadedTaxData(first.get(), &options);
    const QString blank = "0||0|0|0";
    // The download goes after row 3, the last row in use, into rows 4 and 5. The blank rows stay,
    // and the count becomes 6.
    QCOMPARE(equityRowsOf(*sch3),
             (QStringList{"10|Hand A|100|150|0", blank, blank, "10|Hand B|200|180|0",
                          "100|ACME Corp|1000|1500|1", "5|Bond 2030|500|450|1"}));
    QCOMPARE(int(sch3->equityEntryCount), 6);
    sch3->CalculateBeforeLine193();
    // 30 from the typed rows, plus 500 and -50 from the download: 480.
    QCOMPARE(double(sch3->f19700), 50.0 - 20.0 + 500.0 - 50.0);

    // A row typed after the downloaded ones moves up in their place; the new download follows.
    addHandRow(*sch3, "Hand C", 300, 400);
    std::unique_ptr<TDDTaxDataOnePerson> second(newRecord());
    addDisposition(*second, "7", "Fund units", "70", "90");
    // The second merge takes out rows 4 and 5, Hand C moves up from row 6 to row 4, and Fund units
    // lands in row 5; the count stays 6.
    person.mergeDownloadedTaxData(second.get(), &options);
    QCOMPARE(equityRowsOf(*sch3),
             (QStringList{"10|Hand A|100|150|0", blank, blank, "10|Hand B|200|180|0",
                          "10|Hand C|300|400|0", "7|Fund units|70|90|1"}));
    QCOMPARE(int(sch3->equityEntryCount), 6);
    sch3->CalculateBeforeLine193();
    // 30 from the first typed rows, 100 from Hand C and 20 from Fund units: 150, with the first
    // download's rows no longer counted.
    QCOMPARE(double(sch3->f19700), 50.0 - 20.0 + 100.0 + 20.0);
}

// A share sale typed on Schedule 3, then a download that adds one more: both count. The
// fixture's taxpayer has a T4 of 52,000 (line 10100).
//   Typed: proceeds 12,000 - cost 8,000 = 4,000 (19700); x 50% = 2,000.00 (12700);
//          15000 = 52,000 + 2,000 = 54,000.00.
//   Downloaded: proceeds 3,000 - cost 1,000 = 2,000; 19700 = 4,000 + 2,000 = 6,000;
//          12700 = 6,000 x 50% = 3,000.00; 15000 = 52,000 + 3,000 = 55,000.00.
void TestAutoFillMerge::typedShareSaleAndADownloadBothCount()
{
    CoupledReturn fixture;
    QVERIFY(fixture.ok());
    FamilyTaxData &family = *fixture.family;
    IndividualTaxData &person = fixture.taxpayer();
    auto *sch3 = static_cast<TaxData_Sch3 *>(person.getForm(FormType::SCH3, 0, true));
    addHandRow(*sch3, "Typed shares", 8000, 12000);
    family.Recalculate(0, sch3);
    QCOMPARE(double(sch3->f19700), 4000.0);
    QCOMPARE(double(fixture.t1().f12700), 2000.0);
    QCOMPARE(double(fixture.t1().f15000), 54000.0);

    std::unique_ptr<TDDTaxDataOnePerson> record(newRecord());
    addDisposition(*record, "20", "Downloaded shares", "1000", "3000");
    Everything options;
    // Cleared first so that installAutoFillMerge starts from no merge; applyAutoFillData on the
    // family then runs it.
    setAutoFillMerge(nullptr);
    installAutoFillMerge();
    QCOMPARE(family.applyAutoFillData(record.get(), &options), 0);
    QCOMPARE(equityRowsOf(*sch3),
             (QStringList{"10|Typed shares|8000|12000|0", "20|Downloaded shares|1000|3000|1"}));
    // Read straight after applyAutoFillData, with no Recalculate in between, so the totals are
    // expected to be updated already.
    QCOMPARE(double(sch3->f19700), 6000.0);
    QCOMPARE(double(fixture.t1().f12700), 3000.0);
    QCOMPARE(double(fixture.t1().f15000), 55000.0);
}

void TestAutoFillMerge::rrspReceipts_data()
{
    QTest::addColumn<QByteArrayList>("receipts"); // indicator, prior, current per receipt
    QTest::addColumn<QList<double>>("sch7");      // own Mar-Dec, own Jan-Mar, spouse the same
    // Each receipt is a triple of indicator, prior-year part and current-year part. Here the
    // spouse's plan gets 1,000 in Mar-Dec and 500 in Jan-Mar.
    QTest::newRow("spouse's plan")
        << QByteArrayList{"1", "500", "1000"} << QList<double>{0, 0, 1000, 500};
    QTest::newRow("own plan") << QByteArrayList{"0", "250", "750.5"}
                              << QList<double>{750.5, 250, 0, 0};
    QTest::newRow("no indicator is own")
        << QByteArrayList{"", "0", "40"} << QList<double>{40, 0, 0, 0};
    // Three receipts: the person's own (100, 200) and (1, 2) add to 101 and 202, and the spouse's
    // (10, 20) gives 10 and 20.
    QTest::newRow("both, summed") << QByteArrayList{"0",  "100", "200", "1", "10",
                                                    "20", "0",   "1",   "2"}
                                  << QList<double>{202, 101, 20, 10};
    // Two receipts whose amounts are all zero or empty, "0.00" included. The empty list means no
    // Schedule 7 is expected.
    QTest::newRow("all zero") << QByteArrayList{"0", "0", "0", "1", "0.00", ""} << QList<double>{};
}

void TestAutoFillMerge::rrspReceipts()
{
    QFETCH(QByteArrayList, receipts);
    QFETCH(QList<double>, sch7);
    CoupledReturn fixture;
    QVERIFY(fixture.ok());
    IndividualTaxData &person = fixture.taxpayer();
    std::unique_ptr<TDDTaxDataOnePerson> record(newRecord());
    // Reads whole triples only; a trailing partial group would not be added.
    for (int i = 0; i + 2 < receipts.size(); i += 3)
        addReceipt(*record, receipts[i], receipts[i + 1], receipts[i + 2]);
    Everything options;
    person.mergeDownloadedTaxData(record.get(), &options);

    auto *schedule = formOf<TaxData_Sch7>(person, FormType::SCH7);
    if (sch7.isEmpty()) {
        QVERIFY(!schedule); // nothing counts: Schedule 7 is not made
        return;
    }
    QVERIFY(schedule);
    const QList<double> got{schedule->contribMarToDec, schedule->contribJanToMar,
                            schedule->spouseContribMarToDec, schedule->spouseContribJanToMar};
    QCOMPARE(got, sch7);
    QVERIFY(person.m_slipList.size() == 1); // receipts make no slip form
}

void TestAutoFillMerge::rrspLimitAndRepayments()
{
    CoupledReturn fixture;
    QVERIFY(fixture.ok());
    IndividualTaxData &person = fixture.taxpayer();
    auto *sch7 = static_cast<TaxData_Sch7 *>(person.getForm(FormType::SCH7, 0, true));
    sch7->contribMarToDec = 321; // receipts that do not count leave this alone
    auto *lastYear =
        dynamic_cast<TaxData_LastYearAmounts *>(person.findWizardData(WizardType::LastYear, true));
    QVERIFY(lastYear);
    std::unique_ptr<TDDTaxDataOnePerson> record(newRecord());
    addReceipt(*record, "0", "0", "0");
    // Text with a thousands separator, expected as 18,250 both on Schedule 7 and in the last-year
    // amounts.
    record->summary.rrspDeductionLimit = "18,250.00";
    record->summary.rrspUnusedContribution = "0";
    // Two HBP entries; the 1,000 expected is the one listed for 2025, which is also listed last.
    record->summary.hbp.requiredRepayments = {{"2024", "900"}, {"2025", "1000"}};
    record->summary.llp.requiredRepayments = {{"2025", "0"}};
    Everything options;
    person.mergeDownloadedTaxData(record.get(), &options);

    QCOMPARE(double(sch7->contribMarToDec), 321.0);
    QCOMPARE(double(sch7->rrspDeductionLimit), 18250.0);
    QCOMPARE(double(sch7->unusedRrspContributions), 0.0);
    QCOMPARE(double(lastYear->rrspDeductionLimit), 18250.0);
    QCOMPARE(double(lastYear->hbpRepaymentRequired), 1000.0);
    QCOMPARE(double(lastYear->llpRepaymentRequired), 0.0);
    // The required repayments are also expected on the T1.
    QCOMPARE(double(fixture.t1().hbpRepaymentRequired), 1000.0);
    QCOMPARE(double(fixture.t1().llpRepaymentRequired), 0.0);

    // Under option 1 without those ticks nothing of it is written.
    sch7->rrspDeductionLimit = 1;
    lastYear->hbpRepaymentRequired = 2;
    DataAFR none;
    none.fld_iFillOption = DataAFR::OnlySelected;
    // The same record with nothing ticked: the values set just before must stay.
    person.mergeDownloadedTaxData(record.get(), &none);
    QCOMPARE(double(sch7->rrspDeductionLimit), 1.0);
    QCOMPARE(double(lastYear->hbpRepaymentRequired), 2.0);
}

void TestAutoFillMerge::instalmentsFromAnEmptyText()
{
    CoupledReturn fixture;
    QVERIFY(fixture.ok());
    fixture.t1().taxInstalmentsPaid = 1234;
    std::unique_ptr<TDDTaxDataOnePerson> record(newRecord());
    Everything options;
    // A record with no instalment text still writes, so the 1,234 on the T1 becomes 0.
    fixture.taxpayer().mergeDownloadedTaxData(record.get(), &options);
    QCOMPARE(double(fixture.t1().taxInstalmentsPaid), 0.0);

    // With a separator and decimals, expected as 2,400.
    record->summary.instalmentAmount = "2,400.00";
    fixture.taxpayer().mergeDownloadedTaxData(record.get(), &options);
    QCOMPARE(double(fixture.t1().taxInstalmentsPaid), 2400.0);
}

void TestAutoFillMerge::fhsaAmountsWhateverWasTicked()
{
    CoupledReturn fixture;
    QVERIFY(fixture.ok());
    IndividualTaxData &person = fixture.taxpayer();
    std::unique_ptr<TDDTaxDataOnePerson> record(newRecord());
    record->summary.fhsaPlan.present = true;
    for (int i = 0; i < TDDFhsaPlanData::ItemCount; ++i)
        record->summary.fhsaPlan.items[i].text = QByteArray::number(100 * (i + 1) + 0.5);
    DataAFR options;
    options.fld_iFillOption = DataAFR::OnlySelected;
    // OnlySelected with nothing ticked still brings the plan's amounts in.
    person.mergeDownloadedTaxData(record.get(), &options);

    auto *sch15 = formOf<TaxData_Sch15>(person, FormType::SCH15);
    QVERIFY(sch15);
    const QList<double> got{sch15->fhsaVariableBPriorYear,
                            sch15->fhsaTransfersFromRrspPriorYear,
                            sch15->fhsaDesignatedTransfersPriorYear,
                            sch15->fhsaAnnualLimitPriorYear,
                            sch15->fhsaDeductionPriorYear,
                            sch15->fhsaUnusedContributions,
                            sch15->fhsaCarryforwardCurrentYear,
                            sch15->fhsaCarryforwardPriorYear,
                            sch15->fhsaVariableFPriorYear,
                            sch15->fhsaVariableHPriorYear,
                            sch15->fhsaContributions,
                            sch15->fhsaPriorWithdrawalContributions};
    QCOMPARE(got, (QList<double>{100.5, 200.5, 300.5, 400.5, 500.5, 600.5, 700.5, 800.5, 900.5,
                                 1000.5, 1100.5, 1200.5}));

    // No amount counts: no Schedule 15 is made.
    IndividualTaxData &spouse = *fixture.family->spouse();
    std::unique_ptr<TDDTaxDataOnePerson> empty(newRecord());
    empty->summary.fhsaPlan.present = true;
    // One item only, at 0.005, which is expected not to count as an amount, so the spouse gets no
    // Schedule 15.
    empty->summary.fhsaPlan.items[3].text = "0.005";
    spouse.mergeDownloadedTaxData(empty.get(), &options);
    QVERIFY(!spouse.hasForm(FormType::SCH15));
}

// Without last-year data only its copies are skipped: the plug-in, Schedule 11 and the tuition
// forms still get theirs.
void TestAutoFillMerge::tuitionWithAndWithoutLastYearData()
{
    for (bool withLastYear : {false, true}) {
        CoupledReturn fixture;
        QVERIFY(fixture.ok());
        IndividualTaxData &person = fixture.taxpayer();
        // A fresh fixture has no last-year data; only the second pass creates it.
        QVERIFY(!person.findWizardData(WizardType::LastYear, false));
        if (withLastYear)
            QVERIFY(person.findWizardData(WizardType::LastYear, true));
        // These are overwritten only when last-year data exists; without it they are expected to
        // stay 11 and 22.
        fixture.t1().fedTuitionCarryForward = 11;
        fixture.t1().provTuitionCarryForward = 22;
        std::unique_ptr<TDDTaxDataOnePerson> record(newRecord());
        // Two federal years. Schedule 11's carryForward and the last-year copies expect the
        // 4,321.50 entry listed for 2024.
        record->carryOver.federalTuition = {{"2023", "1"}, {"2024", "4,321.50"}};
        record->carryOver.provincialTuition = {{"2024", "1234"}};
        record->summary.canadaTrainingCreditLimit = "750";
        record->summary.rrspDeductionLimit = "5000";
        // Cleared after setup so that callsOf sees only the merge's calls.
        fixture.recorder.calls.clear();
        Everything options;
        person.mergeDownloadedTaxData(record.get(), &options);

        // The plug-in ends with the downloaded amount (forms made on the way may hand it the
        // interview's amount before, as any new form does).
        const QStringList handed = fixture.recorder.callsOf("setProvincialAmount");
        QVERIFY(handed.contains("9 setProvincialAmount 11001 1234"));
        QCOMPARE(handed.last(), QString("9 setProvincialAmount 11001 1234"));
        auto *sch11 = formOf<TaxData_Sch11>(person, FormType::SCH11);
        QVERIFY(sch11);
        QCOMPARE(double(sch11->canadaTrainingCreditLimit), 750.0);
        QCOMPARE(double(sch11->carryForward), 4321.5);
        QCOMPARE(double(fixture.t1().fedTuitionCarryForward), withLastYear ? 4321.5 : 11.0);
        QCOMPARE(double(fixture.t1().provTuitionCarryForward), withLastYear ? 1234.0 : 22.0);
        // Schedule 7 takes the limit either way.
        QCOMPARE(double(formOf<TaxData_Sch7>(person, FormType::SCH7)->rrspDeductionLimit), 5000.0);
        auto *lastYear = dynamic_cast<TaxData_LastYearAmounts *>(
            person.findWizardData(WizardType::LastYear, false));
        // Looked up with false, which does not create it, so after the merge the first pass must
        // still have none.
        QCOMPARE(lastYear != nullptr, withLastYear);
        if (lastYear) {
            QCOMPARE(double(lastYear->fedTuitionCarryForward), 4321.5);
            QCOMPARE(double(lastYear->provTuitionCarryForward), 1234.0);
            QCOMPARE(double(lastYear->rrspDeductionLimit), 5000.0);
        }
    }
}

void TestAutoFillMerge::governmentContract()
{
    CoupledReturn fixture;
    QVERIFY(fixture.ok());
    IndividualTaxData &person = fixture.taxpayer();
    // A hand business statement, made first; it must stay the first T2125 after the merge.
    auto *hand = person.addForm(FormType::T2125, 0, true, 0, false)->data;
    static_cast<TaxData_T2125_New *>(hand)->businessName = QString("My own shop");
    std::unique_ptr<TDDTaxDataOnePerson> record(newRecord());
    auto &contract = addSlip<TaxSlipT1204>(*record);
    contract.box82 = "3000";
    // Boxes 82 and 84 add up to the statement's gross income: 3,000 + 450.25 = 3,450.25.
    contract.box84 = "450.25";
    DataAFR options;
    options.fld_iFillOption = DataAFR::OnlySelected;
    options.fld_bT1204 = true;
    const int firstId = person.m_nextId;
    person.mergeDownloadedTaxData(record.get(), &options);

    QList<TaxDataEntryStru *> forms;
    person.collectFormsOfType(FormType::T2125, forms);
    QCOMPARE(forms.size(), 2);
    QCOMPARE(forms[0]->data, hand);
    auto *t2125 = dynamic_cast<TaxData_T2125_New *>(forms[1]->data);
    QVERIFY(t2125);
    QVERIFY(t2125->isDownloaded());
    QCOMPARE(QString(t2125->description.value()), QString("Government Service Contract"));
    QCOMPARE(int(t2125->kind), 0);
    QCOMPARE(double(t2125->grossIncome), 3450.25);
    CString caption;
    t2125->getDescription(caption);
    QCOMPARE(QString(caption), QString("Government Service Contract"));
    // The slip took the first id, the statement the next.
    QCOMPARE(person.m_slipList.last()->id, firstId);
    QCOMPARE(forms[1]->id, firstId + 1);
    QCOMPARE(person.m_nextId, firstId + 2);
}

void TestAutoFillMerge::autoFillFlagAndDate()
{
    CoupledReturn fixture;
    QVERIFY(fixture.ok());
    std::unique_ptr<TDDTaxDataOnePerson> record(newRecord());
    // Default options and a record with no slips: the flag and the date from the fixed clock are
    // still expected.
    DataAFR options;
    fixture.taxpayer().mergeDownloadedTaxData(record.get(), &options);
    QVERIFY(fixture.t1().autoFillFlag);
    QCOMPARE(fixture.t1().autoFillDate.date(), QDate(2026, 3, 2));
}

void TestAutoFillMerge::recordWithoutSinMergesNothing()
{
    CoupledReturn fixture;
    QVERIFY(fixture.ok());
    IndividualTaxData &person = fixture.taxpayer();
    auto *old = person.addSlip(SlipType::T4, 0, 0)->data;
    // A downloaded slip that a merge with a SIN would remove.
    old->setDownloaded(true);
    const int nextId = person.m_nextId;
    auto record = employmentRecord();
    // A SIN of one space counts as none.
    record->sin = " ";
    // An instalment amount that would otherwise reach the T1.
    record->summary.instalmentAmount = "100";
    Everything options;
    // The result is still 0 even though nothing merged; the slip stays, no id is used and the flag
    // stays off.
    QCOMPARE(person.mergeDownloadedTaxData(record.get(), &options), 0);
    QCOMPARE(person.m_slipList.size(), 2);
    QCOMPARE(person.m_slipList.last()->data, old);
    QCOMPARE(person.m_nextId, nextId);
    QVERIFY(!fixture.t1().autoFillFlag);
    QCOMPARE(double(fixture.t1().taxInstalmentsPaid), 0.0);
    // A null record or null options also give 0.
    QCOMPARE(person.mergeDownloadedTaxData(nullptr, &options), 0);
    QCOMPARE(person.mergeDownloadedTaxData(record.get(), nullptr), 0);
}

// The second apply removes what the first made and makes it again: the same slips, one
// government-contract statement, the same share rows and the same balance.
void TestAutoFillMerge::applyingTwiceCountsOnce()
{
    CoupledReturn fixture;
    QVERIFY(fixture.ok());
    FamilyTaxData &family = *fixture.family;
    IndividualTaxData &person = fixture.taxpayer();
    auto *sch3 = static_cast<TaxData_Sch3 *>(person.getForm(FormType::SCH3, 0, true));
    addHandRow(*sch3, "Hand A", 100, 150);
    auto record = employmentRecord();
    addDisposition(*record, "100", "ACME Corp", "1000", "1500");
    addDisposition(*record, "3", "Bond", "300", "310");
    auto &contract = addSlip<TaxSlipT1204>(*record);
    contract.box82 = "5000";
    auto &t5 = addSlip<TaxSlipT5>(*record);
    t5.payerName = "Bank";
    t5.boxes["13"] = CString("640");
    Everything options;
    // Cleared and installed so that applyAutoFillData runs the merge.
    setAutoFillMerge(nullptr);
    installAutoFillMerge();

    QCOMPARE(family.applyAutoFillData(record.get(), &options), 0);
    const QStringList slips = slipsOf(person);
    const QStringList rows = equityRowsOf(*sch3);
    double taxpayer = 0, spouse = 0, total = 0;
    family.getBalanceAmounts(taxpayer, spouse, total);
    const double income = fixture.t1().f15000;
    QCOMPARE(person.countFormsOfType(FormType::T2125), 1);
    QCOMPARE(rows.size(), 3);
    // A lower bound: the 52,000 hand pay, box 13's 640 on the T5, the 5,000 contract and the
    // 61,000 T4 come to 118,640, so a larger income shows that the download counted.
    QVERIFY(income > 52000 + 640 + 5000 + 61000);

    // Applied again to the same record, everything the first apply made is expected removed and
    // made again, leaving each list and amount as it was.
    QCOMPARE(family.applyAutoFillData(record.get(), &options), 0);
    QCOMPARE(slipsOf(person), slips);
    QCOMPARE(equityRowsOf(*sch3), rows);
    QCOMPARE(person.countFormsOfType(FormType::T2125), 1);
    double taxpayer2 = 0, spouse2 = 0, total2 = 0;
    family.getBalanceAmounts(taxpayer2, spouse2, total2);
    QCOMPARE(taxpayer2, taxpayer);
    QCOMPARE(spouse2, spouse);
    QCOMPARE(total2, total);
    QCOMPARE(double(fixture.t1().f15000), income);
}

void TestAutoFillMerge::installedMergeRunsOnTheCurrentPerson()
{
    CoupledReturn fixture;
    QVERIFY(fixture.ok());
    FamilyTaxData &family = *fixture.family;
    auto record = employmentRecord();
    Everything options;

    // Before start-up installs it, nothing is merged.
    QCOMPARE(family.applyAutoFillData(record.get(), &options), 0);
    QCOMPARE(fixture.taxpayer().m_slipList.size(), 1);

    NeighbourServices services;
    // Installing the download services also installs the merge and sets autoFillMyReturn.
    installDownloadServices(services);
    QVERIFY(services.autoFillMyReturn);
    // With the current person index at -1, the record is expected to land on the spouse, not the
    // taxpayer.
    family.setCurrentPersonIndex(-1);
    QCOMPARE(family.applyAutoFillData(record.get(), &options), 0);
    QCOMPARE(fixture.taxpayer().m_slipList.size(), 1);
    QCOMPARE(slipsOf(*family.spouse()),
             (QStringList{"1:Hand-entered employer:0", "1:Maple Foods:1", "13:Lakeside LP:1"}));
}

// The return written to a real file and read again keeps the slips with their mark, the new
// fields and the balance; the forms tree names the downloaded slips.
void TestAutoFillMerge::savedAndReadBack()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CoupledReturn fixture;
    QVERIFY(fixture.ok());
    FamilyTaxData &family = *fixture.family;
    IndividualTaxData &person = fixture.taxpayer();

    auto record = employmentRecord();
    // The record's first slip is its T4; the reference stays usable while more slips are appended.
    auto &t4 = static_cast<TaxSlipT4 &>(*record->slips.front());
    t4.boxes["24"] = CString("60000");
    t4.boxes["26"] = CString("59000");
    auto &pension = addSlip<TaxSlipT4A>(*record);
    pension.payerName = "Pension Co";
    // Box 37 and box 196 on the T4A and box 37 on the T4RSP and T4RIF are all read back below.
    pension.boxes["37"] = CString("37.5");
    pension.boxes["196"] = CString("196.5");
    auto &rsp = addSlip<TaxSlipT4RSP>(*record);
    rsp.payerName = "RSP Trust";
    rsp.boxes["37"] = CString("12.5");
    auto &rif = addSlip<TaxSlipT4RIF>(*record);
    rif.boxes["37"] = CString("13.5");
    auto &prpp = addSlip<TaxSlipPRPP>(*record);
    prpp.contractNumber = "C-77";
    prpp.prppVersionDescription = "Amended";
    auto &tuition = addSlip<TaxSlipT2202>(*record);
    tuition.boxes["11"] = CString("Northern College");
    tuition.boxes["15"] = CString("Nursing");
    // One session: its from and to dates, full-time months and fees land in sessionDates and
    // periods on the slip.
    tuition.sessionCount = 1;
    tuition.sessionFrom[0] = "2025/09";
    tuition.sessionTo[0] = "2025/12";
    tuition.sessionFullTimeMonths[0] = "4";
    tuition.sessionFees[0] = "2500";
    auto &contract = addSlip<TaxSlipT1204>(*record);
    contract.box82 = "800";
    addDisposition(*record, "7", "ACME Corp", "70", "91");
    record->summary.canadaTrainingCreditLimit = "250";
    // The eleventh plan item, which lands in fhsaContributions.
    record->summary.fhsaPlan.items[10].text = "8000";
    Everything options;
    installAutoFillMerge();
    family.applyAutoFillData(record.get(), &options);
    // Index 4: the hand T4, the downloaded T4, the partnership slip and the T4A come before the
    // T4RSP.
    auto *rspForm = static_cast<TaxData_Slip_T4RSP *>(person.m_slipList[4]->data);
    rspForm->spousalFlag = true; // the user ticks it by hand

    double taxpayer = 0, spouse = 0, total = 0;
    family.getBalanceAmounts(taxpayer, spouse, total);
    const QStringList slips = slipsOf(person);
    const QString path = dir.filePath("autofill.r25");
    QCOMPARE(saveReturnFile(family, path, kEdition), 0);

    int result = -99;
    std::unique_ptr<FamilyTaxData> loaded = loadReturnFile(path, &result, kEdition);
    QVERIFY(loaded);
    // Any non-negative result other than VersionRefused is accepted.
    QVERIFY2(result >= 0 && result != resultNumber(ReturnFileResult::VersionRefused),
             qPrintable(QString::number(result)));
    IndividualTaxData &back = *loaded->taxpayer();
    QCOMPARE(slipsOf(back), slips);
    double taxpayer2 = 0, spouse2 = 0, total2 = 0;
    loaded->getBalanceAmounts(taxpayer2, spouse2, total2);
    QCOMPARE(taxpayer2, taxpayer);
    QCOMPARE(total2, total);

    QList<TaxDataEntryStru *> entries;
    back.collectSlipsOfType(SlipType::T4, entries);
    // The last T4 is the downloaded one and the first the hand one; only the downloaded slip's
    // caption ends in "by AFR".
    auto *t4Back = static_cast<TaxData_Slip_T4 *>(entries.last()->data);
    QVERIFY(t4Back->box24Entered);
    QVERIFY(t4Back->box26Entered);
    QCOMPARE(double(t4Back->box24), 60000.0);
    CString caption;
    slipCaption(loaded->isCoupled(), entries.last(), caption);
    QCOMPARE(QString(caption), QString("T4 - Maple Foods by AFR"));
    caption.clear();
    slipCaption(loaded->isCoupled(), entries.first(), caption);
    QCOMPARE(QString(caption), QString("T4 - Hand-entered employer"));

    entries.clear();
    back.collectSlipsOfType(SlipType::T4A, entries);
    auto *t4a = static_cast<TaxData_Slip_T4A *>(entries.value(0)->data);
    QCOMPARE(double(t4a->box37), 37.5);
    QCOMPARE(double(t4a->box196), 196.5);
    entries.clear();
    back.collectSlipsOfType(SlipType::T4RSP, entries);
    auto *rspBack = static_cast<TaxData_Slip_T4RSP *>(entries.value(0)->data);
    QCOMPARE(double(rspBack->box37), 12.5);
    QVERIFY(rspBack->spousalFlag);
    entries.clear();
    back.collectSlipsOfType(SlipType::T4RIF, entries);
    QCOMPARE(double(static_cast<TaxData_Slip_T4RIF *>(entries.value(0)->data)->box37), 13.5);
    entries.clear();
    back.collectSlipsOfType(SlipType::PRPP, entries);
    auto *prppBack = static_cast<TaxData_Slip_PRPP *>(entries.value(0)->data);
    QCOMPARE(QString(prppBack->contractNumber.value()), QString("C-77"));
    QCOMPARE(QString(prppBack->versionDescription.value()), QString("Amended"));
    entries.clear();
    back.collectSlipsOfType(SlipType::T2202, entries);
    auto *tuitionBack = static_cast<TaxData_Slip_T2202 *>(entries.value(0)->data);
    QCOMPARE(QString(tuitionBack->box11.value()), QString("Northern College"));
    QCOMPARE(QString(tuitionBack->box15.value()), QString("Nursing"));
    QCOMPARE(QString(tuitionBack->sessionDates.textAt(0, 0).value()), QString("2025/09"));
    QCOMPARE(QString(tuitionBack->sessionDates.textAt(0, 1).value()), QString("2025/12"));
    // Column 1 of periods holds the full-time months and column 2 the fees.
    QCOMPARE(int(tuitionBack->periods.intAt(0, 1)), 4);
    QCOMPARE(double(tuitionBack->periods.amountAt(0, 2)), 2500.0);

    auto *sch3 = formOf<TaxData_Sch3>(back, FormType::SCH3);
    QVERIFY(sch3);
    QCOMPARE(equityRowsOf(*sch3), QStringList{"7|ACME Corp|70|91|1"});
    auto *sch11 = formOf<TaxData_Sch11>(back, FormType::SCH11);
    QVERIFY(sch11);
    QCOMPARE(double(sch11->canadaTrainingCreditLimit), 250.0);
    auto *sch15 = formOf<TaxData_Sch15>(back, FormType::SCH15);
    QVERIFY(sch15);
    QCOMPARE(double(sch15->fhsaContributions), 8000.0);
    auto *t2125 = formOf<TaxData_T2125_New>(back, FormType::T2125);
    QVERIFY(t2125);
    QVERIFY(t2125->isDownloaded());
    QCOMPARE(QString(t2125->description.value()), QString("Government Service Contract"));
    auto *t1 = formOf<TaxData_T1New>(back, FormType::T1);
    QVERIFY(t1->autoFillFlag);
    QCOMPARE(t1->autoFillDate.date(), QDate(2026, 3, 2));
}

void TestAutoFillMerge::newFieldsSurviveTheFile_data()
{
    QTest::addColumn<bool>("slip");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("field");
    // One row per field the download writes. slip true means type is a slip type made with
    // addSlip, while false means a form type fetched with getForm.
    const struct
    {
        bool slip;
        int type;
        const char *field;
    } rows[] = {
        {true, SlipType::T4, "description"},
        {true, SlipType::T4, "box24Entered"},
        {true, SlipType::T4, "box26Entered"},
        {true, SlipType::T4A, "box37"},
        {true, SlipType::T4A, "box196"},
        {true, SlipType::T4RSP, "box37"},
        {true, SlipType::T4RSP, "spousalFlag"},
        {true, SlipType::T4RIF, "box37"},
        {true, SlipType::PRPP, "contractNumber"},
        {true, SlipType::PRPP, "versionDescription"},
        {true, SlipType::T2202, "box10"},
        {true, SlipType::T2202, "box11"},
        {true, SlipType::T2202, "box12"},
        {true, SlipType::T2202, "box13"},
        {true, SlipType::T2202, "box14"},
        {true, SlipType::T2202, "box15"},
        {true, SlipType::T2202, "sessionDates"},
        {false, FormType::SCH3, "equityEntries"},
        {false, FormType::SCH3, "equityEntryCount"},
        {false, FormType::SCH11, "canadaTrainingCreditLimit"},
        {false, FormType::SCH15, "fhsaVariableBPriorYear"},
        {false, FormType::SCH15, "fhsaTransfersFromRrspPriorYear"},
        {false, FormType::SCH15, "fhsaDesignatedTransfersPriorYear"},
        {false, FormType::SCH15, "fhsaAnnualLimitPriorYear"},
        {false, FormType::SCH15, "fhsaDeductionPriorYear"},
        {false, FormType::SCH15, "fhsaUnusedContributions"},
        {false, FormType::SCH15, "fhsaCarryforwardCurrentYear"},
        {false, FormType::SCH15, "fhsaCarryforwardPriorYear"},
        {false, FormType::SCH15, "fhsaVariableFPriorYear"},
        {false, FormType::SCH15, "fhsaVariableHPriorYear"},
        {false, FormType::SCH15, "fhsaContributions"},
        {false, FormType::SCH15, "fhsaPriorWithdrawalContributions"},
        {false, FormType::T2125, "description"},
    };
    for (const auto &row : rows) {
        // Row names carry the kind, the type number and the field, so a failure names the field.
        QTest::addRow("%s %d %s", row.slip ? "slip" : "form", row.type, row.field)
            << row.slip << row.type << QByteArray(row.field);
    }
}

// Each field the download writes keeps its value through a real return file: its name and
// type are part of the file format.
void TestAutoFillMerge::newFieldsSurviveTheFile()
{
    QFETCH(bool, slip);
    QFETCH(int, type);
    QFETCH(QByteArray, field);
    QTemporaryDir dir;
    CoupledReturn fixture;
    QVERIFY(fixture.ok());
    IndividualTaxData &person = fixture.taxpayer();
    // A slip is added fresh, while a form is fetched and made if missing.
    CTaxData_Form *form = slip ? person.addSlip(type, 0, 0)->data : person.getForm(type, 0, true);
    QVERIFY(form);
    CField *written = form->findField(field);
    QVERIFY(written);
    // Each field type gets a value other than a fresh field's; for slips, the last check confirms
    // this.
    switch (written->type()) {
    case FieldType::Float:
        static_cast<CFloatField *>(written)->setValue(1234.56);
        break;
    case FieldType::Int:
        static_cast<CIntField *>(written)->setValue(37);
        break;
    case FieldType::Bool:
        static_cast<CBoolField *>(written)->setValue(true);
        break;
    case FieldType::String:
        // The non-ASCII letter checks that text is written and read back intact.
        static_cast<CStringField *>(written)->setValue(QString::fromUtf8("Caisse Érable 42"));
        break;
    case FieldType::Table: {
        auto *table = static_cast<CTableField *>(written);
        // Fills the table's last row, its far end; Int cells and other cell types are left as they
        // are.
        const int last = table->rowCount() - 1;
        for (int column = 0; column < table->columnCount(); ++column) {
            CField &cell = table->cell(last, column);
            if (cell.type() == FieldType::Float)
                static_cast<CFloatField &>(cell).setValue(10.5 + column);
            else if (cell.type() == FieldType::String)
                static_cast<CStringField &>(cell).setValue(QString("row %1").arg(column));
            else if (cell.type() == FieldType::Bool)
                static_cast<CBoolField &>(cell).setValue(true);
        }
        break;
    }
    default:
        QFAIL("a field type the test does not set");
    }
    const QString path = dir.filePath("fields.r25");
    QCOMPARE(saveReturnFile(*fixture.family, path, kEdition), 0);
    int result = -99;
    std::unique_ptr<FamilyTaxData> loaded = loadReturnFile(path, &result, kEdition);
    QVERIFY(loaded);
    IndividualTaxData &back = *loaded->taxpayer();
    CTaxData_Form *read = nullptr;
    if (slip) {
        QList<TaxDataEntryStru *> entries;
        back.collectSlipsOfType(type, entries);
        // The last slip of the type is the one just added; for T4 it follows the fixture's hand
        // slip.
        read = entries.isEmpty() ? nullptr : entries.last()->data;
    } else {
        read = back.getForm(type, 0, false);
    }
    QVERIFY(read);
    const CField *readField = read->findField(field);
    QVERIFY(readField);
    QVERIFY2(readField->equals(*written), qPrintable(readField->toText()));
    // A fresh field differs, so the comparison above can fail.
    std::unique_ptr<CTaxData_Form> fresh(slip ? createSlip(type) : nullptr);
    if (fresh)
        QVERIFY(!fresh->findField(field)->equals(*written));
}

// Rows that do not fit in Schedule 3's room are left out; those that fit are added.
void TestAutoFillMerge::dispositionsBeyondTheRoom()
{
    CoupledReturn fixture;
    QVERIFY(fixture.ok());
    IndividualTaxData &person = fixture.taxpayer();
    auto *sch3 = static_cast<TaxData_Sch3 *>(person.getForm(FormType::SCH3, 0, true));
    // The room is 500 rows, and the count after the merge must reach it exactly.
    const int room = TaxData_Sch3::kEquityEntryRoom;
    QCOMPARE(room, 500);
    // A row typed last but one: the first disposition takes the last row.
    addHandRow(*sch3, "Typed far down", 1, 2, room - 2);
    std::unique_ptr<TDDTaxDataOnePerson> record(newRecord());
    addDisposition(*record, "1", "Fits", "10", "20");
    addDisposition(*record, "2", "Left out", "10", "20");
    Everything options;
    person.mergeDownloadedTaxData(record.get(), &options);
    // Only one disposition fits, so the count is 500 and "Left out" is in no row.
    QCOMPARE(int(sch3->equityEntryCount), room);
    const auto descriptionAt = [sch3](int row) {
        return QString(sch3->equityEntries.textAt(row, TaxData_Sch3::EquityDescription).value());
    };
    QCOMPARE(descriptionAt(room - 2), QString("Typed far down"));
    QCOMPARE(descriptionAt(room - 1), QString("Fits"));
    // Allocating accepts exactly the room: one more, or a negative number, is refused.
    QVERIFY(!sch3->AllocateMoreEquityEntries(room + 1));
    QVERIFY(!sch3->AllocateMoreEquityEntries(-1));
    QVERIFY(sch3->AllocateMoreEquityEntries(room));

    // The count a damaged file may hold decides nothing: the rows in use are those the table
    // holds, and merging puts the count back in step with them.
    for (const int damaged : {100000, -4}) {
        // Neither a count past the room nor a negative one changes usedEquityEntries. The merge is
        // expected to put "Fits" back in its row and write the count back to 500.
        sch3->equityEntryCount = damaged;
        QCOMPARE(sch3->usedEquityEntries(), room);
        person.mergeDownloadedTaxData(record.get(), &options);
        QCOMPARE(int(sch3->equityEntryCount), room);
        QCOMPARE(descriptionAt(room - 2), QString("Typed far down"));
        QCOMPARE(descriptionAt(room - 1), QString("Fits"));
    }
}

// A record whose slips would take the person past what a return file holds changes nothing
// (and says so through its result); one that just fits is merged. The employment record brings
// two slips; a contract slip brings its business form too.
void TestAutoFillMerge::mergePastTheBoundChangesNothing()
{
    CoupledReturn fixture;
    QVERIFY(fixture.ok());
    FamilyTaxData &family = *fixture.family;
    IndividualTaxData &person = fixture.taxpayer();
    setAutoFillMerge(nullptr);
    installAutoFillMerge();
    Everything options;
    auto record = employmentRecord();
    // Slips of type 8 fill the list to one below kMaxSlipsPerPerson, leaving room for only one of
    // the record's two slips.
    while (person.m_slipList.size() < kMaxSlipsPerPerson - 1)
        QVERIFY(person.addSlip(8, 0, 0));
    const int formsBefore = person.m_formList.size();
    // Two more would pass the bound, so the whole merge is refused, with no slip, form or
    // Auto-fill flag added.
    QCOMPARE(family.applyAutoFillData(record.get(), &options),
             int(AutoFillMergeResult::TooManyEntries));
    QCOMPARE(person.m_slipList.size(), kMaxSlipsPerPerson - 1);
    QCOMPARE(person.m_formList.size(), formsBefore);
    QVERIFY(!fixture.t1().autoFillFlag);

    // One slip fewer: kMaxSlipsPerPerson - 2 plus the record's two makes exactly the bound, which
    // is allowed.
    person.removeSlip(person.m_slipList.last()->data);
    QCOMPARE(family.applyAutoFillData(record.get(), &options), int(AutoFillMergeResult::Merged));
    QCOMPARE(person.m_slipList.size(), kMaxSlipsPerPerson);
    QVERIFY(fixture.t1().autoFillFlag);

    // Applied again, the earlier Auto-fill slips go first: it still fits.
    QCOMPARE(family.applyAutoFillData(record.get(), &options), int(AutoFillMergeResult::Merged));
    QCOMPARE(person.m_slipList.size(), kMaxSlipsPerPerson);

    // A contract slip's business form past the forms the editor lets a person have.
    IndividualTaxData &spouse = *family.spouse();
    // Fills the spouse's forms up to kMaxFormsAdded.
    while (spouse.m_formList.size() < kMaxFormsAdded)
        QVERIFY(spouse.addForm(35, 0, true, 0, true));
    std::unique_ptr<TDDTaxDataOnePerson> contractRecord(newRecord());
    addSlip<TaxSlipT1204>(*contractRecord).box82 = "5000";
    const int slipsBefore = spouse.m_slipList.size();
    // The contract slip would fit the slip list, but its business form would not, so neither is
    // added.
    QCOMPARE(spouse.mergeDownloadedTaxData(contractRecord.get(), &options),
             int(AutoFillMergeResult::TooManyEntries));
    QCOMPARE(spouse.m_formList.size(), kMaxFormsAdded);
    QCOMPARE(spouse.m_slipList.size(), slipsBefore);
}

QV_TEST_MAIN(TestAutoFillMerge)
#include "tst_AutoFillMerge.moc"
