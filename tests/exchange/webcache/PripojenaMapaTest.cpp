// The attached map of older projects (kind 902): its record at both version gates, its
// information text, and how a project carries it: kept by the element list, removed by the
// repair after loading. A project with two backgrounds and such a map opens through the main
// window's open command and saves again byte for byte but for the removed map; so do old
// projects either side of each version gate of the map and the backgrounds.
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
#include "common/ZaPripadu.h"
#include "core/Slozky.h"
#include "core/UNI.h"
#include "core/Verze.h"
#include "canvas/textury/Material.h"
#include "project/SluzbyProjektu.h"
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

// One background as a file of the read version holds it: strings as bytes before Unicode,
// brightness from 4601 on, opacity from 6231 on.
QByteArray PodkladMapyBajty(int verze, const char *server, int32_t jas, float kryti) {
    B b;
    for (const char *t : {server, "Ortofoto", "roads"}) {
        if (verze < kVerzeUnicode) b.a(t);
        else b.s(QString::fromLatin1(t));
    }
    b.u8(1).f64(7.5).f64(90).u8(0).u8(0);
    if (verze > 4600) b.i32(jas);
    if (verze > 6230) b.f32(kryti);
    return b;
}

// How many bytes of zeros the readers take at the version: the sections this test does not
// look at are stored as their empty records, each of the length its own reader takes then.
template <typename F> QByteArray PrazdneZaznamy(int verze, F &&cti) {
    const QByteArray nuly(1 << 16, '\0');
    tProjekt q;
    tPriVerzi v(verze);
    TReadOnlyMemoryStream s(nuly.constData(), nuly.size());
    cti(q, s, verze);
    return QByteArray(int(s.Position()), '\0');
}

// A whole project file of an old read version: empty records around an element list with one
// attached map, one plan window, and (where the file has them) two backgrounds.
QByteArray StaryProjektSMapou(int verze) {
    B b;
    b.add("PRJ\x1A").i16(verze / 10).u8(verze % 10).n(3);
    b.add(PrazdneZaznamy(verze, [](tProjekt &q, TStream &s, int v) {
        if (v >= 304) UNI::NactiString(s, ReadsAnsiStrings());
        if (v >= 6053) q.Slozky.Get(s);
        if (v >= 6176) UNI::NactiString(s, ReadsAnsiStrings());
        q.Rastr.Get(s);
        q.Vykres.Get(s);
        q.SadHodnotyObj.Get(s);
        ReadValueStrict<int32_t>(s);
        q.Vrstvy.Get(s);
        if (v >= 266) ReadValueStrict<int16_t>(s);
        if (v >= 315)
            for (tMaterial *m : {q.Cesta_Material.get(), q.Zidka_MaterialZidky.get(), q.Zidka_MaterialVrsku.get(),
                                 q.Podezdeny_MaterialZdi.get(), q.Podezdeny_VrsekZdi.get(),
                                 q.Podezdeny_MaterialSloupku.get(), q.Podezdeny_VrsekSloupku.get()})
                m->Get(s);
    }));
    b.i32(1).i16(kpPripojenaMapa).add(MapaBajty(verze, 7));
    b.i32(0).i32(0);                            // no print layouts, no terrains
    b.i32(1).i16(kKodOknaPudorys);              // one plan window
    b.add(PrazdneZaznamy(verze, [](tProjekt &q, TStream &s, int v) {
        q.CislaVlastni.Get(s);
        q.Cisla.Get(s);
        q.Cislovani->Get(s);
        if (v >= 4821) q.InventarizaceNastaveni.Get(s);
        ReadValueStrict<tStiny>(s);
        if (v >= 4611) q.VodiciCary->Get(s);
        if (v >= 4810) q.Prichytavani.Get(s);
        q.Legenda->Get(s);
        if (v >= 3581) q.PodkladyRozpoctu.Get(s);
        if (v >= 5098) q.PrehledKveteni.Get(s);
        if (v >= 5101) q.SeznamPrvku.Get(s);
        q.PripojeneDXF->Get(s);
    }));
    if (verze >= 4504)
        b.u8(1).i32(2).add(PodkladMapyBajty(verze, "http://a.example/wms?map=1", -20, 0.25f))
            .add(PodkladMapyBajty(verze, "http://b.example/wms", 15, 0.5f));
    b.add(PrazdneZaznamy(verze, [](tProjekt &q, TStream &s, int v) {
        if (v >= 4881) ReadValueStrict<bool>(s);
        if (v >= 4005) q.Spendliky.Get(s);
        if (v >= 4108) q.OznaceniZavlah.Get(s);
        if (v >= 4571) UNI::NactiString(s, ReadsAnsiStrings());
    }));
    {
        // An empty plant table in the form the program writes it.
        tProjekt q;
        TMemoryStream m;
        SluzbyProjektu::VytvorZaznam(tDruhZaznamuProjektu::PrevodDrevin, &q)->Put(m);
        b.add(m.Data());
    }
    b.add(PrazdneZaznamy(verze, [](tProjekt &q, TStream &s, int v) {
        q.CaryObj.Get(s);
        q.LastAxonDataObj->Get(s, false);
        q.LastPerspDataObj->Get(s, false);
        if (v >= 5024) ReadValueStrict<bool>(s);
        if (v >= 4705) {
            ReadValueStrict<int32_t>(s);
            ReadValuesStrict(s, q.LastTerenVrstevnice, q.LastTerenVyhladit);
            ReadValueStrict<double>(s);
        }
        if (v >= 6181) ReadValuesStrict(s, q.MinuleSrafovaniPodleBarvyKvetuKryti, q.MinuleSrafovaniPodleBarvyKvetuPomerBile);
        ReadValueStrict<uint8_t>(s);
    }));
    return b;
}

