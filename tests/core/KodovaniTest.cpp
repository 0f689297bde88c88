#include <gtest/gtest.h>

#include "common/Fixtures.h"
#include "core/Kodovani.h"

TEST(Kodovani1250, EveryByteSurvivesARoundTrip) {
    QByteArray vse(256, '\0');
    for (int i = 0; i < 256; ++i) vse[i] = char(i);
    const QString text = Kodovani::Z1250(vse);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(Kodovani::Na1250(text), vse);
}

TEST(Kodovani1250, CzechTextAgainstHandWrittenBytes) {
    const QString text = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy");
    const QByteArray bajty =
        Hex("50 F8 ED 6C 69 9A 20 9E 6C 75 9D 6F 75 E8 6B FD 20 6B F9 F2 20 FA 70 EC 6C 20"
            "EF E1 62 65 6C 73 6B E9 20 F3 64 79");
    EXPECT_EQ(Kodovani::Na1250(text), bajty);
    EXPECT_EQ(Kodovani::Z1250(bajty), text);
    // Bytes that no character of the code page occupies decode to the control character of
    // the same number, and the euro sign sits at 80.
    EXPECT_EQ(Kodovani::Z1250(Hex("80 81 98")), QString::fromUtf16(u"\u20AC\u0081\u0098"));
}

TEST(Kodovani1250, MissingCharactersBecomeQuestionMarks) {
    struct Pripad {
        QString text;
        const char *bajty;
    };
    const Pripad pripady[] = {
        {QString::fromUtf16(u"a\u65E5b"), "61 3F 62"},             // CJK
        {QString::fromUtf16(u"\u00F8\u00E0"), "3F 3F"},            // Latin letters of other pages
        {QString::fromUtf16(u"x\U0001F333y"), "78 3F 79"},         // surrogate pair: one '?'
        {QString::fromUtf16(u"\xD83C" u"z"), "3F 7A"},             // lone high surrogate
        {QString(QChar(0)) + QLatin1Char('A'), "00 41"},         // NUL is a character too
    };
    for (const auto &p : pripady) EXPECT_EQ(Kodovani::Na1250(p.text), Hex(p.bajty)) << p.bajty;
}

TEST(KodovaniKamenicky, LettersBothWays) {
    const QString pismena = QStringLiteral("čďéěíňóřšťúůýžČĎÉĚÍŇÓŘŠŤÚŮÝŽáÁäÄ");
    const QByteArray kam = Kodovani::NaKamenicky(pismena);
    ASSERT_EQ(kam.size(), pismena.size());
    for (char c : kam) EXPECT_GE(static_cast<unsigned char>(c), 0x80);
    EXPECT_EQ(Kodovani::ZKamenickeho(kam), pismena);
    // č and ť by hand; a character without a Kamenický letter becomes '?'.
    EXPECT_EQ(Kodovani::NaKamenicky(QStringLiteral("čť€A")), Hex("87 9F 3F 41"));
    // The byte pairs that share one letter decode alike.
    EXPECT_EQ(Kodovani::ZKamenickeho(Hex("B0")), Kodovani::ZKamenickeho(Hex("B1")));
}
