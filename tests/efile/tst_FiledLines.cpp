// The filed lines of the review corpus: each return taken through the NETFILE command's gates to
// the return XML, its line records and barcode values adding up, and the lines named returns send.
#include "ReviewCorpusSupport.h"

class TestFiledLines : public ReviewCorpusFixture
{
    Q_OBJECT
private slots:
    void lineRecordsAddUp_data() { corpusRows(); }
    void lineRecordsAddUp();
    void netfileReachesTheReturnXml_data() { corpusRows(); }
    void netfileReachesTheReturnXml();
    void linesSent_data();
    void linesSent();
};

// A retiree of 66 whose U.S. social security benefits of 20,000 stand on line 11500 (a T4A, box
// 16), who types 15% of them, 3,000, as the other additional deductions of line 25600, beside
// 1,000 of non-taxable tuition assistance (T4E box 21).
static std::unique_ptr<FamilyTaxData> ontarioRetireeWithUsSocialSecurity()
{
    auto family = singleAt({"Helen", "Murray", "046454286", QDate(1959, 4, 12)}, kToronto,
                           "helen.murray@example.org");
    CTaxData_Form *t4a = addSlip(*family, SlipType::T4A, "U.S. Social Security Administration");
    amount(t4a, "box16", 20000.00);
    CTaxData_Form *t4e = addSlip(*family, SlipType::T4E, "Service Canada");
    amount(t4e, "box21", 1000.00);
    amount(family->taxpayer()->getForm(FormType::T1, 0, false), "otherAdditionalDeductions",
           3000.00);
    family->Recalculate(-1, nullptr);
    return family;
}

// The XML's line records, and separately the barcode's value map, of each person re-add to the
// totals they state, as the paper return adds its lines; no code is written twice.
void TestFiledLines::lineRecordsAddUp()
{
    QFETCH(Builder, build);
    std::unique_ptr<FamilyTaxData> family = build();
    QVERIFY(family);
    if (QTest::currentTestFailed())
        return;
    QStringList faults;
    for (IndividualTaxData *person : {family->taxpayer(), family->spouse()}) {
        if (person == family->spouse() && !family->isCoupled())
            continue;
        const QString name = textOf(person->getForm(FormType::T1, 0, false), "firstName");
        for (const QString &fault : lineRecordFaults(*person))
            faults.append(name + ": " + fault);
    }
    QCOMPARE(faults.join('\n'), QString());
}

