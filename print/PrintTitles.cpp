// The print engine's hand-off: the descriptions of the forms and slips present, read from the
// one description table, written for the engine in a private folder of the print's own.
#include "print/PrintTitles.h"

#include "marrow/CTaxData_Form.h"
#include "marrow/DependantReduction.h"
#include "marrow/FederalSchedules.h"
#include "marrow/FieldDescriptions.h"
#include "marrow/FormTables.h"
#include "marrow/TaxData_T1New.h"
#include "marrow/TypeCodes.h"
#include "model/FamilyTaxData.h"
#include "model/IndividualTaxData.h"
#include "model/TaxDataEntryStru.h"
#include "ordane/SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Credentials the editor lets a person type are never handed to the printer, whatever the
// descriptions say: the return's password, the filing access code, a form's filing password.
const char *const kNeverPrinted[] = {"password", "accessCode", "efilePassword"};

bool neverPrinted(const QByteArray &name)
{
    for (const char *credential : kNeverPrinted) {
        if (name == credential)
            return true;
    }
    return false;
}

const char kDefaultFontFolder[] = "/usr/share/fonts/truetype/dejavu";
const char *const kFontFiles[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};

QString &fontFolder()
{
    static QString folder = QString::fromLatin1(kDefaultFontFolder);
    return folder;
}

QByteArray escaped(const QString &text)
{
    QByteArray out;
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            break;
        default:
            out += c;
        }
    }
    return out;
}

void addRecord(QByteArray &text, const QStringList &fields)
{
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += '\t';
        text += escaped(fields.at(i));
    }
    text += '\n';
}

const char *showName(FieldShow show)
{
    switch (show) {
    case FieldShow::Amount:
        return "amount";
    case FieldShow::Number:
        return "number";
    case FieldShow::Text:
        return "text";
    case FieldShow::Date:
        return "date";
    case FieldShow::YesNo:
        return "yesno";
    case FieldShow::Choice:
        return "choice";
    case FieldShow::Table:
        return "table";
    }
    return "text";
}

