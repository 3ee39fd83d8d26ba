#pragma once
// The main window as the procedures see it: every control's state and the handlers.
// Qt-free, so the window program, the command-line companion and the tests run the same code.
#include <array>

#include "astro/sun.h"
#include "church/church_day_cache.h"
#include "core/calendar_state.h"
#include "forms/controls.h"

class FormHost;
struct RecordFile;
enum class StoreOutcome : int;

// The calendar the form shows, with the values of a form just made. The computations take
// what they need of it as arguments.
struct CalendarStorage {
    DateValue CurDate = 0;       // the selected day, always Gregorian
    int32_t CurYear = 0;         // displayed year, in the style shown
    uint8_t CurMonth = 0;        // displayed month, in the style shown
    int16_t TrueYear = 0;        // year the selected day really belongs to (1..99)
    Calendar::MonthLenTable MonthLen{};
    uint8_t SelCell = 37;        // marked grid cell, 37 = none
    uint8_t FirstWeekday = 0;    // weekday of day 1 of the displayed month
    bool CenturyFlag = false;
    Calendar::MoonDays NewMoon{32, 32};
    Calendar::MoonDays FullMoon{32, 32};
    SunYearTable SunTab;         // the displayed year at the place, as it is read
    LocRecord LocRec{};          // the place for sunrise and sunset
    uint8_t PanelTab = 1;        // 1 Orthodox page in front, 0 holiday page
    int16_t SearchPos = -1;
    bool GrigStyle = true;       // the style shown: menuGrig's check mark (new style)

    // The style shown, as the computations take it.
    Style ShownStyle() const { return StyleOf(GrigStyle); }
    // The selected day and the displayed year, as the computations take them.
    SelectedDay Selected() const { return {CurDate, TrueYear, CurYear, ShownStyle()}; }
    bool operator==(const CalendarStorage&) const = default;
};

// The form's state: what the procedures read and write.
struct FrmMainForm : CalendarStorage {
    // The form.
    QString caption = QStringLiteral("Zerize Dirirezud");
    Geometry g;  // width and height: the client area below the menu bar
    Rgb backColor = 0x00B9C0B6;
    bool enabled = true;
    // The owner of every form, which carries the requests to the screen; nullptr for a
    // model on its own, which can ask nothing of the screen.
    FormHost* host = nullptr;

    // Form variables.
    bool AutoGrid = false;
    std::array<QString, 8> DayNames;

    // Controls.
    ComboBox cboYear, cboMonth;
    Button cmdToday;
    std::array<Label, 37> lblDay;
    std::array<Label, 7> Label1;
    Shape shaDurMonth;
    Label lblShowDay, lblShowMonth, lblShowWeekDay, lblShowYear, lblStyle;
    std::array<Picture, 29> imgMoon;
    Label lblMoon, lblSunRise, lblSunSet, lblDol, Label3;
    Label lblPrav, lblPrazDay;
    CheckBox chkPrazConst, chkPrazVar;
    Frame fraPravMain, fraPrav;
    Label lblPravCal, lblPravSv, Label2;
    // The week of the church year above the feasts; the fasting line below the fast or period.
    Label lblPravWeek, lblPravFood;
    ScrollBar Vscroll1;
    TextBox txtPrazdnik, txtSearch;
    Button cmdSearch;
    Frame fraChina;
    std::array<Label, 2> lblVost;
    Label labelVost;
    std::array<Label, 2> lblNewMoon, lblFullMoon;
    Label lblPaskhaPrav, lblPaskhaCat, LabelMoonDay, LabelPascha;
    Shape Shape1, Shape3, Shape4, Shape5, Shape6, Shape7;
    std::array<Shape, 2> Shape2;
    std::array<Shape, 3> shaCal;
    Line Line1;

    // Menus.
    MenuEntry menuCal, menuJuly, menuGrig, menuPrav, menuPraz, menuVost, menuPrint, menuExit;
    MenuEntry menuTool, MenuOption, menuHollday, menuExport;
    MenuEntry menuSpravka, menuHelp, menuUpdate, menuAbout;

    // Whether the last store of a holiday or of the place failed (shown to the user).
    bool storeFailed = false;
    // Start-up only reads the files: none is created, completed or written.
    bool readOnlyFiles = false;
    // The height in twips of a caption of the Orthodox page wrapped to a width in twips, as the
    // screen draws it (italic: the fasts' label). Unset, line estimates stand in for it.
    std::function<int(const QString& caption, bool italic, int width)> churchTextHeight;
    // One line of the church texts as drawn, in twips: one step of the scroll bar, so that a
    // step never leaves a line cut in half. The window measures it; 225 is the design's line.
    int churchLineTwips = 225;
    mutable ChurchDayCache churchDays;  // the day view's day, read again by the companion

protected:
    // Which mode's text the holiday box holds for storing: 0 none, 1 fixed, 2 movable.
    uint8_t editing = 0;
    // The user chose to close without the holiday text that could not be stored.
    bool leaveUnstored = false;
    // Set while DaySet itself moves the boxes: their handlers then store nothing.
    bool daySetMovesBoxes = false;
    // While the four-year device is in force: CurDate is moved four years on, and this is the
    // selected day itself.
    bool fourYearsMoved = false;
    DateValue unmovedCurDate = 0;

