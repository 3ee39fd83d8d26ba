#pragma once
#include <QString>
#include <QStringList>
#include <map>
class QApplication;
// Fonts and Qt's own texts in Russian, shared by the program and its window tests.
void SetUpApplication(QApplication& app);
// The same icon as the menu entry's, every rendered size, for every window of the program.
// Decoding them takes longer than any other step of start-up but the fonts, so the program
// sets it once its window has been painted.
void SetApplicationIcon(QApplication& app);
// The face a family of the design is drawn in: the family where it is installed, else the
// metric-compatible one that stands in for it. Asking for a missing family sends the font
// database on a search for fallbacks, a long step of start-up, before the stand-in is taken.
QString FaceOf(const QString& family);
// The same for a window that sets many controls' faces: the font database's families, long to
// list, are read once, and each family looked up once.
class DesignFaces {
public:
    QString Of(const QString& family);

private:
    bool read = false;
    QStringList installed;
    std::map<QString, QString> faces;
};
