// Line records of the form classes: the registry default, the T1 and the statement forms.
#include "marrow/EfileRecords.h"

#include "marrow/BusinessForms.h"
#include "marrow/TaxData_T1KSNew.h"
#include "marrow/TaxData_T1New.h"
#include "marrow/TypeCodes.h"
#include "ordane/CField.h"
#include "ordane/NetfileRecords.h"

#include <algorithm>
#include <string>

namespace {

// Line 43800, the tax transfer for residents of Quebec.
constexpr int kQuebecTaxTransferLine = 43800;

// A field name of exactly five digits is a line code.
int lineCodeOf(const CField &field)
{
    if (field.nameSize() != 5)
        return 0;
    int code = 0;
    for (int i = 0; i < 5; ++i) {
        const char c = field.nameData()[i];
        if (c < '0' || c > '9')
            return 0;
        code = code * 10 + (c - '0');
    }
    return code;
}

// The fields whose code is not their five-digit name, by form (docs/TaxFigures2025.md, "Line
// codes sent"): code 0 sends the field on no line.
struct SentCode
{
    int formType;
    const char *field;
    int code;
};

const SentCode kSentCodes[] = {
    // The T1's deductions, credits and payments that the calculation keeps in roles of their own
    // (each beside the typed line where the T1 has one, so both go in one record).
    {FormType::T1, "foreignPlanDeduction", 20700},
    {FormType::T1, "businessInvestmentLoss", 21699},
    {FormType::T1, "allowableBusinessInvestmentLoss", 21700},
    {FormType::T1, "movingExpenses", 21900},
    {FormType::T1, "slipCarryingCharges", 22100},
    {FormType::T1, "resourceDeduction", 22400},
    {FormType::T1, "employmentExpenses", 22900},
    // Line 22900 is employmentExpenses alone; the field under the line's own name is kept only
    // so that the key of a stored return loads.
    {FormType::T1, "22900", 0},
    {FormType::T1, "clergyDeduction", 23100},
    {FormType::T1, "capitalGainsDeduction", 25400},
    {FormType::T1, "foreignTaxCredit", 40500},
    {FormType::T1, "additionalTaxes", 41800},
    {FormType::T1, "taxInstalmentsPaid", 47600},
    // The slip sums the T1 keeps under their own names that are lines of the return: the T4
    // slips' commissions (box 42, beside line 10100) and the deduction of box 43, the child
    // care benefit of the RC62 slips (box 10), the T4A slips' repayment of federal COVID-19
    // benefits (box 201) and the T3 slips' trust tax credit (box 38).
    {FormType::T1, "employmentCommissions", 10120},
    {FormType::T1, "uccbAmount", 11700},
    // The employer's PRPP contributions, reported beside line 20800 and never deducted.
    {FormType::T1, "prppEmployer", 20810},
    {FormType::T1, "t4aBox201", 23210},
    {FormType::T1, "t4AmountH", 24400},
    {FormType::T1, "t3Box38Amount", 45600},
    // The T1 keeps the allowable donations under "33900" and sends them on line 34000; lines
    // 33700 and 33900 are Schedule 9's gifts of depreciable and of capital property, which the
    // T1 does not hold.
    {FormType::T1, "33900", 34000},
    {FormType::T1, "33700", 0},
    // Schedule 9 keeps its allowable donations under "33700" and their credit under "33900"
    // (the T1's lines 34000 and 34900, which the T1 sends); the typed gifts of property are its
    // lines 33700 and 33900.
    {FormType::SCH9, "33700", 34000},
    {FormType::SCH9, "33900", 34900},
    {FormType::SCH9, "giftsOfDepreciableProperty", 33700},
    {FormType::SCH9, "giftsOfCapitalProperty", 33900},
    // Lines 10700 and 11000 are Schedule 3's (the gains typed there and the T3 slips' box 30);
    // the T1's fields under those names are kept only so that the keys of a stored return load.
    {FormType::T1, "10700", 0},
    {FormType::T1, "11000", 0},
    // Line 13200 is Schedule 3's (the gain on shares and fund units); the T1's field under that
    // name is no line of the 2025 T1 and is kept only so that the key of a stored return loads.
    {FormType::T1, "13200", 0},
    // Schedule 3's line 10700 holds the gains typed there and the T3 slips' box 30.
    {FormType::SCH3, "t3QualifiedGains", 10700},
    // Its line 17400 holds the capital gains of the T5, T5013 and T4PS slips.
    {FormType::SCH3, "otherSlipGains", 17400},
    // The gains typed beside the share rows and the properties table count on their sections'
    // lines 13200 and 13800 (sharesGain, under its own code, and propertyGain); "13100" is the
    // 2018 schedule's line, no line of 2025.
    {FormType::SCH3, "13100", 0},
    {FormType::SCH3, "13800", 0},
    {FormType::SCH3, "propertyGain", 13800},
    // The T777 statement beside a claim on line 22900: its total expenses (line 9368, what it
    // gives line 22900); the employment income and the expenses typed are no lines of it.
    {FormType::T777, "deduction", 9368},
    // The T1212's closing balance is its line 65220.
    {FormType::T1212, "67910", 65220},
    // The T5004's total of the shelters' losses and deductions is line 67650, which the T1
    // sends only without the form (docs/TaxFigures2025.md, "T5004").
    {FormType::T5004, "6765", 67650},
    // Schedule 7's lines are its designated repayments, Home Buyers' Plan 24600 and Lifelong
    // Learning Plan 24620, and its transfers, 24640 (under their own name). The RRSP deduction
    // it keeps under "24600" is the T1's line 20800, and the contributions kept for a later year
    // it keeps under "24620" are on no line; the T1's field under "24600" is no line of the 2025
    // T1 and is kept only so that the key of a stored return loads.
    {FormType::T1, "24600", 0},
    {FormType::SCH7, "24600", 0},
    {FormType::SCH7, "24620", 0},
    {FormType::SCH7, "hbpRepayment", 24600},
    {FormType::SCH7, "llpRepayment", 24620},
};

// A statement's gross and net income as the dollar records of its kind.
int writeStatement(int grossCode, double gross, int netCode, double net,
                   NetfileGenObjParamStru &param)
{
    NETFILE_DOLLAR_VALUE_Func(grossCode, gross, param);
    NETFILE_DOLLAR_VALUE_Func(netCode, net, param);
    return 2;
}

} // namespace

