// WheelNeedsFocus: a field whose value the mouse wheel steps changes by the wheel only once the
// person has chosen it.
#pragma once

#include <QObject>

class QWidget;

// Over a drop-down list, a date or a number the wheel would step the value under the pointer,
// also while the person only scrolls down the page to read it: an answer would change without
// being chosen. Watched by this filter, such a field takes the wheel only while it has the
// focus (clicked or tabbed into); otherwise the wheel goes on to what holds the field, and the
// page scrolls as it does over any other row.
class QV_FORMS_EXPORT WheelNeedsFocus : public QObject
{
public:
    // The field no longer takes the focus from the wheel; the filter is the field's child.
    static void watch(QWidget *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WheelNeedsFocus(QObject *parent) : QObject(parent) {}
};