// The NETFILE command for each person of the return in turn, from the editor: past the
// eligibility, validation, multi-year and pre-filing gates to the submission dialog, where the
// user stops; nothing is sent. The XML the command made carries the person and the refund or
// balance worked above.
void TestFiledLines::netfileReachesTheReturnXml()
{
    QFETCH(Builder, build);
    QFETCH(QStringList, lines);
    std::unique_ptr<FamilyTaxData> family = build();
    QVERIFY(family);
    if (QTest::currentTestFailed())
        return;
    family->Recalculate(-1, nullptr);
    // The command would show the validation errors and stop; reviewsClean names them.
    QCOMPARE(reviewTexts(*family).join('\n'), QString());

    MainWindow *window = MainWindow::instance(nullptr);
    window->show();
    window->addReturnPage(nullptr, family.release());
    Form_Return *editor = window->shownEditor();
    QVERIFY(editor);
    FamilyTaxData *open = editor->family();
    const int persons = open->isCoupled() ? 2 : 1;
    for (int person = 0; person < persons; ++person) {
        if (person == 1) {
            auto *choice = editor->findChild<QComboBox *>(QStringLiteral("comboBox"));
            QVERIFY(choice);
            choice->setCurrentIndex(1);
            QCOMPARE(open->getCurrentPersonIndex(), PersonSpouse);
        }
        CTaxData_Form *t1 = open->getForm(FormType::T1, false);
        const QString firstName = textOf(t1, "firstName");
        const QString sin = textOf(t1, "sin");
        m_presenter->clear();
        // No to the question about filing several years' returns.
        m_presenter->queueAnswer(QMessageBox::No);

        QString xml;
        ModalDriver driver;
        driver.setInspector([&](QWidget *modal) {
            if (modal->windowTitle() != kSubmissionTitle)
                return;
            const QFileInfoList copies = QDir(runPath()).entryInfoList({"*_2025.ws"});
            QFile copy(copies.value(0).filePath());
            if (copies.size() == 1 && copy.open(QIODevice::ReadOnly))
                xml = QString::fromUtf8(copy.readAll());
        });
        ModalAction stop;
        stop.button = QStringLiteral("Cancel");
        driver.queue(stop);
        // A dialog the script does not expect is closed, so the test fails instead of waiting.
        QTimer rescue;
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        rescue.start(30000);
        editor->internetFiling();

        QStringList refusals;
        for (const ShownMessage &shown : m_presenter->shown()) {
            if (shown.kind == "information" || shown.kind == "critical")
                refusals.append(shown.text);
        }
        QCOMPARE(refusals.join('\n'), QString());
        QStringList titles;
        for (const ShownMessage &shown : driver.seen())
            titles.append(shown.title);
        QCOMPARE(titles, QStringList{kSubmissionTitle});
        // The command recorded the person before it showed the submission dialog.
        QSqlQuery recorded;
        recorded.prepare("select count(*) from tb_taxpayers where sin = ?");
        recorded.addBindValue(sin);
        QVERIFY(recorded.exec() && recorded.next());
        QCOMPARE(recorded.value(0).toInt(), 1);

        QVERIFY2(xml.contains("<t1:T1Return>"), qPrintable(firstName + ": no return XML"));
        QVERIFY2(xml.contains("<tp:TaxpayerSocialInsuranceNumber>" + sin +
                              "</tp:TaxpayerSocialInsuranceNumber>"),
                 qPrintable(firstName + ": " + sin));
        // The refund (48400) or balance owing (48500) worked for the person, and no other.
        QStringList worked;
        for (const QString &row : lines) {
            const QStringList parts = row.split(' ');
            if (parts.value(0) == firstName &&
                (parts.value(1) == "48400" || parts.value(1) == "48500") &&
                parts.value(2) != "0.00")
                worked.append("<t1:L" + parts.value(1) + '>' + parts.value(2) + "</t1:L" +
                              parts.value(1) + '>');
        }
        QCOMPARE(worked.size(), 1);
        QStringList carried;
        QRegularExpressionMatchIterator it =
            QRegularExpression("<t1:L48[45]00>[^<]*</t1:L48[45]00>").globalMatch(xml);
        while (it.hasNext())
            carried.append(it.next().captured(0));
        QCOMPARE(carried.join(' '), worked.join(' '));
    }
}

