// A comparison of two saves that fails says what differs as the project keeps it: the record
// (a field of the project's own, its settings, an element of a list by its kind and number)
// and the field's place there, with the value in each save; alike for whole saves and for
// saves without the windows' records, as the undo sweeps compare them.
#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

#include "ZahradaVHlavnimOkne.h"
#include "common/UlozenyProjekt.h"
#include "project/KodyPrvku.h"
#include "project/ObjektHT.h"

TEST(RozdilUlozeni, ADifferenceIsNamedByItsRecordAndFieldWithBothValues) {
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena()) << "the sample garden did not open from " << z.Soubor.toStdString();
    const auto cislo = [](double v) { return QString::number(v, 'g', 17); };
    // Each change made to the garden as it opens; it gives what the message must name, the
    // values among it.
    const struct {
        const char *zmena;
        std::function<QStringList(tProjekt &)> zmen;
    } pripady[] = {
        {"the site's latitude",
         [&](tProjekt &p) {
             const double byla = p.Vykres.GpsPoziceSirka;
             p.Vykres.GpsPoziceSirka = 49.123456789;
             return QStringList{QStringLiteral("record `Vykres`, its field "), cislo(byla) + QStringLiteral(" against 49.123456789")};
         }},
        {"the working layer",
         [](tProjekt &p) {
             const int16_t byla = p.PracovniVrstva;
             p.PracovniVrstva = byla == -1 ? 0 : -1;  // none, or the first
             return QStringList{QStringLiteral("the project's field `PracovniVrstva`: %1 against %2").arg(byla).arg(p.PracovniVrstva)};
         }},
        {"an element moved",
         [&](tProjekt &p) {
             tObjektHT *e = p.VsechnyPrvky.GetItem(2);
             const tDruhPrvku *druh = e ? KodyPrvku::NajdiDruh(int16_t(e->WhoAmI(nullptr, &p))) : nullptr;
             if (!druh) return QStringList{QStringLiteral("(the garden's third element has no kind)")};
             const double x = e->GetX();
             e->Move(2.5, 0);
             return QStringList{QStringLiteral("record `VsechnyPrvky`, element 3: %1 (%2) #%3, its field ")
                                    .arg(QString::fromUtf8(druh->Nazev), QString::fromLatin1(druh->Trida))
                                    .arg(e->IdPrvku()),
                                cislo(x) + QStringLiteral(" against ") + cislo(e->GetX())};
         }},
    };
    for (const auto &pr : pripady)
        for (const bool bezOken : {false, true}) {
            SCOPED_TRACE(std::string(pr.zmena) + (bezOken ? ", without the windows" : ", the whole save"));
            ASSERT_TRUE(z.OtevriZnovu());
            tProjekt &p = *z.Projekt;
            const auto uloz = [&] { return bezOken ? UlozenyProjekt::BezOken(p) : z.Ulozeno(); };
            const QByteArray pred = uloz();
            const QStringList cekane = pr.zmen(p);
            const QByteArray po = uloz();
            ASSERT_TRUE(po != pred) << "the change changed nothing";
            const QString zprava = UlozenyProjekt::Rozdil(p, pred, po);
            for (const QString &c : cekane) EXPECT_TRUE(zprava.contains(c)) << "no \"" << c.toStdString() << "\" in: " << zprava.toStdString();
            // The byte comes last, as an extra, not in the field's place.
            EXPECT_FALSE(zprava.contains(QStringLiteral("first difference at byte"))) << zprava.toStdString();
        }
}
