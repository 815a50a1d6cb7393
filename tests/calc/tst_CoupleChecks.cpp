// The couple checks and the review of one person with them.
#include "CheckFixture.h"
#include "PluginFolder.h"
#include "TestMain.h"
#include "plugin/TestPluginRecorder.h"

#include "marrow/EmploymentSlips.h"
#include "marrow/FederalForms.h"
#include "marrow/FederalSchedules.h"
#include "marrow/InvestmentSlips.h"
#include "marrow/TypeCodes.h"

using namespace CheckFixture;

namespace {

const char kUccbSpouse[] =
    "UCCB must be claimed by your spouse because your spouse has lower net income.";
const char kUccbOwn[] = "UCCB must be claimed by you because you have lower net income.";
const char kT778[] = "One tax return should claim it has higher net income in form T778 for "
                     "child care expenses.";
const char kT1032[] = "Please make sure form T1032 (Election to Split Pension) is presented in "
                      "both coupled returns.";
const char kHomeBuyers[] =
    "The total of Home Buyer's Amount in field 31270 in both returns is more than $10,000.";
const char kAdoption1[] =
    "The total of field 31300 (adoption) for child 1 in both returns is more than $19580.00.";
const char kAdoption6[] =
    "The total of field 31300 (adoption) for child 6 in both returns is more than $19580.00.";

struct Couple
{
    PluginFolder plugins; // empty: no plug-in texts
    FamilyTaxData family{0};
    TaxData_T1New *own;
    TaxData_T1New *partner;

    Couple()
    {
        own = setUpPerson(*family.taxpayer(), 9, 0);
        partner = setUpPerson(*family.spouse(), 9, 0);
        partner->firstName = QStringLiteral("Paul");
    }
    QStringList coupleTexts(bool forSpouse = false)
    {
        std::list<CString> messages;
        family.checkCouple(Edition::NetFile, messages, forSpouse);
        return QStringList(messages.begin(), messages.end());
    }
};

using CoupleSetup = std::function<void(Couple &)>;

} // namespace

Q_DECLARE_METATYPE(CoupleSetup)

class TestCoupleChecks : public QObject
{
    Q_OBJECT
private slots:
    void singleReturn();
    void emptyCoupleGroupIsAppended();
    void coupleChecks_data();
    void coupleChecks();
    void uccbIsSeenFromThePersonChecked();
    void enteredAmountsNotComputedOnes_data();
    void enteredAmountsNotComputedOnes();
    void provincialTextsComeLast();
};

void TestCoupleChecks::singleReturn()
{
    PluginFolder plugins;
    FamilyTaxData family(0);
    TaxData_T1New *t1 = setUpPerson(*family.taxpayer());
    t1->f45350 = 100;
    t1->birthDate = QDate(1950, 1, 1);
    std::list<ValidationMsgGroup *> groups;
    CString name("kept");
    QCOMPARE(family.collectCheckMessages(Edition::NetFile, groups, name, true, true), 0);
    QVERIFY(groups.empty());
    QCOMPARE(QString(name), QString("kept"));

    QCOMPARE(family.collectCheckMessages(Edition::NetFile, groups, name, false, true), 1);
    QCOMPARE(QString(name), QString("Louise Gagnon"));
    QCOMPARE(int(groups.size()), 1);
    QCOMPARE(groups.front()->m_kind, 4);
    std::list<CString> messages;
    QCOMPARE(family.checkCouple(Edition::NetFile, messages, false), 0);
    QVERIFY(messages.empty());
    freeValidationMsgGroups(groups);
}

void TestCoupleChecks::emptyCoupleGroupIsAppended()
{
    Couple couple;
    couple.partner->f45350 = 100;
    couple.partner->birthDate = QDate(1950, 1, 1);
    std::list<ValidationMsgGroup *> groups{new ValidationMsgGroup};
    CString name;
    // The spouse's single-return group, then an empty couple group; the count adds no message.
    QCOMPARE(couple.family.collectCheckMessages(Edition::NetFile, groups, name, true, true), 2);
    QCOMPARE(QString(name), QString("Paul Gagnon"));
    QCOMPARE(int(groups.size()), 3);
    QCOMPARE(groups.back()->m_kind, 5);
    QCOMPARE(groups.back()->m_type, 0);
    QVERIFY(groups.back()->m_msgs.empty());

    // A finding counts as one more.
    couple.own->f30500 = 1;
    couple.partner->f30500 = 1;
    freeValidationMsgGroups(groups);
    QCOMPARE(couple.family.collectCheckMessages(Edition::NetFile, groups, name, false, true), 1);
    QCOMPARE(textsOf(groups, 5),
             QStringList{"You and your spouse can NOT claim the amount at field 30500 at the same "
                         "time."});
    freeValidationMsgGroups(groups);
    // Without the couple flag no couple group.
    QCOMPARE(couple.family.collectCheckMessages(Edition::NetFile, groups, name, false, false), 0);
    QVERIFY(groups.empty());
}

