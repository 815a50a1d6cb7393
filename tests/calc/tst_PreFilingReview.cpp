// The review before filing through the scripted presenter (and once with real dialogs), and
// the Canada Workers Benefit hints.
#include "CheckFixture.h"
#include "ModalDriver.h"
#include "PluginFolder.h"
#include "ScriptedPresenter.h"
#include "TestMain.h"
#include "plugin/TestPluginRecorder.h"

#include "brevant/BrevantForms.h"
#include "calc/CwbTables.h"
#include "marrow/EmploymentSlips.h"
#include "marrow/FederalSchedules.h"
#include "marrow/InvestmentSlips.h"
#include "marrow/TypeCodes.h"

using namespace CheckFixture;

namespace {

// Title that every dialog of the review carries; plainReturnSequence and
// realDialogsUnderModalDriver check it on each message they see.
const char kTitle[] = "Quorvandelle Warning Message";
// Residency line of the first "continue" dialog; the scripted presenter records it with its
// numbered prefix, together with kNonResident as that dialog's lines.
const char kResidency[] =
    "2: Please confirm tax residency of the tax payer. You can use this online filing if you "
    "were, in the tax year, a resident, immigrant, or some type of emigrant of Canada. If you "
    "were a factual resident, please specify it in form T1248 Schedule D and do the online "
    "filing.";
const char kNonResident[] =
    "3: Non-resident, deemed resident return should be prepared by another software.";
// Lines of the access code dialog, expected second on a plain NetFile return and at 700 by 400;
// accessCode shows that a filled code drops this dialog.
const QStringList kAccessCodeLines = {
    "1: NetFile Access Code",
    "2: Your unique Access code can be found on your Notice of Assessment (NOA) for a previous "
    "tax year. This eight-character Access code is made up of numbers and letters.",
    "3: Are you sure you want to file your tax return without entering your Access code? If you "
    "do not enter your Access code, you will not be able to use information from your 2025 tax "
    "return when confirming your identity with the CRA.",
    "4: You can enter NetFile Access Code on page 1 of T1, under tax payer's name."};
// Warning 15, the only "warning" a plain return shows and the last of its three dialogs, ahead of
// any slip or form warnings.
const char kWarning15[] =
    "If you or your spouse receive an RC210 slip with an amount in Box 10, the person, who is "
    "claiming the basic CWB, must report the spouse's Box 10 amount in Schedule 6. if neither "
    "spouse is claiming the basic CWB, they can choose who reports the amounts of Box 10 of "
    "RC210 slip.";
// Text of the "Emigrant Return Note" question, shown second, after residency, once a departure
// date is set; a Yes to it stops the review.
const char kEmigrantText[] =
    "Does the tax payer's tax situation require submission of any of the following forms: T1243, "
    "T1244, and/or T1161? Please select Yes or No. \n\nIf 'Yes' is selected, a paper return must "
    "be filed.";
// Expected as the first dialog when a married person claims field 30500, whether or not a spouse's
// return is in the family and also claims it.
const char kOnce30500[] = "As married or common-law, each child eligible for field 30500 can only "
                          "be claimed by one person.";

// A slip with warnings of its own.
class WarningSlip : public CTaxData_Form
{
public:
    // Typed as an RC62 slip so it can go into either the slip list or the form list; the texts are
    // stored as given, and an empty list adds no warnings.
    explicit WarningSlip(const QStringList &texts)
        : CTaxData_Form(SlipType::RC62, KindSlip), m_texts(texts)
    {
    }
    // Appends the stored texts in their order, so the review shows them one by one in that order
    // and can stop after any of them.
    void collectWarnings(QStringList &messages) override { messages += m_texts; }

private:
    QStringList m_texts;
};

// A single person of 40 with income and the FHSA box ticked: nothing to warn about but the
// residency, the access code and warning 15.
TaxData_T1New *setUpPlain(IndividualTaxData &person)
{
    TaxData_T1New *t1 = setUpPerson(person);
    t1->f15000 = 52000;
    // With true, formOf adds the schedule when the person has none; cwbHints relies on this to put
    // a Schedule 6 on the person.
    formOf<TaxData_Sch15>(person, FormType::SCH15, true)->box68930 = true;
    return t1;
}

// Returns the kind of each shown message in the order shown, such as "continue", "warning" or
// "question", so a test can compare a whole dialog sequence at once.
QStringList kinds(const ScriptedPresenter &presenter)
{
    QStringList out;
    for (const ShownMessage &m : presenter.shown())
        out.append(m.kind);
    return out;
}

} // namespace

