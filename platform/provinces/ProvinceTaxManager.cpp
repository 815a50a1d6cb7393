// ProvinceTaxManager: the province's forms and the federal forms they go with.
#include "ProvinceTaxManager.h"

#include "ProvincialForms.h"
#include "ProvincialRates2025.h"
#include "ProvincialTax.h"
#include "RefundableCredits.h"
#include "marrow/DependantInfoStruct.h"
#include "marrow/DependantReduction.h"
#include "marrow/FederalForms.h"
#include "marrow/FederalSchedules.h"
#include "marrow/FederalTaxRules.h"
#include "marrow/FormTables.h"
#include "marrow/TaxData_T1New.h"
#include "marrow/TypeCodes.h"
#include "ordane/AmountTolerance.h"

#include <algorithm>

namespace {

// Per province code: the provincial Schedule 2 and Schedule 11 (Quebec has neither).
struct LinkedForms
{
    int spouseTransfer;
    int tuition;
};

const LinkedForms kLinked[Global_Provs_Num] = {
    {0, 0},
    {FormType::AB_S2, FormType::AB_S11},
    {FormType::BC_S2, FormType::BC_S11},
    {FormType::MB_S2, FormType::MB_S11},
    {FormType::NB_S2, FormType::NB_S11},
    {FormType::NL_S2, FormType::NL_S11},
    {FormType::NS_S2, FormType::NS_S11},
    {FormType::NT_S2, FormType::NT_S11},
    {FormType::NU_S2, FormType::NU_S11},
    {FormType::ON_S2, FormType::ON_S11},
    {FormType::PE_S2, FormType::PE_S11},
    {0, 0},
    {FormType::SK_S2, FormType::SK_S11},
    {FormType::YT_S2, FormType::YT_S11},
};

// Field ids the instalment calculator asks the main province's plug-in for.
constexpr int kProvincialTaxId = 63855;
constexpr int kProvincialRefundableCreditsId = 63856;

const LinkedForms &linkedForms(int province)
{
    return kLinked[province >= 0 && province < Global_Provs_Num ? province : 0];
}

} // namespace

ProvinceTaxManager::ProvinceTaxManager(int province) : CProvincialTaxManager(province) {}

ProvinceTaxManager::~ProvinceTaxManager()
{
    // An interview object nobody freed must not outlive the library that made it.
    delete m_wizard;
}

bool ProvinceTaxManager::makesForm(int province, int code)
{
    const FormInfoRow *row = formInfo(code);
    return row && code > 0 && IsProvinceSupported(province) &&
           (row->province == province || row->province == -1);
}

CTaxData_Form *ProvinceTaxManager::createProvincialForm(int code, bool)
{
    if (!makesForm(m_province, code))
        return nullptr;
    const LinkedForms &linked = linkedForms(m_province);
    CTaxData_Form *form = nullptr;
    if (code == linked.spouseTransfer)
        form = new TaxData_ProvSpouseTransfer(code);
    else if (code == linked.tuition)
        form = new TaxData_ProvTuition(code);
    else if (code == FormType::ON479A)
        form = new TaxData_ON479A;
    else if (code == FormType::SK_DEPCHILD)
        form = new TaxData_SKDependentChild;
    else if (code == FormType::QC_TP1)
        form = new TaxData_QCTP1;
    else if (code == FormType::PROV428)
        form = new TaxData_Prov428;
    else
        form = new TaxData_ProvincialForm(code);
    form->setMainTaxProvince(m_province);
    m_forms.insert(form);
    return form;
}

bool ProvinceTaxManager::deleteProvincialForm(CTaxData_Form *form, bool)
{
    if (!m_forms.erase(form))
        return false;
    delete form;
    return true;
}

CTaxData_Form *ProvinceTaxManager::createWizardData()
{
    if (m_province != ProvinceCode::ON)
        return nullptr;
    if (!m_wizard)
        m_wizard = new TaxData_ONWizard;
    return m_wizard;
}

bool ProvinceTaxManager::freeWizardData()
{
    if (!m_wizard)
        return false;
    delete m_wizard;
    m_wizard = nullptr;
    return true;
}

