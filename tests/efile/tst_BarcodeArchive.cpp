// The barcode archive of saved return files: who carries one, the T1 record's items, the value
// map's text, the statement blocks and their order, and the round trip of a saved file.
#include <QtTest>

#include "EfileFixture.h"
#include "PluginFolder.h"
#include "ReturnFixture.h"
#include "ScriptedPresenter.h"
#include "TestMain.h"
#include "efile/BarcodeArchiveSource.h"
#include "efile/ReturnFilingChecks.h"
#include "efile/ReturnFilingWriter.h"
#include "efile/SfdBarcodeBlocks.h"
#include "efile/T1BarcodeRecord.h"
#include "marrow/BusinessForms.h"
#include "marrow/EmploymentSlips.h"
#include "marrow/FederalForms.h"
#include "marrow/TaxData_T1New.h"
#include "marrow/TypeCodes.h"
#include "model/FamilyTaxData.h"
#include "model/ReturnFile.h"

#include <functional>

using namespace ReturnFixture;

namespace {

// A S.I.N. that passes the check and does not begin with "0".
const char kSin[] = "193456787";
// The run of eight 'b' bytes that readArchive looks for on both sides of an archive. An archive
// counts as found only when the same run follows its last frame directly.
const QByteArray kMarker(8, 'b');

// The widths of the T1 record's 48 items and the statement header's 33, in output order.
const QList<int> kT1Widths = {2, 4,  8, 9, 8,  2, 2, 1, 9, 4, 30, 30, 26, 60, 50, 2,
                              6, 75, 8, 1, 10, 1, 9, 9, 9, 1, 8,  1,  9,  9,  2,  3,
                              1, 37, 8, 1, 1,  2, 1, 1, 1, 5, 1,  2,  1,  8,  4,  1};
// The sums of these two tables are 483 and 564, the byte lengths that recordWidths checks. Several
// tests also use them as the offsets where the value map starts, as in mid(483) and mid(564).
const QList<int> kSfdWidths = {2, 2,  2,  2, 1,  6,  9, 30, 30, 6,  8, 8, 9,  4,  8, 1, 15,
                               4, 96, 96, 3, 30, 30, 8, 6,  30, 30, 8, 6, 30, 30, 8, 6};

// Item n (from 1) of a fixed record.
QByteArray itemOf(const QByteArray &record, const QList<int> &widths, int n)
{
    // The offset is the sum of the widths before item n. For example, item 4 of the T1 record
    // starts at 2+4+8 = 14 and is 9 wide, which is where the S.I.N. sits. n must be from 1 to
    // widths.size(). A record shorter than the offset gives a short or empty result, not an error.
    int offset = 0;
    for (int i = 0; i < n - 1; ++i)
        offset += widths[i];
    return record.mid(offset, widths[n - 1]);
}

// QDataStream writes big-endian by default, so int32(0) is four zero bytes. This is the whole
// archive of an ineligible person, and also the count that follows an empty list of statements.
QByteArray int32(qint32 value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << value;
    return bytes;
}

// One person's archive as a reader of saved files finds it.
struct Archive
{
    // Set only at the end of readArchive, after both marker runs and every frame have been read
    // without error. Every other field may be partly filled while this stays false.
    bool found = false;
    QByteArray raw;           // the bytes between the marker runs
    QByteArray t1;            // empty: the archive was the single int 0
    qint32 count = -1;        // statement count; -1 when not read
    QList<QByteArray> blocks; // the statement frames
    int end = 0;              // the offset right after the second marker run
};

// Reads the archive that follows the first marker run at or after from.
Archive readArchive(const QByteArray &file, int from)
{
    // The Archive starts with found false, so each early return below reports that no archive was
    // found.
    Archive a;
    // Searching from from, and not from 0, lets a second call start at the first archive's end and
    // find the spouse's archive.
    const int start = file.indexOf(kMarker, from);
    if (start < 0)
        return a;
    // The stream reads big-endian, the same order int32 writes, so the lengths and counts read
    // here match the bytes the tests build.
    QDataStream in(file);
    in.device()->seek(start + kMarker.size());
    // Each frame is a qint32 length followed by that many raw bytes. A length of zero or less
    // consumes only its four bytes and leaves bytes untouched, so an archive that is the single
    // int 0 ends with an empty t1 and no count read.
    auto readFrame = [&in](QByteArray &bytes) {
        qint32 length = 0;
        in >> length;
        if (length <= 0)
            return false;
        bytes.resize(length);
        // A short read at the end of the file returns false, and the caller then gives up without
        // setting found.
        return in.readRawData(bytes.data(), length) == length;
    };
    // The statement count is read only after a real T1 frame. A count of zero or less skips the
    // loop, and then the second marker must follow at once.
    if (readFrame(a.t1)) {
        in >> a.count;
        for (qint32 i = 0; i < a.count; ++i) {
            QByteArray block;
            // Stops at the first bad frame and returns with found false, so a count larger than
            // the number of frames written is never taken as a valid archive.
            if (!readFrame(block))
                return a;
            a.blocks << block;
        }
    }
    const int archiveEnd = int(in.device()->pos());
    // Both a clean stream and a second marker run directly after the last byte read are required.
    // For the single int 0, archiveEnd is start + 8 + 4.
    if (in.status() != QDataStream::Ok || file.mid(archiveEnd, kMarker.size()) != kMarker)
        return a;
    // raw excludes both marker runs, so notEligible can compare it byte for byte with int32(0).
    a.raw = file.mid(start + kMarker.size(), archiveEnd - start - kMarker.size());
    // end points past the second run, which roundTripOfCoupledReturn shows is where the next
    // person's record begins.
    a.end = archiveEnd + kMarker.size();
    a.found = true;
    return a;
}

// Builds the space padding that right-padded text items carry, as in "Sales" plus 25 blanks for a
// 30-wide name.
QByteArray blanks(int n)
{
    return QByteArray(n, ' ');
}

// Builds the zero filling that numeric items carry when they hold nothing.
QByteArray zeros(int n)
{
    return QByteArray(n, '0');
}

using Setup = std::function<void(IndividualTaxData &, TaxData_T1New &)>;
// Returns the form as its own type so setup lambdas can set its fields in the same statement, as
// in addForm<...>(...)->businessName.
template <typename Form> Form *addForm(IndividualTaxData &person, int type)
{
    return EfileFixture::add<Form>(person, type);
}

} // namespace

// Both types must be registered as metatypes to be used as QTest data columns in the _data
// functions below.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(NetfileCodeMap)

class TestBarcodeArchive : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this once before any test. init and cleanup run around every test function and
    // every data row.
    void initTestCase();
    void init();
    void cleanup();

    // Checks the two width tables against the record classes, so a drift in either breaks this
    // test before itemOf misreads the other tests.
    void recordWidths();
    void fixedItem_data();
    void fixedItem();
    void notEligible_data();
    void notEligible();
    void t1Record_data();
    void t1Record();
    void valueMap_data();
    void valueMap();
    void t1BlockEndsWithItsMap_data();
    void t1BlockEndsWithItsMap();
    void statementCount_data();
    void statementCount();
    void t2125Order();
    void t5013Parts();
    void t777Header();
    void t2091Codes();
    void t2125Fractions_data();
    void t2125Fractions();
    void t2121WithoutAddress();
    void formOfAnotherClassWritesNoFrame();
    void roundTripOfCoupledReturn();
    void reFiledReturnCarriesAmendedAmounts();
    void t776GrossRentsAreTheYearsRents();

