// IndividualTaxData::mergeDownloadedTaxData: a downloaded Auto-fill record into one person's
// return, and its installation as the model's Auto-fill merge.
#include "download/MergeDownloadedTaxData.h"

#include "brevant/BrevantForms.h"
#include "brevant/FormFactory.h"
#include "download/DataAFR.h"
#include "download/TDDTaxDataOnePerson.h"
#include "download/TaxSlips.h"
#include "marrow/BusinessForms.h"
#include "marrow/FederalSchedules.h"
#include "marrow/FormTables.h"
#include "marrow/TaxData_T1New.h"
#include "marrow/TypeCodes.h"
#include "marrow/WizardData.h"
#include "model/AutoFillMerge.h"
#include "model/IndividualTaxData.h"
#include "model/ReturnFile.h"
#include "ordane/AmountTolerance.h"
#include "ordane/CTableField.h"
#include "ordane/Clock.h"
#include "ordane/MessagePresenter.h"
#include "ordane/Utilities.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The province plug-in's field for the provincial tuition carry-forward.
constexpr int kProvincialTuitionField = 11001;
// The carry-forward rows and the repayments the record gives for this return's year.
constexpr const char *kCarryForwardYear = "2024";
constexpr const char *kRepaymentYear = "2025";
constexpr const char *kGovernmentContract = "Government Service Contract";

double amountOf(const QByteArray &text)
{
    return myStringToDouble(CString(text));
}

bool counts(double amount)
{
    return amount >= kAmountTolerance;
}

// A digest of the values a download wrote, kept beside them (CTaxData_Form::kDigestChars
// hexadecimal digits).
class ValuesDigest
{
public:
    void add(const char *name, int size, const QString &value)
    {
        m_hash.addData(name, size);
        m_hash.addData("", 1);
        m_hash.addData(value.toUtf8());
        m_hash.addData("", 1);
    }
    QString text() const
    {
        return QString::fromLatin1(m_hash.result().toHex().left(CTaxData_Form::kDigestChars));
    }

private:
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
};

QString fieldText(const CField &field)
{
    if (field.type() != FieldType::Table)
        return field.toText();
    const auto &table = static_cast<const CTableField &>(field);
    QStringList cells;
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < table.columnCount(); ++column)
            cells << table.cell(row, column).toText();
    }
    return cells.join(QChar(0x1f));
}

// The slip's values as one digest: each field a person can type (not one the calculation
// works out, such as a share of a joint slip) whose value differs from a new slip's, by name
// and value. Fields left as built take no part, so a field a later version adds changes no
// digest kept in a file.
QString slipDigest(const CTaxData_Form &slip)
{
    const std::unique_ptr<CTaxData_Form> built(createSlip(slip.getType()));
    const CStringField *kept = slip.downloadedValuesField();
    ValuesDigest digest;
    const FieldList &fields = slip.fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        const CField *field = fields[i];
        if (field == kept || slip.isCalculatedField(*field))
            continue;
        if (built && i < built->fields().size() && field->equals(*built->fields()[i]))
            continue;
        digest.add(field->nameData(), field->nameSize(), fieldText(*field));
    }
    return digest.text();
}

// What a downloaded slip writes into a new slip form of its kind, as slipDigest gives it;
// empty for a kind without a slip form.
QString downloadedDigest(const TaxSlip &slip)
{
    const std::unique_ptr<CTaxData_Form> form(createSlip(slip.slipType));
    if (!form)
        return QString();
    slip.applyToForm(form.get());
    return slipDigest(*form);
}

// The slips of the chosen kinds that are the person's though a download made them: those
// changed since (slipDigest no longer what the download wrote) and those an earlier download
// already found changed. Each stands for the downloaded slip whose values it was made from, so
// that slip is neither removed nor added again. A slip typed by hand, or made by a download
// before digests were kept, stands for none.
struct SlipPlan
{
    // Marked slips the person changed: they stay, unmarked.
    QSet<const CTaxData_Form *> changed;
    // The person's slips kept in place of a downloaded one, or changed: named in the message.
    QSet<const CTaxData_Form *> kept;
    // For each slip of the record: what it writes (empty when it makes no slip form), and
    // whether one of the person's slips stands for it.
    std::vector<QString> digests;
    std::vector<bool> standsFor;