// "Line 15000: Total income" prints as the number "15000" and the name "Total income"; a title
// without a line or box number is all name.
void splitTitle(const QString &title, QString &number, QString &name)
{
    static const QRegularExpression numbered(QStringLiteral("^(?:Line|Box)\\s+([^:]+):\\s*(.*)$"),
                                             QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = numbered.match(title);
    if (m.hasMatch()) {
        number = m.captured(1).trimmed();
        name = m.captured(2).trimmed();
    } else {
        number.clear();
        name = title.trimmed();
    }
}

struct EntryKey
{
    int kind;
    int type;
    // The first form of the type met, whose lines the entry lists (null: the type's own).
    const CTaxData_Form *first = nullptr;
};

void addEntry(QByteArray &text, const EntryKey &key, QSet<QByteArray> &tables)
{
    const QString name =
        key.kind == CTaxData_Form::KindSlip ? slipTitle(key.type) : formName(key.type);
    addRecord(text, {QStringLiteral("entry"), QString::number(key.kind), QString::number(key.type),
                     name});
    const QVector<FieldDescription> &lines =
        key.first ? key.first->shownFields() : fieldDescriptions(key.kind, key.type);
    for (const FieldDescription &d : lines) {
        if (neverPrinted(d.name) || !d.printed)
            continue;
        // A question about a spouse is left off the paper of a person it does not ask, as the
        // page leaves it off.
        if (d.aboutSpouse && key.first && !key.first->showsSpouse())
            continue;
        QString number;
        QString title;
        splitTitle(d.title, number, title);
        addRecord(text, {QStringLiteral("field"), QString::fromUtf8(d.name), number, title,
                         QString::fromLatin1(showName(d.show)), QString::fromUtf8(d.codeTable),
                         d.section, d.total ? QStringLiteral("1") : QStringLiteral("0"),
                         QString::fromUtf8(d.printedWith)});
        if (!d.codeTable.isEmpty())
            tables.insert(d.codeTable);
    }
}
// The person's first form of the type, or null.
CTaxData_Form *firstForm(const IndividualTaxData &person, int type)
{
    QList<TaxDataEntryStru *> forms;
    person.collectFormsOfType(type, forms);
    return forms.isEmpty() ? nullptr : forms.first()->data;
}

// A field of the person's provincial tax form as a number; 0 without the form or the field.
double provincialFigure(const IndividualTaxData &person, const char *name)
{
    const CTaxData_Form *form = firstForm(person, FormType::PROV428);
    const CField *field = form ? form->findField(name) : nullptr;
    return field ? field->toText().toDouble() : 0.0;
}

QString amountText(double value)
{
    return QString::number(value, 'f', 2);
}

// What the province's reduction that counts dependants gives for each one it counts on this
// return: the reduction for the dependants over their count, when each dependant's share adds
// up to the count the form holds (a child claimed as the eligible dependant is not counted
// again, and which child that is the form does not say); 0 otherwise.
double reductionPerShare(const IndividualTaxData &person, const DependantReduction::Rule *rule,
                         const DependantInfoStruct &dependants)
{
    const double counted = provincialFigure(person, "reductionDependants");
    if (!rule || counted <= 0)
        return 0.0;
    int shares = 0;
    for (int i = 0; i < dependants.count(); ++i)
        shares += DependantReduction::shares(*rule, dependants.record(i));
    if (shares != int(counted))
        return 0.0;
    return provincialFigure(person, "reductionForDependants") / counted;
}

// One record a dependant for each person's return: the name, then each row's title, how it
// shows and its text: who the dependant is, and what the dependant brings to that return.
void addDependants(QByteArray &text, const FamilyTaxData &family)
{
    const DependantInfoStruct &dependants = family.dependants();
    const IndividualTaxData *persons[] = {family.taxpayer(), family.spouse()};
    for (int p = 0; p < 2; ++p) {
        if (!persons[p])
            continue;
        const bool spouse = p == 1;
        const auto *t1 = dynamic_cast<const TaxData_T1New *>(firstForm(*persons[p], FormType::T1));
        const auto *sch5 =
            dynamic_cast<const TaxData_Sch5 *>(firstForm(*persons[p], FormType::SCH5));
        const DependantReduction::Rule *rule =
            t1 ? DependantReduction::ruleFor(t1->getMainTaxProvince()) : nullptr;
        const double perShare = reductionPerShare(*persons[p], rule, dependants);
        for (int i = 0; i < dependants.count(); ++i) {
            const DependantRecord &r = dependants.record(i);
            const QString name = QStringLiteral("%1 %2")
                                     .arg(DependantRecord::nameText(r.firstName),
                                          DependantRecord::nameText(r.lastName))
                                     .trimmed();
            if (name.isEmpty() && !r.birthDate.isValid())
                continue;
            QStringList record{QStringLiteral("dependant"),
                               spouse ? QStringLiteral("1") : QStringLiteral("0"), name};
            auto row = [&record](const QString &title, const char *show, const QString &value) {
                record << title << QString::fromLatin1(show) << value;
            };
            // An amount the dependant brings, printed where it is more than nothing.
            auto brings = [&row](const char *title, double amount) {
                if (amount > 0)
                    row(QString::fromUtf8(title), "amount", amountText(amount));
            };
            if (r.birthDate.isValid())
                row(QStringLiteral("Date of birth"), "date",
                    r.birthDate.toString(QStringLiteral("yyyy-MM-dd")));
            const QString relation = r.relationText.trimmed().isEmpty()
                                         ? codeName("relationship", r.relationship)
                                         : r.relationText.trimmed();
            if (r.relationship != 0 || !relation.isEmpty())
                row(QStringLiteral("Relationship"), "text", relation);
            if (r.netIncome != 0.0)
                row(QStringLiteral("Net income"), "amount", amountText(r.netIncome));
            if (r.infirm != 0)
                row(QStringLiteral("Impairment in physical or mental functions"), "text",
                    codeName("infirmity", r.infirm));
            if (sch5 && sch5->f30450 > 0)
                brings("Line 30450: Canada caregiver amount for this dependant",
                       sch5->caregiverAmountFor(r));
            if (t1)
                brings("Line 30500: Canada caregiver amount for this infirm child",
                       t1->caregiverChildAmountFor(r));
            if (r.transfersClaimedBy(spouse)) {
                if (r.disabilityEligible == 1)
                    row(QStringLiteral("Eligible for the disability tax credit: the amount the "
                                       "dependant does not need transfers to line 31800"),
                        "text", QStringLiteral("Yes"));
                brings("Line 31800: Disability amount transferred from this dependant",
                       TaxData_T1New::disabilityTransferFrom(r));
                brings("Line 32400: Tuition amount transferred from this dependant",
                       TaxData_T1New::tuitionTransferFrom(r));
                if (r.tuitionProvincial != 0.0)
                    row(QStringLiteral("Line 58600: Provincial tuition amount the dependant "
                                       "designated to you"),
                        "amount", amountText(r.tuitionProvincial));
            }
            if (rule && perShare > 0)
                brings(rule->forOne, perShare * DependantReduction::shares(*rule, r));
            addRecord(text, record);
        }
    }
}
} // namespace

QString printTitlesPath(const QString &returnFile)
{
    return returnFile + QStringLiteral(".titles");
}

