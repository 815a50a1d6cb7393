// The real print engine on a saved coupled return: the PDF's pages, titles and field lines as
// pdfinfo and pdftotext read them. One process, one virtual machine for every job.
#include "CalcFixture.h"
#include "FileModes.h"
#include "LinkedReturn.h"
#include "ReturnFixture.h"
#include "TestEnvironment.h"
#include "TestMain.h"
#include "WholeReturns.h"
#include "app/TabWndApp.h"
#include "marrow/CTaxData_Form.h"
#include "marrow/DependantInfoStruct.h"
#include "marrow/EmploymentSlips.h"
#include "marrow/FieldDescriptions.h"
#include "marrow/FormTables.h"
#include "marrow/TaxData_T1New.h"
#include "marrow/TypeCodes.h"
#include "model/FamilyTaxData.h"
#include "model/IndividualTaxData.h"
#include "model/ReturnFile.h"
#include "ordane/CField.h"
#include "ordane/CFloatField.h"
#include "ordane/CTableField.h"
#include "print/CJavaPrintEngine.h"
#include "print/DeveloperGenerators.h"
#include "print/PrintTitles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>

namespace {
constexpr int kClientLetter = 36;
constexpr int kInvoice = 8;
constexpr int kFullSin = 16;

QString folder(const QString &name)
{
    QString path = testEnvironment().root() + "/" + name;
    QDir().mkpath(path);
    return path;
}

QString run(const QString &program, const QStringList &args, int *exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000))
        return QString();
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pageCount(const QString &pdf)
{
    int code = -1;
    const QString info = run("pdfinfo", {pdf}, &code);
    if (code != 0)
        return -1;
    for (const QString &line : info.split('\n')) {
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

// The PDF's text lines as laid out, each with its runs of blanks made one blank; without blank
// lines and page breaks.
QStringList textLines(const QString &pdf)
{
    QStringList lines;
    for (QString line : run("pdftotext", {"-layout", pdf, "-"}).split('\n')) {
        line = line.remove('\f').simplified();
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

// All but the last three digits hidden.
QString masked(const QString &sin)
{
    QString text = sin;
    int digits = 0;
    for (int i = text.size() - 1; i >= 0; --i) {
        if (!text[i].isDigit())
            continue;
        if (++digits > 3)
            text[i] = '*';
    }
    return text;
}

QString amountText(double value)
{
    return QLocale(QLocale::English, QLocale::Canada).toString(value, 'f', 2);
}

// The line a described amount prints as: number, name and amount, e.g. "15000 Total income
// 60,000.00"; empty when it does not print (zero and no total, or a name long enough to wrap).
QString amountLine(const FieldDescription &d, const CField &field)
{
    if (d.show != FieldShow::Amount || field.type() != FieldType::Float)
        return QString();
    const double value = field.toText().toDouble();
    if ((value == 0 && !d.total) || d.title.size() > 50)
        return QString();
    QString title = d.title;
    static const QRegularExpression numbered("^(?:Line|Box) ([^:]+): (.*)$");
    const QRegularExpressionMatch m = numbered.match(title);
    if (m.hasMatch())
        title = m.captured(1) + " " + m.captured(2);
    return (title + " " + amountText(value)).simplified();
}

// The title of each page block of a person's whole return, in order: each form but those left
// out, then each slip type ("T4 slip", "T5 slips").
QStringList blockTitles(const IndividualTaxData &person, const QList<int> &leftOut = {})
{
    QStringList titles;
    for (const TaxDataEntryStru *entry : person.m_formList) {
        if (entry->type != FormType::PROV428 && !leftOut.contains(entry->type))
            titles << formName(entry->type);
    }
    // The provincial tax form prints straight after the T1.
    if (person.hasForm(FormType::PROV428))
        titles.insert(titles.indexOf(formName(FormType::T1)) + 1, formName(FormType::PROV428));
    QList<int> types;
    QMap<int, int> counts;
    for (const TaxDataEntryStru *entry : person.m_slipList) {
        if (!counts.contains(entry->type))
            types << entry->type;
        ++counts[entry->type];
    }
    for (int type : types)
        titles << slipTitle(type) + (counts[type] == 1 ? " slip" : " slips");
    return titles;
}

// The described amounts of a person's forms that print (all but those left out), each as its
// line.
QStringList amountLines(const IndividualTaxData &person, const QList<int> &leftOut)
{
    QStringList lines;
    for (const TaxDataEntryStru *entry : person.m_formList) {
        if (leftOut.contains(entry->type))
            continue;
        for (const FieldDescription &d : fieldDescriptions(0, entry->type)) {
            if (const CField *field = entry->data->findField(d.name)) {
                const QString line = amountLine(d, *field);
                if (!line.isEmpty())
                    lines << line;
            }
        }
    }
    return lines;
}

// One printed row of an amount: the first line of its title (with its number) and its amount.
struct PrintedRow
{
    QString text;
    double amount = 0;
};

// The rows of amounts of a form's block, in order: each row's first line ends with its amount.
// The block runs from the form's title to the next title of the person's return.
QList<PrintedRow> printedRows(const QStringList &lines, const QString &title,
                              const QStringList &titles)
{
    QList<PrintedRow> rows;
    const int start = lines.indexOf(title);
    if (start < 0)
        return rows;
    static const QRegularExpression row(
        QStringLiteral("^(.*\\S) (-?[0-9]{1,3}(?:,[0-9]{3})*\\.[0-9]{2})$"));
    for (int i = start + 1; i < lines.size(); ++i) {
        if (lines.at(i) != title && titles.contains(lines.at(i)))
            break;
        const QRegularExpressionMatch m = row.match(lines.at(i));
        if (m.hasMatch())
            rows.append({m.captured(1), QString(m.captured(2)).remove(',').toDouble()});
    }
    return rows;
}

// The index of the row whose text starts with the words; -1 when none does.
int rowStarting(const QList<PrintedRow> &rows, const QString &words, int from = 0)
{
    for (int i = from; i < rows.size(); ++i) {
        if (rows.at(i).text.startsWith(words))
            return i;
    }
    return -1;
}

// The lines in the order given appear in the text in that order.
bool inOrder(const QStringList &text, const QStringList &lines, QString *missing)
{
    int at = 0;
    for (const QString &line : lines) {
        at = text.indexOf(line, at);
        if (at < 0) {
            *missing = line;
            return false;
        }
        ++at;
    }
    return true;
}
} // namespace

class TestPrintOutput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void wholeReturn_data();
    void wholeReturn();
    void clientLetterAndInvoice_data();
    void clientLetterAndInvoice();
    void oneItem_data();
    void oneItem();
    void summaryPage();
    void schedule2ReAdds_data();
    void schedule2ReAdds();
    void manitobaFamilyBenefitReAdds();
    void rc381ReAddsToTheReturn();
    void schedule7ReAdds();
    void countsPrintAsCounts();
    void slipSharePrints_data();
    void slipSharePrints();
    void namesAsTyped();
    void hugeTextsPrintWithinTheirFields();
    void memoLinesPrinted();
    void line25600PrintsOnce();
    void titlesRequired_data();
    void titlesRequired();
    void unreadableFiles_data();
    void unreadableFiles();
    void targetIsFolder();
    void pathsKeptFromFirstLoad();
    void fontCacheInUsersCache();
    void classArchiveHoldsTheLibraries();
    void developerTestPrint();

private:
    // Writes the program's titles beside the file (unless family is null), then prints it.
    int print(const FamilyTaxData *family, const QString &file, bool spouse, int mode, int category,
              int entryId, int flags, QString *pdf = nullptr);
    // Saves the return under the name, prints the taxpayer's return and finds, in the order
    // given, the first printed row of the form that starts with each of the words: their
    // amounts into found; the words not found and the rows printed, or empty when all are.
    QString printedAmounts(LinkedReturn &r, const QString &name, int formType,
                           const QStringList &starts, QList<double> &found);
    int print(bool spouse, int mode, int category, int entryId, int flags, QString *pdf = nullptr)
    {
        return print(&m_family, m_file, spouse, mode, category, entryId, flags, pdf);
    }

    FamilyTaxData m_family{0};
    QString m_file;
    QString m_out;
};

void TestPrintOutput::initTestCase()
{
    CT1AppConfig &c = appInstance()->config;
    c.JVMPATH = CT1AppConfig::defaultJvmLibrary;
    c.JAVACLASSPATH = QCoreApplication::applicationDirPath() + "/mr.jar";
    c.PDFPATH = folder("pdf");
    c.XMLPATH = folder("xml");
    c.RetPdfPath = folder("ret");
    m_out = folder("out");
    ReturnFixture::fillCoupledReturn(m_family);
    auto *spouseT1 =
        static_cast<TaxData_T1New *>(m_family.spouse()->getForm(FormType::T1, 0, false));
    spouseT1->spouseSin.setValue("046454286");
    spouseT1->f48500 = 1234.5;
    // The note the calculation writes into every T1, and a filing status of the program's own.
    spouseT1->partnershipText = QStringLiteral("Partnership Income/Loss from T5013 slip");
    spouseT1->filingStatus = 1;
    m_file = testEnvironment().root() + "/Tremblay 2025.r25";
    QCOMPARE(saveReturnFile(m_family, m_file, ReturnFixture::kEdition), 0);
    QCOMPARE(CJavaPrintEngine::instance().load(), 0);
}

int TestPrintOutput::print(const FamilyTaxData *family, const QString &file, bool spouse, int mode,
                           int category, int entryId, int flags, QString *pdf)
{
    if (family && !writePrintTitles(*family, file))
        return 1;
    CString name;
    const int result = CJavaPrintEngine::instance().runPrintJob(file, spouse, mode, category,
                                                                entryId, flags, m_out, name);
    if (pdf)
        *pdf = name;
    return result;
}

void TestPrintOutput::wholeReturn_data()
{
    QTest::addColumn<bool>("spouse");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("taxpayer, S.I.N. masked") << false << 0 << "Tremblay 2025.pdf";
    QTest::newRow("taxpayer, whole S.I.N.") << false << kFullSin << "Tremblay 2025.pdf";
    QTest::newRow("spouse, S.I.N. masked") << true << 0 << "Tremblay 2025_spouse.pdf";
    QTest::newRow("spouse, whole S.I.N.") << true << kFullSin << "Tremblay 2025_spouse.pdf";
}

void TestPrintOutput::wholeReturn()
{
    QFETCH(bool, spouse);
    QFETCH(int, flags);
    QFETCH(QString, fileName);
    QString pdf;
    QCOMPARE(print(spouse, 0, 0, 0, flags, &pdf), 0);
    QCOMPARE(pdf, m_out + "/" + fileName);
    // A printed return is its user's alone, whatever the umask gives a new file.
    QCOMPARE(fileMode(pdf), 0600);
    const IndividualTaxData &person = spouse ? *m_family.spouse() : *m_family.taxpayer();
    const QStringList lines = textLines(pdf);
    QString missing;
    // The fixture's Schedule 3 and provincial Schedule 2 hold nothing: they stay off the paper.
    const QList<int> empty{FormType::SCH3, FormType::ON_S2};
    QVERIFY2(inOrder(lines, blockTitles(person, empty), &missing), qPrintable(missing));
    for (int type : empty)
        QVERIFY2(!lines.contains(formName(type)), qPrintable(formName(type)));
    QVERIFY(!lines.contains("Nothing is entered on this form."));
    // The children, each under her or his name with the date of birth.
    QVERIFY(inOrder(lines,
                    {"Your dependants", QString::fromUtf8("Zoé Tremblay"),
                     "Date of birth 2010-01-05", "Relationship Son", "Luc Tremblay"},
                    &missing));
    for (const QString &line : amountLines(person, empty))
        QVERIFY2(lines.contains(line), qPrintable(line));
    QVERIFY(pageCount(pdf) >= blockTitles(person, empty).size());
    // Every page names the person under its title; the S.I.N. masked unless asked for whole.
    const QString sin = spouse ? "130692544" : "046454286";
    const QString who = QString(spouse ? "Marc" : "Élise") + " Tremblay S.I.N. " +
                        ((flags & kFullSin) ? sin : masked(sin));
    QCOMPARE(lines.count(who), pageCount(pdf));
    QCOMPARE(lines.at(1), who);
    const QString text = lines.join('\n');
    QCOMPARE(text.contains((flags & kFullSin) ? masked(sin) : sin), false);
    for (const char *own : {"statusInt1", "maritalStatus", "refundIndicator", "password"})
        QVERIFY2(!text.contains(own), own);
    // What the person never entered: a zone without a travel benefit, the program's own
    // partnership note and filing status.
    for (const char *never : {"Prescribed zone", "Northern zone", "Partnership Income/Loss",
                              "Filing status of this return", "Set for ReFile"})
        QVERIFY2(!text.contains(never), never);
    // No "name: value" line of the program's own field names.
    QCOMPARE(lines.filter(QRegularExpression("^[a-z][A-Za-z0-9_]*(\\[\\d+\\])*: ")), QStringList());
    QVERIFY(!text.contains(ReturnFixture::kPassword));
}

void TestPrintOutput::clientLetterAndInvoice_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("extraPages");
    QTest::newRow("client letter")
        << kClientLetter << QStringList{"Client letter", "Dear Élise Tremblay,"};
    QTest::newRow("invoice") << kInvoice << QStringList{"Invoice", "Client: Élise Tremblay"};
    QTest::newRow("both") << (kClientLetter | kInvoice)
                          << QStringList{"Client letter", "Dear Élise Tremblay,", "Invoice",
                                         "Client: Élise Tremblay"};
    QTest::newRow("4 alone is no letter") << 4 << QStringList{};
}

void TestPrintOutput::clientLetterAndInvoice()
{
    QFETCH(int, flags);
    QFETCH(QStringList, extraPages);
    QString pdf;
    QCOMPARE(print(false, 0, 0, 0, 0, &pdf), 0);
    const int pages = pageCount(pdf);
    QCOMPARE(print(false, 0, 0, 0, flags, &pdf), 0);
    const int extra = ((flags & kClientLetter) == kClientLetter) + ((flags & kInvoice) != 0);
    QCOMPARE(pageCount(pdf), pages + extra);
    const QStringList lines = textLines(pdf);
    for (const QString &line : extraPages)
        QVERIFY2(lines.contains(line), qPrintable(line));
    QCOMPARE(lines.contains("Client letter"), (flags & kClientLetter) == kClientLetter);
    QCOMPARE(lines.contains("Invoice"), (flags & kInvoice) != 0);
}

void TestPrintOutput::oneItem_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("formType"); // 0: the second slip
    QTest::addColumn<QString>("title");
    QTest::newRow("Schedule 3") << 0 << FormType::SCH3 << "Schedule 3";
    QTest::newRow("T1") << 0 << FormType::T1 << "T1 General";
    QTest::newRow("T5 slip") << 1 << 0 << "T5 slip";
}

