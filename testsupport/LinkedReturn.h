// LinkedReturn: a return whose persons live in a province with its real plug-in linked, with
// slips added from field values, for the whole-return tests of the passes.
#pragma once

#include "PluginFolder.h"
#include "SlipFixtures.h"
#include "marrow/TypeCodes.h"
#include "model/FamilyTaxData.h"

#include <QDate>
#include <QString>
#include <utility>
#include <vector>

class TaxData_T1New;

struct LinkedReturn
{
    static constexpr int kSingle = MaritalStatus::Single;

    PluginFolder folder;
    FamilyTaxData family{0};
    TaxData_T1New *t1 = nullptr;

    // The taxpayer with a T1 and a summary; null when the plug-in could not be linked.
    TaxData_T1New *setUp(int province, const QDate &born, int maritalStatus = kSingle);
    // The spouse, which makes the return a coupled one.
    TaxData_T1New *addSpouse(int province, const QDate &born);
    IndividualTaxData &person() { return *family.taxpayer(); }
    // The children born on the dates, in order, the first claimed as the taxpayer's eligible
    // dependant on Schedule 5 (with no net income of its own).
    void addChildrenClaimingTheFirst(const QList<QDate> &births);
    // Louise (interest of 40,000 on a T5) and Paul (no income), married in Manitoba, each claiming
    // the other as spouse, with their son Marc Tremblay, born in June 2007 with an impairment, who
    // lived with them; Louise's MB428 added and the return recalculated. False when the plug-in
    // could not be linked.
    bool setUpManitobaFamilyWithAnInfirmSon();
    CTaxData_Form *addSlip(int code, const FieldValues &values)
    {
        return addSlip(person(), code, values);
    }
    static CTaxData_Form *addSlip(IndividualTaxData &person, int code, const FieldValues &values);
};

// An amount of the form by its registered name; a name the form lacks ends the test.
double amountOf(const CTaxData_Form &form, const char *name);

// Lines by registered name with their amounts to the cent.
using Lines = std::vector<std::pair<const char *, double>>;

// A whole-return row: the return, and its lines worked out by hand from the 2025 figures.
struct WholeReturn
{
    const char *name;
    void (*build)(LinkedReturn &r);
    Lines lines;
};

// The first line of the form that is not its amount, as "line: actual, expected expected";
// empty when every line is.
QString lineDifference(const CTaxData_Form &form, const Lines &lines);

// A data row for each whole-return row of the table, named as the row, its one column the
// row's index.
void addWholeReturnRows(const std::vector<WholeReturn> &table);

// Builds the row's return into r, recalculates it and compares the T1: the first line that is
// not its amount, or that the return has no T1; empty when every line is.
QString wholeReturnDifference(LinkedReturn &r, const WholeReturn &row);

// A whole-return row of a province: the return, the T1's lines and the provincial tax form's
// lines, worked out by hand from the 2025 figures.
struct ProvincialRow
{
    const char *name;
    void (*build)(LinkedReturn &r);
    Lines t1;
    Lines f428;
};

// Builds the row's return, recalculates it and compares both forms: the first line that is not
// its amount (prefixed "T1 " or "428 "), or that a form is missing; empty when every line is.
QString provincialRowDifference(const ProvincialRow &row);

// Reads the form's shown lines in order as the paper form reads them and returns the first
// total the lines shown before it do not come to, as "line: shown, total"; empty when every
// total is met. `totals` counts the totals checked.
QString firstMissedTotal(const CTaxData_Form &form, int &totals);
// The name of the first amount of the form that holds a value but is on none of its shown
// lines; empty when a person sees every amount the form holds.
QByteArray firstUnshownAmount(const CTaxData_Form &form);

// The return built, recalculated, and its T1's and provincial form's lines compared with the
// given ones: the first that differs, as "T1 line: ..." or "428 line: ...", or a missing T1 or
// provincial form; empty when every line is as given.
QString recalculatedDifference(LinkedReturn &r, void (*build)(LinkedReturn &r), const Lines &t1,
                               const Lines &f428);