private:
    // Saves the family to a real file and reads its bytes back.
    QByteArray saveAndRead(FamilyTaxData &family);
    // A coupled return whose taxpayer is eligible (no statements), changed by setup.
    void makeFamily(FamilyTaxData &family, const Setup &setup = Setup());
    // The taxpayer's archive of the saved family.
    Archive taxpayerArchive(FamilyTaxData &family);

    // The plugin folder, presenter and library are created anew in init and destroyed in cleanup,
    // so no test inherits another's plugin state.
    std::unique_ptr<PluginFolder> m_plugins;
    std::unique_ptr<ScriptedPresenter> m_presenter;
    std::unique_ptr<QLibrary> m_ontario;
    // Lives for the whole run and holds every saved return, so file names must not repeat. That is
    // why m_saves is used.
    QTemporaryDir m_dir;
    // Numbers the saved files return1.r25, return2.r25 and so on. Tests that reload a file rebuild
    // the name from its current value, which gives the latest save.
    int m_saves = 0;
};

void TestBarcodeArchive::initTestCase()
{
    // Registers the resource compiled in under the name net before any test runs.
    Q_INIT_RESOURCE(net);
    // Saving writes into this directory, so a directory that failed to be created stops the run
    // here.
    QVERIFY(m_dir.isValid());
    EfileFixture::setSoftwareSettings();
    clearPreparerSettings();
}

void TestBarcodeArchive::init()
{
    m_plugins = std::make_unique<PluginFolder>();
    // The real plugin for kProvince must be linked into the folder before its path can be loaded
    // as a library on the next line.
    QVERIFY(m_plugins->linkRealPlugin(kProvince));
    m_ontario = std::make_unique<QLibrary>(m_plugins->pluginPath(kProvince));
    QVERIFY(m_ontario->load());
    m_presenter = std::make_unique<ScriptedPresenter>();
    // Installed for each test and cleared first thing in cleanup, so each saved file is written
    // with a source set up for that test only.
    installBarcodeArchiveSource();
}

void TestBarcodeArchive::cleanup()
{
    // The teardown runs in the reverse order of init: the archive source is cleared first, and the
    // library is unloaded before the plugin folder that holds its file is removed.
    setBarcodeArchiveSource(nullptr);
    m_presenter.reset();
    m_ontario->unload();
    m_ontario.reset();
    m_plugins.reset();
}

