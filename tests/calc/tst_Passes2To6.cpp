// Calculation passes 2 to 6: whole returns through Recalculate with their 2025 federal lines
// derived by hand, and the edge cases of the contribution months, the CPP/QPP mode,
// Schedule 11's base, bankruptcy, the abatement, foreign tax credits, the unused CPP form, the
// instalments, the minimum-tax indicators and the provincial hooks' resets.
#include <QtTest>

#include "CalcFixture.h"
#include "LinkedReturn.h"
#include "PluginFolder.h"
#include "SlipFixtures.h"
#include "TestMain.h"
#include "brevant/BrevantForms.h"
#include "marrow/BusinessForms.h"
#include "marrow/DependantInfoStruct.h"
#include "marrow/EfileRecords.h"
#include "marrow/EmploymentSlips.h"
#include "marrow/FederalForms.h"
#include "marrow/FederalSchedules.h"
#include "marrow/FormTables.h"
#include "marrow/TypeCodes.h"
#include "model/FamilyTaxData.h"
#include "plugin/TestPluginRecorder.h"

#include <utility>
#include <vector>

using namespace CalcFixture;

namespace {

using namespace ProvinceCode;

// Birth date shared by most returns; the FHSA row "40" expects Schedule 15's age of 40 for it, so
// the person is well inside the CPP ages and the cppMonths row with 4 excluded months gets 12 - 4
// = 8.
const QDate kBornAt40(1985, 3, 1);

using Return = LinkedReturn;

void rrspDeduction(IndividualTaxData &person, double contributions)
{
    auto *sch7 = form<TaxData_Sch7>(person, FormType::SCH7);
    // Set before the contributions so the deduction is bounded by 20,000, not by any room the
    // fixture might leave at zero.
    sch7->rrspDeductionLimit = 20000;
    sch7->contribMarToDec = contributions;
}

// Builds the table of whole returns once and hands out the same vector each time.
// wholeReturns_data registers the rows by their position, and wholeReturns looks a row up by that
// position, so the order of the rows must stay stable between the two calls. Each row holds a
// name, a set-up lambda run on a fresh Return, and the expected lines keyed by their line number
// as text.
const std::vector<WholeReturn> &wholeReturnRows()
{
    // A function-local static is built on the first call only, so the index fetched in
    // wholeReturns refers to the very row that was registered.
    static const std::vector<WholeReturn> rows = {
        // CPP (45,000 - 3,500) x 5.95% = 2,469.25: base 4.95% = 2,054.25 (30800), first
        // additional 1% = 415.00 (22215). EI 45,000 x 1.64% = 738.00. Net 45,000 - 5,000 -
        // 415 = 39,585. Credits (16,129 + 1,471 + 2,054.25 + 738) x 14.5% = 2,956.876 ->
        // 2,956.88. Tax 39,585 x 14.5% = 5,739.825 -> 5,739.83; 42000 = 2,782.95. BC: tax 39,585
        // x 5.06% = 2,003.00, credits (12,932 + 2,054.25 + 738) x 5.06% = 795.65, reduction 562
        // - 3.56% x 14,565 = 43.49: 42800 = 1,163.86; 43500 = 3,946.81.
        {"BC, 45,000 with payroll CPP/EI and an RRSP of 5,000",
         [](Return &r) {
             // Province first, then the birth date; setUp returns the person's T1 (or null when
             // the plug-in could not be linked), which these rows do not keep because they check
             // lines through the expected list.
             r.setUp(BC, kBornAt40);
             IndividualTaxData &p = *r.family.taxpayer();
             // Box 14 is the employment income, 16 the CPP deducted, 18 the EI, 22 the tax
             // deducted, 24 the EI insurable earnings and 26 the pensionable earnings. Box 16 here
             // is exactly the required 2,469.25, so no overpayment appears and the refund is 48400
             // = 5,000 - 3,946.81 = 1,053.19.
             Return::addSlip(p, SlipType::T4,
                             {{"box14", 45000},
                              {"box16", 2469.25},
                              {"box18", 738},
                              {"box22", 5000},
                              {"box24", 45000},
                              {"box26", 45000},
                              {"provinceOfEmployment", BC}});
             rrspDeduction(p, 5000);
         },
         {{"15000", 45000},
          {"22215", 415},
          {"23600", 39585},
          {"26000", 39585},
          {"30000", 16129},
          {"30800", 2054.25},
          {"31200", 738},
          {"35000", 2956.88},
          {"42000", 2782.95},
          {"43700", 5000},
          {"42800", 1163.86},
          {"43500", 3946.81},
          {"48400", 1053.19}}},
        // No payroll deductions: net 40,000; credits (16,129 + 1,471) x 14.5% = 2,552.00;
        // tax 40,000 x 14.5% = 5,800.00; 42000 = 3,248.00. BC: 2,024.00 - 654.36 - reduction
        // (562 - 3.56% x 14,980 = 28.71) = 1,340.93.
        {"BC, 45,000 with an RRSP of 5,000",
         [](Return &r) {
             r.setUp(BC, kBornAt40);
             IndividualTaxData &p = *r.family.taxpayer();
             Return::addSlip(p, SlipType::T4, {{"box14", 45000}});
             rrspDeduction(p, 5000);
         },
         {{"15000", 45000},
          {"23600", 40000},
          {"26000", 40000},
          {"30000", 16129},
          {"30800", 0},
          {"31200", 0},
          {"35000", 2552},
          {"42000", 3248},
          {"43700", 0},
          {"42800", 1340.93},
          {"43500", 4588.93},
          {"48500", 4588.93}}},
        // CPP (60,000 - 3,500) x 5.95% = 3,361.75: 2,796.75 and 565.00. EI 984.00. Net
        // 59,435. Credits (16,129 + 1,471 + 2,796.75 + 984) x 14.5% = 3,100.20875 ->
        // 3,100.21. Tax 8,319.375 + 2,060 x 20.5% = 8,741.675 -> 8,741.68; 42000 = 5,641.47.
        // ON: 2,670.743 + 6,549 x 9.15% = 3,269.98 less (12,747 + 2,796.75 + 984) x 5.05% =
        // 834.65: 2,435.33, no surtax, reduction or LIFT; health premium 600: 3,035.33.
        {"ON, 60,000 with payroll CPP/EI",
         [](Return &r) {
             // Box 22 of 9,000 against the total payable 5,641.47 + 3,035.33 = 8,676.80 gives the
             // refund 48400 = 323.20.
             r.setUp(ON, kBornAt40);
             Return::addSlip(*r.family.taxpayer(), SlipType::T4,
                             {{"box14", 60000},
                              {"box16", 3361.75},
                              {"box18", 984},
                              {"box22", 9000},
                              {"box24", 60000},
                              {"box26", 60000},
                              {"provinceOfEmployment", ON}});
         },
         {{"15000", 60000},
          {"22215", 565},
          {"23600", 59435},
          {"26000", 59435},
          {"30000", 16129},
          {"30800", 2796.75},
          {"31200", 984},
          {"35000", 3100.21},
          {"42000", 5641.47},
          {"43700", 9000},
          {"42800", 3035.33},
          {"43500", 8676.8},
          {"48400", 323.2}}},
        // Income 30,000 + 8,500 + 9,000 = 47,500. Age amount 9,028 - 15% x 1,978 = 8,731.30;
        // pension amount 2,000. Credits (16,129 + 8,731.30 + 2,000) x 14.5% = 3,894.7435 ->
        // 3,894.74. Tax 47,500 x 14.5% = 6,887.50; 42000 = 2,992.76. AB: age amount 6,221 - 15%
        // x (47,500 - 46,307) = 6,042.05, pension amount 1,685: (22,323 + 6,042.05 + 1,685) x 8%
        // = 2,404.00; 47,500 x 8% = 3,800.00 less 2,404.00: 1,396.00.
        {"AB, single senior of 70 with pension, OAS and CPP",
         [](Return &r) {
             // Born so as to be 70 at the end of the year, which brings the age amount (30100) and
             // makes the T4A's box 16 pension eligible for the pension amount (31400). No payroll
             // slip means no 22215 and zero 30800 and 31200. Balance 48500 = 4,388.76 - 3,000 (T4A
             // box 22) = 1,388.76.
             r.setUp(AB, QDate(1955, 3, 1));
             IndividualTaxData &p = *r.family.taxpayer();
             Return::addSlip(p, SlipType::T4A, {{"box16", 30000}, {"box22", 3000}});
             Return::addSlip(p, SlipType::T4AOAS, {{"box18", 8500}});
             Return::addSlip(p, SlipType::T4AP, {{"box20", 9000}});
         },
         {{"15000", 47500},
          {"23600", 47500},
          {"26000", 47500},
          {"30000", 16129},
          {"30100", 8731.3},
          {"31400", 2000},
          {"30800", 0},
          {"31200", 0},
          {"35000", 3894.74},
          {"42000", 2992.76},
          {"43700", 3000},
          {"42800", 1396},
          {"43500", 4388.76},
          {"48500", 1388.76}}},
        // The spouse's net income of 10,000: spouse amount 16,129 - 10,000 = 6,129. Credits
        // (16,129 + 1,471 + 6,129) x 14.5% = 3,440.705 -> 3,440.71. Tax 8,319.375 + 22,625 x
        // 20.5% = 12,957.50; 42000 = 9,516.79. MB (no spouse amount without its published
        // threshold): 5,076 + 33,000 x 12.75% = 9,283.50 less 15,780 x 10.8% = 1,704.24.
        {"MB, coupled, 80,000 and 10,000",
         [](Return &r) {
             // The third argument of setUp is 0 here and in the other coupled or transfer returns;
             // the spouse is added with its own province and birth date and gets its own T4 of
             // 10,000.
             r.setUp(MB, kBornAt40, 0);
             r.addSpouse(MB, QDate(1984, 5, 5));
             Return::addSlip(*r.family.taxpayer(), SlipType::T4, {{"box14", 80000}});
             Return::addSlip(*r.family.spouse(), SlipType::T4, {{"box14", 10000}});
             // Schedule 5 is only created, with no field set; the expected spouse amount 30300 =
             // 16,129 - 10,000 = 6,129 comes from the spouse's net income on the other return.
             // 43500 = 9,516.79 + 7,579.26 = 17,096.05.
             form<TaxData_Sch5>(*r.family.taxpayer(), FormType::SCH5);
         },
         {{"15000", 80000},
          {"23600", 80000},
          {"26000", 80000},
          {"30000", 16129},
          {"30300", 6129},
          {"30800", 0},
          {"31200", 0},
          {"35000", 3440.71},
          {"42000", 9516.79},
          {"43700", 0},
          {"42800", 7579.26},
          {"43500", 17096.05},
          {"48500", 17096.05}}},
        // Eligible dependant with no income: 16,129. Credits (16,129 + 16,129 + 1,471) x
        // 14.5% = 4,890.705 -> 4,890.71. Tax 40,000 x 14.5% = 5,800.00; 42000 = 909.29. SK:
        // 4,200.00 less (19,491 + 19,491) x 10.5% = 4,093.11: 106.89.
        {"SK, single parent with one child",
         [](Return &r) {
             r.setUp(SK, kBornAt40);
             IndividualTaxData &p = *r.family.taxpayer();
             Return::addSlip(p, SlipType::T4, {{"box14", 40000}, {"box22", 1000}});
             form<TaxData_Sch5>(p, FormType::SCH5)->eligibleDependants = 1;
         },
         {{"15000", 40000},
          {"23600", 40000},
          {"26000", 40000},
          {"30000", 16129},
          {"30400", 16129},
          {"30800", 0},
          {"31200", 0},
          {"35000", 4890.71},
          {"42000", 909.29},
          {"43700", 1000},
          {"42800", 106.89},
          {"43500", 1016.18},
          {"48500", 16.18}}},
        // QPP (50,000 - 3,500) x 6.4% = 2,976.00: base 5.4% = 2,511.00, 1% = 465.00. Quebec EI
        // 50,000 x 1.31% = 655.00; PPIP 50,000 x 0.494% = 247.00. Net 49,535. Credits
        // (16,129 + 1,471 + 2,511 + 655 + 247) x 14.5% = 3,046.885 -> 3,046.89. Tax 49,535 x
        // 14.5% = 7,182.575 -> 7,182.58; 42000 = 4,135.69; abatement 16.5% = 682.39.
        {"QC, 50,000 with QPP, PPIP and Quebec EI",
         [](Return &r) {
             // Box 17 is the QPP and box 55 the parental insurance premiums (31205). Quebec's own
             // tax is not on this return, so 42800 is 0 and 43500 equals 42000; the abatement is
             // refundable, so 48400 = 6,000 + 682.39 - 4,135.69 = 2,546.70.
             r.setUp(QC, kBornAt40);
             Return::addSlip(*r.family.taxpayer(), SlipType::T4,
                             {{"box14", 50000},
                              {"box17", 2976},
                              {"box18", 655},
                              {"box55", 247},
                              {"box22", 6000},
                              {"box24", 50000},
                              {"box26", 50000},
                              {"provinceOfEmployment", QC}});
         },
         {{"15000", 50000},
          {"22215", 465},
          {"23600", 49535},
          {"26000", 49535},
          {"30000", 16129},
          {"30800", 2511},
          {"31200", 655},
          {"31205", 247},
          {"35000", 3046.89},
          {"42000", 4135.69},
          {"43700", 6000},
          {"44000", 682.39},
          {"42800", 0},
          {"43500", 4135.69},
          {"48400", 2546.7}}},
        // The parental insurance premiums are the T4's box 55, at most 484.12; box 24 holds the
        // EI insurable earnings (65,700 at most) and caps nothing (their premium, 65,700 x
        // 0.494% = 324.56, would lose 21.24 of the amount).
        // QPP (70,000 - 3,500) x 6.4% = 4,256.00: base 5.4% = 3,591.00 (30800), 1% = 665.00
        // (22215). Quebec EI 65,700 x 1.31% = 860.67. PPIP 70,000 x 0.494% = 345.80 (31205).
        // Net 70,000 - 665 = 69,335. Credits (16,129 + 1,471 + 3,591 + 860.67 + 345.80 =
        // 22,397.47) x 14.5% = 3,247.63315 -> 3,247.63. Tax 8,319.375 + 11,960 x 20.5% =
        // 10,771.175 -> 10,771.18; 42000 = 7,523.55; abatement 16.5% = 1,241.38575 -> 1,241.39.
        // Refund 9,000 + 1,241.39 - 7,523.55 = 2,717.84.
        {"QC, 70,000: PPIP of box 55, not of the EI earnings",
         [](Return &r) {
             // Box 24 (65,700) is below box 26 (70,000); the expected EI 860.67 and PPIP 345.80
             // show which earnings each premium is read against.
             r.setUp(QC, kBornAt40);
             Return::addSlip(*r.family.taxpayer(), SlipType::T4,
                             {{"box14", 70000},
                              {"box17", 4256},
                              {"box18", 860.67},
                              {"box55", 345.8},
                              {"box22", 9000},
                              {"box24", 65700},
                              {"box26", 70000},
                              {"provinceOfEmployment", QC}});
         },
         {{"15000", 70000},
          {"22215", 665},
          {"23600", 69335},
          {"26000", 69335},
          {"30800", 3591},
          {"31200", 860.67},
          {"31205", 345.8},
          {"35000", 3247.63},
          {"42000", 7523.55},
          {"43700", 9000},
          {"44000", 1241.39},
          {"42800", 0},
          {"43500", 7523.55},
          {"48400", 2717.84}}},
        // Box 55 at the year's maximum, 484.12 (98,000 x 0.494%), on earnings of 110,000.
        // QPP on 71,300 - 3,500 = 67,800: base 3,661.20 (30800), 1% = 678.00; QPP2 (81,200 -
        // 71,300) x 4% = 396.00; 22215 = 678 + 396 = 1,074.00. Quebec EI 860.67. Net 110,000 -
        // 1,074 = 108,926. Credits (16,129 + 1,471 + 3,661.20 + 860.67 + 484.12 = 22,605.99) x
        // 14.5% = 3,277.86855 -> 3,277.87. Tax 8,319.375 + 51,551 x 20.5% = 18,887.33; 42000 =
        // 15,609.46; abatement 16.5% = 2,575.5609 -> 2,575.56. Refund 16,000 + 2,575.56 -
        // 15,609.46 = 2,966.10.
        {"QC, 110,000: PPIP at the maximum",
         [](Return &r) {
             r.setUp(QC, kBornAt40);
             Return::addSlip(*r.family.taxpayer(), SlipType::T4,
                             {{"box14", 110000},
                              {"box17", 4339.2},
                              {"box17A", 396},
                              {"box18", 860.67},
                              {"box55", 484.12},
                              {"box22", 16000},
                              {"box24", 65700},
                              {"box26", 110000},
                              {"provinceOfEmployment", QC}});
         },
         {{"15000", 110000},
          {"22215", 1074},
          {"23600", 108926},
          {"26000", 108926},
          {"30800", 3661.2},
          {"31200", 860.67},
          {"31205", 484.12},
          {"35000", 3277.87},
          {"42000", 15609.46},
          {"43700", 16000},
          {"44000", 2575.56},
          {"42800", 0},
          {"43500", 15609.46},
          {"48400", 2966.1}}},
        // CPP at the maxima: 3,356.10 and 678 + 396 = 1,074.00; EI 1,077.48. Net 198,926.
        // Basic amount 16,129 - 1,591 x 21,044 / 75,532 = 15,685.73. Credits (15,685.73 +
        // 1,471 + 3,356.10 + 1,077.48) x 14.5% = 3,130.59495 -> 3,130.59. Tax 36,495.57 +
        // 21,044 x 29% = 42,598.33; 42000 = 39,467.74. ON: 18,395.00 less (12,747 + 3,356.10 +
        // 1,077.48) x 5.05% = 867.62: 17,527.38; surtax 20% x 11,817.38 + 36% x 10,220.38 =
        // 6,042.81; health premium 750: 24,320.19.
        {"ON, 200,000",
         [](Return &r) {
             // Box 16 is 3,356.10 + 678 = 4,034.10 and box 16A the CPP2 of 396. At 200,000 the
             // basic amount is reduced, so 30000 is expected below 16,129. 43500 = 39,467.74 +
             // 24,320.19 = 63,787.93, less box 22 of 55,000: 8,787.93 owing.
             r.setUp(ON, kBornAt40);
             Return::addSlip(*r.family.taxpayer(), SlipType::T4,
                             {{"box14", 200000},
                              {"box16", 4034.1},
                              {"box16A", 396},
                              {"box18", 1077.48},
                              {"box22", 55000},
                              {"box24", 65700},
                              {"box26", 200000},
                              {"provinceOfEmployment", ON}});
         },
         {{"15000", 200000},
          {"22215", 1074},
          {"23600", 198926},
          {"26000", 198926},
          {"30000", 15685.73},
          {"30800", 3356.1},
          {"31200", 1077.48},
          {"35000", 3130.59},
          {"42000", 39467.74},
          {"43700", 55000},
          {"42800", 24320.19},
          {"43500", 63787.93},
          {"48500", 8787.93}}},
        // Federal: 50,000 x 14.5% = 7,250.00 less 2,552.00: 4,698.00. NS: 2,681.5653 + 19,493 x
        // 14.95% = 5,595.77 less 11,744 x 8.79% = 1,032.30: 4,563.47.
        {"NS, 50,000",
         [](Return &r) {
             // Only the tax and balance lines are checked for the Atlantic and territorial rows:
             // 43500 = 4,698 + 4,563.47 = 9,261.47 and 48500 = 9,261.47 - 8,000 = 1,261.47.
             r.setUp(NS, kBornAt40);
             Return::addSlip(*r.family.taxpayer(), SlipType::T4,
                             {{"box14", 50000}, {"box22", 8000}});
         },
         {{"42000", 4698}, {"42800", 4563.47}, {"43500", 9261.47}, {"48500", 1261.47}}},
        // Federal: 8,319.375 + 12,625 x 20.5% = 10,907.50 less 2,552.00: 8,355.50. NB:
        // 4,822.764 + 18,694 x 14% = 7,439.92 less 13,396 x 9.4% = 1,259.22: 6,180.70.
        {"NB, 70,000",
         [](Return &r) {
             // 43500 = 8,355.50 + 6,180.70 = 14,536.20; box 22 of 15,000 leaves a refund of
             // 463.80.
             r.setUp(NB, kBornAt40);
             Return::addSlip(*r.family.taxpayer(), SlipType::T4,
                             {{"box14", 70000}, {"box22", 15000}});
         },
         {{"42000", 8355.5}, {"42800", 6180.7}, {"43500", 14536.2}, {"48400", 463.8}}},
        // Federal: 4,350.00 less 2,552.00: 1,798.00. NL: 30,000 x 8.7% = 2,610.00 less 11,067
        // x 8.7% = 962.83: 1,647.17; low-income tax reduction 997 - 16% x (30,000 - 23,928) =
        // 25.48: 1,621.69. 43500 = 3,419.69; 48400 = 4,000 - 3,419.69 = 580.31.
        {"NL, 30,000",
         [](Return &r) {
             // The low-income reduction is what separates 1,647.17 from the expected 1,621.69 on
             // 42800.
             r.setUp(NL, kBornAt40);
             Return::addSlip(*r.family.taxpayer(), SlipType::T4,
                             {{"box14", 30000}, {"box22", 4000}});
         },
         {{"42000", 1798}, {"42800", 1621.69}, {"43500", 3419.69}, {"48400", 580.31}}},
        // The basic amount 16,129 - 1,591 x 2,118 / 75,532 = 16,084.39 on both returns.
        // Federal: 37,109.79 less (16,084.39 + 1,471) x 14.5% = 2,545.53: 34,564.26. YT:
        // 3,672 + 5,163.75 + 6,881.388 + 2,118 x 12.8% = 15,988.24 less (16,084.39 + the
        // Canada employment amount 1,471) x 6.4% = 1,123.54: 14,864.70.
        {"YT, 180,000",
         [](Return &r) {
             // Income of 180,000 sits 2,118 into the bracket where the basic amount phases out,
             // hence 30000 = 16,084.39. 43500 = 34,564.26 + 14,864.70 = 49,428.96, refund 50,000 -
             // 49,428.96 = 571.04.
             r.setUp(YT, kBornAt40);
             Return::addSlip(*r.family.taxpayer(), SlipType::T4,
                             {{"box14", 180000}, {"box22", 50000}});
         },
         {{"30000", 16084.39},
          {"42000", 34564.26},
          {"42800", 14864.7},
          {"43500", 49428.96},
          {"48400", 571.04}}},
    };
    // A reference into the static vector; it stays valid for the whole run.
    return rows;
}

// An Ontario taxpayer with a mailing address and telephone in Ottawa and a T4 of 45,000 with
// the tax deducted given; null when the plug-in could not be linked.
TaxData_T1New *employedInOttawa(Return &r, double taxDeducted)
{
    // Null from setUp means the provincial plug-in could not be linked; the early return passes
    // that on and each caller wraps the call in QVERIFY.
    TaxData_T1New *t1 = r.setUp(ON, kBornAt40);
    if (!t1)
        return nullptr;
    // The street, city and mailing province feed the filing forms: the T183 expects this city and
    // the RC71 an address made of the street, city and the province's name.
    t1->street = QStringLiteral("12 Elm St");
    t1->city = QStringLiteral("Ottawa");
    t1->mailingProvince = ON;
    t1->postalCode = QStringLiteral("K1A0B1");
    t1->phone = QStringLiteral("6135550100");
    // The tax deducted is the only thing the callers vary: 0 for the filing forms, 10,000 for the
    // RC71, where 10,000 - 5,801.78 gives the refund 4,198.22.
    Return::addSlip(*r.family.taxpayer(), SlipType::T4, {{"box14", 45000}, {"box22", taxDeducted}});
    return t1;
}

} // namespace

