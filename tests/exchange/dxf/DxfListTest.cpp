// The project's attached DXF drawings: their record in the project file (ours and hand-built
// ones of older versions), the placement, the two drawing passes, a missing file and
// drawing that gives way to the user.
#include "exchange/dxf/DxfList.h"

#include <gtest/gtest.h>
#include <optional>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "canvas/Grafika.h"
#include "common/Fixtures.h"
#include "common/PlanVOkne.h"
#include "common/ZaznamDialogu.h"
#include "common/ZaznamovyCanvas.h"
#include "core/Kodovani.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "exchange/dxf/DxfSimpleEntities.h"
#include "exchange/dxf/DxfTables.h"
#include "common/Registrovano.h"
#include "NedostatekPameti.h"

namespace {
// While set (on the thread that sets it), an allocation of this many bytes or more fails as
// it does on a machine whose memory is spent.
thread_local std::size_t tOdmitnoutPametOd = 0;
thread_local int tOdmitnutychAlokaci = 0;
} // namespace

void *operator new(std::size_t n) {
    if (tOdmitnoutPametOd != 0 && n >= tOdmitnoutPametOd) {
        ++tOdmitnutychAlokaci;
        throw std::bad_alloc();
    }
    if (void *p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

tNedostatekPameti::tNedostatekPameti(std::size_t od) {
    tOdmitnutychAlokaci = 0;
    tOdmitnoutPametOd = od;
}
tNedostatekPameti::~tNedostatekPameti() { tOdmitnoutPametOd = 0; }
int tNedostatekPameti::Odmitnuto() { return tOdmitnutychAlokaci; }

namespace {

// Holds a read version for a scope.
struct tVerzeCteni {
    explicit tVerzeCteni(int32_t v) { SetReadVersion(uint16_t(v / 10), uint8_t(v % 10)); }
    ~tVerzeCteni() { SetReadVersion(kVerzeProgramu, kPodverzeProgramu); }
};

template <typename T> QByteArray Bajty(T v) {
    QByteArray b(sizeof(T), 0);
    std::memcpy(b.data(), &v, sizeof(T));
    return b;
}

QByteArray Retezec(const QString &s, bool ansi) {
    if (ansi) {
        const QByteArray b = Kodovani::Na1250(s);
        return Bajty<int32_t>(int32_t(b.size())) + b;
    }
    QByteArray b = Bajty<int32_t>(int32_t(s.size()));
    b.append(reinterpret_cast<const char *>(s.utf16()), s.size() * 2);
    return b;
}

// The record of one underlay as a file of combined version v holds it, built from the
// format table alone.
QByteArray Zaznam(int32_t v) {
    QByteArray b;
    if (v > 6196) b += Hex("00");
    b += Bajty<int32_t>(1);
    for (double d : {5.0, 6.0, 7.0, 1000.0, 90.0}) b += Bajty(d);
    b += Hex("00 01");
    if (v > 4030) {
        b += Hex("01 00");
        b += v < 5092 ? Hex("0C FF") : Hex("11 22 33 FF 44 55 66 FF");
    }
    if (v > 4870) b += Hex("01");
    if (v > 6233) b += Hex("09");
    const bool ansi = v < 4900;
    b += Retezec(QStringLiteral("/data/zahrada.dxf"), ansi) + Retezec(QStringLiteral("Komentář"), ansi);
    if (v > 3324) b += Retezec(QStringLiteral("0A\t1B"), ansi);
    return b;
}

QByteArray VykresSCarou(double x) {
    return "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n" + QByteArray::number(x) + "\n 11\n" + QByteArray::number(x + 1) +
           "\n  0\nENDSEC\n  0\nEOF\n";
}

} // namespace

TEST(DxfList, RecordsOfEveryVersion) {
    struct Pripad {
        int32_t verze;
        bool povolit, potlacit, vpredu, viditelnost;
        TAlphaColor barva2D;
        uint8_t tloustka;
    };
    const Pripad pripady[] = {
        {3305, true, false, false, false, Barva::PaletaBgra[7], 3},
        {4030, true, false, false, true, Barva::PaletaBgra[7], 3},
        {4031, true, true, false, true, Barva::PaletaBgra[12], 3},
        {4870, true, true, false, true, Barva::PaletaBgra[12], 3},
        {4871, true, true, true, true, Barva::PaletaBgra[12], 3},
        {5091, true, true, true, true, Barva::PaletaBgra[12], 3},
        {5092, true, true, true, true, 0xFF332211u, 3},
        {6196, true, true, true, true, 0xFF332211u, 3},
        {6197, false, true, true, true, 0xFF332211u, 3},
        {6233, false, true, true, true, 0xFF332211u, 3},
        {6234, false, true, true, true, 0xFF332211u, 9},
    };
    for (const Pripad &p : pripady) {
        tVerzeCteni verze(p.verze);
        const QByteArray b = Zaznam(p.verze);
        TReadOnlyMemoryStream s(b.constData(), b.size());
        tDxfList l;
        l.Get(s);
        EXPECT_EQ(s.Position(), b.size()) << p.verze;
        ASSERT_EQ(l.Count(), 1) << p.verze;
        const tDxf &d = *l.GetItem(0);
        EXPECT_EQ(l.PovolitZobrazeni(), p.povolit) << p.verze;
        EXPECT_EQ(d.pZobrazeni->PosunX, 5.0);
        EXPECT_EQ(d.pZobrazeni->Rotace, 90.0);
        EXPECT_FALSE(d.pZobrazeni->Zobrazovat2D);
        EXPECT_TRUE(d.pZobrazeni->Zobrazovat3D);
        EXPECT_EQ(d.pZobrazeni->PotlacitBarvy2D, p.potlacit) << p.verze;
        EXPECT_EQ(d.pZobrazeni->Barva2DBgra, p.barva2D) << p.verze;
        if (p.verze > 4030 && p.verze < 5092) EXPECT_EQ(d.pZobrazeni->Barva3DBgra, 0u);
        EXPECT_EQ(d.pZobrazeni->ZobrazitVPoprediVe2D, p.vpredu) << p.verze;
        EXPECT_EQ(d.pZobrazeni->MinTloustkaCary2D, p.tloustka) << p.verze;
        EXPECT_EQ(d.pFile->Soubor, "/data/zahrada.dxf");
        EXPECT_EQ(d.pFile->Komentar, "Komentář");
        EXPECT_EQ(d.pLastLayerVisibility, p.viditelnost ? "0A\t1B" : "") << p.verze;
        EXPECT_FALSE(d.Loaded());
    }
}

TEST(DxfList, PutWritesTheCurrentRecordAndKeepsUnloadedVisibility) {
    const QByteArray b = Zaznam(kAktualniVerze);
    TReadOnlyMemoryStream s(b.constData(), b.size());
    tDxfList l;
    l.Get(s);
    // Not loaded since it was read: the visibility read is written back, byte for byte.
    TMemoryStream m;
    l.Put(m);
    EXPECT_EQ(m.Data(), b);

    // A damaged count is an error, not an allocation.
    QByteArray zly = Hex("01") + Bajty<int32_t>(100000000);
    TReadOnlyMemoryStream z(zly.constData(), zly.size());
    EXPECT_THROW(l.Get(z), ExHortana);
    EXPECT_EQ(l.Count(), 0);
}

TEST(DxfList, PlacementMovingAndResizing) {
    tDxf d;
    d.pZobrazeni->Delitel = 1000;
    d.pZobrazeni->PosunX = 5;
    tDxfVector p = DxfTransformujBod({7000, 0, 0}, d.CreateMatrix());
    EXPECT_NEAR(p.x, 2, 1e-12);
    tDxf r;
    r.pZobrazeni->Rotace = 90;
    p = DxfTransformujBod({1, 0, 0}, r.CreateMatrix());
    EXPECT_NEAR(p.x, 0, 1e-12);
    EXPECT_NEAR(p.y, -1, 1e-12);

    tDxfList l;
    l.Add(new tDxf);
    l.GetItem(0)->pZobrazeni->PosunX = 4;
    l.Posun(1, 2);
    EXPECT_EQ(l.GetItem(0)->pZobrazeni->PosunX, 3.0);
    EXPECT_EQ(l.GetItem(0)->pZobrazeni->PosunY, -2.0);
    l.ZmenVelikost(2);
    EXPECT_EQ(l.GetItem(0)->pZobrazeni->Delitel, 0.5);
    EXPECT_EQ(l.GetItem(0)->pZobrazeni->PosunX, 6.0);
}

TEST(DxfList, MissingFileWarnsOnceAfterThePaintAndOthersStillDraw) {
    tZaznamDialogu dialogy;
    QTemporaryDir dir;
    const QString dobry = dir.filePath(QStringLiteral("dobry.dxf"));
    {
        QFile f(dobry);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(VykresSCarou(10));
    }
    tDxfList l;
    auto pridej = [&](const QString &soubor, bool vpredu, bool zobrazit) {
        auto *d = new tDxf;
        d->pFile->Soubor = soubor;
        d->pZobrazeni->ZobrazitVPoprediVe2D = vpredu;
        d->pZobrazeni->Zobrazovat2D = zobrazit;
        l.Add(d);
    };
    pridej(dir.filePath(QStringLiteral("chybi.dxf")), false, true);
    pridej(dobry, false, true);
    pridej(dir.filePath(QStringLiteral("skryty.dxf")), false, false);
    pridej(dobry, true, true);
    tPlatno platno;
    tZaznamovyCanvas *c = NastavZaznamovePlatno(platno);
    for (int kolo = 0; kolo < 2; ++kolo) {
        c->Vymaz();
        bool prerusil = false;
        const size_t predtim = dialogy.zaznamy.size();
        l.ZOBRAZ_SPEC(&platno, false, nullptr, prerusil);
        EXPECT_EQ(c->Druhu("Line").size(), 1u) << "the pass behind the elements draws the good drawing once";
        EXPECT_EQ(dialogy.zaznamy.size(), predtim) << "no box inside the paint";
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_TRUE(dialogy.zaznamy[0].text.startsWith(QStringLiteral("Chyba při otevírání souboru ve formátu DXF: ")));
    EXPECT_FALSE(l.GetItem(2)->Loaded());
    EXPECT_FALSE(l.GetItem(2)->ErrorLoading()) << "a hidden underlay is never loaded";
    EXPECT_EQ(platno.AktDxf, nullptr);

    c->Vymaz();
    bool prerusil = false;
    l.ZOBRAZ_SPEC(&platno, true, nullptr, prerusil);
    EXPECT_EQ(c->Druhu("Line").size(), 1u) << "the pass in front draws only the front underlay";
}

// A drawing too big for the memory left, in a project read from its file: the plan window
// that first paints it tells the failure once, after the paint, in words the user reads; the
// drawing keeps what was read before and is never read again; the window goes on painting.
TEST(DxfList, DrawingThatRunsOutOfMemoryOnItsFirstPaintIsToldOnceAndTheWindowGoesOn) {
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("velky.dxf"));
    {
        // A line, then a hatch whose boundary asks for 100,000 vertices: the file holds the
        // bytes they could take, so only the memory refuses them.
        QByteArray b = "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n1000\n 21\n1000\n"
                       "  0\nHATCH\n  8\n0\n 91\n1\n 92\n2\n 93\n100000\n999\n";
        b += QByteArray(1000000, 'x');
        b += "\n  0\nENDSEC\n  0\nEOF\n";
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    // The project's record of attached drawings as its file holds it.
    TMemoryStream ulozeny;
    {
        tDxfList l;
        auto *d = new tDxf;
        d->pFile->Soubor = soubor;
        l.Add(d);
        l.Put(ulozeny);
    }
    tRegistrovano<tKrokRegistrace::PodkladyDxf> registrace;
    tZaznamDialogu dialogy;
    tPlanVOkne<> plan;
    ulozeny.SetPosition(0);
    plan.projekt->PripojeneDXF->Get(ulozeny);
    auto *seznam = dynamic_cast<tDxfList *>(plan.projekt->PripojeneDXF.get());
    ASSERT_NE(seznam, nullptr);
    ASSERT_EQ(seznam->Count(), 1);
    const tDxf *d = seznam->GetItem(0);
    EXPECT_FALSE(d->Loaded()) << "an underlay is read when it is first drawn";

    bool otevreno, odmitnuto;
    {
        tNedostatekPameti pamet(1 << 20);
        otevreno = plan.Otevri();
        odmitnuto = tNedostatekPameti::Odmitnuto() >= 1;
    }
    ASSERT_TRUE(otevreno) << "the window opens and paints";
    EXPECT_TRUE(odmitnuto) << "the drawing asked for the memory it could not have";
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogy.zaznamy.size(), 1u) << dialogy.Texty().join(u'|').toStdString();
    const QString &text = dialogy.zaznamy[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Chyba při otevírání souboru ve formátu DXF: "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("nedostatek paměti"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("bad_alloc"))) << text.toStdString();
    EXPECT_TRUE(d->ErrorLoading());
    EXPECT_EQ(d->Entities->Count(), 1) << "the line read before the hatch is kept";

    // With memory to spare again, the next paints neither read the file again nor tell more.
    for (int kolo = 0; kolo < 2; ++kolo) {
        plan.okno->Okno().VyvolejPrekresleni(coPrazdnaPlocha);
        plan.pb->repaint();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(dialogy.zaznamy.size(), 1u) << dialogy.Texty().join(u'|').toStdString();
    EXPECT_EQ(d->Entities->Count(), 1);
    EXPECT_TRUE(plan.okno->isVisible());
}

// The plan picture reaches the project's record through its drawing interface: without it
// no attached drawing was ever drawn in the plan.
TEST(DxfList, ThePlanPictureDrawsItsPassesThroughTheRecord) {
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("podklad.dxf"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(VykresSCarou(10));
    }
    tDxfList l;
    for (bool vpredu : {false, true, true}) {
        auto *d = new tDxf;
        d->pFile->Soubor = soubor;
        d->pZobrazeni->ZobrazitVPoprediVe2D = vpredu;
        l.Add(d);
    }
    tPodkladyDxf &zaznam = l;
    auto *kresleni = dynamic_cast<IKresleniDxfPodkladu *>(&zaznam);
    ASSERT_NE(kresleni, nullptr);
    tPlatno platno;
    tZaznamovyCanvas *c = NastavZaznamovePlatno(platno);
    for (auto [vrstva, car] : {std::pair<int, size_t>{0, 1}, {1, 2}}) {
        SCOPED_TRACE(vrstva);
        c->Vymaz();
        bool prerusil = false;
        kresleni->ZobrazSpec(&platno, vrstva, true, prerusil, nullptr);
        EXPECT_EQ(c->Druhu("Line").size(), car);
        EXPECT_FALSE(prerusil);
    }
    l.SetPovolitZobrazeni(false);
    EXPECT_FALSE(kresleni->PovolitZobrazeni()) << "the project's switch is what the picture asks";
}

namespace {
// A canvas that presses the mouse button once so many lines have been drawn.
class tKlikajiciCanvas : public tZaznamovyCanvas {
public:
    using tZaznamovyCanvas::tZaznamovyCanvas;
    QObject *okno = nullptr;
    int car = 0;
    void Line(double, double, double, double) override {
        if (++car == 5000)
            QCoreApplication::postEvent(okno, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                                                               Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    }
};
} // namespace

TEST(DxfList, LargeDrawingStopsSoonAfterInput) {
    tDxf d;
    for (int i = 0; i < 100000; ++i) {
        auto *l = new tDxfLine(d.Entities.get(), &d);
        l->En = {double(i), 1, 0};
        d.Entities->Add(l);
    }
    d.fLoaded = true;
    tPlatno platno;
    auto c = std::make_unique<tKlikajiciCanvas>(&platno);
    tKlikajiciCanvas *canvas = c.get();
    platno.NastavUniCanvas(std::move(c));
    QObject okno;
    canvas->okno = &okno;
    bool prerusil = false;
    {
        Grafika::tProbihaKresleni kresleni;
        d.Zobraz(&platno, 0, 0, 0, &okno, prerusil);
    }
    EXPECT_TRUE(prerusil);
    // The mask of 100,000 items is 1023: the drawing stops at the next mask point.
    EXPECT_GE(canvas->car, 5000);
    EXPECT_LE(canvas->car, 5000 + 1024);
    QCoreApplication::sendPostedEvents();
}

TEST(DxfList, RegisteredAsTheProjectsRecordOfAttachedDrawings) {
    // Without the list the project keeps the empty record; once registered, the project's
    // record is the list itself and reads the same empty form and real records alike.
    const tTvurceZaznamu predtim = SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::PripojeneDxf, {});
    TMemoryStream prazdny;
    SluzbyProjektu::VytvorZaznam(tDruhZaznamuProjektu::PripojeneDxf, nullptr)->Put(prazdny);

    std::optional<tRegistrovano<tKrokRegistrace::PodkladyDxf>> registrace(std::in_place);
    auto zaznam = SluzbyProjektu::VytvorZaznam(tDruhZaznamuProjektu::PripojeneDxf, nullptr);
    auto *seznam = dynamic_cast<tDxfList *>(zaznam.get());
    ASSERT_NE(seznam, nullptr);
    TReadOnlyMemoryStream s(prazdny.Data().constData(), prazdny.Data().size());
    seznam->Get(s);
    EXPECT_EQ(seznam->Count(), 0);
    EXPECT_EQ(s.Position(), prazdny.Data().size());

    const QByteArray b = Zaznam(kAktualniVerze);
    TReadOnlyMemoryStream r(b.constData(), b.size());
    seznam->Get(r);
    EXPECT_EQ(seznam->Count(), 1);
    registrace.reset();
    SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::PripojeneDxf, predtim);
}