QByteArray TestBarcodeArchive::saveAndRead(FamilyTaxData &family)
{
    // The pre-increment gives the first save the number 1, and a new name every time within the
    // run.
    const QString path = m_dir.filePath(QString("return%1.r25").arg(++m_saves));
    // A failed save or read yields an empty array. readArchive then finds no marker, so the test
    // fails on found and not on a crash.
    if (saveReturnFile(family, path, kEdition) != 0)
        return QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void TestBarcodeArchive::makeFamily(FamilyTaxData &family, const Setup &setup)
{
    // The coupled return and its loaded state come first. The T1 edits below and the row's setup
    // then override them, so a row such as "no spouse data" replaces maritalStatus 0.
    fillCoupledReturn(family);
    family.taxpayer()->m_password.clear();
    bringToLoadedState(family);
    // The cast relies on the filled return holding a T1 for the taxpayer. The setup that removes
    // the T1 runs only after these fields are set.
    auto *t1 = static_cast<TaxData_T1New *>(family.taxpayer()->getForm(FormType::T1, 0, false));
    t1->sin = QString(kSin);
    // Status 0, together with a spouse S.I.N. and name, is what makes items 9 and 10 carry spouse
    // data. Rows that set status 4 get zeros and blanks instead.
    t1->maritalStatus = 0;
    t1->spouseSin = QString("130692544");
    t1->spouseFirstName = QString("Marc");
    // An empty Setup is allowed and leaves the eligible base return as it is.
    if (setup)
        setup(*family.taxpayer(), *t1);
}

Archive TestBarcodeArchive::taxpayerArchive(FamilyTaxData &family)
{
    // Reads from offset 0, and the round-trip test shows that the first archive in a saved file is
    // the taxpayer's.
    return readArchive(saveAndRead(family), 0);
}

void TestBarcodeArchive::recordWidths()
{
    int t1 = 0;
    for (int w : kT1Widths)
        t1 += w;
    int sfd = 0;
    for (int w : kSfdWidths)
        sfd += w;
    QCOMPARE(kT1Widths.size(), T1ReturnBarcodeFixedData::kItems);
    QCOMPARE(t1, T1ReturnBarcodeFixedData::kWidth);
    QCOMPARE(kSfdWidths.size(), SFDBarcodeFixedData::kItems);
    QCOMPARE(sfd, SFDBarcodeFixedData::kWidth);

    // Built with "Q25", which t1Record_data expects back as item 32 of a saved record.
    T1ReturnBarcodeFixedData t1Record("Q25");
    SFDBarcodeFixedData sfdRecord;
    CMemoryBlock block;
    t1Record.OutputToMemoryBlock(block);
    // 483 is the sum of kT1Widths, so a record written with nothing set still writes every item at
    // full width.
    QCOMPARE(block.bytes().size(), 483);
    // Init empties the block, so the SFD output below is measured on its own: 564 bytes, the sum
    // of kSfdWidths.
    block.Init();
    sfdRecord.OutputToMemoryBlock(block);
    QCOMPARE(block.bytes().size(), 564);
    // Checks each item's width in turn, not just the total, since two swapped widths would keep
    // the same sum.
    for (int n = 1; n <= 48; ++n)
        QCOMPARE(t1Record.item(n).width(), kT1Widths[n - 1]);
    for (int n = 1; n <= 33; ++n)
        QCOMPARE(sfdRecord.item(n).width(), kSfdWidths[n - 1]);
}

// Each row builds one item of the given width, optionally with an initial text, and then calls one
// setter chosen by a code in the setter column.
void TestBarcodeArchive::fixedItem_data()
{
    QTest::addColumn<int>("width");
    // A null QString stands for "no initial text", while an empty one would be a text. The test
    // passes nullptr in the first case.
    QTest::addColumn<QString>("initial"); // a null text: built without one
    QTest::addColumn<int>("setter");      // 0 none, 1 as is, 2 left 0, 3 right blank, 4 all X
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("text");
    // Built without a text, the item is all blanks, for example five spaces for width 5.
    QTest::newRow("built without text") << 5 << QString() << 0 << QString() << QByteArray("     ");
    QTest::newRow("initial text") << 4 << "2025" << 0 << QString() << QByteArray("2025");
    // An initial text that is too long is cut to the width, so "2025" in a 2-wide item becomes
    // "20".
    QTest::newRow("longer initial text cut") << 2 << "2025" << 0 << QString() << QByteArray("20");
    QTest::newRow("as is, shorter") << 4 << QString() << 1 << "ON" << QByteArray("ON  ");
    QTest::newRow("as is, longer") << 2 << QString() << 1 << "ONT" << QByteArray("ON");
    // Left padding fills with zeros on the left, "1234" to "000001234". A value that is too long
    // keeps its first characters: "12345" in 3 becomes "123".
    QTest::newRow("left 0") << 9 << QString() << 2 << "1234" << QByteArray("000001234");
    QTest::newRow("left 0, longer") << 3 << QString() << 2 << "12345" << QByteArray("123");
    QTest::newRow("right blank") << 6 << "000000" << 3 << "K1A" << QByteArray("K1A   ");
    // An empty value blanks the whole item, replacing the initial "abc".
    QTest::newRow("right blank, empty") << 3 << "abc" << 3 << "" << QByteArray("   ");
    // Only the first character of the value is used, and it fills every position: "0" over "ab" in
    // 4 gives "0000".
    QTest::newRow("all X") << 4 << "ab" << 4 << "0" << QByteArray("0000");
    // Characters are written as Latin-1: é becomes the single byte 0xE9, Ł has no Latin-1 form and
    // becomes '?', and the five characters are padded with one blank to 6.
    QTest::newRow("one byte a character")
        << 6 << QString() << 3 << "Zoé Ł" << QByteArray("Zo\xe9 ? ");
}

void TestBarcodeArchive::fixedItem()
{
    QFETCH(int, width);
    QFETCH(QString, initial);
    QFETCH(int, setter);
    QFETCH(QString, value);
    QFETCH(QByteArray, text);
    List_FixedBarcodeItem list;
    const QByteArray initialBytes = initial.toLatin1();
    // initialBytes is kept in a named variable so its constData pointer stays valid while the
    // constructor reads it. A temporary would be destroyed too soon.
    FixedBarcodeItem item(list, width, initial.isNull() ? nullptr : initialBytes.constData());
    switch (setter) {
    case 1:
        item.SetValue(value);
        break;
    case 2:
        item.SetValueLeftPadding(value);
        break;
    case 3:
        item.SetValueRightPadding(value);
        break;
    case 4:
        // Only rows with setter 4 reach this line, and each of them has a non-empty value, so
        // at(0) is in range.
        item.SetAllCharsTo(value.at(0).toLatin1());
        break;
    default:
        break;
    }
    QCOMPARE(item.text(), text);
    CMemoryBlock block;
    // The list's output is compared with the item's text too, showing the list writes its one item
    // exactly, with no separators.
    list.OutputToMemoryBlock(block);
    QCOMPARE(block.bytes(), text);
}

void TestBarcodeArchive::notEligible_data()
{
    // Each row leaves the base return eligible except for one change, and every row must produce
    // the bare archive.
    QTest::addColumn<Setup>("setup");
    QTest::newRow("no T1") << Setup(
        [](IndividualTaxData &person, TaxData_T1New &t1) { person.removeForm(&t1, true, false); });
    QTest::newRow("blank S.I.N.") << Setup(
        [](IndividualTaxData &, TaxData_T1New &t1) { t1.sin = QString("   "); });
    QTest::newRow("000000000") << Setup(
        [](IndividualTaxData &, TaxData_T1New &t1) { t1.sin = QString("000000000"); });
    // Differs from kSin only in the last digit, so the S.I.N. has the right length but fails the
    // check.
    QTest::newRow("fails the check")
        << Setup([](IndividualTaxData &, TaxData_T1New &t1) { t1.sin = QString("193456788"); });
    QTest::newRow("leading 0") << Setup(
        [](IndividualTaxData &, TaxData_T1New &t1) { t1.sin = QString("046454286"); });
    // A departure or an entry date within 2025 alone makes the taxpayer ineligible.
    QTest::newRow("emigrant") << Setup([](IndividualTaxData &, TaxData_T1New &t1) {
        t1.departureDate.setDate(QDate(2025, 7, 1));
    });
    QTest::newRow("immigrant") << Setup(
        [](IndividualTaxData &, TaxData_T1New &t1) { t1.entryDate.setDate(QDate(2025, 3, 1)); });
}

void TestBarcodeArchive::notEligible()
{
    QFETCH(Setup, setup);
    FamilyTaxData family(0);
    makeFamily(family, setup);
    const Archive a = taxpayerArchive(family);
    // An ineligible person still has an archive between the marker runs. It is the single int 0,
    // so readArchive leaves t1 empty and count at -1.
    QVERIFY(a.found);
    QCOMPARE(a.raw, int32(0));
}

void TestBarcodeArchive::t1Record_data()
{
    QTest::addColumn<Setup>("setup");
    // Item numbers count from 1, in the order of kT1Widths. texts holds the expected bytes of each
    // listed item, in the same order.
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<QList<QByteArray>>("texts");
    using L = QList<QByteArray>;
    // Keeps makeFamily's base data, for rows that check what that data writes by itself.
    const Setup none = [](IndividualTaxData &, TaxData_T1New &) {};

    // Item 4 is kSin as set in makeFamily. Names are padded with blanks to their 30-byte widths,
    // and dates are written as YYYYMMDD.
    QTest::newRow("fixed items") << none
                                 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 32, 33, 35, 46}
                                 << L{"01",
                                      "2025",
                                      "00000000",
                                      kSin,
                                      "19580314",
                                      "ON",
                                      "ON",
                                      "1",
                                      "Élise" + blanks(25),
                                      "Tremblay" + blanks(22),
                                      "Q25",
                                      "G",
                                      "20260303",
                                      "   00000"};
    // Blanks typed in the spouse S.I.N. are removed, so the nine digits fill item 9 exactly.
    QTest::newRow("spouse data, S.I.N. typed with blanks")
        << Setup([](IndividualTaxData &, TaxData_T1New &t1) {
               t1.spouseSin = QString("130 692 544");
           })
        << QList<int>{9, 10} << L{"130692544", "Marc"};
    // Status 4 drops the spouse data even though makeFamily set it: item 9 becomes zeros and item
    // 10 becomes blanks.
    QTest::newRow("no spouse data")
        << Setup([](IndividualTaxData &, TaxData_T1New &t1) { t1.maritalStatus = 4; })
        << QList<int>{9, 10} << L{"000000000", "    "};
    // The street's trailing blanks are trimmed and the three parts are joined with single spaces,
    // the rural route behind "RR ". The result is 22 characters plus 38 blanks, filling the
    // 60-wide item 14.
    QTest::newRow("two street texts and a rural route")
        << Setup([](IndividualTaxData &, TaxData_T1New &t1) {
               t1.street = QString("12 Main St   ");
               t1.street2 = QString("Unit 4");
               t1.ruralRoute = QString("7");
           })
        << QList<int>{14} << L{"12 Main St Unit 4 RR 7" + blanks(38)};
    QTest::newRow("rural route alone") << Setup([](IndividualTaxData &, TaxData_T1New &t1) {
        t1.street = QString();
        t1.ruralRoute = QString("3");
    }) << QList<int>{14} << L{"RR 3" + blanks(56)};
    // A foreign address blanks item 16 even though the province is set to 9, the province that
    // gives "ON" in the Ontario row.
    QTest::newRow("foreign address") << Setup([](IndividualTaxData &, TaxData_T1New &t1) {
        t1.mailingProvince = 9;
        t1.foreignAddress = true;
    }) << QList<int>{16} << L{"  "};
    QTest::newRow("mailing province 0")
        << Setup([](IndividualTaxData &, TaxData_T1New &t1) { t1.mailingProvince = 0; })
        << QList<int>{16} << L{"  "};
    QTest::newRow("mailing province 14")
        << Setup([](IndividualTaxData &, TaxData_T1New &t1) { t1.mailingProvince = 14; })
        << QList<int>{16} << L{"  "};
    // The postal code is uppercased and its space removed, "m5v 2t6" to "M5V2T6", filling the
    // 6-wide item 17.
    QTest::newRow("mailing in Ontario") << Setup([](IndividualTaxData &, TaxData_T1New &t1) {
        t1.mailingProvince = 9;
        t1.postalCode = QString("m5v 2t6");
    }) << QList<int>{16, 17} << L{"ON", "M5V2T6"};
    // With no move date, no telephone and index 2, items 19 to 21 are all zeros.
    QTest::newRow("no move, index 2, no telephone")
        << Setup([](IndividualTaxData &, TaxData_T1New &t1) {
               t1.homeAddressSame = 2;
               t1.phone = QString();
           })
        << QList<int>{19, 20, 21} << L{"00000000", "0", "0000000000"};
    // The move date is written as YYYYMMDD. Of the telephone, only the ten digits after the
    // leading 1 remain, with the brackets, spaces and dash gone.
    QTest::newRow("moved, same home, telephone")
        << Setup([](IndividualTaxData &, TaxData_T1New &t1) {
               t1.dateOfMove.setDate(QDate(2025, 5, 1));
               t1.homeAddressSame = 0;
               t1.phone = QString("1 (613) 555-0199");
           })
        << QList<int>{19, 20, 21} << L{"20250501", "1", "6135550199"};
    // Status 4 zeroes the spouse amounts and item 36 even though every one of them is set.
    QTest::newRow("cannot claim a spouse") << Setup([](IndividualTaxData &, TaxData_T1New &t1) {
        t1.maritalStatus = 4;
        t1.spouseNetIncome = 12345.9;
        t1.spouseUccbAmount = 300;
        t1.spouseUccbRepayment = 20;
        t1.selfEmployedDeadline = true;
    }) << QList<int>{23, 24, 25, 36} << L{"000000000", "000000000", "000000000", "0"};
    // Amounts are cut to whole dollars and not rounded: 12345.9 gives 000012345 and 20.99 gives
    // 000000020.
    QTest::newRow("can claim a spouse") << Setup([](IndividualTaxData &, TaxData_T1New &t1) {
        t1.spouseNetIncome = 12345.9;
        t1.spouseUccbAmount = 300;
        t1.spouseUccbRepayment = 20.99;
        t1.selfEmployedDeadline = true;
    }) << QList<int>{23, 24, 25, 36} << L{"000012345", "000000300", "000000020", "1"};
    QTest::newRow("deceased") << Setup([](IndividualTaxData &, TaxData_T1New &t1) {
        t1.deathDate.setDate(QDate(2025, 9, 4));
    }) << QList<int>{26, 27} << L{"1", "20250904"};
    QTest::newRow("not bankrupt") << none << QList<int>{28, 29, 30}
                                  << L{"0", "000000000", "000000000"};
    // Post-bankruptcy net income is rounded here, unlike the spouse amounts. 1234.5 gives
    // 000001235, -1234.5 puts the sign first as "-00001235", and 0 is written as 1.
    for (const auto &row : {std::make_pair(0.0, QByteArray("000000001")),
                            std::make_pair(1234.5, QByteArray("000001235")),
                            std::make_pair(-1234.5, QByteArray("-00001235"))}) {
        const double income = row.first;
        QTest::addRow("bankrupt, net income %g", income)
            << Setup([income](IndividualTaxData &, TaxData_T1New &t1) {
                   t1.bankruptDate.setDate(QDate(2025, 4, 1));
                   t1.postBankruptNetIncome = income;
               })
            << QList<int>{28, 29, 30} << L{"1", row.second, "000000000"};
    }
    QTest::newRow("province 13 without a First Nation")
        << Setup([](IndividualTaxData &, TaxData_T1New &t1) {
               t1.setMainTaxProvince(13);
               t1.settlementLand = 0;
               t1.yukonFirstNation = QString();
           })
        << QList<int>{39, 40, 41, 42, 43} << L{"0", "0", "0", "00000", "0"};
    // On settlement land, item 39 is "2" and items 42 and 43 stay zeros.
    QTest::newRow("province 13 on settlement land")
        << Setup([](IndividualTaxData &, TaxData_T1New &t1) {
               t1.setMainTaxProvince(13);
               t1.settlementLand = 1;
           })
        << QList<int>{39, 42, 43} << L{"2", "00000", "0"};
    // The First Nation text goes into item 42 as it is. firstNationId 1 is written as "2" in item
    // 43.
    QTest::newRow("province 13 with a First Nation")
        << Setup([](IndividualTaxData &, TaxData_T1New &t1) {
               t1.setMainTaxProvince(13);
               t1.yukonFirstNation = QString("11004");
               t1.firstNationId = 1;
           })
        << QList<int>{39, 42, 43} << L{"1", "11004", "2"};
    QTest::newRow("citizen, elections, residence, exempt")
        << Setup([](IndividualTaxData &, TaxData_T1New &t1) {
               t1.citizen = 0;
               t1.elecanauth = 1;
               t1.currentResidenceProvince = 2;
               t1.taxExemptFlag = 1;
               t1.language = 1;
           })
        << QList<int>{22, 37, 38, 44, 45} << L{"2", "1", "02", "BC", "1"};
    // Only the month and day of the change are written, "0815" for August 15, in the 4-wide item
    // 47.
    QTest::newRow("marital status changed") << Setup([](IndividualTaxData &, TaxData_T1New &t1) {
        t1.maritalChange = 1;
        t1.maritalChangeDate.setDate(QDate(2025, 8, 15));
    }) << QList<int>{47} << L{"0815"};
    QTest::newRow("status unchanged") << none << QList<int>{47, 48} << L{"0000", "0"};
    QTest::newRow("organ donor in Ontario") << Setup([](IndividualTaxData &, TaxData_T1New &t1) {
        t1.province = 9;
        t1.organDonor = 0;
    }) << QList<int>{48} << L{"1"};
}

