// The live OpenGL drawing of the computer information on Mesa: the facts it reads and the
// ball it draws.
#include "shell/InformaceOPocitaci.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(InformaceOPocitaciGl, LegacyContextFactsAndGreenBallOnBlack) {
    tInformaceOPocitaci i;
    i.OpenGlInicializace(QSize(80, 60), 0, 0);
    EXPECT_TRUE(i.fOpenGlRenderer.contains(u"llvmpipe"_s)) << i.fOpenGlRenderer.toStdString();
    EXPECT_FALSE(i.fOpenGlVersion.isEmpty());
    EXPECT_FALSE(i.fOpenGlVendor.isEmpty());
    // Mesa answers the version queries also for a legacy context, and from 4.3 on lists the
    // shading languages.
    EXPECT_GE(i.fOpenGlMajorVersion, 2);
    if (i.fOpenGlMajorVersion * 10 + i.fOpenGlMinorVersion >= 43) {
        ASSERT_FALSE(i.fOpenGlShadingLanguageVersions.isEmpty());
        EXPECT_TRUE(i.fOpenGlShadingLanguageVersions.contains(i.fOpenGlShadingLanguageVersion.section(u' ', 0, 0)) ||
                    !i.fOpenGlShadingLanguageVersions.first().isEmpty());
    }
    EXPECT_TRUE(QString::fromUtf8(i.DejHodnotyXml()).contains(u"<OpenGlRenderer>"_s + i.fOpenGlRenderer));

    for (int krok = 0; krok < 3; ++krok) {
        SCOPED_TRACE(krok);
        i.OpenGlKrok();
        EXPECT_EQ(i.OpenGlKroku(), krok + 1);
        const QImage obraz = i.OpenGlObraz();
        ASSERT_EQ(obraz.size(), QSize(80, 60));
        // Corners are the black background; the middle is a lit green face.
        for (QPoint roh : {QPoint(0, 0), QPoint(79, 0), QPoint(0, 59), QPoint(79, 59)})
            EXPECT_EQ(obraz.pixel(roh) & 0xFFFFFF, 0u) << roh.x() << "," << roh.y();
        int zelenych = 0, jinych = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 80; ++x) {
                const QRgb c = obraz.pixel(x, y);
                if ((c & 0xFFFFFF) == 0) continue;
                if (qGreen(c) > qRed(c) && qGreen(c) > qBlue(c)) ++zelenych;
                else ++jinych;
            }
        EXPECT_GT(zelenych, 80 * 60 / 5);
        EXPECT_EQ(jinych, 0);
    }
    i.OpenGlDeinicializace();
    i.OpenGlKrok();  // ended: nothing happens
    EXPECT_EQ(i.OpenGlKroku(), 3);
}
