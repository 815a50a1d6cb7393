// Every amount a page lets a person type, on a return of a T4: typed one at a time, the line
// records still add up; and each moves a line, or stands in a table that says why it does not.
#include "ReviewCorpusSupport.h"

namespace {

// ---- one amount at a time

// An amount a page shows a person, by the kind of what holds it (form, slip or interview page),
// its type and its name; a row about the spouse shows only to a person who has one.
struct ShownAmount
{
    int kind;
    int type;
    QByteArray name;
    bool aboutSpouse;
};

QString shownAmountName(const ShownAmount &shown)
{
    const QString holder = shown.kind == CTaxData_Form::KindSlip     ? slipName(shown.type)
                           : shown.kind == CTaxData_Form::KindWizard ? taxWizardName(shown.type)
                                                                     : formName(shown.type);
    return holder + ' ' + QString::fromLatin1(shown.name);
}

// Every amount a page lets a person type: on the T1 and the forms a new return holds, on each
// form the add-form command offers, on each kind of slip and on each page of the interview;
// read from one return that holds them all.
QList<ShownAmount> everyAmountShown()
{
    auto probe =
        singleReturn({"Olivia", "Chen", "046454286", QDate(1985, 4, 12)}, ProvinceCode::ON);
    QList<ShownAmount> amounts;
    const auto collect = [&amounts](CTaxData_Form *form) {
        if (!form)
            return;
        for (const FieldDescription &row : fieldDescriptions(form->getKind(), form->getType())) {
            CField *field = form->findField(row.name);
            if (field && field->type() == FieldType::Float && row.show == FieldShow::Amount &&
                !row.total && !form->isCalculatedField(*field))
                amounts.append({form->getKind(), form->getType(), row.name, row.aboutSpouse});
        }
    };
    IndividualTaxData *person = probe->taxpayer();
    for (int type = 0; type < Global_Forms_Num; ++type) {
        if (CTaxData_Form *held = person->getForm(type, 0, false)) {
            collect(held);
        } else if (formInfo(type) && (formInfo(type)->flags & FormUserAddable)) {
            TaxDataEntryStru *entry = probe->addForm(type, 0, true, 0, true);
            collect(entry ? entry->data : nullptr);
        }
    }
    for (const SlipInfoRow &row : Global_Slips_Info) {
        if (!*row.name)
            continue;
        TaxDataEntryStru *entry = probe->addSlip(row.type, 0, 0);
        collect(entry ? entry->data : nullptr);
    }
    for (int type = 1; type < Global_TaxWizard_Num; ++type)
        collect(person->findWizardData(type, true));
    return amounts;
}

// Of those, the amounts a single person types on the T1, on a form the add-form command offers
// or on a slip.
QList<ShownAmount> amountsAPersonTypes()
{
    QList<ShownAmount> amounts;
    for (const ShownAmount &shown : everyAmountShown()) {
        const bool onForm =
            shown.kind == CTaxData_Form::KindForm &&
            (shown.type == FormType::T1 ||
             (formInfo(shown.type) && (formInfo(shown.type)->flags & FormUserAddable)));
        if (!shown.aboutSpouse && (onForm || shown.kind == CTaxData_Form::KindSlip))
            amounts.append(shown);
    }
    return amounts;
}

// ---- every typed amount counts

// A place a person types a figure: what holds it (form, slip or interview page) and its type,
// the field and, in a table, the column of the first row (-1 for a field of its own); the
// province of the return it is typed on (federal forms, slips and interview pages on an
// Ontario return; each province's own forms on a return of that province). A row about the
// spouse shows only to a person who has one; a number (a count, months, days, a percentage) is
// typed as 6, an amount as 1,000.
struct TypedPlace
{
    int kind;
    int type;
    QByteArray name;
    int column;
    int province;
    bool aboutSpouse;
    bool number;
};

bool isProvincialForm(int kind, int type)
{
    const FormInfoRow *row = formInfo(type);
    return kind == CTaxData_Form::KindForm &&
           (type == FormType::PROV428 || (row && row->province > 0));
}

QString holderName(int kind, int type)
{
    return kind == CTaxData_Form::KindSlip     ? slipName(type)
           : kind == CTaxData_Form::KindWizard ? taxWizardName(type)
                                               : formName(type);
}

// The place as the failure lists name it: what holds it, the field (with its column) and, for a
// province's own form, the province; then the title the page gives it.
QString placeName(const TypedPlace &place)
{
    QString name = holderName(place.kind, place.type) + ' ' + QString::fromLatin1(place.name);
    if (place.column >= 0)
        name += QStringLiteral("[%1]").arg(place.column);
    if (isProvincialForm(place.kind, place.type))
        name += QStringLiteral(" (%1)").arg(
            QString::fromLatin1(provInfo(place.province)->abbreviation));
    const FieldDescription *d = fieldDescription(place.kind, place.type, place.name);
    if (d) {
        name += " | " + d->title;
        if (place.column >= 0 && place.column < d->columns.size())
            name += ": " + d->columns.at(place.column);
    }
    return name;
}

// The field of the place: the field itself, or the first row's cell of its column.
CField *placeField(CTaxData_Form *holder, const TypedPlace &place)
{
    CField *field = holder ? holder->findField(place.name) : nullptr;
    if (place.column < 0 || !field)
        return field;
    auto *table = dynamic_cast<CTableField *>(field);
    return table && place.column < table->columnCount() ? &table->cell(0, place.column) : nullptr;
}

double figureOf(const CField &field)
{
    if (auto *amount = dynamic_cast<const CFloatField *>(&field))
        return amount->value();
    if (auto *count = dynamic_cast<const CIntField *>(&field))
        return *count;
    return 0.0;
}

void setFigure(CField &field, double value)
{
    if (auto *amount = dynamic_cast<CFloatField *>(&field))
        amount->setValue(value);
    else if (auto *count = dynamic_cast<CIntField *>(&field))
        count->setValue(int(value));
}

// Every figure a page of the holder lets a person type, as its page shows it: an amount or a
// number that is neither the form's result nor worked out by the calculation, and each amount
// or number column of a table the person fills. Every described field looked at, typeable or
// not, is noted in `looked`.
QList<TypedPlace> placesOn(CTaxData_Form &holder, int province, QSet<QString> &looked)
{
    QList<TypedPlace> places;
    const int kind = holder.getKind();
    const int type = holder.getType();
    for (const FieldDescription &d : holder.shownFields()) {
        looked.insert(QStringLiteral("%1 %2 %3").arg(kind).arg(type).arg(QString(d.name)));
        CField *field = holder.findField(d.name);
        if (!field || d.total || holder.isCalculatedField(*field))
            continue;
        const bool figure = d.show == FieldShow::Amount || d.show == FieldShow::Number;
        if (field->type() == FieldType::Float && figure) {
            places.append(
                {kind, type, d.name, -1, province, d.aboutSpouse, d.show == FieldShow::Number});
        } else if (field->type() == FieldType::Int && d.show == FieldShow::Number) {
            places.append({kind, type, d.name, -1, province, d.aboutSpouse, true});
        } else if (auto *table = dynamic_cast<CTableField *>(field)) {
            for (int c = 0; c < table->columnCount(); ++c) {
                const bool coded = c < d.columnCodes.size() && !d.columnCodes.at(c).isEmpty();
                if (table->columnType(c) == FieldType::Float)
                    places.append({kind, type, d.name, c, province, d.aboutSpouse, false});
                else if (table->columnType(c) == FieldType::Int && !coded)
                    places.append({kind, type, d.name, c, province, d.aboutSpouse, true});
            }
        }
    }
    return places;
}

// What the return states where it counts, by where each figure stands: each person's T1 lines
// and the lines of the province's forms as they print, and the lines the return XML and the
// barcode file. Left out: the form typed on (a form's own rows moving prove nothing), the
// typed field itself on the T1, and the filed record of the typed line of any other form. An
// amount left at nil is left out, so a form added empty reads as none.
using LineReading = QMap<QString, QString>;

LineReading readLines(FamilyTaxData &family, const CTaxData_Form *typedOn,
                      const QByteArray &typedName)
{
    LineReading reading;
    const auto note = [&reading](const QString &where, double value) {
        if (qAbs(value) >= 0.005)
            reading.insert(where, QString::number(value, 'f', 2));
    };
    const bool onTheT1 = typedOn && typedOn->getKind() == CTaxData_Form::KindForm &&
                         typedOn->getType() == FormType::T1;
    bool isLine = false;
    const int ownLine = onTheT1 || !typedOn ? 0 : typedName.toInt(&isLine);
    int p = 0;
    for (IndividualTaxData *person : {family.taxpayer(), family.spouse()}) {
        ++p;
        if (person == family.spouse() && !family.isCoupled())
            continue;
        for (int type = 0; type < Global_Forms_Num; ++type) {
            if (type != FormType::T1 && !isProvincialForm(CTaxData_Form::KindForm, type))
                continue;
            const std::vector<TaxDataEntryStru *> entries = person->formEntriesOfType(type);
            for (std::size_t i = 0; i < entries.size(); ++i) {
                const CTaxData_Form *form = entries[i]->data;
                if (!form || (form == typedOn && !onTheT1))
                    continue;
                const QString at = QStringLiteral("P%1 %2#%3 ").arg(p).arg(formName(type)).arg(i);
                for (const FieldDescription &d : form->shownFields()) {
                    if (!d.printed || (form == typedOn && d.name == typedName))
                        continue;
                    const CField *field = form->findField(d.name);
                    if (auto *value = dynamic_cast<const CFloatField *>(field)) {
                        note(at + QString::fromLatin1(d.name), value->value());
                    } else if (auto *table = dynamic_cast<const CTableField *>(field)) {
                        for (int r = 0; r < table->rowsInUse(); ++r) {
                            for (int c = 0; c < table->columnCount(); ++c) {
                                if (table->columnType(c) == FieldType::Float)
                                    note(at + QStringLiteral("%1[%2,%3]")
                                                  .arg(QString::fromLatin1(d.name))
                                                  .arg(r)
                                                  .arg(c),
                                         static_cast<const CFloatField &>(table->cell(r, c))
                                             .value());
                            }
                        }
                    }
                }
            }
        }
        const LineRecords records = xmlLineRecords(*person);
        for (int i = 0; i < records.size(); ++i) {
            if (!isLine || records[i].first != ownLine)
                note(QStringLiteral("P%1 XML L%2#%3").arg(p).arg(records[i].first).arg(i),
                     records[i].second);
        }
        const QMap<int, double> map = valueMap(*person);
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            if (!isLine || it.key() != ownLine)
                note(QStringLiteral("P%1 barcode %2").arg(p).arg(it.key()), it.value());
        }
    }
    return reading;
}

// What a person types beside a figure so that it counts: the partner amount the entry names.
using Partner = void (*)(FamilyTaxData &family, CTaxData_Form *holder);

// ---- the partners: what a person types beside a figure that counts only with it

CTaxData_Form *t1Of(FamilyTaxData &family)
{
    return family.getForm(FormType::T1, false);
}

// A figure a page shows, typed whatever its kind (an amount, or a count held as a number).
void figure(CTaxData_Form *form, const char *name, double value)
{
    CField *field = form ? form->findField(QByteArray(name)) : nullptr;
    if (!field) {
        QTest::qFail(qPrintable(QStringLiteral("no field %1 to type").arg(name)), __FILE__,
                     __LINE__);
        return;
    }
    setFigure(*field, value);
}

// What most partners type: one amount on the figure's own page, by the amount's name.
struct OnThePage
{
    const char *name;
    double value;
};

template <const OnThePage &Typed> void typedOnThePage(FamilyTaxData &, CTaxData_Form *holder)
{
    amount(holder, Typed.name, Typed.value);
}

// 4,000 of capital gains on a T3 (box 21): 2,000 of taxable capital gains on line 12700.
void aTaxableCapitalGain(FamilyTaxData &family, CTaxData_Form *)
{
    amount(addSlip(family, SlipType::T3, "Maple Growth Fund"), "box21", 4000.00);
}

// The RRSP deduction limit of the notice of assessment, 18,000, typed on the T1, which the
// return counts as the person leaves the page.
void anRrspDeductionLimit(FamilyTaxData &family, CTaxData_Form *)
{
    CTaxData_Form *t1 = t1Of(family);
    amount(t1, "rrspDeductionLimit", 18000.00);
    pageChanged(family, t1);
}

// 5,000 of RRSP contributions on Schedule 7.
void rrspContributions(FamilyTaxData &family, CTaxData_Form *)
{
    amount(form(family, FormType::SCH7), "contribMarToDec", 5000.00);
}

void rrspContributionsAndALimit(FamilyTaxData &family, CTaxData_Form *holder)
{
    anRrspDeductionLimit(family, holder);
    rrspContributions(family, holder);
}

// A Schedule 7 with the RRSP deduction limit of the notice of assessment, 18,000, counted as
// the person leaves the schedule.
void aLimitOnScheduleSeven(FamilyTaxData &family, CTaxData_Form *)
{
    CTaxData_Form *sch7 = form(family, FormType::SCH7);
    amount(sch7, "rrspDeductionLimit", 18000.00);
    pageChanged(family, sch7);
}

// 5,000 of RRSP contributions on Schedule 7 against a limit of 3,000 on the T1: 2,000 of them
// beyond the limit.
void rrspContributionsAboveTheLimit(FamilyTaxData &family, CTaxData_Form *holder)
{
    CTaxData_Form *t1 = t1Of(family);
    amount(t1, "rrspDeductionLimit", 3000.00);
    pageChanged(family, t1);
    amount(form(family, FormType::SCH7), "contribMarToDec", 5000.00);
    pageChanged(family, holder);
}

// RRSP contributions of 5,000 on the interview's RRSP page.
void contributionsOnTheRrspPage(FamilyTaxData &family, CTaxData_Form *holder)
{
    amount(holder, "contribMarToDec", 5000.00);
    pageChanged(family, holder);
}

// The taxable CPP benefits of the slip (box 20), 5,000, which include its other boxes.
constexpr OnThePage kCppBenefitsOnTheSlip{"box20", 5000.00};
constexpr Partner cppBenefitsOnTheSlip = typedOnThePage<kCppBenefitsOnTheSlip>;

// The interview's RRSP page with the limit of the notice of assessment.
void aLimitOnTheRrspPage(FamilyTaxData &family, CTaxData_Form *holder)
{
    amount(holder, "rrspDeductionLimit", 18000.00);
    pageChanged(family, holder);
}

// A T1212 with 3,000 of deferred benefits that can no longer be deferred.
void aT1212(FamilyTaxData &family, CTaxData_Form *)
{
    amount(form(family, FormType::T1212), "65210", 3000.00);
}

// A spouse at the end of the year, born in 1955, with no income: the person's T1 says so.
void aSpouseWithoutIncome(FamilyTaxData &family, CTaxData_Form *)
{
    CTaxData_Form *t1 = t1Of(family);
    choose(t1, "maritalStatus", MaritalStatus::Married);
    text(t1, "spouseFirstName", "Daniel");
    text(t1, "spouseLastName", "Chen");
    day(t1, "spouseBirthDate", QDate(1955, 3, 2));
    family.Recalculate(-1, nullptr);
}

// Schedule 2 with the spouse's unused pension amount of 2,000, for a spouse who files apart.
void aSpousePensionOnScheduleTwo(FamilyTaxData &family, CTaxData_Form *)
{
    figure(form(family, FormType::SCH2), "pensionAmount", 2000.00);
    family.Recalculate(-1, nullptr);
}

void tuitionFeesAndASpouse(FamilyTaxData &family, CTaxData_Form *holder)
{
    aSpouseWithoutIncome(family, holder);
    amount(holder, "fees", 5000.00);
}

constexpr OnThePage kTuitionFees{"fees", 5000.00};
constexpr Partner tuitionFees = typedOnThePage<kTuitionFees>;

// A son born in 2016 on the dependants page, claimed as an eligible dependant on Schedule 5.
void anEligibleDependant(FamilyTaxData &family, CTaxData_Form *holder)
{
    CTaxData_Form *dependants = dependantsPage(family);
    tableCells(dependants, "dependants", 0, {"Yusuf", "Chen", QDate(2016, 11, 4), kSon, 0.0});
    pageChanged(family, dependants);
    choose(holder, "eligibleDependants", 1);
}

// A daughter born in 2020 on the dependants page.
void aChildUnder7(FamilyTaxData &family, CTaxData_Form *)
{
    CTaxData_Form *dependants = dependantsPage(family);
    tableCells(dependants, "dependants", 0, {"Mia", "Chen", QDate(2020, 2, 14), kDaughter, 0.0});
    pageChanged(family, dependants);
}

// The person's father, born in 1950, on the dependants page, and 5,000 of his medical expenses
// on the T1 (line 33199, above his own threshold of 3% of his net income).
void aParentWithMedicalExpenses(FamilyTaxData &family, CTaxData_Form *holder)
{
    constexpr int kAnotherRelative = 5;
    tableCells(holder, "dependants", 0,
               {"Wei", "Chen", QDate(1950, 4, 1), kAnotherRelative, 0.0, 0, QString(), "Father"});
    pageChanged(family, holder);
    tableRow(t1Of(family), "dependantMedical", 0, {5000.00});
    pageChanged(family, t1Of(family));
}

// A son of 20 eligible for the disability tax credit, whose own return shows 20,000 of
// taxable income and 16,129 of his own federal amounts (and as many provincial ones): the
// chart for line 31800 gives his unused disability amount to the person.
void aDisabledSonOf20(FamilyTaxData &family, CTaxData_Form *holder)
{
    tableCells(holder, "dependants", 0,
               {"Leo", "Chen", QDate(2005, 4, 1), kSon, 0.0, 0, QString(), QString(), 0.0, 1,
                20000.00, 0.0, 16129.00, 12747.00});
    pageChanged(family, holder);
}

// A daughter of 13 eligible for the disability tax credit: the supplement of line 31800 is
// reduced by the care expenses claimed for her above their threshold.
void aDisabledDaughterOf13(FamilyTaxData &family, CTaxData_Form *holder)
{
    tableCells(holder, "dependants", 0,
               {"Ana", "Chen", QDate(2012, 4, 1), kDaughter, 0.0, 0, QString(), QString(), 0.0, 1});
    pageChanged(family, holder);
}

// 5,000 of child care expenses on the T1 statement of child care expenses.
constexpr OnThePage kChildCareExpenses{"amount", 5000.00};
constexpr Partner childCareExpenses = typedOnThePage<kChildCareExpenses>;

