// Editing the user's holidays on the holiday page of the main window.
#include <functional>

#include "core/record_file.h"
#include "window/model_fixture.h"

namespace {

QByteArray Hex(const char* h) { return QByteArray::fromHex(h); }

const QString kFull = QStringLiteral("Запись зависимых праздников на месяц переполнена");

class HolidayEditing : public StartedModel {
protected:
    void SetUp() override
    {
        StartedModel::SetUp();  // today: Tuesday 15 January 2002
        model->lblPrazDay_Click();
    }
    void TearDown() override
    {
        SetRecordFaults(nullptr, nullptr);
        StartedModel::TearDown();
    }

    static int No(int m, int d) { return DayOfLeapYear(MakeDate(2000, m, d)); }
    static QString Fixed(int m, int d) { return ReadPrazConst(No(m, d)).Text; }
    // The bytes of a day's record as the file holds them.
    static QByteArray Record(int m, int d) { return ReadWholeFile("Constprz.dat").mid((No(m, d) - 1) * 128, 128); }
    static QByteArray Month(int m) { return ReadWholeFile("Varprz.dat").mid((m - 1) * kVarRecLen, kVarRecLen); }
    void Type(const QString& text) { model->txtPrazdnik_Change(text); }
    void RightClick(int cell) { model->lblDay_MouseDown(cell, 2); }
    std::vector<Request> Messages()
    {
        std::vector<Request> out;
        for (Request& r : host->TakeRequests())
            if (r.kind == Request::MessageBox) out.push_back(std::move(r));
        return out;
    }
    bool Editing(const CheckBox& c) const { return c.value && !model->txtPrazdnik.readOnly; }
};

TEST_F(HolidayEditing, TheHolidayTabRisesAndTheSecondClickChangesNothing)
{
    EXPECT_EQ(model->PanelTab, 0);
    EXPECT_EQ(model->fraPravMain.backColor, 0x00B0CCC1u);
    EXPECT_FALSE(model->fraPrav.visible);
    EXPECT_TRUE(model->txtPrazdnik.visible);
    EXPECT_TRUE(model->chkPrazConst.enabled && model->chkPrazVar.enabled);
    auto at = [](const auto& c) { return std::pair{c.g.top, c.g.height}; };
    EXPECT_EQ(at(model->lblPrazDay), std::pair(2790, 2115));
    EXPECT_EQ(at(model->chkPrazConst), std::pair(2820, 225));
    EXPECT_EQ(at(model->chkPrazVar), std::pair(2820, 225));
    EXPECT_EQ(at(model->lblPrav), std::pair(2820, 2085));
    const FrmMainModel before = *model;
    model->menuPraz_Click();
    EXPECT_EQ(at(model->lblPrazDay), at(before.lblPrazDay));
    EXPECT_EQ(at(model->lblPrav), at(before.lblPrav));
    EXPECT_EQ(at(model->chkPrazConst), at(before.chkPrazConst));
}

TEST_F(HolidayEditing, AFixedTextIsStoredAndShownAfterTheMovableOne)
{
    PrazVarRec jan = EmptyVarRec(1);
    jan.Item[3] = {WeekdayOfMonth::Nth(3, 2), QStringLiteral("Третий вторник. ")};  // 15 January 2002
    ASSERT_TRUE(WritePrazVarRec(1, jan));
    model->chkPrazConst.set(true);
    EXPECT_TRUE(Editing(model->chkPrazConst));
    EXPECT_TRUE(model->txtPrazdnik.focusRequested);
    EXPECT_EQ(model->txtPrazdnik.text, "");  // the fixed text alone, none yet
    Type(QStringLiteral("Именины\r\nбабушки"));
    model->chkPrazConst.set(false);
    EXPECT_TRUE(model->txtPrazdnik.readOnly);
    EXPECT_EQ(model->txtPrazdnik.text, QStringLiteral("Третий вторник. Именины\r\nбабушки"));
    // DayNo 15, not red, 16 bytes of Windows-1251 with CR LF.
    EXPECT_EQ(Record(1, 15).left(22), QByteArray::fromHex("0f0000001000c8ece5ede8edfb0d0ae1e0e1f3f8eae8"));
    EXPECT_EQ(model->SelCell, CellOf(15));
}

// A movable holiday is stored as the n-th or last weekday of its month and shows on that
// weekday in every year.
TEST_F(HolidayEditing, MovableHolidaysAreStoredByWeekAndWeekday)
{
    struct Case {
        int y, m, d;
        WeekdayOfMonth when;
        std::vector<std::array<int, 3>> shown, notShown;
    };
    // Day 10 of March of the year 50 is a true Friday (1950's would be a Friday as well only by chance).
    const Case cases[] = {
        {2002, 1, 8, WeekdayOfMonth::Nth(2, 2), {{2003, 1, 14}, {2002, 1, 8}}, {{2003, 1, 7}, {2003, 1, 21}}},
        {2002, 5, 25, WeekdayOfMonth::Last(6), {{2003, 5, 31}, {2009, 5, 30}, {2002, 5, 25}}, {{2003, 5, 24}}},
        {2002, 2, 22, WeekdayOfMonth::Last(5), {{2002, 2, 22}, {2004, 2, 27}}, {{2004, 2, 20}}},  // 28-day February
        {2004, 2, 22, WeekdayOfMonth::Nth(4, 7), {{2004, 2, 22}}, {{2004, 2, 29}}},  // 29 days: the fourth
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
        ASSERT_TRUE(WritePrazVarRec(c.m, EmptyVarRec(c.m)));
        Show(c.y, c.m);
        Click(c.d);
        model->chkPrazVar.set(true);
        EXPECT_TRUE(Editing(model->chkPrazVar));
        Type(QStringLiteral("Праздник"));
        model->chkPrazVar.set(false);
        const PrazVarRec rec = ReadPrazVar(c.m);
        EXPECT_EQ(rec.Month, c.m);
        EXPECT_EQ(rec.Item[0].When, c.when);
        EXPECT_EQ(rec.Item[0].Text, QStringLiteral("Праздник"));
        for (auto [y, m, d] : c.shown) {
            Show(y, m);
            Click(d);
            EXPECT_EQ(model->txtPrazdnik.text, QStringLiteral("Праздник")) << y << "-" << m << "-" << d;
        }
        for (auto [y, m, d] : c.notShown) {
            Show(y, m);
            Click(d);
            EXPECT_EQ(model->txtPrazdnik.text, "") << y << "-" << m << "-" << d;
        }
    }
}

TEST_F(HolidayEditing, TheYearsBelowHundredStoreTheTrueWeekday)
{
    Show(50, 3);
    int monday = 0;
    for (int d = 1; d <= 7; ++d)
        if (WeekdayOf(DateValue(DayNumber(50, 3, d))) == 1) monday = d;
    ASSERT_NE(WeekdayOf(MakeDate(50, 3, monday)), 1) << "1950 would hide the fault";
    Click(monday);
    model->chkPrazVar.set(true);
    Type(QStringLiteral("Первый понедельник"));
    model->chkPrazVar.set(false);
    EXPECT_EQ(ReadPrazVar(3).Item[0].When, WeekdayOfMonth::Nth(1, 1));
    Show(2002, 3);
    Click(4);  // Monday 4 March 2002
    EXPECT_EQ(model->txtPrazdnik.text, QStringLiteral("Первый понедельник"));
}

TEST_F(HolidayEditing, AnEmptiedSlotKeepsItsDayAndIsTakenAgain)
{
    Click(8);  // second Tuesday
    model->chkPrazVar.set(true);
    Type(QStringLiteral("Встреча"));
    Click(17);  // Thursday, week 3: the pending text goes to 8 January first
    Type(QStringLiteral("Четверг"));
    Click(8);
    EXPECT_EQ(model->txtPrazdnik.text, QStringLiteral("Встреча"));
    Type(QString());
    model->chkPrazVar.set(false);
    PrazVarRec rec = ReadPrazVar(1);
    EXPECT_EQ(rec.Item[0].Text, "");
    EXPECT_EQ(rec.Item[0].When, WeekdayOfMonth::Nth(2, 2));
    EXPECT_EQ(rec.Item[1].Text, QStringLiteral("Четверг"));

    // Nothing typed on a day without a holiday: the free slot stays as it was.
    const QByteArray before = Month(1);
    Click(21);
    model->chkPrazVar.set(true);
    model->chkPrazVar.set(false);
    EXPECT_EQ(Month(1), before);

    // The same week and weekday find their emptied slot; any other day takes it as the first free one.
    Click(22);  // Tuesday, week 4
    model->chkPrazVar.set(true);
    Type(QStringLiteral("Новый"));
    model->chkPrazVar.set(false);
    rec = ReadPrazVar(1);
    EXPECT_EQ(rec.Item[0].Text, QStringLiteral("Новый"));
    EXPECT_EQ(rec.Item[0].When, WeekdayOfMonth::Nth(4, 2));
}

TEST_F(HolidayEditing, AFullMonthSaysSoAndStoresNothing)
{
    PrazVarRec jan = EmptyVarRec(1);
    for (int i = 0; i < 12; ++i) jan.Item[i] = {WeekdayOfMonth::Nth(1 + i % 2, 1 + i / 2), QStringLiteral("x")};
    jan.Item[3].When->weekday = 3;  // {2, Tuesday} would match 8 January
    ASSERT_TRUE(WritePrazVarRec(1, jan));
    const QByteArray before = Month(1);
    model->chkPrazVar.set(true);  // 15 January, third Tuesday: no slot matches, none is free
    Type(QStringLiteral("Не поместится"));
    model->chkPrazVar.set(false);
    const std::vector<Request> m = Messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].text, kFull);
    EXPECT_EQ(m[0].caption, QStringLiteral("К сведению"));
    EXPECT_EQ(m[0].style, vbOKOnly | vbInformation);
    EXPECT_EQ(Month(1), before);
    EXPECT_TRUE(Editing(model->chkPrazVar));
    EXPECT_EQ(model->txtPrazdnik.text, QStringLiteral("Не поместится"));
}