class TestPreFilingReview : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void plainReturnSequence();
    void unansweredCitizenship_data();
    void unansweredCitizenship();
    void stopAtEachDialog_data();
    void stopAtEachDialog();
    void emigrantNote_data();
    void emigrantNote();
    void accessCode_data();
    void accessCode();
    void efileEditionDialogs();
    void medicalAndContractWarningsTogether();
    void noT1AfterSlipWarnings();
    void oasPensionWarning_data();
    void oasPensionWarning();
    void accumulatedCapitalLossHint_data();
    void accumulatedCapitalLossHint();
    void rrspLimitWarning_data();
    void rrspLimitWarning();
    void repaymentConfirmation_data();
    void repaymentConfirmation();
    void provincialWarnings();
    void returnFileWarnings_data();
    void returnFileWarnings();
    void cwbLimits_data();
    void cwbLimits();
    void cwbHints_data();
    void cwbHints();
    void realDialogsUnderModalDriver();

private:
    // Plug-in folder made fresh by init for every test, so the plug-in linked in
    // provincialWarnings is gone before the next test runs.
    std::unique_ptr<PluginFolder> m_plugins;
};

void TestPreFilingReview::init()
{
    // Resetting first destroys the old folder before the new one is built; assigning make_unique
    // alone would construct the new folder while the old one still existed.
    m_plugins.reset();
    m_plugins = std::make_unique<PluginFolder>();
}

void TestPreFilingReview::plainReturnSequence()
{
    FamilyTaxData family(0);
    setUpPlain(*family.taxpayer());
    ScriptedPresenter presenter;
    // No answers are queued, so each dialog takes the presenter's default answer; the review going
    // through to true shows that the default continues.
    QVERIFY(family.preCheckReturn(Edition::NetFile));
    const QList<ShownMessage> &shown = presenter.shown();
    QCOMPARE(kinds(presenter), (QStringList{"continue", "continue", "warning"}));
    for (const ShownMessage &m : shown)
        QCOMPARE(m.title, QString(kTitle));
    QCOMPARE(shown[0].lines, (QStringList{kResidency, kNonResident}));
    // The residency dialog keeps the default, invalid QSize, while the access code dialog asks for
    // 700 by 400.
    QCOMPARE(shown[0].size, QSize());
    QCOMPARE(shown[1].lines, kAccessCodeLines);
    QCOMPARE(shown[1].size, QSize(700, 400));
    QCOMPARE(shown[2].text, QString(kWarning15));
}

void TestPreFilingReview::unansweredCitizenship_data()
{
    // Per the row names, -1 is unanswered, 0 is yes and 1 is no for both questions.
    QTest::addColumn<int>("citizen");
    QTest::addColumn<int>("elections");
    QTest::addColumn<bool>("warned");
    QTest::newRow("new return, neither answered") << -1 << -1 << true;
    QTest::newRow("citizen, Elections Canada unanswered") << 0 << -1 << true;
    QTest::newRow("citizen, authorizes") << 0 << 0 << false;
    QTest::newRow("citizen, does not authorize") << 0 << 1 << false;
    // The second question is asked only of a citizen.
    QTest::newRow("not a citizen") << 1 << -1 << false;
}

void TestPreFilingReview::unansweredCitizenship()
{
    QFETCH(int, citizen);
    QFETCH(int, elections);
    QFETCH(bool, warned);
    FamilyTaxData family(0);
    TaxData_T1New *t1 = setUpPlain(*family.taxpayer());
    t1->citizen = citizen;
    t1->elecanauth = elections;
    ScriptedPresenter presenter;
    // A warning, not an error: the person goes on through it and the review passes.
    QVERIFY(family.preCheckReturn(Edition::NetFile));
    const QString text = QStringLiteral(
        "Please answer on page 1 of form T1 whether you are a Canadian citizen and, if you are, "
        "whether you authorize the CRA to give your information to Elections Canada. The return "
        "is filed with the questions unanswered otherwise.");
    QStringList texts;
    for (const ShownMessage &m : presenter.shown()) {
        // The kind is checked only when the message is found; rows with warned false never reach
        // this check.
        if (m.text == text)
            QCOMPARE(m.kind, QString("warning"));
        texts.append(m.text);
    }
    QCOMPARE(texts.contains(text), warned);
    // The review reads the answers and leaves them as they were; it fills in neither question.
    QCOMPARE(t1->citizen.value(), citizen);
    QCOMPARE(t1->elecanauth.value(), elections);
}

void TestPreFilingReview::stopAtEachDialog_data()
{
    QTest::addColumn<int>("stopAt");
    QTest::newRow("residency") << 0;
    QTest::newRow("access code") << 1;
    QTest::newRow("warning 15") << 2;
}

void TestPreFilingReview::stopAtEachDialog()
{
    QFETCH(int, stopAt);
    FamilyTaxData family(0);
    setUpPlain(*family.taxpayer());
    ScriptedPresenter presenter;
    // One Yes for each dialog before the one to stop at, then a No there; for example, stopAt 2
    // queues Yes, Yes, No and expects three dialogs shown and false.
    for (int i = 0; i < stopAt; ++i)
        presenter.queueAnswer(QMessageBox::Yes);
    presenter.queueAnswer(QMessageBox::No);
    QVERIFY(!family.preCheckReturn(Edition::NetFile));
    // Exactly stopAt + 1 shown proves nothing is shown after the No.
    QCOMPARE(presenter.shown().size(), stopAt + 1);
}

