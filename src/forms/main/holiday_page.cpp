// The holiday page of the main window: the user's holidays of the day and their editing.
#include <QDir>

#include "core/style_shift.h"
#include "holidays/holiday_records.h"
#include "forms/form_host.h"
#include "forms/main/frm_main_model.h"

namespace {

constexpr int kVarTextsMax = kVarRecLen - 2 - 12 * 4;  // what the twelve texts of a month share

// Russian plural of a count: 1 знак, 2 знака, 5 знаков.
QString Plural(int n, const char16_t* one, const char16_t* few, const char16_t* many)
{
    const int t = n % 100, u = n % 10;
    if (t >= 11 && t <= 14) return QString::fromUtf16(many);
    if (u == 1) return QString::fromUtf16(one);
    if (u >= 2 && u <= 4) return QString::fromUtf16(few);
    return QString::fromUtf16(many);
}

// The slot a store of the movable text of d goes to: the first matching one, else the first
// free one; -1 when the month is full.
int TargetSlot(const PrazVarRec& rec, DateValue d, int monthLen)
{
    for (int i = 0; i < 12; ++i)
        if (VarItemMatchesIn(rec.Item[i], d, monthLen)) return i;
    for (int i = 0; i < 12; ++i)
        if (rec.Item[i].Text.isEmpty()) return i;
    return -1;
}

int MatchingSlot(const PrazVarRec& rec, DateValue d, int monthLen)
{
    for (int i = 0; i < 12; ++i)
        if (VarItemMatchesIn(rec.Item[i], d, monthLen)) return i;
    return -1;
}

}  // namespace

// The weekday of the true day (a day of the years 30..99 is stored 1900 years later) and the
// length of the day's own month, not of the month the grid happens to show.
void FrmMainModel::ShowHolidayText()
{
    const QString movable = MovableHolidayIn(MonthOf(CurDate), TrueDate(Selected()), GregorianMonthLen(CurDate));
    const PrazConstRec fixed = ReadPrazConst(DayOfLeapYear(CurDate));
    if (chkPrazConst.value) txtPrazdnik.text = fixed.Text;
    else if (!chkPrazVar.value) txtPrazdnik.text = movable + fixed.Text;
    else txtPrazdnik.text = movable;

    const QString search = txtSearch.text;
    if (!search.trimmed().isEmpty() && txtPrazdnik.visible) {
        const qsizetype p = txtPrazdnik.text.indexOf(search, 0, Qt::CaseInsensitive);
        if (p >= 0) {
            txtPrazdnik.focusRequested = true;
            txtPrazdnik.selStart = int(p);
            txtPrazdnik.selLength = int(search.size());
        }
    }
}

namespace {

// Why a store did not reach the file, the end of the message that says so.
QString WhyNotStored(const RecordFile& rf, const QString& name, StoreOutcome outcome)
{
    const QString folder = QDir::toNativeSeparators(QDir::currentPath());
    if (outcome == StoreOutcome::TooLong) return QStringLiteral("текст не помещается в запись праздника.");
    if (outcome == StoreOutcome::Busy)
        return QStringLiteral("файл «%1» в папке «%2» сейчас записывает другая программа; попробуйте ещё раз.").arg(name, folder);
    if (!IsOpen(rf))
        return QStringLiteral("файл «%1» в папке «%2» не удалось открыть при запуске программы.").arg(name, folder);
    if (!rf.writable) return QStringLiteral("файл «%1» в папке «%2» доступен только для чтения.").arg(name, folder);
    return QStringLiteral("запись в файл «%1» в папке «%2» не удалась (возможно, диск заполнен).").arg(name, folder);
}

}  // namespace

void FrmMainModel::ReportNotStored(const RecordFile& rf, const QString& name, StoreOutcome outcome)
{
    storeFailed = true;
    if (!host) return;
    host->MsgBox(QStringLiteral("Праздник не сохранён: %1\rТекст остался в поле, правку можно продолжить.")
                     .arg(WhyNotStored(rf, name, outcome)),
                 caption, vbExclamation);
}

// Only the text is the user's change: the rest of the record is as the file holds it at the
// moment of the store, so a mark another window set meanwhile stays.
bool FrmMainModel::StoreConst()
{
    const int n = DayOfLeapYear(CurDate);
    const bool sunday = WeekdayOf(TrueDate(Selected())) == 7;
    const QString& text = txtPrazdnik.text;
    const StoreOutcome r = UpdatePrazConst(n, [&](PrazConstRec& rec) {
        rec.DayNo = int16_t(n);
        if (sunday) rec.RedDay = false;  // the grid shows a Sunday red whatever it holds
        rec.Text = text;
        return true;
    });
    if (r == StoreOutcome::Stored) return true;
    ReportNotStored(HolidayFiles::Const, QStringLiteral("Constprz.dat"), r);
    return false;
}

