// WheelNeedsFocus: the wheel steps a field's value only while the field has the focus.
#include "ordane/WheelNeedsFocus.h"

#include <QEvent>
#include <QWidget>

void WheelNeedsFocus::watch(QWidget *field)
{
    // Qt::WheelFocus, the usual policy of these fields, would hand the field the focus before
    // the wheel reaches it.
    field->setFocusPolicy(Qt::StrongFocus);
    field->installEventFilter(new WheelNeedsFocus(field));
}

bool WheelNeedsFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    auto *field = qobject_cast<QWidget *>(watched);
    if (!field || field->hasFocus())
        return false;
    // Left unaccepted, the wheel goes on to the field's parents: the scroll area scrolls.
    event->ignore();
    return true;
}