void TestCoupleChecks::coupleChecks_data()
{
    QTest::addColumn<CoupleSetup>("setup");
    QTest::addColumn<QStringList>("expected");

    // Q = 1000 - 100 = 900; R = partner's net income; 2a fires once Q - R - U >= 0.009.
    const auto uccb = [](double partnerNet) {
        return CoupleSetup([partnerNet](Couple &c) {
            c.own->f23600 = 1000;
            c.own->uccbAmount = 100;
            c.partner->f23600 = partnerNet;
        });
    };
    QTest::newRow("2a at Q - R - U of 0.008") << uccb(799.992) << QStringList{};
    QTest::newRow("2a at Q - R - U of 0.009") << uccb(799.991) << QStringList{kUccbSpouse};
    QTest::newRow("2b: the spouse's benefit, own income higher") << CoupleSetup([](Couple &c) {
        c.own->spouseUccbAmount = 500;
        c.own->f23600 = 10000;
        c.partner->f23600 = 20000;
    }) << QStringList{kUccbOwn};

    const auto adoption = [](double partnerAmount) {
        return CoupleSetup([partnerAmount](Couple &c) {
            c.own->adoptionChild1 = 10000;
            c.partner->adoptionChild1 = partnerAmount;
        });
    };
    QTest::newRow("adoption 19580") << adoption(9580) << QStringList{};
    QTest::newRow("adoption 19580.005") << adoption(9580.005) << QStringList{};
    QTest::newRow("adoption 19580.01") << adoption(9580.01) << QStringList{kAdoption1};
    QTest::newRow("adoption child 6 on one side")
        << CoupleSetup([](Couple &c) { c.partner->adoptionChild6 = 20000; })
        << QStringList{kAdoption6};

    const auto homeBuyers = [](double own) {
        return CoupleSetup([own](Couple &c) {
            c.own->f31270 = own;
            c.partner->f31270 = 5000;
        });
    };
    QTest::newRow("home buyers 10000") << homeBuyers(5000) << QStringList{};
    QTest::newRow("home buyers 10000.01") << homeBuyers(5000.01) << QStringList{kHomeBuyers};

    const auto t778 = [](int own, int partner) {
        return CoupleSetup([=](Couple &c) {
            formOf<TaxData_T778New>(*c.family.taxpayer(), FormType::T778, true)->higherIncomeFlag1 =
                own;
            formOf<TaxData_T778New>(*c.family.spouse(), FormType::T778, true)->higherIncomeFlag1 =
                partner;
        });
    };
    QTest::newRow("T778 both set") << t778(1, 1) << QStringList{kT778};
    QTest::newRow("T778 both clear") << t778(0, 0) << QStringList{kT778};
    QTest::newRow("T778 one set") << t778(1, 0) << QStringList{};

    QTest::newRow("T1032 on neither") << CoupleSetup([](Couple &) {}) << QStringList{};
    QTest::newRow("T1032 on one") << CoupleSetup([](Couple &c) {
        c.family.spouse()->addForm(FormType::T1032, 0, true, 0, false);
    }) << QStringList{kT1032};
    QTest::newRow("T1032 on both") << CoupleSetup([](Couple &c) {
        c.family.spouse()->addForm(FormType::T1032, 0, true, 0, false);
        c.family.taxpayer()->addForm(FormType::T1032, 0, true, 0, false);
    }) << QStringList{};

    // A T5 both spouses hold: the taxpayer's part and the spouse's twin's part, as stored.
    const auto sharedT5 = [](double own, double partner) {
        return CoupleSetup([=](Couple &c) {
            TaxDataEntryStru *mine = c.family.taxpayer()->addSlip(SlipType::T5, 0, 0);
            c.family.shareSlip(mine->data, 0);
            QList<TaxDataEntryStru *> twins;
            c.family.spouse()->collectSlipsOfType(SlipType::T5, twins);
            static_cast<TaxData_Slip_T5 *>(mine->data)->sharePercent = own;
            static_cast<TaxData_Slip_T5 *>(twins.value(0)->data)->sharePercent = partner;
        });
    };
    const auto overShared = [](const char *own, const char *partner) {
        return QStringLiteral("The T5 slip shared with your spouse is counted more than once: your "
                              "sharing percentage (%1%) and your spouse's (%2%) add up to more "
                              "than 100%. Please correct the sharing percentages so that they "
                              "add up to 100%.")
            .arg(QLatin1String(own), QLatin1String(partner));
    };
    QTest::newRow("T5 shared at 100 and 100 (stored before the parts were held together)")
        << sharedT5(100, 100) << QStringList{overShared("100", "100")};
    QTest::newRow("T5 shared at 60 and 40") << sharedT5(60, 40) << QStringList{};
    QTest::newRow("T5 shared at 60 and 40.01")
        << sharedT5(60, 40.01) << QStringList{overShared("60", "40.01")};
    // A part above the whole counts the whole once: 150 and 0 count 100 in all.
    QTest::newRow("T5 shared at 150 and 0") << sharedT5(150, 0) << QStringList{};
    QTest::newRow("widowed without the change, order of checks")
        << CoupleSetup([](Couple &c) {
               c.partner->maritalStatus = 2;
               c.own->f30300 = 100;
               c.partner->f30300 = 100;
               formOf<TaxData_Sch5>(*c.family.taxpayer(), FormType::SCH5, true)->spouseClaim = 1;
               formOf<TaxData_Sch5>(*c.family.spouse(), FormType::SCH5, true)->spouseClaim = 1;
               c.own->f31270 = 10000.01;
               auto *sch2 = formOf<TaxData_Sch2>(*c.family.taxpayer(), FormType::SCH2, true);
               sch2->tuitionAmount = 100;
               formOf<TaxData_Sch11>(*c.family.spouse(), FormType::SCH11, true)->transferToSpouse =
                   99.99;
               formOf<TaxData_Sch6>(*c.family.taxpayer(), FormType::SCH6, true);
               formOf<TaxData_Sch6>(*c.family.spouse(), FormType::SCH6, true);
           })
        << QStringList{
               "If you are widowed in the tax year, please check the box under marital "
               "status to indicate marital status changed in the tax year, so spouse "
               "related amount can be filed.",
               "Both spouses claimed spouse amount in schedule 5, only one should claim it.",
               kHomeBuyers,
               "To claim an amount in field 36000 of Schedule 2, there has to be an even "
               "larger amount in field 32700 of spouse Schedule 11.",
               "Only one person between Married or Common-law couple can claim basic CWB "
               "benefit in schedule 6."};
}

