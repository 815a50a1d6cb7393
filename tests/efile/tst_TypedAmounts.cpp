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

double typedFigure(const TypedPlace &place)
{
    return place.number ? 6.0 : 1000.00;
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

// The figures a page shows that the return counts on no line, each with the published words
// that say so: the slip or form, the box or line, quoted.
struct InformationalPlace
{
    int kind;
    int type;
    const char *name;
    const char *publishedWords;
    int column = -1;
    int province = 0; // 0: on the return each holder is typed on
};

// What a person types beside a figure so that it counts: the partner amount the entry names.
using Partner = void (*)(FamilyTaxData &family, CTaxData_Form *holder);

// The figures that count only beside another amount a return of a T4 alone lacks (the other
// amount named, and typed by the partner before the figure is): a limit with nothing it
// limits, a loss with no gain or income to take it from, a part with no whole.
struct BesidePlace
{
    int kind;
    int type;
    const char *name;
    const char *partnerWords;
    Partner partner = nullptr;
    int column = -1;
    int province = 0;
    // The figure typed once the partner is, when the usual one (1,000, or 6 for a number)
    // would not reach what it limits.
    double figure = 0.0;
};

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

// A non-resident's slip at its rate (amount A).
void theNr4Rate(FamilyTaxData &, CTaxData_Form *holder)
{
    figure(holder, "amtA", 25);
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
    "T5006 provincial net cost and credit, on an Ontario return (ontario.ca, labour sponsored "
    "investment fund tax credit): \"The Labour Sponsored Investment Fund Tax Credit began phasing "
    "out in 2009 and ended on December 31, 2011\"; \"after 2011, no tax credit is available\": "
    "the federal net cost (amount A, line 41300) counts";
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
const char *const kNoPublishedWords = "no published words found for it in this change";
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
const InformationalPlace kInformationalAmounts[] = {
    {kSlip, SlipType::PRPP, "employeePriorYear", kPrppFirstSixtyDays},
    {kForm, FormType::SCH7, "prppPriorYear", kPrppFirstSixtyDays},
    {kForm, FormType::SCH7, "contribJanToMar", kRrspFirstSixtyDays},
    {kForm, FormType::SCH7, "spouseContribJanToMar", kRrspFirstSixtyDays},
    {kWizard, WizardType::Rrsp, "contribJanToMar", kRrspFirstSixtyDays},
    {kWizard, WizardType::Rrsp, "spouseContribJanToMar", kRrspFirstSixtyDays},
    {kSlip, SlipType::T5, "box10", kT5ActualDividends},
    {kSlip, SlipType::T5, "box24", kT5ActualDividends},
    {kSlip, SlipType::T5, "box12", kDividendCredit},
    {kSlip, SlipType::T5, "box26", kDividendCredit},
    {kSlip, SlipType::T3, "box23", kT3ActualDividends},
    {kSlip, SlipType::T3, "box49", kT3ActualDividends},
    {kSlip, SlipType::T3, "box39", kDividendCredit},
    {kSlip, SlipType::T3, "box51", kDividendCredit},
    {kSlip, SlipType::T4PS, "amtA", kT4psActualDividends},
    {kSlip, SlipType::T4PS, "amtD", kT4psActualDividends},
    {kSlip, SlipType::T4PS, "amtC", kDividendCredit},
    {kSlip, SlipType::T4PS, "amtF", kDividendCredit},
    {kSlip, SlipType::T5013, "amtM", kDividendCredit},
    {kSlip, SlipType::T5013, "amtL", kT5013ActualDividends},
    {kSlip, SlipType::T5013, "amtJ", kT5013ActualDividends},
    {kSlip, SlipType::T5, "box34",
     "T5 slip, box 34 (canada.ca, return of investment income, what's new): \"For this year only, "
     "box 34, 'Capital gains dividends' Period 1 - before June 25, 2024 was added\"; \"You should "
     "include in box 34, any capital gains dividends from dispositions of property realized before "
     "June 25, 2024\": a box of the 2024 slips alone, on no line of a 2025 return, whose capital "
     "gains dividends are box 18's"},
    {kSlip, SlipType::T4E, "box15", kT4eInBox14},
    {kSlip, SlipType::T4E, "box17", kT4eInBox14},
    {kSlip, SlipType::T4E, "box20", kT4eInBox14},
    {kSlip, SlipType::T4E, "box33", kT4eInBox14},
    {kSlip, SlipType::T4AP, "box14", kT4apInBox20},
    {kSlip, SlipType::T4AP, "box15", kT4apInBox20},
    {kSlip, SlipType::T4AP, "box17", kT4apInBox20},
    {kSlip, SlipType::T4AP, "box19", kT4apInBox20},
    {kSlip, SlipType::T4AOAS, "box19",
     "T4A(OAS) slip, box 19 (canada.ca, T4A(OAS) slip): \"The gross amount of Old Age Security "
     "pension you received in the year\"; box 18: \"Enter this amount on line 11300 of your "
     "return\": the taxable pension of box 18 counts, the gross pension on no line"},
    {kSlip, SlipType::T4, "box30",
     "T4 code 30 (canada.ca, RC4120 code 30, board and lodging): \"enter code 30 and the "
     "corresponding taxable amount. Also include this amount in box 14\": box 14 counts on line "
     "10100"},
    {kSlip, SlipType::T4, "box85", kHealthPremiums},
    {kSlip, SlipType::T4, "box90",
     "T4 code 90 (a payroll guide's table of the 2024 codes): \"June 25 to December 31, 2024, and "
     "beyond ... Taxable Benefit Box 14 and Code 90\"; canada.ca, line 24901: \"increase your "
     "security option deduction from line 24900 when the amount had been reported in box 91 "
     "and/or box 92 of your T4 slip\": the benefit is inside box 14, which counts"},
    {kSlip, SlipType::T4A, "box135", kHealthPremiums},
    {kSlip, SlipType::T4A, "box20", kBusinessStatement},
    {kSlip, SlipType::T4A, "box48", kBusinessStatement},
    {kSlip, SlipType::T1204, "box82", kT1204},
    {kSlip, SlipType::T1204, "box84", kT1204},
    {kSlip, SlipType::T4A, "box37", kAnnuityPurchase},
    {kSlip, SlipType::T4RSP, "box37", kAnnuityPurchase},
    {kSlip, SlipType::T4RIF, "box37", kAnnuityPurchase},
    {kSlip, SlipType::T4A, "box128",
     "T4A slip, box 016 (canada.ca, T4A slip): \"Enter this amount on line 11500 of your return. "
     "Eligible pension may qualify for the pension income amount. See line 31400 ... Box 016 "
     "includes the amount from box 128 - Veteran's benefits eligible for pension splitting. See "
     "Form T1032, Joint Election to Split Pension Income\": box 16 counts, on line 11500, in the "
     "pension income amount (line 31400) and in the eligible pension income the T1032 splits"},
    {kSlip, SlipType::T4RIF, "box24",
     "T4RIF slip, box 24 (canada.ca, excess amount from a RRIF): \"The excess amount is shown in "
     "box 24 of your T4RIF slip and is also included in the total in box 16 of the same T4RIF "
     "slip\": box 16 counts"},
    {kSlip, SlipType::T4A, "box124",
     "T4A code 124 (canada.ca, board, lodging, and transportation at a special work site): "
     "\"report the exempt part using code 124 'Board and lodging at special work sites' ... even "
     "though you did not include the excluded amount in income. This way, the employee will have "
     "all the information required to correctly calculate their residency deduction\": an "
     "exempt amount, read beside the person's own T2222"},
    {kSlip, SlipType::T4, "box31",
     "T4 code 31 (canada.ca, board, lodging, and transportation at a special work site): "
     "\"enter under code 31, the exempt part ... Do not include this in box 14\": an exempt "
     "amount, read beside the person's own T2222"},
    {kSlip, SlipType::T5013, "box5",
     "T5013 slip (canada.ca, T5013 instructions for recipient): \"Boxes 001 to 006 and 010 to "
     "040: We use this information to reconcile reported amounts\": the slip's amounts are "
     "already the partner's share"},
    {kSlip, SlipType::T4, "amtI",
     "Schedule 9 (2024, the T4 slips' donations beside the others): \"Also include the "
     "charitable donations from your T4, T4A, and T5013 slips\"; \"Donations made to the "
     "Government of Canada or of a province or territory ... 32900 + 2 ... Add lines 1 to 4. Total "
     "eligible amount of charitable donations = 5\": the gifts of amount I are a part of box 46, "
     "which counts on line 34000 in one total with them"},
    {kSlip, SlipType::T4, "amtB", kSelfEmployedWorkers},
    {kSlip, SlipType::T4, "amtC", kSelfEmployedWorkers},
    {kSlip, SlipType::T4, "amtD", kSelfEmployedWorkers},
    {kSlip, SlipType::T5003, "amtA",
     "Form T5004 (canada.ca): \"Fill in this form if you are an investor claiming a loss or "
     "deduction ... Attach a completed copy of this form to your income tax and benefit return "
     "together with documents (a copy of your T5003 slip ...)\": the loss is claimed on the "
     "T5004, line 67650 of the T1"},
    {kForm, FormType::T1, "instalmentInterest",
     "Instalment interest (canada.ca, interest and penalty charges on instalments): \"Any "
     "instalment interest and penalty charges that apply will show on your 2014 notice of "
     "assessment or notice of reassessment\": the tax authority charges it; no line of the "
     "return takes it"},
    {kForm, FormType::INSTCALC, "provincialAmount1",
     "a worksheet of next year's instalments, no published form: not part of the return"},
    {kForm, FormType::SCH8, "electionAmount", kElectionByMonths},
    {kForm, FormType::RC381, "electionAmount", kElectionByMonths},
    {kSlip, SlipType::T5006, "amtC", kProvincialLabourFunds},
    {kSlip, SlipType::T5006, "amtD", kProvincialLabourFunds},
    {kForm, FormType::T1, "medSelfMonths", kMedicalPeriod},
    {kWizard, WizardType::Medical, "medSelfMonths", kMedicalPeriod},
    {kForm, FormType::SCH11, "partTimeMonths", kEducationMonths},
    {kForm, FormType::SCH11, "fullTimeMonths", kEducationMonths},
    {kSlip, SlipType::T2202, "periods", kEducationMonths, 0},
    {kSlip, SlipType::T2202, "periods", kEducationMonths, 1},
    {kSlip, SlipType::T4RSP, "box25", kHomeBuyersWithdrawal},
    {kSlip, SlipType::T4RSP, "box27", kHomeBuyersWithdrawal},
    {kSlip, SlipType::T4FHSA, "box20", kFhsaActivities},
    {kSlip, SlipType::T4FHSA, "box36", kFhsaActivities},
    {kSlip, SlipType::T4FHSA, "box38", kFhsaActivities},
    {kSlip, SlipType::T4, "amtJ",
     "T4 code 72 (canada.ca, overseas employment tax credit): \"The overseas employment tax "
     "credit (OETC) will be phased out between 2013 and 2016. The OETC will be eliminated for 2016 "
     "and subsequent years\": box 14 counts the income; the credit is gone"},
    {kForm, FormType::T1198, "portions",
     "Form T1198, to the recipient: \"The Canada Revenue Agency (CRA) will not reassess your "
     "returns for prior years to include this income. However, you can ask the CRA to tax the "
     "parts for the prior years as if you received them in those years. You have to include the "
     "full payment on the correct line of your return for the year\": the CRA works the special "
     "calculation; the slip's income counts",
     0},
    {kForm, FormType::T1198, "portions",
     "Form T1198, to the recipient: \"you can ask the CRA to tax the parts for the prior years as "
     "if you received them in those years. You have to include the full payment on the correct "
     "line of your return for the year\"",
     1},
    {kForm, FormType::T2125, "websiteCount", kInternetActivities},
    {kForm, FormType::T2125, "employeeCount", kNoPublishedWords},
    {kForm, FormType::T2125C, "websiteCount", kInternetActivities},
    {kForm, FormType::T2125C, "employeeCount", kNoPublishedWords},
    {kForm, FormType::INSTCALC, "provincialAmount2",
     "a worksheet of next year's instalments, no published form: not part of the return"},
    {kForm, FormType::SCH3, "equityEntries",
     "Schedule 3, section 3 (canada.ca, reproduction of Schedule 3): \"Number | Name of "
     "fund/corp. and class of shares | (1) Year of acquisition | (2) Proceeds of disposition | (3) "
     "Adjusted cost base | (4) Outlays and expenses | (5) Gain (or loss) (column 2 minus columns 3 "
     "and 4)\": the number of shares names the disposition; its gain, which counts on line 13200, "
     "is the other columns'",
     0},
    {kForm, FormType::T1A, "lossAmount2022", kLossCarryback},
    {kForm, FormType::T1A, "lossAmount2023", kLossCarryback},
    {kForm, FormType::T1A, "lossAmount", kLossCarryback},
    {kForm, FormType::T1A, "capitalLossRequested2022", kLossCarryback},
    {kForm, FormType::T1A, "capitalLossRequested2023", kLossCarryback},
    {kForm, FormType::T1A, "capitalLossRequested", kLossCarryback},
    {kForm, FormType::T2121, "5345",
     "T2121 and the fisher's slip (canada.ca, a fisher's T4 slip): \"Since your T4 slip may not "
     "show all your fishing income for the year, you should keep a detailed record of all your "
     "fishing income. Enter on Form T2121, Statement of Fishing Activities, the total income you "
     "received\": the income the slip shows is part of the gross fishing income typed on the "
     "form, which counts on lines 14299 and 14300"},
    {kForm, FormType::SCH15, "fhsaAnnualLimitPriorYear",
     "FHSA annual limit (canada.ca, contributing to your FHSA): \"The maximum amount you can "
     "contribute to an FHSA is $8,000 yearly, with a lifetime maximum of $40,000\"; \"Your FHSA "
     "participation room in the year that you open your first FHSA =$8,000\": the annual limit "
     "is the law's 8,000 each year, which the schedule's participation room (line 20805) counts "
     "itself; the amount on file repeats it"},
    {kWizard, WizardType::Dependants, "dependants",
     "Provincial tuition designated to the person (knowledge bureau, tuition rebate programs): "
     "\"Ontario eliminated their tuition and education credits effective September 5. 2017\": "
     "an Ontario return has no line 58600 to take it",
     15},
};

const BesidePlace kCountsOnlyBeside[] = {
    {kForm, FormType::T1, "unusedRrspContributions",
     "a Schedule 7 with a deduction limit, which takes the T1's amount", aLimitOnScheduleSeven},
    {kForm, FormType::T1, "t1212CarryForward",
     "a T1212 with benefits no longer deferred (typed as a balance of 10,000 above them)", aT1212,
     -1, 0, 10000.00},
    {kForm, FormType::SCH2, "ageAmount", "a spouse of 65 or older who files apart",
     aSpouseWithoutIncome},
    {kForm, FormType::T1, "spouseTaxableIncome",
     "an unused pension amount of a spouse who files apart, on Schedule 2 (typed as 20,000, "
     "above the spouse's basic personal amount)",
     aSpousePensionOnScheduleTwo, -1, 0, 20000.00},
    {kForm, FormType::SCH7, "24620", "RRSP contributions within a deduction limit",
     rrspContributionsAndALimit},
    {kForm, FormType::SCH7, "24640", "RRSP contributions beyond the deduction limit",
     rrspContributionsAboveTheLimit},
    {kForm, FormType::T778, "lowerIncomeWeeks",
     "a spouse, a child under 7, child care expenses and the higher net income of the two",
     theHigherIncomeParent},
    {kForm, FormType::T778, "lowerIncomeMonths",
     "a spouse, a child under 7, child care expenses and the higher net income of the two",
     theHigherIncomeParent},
    {kForm, FormType::T778, "lowerIncomeClaim",
     "the higher-income parent and the weeks the spouse could not care for the child",
     theHigherIncomeParentForTheYear},
    {kForm, FormType::T1172, "contributionsDeducted",
     "accumulated income payments of the original subscriber (Part A)",
     accumulatedIncomePaymentsOfTheSubscriber},
    {kForm, FormType::T1172, "earlierReductions",
     "contributions deducted against the payments (typed as 48,000 of the 50,000 lifetime limit)",
     contributionsDeductedAgainstThePayments, -1, 0, 48000.00},
    {kForm, FormType::T1206, "splitOtherDividends", "split dividends, of which it is a part",
     splitDividends},
    {kForm, FormType::T2125, "netIncome2", "the answer that line 9946 is given",
     netIncomeAfterAdjustmentsGiven},
    {kForm, FormType::T2125C, "netIncome2", "the answer that line 9946 is given",
     netIncomeAfterAdjustmentsGiven},
    {kForm, FormType::T2205, "contributions3Years", "a withdrawal from a spousal RRSP",
     aSpousalWithdrawal},
    {kForm, FormType::T2205, "annuityPayments",
     "a spousal RRIF's payment and contributions of the spouse above the RRSP withdrawal",
     spousalContributions},
    {kWizard, WizardType::Dependants, "dependants",
     "a parent of 75 with medical expenses, above the threshold of 3% of the parent's net income",
     aParentWithMedicalExpenses, 4},
    {kWizard, WizardType::Dependants, "dependants",
     "a son of 20 eligible for the disability tax credit", aDisabledSonOf20, 10},
    {kWizard, WizardType::Dependants, "dependants",
     "a daughter of 13 eligible for the disability tax credit (typed as 5,000, above the "
     "threshold of the supplement)",
     aDisabledDaughterOf13, 11, 0, 5000.00},
    {kWizard, WizardType::Dependants, "dependants",
     "a son of 20 eligible for the disability tax credit", aDisabledSonOf20, 12},
    {kWizard, WizardType::Dependants, "dependants",
     "a son of 20 eligible for the disability tax credit (Ontario's line 58480)", aDisabledSonOf20,
     13},
    {kForm, FormType::T691, "67820", "a minimum tax larger than the regular tax",
     aGainTaxedAtTheMinimum},
    {kForm, FormType::T691, "6783", "a minimum tax larger than the regular tax",
     aGainTaxedAtTheMinimum},
    {kForm, FormType::T691, "6784", "a minimum tax larger than the regular tax",
     aGainTaxedAtTheMinimum},
    {kForm, FormType::T691, "6786", "a minimum tax larger than the regular tax",
     aGainTaxedAtTheMinimum},
    {kForm, FormType::T936, "priorYearsLoss",
     "a gain eligible for the deduction and the T657 that claims it",
     aGainEligibleForTheDeductionClaimed},
    {kForm, FormType::T2017, "66843",
     "a reserve on qualified farm property brought into the year and the T657 that claims it",
     aFarmReserveBroughtIn},
    {kForm, FormType::T2017, "66844",
     "a reserve on qualified farm property brought into the year and the T657 that claims it",
     aFarmReserveBroughtIn},
    {kForm, FormType::T1, "netCapitalLossCarryForward", "a taxable capital gain",
     aTaxableCapitalGain},
    {kForm, FormType::T1, "rrspDeductionLimit", "RRSP contributions on Schedule 7",
     rrspContributions},
    {kForm, FormType::SCH2, "caregiverAmount", "a spouse", aSpouseWithoutIncome},
    {kForm, FormType::SCH2, "pensionAmount", "a spouse", aSpouseWithoutIncome},
    {kForm, FormType::SCH2, "disabilityAmount", "a spouse", aSpouseWithoutIncome},
    {kForm, FormType::SCH2, "tuitionAmount", "a spouse", aSpouseWithoutIncome},
    {kForm, FormType::SCH5, "dependantNetIncome", "an eligible dependant", anEligibleDependant},
    {kForm, FormType::RC268, "contributions", "a Schedule 7 with an RRSP deduction limit",
     aLimitOnScheduleSeven},
    {kForm, FormType::SCH7, "contribMarToDec", "an RRSP deduction limit", anRrspDeductionLimit},
    {kForm, FormType::SCH7, "spouseContribMarToDec", "an RRSP deduction limit",
     anRrspDeductionLimit},
    {kWizard, WizardType::Rrsp, "contribMarToDec", "the limit on the same page",
     aLimitOnTheRrspPage},
    {kWizard, WizardType::Rrsp, "spouseContribMarToDec", "the limit on the same page",
     aLimitOnTheRrspPage},
    {kForm, FormType::SCH11, "canadaTrainingCreditLimit", "tuition fees", tuitionFees},
    {kForm, FormType::T778, "amount", "an eligible child", aChildUnder7},
    {kForm, FormType::T778, "childrenUnder7", "child care expenses", childCareExpenses},
    {kForm, FormType::T778, "childrenWithDisability", "child care expenses", childCareExpenses},
    {kForm, FormType::T778, "childrenFrom7To16", "child care expenses", childCareExpenses},
    {kForm, FormType::T2209, "foreignIncome", "foreign tax paid", foreignTaxPaid},
    {kForm, FormType::T2209, "foreignTax", "foreign income", foreignIncome},
    {kForm, FormType::T657, "priorDeductions",
     "a gain eligible for the deduction (typed as the whole 1,250,000 limit)",
     aGainEligibleForTheDeduction, -1, 0, 1250000.00},
    {kForm, FormType::T2222, "travelExpensesA", "days in a prescribed zone and the airfare",
     northernTripAirfare},
    {kForm, FormType::T2222, "lowestAirfareA", "days in a prescribed zone and the expenses",
     northernTripExpenses},
    {kForm, FormType::T2222, "travelExpensesB", "days in a prescribed zone and the airfare",
     northernTripAirfare},
    {kForm, FormType::T2222, "lowestAirfareB", "days in a prescribed zone and the expenses",
     northernTripExpenses},
    {kForm, FormType::T1M, "incomeAtNewLocation", "moving expenses", movingExpenses},
    {kForm, FormType::T1M, "amount1", "income earned at the new location", incomeAtTheNewLocation},
    {kForm, FormType::T746, "refundIncluded", "unused contributions refunded",
     unusedContributionsRefunded},
    {kForm, FormType::T746, "unusedContributions", "a refund included in income",
     aRefundIncludedInIncome},
    {kForm, FormType::T1170, "adjustedCostBase", "a gift of shares", aGiftOfShares},
    {kForm, FormType::T1170, "outlays", "a gift of shares", aGiftOfShares},
    {kForm, FormType::T1170, "advantage", "a gift of shares", aGiftOfShares},
    {kForm, FormType::T1170, "exemptionThreshold", "a gift of shares", aGiftOfShares},
    {kForm, FormType::T1032, "electedAmount", "a spouse and eligible pension income",
     aPensionToSplit},
    {kForm, FormType::SCH15, "fhsaPriorWithdrawalContributions", "an FHSA withdrawal",
     anFhsaWithdrawal},
    {kForm, FormType::SCH15, "fhsaCarryforwardCurrentYear", "FHSA contributions",
     fhsaContributions},
    {kForm, FormType::T2091, "yearsOwned", "a residence partly designated",
     aResidencePartlyDesignated},
    {kForm, FormType::T2091, "yearsDesignated", "a residence partly designated",
     aResidencePartlyDesignated},
    {kForm, FormType::T2091, "proceeds", "a residence partly designated",
     aResidencePartlyDesignated},
    {kForm, FormType::T2091, "adjustedCostBase", "a residence partly designated",
     aResidencePartlyDesignated},
    {kForm, FormType::T2091, "outlays", "a residence partly designated",
     aResidencePartlyDesignated},
    {kForm, FormType::T2091WS, "yearsOwned", "a residence partly designated",
     aResidencePartlyDesignated},
    {kForm, FormType::T2091WS, "yearsDesignated", "a residence partly designated",
     aResidencePartlyDesignated},
    {kForm, FormType::T2091WS, "proceeds", "a residence partly designated",
     aResidencePartlyDesignated},
    {kForm, FormType::T2091WS, "adjustedCostBase", "a residence partly designated",
     aResidencePartlyDesignated},
    {kForm, FormType::T2091WS, "outlays", "a residence partly designated",
     aResidencePartlyDesignated},
    {kForm, FormType::TL2, "daysAway", "meals on the simplified method", simplifiedMeals},
    {kSlip, SlipType::T4, "box24", "the EI premiums of box 18", premiumsOnTheSlip},
    {kSlip, SlipType::T4A, "box196", "box 105, which includes it", tuitionAssistanceInBox105},
    {kSlip, SlipType::PRPP, "employeeCurrentYear", "an RRSP deduction limit", anRrspDeductionLimit},
    {kForm, FormType::SCH7, "prppCurrentYear", "an RRSP deduction limit", anRrspDeductionLimit},
    {kSlip, SlipType::T4, "amtE", "a T2222 with days in a prescribed zone", aNorthernTripClaim},
    {kForm, FormType::SCH6, "38107", "a spouse", aSpouseOnSchedule6},
    {kForm, FormType::SCH6, "38109", "a spouse", aSpouseOnSchedule6},
    {kSlip, SlipType::T4, "box26", "the CPP contributions of box 16", premiumsOnTheSlip},
    {kSlip, SlipType::T4A, "amtD", "box 104, from which it is deducted", aResearchGrant},
    {kSlip, SlipType::T4A, "box106", "more than the 10,000 exemption of death benefits",
     deathBenefitsAboveTheExemption, -1, 0, 15000.00},
    {kSlip, SlipType::T3, "amtE", "more than the 10,000 exemption of death benefits",
     deathBenefitsAboveTheExemption, -1, 0, 15000.00},
    {kSlip, SlipType::T4E, "box18", "box 14, of which it is a part", totalBenefits},
    {kSlip, SlipType::T3, "box55", "box 21, of which it is a part", trustCapitalGains},
    {kSlip, SlipType::T3, "box57", "box 21, of which it is a part", trustCapitalGains},
    {kSlip, SlipType::T3, "box59", "box 21, of which it is a part", trustCapitalGains},
    {kSlip, SlipType::T5, "sharePercent", "an amount of the slip", anAmountOnTheSlip},
    {kSlip, SlipType::T3, "sharePercent", "an amount of the slip", anAmountOnTheSlip},
    {kSlip, SlipType::T3, "amtD", "the foreign business income of box 24", foreignIncomeOnTheSlip},
    {kSlip, SlipType::T3, "box34", "the foreign non-business income of box 25",
     foreignIncomeOnTheSlip},
    {kSlip, SlipType::T5013, "amtT", "the foreign non-business income", foreignIncomeOnTheSlip},
    {kSlip, SlipType::T5013, "amtU", "the foreign business income", foreignIncomeOnTheSlip},
    {kSlip, SlipType::T4PS, "amtL", "the foreign non-business income (amount J)",
     foreignIncomeOnTheSlip},
    {kSlip, SlipType::T4PS, "amtJ", "the foreign tax paid (amount L)", foreignTaxOnTheT4ps},
    {kSlip, SlipType::T4PS, "amtK", "the foreign tax paid (amount L)", foreignTaxOnTheT4ps},
    {kSlip, SlipType::NR4, "amtB", "the slip's rate (amount A)", theNr4Rate},
    {kSlip, SlipType::NR4, "amtC", "the slip's rate (amount A)", theNr4Rate},
    {kSlip, SlipType::NR4, "amtD", "the slip's rate (amount A)", theNr4Rate},
    {kSlip, SlipType::NR4, "amtE", "the slip's rate (amount A)", theNr4Rate},
    {kForm, FormType::T1229, "assistance",
     "exploration and development expenses, which it reduces before line 22400",
     explorationExpenses},
    {kForm, FormType::T1206, "68370", "split income", splitIncome},
    {kForm, FormType::T1206, "68380", "split income", splitIncome},
    {kForm, FormType::T936, "68080", "a gain eligible for the deduction",
     aGainEligibleForTheDeduction},
    {kForm, FormType::T936, "68100", "a gain eligible for the deduction",
     aGainEligibleForTheDeduction},
    {kForm, FormType::T936, "68110", "a gain eligible for the deduction",
     aGainEligibleForTheDeduction},
    {kSlip, SlipType::T4FHSA, "box32", "FHSA contributions beyond the year's limit",
     fhsaContributions},
    {kSlip, SlipType::T4FHSA, "box34", "FHSA contributions beyond the year's limit",
     fhsaContributions},
    {kSlip, SlipType::T5006, "amtB",
     "a net cost of the shares (amount A, line 41300), of which line 41400 is at most 15%",
     aNetCostOfShares},
    {kSlip, SlipType::T4AP, "box21", "the slip's disability pension", aDisabilityPensionOnTheSlip},
    {kSlip, SlipType::T4AP, "box23",
     "the slip's retirement pension, paid to a self-employed person of 66 electing from January",
     aPensionedSelfEmployedElectingInJanuary},
    {kSlip, SlipType::T4E, "box7", "regular benefits and net income above the threshold",
     regularBenefitsAboveTheThreshold},
    {kForm, FormType::SCH8, "cpt30Month", "a CPP retirement pension at 66", aWorkingBeneficiary},
    {kForm, FormType::SCH8, "50372", "a CPP retirement pension at 66 and business income",
     aSelfEmployedBeneficiary},
    {kForm, FormType::SCH8, "50374", "a CPP retirement pension at 66 and business income",
     aSelfEmployedBeneficiary},
    {kForm, FormType::RC381, "cpt30Month",
     "a CPP retirement pension at 66 and CPP earnings outside Quebec", aQuebecWorkingBeneficiary},
    {kForm, FormType::RC381, "50372",
     "a CPP retirement pension at 66, business income and CPP earnings outside Quebec",
     aSelfEmployedQuebecBeneficiary},
    {kForm, FormType::RC381, "50374",
     "a CPP retirement pension at 66, business income and CPP earnings outside Quebec",
     aSelfEmployedQuebecBeneficiary},
};

// The figures the return should count and does not yet, each with the line the published form
// takes it to and why it is not built here; where the figure needs another amount beside it,
// the partner it is tried with. An entry that starts to count fails the test, so it leaves the
// table with the change that mends it.
struct UncountedPlace
{
    int kind;
    int type;
    const char *name;
    const char *publishedLine;
    const char *notBuilt;
    Partner partner = nullptr;
    int column = -1;
    int province = 0;
};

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

const UncountedPlace kNotYetCounted[] = {
    {kForm, FormType::SCH11, "transferToSpouse", "the spouse's line 32400", kCoupleOnly,
     tuitionFeesAndASpouse},
    {kForm, FormType::T778, "studentWeeks", "line 21400 (the student's limit)", kPartDOnLowIncome,
     childCareExpenses},
    {kForm, FormType::T778, "studentMonths", "line 21400 (the student's limit)", kPartDOnLowIncome,
     childCareExpenses},
    {kSlip, SlipType::MBSHELTERASSIST, "benefit",
     "the Renters Affordability Tax Credit of the MB479 (line 47900)",
     "the slip is Manitoba's Rent Assist statement (\"SAFER, Manitoba Shelter Allowance for "
     "Elderly Renters (Rent Assist)\"); for 2025 \"the Education Property Tax Credit has been "
     "replaced with a new $1,500 Homeowners Affordability Tax Credit\", and a renter \"may "
     "qualify to receive up to $575 a year ... under the Renters Affordability Tax Credit\". No "
     "copy of the 2025 MB479 or its instructions was found: neither the credit's lines nor what "
     "Rent Assist received does to it are read, and a Manitoba return holds no rent paid "
     "(docs/TaxFigures2025.md, \"Manitoba's Rent Assist slip and the renters' credit\")"},
    {kForm, FormType::T1229, "otherQualifying", "line 41200, through the T2038's credit",
     "the T2038 takes it, but the rate of the other qualifying expenditures is not read "
     "(docs/TaxFigures2025.md, \"Figures no published source gives\")"},
    {kForm, FormType::T224, "generalUcc", "line 47900 on a Yukon return", kNoFormFound},
    {kForm, FormType::T224, "miningUcc", "line 47900 on a Yukon return", kNoFormFound},
    {kForm, FormType::T225, "farmingExpenses", "line 47900 on a Yukon return", kNoFormFound},
    {kWizard, WizardType::Dependants, "dependants", "none: the column's name alone",
     "the dependant record's \"Other amount\": no published form or line names such an amount, "
     "so nothing says where it would count",
     nullptr, 8},
};

// Figures that count on the return of a person who lived in another province on December 31
// and must move no line of a Quebec resident's federal return: the Quebec income tax withheld,
// which a Quebec resident claims on the Quebec return. Each is typed once more on a Quebec
// return.
struct ElsewhereOnlyPlace
{
    int kind;
    int type;
    const char *name;
    const char *publishedWords;
};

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
const ElsewhereOnlyPlace kNotOnAQuebecResidentsReturn[] = {
    {kSlip, SlipType::T4, "amtA", kQuebecTaxWithheld},
    {kSlip, SlipType::T4AP, "amtA", kQuebecTaxWithheld},
    {kSlip, SlipType::T4E, "box23", kQuebecTaxWithheld},
    {kSlip, SlipType::T4RIF, "amtA", kQuebecTaxWithheld},
    {kSlip, SlipType::T4AOAS, "box23", kOasQuebecTax},
};

template <typename Entry, std::size_t N>
const Entry *listedPlace(const Entry (&table)[N], const TypedPlace &place)
{
    for (const Entry &row : table) {
        if (row.kind == place.kind && row.type == place.type && place.name == row.name &&
            row.column == place.column && (row.province == 0 || row.province == place.province))
            return &row;
    }
    return nullptr;
}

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
// Manitoba's shelter assistance, Yukon's carbon price rebates.
const PlaceHolder kHomeProvinces[] = {
    {CTaxData_Form::KindForm, FormType::RC381, ProvinceCode::QC},
    {CTaxData_Form::KindSlip, SlipType::MBSHELTERASSIST, ProvinceCode::MB},
    {CTaxData_Form::KindForm, FormType::T224, ProvinceCode::YT},
    {CTaxData_Form::KindForm, FormType::T225, ProvinceCode::YT},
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

    // Each place that counts only beside another amount, typed once the partner is.
    template <typename Entry, std::size_t N> void tryBeside(const Entry (&table)[N])
    {
        for (const Entry &entry : table) {
            const TypedPlace *place =
                reachedPlace(entry.kind, entry.type, entry.name, entry.column, entry.province);
            if (!place) {
                m_listedUnreached.append(QStringLiteral("%1 %2 %3")
                                             .arg(holderName(entry.kind, entry.type))
                                             .arg(QString::fromLatin1(entry.name))
                                             .arg(entry.column));
                continue;
            }
            if (!entry.partner) {
                m_besideUnproven.append(placeName(*place) + " | beside " + entry.partnerWords);
                continue;
            }
            auto family = placeReturn(place->province, place->aboutSpouse);
            CTaxData_Form *form = holdFor(*family, place->kind, place->type);
            if (!form) {
                m_besideUnproven.append(placeName(*place) + " | held by no return");
                continue;
            }
            entry.partner(*family, form);
            holderChanged(*family, form);
            CField *field = placeField(form, *place);
            if (!field) {
                m_besideUnproven.append(placeName(*place) + " | its partner drops the form");
                continue;
            }
            const LineReading before = readLines(*family, form, place->name);
            setFigure(*field, entry.figure != 0.0 ? entry.figure : typedFigure(*place));
            holderChanged(*family, form);
            if (readLines(*family, form, place->name) == before)
                m_besideNotCounting.append(placeName(*place) + " | beside " + entry.partnerWords);
        }
    }

    // Each figure not yet counted that needs a partner, typed beside it: it must still move no
    // line, or it has been mended and leaves the table.
    template <std::size_t N> void tryUncountedBeside(const UncountedPlace (&table)[N])
    {
        for (const UncountedPlace &entry : table) {
            const TypedPlace *place =
                reachedPlace(entry.kind, entry.type, entry.name, entry.column, entry.province);
            if (!place || !entry.partner)
                continue;
            auto family = placeReturn(place->province, place->aboutSpouse);
            CTaxData_Form *form = holdFor(*family, place->kind, place->type);
            if (!form)
                continue;
            entry.partner(*family, form);
            holderChanged(*family, form);
            CField *field = placeField(form, *place);
            if (!field)
                continue;
            const LineReading before = readLines(*family, form, place->name);
            setFigure(*field, typedFigure(*place));
            holderChanged(*family, form);
            if (readLines(*family, form, place->name) != before)
                m_uncountedCounting.append(placeName(*place));
        }
    }

    // Each figure a Quebec resident claims on the Quebec return alone, typed on a Quebec return:
    // it must move no line there (on the return of its holder's province it must count).
    template <std::size_t N> void tryOnAQuebecReturn(const ElsewhereOnlyPlace (&table)[N])
    {
        for (const ElsewhereOnlyPlace &entry : table) {
            const TypedPlace *reached = reachedPlace(entry.kind, entry.type, entry.name, -1, 0);
            if (!reached) {
                m_listedUnreached.append(QStringLiteral("%1 %2")
                                             .arg(holderName(entry.kind, entry.type))
                                             .arg(QString::fromLatin1(entry.name)));
                continue;
            }
            TypedPlace place = *reached;
            place.province = ProvinceCode::QC;
            auto family = placeReturn(ProvinceCode::QC, place.aboutSpouse);
            CTaxData_Form *form = holdFor(*family, place.kind, place.type);
            CField *field = placeField(form, place);
            if (!field) {
                m_unheld.append(placeName(place) + " on a return of QC");
                continue;
            }
            const LineReading before = readLines(*family, form, place.name);
            setFigure(*field, typedFigure(place));
            holderChanged(*family, form);
            if (readLines(*family, form, place.name) != before)
                m_countingForAQuebecResident.append(placeName(place));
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

    // An entry of a table that names no place a page shows.
    template <typename Entry, std::size_t N> void checkListed(const Entry (&table)[N])
    {
        for (const Entry &entry : table) {
            if (!reachedPlace(entry.kind, entry.type, entry.name, entry.column, entry.province))
                m_listedUnreached.append(QStringLiteral("%1 %2 %3")
                                             .arg(holderName(entry.kind, entry.type))
                                             .arg(QString::fromLatin1(entry.name))
                                             .arg(entry.column));
        }
    }

    int placeCount() const { return m_places.size(); }
    // The places, and whether typing each alone moved a line.
    const QList<QPair<TypedPlace, bool>> &places() const { return m_places; }

    QStringList m_unheld;
    QStringList m_unlooked;
    QStringList m_listedUnreached;
    QStringList m_besideUnproven;
    QStringList m_besideNotCounting;
    QStringList m_uncountedCounting;
    QStringList m_countingForAQuebecResident;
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
        for (const auto &tried : m_places) {
            const TypedPlace &place = tried.first;
            if (place.kind == kind && place.type == type && place.name == name &&
                place.column == column && (province == 0 || province == place.province))
                return &place;
        }
        return nullptr;
    }

    // Types the place's figure, notes whether a line moved, and takes it back out. The holder
    // as the return keeps it afterwards (null once the calculation has dropped it).
    CTaxData_Form *tryPlace(FamilyTaxData &family, CTaxData_Form *form, const TypedPlace &place)
    {
        CField *field = placeField(form, place);
        if (!field)
            return form;
        const LineReading before = readLines(family, form, place.name);
        const double was = figureOf(*field);
        setFigure(*field, typedFigure(place));
        holderChanged(family, form);
        const bool moved = readLines(family, form, place.name) != before;
        m_places.append({place, moved});
        if (place.kind == CTaxData_Form::KindForm && family.getForm(place.type, false) != form) {
            m_unheld.append(placeName(place) + " | the return drops its form once it is typed");
            return nullptr;
        }
        setFigure(*field, was);
        holderChanged(family, form);
        if (place.kind == CTaxData_Form::KindForm && family.getForm(place.type, false) != form)
            return nullptr;
        if (readLines(family, form, place.name) != before) {
            m_notTakenBack.append(placeName(place));
            return nullptr;
        }
        return form;
    }

    QSet<QString> m_looked;
    QSet<QString> m_reached;
    QList<QPair<TypedPlace, bool>> m_places;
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

// Every figure a page lets a person type counts: typed alone, on a return of a T4 of 60,200,
// it moves a T1 line, a provincial line or a filed line (never only the form's own row). A
// figure that moves none is listed, with the published words that say why, among the
// informational amounts, or among those that count only beside another amount, and then moves
// a line once that amount is typed too. The Quebec tax withheld, which counts elsewhere, moves
// no line of a Quebec resident's federal return; a figure typed and cleared again leaves the
// return as it was.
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
    QStringList noEffect;
    QStringList stillCounting;
    QStringList listedTwice;
    for (const auto &tried : survey.places()) {
        const TypedPlace &place = tried.first;
        const bool informational = listedPlace(kInformationalAmounts, place) != nullptr;
        const bool beside = listedPlace(kCountsOnlyBeside, place) != nullptr;
        const bool uncounted = listedPlace(kNotYetCounted, place) != nullptr;
        if (!tried.second && !informational && !beside && !uncounted)
            noEffect.append(placeName(place));
        if (tried.second && (informational || beside || uncounted))
            stillCounting.append(placeName(place));
        if (int(informational) + int(beside) + int(uncounted) > 1)
            listedTwice.append(placeName(place));
    }
    survey.tryBeside(kCountsOnlyBeside);
    survey.tryUncountedBeside(kNotYetCounted);
    survey.tryOnAQuebecReturn(kNotOnAQuebecResidentsReturn);
    survey.checkListed(kInformationalAmounts);
    survey.checkListed(kNotYetCounted);
    survey.checkEveryDescribedFigureLooked();
    // Every fault on a line of its own (a failure message would cut the list), and every kind
    // of fault looked for before the test fails.
    const QList<QPair<const char *, QStringList>> faultKinds = {
        {"held by no return", survey.m_unheld},
        {"on a page, looked at by no return", survey.m_unlooked},
        {"listed, on no page", survey.m_listedUnreached},
        {"listed twice", listedTwice},
        {"no effect", noEffect},
        {"counts, yet listed", stillCounting},
        {"beside, unproven", survey.m_besideUnproven},
        {"counts not beside its partner", survey.m_besideNotCounting},
        {"counts beside its partner, yet listed as not counted", survey.m_uncountedCounting},
        {"counts on a Quebec resident's federal return", survey.m_countingForAQuebecResident},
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
