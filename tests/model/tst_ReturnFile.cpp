// Return file: round trip of a coupled return, the version, password, province and duplicate
// rules as records written here, mandatory forms, damaged and cut files, saving.
#include <QtTest>

#include <QCryptographicHash>

#include "EnvironmentValue.h"
#include "FailDevice.h"
#include "FifoWatchdog.h"
#include "PluginFolder.h"
#include "RecordWriter.h"
#include "ReturnFixture.h"
#include "ScriptedPresenter.h"
#include "TestMain.h"
#include "brevant/FormFactory.h"
#include "marrow/EmploymentSlips.h"
#include "marrow/FederalForms.h"
#include "marrow/FormTables.h"
#include "marrow/InvestmentSlips.h"
#include "marrow/TaxData_T1KSNew.h"
#include "marrow/TaxData_T1New.h"
#include "marrow/TaxData_TaxNote.h"
#include "marrow/WizardData.h"
#include "model/BarcodeArchive.h"
#include "model/FamilyTaxData.h"
#include "model/IndividualTaxData.h"
#include "model/ReturnFile.h"
#include "ordane/CReservedArea.h"
#include "ordane/MyDataStream.h"
#include "ordane/SafeFileWriter.h"
#include "ordane/SaveLock.h"
#include "plugin/TestPluginRecorder.h"

#include <cmath>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <malloc.h>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace ReturnFixture;
using namespace RecordWriter;

namespace {

// The text a load shows when it gives up on a file as damaged; rows of recordRules list it once or
// twice, since a record version out of range shows it twice and other refusals once.
const QString kDamaged =
    "The file being opened may be damaged, please verify the data after opening.";
// Shown first when a record's version is newer than the newest this reader takes: the 66099 row
// expects it, followed by kDamaged.
const QString kLater = "The tax return file is prepared by a much later version of Quorvandelle. "
                       "Please use the right version of Quorvandelle to open the tax return file.";
// The exact text of the password prompt; shownTexts comparisons match it character for character,
// so it must stay as the prompt writes it.
const QString kPrompt = "Please enter the password for this return file\n"
                        "This return file is proetected by a password\n\n"
                        "Press 'Cancel' button to cancel";

// The taxpayer record most rows start from: no T1, so nothing is added after reading.
Record baseRecord(int version)
{
    // Type, id, linked id, block, damaged: the summary (93), a Schedule 3 (4) linked to 205 and
    // form 26 of the test's province, one T4 slip (1) linked to 300 and one note of key 5. The
    // empty block pointers leave the block's content to the record writer.
    Record r;
    r.version = version;
    r.forms = {{93, 101, 0, {}, false}, {4, 102, 205, {}, false}, {26, 103, 0, {}, false}};
    r.slips = {{1, 104, 300, {}, false}};
    r.notes = {{0, 5, 0, {}, false}};
    return r;
}

// The spouse defaults to emptySpouse(), and the file gets writeFile's own dependants and settings
// block, so only the taxpayer's record differs between rows.
QByteArray fileOf(const Record &taxpayer, const Record &spouse = emptySpouse())
{
    File f;
    f.taxpayer = taxpayer;
    f.spouse = spouse;
    return writeFile(f);
}

// Each entry as "type:id:linkedId", joined by spaces, so one string comparison checks order, ids
// and links at once; baseRecord read at 66098 gives "93:101:0 4:102:205 26:103:0".
QString describe(const QList<TaxDataEntryStru *> &list)
{
    QStringList parts;
    for (const TaxDataEntryStru *e : list)
        parts << QString("%1:%2:%3").arg(e->type).arg(e->id).arg(e->linkedId);
    return parts.join(' ');
}

// Written through MyDataStream so the bytes have the layout the loader reads; int32s({4}) is four
// bytes, and the helper builds expected runs and patches counts inside saved files.
QByteArray int32s(std::initializer_list<qint32> values)
{
    QByteArray bytes;
    MyDataStream ar(&bytes, QIODevice::WriteOnly);
    for (qint32 v : values)
        ar << v;
    return bytes;
}

// A barcode source that makes every person eligible, with two SFD blocks.
bool eligibleSource(const IndividualTaxData &, BarcodeArchiveBlocks &blocks)
{
    // Installed by setBarcodeArchiveSource; the save then writes a length before each block and a
    // count before the SFD blocks, which is the run barcodeArchive looks for: 8, "T1-BLOCK", 2, 7,
    // "SFD-ONE", 5, "SFD-2".
    blocks.t1Block = "T1-BLOCK";
    blocks.sfdBlocks = {QByteArray("SFD-ONE"), QByteArray("SFD-2")};
    return true;
}

// A bit of each kind of value in every amount of the object, and a flags word.
void fillValues(CTaxData_Form &object, int &value)
{
    // The flag alternates 0 and 1 with the counter's parity, and each float field gets the next
    // count plus 0.25, so every amount across both persons is distinct and a dropped, swapped or
    // truncated field shows up in isEqual.
    object.setFlags(++value % 2);
    for (CField *field : object.fields()) {
        if (auto *amount = dynamic_cast<CFloatField *>(field))
            amount->setValue(++value + 0.25);
    }
}

// A person of the province holding a form of every code any factory or its plug-in makes
// (two of each multiple form), a slip of every slip code and a note.
void fillEveryClass(IndividualTaxData &person, int province, int &value)
{
    person.m_province = province;
    // The province's manager is created (true) before any form is added, so that the provincial
    // forms can be made by its plug-in.
    person.m_provsTaxMgr.setMainProvince(province);
    person.m_provsTaxMgr.getProvinceManager(province, true);
    // everySavedReturnOpens checks that this flag reads back as 1 for both persons.
    person.m_allFormsFlag = 1;
    // Every form code is tried; obsolete codes are skipped, and addForm returning null for a code
    // no factory makes simply adds nothing.
    for (int code = 0; code < Global_Forms_Num; ++code) {
        if (person.isObsoleteFormType(code))
            continue;
        // Multiple forms get two copies so the round trip also checks the order and ids of
        // repeated types.
        for (int copy = 0; copy < (IsMultipleForm(code) ? 2 : 1); ++copy) {
            if (TaxDataEntryStru *entry = person.addForm(code, 0, true, 0, false))
                fillValues(*entry->data, value);
        }
    }
    // Every slip code the factory makes is added once; the spouse ends up with 23 slips.
    for (int code = 0; code < Global_Slips_Num; ++code) {
        if (TaxDataEntryStru *entry = person.addSlip(code, 0, 0))
            fillValues(*entry->data, value);
    }
    // One note of key 3, filled like the forms, so notes take part in the round trip too.
    fillValues(*person.addNote(3)->data, value);
}

// A taxpayer record naming many records whose blocks hold no fields: T2125 forms, T4 slips
// and notes. With slipBlock, every T4 slip holds that block (another class's fields).
QByteArray manyEmptyRecords(int forms, int slips, int notes,
                            const std::shared_ptr<CTaxData_Form> &slipBlock = {})
{
    // Only the summary is kept among the forms; the T2125 forms and T4 slips get consecutive ids
    // from 1000 and 100000, so each count alone decides the file's size.
    Record r = baseRecord(66098);
    r.forms = {{93, 101, 0, {}, false}};
    for (int i = 0; i < forms; ++i)
        r.forms.append({125, 1000 + i, 0, {}, false});
    r.slips.clear();
    for (int i = 0; i < slips; ++i)
        r.slips.append({1, 100000 + i, 0, slipBlock, false});
    // All notes share one block of class 0, which holds no fields.
    const auto emptyBlock = std::make_shared<CTaxData_Form>(0);
    r.notes.clear();
    for (int i = 0; i < notes; ++i)
        r.notes.append({0, i, 0, emptyBlock, false});
    return fileOf(r);
}

#ifndef QV_SANITIZE
// Bytes malloc holds now.
size_t heldBytes()
{
    // Bytes in use in the arena plus those in mmapped blocks; a difference taken around a load
    // gives what that load left allocated.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}
#endif

} // namespace

// Each test starts with the test province's plug-in linked and mapped and a fresh scripted
// presenter that records every message and answers prompts from queued texts.
class TestReturnFile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void roundTripOfCoupledReturn();
    void loadedFormsTakeTheCoupledState_data();
    void loadedFormsTakeTheCoupledState();
    void settingsBlockBytes();
    void recordRules_data();
    void recordRules();
    void messageTitles();
    void summaryKeptOnceAndSingleFormReadTwice();
    void recordReplacesWhatThePersonHeld();
    void missingPluginRefusesRecordWithForms();
    void exceptionWhileReadingFails();
    void fewerThanTwelveDependantsKept();
    void mandatoryForms_data();
    void mandatoryForms();
    void loadedSlipsBringTheirForms();
    void formNeeded_data();
    void formNeeded();
    void barcodeArchive();
    void skipArchive_data();
    void skipArchive();
    void writeErrorAtEveryOffset();
    void bufferedStreamBytes_data();
    void bufferedStreamBytes();
    void bufferedWriteErrorAtEveryOffset_data();
    void bufferedWriteErrorAtEveryOffset();
    void saveUnderSizeLimit_data();
    void saveUnderSizeLimit();
    void loadRefusesWhatIsNoFile_data();
    void loadRefusesWhatIsNoFile();
    void saveAndLoadFiles();
    void everyPrefixFails();
    void changedBytesNeverCrash();
    void everySavedReturnOpens_data();
    void everySavedReturnOpens();
    void versionThresholds_data();
    void versionThresholds();
    void personRecordLayout();
    void recordTagReachesEveryBlock();
    void nanDependantAmountsReadAsZero();
    void hugeDependantAmountsRecalculate_data();
    void hugeDependantAmountsRecalculate();
    void saveRefusesAnotherUsersLink();
    void nameAtTheLengthLimitSaves();
    void longTextsCutToTheirBound_data();
    void longTextsCutToTheirBound();
    void guardedSave_data();
    void guardedSave();
    void recordCountsBounded_data();
    void recordCountsBounded();
    void loadBuildsBoundedByFileSize();
    void committedSeedsLoad();
    void storedAnswersKept();
    void committedReturnsSaveUnchanged_data();
    void committedReturnsSaveUnchanged();

private:
    // Every province's plug-in beside the one init links.
    void linkEveryRealPlugin();

    // The folder of provincial plug-ins the factories load from; tests link further provinces into
    // it.
    std::unique_ptr<PluginFolder> m_plugins;
    // Records each shown message (text, title, kind) and hands queued texts to input prompts; with
    // nothing queued, a prompt is cancelled.
    std::unique_ptr<ScriptedPresenter> m_presenter;
    // Keeps the Ontario plug-in mapped, so that loads in a loop do not map it again each time.
    std::unique_ptr<QLibrary> m_ontario;
};

// Provinces 1 to 13 except the one init already linked; a second link of kProvince is not
// attempted.
void TestReturnFile::linkEveryRealPlugin()
{
    for (int province = 1; province <= 13; ++province) {
        if (province != kProvince)
            QVERIFY(m_plugins->linkRealPlugin(province));
    }
}

// The library is loaded from the linked plug-in's path after the link, so the folder must exist
// and hold it first.
void TestReturnFile::init()
{
    m_plugins = std::make_unique<PluginFolder>();
    QVERIFY(m_plugins->linkRealPlugin(kProvince));
    m_ontario = std::make_unique<QLibrary>(m_plugins->pluginPath(kProvince));
    QVERIFY(m_ontario->load());
    m_presenter = std::make_unique<ScriptedPresenter>();
}

// Torn down in reverse order of init; the barcode source is reset so eligibleSource cannot reach
// the next test's saves.
void TestReturnFile::cleanup()
{
    m_presenter.reset();
    m_ontario->unload();
    m_ontario.reset();
    m_plugins.reset();
    setBarcodeArchiveSource(nullptr);
}

