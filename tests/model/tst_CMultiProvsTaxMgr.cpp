// Province plug-ins: loading rules, the real plug-ins' forms, and the fan-out to the managers.
#include <QtTest>

#include "CalcFixture.h"
#include "PluginFolder.h"
#include "ReturnFixture.h"
#include "ScriptedPresenter.h"
#include "SlipFixtures.h"
#include "TestMain.h"
#include "brevant/FormFactory.h"
#include "marrow/CTaxData_Form.h"
#include "marrow/DependantInfoStruct.h"
#include "marrow/FormTables.h"
#include "marrow/TypeCodes.h"
#include "model/CMultiProvsTaxMgr.h"
#include "model/FamilyTaxData.h"
#include "model/IndividualTaxData.h"
#include "model/TaxDataEntryStru.h"
#include "plugin/TestPluginRecorder.h"

#include <memory>
#include <set>

namespace {

// A single person of the province born in 1958 (the age amounts) with employment income and
// dividends.
bool setUpReturn(FamilyTaxData &family, int province, double income, double dividends)
{
    IndividualTaxData &person = *family.taxpayer();
    CalcFixture::setUpPerson(person, province, "Louise", "046454286", QDate(1958, 6, 1),
                             MaritalStatus::Single);
    const std::pair<int, FieldValues> slips[] = {
        {SlipType::T4, {{"box14", income}, {"box22", income / 5}}},
        {SlipType::T5, {{"box25", dividends}, {"box11", dividends / 2}}}};
    for (const auto &slip : slips) {
        TaxDataEntryStru *entry = person.addSlip(slip.first, 0, 0);
        if (!entry)
            return false;
        entry->data->copyValuesFrom(*makeSlip(slip.first, slip.second));
    }
    return true;
}

// The return recalculated: its one-line result and its saved file.
QByteArray recalculated(FamilyTaxData &family)
{
    family.Recalculate(-1, nullptr);
    return family.getPersonIncomeSummary().toUtf8() + '\n' + ReturnFixture::saveToBytes(family);
}

// Such a return made and recalculated.
QByteArray recalculatedReturn(int province, double income, double dividends)
{
    FamilyTaxData family(0);
    return setUpReturn(family, province, income, dividends) ? recalculated(family)
                                                            : QByteArray("(no slip)");
}

// Whether a private copy of the plug-in file is mapped in this process.
bool privateCopyMapped(const QString &fileName)
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/memfd:" + fileName.toUtf8());
}

} // namespace

class TestCMultiProvsTaxMgr : public QObject
{
    Q_OBJECT
private slots:
    void realPluginForms_data();
    void realPluginForms();
    void realPluginTakesOnlyItsOwnForms();
    void laterManagersStartAfresh_data();
    void laterManagersStartAfresh();
    void missingLibraryShowsPathOncePerAttempt();
    void damagedLibraryIsRefusedBeforeItIsMapped_data();
    void damagedLibraryIsRefusedBeforeItIsMapped();
    void pluginOfTheWrongProvinceIsRefused_data();
    void pluginOfTheWrongProvinceIsRefused();
    void pluginTheTableDoesNotNameIsRefused();
    void pluginChangedAfterItsLoadCannotReachTheRun();
    void noManagerWithoutTheExport();
    void unsupportedProvinces();
    void reloadWithUnloadOthers();
    void loadedProvincesAscending();
    void deleteStopsAtFirstTaker();
    void netfileFirstNonZero();
    void mainProvinceAmounts();
    void firstManagerOnly();
    void everyManager();
    void exchangesNeedBothManagers();
    void warningsStopAtFirstDecline();
    void defaultsWithoutManagers();
    void routedCreation();
    void destructionReleasesManagers();

private:
    DependantInfoStruct m_dependants;
};

void TestCMultiProvsTaxMgr::realPluginForms_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<int>("spouseTransfer");
    QTest::addColumn<int>("tuition");
    QTest::addColumn<int>("t778Counterpart");
    QTest::addColumn<int>("ownForm"); // a further form of the province alone, 0 for none
    const int table[][5] = {{1, 47, 48, 0, 0},   {2, 43, 44, 0, 0},  {3, 90, 91, 0, 0},
                            {4, 94, 95, 0, 0},   {5, 64, 65, 0, 0},  {6, 72, 73, 0, 0},
                            {7, 68, 69, 0, 0},   {8, 76, 77, 0, 0},  {9, 26, 27, 87, 0},
                            {10, 79, 80, 0, 0},  {11, 0, 0, 0, 161}, {12, 82, 83, 0, 81},
                            {13, 110, 111, 0, 0}};
    for (const auto &row : table)
        QTest::newRow(Global_Provs_Info[row[0]].abbreviation)
            << row[0] << row[1] << row[2] << row[3] << row[4];
}

