// The window as drawn: captions fit their controls, borders run through, at the scale
// factor the test runs under (QT_SCALE_FACTOR: 1, 1.5 and 2).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QtTest>

#include "test_support.h"
#include "ui/app_setup.h"
#include "ui/frm_main.h"
#include "ui/widgets.h"
#include "window/grid_cells.h"
#include "window_test_support.h"

namespace {

// Whether a sibling painted after w hides what lies under it.
bool Opaque(const QWidget* w)
{
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QLineEdit*>(w))
        return true;
    return w->autoFillBackground() && !w->testAttribute(Qt::WA_TransparentForMouseEvents);
}

// Where the window covers part of w's rectangle r (w's coordinates) with a widget drawn over it.
QString CoveredBy(const QWidget* w, const QRectF& r)
{
    QRectF inParent = r;
    for (const QWidget* at = w; at->parentWidget() && !at->isWindow(); at = at->parentWidget()) {
        const QWidget* parent = at->parentWidget();
        inParent.translate(at->pos());
        if (!QRectF(parent->rect()).contains(inParent)) return parent->objectName() + " (edge)";
        const QObjectList& kids = parent->children();
        for (qsizetype i = kids.indexOf(const_cast<QWidget*>(at)) + 1; i < kids.size(); ++i) {
            const auto* s = qobject_cast<const QWidget*>(kids[i]);
            if (!s || !s->isVisible() || !Opaque(s)) continue;
            if (QRectF(s->geometry()).intersected(inParent).isValid()) return s->objectName();
        }
    }
    return {};
}

// Where QLabel puts its text: a framed label without an indent of its own indents the
// aligned edges by half an "x".
QRectF CaptionBox(const QLabel* l)
{
    QRectF box(l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin()));
    const qreal in = l->indent() >= 0 ? l->indent()
                     : l->frameWidth() > 0 ? QFontMetrics(l->font()).horizontalAdvance(u'x') / 2 - l->margin()
                                           : 0;
    if (in > 0) {
        const Qt::Alignment a = l->alignment();
        if (a & Qt::AlignLeft) box.setLeft(box.left() + in);
        if (a & Qt::AlignRight) box.setRight(box.right() - in);
        if (a & Qt::AlignTop) box.setTop(box.top() + in);
        if (a & Qt::AlignBottom) box.setBottom(box.bottom() - in);
    }
    return box;
}

// The rectangle the label's text takes, by the metrics of its font.
QRectF CaptionRect(const QLabel* l)
{
    int flags = int(l->alignment());
    if (l->wordWrap()) flags |= Qt::TextWordWrap;
    return QFontMetricsF(l->font()).boundingRect(CaptionBox(l), flags, l->text());
}

// The same for a cell of the grid, in the coordinates of the grid's parent: a framed cell
// keeps its text inside the frame.
QRect CellContents(const GridCell* c) { return c->look.frame ? c->look.rect.adjusted(1, 1, -1, -1) : c->look.rect; }
QRectF CellCaptionRect(const GridCell* c)
{
    return QFontMetricsF(c->font).boundingRect(QRectF(CellContents(c)), int(c->align), c->look.text);
}

QString Plain(QString t) { return t.remove(QRegularExpression("&(?!&)")); }

}  // namespace

class FrmMainRenderTest : public QObject {
    Q_OBJECT
private slots:
    void init() { fresh.Begin(2026, 12, 22); }
    void cleanup() { fresh.End(); }

    void fontsAreTheOnesLaidOutFor()
    {
        // Every caption of the window in the metric-compatible faces it is laid out for; the
        // desktop's own face (DejaVu) is left to the menus and message boxes, which size themselves.
        FrmMain w;
        for (QWidget* c : w.centralWidget()->findChildren<QWidget*>()) {
            if (!qobject_cast<QLabel*>(c) && !qobject_cast<QAbstractButton*>(c) && !qobject_cast<QComboBox*>(c) &&
                !qobject_cast<QLineEdit*>(c))
                continue;
            if (auto* b = qobject_cast<QAbstractButton*>(c); b && b->text().isEmpty()) continue;
            const QFontInfo f(c->font());
            QVERIFY2(f.family().startsWith("Liberation"), qPrintable(c->objectName() + ": " + f.family()));
        }
    }