// Qt Test runs each private slot as a test; a slot named X_data supplies rows, and X runs once per
// row, reading the row's columns with QFETCH.
class TestPasses2To6 : public QObject
{
    Q_OBJECT
private slots:
    void wholeReturns_data();
    void wholeReturns();
    void spouseReturnOfTheCouple();
    void cppMonths_data();
    void cppMonths();
    void modeIsNeverLowered();
    void blankBox26CountsBox14();
    void schedule11Base_data();
    void schedule11Base();
    void bankruptcyProration_data();
    void bankruptcyProration();
    void abatementInQuebecOnly_data();
    void abatementInQuebecOnly();
    void twoForeignTaxCredits_data();
    void twoForeignTaxCredits();
    void unusedCppFormRemoved_data();
    void unusedCppFormRemoved();
    void instalments();
    void instalmentThreshold_data();
    void instalmentThreshold();
    void rentalLossIndicators();
    void pass5HooksStartFromZero();
    void filingFormsTakeTheReturn();
    void discountedRefundTakesTheReturn();
    void deductionForms_data();
    void deductionForms();
    void storedLine22900KeyTakesNoPart();
    void overpayments_data();
    void overpayments();
    void workersBenefit_data();
    void workersBenefit();
    void caregiverForInfirmChildren_data();
    void caregiverForInfirmChildren();
    void oasRecovery_data();
    void oasRecovery();
    void creditsAndDeductions_data();
    void creditsAndDeductions();
    void provincialHooksInOrder();
    void splitIncome();
    void everyPluginLoadedKeepsTheProvincialTax();
    void typedEntriesStayTyped_data();
    void typedEntriesStayTyped();
    void filingFormsTakeTheNumbersAsTheFormsDo();
    void fhsaRoomByAge_data();
    void fhsaRoomByAge();
    void netIncomeBeforeLine21700AndTheClawback();
    void workingBeneficiaryOnTheRc381_data();
    void workingBeneficiaryOnTheRc381();
};

