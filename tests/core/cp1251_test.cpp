#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QStringEncoder>

#include "core/cp1251.h"

namespace {

// The table must never drift from the code page as Qt's own converter knows it.
TEST(Cp1251, EveryByteDecodesAsQtDecodesIt)
{
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b) all[b] = char(b);
    QStringDecoder dec("windows-1251");
    ASSERT_TRUE(dec.isValid());
    EXPECT_EQ(DecodeCp1251(all), dec.decode(all));
    EXPECT_EQ(EncodeCp1251(DecodeCp1251(all)), std::optional<QByteArray>(all));
}

TEST(Cp1251, EveryCharacterEncodesAsQtEncodesItOrIsRefused)
{
    int encodable = 0;
    for (int u = 0; u <= 0xFFFF; ++u) {
        const QString s{QChar(char16_t(u))};
        if (u >= 0xD800 && u <= 0xDFFF) {
            // Half a character: Qt's encoder would swallow it without a word; never stored.
            EXPECT_FALSE(EncodeCp1251(s)) << std::hex << u;
            continue;
        }
        QStringEncoder enc("windows-1251");
        const QByteArray want = enc.encode(s);
        const std::optional<QByteArray> got = EncodeCp1251(s);
        if (enc.hasError()) {
            EXPECT_FALSE(got) << std::hex << u;
        } else {
            ASSERT_TRUE(got) << std::hex << u;
            EXPECT_EQ(*got, want) << std::hex << u;
            ++encodable;
        }
    }
    EXPECT_EQ(encodable, 256);
    // Beyond the basic plane nothing is in the code page.
    EXPECT_FALSE(EncodeCp1251(QString::fromUcs4(U"\U0001F319")));
    EXPECT_EQ(EncodeCp1251(QStringLiteral("Ёлка №1")), std::optional<QByteArray>(QByteArray("\xA8\xEB\xEA\xE0 \xB9" "1")));
}

}  // namespace