void ProvinceTaxManager::applyWizardData()
{
    if (!m_wizard)
        return;
    if (!m_answers)
        m_answers = std::make_unique<TaxData_ONWizard>();
    m_answers->copyValuesFrom(*m_wizard);
}

void ProvinceTaxManager::updateWizardData()
{
    if (m_wizard && m_answers)
        m_wizard->copyValuesFrom(*m_answers);
}

int ProvinceTaxManager::getLinkedProvincialFormType(int federalCode)
{
    const LinkedForms &linked = linkedForms(m_province);
    switch (federalCode) {
    case FormType::SCH2:
        return linked.spouseTransfer;
    case FormType::SCH11:
        return linked.tuition;
    case FormType::T778:
        return m_province == ProvinceCode::ON ? FormType::ON479A : 0;
    default:
        return 0;
    }
}

namespace {

// A T1 line by its registered name; 0 when this T1 has no such line.
double lineNamed(const TaxData_T1New &t1, const char *name)
{
    const auto *line = dynamic_cast<const CFloatField *>(t1.findField(name));
    return line ? line->value() : 0.0;
}

// The provincial schedules' inputs: this year's tuition of the federal Schedule 11, the
// provincial carry-forward typed on the T1, the transfers from the dependants whose transfers
// this person claims (lines 58480 and 58600), the other dependants' medical expenses (the
// dependants 18 or over; a younger one's expenses are the person's own, line 33099) and what
// the disability supplement reads.
void scheduleInputs(ProvincialTaxInput &in, const TaxData_T1New &t1, const TaxData_Sch11 *sch11,
                    const DependantInfoStruct *dependants)
{
    if (sch11) {
        in.tuitionFees = std::max(0.0, sch11->fees - sch11->f45350);
        in.fullTimeMonths = sch11->fullTimeMonths;
        in.partTimeMonths = sch11->partTimeMonths;
    }
    in.tuitionCarryForward = t1.provTuitionCarryForward;
    in.federalDependantsMedical = t1.f33199;
    in.under18 = t1.IsAgeUnder18();
    in.attendantCare = t1.medSelfAttendant;
    in.federalDisabilityTransfer = t1.f31800;
    for (int i = 0; dependants && i < dependants->count(); ++i) {
        const DependantRecord &record = dependants->record(i);
        if (!record.transfersClaimedBy(t1.isSpouseReturn()))
            continue;
        if (record.disabilityEligible != 0) {
            in.disabledDependants.push_back({record.isUnder18AtYearEnd(), record.careExpenses,
                                             record.provincialAmounts, record.taxableIncome});
        }
        if (record.tuitionProvincial > 0)
            in.tuitionFromChildren.push_back(record.tuitionProvincial);
    }
    const int rows = dependants ? std::min(dependants->count(), t1.dependantMedical.rowCount()) : 0;
    for (int row = 0; row < rows; ++row) {
        const double expenses = t1.dependantMedicalExpenses(row);
        const DependantRecord &record = dependants->record(row);
        if (expenses > 0 && !record.isUnder18AtYearEnd())
            in.otherDependantsMedical.push_back({expenses, record.netIncome});
    }
}

// What the provincial tax reads of the return: the T1's lines, the spouse or eligible
// dependant of Schedule 5, the gifts of Schedule 9, the tuition of Schedule 11 and the shared
// dependants block.
ProvincialTaxInput taxInput(const TaxData_T1New &t1, const TaxData_Sch5 *sch5,
                            const TaxData_Sch9 *sch9, const TaxData_Sch11 *sch11,
                            const TaxData_T1206New *t1206, const DependantInfoStruct *dependants)
{
    ProvincialTaxInput in;
    in.taxableIncome = t1.f26000;
    in.netIncome = t1.f23600;
    // ON428-A lines 7, 8, 10 and 11, and the spouse's lines 22, 23, 25 and 26.
    in.liftIncomeAdjustment =
        t1.f21300 + std::max(0.0, t1.rdspRepayment.value()) - t1.uccbAmount - t1.f12500;
    in.spouseLiftIncomeAdjustment = t1.HasSpouse()
                                        ? t1.spouseUccbRepayment + t1.spouseRdspRepayment -
                                              t1.spouseUccbAmount - t1.spouseRdspIncome
                                        : 0.0;
    in.age65OrOver = t1.IsAgeNotUnder65();
    in.hasSpouse = t1.HasSpouse();
    in.spouse65OrOver = t1.IsSpouseAgeNotUnder65();
    in.spouseNetIncome = in.hasSpouse ? t1.spouseNetIncome.value() : 0.0;
    if (sch5) {
        in.claimSpouse = sch5->claimsSpouseAmount();
        in.spouseNetIncome = in.claimSpouse ? sch5->spouseNetIncome.value() : in.spouseNetIncome;
        in.claimEligibleDependant = sch5->claimsEligibleDependant();
        in.dependantNetIncome = sch5->dependantNetIncome;
    }
    in.pensionAmount = t1.f31400;
    in.cppBase = t1.f30800;
    in.cppSelfEmployed = t1.f31000;
    in.eiPremiums = t1.f31200;
    in.eiSelfEmployed = t1.f31217;
    in.volunteerAmount = t1.f31220 + t1.f31240;
    in.adoptionAmount = t1.f31300;
    for (int child = 1; child <= 6; ++child) {
        if (t1.adoptionAmount(child) > 0)
            in.adoptedChildren.push_back(t1.adoptionAmount(child));
    }
    in.disability = t1.disabilityFlag != 0;
    in.medicalExpenses = t1.f33099;
    in.allowableGifts = sch9 ? sch9->f33700.value() : 0.0;
    in.eligibleDividends = t1.eligibleDividends;
    in.nonEligibleDividends = t1.f12010;
    in.employmentIncome = t1.canadaEmploymentBase;
    if (t1206) {
        in.splitIncome = t1206->f68360;
        in.splitDividends = t1206->f68330;
        in.splitNonEligibleDividends = t1206->f68340;
    }
    in.federalAgeAmount = t1.f30100;
    in.federalSpouseAmount = t1.f30300;
    in.federalDependantAmount = t1.f30400;
    in.federalCaregiverAmounts = lineNamed(t1, "30425") + lineNamed(t1, "30450") + t1.f30500;
    in.federalEmploymentAmount = t1.f31260;
    in.federalDisabilityAmount = t1.f31600;
    in.federalMedicalAmount = t1.f33200;
    in.daysInCanada = t1.daysInCanada;
    in.daysInYear = t1.daysInYear;
    if (dependants) {
        for (int i = 0; i < dependants->count(); ++i) {
            const DependantRecord &record = dependants->record(i);
            const bool child = DependantReduction::countsAsChild(record);
            if (child)
                ++in.childrenUnder19;
            if (DependantReduction::countsAsInfirmAdult(record)) {
                ++in.infirmDependantsOver17;
                if (child)
                    ++in.infirmChildrenOf18;
                in.infirmDependants.push_back(
                    {record.netIncome, record.infirm != DependantRecord::kInfirmLivedElsewhere});
            }
        }
    }
    scheduleInputs(in, t1, sch11, dependants);
    return in;
}

// What the steps after the credits read: the federal minimum tax and carryover of the T1, each
// T2209's foreign non-business income and tax, and the political contributions typed on the
// provincial form.
void addStepsAfterCredits(ProvincialTaxInput &in, const TaxData_T1New &t1,
                          const T2209FormList &t2209, const TaxData_Prov428 *form428)
{
    in.federalMinimumTax = t1.minimumTaxAddition;
    in.federalMinimumTaxCarryover = t1.f40427;
    for (CTaxData_Form *form : t2209) {
        const auto *country = dynamic_cast<const TaxData_T2209_2036 *>(form);
        if (!country)
            continue;
        ProvincialTaxInput::ForeignIncome foreign;
        foreign.income = country->totalIncome();
        foreign.taxPaid = country->totalTax();
        foreign.federalCredit = country->credit;
        foreign.incomeBase = country->incomeBase;
        in.foreignIncomes.push_back(foreign);
    }
    if (form428)
        in.politicalContributions = std::max(0.0, form428->politicalContributions.value());
}

// The schedule's lines as the calculation worked them out; all 0 without the spouse's return.
void fillSpouseTransfer(TaxData_ProvSpouseTransfer &form, const SpouseTransferLines &lines)
{
    form.ageAmount = lines.ageAmount;
    form.pensionAmount = lines.pensionAmount;
    form.disabilityAmount = lines.disabilityAmount;
    form.provinceAmounts = lines.provinceAmounts;
    form.transferable = lines.transferable;
    form.spouseIncome = lines.spouseIncome;
    form.basicPersonalAmount = lines.basicPersonalAmount;
    form.contributions = lines.contributions;
    form.tuitionClaimed = lines.tuitionClaimed;
    form.ownAmounts = lines.ownAmounts;
    form.adjustedIncome = lines.adjustedIncome;
    form.transferredAmount = lines.transferred;
}

} // namespace

