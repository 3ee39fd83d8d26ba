#pragma once
// A window started on whatever files a folder holds, and comparisons of files record by record.
#include <gtest/gtest.h>

#include <QFile>
#include <memory>
#include <set>
#include <vector>

#include "core/record_file.h"
#include "test_support.h"
#include "forms/form_host.h"

// The records (from 1) in which two contents of one file differ, a record missing from one
// counting as different.
inline std::set<int> DifferingRecords(const QByteArray& a, const QByteArray& b, int recordLength)
{
    std::set<int> out;
    const qsizetype n = (std::max(a.size(), b.size()) + recordLength - 1) / recordLength;
    for (qsizetype i = 0; i < n; ++i)
        if (a.mid(i * recordLength, recordLength) != b.mid(i * recordLength, recordLength)) out.insert(int(i + 1));
    return out;
}

inline QByteArray Fixture(const char* name)
{
    QFile f(QStringLiteral(ROBUST_FIXTURES "/") + QString::fromLatin1(name));
    if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "no fixture " << name;
    return f.readAll();
}

// The window started in a folder of its own with "today" fixed; files put there beforehand
// are what it finds.
class WindowOnFolder : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (host) host->frmMain.Form_Unload();
        host.reset();
        SetRecordFaults(nullptr, nullptr);
        SetTodayClock(nullptr);
    }
    // Starts the window on day y-m-d; the message boxes of the start-up are left in requests.
    void Start(int y, int m, int d)
    {
        SetTodayClock([=] { return MakeDate(y, m, d); });
        host = std::make_unique<FormHost>();
        host->Run([&] { host->frmMain.Form_Load(); });
        model = &host->frmMain;
    }
    std::vector<Request> MessageBoxes()
    {
        std::vector<Request> out;
        for (Request& r : host->TakeRequests())
            if (r.kind == Request::MessageBox) out.push_back(std::move(r));
        return out;
    }
    int CellOf(int day) const
    {
        for (int i = 0; i < 37; ++i)
            if (model->lblDay[i].caption == QString::number(day)) return i;
        return -1;
    }
    // Selects a day of the month shown, as a click does.
    void Click(int day)
    {
        const int i = CellOf(day);
        ASSERT_GE(i, 0) << "no cell shows " << day;
        host->Run([&] { model->lblDay_Click(i); });
    }

    ScopedTempCwd cwd;
    std::unique_ptr<FormHost> host;
    FrmMainModel* model = nullptr;
};
