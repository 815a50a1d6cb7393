// The return-level checks of the slips themselves and of the e-filer's identity.
#include "calc/ReturnChecks.h"

#include "app/CT1AppConfig.h"
#include "marrow/CSharableTaxData_Form.h"
#include "marrow/InvestmentSlips.h"
#include "marrow/TypeCodes.h"
#include "model/ReturnSettings.h"

namespace {

// The EFILER ID is exactly this long; a password must be longer than the minimum.
constexpr int kEfilerIdLength = 5;
constexpr int kEfilerPasswordMinimum = 6;
// Partnership and tax shelter IDs at most this long are incomplete.
constexpr int kPartnershipIdIncomplete = 8;
constexpr int kTaxShelterIdIncomplete = 5;

} // namespace

void ReturnChecks::slipChecks(ReturnCheckContext &c)
{
    bool t3Told = false;
    bool t5Told = false;
    for (const TaxDataEntryStru *entry : c.person.m_slipList) {
        const auto *shared = dynamic_cast<const CSharableTaxData_Form *>(entry->data);
        // A share below 0 counts nothing, as 0 does.
        const bool noShare = shared && !isPositive(shared->sharePercent);
        if (entry->type == SlipType::T3 && noShare && !t3Told) {
            t3Told = true;
            c.group.addMsg("There is a T3 slip which has sharing percentage set to 0. Please "
                           "correct the sharing percentage or remove the T3 slip.");
        }
        if (entry->type == SlipType::T5 && noShare && !t5Told) {
            t5Told = true;
            c.group.addMsg("There is a T5 slip which has sharing percentage set to 0. Please "
                           "correct the sharing percentage or remove the T5 slip.");
        }
        const auto *t5013 = entry->type == SlipType::T5013
                                ? dynamic_cast<const TaxData_Slip_T5013 *>(entry->data)
                                : nullptr;
        if (t5013 && t5013->partnershipId.value().size() <= kPartnershipIdIncomplete &&
            t5013->taxShelterId.value().size() <= kTaxShelterIdIncomplete)
            c.group.addMsg("Please complete partnership ID and/or tax shelter ID in T5013 slip.");
    }
}

void ReturnChecks::efilerChecks(ReturnCheckContext &c)
{
    if (c.edition != Edition::EFile)
        return;
    if (!c.present(FormType::T183))
        c.group.addMsg(
            "Add form T183 - Information Return of Electronic Filing, to the tax return.");
    const CT1AppConfig &settings = returnSettings();
    const QString id = settings.BusinessEFileNum.trimmed();
    const QString password = settings.BusinessEFilePassword.trimmed();
    if (id.size() != kEfilerIdLength)
        c.group.addMsg("EFILER ID is missing or invalid in preference settings by menu Start | "
                       "Preference.");
    if (password.size() <= kEfilerPasswordMinimum)
        c.group.addMsg("EFILER password is missing or invalid in preference settings by menu "
                       "Start | Preference.");
}
