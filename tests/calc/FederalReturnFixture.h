// FederalReturnFixture: what the federal whole-return tests (tst_Federal*.cpp, one program per
// theme) share: the returns more than one theme builds, and the runners that check a row's lines.
// A return only one theme builds stays beside its rows.
#pragma once

#include "LinkedReturn.h"
#include "brevant/BrevantForms.h"

#include <QDate>
#include <QMetaType>

Q_DECLARE_METATYPE(FieldValues)

namespace FederalReturnFixture {

using Return = LinkedReturn;

// Born 1 March 1985 and 1 March 2008: 40 and 17 at the end of the year.
extern const QDate kBornAt40;
extern const QDate kBornAt17;

// A capital gain sold this year, typed on Schedule 3 (proceeds, no cost), and the T691 a
// person adds for it when asked to (none when withT691 is false).
void capitalGain(IndividualTaxData &person, double gain, bool withT691 = true);

// The annuitant's spousal RRIF: a T4RIF paying box16, `above` of it above the year's minimum
// amount (box 24), typed on the T2205 beside the spouse's contributions of the year and the
// two before.
CTaxData_T2205 *spousalRrif(IndividualTaxData &person, double box16, double above,
                            double contributions);

// An Ontario employee of 40 with a T4 of 60,000 (box 14 only).
void ontarioEmployee(Return &r);

// A return as the new-return wizard makes it: a single person of the province, born as given,
// with the wizard's choices of the business statement (T2125) and Schedule 15; no form is
// added by hand.
void fromWizard(Return &r, int province, const QDate &born, bool business, bool fhsa = false);

// The gross business income (no expenses) typed on the statement the wizard made.
void typeBusinessIncome(Return &r, double gross);

// The first dependant is a child of 10: the child's medical expenses join the person's own
// (33099).
void childOfTen(Return &r);

// One whole-return row: its lines as worked out, and a balance that follows from them.
// The provincial tax (line 42800) is the province plug-in's and is not restated in the rows:
// line 43500 is checked as 42000 + 42100 + 42800 (with 42120 and 42200).
void checkWholeReturn(const WholeReturn &row);

// The return of the row, recalculated: each of its lines to the cent.
void checkLines(const WholeReturn &row);

} // namespace FederalReturnFixture