TEST_F(HolidayEditing, RightClickMarksAndUnmarksADayAtOnce)
{
    const int wed = CellOf(16);
    RightClick(wed);  // outside the fixed mode: nothing
    EXPECT_EQ(Record(1, 16).left(4), QByteArray::fromHex("10000000"));
    model->chkPrazConst.set(true);
    model->lblDay_MouseDown(wed, 1);
    EXPECT_EQ(Record(1, 16).left(4), QByteArray::fromHex("10000000"));

    RightClick(wed);
    EXPECT_EQ(model->lblDay[wed].foreColor, RedText);
    EXPECT_EQ(Record(1, 16).left(6), QByteArray::fromHex("1000ffff0000"));
    Show(2002, 2);
    Show(2002, 1);
    EXPECT_EQ(model->lblDay[wed].foreColor, RedText);
    model->chkPrazConst.set(true);
    RightClick(wed);
    EXPECT_EQ(model->lblDay[wed].foreColor, SystemButtonText);
    EXPECT_EQ(Record(1, 16).left(6), QByteArray::fromHex("100000000000"));

    // A blank cell stands for a day of the month before: cell 0 is Monday 31 December.
    ASSERT_EQ(model->lblDay[0].caption, "");
    RightClick(0);
    EXPECT_EQ(Record(12, 31).left(4), QByteArray::fromHex("6e01ffff"));
    RightClick(0);
    EXPECT_EQ(Record(12, 31).left(4), QByteArray::fromHex("6e010000"));

    // In the Julian style a cell stands for its Gregorian day: Julian 3 January is 16 January.
    model->menuJuly_Click();
    RightClick(CellOf(3));
    EXPECT_EQ(Record(1, 16).left(6), QByteArray::fromHex("1000ffff0000"));
}

