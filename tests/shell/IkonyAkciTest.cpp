// Every toolbar action and element button carries a picture that draws real pixels, drawn
// anew for a doubled screen scale; a theme without an icon leaves our own picture in its place.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QPixmap>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <set>

#include "shell/ui/HlavniOkno.h"
#include "shell/ui/IkonyAkci.h"

using namespace Qt::StringLiterals;

namespace {

int KryteBodyIkonyAkci(const QImage &o) {
    int n = 0;
    for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x) n += qAlpha(o.pixel(x, y)) >= 128;
    return n;
}

QImage ObrazekIkonyAkci(const QIcon &ikona, qreal meritko) {
    return ikona.pixmap(QSize(16, 16), meritko).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A picture must be there, cover a fair part of its cell at both scales, and at scale 2 be
// drawn at 32 pixels: an icon built from one small bitmap comes back at 16 and looks blurred
// once the style blows it up.
void OverIkonuAkce(const QString &jmeno, const QIcon &ikona) {
    SCOPED_TRACE(jmeno.toStdString());
    ASSERT_FALSE(ikona.isNull());
    const QImage o1 = ObrazekIkonyAkci(ikona, 1.0);
    const QImage o2 = ObrazekIkonyAkci(ikona, 2.0);
    ASSERT_EQ(o1.size(), QSize(16, 16));
    ASSERT_EQ(o2.size(), QSize(32, 32));
    const int k1 = KryteBodyIkonyAkci(o1), k2 = KryteBodyIkonyAkci(o2);
    EXPECT_GE(k1, 16 * 16 / 10);
    // Drawn anew at twice the size it covers about four times the pixels (a 16-pixel picture
    // centred in the larger cell would cover the same number) and is not the 16-pixel
    // picture blown up.
    EXPECT_GE(k2, 2 * k1);
    EXPECT_LT(k2, 5 * k1 + 32);
    for (Qt::TransformationMode m : {Qt::FastTransformation, Qt::SmoothTransformation})
        EXPECT_NE(o2, o1.scaled(32, 32, Qt::IgnoreAspectRatio, m).convertToFormat(QImage::Format_ARGB32));
}

} // namespace

TEST(IkonyAkci, EveryToolbarActionAndElementButtonHasAPictureAtScaleOneAndTwo) {
    THlavniOkno okno;
    std::vector<std::pair<QString, QIcon>> polozky;
    for (QToolBar *t : okno.findChildren<QToolBar *>()) {
        for (QAction *a : t->actions()) {
            if (a->isSeparator()) continue;
            if (auto *w = qobject_cast<QWidgetAction *>(a)) {
                // Buttons placed on a toolbar: those taking an action later are checked
                // through their actions below; the others carry their own picture.
                auto *b = qobject_cast<QToolButton *>(w->defaultWidget());
                if (b && !b->defaultAction() && b->menu()) polozky.emplace_back(b->objectName(), b->icon());
                continue;
            }
            polozky.emplace_back(t->objectName() + u'/' + a->objectName() + u'/' + a->text(), a->icon());
        }
    }
    // The actions the views, dimension and area buttons take as the window kind changes.
    for (const char *n : {"aPohledyPudorys", "aPohledyRozvrzeni", "aPohledyTeren", "aPohledy3D", "aVlozitKoty",
                          "aVlozitMeritkoVRozvrzeni", "aVlozitOblastDoPudorysu", "aVlozitOblastDoRozvrzeni"}) {
        QAction *a = okno.Akce(QString::fromLatin1(n));
        ASSERT_NE(a, nullptr) << n;
        polozky.emplace_back(QString::fromLatin1(n), a->icon());
    }
    // The status bar's buttons; beside the time steps (an arrow each way beside its pane)
    // every one must be told apart by its picture.
    std::set<QByteArray> stavove;
    int pocetStavovych = 0;
    for (QToolButton *b : okno.statusBar()->findChildren<QToolButton *>()) {
        if (!b->defaultAction()) continue;
        polozky.emplace_back(u"status/"_s + b->objectName(), b->defaultAction()->icon());
        const QString n = b->defaultAction()->objectName();
        if (n.startsWith(u"aPridat"_s) || n.startsWith(u"aUbrat"_s)) continue;
        const QImage o = ObrazekIkonyAkci(b->defaultAction()->icon(), 1.0);
        stavove.insert(QByteArray(reinterpret_cast<const char *>(o.constBits()), o.sizeInBytes()));
        ++pocetStavovych;
    }
    EXPECT_EQ(pocetStavovych, 14);
    EXPECT_EQ(int(stavove.size()), pocetStavovych);
    EXPECT_GT(polozky.size(), 100u);
    for (const auto &[jmeno, ikona] : polozky) OverIkonuAkce(jmeno, ikona);

    // The element kinds must be told apart by their pictures alone.
    for (const QString &panel : {u"Ikony1"_s, u"Ikony3"_s}) {
        QToolBar *t = okno.findChild<QToolBar *>(panel);
        ASSERT_NE(t, nullptr);
        std::set<QByteArray> ruzne;
        int pocet = 0;
        for (QAction *a : t->actions()) {
            if (a->isSeparator() || qobject_cast<QWidgetAction *>(a)) continue;
            const QImage o = ObrazekIkonyAkci(a->icon(), 1.0);
            ruzne.insert(QByteArray(reinterpret_cast<const char *>(o.constBits()), o.sizeInBytes()));
            ++pocet;
        }
        EXPECT_EQ(int(ruzne.size()), pocet) << panel.toStdString();
    }
}

TEST(IkonyAkci, AMissingThemeIconFallsBackToOurOwnPicture) {
    IkonyAkci::NastavTema();
    const QString tema = QIcon::themeName(), zalozni = QIcon::fallbackThemeName();
    const QImage vlastni = ObrazekIkonyAkci(IkonyAkci::Vlastni(u"otevrit"_s), 1.0);
    ASSERT_GT(KryteBodyIkonyAkci(vlastni), 0);

    // A name the theme does not hold.
    const QIcon chybi = IkonyAkci::ZTematuNeboVlastni(u"hortana-neexistujici-ikona"_s, u"otevrit"_s);
    OverIkonuAkce(u"chybejici"_s, chybi);
    EXPECT_EQ(ObrazekIkonyAkci(chybi, 1.0), vlastni);

    // A theme that is not installed at all: a generic action still shows a picture.
    QIcon::setThemeName(u"hortana-zadne-tema"_s);
    QIcon::setFallbackThemeName(u"hortana-zadne-tema"_s);
    const QIcon bezTematu = IkonyAkci::Ikona(u"aOtevrit"_s);
    QIcon::setThemeName(tema);
    QIcon::setFallbackThemeName(zalozni);
    OverIkonuAkce(u"aOtevrit bez tématu"_s, bezTematu);
    EXPECT_EQ(ObrazekIkonyAkci(bezTematu, 1.0), vlastni);

    // With the theme present, the generic action takes the theme's icon.
    if (!QIcon::fromTheme(u"document-open-symbolic"_s).isNull())
        EXPECT_NE(ObrazekIkonyAkci(IkonyAkci::Ikona(u"aOtevrit"_s), 1.0), vlastni);

    // Unknown names give an empty icon, not a picture of something else.
    EXPECT_TRUE(IkonyAkci::Ikona(u"aNeznamaAkce"_s).isNull());
    EXPECT_TRUE(IkonyAkci::Vlastni(u"neznamy-obrazek"_s).isNull());
    EXPECT_TRUE(IkonyAkci::ZTematuNeboVlastni(u"hortana-neexistujici-ikona"_s, QString()).isNull());
}
