/*
 * Keeps the drawings laid under a project: stores their records, attaches and detaches them, and
 * paints them in the plan and in 3D. A record holds the placement, the file name and the layer
 * visibility, not the drawing, which Pripoj loads at once and painting loads when needed. Until
 * then the visibility string read stands in for the layers. When painting, the list goes through
 * its drawings, and each makes itself the canvas's current one, builds its matrix and hands it to
 * its entities. Failures are told only after the paint.
 */
#include "exchange/dxf/DxfList.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <GL/gl.h>
#include <algorithm>
#include <cmath>

#include "canvas/Grafika.h"
#include "canvas/PlatnoDat.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIZpravy.h"
#include "core/Verze.h"
#include "exchange/dxf/DxfEntity.h"
#include "exchange/dxf/DxfTables.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// Shows a warning once the event loop runs again: a warning box inside a paint would run
// the event loop in the middle of the picture.
void UpozornitPoKresleni(const QString &aText) {
    // Without an application object there is no event loop to wait for, so the warning is shown at
    // once.
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [aText] { UNI::ZobrazUpozorneni(aText); });
    else
        UNI::ZobrazUpozorneni(aText);
}

// The drawing being drawn, for the entities' display parameters, until the end of the scope.
class tAktualniDxf {
public:
    // The previous drawing is remembered rather than cleared, so one drawing painted within
    // another gives the canvas back correctly, also on an early return or an exception.
    tAktualniDxf(tPlatno *aKde, const tDxf *aDxf) : fKde(aKde), fPredtim(aKde->AktDxf) { aKde->AktDxf = aDxf; }
    ~tAktualniDxf() { fKde->AktDxf = fPredtim; }
    tAktualniDxf(const tAktualniDxf &) = delete;
    tAktualniDxf &operator=(const tAktualniDxf &) = delete;

private:
    tPlatno *fKde;
    const void *fPredtim;
};

// The OpenGL enable and lighting state of the caller, given back at the end of the scope.
class tUlozenyStavGl {
public:
    // The two groups cover what Zobraz_GL changes: face culling and two-sided lighting. Push and
    // pop must stay paired, as OpenGL's attribute stack is shallow.
    tUlozenyStavGl() { glPushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT); }
    ~tUlozenyStavGl() { glPopAttrib(); }
    tUlozenyStavGl(const tUlozenyStavGl &) = delete;
    tUlozenyStavGl &operator=(const tUlozenyStavGl &) = delete;
};
} // namespace

// ---------------------------------------------------------------------------------------
// Records

void tDxfZobrazeni::Put(TStream &s) const {
    // The order of the values is the file format and must match Get. A new value needs its own
    // version test there.
    WriteValues(s, PosunX, PosunY, PosunZ, Delitel, Rotace, Zobrazovat2D, Zobrazovat3D, PotlacitBarvy2D,
                PotlacitBarvy3D, Barva2DBgra, Barva3DBgra, ZobrazitVPoprediVe2D, MinTloustkaCary2D);
}

void tDxfZobrazeni::Get(TStream &s) {
    // Values newer than the stream keep what the object already holds. Version 5000, for example,
    // reads the two colours in the old palette form and the foreground switch, but no minimum line
    // width.
    const int32_t v = ReadVersion();
    ReadValuesStrict(s, PosunX, PosunY, PosunZ, Delitel, Rotace, Zobrazovat2D, Zobrazovat3D);
    if (v > 4030) {
        ReadValuesStrict(s, PotlacitBarvy2D, PotlacitBarvy3D);
        if (v < 5092) {
            Barva2DBgra = UNI::NactiBarvuPalety(s);
            Barva3DBgra = UNI::NactiBarvuPalety(s);
        } else {
            ReadValuesStrict(s, Barva2DBgra, Barva3DBgra);
        }
    }
    if (v > 4870) ZobrazitVPoprediVe2D = ReadValueStrict<bool>(s);
    if (v > 6233) MinTloustkaCary2D = ReadValueStrict<uint8_t>(s);
}

void tDxfFile::Put(TStream &s) const {
    UNI::ZapisString(s, Soubor);
    UNI::ZapisString(s, Komentar);
}