// addWholeReturnRows registers one row per table entry with an int column named "index", which
// wholeReturns fetches.
void TestPasses2To6::wholeReturns_data()
{
    addWholeReturnRows(wholeReturnRows());
}

void TestPasses2To6::wholeReturns()
{
    QFETCH(int, index);
    // The index is cast to size_t to subscript the vector registered by wholeReturns_data.
    const WholeReturn &row = wholeReturnRows()[size_t(index)];
    // A fresh Return per row, so no form or slip from an earlier row carries over.
    Return r;
    // wholeReturnDifference sets the row up, recalculates and compares each expected line; an
    // empty string means every line matched, otherwise the text names the differences and QVERIFY2
    // prints it.
    const QString difference = wholeReturnDifference(r, row);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Same couple as the Manitoba whole return, but read from the spouse's side; Schedule 5 is not
// created here.
void TestPasses2To6::spouseReturnOfTheCouple()
{
    Return r;
    QVERIFY(r.setUp(MB, kBornAt40, 0));
    r.addSpouse(MB, QDate(1984, 5, 5));
    Return::addSlip(*r.family.taxpayer(), SlipType::T4, {{"box14", 80000}});
    Return::addSlip(*r.family.spouse(), SlipType::T4, {{"box14", 10000}});
    // Recalculate(0, nullptr) is what every test uses to run all passes for the whole family, both
    // returns included.
    r.family.Recalculate(0, nullptr);
    TaxData_T1New *spouse = t1Of(*r.family.spouse());
    // 10,000 x 14.5% = 1,450 is below the credits (16,129 + 1,471) x 14.5% = 2,552.
    QCOMPARE(double(spouse->f23600), 10000.0);
    QCOMPARE(double(spouse->f35000), 2552.0);
    // Tax payable floors at zero: 1,450 of tax against 2,552 of credits leaves 42000 = 0, not a
    // negative amount.
    QCOMPARE(double(spouse->f42000), 0.0);
    // The taxpayer's spouseNetIncome is taken from the spouse's return after the recalculation.
    QCOMPARE(double(t1Of(*r.family.taxpayer())->spouseNetIncome), 10000.0);
}

// Rows give a birth date, an optional death date (an invalid QDate means none), the months to
// exclude and the expected CPP and QPP months. Born in March and turning 18 counts April to
// December, 9; turning 70 in March counts January to March, 3, for the CPP while the QPP keeps 12;
// dying in June counts 6.
void TestPasses2To6::cppMonths_data()
{
    QTest::addColumn<QDate>("born");
    QTest::addColumn<QDate>("died");
    QTest::addColumn<int>("excluded");
    QTest::addColumn<int>("cpp");
    QTest::addColumn<int>("qpp");
    QTest::newRow("18, born in March") << QDate(2007, 3, 10) << QDate() << 0 << 9 << 9;
    QTest::newRow("70, born in March") << QDate(1955, 3, 10) << QDate() << 0 << 3 << 12;
    QTest::newRow("71: QPP only") << QDate(1954, 3, 10) << QDate() << 0 << 0 << 12;
    QTest::newRow("73: neither") << QDate(1952, 3, 10) << QDate() << 0 << 0 << 0;
    QTest::newRow("died in June") << kBornAt40 << QDate(2025, 6, 20) << 0 << 6 << 6;
    QTest::newRow("4 excluded months") << kBornAt40 << QDate() << 4 << 8 << 8;
    // At 17 for the whole year no month counts for either plan.
    QTest::newRow("17") << QDate(2008, 1, 10) << QDate() << 0 << 0 << 0;
}

void TestPasses2To6::cppMonths()
{
    // No recalculation: the month counts come straight from the T1's birth and death dates through
    // the person's two accessors.
    QFETCH(QDate, born);
    QFETCH(QDate, died);
    QFETCH(int, excluded);
    QFETCH(int, cpp);
    QFETCH(int, qpp);
    Return r;
    TaxData_T1New *t1 = r.setUp(ON, born);
    QVERIFY(t1);
    // The death date is written only for the June row; the others keep whatever setUp left.
    if (died.isValid())
        t1->deathDate = died;
    // The excluded months are subtracted from the count, e.g. 12 - 4 = 8 in the fifth row.
    QCOMPARE(r.family.taxpayer()->GetCppContributoryMonths(excluded), cpp);
    QCOMPARE(r.family.taxpayer()->GetQppContributoryMonths(excluded), qpp);
}

// cppMode 2 goes with the RC381 and 1 with Schedule 8 (as the unusedCppFormRemoved rows show). A
// return with a QPP slip and self-employment must end in mode 2; the same self-employment alone
// gives mode 1.
void TestPasses2To6::modeIsNeverLowered()
{
    Return r;
    TaxData_T1New *t1 = r.setUp(ON, kBornAt40);
    QVERIFY(t1);
    IndividualTaxData &p = *r.family.taxpayer();
    // Box 17 is QPP deducted, even though the return is Ontario's.
    Return::addSlip(p, SlipType::T4, {{"box14", 30000}, {"box17", 1000}});
    auto *t2125 =
        dynamic_cast<TaxData_T2125_New *>(p.addForm(FormType::T2125, 0, true, 0, false)->data);
    t2125->grossIncome = 20000;
    r.family.Recalculate(0, nullptr);
    // Self-employment in Ontario would choose Schedule 8; the QPP slips keep the RC381.
    QCOMPARE(int(t1->cppMode), 2);
    QVERIFY(p.hasForm(FormType::RC381));
    QVERIFY(!p.hasForm(FormType::SCH8));

    Return self;
    // A second, separate return with the business alone, to show the mode it would get without the
    // QPP slip.
    TaxData_T1New *own = self.setUp(ON, kBornAt40);
    auto *business = dynamic_cast<TaxData_T2125_New *>(
        self.family.taxpayer()->addForm(FormType::T2125, 0, true, 0, false)->data);
    business->grossIncome = 20000;
    self.family.Recalculate(0, nullptr);
    QCOMPARE(int(own->cppMode), 1);
}

void TestPasses2To6::blankBox26CountsBox14()
{
    // Without box 26 the earnings are box 14: a payroll deduction is not refunded as an
    // overpayment.
    Return r;
    TaxData_T1New *t1 = r.setUp(ON, kBornAt40);
    // Box 16 of 2,469.25 is exactly the CPP required on 45,000, so the line check only holds if
    // box 14 stands in as the pensionable earnings.
    Return::addSlip(*r.family.taxpayer(), SlipType::T4, {{"box14", 45000}, {"box16", 2469.25}});
    r.family.Recalculate(0, nullptr);
    // The base part, 2,469.25 x 4.95 / 5.95 = 2,054.25.
    QCOMPARE(double(t1->f30800), 2054.25);
    QCOMPARE(double(t1->f44800), 0.0);
}

// previousBase is written to Schedule 11's incomeBase before pass 3 and decides how the base is
// computed: at 57,375 or less it becomes taxable income (70,000); above it, the tax divided by
// 14.5%, e.g. 11,600 / 0.145 = 80,000. With the T1206 its 500 is added (70,500, 80,500); a
// negative tax of -145 would give -1,000 and is held at 0.
void TestPasses2To6::schedule11Base_data()
{
    QTest::addColumn<double>("previousBase");
    QTest::addColumn<double>("tax");
    QTest::addColumn<bool>("t1206");
    QTest::addColumn<double>("base");
    QTest::newRow("57,375: taxable income") << 57375.0 << 11000.0 << false << 70000.0;
    QTest::newRow("57,375.01: the tax / 14.5%") << 57375.01 << 11600.0 << false << 80000.0;
    QTest::newRow("taxable income with T1206") << 100.0 << 11000.0 << true << 70500.0;
    QTest::newRow("tax with T1206") << 60000.0 << 11600.0 << true << 80500.0;
    QTest::newRow("negative: 0") << 60000.0 << -145.0 << false << 0.0;
}

void TestPasses2To6::schedule11Base()
{
    QFETCH(double, previousBase);
    QFETCH(double, tax);
    QFETCH(bool, t1206);
    QFETCH(double, base);
    Return r;
    TaxData_T1New *t1 = r.setUp(ON, kBornAt40);
    IndividualTaxData &p = *r.family.taxpayer();
    auto *sch11 = form<TaxData_Sch11>(p, FormType::SCH11);
    sch11->incomeBase = previousBase;
    // Taxable income and the tax are set by hand; only pass 3 runs afterwards, so nothing
    // recomputes them first.
    t1->f26000 = 70000;
    // The tax on taxable income alone is line 40400 less the tax on split income (40424);
    // the T1206 adds its total split income.
    t1->f40400 = tax + (t1206 ? 165.0 : 0.0);
    t1->f40424 = t1206 ? 165.0 : 0.0;
    if (t1206)
        form<TaxData_T1206New>(p, FormType::T1206)->f68360 = 500;
    // Runs pass 3 by itself for the person, then reads the base it wrote.
    p.CalculatePass(false, 0, 3, false);
    QCOMPARE(double(sch11->incomeBase), base);
}

// The transfer is prorated by the days of the year before the bankruptcy: 2,000 x 181 / 365 =
// 991.78; without a bankruptcy date the whole 2,000 passes.
void TestPasses2To6::bankruptcyProration_data()
{
    QTest::addColumn<QDate>("bankrupt");
    QTest::addColumn<double>("transfer");
    // 2,000 x 181 / 365
    QTest::newRow("bankrupt on 1 July") << QDate(2025, 7, 1) << 991.78;
    QTest::newRow("no bankruptcy: the whole year") << QDate() << 2000.0;
}

void TestPasses2To6::bankruptcyProration()
{
    QFETCH(QDate, bankrupt);
    QFETCH(double, transfer);
    Return r;
    TaxData_T1New *t1 = r.setUp(ON, kBornAt40, 0);
    if (bankrupt.isValid())
        t1->bankruptDate = bankrupt;
    auto *sch2 = form<TaxData_Sch2>(*r.family.taxpayer(), FormType::SCH2);
    sch2->pensionAmount = 2000;
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(sch2->f36000), 2000.0);
    QCOMPARE(double(t1->f32600), transfer);
}

