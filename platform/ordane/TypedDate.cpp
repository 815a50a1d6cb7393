// TypedDate: reading the forms a person types a date in.
#include "ordane/TypedDate.h"

#include "ordane/MsgBox.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

namespace {

const QRegularExpression &separated()
{
    static const QRegularExpression re(QStringLiteral("^(\\d{4})([-/])(\\d{1,2})\\2(\\d{1,2})$"));
    return re;
}

const QRegularExpression &digitsOnly()
{
    static const QRegularExpression re(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
    return re;
}

} // namespace

namespace TypedDate {

QDate read(const QString &text)
{
    const QString t = text.trimmed();
    QRegularExpressionMatch m = separated().match(t);
    if (!m.hasMatch())
        m = digitsOnly().match(t);
    if (!m.hasMatch())
        return QDate();
    const int last = m.lastCapturedIndex();
    return QDate(m.captured(1).toInt(), m.captured(last - 1).toInt(), m.captured(last).toInt());
}

bool isComplete(const QString &text)
{
    static const QRegularExpression whole(
        QStringLiteral("^\\d{4}(?:([-/])\\d{2}\\1\\d{2}|\\d{4})$"));
    return whole.match(text.trimmed()).hasMatch();
}

bool canBecomeDate(const QString &text)
{
    static const QRegularExpression partial(
        QStringLiteral("^(?:\\d{0,8}|\\d{4}([-/])(?:\\d{0,2}|\\d{1,2}\\1\\d{0,2}))$"));
    return partial.match(text.trimmed()).hasMatch();
}

QString refusal(const QString &text)
{
    return QStringLiteral("\"%1\" is not a date this field can take. Type the date as "
                          "2025-10-01, 2025/10/01 or 20251001 (year, month, day).")
        .arg(text.trimmed());
}

void sayRefused(QWidget *widget, const QString &text)
{
    if (!widget)
        return;
    QPointer<QWidget> guard(widget);
    QTimer::singleShot(0, widget, [guard, text]() {
        if (guard)
            gMsgInformation(Edition::NetFile, CString(refusal(text)), guard->window());
    });
}

} // namespace TypedDate