void TestPrintOutput::oneItem()
{
    QFETCH(int, category);
    QFETCH(int, formType);
    QFETCH(QString, title);
    IndividualTaxData &person = *m_family.taxpayer();
    const TaxDataEntryStru *entry =
        formType ? person.findFormEntry(formType, 0, false) : person.m_slipList.at(1);
    QVERIFY(entry);
    QString pdf;
    QCOMPARE(print(false, 0, category, entry->id, kClientLetter | kInvoice, &pdf), 0);
    const QStringList lines = textLines(pdf);
    QCOMPARE(lines.first(), title);
    QCOMPARE(lines.count(title) + lines.count(title + " (continued)"), pageCount(pdf));
    QVERIFY(!lines.contains("Client letter"));
    QVERIFY(!lines.contains("Invoice"));
}

void TestPrintOutput::summaryPage()
{
    QString pdf;
    QCOMPARE(print(true, 1, 0, 0, kClientLetter | kInvoice, &pdf), 0);
    QCOMPARE(pageCount(pdf), 1);
    QStringList lines = textLines(pdf);
    QCOMPARE(lines.mid(0, 2), (QStringList{"T1 Summary", "Marc Tremblay S.I.N. ******544"}));
    QCOMPARE(print(true, 1, 0, 0, kFullSin, &pdf), 0);
    QCOMPARE(textLines(pdf).at(1), QString("Marc Tremblay S.I.N. 130692544"));
}