void TestBarcodeArchive::t1Record()
{
    QFETCH(Setup, setup);
    QFETCH(QList<int>, items);
    QFETCH(QList<QByteArray>, texts);
    FamilyTaxData family(0);
    makeFamily(family, setup);
    const Archive a = taxpayerArchive(family);
    QVERIFY(a.found);
    // The fixed items take exactly 483 bytes and the value map follows them, so a longer frame
    // shows that the map is present.
    QVERIFY(a.t1.size() > 483);
    for (int i = 0; i < items.size(); ++i) {
        // Item texts are one byte per character.
        const QByteArray latin1 = QString::fromUtf8(texts[i]).toLatin1();
        QCOMPARE(itemOf(a.t1, kT1Widths, items[i]), latin1);
    }
}

void TestBarcodeArchive::valueMap_data()
{
    QTest::addColumn<NetfileCodeMap>("codes");
    QTest::addColumn<QByteArray>("text");
    // Tag 1 writes whole dollars and tag 2 writes cents, as the rows below show.
    auto tagged = [](int tag, double amount) {
        NetfileTaggedValue v;
        v.tag = tag;
        v.amount = amount;
        return v;
    };
    NetfileCodeMap pair;
    pair.insert(43700, tagged(2, -12.5));
    pair.insert(15000, tagged(1, 52345.67));
    // The entries come out in code order, 15000 before 43700, even though they were inserted the
    // other way. Entries are joined by "-", and a minus sign is written as "&". So 52345.67 in
    // dollars is 52345, and -12.5 in cents is &1250.
    QTest::newRow("whole dollars then cents") << pair << QByteArray("1500052345-43700&1250");
    QTest::newRow("0.995 in cents")
        << NetfileCodeMap{{30000, tagged(2, 0.995)}} << QByteArray("3000099");
    QTest::newRow("-0.995 in cents")
        << NetfileCodeMap{{30000, tagged(2, -0.995)}} << QByteArray("30000&99");
    QTest::newRow("negative whole dollars")
        << NetfileCodeMap{{54950, tagged(1, -812.9)}} << QByteArray("54950&812");
    // Past 21,474,836.47 dollars the cents no longer fit 32 bits.
    QTest::newRow("50,000,232.00 in cents")
        << NetfileCodeMap{{15000, tagged(2, 50000232.00)}} << QByteArray("150005000023200");
    QTest::newRow("-50,000,232.00 in cents")
        << NetfileCodeMap{{15000, tagged(2, -50000232.00)}} << QByteArray("15000&5000023200");
    QTest::newRow("50,000,232.00 in whole dollars")
        << NetfileCodeMap{{15000, tagged(1, 50000232.00)}} << QByteArray("1500050000232");
    // -1e13 dollars is -1e15 cents, written as "&" followed by the sixteen digits.
    QTest::newRow("the largest amount a return holds, in cents")
        << NetfileCodeMap{{15000, tagged(2, -1e13)}} << QByteArray("15000&1000000000000000");
    NetfileTaggedValue text;
    // A text entry writes its code followed by the text unchanged, as 20000AB12.
    text.tag = NetfileTaggedValue::Text;
    text.text = "AB12";
    NetfileCodeMap mixed;
    // A whole number writes the code and the digits, 9915 and 1, giving "99151".
    mixed.insert(9915, NetfileTaggedValue::wholeNumber(1));
    mixed.insert(10000, tagged(7, 5)); // an unknown tag prints nothing, its "-" stays
    mixed.insert(20000, text);
    QTest::newRow("integer, unknown tag, text") << mixed << QByteArray("99151--20000AB12");
    // An empty map writes nothing at all, not even a separator.
    QTest::newRow("empty") << NetfileCodeMap() << QByteArray();
}