void TestPasses2To6::abatementInQuebecOnly_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("abatement");
    // 16.5% x 4,171.51 = 688.299, rounded to 688.30.
    QTest::newRow("Quebec") << QC << 688.3; // 16.5% x 4,171.51
    QTest::newRow("Ontario") << ON << 0.0;
}

void TestPasses2To6::abatementInQuebecOnly()
{
    QFETCH(int, province);
    QFETCH(double, abatement);
    Return r;
    // Only the residence province differs between rows; the slip below names Quebec as province of
    // employment in both, so the abatement follows the province given to setUp.
    TaxData_T1New *t1 = r.setUp(province, kBornAt40);
    // As the Quebec whole return without PPIP: credits (16,129 + 1,471 + 2,511 + 655) x 14.5%
    // = 3,011.07; 42900 = 7,182.58 - 3,011.07 = 4,171.51 in either province.
    Return::addSlip(*r.family.taxpayer(), SlipType::T4,
                    {{"box14", 50000},
                     {"box17", 2976},
                     {"box18", 655},
                     {"box24", 50000},
                     {"box26", 50000},
                     {"provinceOfEmployment", QC}});
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(t1->f42900), 4171.51);
    QCOMPARE(double(t1->quebecAbatement), abatement);
    QCOMPARE(double(t1->f44000), abatement);
    // The abatement is a credit of its own: line 42000 is the basic federal tax.
    QCOMPARE(double(t1->f42000), double(t1->f42900));
}

// Columns are the employment income and the total foreign tax credit expected from two T2209
// forms.
void TestPasses2To6::twoForeignTaxCredits_data()
{
    QTest::addColumn<double>("employment");
    QTest::addColumn<double>("credit");
    // Each credit is the tax paid (15 and 30) within 42900 x its income / the base:
    // 6,305.50 x 1,000 / 60,000 = 105.09 and 210.18.
    QTest::newRow("credits below the tax") << 60000.0 << 45.0;
    // 42900 = 16,000 x 14.5% - 2,552 = 0: no credit at all.
    QTest::newRow("no basic federal tax") << 13000.0 << 0.0;
}

// Two T2209 forms with 1,000 and 2,000 of foreign income and 15 and 30 of tax; the credit is their
// sum when each limit exceeds its tax, and 0 when 42900 is 0.
void TestPasses2To6::twoForeignTaxCredits()
{
    QFETCH(double, employment);
    QFETCH(double, credit);
    Return r;
    TaxData_T1New *t1 = r.setUp(ON, kBornAt40);
    IndividualTaxData &p = *r.family.taxpayer();
    Return::addSlip(p, SlipType::T4, {{"box14", employment}});
    auto *first =
        static_cast<TaxData_T2209_2036 *>(p.addForm(FormType::T2209, 0, true, 0, false)->data);
    first->foreignIncome = 1000;
    first->foreignTax = 15;
    auto *second =
        static_cast<TaxData_T2209_2036 *>(p.addForm(FormType::T2209, 0, true, 0, false)->data);
    second->foreignIncome = 2000;
    second->foreignTax = 30;
    // The T691 is created so its foreign tax fields can be checked after the recalculation.
    auto *t691 = form<TaxData_T691New>(p, FormType::T691);
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(t1->foreignTaxCredit), credit);
    QCOMPARE(double(t1->f41700), qMax(0.0, t1->f42900 - credit));
    // The minimum tax holds the last form's amounts.
    QCOMPARE(double(t691->f67922), 2000.0);
    QCOMPARE(double(t691->f67924), 30.0);
    QCOMPARE(double(t1->foreignTaxTotal1), 45.0);
    QCOMPARE(double(t691->f67926), credit);
}

