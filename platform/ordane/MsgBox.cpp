// The framework's message boxes, shown through the message presenter.
#include "ordane/MsgBox.h"

#include "ordane/MessagePresenter.h"

CString gMsgGetTitle(Edition edition)
{
    switch (edition) {
    case Edition::EFile:
        return CString("Quorvandelle 2025 EFILE");
    case Edition::NetFile:
        return CString("Quorvandelle 2025 NETFILE");
    default:
        return CString("Quorvandelle 2025");
    }
}

int gMsgInformation(Edition edition, const CString &text, QWidget *parent)
{
    return presentMessage(QMessageBox::Information, parent, gMsgGetTitle(edition), text,
                          QMessageBox::Ok);
}

int gMsgQuestion(Edition edition, const CString &text, QWidget *parent)
{
    return presentMessage(QMessageBox::Question, parent, gMsgGetTitle(edition), text,
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
}