// 5,000 of accumulated income payments from an RESP (T4A box 40).
void accumulatedIncomePayments(FamilyTaxData &family, CTaxData_Form *)
{
    amount(addSlip(family, SlipType::T4A, "Knowledge First RESP"), "box40", 5000.00);
}

constexpr OnThePage kSplitIncome{"splitIncome", 5000.00};
constexpr Partner splitIncome = typedOnThePage<kSplitIncome>;

// 5,000 of taxable dividends that are split income, on the T1206.
void splitDividends(FamilyTaxData &, CTaxData_Form *holder)
{
    amount(holder, "splitDividends", 5000.00);
}

// The accumulated income payments, and Part A of the T1172 answered: the person is the
// original subscriber, whose contributions deducted reduce the payments taxed.
void accumulatedIncomePaymentsOfTheSubscriber(FamilyTaxData &family, CTaxData_Form *holder)
{
    accumulatedIncomePayments(family, holder);
    choose(holder, "partA", 1);
}

// The subscriber's payments, and 5,000 of RRSP contributions deducted against them.
void contributionsDeductedAgainstThePayments(FamilyTaxData &family, CTaxData_Form *holder)
{
    accumulatedIncomePaymentsOfTheSubscriber(family, holder);
    amount(holder, "contributionsDeducted", 5000.00);
}

// A spouse without income, a daughter under 7 on the dependants page and 5,000 of child care
// expenses on the T778, the person being the one of the two with the higher net income (Part
// C of the form).
void theHigherIncomeParent(FamilyTaxData &family, CTaxData_Form *holder)
{
    aSpouseWithoutIncome(family, holder);
    aChildUnder7(family, holder);
    amount(holder, "amount", 5000.00);
    choose(holder, "higherIncomeFlag1", 1);
}

// The higher-income parent whose spouse could not care for the child for 40 weeks.
void theHigherIncomeParentForTheYear(FamilyTaxData &family, CTaxData_Form *holder)
{
    theHigherIncomeParent(family, holder);
    figure(holder, "lowerIncomeWeeks", 40);
}

// The T2125's answer that its net income after the adjustments of Part 6 (line 9946) is given.
void netIncomeAfterAdjustmentsGiven(FamilyTaxData &, CTaxData_Form *holder)
{
    choose(holder, "netSwitch", 1);
}

void foreignTaxPaid(FamilyTaxData &, CTaxData_Form *holder)
{
    text(holder, "country", "United States");
    amount(holder, "foreignTax", 150.00);
}

void foreignIncome(FamilyTaxData &, CTaxData_Form *holder)
{
    text(holder, "country", "United States");
    amount(holder, "foreignIncome", 1000.00);
}

// 10,000 of capital gains on a T3, all of them eligible for the deduction (box 30).
void aGainEligibleForTheDeduction(FamilyTaxData &family, CTaxData_Form *)
{
    CTaxData_Form *t3 = addSlip(family, SlipType::T3, "Prairie Farm Trust");
    amount(t3, "box21", 10000.00);
    amount(t3, "box30", 10000.00);
}

// The gain eligible for the deduction, and the T657 that claims it.
void aGainEligibleForTheDeductionClaimed(FamilyTaxData &family, CTaxData_Form *holder)
{
    aGainEligibleForTheDeduction(family, holder);
    form(family, FormType::T657);
}

// Last year's reserve of 10,000 on qualified farm property brought into the year (the T2017's
// line 66843, no reserve this year), and the T657 that claims the deduction on it.
void aFarmReserveBroughtIn(FamilyTaxData &family, CTaxData_Form *holder)
{
    amount(holder, "priorReserve", 10000.00);
    amount(holder, "66843", 10000.00);
    form(family, FormType::T657);
}

// 1,000,000 of capital gains on a T3 (box 21): counted in full for the minimum tax and at half
// for the regular tax, so the minimum tax is the larger and line 41700 takes it.
void aGainTaxedAtTheMinimum(FamilyTaxData &family, CTaxData_Form *)
{
    amount(addSlip(family, SlipType::T3, "Northern Growth Fund"), "box21", 1000000.00);
}

// A whole year in the northern zone and the $1,200 standard amount for the trips.
void aYearInTheNorthernZone(FamilyTaxData &, CTaxData_Form *holder)
{
    figure(holder, "days1", 365);
    tick(holder, "standardAmount");
}

void northernTripAirfare(FamilyTaxData &family, CTaxData_Form *holder)
{
    aYearInTheNorthernZone(family, holder);
    amount(holder, "lowestAirfareA", 5000.00);
    amount(holder, "lowestAirfareB", 5000.00);
}

void northernTripExpenses(FamilyTaxData &family, CTaxData_Form *holder)
{
    aYearInTheNorthernZone(family, holder);
    amount(holder, "travelExpensesA", 5000.00);
    amount(holder, "travelExpensesB", 5000.00);
}

constexpr OnThePage kMovingExpenses{"amount1", 3000.00};
constexpr Partner movingExpenses = typedOnThePage<kMovingExpenses>;

constexpr OnThePage kIncomeAtTheNewLocation{"incomeAtNewLocation", 60000.00};
constexpr Partner incomeAtTheNewLocation = typedOnThePage<kIncomeAtTheNewLocation>;

constexpr OnThePage kUnusedContributionsRefunded{"unusedContributions", 5000.00};
constexpr Partner unusedContributionsRefunded = typedOnThePage<kUnusedContributionsRefunded>;

constexpr OnThePage kARefundIncludedInIncome{"refundIncluded", 5000.00};
constexpr Partner aRefundIncludedInIncome = typedOnThePage<kARefundIncludedInIncome>;

// Donated shares sold for 10,000 (T1170).
constexpr OnThePage kAGiftOfShares{"proceeds", 10000.00};
constexpr Partner aGiftOfShares = typedOnThePage<kAGiftOfShares>;

// A spouse, and 20,000 of pension (T4A box 16) the person splits as pensioner.
void aPensionToSplit(FamilyTaxData &family, CTaxData_Form *holder)
{
    aSpouseWithoutIncome(family, holder);
    amount(addSlip(family, SlipType::T4A, "Ontario Teachers' Pension Plan"), "box16", 20000.00);
    choose(holder, "transferer", 0);
    tick(holder, "election");
}

// 10,000 withdrawn from a spousal RRSP (T4RSP box 22, box 24 ticked).
void aSpousalWithdrawal(FamilyTaxData &family, CTaxData_Form *)
{
    CTaxData_Form *t4rsp = addSlip(family, SlipType::T4RSP, "Lakeshore Trust");
    amount(t4rsp, "box22", 10000.00);
    tick(t4rsp, "spousalFlag");
}

// 10,000 withdrawn from a spousal RRSP, a spousal RRIF paying 6,000 (T4RIF box 16), and
// 15,000 of the spouse's contributions on the T2205: 5,000 more than the withdrawal.
void spousalContributions(FamilyTaxData &family, CTaxData_Form *holder)
{
    aSpousalWithdrawal(family, holder);
    amount(addSlip(family, SlipType::T4RIF, "Lakeshore Trust"), "box16", 6000.00);
    amount(holder, "contributions3Years", 15000.00);
}

// 8,000 of FHSA contributions (T4FHSA box 18) and a qualifying withdrawal (box 20).
void anFhsaWithdrawal(FamilyTaxData &family, CTaxData_Form *)
{
    CTaxData_Form *t4fhsa = addSlip(family, SlipType::T4FHSA, "Harbour FHSA");
    amount(t4fhsa, "box18", 8000.00);
    amount(t4fhsa, "box20", 4000.00);
}

// 12,000 of FHSA contributions (T4FHSA box 18), more than the year's 8,000 limit.
void fhsaContributions(FamilyTaxData &family, CTaxData_Form *)
{
    amount(addSlip(family, SlipType::T4FHSA, "Harbour FHSA"), "box18", 12000.00);
}

// 5,000 of scholarships (T4A box 105), of which the tuition assistance of box 196 is a part.
constexpr OnThePage kTuitionAssistanceInBox105{"box105", 5000.00};
constexpr Partner tuitionAssistanceInBox105 = typedOnThePage<kTuitionAssistanceInBox105>;

// 10,000 of research grants (T4A box 104).
constexpr OnThePage kAResearchGrant{"box104", 10000.00};
constexpr Partner aResearchGrant = typedOnThePage<kAResearchGrant>;

void deathBenefitsAboveTheExemption(FamilyTaxData &, CTaxData_Form *holder)
{
    amount(holder,
           holder->getKind() == CTaxData_Form::KindSlip && holder->getType() == SlipType::T3
               ? "amtE"
               : "box106",
           10000.00);
}

// Capital gains (T3 box 21) of which the box is a part.
constexpr OnThePage kTrustCapitalGains{"box21", 10000.00};
constexpr Partner trustCapitalGains = typedOnThePage<kTrustCapitalGains>;

// T4E benefits of which box 18 is a part (box 14).
constexpr OnThePage kTotalBenefits{"box14", 6000.00};
constexpr Partner totalBenefits = typedOnThePage<kTotalBenefits>;

// An amount of the slip the share divides.
void anAmountOnTheSlip(FamilyTaxData &, CTaxData_Form *holder)
{
    amount(holder, holder->getType() == SlipType::T5 ? "box13" : "box26", 1000.00);
}

// Foreign income on the same slip, beside which the foreign tax is credited.
void foreignIncomeOnTheSlip(FamilyTaxData &, CTaxData_Form *holder)
{
    switch (holder->getType()) {
    case SlipType::T3:
        amount(holder, "amtB", 5000.00);
        amount(holder, "box25", 5000.00);
        break;
    case SlipType::T5013:
        amount(holder, "amtP", 5000.00);
        amount(holder, "amtR", 5000.00);
        break;
    default:
        amount(holder, "amtJ", 5000.00);
        break;
    }
}

// Foreign tax paid on the T4PS's foreign income (amount L).
constexpr OnThePage kForeignTaxOnTheT4ps{"amtL", 150.00};
constexpr Partner foreignTaxOnTheT4ps = typedOnThePage<kForeignTaxOnTheT4ps>;

// An employee's EI premiums and CPP contributions on the slip (boxes 18 and 16) beside
// earnings that call for less: the overpayment counts.
void premiumsOnTheSlip(FamilyTaxData &, CTaxData_Form *holder)
{
    amount(holder, "box14", 30000.00);
    amount(holder, "box16", 1700.00);
    amount(holder, "box18", 500.00);
}

// 10,000 of Canadian exploration expenses (T1229).
constexpr OnThePage kExplorationExpenses{"explorationExpenses", 10000.00};
constexpr Partner explorationExpenses = typedOnThePage<kExplorationExpenses>;

// 5,000 for labour-sponsored fund shares (T5006 amount A).
constexpr OnThePage kANetCostOfShares{"amtA", 5000.00};
constexpr Partner aNetCostOfShares = typedOnThePage<kANetCostOfShares>;

// A principal residence owned 10 years and designated for 3: (1 + 3) / 10 of its gain exempt.
void aResidencePartlyDesignated(FamilyTaxData &, CTaxData_Form *holder)
{
    figure(holder, "yearsOwned", 10);
    figure(holder, "yearsDesignated", 3);
    amount(holder, "proceeds", 500000.00);
    amount(holder, "adjustedCostBase", 300000.00);
}

// A CPP retirement pension of 9,000 (T4A(P) boxes 14 and 20) paid to a person of 66: the age
// and pension that open the election to stop contributing.
void aRetirementPensionAt66(FamilyTaxData &family)
{
    day(form(family, FormType::T1), "birthDate", QDate(1959, 5, 1));
    CTaxData_Form *t4ap = addSlip(family, SlipType::T4AP, "Service Canada");
    amount(t4ap, "box14", 9000.00);
    amount(t4ap, "box20", 9000.00);
}

// A working beneficiary of 66: the pension beside the return's T4 with its CPP contributions,
// the months of whose election decide what they owe.
void aWorkingBeneficiary(FamilyTaxData &family, CTaxData_Form *)
{
    aRetirementPensionAt66(family);
}

// The working beneficiary with business income of 20,000 (T2125): a self-employed person's
// election is made on the schedule's lines 50372 and 50374.
void aSelfEmployedBeneficiary(FamilyTaxData &family, CTaxData_Form *)
{
    aRetirementPensionAt66(family);
    amount(form(family, FormType::T2125), "grossIncome", 20000.00);
}

// On a Quebec return the RC381's CPP months count the earnings of employment outside Quebec: a
// second T4 of 60,000 in Ontario with its CPP contributions, beside the beneficiary's pension.
void aQuebecWorkingBeneficiary(FamilyTaxData &family, CTaxData_Form *holder)
{
    aWorkingBeneficiary(family, holder);
    addT4(family, "Ottawa Freight Ltd.", ProvinceCode::ON, 60000.00, 3361.75, 984.00, 6000.00);
}

void aSelfEmployedQuebecBeneficiary(FamilyTaxData &family, CTaxData_Form *holder)
{
    aSelfEmployedBeneficiary(family, holder);
    addT4(family, "Ottawa Freight Ltd.", ProvinceCode::ON, 60000.00, 3361.75, 984.00, 6000.00);
}

// The slip's own disability pension of 3,000 (boxes 16 and 20): the months of box 21 are the
// months it was paid.
void aDisabilityPensionOnTheSlip(FamilyTaxData &, CTaxData_Form *holder)
{
    amount(holder, "box16", 3000.00);
    amount(holder, "box20", 3000.00);
}

// The slip's own retirement pension, paid to a self-employed person of 66 whose election on
// Schedule 8 starts in January (line 50372): the months of box 23 say when the pension began,
// before which the election cannot start.
void aPensionedSelfEmployedElectingInJanuary(FamilyTaxData &family, CTaxData_Form *holder)
{
    day(form(family, FormType::T1), "birthDate", QDate(1959, 5, 1));
    amount(holder, "box14", 9000.00);
    amount(holder, "box20", 9000.00);
    amount(form(family, FormType::T2125), "grossIncome", 20000.00);
    figure(form(family, FormType::SCH8), "50372", 1);
}

// Regular benefits of 6,000 on the slip (boxes 14 and 15) and a second T4 of 30,000 that brings
// net income above the repayment threshold (82,125): the rate of box 7 then asks for some back.
void regularBenefitsAboveTheThreshold(FamilyTaxData &family, CTaxData_Form *holder)
{
    amount(holder, "box14", 6000.00);
    amount(holder, "box15", 6000.00);
    addT4(family, "Harbourfront Catering", ProvinceCode::ON, 30000.00, 1576.75, 492.00, 3000.00);
}

// A T2222 for a year in the northern zone, whose travel deduction the slip's box 32 limits.
void aNorthernTripClaim(FamilyTaxData &family, CTaxData_Form *)
{
    CTaxData_Form *t2222 = form(family, FormType::T2222);
    figure(t2222, "days1", 365);
    amount(t2222, "travelExpensesA", 5000.00);
    amount(t2222, "lowestAirfareA", 5000.00);
}

// A spouse, and a Schedule 6 of the person, whose income is low enough for the benefit.
void aSpouseOnSchedule6(FamilyTaxData &family, CTaxData_Form *holder)
{
    aSpouseWithoutIncome(family, holder);
    amount(form(family, FormType::T2125), "expenses", 50000.00);
}

// 100 meals on the simplified method (TL2).
void simplifiedMeals(FamilyTaxData &, CTaxData_Form *holder)
{
    figure(holder, "simplifiedMeals", 100);
}

// The published words the entries quote, one constant where several boxes share them.
const char *const kT5ActualDividends =
    "T5 slip, boxes 10 and 24 (canada.ca, T5 slip information for individuals): \"Report as "
    "income the amount shown in box 11\", and for eligible dividends \"the amount shown in box "
    "25\": the taxable amounts count on lines 12010 and 12000, the actual amounts on no line";
const char *const kT3ActualDividends =
    "T3 slip, boxes 23 and 49 (canada.ca, how do you report the income from information slips): "
    "taxable dividends are \"Box 32 Box 50 | Include these amounts in the section called 'Lines "
    "12000 and 12010 - Taxable amount of dividends from taxable Canadian corporations' of the "
    "Federal Worksheet\": the taxable amounts count, the actual amounts on no line";
const char *const kT4psActualDividends =
    "T4PS slip, boxes 24 and 30 (the slip's instructions): \"The amount to report as income is "
    "shown in box 25\" and \"The amount to report as income is shown in box 31\": the taxable "
    "amounts count on lines 12010 and 12000, the actual amounts on no line";
const char *const kT5013ActualDividends =
    "T5013 slip, actual amounts of dividends (boxes 129 and 132): the taxable amounts of boxes 130 "
    "and 133 count on lines 12010 and 12000 (line 40425: \"Multiply the taxable amount of "
    "eligible dividends that you reported on line 12000 of your return by 15.0198%\"), the actual "
    "amounts on no line";
const char *const kDividendCredit =
    "Line 40425, federal dividend tax credit (canada.ca): \"Multiply the taxable amount of "
    "eligible dividends that you reported on line 12000 of your return by 15.0198%\" and the "
    "taxable amount of other dividends \"that you reported on line 12010 of your return by "
    "9.0301%\": the credit is worked from the slip's taxable amount, which counts";
const char *const kT4eInBox14 =
    "T4E slip, boxes 15, 17, 20 and 33 (canada.ca, T4E slip): \"This amount is included in the "
    "amount shown in box 14\"; box 14: \"Enter on line 11900 of your return the amount shown in "
    "box 14 minus any amount shown in box 18 ... Box 14 includes any amounts shown in boxes 15, "
    "17, 18, 33, and 36\"";
const char *const kT4apInBox20 =
    "T4A(P) slip, boxes 14, 15, 17 and 19 (canada.ca, T4A(P) slip): \"This amount is included in "
    "the amount shown in box 20\"; box 20: \"Enter this amount on line 11400 of your return. Box "
    "20 includes any benefits shown in boxes 14, 15, 16, 17, 18 and 19. Do not add the amounts "
    "from those boxes to your income on your return\"";
const char *const kHealthPremiums =
    "T4 code 85 and T4A code 135 (canada.ca, private health services plan premiums): "
    "\"Employee-paid premiums to a private health services plan are considered qualifying "
    "medical expenses and can be claimed by the employee\": an expense the person lists among "
    "the medical expenses of the T1 (lines 33099 and 33199), for the 12-month period chosen";