void TestPasses2To6::unusedCppFormRemoved_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("present");
    QTest::addColumn<int>("removed");
    QTest::newRow("mode 1 removes the RC381") << 1 << int(FormType::RC381) << 1;
    QTest::newRow("mode 2 removes Schedule 8") << 2 << int(FormType::SCH8) << 1;
    QTest::newRow("mode 0 keeps the RC381") << 0 << int(FormType::RC381) << 0;
    QTest::newRow("mode 1 keeps Schedule 8") << 1 << int(FormType::SCH8) << 0;
}

// A form is created by getForm and the mode is set directly, then pass 6 alone runs; its return
// value is the count of forms it removed, 1 when the form does not match the mode and 0 when it
// does.
void TestPasses2To6::unusedCppFormRemoved()
{
    QFETCH(int, mode);
    QFETCH(int, present);
    QFETCH(int, removed);
    Return r;
    TaxData_T1New *t1 = r.setUp(ON, kBornAt40);
    IndividualTaxData &p = *r.family.taxpayer();
    p.getForm(present, 0, true);
    t1->cppMode = mode;
    QCOMPARE(p.CalculatePass(false, 0, 6, false), removed);
    QCOMPARE(p.hasForm(present), removed == 0);
    // A second pass 6 finds nothing more to remove: either the form is already gone or it matches
    // the mode.
    QCOMPARE(p.CalculatePass(false, 0, 6, false), 0);
}

// Without the instalment calculator the four typed instalments of 5 are reset to 0; with it, the
// year's net tax owing is split into four equal parts.
void TestPasses2To6::instalments()
{
    Return r;
    QVERIFY(r.setUp(ON, kBornAt40));
    IndividualTaxData &p = *r.family.taxpayer();
    Return::addSlip(p, SlipType::T4, {{"box14", 45000}});
    TaxData_T1KSNew *summary = summaryOf(p);
    // The loop assigns through pointers to the four summary fields, so each field itself holds 5
    // before the recalculation.
    for (CFloatField *amount : {&summary->instalmentMarch, &summary->instalmentJune,
                                &summary->instalmentSeptember, &summary->instalmentDecember})
        *amount = 5;
    r.family.Recalculate(0, nullptr);
    for (double amount :
         {summary->instalmentMarch.value(), summary->instalmentJune.value(),
          summary->instalmentSeptember.value(), summary->instalmentDecember.value()})
        QCOMPARE(amount, 0.0);

    // With the calculator: 42000 = 45,000 x 14.5% - 2,552 = 3,973.00 and the plug-in's
    // Ontario tax 1,828.78 (counted once, though it is also in line 43500): 5,801.78 owing, in
    // four parts of 1,450.445, rounded to 1,450.45.
    auto *calculator = form<TaxData_InstalmentCalc>(p, FormType::INSTCALC);
    r.family.Recalculate(0, nullptr);
    // The plug-in's provincial tax goes to the first provincial amount; the second stays 0 on this
    // Ontario return.
    QCOMPARE(double(calculator->provincialAmount1), 1828.78);
    QCOMPARE(double(calculator->provincialAmount2), 0.0);
    QCOMPARE(double(calculator->netTaxOwing), 5801.78);
    QCOMPARE(double(summary->instalmentMarch), 1450.45);
    QCOMPARE(double(summary->instalmentDecember), 1450.45);
}

// Instalments are due only above the net tax owing of 3,000 (1,800 in Quebec).
void TestPasses2To6::instalmentThreshold_data()
{
    // The row's province and employment income fix the owing; quarter is the expected instalment,
    // 0 when the owing is at or under the threshold.
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("employment");
    QTest::addColumn<double>("owing");
    QTest::addColumn<double>("quarter");
    // 42000 = 30,000 x 14.5% - 2,552 = 1,798.00, and the plug-in's Ontario tax 300.00: 2,098.00
    // is below 3,000.
    QTest::newRow("Ontario, below 3,000") << ON << 30000.0 << 2098.0 << 0.0;
    // Quebec: 42000 = 40,000 x 14.5% - 2,552 = 3,248.00, less the abatement 535.92 (16.5%):
    // 2,712.08 is above 1,800; four parts of 678.02.
    QTest::newRow("Quebec, above 1,800") << QC << 40000.0 << 2712.08 << 678.02;
    // Quebec, 25,000: 42000 = 1,073.00 less 177.05: below 1,800.
    QTest::newRow("Quebec, below 1,800") << QC << 25000.0 << 895.95 << 0.0;
}

// The September instalment on the summary must equal the calculator's quarterly amount, 0
// included.
void TestPasses2To6::instalmentThreshold()
{
    QFETCH(int, province);
    // Quebec 40,000: 2,712.08 / 4 = 678.02. Quebec 25,000: 1,073 x 16.5% = 177.045, rounded to
    // 177.05, leaves 895.95, under 1,800. No Quebec tax is added here, unlike Ontario's 300.
    QFETCH(double, employment);
    QFETCH(double, owing);
    QFETCH(double, quarter);
    Return r;
    QVERIFY(r.setUp(province, kBornAt40));
    IndividualTaxData &p = *r.family.taxpayer();
    Return::addSlip(p, SlipType::T4, {{"box14", employment}});
    auto *calculator = form<TaxData_InstalmentCalc>(p, FormType::INSTCALC);
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(calculator->netTaxOwing), owing);
    QCOMPARE(double(calculator->quarterly), quarter);
    QCOMPARE(double(summaryOf(p)->instalmentSeptember), quarter);
}

void TestPasses2To6::rentalLossIndicators()
{
    Return r;
    TaxData_T1New *t1 = r.setUp(ON, kBornAt40);
    IndividualTaxData &p = *r.family.taxpayer();
    auto *t776 = form<TaxData_T776New>(p, FormType::T776);
    t776->grossRents = 1000;
    t776->expenses = 3000;
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(t1->f12600), -2000.0);
    QCOMPARE(double(t1->minimumTaxIndicator), 1.0);

    // The T691 is added after the first recalculation, so the second recalculation is what fills
    // its indicator.
    auto *t691 = form<TaxData_T691New>(p, FormType::T691);
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(t691->indicator1), 1.0);
}

void TestPasses2To6::pass5HooksStartFromZero()
{
    Return r;
    TaxData_T1New *t1 = r.setUp(ON, kBornAt40);
    t1->f47900 = 120;
    t1->f47555 = 80;
    t1->f42800 = 900;
    // An empty T2209 list, so the hooks see no foreign tax forms.
    T2209FormList none;
    r.family.taxpayer()->m_provsTaxMgr.calculatePass5Begin(
        t1, nullptr, nullptr, nullptr, nullptr, nullptr, none, nullptr, nullptr, nullptr);
    QCOMPARE(double(t1->f47900), 0.0);
    QCOMPARE(double(t1->f47555), 80.0);
    r.family.taxpayer()->m_provsTaxMgr.calculatePass5(t1, 0, nullptr, none);
    QCOMPARE(double(t1->f47555), 0.0);
    QCOMPARE(double(t1->f42800), 900.0);
}

// The filing forms read the return's totals and identification after the recalculation; the
// person's name comes from the fixture.
void TestPasses2To6::filingFormsTakeTheReturn()
{
    Return r;
    QVERIFY(employedInOttawa(r, 0));
    IndividualTaxData &p = *r.family.taxpayer();
    auto *t183 = form<TaxData_T183New>(p, FormType::T183);
    // The T1DD is only created, with no field set; the T183's direct deposit switch is then
    // expected on.
    form<CTaxData_T1DD>(p, FormType::T1DD);
    auto *t1adj = form<CTaxData_T1ADJ>(p, FormType::T1ADJ);
    auto *t1153 = form<CTaxData_T1153>(p, FormType::T1153);
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(t183->totalIncome), 45000.0);
    QCOMPARE(double(t183->taxableIncome), 45000.0);
    // Part B declares the federal non-refundable tax credits: (16,129 + 1,471) x 14.5%.
    QCOMPARE(double(t183->amount), 2552.0);
    // Federal 6,525 - 2,552 = 3,973.00; Ontario 2,272.50 - 643.72 = 1,628.78, less LIFT 875 -
    // 5% x 12,500 = 250.00, plus the health premium 450: 1,828.78.
    QCOMPARE(double(t183->balanceDue), 5801.78);
    QCOMPARE(double(t183->refund), 0.0);
    QVERIFY(t183->directDeposit);
    QCOMPARE(t183->city.value(), CString("Ottawa"));
    // The T1ADJ takes the name as surname, comma, given name, while the T1153 and RC71 put the
    // given name first.
    QCOMPARE(t1adj->name.value(), CString("Gagnon, Louise"));
    QCOMPARE(t1adj->yearText.value(), CString("2025"));
    // The province code is written out as its name.
    QCOMPARE(t1153->provinceText.value(), CString("Ontario"));
    QCOMPARE(t1153->fullName.value(), CString("Louise Gagnon"));
}

// The discounter's form (RC71) takes the person's identification and the refund: tax
// deducted 10,000 against the 5,801.78 payable on 45,000 of employment in Ontario.
void TestPasses2To6::discountedRefundTakesTheReturn()
{
    Return r;
    TaxData_T1New *t1 = employedInOttawa(r, 10000);
    QVERIFY(t1);
    IndividualTaxData &p = *r.family.taxpayer();
    auto *rc71 = form<CTaxData_RC71>(p, FormType::RC71);
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(t1->f48400), 4198.22);
    QCOMPARE(double(rc71->refund), 4198.22);
    QCOMPARE(rc71->fullName.value(), CString("Louise Gagnon"));
    // The address is the street, the city and the province's name joined by a comma and a space.
    QCOMPARE(rc71->address.value(), CString("12 Elm St, Ottawa, Ontario"));
    QCOMPARE(rc71->phone.value(), CString("6135550100"));
    // The S.I.N. is compared with the T1's own value rather than a fixed string.
    QCOMPARE(rc71->sin.value(), t1->sin.value());
}