void TestBarcodeArchive::valueMap()
{
    QFETCH(NetfileCodeMap, codes);
    QFETCH(QByteArray, text);
    CMemoryBlock block;
    writeBarcodeValueMap(codes, block);
    QCOMPARE(block.bytes(), text);
}

void TestBarcodeArchive::t1BlockEndsWithItsMap_data()
{
    QTest::addColumn<double>("totalIncome");
    QTest::addColumn<double>("tax");
    QTest::addColumn<double>("splitIncomeTax");
    QTest::addColumn<double>("dividendCredit");
    QTest::addColumn<QByteArray>("map");
    // The line records after the fixed items, in code order: lines 10100 and 15000 in cents;
    // the supports of the minimum tax hold nothing and, like any nil line, are left out.
    QTest::newRow("lines 10100 and 15000")
        << 52000.25 << 0.0 << 0.0 << 0.0 << QByteArray("101005200025-150005200025-EOD");
    // Line 40424 is a line of the map like 40400 and 40425, in code order between them.
    QTest::newRow("a total income of 50,000,232.00")
        << 50000232.00 << 0.0 << 0.0 << 0.0 << QByteArray("101005200025-150005000023200-EOD");
    // The tax lines follow in code order: 10550 is 1055000 cents, 3300 is 330000 and 12.5 is 1250.
    QTest::newRow("with the tax on split income")
        << 52000.25 << 10550.0 << 3300.0 << 12.5
        << QByteArray("101005200025-150005200025-404001055000-40424330000-404251250-EOD");
}

void TestBarcodeArchive::t1BlockEndsWithItsMap()
{
    QFETCH(double, totalIncome);
    QFETCH(double, tax);
    QFETCH(double, splitIncomeTax);
    QFETCH(double, dividendCredit);
    FamilyTaxData family(0);
    makeFamily(family, [=](IndividualTaxData &, TaxData_T1New &t1) {
        // Zeroed so that, as nil lines, they are left out of each expected map.
        t1.f22200 = 0;
        t1.f31000 = 0;
        t1.f15000 = totalIncome;
        t1.f40400 = tax;
        t1.f40424 = splitIncomeTax;
        t1.f40425 = dividendCredit;
    });
    const Archive a = taxpayerArchive(family);
    QVERIFY(a.found);
    // Everything after the 483 fixed bytes is the value map.
    const QByteArray map = a.t1.mid(483);
    // Checked first, with the map as the failure message, so a missing end marker shows the whole
    // text.
    QVERIFY2(map.endsWith("-EOD"), map.constData());
    QTEST(map, "map");
}

void TestBarcodeArchive::statementCount_data()
{
    QTest::addColumn<Setup>("setup");
    // The number of statement frames expected after the T1 frame.
    QTest::addColumn<int>("count");
    QTest::newRow("none") << Setup() << 0;
    // Bankruptcy removes the statement a T2125 would otherwise give, so the count is 0.
    QTest::newRow("bankrupt with a statement")
        << Setup([](IndividualTaxData &person, TaxData_T1New &t1) {
               t1.bankruptDate.setDate(QDate(2025, 4, 1));
               addForm<TaxData_T2125_New>(person, FormType::T2125);
           })
        << 0;
    // The row records that three T2125 forms give no frames at all, while t2125Fractions shows
    // that one T2125 gives one.
    QTest::newRow("three statements") << Setup([](IndividualTaxData &person, TaxData_T1New &) {
        for (int i = 0; i < 3; ++i)
            addForm<TaxData_T2125_New>(person, FormType::T2125);
    }) << 0;
    QTest::newRow("one statement") << Setup([](IndividualTaxData &person, TaxData_T1New &) {
        addForm<TaxData_T776New>(person, FormType::T776);
    }) << 1;
    // A T777 and a T2125, together with the T777S, give two frames.
    QTest::newRow("a T777 and its T777S") << Setup([](IndividualTaxData &person, TaxData_T1New &) {
        addForm<TaxData_T777New>(person, FormType::T777);
        addForm<TaxData_T2125_New>(person, FormType::T2125);
        person.addForm(FormType::T777S, 0, true, 0, false);
    }) << 2;
}

void TestBarcodeArchive::statementCount()
{
    QFETCH(Setup, setup);
    QFETCH(int, count);
    FamilyTaxData family(0);
    makeFamily(family, setup);
    const Archive a = taxpayerArchive(family);
    QVERIFY(a.found);
    // The written count and the frames actually read must agree. readArchive already fails when
    // there are fewer frames than the count.
    QCOMPARE(a.count, count);
    QCOMPARE(a.blocks.size(), count);
    for (const QByteArray &block : a.blocks) {
        // Every statement frame starts with item 1 "03" and ends its value map with "-EOD".
        QVERIFY(block.startsWith("03"));
        QVERIFY(block.endsWith("-EOD"));
    }
}