    // What the day cells' tool tips and spoken descriptions are made of, kept by MonthSet
    // until MakeCellWords makes them: they cost as much as the rest of a month, and only a
    // hover, a screen reader and the companion's JSON read them. The holidays are as the
    // files held them when the month was laid out, however late the words are made.
    enum class HolidayWord : uint8_t { None, Red, Holiday };
    struct CellWordsSource {
        bool tipsPending = false, descriptionsPending = false;
        int32_t year = 0;
        uint8_t month = 0, firstWeekday = 0, len = 0;
        Style shown = Style::Gregorian;
        int sunIndex = 0;  // the entry of SunTab of day 1
        LocRecord place{}; // SunTab's place
        std::array<HolidayWord, 37> holiday{};
    } cellWords;
};

// The form with its procedures. A copy is a form of its own: its boxes run its own handlers.
class FrmMainModel : public FrmMainForm {
public:
    FrmMainModel();
    FrmMainModel(const FrmMainModel& other);
    FrmMainModel& operator=(const FrmMainModel& other);

    // Start-up and closing.
    void Form_Load();
    // Before the window closes: false keeps it open. A holiday text that cannot be stored is
    // not dropped by a close; the user is asked, and only their "Да" closes without it.
    bool Form_QueryUnload();
    void Form_Unload();

    // Handlers.
    void menuExit_Click();
    void MenuOption_Click();
    void menuAbout_Click();
    void menuVost_Click();
    void menuPrint_Click();
    void menuExport_Click();
    void cboYear_Click();
    void cboYear_LostFocus();
    void cboMonth_Click();
    void lblDay_Click(int index);
    void cmdToday_Click();
    void menuGrig_Click();
    void menuJuly_Click();
    void lblStyle_Click();
    void lblDay_MouseDown(int index, int button);  // button: 1 left, 2 right, 4 middle
    void menuPrav_Click();
    void lblPrav_Click();
    void menuPraz_Click();
    void lblPrazDay_Click();
    void menuHollday_Click();
    void Vscroll1_Change(int value);
    void txtPrazdnik_Change(const QString& text);
    void cmdSearch_Click();
    void txtSearch_Change(const QString& text);
    void chkPrazConst_Click();
    void chkPrazVar_Click();
    void menuHelp_Click();
    void menuUpdate_Click();

    // The two refresh procedures.
    void MonthSet();
    void DaySet(bool SetCombos, bool ShowDate);
    void ShowMoonPhase();
    void ShowSunLines();
    void ShowChurchTexts();
    void ShowHolidayText();
    void ShowVostTexts();
    void WritePrazConst();
    void WritePrazVar();
    // Stores the holiday text being edited, as a click on a day does. False when it could not
    // be stored: the user has been told, the text stays in the box and the mode stays on.
    bool StorePendingEdit();
    // What of a text put into the holiday box at the place of rest (the box's text without
    // it) goes in: the characters the record can hold, as far as it has room. A paste that does
    // not fit whole says so.
    QString txtPrazdnik_Insert(const QString& rest, const QString& inserted, bool pasted);

    // Makes the day cells' tool tips and descriptions (lblDay[i].toolTip, .access.description)
    // of the month laid out last, once; every reader of them calls it first. MakeCellTips
    // makes the tool tips alone.
    void MakeCellWords();
    void MakeCellTips();
    bool CellWordsPending() const { return cellWords.tipsPending || cellWords.descriptionsPending; }

    void MarkCell(int i);
    void UnmarkCell(int i);
    // Accessible names and descriptions from what the controls show (the day cells' own come
    // with the grid).
    void DescribeControls();
    // The cell showing day n of the displayed month, or -1.
    int CellOfDay(int n) const;

    // The keyboard on the grid: the same steps as the boxes and a click on a day. While no day
    // of the displayed month is selected, any move selects its day 1.
    void MoveSelectedDay(int days);      // arrows: a day or a week, into the next or previous month
    void MoveSelectedMonth(int months);  // PageUp/PageDown a month, with Ctrl a year

private:
    void MakeWords(bool tips, bool descriptions);
    // Makes SunTab that of the displayed year and the place; another month of the same year,
    // or the year shown again, keeps the entries already worked out.
    void SunYear();
    void LayOut();
    void BindHandlers();
    // Which tab of the lower panel is in front after start-up.
    void ChooseStartTab();
    // The shown reading of CurDate, also while the four-year device has moved it.
    DateValue Shown() const;
    // Shows month m of year y (in the style shown) and clicks its day n, or its last day.
    void SelectShownDay(int y, int m, int n);
    void ReportUnwritable(const QStringList& names);
    // "&Сегодня" without storing.
    void GoToday();
    bool StoreConst();
    bool StoreVar();
    void EditModeOn(int mode);
    void EditModeOff(int mode);
    int HolidayRoomLeft(const QString& rest) const;
    void ReportNotStored(const RecordFile& rf, const QString& name, StoreOutcome outcome);
    void ReportRedNotStored(StoreOutcome outcome);
};