void TestCMultiProvsTaxMgr::realPluginForms()
{
    QFETCH(int, province);
    QFETCH(int, spouseTransfer);
    QFETCH(int, tuition);
    QFETCH(int, t778Counterpart);
    QFETCH(int, ownForm);
    PluginFolder folder;
    QVERIFY(folder.linkRealPlugin(province));
    ScriptedPresenter presenter;
    CMultiProvsTaxMgr manager(0, &m_dependants);
    CProvincialTaxManager *plugin = manager.getProvinceManager(province, true);
    QVERIFY(plugin);
    QCOMPARE(plugin->getProvince(), province);

    // Every plug-in makes the provincial tax form 156 and the T1273 (109).
    std::set<int> expected{109, 156, spouseTransfer, tuition, t778Counterpart, ownForm};
    expected.erase(0);
    std::set<int> made;
    for (int code = -1; code <= Global_Forms_Num + 1; ++code) {
        CTaxData_Form *form = manager.createProvincialForm(code, true);
        if (!form)
            continue;
        made.insert(code);
        QCOMPARE(form->getType(), code);
        QCOMPARE(form->getMainTaxProvince(), province);
        QVERIFY(!formName(code).isEmpty());
        QVERIFY(manager.deleteProvincialForm(form, true));
    }
    QCOMPARE(made, expected);
    QCOMPARE(manager.getLinkedProvincialFormType(3), spouseTransfer);
    QCOMPARE(manager.getLinkedProvincialFormType(11), tuition);
    QCOMPARE(manager.getLinkedProvincialFormType(13), t778Counterpart);
    QCOMPARE(manager.getLinkedProvincialFormType(1), 0);
    // Only Ontario's plug-in has an interview of its own, which it takes back.
    CTaxData_Form *wizard = manager.createProvincialWizardData();
    QCOMPARE(wizard != nullptr, province == ReturnFixture::kProvince);
    if (wizard) {
        QCOMPARE(wizard->getType(), 6);
        QCOMPARE(wizard->getKind(), int(CTaxData_Form::KindWizard));
        QCOMPARE(manager.createProvincialWizardData(), wizard);
        QVERIFY(manager.freeProvincialWizardData());
    }
    QVERIFY(presenter.shown().isEmpty());
}

void TestCMultiProvsTaxMgr::realPluginTakesOnlyItsOwnForms()
{
    PluginFolder folder;
    QVERIFY(folder.linkRealPlugin(2) && folder.linkRealPlugin(9));
    CMultiProvsTaxMgr manager(0, &m_dependants);
    CProvincialTaxManager *bc = manager.getProvinceManager(2, false);
    CProvincialTaxManager *on = manager.getProvinceManager(9, false);
    QVERIFY(bc && on);
    // Both make the provincial tax form; each takes back only its own object.
    CTaxData_Form *form = on->createProvincialForm(156, true);
    QVERIFY(form);
    QVERIFY(!bc->deleteProvincialForm(form, true));
    QVERIFY(on->deleteProvincialForm(form, true));
    std::unique_ptr<CTaxData_Form> federal(createFederalForm(1));
    QVERIFY(!manager.deleteProvincialForm(federal.get(), true));
}

void TestCMultiProvsTaxMgr::laterManagersStartAfresh_data()
{
    QTest::addColumn<int>("province");
    for (int province = 1; province <= ProvinceCode::LAST; ++province)
        QTest::newRow(Global_Provs_Info[province].abbreviation) << province;
}

// A plug-in stays mapped from its first manager to the end of the process, so it must keep
// nothing outside its managers: a return made after another return of the province, with
// other figures, comes out as the first return of the same figures did.
void TestCMultiProvsTaxMgr::laterManagersStartAfresh()
{
    QFETCH(int, province);
    PluginFolder folder;
    QVERIFY(folder.linkRealPlugin(province));
    ScriptedPresenter presenter;
    const QByteArray first = recalculatedReturn(province, 41000, 6000);
    // The managers are gone, their plug-in (the private copy loaded in its place) still mapped.
    QVERIFY(privateCopyMapped(QFileInfo(folder.pluginPath(province)).fileName()));
    const QByteArray other = recalculatedReturn(province, 236000, 90000);
    QVERIFY(other != first);
    QCOMPARE(recalculatedReturn(province, 41000, 6000), first);
    QVERIFY(presenter.shown().isEmpty());
}