void TestPreFilingReview::emigrantNote_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("shown");
    // Yes at the note stops after residency and the note, 2 dialogs; No goes on to access code and
    // warning 15, 4 dialogs in all.
    QTest::newRow("Yes stops") << int(QMessageBox::Yes) << false << 2;
    QTest::newRow("No goes on") << int(QMessageBox::No) << true << 4;
}

void TestPreFilingReview::emigrantNote()
{
    QFETCH(int, answer);
    QFETCH(bool, result);
    QFETCH(int, shown);
    FamilyTaxData family(0);
    // A departure date makes the person an emigrant, which puts the note right after residency.
    setUpPlain(*family.taxpayer())->departureDate = QDate(2025, 8, 15);
    ScriptedPresenter presenter;
    // The first queued Yes goes to the residency dialog; the row's answer then goes to the
    // emigrant note.
    presenter.queueAnswer(QMessageBox::Yes);
    presenter.queueAnswer(QMessageBox::StandardButton(answer));
    QCOMPARE(family.preCheckReturn(Edition::NetFile), result);
    QCOMPARE(presenter.shown().size(), shown);
    const ShownMessage &note = presenter.shown()[1];
    QCOMPARE(note.kind, QString("question"));
    QCOMPARE(note.title, QString("Emigrant Return Note"));
    QCOMPARE(note.text, QString(kEmigrantText));
}

void TestPreFilingReview::accessCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("kinds");
    // A code of blanks counts as no code, so the access code dialog still appears; a filled code
    // leaves two dialogs.
    QTest::newRow("blanks only") << "   " << QStringList{"continue", "continue", "warning"};
    QTest::newRow("filled") << "A1B2C3D4" << QStringList{"continue", "warning"};
}

void TestPreFilingReview::accessCode()
{
    QFETCH(QString, code);
    QFETCH(QStringList, kinds);
    FamilyTaxData family(0);
    setUpPlain(*family.taxpayer())->accessCode = code;
    ScriptedPresenter presenter;
    QVERIFY(family.preCheckReturn(Edition::NetFile));
    // The global qualifier is needed because the fetched QStringList named kinds hides the helper
    // function of the same name.
    QCOMPARE(::kinds(presenter), kinds);
}

void TestPreFilingReview::efileEditionDialogs()
{
    FamilyTaxData family(0);
    TaxData_T1New *t1 = setUpPlain(*family.taxpayer());
    t1->email = QStringLiteral("louise@example.invalid");
    t1->question4Answer = 1;
    t1->foreignPropertyAnswer = 0;
    ScriptedPresenter presenter;
    // Runs the person's own review with the EFile edition; the email and the two answers bring in
    // the extra continue dialogs, five in all before warning 15.
    QVERIFY(family.taxpayer()->ReviewBeforeFiling(Edition::EFile));
    const QList<ShownMessage> &shown = presenter.shown();
    QCOMPARE(kinds(presenter),
             (QStringList{"continue", "continue", "continue", "continue", "continue", "warning"}));
    // EFile changes the second line of the residency dialog from the non-resident line to one that
    // allows an emigrant to file online.
    QCOMPARE(shown[0].lines[1], QString("3: For EFile purpose, emigrant of Canda in the tax year "
                                        "would be allowed for online filing."));
    QCOMPARE(shown[1].lines[1], QString("3: Please make sure that tax payer's new address, and/or "
                                        "direct deposit information are updated in form T183 and "
                                        "T1DD."));
    QCOMPARE(shown[2].lines.first(), QString("1: Quorvandelle Warning Message"));
    QCOMPARE(shown[2].lines.last(),
             QString("4: Canada direct deposit enrolment form "
                     "<https://www.tax-authority.invalid/direct-deposit-enrolment>"));
    QCOMPARE(shown[2].size, QSize(700, 400));
    // The fourth dialog has four lines ending with the T1135 pointer and is larger than the
    // others, 700 by 500.
    QCOMPARE(shown[3].lines.size(), 4);
    QCOMPARE(shown[3].lines[3], QString("4: For more information, see Form T1135."));
    QCOMPARE(shown[3].size, QSize(700, 500));
    QVERIFY(shown[4].lines[1].startsWith("2: By providing your client's email address"));
    QCOMPARE(shown[4].link, QString("https://www.tax-authority.invalid/register-account"));
    // Only the first 30 characters are compared, as the rest of that line continues after the
    // account registration wording.
    QCOMPARE(shown[4].lines[2].left(30), QString("4: Register for a CRA account "));
    QCOMPARE(shown[4].size, QSize(600, 400));
}