// A coupled return saved, loaded and saved again must give the same bytes, and the save itself
// moves the summary to the front of the list it writes from.
void TestReturnFile::roundTripOfCoupledReturn()
{
    FamilyTaxData written(0);
    fillCoupledReturn(written);
    bringToLoadedState(written);
    // Before the first save the T1 (type 1) leads the list; after it, the summary (93) does.
    QCOMPARE(written.taxpayer()->m_formList.first()->type, 1); // the summary is not first yet
    const QByteArray first = saveToBytes(written);
    QVERIFY(!first.isEmpty());
    QCOMPARE(written.taxpayer()->m_formList.first()->type, 93);

    FamilyTaxData read(0);
    // The password typed in lower case still opens the file: the check ignores letter case, as the
    // "other letter case" row of recordRules shows too.
    m_presenter->queueText(QString(kPassword).toLower());
    QCOMPARE(loadFromBytes(read, first), 0);
    QCOMPARE(m_presenter->shownTexts(), QStringList{kPrompt});
    // Both persons are compared with their written counterparts: content, id counter, province,
    // password, list order and links, wizard count and the coupled flag on each form.
    for (auto pair : {std::make_pair(written.taxpayer(), read.taxpayer()),
                      std::make_pair(written.spouse(), read.spouse())}) {
        QVERIFY(pair.second->isEqual(*pair.first));
        QCOMPARE(pair.second->m_nextId, pair.first->m_nextId);
        QCOMPARE(pair.second->m_province, kProvince);
        QCOMPARE(pair.second->m_password, pair.first->m_password);
        QCOMPARE(describe(pair.second->m_formList), describe(pair.first->m_formList));
        QCOMPARE(describe(pair.second->m_slipList), describe(pair.first->m_slipList));
        QCOMPARE(pair.second->m_formList.first()->type, 93);
        QCOMPARE(pair.second->m_wizardList.size(), pair.first->m_wizardList.size());
        QVERIFY(pair.second->findWizardData(1, false));
        QVERIFY(pair.second->m_coupled);
        for (const TaxDataEntryStru *e : pair.second->m_formList)
            QVERIFY(e->data->isCoupledReturn());
    }
    // Only the taxpayer's record carries the password; the spouse's reads back empty.
    QCOMPARE(read.taxpayer()->m_password, CString(kPassword));
    QCOMPARE(read.spouse()->m_password, CString());
    QVERIFY(read.dependants() == written.dependants());
    // A dependant's name with a non-ASCII letter survives the round trip.
    QCOMPARE(DependantRecord::nameText(read.dependants().record(2).firstName), QString("Anaïs"));
    bool isSpouse = false;
    int kind = 0;
    int id = 0;
    // The last view and the taxpayer's person view come back as the written family held them.
    read.personalSettings().getLastView(isSpouse, kind, id);
    QVERIFY(isSpouse);
    QCOMPARE(kind, 1);
    QCOMPARE(id, 104);
    read.personalSettings().getPersonView(false, kind, id);
    QCOMPARE(kind, 0);
    QCOMPARE(id, 101);
    // Byte-for-byte equal to the first save: nothing is lost or reordered by a load.
    QCOMPARE(saveToBytes(read), first);
}

// The two "earlier" columns make the same family load another return first, so state left by that
// load must not carry over.
void TestReturnFile::loadedFormsTakeTheCoupledState_data()
{
    QTest::addColumn<bool>("earlierCoupled");
    QTest::addColumn<bool>("earlierSingle");
    QTest::addColumn<bool>("coupled");
    QTest::newRow("couple") << false << false << true;
    QTest::newRow("single person") << false << false << false;
    QTest::newRow("single person after a couple") << true << false << false;
    QTest::newRow("couple after a single person") << false << true << true;
}

// A loaded return's persons and every one of their forms carry the file's coupled state,
// whatever the family held before.
void TestReturnFile::loadedFormsTakeTheCoupledState()
{
    QFETCH(bool, earlierCoupled);
    QFETCH(bool, earlierSingle);
    QFETCH(bool, coupled);
    // Builds the bytes of a couple or a single person in the loaded state.
    const auto bytesOf = [](bool ofCouple) {
        FamilyTaxData written(0);
        if (ofCouple) {
            fillCoupledReturn(written);
            // The couple's password is cleared so the load asks nothing and needs no queued text.
            written.taxpayer()->m_password.clear();
        } else {
            fillSingleReturn(written);
        }
        bringToLoadedState(written);
        return saveToBytes(written);
    };
    FamilyTaxData read(0);
    // A first load of the opposite kind, checked to have taken effect before the second load.
    if (earlierCoupled || earlierSingle) {
        QCOMPARE(loadFromBytes(read, bytesOf(earlierCoupled)), 0);
        QCOMPARE(read.isCoupled(), earlierCoupled);
    }
    QCOMPARE(loadFromBytes(read, bytesOf(coupled)), 0);
    QCOMPARE(read.isCoupled(), coupled);
    int forms = 0;
    // Every person and every one of their forms must carry the coupled state of the last file.
    for (IndividualTaxData *person : {read.taxpayer(), read.spouse()}) {
        QCOMPARE(person->m_coupled, coupled);
        for (const TaxDataEntryStru *e : person->m_formList) {
            QCOMPARE(e->data->isCoupledReturn(), coupled);
            ++forms;
        }
    }
    // Guards against the loop passing vacuously with no forms read.
    QVERIFY(forms > 0);
}

void TestReturnFile::settingsBlockBytes()
{
    // The settings block is the last thing saved: eight ints, 32 bytes, in which the expected
    // values hold the taxpayer's view 3 and 7 and the spouse's 1 and 104 at fixed places.
    FamilyTaxData family(0);
    family.personalSettings().setPersonView(false, 3, 7);
    family.personalSettings().setPersonView(true, 1, 104);
    const QByteArray bytes = saveToBytes(family);
    QCOMPARE(bytes.right(32), int32s({1, 0, 1, 1, 3, 1, 7, 104}));
}

void TestReturnFile::recordRules_data()
{
    // Each row: the file, texts typed at prompts, the load's result, the messages shown in order,
    // and what the taxpayer holds after a successful load.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("forms");
    QTest::addColumn<QString>("slips");
    QTest::addColumn<int>("notes");
    QTest::addColumn<QString>("password");
    // Forms with their ids from the file, against forms renumbered from the record's id counter
    // (120, 121, 122) in records older than 65856.
    const QString idsForms = "93:101:0 4:102:205 26:103:0";
    const QString counterForms = "93:120:0 4:121:0 26:122:0";
    const QStringList none;

    // The newest record version this reader takes; slips keep their link to 300.
    QTest::newRow("66098") << fileOf(baseRecord(66098)) << none << 0 << none << idsForms
                           << "1:104:300" << 1 << "";
    QTest::newRow("65857: ids and slip links")
        << fileOf(baseRecord(65857)) << none << 0 << none << idsForms << "1:104:300" << 1 << "";
    // At 65856 ids are still read but slip links are not, so the slip's link reads as 0.
    QTest::newRow("65856: no slip links")
        << fileOf(baseRecord(65856)) << none << 0 << none << idsForms << "1:104:0" << 1 << "";
    QTest::newRow("65855: ids from the counter")
        << fileOf(baseRecord(65855)) << none << 0 << none << counterForms << "1:104:0" << 1 << "";
    // 65777 and 65776 both read the note; 65715 reads none, so the note count drops to 0.
    QTest::newRow("65777: notes and markers")
        << fileOf(baseRecord(65777)) << none << 0 << none << counterForms << "1:104:0" << 1 << "";
    QTest::newRow("65776: notes, no markers")
        << fileOf(baseRecord(65776)) << none << 0 << none << counterForms << "1:104:0" << 1 << "";
    QTest::newRow("65715: neither")
        << fileOf(baseRecord(65715)) << none << 0 << none << counterForms << "1:104:0" << 0 << "";

    // Below 66034 a stored password is neither asked for nor kept.
    Record protectedOld = baseRecord(66033);
    protectedOld.password = "Secret";
    QTest::newRow("66033 ignores the password")
        << fileOf(protectedOld) << none << 0 << none << idsForms << "1:104:300" << 1 << "";
    Record protectedNew = baseRecord(66034);
    protectedNew.password = "Secret";
    QTest::newRow("66034, other letter case")
        << fileOf(protectedNew) << QStringList{"sECRET"} << 0 << QStringList{kPrompt} << idsForms
        << "1:104:300" << 1 << "Secret";
    // One letter short fails with 112 and nothing is compared further, as for a cancelled prompt.
    QTest::newRow("66034, one letter short")
        << fileOf(protectedNew) << QStringList{"SECRE"} << 112 << QStringList{kPrompt} << ""
        << "" << 0 << "";
    QTest::newRow("66034, cancelled")
        << fileOf(protectedNew) << none << 112 << QStringList{kPrompt} << ""
        << "" << 0 << "";

    // Versions outside the range read show kDamaged twice, while one just past the newest shows
    // kLater first.
    QTest::newRow("65535") << fileOf(baseRecord(65535)) << none << -1
                           << QStringList{kDamaged, kDamaged} << ""
                           << "" << 0 << "";
    QTest::newRow("131072") << fileOf(baseRecord(131072)) << none << -1
                            << QStringList{kDamaged, kDamaged} << ""
                            << "" << 0 << "";
    QTest::newRow("66099") << fileOf(baseRecord(66099)) << none << -1
                           << QStringList{kLater, kDamaged} << ""
                           << "" << 0 << "";
    // Province 0 is refused when the record holds form 26, a provincial form; the "province 0 with
    // federal forms" row loads without it.
    Record province0 = baseRecord(66098);
    province0.province = 0;
    QTest::newRow("province 0") << fileOf(province0) << none << -1 << QStringList{kDamaged} << ""
                                << "" << 0 << "";
    Record province14 = baseRecord(66098);
    province14.province = 14;
    // Province 14 gives 119 with an info message and no dialog.
    QTest::newRow("province 14") << fileOf(province14) << none << 119 << none << ""
                                 << "" << 0 << "";

    // An obsolete form type is dropped without a message, leaving the same list as baseRecord.
    Record obsolete = baseRecord(66098);
    obsolete.forms.insert(1, {2, 110, 0, {}, false});
    QTest::newRow("obsolete forms dropped")
        << fileOf(obsolete) << none << 0 << none << idsForms << "1:104:300" << 1 << "";
    Record unmade = baseRecord(66098);
    // Codes long out of use: no class makes them, their blocks still read past.
    auto oldValues = std::make_shared<TaxData_T1KSNew>(93);
    oldValues->taxYear = "2004";
    for (int type : {19, 22, 33, 100, 114, 115, 120, 134, 141})
        unmade.forms.insert(1, {type, 200 + type, 0, oldValues, false});
    QTest::newRow("obsolete codes without a class dropped")
        << fileOf(unmade) << none << 0 << none << idsForms << "1:104:300" << 1 << "";
    Record federalOnly = baseRecord(66098);
    federalOnly.province = 0;
    // federalOnly is used for the spouse too, so both records are of province 0.
    federalOnly.forms.removeLast(); // Ontario's form 26
    QTest::newRow("province 0 with federal forms")
        << fileOf(federalOnly, federalOnly) << none << 0 << none << "93:101:0 4:102:205"
        << "1:104:300" << 1 << "";
    // Form 43 needs another province's plug-in; with only the test province linked the record is
    // refused as damaged.
    Record foreign = baseRecord(66098);
    foreign.forms.append(
        {43, 112, 0, {}, false}); // British Columbia's, no Ontario plug-in makes it
    QTest::newRow("form of another province")
        << fileOf(foreign) << none << -1 << QStringList{kDamaged} << ""
        << "" << 0 << "";
    Record unknownSlip = baseRecord(66098);
    unknownSlip.slips.append({99, 113, 0, {}, false});
    QTest::newRow("unknown slip") << fileOf(unknownSlip) << none << -1 << QStringList{kDamaged}
                                  << ""
                                  << "" << 0 << "";
    // The first entry of each list is written as a damaged block, and each case is refused as
    // damaged.
    for (const char *which : {"form", "slip", "note"}) {
        Record damaged = baseRecord(66098);
        QList<Entry> &list = QByteArray(which) == "form"   ? damaged.forms
                             : QByteArray(which) == "slip" ? damaged.slips
                                                           : damaged.notes;
        list.first().damaged = true;
        QTest::newRow(qPrintable(QString("damaged %1 block").arg(which)))
            << fileOf(damaged) << none << -1 << QStringList{kDamaged} << ""
            << "" << 0 << "";
    }
    // At 66000 the archive is skipped by scanning for the end marker, so the 40 filler bytes after
    // the count are never read as lengths.
    Record oldArchive = baseRecord(66000);
    oldArchive.archive = int32s({4}) + "ABCD" + int32s({1}) + QByteArray(40, 'x');
    QTest::newRow("older archive skipped to its end marker")
        << fileOf(oldArchive) << none << 0 << none << idsForms << "1:104:300" << 1 << "";
    Record countedArchive = baseRecord(66098);
    // Count 2 with lengths 3 and 0; the block "bbb" looks like marker bytes, so this row loads
    // only if newer versions skip by lengths and do not scan.
    countedArchive.archive = int32s({4}) + "ABCD" + int32s({2, 3}) + "bbb" + int32s({0});
    QTest::newRow("archive skipped by its lengths")
        << fileOf(countedArchive) << none << 0 << none << idsForms << "1:104:300" << 1 << "";

    // A spouse record of version 65535 fails the whole file as the taxpayer's would, with two
    // messages.
    Record spouseOld = emptySpouse();
    spouseOld.version = 65535;
    QTest::newRow("spouse record damaged") << fileOf(baseRecord(66098), spouseOld) << none << -1
                                           << QStringList{kDamaged, kDamaged} << ""
                                           << "" << 0 << "";
    Record spouseSlip = emptySpouse();
    spouseSlip.slips = {{99, 100, 0, {}, false}};
    QTest::newRow("spouse slip not made")
        << fileOf(baseRecord(66098), spouseSlip) << none << -1 << QStringList{kDamaged} << ""
        << "" << 0 << "";
    Record spouseProvince14 = emptySpouse();
    spouseProvince14.province = 14;
    QTest::newRow("spouse province 14")
        << fileOf(baseRecord(66098), spouseProvince14) << none << 119 << none << ""
        << "" << 0 << "";

    File badDependants;
    badDependants.taxpayer = baseRecord(66098);
    badDependants.spouse = emptySpouse();
    // A dependant count of 5000 with no records behind it.
    badDependants.dependants = int32s({5000});
    QTest::newRow("damaged dependants")
        << writeFile(badDependants) << none << -1 << QStringList{kDamaged} << ""
        << "" << 0 << "";
    // A block of two dependants with answers of the transfers: its count carries the bit that
    // says answers follow each record. A count or bit out of step with the bytes would read
    // the answers as records and what is left as the view settings.
    DependantInfoStruct answered;
    answered.AllocData(2);
    answered.record(0).taxableIncome = 1200;
    answered.record(0).tuitionFederal = 5000;
    answered.record(1).disabilityEligible = 1;
    QByteArray answeredBlock;
    {
        MyDataStream ar(&answeredBlock, QIODevice::WriteOnly);
        answered.serilize(66098, ar);
    }
    // 0x10002 is the count 2 with the answers bit above it, as the comment above explains.
    QCOMPARE(answeredBlock.left(4), int32s({0x10002}));
    File whole = badDependants;
    whole.dependants = answeredBlock;
    QTest::newRow("dependants with answers")
        << writeFile(whole) << none << 0 << none << idsForms << "1:104:300" << 1 << "";
    // Each row writes another first int before the same records and answers; every mismatch must
    // be refused as damaged.
    const struct
    {
        const char *name;
        qint32 count;
    } outOfStep[] = {{"dependants answers bit cleared", 2},
                     {"dependants count one short", 0x10001},
                     {"dependants count one over", 0x10003},
                     {"dependants count one short, bit cleared", 1}};
    for (const auto &row : outOfStep) {
        File changed = whole;
        changed.dependants = int32s({row.count}) + answeredBlock.mid(4);
        QTest::newRow(row.name) << writeFile(changed) << none << -1 << QStringList{kDamaged} << ""
                                << "" << 0 << "";
    }
    File trailing = whole;
    // One int more after a well-formed dependants block throws off the settings that follow, and
    // the file is refused.
    trailing.dependants = answeredBlock + int32s({0});
    QTest::newRow("dependants followed by a stray int")
        << writeFile(trailing) << none << -1 << QStringList{kDamaged} << ""
        << "" << 0 << "";
    File noSettings = badDependants;
    noSettings.dependants.clear();
    // No dependants and no settings block: the file ends after the spouse's record.
    noSettings.withSettings = false;
    QTest::newRow("settings missing")
        << writeFile(noSettings) << none << -1 << QStringList{kDamaged} << ""
        << "" << 0 << "";
}

