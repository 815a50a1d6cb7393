// How much of each kind of text a return file's load keeps, and the count of texts it cut.
#pragma once

#include <QString>

// The length of a text field edited over several lines (a note's), which its page takes whole.
constexpr int kMultiLineText = -1;
// The most characters a text on one line keeps: Qt's own bound for a line edit
// (QLineEdit::maxLength, 32,767), which every version's pages kept, those of the fields
// without a length of their own included. Whatever an earlier version could save there stays
// whole, while the calculation and the print never see a longer text.
constexpr int kLineTextChars = 32767;

// The most characters of a text over several lines (a note) the load and its page keep: what
// its page (a plain text editor, which wraps at word boundaries) shows at once, also as one
// unbroken word, whose layout grows with the square of its length (bench_notepage: 100,000
// characters took 0.63 s and 500,000 took 32 s). About eight printed pages.
constexpr int kMultiLineTextChars = 20000;

// The most characters of a text of a field of this length (CStringField::length) the load
// keeps: kLineTextChars for a text on one line, kMultiLineTextChars for one over several
// lines. Each is what the kind's page shows at once.
QV_FORMS_EXPORT int textLoadBound(int fieldLength);

// Cuts text to the bound of a field of this length, at a character (half of a surrogate pair
// never stays); whether it cut.
QV_FORMS_EXPORT bool cutToLoadBound(QString &text, int fieldLength);

// While one lives on a thread, each text a load on that thread cuts to its bound is counted in
// it (the innermost one), so that the loader can say so once.
class QV_FORMS_EXPORT TextCutCount
{
public:
    TextCutCount();
    ~TextCutCount();
    TextCutCount(const TextCutCount &) = delete;
    TextCutCount &operator=(const TextCutCount &) = delete;

    int count() const { return m_count; }
    // A text was cut to its bound.
    static void noteCut();

private:
    TextCutCount *m_previous;
    int m_count = 0;
};
