// Opening a return file in the editor as the person does, to its painted T1 page: what the
// editor benchmarks time.
#pragma once

#include "PaintWait.h"
#include "ui/Form_Return.h"
#include "ui/MainWindow.h"

#include <QTabWidget>

// Opens the file through the window's open command and waits for the T1 page to paint; false
// when no page came or it did not paint.
inline bool openUntilPainted(MainWindow *window, const QString &file)
{
    window->openReturnFile(file);
    Form_Return *editor = window->shownEditor();
    QWidget *page = editor ? editor->tabWidget()->currentWidget() : nullptr;
    return page && waitForPaint(page);
}