// Each row names a deduction form, the amount entered on it and the net income expected from
// 45,000 of employment. Moving expenses of 60,000 are held to the 45,000 earned at the new
// location, leaving net income 0 rather than negative.
void TestPasses2To6::deductionForms_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("entered");
    QTest::addColumn<double>("netIncome");
    QTest::newRow("moving expenses") << int(FormType::T1M) << 3000.0 << 42000.0;
    QTest::newRow("moving expenses above the income") << int(FormType::T1M) << 60000.0 << 0.0;
    QTest::newRow("employment expenses") << int(FormType::T777) << 1200.0 << 43800.0;
    QTest::newRow("clergy residence") << int(FormType::T1223) << 9000.0 << 36000.0;
    QTest::newRow("disability supports") << int(FormType::T929) << 2500.0 << 42500.0;
}

void TestPasses2To6::deductionForms()
{
    QFETCH(int, type);
    QFETCH(double, entered);
    QFETCH(double, netIncome);
    Return r;
    TaxData_T1New *t1 = r.setUp(ON, kBornAt40);
    IndividualTaxData &p = *r.family.taxpayer();
    // The clergy residence comes from T4 box 30 (included in box 14).
    const double box30 = type == FormType::T1223 ? entered : 0.0;
    Return::addSlip(p, SlipType::T4, {{"box14", 45000}, {"box30", box30}});
    CTaxData_Form *deductionForm = p.addForm(type, 0, true, 0, false)->data;
    // The casts pick the form's field by its type; the T1223 matches none of them and takes its
    // amount from the slip alone.
    if (auto *t1m = dynamic_cast<TaxData_T1MNew *>(deductionForm)) {
        t1m->amount1 = entered;
        t1m->incomeAtNewLocation = 45000;
    } else if (auto *t777 = dynamic_cast<TaxData_T777New *>(deductionForm)) {
        t777->expenses = entered;
    } else if (auto *t929 = dynamic_cast<TaxData_T929New *>(deductionForm)) {
        t929->expenses = entered;
    }
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(t1->f23600), netIncome);
}

// Line 22900 is the T777's deduction alone: a value a stored return holds under the line's
// own key (which still loads) is counted nowhere. Employment 45,000 less the T777's 1,200:
// net income 43,800 (line 23400 = 15000 - 22900); the minimum tax adds back half of the
// deductions allowed only in part, of 1,200; the summary and the electronic return show
// 1,200 on line 22900.
void TestPasses2To6::storedLine22900KeyTakesNoPart()
{
    Return r;
    TaxData_T1New *t1 = r.setUp(ON, kBornAt40);
    IndividualTaxData &p = *r.family.taxpayer();
    Return::addSlip(p, SlipType::T4, {{"box14", 45000}});
    auto *t777 = static_cast<TaxData_T777New *>(p.addForm(FormType::T777, 0, true, 0, false)->data);
    t777->expenses = 1200;
    auto *t691 = form<TaxData_T691New>(p, FormType::T691);
    // As loaded from a return file that carries the key.
    t1->f22900 = 500;
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(t1->employmentExpenses), 1200.0);
    QCOMPARE(double(t1->f23600), 43800.0);
    QCOMPARE(double(t691->partlyAllowedDeductions), 1200.0);
    QCOMPARE(sentLineAmount(*t1, 22900), 1200.0);
    // findField returns the summary's field for the key "22900"; the cast fails, and QVERIFY
    // stops, when that field is not a float.
    const auto *summaryLine = dynamic_cast<const CFloatField *>(summaryOf(p)->findField("22900"));
    QVERIFY(summaryLine);
    QCOMPARE(summaryLine->value(), 1200.0);
}

// Columns are the CPP and EI deducted and the expected base CPP credit, CPP overpayment, EI credit
// and EI overpayment on 45,000 of pensionable and insurable earnings.
void TestPasses2To6::overpayments_data()
{
    QTest::addColumn<double>("box16");
    QTest::addColumn<double>("box18");
    QTest::addColumn<double>("line30800");
    QTest::addColumn<double>("line44800");
    QTest::addColumn<double>("line31200");
    QTest::addColumn<double>("line45000");
    // Required on 45,000: CPP 2,469.25 (base 2,054.25), EI 738.00.
    QTest::newRow("as required") << 2469.25 << 738.0 << 2054.25 << 0.0 << 738.0 << 0.0;
    // 2,969.25 - 2,469.25 = 500 of CPP and 900 - 738 = 162 of EI come back as overpayments; the
    // credits keep the required amounts.
    QTest::newRow("two employers, too much")
        << 2969.25 << 900.0 << 2054.25 << 500.0 << 738.0 << 162.0;
    // Less deducted than required: the credits follow the amounts deducted and no overpayment
    // arises.
    QTest::newRow("too little") << 2000.0 << 700.0 << 1663.87 << 0.0 << 700.0 << 0.0;
}

void TestPasses2To6::overpayments()
{
    QFETCH(double, box16);
    QFETCH(double, box18);
    QFETCH(double, line30800);
    QFETCH(double, line44800);
    QFETCH(double, line31200);
    QFETCH(double, line45000);
    Return r;
    TaxData_T1New *t1 = r.setUp(ON, kBornAt40);
    Return::addSlip(
        *r.family.taxpayer(), SlipType::T4,
        {{"box14", 45000}, {"box16", box16}, {"box18", box18}, {"box24", 45000}, {"box26", 45000}});
    r.family.Recalculate(0, nullptr);
    // 2,000 x 4.95 / 5.95 = 1,663.87
    QCOMPARE(double(t1->f30800), line30800);
    QCOMPARE(double(t1->f44800), line44800);
    QCOMPARE(double(t1->f31200), line31200);
    QCOMPARE(double(t1->f45000), line45000);
}

void TestPasses2To6::workersBenefit_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("employment");
    QTest::addColumn<double>("benefit");
    // 27% x (10,000 - 3,000) = 1,890, at most 1,633; net income below 26,855.
    QTest::newRow("the maximum") << ON << 10000.0 << 1633.0;
    // 27% x 2,000 = 540.
    QTest::newRow("phasing in") << ON << 5000.0 << 540.0;
    // 1,633 - 15% x (30,000 - 26,855) = 1,161.25.
    QTest::newRow("phasing out") << ON << 30000.0 << 1161.25;
    // Quebec's own factors for a single person (docs/TaxFigures2025.md): 37.3% x (10,000 -
    // 2,400) = 2,834.80, below the maximum 3,812.06; net income below 14,170.05.
    QTest::newRow("Quebec: phasing in") << QC << 10000.0 << 2834.8;
    // 37.3% x 31,600 is past the maximum 3,812.06; 20% x (34,000 - 14,170.05) = 3,965.99
    // takes it all.
    QTest::newRow("Quebec: past the end of the phase-out") << QC << 34000.0 << 0.0;
}

// Schedule 6 is only created with no field set; the benefit comes from the T4 income alone.
void TestPasses2To6::workersBenefit()
{
    QFETCH(int, province);
    QFETCH(double, employment);
    QFETCH(double, benefit);
    Return r;
    TaxData_T1New *t1 = r.setUp(province, kBornAt40);
    IndividualTaxData &p = *r.family.taxpayer();
    Return::addSlip(p, SlipType::T4, {{"box14", employment}});
    form<TaxData_Sch6>(p, FormType::SCH6);
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(t1->f45300), benefit);
}

void TestPasses2To6::caregiverForInfirmChildren_data()
{
    QTest::addColumn<int>("infirm");
    QTest::addColumn<double>("amount");
    QTest::newRow("one infirm child: 2,687") << 1 << 2687.0;
    QTest::newRow("a child who is not infirm") << 0 << 0.0;
}

void TestPasses2To6::caregiverForInfirmChildren()
{
    QFETCH(int, infirm);
    QFETCH(double, amount);
    Return r;
    TaxData_T1New *t1 = r.setUp(ON, kBornAt40);
    DependantInfoStruct &dependants = r.family.dependants();
    // Allocates one dependant record before record(0) is written.
    dependants.AllocData(1);
    dependants.record(0).birthDate = QDate(2015, 4, 1);
    // The relationship code is fixed at 1 in both rows; only the infirm flag varies.
    dependants.record(0).relationship = 1;
    dependants.record(0).infirm = infirm;
    Return::addSlip(*r.family.taxpayer(), SlipType::T4, {{"box14", 45000}});
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(t1->f30500), amount);
    // The credit amounts hold it: (16,129 + 1,471 + amount) x 14.5%.
    QCOMPARE(double(t1->f35000), qRound64((17600 + amount) * 14.5) / 100.0);
}

// The pension is chosen so that net income before the recovery is pension + 8,500 of OAS, e.g.
// 111,500 + 8,500 = 120,000.
void TestPasses2To6::oasRecovery_data()
{
    QTest::addColumn<double>("pension");
    QTest::addColumn<double>("recovery");
    // 15% x (120,000 - 93,454) = 3,981.90
    QTest::newRow("above the threshold") << 111500.0 << 3981.9;
    // 15% x (160,000 - 93,454) = 9,981.90, at most the 8,500 received
    QTest::newRow("all of it") << 151500.0 << 8500.0;
    // 80,000 + 8,500 = 88,500 is below 93,454: no recovery.
    QTest::newRow("below the threshold") << 80000.0 << 0.0;
}

void TestPasses2To6::oasRecovery()
{
    QFETCH(double, pension);
    QFETCH(double, recovery);
    Return r;
    // Born so as to be 70 at the end of the year, receiving OAS.
    TaxData_T1New *t1 = r.setUp(ON, QDate(1955, 3, 1));
    IndividualTaxData &p = *r.family.taxpayer();
    Return::addSlip(p, SlipType::T4A, {{"box16", pension}});
    Return::addSlip(p, SlipType::T4AOAS, {{"box18", 8500}});
    r.family.Recalculate(0, nullptr);
    // The recovery appears both as a deduction (23500) and as tax (42200), and net income drops by
    // it.
    QCOMPARE(double(t1->f23500), recovery);
    QCOMPARE(double(t1->f42200), recovery);
    QCOMPARE(double(t1->f23600), pension + 8500 - recovery);
    // Total payable is federal plus provincial tax plus the recovery.
    QCOMPARE(double(t1->f43500), t1->f42000 + t1->f42800 + recovery);
}