void tDxfFile::Get(TStream &s) {
    UNI::NactiString(s, ReadsAnsiStrings(), Soubor);
    UNI::NactiString(s, ReadsAnsiStrings(), Komentar);
}

void tDxf::Put(TStream &s) const {
    pZobrazeni->Put(s);
    pFile->Put(s);
    // A drawing not loaded since it was read has no layers yet: the string read is kept.
    const QString viditelnost = fLoaded ? Layers->GetVisibilityString() : pLastLayerVisibility;
    // The string written is also remembered, so the object agrees with its saved record.
    const_cast<tDxf *>(this)->pLastLayerVisibility = viditelnost;
    UNI::ZapisString(s, viditelnost);
}

void tDxf::Get(TStream &s) {
    pZobrazeni->Get(s);
    pFile->Get(s);
    if (ReadVersion() > 3324) UNI::NactiString(s, ReadsAnsiStrings(), pLastLayerVisibility);
}

// Scales first, then shifts, then rotates. With Delitel 1000 and PosunX 2, a file x of 5000
// becomes 5 and then 3. A Delitel of 0 counts as no scaling, which avoids a division by zero.
tDxfMatrix tDxf::CreateMatrix() const {
    tDxfMatrix m = DxfMaticeJednotkova();
    const tDxfZobrazeni &z = *pZobrazeni;
    if (z.Delitel != 1 && z.Delitel != 0) m = DxfNasobMatice(m, DxfMaticeMeritka(1 / z.Delitel, 1 / z.Delitel, 1 / z.Delitel));
    m = DxfNasobMatice(m, DxfMaticePosunu(-z.PosunX, -z.PosunY, -z.PosunZ));
    if (z.Rotace != 0) m = DxfNasobMatice(m, DxfMaticeRotaceZ(-z.Rotace * kPi / 180));
    return m;
}

void tDxf::OhlasNeuplnost() {
    if (fNeuplnostOhlasena) return;
    const QString varovani = Varovani();
    // An empty warning leaves the flag unset, so one that appears later is still told, once.
    if (varovani.isEmpty()) return;
    fNeuplnostOhlasena = true;
    UpozornitPoKresleni(varovani);
}

void tDxf::Zobraz(tPlatno *Kde, double ax, double ay, double au, QObject *HandlePreruseni, bool &Prerusil) {
    if (!pZobrazeni->Zobrazovat2D) return;
    NeedLoadedFile();
    OhlasNeuplnost();
    const tAktualniDxf aktualni(Kde, this);
    tDxfMatrix M = CreateMatrix();
    // The caller's placement comes after the drawing's own: a turn about the origin, then the
    // shift. The angle au is in radians, while the stored Rotace is in degrees.
    if (au != 0) M = DxfNasobMatice(M, DxfMaticeRotaceZ(au));
    if (ax != 0 || ay != 0) M = DxfNasobMatice(M, DxfMaticePosunu(ax, ay, 0));
    const tDxfEntities *entity = GetEntitiesSorted();
    tDxfDisplayInfo info;
    info.Init();
    const int maska = Grafika::ZjistiMaskuKontrolyVstupu(entity->Count());
    int i = 0;
    for (tDxfEntity *e : entity->Items()) {
        e->Zobraz(&info, &M, Kde);
        // Input is checked only when the masked bits of i are zero; a mask of 63 would check at
        // entities 0, 64, 128 and so on.
        if ((i & maska) == 0 && HandlePreruseni && Grafika::InputPending(HandlePreruseni, Prerusil)) return;
        ++i;
    }
}