void TestCMultiProvsTaxMgr::missingLibraryShowsPathOncePerAttempt()
{
    PluginFolder folder;
    ScriptedPresenter presenter;
    CMultiProvsTaxMgr manager(0, &m_dependants);
    QCOMPARE(manager.getProvinceManager(9, false), nullptr);
    QCOMPARE(presenter.shown().size(), 1);
    const ShownMessage box = presenter.shown().first();
    QCOMPARE(box.kind, QStringLiteral("information"));
    QCOMPARE(box.title, QStringLiteral("file path"));
    QCOMPARE(box.text, folder.path() + "/libqvprov_on.so");
    QCOMPARE(box.parent, nullptr);
    QCOMPARE(manager.getProvinceManager(9, true), nullptr);
    QCOMPARE(presenter.shown().size(), 2);
    QList<int> loaded;
    manager.listLoadedProvinces(loaded);
    QVERIFY(loaded.isEmpty());
}

void TestCMultiProvsTaxMgr::damagedLibraryIsRefusedBeforeItIsMapped_data()
{
    // The real Ontario plug-in copied and cut short, as a copy stopped by a full disk leaves
    // it (its loadable segments then lie past the end of the file, and mapping them would end
    // the process at the first page touched), or of its own size with a part zeroed (the loader
    // would follow the zeroed dynamic section, the first call would run zeroed code). Each is
    // held against the digest the build recorded, refused with a message and never loaded. A
    // whole copy loads.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<bool>("loads");
    QTest::newRow("cut to 20,000 bytes") << "cut" << qint64(20000) << false;
    QTest::newRow("cut within the program headers") << "cut" << qint64(100) << false;
    QTest::newRow("the ELF header only") << "cut" << qint64(64) << false;
    QTest::newRow("13 bytes") << "cut" << qint64(13) << false;
    QTest::newRow("dynamic section zeroed") << "dynamic" << qint64(0) << false;
    QTest::newRow("code zeroed") << "code" << qint64(0) << false;
    QTest::newRow("one byte of the code changed") << "code" << qint64(1) << false;
    QTest::newRow("whole") << "cut" << qint64(0) << true;
}

void TestCMultiProvsTaxMgr::damagedLibraryIsRefusedBeforeItIsMapped()
{
    QFETCH(QString, damage);
    QFETCH(qint64, bytes);
    QFETCH(bool, loads);
    PluginFolder folder;
    QString fileName;
    QVERIFY(getProvinceLibraryName(9, fileName));
    const qint64 whole = QFileInfo(QCoreApplication::applicationDirPath() + '/' + fileName).size();
    QVERIFY(whole > 20000);
    if (damage == "cut")
        QVERIFY(folder.copyCutRealPlugin(9, bytes == 0 ? whole : bytes));
    else
        QVERIFY(folder.copyDamagedRealPlugin(
            9, damage == "dynamic" ? PluginFolder::Part::DynamicSection : PluginFolder::Part::Code,
            bytes == 1));
    ScriptedPresenter presenter;
    CMultiProvsTaxMgr manager(0, &m_dependants);
    QCOMPARE(manager.getProvinceManager(9, false) != nullptr, loads);
    manager.setMainProvince(9);
    if (loads) {
        QVERIFY(presenter.shown().isEmpty());
        QCOMPARE(manager.mainPluginProblem(), QString());
        return;
    }
    // The path it was looked for at, and why it was refused.
    QCOMPARE(presenter.shown().size(), 1);
    QCOMPARE(presenter.shown().first().title, QStringLiteral("file path"));
    QCOMPARE(presenter.shown().first().text,
             folder.path() +
                 "/libqvprov_on.so\n\nThe provincial tax module for Ontario cannot be used: "
                 "libqvprov_on.so is damaged. Please reinstall Quorvandelle.");
    QList<int> loaded;
    manager.listLoadedProvinces(loaded);
    QCOMPARE(loaded, QList<int>());
    QCOMPARE(manager.mainPluginProblem(),
             QStringLiteral("the provincial tax module for Ontario: libqvprov_on.so is damaged"));
}

