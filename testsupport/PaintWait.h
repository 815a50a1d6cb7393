// Waiting for what a person sees: a widget's paint, in place of a fixed sleep, for the tests
// that read or capture a page and the benchmarks that time one to its painted state.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Tells when the watched widget, or a widget inside its window part, has received a paint. A
// widget wholly covered by opaque children (a frameless scroll area under its viewport, the
// viewport under its content) receives no paint of its own: its children paint its face.
class PaintWatcher : public QObject
{
public:
    explicit PaintWatcher(QWidget *watched);
    ~PaintWatcher() override;
    PaintWatcher(const PaintWatcher &) = delete;
    PaintWatcher &operator=(const PaintWatcher &) = delete;

    bool painted() const { return m_painted; }
    // Processes events until the paint; false when none came within the time-out (the widget
    // is hidden, its window not exposed, or it was deleted).
    bool wait(int timeoutMs);
    bool eventFilter(QObject *receiver, QEvent *event) override;

private:
    QPointer<QWidget> m_watched;
    bool m_painted = false;
};

// Asks the widget for a paint of its whole face and waits for it; what was posted before
// (layouts, queued steps) is handled first. False when no paint came within the time-out.
bool waitForPaint(QWidget *widget, int timeoutMs = 10000);