const QList<int> &t1DerivedNetfileCodes()
{
    static const QList<int> codes{12599, 12600, 13499, 13500, 14299, 14300, 14099, 14100, 13899,
                                  13900, 13699, 13700, 12700, 54950, 50329, 50330, 50340, 50339,
                                  9915,  55290, 55220, 57730, 55320, 55300, 67650, 67830, 67924,
                                  67926, 67820, 67860, 67840, 67910, 68080, 68100, 68110, 49000};
    return codes;
}

const QSet<int> &t1OwnLineCodes()
{
    static const QSet<int> codes = [] {
        QSet<int> lines;
        const TaxData_T1New t1;
        for (const CField *field : t1.fields()) {
            const int code = field->type() == FieldType::Float ? sentLineCode(t1, *field) : 0;
            if (code != 0 && !t1DerivedNetfileCodes().contains(code))
                lines.insert(code);
        }
        return lines;
    }();
    return codes;
}

int sentLineCode(const CTaxData_Form &form, const CField &field)
{
    for (const SentCode &row : kSentCodes) {
        if (row.formType == form.getType() &&
            field.hasName(row.field, int(std::char_traits<char>::length(row.field))))
            return row.code;
    }
    return lineCodeOf(field);
}

double sentLineAmount(const CTaxData_Form &form, int code)
{
    double amount = 0;
    for (const CField *field : form.fields()) {
        if (field->type() == FieldType::Float && sentLineCode(form, *field) == code)
            amount += *static_cast<const CFloatField *>(field);
    }
    return amount;
}

int writeLineAmountFields(const CTaxData_Form &form, NetfileGenObjParamStru &param,
                          const QList<int> &skip)
{
    // Each code once, at the place of its first field, with the sum of its fields.
    QList<QPair<int, double>> lines;
    for (const CField *field : form.fields()) {
        if (field->type() != FieldType::Float)
            continue;
        const int code = sentLineCode(form, *field);
        if (code == 0 || skip.contains(code))
            continue;
        const double amount = *static_cast<const CFloatField *>(field);
        auto line = std::find_if(lines.begin(), lines.end(),
                                 [code](const QPair<int, double> &l) { return l.first == code; });
        if (line == lines.end())
            lines.append({code, amount});
        else
            line->second += amount;
    }
    int written = 0;
    for (const auto &line : lines) {
        if (qAbs(line.second) < kAmountTolerance)
            continue;
        NETFILE_DOLLAR_VALUE_Func(line.first, line.second, param);
        ++written;
    }
    return written;
}

int CTaxData_Form::writeEfileRecords(int, NetfileGenObjParamStru &param)
{
    return writeLineAmountFields(*this, param);
}

