// ProvincialTaxAfterCredits: the steps of the province's 428 that follow the non-refundable
// credits and the dividend tax credit: the provincial minimum tax carryover and additional tax
// for minimum tax purposes, the provincial foreign tax credit (Form T2036) and the political
// contribution tax credit.
#pragma once

#include "ProvincialRates2025.h"
#include "ProvincialTax.h"

namespace ProvincialTaxAfterCredits {

// The Ontario surtax on the Ontario tax before it: 20% above the first threshold and 36% above
// the second.
double ontarioSurtax(double base);

// The province's share of the federal minimum tax carryover (line 40427), at most the tax it
// reduces.
double minimumTaxCarryover(const ProvincialRates2025::Province &row, const ProvincialTaxInput &in,
                           double tax);

// The additional tax for minimum tax purposes: the province's share of the federal minimum tax.
// Ontario adds the surtax that share brings on top of the surtax already paid on surtaxBase.
double additionalMinimumTax(const ProvincialRates2025::Province &row, const ProvincialTaxInput &in,
                            double surtaxBase, double surtax);

// Form T2036, country by country: the foreign non-business income tax the federal credit left
// unused, at most the provincial tax otherwise payable in the share of the foreign income in the
// net income; in all at most that tax.
double foreignTaxCredit(const ProvincialTaxInput &in, double taxOtherwisePayable);

// The political contribution tax credit on the contributions, before it meets the tax (0 for a
// province without one).
double politicalCredit(const ProvincialRates2025::Province &row, double contributions);

} // namespace ProvincialTaxAfterCredits
