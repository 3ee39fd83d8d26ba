#pragma once
// What every window test shares: the program's own application set-up, offscreen unless the
// environment names a platform, and each test function in a fresh folder with "today" fixed.
#include <QApplication>
#include <QtTest>
#include <memory>

#include "test_support.h"
#include "ui/app_setup.h"

class FreshStart {
public:
    void Begin(int y, int m, int d)
    {
        SetTodayClock([=] { return MakeDate(y, m, d); });
        cwd_ = std::make_unique<ScopedTempCwd>();
    }
    void End()
    {
        cwd_.reset();
        SetTodayClock(nullptr);
    }
    QString path() const { return cwd_->path(); }

private:
    std::unique_ptr<ScopedTempCwd> cwd_;
};

#define DIRIREZUD_WINDOW_TEST_MAIN(TestClass)                                                  \
    int main(int argc, char** argv)                                                              \
    {                                                                                            \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
        QApplication app(argc, argv);                                                            \
        SetUpApplication(app);                                                                   \
        TestClass t;                                                                             \
        return QTest::qExec(&t, argc, argv);                                                     \
    }