void TestBarcodeArchive::t2125Order()
{
    FamilyTaxData family(0);
    makeFamily(family, [](IndividualTaxData &person, TaxData_T1New &) {
        // The commission form is added first, yet its frame comes second.
        auto *commission = addForm<TaxData_T2125_New>(person, FormType::T2125C);
        commission->kind = 1;
        commission->businessName = QString("Sales");
        auto *business = addForm<TaxData_T2125_New>(person, FormType::T2125);
        business->kind = 1;
        business->businessName = QString("Consulting");
        business->grossIncome = 2500;
    });
    const Archive a = taxpayerArchive(family);
    QCOMPARE(a.count, 2);
    QCOMPARE(a.blocks.size(), 2);
    // Item 2 numbers the frames, 01 and 02, and item 3 differs by form: 03 here and 02 for the
    // commission.
    QCOMPARE(a.blocks[0].left(6), QByteArray("030103"));
    // Item 8 is the 30-wide name, so each frame shows which form it came from.
    QCOMPARE(itemOf(a.blocks[0], kSfdWidths, 8), "Consulting" + blanks(20));
    QCOMPARE(a.blocks[1].left(6), QByteArray("030202"));
    QCOMPARE(itemOf(a.blocks[1], kSfdWidths, 8), "Sales" + blanks(25));
}

void TestBarcodeArchive::t5013Parts()
{
    FamilyTaxData family(0);
    makeFamily(family, [](IndividualTaxData &person, TaxData_T1New &) {
        auto *t5013 = addForm<CTaxData_T5013>(person, FormType::T5013);
        t5013->sin = QString(kSin);
        t5013->businessIncome = 1500;
        t5013->rentalIncome = 800.5;
        // Parts 1, 2 and 4 get nonzero kinds and part 3 gets 0. The test records the two frames
        // that result.
        const int kinds[] = {2, 5, 0, 5};
        for (int part = 1; part <= 4; ++part)
            t5013->setPartKind(part, kinds[part - 1]);
        t5013->partDetails.textAt(0, CTaxData_T5013::PartName) = QString("Partners LP");
        t5013->partDetails.textAt(2, CTaxData_T5013::PartIndustryCode) = QString("5311");
    });
    const Archive a = taxpayerArchive(family);
    QCOMPARE(a.count, 2);
    QCOMPARE(a.blocks.size(), 2);
    // The first frame, coded 02, carries the slip's S.I.N. in item 7 and the part name in item 8.
    QCOMPARE(a.blocks[0].left(6), QByteArray("030102"));
    QCOMPARE(itemOf(a.blocks[0], kSfdWidths, 7), QByteArray(kSin));
    QCOMPARE(itemOf(a.blocks[0], kSfdWidths, 8), "Partners LP" + blanks(19));
    // Its map holds business income 1500 as 150000 cents under code 13500.
    QCOMPARE(a.blocks[0].mid(564), QByteArray("13500150000-EOD"));
    QCOMPARE(a.blocks[1].left(6), QByteArray("030201"));
    // The industry code "5311" is padded on the right with zeros to fill the 6-wide item 6.
    QCOMPARE(itemOf(a.blocks[1], kSfdWidths, 6), QByteArray("531100"));
    // Rental income 800.5 becomes 80050 cents under code 12600.
    QCOMPARE(a.blocks[1].mid(564), QByteArray("1260080050-EOD"));
    // The groups: blank texts, zeros.
    for (int n : {22, 26, 30}) {
        // Items 22, 26 and 30 start the three partner groups, and each group is 30+30+8+6 bytes
        // wide. Item n+1, the second text, is not checked here.
        QCOMPARE(itemOf(a.blocks[1], kSfdWidths, n), blanks(30));
        QCOMPARE(itemOf(a.blocks[1], kSfdWidths, n + 2), zeros(8));
        QCOMPARE(itemOf(a.blocks[1], kSfdWidths, n + 3), zeros(6));
    }
}

void TestBarcodeArchive::t777Header()
{
    FamilyTaxData family(0);
    makeFamily(family, [](IndividualTaxData &person, TaxData_T1New &) {
        // The employer name is set, but the expected header below carries no name: items 8 to 10
        // are 66 blanks.
        addForm<TaxData_T777New>(person, FormType::T777)->employerName = QString("Acme");
    });
    const Archive a = taxpayerArchive(family);
    QCOMPARE(a.count, 1);
    QCOMPARE(a.blocks.size(), 1);
    const QByteArray group = blanks(60) + zeros(8) + zeros(6);
    // Built item by item. "030107" is items 1 to 3, then two blanks, "0" and six zeros for items 4
    // to 6, then the S.I.N. Dates and counts are zeros, texts are blanks, and three partner groups
    // of 60 blanks, 8 zeros and 6 zeros complete the header.
    const QByteArray header = "030107  0000000" + QByteArray(kSin) + blanks(66) + zeros(16) +
                              zeros(9) + zeros(4) + blanks(8) + "0" + blanks(15) + blanks(4) +
                              blanks(192) + blanks(3) + group + group + group;
    // Guards the expected text itself: if it is not 564 bytes, the next comparison would say
    // nothing useful.
    QCOMPARE(header.size(), 564);
    QCOMPARE(a.blocks[0].left(564), header);
    QVERIFY(a.blocks[0].endsWith("-EOD"));
}

void TestBarcodeArchive::t2091Codes()
{
    FamilyTaxData family(0);
    makeFamily(family, [](IndividualTaxData &person, TaxData_T1New &) {
        addForm<TaxData_T2091>(person, FormType::T2091WS);
        addForm<TaxData_T2091>(person, FormType::T2091);
    });
    const Archive a = taxpayerArchive(family);
    QCOMPARE(a.count, 2);
    QCOMPARE(a.blocks.size(), 2);
    // The two forms give frames coded 12 and then 11, numbered 01 and 02.
    QCOMPARE(a.blocks[0].left(6), QByteArray("030112"));
    QCOMPARE(a.blocks[1].left(6), QByteArray("030211"));
}

void TestBarcodeArchive::t2125Fractions_data()
{
    QTest::addColumn<double>("percentage");
    QTest::addColumn<double>("share");
    QTest::addColumn<double>("websites");
    QTest::addColumn<double>("employees");
    // Item 14 holds the percentage in hundredths, 50 as "5000". Item 25 holds the share in
    // ten-thousandths, 12.5 as "125000".
    QTest::addColumn<QByteArray>("item14");
    QTest::addColumn<QByteArray>("item25");
    // Item 18 counts websites cut to whole numbers and left-aligned, 12.9 as "12  ". Item 21
    // counts employees right-aligned, 7 as "  7". A count under 1 leaves either item blank.
    QTest::addColumn<QByteArray>("item18");
    QTest::addColumn<QByteArray>("item21");
    QTest::newRow("50 and 12.5") << 50.0 << 12.5 << 12.9 << 7.0 << QByteArray("5000")
                                 << QByteArray("125000") << QByteArray("12  ") << QByteArray("  7");
    // The rows record 99.995 and 99.5 as all zeros in items 14 and 25.
    QTest::newRow("99.995 and 99.5")
        << 99.995 << 99.5 << 0.5 << 0.4 << QByteArray("0000") << QByteArray("000000")
        << QByteArray("    ") << QByteArray("   ");
    // 99.99 is the largest percentage that keeps its digits, "9999", and 99 gives "990000".
    QTest::newRow("99.99 and 99") << 99.99 << 99.0 << 1.0 << 120.0 << QByteArray("9999")
                                  << QByteArray("990000") << QByteArray("1   ")
                                  << QByteArray("120");
}

