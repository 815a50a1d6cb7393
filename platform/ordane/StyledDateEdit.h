// StyledDateEdit: the date edit bound to a date field, "yyyy/MM/dd", which may be empty.
#pragma once

#include <QDateEdit>

class QV_FORMS_EXPORT StyledDateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit StyledDateEdit(QWidget *parent = nullptr);

    // The date shown; a null date when the edit is empty.
    QDate dateValue() const;
    // A null or invalid date empties the edit.
    void setDateValue(const QDate &date);
    bool isEmpty() const;

    static const char *const kFormat;

signals:
    // A typed text was no date: the edit keeps the date it had, and the person is told.
    void dateRefused(const QString &text);

protected:
    // An empty edit opens its calendar on the last day of the tax year, choosing nothing.
    void mousePressEvent(QMouseEvent *event) override;
    // Delete or Backspace over the whole selected text empties the edit. A digit typed into an
    // empty edit (or over its whole text) starts a date typed as a person types it.
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // Tab after a date typed whole leaves the field, as after any typed entry; only a date
    // being mended section by section moves Tab through its year, month and day.
    bool focusNextPrevChild(bool next) override;
    QValidator::State validate(QString &input, int &pos) const override;

private:
    // Takes what was typed: a date, or the date before and a word that it was no date.
    void finishTyping();

    bool m_typing = false;
    // A date was typed whole since the field took the focus, and no other key came since.
    bool m_typed = false;
    QDate m_before;
};
