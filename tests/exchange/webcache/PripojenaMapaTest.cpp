// The attached map of older projects (kind 902): its record at both version gates, its
// information text, and how a project carries it: kept by the element list, removed by the
// repair after loading. A project with two backgrounds and such a map opens through the main
// window's open command and saves again byte for byte but for the removed map.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

#include "common/Lokalizace.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/Slozky.h"
#include "exchange/webcache/PripojenaMapa.h"
#include "exchange/webcache/WmsPodklady.h"
#include "project/CaraBgra.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/SouborProjektu.h"
#include "project/ZaznamyPomocne.h"
#include "shell/FormularOknaZaznam.h"
#include "shell/ui/HlavniOkno.h"

using namespace Qt::StringLiterals;

namespace {

// A map record as a file of the read version holds it (after its kind code).
QByteArray MapaBajty(int verze, uint32_t barva, bool zobrazit = true) {
    B b;
    b.f64(10.5).f64(-3).f64(12.5).f64(8);
    if (verze < kVerzeUnicode) b.a("C:\\MAPY\\LIST1.PCX").a("Katastr");
    else b.s(u"C:\\MAPY\\LIST1.PCX"_s).s(u"Katastr"_s);
    b.f64(500).f64(75).i16(300).i16(150).i32(1200).i32(800).u8(8).u8(zobrazit).u8(0);
    if (verze >= 5090) b.u32(barva);
    else b.u8(int(barva));
    if (verze >= 3381) b.u8(0);
    b.u8(0);
    return b;
}

TEST(PripojenaMapa, RecordAtBothGates) {
    struct tPripad {
        int verze;
        uint32_t barva;       // as stored
        uint32_t ocekavana;
        bool inverze, pruhlednaCerna;
    };
    for (const tPripad c : {tPripad{3380, 7, Barva::PaletaBgra[1], true, true}, tPripad{3381, 7, Barva::PaletaBgra[7], false, false},
                            tPripad{3381, 255, 0, false, false}, tPripad{5089, 254, kBarvaDleVrstvy, false, false},
                            tPripad{5089, 253, kBarvaDlePrvku, false, false}, tPripad{5090, 0x80112233u, 0x80112233u, false, false},
                            tPripad{kAktualniVerze, 0xFF00FF00u, 0xFF00FF00u, false, false}}) {
        SCOPED_TRACE(c.verze);
        SCOPED_TRACE(c.barva);
        const QByteArray data = MapaBajty(c.verze, c.barva);
        tPripojenaMapa m(nullptr);
        {
            tPriVerzi v(c.verze);
            TReadOnlyMemoryStream s(data.constData(), data.size());
            m.Get(s);
            EXPECT_EQ(s.Position(), s.Size());
        }
        EXPECT_EQ(m.x, 10.5);
        EXPECT_EQ(m.y, -3.0);
        EXPECT_EQ(m.Soubor, u"C:\\MAPY\\LIST1.PCX"_s);
        EXPECT_EQ(m.Komentar, u"Katastr"_s);
        EXPECT_EQ(m.Meritko, 500.0);
        EXPECT_EQ(m.Zoom, 75.0);
        EXPECT_EQ(m.xDPI, 300);
        EXPECT_EQ(m.yDPI, 150);
        EXPECT_EQ(m.xTotal, 1200);
        EXPECT_EQ(m.yTotal, 800);
        EXPECT_EQ(m.BituNaPixel, 8);
        EXPECT_FALSE(m.Zobrazit) << "a read map is hidden";
        EXPECT_EQ(m.Inverze, c.inverze);
        EXPECT_EQ(m.BarvaBgra, c.ocekavana);
        EXPECT_EQ(m.PruhlednaCerna, c.pruhlednaCerna ? true : false);
        EXPECT_EQ(m.Typ, 0);
    }
    // Cut short: refused.
    const QByteArray data = MapaBajty(kAktualniVerze, 1);
    TReadOnlyMemoryStream s(data.constData(), data.size() - 1);
    tPripojenaMapa m(nullptr);
    EXPECT_THROW(m.Get(s), ExHortana);
}

TEST(PripojenaMapa, NeverDrawnPickedOrKept) {
    tLokalizace cesky(tLokalizace::Cesky());
    tPripojenaMapa m(nullptr);
    m.Sirka = 12.5;
    m.Vyska = 8;
    m.Komentar = u"Katastr"_s;
    tWhoAmi kdo;
    EXPECT_EQ(m.WhoAmI(&kdo, nullptr), kpPripojenaMapa);
    EXPECT_EQ(kdo.Kat, 11);
    EXPECT_EQ(kdo.KKat, 53);
    EXPECT_EQ(kdo.Info1, u"Katastr"_s);
    EXPECT_EQ(kdo.Info2, u"Rozměry 12,50 x 8,00"_s);
    for (auto [x, y] : {std::pair{0.0, 0.0}, std::pair{12.5, 8.0}, std::pair{-1e9, 1e9}}) EXPECT_EQ(m.HowFar(x, y), 1e20);
    EXPECT_EQ(m.Param(), 4);
    m.Move(5, 5);
    EXPECT_EQ(m.x, 0.0);
    bool opraveno = false, odstranit = false;
    m.Oprav(opraveno, odstranit);
    EXPECT_TRUE(odstranit);
}

TEST(PripojenaMapa, AnElementListAloneKeepsTheRecordButItsShownFlag) {
    tRegistrovano<tKrokRegistrace::PodkladyWms> registrace;
    const QByteArray zaznam = MapaBajty(kAktualniVerze, 0xFF123456u, true);
    const QByteArray seznam = B().i32(1).i16(kpPripojenaMapa).add(zaznam);
    tPrvky prvky;
    TReadOnlyMemoryStream s(seznam.constData(), seznam.size());
    prvky.Get(s);
    ASSERT_EQ(prvky.Count(), 1);
    ASSERT_NE(dynamic_cast<tPripojenaMapa *>(prvky[0]), nullptr);
    TMemoryStream m;
    prvky.Put(m);
    EXPECT_EQ(m.Data(), B().i32(1).i16(kpPripojenaMapa).add(MapaBajty(kAktualniVerze, 0xFF123456u, false)).d);
    prvky.FreeObjectsAndClear();
}

// The legend's and the guide lines' records belong to subsystems this program does not
// need here; a record of one number stands in for them.
struct tZaznamCisloMapy : tZaznamProjektu {
    int32_t hodnota = 0;
    void Put(TStream &s) const override { WriteValue<int32_t>(s, hodnota); }
    void Get(TStream &s) override { hodnota = ReadValueStrict<int32_t>(s); }
};

TEST(PripojenaMapa, AProjectWithBackgroundsAndAMapOpensThroughTheMainWindow) {
    QTemporaryDir nastaveni, dir;
    for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, nastaveni.path());
    const QString puvodniProjekty = SlozkaProjektu;
    SlozkaProjektu = dir.path() + u"/"_s;
    std::vector<std::unique_ptr<tZaznamovyFormular>> formulare;
    tTvurceOken t;
    t.Kod = [](IFormularOkna *) { return int16_t(kKodOknaPudorys); };
    t.Put = [](IFormularOkna *, TStream &) {};
    auto novy = [&formulare](tProjekt *p) -> IFormularOkna * {
        formulare.push_back(std::make_unique<tZaznamovyFormular>(p, toPudorys));
        return formulare.back().get();
    };
    t.Get = [novy](tProjekt *p, int16_t, TStream &) { return novy(p); };
    t.Novy = novy;
    const tTvurceOken puvodniTvurce = SouborProjektu::RegistrujTvurceOken(t);
    std::vector<std::pair<tDruhZaznamuProjektu, tTvurceZaznamu>> stare;
    for (tDruhZaznamuProjektu d : {tDruhZaznamuProjektu::Legenda, tDruhZaznamuProjektu::VodiciCary})
        stare.push_back({d, SluzbyProjektu::RegistrujZaznam(d, [](tProjekt *) { return std::make_unique<tZaznamCisloMapy>(); })});
    {
        tRegistrovano<tKrokRegistrace::PodkladyWms, tKrokRegistrace::RostlinyProjektu> registrace;
        tZaznamDialogu dialogy;

        // The project: two backgrounds and an attached map, written by the program's writer.
        const QString soubor = dir.filePath(u"Podklady.prj"_s);
        QByteArray data;
        QByteArray mapa;
        {
            tProjekt p;
            // Saved under the name it will be opened from, as the file stores its own name.
            p.NazevSouboru = soubor;
            tZaznamovyFormular f(&p, toPudorys);
            auto *w = dynamic_cast<tWmsPodklady *>(p.PripojeneWms.get());
            ASSERT_NE(w, nullptr);
            for (const char *server : {"http://a.example/wms?map=1", "http://b.example/wms"}) {
                auto b = std::make_unique<tWmsPodklad>();
                b->SetServer(QString::fromLatin1(server));
                b->SetZapnuteVrstvy(u"roads"_s);
                b->fJas = 12;
                b->SetKryti(0.5f);
                w->Add(std::move(b));
            }
            auto *m = new tPripojenaMapa(&p);
            m->Sirka = 12.5;
            m->Soubor = u"mapa.pcx"_s;
            p.VsechnyPrvky.Add(m, true);
            TMemoryStream s;
            p.Put(s);
            data = s.Data();
            TMemoryStream z;
            m->Put(z);
            mapa = B().i32(1).i16(kpPripojenaMapa).add(z.Data());
            f.Uvolni();
        }
        ASSERT_EQ(data.count(mapa), 1);
        {
            QFile f(soubor);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(data);
        }

        THlavniOkno okno;
        bool videno = false;
        std::function<void()> odpovez = [&] {
            auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!d) {
                QTimer::singleShot(10, odpovez);
                return;
            }
            videno = true;
            d->selectFile(soubor);
            QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
        };
        QTimer::singleShot(0, odpovez);
        okno.ProvedAkci(u"aOtevrit"_s);
        ASSERT_TRUE(videno);
        EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join('|').toStdString();
        ASSERT_EQ(okno.PocetProjektu(), 1);
        tProjekt *p = okno.Projekt(0);
        EXPECT_EQ(p->NazevSouboru, soubor);
        auto *w = dynamic_cast<tWmsPodklady *>(p->PripojeneWms.get());
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->Count(), 2);
        EXPECT_EQ(w->GetItem(1)->Server(), u"http://b.example/wms"_s);
        EXPECT_EQ(w->GetItem(1)->Kryti(), 0.5f);
        EXPECT_EQ(p->VsechnyPrvky.Count(), 0) << "the repair after loading removed the attached map";
        // The display toggles through the window's command and back.
        EXPECT_TRUE(w->JeTrebaZobrazit2D());
        p->ZobrazeniWmsPrepni(nullptr);
        EXPECT_FALSE(w->JeTrebaZobrazit2D());
        p->ZobrazeniWmsPrepni(nullptr);
        EXPECT_TRUE(w->JeTrebaZobrazit2D());
        // Saved again: the same bytes but for the map's record.
        TMemoryStream znovu;
        p->Put(znovu);
        QByteArray ocekavano = data;
        ocekavano.replace(mapa, B().i32(0).d);
        EXPECT_EQ(znovu.Data(), ocekavano);
        for (IFormularOkna *o : std::vector<IFormularOkna *>(p->Okna())) o->Uvolni();
    }
    for (auto &[d, tv] : stare) SluzbyProjektu::RegistrujZaznam(d, tv);
    SouborProjektu::RegistrujTvurceOken(puvodniTvurce);
    SlozkaProjektu = puvodniProjekty;
    for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

} // namespace