    bool removes(const TaxDataEntryStru &entry, const DataAFR &options) const
    {
        return entry.data && entry.data->isDownloaded() && options.isSlipTypeSelected(entry.type) &&
               !changed.contains(entry.data);
    }
};

SlipPlan planSlips(const IndividualTaxData &person, const TDDTaxDataOnePerson &data,
                   const DataAFR &options)
{
    SlipPlan plan;
    QHash<QString, QList<const CTaxData_Form *>> own;
    for (const TaxDataEntryStru *entry : person.m_slipList) {
        const CTaxData_Form *slip = entry->data;
        const CStringField *kept = slip ? slip->downloadedValuesField() : nullptr;
        if (!kept || kept->value().isEmpty() || !options.isSlipTypeSelected(entry->type))
            continue;
        if (slip->isDownloaded()) {
            if (slipDigest(*slip) == kept->value())
                continue;
            plan.changed.insert(slip);
            plan.kept.insert(slip);
        }
        own[kept->value()].append(slip);
    }
    for (const std::unique_ptr<TaxSlip> &slip : data.slips) {
        const int code = slip->slipType;
        const bool applied = code != DownloadSlipType::RRSPReceipt &&
                             code != DownloadSlipType::T5008 && options.isSlipTypeSelected(code);
        plan.digests.push_back(applied ? downloadedDigest(*slip) : QString());
        auto it = own.find(plan.digests.back());
        const bool standing = applied && it != own.end() && !it.value().isEmpty();
        if (standing)
            plan.kept.insert(it.value().takeFirst());
        plan.standsFor.push_back(standing);
    }
    return plan;
}

// Whether what the record adds fits beside what the person keeps: slips within the file's
// bound, and forms within the bound the editor keeps, which leaves room for the forms the
// calculation and the merge add by themselves (the business form of each contract slip is
// counted; the tuition and RRSP schedules are among those). Counted before anything changes,
// so a record that does not fit changes nothing, rather than leaving a return that saves and
// never opens again.
bool mergeFits(const IndividualTaxData &person, const TDDTaxDataOnePerson &data,
               const DataAFR &options, const SlipPlan &plan)
{
    const bool contractsReplaced = options.isSlipTypeSelected(SlipType::T1204);
    qint64 slips = 0;
    qint64 forms = 0;
    for (const TaxDataEntryStru *entry : person.m_slipList) {
        // The earlier Auto-fill slips of the chosen types go, unless the person changed them.
        if (!plan.removes(*entry, options))
            ++slips;
    }
    for (const TaxDataEntryStru *entry : person.m_formList) {
        if (!(contractsReplaced && entry->type == FormType::T2125 && entry->data &&
              entry->data->isDownloaded()))
            ++forms;
    }
    for (size_t i = 0; i < data.slips.size(); ++i) {
        const int code = data.slips[i]->slipType;
        if (code == DownloadSlipType::RRSPReceipt || code == DownloadSlipType::T5008 ||
            !options.isSlipTypeSelected(code))
            continue;
        if (!plan.standsFor[i])
            ++slips;
        if (code == SlipType::T1204)
            ++forms;
    }
    return slips <= kMaxSlipsPerPerson && forms <= kMaxFormsAdded;
}

// Removes, one at a time from the start, the marked entries the test picks, so that the list
// is walked afresh after each removal.
template <typename Remove, typename Picks>
void removeMarked(QList<TaxDataEntryStru *> &list, Picks picks, Remove remove)
{
    for (;;) {
        TaxDataEntryStru *found = nullptr;
        for (TaxDataEntryStru *entry : list) {
            if (entry->data && entry->data->isDownloaded() && picks(*entry)) {
                found = entry;
                break;
            }
        }
        if (!found)
            return;
        remove(found->data);
    }
}

// The digest of what a download wrote into each Schedule 3 share row, one line per row (empty
// for a row typed by hand).
QStringList rowDigests(const TaxData_Sch3 &sch3)
{
    return QString(sch3.equityDownloadedValues.value()).split(QLatin1Char('\n'));
}

