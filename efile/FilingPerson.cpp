// The filing's person: the one given, or the family's person on screen.
#include "efile/FilingPerson.h"

#include "marrow/TaxData_T1New.h"
#include "model/FamilyTaxData.h"
#include "model/IndividualTaxData.h"

FilingPerson::FilingPerson(IndividualTaxData &person) : m_person(&person) {}

FilingPerson::FilingPerson(const FamilyTaxData &family) : m_person(family.getCurrentPersonData()) {}

TaxData_T1New *FilingPerson::t1Form() const
{
    return m_person ? dynamic_cast<TaxData_T1New *>(m_person->getT1Data()) : nullptr;
}