void TestReturnFile::recordRules()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, typed);
    QFETCH(int, result);
    QFETCH(QStringList, messages);
    QFETCH(QString, forms);
    QFETCH(QString, slips);
    QFETCH(int, notes);
    QFETCH(QString, password);
    // Only the province 14 rows log this info message; QTest fails on it unless it is declared.
    if (result == 119)
        QTest::ignoreMessage(QtInfoMsg, "data file not for this version");
    // Each typed text answers one prompt in order; rows with none leave a prompt cancelled.
    for (const QString &text : typed)
        m_presenter->queueText(text);
    FamilyTaxData family(0);
    QCOMPARE(loadFromBytes(family, file), result);
    QCOMPARE(m_presenter->shownTexts(), messages);
    // A refused load leaves nothing worth checking in the family.
    if (result != 0)
        return;
    IndividualTaxData &taxpayer = *family.taxpayer();
    QCOMPARE(describe(taxpayer.m_formList), forms);
    QCOMPARE(describe(taxpayer.m_slipList), slips);
    QCOMPARE(taxpayer.m_noteList.size(), notes);
    QCOMPARE(QString(taxpayer.m_password), password);
    // Whatever the file held, the loaded dependants number 12.
    QCOMPARE(family.dependants().count(), 12);
    bool isSpouse = false;
    int kind = 0;
    int id = 0;
    family.personalSettings().getLastView(isSpouse, kind, id);
    // The id of the last view written by writeFile's settings block.
    QCOMPARE(id, 204);
    // What was read saves again, whole.
    QVERIFY(!saveToBytes(family).isEmpty());
}

void TestReturnFile::messageTitles()
{
    // A record version of 66099 gives two messages, both under the program's title.
    Record protectedNew = baseRecord(66099);
    FamilyTaxData family(0);
    QCOMPARE(loadFromBytes(family, fileOf(protectedNew)), -1);
    QCOMPARE(m_presenter->shown().size(), 2);
    QCOMPARE(m_presenter->shown()[0].title, QString("Quorvandelle 2025"));
    QCOMPARE(m_presenter->shown()[1].title, QString("Quorvandelle 2025"));
    m_presenter->clear();
    Record password = baseRecord(66098);
    password.password = "x";
    FamilyTaxData asked(0);
    // Nothing is queued, so the prompt is cancelled and the load gives 112; the prompt is an
    // "input" with its own title.
    QCOMPARE(loadFromBytes(asked, fileOf(password)), 112);
    QCOMPARE(m_presenter->shown().size(), 1);
    QCOMPARE(m_presenter->shown()[0].kind, QString("input"));
    QCOMPARE(m_presenter->shown()[0].title, QString("Enter password to open file"));
}

// A second summary and a second Schedule 3 in one record: the first summary's values are kept,
// while the second Schedule 3 block is read into the first object.
void TestReturnFile::summaryKeptOnceAndSingleFormReadTwice()
{
    Record r = baseRecord(66098);
    auto first = std::make_shared<TaxData_T1KSNew>(93);
    first->taxYear = "2025";
    auto second = std::make_shared<TaxData_T1KSNew>(93);
    second->taxYear = "1999";
    auto schedule3a = std::make_shared<CTaxData_Form>(4);
    schedule3a->setFlags(1);
    auto schedule3b = std::make_shared<CTaxData_Form>(4);
    schedule3b->setFlags(0);
    auto t1m = std::make_shared<TaxData_T1MNew>();
    t1m->amount1 = 900;
    t1m->amount2 = 150;
    // The ids of the second summary and second Schedule 3 are gone from the list after the load;
    // the T1M stays as 102:105.
    r.forms = {{93, 101, 0, first, false},
               {4, 102, 0, schedule3a, false},
               {93, 103, 0, second, false},
               {4, 104, 7, schedule3b, false},
               {102, 105, 0, t1m, false}};
    FamilyTaxData family(0);
    QCOMPARE(loadFromBytes(family, fileOf(r)), 0);
    IndividualTaxData &person = *family.taxpayer();
    QCOMPARE(describe(person.m_formList), QString("93:101:0 4:102:0 102:105:0"));
    QCOMPARE(QString(static_cast<TaxData_T1KSNew *>(person.m_formList[0]->data)->taxYear.value()),
             QString("2025"));
    // The second Schedule 3 block went into the first object.
    QCOMPARE(person.m_formList[1]->data->getFlags(), 0);
    // 750 is the T1M's 900 less its 150.
    QCOMPARE(person.m_t1mCarryAmount, 750.0);
}

// Reading a record into a person that already held forms, a slip, a note and wizard data replaces
// all of it, and Serialize returns the version read.
void TestReturnFile::recordReplacesWhatThePersonHeld()
{
    QByteArray bytes;
    {
        MyDataStream out(&bytes, QIODevice::WriteOnly);
        writeRecord(out, baseRecord(66098));
    }
    DependantInfoStruct dependants;
    IndividualTaxData person(0, &dependants);
    person.m_provsTaxMgr.getProvinceManager(kProvince, true);
    // A T1, a form of the test's province, a T5 slip, a note and wizard data that the read must
    // remove.
    QVERIFY(person.addForm(1, 0, true, 0, false) && person.addForm(26, 0, true, 0, false));
    QVERIFY(person.addSlip(8, 0, 0) && person.addNote(3) && person.addWizardData(2));
    MyDataStream in(bytes);
    QCOMPARE(person.Serialize(kEdition, in), 66098);
    QCOMPARE(describe(person.m_formList), QString("93:101:0 4:102:205 26:103:0"));
    QCOMPARE(describe(person.m_slipList), QString("1:104:300"));
    QCOMPARE(person.m_noteList.size(), 1);
    QCOMPARE(person.m_noteList.first()->key, 5);
    QVERIFY(person.m_wizardList.isEmpty());
}

void TestReturnFile::missingPluginRefusesRecordWithForms()
{
    // Nova Scotia (6) has no plug-in in this test's folder.
    Record withForms = baseRecord(66098);
    withForms.province = 6;
    FamilyTaxData family(0);
    // A record of a province whose plug-in cannot be loaded, with forms, gives 120; the first
    // message is titled "file path" and the second names the province.
    QCOMPARE(loadFromBytes(family, fileOf(withForms)), 120);
    QCOMPARE(m_presenter->shown().size(), 2);
    QCOMPARE(m_presenter->shown()[0].title, QString("file path"));
    QCOMPARE(
        m_presenter->shown()[1].text,
        QString("This return file cannot be opened: the provincial tax module for Nova Scotia "
                "could not be loaded. Please reinstall Quorvandelle and open the file again."));
    QCOMPARE(m_presenter->shown()[1].title, QString("Quorvandelle 2025"));

    // Only slips and notes: nothing to lose, the file opens.
    m_presenter->clear();
    // Slips and notes need no provincial plug-in, so the same province opens when the record holds
    // no forms.
    Record slipsOnly = withForms;
    slipsOnly.forms.clear();
    FamilyTaxData opened(0);
    QCOMPARE(loadFromBytes(opened, fileOf(slipsOnly)), 0);
    QCOMPARE(opened.taxpayer()->m_slipList.size(), 1);
    QCOMPARE(opened.taxpayer()->m_noteList.size(), 1);

    // The same for the spouse's record.
    m_presenter->clear();
    Record spouse = baseRecord(66098);
    spouse.province = 6;
    FamilyTaxData coupled(0);
    QCOMPARE(loadFromBytes(coupled, fileOf(baseRecord(66098), spouse)), 120);
    QVERIFY(m_presenter->shownTexts().last().contains("Nova Scotia"));
}

void TestReturnFile::exceptionWhileReadingFails()
{
    TestPluginRecorder recorder;
    // The test plug-in of province 2 throws when it creates a form; the loader turns that into -1
    // with kDamaged and logs the info message below.
    recorder.scripts[2].throwOnCreateForm = true;
    QVERIFY(m_plugins->linkTestPlugin(2, &recorder));
    Record r = baseRecord(66098);
    r.province = 2;
    r.forms = {{93, 101, 0, {}, false}, {43, 102, 0, {}, false}};
    QTest::ignoreMessage(QtInfoMsg, "serize exception happens");
    FamilyTaxData family(0);
    QCOMPARE(loadFromBytes(family, fileOf(r)), -1);
    QCOMPARE(m_presenter->shownTexts(), QStringList{kDamaged});
}

void TestReturnFile::fewerThanTwelveDependantsKept()
{
    // Two dependants written and loaded are padded to 12, and the second keeps its name.
    DependantInfoStruct two;
    two.AllocData(2);
    DependantRecord::setName(two.record(1).firstName, "Noé");
    QByteArray block;
    MyDataStream ar(&block, QIODevice::WriteOnly);
    two.serilize(66098, ar);
    File f;
    f.taxpayer = baseRecord(66098);
    f.spouse = emptySpouse();
    f.dependants = block;
    FamilyTaxData family(0);
    QCOMPARE(loadFromBytes(family, writeFile(f)), 0);
    QCOMPARE(family.dependants().count(), 12);
    QCOMPARE(DependantRecord::nameText(family.dependants().record(1).firstName), QString("Noé"));
}

void TestReturnFile::mandatoryForms_data()
{
    // Each row's forms are the sorted types after addMandatoryForms, so the order forms were added
    // in does not matter.
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QList<int>>("forms");
    // A T1 and summary alone are what NETFILE needs; EFILE adds the T183 (96).
    QTest::newRow("NETFILE") << Edition::NetFile << "" << QList<int>{1, 93};
    QTest::newRow("EFILE adds the T183") << Edition::EFile << "" << QList<int>{1, 93, 96};
    // With the re-file flag set, a copy of the summary (159) is added.
    QTest::newRow("re-filing keeps a summary copy")
        << Edition::NetFile << "refile" << QList<int>{1, 93, 159};
    // An EI premium on a T4 (box 18) adds the T2204 (23); any non-zero OAS or EI amount, of either
    // sign, adds the worksheet (210).
    QTest::newRow("EI slip: T2204") << Edition::NetFile << "t4" << QList<int>{1, 23, 93};
    QTest::newRow("OAS amount: worksheet") << Edition::NetFile << "oas" << QList<int>{1, 93, 210};
    QTest::newRow("EI benefits: worksheet") << Edition::NetFile << "ei" << QList<int>{1, 93, 210};
    // A second T1 adds nothing beyond the summary.
    QTest::newRow("two T1s: only the summary")
        << Edition::NetFile << "twoT1" << QList<int>{1, 1, 93};
}