void setRowDigests(TaxData_Sch3 &sch3, QStringList digests)
{
    while (!digests.isEmpty() && digests.last().isEmpty())
        digests.removeLast();
    sch3.equityDownloadedValues = digests.join(QLatin1Char('\n'));
}

// What share rows without a digest are matched by, as files kept them before digests: quantity,
// proceeds and description.
QString equityRowKey(double quantity, double proceeds, const QString &description)
{
    return QString::number(qRound64(quantity * 100)) + QLatin1Char('|') +
           QString::number(qRound64(proceeds * 100)) + QLatin1Char('|') + description.trimmed();
}

// The values a T5008 slip writes into its share row: quantity, description, cost and proceeds
// (boxes 16, 17, 20 and 21), amounts to the cent.
struct EquityRow
{
    explicit EquityRow(const TaxSlipT5008 &slip)
        : quantity(amountOf(slip.box16)), description(CString(slip.box17)),
          bookValue(amountOf(slip.box20)), proceeds(amountOf(slip.box21))
    {
    }
    double quantity;
    QString description;
    double bookValue;
    double proceeds;

    QString digest() const
    {
        ValuesDigest digest;
        for (const QString &value :
             {QString::number(quantity, 'f', 2), description, QString::number(bookValue, 'f', 2),
              QString::number(proceeds, 'f', 2)})
            digest.add("", 0, value);
        return digest.text();
    }
    QString legacyKey() const { return equityRowKey(quantity, proceeds, description); }
};

QString legacyKeyOf(CTableField &rows, int row)
{
    return equityRowKey(rows.amountAt(row, TaxData_Sch3::EquityQuantity),
                        rows.amountAt(row, TaxData_Sch3::EquitySettlement),
                        QString(rows.textAt(row, TaxData_Sch3::EquityDescription).value()));
}

// Drops the rows an earlier Auto-fill added to Schedule 3 and the person left as they came,
// wherever they stand, keeping every other row (a typed one, one the person changed, or a blank
// one between) in its order, each with its digest.
void removeDownloadedEquityRows(TaxData_Sch3 &sch3)
{
    CTableField &rows = sch3.equityEntries;
    const int used = sch3.usedEquityEntries();
    const QStringList digests = rowDigests(sch3);
    QStringList keptDigests;
    int kept = 0;
    for (int row = 0; row < used; ++row) {
        if (rows.flagAt(row, TaxData_Sch3::EquityDownloaded))
            continue;
        if (kept != row) {
            for (int column = 0; column < rows.columnCount(); ++column)
                rows.cell(kept, column).copyFrom(rows.cell(row, column));
        }
        keptDigests << digests.value(row);
        ++kept;
    }
    for (int row = kept; row < used; ++row) {
        for (int column = 0; column < rows.columnCount(); ++column)
            rows.cell(row, column).reset();
    }
    setRowDigests(sch3, keptDigests);
    sch3.equityEntryCount = sch3.usedEquityEntries();
}

// The slips that have no row of the person's own yet. A downloaded row the person changed is
// the person's (the editor takes the download's mark off it): it stays, and the slip it came
// from, told by the digest of what it wrote, is not added again beside it. A row without a
// digest (typed, or kept in a file from before digests) stands for the slip of its quantity,
// description and proceeds. Each row stands for one slip; the rows that do are added to kept.
std::vector<const TaxSlipT5008 *> slipsWithoutOwnRow(TaxData_Sch3 &sch3,
                                                     const std::vector<const TaxSlipT5008 *> &slips,
                                                     QList<int> &kept)
{
    CTableField &rows = sch3.equityEntries;
    const QStringList digests = rowDigests(sch3);
    QHash<QString, QList<int>> byDigest;
    QHash<QString, QList<int>> byKey;
    for (int row = 0; row < sch3.usedEquityEntries(); ++row) {
        if (rows.flagAt(row, TaxData_Sch3::EquityDownloaded))
            continue;
        if (!digests.value(row).isEmpty())
            byDigest[digests.value(row)].append(row);
        else
            byKey[legacyKeyOf(rows, row)].append(row);
    }
    const auto ownRow = [](QHash<QString, QList<int>> &rowsOf, const QString &key) {
        auto it = rowsOf.find(key);
        return it == rowsOf.end() || it.value().isEmpty() ? -1 : it.value().takeFirst();
    };
    std::vector<const TaxSlipT5008 *> left;
    for (const TaxSlipT5008 *slip : slips) {
        const EquityRow values(*slip);
        int row = ownRow(byDigest, values.digest());
        if (row < 0)
            row = ownRow(byKey, values.legacyKey());
        if (row >= 0)
            kept << row;
        else
            left.push_back(slip);
    }
    std::sort(kept.begin(), kept.end());
    return left;
}