void TestCoupleChecks::coupleChecks()
{
    QFETCH(CoupleSetup, setup);
    QFETCH(QStringList, expected);
    Couple couple;
    setup(couple);
    QCOMPARE(couple.coupleTexts(), expected);
}

void TestCoupleChecks::enteredAmountsNotComputedOnes_data()
{
    QTest::addColumn<CoupleSetup>("setup");
    QTest::addColumn<bool>("recalculate");
    QTest::addColumn<QStringList>("expected");
    const QString tuition = "To claim an amount in field 36000 of Schedule 2, there has to be an "
                            "even larger amount in field 32700 of spouse Schedule 11.";
    const QString bothSpouseAmounts =
        "Both spouses claimed spouse amount in schedule 5, only one should claim it.";
    // Louise (55) and Paul (57), married; what each row adds, then the couple checks of Louise.
    const auto pensioners = [](double paulsPension) {
        return CoupleSetup([paulsPension](Couple &c) {
            c.own->maritalStatus = 1;
            c.partner->maritalStatus = 1;
            c.own->birthDate = QDate(1955, 3, 1);
            c.partner->birthDate = QDate(1953, 6, 1);
            auto *t4a = dynamic_cast<TaxData_Slip_T4A *>(
                c.family.taxpayer()->addSlip(SlipType::T4A, 0, 0)->data);
            t4a->box16 = 60000;
            if (paulsPension > 0) {
                auto *paul = dynamic_cast<TaxData_Slip_T4A *>(
                    c.family.spouse()->addSlip(SlipType::T4A, 0, 0)->data);
                paul->box16 = paulsPension;
            }
            formOf<TaxData_Sch2>(*c.family.taxpayer(), FormType::SCH2, true);
        });
    };
    // Paul, 72, with a pension of 2,000 and nothing else, needs neither his age amount nor
    // his pension amount: Louise's Schedule 2 takes them (line 36000) without any tuition.
    QTest::newRow("age and pension amounts transferred, after the calculation")
        << pensioners(2000) << true << QStringList{};
    const auto student = [](double designated, double onSchedule2) {
        return CoupleSetup([=](Couple &c) {
            c.own->maritalStatus = 1;
            c.partner->maritalStatus = 1;
            dynamic_cast<TaxData_Slip_T4 *>(c.family.taxpayer()->addSlip(SlipType::T4, 0, 0)->data)
                ->box14 = 60000;
            auto *sch11 = formOf<TaxData_Sch11>(*c.family.spouse(), FormType::SCH11, true);
            sch11->fees = 6000;
            sch11->transferToSpouse = designated;
            formOf<TaxData_Sch2>(*c.family.taxpayer(), FormType::SCH2, true)->tuitionAmount =
                onSchedule2;
        });
    };
    QTest::newRow("tuition transferred, after the calculation")
        << student(5000, 0) << true << QStringList{};
    QTest::newRow("tuition on Schedule 2 above the transfer designated")
        << student(1000, 3000) << false << QStringList{tuition};
    QTest::newRow("tuition on Schedule 2 without the partner's Schedule 11")
        << CoupleSetup([](Couple &c) {
               formOf<TaxData_Sch2>(*c.family.taxpayer(), FormType::SCH2, true)->tuitionAmount =
                   500;
           })
        << false << QStringList{tuition};

    // Both spouses with no income: each T1 works out a spouse amount.
    const auto spouseAmounts = [](int louise, int paul) {
        return CoupleSetup([=](Couple &c) {
            c.own->maritalStatus = 1;
            c.partner->maritalStatus = 1;
            formOf<TaxData_Sch5>(*c.family.taxpayer(), FormType::SCH5, true)->spouseClaim = louise;
            formOf<TaxData_Sch5>(*c.family.spouse(), FormType::SCH5, true)->spouseClaim = paul;
        });
    };
    QTest::newRow("spouse amount claimed by both")
        << spouseAmounts(1, 1) << true << QStringList{bothSpouseAmounts};
    QTest::newRow("spouse amount claimed by one") << spouseAmounts(1, 0) << true << QStringList{};
}