    // Asking for the stand-in at once must draw with the face the substitution chose.
    void aFaceAskedForIsTheFaceTheFamilyGets()
    {
        for (const char* family : {"Arial", "Times New Roman", "MS Sans Serif"}) {
            const QString name = QString::fromLatin1(family);
            for (const bool italic : {false, true}) {
                QFont designed(name, 9), asked(FaceOf(name), 9);
                designed.setItalic(italic);
                asked.setItalic(italic);
                QCOMPARE(QFontInfo(asked).family(), QFontInfo(designed).family());
                QCOMPARE(QFontInfo(asked).styleName(), QFontInfo(designed).styleName());
            }
        }
        // A stand-in that is not installed is not asked for.
        QFont::insertSubstitution("Dirirezud No Such Face", "Dirirezud Nor This One");
        QCOMPARE(FaceOf("Dirirezud No Such Face"), QStringLiteral("Dirirezud No Such Face"));
        // The window's own lookup keeps each family's answer apart, asked in turns and again.
        DesignFaces faces;
        for (int round = 0; round < 2; ++round)
            for (const char* family : {"Times New Roman", "Arial", "Dirirezud No Such Face", "MS Sans Serif"})
                QCOMPARE(faces.Of(QString::fromLatin1(family)), FaceOf(QString::fromLatin1(family)));
    }

    void captionsFitTheirControls()
    {
        FrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QStringList faults;
        QSet<QString> seen;
        auto check = [&](const QString& state) {
            for (const QString& f : Misfits(w))
                if (!seen.contains(f)) {
                    seen.insert(f);
                    faults << f + " [" + state + "]";
                }
        };
        FrmMainModel& m = w.model;
        check("start");
        // Every month name, weekday and moon caption of the date panel.
        for (int day = 1; day <= 31; ++day) {
            w.Handle([&m, day] { m.lblDay_Click(m.CellOfDay(day)); });
            check(QString("December day %1").arg(day));
        }
        for (int month = 0; month < 12; ++month) {
            w.Handle([&m, month] {
                m.cboMonth.select(month);
                m.lblDay_Click(m.CellOfDay(1));
            });
            check(m.cboMonth.text);
        }
        // Both styles, the Eastern panel open, and the names of a whole cycle of years.
        w.Handle([&m] { m.menuJuly_Click(); });
        w.Handle([&m] { m.menuVost_Click(); });
        for (int year = 1984; year < 2044; ++year) {
            w.Handle([&m, year] { m.cboYear.select(year - 1); });
            check(QString::number(year));
        }
        w.Handle([&m] { m.menuGrig_Click(); });
        check("new style");
        // Polar day and night in the lines of the sun.
        w.Handle([&m] {
            m.LocRec.Shyr_Gr = 78;
            m.MonthSet();
            m.DaySet(true, true);
        });
        check("polar night");
        w.Handle([&m] {
            m.cboMonth.select(5);
            m.lblDay_Click(m.CellOfDay(21));
        });
        check("polar day");
        for (const QString& f : faults) qInfo().noquote() << f;
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 captions do not fit").arg(faults.size())));
    }