void tDxf::Zobraz_GL(tPlatno *Kde, QObject *HandlePreruseni, bool &Prerusil) {
    if (!pZobrazeni->Zobrazovat3D) return;
    NeedLoadedFile();
    OhlasNeuplnost();
    const tAktualniDxf aktualni(Kde, this);
    const tDxfMatrix M = CreateMatrix();
    const tUlozenyStavGl stav;
    // Faces of a drawing have no agreed winding: both sides are lit and none is culled.
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    // A starting normal for entities that set none, such as lines and arcs.
    glNormal3d(1, 0, 0);
    glDisable(GL_CULL_FACE);
    tDxfDisplayInfo info;
    info.Init();
    // File order: the drawing order of SORTENTSTABLE only matters where entities overlap in
    // the plan; the depth buffer orders the 3D picture.
    const int maska = Grafika::ZjistiMaskuKontrolyVstupu(Entities->Count());
    int i = 0;
    for (tDxfEntity *e : Entities->Items()) {
        e->Zobraz_GL(&info, Kde, &M);
        if ((i & maska) == 0 && HandlePreruseni && Grafika::InputPending(HandlePreruseni, Prerusil)) return;
        ++i;
    }
}

// ---------------------------------------------------------------------------------------
// tDxfList

tDxfList::~tDxfList() = default;

// Hands ownership to the caller. The pointer is released before the erase, which would otherwise
// delete the drawing; one not in the list gives null.
tDxf *tDxfList::Extract(tDxf *aDxf) {
    for (auto it = fList.begin(); it != fList.end(); ++it)
        if (it->get() == aDxf) {
            it->release();
            fList.erase(it);
            return aDxf;
        }
    return nullptr;
}

void tDxfList::Put(TStream &s) const {
    WriteValue(s, fPovolitZobrazeni);
    WriteValue(s, static_cast<int32_t>(fList.size()));
    for (const auto &d : fList) d->Put(s);
}

void tDxfList::Get(TStream &s) {
    fList.clear();
    if (ReadVersion() > 6196) fPovolitZobrazeni = ReadValueStrict<bool>(s);
    else fPovolitZobrazeni = true;
    const int32_t n = ReadValueStrict<int32_t>(s);
    // An underlay's record takes at least its five numbers and two switches.
    CheckCount(s, n, 5 * 8 + 2);
    for (int32_t i = 0; i < n; ++i) {
        auto d = std::make_unique<tDxf>();
        d->Get(s);
        fList.push_back(std::move(d));
    }
}

void tDxfList::ZOBRAZ_SPEC(tPlatno *Kde, bool KreslitPrvkyVPopredi, QObject *aPreruseni, bool &Prerusil) {
    for (const auto &d : fList) {
        // A call paints only one of the two groups, the drawings in front or those behind, as the
        // argument asks.
        if (d->pZobrazeni->ZobrazitVPoprediVe2D != KreslitPrvkyVPopredi) continue;
        try {
            d->Zobraz(Kde, 0, 0, 0, aPreruseni, Prerusil);
        } catch (const ExHortana &e) {
            // A drawing that fails is reported, and those after it are still painted.
            UpozornitPoKresleni(e.Zprava());
        }
        if (aPreruseni && Prerusil) return;
    }
}

void tDxfList::Zobraz_GL(tPlatno *Kde, QObject *aPreruseni, bool &Prerusil) {
    if (!fPovolitZobrazeni) return;
    for (const auto &d : fList) {
        try {
            d->Zobraz_GL(Kde, aPreruseni, Prerusil);
        } catch (const ExHortana &e) {
            UpozornitPoKresleni(e.Zprava());
        }
        if (aPreruseni && Prerusil) return;
    }
}

void tDxfList::Posun(double dx, double dy) {
    for (const auto &d : fList) {
        // CreateMatrix subtracts the shift, so moving by +3 lowers PosunX from 10 to 7.
        d->pZobrazeni->PosunX -= dx;
        d->pZobrazeni->PosunY -= dy;
    }
}

void tDxfList::ZmenVelikost(double k) {
    if (k == 0) return;
    for (const auto &d : fList) {
        tDxfZobrazeni &z = *d->pZobrazeni;
        // Dividing the divisor by k enlarges the drawing k times, and the shift must grow with it.
        // For k 2, Delitel 1000 and PosunX 4 become 500 and 8, so a file x of 5000 moves from 1 to
        // 2.
        z.Delitel /= k;
        z.PosunX *= k;
        z.PosunY *= k;
        z.PosunZ *= k;
    }
}


// ---------------------------------------------------------------------------------------
// Attaching, detaching and the state the underlay dialog edits

