#include <QApplication>
#include <fontconfig/fontconfig.h>
#include <thread>

#include "ui/app_setup.h"
#include "ui/frm_main.h"

int main(int argc, char** argv)
{
    // Reading fontconfig's configuration and caches is the longest part of showing any text:
    // it runs while Qt connects to the display, and is done before the first text is laid out.
    std::thread fonts([] { FcInit(); });
    QApplication app(argc, argv);
    SetUpApplication(app);
    fonts.join();
    FrmMain w;
    QObject::connect(&w, &FrmMain::firstPainted, &app, [&app] { SetApplicationIcon(app); });
    w.show();
    return app.exec();
}
