// FilingPerson: the person whose return the filing writer and the filing checks read, and that
// person's T1.
#pragma once

class FamilyTaxData;
class IndividualTaxData;
class TaxData_T1New;

class FilingPerson
{
public:
    explicit FilingPerson(IndividualTaxData &person);
    // The person on screen; none when no one is shown.
    explicit FilingPerson(const FamilyTaxData &family);

protected:
    // The person's T1; null without a person, without a T1 or with more than one.
    TaxData_T1New *t1Form() const;

    IndividualTaxData *m_person;
};