QByteArray printTitlesText(const FamilyTaxData &family, int onlySlipId)
{
    QByteArray text;
    addRecord(text, {QStringLiteral("QVPRINT"), QStringLiteral("1")});
    addRecord(text, QStringList{QStringLiteral("font")} + printFontFiles());
    if (onlySlipId > 0)
        addRecord(text, {QStringLiteral("only"), QString::number(onlySlipId)});
    // The developers' test print of every form shows the empty forms too: a return leaves
    // them off its paper.
    if (family.spouse() && family.spouse()->m_allFormsFlag == 1)
        addRecord(text, {QStringLiteral("empty"), QStringLiteral("1")});

    // Each type present in either person, once, in the order first met.
    // The summary form first: saving puts it first in every person's record.
    QList<EntryKey> keys{{CTaxData_Form::KindForm, FormType::T1KS}};
    QSet<QPair<int, int>> seen{{CTaxData_Form::KindForm, FormType::T1KS}};
    for (const IndividualTaxData *person : {family.taxpayer(), family.spouse()}) {
        if (!person)
            continue;
        for (const auto &list : {std::make_pair(CTaxData_Form::KindForm, &person->m_formList),
                                 std::make_pair(CTaxData_Form::KindSlip, &person->m_slipList)}) {
            for (const TaxDataEntryStru *entry : *list.second) {
                if (entry && !seen.contains({list.first, entry->type})) {
                    seen.insert({list.first, entry->type});
                    keys.append({list.first, entry->type, entry->data});
                }
            }
        }
    }
    QSet<QByteArray> tables;
    for (const EntryKey &key : keys)
        addEntry(text, key, tables);
    addDependants(text, family);
    QList<QByteArray> names = tables.values();
    std::sort(names.begin(), names.end());
    for (const QByteArray &table : names) {
        for (const CodeChoice &choice : codeChoices(table))
            addRecord(text, {QStringLiteral("code"), QString::fromUtf8(table),
                             QString::number(choice.code), choice.name});
    }
    return text;
}

bool writePrintTitles(const FamilyTaxData &family, const QString &returnFile, int onlySlipId)
{
    return writeFileSafely(printTitlesPath(returnFile), printTitlesText(family, onlySlipId));
}

namespace {
const char kTitlesFolderPrefix[] = "print-";
// The engine's PDF being written, beside its target: ".qvprint-<process id>-<random>.part".
const char kPartPrefix[] = ".qvprint-";

// Whether the name, after its prefix, starts with the id of a process that is gone: what a
// print killed before its end left. This process's own and a live one's are kept.
bool leftByGoneProcess(const QString &name, int prefixLength)
{
    bool number = false;
    const qint64 pid = name.mid(prefixLength).section('-', 0, 0).toLongLong(&number);
    if (!number || pid <= 0 || pid == qint64(::getpid()))
        return false;
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// The folders that earlier prints killed before their end left: each name holds the id of the
// process that made it, and one whose process is gone is removed with what it holds.
void removeDeadPrintFolders(const QString &privateFolder)
{
    const QDir base(privateFolder);
    const QStringList names = base.entryList({QString(kTitlesFolderPrefix) + '*'},
                                             QDir::Dirs | QDir::NoSymLinks | QDir::Hidden);
    for (const QString &name : names) {
        if (leftByGoneProcess(name, int(sizeof kTitlesFolderPrefix) - 1))
            QDir(base.filePath(name)).removeRecursively();
    }
}
} // namespace

void removeDeadPrintParts(const QString &pdfFolder)
{
    const QDir base(pdfFolder);
    const QStringList names =
        base.entryList({QString(kPartPrefix) + "*.part"}, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        const QFileInfo info(base.filePath(name));
        if (!info.isSymLink() && leftByGoneProcess(name, int(sizeof kPartPrefix) - 1))
            QFile::remove(info.filePath());
    }
}

PrintTitlesFile::PrintTitlesFile(const QString &privateFolder)
{
    removeDeadPrintFolders(privateFolder);
    // mkdtemp makes a new folder of the user's alone, never one that was there.
    QByteArray pattern = QFile::encodeName(
        QDir(privateFolder)
            .filePath(
                QStringLiteral("%1%2-XXXXXX").arg(kTitlesFolderPrefix).arg(qint64(::getpid()))));
    if (::mkdtemp(pattern.data()))
        m_folder = QFile::decodeName(pattern);
    // The file's name is short: the return's own name, at the length limit, plays no part.
    m_path = QDir(m_folder.isEmpty() ? privateFolder : m_folder)
                 .filePath(QStringLiteral("return.titles"));
}

PrintTitlesFile::~PrintTitlesFile()
{
    remove();
}

void PrintTitlesFile::remove()
{
    if (m_folder.isEmpty())
        return;
    QFile::remove(m_path);
    QDir().rmdir(m_folder);
    m_folder.clear();
    m_written = false;
}

bool PrintTitlesFile::write(const QByteArray &text)
{
    if (m_folder.isEmpty() || m_written)
        return false;
    // O_EXCL with O_NOFOLLOW: only a new file, never one that a name led to.
    const int descriptor = ::open(QFile::encodeName(m_path).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    QFile file;
    m_written = file.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle) &&
                file.write(text) == text.size() && file.flush();
    if (!file.isOpen())
        ::close(descriptor);
    return m_written;
}

QString printFontFolder()
{
    return fontFolder();
}

void setPrintFontFolder(const QString &folder)
{
    fontFolder() = folder;
}

QStringList printFontFiles()
{
    QStringList files;
    for (const char *name : kFontFiles)
        files << fontFolder() + QLatin1Char('/') + QLatin1String(name);
    return files;
}

QString missingPrintFont()
{
    for (const QString &file : printFontFiles()) {
        if (!QFileInfo(file).isFile())
            return file;
    }
    return QString();
}
