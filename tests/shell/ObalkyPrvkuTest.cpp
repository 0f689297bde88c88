// The extent of an element is the box "show selected" (F3) zooms to, a selecting rectangle
// must cover, the element dialogs' previews frame and layouts align by: for every kind of the
// sample garden's plan, what the element draws lies inside it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <iterator>
#include <map>

#include "common/Registrovano.h"
#include "common/UkazkovaZahrada.h"
#include "common/ZaznamDialogu.h"
#include "common/Cekani.h"
#include "canvas/PlatnoDat.h"
#include "core/Obalky.h"
#include "dialogs/zaklad/ui/frNahled.h"
#include "project/KodyPrvku.h"
#include "project/ObjektHT.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {

using RegistraceObalek =
    tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                  tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyShp, tKrokRegistrace::Geodezie,
                  tKrokRegistrace::FormulareShp, tKrokRegistrace::FormulareGeodezie, tKrokRegistrace::FormularePrvku,
                  tKrokRegistrace::InformaceOVyrobcich, tKrokRegistrace::PodkladyDxf, tKrokRegistrace::PodkladyWms,
                  tKrokRegistrace::OknaPlanu, tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>;

// Kinds whose extent still misses part of their drawing, each with what it misses: a kind
// that comes into line fails the sweep until it leaves this list, and a kind not listed that
// draws beyond its extent fails it at once.
struct tMimoObalku {
    uint16_t kod;
    const char *coChybi;
};
constexpr tMimoObalku kMimoObalku[] = {
    {1, "the crown: the extent is the plant's place"},
    {7, "the path's width: the extent is its centre line"},
    {12, "the junction's paths"},
    {13, "the carousel: the extent is its place"},
    {14, "the seesaw: the extent is its place"},
    {15, "the climbing frame: the extent is its place"},
    {17, "the protection zone's width"},
    {18, "the stream's width"},
    {19, "the plants along the row"},
    {23, "the camera's field of view"},
    {24, "the scale bar's height and labels"},
    {36, "the camera's field of view"},
    {37, "the footbridge's width"},
    {38, "the stairs' width"},
    {39, "the measuring line: the extent is its place"},
    {41, "the dimension: the extent is its place"},
    {43, "the flower's symbol: the extent is its place"},
    {45, "the sprinkler's reach: the extent is its place"},
    {46, "the pipe's width"},
    {47, "the fitting's symbol: the extent is its place"},
    {54, "the catalogue item's drawing: the extent is its place"},
    {55, "the underlay's shapes"},
    {59, "the catalogue item's drawing: the extent is its place"},
    {893, "the print area's frame and label"},
    {900, "the print area's frame and label"},
};

} // namespace

// Each kind drawn unselected on a white area that shows its extent with a wide margin: no ink
// lies outside the extent (by more than a thick pen's width).
TEST(ObalkyPrvku, EveryKindOfTheSampleGardenDrawsInsideItsExtent) {
    tZaznamDialogu zpravy;
    RegistraceObalek registrace;
    tUkazkovaZahrada zahrada;
    ASSERT_TRUE(zahrada.Projekt) << "the built sample garden could not be read";
    tProjekt *p = zahrada.Projekt.get();
    std::map<uint16_t, tObjektHT *> druhy;
    for (int i = 0; i < p->VsechnyPrvky.Count(); ++i)
        if (tObjektHT *e = p->VsechnyPrvky.GetItem(i)) druhy.emplace(e->WhoAmI(nullptr, p), e);
    // The garden holds the kinds of the plan (a smaller count means the garden was not read whole).
    ASSERT_GE(druhy.size(), 30u);
    // The kinds whose preview and F3 showed a 2 x 2 m patch before: other structures among them.
    for (const uint16_t kod : {kpJinaStavba, kpStavba, kpAltan}) EXPECT_EQ(druhy.count(kod), 1u) << kod;

    TfrNahledFrame f;
    f.resize(420, 420);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    const QColor pozadi(Qt::white);
    QStringList mimo;
    int kresleno = 0;
    for (const auto &druh : druhy) {
        const uint16_t kod = druh.first;
        tObjektHT *e = druh.second;
        const QString nazev = ElementTypeName(int16_t(kod)) + QStringLiteral(" (%1)").arg(kod);
        const uint8_t sel = e->Sel;
        e->Sel = 0;
        e->PripravObalku();
        const tObalka o = e->Obalka;
        // A margin as wide as the element and at least 5 m: ink beyond the extent shows.
        f.NastavObalku(p, o, std::max({5.0, o.x2 - o.x1, o.y2 - o.y1}));
        f.Kresli = [e](tPlatno &k) { e->Zobraz(&k, e->GetX(), e->GetY(), 0); };
        const QImage img = f.PaintBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
        f.Kresli = nullptr;
        e->Sel = sel;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        f.Platno->TransMonXyDouble(o.x1, o.y1, x1, y1);
        f.Platno->TransMonXyDouble(o.x2, o.y2, x2, y2);
        const QRect uvnitr = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized().toAlignedRect().adjusted(-4, -4, 4, 4);
        QRect inkoust, venku;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                if (QColor(img.pixel(x, y)) == pozadi) continue;
                inkoust |= QRect(x, y, 1, 1);
                if (!uvnitr.contains(x, y)) venku |= QRect(x, y, 1, 1);
            }
        if (!inkoust.isEmpty()) ++kresleno;
        const bool znamy = std::any_of(std::begin(kMimoObalku), std::end(kMimoObalku),
                                       [kod](const tMimoObalku &m) { return m.kod == kod; });
        if (venku.isEmpty() && znamy) mimo << nazev + QStringLiteral(": now inside its extent, to be taken off the list");
        if (!venku.isEmpty() && !znamy)
            mimo << QStringLiteral("%1: drawn over %2,%3 %4x%5 px, its extent %6,%7 %8x%9 px")
                        .arg(nazev)
                        .arg(inkoust.x())
                        .arg(inkoust.y())
                        .arg(inkoust.width())
                        .arg(inkoust.height())
                        .arg(uvnitr.x() + 4)
                        .arg(uvnitr.y() + 4)
                        .arg(uvnitr.width() - 8)
                        .arg(uvnitr.height() - 8);
    }
    // Most kinds draw something here; a sweep that saw no ink would prove nothing.
    EXPECT_GE(kresleno, int(druhy.size()) * 2 / 3);
    EXPECT_TRUE(mimo.isEmpty()) << mimo.join(QLatin1Char('\n')).toStdString();
}