int ProvinceTaxManager::calculatePass4(TaxData_T1New *t1, TaxData_Sch2 *, TaxData_Sch3 *,
                                       TaxData_WS_D1 *, TaxData_Sch5 *sch5, TaxData_Sch9 *sch9,
                                       TaxData_Sch11 *sch11, TaxData_T1206New *t1206,
                                       const T2209FormList &t2209, TaxData_T691New *,
                                       CTaxData_T1219 *)
{
    if (!t1 || t1->getMainTaxProvince() != m_province)
        return 0;
    ProvincialTaxInput input = taxInput(*t1, sch5, sch9, sch11, t1206, m_dependants);
    addStepsAfterCredits(input, *t1, t2209, provincialForm());
    // What the spouse's return in the file may transfer reads this person's own figures.
    m_ownInput = std::make_shared<const ProvincialTaxInput>(input);
    // The spouse's amounts are transferred on the person's provincial Schedule 2, as the
    // federal ones on the federal Schedule 2.
    TaxData_ProvSpouseTransfer *schedule2 = nullptr;
    for (CTaxData_Form *form : m_forms) {
        if (auto *transfer = dynamic_cast<TaxData_ProvSpouseTransfer *>(form)) {
            schedule2 = transfer;
            break;
        }
    }
    if (schedule2)
        input.spouseReturn = m_spouseInput;
    const ProvincialTaxResult result = ProvincialTax::calculate(m_province, input);
    if (schedule2)
        fillSpouseTransfer(*schedule2, result.spouseTransferLines);
    t1->f42800 = result.tax;
    m_provincialTax = result.tax;
    if (TaxData_Prov428 *form428 = provincialForm()) {
        form428->taxableIncome = t1->f26000.value();
        form428->basicTax = result.basicTax;
        form428->splitIncomeTax = result.splitIncomeTax;
        form428->creditAmounts = result.creditAmounts;
        form428->credits = result.credits;
        form428->surtax = result.surtax;
        form428->dividendCredit = result.dividendCredit;
        form428->taxReduction = result.reduction;
        form428->reductionBasic = result.reductionBasic;
        form428->reductionDependants = result.reductionDependants;
        form428->reductionForDependants = result.reductionForDependants;
        form428->familyIncomeReduction = result.familyIncomeReduction;
        form428->familyBenefitAmounts = result.familyBenefitAmounts;
        form428->lowIncomeCredit = result.lowIncomeCredit;
        form428->healthPremium = result.healthPremium;
        form428->minimumTaxCarryover = result.minimumTaxCarryover;
        form428->additionalMinimumTax = result.additionalMinimumTax;
        form428->foreignTaxCredit = result.foreignTaxCredit;
        form428->politicalCredit = result.politicalCredit;
        form428->provincialTax = result.tax;
        form428->daysInCanada = input.daysInCanada;
        form428->daysInYear = input.daysInYear;
        form428->disabilityAmount = result.disabilityAmount;
        form428->disabilityTransfer = result.disabilityTransfer;
        form428->tuitionTransfer = result.tuitionTransfer;
        form428->tuitionAmount = result.tuitionAmount;
        form428->tuitionCarriedForward = result.tuitionCarriedForward;
        form428->spouseTransfer = result.spouseTransfer;
        form428->dependantsMedical = result.dependantsMedical;
        form428->basicPersonalAmount = result.basicPersonalAmount;
        form428->ageAmount = result.ageAmount;
        form428->spouseAmount = result.spouseAmount;
        form428->dependantAmount = result.dependantAmount;
        form428->caregiverAmount = result.caregiverAmount;
        form428->contributions = result.contributions;
        form428->employmentAmount = result.employmentAmount;
        form428->volunteerAmount = result.volunteerAmount;
        form428->adoptionAmount = result.adoptionAmount;
        form428->pensionAmount = result.pensionAmount;
        form428->provinceAmounts = result.provinceAmounts;
        form428->medicalAmount = result.medicalAmount;
        form428->amountsAtRate = result.amountsAtRate;
        form428->donationCredit = result.donationCredit;
        form428->otherCredits = result.otherCredits;
    }
    return 0;
}

