// The published 2025 figures of the refundable provincial and territorial credits claimed with
// the return (the 479 forms), one named constant per figure; each comment names its row in
// docs/TaxFigures2025.md (section "Refundable provincial and territorial credits").
#pragma once

namespace RefundableCreditRates2025 {

// Ontario childcare access and relief from expenses (CARE) tax credit, Schedule ON479-A: a rate
// of the child care expenses deduction (line 21400) set by the adjusted family income, falling
// 2 points for each step of income, or part of a step, above the start of its band. Rows "ON
// CARE credit: base", "ON CARE credit: rate bands".
constexpr double kCareFullRateIncome = 20000; // 75% at or below
constexpr double kCareFirstBandRate = 0.75;   // over 20,000 up to 40,000
constexpr double kCareFirstBandStep = 2500;
constexpr double kCareSecondBandStart = 40000; // 59% over 40,000 up to 60,000
constexpr double kCareSecondBandRate = 0.59;
constexpr double kCareSecondBandStep = 5000;
constexpr double kCareThirdBandStart = 60000; // 51% over 60,000 up to 150,000
constexpr double kCareThirdBandRate = 0.51;
constexpr double kCareThirdBandStep = 3600;
constexpr double kCareIncomeLimit = 150000; // no credit above
constexpr double kCareRateStep = 0.02;

// Northwest Territories cost of living tax credit, Form NT479: the basic credit by band of
// adjusted net income (row "NT cost of living tax credit: basic credit"), then the supplement
// (row "NT cost of living tax credit: supplement").
constexpr double kNtFirstBandTop = 12000; // 2.6% of the adjusted net income up to 12,000
constexpr double kNtFirstBandRate = 0.026;
constexpr double kNtSecondBandTop = 48000; // 312 + 1.25% of the part above 12,000
constexpr double kNtSecondBandBase = 312;
constexpr double kNtSecondBandRate = 0.0125;
constexpr double kNtThirdBandTop = 66000; // 762 + 1% of the part above 48,000
constexpr double kNtThirdBandBase = 762;
constexpr double kNtThirdBandRate = 0.01;
constexpr double kNtMaximumCredit = 942; // at 66,000 or more; also the cap of basic + supplement
// The supplement brings the family's credit up to 350 per adult (350 more with a spouse) for a
// person 18 or older on 31 December.
constexpr double kNtSupplementPerAdult = 350;
constexpr int kNtSupplementMinimumAge = 18;

// Nunavut cost of living tax credit, Form NU479. Row "NU cost of living tax credit: basic
// credit".
constexpr double kNuBasicRate = 0.02;
constexpr double kNuBasicMaximum = 1500;
// The supplement for a single parent: 2% of the adjusted net income above 60,000. Row "NU cost
// of living supplement for single parents".
constexpr double kNuSupplementBase = 60000;
constexpr double kNuSupplementRate = 0.02;
constexpr double kNuSupplementMaximum = 255.12;
// A single parent's child: under 18, or 18 or older and dependent for an impairment.
constexpr int kNuSingleParentChildAge = 18;

} // namespace RefundableCreditRates2025