void TestPreFilingReview::medicalAndContractWarningsTogether()
{
    FamilyTaxData family(0);
    IndividualTaxData &person = *family.taxpayer();
    setUpPlain(person);
    // A T4 with box 85 and a T4A with box 135 each add a medical expense confirmation; the T1204
    // slip adds its contract question with no amounts filled in.
    dynamic_cast<TaxData_Slip_T4 *>(person.addSlip(SlipType::T4, 0, 0)->data)->box85 = 120;
    dynamic_cast<TaxData_Slip_T4A *>(person.addSlip(SlipType::T4A, 0, 0)->data)->box135 = 80;
    person.addSlip(SlipType::T1204, 0, 0);
    ScriptedPresenter presenter;
    QVERIFY(family.preCheckReturn(Edition::NetFile));
    const QStringList texts = presenter.shownTexts();
    // Only the last four texts are compared: slip warnings come after warning 15, in the order T4,
    // T4A, T1204.
    QCOMPARE(texts.mid(texts.size() - 4),
             (QStringList{kWarning15,
                          "Please confirm that medical expense is claimed for box 85 of T4 slip.",
                          "Please confirm that medical expense is claimed for box 135 of T4A slip.",
                          "Can you confirm that T2125 is completed properly to report government "
                          "contract income from T1204 tax slip?"}));
}

void TestPreFilingReview::oasPensionWarning_data()
{
    QTest::addColumn<int>("bornIn");
    QTest::addColumn<double>("oasPension");
    QTest::addColumn<bool>("warned");
    // Birth years are chosen so that the row names give the age in the tax year; 64 is never
    // asked, and 65 is asked only without a pension.
    QTest::newRow("65 with a T4A(OAS) slip") << 1960 << 8800.0 << false;
    QTest::newRow("65 without one") << 1960 << 0.0 << true;
    QTest::newRow("64 without one") << 1961 << 0.0 << false;
}

// A person of 65 or more is asked to confirm that no OAS pension was received only when the
// return holds none: the pension of the T4A(OAS) slips (line 11300) counts.
void TestPreFilingReview::oasPensionWarning()
{
    QFETCH(int, bornIn);
    QFETCH(double, oasPension);
    QFETCH(bool, warned);
    FamilyTaxData family(0);
    IndividualTaxData &person = *family.taxpayer();
    TaxData_T1New *t1 = setUpPlain(person);
    t1->birthDate = QDate(bornIn, 6, 1);
    if (oasPension > 0) {
        // The pension amount goes in both boxes of the T4A(OAS) slip.
        auto *oas = dynamic_cast<CSlipData_T4AOAS *>(person.addSlip(SlipType::T4AOAS, 0, 0)->data);
        oas->box18 = oasPension;
        oas->box19 = oasPension;
    }
    family.Recalculate(0, nullptr);
    ScriptedPresenter presenter;
    QVERIFY(family.preCheckReturn(Edition::NetFile));
    QCOMPARE(presenter.shownTexts().contains(
                 "Please confirm that you did not receive the old age security (OAS) pension."),
             warned);
}

void TestPreFilingReview::accumulatedCapitalLossHint_data()
{
    QTest::addColumn<double>("earlierYears"); // the T936's amount at the end of 2024
    QTest::addColumn<double>("line25300");
    QTest::addColumn<bool>("hinted");
    // A T3 of box 21 3,000 and box 30 1,000 in each row: this year's slips are no amount of
    // earlier years.
    QTest::newRow("this year's T3 alone") << 0.0 << 0.0 << false;
    QTest::newRow("an amount of earlier years, line 25300 empty") << 5000.0 << 0.0 << true;
    QTest::newRow("an amount of earlier years, line 25300 claimed") << 5000.0 << 1000.0 << false;
}

// The hint that line 25300 may be claimed rests on what the T936 carries from earlier years,
// never on this year's slips.
void TestPreFilingReview::accumulatedCapitalLossHint()
{
    QFETCH(double, earlierYears);
    QFETCH(double, line25300);
    QFETCH(bool, hinted);
    FamilyTaxData family(0);
    IndividualTaxData &person = *family.taxpayer();
    TaxData_T1New *t1 = setUpPlain(person);
    auto *t3 = dynamic_cast<TaxData_Slip_T3 *>(person.addSlip(SlipType::T3, 0, 0)->data);
    QVERIFY(t3);
    t3->box21 = 3000;
    t3->box30 = 1000;
    formOf<TaxData_T936New>(person, FormType::T936, true)->priorYearsLoss = earlierYears;
    t1->f25300 = line25300;
    family.Recalculate(0, nullptr);
    ScriptedPresenter presenter;
    QVERIFY(family.preCheckReturn(Edition::NetFile));
    QCOMPARE(presenter.shownTexts().contains(
                 "You might be able to claim capital loss at line 25300 on page 3 of T1, since "
                 "you have accumulated capital loss in form T936, and you have capital gain in "
                 "this year."),
             hinted);
}