const char *const kBusinessStatement =
    "T4A box 048 (canada.ca, reporting a T4A slip with income in box 48): \"The amount in box "
    "048 of a T4A slip is reported as self-employment or business income on line 13500 of the tax "
    "return and must also be reported on Form T2125\"; box 020: \"Enter your gross commissions "
    "income on line 13899 and your net commissions income on line 13900 of your return\": both "
    "from the T2125, where the slip's amount is part of the gross income";
const char *const kT1204 =
    "T1204 slip (canada.ca, information for recipients): \"As the amount(s) shown on the T1204 "
    "slip are gross business, professional, or corporate income, and may represent a combination "
    "of payments, you should complete the applicable tax return to determine the amount of "
    "taxable income to report on your return\": counted through the T2125";

const char *const kMedicalPeriod =
    "Line 33099 (the 2024 guide's words): \"You can claim eligible medical expenses paid in any "
    "12-month period ending in 2024 that were not claimed by you or anyone else for 2023\": the "
    "months name the period the person chose; the expenses typed for it count on line 33099";
const char *const kEducationMonths =
    "Months of enrolment (canada.ca, Budget 2016, education and textbook tax credits): \"Budget "
    "2016 proposes to eliminate the federal education and textbook tax credits effective January "
    "1, 2017. This measure does not eliminate the tuition tax credit\": the months count only on "
    "the form of a province that kept an education amount, the fees on line 32300";
const char *const kHomeBuyersWithdrawal =
    "T4RSP boxes 25 and 27 (canada.ca, Home Buyers' Plan, how to report repayments): \"Fill out "
    "Schedule 7 ... This schedule will also show the CRA your total HBP withdrawals and repayments "
    "in the year ... Do not report these amounts on line 12900\"; Schedule 7: \"Complete Part E, "
    "if: You withdrew funds from your RRSP ... under the HBP or the LLP\"";
const char *const kFhsaActivities =
    "T4FHSA boxes 20, 36 and 38 (Schedule 15): \"Complete this schedule to calculate your first "
    "home savings account (FHSA) deduction ... if ... you ... made designated withdrawals ... made "
    "designated transfers from your FHSAs to your RRSPs or registered retirement income funds "
    "(RRIFs) to reduce or eliminate an excess FHSA amount; made qualifying withdrawals from your "
    "FHSAs to buy or build a home\": activities the schedule records, none of them income or a "
    "deduction of their own";
const char *const kSelfEmployedWorkers =
    "T4 codes 81, 82 and 83 (canada.ca, T4 for barbers and hairdressers and for placement or "
    "employment agency workers): \"If the worker is self-employed: they are responsible for "
    "their own Canada Pension Plan (CPP) and income tax\"; \"Box 14 - Employment income Do not "
    "report the worker's self-employed earnings in box 14. Instead, go to Code 81.\"; \"Report "
    "the amount of gross earnings of the worker using: code 83 for barbers or hairdressers code 82 "
    "for taxi drivers and drivers of other passenger-carrying vehicles\": business income the "
    "worker reports on the T2125, where it counts on line 13500";
const char *const kProvincialLabourFunds =
    "T5006 provincial net cost and credit, on a Saskatchewan return (the SK428 guide's lines 74 to "
    "76): \"enter the credit shown in box 'Tax Credit (Provincial)' of Slip T2C (Sask.), "
    "Saskatchewan Tax Incentives (issued by the Saskatchewan Ministry of Trade and Export "
    "Development), to a maximum of $875, on line 74 of your Form SK428\": the province's credit "
    "comes from its own slip, not from the T5006, whose federal net cost (amount A, line 41300) "
    "counts";
const char *const kAnnuityPurchase =
    "Box 37, advanced life deferred annuity purchase (Revenu Quebec, RL-2 slip, principal "
    "changes; the CRA's words for box 37 were not found): \"Do not report on the RL-2 slip "
    "amounts transferred directly to a licensed annuities provider for the acquisition of an ALDA "
    "from: an unmatured registered retirement savings plan (RRSP); a registered retirement income "
    "fund (RRIF); a defined contribution registered pension plan (RPP); a deferred profit-sharing "
    "plan (DPSP); a pooled registered pension plan (PRPP)\": a transfer, no income";
const char *const kElectionByMonths =
    "Schedule 8, Part 1 (the 2017 schedule): \"If you had only self-employment income for 2017 and "
    "elect in 2017 to stop paying CPP contributions on your self-employment earnings, enter the "
    "month in 2017 for which you choose to start this election in box 372 below ... If in 2017 "
    "you are revoking an election made in a prior year on contributions on self-employment "
    "earnings, enter the month in 2017 for which you choose to revoke this election in box 374 "
    "below\": the election is a month (lines 50372 and 50374, Form CPT30), which counts through "
    "the contributory months; an amount of earnings it covers is on no line";
const char *const kNoPublishedWords = "no published words were found for it";
const char *const kInternetActivities =
    "T2125 Part 2, Internet business activities: \"If your webpages or websites generate "
    "business or professional income, fill in this part of the form. How many Internet webpages "
    "and websites does your business earn income from? Enter \"0\" if none\": a count the form "
    "asks for, no amount of income; the income itself is the form's gross income (line 8299)";
const char *const kLossCarryback =
    "Form T1A (canada.ca): \"Use this form to request a carryback of a loss from 2024 to any of "
    "the three previous tax years. Attach the completed form to your 2024 income tax and benefit "
    "return or to your request for an adjustment and send it to your tax centre. You can also "
    "send the form on its own\": the loss applied reduces the earlier years' returns, which the "
    "tax authority reassesses; no line of this year's return takes it";

const char *const kPrppFirstSixtyDays =
    "Schedule 7, the PRPP contributions of January 1 to March 3, 2025 (canada.ca, contribution "
    "year): \"the contribution year is the period that: begins on the 61st day of a year ... ends "
    "on the 60th day of the following year\"; \"2024 | March 1, 2024 to December 31, 2024 | "
    "January 1, 2025 to March 3, 2025\": the 2024 schedule's contributions; those not deducted "
    "there are among the unused contributions of the notice of assessment, which count";
const char *const kRrspFirstSixtyDays =
    "Schedule 7, the RRSP contributions of January 1 to March 3, 2025, the person's own and "
    "those to the spouse's plan (canada.ca, contribution year): \"the contribution year is the "
    "period that: begins on the 61st day of a year ... ends on the 60th day of the following "
    "year\"; \"2024 | March 1, 2024 to December 31, 2024 | January 1, 2025 to March 3, 2025\": "
    "the 2024 schedule's contributions; those not deducted there are among the unused "
    "contributions of the notice of assessment (amounts you \"did not deduct on line 20800 ... "
    "of any previous ... return\"), which count";
const char *const kCoupleOnly =
    "it counts on the spouse's return of a couple prepared together, which these one-person "
    "returns do not make";
const char *const kPartDOnLowIncome =
    "Part D of the T778 allows more than Part B only where two thirds of the earned income limit "
    "Part B, and every return of the survey earns 60,200 on its T4; on a student's return of "
    "lower income line 21400 moves (test_calc_federalcredits, \"ON, a single parent at school\")";
const char *const kNoFormFound =
    "no CRA form T224 or T225 is found for 2025 (docs/TaxFigures2025.md, \"T224 and T225 as form "
    "numbers\"): the Yukon rebate is typed as claimed, and the form has no published lines to "
    "work it out from this amount";

const char *const kQuebecTaxWithheld =
    "canada.ca, line 43700: residents of a province other than Quebec: \"If you had Quebec "
    "provincial income tax withheld from your income, include those amounts on line 43700 of "
    "your return\"; residents of Quebec: \"Do not include any Quebec provincial income tax "
    "deducted on your federal return. Instead, claim this amount on your Revenu Qu\u00e9bec Income "
    "Tax Return.\"";
const char *const kOasQuebecTax =
    "T4A(OAS): \"Box 23 - Quebec income tax deducted. Report this amount on your Quebec "
    "provincial return. If you were not a resident of Quebec on December 31, enter this amount "
    "on line 43700.\"";

// A student born in 1995 (30 at the end of 2025) whose T4 the person changes to 12,000 (CPP
// (12,000 - 3,500) x 5.95% = 505.75, EI 12,000 x 1.64% = 196.80) and who adds Schedule 6: the
// workers benefit is 27% of (12,000 - 3,000) = 2,430.00, at most 1,633.00, and the adjusted
// net income (12,000 less line 22215's 85.00 = 11,915.00) is below 26,855, where the benefit
// starts to shrink: line 45300 1,633.00.
void aStudentOf30OnScheduleSix(FamilyTaxData &family, CTaxData_Form *)
{
    CTaxData_Form *t1 = t1Of(family);
    day(t1, "birthDate", QDate(1995, 6, 1));
    pageChanged(family, t1);
    QList<TaxDataEntryStru *> t4s;
    family.taxpayer()->collectSlipsOfType(SlipType::T4, t4s);
    CTaxData_Form *t4 = t4s.value(0) ? t4s.value(0)->data : nullptr;
    amount(t4, "box14", 12000.00);
    amount(t4, "box16", 505.75);
    amount(t4, "box18", 196.80);
    amount(t4, "box22", 0.00);
    amount(t4, "box24", 12000.00);
    amount(t4, "box26", 12000.00);
    form(family, FormType::SCH6);
}

// Business income of 20,000 on the partnership's slip, the partner's share already.
constexpr OnThePage kPartnershipBusinessIncome{"amtB", 20000.00};
constexpr Partner partnershipBusinessIncome = typedOnThePage<kPartnershipBusinessIncome>;
// Last year's reserve of 10,000 brought into the year on the T2017: 5,000 of taxable capital
// gains on line 12700, which this year's reserve reduces.
constexpr OnThePage kAReserveBroughtIn{"priorReserve", 10000.00};
constexpr Partner aReserveBroughtIn = typedOnThePage<kAReserveBroughtIn>;

// The net incomes of the T5013 form, 500 each: the gross line is filed beside its net line.
void netIncomesOnTheForm(FamilyTaxData &, CTaxData_Form *holder)
{
    for (const char *net : {"businessIncome", "professionalIncome", "commissionIncome",
                            "farmingIncome", "fishingIncome"})
        amount(holder, net, 500.00);
}

// ---- where each typed figure lands, read from the published slip or form

// What a figure typed at a place does to the return: the T1, provincial or filed line it moves
// (by its code) and by how much, each dollar typed (1 for income or a deduction taken as typed,
// -1 for an amount taken off, 0.5 for a taxable capital gain, a dividend's gross-up, a rate),
// or, where a threshold or a limit works, the line's exact change at the size typed, worked by
// hand. A figure the published words give no line moves none, and the row quotes those words;
// one the return does not count yet names the line the published form takes it to and why it
// is not built.
struct Effect
{
    int line;
    double perDollar;
    double change;
    bool exact;
    // No line: the published words. Not counted yet: the line the published form takes it to,
    // and in `why` why it is not built.
    const char *words;
    const char *why;
    // A part of an amount counted already, moved from one line to another: the total that
    // adds the line stays.
    bool within;
};

constexpr Effect moves(int line, double perDollar)
{
    return {line, perDollar, 0.0, false, nullptr, nullptr, false};
}

// The line's exact change at the size typed.
constexpr Effect movesBy(int line, double change)
{
    return {line, 0.0, change, true, nullptr, nullptr, false};
}

constexpr Effect noLine(const char *publishedWords)
{
    return {0, 0.0, 0.0, false, publishedWords, nullptr, false};
}

// Not counted yet: the line the published form takes it to, and why it is not built. It must
// still move no line; one that starts to count leaves this state with the change that mends it.
constexpr Effect notYet(const char *publishedLine, const char *why)
{
    return {0, 0.0, 0.0, false, publishedLine, why, false};
}

// The line moves in the direction given (1 up, -1 down); its exact figure is not worked by hand
// here (the CPP months, the foreign tax credits, the reserves on qualified property).
constexpr char kNotWorked[] = "its exact figure not worked by hand";

constexpr Effect movesNotWorked(int line, double direction)
{
    return {line, direction, 0.0, false, kNotWorked, nullptr, false};
}

// A part of an amount the return counts already, which the published slip moves from the line
// of the whole to its own: the line moves by it each dollar, the total that adds the line not.
constexpr Effect movesWithin(int line, double perDollar)
{
    return {line, perDollar, 0.0, false, nullptr, nullptr, true};
}

// One place a person types a figure, and where it lands: what holds it (form, slip or
// interview page), its type and field and, in a table, the column of the first row; the figure
// typed (a count, months or a percentage within its range; 0 for 1,000 of an amount); for a
// figure that works beside another amount, the partner typed first and its words; the province
// of a provincial row (0: the return each holder is typed on); and, for a figure a Quebec
// resident claims on the Quebec return alone, the words that keep it off that return.
struct Place
{
    int kind;
    int type;
    const char *name;
    Effect effect;
    double typed = 0.0;
    Partner partner = nullptr;
    const char *partnerWords = nullptr;
    int column = -1;
    int province = 0;
    const char *quebecWords = nullptr;
};

const char *const kInstalmentInterest =
    "Instalment interest (canada.ca, interest and penalty charges on instalments): \"Any "
    "instalment interest and penalty charges that apply will show on your 2014 notice of "
    "assessment or notice of reassessment\": the tax authority charges it; no line of the "
    "return takes it";
const char *const kNr4Line =
    "line 13000 for the gross income and line 43700 for the non-resident tax withheld, as the "
    "return routes the slip (no published words for a resident's NR4 were read)";
const char *const kNr4Multiplier =
    "each amount is multiplied by the slip's amount A, which no page shows: typed by a person, "
    "the amounts count as nothing";
const char *const kASpecialWorkSite =
    "a T2222 of 365 days in the northern zone: a residency amount of 4,015.00 (11.00 a day), from "
    "which the exempt board and lodging comes off, and trips of 5,000 no travel benefit pays";
const char *const kAStudentOf30 =
    "a student of 30 whose T4 shows 12,000, with a Schedule 6 (line 45300 1,633.00); more than 13 "
    "weeks of full-time studies without an eligible dependant leave no benefit (Schedule 6: "
    "\"you were a full-time student at a designated educational institution for more than 13 "
    "weeks in the year, unless you had an eligible dependant\")";