void TestReturnFile::mandatoryForms()
{
    QFETCH(Edition, edition);
    QFETCH(QString, setup);
    QFETCH(QList<int>, forms);
    FamilyTaxData family(0);
    IndividualTaxData &person = *family.taxpayer();
    // getForm with true creates the T1 so the setups can set its fields.
    auto *t1 = static_cast<TaxData_T1New *>(person.getForm(1, 0, true));
    if (setup == "twoT1")
        person.addForm(1, 0, true, 0, false);
    if (setup == "refile")
        t1->reFileFlag = 1;
    if (setup == "oas")
        t1->f11300 = 0.01;
    if (setup == "ei")
        t1->f11900 = -0.01;
    if (setup == "t4")
        static_cast<TaxData_Slip_T4 *>(person.addSlip(1, 0, 0)->data)->box18 = 10;
    auto *summary = static_cast<TaxData_T1KSNew *>(person.getForm(93, 0, true));
    // Set so the "refile" case can check that the copy carries the summary's values.
    summary->averageRate = 0.2;
    person.addMandatoryForms(edition, 0);
    QList<int> types;
    for (const TaxDataEntryStru *e : person.m_formList)
        types.append(e->type);
    std::sort(types.begin(), types.end());
    QCOMPARE(types, forms);
    if (setup == "refile") {
        auto *copy = static_cast<TaxData_T1KSNew *>(person.getForm(159, 0, false));
        QCOMPARE(copy->averageRate.value(), 0.2);
        QVERIFY(person.isFormNeeded(159));
    }
}

// Slips that need a form bring it when a saved return is loaded, and a shared T5's parts are
// worked out from the file's values.
void TestReturnFile::loadedSlipsBringTheirForms()
{
    // A file whose slips need a form it does not hold: the slips' values, read from the file,
    // decide which forms the loaded return gains, and a shared slip's parts are worked out.
    FamilyTaxData family(0);
    IndividualTaxData &person = *family.taxpayer();
    person.getForm(1, 0, true);
    static_cast<TaxData_Slip_T4 *>(person.addSlip(1, 0, 0)->data)->box18 = 10;
    auto *t5 = static_cast<TaxData_Slip_T5 *>(person.addSlip(8, 0, 0)->data);
    t5->box13 = 250;
    // The T5's share of 40% is applied on load: box 13 of 250 gives a share of 100 (250 × 0.4),
    // and box 10, never set, gives 0.
    t5->sharePercent = 40;
    QVERIFY(!person.hasForm(23));
    const QByteArray bytes = saveToBytes(family);

    FamilyTaxData read(0);
    QCOMPARE(loadFromBytes(read, bytes), 0);
    IndividualTaxData &loaded = *read.taxpayer();
    QVERIFY(loaded.hasForm(23));
    QCOMPARE(loaded.m_slipList.size(), 2);
    const auto *readT5 = static_cast<TaxData_Slip_T5 *>(loaded.m_slipList.at(1)->data);
    QCOMPARE(readT5->box13Share.value(), 100.0);
    QCOMPARE(readT5->box10Share.value(), 0.0);

    // Without the EI premiums no T2204 is added.
    static_cast<TaxData_Slip_T4 *>(person.m_slipList.at(0)->data)->box18 = 0;
    FamilyTaxData without(0);
    QCOMPARE(loadFromBytes(without, saveToBytes(family)), 0);
    QVERIFY(!without.taxpayer()->hasForm(23));
}

// Each row asks isFormNeeded for one type of a family that holds a T1 or not.
void TestReturnFile::formNeeded_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("withT1");
    QTest::addColumn<bool>("needed");
    QTest::newRow("summary") << 93 << false << true;
    QTest::newRow("T1") << 1 << false << true;
    QTest::newRow("T183 is not mandatory for NETFILE") << 96 << true << false;
    QTest::newRow("re-file copy without the flag") << 159 << true << false;
    QTest::newRow("worksheet without amounts") << 210 << true << false;
    QTest::newRow("worksheet without a T1") << 210 << false << false;
    QTest::newRow("Schedule 3") << 4 << true << false;
}

void TestReturnFile::formNeeded()
{
    QFETCH(int, type);
    QFETCH(bool, withT1);
    QFETCH(bool, needed);
    FamilyTaxData family(0);
    if (withT1)
        family.taxpayer()->getForm(1, 0, true);
    QCOMPARE(family.taxpayer()->isFormNeeded(type), needed);
}

// A return not eligible for a barcode saves a single zero between its two markers; an eligible one
// saves its blocks there, and reading skips them to give the same person.
void TestReturnFile::barcodeArchive()
{
    FamilyTaxData family(0);
    fillSingleReturn(family);
    bringToLoadedState(family);
    const QByteArray notEligible = saveToBytes(family);
    QVERIFY(notEligible.contains(QByteArray("bbbbbbbb") + QByteArray(4, '\0') + "bbbbbbbb"));

    setBarcodeArchiveSource(eligibleSource);
    const QByteArray eligible = saveToBytes(family);
    const QByteArray archive =
        int32s({8}) + "T1-BLOCK" + int32s({2, 7}) + "SFD-ONE" + int32s({5}) + "SFD-2";
    QVERIFY(eligible.contains(QByteArray("bbbbbbbb") + archive + "bbbbbbbb"));
    FamilyTaxData read(0);
    QCOMPARE(loadFromBytes(read, eligible), 0);
    QVERIFY(read.taxpayer()->isEqual(*family.taxpayer()));
}

void TestReturnFile::skipArchive_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("position"); // where the stream stands afterwards
    // A length of 4, "ABCD" and a count of 1: 12 bytes before whatever follows.
    const QByteArray head = int32s({4}) + "ABCD" + int32s({1});
    const QByteArray marker(8, 'b');
    // With no archive only the zero count is read: position 4.
    QTest::newRow("no archive") << 66098 << int32s({0}) + marker << 4;
    QTest::newRow("T1 block, no SFD blocks")
        << 66098 << int32s({4}) + "ABCD" + int32s({0}) + marker << 12;
    // At 66064 the blocks are skipped by their lengths: 4 + 4 + 8 + 3 + 4 = 23, ending before the
    // marker.
    QTest::newRow("counted blocks")
        << 66064 << int32s({4}) + "ABCD" + int32s({2, 3}) + "bbb" + int32s({0}) + marker << 23;
    // From 66063 down the end marker is searched for after the 12-byte head, and the stream stops
    // at its start, not after it.
    QTest::newRow("older: end marker next") << 66063 << head + marker << 12;
    QTest::newRow("older: end marker after the blocks")
        << 66063 << head + QByteArray(40, 'x') + marker << 52;
    // A marker starting 3092 bytes after the head is found (12 + 3092 = 3104); one byte farther is
    // out of reach, and the stream stays at 12.
    QTest::newRow("older: last marker in reach")
        << 66063 << head + QByteArray(3092, 'x') + marker << 3104;
    QTest::newRow("older: marker out of reach")
        << 66063 << head + QByteArray(3093, 'x') + marker << 12;
    // In a run longer than the marker the stream stops at its first 'b', 13.
    QTest::newRow("older: first of a longer run") << 66063 << head + "xbbbbbbbbbb" << 13;
}

void TestReturnFile::skipArchive()
{
    QFETCH(int, version);
    QFETCH(QByteArray, bytes);
    QFETCH(int, position);
    DependantInfoStruct dependants;
    IndividualTaxData person(0, &dependants);
    // Only the version decides which way the archive is skipped.
    person.m_dataVersion = version;
    MyDataStream in(bytes);
    person.skipBarcodeArchive(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(int(in.device()->pos()), position);
}

// A device that refuses every write past its capacity, tried at each capacity below the full size,
// must make the save report 121; a device exactly as large as the file takes it all with no
// refused write.
void TestReturnFile::writeErrorAtEveryOffset()
{
    FamilyTaxData family(0);
    fillSingleReturn(family);
    bringToLoadedState(family);
    const QByteArray whole = saveToBytes(family);
    for (int capacity = 0; capacity < whole.size(); ++capacity) {
        FailDevice device(capacity);
        MyDataStream out(&device);
        QVERIFY(out.IsStoring());
        const int result = family.Serialize(kEdition, out);
        if (result != 121)
            QFAIL(qPrintable(QString("a write failing after %1 of %2 bytes gave %3")
                                 .arg(capacity)
                                 .arg(whole.size())
                                 .arg(result)));
    }
    FailDevice roomy(whole.size());
    MyDataStream out(&roomy);
    QCOMPARE(family.Serialize(kEdition, out), 0);
    QCOMPARE(roomy.written(), whole);
    QCOMPARE(roomy.refusedWrites(), 0);
}

// Buffer sizes from one byte to more than any write, so writes split across buffers, fill one
// exactly or fit in one.
void TestReturnFile::bufferedStreamBytes_data()
{
    QTest::addColumn<int>("bufferBytes");
    QTest::newRow("1 byte") << 1;
    QTest::newRow("16 bytes") << 16;
    QTest::newRow("100 bytes") << 100;
    QTest::newRow("64 KiB") << 64 * 1024;
}

void TestReturnFile::bufferedStreamBytes()
{
    QFETCH(int, bufferBytes);
    // Every kind of write the stream has, some longer than the smallest buffers, some through
    // the base's operators: the same bytes as the base writes into an array (which gives no
    // room in place, so the caller writes through writeRawData, as the contract says).
    const auto writeAll = [](MyDataStream &out) {
        out << qint32(-7) << quint8(200) << qint64(1) << 12.5;
        out.writeText(QString(300, QChar('x')));
        out.writeText(QStringLiteral("Qu\u00e9bec"));
        out << QStringLiteral("through the base");
        out << qint32(42);
        out.writeRawData(QByteArray(500, 'r').constData(), 500);
        // appendRaw gives room to write in place, or null when the stream has none, as with an
        // array, and the caller then writes the bytes itself.
        if (char *room = out.appendRaw(3))
            std::copy_n("abc", 3, room);
        else
            out.writeRawData("abc", 3);
        out.writeDouble(-0.25);
        out.writeRawData("tail", 4);
        // Written through the base class's operator, so bytes that bypass the stream's own writes
        // must still land in order.
        static_cast<QDataStream &>(out) << QByteArray("base bytes");
    };
    QByteArray expected;
    {
        MyDataStream out(&expected, QIODevice::WriteOnly);
        writeAll(out);
        QCOMPARE(out.status(), QDataStream::Ok);
    }
    // A 1 MiB device never refuses, so the only difference from the array can be in the buffering.
    FailDevice device(1 << 20);
    MyDataStream out(&device, bufferBytes);
    QVERIFY(out.IsStoring());
    writeAll(out);
    // The last buffer goes out only on finish, and the device's bytes are compared only after it.
    QVERIFY(out.finish());
    QCOMPARE(device.written(), expected);
    QCOMPARE(device.refusedWrites(), 0);
}

void TestReturnFile::bufferedWriteErrorAtEveryOffset_data()
{
    QTest::addColumn<int>("bufferBytes");
    QTest::newRow("1 byte") << 1;
    QTest::newRow("100 bytes") << 100;
    QTest::newRow("larger than the file") << 64 * 1024;
}

// With a buffered stream a refused write may show up in Serialize's result or only when finish
// sends the last buffer; either way finish must report failure and what reached the device is a
// prefix of the whole file.
void TestReturnFile::bufferedWriteErrorAtEveryOffset()
{
    QFETCH(int, bufferBytes);
    FamilyTaxData family(0);
    fillSingleReturn(family);
    bringToLoadedState(family);
    const QByteArray whole = saveToBytes(family);
    QVERIFY(whole.size() < 64 * 1024);
    for (int capacity = 0; capacity < whole.size(); ++capacity) {
        FailDevice device(capacity);
        MyDataStream out(&device, bufferBytes);
        // A failure is the serialisation's result, or found when the last buffer goes out.
        const int result = family.Serialize(kEdition, out);
        const bool finished = out.finish();
        // Serialize may still return 0 when the failing write is the final buffer, which only
        // finish sends.
        if (finished || (result != 0 && result != 121))
            QFAIL(qPrintable(QString("a write failing after %1 of %2 bytes gave %3, %4")
                                 .arg(capacity)
                                 .arg(whole.size())
                                 .arg(result)
                                 .arg(finished ? "finished" : "not finished")));
        QVERIFY(whole.startsWith(device.written()));
    }
    FailDevice roomy(whole.size());
    MyDataStream out(&roomy, bufferBytes);
    QCOMPARE(family.Serialize(kEdition, out), 0);
    QVERIFY(out.finish());
    QCOMPARE(roomy.written(), whole);
    QCOMPARE(roomy.refusedWrites(), 0);
}

void TestReturnFile::saveUnderSizeLimit_data()
{
    // The file-size limit is share * the new file's size - less bytes, for a return of so many
    // slips a spouse.
    QTest::addColumn<double>("share");
    // A row's limit is share × the new file's size − less bytes; with 30 slips and less 1 the
    // limit is one byte short of the file, and the save must give 121.
    QTest::addColumn<int>("less");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("slips");
    QTest::newRow("no byte") << 0.0 << 0 << 121 << 30;
    QTest::newRow("half") << 0.5 << 0 << 121 << 30;
    QTest::newRow("where the last 16 KB begin") << 1.0 << 16 * 1024 << 121 << 30;
    QTest::newRow("inside the last 16 KB") << 1.0 << 5000 << 121 << 30;
    QTest::newRow("one byte short") << 1.0 << 1 << 121 << 30;
    // Only a limit of the file's full size lets the save succeed.
    QTest::newRow("the full size") << 1.0 << 0 << 0 << 30;
    // Large enough that the limit is met while the return is still being serialised.
    QTest::newRow("large: a tenth") << 0.1 << 0 << 121 << 2500;
    QTest::newRow("large: half") << 0.5 << 0 << 121 << 2500;
    QTest::newRow("large: one byte short") << 1.0 << 1 << 121 << 2500;
    QTest::newRow("large: the full size") << 1.0 << 0 << 0 << 2500;
}

void TestReturnFile::saveUnderSizeLimit()
{
    QFETCH(double, share);
    QFETCH(int, less);
    QFETCH(int, expected);
    QFETCH(int, slips);
    QTemporaryDir dir;
    const QString path = dir.filePath("couple.r25");
    FamilyTaxData old(0);
    fillSingleReturn(old);
    bringToLoadedState(old);
    // An earlier file at the path whose bytes must still be there after a failed save.
    QCOMPARE(saveReturnFile(old, path, kEdition), 0);
    const QByteArray oldBytes = saveToBytes(old);

    FamilyTaxData family(0);
    fillCoupledReturn(family, slips);
    bringToLoadedState(family);
    const QByteArray newBytes = saveToBytes(family);
    // A large return is more than two of the save's buffers.
    QVERIFY(newBytes.size() > (slips > 30 ? 2 * 1024 * 1024 : 3 * 16 * 1024));
    // For a new file of N bytes with share 0.5 and less 0 the limit is N / 2, truncated toward
    // zero.
    const qint64 limit = qint64(share * newBytes.size()) - less;

    // The limit holds in a child only: the test process keeps writing freely.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // A broken save ends at the alarm's signal, which shows as not exited and fails the check
        // below.
        alarm(30); // never outlive a broken save
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // child.
        signal(SIGXFSZ, SIG_IGN);
        rlimit cap{rlim_t(limit), rlim_t(limit)};
        // The hard limit is set too, so nothing in the child can raise it again.
        setrlimit(RLIMIT_FSIZE, &cap);
        // The save's result becomes the exit status: 0 or 121 fit in the eight bits waitpid gives
        // back.
        _exit(saveReturnFile(family, path, kEdition));
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), expected);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Either the new return in full or the old one untouched, never a mix.
    QCOMPARE(file.readAll(), expected == 0 ? newBytes : oldBytes);
    // Nothing of the failed attempt is left beside the file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"couple.r25"});
}

