#pragma once
// The about box "О программе" as the procedures see it.
#include <array>

#include "forms/controls.h"

class FormHost;

class FrmAboutModel {
public:
    explicit FrmAboutModel(FormHost& host);
    FrmAboutModel(const FrmAboutModel&) = delete;
    FrmAboutModel& operator=(const FrmAboutModel&) = delete;

    void Form_Load();
    void Form_Unload() {}
    void lblWWW_Click();
    void lblEmail_Click();
    void cmdOK_Click();

    FormHost& host;

    QString caption = QStringLiteral("О программе");
    Geometry g{0, 0, 4980, 3165};
    Picture picIcon;
    Label lblTitle, lblVersion, lblDescription, lblWWW, lblEmail;
    // The links' mouse pointer: the hand, or the usual arrow.
    bool lblWWWHand = true, lblEmailHand = false;
    std::array<Line, 2> Line1;  // a sunken separator: grey, and white of double width below
    Button cmdOK;
};