void TestPreFilingReview::rrspLimitWarning_data()
{
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("contributions");
    QTest::addColumn<QString>("warning");
    // %1 takes the contributions with thousands separators and two decimals; 5000 becomes
    // "5,000.00" and 1234.56 becomes "1,234.56".
    const QString notDeducted =
        "None of your RRSP contributions ($%1) can be deducted this year because your RRSP "
        "deduction limit for 2025 is 0. If your latest notice of assessment shows a deduction "
        "limit, enter it on Schedule 7. If you have no limit left, the contributions are carried "
        "forward on Schedule 7 and you can deduct them in a later year.";
    QTest::newRow("limit 0") << 0.0 << 5000.0 << notDeducted.arg("5,000.00");
    QTest::newRow("limit 0, cents") << 0.0 << 1234.56 << notDeducted.arg("1,234.56");
    // A limit that covers part of them: the rest is carried forward without a warning.
    QTest::newRow("limit 3,000") << 3000.0 << 5000.0 << QString();
    // No contributions means nothing is lost, so a zero limit alone gives no warning.
    QTest::newRow("limit 0 and no contributions") << 0.0 << 0.0 << QString();
}

// RRSP contributions with no deduction limit give nothing this year: a warning before filing
// (not an error) says so, and what to do.
void TestPreFilingReview::rrspLimitWarning()
{
    QFETCH(double, limit);
    QFETCH(double, contributions);
    QFETCH(QString, warning);
    FamilyTaxData family(0);
    IndividualTaxData &person = *family.taxpayer();
    setUpPlain(person);
    auto *sch7 = formOf<TaxData_Sch7>(person, FormType::SCH7, true);
    sch7->rrspDeductionLimit = limit;
    sch7->contribMarToDec = contributions;
    // Recalculate fills the schedule's computed lines from the limit and contributions before the
    // review reads them.
    family.Recalculate(0, nullptr);
    ScriptedPresenter presenter;
    QVERIFY(family.preCheckReturn(Edition::NetFile));
    QStringList shown;
    for (const QString &text : presenter.shownTexts()) {
        // Only texts that mention the deduction limit are kept, so other warnings on the return do
        // not affect the comparison.
        if (text.contains("deduction limit"))
            shown.append(text);
    }
    // At most one such text is expected: the filled-in warning, or none when the row expects no
    // warning.
    QCOMPARE(shown, warning.isEmpty() ? QStringList() : QStringList{warning});
    // A warning the person may go on from, under the review's title.
    for (const ShownMessage &m : presenter.shown()) {
        // For the message that carries the RRSP warning, the kind must be "warning" under the
        // review's usual title.
        if (m.text == warning) {
            QCOMPARE(m.kind, QString("warning"));
            QCOMPARE(m.title, QString(kTitle));
        }
    }
}

void TestPreFilingReview::repaymentConfirmation_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<bool>("asked");
    // Contributions deducted within the limit designate no repayment: the review still asks.
    QTest::newRow("contributions deducted") << QByteArray("contribMarToDec") << true;
    QTest::newRow("HBP repayment designated") << QByteArray("hbpRepayment") << false;
    QTest::newRow("LLP repayment designated") << QByteArray("llpRepayment") << false;
    // Contributions kept for a later year designate nothing either.
    QTest::newRow("contributions kept") << QByteArray("24620") << true;
}

// The review asks the person to confirm that no Home Buyers' or Lifelong Learning Plan
// repayment is due while Schedule 7 designates none, whatever else the schedule holds.
void TestPreFilingReview::repaymentConfirmation()
{
    QFETCH(QByteArray, typed);
    QFETCH(bool, asked);
    FamilyTaxData family(0);
    IndividualTaxData &person = *family.taxpayer();
    setUpPlain(person);
    auto *sch7 = formOf<TaxData_Sch7>(person, FormType::SCH7, true);
    // A limit of 10,000 covers the 3,000 of contributions, so the RRSP limit warning does not
    // appear and only the field named in the row changes the outcome.
    sch7->rrspDeductionLimit = 10000;
    sch7->contribMarToDec = 3000;
    // findField looks the field up by the row's name; the cast fails for a field that is not a
    // float, and QVERIFY stops the row then.
    auto *amount = dynamic_cast<CFloatField *>(sch7->findField(typed));
    QVERIFY(amount);
    *amount = 1000;
    family.Recalculate(0, nullptr);
    ScriptedPresenter presenter;
    QVERIFY(family.preCheckReturn(Edition::NetFile));
    const QString question = "Please confirm that there is no requirement for HBP or LLP "
                             "repayment. If you withdrew RRSP for HBP or LLP in prior year, you "
                             "need to check and verify.";
    QCOMPARE(presenter.shownTexts().contains(question), asked);
}

