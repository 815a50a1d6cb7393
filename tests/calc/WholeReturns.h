// WholeReturns: whole returns as a person would enter them (an employee, a senior couple, a
// self-employed person, a donor with medical expenses), shared by the tests that read their
// pages and their printouts.
#pragma once

#include "LinkedReturn.h"

// A single employee: a T4, an RRSP contribution within the limit, T5 interest, medical
// expenses above the threshold and a donation; in Ontario, or in the province given.
void employee(LinkedReturn &r);
void employeeIn(LinkedReturn &r, int province);
// A married couple of 67 and 69 living on the CPP, the OAS and a workplace pension; the
// taxpayer claims the medical expenses of both.
void seniorCouple(LinkedReturn &r);
// A senior couple, Louise (67) with a workplace pension on a T4A, the CPP and the OAS (38,300),
// and Paul (68), whose CPP and OAS (14,800) leave his age amount unused: it transfers to her
// on Schedule 2. Their daughter Chloé, born 20 May 2010, is on the dependants page.
void coupleWithADaughter(LinkedReturn &r);
// A self-employed person: business income on a T2125, the CPP on it from Schedule 8, and tax
// paid by instalments.
void selfEmployed(LinkedReturn &r);
// A retired donor with medical expenses: a pension, T5 dividends and interest, gifts well
// above the first 200 and medical expenses above the threshold.
void donorWithMedical(LinkedReturn &r);
// The employee with every form a person can add and one slip of every kind: each page the
// editor can show.
void everyPage(LinkedReturn &r);