const Place kPlaces[] = {
    // ---- FormType::T1
    {kForm, FormType::T1, "12800", moves(12800, 1)},
    {kForm, FormType::T1, "22100", moves(22100, 1)},
    {kForm, FormType::T1, "22400", moves(22400, 1)},
    {kForm, FormType::T1, "rdspRepayment", moves(23200, 1)},
    {kForm, FormType::T1, "25100", moves(25100, 1)},
    {kForm, FormType::T1, "25300", moves(25300, 1)},
    {kForm, FormType::T1, "netCapitalLossCarryForward", moves(25300, 1), 0, aTaxableCapitalGain,
     "a taxable capital gain"},
    {kForm, FormType::T1, "nonCapitalLossCarryForward", moves(25200, 1)},
    {kForm, FormType::T1, "rrspDeductionLimit", moves(20800, 1), 0, rrspContributions,
     "RRSP contributions on Schedule 7"},
    {kForm, FormType::T1, "unusedRrspContributions", moves(20800, 1), 0, aLimitOnScheduleSeven,
     "a Schedule 7 with a deduction limit, which takes the T1's amount"},
    {kForm, FormType::T1, "hbpRepaymentRequired", moves(12900, 1)},
    {kForm, FormType::T1, "llpRepaymentRequired", moves(12900, 1)},
    {kForm, FormType::T1, "fedTuitionCarryForward", moves(32300, 1)},
    // Ontario unused tuition carried forward from before 2017: 1,000 x 5.05% = 50.50 off the tax.
    {kForm, FormType::T1, "provTuitionCarryForward", movesBy(42800, -50.50)},
    // A balance of 10,000 less the 3,000 no longer deferred: 7,000 carried to next year.
    {kForm, FormType::T1, "t1212CarryForward", movesBy(65220, 7000.00), 10000.00, aT1212,
     "a T1212 with benefits no longer deferred (typed as a balance of 10,000 above them)"},
    {kForm, FormType::T1, "t1mCarryAmount", moves(21900, 1)},
    {kForm, FormType::T1, "otherAdditionalDeductions", moves(25600, 1)},
    {kForm, FormType::T1, "67650", moves(67650, 1)},
    {kForm, FormType::T1, "31220", moves(31220, 1)},
    {kForm, FormType::T1, "31240", moves(31240, 1)},
    {kForm, FormType::T1, "31270", moves(31270, 1)},
    {kForm, FormType::T1, "31300", moves(31300, 1)},
    {kForm, FormType::T1, "adoptionChild1", moves(31300, 1)},
    {kForm, FormType::T1, "adoptionChild2", moves(31300, 1)},
    {kForm, FormType::T1, "adoptionChild3", moves(31300, 1)},
    {kForm, FormType::T1, "adoptionChild4", moves(31300, 1)},
    {kForm, FormType::T1, "adoptionChild5", moves(31300, 1)},
    {kForm, FormType::T1, "adoptionChild6", moves(31300, 1)},
    {kForm, FormType::T1, "medSelfAmount", moves(33099, 1)},
    {kForm, FormType::T1, "medSelfPremiums", moves(33099, 1)},
    {kForm, FormType::T1, "medSelfTravel", moves(33099, 1)},
    {kForm, FormType::T1, "medSelfAttendant", moves(33099, 1)},
    {kForm, FormType::T1, "medSelfOther", moves(33099, 1)},
    {kForm, FormType::T1, "medSelfMonths", noLine(kMedicalPeriod), 5},
    {kForm, FormType::T1, "dependantMedical", moves(33200, 1), 0, nullptr, nullptr, 0},
    {kForm, FormType::T1, "dependantMedical", moves(33200, 1), 0, nullptr, nullptr, 1},
    {kForm, FormType::T1, "dependantMedical", moves(33200, 1), 0, nullptr, nullptr, 2},
    {kForm, FormType::T1, "dependantMedical", moves(33200, 1), 0, nullptr, nullptr, 3},
    {kForm, FormType::T1, "dependantMedical", moves(33200, 1), 0, nullptr, nullptr, 4},
    {kForm, FormType::T1, "politicalContributions", moves(40900, 1)},
    {kForm, FormType::T1, "taxInstalmentsPaid", moves(47600, 1)},
    {kForm, FormType::T1, "instalmentInterest", noLine(kInstalmentInterest)},
    {kForm, FormType::T1, "spouseNetIncome", moves(30300, -1)},
    // The spouse's taxable income 20,000 less the basic amount 16,129 = 3,871 uses the spouse's own
    // 2,000 pension amount: nothing is left to transfer.
    {kForm, FormType::T1, "spouseTaxableIncome", movesBy(32600, -2000.00), 20000.00,
     aSpousePensionOnScheduleTwo,
     "an unused pension amount of a spouse who files apart, on Schedule 2 (typed as 20,000, "
     "above the spouse's basic personal amount)"},
    {kForm, FormType::T1, "medSpouseAmount", moves(33099, 1)},
    {kForm, FormType::T1, "medSpousePremiums", moves(33099, 1)},
    {kForm, FormType::T1, "medSpouseTravel", moves(33099, 1)},
    {kForm, FormType::T1, "medSpouseAttendant", moves(33099, 1)},
    {kForm, FormType::T1, "medSpouseOther", moves(33099, 1)},

    // ---- FormType::SCH2
    // A spouse of 70 without income transfers the whole age amount, 9,028; typed as 1,000 the
    // transfer is 1,000.
    {kForm, FormType::SCH2, "ageAmount", movesBy(32600, -8028.00), 0, aSpouseWithoutIncome,
     "a spouse of 65 or older who files apart"},
    {kForm, FormType::SCH2, "caregiverAmount", moves(32600, 1), 0, aSpouseWithoutIncome,
     "a spouse"},
    {kForm, FormType::SCH2, "pensionAmount", moves(32600, 1), 0, aSpouseWithoutIncome, "a spouse"},
    {kForm, FormType::SCH2, "disabilityAmount", moves(32600, 1), 0, aSpouseWithoutIncome,
     "a spouse"},
    {kForm, FormType::SCH2, "tuitionAmount", moves(32600, 1), 0, aSpouseWithoutIncome, "a spouse"},

    // ---- FormType::SCH3
    {kForm, FormType::SCH3, "10700", moves(12700, 0.5)},
    {kForm, FormType::SCH3, "11000", moves(12700, 0.5)},
    {kForm, FormType::SCH3, "equityEntries",
     noLine("Schedule 3, section 3 (canada.ca, reproduction of Schedule 3): \"Number | Name of "
            "fund/corp. and class of shares | (1) Year of acquisition | (2) Proceeds of "
            "disposition | (3) "
            "Adjusted cost base | (4) Outlays and expenses | (5) Gain (or loss) (column 2 minus "
            "columns 3 "
            "and 4)\": the number of shares names the disposition; its gain, which counts on line "
            "13200, "
            "is the other columns'"),
     0, nullptr, nullptr, 0},
    {kForm, FormType::SCH3, "equityEntries", moves(13200, -1), 0, nullptr, nullptr, 2},
    {kForm, FormType::SCH3, "equityEntries", moves(12700, 0.5), 0, nullptr, nullptr, 3},
    {kForm, FormType::SCH3, "13100", moves(12700, 0.5)},
    {kForm, FormType::SCH3, "dispositions", moves(12700, 0.5), 0, nullptr, nullptr, 0},
    {kForm, FormType::SCH3, "dispositions", moves(13800, -1), 0, nullptr, nullptr, 1},
    {kForm, FormType::SCH3, "dispositions", moves(13800, -1), 0, nullptr, nullptr, 2},
    {kForm, FormType::SCH3, "13800", moves(12700, 0.5)},
    {kForm, FormType::SCH3, "15300", moves(12700, 0.5)},

    // ---- FormType::SCH5
    // One eligible dependant without income: the basic amount, 16,129.
    {kForm, FormType::SCH5, "eligibleDependants", movesBy(30400, 16129.00), 1},
    {kForm, FormType::SCH5, "dependantNetIncome", moves(30400, -1), 0, anEligibleDependant,
     "an eligible dependant"},

    // ---- FormType::SCH7
    {kForm, FormType::SCH7, "rrspDeductionLimit", moves(20800, 1), 0, rrspContributions,
     "RRSP contributions of 5,000 on Schedule 7"},
    {kForm, FormType::SCH7, "unusedRrspContributions", moves(20800, 1), 0, aLimitOnScheduleSeven,
     "a deduction limit of 18,000 on Schedule 7"},
    {kForm, FormType::SCH7, "contribJanToMar", noLine(kRrspFirstSixtyDays)},
    {kForm, FormType::SCH7, "contribMarToDec", moves(20800, 1), 0, anRrspDeductionLimit,
     "an RRSP deduction limit"},
    {kForm, FormType::SCH7, "spouseContribJanToMar", noLine(kRrspFirstSixtyDays)},
    {kForm, FormType::SCH7, "spouseContribMarToDec", moves(20800, 1), 0, anRrspDeductionLimit,
     "an RRSP deduction limit"},
    {kForm, FormType::SCH7, "prppPriorYear", noLine(kPrppFirstSixtyDays)},
    {kForm, FormType::SCH7, "prppCurrentYear", moves(20800, 1), 0, anRrspDeductionLimit,
     "an RRSP deduction limit"},
    {kForm, FormType::SCH7, "hbpRepayment", moves(24600, 1)},
    {kForm, FormType::SCH7, "llpRepayment", moves(24620, 1)},
    {kForm, FormType::SCH7, "24640", moves(20800, 1), 0, rrspContributionsAboveTheLimit,
     "RRSP contributions beyond the deduction limit"},
    {kForm, FormType::SCH7, "24620", moves(20800, -1), 0, rrspContributionsAndALimit,
     "RRSP contributions within a deduction limit"},

    // ---- FormType::SCH9
    // 200 x 14.5% + 800 x 29% = 29.00 + 232.00.
    {kForm, FormType::SCH9, "donations", movesBy(34900, 261.00)},
    {kForm, FormType::SCH9, "otherGifts", movesBy(34900, 261.00)},
    {kForm, FormType::SCH9, "giftsOfDepreciableProperty", moves(33700, 1)},
    {kForm, FormType::SCH9, "giftsOfCapitalProperty", moves(33900, 1)},

    // ---- FormType::SCH11
    {kForm, FormType::SCH11, "carryForward", moves(32300, 1)},
    {kForm, FormType::SCH11, "fees", moves(32300, 1)},
    {kForm, FormType::SCH11, "partTimeMonths", noLine(kEducationMonths), 5},
    // Five months of full-time studies, more than 13 weeks: the benefit of 1,633.00 (27% of 9,000,
    // at most 1,633) falls to nothing.
    {kForm, FormType::SCH11, "fullTimeMonths", movesBy(45300, -1633.00), 5,
     aStudentOf30OnScheduleSix, kAStudentOf30},
    {kForm, FormType::SCH11, "transferToSpouse", notYet("the spouse's line 32400", kCoupleOnly), 0,
     tuitionFeesAndASpouse},
    {kForm, FormType::SCH11, "canadaTrainingCreditLimit", moves(45350, 1), 0, tuitionFees,
     "tuition fees"},

    // ---- FormType::T776
    {kForm, FormType::T776, "grossRents", moves(12600, 1)},
    {kForm, FormType::T776, "otherRelatedIncome", moves(12600, 1)},
    {kForm, FormType::T776, "expenses", moves(12600, -1)},
    {kForm, FormType::T776, "personalPortion", moves(12600, 1)},
    {kForm, FormType::T776, "capitalCostAllowance", moves(12600, -1)},

    // ---- FormType::T778
    {kForm, FormType::T778, "amount", moves(21400, 1), 0, aChildUnder7, "an eligible child"},
    // Three children raise the limit above the 5,000 of expenses (8,000, 11,000 or 5,000 each), and
    // two thirds of the earned income (40,133) is above them: all 5,000.
    {kForm, FormType::T778, "childrenUnder7", movesBy(21400, 5000.00), 3, childCareExpenses,
     "child care expenses"},
    {kForm, FormType::T778, "childrenWithDisability", movesBy(21400, 5000.00), 3, childCareExpenses,
     "child care expenses"},
    {kForm, FormType::T778, "childrenFrom7To16", movesBy(21400, 5000.00), 3, childCareExpenses,
     "child care expenses"},
    {kForm, FormType::T778, "studentWeeks",
     notYet("line 21400 (the student's limit)", kPartDOnLowIncome), 5, childCareExpenses},
    {kForm, FormType::T778, "studentMonths",
     notYet("line 21400 (the student's limit)", kPartDOnLowIncome), 5, childCareExpenses},
    // Part C: 200 a week (or a month) for the child under 7, five of them: 1,000 of the 5,000 of
    // expenses.
    {kForm, FormType::T778, "lowerIncomeWeeks", movesBy(21400, 1000.00), 5, theHigherIncomeParent,
     "a spouse, a child under 7, child care expenses and the higher net income of the two"},
    {kForm, FormType::T778, "lowerIncomeMonths", movesBy(21400, 1000.00), 5, theHigherIncomeParent,
     "a spouse, a child under 7, child care expenses and the higher net income of the two"},
    {kForm, FormType::T778, "lowerIncomeClaim", moves(21400, -1), 0,
     theHigherIncomeParentForTheYear,
     "the higher-income parent and the weeks the spouse could not care for the child"},

    // ---- FormType::T929
    {kForm, FormType::T929, "expenses", moves(21500, 1)},

    // ---- FormType::T1163
    {kForm, FormType::T1163, "grossIncome", moves(14100, 1)},
    {kForm, FormType::T1163, "expenses", moves(14100, -1)},
    {kForm, FormType::T1163, "capitalCostAllowance", moves(14100, -1)},

    // ---- FormType::T1172
    {kForm, FormType::T1172, "contributionsDeducted", moves(41800, -0.2), 0,
     accumulatedIncomePaymentsOfTheSubscriber,
     "accumulated income payments of the original subscriber (Part A)"},
    // 48,000 of the 50,000 lifetime reduction used: 2,000 left of the 5,000 deducted, so 3,000 more
    // is taxed at 20%.
    {kForm, FormType::T1172, "earlierReductions", movesBy(41800, 600.00), 48000.00,
     contributionsDeductedAgainstThePayments,
     "contributions deducted against the payments (typed as 48,000 of the 50,000 lifetime limit)"},

    // ---- FormType::T1212
    {kForm, FormType::T1212, "carryAmount", moves(65220, 1)},
    {kForm, FormType::T1212, "65210", moves(10100, 1)},

    // ---- FormType::T2042
    {kForm, FormType::T2042, "grossIncome", moves(14100, 1)},
    {kForm, FormType::T2042, "expenses", moves(14100, -1)},
    {kForm, FormType::T2042, "capitalCostAllowance", moves(14100, -1)},

    // ---- FormType::GST370
    {kForm, FormType::GST370, "gstExpenses", moves(45700, 5.0 / 105)},
    {kForm, FormType::GST370, "gstCca", moves(45700, 5.0 / 105)},
    {kForm, FormType::GST370, "hst13Expenses", moves(45700, 13.0 / 113)},
    {kForm, FormType::GST370, "hst13Cca", moves(45700, 13.0 / 113)},
    {kForm, FormType::GST370, "hst14Expenses", moves(45700, 14.0 / 114)},
    {kForm, FormType::GST370, "hst14Cca", moves(45700, 14.0 / 114)},
    {kForm, FormType::GST370, "hst15Expenses", moves(45700, 15.0 / 115)},
    {kForm, FormType::GST370, "hst15Cca", moves(45700, 15.0 / 115)},

    // ---- FormType::T1206
    {kForm, FormType::T1206, "splitDividends", moves(23200, 1)},
    {kForm, FormType::T1206, "splitOtherDividends", moves(68340, 1), 0, splitDividends,
     "split dividends, of which it is a part"},
    {kForm, FormType::T1206, "splitIncome", moves(23200, 1)},
    {kForm, FormType::T1206, "68370", moves(68370, 1), 0, splitIncome, "split income"},
    {kForm, FormType::T1206, "68380", moves(68380, 1), 0, splitIncome, "split income"},

    // ---- FormType::T691
    {kForm, FormType::T691, "carryOver", moves(40427, 1)},
    {kForm, FormType::T691, "67820", moves(41700, 0.205), 0, aGainTaxedAtTheMinimum,
     "a minimum tax larger than the regular tax"},
    {kForm, FormType::T691, "6783", moves(41700, 0.205), 0, aGainTaxedAtTheMinimum,
     "a minimum tax larger than the regular tax"},
    {kForm, FormType::T691, "6784", moves(41700, 0.205), 0, aGainTaxedAtTheMinimum,
     "a minimum tax larger than the regular tax"},
    {kForm, FormType::T691, "6786", moves(41700, 0.205), 0, aGainTaxedAtTheMinimum,
     "a minimum tax larger than the regular tax"},

    // ---- FormType::T936
    {kForm, FormType::T936, "priorYearsLoss", moves(25400, -1), 0,
     aGainEligibleForTheDeductionClaimed,
     "a gain eligible for the deduction and the T657 that claims it"},
    {kForm, FormType::T936, "68080", moves(68080, 1), 0, aGainEligibleForTheDeduction,
     "a gain eligible for the deduction"},
    {kForm, FormType::T936, "68100", moves(68100, 1), 0, aGainEligibleForTheDeduction,
     "a gain eligible for the deduction"},
    {kForm, FormType::T936, "68110", moves(68110, 1), 0, aGainEligibleForTheDeduction,
     "a gain eligible for the deduction"},

    // ---- FormType::T2209
    {kForm, FormType::T2209, "foreignIncome", movesNotWorked(40500, 1), 0, foreignTaxPaid,
     "foreign tax paid"},
    {kForm, FormType::T2209, "foreignTax", movesNotWorked(40500, 1), 0, foreignIncome,
     "foreign income"},

    // ---- FormType::T2017
    {kForm, FormType::T2017, "priorReserve", moves(12700, 0.5)},
    {kForm, FormType::T2017, "currentReserve", moves(12700, -0.5), 0, aReserveBroughtIn,
     "last year's reserve of 10,000 brought into the year"},
    {kForm, FormType::T2017, "66843", movesNotWorked(25400, -1), 0, aFarmReserveBroughtIn,
     "a reserve on qualified farm property brought into the year and the T657 that claims it"},
    {kForm, FormType::T2017, "66844", movesNotWorked(25400, -1), 0, aFarmReserveBroughtIn,
     "a reserve on qualified farm property brought into the year and the T657 that claims it"},

    // ---- FormType::T5013
    {kForm, FormType::T5013, "grossRental", moves(12599, 1)},
    {kForm, FormType::T5013, "rentalIncome", moves(12600, 1)},
    // The gross line carries the net (500) when no gross is typed; typed, 1,000.
    {kForm, FormType::T5013, "grossBusiness", movesBy(13499, 500.00), 0, netIncomesOnTheForm,
     "the net incomes of the same form"},
    {kForm, FormType::T5013, "businessIncome", moves(13500, 1)},
    {kForm, FormType::T5013, "grossProfessional", movesBy(13699, 500.00), 0, netIncomesOnTheForm,
     "the net incomes of the same form"},
    {kForm, FormType::T5013, "professionalIncome", moves(13700, 1)},
    {kForm, FormType::T5013, "grossCommission", movesBy(13899, 500.00), 0, netIncomesOnTheForm,
     "the net incomes of the same form"},
    {kForm, FormType::T5013, "commissionIncome", moves(13900, 1)},
    {kForm, FormType::T5013, "grossFarming", movesBy(14099, 500.00), 0, netIncomesOnTheForm,
     "the net incomes of the same form"},
    {kForm, FormType::T5013, "farmingIncome", moves(14100, 1)},
    {kForm, FormType::T5013, "grossFishing", movesBy(14299, 500.00), 0, netIncomesOnTheForm,
     "the net incomes of the same form"},
    {kForm, FormType::T5013, "fishingIncome", moves(14300, 1)},

    // ---- FormType::T1A
    {kForm, FormType::T1A, "lossAmount2022", noLine(kLossCarryback)},
    {kForm, FormType::T1A, "lossAmount2023", noLine(kLossCarryback)},
    {kForm, FormType::T1A, "lossAmount", noLine(kLossCarryback)},
    {kForm, FormType::T1A, "capitalLossRequested2022", noLine(kLossCarryback)},
    {kForm, FormType::T1A, "capitalLossRequested2023", noLine(kLossCarryback)},
    {kForm, FormType::T1A, "capitalLossRequested", noLine(kLossCarryback)},

    // ---- FormType::T657
    // The whole lifetime limit used before: the deduction of the 5,000 taxable gain falls to
    // nothing.
    {kForm, FormType::T657, "priorDeductions", movesBy(25400, -5000.00), 1250000.00,
     aGainEligibleForTheDeduction,
     "a gain eligible for the deduction (typed as the whole 1,250,000 limit)"},

    // ---- FormType::T2222
    {kForm, FormType::T2222, "days1", moves(25500, 11), 5},
    {kForm, FormType::T2222, "days2", moves(25500, 5.5), 5},
    {kForm, FormType::T2222, "days3", moves(25500, 11), 5},
    {kForm, FormType::T2222, "days4", moves(25500, 5.5), 5},
    {kForm, FormType::T2222, "travelExpensesA", moves(25500, 1), 0, northernTripAirfare,
     "days in a prescribed zone and the airfare"},
    {kForm, FormType::T2222, "lowestAirfareA", moves(25500, 1), 0, northernTripExpenses,
     "days in a prescribed zone and the expenses"},
    {kForm, FormType::T2222, "travelExpensesB", moves(25500, 0.5), 0, northernTripAirfare,
     "days in a prescribed zone and the airfare"},
    {kForm, FormType::T2222, "lowestAirfareB", moves(25500, 0.5), 0, northernTripExpenses,
     "days in a prescribed zone and the expenses"},

    // ---- FormType::T2121
    {kForm, FormType::T2121, "grossIncome", moves(14300, 1)},
    {kForm, FormType::T2121, "5345",
     noLine(
         "T2121 and the fisher's slip (canada.ca, a fisher's T4 slip): \"Since your T4 slip may "
         "not "
         "show all your fishing income for the year, you should keep a detailed record of all your "
         "fishing income. Enter on Form T2121, Statement of Fishing Activities, the total income "
         "you "
         "received\": the income the slip shows is part of the gross fishing income typed on the "
         "form, which counts on lines 14299 and 14300")},
    {kForm, FormType::T2121, "expenses", moves(14300, -1)},
    {kForm, FormType::T2121, "capitalCostAllowance", moves(14300, -1)},

    // ---- FormType::T5004
    {kForm, FormType::T5004, "shelters", moves(67650, 1), 0, nullptr, nullptr, 1},

    // ---- FormType::CPT20
    {kForm, FormType::CPT20, "line16", moves(22200, 0.0695)},
    {kForm, FormType::CPT20, "line17", moves(22200, 0.0695)},

    // ---- FormType::T777
    {kForm, FormType::T777, "expenses", moves(22900, 1)},

    // ---- FormType::TL2
    {kForm, FormType::TL2, "lodgingExpenses", moves(22900, 1)},
    {kForm, FormType::TL2, "mealsBought", moves(22900, 0.5)},
    {kForm, FormType::TL2, "simplifiedMeals", moves(22900, 11.5), 3},
    // Five days allow 15 meals: 15 x 23 x 50% = 172.50 in place of 100 x 23 x 50% = 1,150.00.
    {kForm, FormType::TL2, "daysAway", movesBy(22900, -977.50), 5, simplifiedMeals,
     "meals on the simplified method"},
    {kForm, FormType::TL2, "deductibleMeals", moves(22900, 1)},

    // ---- FormType::T1M
    {kForm, FormType::T1M, "incomeAtNewLocation", moves(21900, 1), 0, movingExpenses,
     "moving expenses"},
    {kForm, FormType::T1M, "amount1", moves(21900, 1), 0, incomeAtTheNewLocation,
     "income earned at the new location"},

    // ---- FormType::T746
    {kForm, FormType::T746, "refundIncluded", moves(23200, 1), 0, unusedContributionsRefunded,
     "unused contributions refunded"},
    {kForm, FormType::T746, "unusedContributions", moves(23200, 1), 0, aRefundIncludedInIncome,
     "a refund included in income"},

    // ---- FormType::T1229
    {kForm, FormType::T1229, "explorationExpenses", moves(22400, 1)},
    {kForm, FormType::T1229, "depletionAllowance", moves(22400, 1)},
    {kForm, FormType::T1229, "assistance", moves(22400, -1), 0, explorationExpenses,
     "exploration and development expenses, which it reduces before line 22400"},
    {kForm, FormType::T1229, "mineralExploration", moves(41200, 0.15)},
    {kForm, FormType::T1229, "criticalMineralExploration", moves(41200, 0.3)},
    {kForm, FormType::T1229, "otherQualifying",
     notYet("line 41200, through the T2038's credit",
            "the T2038 takes it, but the rate of the other qualifying expenditures is not read "
            "(docs/TaxFigures2025.md, \"Figures no published source gives\")")},

    // ---- FormType::T1170
    {kForm, FormType::T1170, "proceeds", moves(67890, 1)},
    {kForm, FormType::T1170, "adjustedCostBase", moves(67890, -1), 0, aGiftOfShares,
     "a gift of shares"},
    {kForm, FormType::T1170, "outlays", moves(67890, -1), 0, aGiftOfShares, "a gift of shares"},
    {kForm, FormType::T1170, "advantage", moves(12700, 0.5), 0, aGiftOfShares, "a gift of shares"},
    {kForm, FormType::T1170, "exchangeGain", moves(12700, 0.5)},
    {kForm, FormType::T1170, "exemptionThreshold", moves(12700, 0.5), 0, aGiftOfShares,
     "a gift of shares"},

    // ---- FormType::T1032
    {kForm, FormType::T1032, "electedAmount", moves(21000, 1), 0, aPensionToSplit,
     "a spouse and eligible pension income"},

    // ---- FormType::SCH6
    {kForm, FormType::SCH6, "38107", moves(38107, 1), 0, aSpouseOnSchedule6, "a spouse"},
    {kForm, FormType::SCH6, "38109", moves(38109, 1), 0, aSpouseOnSchedule6, "a spouse"},

    // ---- FormType::T2205
    {kForm, FormType::T2205, "contributions3Years", moves(12900, -1), 0, aSpousalWithdrawal,
     "a withdrawal from a spousal RRSP"},
    {kForm, FormType::T2205, "annuityPayments", moves(13000, -1), 0, spousalContributions,
     "a spousal RRIF's payment and contributions of the spouse above the RRSP withdrawal"},

    // ---- FormType::T2125
    {kForm, FormType::T2125, "websiteCount", noLine(kInternetActivities), 3},
    {kForm, FormType::T2125, "employeeCount", noLine(kNoPublishedWords), 3},
    {kForm, FormType::T2125, "grossIncome", moves(13500, 1)},
    {kForm, FormType::T2125, "expenses", moves(13500, -1)},
    {kForm, FormType::T2125, "capitalCostAllowance", moves(13500, -1)},
    {kForm, FormType::T2125, "netIncome2", moves(13500, 1), 0, netIncomeAfterAdjustmentsGiven,
     "the answer that line 9946 is given"},

    // ---- FormType::T2125C
    {kForm, FormType::T2125C, "websiteCount", noLine(kInternetActivities), 3},
    {kForm, FormType::T2125C, "employeeCount", noLine(kNoPublishedWords), 3},
    {kForm, FormType::T2125C, "grossIncome", moves(13900, 1)},
    {kForm, FormType::T2125C, "expenses", moves(13900, -1)},
    {kForm, FormType::T2125C, "capitalCostAllowance", moves(13900, -1)},
    {kForm, FormType::T2125C, "netIncome2", moves(13900, 1), 0, netIncomeAfterAdjustmentsGiven,
     "the answer that line 9946 is given"},

    // ---- FormType::SCH12MHR
    {kForm, FormType::SCH12MHR, "qualifyingExpenditures", moves(45355, 0.15)},

    // ---- FormType::RC267
    {kForm, FormType::RC267, "contributions", moves(20700, 1)},
    {kForm, FormType::RC267, "employerContributions", moves(20600, 1)},

    // ---- FormType::RC268
    {kForm, FormType::RC268, "contributions", moves(20700, 1), 0, aLimitOnScheduleSeven,
     "a Schedule 7 with an RRSP deduction limit"},

    // ---- FormType::RC269
    {kForm, FormType::RC269, "contributions", moves(20700, 1)},

    // ---- FormType::SCH13
    {kForm, FormType::SCH13, "54493", moves(31217, 0.0164)},
    {kForm, FormType::SCH13, "54494", moves(31217, 0.0164)},

    // ---- FormType::RC359
    {kForm, FormType::RC359, "excessiveAmount", moves(22900, 1)},

    // ---- FormType::T2091
    // Gain 200,000; exempt (1 + 3) / 5 of it in place of (1 + 3) / 10: taxable gain 40,000 x 50% =
    // 20,000 in place of 120,000 x 50% = 60,000.
    {kForm, FormType::T2091, "yearsOwned", movesBy(12700, -40000.00), 5, aResidencePartlyDesignated,
     "a residence partly designated"},
    // Exempt (1 + 5) / 10 of 200,000: taxable gain 80,000 x 50% = 40,000 in place of 60,000.
    {kForm, FormType::T2091, "yearsDesignated", movesBy(12700, -20000.00), 5,
     aResidencePartlyDesignated, "a residence partly designated"},
    // Proceeds of 1,000 below the cost of 300,000: no gain, in place of 60,000.
    {kForm, FormType::T2091, "proceeds", movesBy(12700, -60000.00), 0, aResidencePartlyDesignated,
     "a residence partly designated"},
    // Cost 1,000: gain 499,000, six tenths of it taxable at 50% = 149,700 in place of 60,000.
    {kForm, FormType::T2091, "adjustedCostBase", movesBy(12700, 89700.00), 0,
     aResidencePartlyDesignated, "a residence partly designated"},
    // Outlays of 1,000: gain 199,000 x 6 / 10 x 50% = 59,700.
    {kForm, FormType::T2091, "outlays", movesBy(12700, -300.00), 0, aResidencePartlyDesignated,
     "a residence partly designated"},

    // ---- FormType::RC381
    {kForm, FormType::RC381, "electionAmount", noLine(kElectionByMonths)},
    {kForm, FormType::RC381, "50372", movesNotWorked(44800, 1), 5, aSelfEmployedQuebecBeneficiary,
     "a CPP retirement pension at 66, business income and CPP earnings outside Quebec"},
    {kForm, FormType::RC381, "50374", movesNotWorked(44800, 1), 5, aSelfEmployedQuebecBeneficiary,
     "a CPP retirement pension at 66, business income and CPP earnings outside Quebec"},
    {kForm, FormType::RC381, "cpt30Month", movesNotWorked(44800, 1), 5, aQuebecWorkingBeneficiary,
     "a CPP retirement pension at 66 and CPP earnings outside Quebec"},

    // ---- FormType::RC383
    {kForm, FormType::RC383, "exemptIncome", moves(58750, 1)},

    // ---- FormType::SCH8
    {kForm, FormType::SCH8, "electionAmount", noLine(kElectionByMonths)},
    {kForm, FormType::SCH8, "50372", movesNotWorked(44800, 1), 5, aSelfEmployedBeneficiary,
     "a CPP retirement pension at 66 and business income"},
    {kForm, FormType::SCH8, "50374", movesNotWorked(44800, 1), 5, aSelfEmployedBeneficiary,
     "a CPP retirement pension at 66 and business income"},
    {kForm, FormType::SCH8, "cpt30Month", movesNotWorked(44800, 1), 5, aWorkingBeneficiary,
     "a CPP retirement pension at 66"},

    // ---- FormType::SCH12HA
    {kForm, FormType::SCH12HA, "eligibleExpenses", moves(31285, 1)},

    // ---- FormType::T2091WS
    // Gain 200,000; exempt (1 + 3) / 5 of it in place of (1 + 3) / 10: taxable gain 40,000 x 50% =
    // 20,000 in place of 120,000 x 50% = 60,000.
    {kForm, FormType::T2091WS, "yearsOwned", movesBy(12700, -40000.00), 5,
     aResidencePartlyDesignated, "a residence partly designated"},
    // Exempt (1 + 5) / 10 of 200,000: taxable gain 80,000 x 50% = 40,000 in place of 60,000.
    {kForm, FormType::T2091WS, "yearsDesignated", movesBy(12700, -20000.00), 5,
     aResidencePartlyDesignated, "a residence partly designated"},
    // Proceeds of 1,000 below the cost of 300,000: no gain, in place of 60,000.
    {kForm, FormType::T2091WS, "proceeds", movesBy(12700, -60000.00), 0, aResidencePartlyDesignated,
     "a residence partly designated"},
    // Cost 1,000: gain 499,000, six tenths of it taxable at 50% = 149,700 in place of 60,000.
    {kForm, FormType::T2091WS, "adjustedCostBase", movesBy(12700, 89700.00), 0,
     aResidencePartlyDesignated, "a residence partly designated"},
    // Outlays of 1,000: gain 199,000 x 6 / 10 x 50% = 59,700.
    {kForm, FormType::T2091WS, "outlays", movesBy(12700, -300.00), 0, aResidencePartlyDesignated,
     "a residence partly designated"},

    // ---- FormType::T90
    {kForm, FormType::T90, "otherSelfEmployment", moves(10026, 1)},

    // ---- FormType::T224
    {kForm, FormType::T224, "generalUcc", notYet("line 47900 on a Yukon return", kNoFormFound)},
    {kForm, FormType::T224, "generalRebate", moves(47900, 1)},
    {kForm, FormType::T224, "miningUcc", notYet("line 47900 on a Yukon return", kNoFormFound)},
    {kForm, FormType::T224, "miningRebate", moves(47900, 1)},

    // ---- FormType::T225
    {kForm, FormType::T225, "farmingExpenses",
     notYet("line 47900 on a Yukon return", kNoFormFound)},
    {kForm, FormType::T225, "rebateClaimed", moves(47900, 1)},

    // ---- FormType::T2043
    {kForm, FormType::T2043, "proceeds", moves(14100, 1)},

    // ---- FormType::SCH15
    {kForm, FormType::SCH15, "fhsaContributions", moves(20805, 1)},
    // Only the 1,000 contributed before the first qualifying withdrawal is deducted, in place of
    // 8,000.
    {kForm, FormType::SCH15, "fhsaPriorWithdrawalContributions", movesBy(20805, -7000.00), 0,
     anFhsaWithdrawal, "an FHSA withdrawal"},
    {kForm, FormType::SCH15, "fhsaAnnualLimitPriorYear",
     noLine(
         "FHSA annual limit (canada.ca, contributing to your FHSA): \"The maximum amount you can "
         "contribute to an FHSA is $8,000 yearly, with a lifetime maximum of $40,000\"; \"Your "
         "FHSA "
         "participation room in the year that you open your first FHSA =$8,000\": the annual limit "
         "is the law's 8,000 each year, which the schedule's participation room (line 20805) "
         "counts "
         "itself; the amount on file repeats it")},
    {kForm, FormType::SCH15, "fhsaUnusedContributions", moves(20805, 1)},
    {kForm, FormType::SCH15, "fhsaCarryforwardCurrentYear", moves(20805, 1), 0, fhsaContributions,
     "FHSA contributions"},

    // ---- FormType::INSTCALC
    {kForm, FormType::INSTCALC, "provincialAmount1",
     noLine("a worksheet of next year's instalments, no published form: not part of the return")},
    {kForm, FormType::INSTCALC, "provincialAmount2",
     noLine("a worksheet of next year's instalments, no published form: not part of the return")},

    // ---- FormType::WSD1
    {kForm, FormType::WSD1, "otherTaxableDividends", moves(12000, 1)},
    {kForm, FormType::WSD1, "otherNonEligibleTaxable", moves(12000, 1)},
    {kForm, FormType::WSD1, "otherInterest", moves(12100, 1)},

    // ---- FormType::T1198
    {kForm, FormType::T1198, "portions",
     noLine(
         "Form T1198, to the recipient: \"The Canada Revenue Agency (CRA) will not reassess your "
         "returns for prior years to include this income. However, you can ask the CRA to tax the "
         "parts for the prior years as if you received them in those years. You have to include "
         "the "
         "full payment on the correct line of your return for the year\": the CRA works the "
         "special "
         "calculation; the slip's income counts"),
     2023, nullptr, nullptr, 0},
    {kForm, FormType::T1198, "portions",
     noLine(
         "Form T1198, to the recipient: \"you can ask the CRA to tax the parts for the prior years "
         "as "
         "if you received them in those years. You have to include the full payment on the correct "
         "line of your return for the year\""),
     0, nullptr, nullptr, 1},

    // ---- SlipType::T4
    {kSlip, SlipType::T4, "box14", moves(10100, 1)},
    {kSlip, SlipType::T4, "box16", moves(44800, 1)},
    {kSlip, SlipType::T4, "box16A", moves(44800, 1)},
    {kSlip, SlipType::T4, "box17", moves(44800, 1)},
    {kSlip, SlipType::T4, "box17A", moves(44800, 1)},
    {kSlip, SlipType::T4, "box18", moves(45000, 1)},
    {kSlip, SlipType::T4, "box20", moves(20700, 1)},
    {kSlip, SlipType::T4, "box22", moves(43700, 1)},
    {kSlip, SlipType::T4, "amtA", moves(43700, 1), 0, nullptr, nullptr, -1, 0, kQuebecTaxWithheld},
    // T2204: insurable 60,200 + 30,000 (box 14, box 24 blank) capped at 65,700 asks 1,077.48 of the
    // 1,487.28 paid (409.80 back); with box 24 of 1,000, 61,200 asks 1,003.68 (483.60 back).
    {kSlip, SlipType::T4, "box24", movesBy(45000, 73.80), 0, premiumsOnTheSlip,
     "the EI premiums of box 18"},
    {kSlip, SlipType::T4, "box26", movesNotWorked(44800, 1), 0, premiumsOnTheSlip,
     "the CPP contributions of box 16"},
    {kSlip, SlipType::T4, "box30",
     noLine("T4 code 30 (canada.ca, RC4120 code 30, board and lodging): \"enter code 30 and the "
            "corresponding taxable amount. Also include this amount in box 14\": box 14 counts on "
            "line "
            "10100")},
    {kSlip, SlipType::T4, "amtB", noLine(kSelfEmployedWorkers)},
    {kSlip, SlipType::T4, "amtC", noLine(kSelfEmployedWorkers)},
    {kSlip, SlipType::T4, "amtD", noLine(kSelfEmployedWorkers)},
    // Code 31, the exempt board and lodging at a special work site, comes off the residency
    // amount as box 124 of a T4A does (T2222: "If you worked at a special work site, enter the
    // amount from box 31 of your T4 slip, or from box 124 of your T4A slip").
    {kSlip, SlipType::T4, "box31", moves(25500, -1), 0, aNorthernTripClaim, kASpecialWorkSite},
    {kSlip, SlipType::T4, "amtE", moves(25500, 1), 0, aNorthernTripClaim,
     "a T2222 with days in a prescribed zone"},
    {kSlip, SlipType::T4, "amtF", moves(24900, 1)},
    {kSlip, SlipType::T4, "amtG", moves(24900, 1)},
    {kSlip, SlipType::T4, "box42", moves(10120, 1)},
    {kSlip, SlipType::T4, "amtH", moves(24400, 1)},
    {kSlip, SlipType::T4, "box44", moves(21200, 1)},
    {kSlip, SlipType::T4, "box46", movesBy(34900, 261.00)},
    {kSlip, SlipType::T4, "amtI",
     noLine("Schedule 9 (2024, the T4 slips' donations beside the others): \"Also include the "
            "charitable donations from your T4, T4A, and T5013 slips\"; \"Donations made to the "
            "Government of Canada or of a province or territory ... 32900 + 2 ... Add lines 1 to "
            "4. Total "
            "eligible amount of charitable donations = 5\": the gifts of amount I are a part of "
            "box 46, "
            "which counts on line 34000 in one total with them")},
    {kSlip, SlipType::T4, "box52", moves(20600, 1)},
    {kSlip, SlipType::T4, "box55", moves(45000, 1)},
    {kSlip, SlipType::T4, "box66", moves(13000, 1)},
    {kSlip, SlipType::T4, "box67", moves(13000, 1)},
    {kSlip, SlipType::T4, "box71", moves(10026, 1)},
    {kSlip, SlipType::T4, "amtJ",
     noLine("T4 code 72 (canada.ca, overseas employment tax credit): \"The overseas employment tax "
            "credit (OETC) will be phased out between 2013 and 2016. The OETC will be eliminated "
            "for 2016 "
            "and subsequent years\": box 14 counts the income; the credit is gone")},
    {kSlip, SlipType::T4, "box85", noLine(kHealthPremiums)},
    {kSlip, SlipType::T4, "box87", moves(10105, 1)},
    {kSlip, SlipType::T4, "amtK", moves(10026, 1)},
    {kSlip, SlipType::T4, "box90",
     noLine(
         "T4 code 90 (a payroll guide's table of the 2024 codes): \"June 25 to December 31, 2024, "
         "and "
         "beyond ... Taxable Benefit Box 14 and Code 90\"; canada.ca, line 24901: \"increase your "
         "security option deduction from line 24900 when the amount had been reported in box 91 "
         "and/or box 92 of your T4 slip\": the benefit is inside box 14, which counts")},
    {kSlip, SlipType::T4, "box91", moves(24900, 1)},
    {kSlip, SlipType::T4, "box92", moves(24900, 1)},

    // ---- SlipType::T4A
    {kSlip, SlipType::T4A, "box16", moves(11500, 1)},
    {kSlip, SlipType::T4A, "box18", moves(13000, 1)},
    {kSlip, SlipType::T4A, "box20", noLine(kBusinessStatement)},
    {kSlip, SlipType::T4A, "box22", moves(43700, 1)},
    {kSlip, SlipType::T4A, "box24", moves(13000, 1)},
    {kSlip, SlipType::T4A, "box28", moves(13000, 1)},
    {kSlip, SlipType::T4A, "box30", moves(13000, 1)},
    {kSlip, SlipType::T4A, "box32", moves(20700, 1)},
    {kSlip, SlipType::T4A, "box34", moves(20600, 1)},
    {kSlip, SlipType::T4A, "box37", noLine(kAnnuityPurchase)},
    {kSlip, SlipType::T4A, "box40", moves(13000, 1)},
    {kSlip, SlipType::T4A, "box42", moves(13000, 1)},
    {kSlip, SlipType::T4A, "box46", movesBy(34900, 261.00)},
    {kSlip, SlipType::T4A, "box48", noLine(kBusinessStatement)},
    {kSlip, SlipType::T4A, "box104", moves(10400, 1)},
    {kSlip, SlipType::T4A, "amtD", moves(10400, -1), 0, aResearchGrant,
     "box 104, from which it is deducted"},
    // 1,000 less the 500 exemption of a person not enrolled as a student.
    {kSlip, SlipType::T4A, "box105", movesBy(13010, 500.00)},
    // 15,000 less the 10,000 exemption.
    {kSlip, SlipType::T4A, "box106", movesBy(13000, 5000.00), 15000.00,
     deathBenefitsAboveTheExemption, "more than the 10,000 exemption of death benefits"},
    {kSlip, SlipType::T4A, "box107", moves(10400, 1)},
    {kSlip, SlipType::T4A, "box109", moves(13000, 1)},
    {kSlip, SlipType::T4A, "box118", moves(10400, 1)},
    {kSlip, SlipType::T4A, "box119", moves(10400, 1)},
    {kSlip, SlipType::T4A, "box124", moves(25500, -1), 0, aNorthernTripClaim, kASpecialWorkSite},
    {kSlip, SlipType::T4A, "box125", moves(13000, 1)},
    {kSlip, SlipType::T4A, "box127", moves(10400, 1)},
    {kSlip, SlipType::T4A, "box128",
     noLine(
         "T4A slip, box 016 (canada.ca, T4A slip): \"Enter this amount on line 11500 of your "
         "return. "
         "Eligible pension may qualify for the pension income amount. See line 31400 ... Box 016 "
         "includes the amount from box 128 - Veteran's benefits eligible for pension splitting. "
         "See "
         "Form T1032, Joint Election to Split Pension Income\": box 16 counts, on line 11500, in "
         "the "
         "pension income amount (line 31400) and in the eligible pension income the T1032 splits")},
    {kSlip, SlipType::T4A, "box131", moves(12500, 1)},
    {kSlip, SlipType::T4A, "box135", noLine(kHealthPremiums)},
    // The 1,000 of box 196 less the 500 exemption claimed for it.
    {kSlip, SlipType::T4A, "box196", movesBy(25600, 500.00), 0, tuitionAssistanceInBox105,
     "box 105, which includes it"},
    {kSlip, SlipType::T4A, "box197", moves(13000, 1)},
    {kSlip, SlipType::T4A, "box198", moves(13000, 1)},
    {kSlip, SlipType::T4A, "box199", moves(13000, 1)},
    {kSlip, SlipType::T4A, "box200", moves(13000, 1)},
    {kSlip, SlipType::T4A, "box201", moves(23210, 1)},
    {kSlip, SlipType::T4A, "box202", moves(13000, 1)},
    {kSlip, SlipType::T4A, "box203", moves(13000, 1)},
    {kSlip, SlipType::T4A, "box204", moves(13000, 1)},
    {kSlip, SlipType::T4A, "box210", moves(10400, 1)},
    {kSlip, SlipType::T4A, "box211", moves(13000, 1)},

    // ---- SlipType::T4AP
    {kSlip, SlipType::T4AP, "box14", noLine(kT4apInBox20)},
    {kSlip, SlipType::T4AP, "box15", noLine(kT4apInBox20)},
    {kSlip, SlipType::T4AP, "box16", moves(11410, 1)},
    {kSlip, SlipType::T4AP, "box17", noLine(kT4apInBox20)},
    {kSlip, SlipType::T4AP, "box18", movesWithin(13000, 1), 0, cppBenefitsOnTheSlip,
     "box 20 of 5,000, which includes it"},
    {kSlip, SlipType::T4AP, "box19", noLine(kT4apInBox20)},
    {kSlip, SlipType::T4AP, "box20", moves(11400, 1)},
    {kSlip, SlipType::T4AP, "box21", movesNotWorked(44800, 1), 5, aDisabilityPensionOnTheSlip,
     "the slip's disability pension"},
    {kSlip, SlipType::T4AP, "box22", moves(43700, 1)},
    {kSlip, SlipType::T4AP, "amtA", moves(43700, 1), 0, nullptr, nullptr, -1, 0,
     kQuebecTaxWithheld},
    {kSlip, SlipType::T4AP, "box23", movesNotWorked(44800, -1), 5,
     aPensionedSelfEmployedElectingInJanuary,
     "the slip's retirement pension, paid to a self-employed person of 66 electing from January"},

    // ---- SlipType::T4RSP
    {kSlip, SlipType::T4RSP, "box16", moves(12900, 1)},
    {kSlip, SlipType::T4RSP, "box18", moves(12900, 1)},
    {kSlip, SlipType::T4RSP, "box20", moves(12900, 1)},
    {kSlip, SlipType::T4RSP, "box22", moves(12900, 1)},
    {kSlip, SlipType::T4RSP, "box25", noLine(kHomeBuyersWithdrawal)},
    {kSlip, SlipType::T4RSP, "box26", moves(12900, 1)},
    {kSlip, SlipType::T4RSP, "box27", noLine(kHomeBuyersWithdrawal)},
    {kSlip, SlipType::T4RSP, "box28", moves(12900, 1)},
    {kSlip, SlipType::T4RSP, "box30", moves(43700, 1)},
    {kSlip, SlipType::T4RSP, "box34", moves(12900, 1)},
    {kSlip, SlipType::T4RSP, "box37", noLine(kAnnuityPurchase)},

    // ---- SlipType::T4E
    // Net income near 95,600 is 13,500 above 82,125; 30% of the lesser of it and the 6,000 of
    // regular benefits: 1,800.
    {kSlip, SlipType::T4E, "box7", movesBy(23500, 1800.00), 30, regularBenefitsAboveTheThreshold,
     "regular benefits and net income above the threshold"},
    {kSlip, SlipType::T4E, "box14", moves(11900, 1)},
    {kSlip, SlipType::T4E, "box15", noLine(kT4eInBox14)},
    {kSlip, SlipType::T4E, "box17", noLine(kT4eInBox14)},
    {kSlip, SlipType::T4E, "box18", moves(11900, -1), 0, totalBenefits,
     "box 14, of which it is a part"},
    {kSlip, SlipType::T4E, "box20", noLine(kT4eInBox14)},
    {kSlip, SlipType::T4E, "box21", moves(25600, 1)},
    {kSlip, SlipType::T4E, "box22", moves(43700, 1)},
    {kSlip, SlipType::T4E, "box23", moves(43700, 1), 0, nullptr, nullptr, -1, 0,
     kQuebecTaxWithheld},
    {kSlip, SlipType::T4E, "amtA", moves(43700, 1)},
    {kSlip, SlipType::T4E, "box30", moves(23200, 1)},
    {kSlip, SlipType::T4E, "box33", noLine(kT4eInBox14)},
    {kSlip, SlipType::T4E, "amtC", moves(11905, 1)},
    {kSlip, SlipType::T4E, "box37", moves(11905, 1)},

    // ---- SlipType::T4AOAS
    {kSlip, SlipType::T4AOAS, "box18", moves(11300, 1)},
    {kSlip, SlipType::T4AOAS, "box19",
     noLine(
         "T4A(OAS) slip, box 19 (canada.ca, T4A(OAS) slip): \"The gross amount of Old Age Security "
         "pension you received in the year\"; box 18: \"Enter this amount on line 11300 of your "
         "return\": the taxable pension of box 18 counts, the gross pension on no line")},
    {kSlip, SlipType::T4AOAS, "box20", moves(23200, 1)},
    {kSlip, SlipType::T4AOAS, "box21", moves(14600, 1)},
    {kSlip, SlipType::T4AOAS, "box22", moves(43700, 1)},
    {kSlip, SlipType::T4AOAS, "box23", moves(43700, 1), 0, nullptr, nullptr, -1, 0, kOasQuebecTax},

    // ---- SlipType::T4RIF
    {kSlip, SlipType::T4RIF, "box16", moves(13000, 1)},
    {kSlip, SlipType::T4RIF, "box18", moves(13000, 1)},
    {kSlip, SlipType::T4RIF, "box20", moves(13000, 1)},
    {kSlip, SlipType::T4RIF, "box22", moves(13000, 1)},
    {kSlip, SlipType::T4RIF, "box24",
     noLine(
         "T4RIF slip, box 24 (canada.ca, excess amount from a RRIF): \"The excess amount is shown "
         "in "
         "box 24 of your T4RIF slip and is also included in the total in box 16 of the same T4RIF "
         "slip\": box 16 counts")},
    {kSlip, SlipType::T4RIF, "box28", moves(43700, 1)},
    {kSlip, SlipType::T4RIF, "box37", noLine(kAnnuityPurchase)},
    {kSlip, SlipType::T4RIF, "amtA", moves(43700, 1), 0, nullptr, nullptr, -1, 0,
     kQuebecTaxWithheld},

    // ---- SlipType::T5
    // Half of the 1,000 of the slip.
    {kSlip, SlipType::T5, "sharePercent", movesBy(12100, -500.00), 50, anAmountOnTheSlip,
     "an amount of the slip"},
    {kSlip, SlipType::T5, "box10", noLine(kT5ActualDividends)},
    {kSlip, SlipType::T5, "box11", moves(12000, 1)},
    {kSlip, SlipType::T5, "box12", noLine(kDividendCredit)},
    {kSlip, SlipType::T5, "box13", moves(12100, 1)},
    {kSlip, SlipType::T5, "box14", moves(12100, 1)},
    {kSlip, SlipType::T5, "box15", moves(12100, 1)},
    {kSlip, SlipType::T5, "box16", moves(23200, 1)},
    {kSlip, SlipType::T5, "box17", moves(12100, 1)},
    {kSlip, SlipType::T5, "box18", moves(12700, 0.5)},
    {kSlip, SlipType::T5, "amtE", moves(12100, 1)},
    {kSlip, SlipType::T5, "box24", noLine(kT5ActualDividends)},
    {kSlip, SlipType::T5, "box25", moves(12000, 1)},
    {kSlip, SlipType::T5, "box26", noLine(kDividendCredit)},
    {kSlip, SlipType::T5, "box34",
     noLine("T5 slip, box 34 (canada.ca, return of investment income, what's new): \"For this year "
            "only, "
            "box 34, 'Capital gains dividends' Period 1 - before June 25, 2024 was added\"; \"You "
            "should "
            "include in box 34, any capital gains dividends from dispositions of property realized "
            "before "
            "June 25, 2024\": a box of the 2024 slips alone, on no line of a 2025 return, whose "
            "capital "
            "gains dividends are box 18's")},

    // ---- SlipType::T3
    // Half of the 1,000 of the slip.
    {kSlip, SlipType::T3, "sharePercent", movesBy(13000, -500.00), 50, anAmountOnTheSlip,
     "an amount of the slip"},
    {kSlip, SlipType::T3, "box21", moves(12700, 0.5)},
    {kSlip, SlipType::T3, "amtA", moves(13000, 1)},
    {kSlip, SlipType::T3, "box23", noLine(kT3ActualDividends)},
    {kSlip, SlipType::T3, "amtB", moves(13500, 1)},
    {kSlip, SlipType::T3, "box25", moves(12100, 1)},
    {kSlip, SlipType::T3, "box26", moves(13000, 1)},
    {kSlip, SlipType::T3, "box30", moves(10700, 1)},
    {kSlip, SlipType::T3, "amtC", movesWithin(11500, 1), 0, anAmountOnTheSlip,
     "box 26 of 1,000, which includes it"},
    {kSlip, SlipType::T3, "box32", moves(12000, 1)},
    {kSlip, SlipType::T3, "amtD", movesNotWorked(40500, 1), 0, foreignIncomeOnTheSlip,
     "the foreign business income of box 24"},
    {kSlip, SlipType::T3, "box34", movesNotWorked(40500, 1), 0, foreignIncomeOnTheSlip,
     "the foreign non-business income of box 25"},
    // 15,000 less the 10,000 exemption.
    {kSlip, SlipType::T3, "amtE", movesBy(13000, 5000.00), 15000.00, deathBenefitsAboveTheExemption,
     "more than the 10,000 exemption of death benefits"},
    {kSlip, SlipType::T3, "amtF", moves(17600, -1)},
    {kSlip, SlipType::T3, "box38", moves(45600, 1)},
    {kSlip, SlipType::T3, "box39", noLine(kDividendCredit)},
    {kSlip, SlipType::T3, "box49", noLine(kT3ActualDividends)},
    {kSlip, SlipType::T3, "box50", moves(12000, 1)},
    {kSlip, SlipType::T3, "box51", noLine(kDividendCredit)},
    {kSlip, SlipType::T3, "box55", movesNotWorked(12700, -1), 0, trustCapitalGains,
     "box 21, of which it is a part"},
    {kSlip, SlipType::T3, "box57", movesNotWorked(12700, -1), 0, trustCapitalGains,
     "box 21, of which it is a part"},
    {kSlip, SlipType::T3, "box59", movesNotWorked(12700, -1), 0, trustCapitalGains,
     "box 21, of which it is a part"},

    // ---- SlipType::T5003
    {kSlip, SlipType::T5003, "amtA",
     noLine(
         "Form T5004 (canada.ca): \"Fill in this form if you are an investor claiming a loss or "
         "deduction ... Attach a completed copy of this form to your income tax and benefit return "
         "together with documents (a copy of your T5003 slip ...)\": the loss is claimed on the "
         "T5004, line 67650 of the T1")},

    // ---- SlipType::T5007
    {kSlip, SlipType::T5007, "box10", moves(14400, 1)},
    {kSlip, SlipType::T5007, "box11", moves(14500, 1)},

    // ---- SlipType::T5013
    {kSlip, SlipType::T5013, "box5",
     noLine(
         "T5013 slip (canada.ca, T5013 instructions for recipient): \"Boxes 001 to 006 and 010 to "
         "040: We use this information to reconcile reported amounts\": the slip's amounts are "
         "already the partner's share"),
     50, partnershipBusinessIncome, "business income of 20,000 on the slip"},
    {kSlip, SlipType::T5013, "amtB", moves(13500, 1)},
    {kSlip, SlipType::T5013, "amtC", moves(13700, 1)},
    {kSlip, SlipType::T5013, "amtD", moves(13900, 1)},
    {kSlip, SlipType::T5013, "amtE", moves(14300, 1)},
    {kSlip, SlipType::T5013, "amtF", moves(14100, 1)},
    {kSlip, SlipType::T5013, "amtG", moves(12600, 1)},
    {kSlip, SlipType::T5013, "amtH", moves(13000, 1)},
    {kSlip, SlipType::T5013, "amtI", moves(12200, 1)},
    {kSlip, SlipType::T5013, "amtJ", noLine(kT5013ActualDividends)},
    {kSlip, SlipType::T5013, "amtK", moves(12000, 1)},
    {kSlip, SlipType::T5013, "amtL", noLine(kT5013ActualDividends)},
    {kSlip, SlipType::T5013, "amtM", noLine(kDividendCredit)},
    {kSlip, SlipType::T5013, "amtN", moves(12000, 1)},
    {kSlip, SlipType::T5013, "amtO", moves(12100, 1)},
    {kSlip, SlipType::T5013, "amtP", movesNotWorked(12100, 1)},
    {kSlip, SlipType::T5013, "box137", moves(21700, 0.5)},
    {kSlip, SlipType::T5013, "amtQ", moves(22100, 1)},
    {kSlip, SlipType::T5013, "amtR", movesNotWorked(12200, 1)},
    {kSlip, SlipType::T5013, "box151", moves(12700, 0.5)},
    {kSlip, SlipType::T5013, "amtS", moves(43700, 1)},
    {kSlip, SlipType::T5013, "amtT", movesNotWorked(40500, 1), 0, foreignIncomeOnTheSlip,
     "the foreign non-business income"},
    {kSlip, SlipType::T5013, "amtU", movesNotWorked(40500, 1), 0, foreignIncomeOnTheSlip,
     "the foreign business income"},
    {kSlip, SlipType::T5013, "amtV", moves(22100, 1)},
    {kSlip, SlipType::T5013, "amtW", moves(41200, 1)},

    // ---- SlipType::T4PS
    {kSlip, SlipType::T4PS, "amtA", noLine(kT4psActualDividends)},
    {kSlip, SlipType::T4PS, "amtB", moves(12000, 1)},
    {kSlip, SlipType::T4PS, "amtC", noLine(kDividendCredit)},
    {kSlip, SlipType::T4PS, "amtD", noLine(kT4psActualDividends)},
    {kSlip, SlipType::T4PS, "amtE", moves(12000, 1)},
    {kSlip, SlipType::T4PS, "amtF", noLine(kDividendCredit)},
    {kSlip, SlipType::T4PS, "amtG", moves(12700, 0.5)},
    {kSlip, SlipType::T4PS, "amtH", moves(10400, 1)},
    {kSlip, SlipType::T4PS, "amtJ", movesNotWorked(40500, 1), 0, foreignTaxOnTheT4ps,
     "the foreign tax paid (amount L)"},
    {kSlip, SlipType::T4PS, "amtK", movesNotWorked(40500, 1), 0, foreignTaxOnTheT4ps,
     "the foreign tax paid (amount L)"},
    {kSlip, SlipType::T4PS, "amtL", movesNotWorked(40500, 1), 0, foreignIncomeOnTheSlip,
     "the foreign non-business income (amount J)"},

    // ---- SlipType::T4ARCA
    {kSlip, SlipType::T4ARCA, "amtB", moves(13000, 1)},
    {kSlip, SlipType::T4ARCA, "amtC", moves(13000, 1)},
    {kSlip, SlipType::T4ARCA, "amtD", moves(13000, 1)},
    {kSlip, SlipType::T4ARCA, "amtE", moves(13000, 1)},
    {kSlip, SlipType::T4ARCA, "amtF", moves(13000, 1)},
    {kSlip, SlipType::T4ARCA, "amtG", moves(43700, 1)},

    // ---- SlipType::T5006
    {kSlip, SlipType::T5006, "amtA", moves(41300, 1)},
    // 15% of the 5,000 net cost, at most 750, below the 1,000 of the slip.
    {kSlip, SlipType::T5006, "amtB", movesBy(41400, 750.00), 0, aNetCostOfShares,
     "a net cost of the shares (amount A, line 41300), of which line 41400 is at most 15%"},
    {kSlip, SlipType::T5006, "amtC", noLine(kProvincialLabourFunds)},
    {kSlip, SlipType::T5006, "amtD", noLine(kProvincialLabourFunds)},
    {kSlip, SlipType::T5006, "amtE", moves(41800, 1)},

    // ---- SlipType::RC62
    {kSlip, SlipType::RC62, "box10", moves(11700, 1)},
    {kSlip, SlipType::RC62, "box12", moves(21300, 1)},

    // ---- SlipType::RC210
    {kSlip, SlipType::RC210, "box10", moves(41500, 1)},
    {kSlip, SlipType::RC210, "box11", moves(41500, 1)},

    // ---- SlipType::MBSHELTERASSIST
    {kSlip, SlipType::MBSHELTERASSIST, "benefit",
     notYet(
         "the Renters Affordability Tax Credit of the MB479 (line 47900)",
         "the slip is Manitoba's Rent Assist statement (\"SAFER, Manitoba Shelter Allowance for "
         "Elderly Renters (Rent Assist)\"); for 2025 \"the Education Property Tax Credit has been "
         "replaced with a new $1,500 Homeowners Affordability Tax Credit\", and a renter \"may "
         "qualify to receive up to $575 a year ... under the Renters Affordability Tax Credit\". "
         "No "
         "copy of the 2025 MB479 or its instructions was found: neither the credit's lines nor "
         "what "
         "Rent Assist received does to it are read, and a Manitoba return holds no rent paid "
         "(docs/TaxFigures2025.md, \"Manitoba's Rent Assist slip and the renters' credit\")")},

    // ---- SlipType::PRPP
    {kSlip, SlipType::PRPP, "employeeCurrentYear", moves(20800, 1), 0, anRrspDeductionLimit,
     "an RRSP deduction limit"},
    {kSlip, SlipType::PRPP, "employeePriorYear", noLine(kPrppFirstSixtyDays)},
    {kSlip, SlipType::PRPP, "employer", moves(20810, 1)},
    {kSlip, SlipType::PRPP, "exemptCurrentYear", moves(58810, 1)},
    {kSlip, SlipType::PRPP, "exemptPriorYear", moves(58810, 1)},

    // ---- SlipType::T1204
    {kSlip, SlipType::T1204, "box82", noLine(kT1204)},
    {kSlip, SlipType::T1204, "box84", noLine(kT1204)},

    // ---- SlipType::NR4
    {kSlip, SlipType::NR4, "amtB", notYet(kNr4Line, kNr4Multiplier)},
    {kSlip, SlipType::NR4, "amtC", notYet(kNr4Line, kNr4Multiplier)},
    {kSlip, SlipType::NR4, "amtD", notYet(kNr4Line, kNr4Multiplier)},
    {kSlip, SlipType::NR4, "amtE", notYet(kNr4Line, kNr4Multiplier)},

    // ---- SlipType::T2202
    {kSlip, SlipType::T2202, "periods", noLine(kEducationMonths), 5, nullptr, nullptr, 0},
    // Five months of full-time studies on the certificate: the benefit of 1,633.00 falls to
    // nothing.
    {kSlip, SlipType::T2202, "periods", movesBy(45300, -1633.00), 5, aStudentOf30OnScheduleSix,
     kAStudentOf30, 1},
    {kSlip, SlipType::T2202, "periods", moves(32300, 1), 0, nullptr, nullptr, 2},

    // ---- SlipType::T4FHSA
    {kSlip, SlipType::T4FHSA, "box18", moves(20805, 1)},
    {kSlip, SlipType::T4FHSA, "box20", noLine(kFhsaActivities)},
    {kSlip, SlipType::T4FHSA, "box22", moves(12905, 1)},
    {kSlip, SlipType::T4FHSA, "box24", moves(12905, 1)},
    {kSlip, SlipType::T4FHSA, "box26", moves(12905, 1)},
    {kSlip, SlipType::T4FHSA, "box28", moves(12905, 1)},
    {kSlip, SlipType::T4FHSA, "box30", moves(43700, 1)},
    {kSlip, SlipType::T4FHSA, "box32", moves(20805, -1), 0, fhsaContributions,
     "FHSA contributions beyond the year's limit"},
    {kSlip, SlipType::T4FHSA, "box34", moves(20805, -1), 0, fhsaContributions,
     "FHSA contributions beyond the year's limit"},
    {kSlip, SlipType::T4FHSA, "box36", noLine(kFhsaActivities)},
    {kSlip, SlipType::T4FHSA, "box38", noLine(kFhsaActivities)},

    // ---- WizardType::General
    {kWizard, WizardType::General, "taxInstalmentsPaid", moves(47600, 1)},
    {kWizard, WizardType::General, "instalmentInterest", noLine(kInstalmentInterest)},
    // 200 x 14.5% + 800 x 29% = 29.00 + 232.00.
    {kWizard, WizardType::General, "donations", movesBy(34900, 261.00)},
    {kWizard, WizardType::General, "otherGifts", movesBy(34900, 261.00)},
    {kWizard, WizardType::General, "politicalContributions", moves(40900, 1)},

    // ---- WizardType::LastYear
    {kWizard, WizardType::LastYear, "rrspDeductionLimit", moves(20800, 1), 0, rrspContributions,
     "RRSP contributions of 5,000 on Schedule 7"},
    {kWizard, WizardType::LastYear, "unusedRrspContributions", moves(20800, 1), 0,
     aLimitOnScheduleSeven, "a deduction limit of 18,000 on Schedule 7"},
    {kWizard, WizardType::LastYear, "hbpRepaymentRequired", moves(12900, 1)},
    {kWizard, WizardType::LastYear, "llpRepaymentRequired", moves(12900, 1)},
    {kWizard, WizardType::LastYear, "fedTuitionCarryForward", moves(32300, 1)},
    // Ontario unused tuition carried forward from before 2017: 1,000 x 5.05% = 50.50 off the tax.
    {kWizard, WizardType::LastYear, "provTuitionCarryForward", movesBy(42800, -50.50)},
    // A balance of 10,000 less the 3,000 no longer deferred: 7,000 carried to next year.
    {kWizard, WizardType::LastYear, "t1212CarryForward", movesBy(65220, 7000.00), 10000.00, aT1212,
     "a T1212 with 3,000 of benefits no longer deferred (typed as a balance of 10,000)"},
    {kWizard, WizardType::LastYear, "netCapitalLossCarryForward", moves(25300, 1), 0,
     aTaxableCapitalGain, "a taxable capital gain of 2,000"},
    {kWizard, WizardType::LastYear, "nonCapitalLossCarryForward", moves(25200, 1)},

    // ---- WizardType::Dependants
    // The parent's net income of 1,000: the threshold is 3% of it, 30.00.
    {kWizard, WizardType::Dependants, "dependants", movesBy(33200, -30.00), 0,
     aParentWithMedicalExpenses,
     "a parent of 75 with medical expenses, above the threshold of 3% of the parent's net income",
     4},
    {kWizard, WizardType::Dependants, "dependants",
     notYet(
         "none: the column's name alone",
         "the dependant record's \"Other amount\": no published form or line names such an amount, "
         "so nothing says where it would count"),
     3, nullptr, nullptr, 8},
    // His taxable income of 1,000 is below his own 16,129: the whole 10,138 transfers, in place of
    // 10,138 - (20,000 - 16,129) = 6,267.
    {kWizard, WizardType::Dependants, "dependants", movesBy(31800, 3871.00), 0, aDisabledSonOf20,
     "a son of 20 eligible for the disability tax credit", 10},
    // The supplement falls by the care expenses above 3,464: 5,000 - 3,464 = 1,536.
    {kWizard, WizardType::Dependants, "dependants", movesBy(31800, -1536.00), 5000.00,
     aDisabledDaughterOf13,
     "a daughter of 13 eligible for the disability tax credit (typed as 5,000, above the "
     "threshold of the supplement)",
     11},
    // His own amounts of 1,000 leave 19,000 of taxable income that uses the whole 10,138: the 6,267
    // transferred falls to nothing.
    {kWizard, WizardType::Dependants, "dependants", movesBy(31800, -6267.00), 0, aDisabledSonOf20,
     "a son of 20 eligible for the disability tax credit", 12},
    {kWizard, WizardType::Dependants, "dependants", movesNotWorked(58480, -1), 0, aDisabledSonOf20,
     "a son of 20 eligible for the disability tax credit (Ontario's line 58480)", 13},
    {kWizard, WizardType::Dependants, "dependants", moves(32400, 1), 0, nullptr, nullptr, 14},
    {kWizard, WizardType::Dependants, "dependants",
     noLine(
         "Provincial tuition designated to the person (knowledge bureau, tuition rebate programs): "
         "\"Ontario eliminated their tuition and education credits effective September 5. 2017\": "
         "an Ontario return has no line 58600 to take it"),
     0, nullptr, nullptr, 15},

    // ---- WizardType::Medical
    {kWizard, WizardType::Medical, "medSelfAmount", moves(33099, 1)},
    {kWizard, WizardType::Medical, "medSelfMonths", noLine(kMedicalPeriod), 5},
    {kWizard, WizardType::Medical, "medSelfPremiums", moves(33099, 1)},
    {kWizard, WizardType::Medical, "medSelfTravel", moves(33099, 1)},
    {kWizard, WizardType::Medical, "medSelfAttendant", moves(33099, 1)},
    {kWizard, WizardType::Medical, "medSelfOther", moves(33099, 1)},
    {kWizard, WizardType::Medical, "dependantMedical", moves(33200, 1), 0, nullptr, nullptr, 4},
    {kWizard, WizardType::Medical, "dependantMedical", moves(33200, 1), 0, nullptr, nullptr, 5},
    {kWizard, WizardType::Medical, "dependantMedical", moves(33200, 1), 0, nullptr, nullptr, 6},
    {kWizard, WizardType::Medical, "dependantMedical", moves(33200, 1), 0, nullptr, nullptr, 7},
    {kWizard, WizardType::Medical, "dependantMedical", moves(33200, 1), 0, nullptr, nullptr, 8},
    {kWizard, WizardType::Medical, "medSpouseAmount", moves(33099, 1)},
    {kWizard, WizardType::Medical, "medSpousePremiums", moves(33099, 1)},
    {kWizard, WizardType::Medical, "medSpouseTravel", moves(33099, 1)},
    {kWizard, WizardType::Medical, "medSpouseAttendant", moves(33099, 1)},
    {kWizard, WizardType::Medical, "medSpouseOther", moves(33099, 1)},

    // ---- WizardType::Rrsp
    {kWizard, WizardType::Rrsp, "rrspDeductionLimit", moves(20800, 1), 0,
     contributionsOnTheRrspPage, "RRSP contributions of 5,000 on the same page"},
    {kWizard, WizardType::Rrsp, "unusedRrspContributions", moves(20800, 1), 0,
     aLimitOnScheduleSeven, "a deduction limit of 18,000 on Schedule 7"},
    {kWizard, WizardType::Rrsp, "contribJanToMar", noLine(kRrspFirstSixtyDays)},
    {kWizard, WizardType::Rrsp, "contribMarToDec", moves(20800, 1), 0, aLimitOnTheRrspPage,
     "the limit on the same page"},
    {kWizard, WizardType::Rrsp, "spouseContribJanToMar", noLine(kRrspFirstSixtyDays)},
    {kWizard, WizardType::Rrsp, "spouseContribMarToDec", moves(20800, 1), 0, aLimitOnTheRrspPage,
     "the limit on the same page"},

    // ---- FormType::PROV428
    // 75% of 200 + 50% of 800.
    {kForm, FormType::PROV428, "politicalContributions", movesBy(42800, -550.00), 0, nullptr,
     nullptr, -1, ProvinceCode::AB},
    // 75% of 100 + 50% of 450 + one third of 450.
    {kForm, FormType::PROV428, "politicalContributions", movesBy(42800, -450.00), 0, nullptr,
     nullptr, -1, ProvinceCode::BC},
    // 75% of 400 + 50% of 350 + one third of 250.
    {kForm, FormType::PROV428, "politicalContributions", movesBy(42800, -558.33), 0, nullptr,
     nullptr, -1, ProvinceCode::MB},
    // 75% of 200 + 50% of 350 + one third of 450.
    {kForm, FormType::PROV428, "politicalContributions", movesBy(42800, -475.00), 0, nullptr,
     nullptr, -1, ProvinceCode::NB},
    // 75% of 100 + 50% of 450 + one third of 450.
    {kForm, FormType::PROV428, "politicalContributions", movesBy(42800, -450.00), 0, nullptr,
     nullptr, -1, ProvinceCode::NL},
    // 75% of 1,000.
    {kForm, FormType::PROV428, "politicalContributions", movesBy(42800, -750.00), 0, nullptr,
     nullptr, -1, ProvinceCode::NS},
    // 100% of 100 + 50% of 800, at most 500.
    {kForm, FormType::PROV428, "politicalContributions", movesBy(42800, -500.00), 0, nullptr,
     nullptr, -1, ProvinceCode::NT},
    // 100% of 100 + 50% of 800, at most 500.
    {kForm, FormType::PROV428, "politicalContributions", movesBy(42800, -500.00), 0, nullptr,
     nullptr, -1, ProvinceCode::NU},
    // 75% of 500.05 + 50% of 499.95, refunded on the ON479.
    {kForm, FormType::PROV428, "politicalContributions", movesBy(47900, 625.01), 0, nullptr,
     nullptr, -1, ProvinceCode::ON},
    // 75% of 100 + 50% of 450 + one third of 450.
    {kForm, FormType::PROV428, "politicalContributions", movesBy(42800, -450.00), 0, nullptr,
     nullptr, -1, ProvinceCode::PE},

    // ---- FormType::T1
    {kForm, FormType::T1, "43800", moves(43800, 1)},

    // ---- FormType::PROV428
    // 75% of 400 + 50% of 350 + one third of 250.
    {kForm, FormType::PROV428, "politicalContributions", movesBy(42800, -558.33), 0, nullptr,
     nullptr, -1, ProvinceCode::SK},
    // 75% of 400 + 50% of 350 + one third of 250.
    {kForm, FormType::PROV428, "politicalContributions", movesBy(42800, -558.33), 0, nullptr,
     nullptr, -1, ProvinceCode::YT},
};