void TestPreFilingReview::noT1AfterSlipWarnings()
{
    FamilyTaxData family(0);
    IndividualTaxData &person = *family.taxpayer();
    // This person has no T1 at all; the slip with two warnings is its only entry.
    addEntry(person.m_slipList, person, SlipType::RC62,
             new WarningSlip({"slip warning 1", "slip warning 2"}));
    ScriptedPresenter presenter;
    // Both slip warnings are shown and taken, yet the review still returns false because the
    // person has no T1.
    QVERIFY(!person.ReviewBeforeFiling(Edition::NetFile));
    QCOMPARE(presenter.shownTexts(), (QStringList{"slip warning 1", "slip warning 2"}));
    // A stop at a slip warning ends there.
    presenter.clear();
    // A No at the first slip warning ends the review before the second is shown.
    presenter.queueAnswer(QMessageBox::No);
    QVERIFY(!person.ReviewBeforeFiling(Edition::NetFile));
    QCOMPARE(presenter.shownTexts(), QStringList{"slip warning 1"});
}

void TestPreFilingReview::provincialWarnings()
{
    TestPluginRecorder recorder;
    // The recorder gives the plug-in for province 9 one warning, which the review shows last.
    recorder.scripts[9].warnings = QStringList{"Ontario warning"};
    QVERIFY(m_plugins->linkTestPlugin(9, &recorder));
    FamilyTaxData family(0);
    IndividualTaxData &person = *family.taxpayer();
    setUpPlain(person);
    // A form in the form list contributes its own warning, shown after warning 15.
    addEntry(person.m_formList, person, FormType::T2209, new WarningSlip({"form warning"}));
    // An empty Schedule 7 designates no repayment, so the HBP or LLP question is asked;
    // repaymentConfirmation covers the cases where it is not.
    formOf<TaxData_Sch7>(person, FormType::SCH7, true);
    ScriptedPresenter presenter;
    QVERIFY(family.preCheckReturn(Edition::NetFile));
    const QStringList texts = presenter.shownTexts();
    // mid(2) skips the residency and access code dialogs; the order is warning 15, form warnings,
    // the repayment question, then the plug-in's warning.
    QCOMPARE(texts.mid(2),
             (QStringList{kWarning15, "form warning",
                          "Please confirm that there is no requirement for HBP or LLP repayment. "
                          "If you withdrew RRSP for HBP or LLP in prior year, you need to check "
                          "and verify.",
                          "Ontario warning"}));
    // Stopping at the plug-in's warning stops the review.
    presenter.clear();
    // Five Yes answers take the review past residency, access code, warning 15, the form warning
    // and the repayment question; the No then lands on the plug-in's warning.
    for (int i = 0; i < 5; ++i)
        presenter.queueAnswer(QMessageBox::Yes);
    presenter.queueAnswer(QMessageBox::No);
    QVERIFY(!family.preCheckReturn(Edition::NetFile));
    QCOMPARE(presenter.shownTexts().last(), QString("Ontario warning"));
}

void TestPreFilingReview::returnFileWarnings_data()
{
    QTest::addColumn<bool>("coupled");
    QTest::addColumn<int>("maritalStatus");
    QTest::addColumn<double>("own30500");
    QTest::addColumn<double>("spouse30500");
    QTest::addColumn<bool>("infirmChild");
    QTest::addColumn<QString>("expected");
    // A couple both claiming field 30500 gets the one-claimant warning, while one claimant alone
    // gets nothing.
    QTest::newRow("coupled, both claim") << true << 0 << 100.0 << 100.0 << false << kOnce30500;
    QTest::newRow("coupled, one claims") << true << 0 << 100.0 << 0.0 << false << "";
    // Marital status 0 with no spouse's return still gets the warning once field 30500 is claimed.
    QTest::newRow("married alone, claims") << false << 0 << 100.0 << 0.0 << false << kOnce30500;
    // Status 5 with an infirm child under 18 and nothing at field 30500 gets the caregiver hint; a
    // claim there removes it.
    QTest::newRow("single, infirm child, no claim")
        << false << 5 << 0.0 << 0.0 << true
        << "You may be eligible to claim Canada caregiver amount for infirm children under age 18 "
           "at field 30500.";
    QTest::newRow("single, infirm child, claims") << false << 5 << 100.0 << 0.0 << true << "";
}

void TestPreFilingReview::returnFileWarnings()
{
    QFETCH(bool, coupled);
    QFETCH(int, maritalStatus);
    QFETCH(double, own30500);
    QFETCH(double, spouse30500);
    QFETCH(bool, infirmChild);
    QFETCH(QString, expected);
    FamilyTaxData family(0);
    TaxData_T1New *t1 = setUpPlain(*family.taxpayer());
    t1->maritalStatus = maritalStatus;
    t1->f30500 = own30500;
    formOf<TaxData_Sch2>(*family.taxpayer(), FormType::SCH2, true);
    // A Schedule 2 and a Schedule 5 with spouseClaim set are added in every row, so the rows
    // differ only in the columns.
    formOf<TaxData_Sch5>(*family.taxpayer(), FormType::SCH5, true)->spouseClaim = 1;
    if (coupled)
        setUpPlain(*family.spouse())->f30500 = spouse30500;
    if (infirmChild) {
        // One dependant, recorded as infirm with relationship 1 and a birth date that keeps them
        // under 18, which brings the caregiver hint in the last two rows.
        family.dependants().AllocData(1);
        DependantRecord &child = family.dependants().record(0);
        child.birthDate = QDate(2015, 2, 2);
        child.relationship = 1;
        child.infirm = 1;
    }
    ScriptedPresenter presenter;
    // One No stops at the first dialog, so exactly one is shown: the return file's warning when
    // the row expects one, else the residency "continue" dialog.
    presenter.queueAnswer(QMessageBox::No);
    // The first dialog is the return file's warning when there is one, else the residency.
    QVERIFY(!family.preCheckReturn(Edition::NetFile));
    QCOMPARE(presenter.shown().size(), 1);
    QCOMPARE(presenter.shown()[0].kind, QString(expected.isEmpty() ? "continue" : "warning"));
    if (!expected.isEmpty())
        QCOMPARE(presenter.shown()[0].text, expected);
}

