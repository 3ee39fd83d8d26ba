/*
 * Runs the main window's model without a window, calling its handlers directly; the helpers choose
 * months and days the way the boxes and day cells do, and ShownPanel gathers the captions that
 * result.
 */
#pragma once
// A started main-window model in an empty folder, with "today" fixed.
#include <gtest/gtest.h>

#include "core/style_shift.h"
#include "holidays/holiday_records.h"
#include "test_support.h"
#include "forms/form_host.h"

class StartedModel : public ::testing::Test {
protected:
    void Start(int y, int m, int d)
    {
        // The clock is set before Form_Load, which takes the starting day from it. A repeated
        // Start replaces the host and points model at the new one.
        SetTodayClock([=] { return MakeDate(y, m, d); });
        host = std::make_unique<FormHost>();
        model = &host->frmMain;
        model->Form_Load();
    }
    void SetUp() override { Start(2002, 1, 15); }
    void TearDown() override
    {
        model->Form_Unload();
        SetTodayClock(nullptr);
    }

    void Show(int year, int month)
    {
        model->cboYear.select(year - 1);
        model->cboMonth.select(month - 1);
    }
    int CellOf(int day) const
    {
        for (int i = 0; i < 37; ++i)
            if (model->lblDay[i].caption == QString::number(day)) return i;
        // The month on show lacks the day.
        return -1;
    }
    void Click(int day)
    {
        const int i = CellOf(day);
        ASSERT_GE(i, 0) << "no cell shows " << day;
        model->lblDay_Click(i);
    }
    void Julian() { model->menuJuly_Click(); }
    void Gregorian() { model->menuGrig_Click(); }

    struct Panel { QString day, month, weekday, year; };
    Panel ShownPanel() const
    {
        return {model->lblShowDay.caption, model->lblShowMonth.caption, model->lblShowWeekDay.caption,
                model->lblShowYear.caption};
    }

    // Declared before the host, so the folder is made first and outlives it.
    ScopedTempCwd cwd;
    std::unique_ptr<FormHost> host;
    FrmMainModel* model = nullptr;
};