// A Sunday is shown red without a mark: the right click takes the colour it shows, so the
// first one stores no mark and paints it normal, the second marks it.
TEST_F(HolidayEditing, RightClickOnASundayGoesByItsRedColour)
{
    model->chkPrazConst.set(true);
    const int sunday = CellOf(13);
    ASSERT_EQ(model->lblDay[sunday].foreColor, RedText);
    RightClick(sunday);
    EXPECT_EQ(Record(1, 13).left(4), QByteArray::fromHex("0d000000"));
    EXPECT_EQ(model->lblDay[sunday].foreColor, SystemButtonText);
    RightClick(sunday);
    EXPECT_EQ(Record(1, 13).left(4), QByteArray::fromHex("0d00ffff"));
    EXPECT_EQ(model->lblDay[sunday].foreColor, RedText);
}

TEST_F(HolidayEditing, AStoreKeepsTheMarkOfAWeekdayAndClearsASunday)
{
    for (int d : {13, 14}) ASSERT_TRUE(WritePrazConstRec(No(1, d), {int16_t(No(1, d)), true, {}}));
    Show(2002, 2);
    Show(2002, 1);  // the grid reads the marks
    for (int d : {13, 14}) {
        Click(d);
        model->chkPrazConst.set(true);
        Type(QStringLiteral("Текст"));
        model->chkPrazConst.set(false);
    }
    EXPECT_FALSE(ReadPrazConst(No(1, 13)).RedDay);  // Sunday
    EXPECT_TRUE(ReadPrazConst(No(1, 14)).RedDay);   // Monday
}

