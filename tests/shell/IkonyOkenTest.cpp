// The plan windows' pictures: one of its own per window kind, drawn for the screen's scale.
#include "shell/ui/IkonyOken.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>
#include <set>

#include "core/ui/SeznamObrazku.h"

using namespace Qt::StringLiterals;

TEST(IkonyOken, EachWindowKindHasItsOwnPictureDrawnForTheScale) {
    IkonyOken::Nacti();
    const char *const soubory[] = {"pudorys", "rozvrzeni", "teren", "axonometrie", "perspektiva"};
    std::set<QByteArray> obrazky;
    for (tTypOkna typ : {toPudorys, toRozvrzeniTisku, toTeren, toAxonometrie, toPerspektiva}) {
        SCOPED_TRACE(int(typ));
        const QIcon ikona = IkonyOken::Ikona(typ);
        ASSERT_FALSE(ikona.isNull());
        tSeznamObrazku zdroj;
        zdroj.PridejSvg(u":/ikony/okna/"_s + QString::fromLatin1(soubory[typ]) + u".svg"_s);
        for (qreal meritko : {1.0, 2.0}) {
            const QImage o = ikona.pixmap(QSize(16, 16), meritko).toImage().convertToFormat(
                QImage::Format_ARGB32_Premultiplied);
            ASSERT_EQ(o.size(), QSize(16, 16) * meritko);
            // At scale 2 the picture is drawn anew at 32 pixels, not a blown-up 16-pixel one.
            EXPECT_EQ(o, zdroj.Obrazek(0, int(96 * meritko)));
            int kryte = 0;
            for (int y = 0; y < o.height(); ++y)
                for (int x = 0; x < o.width(); ++x) kryte += qAlpha(o.pixel(x, y)) == 255;
            EXPECT_GT(kryte, o.width() * o.height() / 4);
            if (meritko == 1.0) obrazky.insert(QByteArray(reinterpret_cast<const char *>(o.constBits()), o.sizeInBytes()));
        }
    }
    EXPECT_EQ(obrazky.size(), 5u);
    EXPECT_TRUE(IkonyOken::Ikona(tTypOkna(9)).isNull());
}