void TestPreFilingReview::cwbLimits_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<bool>("spouse");
    QTest::addColumn<bool>("children");
    QTest::addColumn<bool>("disability");
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("minimum");
    // In Quebec, each mix of spouse and children has its own limit, with a 2,400 minimum except
    // the spouse-with-disability row's 3,600.
    QTest::newRow("Quebec, spouse and children")
        << 11 << true << true << false << 23718.79 << 2400.0;
    QTest::newRow("Quebec, spouse") << 11 << true << false << true << 31434.05 << 3600.0;
    QTest::newRow("Quebec, children") << 11 << false << true << false << 16974.03 << 2400.0;
    QTest::newRow("Quebec, alone") << 11 << false << false << false << 20332.99 << 2400.0;
    // Elsewhere a disability adds 4,800 to the limit (Alberta single 32,317 becomes 37,117) and
    // lowers the minimum, 2,760 to 910 in Alberta and 3,000 to 1,150 in Ontario.
    QTest::newRow("Alberta, family, disability") << 1 << true << false << true << 47720.0 << 910.0;
    // Children without a spouse take the family limit, as the Alberta and Ontario family rows
    // show.
    QTest::newRow("Alberta, family") << 1 << false << true << false << 42920.0 << 2760.0;
    QTest::newRow("Alberta, single, disability") << 1 << false << false << true << 37117.0 << 910.0;
    QTest::newRow("Alberta, single") << 1 << false << false << false << 32317.0 << 2760.0;
    // Nunavut adds 6,667 for a disability, 57,550 becoming 64,217, and its minimum falls from
    // 6,000 to 4,800.
    QTest::newRow("Nunavut, disability") << 8 << false << false << true << 64217.0 << 4800.0;
    QTest::newRow("Nunavut") << 8 << true << true << false << 57550.0 << 6000.0;
    QTest::newRow("Ontario, family, disability") << 9 << true << false << true << 46997.0 << 1150.0;
    QTest::newRow("Ontario, family") << 9 << false << true << false << 42197.0 << 3000.0;
    QTest::newRow("Ontario, single, disability")
        << 9 << false << false << true << 37044.0 << 1150.0;
    QTest::newRow("Ontario, single") << 9 << false << false << false << 32244.0 << 3000.0;
}

void TestPreFilingReview::cwbLimits()
{
    QFETCH(int, province);
    QFETCH(bool, spouse);
    QFETCH(bool, children);
    QFETCH(bool, disability);
    QFETCH(double, limit);
    QFETCH(double, minimum);
    // cwbLimitFor looks only at the tables, not at any return, so the limit and minimum follow
    // from its four arguments alone.
    const CwbLimit cwb = cwbLimitFor(province, spouse, children, disability);
    QCOMPARE(cwb.limit, limit);
    QCOMPARE(cwb.minimum, minimum);
}