// The spouse's amounts each schedule transfers re-add from the printed page: the amounts make
// their total, the spouse's own amounts theirs, the adjusted taxable income is the income less
// them, and the transfer is the total less the adjusted income. The couple is the walked one
// of the section-total tests, recalculated as the editor does after each page.
void TestPrintOutput::schedule2ReAdds_data()
{
    QTest::addColumn<bool>("spouse");
    QTest::addColumn<int>("formType");
    QTest::addColumn<QStringList>("words");     // the start of each row printed, in order
    QTest::addColumn<QList<double>>("amounts"); // each row's amount
    const QStringList federal{
        "Your spouse's age amount",        "Federal tax on your spouse's taxable",
        "35200 Age amount of your spouse", "Total of lines 35200 to 36000",
        "Your spouse's taxable income",    "Your spouse's own amounts",
        "Your spouse's adjusted taxable",  "Total of lines 35200 to 36000 less",
        "32600 Amounts transferred"};
    // Louise's, from Paul: his net income 14,800 (CPP 6,000 + OAS 8,800) is under 45,522, so his
    // age amount is the whole 9,028 (line 35200); his CPP and OAS are no eligible pension income.
    // His tax 14,800 x 14.5% = 2,146.00, within the first bracket: his taxable income 2,146.00 /
    // 14.5% = 14,800.00; his own amounts the basic personal amount 16,129 alone (no
    // contributions, no employment); adjusted 14,800 - 16,129 below 0: 0.00; transferred 9,028 -
    // 0 = 9,028.00, all of it to line 32600 (no bankruptcy).
    QTest::newRow("hers, federal")
        << false << int(FormType::SCH2) << federal
        << QList<double>{9028, 2146, 9028, 9028, 14800, 16129, 0, 9028, 9028};
    // Paul's, from Louise: her net income 38,300 (pension 20,000 + CPP 9,500 + OAS 8,800) is
    // under 45,522: age amount 9,028; her pension amount min(2,000, 20,000) = 2,000 (line
    // 35500); total 11,028.00. Her tax 38,300 x 14.5% = 5,553.50, within the first bracket:
    // 38,300.00; her own amounts 16,129; adjusted 38,300 - 16,129 = 22,171.00; transferred
    // 11,028 - 22,171 below 0: 0.00.
    QStringList his = federal;
    his.insert(3, "35500 Your spouse's pension income");
    QTest::newRow("his, federal") << true << int(FormType::SCH2) << his
                                  << QList<double>{9028,  5553.5, 9028,  2000, 11028,
                                                   38300, 16129,  22171, 0,    0};
    const QStringList ontario{
        "Your spouse's age amount",           "Total of your spouse's amounts",
        "Your spouse's taxable income",       "Your spouse's basic personal amount",
        "Total of your spouse's own amounts", "Your spouse's adjusted taxable",
        "58640 Amounts transferred"};
    // Louise's ON(S2), from Paul: his Ontario age amount 6,223 (net income 14,800 under 46,330);
    // no pension or disability amount; his taxable income 14,800 within the first bracket
    // (52,886); his own amounts the Ontario basic personal amount 12,747 (no contributions, no
    // tuition); adjusted 14,800 - 12,747 = 2,053.00; transferred 6,223 - 2,053 = 4,170.00.
    QTest::newRow("hers, Ontario") << false << int(FormType::ON_S2) << ontario
                                   << QList<double>{6223, 6223, 14800, 12747, 12747, 2053, 4170};
    // Paul's ON(S2), from Louise: her age amount 6,223 (38,300 under 46,330) and pension amount
    // min(1,762, 2,000) = 1,762: 7,985.00; her taxable income 38,300.00; her own amounts 12,747;
    // adjusted 38,300 - 12,747 = 25,553.00; transferred 7,985 - 25,553 below 0: 0.00.
    QStringList hisOntario = ontario;
    hisOntario.insert(1, "Your spouse's pension income amount");
    QTest::newRow("his, Ontario") << true << int(FormType::ON_S2) << hisOntario
                                  << QList<double>{6223, 1762, 7985, 38300, 12747, 12747, 25553, 0};
}