void TestCMultiProvsTaxMgr::pluginOfTheWrongProvinceIsRefused_data()
{
    // British Columbia's real plug-in under Ontario's name: its bytes are those the table
    // gives British Columbia's file. The test plug-in built for British Columbia, listed in the
    // table as Ontario's: the plug-in itself says which province it serves.
    QTest::addColumn<bool>("real");
    QTest::newRow("real plug-in") << true;
    QTest::newRow("test plug-in listed as Ontario's") << false;
}

void TestCMultiProvsTaxMgr::pluginOfTheWrongProvinceIsRefused()
{
    QFETCH(bool, real);
    PluginFolder folder;
    TestPluginRecorder recorder;
    QVERIFY(real ? folder.linkRealPlugin(ProvinceCode::BC, ProvinceCode::ON)
                 : folder.linkTestPlugin(ProvinceCode::ON, &recorder, ProvinceCode::BC));
    ScriptedPresenter presenter;
    CMultiProvsTaxMgr manager(0, &m_dependants);
    QCOMPARE(manager.getProvinceManager(ProvinceCode::ON, true), nullptr);
    QCOMPARE(presenter.shownTexts(),
             QStringList{folder.path() +
                         "/libqvprov_on.so\n\nThe provincial tax module for Ontario cannot be "
                         "used: libqvprov_on.so is the module for British Columbia, not for "
                         "Ontario. Please reinstall Quorvandelle."});
    QCOMPARE(manager.getFirstManager(), nullptr);
    // The test plug-in's manager was made, asked and deleted at once; the real one never ran.
    const QStringList calls = real ? QStringList() : QStringList{"2 GetTaxManager", "2 destroyed"};
    QCOMPARE(recorder.calls, calls);
    manager.setMainProvince(ProvinceCode::ON);
    QCOMPARE(manager.mainPluginProblem(),
             QStringLiteral("the provincial tax module for Ontario: libqvprov_on.so is the "
                            "module for British Columbia, not for Ontario"));
}

void TestCMultiProvsTaxMgr::pluginTheTableDoesNotNameIsRefused()
{
    // A whole real plug-in with no digest to hold it against: the table lacks its row, then
    // the table itself is gone.
    PluginFolder folder;
    QVERIFY(folder.linkRealPlugin(ProvinceCode::ON));
    const QMap<QString, QByteArray> built = folder.digestRows();
    QMap<QString, QByteArray> rows = built;
    QVERIFY(rows.remove("libqvprov_on.so") == 1);
    QVERIFY(folder.writeDigestTable(rows));
    ScriptedPresenter presenter;
    CMultiProvsTaxMgr manager(0, &m_dependants);
    QCOMPARE(manager.getProvinceManager(ProvinceCode::ON, true), nullptr);
    QVERIFY(QFile::remove(folder.path() + "/provinces.sha256"));
    QCOMPARE(manager.getProvinceManager(ProvinceCode::ON, true), nullptr);
    const QString text = folder.path() +
                         "/libqvprov_on.so\n\nThe provincial tax module for Ontario cannot be "
                         "used: libqvprov_on.so is not among the modules installed with the "
                         "program. Please reinstall Quorvandelle.";
    QCOMPARE(presenter.shownTexts(), (QStringList{text, text}));
    // Listed again, it loads.
    QVERIFY(folder.writeDigestTable(built));
    QVERIFY(manager.getProvinceManager(ProvinceCode::ON, true));
    QCOMPARE(presenter.shown().size(), 2);
}

void TestCMultiProvsTaxMgr::pluginChangedAfterItsLoadCannotReachTheRun()
{
    // A copy of the real Ontario plug-in, loaded, then cut in place (as a copy over it stopped
    // short, or a full disk, leaves it) while returns are still worked out: the loaded code
    // was the private copy's, so the run goes on with the plug-in it checked.
    PluginFolder folder;
    QVERIFY(folder.copyRealPlugin(ProvinceCode::ON, [](QByteArray &) {}));
    ScriptedPresenter presenter;
    FamilyTaxData open(0);
    QVERIFY(setUpReturn(open, ProvinceCode::ON, 41000, 6000));
    const QByteArray first = recalculated(open);
    QVERIFY(first.contains("[Refund]=") || first.contains("[Balance Due]="));
    const QString path = folder.pluginPath(ProvinceCode::ON);
    QVERIFY(QFile::resize(path, 4096));
    // The open return's manager, and a return made afterwards.
    QCOMPARE(recalculated(open), first);
    QCOMPARE(recalculatedReturn(ProvinceCode::ON, 41000, 6000), first);
    // Overwritten in place with other bytes: the same.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray other(256 * 1024, '\x5a');
    QCOMPARE(file.write(other), qint64(other.size()));
    file.close();
    QCOMPARE(recalculatedReturn(ProvinceCode::ON, 41000, 6000), first);
    QVERIFY(presenter.shown().isEmpty());
}

