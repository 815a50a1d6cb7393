// textLoadBound and TextCutCount: the bounds by kind, and the innermost count of this thread.
#include "ordane/TextLoadBounds.h"

namespace {
thread_local TextCutCount *t_innermost = nullptr;
} // namespace

int textLoadBound(int fieldLength)
{
    return fieldLength == kMultiLineText ? kMultiLineTextChars : kLineTextChars;
}

bool cutToLoadBound(QString &text, int fieldLength)
{
    const int bound = textLoadBound(fieldLength);
    if (text.size() <= bound)
        return false;
    text.truncate(text.at(bound - 1).isHighSurrogate() ? bound - 1 : bound);
    return true;
}

TextCutCount::TextCutCount() : m_previous(t_innermost)
{
    t_innermost = this;
}

TextCutCount::~TextCutCount()
{
    t_innermost = m_previous;
}

void TextCutCount::noteCut()
{
    if (t_innermost)
        ++t_innermost->m_count;
}