// The slot is found in the record as the file holds it at the moment of the store: the slots
// another window filled meanwhile stay as it left them.
bool FrmMainModel::StoreVar()
{
    const int m = MonthOf(CurDate);
    const DateValue d = TrueDate(Selected());
    const int len = GregorianMonthLen(CurDate);
    const QString& text = txtPrazdnik.text;
    bool full = false;
    const StoreOutcome r = UpdatePrazVar(m, [&](PrazVarRec& rec) {
        rec.Month = int16_t(m);
        int i = MatchingSlot(rec, d, len);
        if (i < 0) {
            // Nothing typed and nothing stored for the day: a free slot is left as it is.
            if (text.isEmpty()) return false;
            i = TargetSlot(rec, d, len);
            if (i < 0) {
                full = true;
                return false;
            }
            rec.Item[i].When = WeekdayOfMonthOf(d, len);
        }
        rec.Item[i].Text = text;
        return true;
    });
    if (full) {
        if (host)
            host->MsgBox(QStringLiteral("Запись зависимых праздников на месяц переполнена"), QStringLiteral("К сведению"),
                         vbOKOnly | vbInformation);
        return false;
    }
    if (r == StoreOutcome::Stored || r == StoreOutcome::Unchanged) return true;
    ReportNotStored(HolidayFiles::Var, QStringLiteral("Varprz.dat"), r);
    return false;
}

void FrmMainModel::WritePrazConst() { StoreConst(); }
void FrmMainModel::WritePrazVar() { StoreVar(); }

bool FrmMainModel::StorePendingEdit()
{
    if (editing == 1) return StoreConst();
    if (editing == 2) return StoreVar();
    return true;
}

void FrmMainModel::menuPraz_Click() { lblPrazDay_Click(); }

// The exact reverse of the Orthodox tab's switch.
void FrmMainModel::lblPrazDay_Click()
{
    if (PanelTab != 1) return;
    fraPravMain.backColor = lblPrazDay.backColor;
    fraPrav.visible = false;
    txtPrazdnik.visible = true;
    PanelTab = 0;
    chkPrazConst.enabled = chkPrazVar.enabled = true;
    for (Geometry* g : {&lblPrazDay.g, &chkPrazConst.g, &chkPrazVar.g}) {
        g->height += 30;
        g->top -= 30;
    }
    lblPrav.g.height -= 30;
    lblPrav.g.top += 30;
}

void FrmMainModel::menuHollday_Click()
{
    if (!StorePendingEdit()) return;
    lblPrazDay_Click();
    // Already on: the stored text is loaded once more, so the box holds what the file holds.
    if (chkPrazConst.value) EditModeOn(1);
    else chkPrazConst.set(true);
}

void FrmMainModel::chkPrazConst_Click()
{
    if (chkPrazConst.value) EditModeOn(1);
    else EditModeOff(1);
}

void FrmMainModel::chkPrazVar_Click()
{
    if (chkPrazVar.value) EditModeOn(2);
    else EditModeOff(2);
}

// mode: 1 fixed, 2 movable; its button has just gone down.
void FrmMainModel::EditModeOn(int mode)
{
    CheckBox& self = mode == 1 ? chkPrazConst : chkPrazVar;
    CheckBox& other = mode == 1 ? chkPrazVar : chkPrazConst;
    // The text of the mode being left goes to the day it was typed for, before the view moves.
    if (other.value) {
        other.set(false);
        if (other.value) {
            self.value = false;
            return;
        }
    }
    editing = 0;
    if (SelCell == 37) GoToday();
    if (mode == 1) {
        txtPrazdnik.text = ReadPrazConst(DayOfLeapYear(CurDate)).Text;
    } else {
        const PrazVarRec rec = ReadPrazVar(MonthOf(CurDate));
        const int i = MatchingSlot(rec, TrueDate(Selected()), GregorianMonthLen(CurDate));
        txtPrazdnik.text = i >= 0 ? rec.Item[i].Text : QString();
    }
    txtPrazdnik.readOnly = false;
    txtPrazdnik.focusRequested = true;
    txtPrazdnik.selStart = int(txtPrazdnik.text.size());
    txtPrazdnik.selLength = 0;
    editing = uint8_t(mode);
}