void TestCMultiProvsTaxMgr::noManagerWithoutTheExport()
{
    PluginFolder folder;
    TestPluginRecorder recorder;
    recorder.scripts[9].nullManager = true;
    QVERIFY(folder.linkNoExportLibrary(1));
    QVERIFY(folder.linkTestPlugin(9, &recorder));
    ScriptedPresenter presenter;
    CMultiProvsTaxMgr manager(0, &m_dependants);
    QCOMPARE(manager.getProvinceManager(1, false), nullptr);
    QCOMPARE(manager.getProvinceManager(9, false), nullptr);
    QCOMPARE(recorder.calls, QStringList{"9 GetTaxManager"});
    QVERIFY(presenter.shown().isEmpty());
    QCOMPARE(manager.getFirstManager(), nullptr);
}

void TestCMultiProvsTaxMgr::unsupportedProvinces()
{
    PluginFolder folder;
    ScriptedPresenter presenter;
    CMultiProvsTaxMgr manager(0, &m_dependants);
    for (int province : {-1, 0, 14})
        QCOMPARE(manager.getProvinceManager(province, true), nullptr);
    QVERIFY(presenter.shown().isEmpty());
    QString name = "unchanged";
    QVERIFY(!getProvinceLibraryName(0, name) && !getProvinceLibraryName(14, name));
    QCOMPARE(name, QStringLiteral("unchanged"));
    QVERIFY(getProvinceLibraryName(11, name));
    QCOMPARE(name, QStringLiteral("libqvprov_qc.so"));
}

void TestCMultiProvsTaxMgr::reloadWithUnloadOthers()
{
    PluginFolder folder;
    TestPluginRecorder recorder;
    QVERIFY(folder.linkTestPlugin(9, &recorder));
    CMultiProvsTaxMgr manager(0, &m_dependants);
    CProvincialTaxManager *first = manager.getProvinceManager(9, false);
    QVERIFY(first);
    QCOMPARE(manager.getProvinceManager(9, false), first);
    QCOMPARE(recorder.callsOf("GetTaxManager").size(), 1);
    QVERIFY(manager.getProvinceManager(9, true));
    QCOMPARE(recorder.calls, (QStringList{"9 GetTaxManager", "9 destroyed", "9 GetTaxManager"}));
    QCOMPARE(recorder.managersDeleted, 1);
}

void TestCMultiProvsTaxMgr::loadedProvincesAscending()
{
    PluginFolder folder;
    TestPluginRecorder recorder;
    QVERIFY(folder.linkTestPlugin(9, &recorder) && folder.linkTestPlugin(2, &recorder));
    CMultiProvsTaxMgr manager(0, &m_dependants);
    QVERIFY(manager.getProvinceManager(9, false) && manager.getProvinceManager(2, false));
    QList<int> loaded{13};
    manager.listLoadedProvinces(loaded);
    QCOMPARE(loaded, (QList<int>{13, 2, 9}));
    QCOMPARE(manager.getFirstManager()->getProvince(), 2);
}

void TestCMultiProvsTaxMgr::deleteStopsAtFirstTaker()
{
    PluginFolder folder;
    TestPluginRecorder recorder;
    QVERIFY(folder.linkTestPlugin(2, &recorder) && folder.linkTestPlugin(9, &recorder));
    CMultiProvsTaxMgr manager(0, &m_dependants);
    CProvincialTaxManager *bc = manager.getProvinceManager(2, false);
    CProvincialTaxManager *on = manager.getProvinceManager(9, false);
    CTaxData_Form *bcForm = bc->createProvincialForm(43, true);
    CTaxData_Form *onForm = on->createProvincialForm(26, true);
    QVERIFY(bcForm && onForm);
    recorder.calls.clear();

    QVERIFY(manager.deleteProvincialForm(bcForm, true));
    QCOMPARE(recorder.calls, QStringList{"2 deleteProvincialForm 43 1"});
    recorder.calls.clear();
    QVERIFY(manager.deleteProvincialForm(onForm, false));
    QCOMPARE(recorder.calls,
             (QStringList{"2 deleteProvincialForm 0 0", "9 deleteProvincialForm 26 0"}));
    QCOMPARE(recorder.formsDeletedByPlugin, 2);
}

