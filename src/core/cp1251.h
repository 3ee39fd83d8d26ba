#pragma once
// Windows-1251, the code page of the texts in the holiday files, by a table of its upper half
// (the lower half is ASCII). Exactly Qt's own converter, which a test checks byte by byte.
#include <QByteArray>
#include <QString>
#include <optional>

// nullopt when a character has no Windows-1251 form.
std::optional<QByteArray> EncodeCp1251(const QString& text);
QString DecodeCp1251(const QByteArray& bytes);