// A missing path and a folder give 107 with no message and no family; a FIFO and a device give -1
// with kDamaged while a family object is still returned.
void TestReturnFile::loadRefusesWhatIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("missing") << "missing" << 107 << QStringList();
    QTest::newRow("folder") << "folder" << 107 << QStringList();
    QTest::newRow("fifo") << "fifo" << -1 << QStringList{kDamaged};
    QTest::newRow("device") << "device" << -1 << QStringList{kDamaged};
}

void TestReturnFile::loadRefusesWhatIsNoFile()
{
    QFETCH(QString, kind);
    QFETCH(int, expected);
    QFETCH(QStringList, shown);
    QTemporaryDir dir;
    QString path = dir.filePath("return.r25");
    std::unique_ptr<FifoWatchdog> fifo;
    if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkdir("return.r25"));
    if (kind == "fifo") {
        fifo = std::make_unique<FifoWatchdog>(path);
        QVERIFY(fifo->isValid());
    }
    if (kind == "device")
        path = "/dev/zero";
    int result = -99;
    std::unique_ptr<FamilyTaxData> family;
    // loadReturnFile's result goes to result through the pointer; the family is kept to check
    // whether one was returned.
    const auto load = [&] { family = loadReturnFile(path, &result, kEdition); };
    if (fifo)
        QVERIFY2(fifo->runUnblocked(load), "the load blocked on the FIFO");
    else
        load();
    QCOMPARE(result, expected);
    QCOMPARE(bool(family), expected != 107);
    QCOMPARE(m_presenter->shownTexts(), shown);
    if (!shown.isEmpty())
        QCOMPARE(m_presenter->shown().first().title, QString("Quorvandelle 2025"));
}

void TestReturnFile::saveAndLoadFiles()
{
    QTemporaryDir dir;
    FamilyTaxData family(0);
    fillCoupledReturn(family);
    bringToLoadedState(family);
    const QString path = dir.filePath("couple.r25");
    QCOMPARE(saveReturnFile(family, path, kEdition), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), saveToBytes(family));
    file.close();

    int result = 0;
    // The coupled return's password is typed once, for the prompt this load shows.
    m_presenter->queueText(kPassword);
    std::unique_ptr<FamilyTaxData> loaded(loadReturnFile(path, &result, kEdition));
    QCOMPARE(result, 0);
    QVERIFY(loaded && loaded->isEqual(family));

    std::unique_ptr<FamilyTaxData> missing(
        loadReturnFile(dir.filePath("none.r25"), &result, kEdition));
    QCOMPARE(result, 107);
    QVERIFY(!missing);

    // A folder where the file should be, and a file where its folder should be.
    QVERIFY(QDir(dir.path()).mkdir("folder.r25"));
    // A folder where the file should be is refused with 121 and left as it was.
    QCOMPARE(saveReturnFile(family, dir.filePath("folder.r25"), kEdition), 121);
    QVERIFY(QFileInfo(dir.filePath("folder.r25")).isDir());
    // A path through an existing file is refused with 121, and that file keeps its full saved
    // size.
    QCOMPARE(saveReturnFile(family, path + "/inside.r25", kEdition), 121);
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(QFileInfo(path).size(), saveToBytes(family).size());
}

void TestReturnFile::everyPrefixFails()
{
    FamilyTaxData family(0);
    fillSingleReturn(family);
    bringToLoadedState(family);
    const QByteArray whole = saveToBytes(family);
    // Every prefix is loaded, so the return is kept small enough for that to stay quick; the
    // T1's fields have grown past 16 KB with the lines of the business investment loss.
    QVERIFY(whole.size() < 20 * 1024);
    // Each prefix from empty to one byte short must be refused; the presenter is cleared each time
    // so messages do not pile up.
    for (int length = 0; length < whole.size(); ++length) {
        FamilyTaxData read(0);
        const int result = loadFromBytes(read, whole.left(length));
        if (result == 0)
            QFAIL(qPrintable(
                QString("a prefix of %1 of %2 bytes loaded").arg(length).arg(whole.size())));
        m_presenter->clear();
    }
    FamilyTaxData read(0);
    // The whole file loads, so the prefixes failed only because they were cut.
    QCOMPARE(loadFromBytes(read, whole), 0);
}

void TestReturnFile::changedBytesNeverCrash()
{
    FamilyTaxData family(0);
    fillSingleReturn(family);
    bringToLoadedState(family);
    const QByteArray whole = saveToBytes(family);
    // The record header, the summary form and the start of the T1; both flips in the header.
    const int span = qMin(whole.size(), 2500);
    const int header = 200;
#ifndef QV_SANITIZE
    // A damaged count or length must never turn into a large allocation: cap the address space.
    rlimit before{};
    getrlimit(RLIMIT_AS, &before);
    QFile status("/proc/self/statm");
    QVERIFY(status.open(QIODevice::ReadOnly));
    const qint64 pages = status.readAll().split(' ').first().toLongLong();
    rlimit capped = before;
    // The cap is the current size from statm's first field, taken as 4096-byte pages, plus 256
    // MiB; an allocation beyond it fails rather than taking the machine's memory.
    capped.rlim_cur = rlim_t(pages * 4096 + qint64{256} * 1024 * 1024);
    setrlimit(RLIMIT_AS, &capped);
#endif
    int loaded = 0;
    int exceptions = 0;
    QtMessageHandler previous = qInstallMessageHandler(nullptr);
    // A handler must be a plain function pointer, so the captureless lambda reaches the counter
    // through this static pointer.
    static int *s_exceptions = nullptr;
    s_exceptions = &exceptions;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
        if (text == "serize exception happens")
            ++*s_exceptions;
    });
    for (int at = 0; at < span; ++at) {
        for (char flip : {char(0xFF), char(0x01)}) {
            if (flip == char(0x01) && at >= header)
                break;
            QByteArray changed = whole;
            changed[at] = char(changed[at] ^ flip);
            FamilyTaxData read(0);
            // A changed file that still loads must also save again with 0.
            if (loadFromBytes(read, changed) == 0) {
                ++loaded;
                QByteArray again;
                MyDataStream out(&again, QIODevice::WriteOnly);
                QCOMPARE(read.Serialize(kEdition, out), 0);
            }
            m_presenter->clear();
        }
    }
    // The previous handler and the address-space limit are restored before any comparison, so a
    // failing check leaves neither behind.
    qInstallMessageHandler(previous);
#ifndef QV_SANITIZE
    setrlimit(RLIMIT_AS, &before);
#endif
    // Damage is caught by the reader's checks, never by the exception path that logs "serize
    // exception happens".
    QCOMPARE(exceptions, 0);
    QVERIFY(loaded > 0); // values changed inside blocks still load
}

void TestReturnFile::everySavedReturnOpens_data()
{
    QTest::addColumn<int>("taxpayerProvince");
    QTest::addColumn<int>("spouseProvince");
    // Province p is paired with 13 − p, so each of 0 to 13 is once the taxpayer's and once the
    // spouse's.
    for (int province = 0; province <= 13; ++province)
        QTest::addRow("taxpayer %d, spouse %d", province, 13 - province)
            << province << 13 - province;
}

void TestReturnFile::everySavedReturnOpens()
{
    QFETCH(int, taxpayerProvince);
    QFETCH(int, spouseProvince);
    // Every province's plug-in is needed to make and read the forms of each class.
    linkEveryRealPlugin();
    FamilyTaxData written(0);
    int value = 0;
    fillEveryClass(*written.taxpayer(), taxpayerProvince, value);
    fillEveryClass(*written.spouse(), spouseProvince, value);
    written.dependants().AllocData(DependantInfoStruct::kDefaultRecords);
    bringToLoadedState(written);
    // More than 80 forms and the 23 slips show the fill reached many classes before anything is
    // compared.
    QVERIFY(written.taxpayer()->m_formList.size() > 80);
    QCOMPARE(written.spouse()->m_slipList.size(), 23);
    const QByteArray bytes = saveToBytes(written);
    QVERIFY(!bytes.isEmpty());

    FamilyTaxData read(0);
    QCOMPARE(loadFromBytes(read, bytes), 0);
    // No message at all, not even one that still let the load succeed.
    QCOMPARE(m_presenter->shownTexts(), QStringList());
    QVERIFY(read.isEqual(written));
    for (auto pair : {std::make_pair(written.taxpayer(), read.taxpayer()),
                      std::make_pair(written.spouse(), read.spouse())}) {
        QCOMPARE(describe(pair.second->m_formList), describe(pair.first->m_formList));
        QCOMPARE(describe(pair.second->m_slipList), describe(pair.first->m_slipList));
        QCOMPARE(pair.second->m_province, pair.first->m_province);
        QCOMPARE(pair.second->m_nextId, pair.first->m_nextId);
        QCOMPARE(pair.second->m_allFormsFlag, 1);
    }
    // The read return saves to the very bytes it came from.
    QCOMPARE(saveToBytes(read), bytes);
}

void TestReturnFile::versionThresholds_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("allFormsFlag");
    // The record's flag is 1 wherever it is written.
    QTest::newRow("65865: no all-forms flag") << 65865 << -100;
    QTest::newRow("65866: all-forms flag") << 65866 << 1;
    // Whether the reserved int is read or not, the rest of the record reads the same.
    QTest::newRow("65988: no reserved int") << 65988 << 1;
    QTest::newRow("65989: reserved int") << 65989 << 1;
}

void TestReturnFile::versionThresholds()
{
    QFETCH(int, version);
    QFETCH(int, allFormsFlag);
    FamilyTaxData family(0);
    QCOMPARE(loadFromBytes(family, fileOf(baseRecord(version))), 0);
    QCOMPARE(m_presenter->shownTexts(), QStringList());
    QCOMPARE(family.taxpayer()->m_allFormsFlag, allFormsFlag);
    // baseRecord's id counter, read the same at every version here.
    QCOMPARE(family.taxpayer()->m_nextId, 120);
    QCOMPARE(describe(family.taxpayer()->m_formList), QString("93:101:0 4:102:205 26:103:0"));
    QCOMPARE(describe(family.taxpayer()->m_slipList), QString("1:104:300"));
}