// The settings, projects folder, window maker and stand-in records the main window needs,
// for the life of one test.
class tProstrediOknaMapy {
public:
    tProstrediOknaMapy() {
        for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope, nastaveni.path());
        puvodniProjekty = SlozkaProjektu;
        SlozkaProjektu = dir.path() + u"/"_s;
        tTvurceOken t;
        t.Kod = [](IFormularOkna *) { return int16_t(kKodOknaPudorys); };
        t.Put = [](IFormularOkna *, TStream &) {};
        auto novy = [this](tProjekt *p) -> IFormularOkna * {
            formulare.push_back(std::make_unique<tZaznamovyFormular>(p, toPudorys));
            return formulare.back().get();
        };
        t.Get = [novy](tProjekt *p, int16_t, TStream &) { return novy(p); };
        t.Novy = novy;
        puvodniTvurce = SouborProjektu::RegistrujTvurceOken(t);
        for (tDruhZaznamuProjektu d : {tDruhZaznamuProjektu::Legenda, tDruhZaznamuProjektu::VodiciCary})
            stare.push_back({d, SluzbyProjektu::RegistrujZaznam(d, [](tProjekt *) { return std::make_unique<tZaznamCisloMapy>(); })});
    }
    ~tProstrediOknaMapy() {
        for (auto &[d, tv] : stare) SluzbyProjektu::RegistrujZaznam(d, tv);
        SouborProjektu::RegistrujTvurceOken(puvodniTvurce);
        SlozkaProjektu = puvodniProjekty;
        for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    QTemporaryDir nastaveni, dir;

private:
    QString puvodniProjekty;
    std::vector<std::unique_ptr<tZaznamovyFormular>> formulare;
    tTvurceOken puvodniTvurce;
    std::vector<std::pair<tDruhZaznamuProjektu, tTvurceZaznamu>> stare;
};

// Chooses the file in the open dialog of the window's open command; false when no dialog came.
bool OtevriOknemMapy(THlavniOkno &okno, const QString &soubor) {
    bool videno = false;
    std::function<void()> odpovez = [&] {
        auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!d) {
            QTimer::singleShot(10, ZaPripadu::Kontext(), odpovez);
            return;
        }
        videno = true;
        d->selectFile(soubor);
        QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
    };
    QTimer::singleShot(0, ZaPripadu::Kontext(), odpovez);
    okno.ProvedAkci(u"aOtevrit"_s);
    return videno;
}