void TestPrintOutput::schedule2ReAdds()
{
    QFETCH(bool, spouse);
    QFETCH(int, formType);
    QFETCH(QStringList, words);
    QFETCH(QList<double>, amounts);
    LinkedReturn r;
    coupleWithADaughter(r);
    QVERIFY(r.t1);
    r.family.Recalculate(0, nullptr);
    const QString file = testEnvironment().root() + "/Couple with a daughter 2025.r25";
    QCOMPARE(saveReturnFile(r.family, file, ReturnFixture::kEdition), 0);
    QString pdf;
    QCOMPARE(print(&r.family, file, spouse, 0, 0, 0, 0, &pdf), 0);
    const IndividualTaxData &person = spouse ? *r.family.spouse() : *r.family.taxpayer();
    const QList<PrintedRow> rows =
        printedRows(textLines(pdf), formName(formType), blockTitles(person));
    QStringList printed;
    for (const PrintedRow &row : rows)
        printed << row.text + " " + amountText(row.amount);
    QCOMPARE(rows.size(), words.size());
    for (int i = 0; i < rows.size(); ++i) {
        QVERIFY2(rows.at(i).text.startsWith(words.at(i)), qPrintable(printed.join('\n')));
        QCOMPARE(rows.at(i).amount, amounts.at(i));
    }

    // What the page itself says: each total is its rows, and the transfer follows from them.
    const bool federal = formType == FormType::SCH2;
    const int total =
        federal ? rowStarting(rows, "Total of lines") : rowStarting(rows, "Total of your spouse's");
    const int income = rowStarting(rows, "Your spouse's taxable income");
    const int own = rowStarting(rows, federal ? "Your spouse's own amounts"
                                              : "Total of your "
                                                "spouse's own");
    const int adjusted = rowStarting(rows, "Your spouse's adjusted taxable");
    const int transferred =
        federal ? rowStarting(rows, "Total of lines", total + 1) : rowStarting(rows, "58640 ");
    QVERIFY(total >= 0 && income > total && own > income && adjusted > own &&
            transferred > adjusted);
    // The federal schedule's amounts are its numbered lines; the spouse's own figures above
    // them are where they come from.
    static const QRegularExpression numbered(QStringLiteral("^3[56][0-9]{3} "));
    double amountsTotal = 0;
    for (int i = 0; i < total; ++i) {
        if (!federal || numbered.match(rows.at(i).text).hasMatch())
            amountsTotal += rows.at(i).amount;
    }
    QCOMPARE(rows.at(total).amount, amountsTotal);
    if (!federal) {
        double ownTotal = 0;
        for (int i = income + 1; i < own; ++i)
            ownTotal += rows.at(i).amount;
        QCOMPARE(rows.at(own).amount, ownTotal);
    }
    QCOMPARE(rows.at(adjusted).amount, std::max(0.0, rows.at(income).amount - rows.at(own).amount));
    QCOMPARE(rows.at(transferred).amount,
             std::max(0.0, rows.at(total).amount - rows.at(adjusted).amount));
    // Line 32600 of the return, or line 58640 of the Form 428, is what the schedule transfers.
    const double toReturn = rows.last().amount;
    QCOMPARE(toReturn, rows.at(transferred).amount);
}

// Earnings on both plans: the printed RC381 gives each plan's part of the base and of the first
// additional and second contributions, and the two parts add up to lines 30800 and 22215 as
// the printed form and the return give them.
void TestPrintOutput::rc381ReAddsToTheReturn()
{
    LinkedReturn r;
    QVERIFY(r.setUp(ProvinceCode::ON, QDate(1985, 3, 1)));
    // Ontario: 5.95% of (30,000 - 3,500) = 1,576.75; Quebec: 6.4% of (20,000 - 3,500) = 1,056.00.
    r.addSlip(SlipType::T4, {{"box14", 30000}, {"box16", 1576.75}, {"box26", 30000}});
    r.addSlip(SlipType::T4, {{"box14", 20000},
                             {"box17", 1056},
                             {"box26", 20000},
                             {"provinceOfEmployment", ProvinceCode::QC}});
    r.family.Recalculate(0, nullptr);
    QVERIFY(r.person().hasForm(FormType::RC381));
    const QString file = testEnvironment().root() + "/Two plans 2025.r25";
    QCOMPARE(saveReturnFile(r.family, file, ReturnFixture::kEdition), 0);
    QString pdf;
    QCOMPARE(print(&r.family, file, false, 0, 0, 0, 0, &pdf), 0);
    const QList<PrintedRow> rows =
        printedRows(textLines(pdf), formName(FormType::RC381), blockTitles(r.person()));
    const auto amountAt = [&rows](const QString &words) {
        const int at = rowStarting(rows, words);
        return at < 0 ? -1.0 : rows.at(at).amount;
    };
    // Each plan's required contributions are what was withheld, split by its rates
    // (docs/TaxFigures2025.md): CPP 1,576.75 x 4.95 / 5.95 = 1,311.75 base, 265.00 first
    // additional; QPP 1,056.00 x 5.4 / 6.4 = 891.00 base, 165.00 first additional.
    const double cppBase = amountAt("Base CPP contributions");
    const double qppBase = amountAt("Base QPP contributions");
    const double cppMore = amountAt("First additional and second CPP contributions");
    const double qppMore = amountAt("First additional and second QPP contributions");
    QCOMPARE(cppBase, 1311.75);
    QCOMPARE(qppBase, 891.0);
    QCOMPARE(cppMore, 265.0);
    QCOMPARE(qppMore, 165.0);
    const double base = amountAt("Base CPP or QPP contributions");
    const double more = amountAt("First additional and second CPP or QPP");
    QCOMPARE(base, cppBase + qppBase);
    QCOMPARE(more, cppMore + qppMore);
    QCOMPARE(base, amountOf(*r.t1, "30800"));
    QCOMPARE(more, amountOf(*r.t1, "22215"));
}