TaxData_Prov428 *ProvinceTaxManager::provincialForm() const
{
    for (CTaxData_Form *form : m_forms) {
        if (auto *form428 = dynamic_cast<TaxData_Prov428 *>(form))
            return form428;
    }
    return nullptr;
}

bool ProvinceTaxManager::refundablePoliticalCredit() const
{
    return m_province > 0 && m_province < ProvincialRates2025::kProvinceCount &&
           ProvincialRates2025::kProvinces[m_province].political.refundable;
}

void ProvinceTaxManager::exchangeWithPartnerPass4(CProvincialTaxManager *partner)
{
    // The spouse's figures of this round reach this person's Schedule 2 in the next round. They
    // are copied here: the spouse's plug-in may be unloaded (a change of province) while this
    // one keeps them.
    const auto *spouse = dynamic_cast<const ProvinceTaxManager *>(partner);
    if (spouse && spouse->m_ownInput)
        m_spouseInput = std::make_shared<const ProvincialTaxInput>(*spouse->m_ownInput);
    else
        m_spouseInput.reset();
}

void ProvinceTaxManager::calculatePass5(TaxData_T1New *t1, int, TaxData_Sch5 *,
                                        const T2209FormList &)
{
    if (!t1 || t1->getMainTaxProvince() != m_province)
        return;
    const RefundableCreditResult result =
        RefundableCredits::calculate(RefundableCredits::input(m_province, *t1, m_dependants));
    // A province that pays its political contribution tax credit on its 479 (Ontario) adds the
    // credit pass 4 worked out to the other refundable credits.
    TaxData_Prov428 *form428 = provincialForm();
    const double political =
        form428 && refundablePoliticalCredit() ? form428->politicalCredit.value() : 0.0;
    const double total = FederalTaxRules::roundCents(result.total + political);
    // The caller starts line 47900 from 0 each pass; other credits may join it after.
    t1->f47900 = FederalTaxRules::roundCents(t1->f47900 + total);
    m_refundableCredits = total;
    if (form428) {
        form428->careCredit = result.careCredit;
        form428->costOfLivingIncome = result.costOfLivingIncome;
        form428->costOfLivingCredit = result.costOfLivingCredit;
        form428->costOfLivingSupplement = result.costOfLivingSupplement;
        form428->refundableCredits = total;
    }
    for (CTaxData_Form *form : m_forms) {
        if (auto *care = dynamic_cast<TaxData_ON479A *>(form)) {
            care->childCareExpenses = t1->f21400.value();
            care->familyIncome = result.careFamilyIncome;
            care->creditRate = result.careRate * kWholePercent;
            care->credit = result.careCredit;
        }
    }
}

bool ProvinceTaxManager::getProvincialAmount(int fieldId, double *out)
{
    if (!out)
        return false;
    switch (fieldId) {
    case kProvincialTaxId:
        *out = m_provincialTax;
        return true;
    case kProvincialRefundableCreditsId:
        *out = m_refundableCredits;
        return true;
    default:
        return false;
    }
}

void ProvinceTaxManager::getProvincialThresholds(QList<double> &thresholds)
{
    for (double threshold : ProvincialTax::thresholds(m_province))
        thresholds.append(threshold);
}
