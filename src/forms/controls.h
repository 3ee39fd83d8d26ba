#pragma once
// What the procedures see of a window's controls: plain state, geometry in twips.
// The Qt windows mirror these fields into their widgets after every event.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>

// Colours as &H00BBGGRR&; SystemButtonText stands for whatever colour the desktop gives
// button text.
using Rgb = uint32_t;
constexpr Rgb SystemButtonText = 0x80000012;
constexpr Rgb SystemButtonFace = 0x8000000F;
constexpr Rgb SystemHighlightText = 0x8000000E;
constexpr Rgb RedText = 0x000000C0;

constexpr int TwipsPerPixel = 15;  // at 96 dpi
inline int TwipsToPixels(int twips) { return (twips >= 0 ? twips + TwipsPerPixel / 2 : twips - TwipsPerPixel / 2) / TwipsPerPixel; }

// What a screen reader says of a control: its name and, where it shows a value, the value in
// words. An empty name leaves the control's own caption as its name.
struct Accessible {
    QString name, description;
};

struct Geometry {
    int left = 0, top = 0, width = 0, height = 0;
};

struct Label {
    QString caption, toolTip;
    Geometry g;
    Accessible access = {};
    Rgb foreColor = SystemButtonText, backColor = SystemButtonFace;
    bool border = false, visible = true;
    bool transparent = false;  // shows what lies behind it instead of backColor
};

struct ComboBox {
    QStringList items;
    // A long list of numbers made entry by entry when read, instead of items (the 3000 years:
    // held as strings, they were most of a start's memory).
    QString (*entryOf)(int index) = nullptr;
    int entries = 0;
    int listIndex = -1;  // -1: nothing selected (a typed text not yet accepted)
    QString text;
    QString toolTip;
    Geometry g;
    Accessible access = {};
    bool enabled = true, visible = true;
    std::function<void()> click;

    // A selection made by a procedure runs the Click handler, as a user's choice does;
    // re-selecting the current entry runs nothing.
    void select(int i)
    {
        if (i == listIndex) return;
        listIndex = i;
        text = item(i);
        if (click) click();
    }
    int count() const { return entryOf ? entries : int(items.size()); }
    QString item(int i) const
    {
        if (!entryOf) return items.value(i);
        return i >= 0 && i < entries ? entryOf(i) : QString();
    }
    // Typing into the edit field: the selection is gone until the text is accepted.
    void type(const QString& t)
    {
        if (t == text && listIndex < 0) return;
        text = t;
        listIndex = -1;
    }
};

struct Button {
    QString caption, toolTip;
    Geometry g;
    Accessible access = {};
    bool enabled = true, visible = true;
    bool isDefault = false;  // pressed by Enter
};

struct CheckBox {  // drawn as a toggle button
    bool value = false;
    QString toolTip;
    Geometry g;
    Accessible access = {};
    Rgb backColor = SystemButtonFace;
    bool enabled = true, visible = true;
    std::function<void()> click;

    // Runs the Click handler whenever the state changes, by the user or the program.
    void set(bool v)
    {
        if (v == value) return;
        value = v;
        if (click) click();
    }
};

struct TextBox {
    QString text;
    Geometry g;
    Accessible access = {};
    Rgb foreColor = SystemButtonText;
    bool visible = true, readOnly = false, enabled = true;
    int selStart = 0, selLength = 0;
    bool focusRequested = false;
};

struct Frame {
    Geometry g;
    Accessible access = {};
    Rgb backColor = SystemButtonFace;
    bool visible = true;
};

struct Shape {
    Geometry g;
    Accessible access = {};
    Rgb fillColor = SystemButtonFace, borderColor = 0;
    bool filled = true, round = false, visible = true;
};

struct Picture {
    Geometry g;
    Accessible access = {};
    int picture = 0;  // which image it shows (for the moon: its age 1..28, 0 none yet)
    QString toolTip;
    bool visible = true;
};

struct ScrollBar {
    Geometry g;
    Accessible access = {};
    int min = 0, max = 100, value = 0;
    bool visible = true;
};

struct MenuEntry {
    QString caption, shortcut;
    bool checked = false, enabled = true;
};

struct Line {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rgb color = 0;
};

// A file name the window asks the user for on a handler's behalf; the window clears it once
// the question is up and hands the answer to the handler that waits for it.
struct FileQuestion {
    bool asked = false;
    QString caption, proposed, filter;
    void Ask(QString c, QString p, QString f)
    {
        asked = true;
        caption = std::move(c);
        proposed = std::move(p);
        filter = std::move(f);
    }
};
