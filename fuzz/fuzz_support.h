#pragma once
// Shared pieces of the fuzz targets: a check that stops the run with a message, and texts
// made from arbitrary bytes in several ways, so that every kind of character reaches the code.
#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond)                                                                  \
    do {                                                                                  \
        if (!(cond)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                 \
        }                                                                                 \
    } while (0)

// Bytes as they come, as a byte array over the fuzzer's own buffer, which has exactly their
// size: a read past the end is a read outside that buffer, which the address sanitizer stops.
inline QByteArray Bytes(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A text from bytes. The mode byte picks how: UTF-16 code units (lone surrogates included),
// UTF-8 (replacement characters included), Latin-1, or Windows-1251 (every byte a letter).
inline QString TextFrom(uint8_t mode, const QByteArray& b)
{
    switch (mode % 4) {
    case 0:
        return QString(reinterpret_cast<const QChar*>(b.constData()), b.size() / 2);
    case 1:
        return QString::fromUtf8(b);
    case 2:
        return QString::fromLatin1(b);
    default: {
        QStringDecoder dec("windows-1251");
        return dec.decode(b);
    }
    }
}

// No unpaired surrogate: the text converts to UTF-8 and back unchanged.
inline bool ValidUnicode(const QString& s)
{
    return QString::fromUtf8(s.toUtf8()) == s;
}