// Its button has just come up. A store that fails leaves the mode on and the text in the box.
void FrmMainModel::EditModeOff(int mode)
{
    CheckBox& self = mode == 1 ? chkPrazConst : chkPrazVar;
    const CheckBox& other = mode == 1 ? chkPrazVar : chkPrazConst;
    if (editing == mode && !StorePendingEdit()) {
        self.value = true;
        return;
    }
    editing = 0;
    txtPrazdnik.readOnly = true;
    if (other.value) return;  // the other mode loads its own text
    if (SelCell == 37) GoToday();
    else DaySet(true, true);
}

// Right click in the fixed mode: the day of the cell (blank cells are days of the neighbouring
// months) is marked red or unmarked, and stored at once.
void FrmMainModel::lblDay_MouseDown(int index, int button)
{
    if (button != 2 || !chkPrazConst.value || index < 0 || index > 36) return;
    // Counted from day 1 of the shown month, as the grid reads its red days.
    const DateValue first = ClickedDate(CurYear, CurMonth, 1, ShownStyle());
    const DateValue date = AddDays(first, index - (FirstWeekday - 1));
    const int n = DayOfLeapYear(date);
    Label& cell = lblDay[index];
    bool mark = false;
    // The text is as the file holds it at the moment of the store, not as this window read it.
    const StoreOutcome r = UpdatePrazConst(n, [&](PrazConstRec& rec) {
        rec.DayNo = int16_t(n);
        // A blank cell's colour is left from an earlier month: the file says whether it is marked.
        mark = cell.caption.isEmpty() ? !rec.RedDay : cell.foreColor == SystemButtonText;
        rec.RedDay = mark;
        return true;
    });
    if (r != StoreOutcome::Stored) {
        ReportRedNotStored(r);
        return;
    }
    cell.foreColor = mark ? RedText : SystemButtonText;
}

void FrmMainModel::ReportRedNotStored(StoreOutcome outcome)
{
    storeFailed = true;
    if (!host) return;
    host->MsgBox(QStringLiteral("Отметка дня не сохранена: %1").arg(WhyNotStored(HolidayFiles::Const, QStringLiteral("Constprz.dat"), outcome)),
                 caption, vbExclamation);
}

// The room the record of the text being edited has left besides rest.
int FrmMainModel::HolidayRoomLeft(const QString& rest) const
{
    const int used = Cp1251Size(rest);
    if (editing == 1) return kConstTextMax - used;
    if (editing != 2) return 0;
    const PrazVarRec rec = ReadPrazVar(MonthOf(CurDate));
    const int target = TargetSlot(rec, TrueDate(Selected()), GregorianMonthLen(CurDate));
    int others = 0;
    for (int i = 0; i < 12; ++i)
        if (i != target) others += Cp1251Size(rec.Item[i].Text);
    return kVarTextsMax - others - used;
}

QString FrmMainModel::txtPrazdnik_Insert(const QString& rest, const QString& inserted, bool pasted)
{
    const QString clean = HolidayBoxText(inserted, true);
    const int room = std::max(0, HolidayRoomLeft(HolidayBoxText(rest, true)));
    QString taken = clean.left(room);
    if (taken.endsWith(u'\r')) taken.chop(1);  // a line break is both of its bytes or nothing
    const qsizetype whole = HolidayBoxText(inserted, false).size();
    // Typing at the limit just stops; a typed letter the code page lacks is said, as for a paste.
    if (!pasted && clean.size() < whole && host) {
        host->MsgBox(QStringLiteral("Набранный знак не вошёл в запись праздника: знаков, которых нет в кодировке "
                                    "Windows-1251, в записи быть не может."),
                     QStringLiteral("К сведению"), vbOKOnly | vbInformation);
    }
    if (pasted && taken.size() < whole && host) {
        QString text = QStringLiteral("Вставленный текст не поместился в запись праздника и обрезан: ");
        text += taken.size() < clean.size()
                    ? QStringLiteral("вошло %1 %2 из %3 (перевод строки занимает два).")
                          .arg(taken.size())
                          .arg(Plural(int(taken.size()), u"знак", u"знака", u"знаков"))
                          .arg(clean.size())
                    : QStringLiteral("знаков, которых нет в кодировке Windows-1251, в записи быть не может.");
        host->MsgBox(text, QStringLiteral("К сведению"), vbOKOnly | vbInformation);
    }
    return taken;
}

void FrmMainModel::txtPrazdnik_Change(const QString& text)
{
    txtPrazdnik.text = HolidayBoxText(text, editing != 0);
    // Whatever got past the box's own limit is cut at the end.
    if (editing != 0) txtPrazdnik.text = txtPrazdnik_Insert(QString(), txtPrazdnik.text, false);
}