    void lowerPanelFrameRunsThrough()
    {
        FrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int tab = 0; tab < 2; ++tab) {
            if (tab == 1) w.Handle([&w] { w.model.lblPrazDay_Click(); });
            const QImage img = w.centralWidget()->grab().toImage();
            const qreal dpr = img.devicePixelRatio();
            const QRect prav = w.findChild<QLabel*>("lblPrav")->geometry();
            const QRect praz = w.findChild<QLabel*>("lblPrazDay")->geometry();
            QCOMPARE(prav.bottom(), praz.bottom());
            // Device pixel at the middle of logical pixel (x, y).
            auto at = [&](int x, int y) { return img.pixelColor(int((x + 0.5) * dpr), int((y + 0.5) * dpr)); };
            const int bottom = prav.bottom(), left = prav.left(), right = praz.right();
            const QColor line = at(left + 2, bottom), inside = at(left + 2, bottom - 1);
            QVERIFY(line != inside);
            for (int x = left + 1; x < right; ++x) {
                QVERIFY2(at(x, bottom) == line, qPrintable(QString("tab %1: frame at x %2").arg(tab).arg(x)));
                QVERIFY2(at(x, bottom - 1) == inside, qPrintable(QString("tab %1: panel at x %2").arg(tab).arg(x)));
            }
            const int top = w.findChild<QWidget*>("fraPravMain")->geometry().top();
            for (int y = top; y < bottom; ++y) {
                QVERIFY2(at(left, y) == line && at(right, y) == line, qPrintable(QString("tab %1: sides at y %2").arg(tab).arg(y)));
                QVERIFY2(at(left + 1, y) == inside && at(right - 1, y) == inside, qPrintable(QString("tab %1: panel at y %2").arg(tab).arg(y)));
            }
        }
    }

    void darkDesktopKeepsTheDesignsColours()
    {
        const QPalette light = QApplication::palette();
        QPalette dark;
        for (auto [role, c] : {std::pair{QPalette::Window, 0x202326}, {QPalette::WindowText, 0xfcfcfc},
                               {QPalette::Base, 0x141618}, {QPalette::Text, 0xfcfcfc},
                               {QPalette::Button, 0x292c30}, {QPalette::ButtonText, 0xfcfcfc},
                               {QPalette::Highlight, 0x3daee9}, {QPalette::HighlightedText, 0xfcfcfc}})
            dark.setColor(role, QColor::fromRgb(QRgb(c)));
        struct Shot {
            QImage img;
            QColor back;
        };
        auto shots = [](FrmMain& w) {
            std::map<QString, Shot> out;
            const QImage img = w.centralWidget()->grab().toImage();
            const qreal dpr = img.devicePixelRatio();
            for (QLabel* l : w.centralWidget()->findChildren<QLabel*>()) {
                if (!l->isVisibleTo(&w) || l->text().isEmpty()) continue;
                // The text and what it is drawn on, short of frames and of controls over the label.
                const QRect text = CaptionRect(l).toAlignedRect().adjusted(-1, -1, 1, 1).intersected(l->contentsRect());
                const QRect inside(l->mapTo(w.centralWidget(), text.topLeft()), text.size());
                const QString key = l->objectName() + l->property("index").toString();
                out[key] = {img.copy(QRectF(QPointF(inside.topLeft()) * dpr, QSizeF(inside.size()) * dpr).toRect()),
                            l->autoFillBackground() ? l->palette().color(QPalette::Window) : QColor()};
            }
            for (DayGrid* g : w.centralWidget()->findChildren<DayGrid*>())
                for (GridCell* c : g->Cells()) {
                    if (!c->look.visible || c->look.text.isEmpty()) continue;
                    const QRect inside = CellCaptionRect(c).toAlignedRect().adjusted(-1, -1, 1, 1).intersected(CellContents(c));
                    out[c->objectName() + c->property("index").toString()] = {
                        img.copy(QRectF(QPointF(inside.topLeft()) * dpr, QSizeF(inside.size()) * dpr).toRect()),
                        c->look.fill ? c->look.back : QColor()};
                }
            return out;
        };
        // The strongest contrast of any pixel against the colour c.
        auto contrast = [](const QImage& img, const QColor& c) {
            double best = 1;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) best = std::max(best, ContrastRatio(img.pixelColor(x, y), c));
            return best;
        };
        // Labels on the design's own colours look as on a light desktop; those on the
        // desktop's button colour follow it and still read.
        auto compare = [&](const std::map<QString, Shot>& now, const std::map<QString, Shot>& was) {
            QCOMPARE(now.size(), was.size());
            int followed = 0;
            for (const auto& [name, shot] : now) {
                if (shot.back == was.at(name).back) {
                    QVERIFY2(shot.img == was.at(name).img, qPrintable(name + " changed"));
                } else {
                    ++followed;
                    QVERIFY2(contrast(shot.img, shot.back) >= 4.5, qPrintable(name + " does not read"));
                }
            }
            QVERIFY(followed < 7);  // the Orthodox page's four lines among them
        };
        std::map<QString, Shot> before;
        {
            FrmMain w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            before = shots(w);
            // A desktop turning dark under the open window.
            QApplication::setPalette(dark);
            compare(shots(w), before);
            QVERIFY(shots(w)["LabelMoonDay"].back == dark.color(QPalette::Button));
        }
        {
            FrmMain w;  // started on a dark desktop
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            const auto after = shots(w);
            QApplication::setPalette(light);
            compare(after, before);
            // The day numbers on the grid against the grid's colour.
            const QColor grid = ToQColor(w.model.shaDurMonth.fillColor, QPalette());
            for (int i = 0; i < 37; ++i) {
                if (w.model.lblDay[i].caption.isEmpty()) continue;
                const double c = contrast(after.at("lblDay" + QString::number(i)).img, grid);
                QVERIFY2(c >= 4.5, qPrintable(QString("day %1: contrast %2").arg(w.model.lblDay[i].caption).arg(c)));
            }
        }
        QApplication::setPalette(light);
    }

    // The grid against the labels it stands for, made as the window made them, in its place:
    // the same picture in each state, the keyboard's frame included.
    void gridPaintsAsItsLabelsDid()
    {
        FrmMain w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        FrmMainModel& m = w.model;
        const GridCells cells(w);
        auto asLabels = [&](const QString& state) {
            QWidget* central = w.centralWidget();
            const QImage drawn = central->grab().toImage();
            const bool focused = cells.Focused() != nullptr;
            const qreal dpr = drawn.devicePixelRatio();
            // A label that has had the keyboard lays its caption out as a document, a fraction of
            // a pixel off at scales above 1; the grid draws every caption alike. There the focused
            // cell is left out inside its frame.
            const QRect skip = focused && dpr != 1 ? cells.Focused()->look.rect.adjusted(1, 1, -1, -1) : QRect();
            std::vector<ClickLabel*> labels;
            ClickLabel* focus = nullptr;
            for (GridCell* c : cells.grid->Cells()) {
                auto* l = new ClickLabel(central);
                l->setIndent(0);
                l->setFont(c->font);
                l->setAlignment(c->align);
                l->setTextFormat(Qt::PlainText);
                l->setText(c->look.text);
                l->setGeometry(c->look.rect);
                QPalette pal = l->palette();
                pal.setColor(QPalette::WindowText, c->look.fore);
                pal.setColor(QPalette::Text, c->look.fore);
                pal.setColor(QPalette::Window, c->look.back);
                l->setPalette(pal);
                l->setAutoFillBackground(c->look.fill);
                l->setFrameShape(c->look.frame ? QFrame::Box : QFrame::NoFrame);
                l->setVisible(c->look.visible);
                l->stackUnder(cells.grid);
                if (focused && c == cells.Focused()) focus = l;
                labels.push_back(l);
            }
            cells.grid->hide();
            if (focus) {
                focus->setFocusPolicy(Qt::TabFocus);
                focus->setFocus();
                QVERIFY(focus->hasFocus());
            }
            const QImage want = central->grab().toImage();
            for (ClickLabel* l : labels) delete l;
            cells.grid->show();
            QCOMPARE(drawn.size(), want.size());
            int differ = 0;
            for (int y = 0; y < want.height(); ++y)
                for (int x = 0; x < want.width(); ++x)
                    differ += drawn.pixel(x, y) != want.pixel(x, y) && !skip.contains(QPointF(x / dpr, y / dpr).toPoint());
            QVERIFY2(differ == 0, qPrintable(QString("%1: %2 pixels differ").arg(state).arg(differ)));
        };
        asLabels("start");
        // The keyboard on a selected day, in the old style.
        w.Handle([&m] { m.menuJuly_Click(); });
        w.Handle([&m] { m.lblDay_Click(m.CellOfDay(9)); });
        cells.grid->setFocus();
        QVERIFY(cells.Focused());
        asLabels("old style, keyboard on the 9th");
        // Red days marked in the fixed-holiday mode, another month.
        w.Handle([&m] {
            m.menuGrig_Click();
            m.cboMonth.select(1);
            m.chkPrazConst.set(true);
        });
        w.Handle([&m] { m.lblDay_MouseDown(m.CellOfDay(12), 2); });
        w.Handle([&m] { m.lblDay_Click(m.CellOfDay(28)); });
        asLabels("red day in the edit mode");
    }

    void moonAndShapesAtFullResolution()
    {
        FrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Drawn at a device pixel ratio of 2, whatever the screen: a picture scaled up from
        // 1x would repeat every pixel in 2 x 2 blocks along its curved edges.
        // The moon is a widget; the sun and the new moon's disc are drawn by the client area.
        QWidget* client = w.findChild<QWidget*>("frmMainClient");
        QWidget* moon = w.findChild<QWidget*>("imgMoon");
        QVERIFY(client && moon);
        const std::pair<QWidget*, QRect> drawn[] = {
            {moon, moon->rect()}, {client, Px(w.model.Shape5.g)}, {client, Px(w.model.Shape2[0].g)}};
        for (const auto& [shown, at] : drawn) {
            const QString name = shown == moon ? QStringLiteral("imgMoon") : QStringLiteral("shape at %1,%2").arg(at.x()).arg(at.y());
            QImage img(at.size() * 2, QImage::Format_ARGB32_Premultiplied);
            img.setDevicePixelRatio(2);
            img.fill(Qt::transparent);
            // The client area's own drawing only: its labels over the shapes are no part of them.
            shown->render(&img, QPoint(), QRegion(at), shown == moon ? QWidget::DrawChildren : QWidget::RenderFlags());
            int fine = 0;
            for (int y = 0; y + 1 < img.height(); y += 2)
                for (int x = 0; x + 1 < img.width(); x += 2) {
                    const QRgb p = img.pixel(x, y);
                    if (img.pixel(x + 1, y) != p || img.pixel(x, y + 1) != p || img.pixel(x + 1, y + 1) != p) ++fine;
                }
            QVERIFY2(fine >= at.width() / 2, qPrintable(QString("%1: %2 blocks with detail").arg(name).arg(fine)));
            // And on this screen, at its own ratio.
            const QImage onScreen = shown->grab(at).toImage();
            QCOMPARE(onScreen.size(), at.size() * shown->devicePixelRatioF());
        }
    }