void TestPrintOutput::countsPrintAsCounts()
{
    // Days kept in an amount field print as days.
    FamilyTaxData family(0);
    ReturnFixture::fillSingleReturn(family);
    TaxDataEntryStru *entry = family.taxpayer()->addForm(FormType::T2222, 0, true, 0, false);
    QVERIFY(entry);
    auto *days = dynamic_cast<CFloatField *>(entry->data->findField("days1"));
    QVERIFY(days);
    *days = 365;
    const QString file = testEnvironment().root() + "/Northern 2025.r25";
    QCOMPARE(saveReturnFile(family, file, ReturnFixture::kEdition), 0);
    QString pdf;
    QCOMPARE(print(&family, file, false, 0, 0, entry->id, 0, &pdf), 0);
    const QStringList lines = textLines(pdf);
    QCOMPARE(lines.filter(QRegularExpression(" 365(\\.00)?$")),
             QStringList{"Days you lived in a prescribed northern zone (Zone A) in 2025 365"});
}

// A T3 or T5 held in parts prints the person's share beside its amounts.
void TestPrintOutput::slipSharePrints_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("box");
    QTest::newRow("T5") << int(SlipType::T5) << QByteArray("box13");
    QTest::newRow("T3") << int(SlipType::T3) << QByteArray("box26");
}

void TestPrintOutput::slipSharePrints()
{
    QFETCH(int, type);
    QFETCH(QByteArray, box);
    FamilyTaxData family(0);
    ReturnFixture::fillSingleReturn(family);
    TaxDataEntryStru *entry = family.taxpayer()->addSlip(type, 0, 0);
    QVERIFY(entry);
    auto *amount = dynamic_cast<CFloatField *>(entry->data->findField(box));
    auto *share = dynamic_cast<CFloatField *>(entry->data->findField("sharePercent"));
    QVERIFY(amount && share);
    *amount = 1000;
    *share = 37.5;
    const QString file = testEnvironment().root() + "/Shared slip 2025.r25";
    QCOMPARE(saveReturnFile(family, file, ReturnFixture::kEdition), 0);
    QString pdf;
    QCOMPARE(print(&family, file, false, 0, 1, entry->id, 0, &pdf), 0);
    const QStringList lines = textLines(pdf);
    QCOMPARE(lines.filter(QRegularExpression("^Your share of this slip")),
             QStringList{"Your share of this slip (%) 37.5"});
}

// Letters outside Latin-1 print as typed: the engine embeds a Unicode font.
void TestPrintOutput::namesAsTyped()
{
    FamilyTaxData family(0);
    ReturnFixture::fillSingleReturn(family);
    auto *t1 = static_cast<TaxData_T1New *>(family.taxpayer()->getForm(FormType::T1, 0, false));
    t1->firstName.setValue(QString::fromUtf8("Łucja"));
    t1->lastName.setValue(QString::fromUtf8("Nguyễn"));
    const QString file = testEnvironment().root() + "/single.r25";
    QCOMPARE(saveReturnFile(family, file, ReturnFixture::kEdition), 0);
    QString pdf;
    QCOMPARE(print(&family, file, false, 0, 0, 0, kClientLetter, &pdf), 0);
    const QStringList lines = textLines(pdf);
    QCOMPARE(lines.at(1), QString::fromUtf8("Łucja Nguyễn S.I.N. ******286"));
    QVERIFY(lines.contains(QString::fromUtf8("Dear Łucja Nguyễn,")));
    // The font is in the file: a reader without it shows the same letters.
    const QString fonts = run("pdffonts", {pdf});
    QVERIFY2(fonts.contains("DejaVuSans") && fonts.contains("CID TrueType"), qPrintable(fonts));
    for (const QString &line : fonts.split('\n').mid(2)) {
        if (!line.trimmed().isEmpty())
            QVERIFY2(line.contains(" yes yes "), qPrintable(line)); // embedded, subset
    }
}

// A return file may hold texts of up to 16 MiB, which no page lets a person type. Each prints
// at most a page of lines (a Letter page holds (792 - 2 x 50 - 3 x 13) / 13 = 50 lines of text
// under its title), the cut marked with an ellipsis, and the person line of each page is one
// line: a huge text prints in a bounded time and memory, whatever the file holds.
void TestPrintOutput::hugeTextsPrintWithinTheirFields()
{
    FamilyTaxData family(0);
    ReturnFixture::fillSingleReturn(family);
    IndividualTaxData &person = *family.taxpayer();
    auto *t1 = static_cast<TaxData_T1New *>(person.getForm(FormType::T1, 0, false));
    const int huge = 16 * 1024 * 1024;
    t1->firstName.setValue(QString(huge, QLatin1Char('N')));
    QString street;
    street.reserve(huge);
    while (street.size() + 7 <= huge)
        street += QStringLiteral("street ");
    t1->street.setValue(street);
    const QString file = testEnvironment().root() + "/huge.r25";
    QCOMPARE(saveReturnFile(family, file, ReturnFixture::kEdition), 0);
    const TaxDataEntryStru *entry = person.findFormEntry(FormType::T1, 0, false);
    QVERIFY(entry);
    QString pdf;
    QCOMPARE(print(&family, file, false, 0, 0, entry->id, kClientLetter | kInvoice, &pdf), 0);
    const QStringList lines = textLines(pdf);
    const QStringList streetLines = lines.filter(QStringLiteral("street"));
    QCOMPARE(streetLines.size(), 50);
    QVERIFY2(streetLines.last().endsWith(QChar(0x2026)), qPrintable(streetLines.last()));
    // The person line under each page's title: the name's first letters, cut and marked.
    QCOMPARE(lines.at(0), QStringLiteral("T1 General"));
    QVERIFY2(lines.at(1).startsWith(QStringLiteral("NNNNNNNNNN")) &&
                 lines.at(1).endsWith(QChar(0x2026)) && lines.at(1).size() < 200,
             qPrintable(lines.at(1).left(300)));
}

