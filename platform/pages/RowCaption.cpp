// RowCaption: a word-wrapped label's sizes, each width laid out once.
#include "pages/RowCaption.h"

#include <QFontMetrics>
#include <QStyle>
#include <QTextDocument>

namespace {
// The height a label's text is measured within.
constexpr int kMeasureHeight = 2000; // not a figure: pixels
} // namespace

RowCaption::RowCaption(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setWordWrap(true);
}

bool RowCaption::measuresItself() const
{
    const QString shown = text();
    if (shown.isEmpty() || textFormat() == Qt::RichText ||
        (textFormat() == Qt::AutoText && Qt::mightBeRichText(shown)))
        return true;
    for (const QChar c : shown) {
        if (c == QLatin1Char('&') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
            c == QChar::LineSeparator)
            return true;
    }
    return false;
}

QSize RowCaption::wrappedSize(int width) const
{
    // Measured from the top left, as a label does: a centred text's bounding rectangle can
    // round to a pixel more.
    const int flags = int(alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextWordWrap;
    return fontMetrics().boundingRect(0, 0, width, kMeasureHeight, flags, m_measuredText).size();
}

QSize RowCaption::textSize(int width) const
{
    if (m_measuredText != text() || m_measuredFont != font()) {
        m_measuredText = text();
        m_measuredFont = font();
        m_measured.clear();
        m_oneLine = wrappedSize(QWIDGETSIZE_MAX);
    }
    // At any width the text fits in, it is the one line it is at the widest: most titles are
    // laid out once for every width asked.
    if (width >= m_oneLine.width())
        return m_oneLine;
    for (const Measured &m : qAsConst(m_measured)) {
        if (m.width == width)
            return m.size;
    }
    const QSize size = wrappedSize(width);
    m_measured.append({width, size});
    return size;
}

QSize RowCaption::sizeForWidth(int width) const
{
    if (minimumWidth() > 0)
        width = qMax(width, minimumWidth());
    const QMargins margins = contentsMargins();
    const QSize around(margins.left() + margins.right(), margins.top() + margins.bottom());
    int hextra = 2 * margin();
    int vextra = hextra;
    const QFontMetrics metrics = fontMetrics();
    int inset = indent();
    if (inset < 0 && frameWidth())
        inset = metrics.horizontalAdvance(QLatin1Char('x')) - margin() * 2;
    if (inset > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
        if (align & (Qt::AlignLeft | Qt::AlignRight))
            hextra += inset;
        if (align & (Qt::AlignTop | Qt::AlignBottom))
            vextra += inset;
    }
    const bool tryWidth = width < 0;
    if (tryWidth)
        width = qMin(metrics.averageCharWidth() * 80, maximumSize().width());
    width -= hextra + around.width();
    QSize text = textSize(width);
    if (tryWidth && text.height() < 4 * metrics.lineSpacing() && text.width() > width / 2)
        text = textSize(width / 2);
    if (tryWidth && text.height() < 2 * metrics.lineSpacing() && text.width() > width / 4)
        text = textSize(width / 4);
    return (QSize(text.width() + hextra, text.height() + vextra) + around)
        .expandedTo(minimumSize());
}

QSize RowCaption::minimumSizeHint() const
{
    ensurePolished();
    if (measuresItself())
        return QLabel::minimumSizeHint();
    const QSize preferred = sizeForWidth(-1);
    QSize least(sizeForWidth(0).width(), sizeForWidth(QWIDGETSIZE_MAX).height());
    if (preferred.height() < least.height())
        least.setHeight(preferred.height());
    return least;
}

QSize RowCaption::sizeHint() const
{
    ensurePolished();
    if (measuresItself())
        return QLabel::sizeHint();
    return sizeForWidth(-1);
}

int RowCaption::heightForWidth(int width) const
{
    if (measuresItself())
        return QLabel::heightForWidth(width);
    return sizeForWidth(width).height();
}