// What an older writer or a damaged file left beside the user's change is stored again as it was.
TEST_F(HolidayEditing, OddBytesBesideAStoreStayAsTheFileHeldThem)
{
    // 14 January marked red by a word of 1; a January slot with week byte 9 on a Tuesday.
    QByteArray fixed = Hex("0e00" "0100" "0000");
    fixed.append(QByteArray(kConstRecLen - fixed.size(), '\0'));
    ASSERT_TRUE(WriteRecord(HolidayFiles::Const, No(1, 14), fixed));
    QByteArray month = Hex("0100" "0902" "0300") + "old";
    month.append(QByteArray(kVarRecLen - month.size(), '\0'));
    ASSERT_TRUE(WriteRecord(HolidayFiles::Var, 1, month));

    Click(14);
    model->chkPrazConst.set(true);
    Type(QStringLiteral("Текст"));
    model->chkPrazConst.set(false);
    EXPECT_EQ(Record(1, 14).mid(2, 2), Hex("0100"));
    EXPECT_EQ(Fixed(1, 14), QStringLiteral("Текст"));
    EXPECT_TRUE(ReadPrazConst(No(1, 14)).RedDay);

    model->chkPrazVar.set(true);
    for (int d : {1, 8, 15, 22, 29}) {  // the Tuesdays: the odd slot names none of them
        Click(d);
        EXPECT_EQ(model->txtPrazdnik.text, QString()) << d;
    }
    Click(8);
    Type(QStringLiteral("Встреча"));
    model->chkPrazVar.set(false);
    EXPECT_EQ(Month(1).left(month.indexOf("old") + 3), month.left(month.indexOf("old") + 3));
    EXPECT_EQ(ReadPrazVar(1).Item[1].When, WeekdayOfMonth::Nth(2, 2));
    EXPECT_EQ(ReadPrazVar(1).Item[1].Text, QStringLiteral("Встреча"));
}

// Every way of leaving the day being edited stores what was typed first.
TEST_F(HolidayEditing, EveryPathStoresThePendingEdit)
{
    struct Path {
        const char* name;
        std::function<void()> go;
    };
    const Path paths[] = {
        {"another day", [this] { Click(20); }},
        {"the same day", [this] { Click(15); }},
        {"a blank cell", [this] { model->lblDay_Click(0); }},
        {"the month box", [this] { model->cboMonth.select(5); }},
        {"the year box", [this] { model->cboYear.select(1990); }},
        {"today", [this] { model->cmdToday_Click(); }},
        {"the Julian style", [this] { model->menuJuly_Click(); }},
        {"the style label", [this] { model->lblStyle_Click(); }},
        {"changing holiday", [this] { model->menuHollday_Click(); }},
        {"the other mode", [this] { model->chkPrazVar.set(true); }},
        {"closing the window", [this] { model->Form_Unload(); }},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.name);
        TearDown();
        SetUp();
        ASSERT_TRUE(WritePrazConstRec(No(1, 15), EmptyConstRec(No(1, 15))));
        model->chkPrazConst.set(true);
        Type(QStringLiteral("Набрано"));
        p.go();
        if (!IsOpen(HolidayFiles::Const)) OpenHolidayFiles();
        EXPECT_EQ(Fixed(1, 15), QStringLiteral("Набрано"));
    }
}

TEST_F(HolidayEditing, TextTypedAfterAMonthChangeIsStoredUnderItsDay)
{
    model->chkPrazVar.set(true);
    Type(QStringLiteral("До"));
    Show(2002, 3);
    EXPECT_EQ(model->SelCell, 37);
    EXPECT_EQ(model->txtPrazdnik.text, QStringLiteral("До"));
    Type(QStringLiteral("До и после"));
    model->chkPrazVar.set(false);
    EXPECT_EQ(ReadPrazVar(1).Item[0].Text, QStringLiteral("До и после"));

    model->chkPrazConst.set(true);
    Show(2002, 3);
    Type(QStringLiteral("Постоянный"));
    model->chkPrazConst.set(false);
    EXPECT_EQ(Fixed(1, 15), QStringLiteral("Постоянный"));
    EXPECT_EQ(model->cboMonth.listIndex, 0);  // back on today, as the mode began
}