// The lines beside the totals print as the return holds them: a T4 with a pension adjustment
// of 4,000 (box 52, line 20600), 1,000 of exempt income of an emergency services volunteer
// (box 87, line 10105) and 2,500 of commissions (box 42, line 10120).
void TestPrintOutput::memoLinesPrinted()
{
    FamilyTaxData family(0);
    ReturnFixture::fillSingleReturn(family);
    auto *t4 = dynamic_cast<TaxData_Slip_T4 *>(family.taxpayer()->m_slipList.first()->data);
    QVERIFY(t4);
    t4->box52 = 4000;
    t4->box87 = 1000;
    t4->box42 = 2500;
    family.Recalculate(-1, nullptr);
    const QString file = testEnvironment().root() + "/memo.r25";
    QCOMPARE(saveReturnFile(family, file, ReturnFixture::kEdition), 0);
    const TaxDataEntryStru *t1 = family.taxpayer()->findFormEntry(FormType::T1, 0, false);
    QVERIFY(t1);
    QString pdf;
    QCOMPARE(print(&family, file, false, 0, 0, t1->id, 0, &pdf), 0);
    const QStringList lines = textLines(pdf);
    QVERIFY2(lines.contains("20600 Pension adjustment 4,000.00"), qPrintable(lines.join('\n')));
    const int volunteers = lines.indexOf(QRegularExpression("^10105 .*"));
    QVERIFY2(volunteers >= 0, qPrintable(lines.join('\n')));
    // The line's long name may wrap: the amount ends the line or the next.
    QVERIFY2(lines.at(volunteers).endsWith(" 1,000.00") ||
                 lines.value(volunteers + 1).endsWith(" 1,000.00"),
             qPrintable(lines.mid(volunteers, 2).join('\n')));
    const int commissions =
        lines.indexOf(QRegularExpression("^10120 Commissions included on line 10100.*"));
    QVERIFY2(commissions >= 0, qPrintable(lines.join('\n')));
    QVERIFY2(lines.at(commissions).endsWith(" 2,500.00") ||
                 lines.value(commissions + 1).endsWith(" 2,500.00"),
             qPrintable(lines.mid(commissions, 2).join('\n')));
}

// Line 25600 prints once with the tuition assistance of the slips and the other additional
// deductions typed (1,000 + 3,000 = 4,000.00); the typed amount prints beside it as a part of
// it, and taxable income re-adds from line 23600 less it.
void TestPrintOutput::line25600PrintsOnce()
{
    FamilyTaxData family(0);
    ReturnFixture::fillSingleReturn(family);
    TaxDataEntryStru *t4e = family.taxpayer()->addSlip(SlipType::T4E, 0, 0);
    static_cast<TaxData_Slip_T4E *>(t4e->data)->box21 = 1000;
    TaxDataEntryStru *t1 = family.taxpayer()->findFormEntry(FormType::T1, 0, false);
    QVERIFY(t1);
    auto *form = static_cast<TaxData_T1New *>(t1->data);
    form->otherAdditionalDeductions = 3000;
    family.Recalculate(-1, nullptr);
    QCOMPARE(double(form->f25600), 4000.0);
    const QString file = testEnvironment().root() + "/line25600.r25";
    QCOMPARE(saveReturnFile(family, file, ReturnFixture::kEdition), 0);
    QString pdf;
    QCOMPARE(print(&family, file, false, 0, 0, t1->id, 0, &pdf), 0);
    const QStringList lines = textLines(pdf);
    QCOMPARE(lines.filter(QRegularExpression("^25600 ")),
             QStringList{"25600 Additional deductions 4,000.00"});
    const int line = lines.indexOf(QRegularExpression("^25600 .*"));
    const int typed = lines.indexOf(
        QRegularExpression("^Other additional deductions \\(included on line 25600\\).*"));
    QVERIFY2(typed > line, qPrintable(lines.join('\n')));
    bool shown = false;
    for (int i = typed; i < typed + 4 && i < lines.size(); ++i)
        shown = shown || lines.at(i).endsWith(" 3,000.00");
    QVERIFY2(shown, qPrintable(lines.mid(typed, 4).join('\n')));
    // Taxable income re-adds from the printed lines: net income less the one line 25600, the
    // fixture's only deduction after net income.
    const auto printed = [&lines](const char *code) {
        const QString row =
            lines.value(lines.indexOf(QRegularExpression(QString("^%1 .*").arg(code))));
        const QString amount =
            QRegularExpression("(-?[0-9,]+\\.[0-9]{2})\\s*$").match(row).captured(1);
        return QString(amount).remove(',').toDouble();
    };
    QVERIFY2(printed("23600") > 4000.0, qPrintable(lines.join('\n')));
    QCOMPARE(printed("26000"), printed("23600") - 4000.0);
}