// A return of the province with a T4 of 60,200 earned there, for a single person or a married
// one (the spouse's rows show only then).
std::unique_ptr<FamilyTaxData> placeReturn(int province, bool withSpouse)
{
    DataNewReturnBasic answers;
    answerFor(answers, {"Olivia", "Chen", "046454286", QDate(1985, 4, 12)}, province,
              withSpouse ? MaritalStatus::Married : MaritalStatus::Single);
    auto family = newReturn(answers);
    addT4(*family, "Lakeshore Logistics Inc.", province, 60200.00, 3373.65, 987.28, 9000.00);
    family->Recalculate(-1, nullptr);
    return family;
}

// What holds the places of a kind and type: a new slip, the interview page, or the form as the
// return keeps it after the add-form command (null when the return keeps none).
CTaxData_Form *holdFor(FamilyTaxData &family, int kind, int type)
{
    switch (kind) {
    case CTaxData_Form::KindSlip: {
        TaxDataEntryStru *entry = family.addSlip(type, 0, 0);
        return entry ? entry->data : nullptr;
    }
    case CTaxData_Form::KindWizard:
        return family.taxpayer()->findWizardData(type, true);
    default:
        form(family, type);
        return family.getForm(type, false);
    }
}

// The editor's recalculation once a page of the holder changed.
void holderChanged(FamilyTaxData &family, CTaxData_Form *holder)
{
    family.Recalculate(holder->getKind(), holder);
}

