// ProvincialTaxAfterCredits: each step rounded to the cent as the form shows it.
#include "ProvincialTaxAfterCredits.h"

#include "marrow/FederalTaxRules.h"

#include <algorithm>

using FederalTaxRules::roundCents;
using namespace ProvincialRates2025;

namespace ProvincialTaxAfterCredits {

double ontarioSurtax(double base)
{
    double surtax = 0;
    for (const OntarioSurtax &step : kOntarioSurtax)
        surtax += step.rate * std::max(0.0, base - step.over);
    return roundCents(surtax);
}

double minimumTaxCarryover(const Province &row, const ProvincialTaxInput &in, double tax)
{
    const double share =
        roundCents(row.minimumTaxRate * std::max(0.0, in.federalMinimumTaxCarryover));
    return std::clamp(share, 0.0, std::max(0.0, tax));
}

double additionalMinimumTax(const Province &row, const ProvincialTaxInput &in, double surtaxBase,
                            double surtax)
{
    const double basic = roundCents(row.minimumTaxRate * std::max(0.0, in.federalMinimumTax));
    if (basic <= 0 || row.special != kOntario)
        return basic;
    // Ontario's worksheet: the surtax on the Ontario tax with the basic additional tax, less
    // the surtax already on the form.
    const double moreSurtax = std::max(0.0, roundCents(ontarioSurtax(surtaxBase + basic) - surtax));
    return roundCents(basic + moreSurtax);
}

double foreignTaxCredit(const ProvincialTaxInput &in, double taxOtherwisePayable)
{
    if (taxOtherwisePayable <= 0)
        return 0;
    double credit = 0;
    for (const ProvincialTaxInput::ForeignIncome &country : in.foreignIncomes) {
        const double unused = roundCents(std::max(0.0, country.taxPaid - country.federalCredit));
        if (unused <= 0 || country.incomeBase <= 0)
            continue;
        const double share = std::clamp(country.income / country.incomeBase, 0.0, 1.0);
        credit += std::min(unused, roundCents(taxOtherwisePayable * share));
    }
    return roundCents(std::min(credit, taxOtherwisePayable));
}

double politicalCredit(const Province &row, double contributions)
{
    const PoliticalContributionCredit &rule = row.political;
    if (rule.maximum <= 0 || contributions <= 0)
        return 0;
    const double first = std::min(contributions, rule.firstUpTo);
    const double second =
        std::clamp(contributions - rule.firstUpTo, 0.0, rule.secondUpTo - rule.firstUpTo);
    const double third =
        std::clamp(contributions - rule.secondUpTo, 0.0, rule.thirdUpTo - rule.secondUpTo);
    const double credit =
        first * rule.firstRate + second * kPoliticalSecondRate + third * kPoliticalThirdRate;
    return roundCents(std::min(credit, rule.maximum));
}

} // namespace ProvincialTaxAfterCredits