void TestBarcodeArchive::t2125Fractions()
{
    QFETCH(double, percentage);
    QFETCH(double, share);
    QFETCH(double, websites);
    QFETCH(double, employees);
    FamilyTaxData family(0);
    makeFamily(family, [=](IndividualTaxData &person, TaxData_T1New &) {
        auto *form = addForm<TaxData_T2125_New>(person, FormType::T2125);
        form->partnership.share = percentage;
        form->identification.partners.amountAt(0, StatementIdentification::PartnerShare) = share;
        form->identification.partners.textAt(0, StatementIdentification::PartnerName) =
            QString("Jo Ng");
        form->websiteCount = websites;
        form->employeeCount = employees;
        form->identification.industryCode = QString("5416");
        form->identification.periodStart.setDate(QDate(2025, 1, 1));
        form->identification.periodEnd.setDate(QDate(2025, 12, 31));
        form->identification.lastYear = 0;
        form->businessPostalCode = QString("k1a 0b1");
    });
    const Archive a = taxpayerArchive(family);
    QCOMPARE(a.blocks.size(), 1);
    const QByteArray &block = a.blocks[0];
    QTEST(itemOf(block, kSfdWidths, 14), "item14");
    QTEST(itemOf(block, kSfdWidths, 25), "item25");
    QTEST(itemOf(block, kSfdWidths, 18), "item18");
    QTEST(itemOf(block, kSfdWidths, 21), "item21");
    QCOMPARE(itemOf(block, kSfdWidths, 5), QByteArray("1"));
    // Like the T5013 code, a 4-digit industry code is padded with zeros to "541600".
    QCOMPARE(itemOf(block, kSfdWidths, 6), QByteArray("541600"));
    // The business postal code is uppercased and its space removed, as on the T1 record.
    QCOMPARE(itemOf(block, kSfdWidths, 10), QByteArray("K1A0B1"));
    // The period dates are written as YYYYMMDD.
    QCOMPARE(itemOf(block, kSfdWidths, 11), QByteArray("20250101"));
    QCOMPARE(itemOf(block, kSfdWidths, 12), QByteArray("20251231"));
    QCOMPARE(itemOf(block, kSfdWidths, 16), QByteArray("2"));
    // The first partner's name fills the group that starts at item 22, and its amounts at items 24
    // and 29 remain zeros.
    QCOMPARE(itemOf(block, kSfdWidths, 22), "Jo Ng" + blanks(25));
    QCOMPARE(itemOf(block, kSfdWidths, 24), zeros(8));
    QCOMPARE(itemOf(block, kSfdWidths, 29), zeros(6));
}

void TestBarcodeArchive::t2121WithoutAddress()
{
    FamilyTaxData family(0);
    makeFamily(family, [](IndividualTaxData &person, TaxData_T1New &) {
        auto *form = addForm<TaxData_T2121New>(person, FormType::T2121);
        form->businessName = QString("Cove Fishery");
        form->partnershipFlag = true;
        // A 6-digit industry code fills item 6 as it is, with no padding.
        form->identification.industryCode = QString("114113");
    });
    const Archive a = taxpayerArchive(family);
    QCOMPARE(a.blocks.size(), 1);
    const QByteArray &block = a.blocks[0];
    QCOMPARE(block.left(6), QByteArray("030104"));
    QCOMPARE(itemOf(block, kSfdWidths, 5), QByteArray("1"));
    QCOMPARE(itemOf(block, kSfdWidths, 6), QByteArray("114113"));
    QCOMPARE(itemOf(block, kSfdWidths, 8), "Cove Fishery" + blanks(18));
    // No address is set, so items 9 and 10 stay blank instead of being filled.
    QCOMPARE(itemOf(block, kSfdWidths, 9), blanks(30));
    QCOMPARE(itemOf(block, kSfdWidths, 10), blanks(6));
    // With no percentage set, item 14 is "0000".
    QCOMPARE(itemOf(block, kSfdWidths, 14), QByteArray("0000"));
}

void TestBarcodeArchive::formOfAnotherClassWritesNoFrame()
{
    // A statement entry whose object is not of its type's class is passed over: the count
    // written is the number of frames made, so a reader never takes the end marker for a
    // frame length.
    FamilyTaxData family(0);
    makeFamily(family, [](IndividualTaxData &person, TaxData_T1New &) {
        // The T776 entry gets a T777 object. The old object is deleted first, since the entry no
        // longer points to it.
        TaxDataEntryStru *entry = person.addForm(FormType::T776, 0, true, 0, false);
        delete entry->data;
        entry->data = new TaxData_T777New;
    });
    const QByteArray file = saveAndRead(family);
    const Archive a = readArchive(file, 0);
    QVERIFY(a.found);
    QCOMPARE(a.count, 0);
    QVERIFY(a.blocks.isEmpty());
    // The last four bytes of the archive are the count 0, written as big-endian zeros.
    QCOMPARE(a.raw.right(4), int32(0));
}

void TestBarcodeArchive::roundTripOfCoupledReturn()
{
    FamilyTaxData family(0);
    makeFamily(family, [](IndividualTaxData &person, TaxData_T1New &t1) {
        // Blanks in the S.I.N. must be dropped in the archive but kept in the saved form, as the
        // checks below show.
        t1.spouseSin = QString("130 692 544");
        addForm<TaxData_T2125_New>(person, FormType::T2125)->businessName = QString("Studio");
    });
    // The spouse's T1 points back to the taxpayer, so the spouse also writes spouse data.
    auto *spouseT1 = static_cast<TaxData_T1New *>(family.spouse()->getForm(FormType::T1, 0, false));
    spouseT1->maritalStatus = 0;
    spouseT1->spouseSin = QString(kSin);

    const QByteArray first = saveAndRead(family);
    // A second save of the same family must produce identical bytes, so saving itself changes
    // nothing that is written.
    const QByteArray second = saveAndRead(family);
    QVERIFY(!first.isEmpty());
    QCOMPARE(second, first);

    const Archive taxpayer = readArchive(first, 0);
    QVERIFY(taxpayer.found);
    QCOMPARE(taxpayer.count, 1);
    QCOMPARE(itemOf(taxpayer.t1, kT1Widths, 9), QByteArray("130692544"));
    // The next person record starts right after the taxpayer's second run.
    QCOMPARE(first.mid(taxpayer.end, 8), int32(66098) + int32(2025));
    // Starting at taxpayer.end skips the taxpayer's markers, so the next run found is the
    // spouse's.
    const Archive spouse = readArchive(first, taxpayer.end);
    QVERIFY(spouse.found);
    QCOMPARE(itemOf(spouse.t1, kT1Widths, 4), QByteArray("130692544"));
    QCOMPARE(itemOf(spouse.t1, kT1Widths, 9), QByteArray(kSin));
    QCOMPARE(spouse.count, 0);

    auto *t1 = static_cast<TaxData_T1New *>(family.taxpayer()->getForm(FormType::T1, 0, false));
    // Saving removed the blanks only in the written S.I.N.; the form still holds the text as
    // typed.
    QCOMPARE(QString(t1->spouseSin.value()), QString("130 692 544"));

    int result = -2;
    // m_saves is not incremented here, so the path is that of the second save, whose bytes equal
    // the first.
    const QString path = m_dir.filePath(QString("return%1.r25").arg(m_saves));
    std::unique_ptr<FamilyTaxData> read = loadReturnFile(path, &result, kEdition);
    QCOMPARE(result, 0);
    QVERIFY(read);
    // Both people must compare equal after loading, archives included, and the spouse S.I.N. must
    // keep its blanks.
    QVERIFY(read->taxpayer()->isEqual(*family.taxpayer()));
    QVERIFY(read->spouse()->isEqual(*family.spouse()));
    auto *readT1 = static_cast<TaxData_T1New *>(read->taxpayer()->getForm(FormType::T1, 0, false));
    QCOMPARE(QString(readT1->spouseSin.value()), QString("130 692 544"));

    // A saved file with archives for the loader's fuzzing.
    const QString seeds = qEnvironmentVariable("QV_WRITE_FUZZ_SEEDS");
    // Runs only when the variable is set, and then also saves a copy into the seeds directory.
    if (!seeds.isEmpty())
        QCOMPARE(saveReturnFile(family, seeds + "/archives.r25", kEdition), 0);
}