void TestCMultiProvsTaxMgr::netfileFirstNonZero()
{
    PluginFolder folder;
    TestPluginRecorder recorder;
    recorder.scripts[3].netfileCode = 0;
    recorder.scripts[7].netfileCode = 5;
    recorder.scripts[9].netfileCode = 3;
    for (int p : {3, 7, 9})
        QVERIFY(folder.linkTestPlugin(p, &recorder));
    CMultiProvsTaxMgr manager(0, &m_dependants);
    for (int p : {9, 7, 3})
        QVERIFY(manager.getProvinceManager(p, false));
    recorder.calls.clear();
    QCOMPARE(manager.getNetfileIneligibility(), 5);
    QCOMPARE(recorder.calls,
             (QStringList{"3 getNetfileIneligibility", "7 getNetfileIneligibility"}));
}

void TestCMultiProvsTaxMgr::mainProvinceAmounts()
{
    PluginFolder folder;
    TestPluginRecorder recorder;
    QVERIFY(folder.linkTestPlugin(3, &recorder) && folder.linkTestPlugin(7, &recorder));
    CMultiProvsTaxMgr manager(0, &m_dependants);
    QVERIFY(manager.getProvinceManager(3, false) && manager.getProvinceManager(7, false));
    recorder.calls.clear();

    manager.setMainProvince(7);
    QCOMPARE(manager.getMainProvince(), 7);
    double amount = 0;
    QVERIFY(manager.getProvincialAmount(11001, &amount));
    QCOMPARE(amount, 7.5);
    QCOMPARE(manager.setProvincialAmount(11001, 250.25), 7);
    QCOMPARE(manager.provincialQuery1(4, 5), 1);
    QCOMPARE(manager.provincialQuery2(6, 7), 2);
    QCOMPARE(recorder.calls,
             (QStringList{"7 getProvincialAmount 11001", "7 setProvincialAmount 11001 250.25",
                          "7 provincialQuery1 4 5", "7 provincialQuery2 6 7"}));

    recorder.calls.clear();
    manager.setMainProvince(4);
    amount = -1;
    QVERIFY(!manager.getProvincialAmount(11001, &amount));
    QCOMPARE(amount, -1.0);
    QCOMPARE(manager.setProvincialAmount(11001, 1.0), 0);
    QCOMPARE(manager.provincialQuery1(1, 1), 0);
    QVERIFY(recorder.calls.isEmpty());
}

void TestCMultiProvsTaxMgr::firstManagerOnly()
{
    PluginFolder folder;
    TestPluginRecorder recorder;
    recorder.scripts[2].linkedForms[11] = 44;
    recorder.scripts[9].linkedForms[11] = 27;
    QVERIFY(folder.linkTestPlugin(2, &recorder) && folder.linkTestPlugin(9, &recorder));
    CMultiProvsTaxMgr manager(0, &m_dependants);
    QVERIFY(manager.getProvinceManager(9, false) && manager.getProvinceManager(2, false));
    recorder.calls.clear();

    QCOMPARE(manager.getLinkedProvincialFormType(11), 44);
    QList<double> thresholds{1.0};
    manager.getProvincialThresholds(thresholds);
    QCOMPARE(thresholds, (QList<double>{1.0, 2000.0}));
    QVERIFY(!manager.isNonRefTaxCreditAllUsed());
    // Form 26 is Ontario's, but the first loaded manager is British Columbia's.
    QCOMPARE(manager.createProvincialForm(26, false), nullptr);
    QCOMPARE(manager.createProvincialWizardData(), nullptr);
    QCOMPARE(recorder.calls, (QStringList{"2 getLinkedProvincialFormType 11",
                                          "2 getProvincialThresholds", "2 isNonRefTaxCreditAllUsed",
                                          "2 createProvincialForm 26 0", "2 createWizardData"}));
}