// The lines each return is made for, as the return XML sends them, worked from the
// published forms.
void TestFiledLines::linesSent_data()
{
    QTest::addColumn<Builder>("build");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QStringList>("records");

    // T1-M: 3,000 of expenses, at most the 75,000 earned at the new location: 3,000 on line
    // 21900. T777: 2,000 of expenses, at most the employment income: 2,000 on line 22900.
    QTest::newRow("moving and employment expenses")
        << Builder(ontarioEmployeeWhoMoved) << QList<int>{21900, 22900}
        << QStringList{"L21900 3000.00", "L22900 2000.00"};
    // Schedule 9: 500 of donations, below 75% of net income: all allowable (line 34000); credit
    // 200 x 14.5% + 300 x 29% = 116.00 (line 34900). No gift of capital property (33900) nor of
    // depreciable property (33700).
    QTest::newRow("donation") << Builder(ontarioEmployeeWithDonation)
                              << QList<int>{33700, 33900, 34000, 34900}
                              << QStringList{"L34000 500.00", "L34900 116.00"};
    // T1212: line 2 (65210) 4,000; closing balance line 1 minus line 2 = 10,000 - 4,000 = 6,000
    // (65220). The T1's own minimum-tax support 67910 (no T691) holds nothing and, like any nil
    // line, is not filed.
    QTest::newRow("deferred security options benefits")
        << Builder(ontarioEmployeeWithDeferredBenefits) << QList<int>{65200, 65210, 65220, 67910}
        << QStringList{"L65210 4000.00", "L65220 6000.00"};
    // T776: gross rents 12,000 plus other related income 1,000 is the gross rental income of
    // line 8299, 13,000 (line 12599); less 3,000 of expenses, net rental income 10,000 (line
    // 9946, line 12600).
    QTest::newRow("rental with other related income")
        << Builder(ontarioEmployeeWithRentalAndOtherIncome) << QList<int>{12599, 12600}
        << QStringList{"L12599 13000.00", "L12600 10000.00"};
    // An employee with no investment forms: none of the T1's supporting amounts is filed.
    QTest::newRow("no supporting amounts")
        << Builder(ontarioEmployeeWithDonation)
        << QList<int>{67650, 67820, 67830, 67840, 67860, 67910, 68080, 68100, 68110}
        << QStringList{};
    // T3 box 21 1,000, box 30 400: T936 Chart A line 15 (68140) is box 21, 1,000; line 17
    // (68150) and Schedule 3 line 17600 are box 21 less box 30, 600; the T936 line the person
    // types (68080 150) as typed, the nil ones (68100, 68110) not filed.
    QTest::newRow("trust gains and investment loss lines")
        << Builder(ontarioEmployeeWithTrustGains)
        << QList<int>{17600, 68080, 68100, 68110, 68140, 68150}
        << QStringList{"L17600 600.00", "L68080 150.00", "L68140 1000.00", "L68150 600.00"};
    // T3 box 21 3,000, box 30 1,000 (Schedule 3 chart of the slips: box 30 on line 10700, box
    // 21 less box 30 on line 17600): 10700 1,000.00, 17600 2,000.00, 19700 3,000.00; taxable
    // gains 3,000 x 50% = 1,500.00 (19900, 12700).
    QTest::newRow("trust gains eligible for the deduction")
        << Builder(ontarioEmployeeWithEligibleTrustGains)
        << QList<int>{10700, 11000, 12700, 17600, 19700, 19900}
        << QStringList{"L10700 1000.00", "L12700 1500.00", "L17600 2000.00", "L19700 3000.00",
                       "L19900 1500.00"};
    // Two share rows (section 3 of Schedule 3): proceeds 6,000 + 2,500 = 8,500 (13199); gains
    // (6,000 - 4,000) + (2,500 - 1,000) = 2,000 + 1,500 = 3,500 (13200); the schedule's total
    // 19700 = 3,500, which re-adds from 13200; taxable gains 3,500 x 50% = 1,750.00 (19900,
    // 12700). Nothing typed beside the table: no line 13100 of the 2018 form.
    QTest::newRow("two share rows on their section's lines")
        << Builder(ontarioEmployeeWithTwoShareRows)
        << QList<int>{12700, 13100, 13199, 13200, 19700, 19900}
        << QStringList{"L12700 1750.00", "L13199 8500.00", "L13200 3500.00", "L19700 3500.00",
                       "L19900 1750.00"};
    // Line 25600 is one line: the tuition assistance 1,000 and the typed 3,000 together,
    // 4,000.00, sent once, the typed amount on no line of its own; 26000 = 20,000 - 4,000 =
    // 16,000.00, re-added from the lines sent.
    QTest::newRow("line 25600 sent once")
        << Builder(ontarioRetireeWithUsSocialSecurity) << QList<int>{11500, 25600, 26000}
        << QStringList{"L11500 20000.00", "L25600 4000.00", "L26000 16000.00"};
    // T4 box 52 4,000: the pension adjustment (line 20600); box 87 1,000: the exempt income of
    // emergency services volunteers (line 10105). Neither is income.
    QTest::newRow("pension adjustment and volunteers' exempt income")
        << Builder(ontarioEmployeeWithPensionAdjustment) << QList<int>{10100, 10105, 15000, 20600}
        << QStringList{"L10100 60200.00", "L10105 1000.00", "L15000 60200.00", "L20600 4000.00"};

    // Maya's T4 of 60,200 alone, as the first corpus row without the donation: net and taxable
    // income 60,200 - 567.00 (22215) = 59,633.00; federal credits 21,393.93 x 14.5% = 3,102.12,
    // tax 8,319.38 + (59,633 - 57,375) x 20.5% = 8,782.27, 42000 = 5,680.15; Ontario 3,288.09 -
    // 835.32 = 2,452.77 with the 600 health premium: 42800 = 3,052.77; 43500 = 8,732.92; tax
    // deducted 9,000: refund 267.08. Each row below adds one amount to it.
    //
    // T4 box 42 1,000, inside box 14: line 10120 1,000 beside line 10100, which stays 60,200, as
    // does 15000 ("Do not add it again"); the refund stays 267.08.
    QTest::newRow("commissions beside line 10100")
        << Builder(employeeWithCommissions) << QList<int>{10100, 10120, 15000, 48400}
        << QStringList{"L10100 60200.00", "L10120 1000.00", "L15000 60200.00", "L48400 267.08"};
    // T4 box 43 1,000: line 24400 1,000 after net income 59,633.00; taxable income 58,633.00.
    // Federal tax 8,319.38 + (58,633 - 57,375) x 20.5% = 8,319.38 + 257.89 = 8,577.27, 42000 =
    // 8,577.27 - 3,102.12 = 5,475.15 (the credits read net income, unchanged). Ontario
    // 2,670.74 + (58,633 - 52,886) x 9.15% = 2,670.74 + 525.85 = 3,196.59, less 835.32 =
    // 2,361.27, premium 600: 42800 = 2,961.27. 43500 = 8,436.42: refund 9,000 - 8,436.42 =
    // 563.58.
    QTest::newRow("forces and police deduction")
        << Builder(employeeWithForcesDeduction)
        << QList<int>{23600, 24400, 26000, 42000, 42800, 48400}
        << QStringList{"L23600 59633.00", "L24400 1000.00", "L26000 58633.00",
                       "L42000 5475.15",  "L42800 2961.27", "L48400 563.58"};
    // T4A box 201 1,000: line 23210 1,000; net and taxable income 59,633 - 1,000 = 58,633.00,
    // so the tax of the row above: refund 563.58 (net income moves none of the credits: the
    // basic personal amount, the Ontario reduction and LIFT stay as they were).
    QTest::newRow("COVID-19 benefits repaid")
        << Builder(employeeWithCovidRepayment) << QList<int>{15000, 23210, 23600, 26000, 48400}
        << QStringList{"L15000 60200.00", "L23210 1000.00", "L23600 58633.00", "L26000 58633.00",
                       "L48400 563.58"};
    // T4A box 210 1,000: line 10400 1,000 (the Canada employment amount stays 1,471); total
    // income 61,200.00, net and taxable income 60,633.00. Federal tax 8,319.38 + (60,633 -
    // 57,375) x 20.5% = 8,319.38 + 667.89 = 8,987.27, 42000 = 5,885.15; Ontario 2,670.74 +
    // (60,633 - 52,886) x 9.15% = 2,670.74 + 708.85 = 3,379.59, less 835.32 = 2,544.27,
    // premium 600: 42800 = 3,144.27. 43500 = 9,029.42: balance owing 29.42.
    QTest::newRow("postdoctoral fellowship")
        << Builder(employeeWithPostdoctoralFellowship)
        << QList<int>{10400, 15000, 23600, 42000, 42800, 48500}
        << QStringList{"L10400 1000.00", "L15000 61200.00", "L23600 60633.00",
                       "L42000 5885.15", "L42800 3144.27",  "L48500 29.42"};
    // RC62 box 10 1,000 of a person without a spouse: line 11700 1,000, total income 61,200,
    // net and taxable income 60,633: the tax of the row above, balance owing 29.42.
    QTest::newRow("universal child care benefit")
        << Builder(employeeWithChildCareBenefit) << QList<int>{11700, 15000, 23600, 48500}
        << QStringList{"L11700 1000.00", "L15000 61200.00", "L23600 60633.00", "L48500 29.42"};
    // T3 box 37 1,000, a capital loss on Schedule 3 line 17600 (box 21 and box 30 nil): 17600
    // -1,000, 19700 -1,000, a net capital loss of the year, so no taxable gain on line 12700;
    // the refund stays 267.08.
    QTest::newRow("insurance segregated fund capital losses")
        << Builder(employeeWithSegregatedFundLoss) << QList<int>{17600, 19700, 48400}
        << QStringList{"L17600 -1000.00", "L19700 -1000.00", "L48400 267.08"};
    // T3 box 38 1,000: line 45600 1,000, no income; 48200 = 9,000 + 1,000 = 10,000.00, refund
    // 10,000 - 8,732.92 = 1,267.08.
    QTest::newRow("trust tax credit")
        << Builder(employeeWithTrustTaxCredit) << QList<int>{43700, 45600, 48200, 48400}
        << QStringList{"L43700 9000.00", "L45600 1000.00", "L48200 10000.00", "L48400 1267.08"};
    // RC268: 1,000 of contributions, within the RRSP deduction limit of 10,000 ("The amount you
    // can deduct cannot be more than ... your registered retirement savings plan (RRSP)
    // deduction room"): line 20700 1,000; net and taxable income 58,633.00, the tax of the
    // forces row: refund 563.58.
    QTest::newRow("United States retirement plan of a commuter")
        << Builder(commuterWithUnitedStatesPlan) << QList<int>{20700, 23600, 26000, 48400}
        << QStringList{"L20700 1000.00", "L23600 58633.00", "L26000 58633.00", "L48400 563.58"};
    // 1,000 of federal tuition carried forward, claimed whole (Schedule 11, line 32300): credit
    // amounts 21,393.93 + 1,000 = 22,393.93, at 14.5% = 3,247.12; 42000 = 8,782.27 - 3,247.12 =
    // 5,535.15; Ontario has no tuition credit: 42800 3,052.77; 43500 = 8,587.92: refund 412.08.
    QTest::newRow("federal tuition carried forward")
        << Builder(employeeWithTuitionCarriedForward) << QList<int>{32300, 42000, 42800, 48400}
        << QStringList{"L32300 1000.00", "L42000 5535.15", "L42800 3052.77", "L48400 412.08"};
    // Schedule 7: Part A 5,000 of contributions (no unused ones); Part B 1,000 designated as an
    // HBP repayment (line 24600) and 500 as an LLP repayment (line 24620), 1,500 in all;
    // available to deduct 5,000 - 1,500 = 3,500, within the limit of 10,000, less the 1,500 kept
    // for a later year (on no line): line 20800 2,000; no transfers, no line 24640. Net and
    // taxable income 60,200 - 567.00 - 2,000 = 57,633.00. Federal tax 8,319.38 + (57,633 -
    // 57,375) x 20.5% = 8,319.38 + 52.89 = 8,372.27, 42000 = 8,372.27 - 3,102.12 = 5,270.15
    // (the credits of Maya's row above, which net income does not move); Ontario 2,670.74 +
    // (57,633 - 52,886) x 9.15% = 2,670.74 + 434.35 = 3,105.09, less 835.32 = 2,269.77, no
    // surtax, reduction or LIFT credit, as in that row; premium 600: 42800 = 2,869.77. 43500 =
    // 8,139.92: refund 9,000 - 8,139.92 = 860.08.
    QTest::newRow("RRSP contributions designated as plan repayments")
        << Builder(employeeWithRrspRepayments)
        << QList<int>{20800, 23600, 24600, 24620, 24640, 42000, 42800, 48400}
        << QStringList{"L20800 2000.00", "L23600 57633.00", "L24600 1000.00", "L24620 500.00",
                       "L42000 5270.15", "L42800 2869.77",  "L48400 860.08"};
}

void TestFiledLines::linesSent()
{
    QFETCH(Builder, build);
    QFETCH(QList<int>, codes);
    QFETCH(QStringList, records);
    std::unique_ptr<FamilyTaxData> family = build();
    QVERIFY(family);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(recordsFor(*family->taxpayer(), codes).join(", "), records.join(", "));
    QCOMPARE(lineRecordFaults(*family->taxpayer()).join('\n'), QString());
}

QV_TEST_MAIN(TestFiledLines)
#include "tst_FiledLines.moc"