// Each row names the input, its value, the line read back and the expected amount; all are
// computed on 50,000 of employment in Ontario.
void TestPasses2To6::creditsAndDeductions_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("expected");
    // All on employment of 50,000 in Ontario, without payroll deductions.
    // The lesser of the contributions (8,000) and the limit (20,000 in the fixture).
    QTest::newRow("RRSP contributions") << "rrsp" << 8000.0 << "20800" << 8000.0;
    QTest::newRow("RRSP above the limit") << "rrsp" << 25000.0 << "20800" << 20000.0;
    // 200 x 14.5% + 800 x 29%
    QTest::newRow("donations of 1,000") << "donations" << 1000.0 << "34900" << 261.0;
    // Capped at 75% of net income: 37,500; 29 + 37,300 x 29% = 10,846.
    QTest::newRow("donations above the limit") << "donations" << 60000.0 << "34900" << 10846.0;
    // Above the lesser of 3% of 50,000 (1,500) and 2,834.
    QTest::newRow("medical expenses") << "medical" << 3000.0 << "33200" << 1500.0;
    QTest::newRow("medical expenses below the threshold") << "medical" << 1000.0 << "33200" << 0.0;
    // The credits: (16,129 + 1,471 + 1,500) x 14.5% = 2,769.50.
    QTest::newRow("medical expenses in the credits") << "medical" << 3000.0 << "35000" << 2769.5;
    QTest::newRow("disability") << "disability" << 1.0 << "31600" << 10138.0;
}

void TestPasses2To6::creditsAndDeductions()
{
    QFETCH(QString, what);
    QFETCH(double, value);
    QFETCH(QString, line);
    QFETCH(double, expected);
    Return r;
    TaxData_T1New *t1 = r.setUp(ON, kBornAt40);
    IndividualTaxData &p = *r.family.taxpayer();
    Return::addSlip(p, SlipType::T4, {{"box14", 50000}});
    // The "what" column chooses which single input the row changes; the others stay empty.
    if (what == "rrsp") {
        rrspDeduction(p, value);
    } else if (what == "donations") {
        form<TaxData_Sch9>(p, FormType::SCH9)->donations = value;
    } else if (what == "medical") {
        t1->medSelfAmount = value;
    } else if (what == "disability") {
        t1->disabilityFlag = int(value);
    }
    r.family.Recalculate(0, nullptr);
    // The QByteArray from toLatin1 lives to the end of the full expression, so the pointer passed
    // to amountOf stays valid for the call.
    QCOMPARE(amountOf(*t1, line.toLatin1().constData()), expected);
}

// A couple whose plug-in calls are recorded; the taxpayer has a T2209, a T225 rebate of 150 and a
// T224 with 300 and 200. Only the taxpayer's province's calls to the six pass 4 and 5 hooks are
// kept and must come in the listed order.
void TestPasses2To6::provincialHooksInOrder()
{
    RecordedCouple couple;
    QVERIFY(couple.setUp());
    IndividualTaxData &taxpayer = *couple.family.taxpayer();
    taxpayer.addForm(FormType::T2209, 0, true, 0, false);
    form<TaxData_T225>(taxpayer, FormType::T225)->rebateClaimed = 150;
    auto *t224 = form<TaxData_T224>(taxpayer, FormType::T224);
    t224->generalRebate = 300;
    t224->miningRebate = 200;
    // Clears what setUp recorded, so only the calls of this recalculation are compared.
    couple.recorder.calls.clear();

    couple.family.Recalculate(0, nullptr);

    const QStringList hooks = {"calculatePass4Begin",  "calculatePass4",
                               "calculatePass5Begin",  "beforeFormCalculation",
                               "afterFormCalculation", "calculatePass5"};
    QStringList calls;
    // Keeps a call whose first word is the taxpayer's province and whose second is one of the
    // hooks, then stores it from the second word on. "province beforeFormCalculation 174 rebate 0"
    // becomes "beforeFormCalculation 174 rebate 0", so the form code and rebate are compared too.
    for (const QString &call : couple.recorder.calls) {
        if (call.startsWith(QString::number(kTaxpayerProvince) + ' ') &&
            hooks.contains(call.section(' ', 1, 1)))
            calls.append(call.section(' ', 1));
    }
    // Pass 4 asks before and after the federal tax, pass 5 around the T225 and the T224 (each
    // computed between its two hooks: 150, and 300 + 200) and then with the T2209 list; in
    // both rounds, the second starting from the first round's rebates.
    const QStringList first = {"calculatePass4Begin",
                               "calculatePass4",
                               "calculatePass5Begin",
                               "beforeFormCalculation 174 rebate 0",
                               "afterFormCalculation 174 rebate 150",
                               "beforeFormCalculation 173 rebate 0",
                               "afterFormCalculation 173 rebate 500",
                               "calculatePass5 0 1"};
    const QStringList second = {"calculatePass4Begin",
                                "calculatePass4",
                                "calculatePass5Begin",
                                "beforeFormCalculation 174 rebate 150",
                                "afterFormCalculation 174 rebate 150",
                                "beforeFormCalculation 173 rebate 500",
                                "afterFormCalculation 173 rebate 500",
                                "calculatePass5 0 1"};
    // The recalculation runs passes 4 and 5 twice; the second round's "before" entries show the
    // rebates 150 and 500 the first round left.
    QCOMPARE(calls, first + second);
}

// Computes Ontario's tax on 60,000 twice, first with Ontario's plug-in alone, then with every
// province's plug-in loaded, and requires the same 42800.
void TestPasses2To6::everyPluginLoadedKeepsTheProvincialTax()
{
    // ON on 60,000: 2,670.743 + 7,114 x 9.15% = 3,321.67 less 643.72 = 2,677.95, plus the
    // health premium 600: 3,277.95. With every plug-in loaded beside Ontario's (as a person's
    // manager holds when forms of other provinces were made), only Ontario's computes.
    double lines[2] = {0, 0};
    for (bool every : {false, true}) {
        Return r;
        TaxData_T1New *t1 = r.setUp(ON, kBornAt40);
        QVERIFY(t1);
        IndividualTaxData &p = *r.family.taxpayer();
        if (every) {
            for (int province = 1; province < Global_Provs_Num; ++province) {
                if (province != ON)
                    QVERIFY(r.folder.linkRealPlugin(province));
                // getProvinceManager with false must find a manager for each province, Ontario's
                // included.
                QVERIFY(p.m_provsTaxMgr.getProvinceManager(province, false));
            }
            QList<int> loaded;
            p.m_provsTaxMgr.listLoadedProvinces(loaded);
            // The loaded list must be exactly the provinces 1 to 13.
            QCOMPARE(loaded, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
        }
        Return::addSlip(p, SlipType::T4, {{"box14", 60000}});
        r.family.Recalculate(0, nullptr);
        lines[every] = t1->f42800;
    }
    QCOMPARE(lines[0], 3277.95);
    QCOMPARE(lines[1], lines[0]);
}

// Without a T1206 the adjusted net income equals net income and the T1206 flag is off; with 10,000
// of split income the tax on it sits inside 40400 and is not added again to 42000.
void TestPasses2To6::splitIncome()
{
    Return r;
    TaxData_T1New *t1 = r.setUp(ON, kBornAt40);
    IndividualTaxData &p = *r.family.taxpayer();
    Return::addSlip(p, SlipType::T4, {{"box14", 50000}});
    r.family.Recalculate(0, nullptr);
    // 50,000 of employment and nothing else: adjusted net income is the same 50,000.
    QCOMPARE(double(t1->adjustedNetIncome), 50000.0);
    QVERIFY(!t1->t1206Flag);

    // 10,000 of split income: out of regular income (23200), 33% on the T1206, on line 40424
    // inside 40400 and so inside 41700: 42000 is 41700, not 3,300 more. The tax on 50,000 is
    // 7,250.00, the credits 2,552.00: 40400 = 10,550.00, 42900 = 41700 = 42000 = 7,998.00.
    Return::addSlip(p, SlipType::T5, {{"box13", 10000}});
    // The split income is the T5's box 13 amount, declared again on the T1206.
    form<TaxData_T1206New>(p, FormType::T1206)->splitIncome = 10000;
    r.family.Recalculate(0, nullptr);
    QCOMPARE(double(t1->f23200), 10000.0);
    QCOMPARE(double(t1->f23600), 50000.0);
    QCOMPARE(double(t1->adjustedNetIncome), 60000.0);
    // 33% x 10,000 = 3,300.
    QCOMPARE(double(t1->f40424), 3300.0);
    QCOMPARE(double(t1->f40400), 10550.0);
    QCOMPARE(double(t1->splitIncomeTax), 3300.0);
    QVERIFY(t1->t1206Flag);
    QCOMPARE(double(t1->f41700), 7998.0);
    QCOMPARE(double(t1->f42000), 7998.0);
}

// A row the calculation writes only under the form's own switch: with the switch at 0 the
// recalculation writes it over what was typed; with the switch set it keeps what the person
// typed. The return: 45,000 of employment in Ottawa and 30,000 of business income.
void TestPasses2To6::typedEntriesStayTyped_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("switchName");
    QTest::addColumn<int>("switchValue");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<bool>("kept");
    QTest::newRow("T2204, income of the return")
        << int(FormType::T2204) << QByteArray("ownFlag") << 0 << QByteArray("selfEmploymentIncome")
        << false;
    QTest::newRow("T2204, income typed") << int(FormType::T2204) << QByteArray("ownFlag") << 1
                                         << QByteArray("selfEmploymentIncome") << true;
    QTest::newRow("T185, the balance owing")
        << int(FormType::T185) << QByteArray("ownSwitch") << 0 << QByteArray("amount") << false;
    QTest::newRow("T185, debit typed")
        << int(FormType::T185) << QByteArray("ownSwitch") << 1 << QByteArray("amount") << true;
    QTest::newRow("T1A, deductions of the return")
        << int(FormType::T1A) << QByteArray("ownSwitch") << 0 << QByteArray("deductions") << false;
    QTest::newRow("T1A, deductions typed")
        << int(FormType::T1A) << QByteArray("ownSwitch") << 1 << QByteArray("deductions") << true;
    QTest::newRow("Schedule 13, the T4 slips' earnings")
        << int(FormType::SCH13) << QByteArray("ownFlag") << 0 << QByteArray("insurableEarnings")
        << false;
    QTest::newRow("Schedule 13, earnings typed") << int(FormType::SCH13) << QByteArray("ownFlag")
                                                 << 1 << QByteArray("insurableEarnings") << true;
    QTest::newRow("Schedule 8, the months")
        << int(FormType::SCH8) << QByteArray() << 0 << QByteArray("months") << false;
    QTest::newRow("Schedule 8, line 50372")
        << int(FormType::SCH8) << QByteArray() << 0 << QByteArray("50372") << true;
}