TEST_F(HolidayEditing, TurningAModeOnWithNoDayOnTheGridGoesToToday)
{
    Show(2003, 7);
    model->chkPrazConst.set(true);
    EXPECT_EQ(model->cboYear.listIndex, 2001);
    EXPECT_EQ(model->cboMonth.listIndex, 0);
    EXPECT_EQ(model->SelCell, CellOf(15));
    EXPECT_TRUE(Editing(model->chkPrazConst));
}

TEST_F(HolidayEditing, SwitchingModesStoresTheOneLeftAndLoadsTheOther)
{
    ASSERT_TRUE(WritePrazConstRec(No(1, 15), {int16_t(No(1, 15)), false, QStringLiteral("Постоянный")}));
    model->chkPrazVar.set(true);
    Type(QStringLiteral("Переходящий"));
    model->chkPrazConst.set(true);
    EXPECT_FALSE(model->chkPrazVar.value);
    EXPECT_EQ(ReadPrazVar(1).Item[0].Text, QStringLiteral("Переходящий"));
    EXPECT_EQ(model->txtPrazdnik.text, QStringLiteral("Постоянный"));
    EXPECT_TRUE(Editing(model->chkPrazConst));
    model->chkPrazVar.set(true);
    EXPECT_FALSE(model->chkPrazConst.value);
    EXPECT_EQ(model->txtPrazdnik.text, QStringLiteral("Переходящий"));
    EXPECT_EQ(Fixed(1, 15), QStringLiteral("Постоянный"));
}

TEST_F(HolidayEditing, ChangingHolidayLoadsTheStoredFixedText)
{
    ASSERT_TRUE(WritePrazConstRec(No(1, 15), {int16_t(No(1, 15)), false, QStringLiteral("Сохранённый")}));
    model->PanelTab = 1;  // as after the Orthodox tab
    model->lblPrav.g.top -= 30;
    model->menuHollday_Click();
    EXPECT_EQ(model->PanelTab, 0);
    EXPECT_TRUE(Editing(model->chkPrazConst));
    EXPECT_EQ(model->txtPrazdnik.text, QStringLiteral("Сохранённый"));
    EXPECT_TRUE(model->txtPrazdnik.focusRequested);
}

// The box lets in no more than the record holds: 122 bytes for a fixed holiday, what the
// other eleven slots leave of 2376 for a movable one, a line break being two.
TEST_F(HolidayEditing, TheBoxTakesOnlyWhatTheRecordHolds)
{
    model->chkPrazConst.set(true);
    const QString full(121, u'я');
    EXPECT_EQ(model->txtPrazdnik_Insert(full, QStringLiteral("ю"), false), QStringLiteral("ю"));
    EXPECT_EQ(model->txtPrazdnik_Insert(full, QStringLiteral("\n"), false), "");
    EXPECT_EQ(model->txtPrazdnik_Insert(full.left(120), QStringLiteral("\n"), false), "\r\n");
    EXPECT_EQ(model->txtPrazdnik_Insert(full + u'ю', QStringLiteral("ю"), false), "");
    EXPECT_TRUE(Messages().empty());  // typing at the limit just stops
    // A typed letter the code page lacks is refused with a word, not dropped silently.
    EXPECT_EQ(model->txtPrazdnik_Insert(QString(), QStringLiteral("日"), false), "");
    const std::vector<Request> refused = Messages();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_TRUE(refused[0].text.contains(QStringLiteral("Windows-1251")));

    const QString pasted = QStringLiteral("Очень длинный текст, ") + QString(200, u'ж');
    const QString taken = model->txtPrazdnik_Insert(QStringLiteral("Начало "), pasted, true);
    EXPECT_EQ(taken, pasted.left(115));
    std::vector<Request> m = Messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(m[0].text.contains(QStringLiteral("обрезан"))) << m[0].text.toStdString();
    EXPECT_TRUE(m[0].text.contains(QStringLiteral("вошло 115 знаков"))) << m[0].text.toStdString();
    Type(QStringLiteral("Начало ") + taken);
    model->chkPrazConst.set(false);
    EXPECT_EQ(Fixed(1, 15), QStringLiteral("Начало ") + taken);
    EXPECT_TRUE(Messages().empty());

    PrazVarRec jan = EmptyVarRec(1);
    for (int i = 0; i < 11; ++i) jan.Item[i] = {WeekdayOfMonth::Nth(1, 1 + i % 7), QString(i == 10 ? 2366 - 10 * 200 : 200, u'в')};
    ASSERT_TRUE(WritePrazVarRec(1, jan));  // 10 bytes left for the twelfth
    model->chkPrazVar.set(true);
    EXPECT_EQ(model->txtPrazdnik_Insert(QString(), QString(12, u'д'), true), QString(10, u'д'));
    Type(QString(10, u'д'));
    model->chkPrazVar.set(false);
    EXPECT_EQ(ReadPrazVar(1).Item[11].Text, QString(10, u'д'));
}