// Checks that speak of a claim or an amount a person entered read the entry, not the figure the
// calculation keeps under the line's name.
void TestCoupleChecks::enteredAmountsNotComputedOnes()
{
    QFETCH(CoupleSetup, setup);
    QFETCH(bool, recalculate);
    Couple couple;
    setup(couple);
    if (recalculate) {
        couple.family.Recalculate(0, nullptr);
        // The transfer rows do reach line 36000.
        if (auto *sch2 = formOf<TaxData_Sch2>(*couple.family.taxpayer(), FormType::SCH2))
            QVERIFY2(sch2->f36000 >= 0.01, "nothing transferred");
    }
    QTEST(couple.coupleTexts(), "expected");
}

void TestCoupleChecks::uccbIsSeenFromThePersonChecked()
{
    Couple couple;
    couple.own->f23600 = 30000;
    couple.own->uccbAmount = 1000;
    couple.partner->f23600 = 20000;
    QCOMPARE(couple.coupleTexts(false), QStringList{kUccbSpouse});
    QCOMPARE(couple.coupleTexts(true), QStringList{});
}

void TestCoupleChecks::provincialTextsComeLast()
{
    PluginFolder plugins;
    TestPluginRecorder recorder;
    recorder.scripts[9].coupleTexts = QStringList{"Ontario couple text"};
    QVERIFY(plugins.linkTestPlugin(9, &recorder));
    FamilyTaxData family(0);
    setUpPerson(*family.taxpayer(), 9, 0)->f30500 = 1;
    setUpPerson(*family.spouse(), 9, 0)->f30500 = 1;
    std::list<CString> messages{CString("before")};
    QCOMPARE(family.checkCouple(Edition::NetFile, messages, false), 3);
    QCOMPARE(QStringList(messages.begin(), messages.end()),
             (QStringList{"before",
                          "You and your spouse can NOT claim the amount at field 30500 at the "
                          "same time.",
                          "Ontario couple text"}));
    QCOMPARE(recorder.callsOf("collectProvincialCoupleMessages"),
             QStringList{"9 collectProvincialCoupleMessages 9"});
}

QV_TEST_MAIN(TestCoupleChecks)
#include "tst_CoupleChecks.moc"
