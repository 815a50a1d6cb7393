// CT1ComboBox: the drop-down list bound to a whole-number field by its items' data.
#pragma once

#include <QComboBox>
#include <QList>
#include <QStringList>

#include "ordane/Edition.h"

// One item of the list its caller gives: the text shown, the data stored, and the further texts
// a filter also matches (a form's short code and identifier).
struct ComboChoice
{
    QString text;
    int data = 0;
    QStringList alsoMatches;
};

// The framework knows no form or province: the layer above the form tables gives the rows
// (pages/ComboChoices.h).
class QV_FORMS_EXPORT CT1ComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CT1ComboBox(QWidget *parent = nullptr);

    // Replaces the items by the choices, in order, each text shown and its data as
    // Qt::UserRole; with a filter only the choices whose text or further texts contain it, case
    // ignored. No signal is sent. Returns the number of items.
    int setChoices(const QList<ComboChoice> &choices, const QString &filter = QString());
    // The add-form list: one item per offered form type that the filter matches, its type as
    // the data. The captions come from the form tables through the provider the form layer
    // sets (this layer includes none of it); with no provider the list stays empty. Returns
    // the number of items.
    int LoadTaxForms(Edition edition, const QList<int> &formTypes, const QString &filter);
    // The form layer's rows for LoadTaxForms: a choice per type it knows, in order.
    using TaxFormChoices = QList<ComboChoice> (*)(Edition edition, const QList<int> &formTypes);
    static void setTaxFormChoices(TaxFormChoices provider);
    // Makes the item whose data equals the value current; false (nothing changes) when none.
    bool SetCurSelData(int data);
    // The current item's data, or 0 when nothing is current.
    int curSelData() const;
};
