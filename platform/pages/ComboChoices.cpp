// ComboChoices: province and form lists from the form tables.
#include "pages/ComboChoices.h"

#include "marrow/FormTables.h"

QList<ComboChoice> provinceChoices()
{
    QList<ComboChoice> choices{{QString(), 0, {}}};
    for (int code = 1; code < Global_Provs_Num; ++code)
        choices.append({QString::fromUtf8(Global_Provs_Info[code].name), code, {}});
    return choices;
}

QList<ComboChoice> formChoices(const QList<int> &types)
{
    QList<ComboChoice> choices;
    for (int type : types) {
        const FormInfoRow *row = formInfo(type);
        if (!row)
            continue;
        choices.append({QString::fromUtf8(row->name),
                        type,
                        {QString::fromUtf8(row->identifier), QString::fromUtf8(row->code)}});
    }
    return choices;
}

namespace {
// Every offered form is offered in both editions, so the edition chooses nothing here.
QList<ComboChoice> taxFormChoices(Edition edition, const QList<int> &types)
{
    Q_UNUSED(edition);
    return formChoices(types);
}

// The add-form list takes its captions from these tables from the moment the form library
// is loaded, before any dialog can exist.
const bool s_taxFormChoicesSet = (CT1ComboBox::setTaxFormChoices(taxFormChoices), true);
} // namespace