TEST(PripojenaMapa, OldProjectsEitherSideOfEachGateOpenThroughTheMainWindow) {
    tProstrediOknaMapy prostredi;
    tRegistrovano<tKrokRegistrace::PodkladyWms, tKrokRegistrace::RostlinyProjektu> registrace;
    struct tPripad {
        int verze;
        int podkladu;      // backgrounds stored from 4504 on
        int32_t jas;       // of the second background, from 4601 on
        float kryti;       // of the second background, from 6231 on
    };
    for (const tPripad c : {tPripad{3380, 0, 0, 1.0f}, tPripad{3381, 0, 0, 1.0f}, tPripad{4503, 0, 0, 1.0f},
                            tPripad{4504, 2, 0, 1.0f}, tPripad{4600, 2, 0, 1.0f}, tPripad{4601, 2, 15, 1.0f},
                            tPripad{5089, 2, 15, 1.0f}, tPripad{5090, 2, 15, 1.0f}, tPripad{6230, 2, 15, 1.0f},
                            tPripad{6231, 2, 15, 0.5f}}) {
        SCOPED_TRACE(c.verze);
        tZaznamDialogu dialogy;
        const QString soubor = prostredi.dir.filePath(u"Stary%1.prj"_s.arg(c.verze));
        {
            QFile f(soubor);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(StaryProjektSMapou(c.verze));
        }
        THlavniOkno okno;
        ASSERT_TRUE(OtevriOknemMapy(okno, soubor));
        EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join('|').toStdString();
        ASSERT_EQ(okno.PocetProjektu(), 1);
        tProjekt *p = okno.Projekt(0);
        EXPECT_EQ(p->AktVerze, c.verze / 10);
        EXPECT_EQ(p->AktVerzeSub, c.verze % 10);
        EXPECT_EQ(ReadVersion(), kAktualniVerze);
        EXPECT_EQ(p->VsechnyPrvky.Count(), 0) << "the repair after loading removed the attached map";
        auto *w = dynamic_cast<tWmsPodklady *>(p->PripojeneWms.get());
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->Count(), c.podkladu);
        if (c.podkladu) {
            EXPECT_EQ(w->GetItem(0)->Server(), u"http://a.example/wms?map=1"_s);
            EXPECT_EQ(w->GetItem(0)->GetNazev(), u"Ortofoto"_s);
            EXPECT_EQ(w->GetItem(1)->Server(), u"http://b.example/wms"_s);
            EXPECT_EQ(w->GetItem(1)->ZapnuteVrstvy(), u"roads"_s);
            EXPECT_EQ(w->GetItem(1)->fPlatnostCacheOffline, 90.0);
            EXPECT_EQ(w->GetItem(1)->fJas, c.jas);
            EXPECT_EQ(w->GetItem(1)->Kryti(), c.kryti);
            EXPECT_TRUE(w->JeTrebaZobrazit2D());
            p->ZobrazeniWmsPrepni(nullptr);
            EXPECT_FALSE(w->JeTrebaZobrazit2D());
        }
        for (IFormularOkna *o : std::vector<IFormularOkna *>(p->Okna())) o->Uvolni();
    }
}

TEST(PripojenaMapa, AProjectWithBackgroundsAndAMapOpensThroughTheMainWindow) {
    tProstrediOknaMapy prostredi;
    {
        tRegistrovano<tKrokRegistrace::PodkladyWms, tKrokRegistrace::RostlinyProjektu> registrace;
        tZaznamDialogu dialogy;

        // The project: two backgrounds and an attached map, written by the program's writer.
        const QString soubor = prostredi.dir.filePath(u"Podklady.prj"_s);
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
        ASSERT_TRUE(OtevriOknemMapy(okno, soubor));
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
}

} // namespace