int TaxData_T1New::writeEfileRecords(int, NetfileGenObjParamStru &param)
{
    if (takesQuebecTaxTransfer())
        return writeLineAmountFields(*this, param, t1DerivedNetfileCodes());
    // Line 43800 is the Quebec residents' line: an amount kept from a time the person lived in
    // Quebec is not sent for a return elsewhere.
    QList<int> skip = t1DerivedNetfileCodes();
    skip.append(kQuebecTaxTransferLine);
    return writeLineAmountFields(*this, param, skip);
}

int TaxData_T1KSNew::writeEfileRecords(int, NetfileGenObjParamStru &)
{
    // The summary and its copies keep the T1's figures under the T1's names for the summary
    // page and the re-file comparison; the return's lines are the T1's alone.
    return 0;
}

int TaxData_T776New::writeEfileRecords(int, NetfileGenObjParamStru &param)
{
    // The year's rents, as the statement shows them; the other rental income the calculation
    // hands the form is no part of them.
    return writeStatement(12599, grossRental, 12600, netRental, param);
}

int TaxData_T1163New::writeEfileRecords(int, NetfileGenObjParamStru &param)
{
    return writeStatement(14099, grossIncome, 14100, netIncome, param);
}

int TaxData_T2042New::writeEfileRecords(int, NetfileGenObjParamStru &param)
{
    return writeStatement(14099, grossIncome, 14100, netIncome, param);
}

int TaxData_T2121New::writeEfileRecords(int, NetfileGenObjParamStru &param)
{
    return writeStatement(14299, grossIncome, 14300, netIncome, param);
}

int TaxData_T2125_New::writeEfileRecords(int, NetfileGenObjParamStru &param)
{
    // Form 131 is the commission statement; kind 1 of form 125 the professional one.
    if (getType() == FormType::T2125C)
        return writeStatement(13899, grossIncome, 13900, countedNetIncome(), param);
    if (kind == 1)
        return writeStatement(13699, grossIncome, 13700, countedNetIncome(), param);
    return writeStatement(13499, grossIncome, 13500, countedNetIncome(), param);
}

bool CTaxData_T5013::IsThisSFD(int part) const
{
    switch (part) {
    case 0:
        return HaveRentalIncome();
    case 1:
        return HaveBusinessIncome() || HaveProfessionalIncome() || HaveCommissionIncome();
    case 2:
        return HaveFarmIncome();
    case 3:
        return HaveFishIncome();
    default:
        return false;
    }
}

int CTaxData_T5013::ConvertToNetfile(Edition, int part, NetfileGenObjParamStru &param)
{
    if (!IsThisSFD(part))
        return 0;
    // The partnership's share: only the net income of each kind it gives.
    const QList<QPair<int, const CFloatField *>> kinds[] = {
        {{12600, &rentalIncome}},
        {{13500, &businessIncome}, {13700, &professionalIncome}, {13900, &commissionIncome}},
        {{14100, &farmingIncome}},
        {{14300, &fishingIncome}}};
    int written = 0;
    for (const auto &kind : kinds[part]) {
        if (qAbs(double(*kind.second)) >= kAmountTolerance) {
            NETFILE_DOLLAR_VALUE_Func(kind.first, *kind.second, param);
            ++written;
        }
    }
    return written;
}

int CTaxData_T5013::partKind(int part) const
{
    const CIntField *kinds[] = {&partKind1, &partKind2, &partKind3, &partKind4};
    return part >= 1 && part <= kBarcodeParts ? int(*kinds[part - 1]) : -1;
}

void CTaxData_T5013::setPartKind(int part, int kind)
{
    CIntField *kinds[] = {&partKind1, &partKind2, &partKind3, &partKind4};
    if (part >= 1 && part <= kBarcodeParts)
        *kinds[part - 1] = kind;
}

int CTaxData_T5013::GetCountOfBarcodeSFDForms() const
{
    int count = 0;
    for (int part = 1; part <= kBarcodeParts; ++part) {
        const int kind = partKind(part);
        if (kind != -1 && kind != 5)
            ++count;
    }
    return count;
}

int CTaxData_T5013::WriteFreeData(Edition, int part, NetfileGenObjParamStru &param)
{
    // The net income of the part's kind, by the kind numbering of partKind.
    const struct
    {
        int kind;
        int code;
        const CFloatField &net;
    } kinds[] = {{0, 12600, rentalIncome},   {1, 13700, professionalIncome},
                 {2, 13500, businessIncome}, {3, 13900, commissionIncome},
                 {4, 14100, farmingIncome},  {6, 14300, fishingIncome}};
    const int kind = partKind(part);
    for (const auto &row : kinds) {
        if (row.kind == kind && qAbs(double(row.net)) >= kAmountTolerance) {
            NETFILE_DOLLAR_VALUE_Func(row.code, row.net, param);
            return 1;
        }
    }
    return 0;
}
