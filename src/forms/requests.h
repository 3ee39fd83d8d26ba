#pragma once
// What a handler asks of the screen. Handlers never show anything themselves: they post a
// request to the forms' host and go on; the window carries it out after the handler.
#include <QString>
#include <functional>

// Message-box styles and answers, as the message boxes of the program are written.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbYesNo = 4,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
};
enum MsgBoxAnswer : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

// The program's forms, as handlers name them to the host and the host to the screen.
enum class FormId { Options, About, Print, Export, Main };

struct Request {
    enum Kind { MessageBox, OpenAddress, ShowForm, UnloadForm, Focus, Close };
    Kind kind = MessageBox;
    // MessageBox: text and caption. OpenAddress: the address in text. ShowForm, UnloadForm:
    // the form. Focus: the form, and the control's objectName in text.
    QString text, caption;
    FormId form = FormId::Main;
    int style = vbOKOnly;  // MessageBox: buttons + icon
    // MessageBox: called with the answer (vbOK …) once the user has closed it.
    std::function<void(int)> answered;
};