// Walks the saved bytes in order and checks each field of both persons' records, then the
// dependants and the settings, and that nothing is left over.
void TestReturnFile::personRecordLayout()
{
    FamilyTaxData family(0);
    fillSingleReturn(family);
    IndividualTaxData &taxpayer = *family.taxpayer();
    taxpayer.m_password = "Pw-7";
    taxpayer.m_allFormsFlag = 1;
    bringToLoadedState(family);
    // Changed after bringToLoadedState so the save writes exactly these values: a link of 77 and a
    // counter of 345.
    taxpayer.m_slipList.first()->linkedId = 77;
    taxpayer.m_nextId = 345;
    const QByteArray bytes = saveToBytes(family);

    MyDataStream in(bytes);
    auto nextInt = [&in] {
        qint32 v = 0;
        in >> v;
        return int(v);
    };
    auto nextMarker = [&in] {
        QByteArray marker(8, '\0');
        in.readRawData(marker.data(), 8);
        return marker;
    };
    // Reads past one block with a throwaway form of the same type and an empty tag.
    auto skipBlock = [&in](int type) {
        CTaxData_Form block(type);
        CString tag;
        block.Serialize(66098, tag, in);
    };
    for (IndividualTaxData *person : {family.taxpayer(), family.spouse()}) {
        // Record version, tax year, a zero and the all-forms flag open each record.
        QCOMPARE(nextInt(), 66098);
        QCOMPARE(nextInt(), 2025);
        QCOMPARE(nextInt(), 0);
        QCOMPARE(nextInt(), person->m_allFormsFlag);
        CReservedArea area;
        QVERIFY(area.readFromArchive(in));
        // The reserved area holds the password at index 1 and the record's tag at index 2.
        QCOMPARE(QString(area.getString(1)), QString(person->m_password));
        QCOMPARE(QString(area.getString(2)), QString("4093tax81726354"));
        QCOMPARE(nextInt(), person->m_nextId);
        QCOMPARE(nextInt(), person->m_province);
        // Forms and slips: a count, then type, id, linked id and block of each.
        for (const QList<TaxDataEntryStru *> *list : {&person->m_formList, &person->m_slipList}) {
            QCOMPARE(nextInt(), list->size());
            for (const TaxDataEntryStru *e : *list) {
                QCOMPARE(nextInt(), e->type);
                QCOMPARE(nextInt(), e->id);
                QCOMPARE(nextInt(), e->linkedId);
                skipBlock(e->type);
            }
        }
        QCOMPARE(nextInt(), person->m_noteList.size());
        for (const TaxNoteEntryStru *e : person->m_noteList) {
            // Each note is written with 1 before its key.
            QCOMPARE(nextInt(), 1);
            QCOMPARE(nextInt(), e->key);
            skipBlock(0);
        }
        // The archive sits between two markers; a person not eligible writes 0 there.
        QCOMPARE(nextMarker(), QByteArray("bbbbbbbb"));
        QCOMPARE(nextInt(), 0); // not eligible for the barcode
        QCOMPARE(nextMarker(), QByteArray("bbbbbbbb"));
        QCOMPARE(in.status(), QDataStream::Ok);
    }
    QCOMPARE(taxpayer.m_formList.first()->type, 93);
    QCOMPARE(taxpayer.m_slipList.first()->linkedId, 77);
    // The spouse's flag was never set, so -100 is written and read back.
    QCOMPARE(family.spouse()->m_allFormsFlag, -100);
    DependantInfoStruct dependants;
    dependants.serilize(66098, in);
    QVERIFY(dependants == family.dependants());
    // The settings block of a family whose views were left as they are.
    for (int value : {1, 0, 1, 0, 0, 0, 0, 0})
        QCOMPARE(nextInt(), value);
    QCOMPARE(in.status(), QDataStream::Ok);
    // The whole file was accounted for.
    QVERIFY(in.atEnd());
}

// The tag read from the record's reserved area reaches each block read through the plug-in; a save
// passes the program's own tag instead.
void TestReturnFile::recordTagReachesEveryBlock()
{
    TestPluginRecorder recorder;
    QVERIFY(m_plugins->linkTestPlugin(2, &recorder));
    Record r = baseRecord(66098);
    r.province = 2;
    r.tag = "OTHER-TAG-1";
    r.forms = {{93, 101, 0, {}, false}, {43, 102, 0, {}, false}};
    FamilyTaxData family(0);
    QCOMPARE(loadFromBytes(family, fileOf(r)), 0);
    // Only block reads are kept; the recorder also logs other calls.
    QCOMPARE(recorder.blocks.filter(" read "), QStringList{"2 read 43 OTHER-TAG-1"});
    recorder.blocks.clear();
    QVERIFY(!saveToBytes(family).isEmpty());
    QCOMPARE(recorder.blocks, QStringList{"2 write 43 4093tax81726354"});
}

void TestReturnFile::hugeDependantAmountsRecalculate_data()
{
    // A dependant's second amount as a file may hold it, and what the interview then holds:
    // the whole amount kept to the range of its whole-number column.
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("interview");
    QTest::newRow("as a fuzzed file held it") << 7.08e16 << INT_MAX;
    QTest::newRow("far below") << -7.08e16 << INT_MIN;
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << INT_MAX;
    // What is not a number at all the file reads as 0.
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0;
    QTest::newRow("just past the range") << 2147483648.0 << INT_MAX;
    // 2147483647.75 truncates to 2147483647, which is INT_MAX itself.
    QTest::newRow("at the range") << 2147483647.75 << INT_MAX;
    QTest::newRow("ordinary") << 420.9 << 420;
}

void TestReturnFile::hugeDependantAmountsRecalculate()
{
    // The batch mode loads and recalculates every file: the recalculation writes the
    // dependants back into the interview, and a file's amount must not make that undefined.
    QFETCH(double, amount);
    QFETCH(int, interview);
    FamilyTaxData family(0);
    fillSingleReturn(family);
    bringToLoadedState(family);
    family.dependants().AllocData(DependantInfoStruct::kDefaultRecords);
    // A known value whose eight bytes mark where the second amount is stored.
    family.dependants().record(0).otherAmount = 8765.25;
    QByteArray bytes = saveToBytes(family);
    QByteArray marker;
    {
        MyDataStream ar(&marker, QIODevice::WriteOnly);
        ar.setFloatingPointPrecision(QDataStream::DoublePrecision);
        // Double precision so each value takes exactly eight bytes, matching the file; the marker
        // is 8765.25 followed by the amount.
        ar << 8765.25 << amount;
    }
    const int at = bytes.indexOf(marker.left(8));
    QVERIFY(at > 0);
    // The eight bytes of 8765.25 in the save are replaced by those of the amount under test.
    bytes.replace(at, 8, marker.mid(8));
    FamilyTaxData read(0);
    QCOMPARE(loadFromBytes(read, bytes), 0);
    // The recalculation writes the dependants into the interview; column 8 of row 0 is compared.
    read.Recalculate(-1, nullptr);
    auto *wizard = dynamic_cast<CWizData_Dependant *>(
        read.taxpayer()->findWizardData(WizardType::Dependants, false));
    QVERIFY(wizard);
    QCOMPARE(int(wizard->dependants.intAt(0, 8)), interview);
}

void TestReturnFile::saveRefusesAnotherUsersLink()
{
    // Another user put a link under the name a return is saved as, in a folder both may
    // write, to a file of this user's: the save is refused and that file stays as it was.
    QTemporaryDir dir;
    // A file owned by this user, then a link to it under the name the return is saved as in
    // another folder.
    const QString victim = dir.filePath("mine/victim.r25");
    QVERIFY(QDir().mkpath(dir.filePath("mine")));
    QFile mine(victim);
    QVERIFY(mine.open(QIODevice::WriteOnly));
    QCOMPARE(mine.write("the user's own file"), qint64(19));
    mine.close();
    const QString shared = dir.filePath("shared");
    QVERIFY(QDir().mkpath(shared));
    const QString saveAs = shared + "/Tremblay 2025.r25";
    QVERIFY(QFile::link(victim, saveAs));
    // Handing the link to uid 65534 needs privilege; a user who lacks it skips the test.
    if (::lchown(QFile::encodeName(saveAs).constData(), 65534, 65534) != 0)
        QSKIP("A link of another user needs root to be made (lchown); this test runs as a user "
              "who cannot give a file away.");
    // The shared folder is opened to every user, as a folder others may write would be.
    QVERIFY(QFile::setPermissions(shared, QFileDevice::Permissions(0x7777)));

    FamilyTaxData family(0);
    fillSingleReturn(family);
    bringToLoadedState(family);
    // The save gives 121, the linked file keeps its 19 bytes, nothing new is left in the folder
    // and the link stays a link.
    QCOMPARE(saveReturnFile(family, saveAs, kEdition), 121);
    QVERIFY(mine.open(QIODevice::ReadOnly));
    QCOMPARE(mine.readAll(), QByteArray("the user's own file"));
    QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot),
             QStringList{"Tremblay 2025.r25"});
    QVERIFY(QFileInfo(saveAs).isSymLink());
}

void TestReturnFile::nameAtTheLengthLimitSaves()
{
    // A return named with the most bytes a name may have opens, saves and opens again.
    QTemporaryDir dir;
    // 249 one-byte letters, one two-byte UTF-8 letter and ".r25" make 255 bytes, the most a name
    // may have.
    const QString name = QString(251 - 2, QLatin1Char('e')) + QString::fromUtf8("\xc3\xa9.r25");
    QCOMPARE(QFile::encodeName(name).size(), 255);
    const QString path = dir.filePath(name);
    FamilyTaxData family(0);
    fillSingleReturn(family);
    bringToLoadedState(family);
    QCOMPARE(saveReturnFile(family, path, kEdition), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), saveToBytes(family));
    file.close();
    int result = -1;
    m_presenter->queueText(kPassword);
    std::unique_ptr<FamilyTaxData> loaded = loadReturnFile(path, &result, kEdition);
    QCOMPARE(result, 0);
    // A save over a file at the length limit must also work; no extra name is left in the folder,
    // since a longer one could not exist.
    QCOMPARE(saveReturnFile(*loaded, path, kEdition), 0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), saveToBytes(*loaded));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

void TestReturnFile::longTextsCutToTheirBound_data()
{
    // Texts as a damaged or hostile file, or an earlier version, holds them: a text on one line
    // keeps the most a line entry takes (32,767 characters), a note's text over several lines
    // what its page shows at once (20,000); a longer one is cut, with one message that says how
    // many were and that the file is kept whole.
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<int>("addressLength");
    QTest::addColumn<int>("noteLength");
    QTest::addColumn<int>("name");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("note");
    QTest::addColumn<QStringList>("shown");
    const auto cut = [](int count) {
        return QStringList{QString("Some texts in the return file are longer than their fields "
                                   "keep (%1 of them); each was cut to what its field keeps. "
                                   "Please check the names, addresses, notes and other texts "
                                   "before saving. The file itself is unchanged: a save over it "
                                   "first keeps it whole as a copy beside it.")
                               .arg(count)};
    };
    QTest::newRow("a 16 MB first name") << 16000000 << 5 << 1 << 32767 << 5 << 1 << cut(1);
    // First name, street, city and note all too long: four cuts, one message.
    QTest::newRow("four 16 MB texts")
        << 16000000 << 16000000 << 16000000 << 32767 << 32767 << 20000 << cut(4);
    QTest::newRow("a first name at the bound")
        << 32767 << 5 << 1 << 32767 << 5 << 1 << QStringList();
    // One character past the bound is cut, and the message counts it.
    QTest::newRow("one character past it") << 32768 << 5 << 1 << 32767 << 5 << 1 << cut(1);
    QTest::newRow("a note at its bound") << 5 << 5 << 20000 << 5 << 5 << 20000 << QStringList();
    QTest::newRow("a note one character past it") << 5 << 5 << 20001 << 5 << 5 << 20000 << cut(1);
    QTest::newRow("a 1,000,000-character note") << 5 << 5 << 1000000 << 5 << 5 << 20000 << cut(1);
}

