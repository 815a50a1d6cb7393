#include "PaintWait.h"

#include <QBrush>
#include <QCoreApplication>
#include <QEvent>
#include <QPalette>
#include <QTimer>
#include <QWidget>

namespace {

// Whether the widget paints over all of its rectangle, as Qt judges it: Qt then paints nothing
// of its parent under it, so a request for the parent's paint does not reach it.
bool paintsOpaque(const QWidget *widget)
{
    if (widget->testAttribute(Qt::WA_OpaquePaintEvent) ||
        widget->testAttribute(Qt::WA_PaintOnScreen))
        return true;
    const QBrush &fill = widget->palette().brush(widget->backgroundRole());
    return widget->autoFillBackground() && fill.style() != Qt::NoBrush && fill.isOpaque();
}

} // namespace

PaintWatcher::PaintWatcher(QWidget *watched) : m_watched(watched)
{
    // The whole application's events: the paint may go to a child made while waiting.
    QCoreApplication::instance()->installEventFilter(this);
}

PaintWatcher::~PaintWatcher()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PaintWatcher::eventFilter(QObject *receiver, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_painted && m_watched && receiver->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(receiver);
        m_painted = widget == m_watched || m_watched->isAncestorOf(widget);
    }
    return false;
}

bool PaintWatcher::wait(int timeoutMs)
{
    // The time-out is the timer's own firing, which also wakes the wait when no other event
    // comes (a clock read after a coarse timer may not yet have reached its deadline).
    bool timedOut = false;
    QTimer timeOut;
    timeOut.setSingleShot(true);
    QObject::connect(&timeOut, &QTimer::timeout, [&timedOut]() { timedOut = true; });
    timeOut.start(timeoutMs);
    while (!m_painted && m_watched && !timedOut)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return m_painted;
}

bool waitForPaint(QWidget *widget, int timeoutMs)
{
    if (!widget)
        return false;
    PaintWatcher watcher(widget);
    // The widget and each opaque widget inside it: together they paint all of its face.
    widget->update();
    for (QWidget *child : widget->findChildren<QWidget *>()) {
        if (child->isVisible() && paintsOpaque(child))
            child->update();
    }
    return watcher.wait(timeoutMs);
}
