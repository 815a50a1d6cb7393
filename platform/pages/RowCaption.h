// RowCaption: the title of a form row, wrapped within its column.
#pragma once

#include <QFont>
#include <QLabel>
#include <QVector>

// Measures as a word-wrapped label does, but lays its text out once per width: a label lays
// the whole title out afresh for each size the layout asks of it, most of them at the same
// width, before a page of many rows first paints. A title with a mnemonic, a tab or a line
// break, or one read as rich text, is measured by the label itself.
class QV_FORMS_EXPORT RowCaption : public QLabel
{
    Q_OBJECT
public:
    RowCaption(const QString &text, QWidget *parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

private:
    bool measuresItself() const;
    // The label's size when its text wraps at that width (negative: at its preferred width).
    QSize sizeForWidth(int width) const;
    // The bounding size of the text wrapped at that width, kept for the text and font it was
    // measured in.
    QSize textSize(int width) const;
    QSize wrappedSize(int width) const;

    struct Measured
    {
        int width;
        QSize size;
    };
    mutable QString m_measuredText;
    mutable QFont m_measuredFont;
    mutable QVector<Measured> m_measured;
    // The text on one line, unwrapped.
    mutable QSize m_oneLine;
};