namespace {
// Keeps a detached drawing whole, with what it has loaded, so Vloz can put it back without reading
// the file.
class tOdlozenyDxf : public tOdlozenyPodkladDxf {
public:
    explicit tOdlozenyDxf(std::unique_ptr<tDxf> d) : Dxf(std::move(d)) {}
    std::unique_ptr<tDxf> Dxf;
};
} // namespace

// The drawing joins the list even when loading fails; the returned text is the warning, empty when
// there is none.
QString tDxfList::Pripoj(const QString &aSoubor) {
    auto d = std::make_unique<tDxf>();
    d->pFile->Soubor = aSoubor;
    QString varovani;
    try {
        d->LoadFromFile(aSoubor, nullptr, false);
        varovani = d->Varovani();
    } catch (const ExHortana &e) {
        // A drawing that fails to load keeps what was read and is not read again.
        d->fErrorLoading = true;
        varovani = QStringLiteral("%1: %2").arg(QStringLiteral("Chyba při otevírání souboru ve formátu DXF"), e.Zprava());
    } catch (const std::exception &e) {
        d->fErrorLoading = true;
        varovani = QStringLiteral("%1: %2").arg(QStringLiteral("Chyba při otevírání souboru ve formátu DXF"),
                                               DxfTextVyjimky(e));
    }
    // Told here, not once more when the plan first paints it.
    d->fNeuplnostOhlasena = true;
    fList.push_back(std::move(d));
    return varovani;
}

QString tDxfList::NazevPodkladu(int i) const {
    if (i < 0 || i >= Count()) return {};
    const tDxfFile &f = *fList[size_t(i)]->pFile;
    const QString soubor = QFileInfo(f.Soubor).fileName();
    // A comment still equal to the default one counts as none. Otherwise the name reads like
    // "Situace (plan.dxf)".
    if (f.Komentar.isEmpty() || f.Komentar == tDxfFile().Komentar) return soubor;
    return QStringLiteral("%1 (%2)").arg(f.Komentar, soubor);
}

std::unique_ptr<tOdlozenyPodkladDxf> tDxfList::Odeber(int i) {
    if (i < 0 || i >= Count()) return nullptr;
    // Moving the drawing out leaves an empty slot, which must be erased at once because the other
    // methods do not test for null.
    auto d = std::move(fList[size_t(i)]);
    fList.erase(fList.begin() + i);
    return std::make_unique<tOdlozenyDxf>(std::move(d));
}

void tDxfList::Vloz(int i, std::unique_ptr<tOdlozenyPodkladDxf> aPodklad) {
    auto *o = dynamic_cast<tOdlozenyDxf *>(aPodklad.get());
    if (!o || !o->Dxf) return;
    // A position past the end appends: 9 in a list of 3 becomes 3.
    fList.insert(fList.begin() + std::clamp(i, 0, Count()), std::move(o->Dxf));
}

QByteArray tDxfList::StavPodkladu(int i) const {
    if (i < 0 || i >= Count()) return {};
    const tDxf &d = *fList[size_t(i)];
    TMemoryStream s;
    d.pZobrazeni->Put(s);
    // The same choice as in tDxf::Put, so a drawing not loaded yet keeps its visibility in the
    // snapshot. The file name is not part of it.
    UNI::ZapisString(s, d.fLoaded ? d.Layers->GetVisibilityString() : d.pLastLayerVisibility);
    return s.Data();
}

void tDxfList::NastavStavPodkladu(int i, const QByteArray &aStav) {
    if (i < 0 || i >= Count() || aStav.isEmpty()) return;
    tDxf &d = *fList[size_t(i)];
    // The bytes are our own of this run, read at the program's own version like undo copies.
    TMemoryStream s(aStav);
    // Everything is read into local values first, so a read that throws leaves the drawing as it
    // was.
    tDxfZobrazeni z;
    z.Get(s);
    QString viditelnost;
    UNI::NactiString(s, false, viditelnost);
    *d.pZobrazeni = z;
    // The string is kept for a drawing still to be loaded; a loaded one also has its layers
    // switched right away.
    d.pLastLayerVisibility = viditelnost;
    if (d.fLoaded) d.Layers->UseVisibilityString(viditelnost);
}
