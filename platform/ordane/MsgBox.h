// The framework's message boxes by edition: title, information box, Yes/No question.
#pragma once

#include "ordane/CString.h"
#include "ordane/Edition.h"

class QWidget;

// The product title for an edition.
QV_FORMS_EXPORT CString gMsgGetTitle(Edition edition);
// Information box with an Ok button; returns the button value (QMessageBox::Ok).
QV_FORMS_EXPORT int gMsgInformation(Edition edition, const CString &text, QWidget *parent);
// Question box with Yes and No; returns the Qt button value (Yes 16384, No 65536, or another
// value when the box was closed otherwise).
QV_FORMS_EXPORT int gMsgQuestion(Edition edition, const CString &text, QWidget *parent);