// The T5008 slips after the last row in use in Schedule 3, in record order, so that no row a
// person typed is written over; a slip whose row the person made their own is not added again.
// Rows that do not fit in the table's room are left out. Returns the person's rows kept.
QList<int> appendEquityRows(TaxData_Sch3 &sch3, const std::vector<const TaxSlipT5008 *> &allSlips)
{
    QList<int> kept;
    const std::vector<const TaxSlipT5008 *> slips = slipsWithoutOwnRow(sch3, allSlips, kept);
    const int start = sch3.usedEquityEntries();
    const int wanted = start + int(slips.size());
    const int total =
        sch3.AllocateMoreEquityEntries(wanted) ? wanted : sch3.equityEntries.rowCount();
    CTableField &rows = sch3.equityEntries;
    QStringList digests = rowDigests(sch3);
    while (digests.size() < start)
        digests << QString();
    digests = digests.mid(0, start);
    for (int row = start, i = 0; row < total; ++row, ++i) {
        const EquityRow values(*slips[size_t(i)]);
        rows.amountAt(row, TaxData_Sch3::EquityQuantity) = values.quantity;
        rows.textAt(row, TaxData_Sch3::EquityDescription) = values.description;
        rows.amountAt(row, TaxData_Sch3::EquityBookValue) = values.bookValue;
        rows.amountAt(row, TaxData_Sch3::EquitySettlement) = values.proceeds;
        rows.flagAt(row, TaxData_Sch3::EquityDownloaded) = true;
        digests << values.digest();
    }
    setRowDigests(sch3, digests);
    sch3.equityEntryCount = sch3.usedEquityEntries();
    return kept;
}

// Says once which of the person's slips and rows the download kept as they are.
void sayKept(const QStringList &kept)
{
    if (kept.isEmpty())
        return;
    presentMessage(QMessageBox::Information, nullptr, QStringLiteral("Auto-fill My Return"),
                   QStringLiteral("Auto-fill kept these slips and rows as you changed them, and "
                                  "did not add them again from the download:\n") +
                       kept.join(QLatin1Char('\n')));
}

QString slipNamed(const TaxDataEntryStru &entry)
{
    CString description;
    entry.data->getDescription(description);
    const QString title = slipTitle(entry.type);
    return description.isEmpty() ? title : title + QStringLiteral(" - ") + description;
}

QString rowNamed(CTableField &rows, int row)
{
    return QStringLiteral("Schedule 3, shares and securities sold: %1, quantity %2")
        .arg(QString(rows.textAt(row, TaxData_Sch3::EquityDescription).value()).trimmed())
        .arg(double(rows.amountAt(row, TaxData_Sch3::EquityQuantity)));
}

struct RrspSums
{
    double ownPrior = 0;
    double ownCurrent = 0;
    double spousalPrior = 0;
    double spousalCurrent = 0;

    bool anyCounts() const
    {
        return counts(ownPrior) || counts(ownCurrent) || counts(spousalPrior) ||
               counts(spousalCurrent);
    }
};

int mergeIntoPerson(IndividualTaxData &person, TDDTaxDataOnePerson *data, DataAFR *options)
{
    return person.mergeDownloadedTaxData(data, options);
}

} // namespace