void TestReturnFile::longTextsCutToTheirBound()
{
    QFETCH(int, nameLength);
    QFETCH(int, addressLength);
    QFETCH(int, noteLength);
    QTemporaryDir dir;
    FamilyTaxData family(0);
    fillSingleReturn(family);
    bringToLoadedState(family);
    auto *t1 = static_cast<TaxData_T1New *>(family.taxpayer()->getForm(FormType::T1, 0, false));
    QVERIFY(t1);
    t1->firstName = QString(nameLength, QLatin1Char('n'));
    t1->street = QString(addressLength, QLatin1Char('s'));
    t1->city = QString(addressLength, QLatin1Char('c'));
    auto *note = static_cast<TaxData_TaxNote *>(family.taxpayer()->m_noteList.first()->data);
    note->text = QString(noteLength, QLatin1Char('t'));
    const QString path = dir.filePath("long.r25");
    // The save writes the long texts whole; only the load cuts them.
    QCOMPARE(saveReturnFile(family, path, kEdition), 0);

    int result = -1;
    m_presenter->clear();
    m_presenter->queueText(kPassword);
    std::unique_ptr<FamilyTaxData> loaded = loadReturnFile(path, &result, kEdition);
    QCOMPARE(result, 0);
    const auto *back =
        static_cast<const TaxData_T1New *>(loaded->taxpayer()->getForm(FormType::T1, 0, false));
    QTEST(back->firstName.value().size(), "name");
    QTEST(back->street.value().size(), "address");
    QTEST(back->city.value().size(), "address");
    const auto *noteBack =
        static_cast<const TaxData_TaxNote *>(loaded->taxpayer()->m_noteList.first()->data);
    QTEST(noteBack->text.value().size(), "note");
    // Only the cut message is compared; a load may show other texts, such as the password prompt.
    QStringList cuts;
    for (const QString &text : m_presenter->shownTexts()) {
        if (text.startsWith("Some texts"))
            cuts << text;
    }
    QTEST(cuts, "shown");
    // Cut once, the return saves and opens again without a word.
    QCOMPARE(saveReturnFile(*loaded, path, kEdition), 0);
    m_presenter->clear();
    m_presenter->queueText(kPassword);
    std::unique_ptr<FamilyTaxData> again = loadReturnFile(path, &result, kEdition);
    QCOMPARE(result, 0);
    for (const QString &text : m_presenter->shownTexts())
        QVERIFY2(!text.startsWith("Some texts"), qPrintable(text));
}

// Each row: how the disk or the locks are set up before a guarded save through the link, the step
// the save ends at, and the problem it reports.
void TestReturnFile::guardedSave_data()
{
    // One save of a window's return, whole: what it finds on disk and what it does.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("problem");
    QTest::newRow("unchanged") << "unchanged" << int(ReturnSaveStep::Saved) << QString();
    QTest::newRow("changed by another save through a link from another folder")
        << "changed through a link" << int(ReturnSaveStep::ChangedOnDisk) << QString();
    QTest::newRow("replaced by another user in a shared folder")
        << "another user" << int(ReturnSaveStep::ChangedOnDisk) << QString();
    // A flock another user holds on the folder does not stop the save.
    QTest::newRow("the folder held by another user")
        << "folder held" << int(ReturnSaveStep::Saved) << QString();
    QTest::newRow("held by another of the user's saves")
        << "lock held" << int(ReturnSaveStep::LockBusy) << QString();
    // Another copy of the program started from a shell without a runtime folder, with a
    // temporary folder of its own, saving the same file.
    QTest::newRow("held by another copy with other folders")
        << "copy with other folders" << int(ReturnSaveStep::LockBusy) << QString();
    // Earlier versions kept the lock in the temporary folder where no runtime folder was set;
    // the name taken there first stands in no one's way.
    QTest::newRow("no runtime folder, the temporary folder's lock name taken")
        << "lock name taken" << int(ReturnSaveStep::Saved) << QString();
    QTest::newRow("a runtime folder that is missing")
        << "runtime folder missing" << int(ReturnSaveStep::Saved) << QString();
    // A lock no save of the user's takes is not waited on: saved, and said why unlocked.
    QTest::newRow("another program holds a read lock on the file")
        << "read lock" << int(ReturnSaveStep::Saved)
        << QString("another program holds a lock on it");
}