void TestCMultiProvsTaxMgr::everyManager()
{
    PluginFolder folder;
    TestPluginRecorder recorder;
    QVERIFY(folder.linkTestPlugin(2, &recorder) && folder.linkTestPlugin(9, &recorder));
    CMultiProvsTaxMgr manager(0, &m_dependants);
    QVERIFY(manager.getProvinceManager(9, false) && manager.getProvinceManager(2, false));
    recorder.calls.clear();

    manager.setupNewReturn(nullptr, nullptr);
    manager.applyWizardData();
    manager.updateWizardData();
    manager.calculatePass0(true, 12, nullptr);
    manager.calculatePass4Begin(nullptr);
    QCOMPARE(manager.calculatePass4(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, {}, nullptr, nullptr),
             90);
    manager.calculatePass5Begin(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {}, nullptr,
                                nullptr, nullptr);
    manager.calculatePass5(nullptr, 0, nullptr, {nullptr});
    QCOMPARE(manager.beforeFormCalculation(173, nullptr), 0);
    QCOMPARE(manager.afterFormCalculation(174, nullptr), 0);
    manager.updateProvincialSummary(true, nullptr, nullptr);
    manager.transferSpouseData(nullptr, 0, nullptr, nullptr);
    std::list<CString> messages;
    manager.collectProvincialCheckMessages(messages, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr);
    QVERIFY(manager.freeProvincialWizardData());

    const QStringList each = {"setupNewReturn null null",
                              "applyWizardData",
                              "updateWizardData",
                              "calculatePass0 1 12",
                              "calculatePass4Begin",
                              "calculatePass4",
                              "calculatePass5Begin",
                              "calculatePass5 0 1",
                              "beforeFormCalculation 173",
                              "afterFormCalculation 174",
                              "updateProvincialSummary 1",
                              "transferSpouseData 0",
                              "collectProvincialCheckMessages",
                              "freeWizardData"};
    QStringList expected;
    for (const QString &call : each)
        expected << "2 " + call << "9 " + call;
    QCOMPARE(recorder.calls, expected);
    QCOMPARE(messages, (std::list<CString>{CString("check 2"), CString("check 9")}));
}

void TestCMultiProvsTaxMgr::exchangesNeedBothManagers()
{
    PluginFolder folder;
    TestPluginRecorder recorder;
    QVERIFY(folder.linkTestPlugin(2, &recorder) && folder.linkTestPlugin(9, &recorder));
    CMultiProvsTaxMgr taxpayer(0, &m_dependants);
    CMultiProvsTaxMgr spouse(0, &m_dependants);
    CMultiProvsTaxMgr empty(0, &m_dependants);
    QVERIFY(taxpayer.getProvinceManager(9, true) && spouse.getProvinceManager(2, true));
    recorder.calls.clear();

    taxpayer.exchangeWithPartnerPass2(&spouse);
    taxpayer.exchangeWithPartnerPass4(&spouse);
    spouse.exchangeWithPartnerPass5(&taxpayer);
    std::list<CString> messages;
    taxpayer.collectProvincialCoupleMessages(messages, &spouse);
    QCOMPARE(recorder.calls,
             (QStringList{"9 exchangeWithPartnerPass2 2", "9 exchangeWithPartnerPass4 2",
                          "2 exchangeWithPartnerPass5 9", "9 collectProvincialCoupleMessages 2"}));

    recorder.calls.clear();
    taxpayer.exchangeWithPartnerPass2(&empty);
    empty.exchangeWithPartnerPass4(&taxpayer);
    taxpayer.exchangeWithPartnerPass5(nullptr);
    empty.collectProvincialCoupleMessages(messages, &taxpayer);
    QVERIFY(recorder.calls.isEmpty());
    // The couple check still runs when only the partner lacks a manager.
    taxpayer.collectProvincialCoupleMessages(messages, &empty);
    QCOMPARE(recorder.calls, QStringList{"9 collectProvincialCoupleMessages 0"});

    // With the routing flag the exchanges are skipped.
    CMultiProvsTaxMgr routed(1, &m_dependants);
    QVERIFY(routed.getProvinceManager(9, true));
    recorder.calls.clear();
    routed.exchangeWithPartnerPass2(&spouse);
    routed.collectProvincialCoupleMessages(messages, &spouse);
    QVERIFY(recorder.calls.isEmpty());
}