// A refused write never passes as stored: the user hears why, the text and the mode stay.
TEST_F(HolidayEditing, ARefusedStoreIsReportedAndKeepsTheText)
{
    int refusals = 0;
    SetRecordFaults(nullptr, [&](const QString&, int) { return ++refusals, 0; });
    const QByteArray before = Record(1, 15) + Month(1);
    for (bool movable : {false, true}) {
        SCOPED_TRACE(movable ? "movable" : "fixed");
        CheckBox& mode = movable ? model->chkPrazVar : model->chkPrazConst;
        SetRecordFaults(nullptr, nullptr);
        mode.set(true);
        SetRecordFaults(nullptr, [&](const QString&, int) { return ++refusals, 0; });
        Type(QStringLiteral("Не записать"));
        for (const auto& leave : std::vector<std::function<void()>>{
                 [&] { mode.set(false); }, [&] { Click(20); }, [&] { model->cmdToday_Click(); },
                 [&] { model->menuJuly_Click(); }, [&] { model->lblPrav_Click(); },
                 [&] { (movable ? model->chkPrazConst : model->chkPrazVar).set(true); }}) {
            leave();
            const std::vector<Request> m = Messages();
            ASSERT_EQ(m.size(), 1u);
            EXPECT_EQ(m[0].style, vbExclamation);
            EXPECT_TRUE(m[0].text.startsWith(QStringLiteral("Праздник не сохранён"))) << m[0].text.toStdString();
            EXPECT_TRUE(m[0].text.contains(QStringLiteral("диск заполнен"))) << m[0].text.toStdString();
            EXPECT_TRUE(Editing(mode));
            EXPECT_FALSE((movable ? model->chkPrazConst : model->chkPrazVar).value);
            EXPECT_EQ(model->txtPrazdnik.text, QStringLiteral("Не записать"));
            EXPECT_EQ(model->SelCell, CellOf(15));
            EXPECT_TRUE(model->GrigStyle);
            EXPECT_EQ(model->PanelTab, 0);
            EXPECT_TRUE(model->txtPrazdnik.visible);
        }
        SetRecordFaults(nullptr, nullptr);
        Type(QString());
        mode.set(false);
        EXPECT_FALSE(mode.value);
    }
    EXPECT_GT(refusals, 0);
    EXPECT_EQ(Record(1, 15) + Month(1), before);
}

TEST_F(HolidayEditing, AFileOpenedReadOnlyIsNamedAndARedMarkStaysAsItWas)
{
    model->Form_Unload();
    SetRecordFaults([](const QString&) { return true; }, nullptr);
    Start(2002, 1, 15);
    host->TakeRequests();  // the start-up message
    model->lblPrazDay_Click();
    model->chkPrazConst.set(true);
    const int wed = CellOf(16);
    RightClick(wed);
    std::vector<Request> m = Messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(m[0].text.contains(QStringLiteral("только для чтения"))) << m[0].text.toStdString();
    EXPECT_EQ(model->lblDay[wed].foreColor, SystemButtonText);
    Type(QStringLiteral("Текст"));
    model->chkPrazConst.set(false);
    m = Messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(m[0].text.contains(QStringLiteral("«Constprz.dat»"))) << m[0].text.toStdString();
    EXPECT_TRUE(m[0].text.contains(QStringLiteral("только для чтения")));
    EXPECT_TRUE(model->chkPrazConst.value);
}

}  // namespace
