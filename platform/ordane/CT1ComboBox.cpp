// CT1ComboBox: a list of the caller's choices, filtered, bound by its items' data.
#include "ordane/CT1ComboBox.h"

namespace {
// Set once by the form layer when its library loads; read-only afterwards.
CT1ComboBox::TaxFormChoices s_taxFormChoices = nullptr;
} // namespace

void CT1ComboBox::setTaxFormChoices(TaxFormChoices provider)
{
    s_taxFormChoices = provider;
}

int CT1ComboBox::LoadTaxForms(Edition edition, const QList<int> &formTypes, const QString &filter)
{
    return setChoices(
        s_taxFormChoices ? s_taxFormChoices(edition, formTypes) : QList<ComboChoice>(), filter);
}

CT1ComboBox::CT1ComboBox(QWidget *parent) : QComboBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

int CT1ComboBox::setChoices(const QList<ComboChoice> &choices, const QString &filter)
{
    const QSignalBlocker quiet(this);
    clear();
    const QString wanted = filter.trimmed();
    for (const ComboChoice &choice : choices) {
        if (!wanted.isEmpty() && !choice.text.contains(wanted, Qt::CaseInsensitive)) {
            bool matched = false;
            for (const QString &text : choice.alsoMatches)
                matched = matched || text.contains(wanted, Qt::CaseInsensitive);
            if (!matched)
                continue;
        }
        addItem(choice.text, choice.data);
    }
    if (count() > 0)
        setCurrentIndex(0);
    return count();
}

bool CT1ComboBox::SetCurSelData(int value)
{
    const int index = findData(value);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    return true;
}

int CT1ComboBox::curSelData() const
{
    return currentIndex() < 0 ? 0 : currentData().toInt();
}