void TestReturnFile::guardedSave()
{
    QFETCH(QString, setup);
    QFETCH(int, step);
    QFETCH(QString, problem);
    // Where another user may reach it: the test's own temporary folder is private.
    QTemporaryDir dir(QStringLiteral("/tmp/qv-shared-XXXXXX"));
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath("shared");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(dir.filePath("desktop")));
    const QString path = folder + "/two.r25";
    const QString link = dir.filePath("desktop/two.r25");
    QVERIFY(QFile::link(path, link));
    FamilyTaxData family(0);
    fillSingleReturn(family);
    bringToLoadedState(family);
    FileStamp stamp;
    // The stamp of this save is what the guarded save expects to find on disk.
    QCOMPARE(saveReturnFile(family, path, kEdition, &stamp), 0);
    ReturnSaveRequest request;
    request.agreed = stamp;
    request.checkStamp = true;
    // No waiting on a busy lock: a lock held elsewhere ends the save at once with LockBusy.
    request.lockWaitMs = 0;
    pid_t child = -1;
    // The child writes one byte ('y' or 'n') here once its part is done, and the parent waits for
    // it before saving.
    int told[2] = {-1, -1};
    QCOMPARE(::pipe(told), 0);
    std::unique_ptr<SaveLock> held;
    std::optional<EnvironmentValue> runtime;
    std::optional<EnvironmentValue> temporaryFolder;
    if (setup == "changed through a link") {
        // A save through the link changes the file after the stamp was taken.
        QCOMPARE(saveReturnFile(family, link, kEdition), 0);
    } else if (setup == "another user" || setup == "folder held") {
        // Another user who may write the shared folder: it replaces the file as any program
        // would, or holds a lock on the folder; it can take no lock of this user's.
        if (::geteuid() != 0)
            QSKIP("only root may start a process as another user here");
        // Owner-only permissions on the test folder would keep user 65534 out of the shared folder
        // inside it.
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
        const QByteArray where = QFile::encodeName(folder);
        const bool replace = setup == "another user";
        child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            char said = 'n';
            if (::setgid(65534) == 0 && ::setuid(65534) == 0) {
                const int descriptor = ::open(where.constData(), O_RDONLY | O_DIRECTORY);
                if (replace) {
                    const QByteArray temporary = where + "/theirs.tmp";
                    // A file written beside the return and renamed over it, as a program replacing
                    // a file would do.
                    const int file = ::open(temporary.constData(), O_WRONLY | O_CREAT, 0644);
                    if (file >= 0 && ::write(file, "theirs", 6) == 6 && ::close(file) == 0 &&
                        ::rename(temporary.constData(), (where + "/two.r25").constData()) == 0)
                        said = 'y';
                } else if (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
                    said = 'y';
                }
            }
            if (::write(told[1], &said, 1) != 1)
                ::_exit(1);
            ::sleep(5);
            ::_exit(0);
        }
        char said = 0;
        QCOMPARE(::read(told[0], &said, 1), ssize_t(1));
        QCOMPARE(said, 'y');
    } else if (setup == "lock held") {
        QString resolved;
        QVERIFY(resolveSavePath(path, resolved));
        // A lock held by this process on the resolved path, as another of the user's saves would
        // hold it.
        held = std::make_unique<SaveLock>(resolved);
        QVERIFY(held->isLocked());
    } else if (setup == "copy with other folders" || setup == "read lock") {
        QString resolved;
        QVERIFY(resolveSavePath(path, resolved));
        const QByteArray tmp = QFile::encodeName(dir.filePath("tmp"));
        const bool copy = setup == "copy with other folders";
        child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            char said = 'n';
            // Without XDG_RUNTIME_DIR and with another TMPDIR, the child's lock must still collide
            // with the parent's.
            qunsetenv("XDG_RUNTIME_DIR");
            qputenv("TMPDIR", tmp);
            std::unique_ptr<SaveLock> lock;
            if (copy) {
                lock = std::make_unique<SaveLock>(resolved, 0);
                said = lock->isLocked() ? 'y' : 'n';
            } else {
                const int descriptor = ::open(QFile::encodeName(resolved).constData(), O_RDONLY);
                struct flock range = {};
                range.l_type = F_RDLCK;
                range.l_whence = SEEK_SET;
                // An open-file-description read lock over the whole file.
                said = ::fcntl(descriptor, F_OFD_SETLK, &range) == 0 ? 'y' : 'n';
            }
            if (::write(told[1], &said, 1) != 1)
                ::_exit(1);
            ::sleep(5);
            ::_exit(0);
        }
        char said = 0;
        QCOMPARE(::read(told[0], &said, 1), ssize_t(1));
        QCOMPARE(said, 'y');
    } else if (setup == "lock name taken") {
        QVERIFY(QDir().mkpath(dir.filePath("tmp")));
        QVERIFY(writeFileSafely(dir.filePath("tmp/quorvandelle-saves-%1").arg(::geteuid()), "x"));
        // EnvironmentValue sets the variable and puts back the old value when reset, just after
        // the save.
        runtime.emplace("XDG_RUNTIME_DIR", QByteArray());
        temporaryFolder.emplace("TMPDIR", QFile::encodeName(dir.filePath("tmp")));
    } else if (setup == "runtime folder missing") {
        runtime.emplace("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath("gone/runtime")));
    }
    // The file's bytes before the save, to prove a refused save wrote nothing.
    const QByteArray before = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // Through the link: the same file, the same lock.
    const ReturnSaveOutcome outcome = saveReturnGuarded(family, link, kEdition, request);
    // The variables are restored before any check, so a failed check leaves none set.
    runtime.reset();
    temporaryFolder.reset();
    if (child > 0) {
        // The child is a copy of this test, its fatal-signal handler too, which would report
        // a failure and start a debugger: end it without one.
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    ::close(told[0]);
    ::close(told[1]);
    QCOMPARE(int(outcome.step), step);
    QCOMPARE(outcome.problem, problem);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    if (outcome.step == ReturnSaveStep::Saved) {
        QCOMPARE(after, saveToBytes(family));
        // The stamp the save reports is the file's stamp on disk.
        QCOMPARE(FileStamp::of(path), outcome.written);
    } else {
        // Nothing written: the file on disk is what it was.
        QCOMPARE(after, before);
    }
    if (outcome.step == ReturnSaveStep::ChangedOnDisk)
        QCOMPARE(outcome.onDisk, FileStamp::of(path));
    // The save writes through the link and never replaces it.
    QVERIFY(QFileInfo(link).isSymLink());
}

void TestReturnFile::nanDependantAmountsReadAsZero()
{
    FamilyTaxData family(0);
    fillSingleReturn(family);
    bringToLoadedState(family);
    family.dependants().AllocData(DependantInfoStruct::kDefaultRecords);
    DependantRecord &r = family.dependants().record(0);
    DependantRecord::setName(r.firstName, "Léa");
    r.netIncome = 4321.5;
    r.otherAmount = 8765.25;
    QByteArray bytes = saveToBytes(family);
    // Eight-byte doubles as the dependants block stores them, to find and replace amounts in the
    // saved bytes.
    auto doubleBytes = [](double value) {
        QByteArray out;
        MyDataStream ar(&out, QIODevice::WriteOnly);
        ar.setFloatingPointPrecision(QDataStream::DoublePrecision);
        ar << value;
        return out;
    };
    // A file whose block holds what an earlier writer stored: not-a-number amounts.
    for (double amount : {4321.5, 8765.25}) {
        const int at = bytes.indexOf(doubleBytes(amount));
        QVERIFY(at > 0);
        // Both amounts are replaced by NaN in the file, as an earlier writer stored them.
        bytes.replace(at, 8, doubleBytes(std::numeric_limits<double>::quiet_NaN()));
    }
    FamilyTaxData read(0);
    QCOMPARE(loadFromBytes(read, bytes), 0);
    QCOMPARE(read.dependants().record(0).netIncome, 0.0);
    QCOMPARE(read.dependants().record(0).otherAmount, 0.0);
    QCOMPARE(DependantRecord::nameText(read.dependants().record(0).firstName), QString("Léa"));
    FamilyTaxData snapshot(0);
    // A copy of the read family compares as not different, since the read values are 0.
    snapshot = read;
    QVERIFY(!read.isDifferent(snapshot));

    // Not-a-number and infinite amounts are written as 0.
    r.netIncome = std::numeric_limits<double>::quiet_NaN();
    r.otherAmount = -std::numeric_limits<double>::infinity();
    const QByteArray written = saveToBytes(family);
    QVERIFY(!written.contains(doubleBytes(r.netIncome)));
    FamilyTaxData again(0);
    QCOMPARE(loadFromBytes(again, written), 0);
    QCOMPARE(again.dependants().record(0).netIncome, 0.0);
    QCOMPARE(again.dependants().record(0).otherAmount, 0.0);
}

void TestReturnFile::recordCountsBounded_data()
{
    // Every row must be refused as damaged before it builds much.
    QTest::addColumn<QByteArray>("file");
    // 24 bytes a record; before the bounds the first took about a gigabyte.
    QTest::newRow("200,000 slips") << manyEmptyRecords(0, 200000, 0);
    // Within the count, but so many empty blocks in a small file are refused too.
    QTest::newRow("slips within the count, empty blocks") << manyEmptyRecords(0, 15000, 0);
    QTest::newRow("6,000 forms") << manyEmptyRecords(6000, 0, 0);
    QTest::newRow("forms within the count, empty blocks") << manyEmptyRecords(4000, 0, 0);
    QTest::newRow("6,000 notes") << manyEmptyRecords(0, 0, 6000);
    QByteArray named = manyEmptyRecords(0, 10, 0);
    // The slip count says a million; the file holds ten.
    const QByteArray ten = int32s({1}) + int32s({100000});
    QVERIFY(named.contains(int32s({10}) + ten));
    // Only the count is changed, to a million; the ten records stay.
    named.replace(named.indexOf(int32s({10}) + ten), 4, int32s({1000000}));
    QTest::newRow("a million slips named") << named;
}

void TestReturnFile::recordCountsBounded()
{
    QFETCH(QByteArray, file);
    FamilyTaxData family(0);
    QCOMPARE(loadFromBytes(family, file), -1);
    QCOMPARE(m_presenter->shownTexts(), QStringList{kDamaged});
}

void TestReturnFile::loadBuildsBoundedByFileSize()
{
    // A real return far larger than any filed one opens.
    FamilyTaxData large(0);
    // 3000 slips; the password is cleared so no prompt is needed.
    fillCoupledReturn(large, 3000, 100);
    large.taxpayer()->m_password.clear();
    bringToLoadedState(large);
    FamilyTaxData read(0);
    QCOMPARE(loadFromBytes(read, saveToBytes(large)), 0);
    QCOMPARE(read.taxpayer()->m_slipList.size(), 3000);

#ifndef QV_SANITIZE
    // Files of 4,000 T4 slips whose blocks hold fewer fields than a T4 has (those of a T4RSP,
    // T4RIF or T4AOAS slip, or none): each one is refused or builds at most about 50 times
    // its size.
    int refused = 0;
    int opened = 0;
    // Blocks from slips 4, 7 and 6, or none, each with fewer fields than a T4; each file is either
    // refused or held to the bound below.
    for (int donor : {4, 7, 6, 0}) {
        std::shared_ptr<CTaxData_Form> block(donor ? createSlip(donor) : nullptr);
        const QByteArray file = manyEmptyRecords(0, 4000, 0, block);
        const size_t before = heldBytes();
        auto family = std::make_unique<FamilyTaxData>(0);
        const int result = loadFromBytes(*family, file);
        const size_t held = heldBytes() - before;
        m_presenter->clear();
        if (result != 0) {
            ++refused;
            continue;
        }
        ++opened;
        QCOMPARE(family->taxpayer()->m_slipList.size(), 4000);
        // At most 50 times the file's size plus 512 KiB left allocated by the load.
        QVERIFY2(held <= 50 * size_t(file.size()) + size_t{512} * 1024,
                 qPrintable(QString("blocks of slip %1: %2 bytes held for a file of %3")
                                .arg(donor)
                                .arg(held)
                                .arg(file.size())));
    }
    // Both outcomes must occur, or the bound is never exercised.
    QVERIFY(opened > 0);
    QVERIFY(refused > 0);
#endif
}

void TestReturnFile::committedSeedsLoad()
{
    // The seeds are files written by earlier builds: they must keep opening.
    const QString seeds = QStringLiteral(QV_SOURCE_DIR "/fuzz/seeds");
    // When set, the seeds are written into that folder before the check.
    const QString out = qEnvironmentVariable("QV_WRITE_FUZZ_SEEDS");
    if (!out.isEmpty()) {
        FamilyTaxData single(0);
        fillSingleReturn(single);
        bringToLoadedState(single);
        FamilyTaxData couple(0);
        fillCoupledReturn(couple, 2);
        couple.taxpayer()->m_password.clear();
        bringToLoadedState(couple);
        QCOMPARE(saveReturnFile(single, out + "/single.r25", kEdition), 0);
        QCOMPARE(saveReturnFile(couple, out + "/couple.r25", kEdition), 0);
        // A small file naming many forms, slips and notes of empty blocks: the loader
        // refuses it before it builds much.
        QFile amplifying(out + "/amplifying.r25");
        QVERIFY(amplifying.open(QIODevice::WriteOnly));
        // 300 forms, 2000 slips and 100 notes of empty blocks in a small file.
        amplifying.write(manyEmptyRecords(300, 2000, 100));
    }
    const QStringList files = QDir(seeds).entryList({"*.r25"}, QDir::Files);
    // The refused seed must be there, so the check below cannot pass on its absence.
    QVERIFY(files.contains("amplifying.r25"));
    for (const QString &name : files) {
        int result = -99;
        std::unique_ptr<FamilyTaxData> family(
            loadReturnFile(seeds + '/' + name, &result, kEdition));
        if (name.startsWith("amplifying")) {
            // That one seed must give -1; every other one must load and save.
            QVERIFY2(result == -1, qPrintable(name));
            continue;
        }
        QVERIFY2(result == 0, qPrintable(name));
        QVERIFY(!saveToBytes(*family).isEmpty());
    }
}

void TestReturnFile::storedAnswersKept()
{
    // A new T1 leaves the citizenship and Elections Canada questions unanswered; a return
    // saved with answers opens with them (and saves the same bytes: the digests below).
    QCOMPARE(TaxData_T1New().citizen.value(), -1);
    QCOMPARE(TaxData_T1New().elecanauth.value(), -1);
    linkEveryRealPlugin();
    int result = -99;
    std::unique_ptr<FamilyTaxData> family(loadReturnFile(
        QStringLiteral(QV_SOURCE_DIR "/tests/fixtures/returns/on-60000.r25"), &result, kEdition));
    QCOMPARE(result, 0);
    auto *t1 = static_cast<TaxData_T1New *>(family->taxpayer()->getForm(FormType::T1, 0, false));
    QVERIFY(t1);
    QCOMPARE(t1->citizen.value(), 0);
    QCOMPARE(t1->elecanauth.value(), 0);
}

void TestReturnFile::committedReturnsSaveUnchanged_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("digest");
    // Returns written by earlier builds (the fixture returns of every province and the seeds
    // the loader is fuzzed from, all but the one it refuses), and the SHA-256 of the file this
    // program writes for each once it has opened it: saving must keep writing those bytes.
    // A field added to a form changes what every file holds, and so these digests; after such a
    // change, check that the writer alone writes the same bytes as before the change (build the
    // earlier writer with the new form) and take the new digests from this test's output.
    // Checked for the T1's line 25600, the MB428's familyIncomeReduction and
    // familyBenefitAmounts and Schedule 3's 13199, 13200, 13599 and propertyGain: the earlier
    // writer's file of each return differs from the one written with them only by those
    // fields, each 0, and by the field count of the three forms. Not yet checked so: the T1's
    // rdspRepayment and spouseRdspRepayment, and Schedule 7's prppReceiptsPriorYear and
    // prppReceiptsCurrentYear, added after. Checked for every slip's downloadedValues and
    // Schedule 3's equityDownloadedValues: each file taken out of them (an empty text each)
    // and out of the field count of their blocks gives the earlier digest. Checked for
    // Schedule 7's availableToDeduct, prppEmployer, limitLessPrppEmployer and keyLayout: the
    // file of bc-payroll-rrsp.r25 written with them, less those four fields and with the
    // schedule's field count less four, has the digest the earlier writer's had. Not yet checked
    // so: the T1's otherAdditionalDeductions, the T4's box31, the T2222's workSiteAmount1 and
    // workSiteAmount2, and the RC381's cppBaseContributions, cppEnhancedContributions,
    // qppBaseContributions and qppEnhancedContributions, added after them.
    const struct
    {
        const char *folder;
        const char *name;
        const char *digest;
    } rows[] = {
        {"tests/fixtures/returns", "ab-dividends.r25",
         "2f897e72989d72361dfc02b68bd6b95eb0770fad17a7de6216a959846f8f39e7"},
        {"tests/fixtures/returns", "bc-25021.r25",
         "d5b308585b30110b511265dea5ae808024e0c7a75d1e2edcca4f68ef1c769d49"},
        {"tests/fixtures/returns", "bc-payroll-rrsp.r25",
         "bf4bbe845974830c48b5a41360abc2c36b164f93dafdd8def1603d5ef9cad473"},
        {"tests/fixtures/returns", "mb-single-parent.r25",
         "435b7d906c4e87d8250339f1b953d27bcea2bbfa2d0c10b02a394d0a1fcdf9cd"},
        {"tests/fixtures/returns", "nb-70000.r25",
         "928d13a8c7ddcd5990ca49149e3e028963da3153f3df7f91a264b9b9fa5cfeb0"},
        {"tests/fixtures/returns", "nb-dividends.r25",
         "4da797d25457df68ac2a533b031ca4f5e009bc4f52c3de0ec4b763fb2d164552"},
        {"tests/fixtures/returns", "nl-30000.r25",
         "f793bcd2b8e333c55a4db3ecd3a114f9a32bd9151c1593542a87bbfb11d5c351"},
        {"tests/fixtures/returns", "nl-dividends.r25",
         "8a8da02345271a77849432cd438e7348fb5d3d27c4b6104a85bdbc225417ad82"},
        {"tests/fixtures/returns", "ns-20000.r25",
         "9243f1ff6806a52e46547f8b42e8b0a356f325203c9f527ae7ccb967e1962461"},
        {"tests/fixtures/returns", "ns-50000.r25",
         "2655c6be117db28bb947cb13c922f5933ffccc2c173396169906645d17ef0861"},
        {"tests/fixtures/returns", "nt-dividends.r25",
         "755c77baf56931d546f99059e53cd1338d59f7534caee10507688421f68d38d1"},
        {"tests/fixtures/returns", "nu-dividends.r25",
         "a044e030442ac5f12d52d43d2bd0c21e1787a3ca26df223fc0951460c0205dcb"},
        {"tests/fixtures/returns", "on-200000.r25",
         "0049b67352018a13f320584e715e8c15658cea73c5ea8c8648cb38799d1d4ecc"},
        {"tests/fixtures/returns", "on-60000.r25",
         "6298f5fe0a74523697a3b006578eff645b80b00c852f3bb100523fddd12e1cc8"},
        {"tests/fixtures/returns", "on-single-parent.r25",
         "c29f69b03198378d4ccfd17ae1f87cb1cda40e1e0a1a461d66d2f5fab8a461aa"},
        {"tests/fixtures/returns", "pe-27000.r25",
         "5915ce423332309555d62723f25ca646aaedc64e25711aed5d3fe8d78b639a11"},
        {"tests/fixtures/returns", "qc-50000.r25",
         "608ded8fdfaf16f876dc3663f97c6f079a120b0d5d5ac9e77c86bc03f61897a5"},
        {"tests/fixtures/returns", "sk-single-parent.r25",
         "196af30b42636d9ed19b372b94ed271e3d0fba76090721acfe1737007d8f648a"},
        {"tests/fixtures/returns", "yt-180000.r25",
         "f9525d9679412c52388c9ca7d68491df9a15987e1045025065a9ada60269861d"},
        {"tests/fixtures/returns", "yt-single-parent.r25",
         "b377ac407010dc1c8ed267a5fc6001327721d6ce79386127e69e6cf6ba28d061"},
        {"fuzz/seeds", "archives.r25",
         "5af270e02a977cf4eb5f0d0066acda223d31bca93b6b5c59b5a7438cc53da02c"},
        {"fuzz/seeds", "couple.r25",
         "237ce7dce050e6f4732176e24f21575d0390d7f28e1b8c06353b07a52139fc46"},
        {"fuzz/seeds", "single.r25",
         "56f52c85065d504788c41f568ae9a25d4d3c5353d2d2a2df8b7d8d495279112a"},
    };
    // Each row is named after the file and points at it under the source folder.
    for (const auto &row : rows) {
        QTest::newRow(row.name) << QString::fromLatin1(QV_SOURCE_DIR "/%1/%2")
                                       .arg(QLatin1String(row.folder), QLatin1String(row.name))
                                << QByteArray(row.digest);
    }
}

// Loaded, saved, then the saved file loaded and saved again: the first save must hash to the row's
// digest, and the second must give the same bytes.
void TestReturnFile::committedReturnsSaveUnchanged()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, digest);
    linkEveryRealPlugin();
    QTemporaryDir dir;
    QString from = path;
    QByteArray first;
    // Opened and saved, then the saved file opened and saved again: the same bytes each time.
    for (const QString &to : {dir.filePath("first.r25"), dir.filePath("second.r25")}) {
        int result = -99;
        std::unique_ptr<FamilyTaxData> family(loadReturnFile(from, &result, kEdition));
        QCOMPARE(result, 0);
        QCOMPARE(saveReturnFile(*family, to, kEdition), 0);
        QFile saved(to);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        if (first.isNull()) {
            first = bytes;
            QCOMPARE(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(), digest);
        } else {
            QVERIFY(bytes == first);
        }
        from = to;
    }
    // None of the loads or saves may show a message.
    QCOMPARE(m_presenter->shownTexts(), QStringList());
}

QV_TEST_MAIN(TestReturnFile)
#include "tst_ReturnFile.moc"