// The holders whose places are typed: on an Ontario return every federal form, slip and
// interview page with a page of its own; then, on a return of each province, that province's
// own forms and the T1 rows only a return of that province shows.
struct PlaceHolder
{
    int kind;
    int type;
    int province;
};

// The federal forms and slips of one province's residents alone, typed on a return of that
// province: the QPP contributions on self-employment and the elections of a Quebec worker,
// Manitoba's shelter assistance, Yukon's carbon price rebates; and the labour-sponsored funds
// slip on a return of a province that has its own credit for such shares.
const PlaceHolder kHomeProvinces[] = {
    {CTaxData_Form::KindForm, FormType::RC381, ProvinceCode::QC},
    {CTaxData_Form::KindSlip, SlipType::MBSHELTERASSIST, ProvinceCode::MB},
    {CTaxData_Form::KindForm, FormType::T224, ProvinceCode::YT},
    {CTaxData_Form::KindForm, FormType::T225, ProvinceCode::YT},
    {CTaxData_Form::KindSlip, SlipType::T5006, ProvinceCode::SK},
};

int homeProvince(int kind, int type)
{
    for (const PlaceHolder &home : kHomeProvinces) {
        if (home.kind == kind && home.type == type)
            return home.province;
    }
    return ProvinceCode::ON;
}