void TestPreFilingReview::cwbHints_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("maritalStatus");
    QTest::addColumn<bool>("disability");
    QTest::addColumn<double>("working");
    QTest::addColumn<double>("netIncome");
    QTest::addColumn<bool>("qualifies");
    QTest::addColumn<bool>("suggest");

    // Ontario single: L 32244, M 3000; threshold row columns 4 and 6: 3000 and 16667.
    QTest::newRow("single at both limits")
        << 9 << 40 << 5 << false << 3000.009 << 16667.0 << true << true;
    QTest::newRow("single below the minimum")
        << 9 << 40 << 5 << false << 3000.008 << 16667.0 << false << true;
    QTest::newRow("single above the hint's limit")
        << 9 << 40 << 5 << false << 3000.009 << 16667.01 << true << false;
    QTest::newRow("single 0.01 inside the test's limit")
        << 9 << 40 << 5 << false << 5000.0 << 32243.99 << true << false;
    QTest::newRow("single past the test's limit")
        << 9 << 40 << 5 << false << 5000.0 << 32243.992 << false << false;
    // Age 18 neither qualifies nor is hinted; age 19 does both.
    QTest::newRow("age 18") << 9 << 18 << 5 << false << 5000.0 << 10000.0 << false << false;
    QTest::newRow("age 19") << 9 << 19 << 5 << false << 5000.0 << 10000.0 << true << true;
    // Widowed: the family column (7: 25700) and no working-income minimum for the hint.
    QTest::newRow("widowed at the family limit")
        << 9 << 50 << 2 << false << 0.0 << 25700.0 << false << true;
    QTest::newRow("widowed past the family limit")
        << 9 << 50 << 2 << false << 0.0 << 25700.01 << false << false;
    // Disability: Ontario single 37044 and 1150; row columns 0 and 2: 1150 and 19750.
    QTest::newRow("single with disability")
        << 9 << 40 << 5 << true << 1150.009 << 19750.0 << true << true;
    // Quebec alone: L 20332.99, M 2400; the hint takes Quebec's threshold row (3000, 16667).
    QTest::newRow("Quebec at the minimum")
        << 11 << 40 << 5 << false << 2400.009 << 20332.981 << true << false;
    QTest::newRow("Quebec below the minimum")
        << 11 << 40 << 5 << false << 2400.0 << 10000.0 << false << false;
    // Nunavut (8): L 57550, M 6000; row columns 4 and 6: 6000 and 34500.
    QTest::newRow("Nunavut at both limits")
        << 8 << 40 << 5 << false << 6000.009 << 34500.0 << true << true;
    QTest::newRow("Nunavut below the minimum")
        << 8 << 40 << 5 << false << 5999.99 << 34500.0 << false << false;
}

void TestPreFilingReview::cwbHints()
{
    QFETCH(int, province);
    QFETCH(int, age);
    QFETCH(int, maritalStatus);
    QFETCH(bool, disability);
    QFETCH(double, working);
    QFETCH(double, netIncome);
    QFETCH(bool, qualifies);
    QFETCH(bool, suggest);
    FamilyTaxData family(0);
    IndividualTaxData &person = *family.taxpayer();
    TaxData_T1New *t1 = setUpPerson(person, province, maritalStatus);
    // The birth year is chosen so the person is the row's age in the tax year.
    t1->birthDate = QDate(2025 - age, 6, 1);
    t1->disabilityFlag = disability ? 1 : 0;
    t1->f10100 = working;
    t1->f23600 = netIncome;
    // The disability flag on the T1 is what makes the person claim the disability amount, which
    // selects the disability limits.
    QCOMPARE(person.claimsDisabilityAmount(), disability);
    QCOMPARE(person.mayQualifyForCwb(), qualifies);
    QCOMPARE(person.shouldSuggestSchedule6(), suggest);
    // The family's answer matches the person's while no Schedule 6 exists.
    QCOMPARE(family.shouldSuggestSchedule6(), suggest);
    // A Schedule 6 on the person on screen ends the return file's hint.
    formOf<TaxData_Sch6>(person, FormType::SCH6, true);
    QVERIFY(!family.shouldSuggestSchedule6());
}

void TestPreFilingReview::realDialogsUnderModalDriver()
{
    FamilyTaxData family(0);
    setUpPlain(*family.taxpayer());
    // Installing no presenter makes the review show its real dialogs, which the driver answers;
    // the presenter in place before is kept so it can be put back.
    MessagePresenter *before = MessagePresenter::install(nullptr);
    ModalDriver driver;
    // Button presses are used in order, one for each dialog: Continue for residency and for the
    // access code, then Yes for warning 15.
    driver.pressButton("Continue");
    driver.pressButton("Continue");
    driver.pressButton("Yes");
    const bool result = family.preCheckReturn(Edition::NetFile);
    // The presenter is put back before any check, so a failing check, which returns at once, does
    // not leave real dialogs in place for later tests.
    MessagePresenter::install(before);
    QVERIFY(result);
    // No presses left over shows that no more than the expected dialogs appeared.
    QCOMPARE(driver.pendingActions(), 0);
    const QList<ShownMessage> &seen = driver.seen();
    QCOMPARE(seen.size(), 3);
    for (const ShownMessage &m : seen)
        QCOMPARE(m.title, QString(kTitle));
    QVERIFY(seen[0].text.startsWith("Please confirm tax residency of the tax payer."));
    // In the real dialog the access code lines are joined by newlines and carry no numbered
    // prefixes.
    QVERIFY(seen[1].text.startsWith("NetFile Access Code\nYour unique Access code"));
    QCOMPARE(seen[1].size, QSize(700, 400));
    QCOMPARE(seen[2].text, QString(kWarning15));

    // Stop closes the dialog with 0.
    MessagePresenter::install(nullptr);
    // A fresh driver with a single Stop press: the review must end at the first dialog and return
    // false.
    ModalDriver stopper;
    stopper.pressButton("Stop");
    const bool stopped = family.preCheckReturn(Edition::NetFile);
    // Restored before the checks for the same reason as above.
    MessagePresenter::install(before);
    QVERIFY(!stopped);
    QCOMPARE(stopper.seen().size(), 1);
}

QV_TEST_MAIN(TestPreFilingReview)
#include "tst_PreFilingReview.moc"