private:
    // Captions that do not fit, or that a control drawn over them hides in part.
    static QStringList Misfits(const FrmMain& w)
    {
        QStringList out;
        for (const QLabel* l : w.findChildren<QLabel*>()) {
            if (!l->isVisibleTo(&w) || l->text().isEmpty() || l->window() != &w) continue;
            if (l->parentWidget()->objectName() == "fraPrav") continue;  // the scrolled page
            const QRectF box = CaptionBox(l);
            const QRectF need = CaptionRect(l);
            const QString name = l->objectName() + (l->property("index").isValid() ? QString("(%1)").arg(l->property("index").toInt()) : QString());
            if (!box.contains(need))
                out << QString("%1 \"%2\" needs %3x%4 in %5x%6").arg(name, l->text()).arg(need.width()).arg(need.height()).arg(box.width()).arg(box.height());
            else if (const QString by = CoveredBy(l, need); !by.isEmpty())
                out << QString("%1 \"%2\" covered by %3").arg(name, l->text(), by);
        }
        for (const char* name : {"Label1", "lblDay"})
            for (const GridCell* c : GridCells(w).All(name)) {
                if (!c->look.visible || c->look.text.isEmpty()) continue;
                const QRectF need = CellCaptionRect(c);
                if (!QRectF(CellContents(c)).contains(need))
                    out << QString("%1(%2) \"%3\" needs %4x%5").arg(c->objectName()).arg(c->property("index").toInt())
                               .arg(c->look.text).arg(need.width()).arg(need.height());
            }
        for (const QPushButton* b : w.findChildren<QPushButton*>()) {
            if (!b->isVisibleTo(&w) || b->text().isEmpty()) continue;
            QStyleOptionButton opt;
            opt.initFrom(b);
            const QRect box = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
            const QFontMetricsF fm(b->font());
            if (fm.horizontalAdvance(Plain(b->text())) > box.width() || fm.height() > box.height())
                out << QString("%1 \"%2\" does not fit %3x%4").arg(b->objectName(), b->text()).arg(box.width()).arg(box.height());
        }
        for (const QComboBox* c : w.findChildren<QComboBox*>()) {
            QStyleOptionComboBox opt;
            opt.initFrom(c);
            opt.editable = c->isEditable();
            const QRect box = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
            const QFontMetricsF fm(c->font());
            for (int i = 0; i < c->count(); i += c->count() > 100 ? 999 : 1)
                if (fm.horizontalAdvance(c->itemText(i)) > box.width() || fm.height() > box.height())
                    out << QString("%1 \"%2\" does not fit %3x%4").arg(c->objectName(), c->itemText(i)).arg(box.width()).arg(box.height());
        }
        for (const QLineEdit* e : w.findChildren<QLineEdit*>()) {
            if (!e->isVisibleTo(&w)) continue;
            // A line edit keeps a pixel above and below its text, inside its frame.
            const int frame = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
            const QMargins tm = e->textMargins();
            const qreal room = e->contentsRect().height() - 2 * frame - tm.top() - tm.bottom() - 2;
            if (QFontMetricsF(e->font()).height() > room)
                out << QString("%1 text of %2 in %3").arg(e->objectName().isEmpty() ? e->parent()->objectName() : e->objectName())
                           .arg(QFontMetricsF(e->font()).height()).arg(room);
        }
        return out;
    }

    FreshStart fresh;
};

DIRIREZUD_WINDOW_TEST_MAIN(FrmMainRenderTest)

#include "frm_main_render_test.moc"