// The program's titles beside the return are part of the job: without them, or with a font
// that is not there, nothing is printed.
void TestPrintOutput::titlesRequired_data()
{
    QTest::addColumn<QByteArray>("titles"); // null: no titles file
    QTest::addColumn<int>("result");
    QTest::newRow("no titles file") << QByteArray() << -116;
    QTest::newRow("not a titles file") << QByteArray("name\tvalue\n") << -116;
    QTest::newRow("another version") << QByteArray("QVPRINT\t2\n") << -116;
    QTest::newRow("no font") << QByteArray("QVPRINT\t1\n") << -116;
    QTest::newRow("field before its entry")
        << QByteArray("QVPRINT\t1\nfont\ta\tb\nfield\t15000\t15000\tTotal\tamount\t\t\t1\n")
        << -116;
    QTest::newRow("font file missing")
        << QByteArray("QVPRINT\t1\nfont\t/nonexistent/DejaVuSans.ttf\t/nonexistent/b.ttf\n")
        << -117;
    // The fonts are read while the return is: a font that cannot be read fails the print all
    // the same.
    const QByteArray regular = printFontFiles().value(0).toUtf8();
    QTest::newRow("bold font file missing")
        << QByteArray("QVPRINT\t1\nfont\t" + regular + "\t/nonexistent/b.ttf\n") << -117;
    const QByteArray notFont = QFile::encodeName(testEnvironment().root() + "/not a font.ttf");
    QFile file(QFile::decodeName(notFont));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write("not a font"), qint64(10));
    QTest::newRow("font file not a font")
        << QByteArray("QVPRINT\t1\nfont\t" + notFont + "\t" + regular + "\n") << -117;
}

void TestPrintOutput::titlesRequired()
{
    QFETCH(QByteArray, titles);
    QFETCH(int, result);
    const QString file = testEnvironment().root() + "/untitled.r25";
    QFile::remove(file);
    QVERIFY(QFile::copy(m_file, file));
    QFile::remove(printTitlesPath(file));
    if (!titles.isNull()) {
        QFile out(printTitlesPath(file));
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(titles), qint64(titles.size()));
    }
    QCOMPARE(print(nullptr, file, false, 0, 0, 0, 0), result);
    QVERIFY(!QFile::exists(m_out + "/untitled.pdf"));
    // Nothing half-written is left beside it.
    QCOMPARE(QDir(m_out).entryList({".qvprint-*"}, QDir::Files | QDir::Hidden), QStringList());
}

void TestPrintOutput::unreadableFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QByteArray saved;
    {
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        saved = file.readAll();
    }
    QByteArray foreign = saved;
    foreign[3] = char(0x11); // another data version
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("foreign") << foreign << true;
    QTest::newRow("not a return") << QByteArray("%PDF-1.4 nothing else") << true;
    QTest::newRow("cut in the forms") << saved.left(saved.size() / 3) << true;
    QTest::newRow("cut in the spouse") << saved.left(saved.size() * 3 / 4) << true;
}

void TestPrintOutput::unreadableFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    const QString file = testEnvironment().root() + "/bad.r25";
    QFile::remove(file);
    if (exists) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(content), qint64(content.size()));
    }
    QFile::remove(m_out + "/bad.pdf");
    QCOMPARE(print(&m_family, file, false, 0, 0, 0, 0), -116);
    QVERIFY(!QFile::exists(m_out + "/bad.pdf"));
}