void TestCMultiProvsTaxMgr::warningsStopAtFirstDecline()
{
    PluginFolder folder;
    TestPluginRecorder recorder;
    recorder.scripts[2].warnings = QStringList{"first", "second"};
    recorder.scripts[9].warnings = QStringList{"third"};
    QVERIFY(folder.linkTestPlugin(2, &recorder) && folder.linkTestPlugin(9, &recorder));
    CMultiProvsTaxMgr manager(0, &m_dependants);
    QVERIFY(manager.getProvinceManager(9, false) && manager.getProvinceManager(2, false));

    {
        ScriptedPresenter presenter;
        presenter.queueAnswer(QMessageBox::Yes);
        presenter.queueAnswer(QMessageBox::No);
        QVERIFY(!manager.warnProvincialMessages(nullptr, nullptr));
        QCOMPARE(presenter.shownTexts(), (QStringList{"first", "second"}));
        QCOMPARE(presenter.shown().first().title, QStringLiteral("Quorvandelle Warning Message"));
        QCOMPARE(presenter.shown().first().kind, QStringLiteral("warning"));
        QCOMPARE(recorder.callsOf("getWarningMessages"), QStringList{"2 getWarningMessages"});
    }
    {
        ScriptedPresenter presenter;
        QVERIFY(manager.warnProvincialMessages(nullptr, nullptr));
        QCOMPARE(presenter.shownTexts(), (QStringList{"first", "second", "third"}));
    }
}

void TestCMultiProvsTaxMgr::defaultsWithoutManagers()
{
    PluginFolder folder;
    ScriptedPresenter presenter;
    CMultiProvsTaxMgr manager(0, &m_dependants);
    manager.setMainProvince(9);
    std::unique_ptr<CTaxData_Form> federal(createFederalForm(1));
    QCOMPARE(manager.createProvincialForm(26, true), nullptr);
    QCOMPARE(manager.getLinkedProvincialFormType(11), 0);
    QCOMPARE(manager.createProvincialWizardData(), nullptr);
    QVERIFY(!manager.isNonRefTaxCreditAllUsed());
    QVERIFY(!manager.deleteProvincialForm(federal.get(), true));
    QVERIFY(manager.freeProvincialWizardData());
    QCOMPARE(manager.getNetfileIneligibility(), 0);
    QCOMPARE(manager.calculatePass4(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, {}, nullptr, nullptr),
             0);
    double amount = 3;
    QVERIFY(!manager.getProvincialAmount(1, &amount));
    QCOMPARE(amount, 3.0);
    QVERIFY(manager.warnProvincialMessages(nullptr, nullptr));
    QList<double> thresholds;
    manager.getProvincialThresholds(thresholds);
    QVERIFY(thresholds.isEmpty());
    QVERIFY(presenter.shown().isEmpty());
}

void TestCMultiProvsTaxMgr::routedCreation()
{
    PluginFolder folder;
    TestPluginRecorder recorder;
    QVERIFY(folder.linkTestPlugin(2, &recorder) && folder.linkTestPlugin(9, &recorder));
    CMultiProvsTaxMgr manager(1, &m_dependants);
    QVERIFY(manager.getProvinceManager(2, false));
    // The form goes to its own province's plug-in, which is loaded beside the others.
    CTaxData_Form *form = manager.createProvincialForm(26, true);
    QVERIFY(form);
    QList<int> loaded;
    manager.listLoadedProvinces(loaded);
    QCOMPARE(loaded, (QList<int>{2, 9}));
    QCOMPARE(manager.forwardToFormProvince(27, 1, 2), 7);
    QCOMPARE(manager.forwardToFormProvince(1, 1, 2), 0);
    QVERIFY(manager.deleteProvincialForm(form, true));
    QCOMPARE(recorder.callsOf("formRequest"), QStringList{"9 formRequest 27 1 2"});
}

void TestCMultiProvsTaxMgr::destructionReleasesManagers()
{
    PluginFolder folder;
    TestPluginRecorder recorder;
    QVERIFY(folder.linkTestPlugin(2, &recorder) && folder.linkTestPlugin(9, &recorder));
    {
        CMultiProvsTaxMgr manager(0, &m_dependants);
        QVERIFY(manager.getProvinceManager(2, false) && manager.getProvinceManager(9, false));
        QCOMPARE(recorder.managersMade, 2);
    }
    QCOMPARE(recorder.managersDeleted, 2);
}

QV_TEST_MAIN(TestCMultiProvsTaxMgr)
#include "tst_CMultiProvsTaxMgr.moc"