QList<PlaceHolder> everyPlaceHolder()
{
    QList<PlaceHolder> holders;
    for (int type = 0; type < Global_Forms_Num; ++type) {
        if (!fieldDescriptions(CTaxData_Form::KindForm, type).isEmpty() &&
            !isProvincialForm(CTaxData_Form::KindForm, type))
            holders.append(
                {CTaxData_Form::KindForm, type, homeProvince(CTaxData_Form::KindForm, type)});
    }
    for (int type = 0; type < Global_Slips_Num; ++type) {
        if (!fieldDescriptions(CTaxData_Form::KindSlip, type).isEmpty())
            holders.append(
                {CTaxData_Form::KindSlip, type, homeProvince(CTaxData_Form::KindSlip, type)});
    }
    for (int type = 1; type < Global_TaxWizard_Num; ++type) {
        if (!fieldDescriptions(CTaxData_Form::KindWizard, type).isEmpty())
            holders.append({CTaxData_Form::KindWizard, type, ProvinceCode::ON});
    }
    for (int province = 1; province < Global_Provs_Num; ++province) {
        holders.append({CTaxData_Form::KindForm, FormType::T1, province});
        const ProvinceFormList &list = Province_Forms_Info[province];
        for (int i = 0; i < list.count; ++i)
            holders.append({CTaxData_Form::KindForm, list.rows[i].type, province});
    }
    return holders;
}