// The T1 value map's entry for one code ("101003100000"); every entry of that code.
QByteArrayList mapEntries(const QByteArray &t1Block, const QByteArray &code)
{
    // The fixed items take 483 bytes, so the map starts there.
    QByteArray map = t1Block.mid(483);
    map.chop(4); // "-EOD"
    QByteArrayList found;
    // A minus sign is written as "&", so "-" appears only between entries and each piece is one
    // code with its value.
    for (const QByteArray &entry : map.split('-')) {
        if (entry.startsWith(code))
            found << entry;
    }
    return found;
}

void TestBarcodeArchive::reFiledReturnCarriesAmendedAmounts()
{
    // Filed with a T4 of 30,000, saved and read back, set for ReFile, the T4 amended.
    FamilyTaxData filed(0);
    makeFamily(filed);
    // Calculated before saving, so the filed return holds its derived lines.
    filed.Recalculate(0, nullptr);
    QVERIFY(!saveAndRead(filed).isEmpty());
    int result = -2;
    std::unique_ptr<FamilyTaxData> family =
        loadReturnFile(m_dir.filePath(QString("return%1.r25").arg(m_saves)), &result, kEdition);
    QCOMPARE(result, 0);
    QVERIFY(family);
    // prepareReFile must succeed on the reloaded family before the T4 is changed. The T1KSREFILE
    // form checked below follows from it.
    QCOMPARE(ReturnFilingChecks(*family).prepareReFile(), 0);
    IndividualTaxData *person = family->taxpayer();
    QList<TaxDataEntryStru *> t4s;
    // Type 1 collects the T4 slips, and there must be exactly one, holding 30,000 in box 14.
    person->collectSlipsOfType(1, t4s);
    QCOMPARE(t4s.size(), 1);
    auto *t4 = dynamic_cast<TaxData_Slip_T4 *>(t4s[0]->data);
    QVERIFY(t4);
    QCOMPARE(double(t4->box14), 30000.0);
    t4->box14 = 31000;
    family->Recalculate(1, t4);
    auto *t1 = static_cast<TaxData_T1New *>(person->getForm(FormType::T1, 0, false));
    QCOMPARE(double(t1->f10100), 31000.0);
    QVERIFY(person->getForm(FormType::T1KSREFILE, 0, false));

    QString xml;
    ReturnFilingWriter(*family).generateReturnXml(xml, Edition::NetFile);
    // The amended amount must be the only L10100 element, so the filed 30,000 does not appear as a
    // second one.
    QCOMPARE(xml.count("<t1:L10100>"), 1);
    QVERIFY2(xml.contains("<t1:L10100>31000.00</t1:L10100>"), qPrintable(xml));

    NetfileCodeMap codes;
    CString text;
    int counter = 0;
    NetfileGenObjParamStru param;
    // Asks for the value-map output, so the records fill codes, and text and counter receive the
    // rest.
    param.outputKind = NetfileGenObjParamStru::OutputValueMap;
    param.output = &text;
    param.counter = &counter;
    param.codes = &codes;
    ReturnFilingWriter(*person).generateNetfileRecords(Edition::NetFile, param);
    // The T1 archive's value map later carries the same 31000 in cents.
    QCOMPARE(codes.value(10100), NetfileTaggedValue::cents(31000));

    const Archive archive = taxpayerArchive(*family);
    QVERIFY(archive.found);
    // Only one entry for code 10100, "10100" followed by 3100000 cents, so the archive too holds
    // the amended amount alone.
    QCOMPARE(mapEntries(archive.t1, "10100"), QByteArrayList{"101003100000"});
}

void TestBarcodeArchive::t776GrossRentsAreTheYearsRents()
{
    FamilyTaxData family(0);
    // Captured by reference so the test can reach the form after makeFamily returns.
    TaxData_T776New *t776 = nullptr;
    makeFamily(family, [&t776](IndividualTaxData &person, TaxData_T1New &) {
        t776 = addForm<TaxData_T776New>(person, FormType::T776);
        t776->grossRents = 12000;
        t776->expenses = 3000.4;
    });
    QVERIFY(t776);
    // Calculated again, as every change does: the form then holds other rental income too.
    family.Recalculate(0, nullptr);
    // Both calculations come before the checks, and the amounts must stay those of the year's
    // rents.
    family.Recalculate(0, nullptr);
    QCOMPARE(double(t776->grossRental), 12000.0);
    // 12000 less 3000.4 is 8999.6.
    QCOMPARE(double(t776->netRental), 8999.6);
    // Other rental income is present, yet the gross written below is still 12,000.
    QVERIFY(qAbs(double(t776->otherRental)) >= 0.01);

    QString xml;
    ReturnFilingWriter(family).generateReturnXml(xml, Edition::NetFile);
    // The XML carries gross 12000.00 as L12599 and net 8999.60 as L12600, in that order.
    QVERIFY2(xml.contains("<sfd:SelectedFinancialData><t1:L12599>12000.00</t1:L12599>"
                          "<t1:L12600>8999.60</t1:L12600></sfd:SelectedFinancialData>"),
             qPrintable(xml));

    const Archive archive = taxpayerArchive(family);
    QVERIFY(archive.found);
    QCOMPARE(archive.count, 1);
    // The statement's map ends with the same two lines in cents: 12599 with 1200000 and 12600 with
    // 899960.
    QVERIFY2(archive.blocks[0].endsWith("125991200000-12600899960-EOD"),
             archive.blocks[0].constData());
}

QV_TEST_MAIN(TestBarcodeArchive)
#include "tst_BarcodeArchive.moc"
