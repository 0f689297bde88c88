// Trees, rows and groups exported into shapefiles: one shapefile per element kind, points and
// polygons converted through the drawing's GPS position, the plant's attributes.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>

#include "elements/landscape/PomocneKrajiny.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/Vysadby.h"
#include "exchange/geodesy/Souradnice.h"
#include "exchange/shapefile/EsriExportPrvku.h"
#include "project/Projekt.h"

namespace {

constexpr double kSirka = 50.08, kDelka = 14.42;

// The plan point of an exported WGS 84 point.
tBod ZpetNaPlan(const tEsriXYPoint &b) {
    double x = 0, y = 0;
    EXPECT_TRUE(PosunWgs84NaMetry(x, y, kSirka, kDelka, b.Y, b.X));
    return {x, y};
}

struct tPrvkyProjektu {
    tProstredi prostredi;
    tProjekt projekt;
    tRostlina *strom = new tRostlina(&projekt);
    tRadovaVysadba *rada = new tRadovaVysadba(&projekt);
    tSkupina *skupina = new tSkupina(&projekt);
    tPrvkyProjektu() {
        projekt.Vykres.GpsPoziceSirka = kSirka;
        projekt.Vykres.GpsPoziceDelka = kDelka;
        strom->r.Rost = 0;
        strom->X = 10;
        strom->Y = 20;
        rada->r.Rost = 1;
        rada->r.InvKod = QStringLiteral("A-17");
        rada->OdstranCary();
        const tVrchol r[2] = {{0, 0, 0}, {10, 0, 0}};
        rada->VytvorCaru(2, r, 0xF003);
        skupina->r.Rost = 2;
        for (tObjektHT *p : {static_cast<tObjektHT *>(strom), static_cast<tObjektHT *>(rada),
                             static_cast<tObjektHT *>(skupina)})
            projekt.VsechnyPrvky.Add(p);
        rada->Changed(chVlastnosti, 0, 0);
    }
    void Exportuj(tEsriExport &set) {
        tEsriExportPrvku cil(set);
        for (int i = 0; i < projekt.VsechnyPrvky.Count(); ++i) projekt.VsechnyPrvky[i]->ExportujDoEsri(&cil, &projekt);
    }
};

QString Atribut(const tEsriObject &o, const char *nazev) {
    const auto *t = o.PolozkyTabulkyProExport();
    return t && t->contains(QLatin1String(nazev)) ? t->value(QLatin1String(nazev)).toString() : QStringLiteral("-");
}

} // namespace