// The row of the table for a place typed.
const Place *rowOf(const TypedPlace &place)
{
    for (const Place &row : kPlaces) {
        if (row.kind == place.kind && row.type == place.type && place.name == row.name &&
            row.column == place.column && (row.province == 0 || row.province == place.province))
            return &row;
    }
    return nullptr;
}

// The figure typed at a place: the row's size, or 1,000 of an amount.
double sizeTyped(const TypedPlace &place, const Place *row)
{
    if (row && row->typed != 0.0)
        return row->typed;
    return place.number ? 0.0 : 1000.00;
}

// The self-employment and capital gains lines, gross and net, which the records carry as 1.00
// where the return has nothing.
bool oneStandsForNothing(int code, double value)
{
    static const QSet<int> codes = {12599, 12600, 12700, 13499, 13500, 13699, 13700,
                                    13899, 13900, 14099, 14100, 14299, 14300};
    return codes.contains(code) && qAbs(value - 1.0) < 0.001;
}

// The return's lines by code, as it files them: the barcode's value map, and the XML records
// of the codes the map lacks.
QMap<int, double> filedLines(IndividualTaxData &person)
{
    QMap<int, double> lines = valueMap(person);
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        if (oneStandsForNothing(it.key(), it.value()))
            it.value() = 0.0;
    }
    QMap<int, double> xml;
    for (const auto &record : xmlLineRecords(person))
        xml[record.first] += record.second;
    for (auto it = xml.constBegin(); it != xml.constEnd(); ++it) {
        if (!lines.contains(it.key()))
            lines.insert(it.key(), it.value());
    }
    return lines;
}

// A return read just before a figure is typed, or just after: every line where it counts, and
// the lines by code.
struct Reading
{
    LineReading where;
    QMap<int, double> lines;
};

Reading readReturn(FamilyTaxData &family, const CTaxData_Form *typedOn, const QByteArray &name)
{
    return {readLines(family, typedOn, name), filedLines(*family.taxpayer())};
}

// The readings of lines alone: a T1 field that is no line (a figure a page keeps on the T1 for
// the calculation, a balance carried to next year) left out.
LineReading linesOnly(const LineReading &reading)
{
    static const QRegularExpression t1Field(QStringLiteral("^P\\d T1 General#\\d+ \\D"));
    LineReading lines;
    for (auto it = reading.constBegin(); it != reading.constEnd(); ++it) {
        if (!t1Field.match(it.key()).hasMatch())
            lines.insert(it.key(), it.value());
    }
    return lines;
}

QString money(double value)
{
    return QString::number(value, 'f', 2);
}

// How the return's change falls short of the row's effect, or nothing: the line moves by the
// row's size, the total that adds it by as much once, and a figure that moves no line leaves
// every line where it counts as it was.
QString effectFault(const Effect &effect, double typed, const Reading &before, const Reading &after)
{
    if (effect.line == 0) {
        if (linesOnly(before.where) == linesOnly(after.where))
            return {};
        QStringList moved;
        for (auto it = after.lines.constBegin(); it != after.lines.constEnd(); ++it) {
            if (qAbs(before.lines.value(it.key()) - it.value()) >= 0.005)
                moved.append(QStringLiteral("line %1 %2 -> %3")
                                 .arg(it.key())
                                 .arg(money(before.lines.value(it.key())))
                                 .arg(money(it.value())));
        }
        for (auto it = after.where.constBegin(); it != after.where.constEnd(); ++it) {
            if (before.where.value(it.key()) != it.value())
                moved.append(it.key() + ' ' + before.where.value(it.key(), "0") + " -> " +
                             it.value());
        }
        for (auto it = before.where.constBegin(); it != before.where.constEnd(); ++it) {
            if (!after.where.contains(it.key()))
                moved.append(it.key() + ' ' + it.value() + " -> 0");
        }
        return QStringLiteral("moves %1, where the published words give no line")
            .arg(moved.mid(0, 4).join(", "));
    }
    const auto change = [&](int code) {
        return after.lines.value(code) - before.lines.value(code);
    };
    const double wanted =
        effect.exact ? effect.change : std::round(effect.perDollar * typed * 100.0) / 100.0;
    const double moved = change(effect.line);
    if (effect.words == kNotWorked) {
        if (moved * effect.perDollar >= 0.005)
            return {};
        return QStringLiteral("line %1 moves by %2, the published form moves it %3")
            .arg(effect.line)
            .arg(money(moved))
            .arg(effect.perDollar > 0 ? "up" : "down");
    }
    if (qAbs(moved - wanted) >= 0.005)
        return QStringLiteral("line %1 moves by %2, the published form by %3")
            .arg(effect.line)
            .arg(money(moved))
            .arg(money(wanted));
    const LineTotal total = totalTaking(effect.line);
    const double totalWanted = effect.within ? 0.0 : total.sign * moved;
    if (total.total != 0 && qAbs(change(total.total) - totalWanted) >= 0.005)
        return QStringLiteral("line %1 moves by %2, its total, line %3, by %4: counted %5")
            .arg(effect.line)
            .arg(money(moved))
            .arg(total.total)
            .arg(money(change(total.total)))
            .arg(qAbs(moved) >= 0.005 && !effect.within
                     ? QStringLiteral("%1 times").arg(total.sign * change(total.total) / moved)
                     : QStringLiteral("elsewhere"));
    return {};
}

// Every place typed, one holder at a time: its return is made once for the holder and each of
// its places typed in turn, the reading taken just before the figure is typed and again after,
// and the figure taken back out before the next place.
class TypedPlaceSurvey
{
public:
    void tryHolder(const PlaceHolder &holder)
    {
        bool spouseRows = false;
        for (bool withSpouse : {false, true}) {
            if (withSpouse && !spouseRows)
                return;
            auto family = placeReturn(holder.province, withSpouse);
            CTaxData_Form *form = holdFor(*family, holder.kind, holder.type);
            if (!form) {
                if (!withSpouse)
                    m_unheld.append(QStringLiteral("%1 on a return of %2")
                                        .arg(holderName(holder.kind, holder.type))
                                        .arg(provInfo(holder.province)->abbreviation));
                return;
            }
            QList<TypedPlace> places;
            for (const TypedPlace &place : placesOn(*form, holder.province, m_looked)) {
                spouseRows = spouseRows || place.aboutSpouse;
                if (place.aboutSpouse == withSpouse && !m_reached.contains(keyOf(place)))
                    places.append(place);
            }
            for (const TypedPlace &place : places) {
                m_reached.insert(keyOf(place));
                m_places.append(place);
                // A return the last place did not leave as it found it is made again, so that
                // no place is read beside what another left behind.
                if (!form) {
                    family = placeReturn(holder.province, withSpouse);
                    form = holdFor(*family, holder.kind, holder.type);
                }
                form = tryPlace(*family, form, place);
            }
        }
    }

    // Each place whose row has a partner, typed once the partner is: the partner on a return
    // of its own, then the figure.
    void tryBeside()
    {
        for (const Place &row : kPlaces) {
            if (!row.partner)
                continue;
            const TypedPlace *place =
                reachedPlace(row.kind, row.type, row.name, row.column, row.province);
            if (!place)
                continue;
            auto family = placeReturn(place->province, place->aboutSpouse);
            CTaxData_Form *form = holdFor(*family, place->kind, place->type);
            if (!form) {
                m_unheld.append(placeName(*place) + " | beside " + row.partnerWords);
                continue;
            }
            row.partner(*family, form);
            holderChanged(*family, form);
            CField *field = placeField(form, *place);
            if (!field) {
                m_unheld.append(placeName(*place) + " | its partner drops the form");
                continue;
            }
            const Reading before = readReturn(*family, form, place->name);
            const double typed = sizeTyped(*place, &row);
            setFigure(*field, typed);
            holderChanged(*family, form);
            const QString fault =
                effectFault(row.effect, typed, before, readReturn(*family, form, place->name));
            if (!fault.isEmpty())
                m_wrong.append(placeName(*place) + " | beside " + row.partnerWords + " | " + fault);
        }
    }

    // Each figure a Quebec resident claims on the Quebec return alone, typed on a Quebec
    // return: it must move no line there (on the return of its holder's province it counts).
    void tryOnAQuebecReturn()
    {
        for (const Place &row : kPlaces) {
            if (!row.quebecWords)
                continue;
            const TypedPlace *reached = reachedPlace(row.kind, row.type, row.name, -1, 0);
            if (!reached)
                continue;
            TypedPlace place = *reached;
            place.province = ProvinceCode::QC;
            auto family = placeReturn(ProvinceCode::QC, place.aboutSpouse);
            CTaxData_Form *form = holdFor(*family, place.kind, place.type);
            CField *field = placeField(form, place);
            if (!field) {
                m_unheld.append(placeName(place) + " on a return of QC");
                continue;
            }
            const Reading before = readReturn(*family, form, place.name);
            setFigure(*field, sizeTyped(place, &row));
            holderChanged(*family, form);
            const QString fault = effectFault(noLine(row.quebecWords), sizeTyped(place, &row),
                                              before, readReturn(*family, form, place.name));
            if (!fault.isEmpty())
                m_wrong.append(placeName(place) + " on a Quebec resident's return | " + fault);
        }
    }

    // The described figures no return of the survey looked at: a page's field without a place.
    void checkEveryDescribedFigureLooked()
    {
        const auto check = [this](int kind, int type) {
            for (const FieldDescription &d : fieldDescriptions(kind, type)) {
                const bool figure = d.show == FieldShow::Amount || d.show == FieldShow::Number ||
                                    d.show == FieldShow::Table;
                if (figure &&
                    !m_looked.contains(
                        QStringLiteral("%1 %2 %3").arg(kind).arg(type).arg(QString(d.name))))
                    m_unlooked.append(holderName(kind, type) + ' ' + QString(d.name) + " | " +
                                      d.title);
            }
        };
        for (int type = 0; type < Global_Forms_Num; ++type)
            check(CTaxData_Form::KindForm, type);
        for (int type = 0; type < Global_Slips_Num; ++type)
            check(CTaxData_Form::KindSlip, type);
        for (int type = 0; type < Global_TaxWizard_Num; ++type)
            check(CTaxData_Form::KindWizard, type);
    }

    // Each row of the table that names no place a page shows, and each row twice.
    void checkRows()
    {
        QSet<QString> seen;
        for (const Place &row : kPlaces) {
            const QString key = QStringLiteral("%1 %2 %3 %4 %5")
                                    .arg(holderName(row.kind, row.type))
                                    .arg(QString::fromLatin1(row.name))
                                    .arg(row.column)
                                    .arg(row.province)
                                    .arg(row.partnerWords ? row.partnerWords : "");
            if (seen.contains(key))
                m_rowTwice.append(key);
            seen.insert(key);
            if (!reachedPlace(row.kind, row.type, row.name, row.column, row.province))
                m_rowUnreached.append(key);
        }
    }

    int placeCount() const { return m_places.size(); }
    const QList<TypedPlace> &places() const { return m_places; }

    QStringList m_unheld;
    QStringList m_unlooked;
    QStringList m_rowUnreached;
    QStringList m_rowTwice;
    QStringList m_unlisted;
    QStringList m_sizeless;
    // Places where the return's change differs from the row's published effect.
    QStringList m_wrong;
    // Places whose figure, typed and then cleared again, leaves the return stating another
    // amount than before it was typed.
    QStringList m_notTakenBack;

private:
    static QString keyOf(const TypedPlace &place)
    {
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(place.kind)
            .arg(place.type)
            .arg(QString(place.name))
            .arg(place.column)
            .arg(isProvincialForm(place.kind, place.type) ? place.province : 0);
    }

    const TypedPlace *reachedPlace(int kind, int type, const char *name, int column,
                                   int province) const
    {
        for (const TypedPlace &place : m_places) {
            if (place.kind == kind && place.type == type && place.name == name &&
                place.column == column && (province == 0 || province == place.province))
                return &place;
        }
        return nullptr;
    }

    // Types the place's figure, checks the row's effect where it needs no partner, and takes
    // the figure back out. The holder as the return keeps it afterwards (null once the
    // calculation has dropped it).
    CTaxData_Form *tryPlace(FamilyTaxData &family, CTaxData_Form *form, const TypedPlace &place)
    {
        CField *field = placeField(form, place);
        if (!field)
            return form;
        const Place *row = rowOf(place);
        if (!row)
            m_unlisted.append(placeName(place));
        const double typed = sizeTyped(place, row);
        if (typed == 0.0) {
            m_sizeless.append(placeName(place));
            return form;
        }
        const Reading before = readReturn(family, form, place.name);
        const double was = figureOf(*field);
        setFigure(*field, typed);
        holderChanged(family, form);
        if (row && !row->partner) {
            const QString fault =
                effectFault(row->effect, typed, before, readReturn(family, form, place.name));
            if (!fault.isEmpty())
                m_wrong.append(placeName(place) + " | " + fault);
        }
        if (place.kind == CTaxData_Form::KindForm && family.getForm(place.type, false) != form) {
            m_unheld.append(placeName(place) + " | the return drops its form once it is typed");
            return nullptr;
        }
        setFigure(*field, was);
        holderChanged(family, form);
        if (place.kind == CTaxData_Form::KindForm && family.getForm(place.type, false) != form)
            return nullptr;
        if (readLines(family, form, place.name) != before.where) {
            m_notTakenBack.append(placeName(place));
            return nullptr;
        }
        return form;
    }

    QSet<QString> m_looked;
    QSet<QString> m_reached;
    QList<TypedPlace> m_places;
};

} // namespace

class TestTypedAmounts : public ReviewCorpusFixture
{
    Q_OBJECT
private slots:
    void oneAmountAtATime();
    void everyTypedAmountCounts();
};

// A T4 of 60,200 in Ontario and one more amount, typed where a page offers it: every amount of
// the T1, of each form the add-form command offers and of each slip, one return each. Whatever
// the amount changes, the records carry it and still add up.
void TestTypedAmounts::oneAmountAtATime()
{
    const QList<ShownAmount> amounts = amountsAPersonTypes();
    QVERIFY(amounts.size() > 100);
    QStringList faults;
    for (const ShownAmount &typed : amounts) {
        auto family =
            singleReturn({"Olivia", "Chen", "046454286", QDate(1985, 4, 12)}, ProvinceCode::ON);
        addLakeshoreT4(*family, 9000.00);
        CTaxData_Form *target = nullptr;
        if (typed.kind == CTaxData_Form::KindSlip) {
            TaxDataEntryStru *entry = family->addSlip(typed.type, 0, 0);
            target = entry ? entry->data : nullptr;
        } else {
            form(*family, typed.type);
            // The form as the return keeps it after the add-form command's recalculation; one
            // the calculation takes back out has no amount to type.
            target = family->getForm(typed.type, false);
        }
        if (!target)
            continue;
        amount(target, typed.name.constData(), 1000.00);
        family->Recalculate(-1, nullptr);
        const QString where =
            QStringLiteral("%1 %2").arg(shownAmountName(typed)).arg(1000.00, 0, 'f', 2);
        for (const QString &fault : lineRecordFaults(*family->taxpayer()))
            faults.append(where + ": " + fault);
    }
    // Every fault on a line of its own: a failure message would cut the list.
    for (const QString &fault : faults)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(
        faults.isEmpty(),
        qPrintable(
            QStringLiteral("%1 faults in the %2 returns").arg(faults.size()).arg(amounts.size())));
}

// Every figure a page lets a person type lands where the published slip or form puts it: typed
// alone on a return of a T4 of 60,200 (or beside the amount its row names), its line moves by
// the row's size and the total that adds the line by as much once; a figure the published
// words give no line moves none. A figure typed and cleared again leaves the return as it was.
void TestTypedAmounts::everyTypedAmountCounts()
{
    for (int province = 1; province < Global_Provs_Num; ++province) {
        if (province != ProvinceCode::ON && province != ProvinceCode::QC)
            QVERIFY(m_plugins->linkRealPlugin(province));
    }
    TypedPlaceSurvey survey;
    for (const PlaceHolder &holder : everyPlaceHolder())
        survey.tryHolder(holder);
    QVERIFY2(survey.placeCount() > 500, qPrintable(QString::number(survey.placeCount())));
    survey.tryBeside();
    survey.tryOnAQuebecReturn();
    survey.checkRows();
    survey.checkEveryDescribedFigureLooked();
    // Every fault on a line of its own (a failure message would cut the list), and every kind
    // of fault looked for before the test fails.
    const QList<QPair<const char *, QStringList>> faultKinds = {
        {"held by no return", survey.m_unheld},
        {"on a page, looked at by no return", survey.m_unlooked},
        {"typed, in no row of the table", survey.m_unlisted},
        {"a number typed without a size", survey.m_sizeless},
        {"a row naming no place typed", survey.m_rowUnreached},
        {"a row twice", survey.m_rowTwice},
        {"not where the published form puts it", survey.m_wrong},
        {"typed and cleared, the return differs", survey.m_notTakenBack},
    };
    QStringList faults;
    for (const auto &kind : faultKinds) {
        for (const QString &name : kind.second) {
            qWarning("%s: %s", kind.first, qPrintable(name));
            faults.append(QString::fromLatin1(kind.first));
        }
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

QV_TEST_MAIN(TestTypedAmounts)
#include "tst_TypedAmounts.moc"