void TestPrintOutput::targetIsFolder()
{
    const QString file = testEnvironment().root() + "/Folder case.r25";
    QVERIFY(QFile::copy(m_file, file));
    QVERIFY(QDir().mkpath(m_out + "/Folder case.pdf"));
    QCOMPARE(print(&m_family, file, false, 0, 0, 0, 0), -117);
    QVERIFY(QFileInfo(m_out + "/Folder case.pdf").isDir());
    // Nothing half-written is left beside it.
    QCOMPARE(QDir(m_out).entryList({"*.part"}, QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(QDir(m_out).entryList({".*"}, QDir::Files | QDir::Hidden), QStringList());
}

void TestPrintOutput::pathsKeptFromFirstLoad()
{
    // A client-letter template appears only in the PDF folder of the first load.
    CT1AppConfig &c = appInstance()->config;
    QString pdf;
    QCOMPARE(print(false, 0, 0, 0, 0, &pdf), 0);
    QVERIFY(QFile::copy(pdf, folder("pdf2") + "/t1_clientletter_own.pdf"));
    const int pages = pageCount(pdf);
    QVERIFY(pages > 1);
    c.PDFPATH = folder("pdf2");
    QCOMPARE(CJavaPrintEngine::instance().load(), 0);
    QCOMPARE(print(false, 0, 0, 0, kClientLetter, &pdf), 0);
    QCOMPARE(pageCount(pdf), pages + 1);

    // In the first load's folder it is appended after the letter.
    QVERIFY(QFile::copy(folder("pdf2") + "/t1_clientletter_own.pdf",
                        folder("pdf") + "/t1_clientletter_own.pdf"));
    QCOMPARE(print(false, 0, 0, 0, kClientLetter, &pdf), 0);
    QCOMPARE(pageCount(pdf), 2 * pages + 1);
}

void TestPrintOutput::fontCacheInUsersCache()
{
    // PDFBox would keep it in the user's home (the account's, not HOME's); a fixed name in the
    // shared temporary folder would belong to whoever made it first. The engine embeds its own
    // font files, so PDFBox never scans the system's fonts and the private folder stays empty.
    const QString folder = testEnvironment().cacheHome() + "/quorvandelle/pdfbox";
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(fileMode(folder), 0700);
    QVERIFY(!QFileInfo(folder + "/.pdfbox.cache").exists());
    QCOMPARE(QDir(testEnvironment().tmp()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

// The class archive made beside the engine's jar holds PDFBox's classes as well as the
// engine's, so a first print maps them rather than reading each from its jar. The JDK reads the
// archive with the class path the engine's machine is given (the jar alone) and lists what it
// would map; a library the manifest names in a way the archive cannot follow is missing there.
void TestPrintOutput::classArchiveHoldsTheLibraries()
{
    const QString bin = QCoreApplication::applicationDirPath();
    if (!QFileInfo(bin + "/mr.jsa").isFile())
        QSKIP("this JDK made no class archive");
    QProcess java;
    java.setProcessChannelMode(QProcess::MergedChannels);
    java.start(QStringLiteral(QV_ARCHIVE_JAVA),
               {"-Xshare:on", "-XX:SharedArchiveFile=" + bin + "/mr.jsa",
                "-Djava.class.path=" + bin + "/mr.jar", "-XX:+PrintSharedArchiveAndExit",
                "-XX:+PrintSharedDictionary"});
    QVERIFY(java.waitForFinished(120000));
    const QString listed = QString::fromUtf8(java.readAll());
    QVERIFY2(listed.contains("archive is valid"), qPrintable(listed.right(2000)));
    for (const char *name :
         {"a.b.g6", "org.apache.pdfbox.pdmodel.PDDocument",
          "org.apache.pdfbox.pdmodel.font.PDType0Font", "org.apache.fontbox.ttf.TTFParser"}) {
        const QRegularExpression mapped(QStringLiteral(": %1 app_loader\\n")
                                            .arg(QRegularExpression::escape(QLatin1String(name))));
        QVERIFY2(listed.contains(mapped), name);
    }
}

// The developer's test file holds every form, with the titles the generator writes beside it;
// the engine prints each form under its title, in list order.
void TestPrintOutput::developerTestPrint()
{
    const QString documents = testEnvironment().documentsPath();
    QDir().mkpath(documents);
    QTest::ignoreMessage(QtInfoMsg,
                         qPrintable("test print file => " + documents + "/testprint.r25"));
    writeTestPrintFile();
    QVERIFY(QFileInfo(printTitlesPath(documents + "/testprint.r25")).isFile());
    FamilyTaxData allForms(0);
    allForms.enableAllFormsMode();
    // Saving puts the summary form first, as it did in the developer's file.
    QCOMPARE(saveReturnFile(allForms, testEnvironment().root() + "/allforms.r25", AppEdition), 0);
    const IndividualTaxData &person = *allForms.taxpayer();
    QString pdf;
    QCOMPARE(print(nullptr, documents + "/testprint.r25", false, 0, 0, 0, 0, &pdf), 0);
    QCOMPARE(pdf, m_out + "/testprint.pdf");
    QVERIFY(pageCount(pdf) >= person.m_formList.size());
    QString missing;
    QVERIFY2(inOrder(textLines(pdf), blockTitles(person), &missing), qPrintable(missing));
}

QString TestPrintOutput::printedAmounts(LinkedReturn &r, const QString &name, int formType,
                                        const QStringList &starts, QList<double> &found)
{
    const QString file = testEnvironment().root() + "/" + name + ".r25";
    if (saveReturnFile(r.family, file, ReturnFixture::kEdition) != 0)
        return QStringLiteral("not saved");
    QString pdf;
    if (print(&r.family, file, false, 0, 0, 0, 0, &pdf) != 0)
        return QStringLiteral("not printed");
    const QList<PrintedRow> rows =
        printedRows(textLines(pdf), formName(formType), blockTitles(r.person()));
    QStringList printed;
    for (const PrintedRow &row : rows)
        printed << row.text + " " + amountText(row.amount);
    int at = 0;
    for (const QString &words : starts) {
        at = rowStarting(rows, words, at);
        if (at < 0)
            return words + "\n" + printed.join('\n');
        found << rows.at(at).amount;
    }
    return QString();
}

// Manitoba's family tax benefit re-adds from the printed MB428: Louise (interest of 40,000 on a
// T5, net income 40,000) and Paul (no income), married, with their son Marc, born in June 2007
// with an impairment, who lived with them. Schedule MB428-A: line 1 basic 2,065 + line 2 the
// spouse claimed on line 58120 (9,134 - Paul's 0) 2,065 = 4,130.00; line 8, one disabled
// dependant born in 2007 or earlier, 2,752.00 (counted once, not again as a child); line 10
// 6,882; line 11 9% x 40,000 = 3,600.00; line 12 (61470) 6,882 - 3,600 = 3,282.00; x 10.8% =
// 354.456, so 354.46.
void TestPrintOutput::manitobaFamilyBenefitReAdds()
{
    LinkedReturn r;
    QVERIFY(r.setUpManitobaFamilyWithAnInfirmSon());
    const QStringList starts{"Manitoba family tax benefit: basic amount",
                             "Manitoba family tax benefit: amount for those dependants",
                             "Manitoba family tax benefit: 9% of your net income",
                             "61470 Manitoba family tax benefit",
                             "Manitoba family tax benefit (Schedule MB428-A)"};
    const QList<double> amounts{4130, 2752, 3600, 3282, 354.46};
    QList<double> found;
    const QString missing =
        printedAmounts(r, "Manitoba family 2025", FormType::PROV428, starts, found);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    QCOMPARE(found, amounts);
    // What the page itself says: the amounts less 9% of net income make line 61470, and the
    // benefit is 10.8% of it.
    QCOMPARE(found.at(0) + found.at(1) - found.at(2), found.at(3));
    QCOMPARE(std::round(found.at(3) * 0.108 * 100) / 100, found.at(4));
}

// Schedule 7 re-adds from its printed page with the employer's PRPP contributions: an Ontario
// employee (T4 60,000) with an RRSP deduction limit of 10,000 and a PRPP receipt of the
// employee's 8,000 and the employer's 3,000. Part C: contributions available to deduct 8,000
// (no repayments); the limit 10,000 less the employer's PRPP contributions (line 20810) 3,000
// = 7,000; the lesser of 8,000 and 7,000: line 20800 7,000; 8,000 - 7,000 = 1,000 unused.
void TestPrintOutput::schedule7ReAdds()
{
    LinkedReturn r;
    QVERIFY(r.setUp(ProvinceCode::ON, QDate(1985, 3, 1)));
    r.addSlip(SlipType::T4, {{"box14", 60000}});
    r.t1->rrspDeductionLimit = 10000;
    r.addSlip(SlipType::PRPP, {{"employeeCurrentYear", 8000}, {"employer", 3000}});
    r.family.Recalculate(0, nullptr);
    const QStringList starts{"PRPP contributions from March 4, 2025",
                             "Contributions available to deduct",
                             "RRSP deduction limit for 2025",
                             "Employer PRPP contributions (line 20810",
                             "RRSP deduction limit less the employer PRPP",
                             "RRSP deduction (line 20800",
                             "Unused RRSP contributions available to carry"};
    const QList<double> amounts{8000, 8000, 10000, 3000, 7000, 7000, 1000};
    QList<double> found;
    const QString missing = printedAmounts(r, "PRPP member 2025", FormType::SCH7, starts, found);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    QCOMPARE(found, amounts);
    // What the page itself says: the limit less line 20810, the lesser of it and the
    // contributions available (no transfers, none kept), and what is left unused.
    QCOMPARE(found.at(2) - found.at(3), found.at(4));
    QCOMPARE(std::min(found.at(1), found.at(4)), found.at(5));
    QCOMPARE(found.at(1) - found.at(5), found.at(6));
    QCOMPARE(double(r.t1->f20800), found.at(5));
}

QV_TEST_MAIN(TestPrintOutput)
#include "tst_PrintOutput.moc"