TEST(PlantExport, TreesRowsAndGroupsInWgs84) {
    tPrvkyProjektu p;
    p.strom->CaraBgra.BarvaBgra = 0xFF123456u;
    tEsriExport set(false);
    p.Exportuj(set);
    EXPECT_EQ(set.Klice(), (QStringList{QStringLiteral("Rostlina"), QStringLiteral("Řadová výsadba"),
                                        QStringLiteral("Skupinová výsadba")}));

    // The tree: one point where it stands, its names, its own colour, its layer.
    tEsriShp *stromy = set.DejShp(QStringLiteral("Rostlina"), false);
    ASSERT_EQ(stromy->Count(), 1);
    const auto *bod = dynamic_cast<tEsriPoint *>(stromy->GetShapes(0));
    ASSERT_NE(bod, nullptr);
    const tBod b = ZpetNaPlan({bod->CoordX, bod->CoordY});
    EXPECT_NEAR(b.xx, 10, 1e-6);
    EXPECT_NEAR(b.yy, 20, 1e-6);
    EXPECT_EQ(Atribut(*bod, "Nazev1"), QStringLiteral("Tilia cordata"));
    EXPECT_EQ(Atribut(*bod, "InvKod"), QStringLiteral("-"));  // none without a code
    EXPECT_EQ(Atribut(*bod, "Barva"), QString::number(0x123456));
    EXPECT_EQ(Atribut(*bod, "Vrstva"), p.projekt.Vrstvy.NazevVrstvy(0));

    // The row: a point at every plant, 0 to 10 m; its colour by category is not written.
    tEsriShp *rady = set.DejShp(QStringLiteral("Řadová výsadba"), false);
    ASSERT_EQ(rady->Count(), 11);
    for (int i = 0; i < rady->Count(); ++i) {
        const auto *r = dynamic_cast<tEsriPoint *>(rady->GetShapes(i));
        ASSERT_NE(r, nullptr);
        const tBod q = ZpetNaPlan({r->CoordX, r->CoordY});
        EXPECT_NEAR(q.xx, i, 1e-6);
        EXPECT_NEAR(q.yy, 0, 1e-6);
        EXPECT_EQ(Atribut(*r, "Nazev1"), QStringLiteral("Picea abies"));
        EXPECT_EQ(Atribut(*r, "InvKod"), QStringLiteral("A-17"));
        EXPECT_EQ(Atribut(*r, "Barva"), QStringLiteral("-"));
    }

    // The group: one closed clockwise ring of its rounded outline, written and read back.
    tEsriShp *skupiny = set.DejShp(QStringLiteral("Skupinová výsadba"), false);
    ASSERT_EQ(skupiny->Count(), 1);
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("skupiny.shp"));
    skupiny->ZapisDoSouboru(soubor, {"Nazev1", "Nazev2", "InvKod", "Barva", "Vrstva"});
    tEsriShp zpet;
    zpet.NactiZeSouboru(soubor);
    ASSERT_EQ(zpet.Count(), 1);
    const auto *plocha = dynamic_cast<tEsriPolygon *>(zpet.GetShapes(0));
    ASSERT_NE(plocha, nullptr);
    ASSERT_EQ(plocha->NumParts, 1);
    ASSERT_GT(plocha->NumPoints, 20);  // curve vertices flattened
    const auto &body = plocha->Points;
    EXPECT_EQ(body.front().X, body.back().X);
    EXPECT_EQ(body.front().Y, body.back().Y);
    double a = 0, maxR = 0;
    for (size_t i = 0; i + 1 < body.size(); ++i) {
        const tBod u = ZpetNaPlan(body[i]), v = ZpetNaPlan(body[i + 1]);
        a += u.xx * v.yy - v.xx * u.yy;
        maxR = std::max(maxR, std::max(std::abs(u.xx), std::abs(u.yy)));
    }
    EXPECT_LT(a, 0);  // clockwise
    EXPECT_LE(maxR, 1.5 + 1e-6);
    EXPECT_GT(std::abs(a) / 2, 4);  // the rounded 3 m square's area lies between 4 and 9 m²
    EXPECT_LT(std::abs(a) / 2, 9);
    QStringList radky;
    zpet.DejDoplnujiciInformace(0, 0, radky);
    EXPECT_TRUE(radky.contains(QStringLiteral("Nazev1\tCornus alba"))) << radky.join(u'|').toStdString();
}

TEST(PlantExport, NationalGridAndNoPosition) {
    tPrvkyProjektu p;
    tEsriExport jtsk(true);
    p.Exportuj(jtsk);
    const auto *bod = dynamic_cast<tEsriPoint *>(jtsk.DejShp(QStringLiteral("Rostlina"), false)->GetShapes(0));
    ASSERT_NE(bod, nullptr);
    // East-north S-JTSK: the negated Y and X of the national grid.
    double sirka = 0, delka = 0;
    ASSERT_TRUE(PosunMetryNaWgs84(sirka, delka, kSirka, kDelka, 10, 20));
    tBod j;
    ASSERT_TRUE(Wgs84NaJtsk(j, sirka, delka));
    EXPECT_DOUBLE_EQ(bod->CoordX, -j.xx);
    EXPECT_DOUBLE_EQ(bod->CoordY, -j.yy);
    EXPECT_LT(bod->CoordX, -700000);
    EXPECT_LT(bod->CoordY, -1000000);

    // Without a GPS position of the drawing nothing can be placed: nothing is exported.
    p.projekt.Vykres.GpsPoziceSirka = 0;
    tEsriExport nic(false);
    p.Exportuj(nic);
    EXPECT_TRUE(nic.Klice().isEmpty());
    // A group whose outline has a point that cannot be converted adds nothing at all.
    p.projekt.Vykres.GpsPoziceSirka = kSirka;
    tEsriExport set(false);
    tEsriExportPrvku cil(set);
    EXPECT_FALSE(cil.PridejPolygon(&p.projekt, QStringLiteral("x"), {{0, 0}, {1, 0}, {std::nan(""), 1}}, {}));
    EXPECT_FALSE(cil.PridejPolygon(&p.projekt, QStringLiteral("x"), {{0, 0}, {1, 0}, {1, 0}, {0, 0}}, {}));
    EXPECT_TRUE(set.Klice().isEmpty());
}