void TestPasses2To6::typedEntriesStayTyped()
{
    QFETCH(int, code);
    QFETCH(QByteArray, switchName);
    QFETCH(int, switchValue);
    QFETCH(QByteArray, field);
    QFETCH(bool, kept);
    Return r;
    QVERIFY(employedInOttawa(r, 0));
    IndividualTaxData &p = *r.family.taxpayer();
    // Adds 30,000 of business income so the forms under test have a self-employment figure to
    // compute.
    TaxDataEntryStru *entry = p.addForm(FormType::T2125, 0, true, 0, false);
    static_cast<TaxData_T2125_New *>(entry->data)->grossIncome = 30000;
    CTaxData_Form *typedOn = p.getForm(code, 0, true);
    QVERIFY(typedOn);
    // No switch to set for the Schedule 8 rows; otherwise the switch is assumed to be an integer
    // field.
    if (!switchName.isEmpty())
        *dynamic_cast<CIntField *>(typedOn->findField(switchName)) = switchValue;
    CField *typed = typedOn->findField(field);
    QVERIFY(typed);
    // A value no calculation of this return gives.
    const double sentinel = 7;
    if (auto *amount = dynamic_cast<CFloatField *>(typed))
        *amount = sentinel;
    else
        *dynamic_cast<CIntField *>(typed) = int(sentinel);
    // Before anything runs, the form must already report the field as calculated exactly when it
    // will not be kept.
    QCOMPARE(typedOn->isCalculatedField(*typed), !kept);
    r.family.Recalculate(0, nullptr);
    const auto *amount = dynamic_cast<const CFloatField *>(typed);
    // Reads the field back in whichever type it has, as a double for the comparison.
    const double after =
        amount ? amount->value() : double(int(*dynamic_cast<const CIntField *>(typed)));
    QCOMPARE(after == sentinel, kept);
}

// The direct deposit form takes the banking numbers as the form prints them (branch in five
// digits, institution in three, digits only), and the adjustment request its S.I.N. in digits
// and the EFILE number without spaces.
void TestPasses2To6::filingFormsTakeTheNumbersAsTheFormsDo()
{
    Return r;
    TaxData_T1New *t1 = employedInOttawa(r, 0);
    QVERIFY(t1);
    // The S.I.N. is given with spaces; both the T1DD and the T1ADJ are expected to hold its digits
    // alone.
    t1->sin = QStringLiteral("046 454 286");
    IndividualTaxData &p = *r.family.taxpayer();
    auto *t1dd = form<CTaxData_T1DD>(p, FormType::T1DD);
    t1dd->branch = QStringLiteral("123");
    t1dd->institution = QStringLiteral("4");
    // Branch "123" is padded to five digits, institution "4" to three, and the account keeps only
    // its digits: "12345678".
    t1dd->account = QStringLiteral("12-345 678");
    auto *t1adj = form<CTaxData_T1ADJ>(p, FormType::T1ADJ);
    // The EFILE number loses its spaces and is upper-cased.
    t1adj->efileNumber = QStringLiteral(" a12 34 ");
    r.family.Recalculate(0, nullptr);
    QCOMPARE(t1dd->branch.value(), CString("00123"));
    QCOMPARE(t1dd->institution.value(), CString("004"));
    QCOMPARE(t1dd->account.value(), CString("12345678"));
    QCOMPARE(t1dd->sin.value(), CString("046454286"));
    QCOMPARE(t1dd->city.value(), CString("Ottawa"));
    QCOMPARE(t1adj->sin.value(), CString("046454286"));
    QCOMPARE(t1adj->efileNumber.value(), CString("A1234"));
    QCOMPARE(t1adj->name.value(), CString("Gagnon, Louise"));
}

// Schedule 15 takes the person's age: only a person of 18 to 71 at the end of the year has the
// year's participation room (8,000), so 5,000 contributed is deducted (line 20805) only then.
void TestPasses2To6::fhsaRoomByAge_data()
{
    QTest::addColumn<QDate>("born");
    QTest::addColumn<int>("age");
    QTest::addColumn<double>("room");
    QTest::addColumn<double>("deduction");
    QTest::newRow("17") << QDate(2008, 3, 1) << 17 << 0.0 << 0.0;
    QTest::newRow("18") << QDate(2007, 3, 1) << 18 << 8000.0 << 5000.0;
    QTest::newRow("40") << kBornAt40 << 40 << 8000.0 << 5000.0;
    QTest::newRow("71") << QDate(1954, 3, 1) << 71 << 8000.0 << 5000.0;
    QTest::newRow("72") << QDate(1953, 3, 1) << 72 << 0.0 << 0.0;
}

void TestPasses2To6::fhsaRoomByAge()
{
    QFETCH(QDate, born);
    QFETCH(int, age);
    QFETCH(double, room);
    QFETCH(double, deduction);
    Return r;
    TaxData_T1New *t1 = r.setUp(ON, born);
    QVERIFY(t1);
    // Employment of 40,000, so the FHSA deduction has income to come off.
    Return::addSlip(r.person(), SlipType::T4, {{"box14", 40000}});
    auto *sch15 = form<TaxData_Sch15>(r.person(), FormType::SCH15);
    sch15->fhsaContributions = 5000;
    r.family.Recalculate(0, nullptr);
    // Schedule 15's age is filled by the recalculation from the birth date.
    QCOMPARE(int(sch15->age), age);
    QCOMPARE(double(sch15->participationRoom), room);
    QCOMPARE(double(t1->f20805), deduction);
}

// Line 23400 as it stands before line 21700 (total income less lines 20700 to 21500) and before
// the clawback of line 23500 (total income less every deduction).
void TestPasses2To6::netIncomeBeforeLine21700AndTheClawback()
{
    // A lone T1 with no return or recalculation; the two methods are called on the form's own
    // lines.
    TaxData_T1New t1;
    t1.f15000 = 60000;
    t1.f20800 = 5000;
    t1.f21400 = 2000;
    t1.f22200 = 1000;
    t1.employmentExpenses = 500;
    t1.CalculateNetIncomeBeforeF21700();
    QCOMPARE(double(t1.f23400), 53000.0);
    t1.CalculateNetIncomeBeforeCCT();
    // 53,000 - 1,000 - 500 = 51,500 once every deduction counts.
    QCOMPARE(double(t1.f23400), 51500.0);
}

// A working beneficiary of 66 in Quebec (born March 1959) with a CPP retirement pension (T4A(P)
// box 14) and 30,000 of business income, on the RC381: the months of the year up to the
// election's start do not count. An election starting in May (line 50372) leaves January to
// April: 4 months; Form CPT30 given in May counts the months up to and including May: 5; an
// election of an earlier year still in force leaves none; no election: 12. The T1 takes the
// RC381's months (mode 2).
void TestPasses2To6::workingBeneficiaryOnTheRc381_data()
{
    // The election column names the RC381 field to set (empty for none), value is what it gets,
    // and months the CPP months expected on both the RC381 and the T1.
    QTest::addColumn<QByteArray>("election");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("months");
    QTest::newRow("no election") << QByteArray() << 0 << 12;
    QTest::newRow("election from May") << QByteArray("50372") << 5 << 4;
    QTest::newRow("CPT30 given in May") << QByteArray("cpt30Month") << 5 << 5;
    QTest::newRow("earlier election in force") << QByteArray("electionInForce") << 1 << 0;
}

void TestPasses2To6::workingBeneficiaryOnTheRc381()
{
    QFETCH(QByteArray, election);
    QFETCH(int, value);
    QFETCH(int, months);
    Return r;
    TaxData_T1New *t1 = r.setUp(QC, QDate(1959, 3, 1));
    QVERIFY(t1);
    IndividualTaxData &p = *r.family.taxpayer();
    // A CPP retirement pension and 30,000 of self-employment in Quebec, as a working beneficiary.
    Return::addSlip(p, SlipType::T4AP, {{"box14", 9000}, {"box20", 9000}});
    TaxDataEntryStru *entry = p.addForm(FormType::T2125, 0, true, 0, false);
    static_cast<TaxData_T2125_New *>(entry->data)->grossIncome = 30000;
    auto *rc381 = form<TaxData_RC381>(p, FormType::RC381);
    // Only one field is set per row; "no election" leaves the RC381 as created.
    if (election == "50372")
        rc381->f50372 = value;
    else if (election == "cpt30Month")
        rc381->cpt30Month = value;
    else if (election == "electionInForce")
        rc381->electionInForce = value != 0;
    r.family.Recalculate(0, nullptr);
    // The RC381 governs the return (mode 2), so the T1's months must equal the RC381's CPP months.
    QCOMPARE(int(t1->cppMode), 2);
    QCOMPARE(int(rc381->cpp.months), months);
    QCOMPARE(int(t1->cppMonths), months);
    // The Quebec plan's months are not the election's.
    QCOMPARE(int(rc381->qppMonths), 12);
}

// The test class is declared in this .cpp with Q_OBJECT, so the moc file included after this line
// is needed for its slots to be found and run.
QV_TEST_MAIN(TestPasses2To6)
#include "tst_Passes2To6.moc"
