#pragma once
// The place settings dialog "Настройка" as the procedures see it.
#include <QByteArray>
#include <array>
#include <vector>

#include "forms/controls.h"

class FormHost;
struct TypedRule;

class FrmOptionsModel {
public:
    explicit FrmOptionsModel(FormHost& host);
    FrmOptionsModel(const FrmOptionsModel&) = delete;  // the boxes' handlers point at this form
    FrmOptionsModel& operator=(const FrmOptionsModel&) = delete;

    void Form_Load();
    void Form_Unload() {}

    // Typing into a box's edit field.
    void cboShyr_Gr_Change(const QString& text);
    void cboShyr_Min_Change(const QString& text);
    void cboDol_Gr_Change(const QString& text);
    void cboDol_Min_Change(const QString& text);
    void cboH_Po_Change(const QString& text);
    // Leaving a box: its text is read as a number and becomes one of its items.
    void cboShyr_Gr_LostFocus();
    void cboShyr_Min_LostFocus();
    void cboDol_Gr_LostFocus();
    void cboDol_Min_LostFocus();
    void cboH_Po_LostFocus();
    void chkSummerTime_Click();
    // A city ties the place to its zone and fills the boxes above from the zones' table.
    void cboCity_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdApply_Click();

    FormHost& host;

    QString caption = QStringLiteral("Настройка");
    Geometry g{0, 0, 4560, 3915};
    Label fraCoord, lblShyr, lblDol, lblH_Po, fraMore;
    std::array<Label, 4> lblSign;  // "o" after each degree box, "'" after each minute box
    ComboBox cboShyr_Gr, cboShyr_Min, cboDol_Gr, cboDol_Min, cboH_Po;
    CheckBox chkSummerTime;
    QString chkSummerTimeCaption = QStringLiteral("&Переводить на летнее время");
    Button cmdOK, cmdCancel, cmdApply;
    Label lblCity;
    ComboBox cboCity;                 // "вручную" first, then the cities by name
    std::vector<QByteArray> cityIds;  // the zone of each item of cboCity; empty for "вручную"

private:
    void Changed();
    // The zone number or summer time changed by hand: the place is no longer the city's.
    void Untie();
    bool fillingFromCity_ = false;
    void LostFocus(ComboBox& box, const TypedRule& rule);
    void AcceptTypedBoxes();
    // The boxes into the main form's LocRec, within its ranges.
    void TakeBoxes();
};