int IndividualTaxData::mergeDownloadedTaxData(TDDTaxDataOnePerson *data, DataAFR *options)
{
    // A record without a S.I.N. belongs to no one: nothing of it is applied.
    if (!data || !options || data->sin.trimmed().isEmpty())
        return int(AutoFillMergeResult::Merged);
    const SlipPlan plan = planSlips(*this, *data, *options);
    if (!mergeFits(*this, *data, *options, plan))
        return int(AutoFillMergeResult::TooManyEntries);

    // Earlier Auto-fill slips of the chosen types go; hand-entered ones, marked slips of types
    // not chosen and those the person changed stay, the last as the person's. So that applying
    // the same record again never counts anything twice, the T2125 and the Schedule 3 rows an
    // earlier Auto-fill made go too.
    QStringList kept;
    for (const TaxDataEntryStru *entry : m_slipList) {
        if (plan.kept.contains(entry->data))
            kept << slipNamed(*entry);
    }
    removeMarked(
        m_slipList, [&](const TaxDataEntryStru &e) { return plan.removes(e, *options); },
        [this](CTaxData_Form *slip) { removeSlip(slip); });
    for (const TaxDataEntryStru *entry : m_slipList) {
        if (plan.changed.contains(entry->data))
            entry->data->setDownloaded(false);
    }
    if (options->isSlipTypeSelected(SlipType::T1204)) {
        removeMarked(
            m_formList, [](const TaxDataEntryStru &e) { return e.type == FormType::T2125; },
            [this](CTaxData_Form *form) { removeForm(form, true, false); });
    }
    if (options->isSlipTypeSelected(DownloadSlipType::T5008)) {
        if (auto *sch3 = dynamic_cast<TaxData_Sch3 *>(getForm(FormType::SCH3, 0, false)))
            removeDownloadedEquityRows(*sch3);
    }

    RrspSums rrsp;
    std::vector<const TaxSlipT5008 *> dispositions;
    for (size_t i = 0; i < data->slips.size(); ++i) {
        const std::unique_ptr<TaxSlip> &slip = data->slips[i];
        const int code = slip->slipType;
        if (code == DownloadSlipType::RRSPReceipt) {
            const auto &receipt = static_cast<const TaxSlipRRSPReceipt &>(*slip);
            const double prior = amountOf(receipt.priorYearContribution);
            const double current = amountOf(receipt.currentYearContribution);
            if (amountOf(receipt.spouseContributionIndicator) < 0.1) {
                rrsp.ownPrior += prior;
                rrsp.ownCurrent += current;
            } else {
                rrsp.spousalPrior += prior;
                rrsp.spousalCurrent += current;
            }
            continue;
        }
        if (code == DownloadSlipType::T5008) {
            dispositions.push_back(static_cast<const TaxSlipT5008 *>(slip.get()));
            continue;
        }
        if (!options->isSlipTypeSelected(code))
            continue;
        // The id advances even for a type the return has no slip form for; a slip the person
        // keeps in place of this one takes none.
        TaxDataEntryStru *entry = plan.standsFor[i] ? nullptr : addSlip(code, takeNextId(), 0);
        if (entry && entry->data) {
            slip->applyToForm(entry->data);
            entry->data->setDownloaded(true);
            if (CStringField *values = entry->data->downloadedValuesField())
                *values = plan.digests[i];
        }
        if (code == SlipType::T1204) {
            const auto &contract = static_cast<const TaxSlipT1204 &>(*slip);
            TaxDataEntryStru *business = addForm(FormType::T2125, takeNextId(), true, 0, true);
            if (auto *t2125 =
                    business ? dynamic_cast<TaxData_T2125_New *>(business->data) : nullptr) {
                t2125->setDownloaded(true);
                t2125->description = QString::fromLatin1(kGovernmentContract);
                t2125->kind = 0; // business income
                t2125->grossIncome = amountOf(contract.box82) + amountOf(contract.box84);
            }
        }
    }

    if (!dispositions.empty() && options->isSlipTypeSelected(DownloadSlipType::T5008)) {
        if (auto *sch3 = dynamic_cast<TaxData_Sch3 *>(getForm(FormType::SCH3, 0, true))) {
            for (int row : appendEquityRows(*sch3, dispositions))
                kept << rowNamed(sch3->equityEntries, row);
        }
    }

    TaxData_T1New *t1 = t1Form();
    auto *lastYear =
        dynamic_cast<TaxData_LastYearAmounts *>(findWizardData(WizardType::LastYear, false));
    const TDDSummaryData &summary = data->summary;

    if (options->isInstalmentSelected() && t1)
        t1->taxInstalmentsPaid = amountOf(summary.instalmentAmount);

    if (options->isTuitionSelected()) {
        addTuitionForms();
        const double federal = data->carryOver.getFederalTuitionCarryForward(kCarryForwardYear);
        const double provincial =
            data->carryOver.getProvincialTuitionCarryForward(kCarryForwardYear);
        if (lastYear) {
            lastYear->fedTuitionCarryForward = federal;
            lastYear->provTuitionCarryForward = provincial;
            if (t1) {
                t1->fedTuitionCarryForward = federal;
                t1->provTuitionCarryForward = provincial;
            }
        }
        m_provsTaxMgr.setProvincialAmount(kProvincialTuitionField, provincial);
        if (auto *sch11 = dynamic_cast<TaxData_Sch11 *>(getForm(FormType::SCH11, 0, false))) {
            sch11->canadaTrainingCreditLimit = amountOf(summary.canadaTrainingCreditLimit);
            sch11->carryForward = federal;
        }
    }

    const bool contributionsWanted = options->isRRSPContributionSelected() && rrsp.anyCounts();
    const double deductionLimit = amountOf(summary.rrspDeductionLimit);
    const double unusedContributions = amountOf(summary.rrspUnusedContribution);
    const bool limitWanted =
        options->isRRSPLimitSelected() && (counts(deductionLimit) || counts(unusedContributions));
    if (contributionsWanted || limitWanted) {
        auto *sch7 = dynamic_cast<TaxData_Sch7 *>(getForm(FormType::SCH7, 0, true));
        if (sch7 && contributionsWanted) {
            // The current-year part is what was paid in after the first 60 days; the
            // prior-year part is what was paid in the first 60 days.
            sch7->contribMarToDec = rrsp.ownCurrent;
            sch7->contribJanToMar = rrsp.ownPrior;
            sch7->spouseContribMarToDec = rrsp.spousalCurrent;
            sch7->spouseContribJanToMar = rrsp.spousalPrior;
        }
        if (limitWanted) {
            if (sch7) {
                sch7->unusedRrspContributions = unusedContributions;
                sch7->rrspDeductionLimit = deductionLimit;
            }
            if (lastYear) {
                lastYear->unusedRrspContributions = unusedContributions;
                lastYear->rrspDeductionLimit = deductionLimit;
            }
        }
    }

    if (options->isHBPLLPSelected()) {
        const double hbp = summary.getHbpRepayment(kRepaymentYear);
        const double llp = summary.getLlpRepayment(kRepaymentYear);
        if ((counts(hbp) || counts(llp)) && lastYear) {
            lastYear->hbpRepaymentRequired = hbp;
            lastYear->llpRepaymentRequired = llp;
            if (t1) {
                t1->hbpRepaymentRequired = hbp;
                t1->llpRepaymentRequired = llp;
            }
        }
    }

    // The FHSA amounts on file are taken whatever was ticked: they only describe the account.
    if (data->summary.fhsaPlan.hasFhsaAmounts()) {
        if (auto *sch15 = dynamic_cast<TaxData_Sch15 *>(getForm(FormType::SCH15, 0, true))) {
            CFloatField *const fields[TDDFhsaPlanData::ItemCount] = {
                &sch15->fhsaVariableBPriorYear,
                &sch15->fhsaTransfersFromRrspPriorYear,
                &sch15->fhsaDesignatedTransfersPriorYear,
                &sch15->fhsaAnnualLimitPriorYear,
                &sch15->fhsaDeductionPriorYear,
                &sch15->fhsaUnusedContributions,
                &sch15->fhsaCarryforwardCurrentYear,
                &sch15->fhsaCarryforwardPriorYear,
                &sch15->fhsaVariableFPriorYear,
                &sch15->fhsaVariableHPriorYear,
                &sch15->fhsaContributions,
                &sch15->fhsaPriorWithdrawalContributions};
            for (int i = 0; i < TDDFhsaPlanData::ItemCount; ++i)
                *fields[i] = data->summary.fhsaPlan.items[i].amount;
        }
    }

    if (t1) {
        t1->autoFillFlag = true;
        t1->autoFillDate.setDate(now().date());
    }
    sayKept(kept);
    return int(AutoFillMergeResult::Merged);
}

void installAutoFillMerge()
{
    setAutoFillMerge(mergeIntoPerson);
}
