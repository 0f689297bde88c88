/*
 * Finds, reads, caches and draws the ".vd2" pictures of plants. DejKresbu looks a plant up in a
 * sorted cache and on a miss takes its record from the databank or the project's list, which gives
 * the file names to try; the bytes found are split into up to four pictures, each with a colour
 * table and a stream of vertices. Drawing picks one picture, recolours a copy of its table and
 * plays the stream through OpenGL, so a context must be current. Failed loads are cached too, as
 * entries without a drawing.
 */
#include "plantdb/Vdf2.h"

#include <QDir>
#include <QFile>
#include <GL/gl.h>
#include <algorithm>
#include <functional>
#include <cstring>

#include "canvas/gl/D3.h"
#include "core/HsvUtil.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/KresbySoubory.h"

namespace {
const QString &ZpravaPoskozeni() {
    static const QString z = QStringLiteral("Soubor ve formátu .vd2, který by měl obsahovat kresbu, je zřejmě poškozen.");
    return z;
}
// 64 MiB, the limit handed to NactiCely for a whole drawing file.
constexpr int64_t kMaxVelikostSouboru = int64_t(64) << 20;
} // namespace

eChybaVdf2::eChybaVdf2() : ExHortana(ZpravaPoskozeni()) {}

// A project's own plant list is going away: entries keyed by its address must not reach a
// later project that happens to get the same address.
tRostlinyProjektu::~tRostlinyProjektu() { Vdf2Cache().ZapomenProjekt(this); }

// ---------------------------------------------------------------------------------------

void tVdf2Tvar::LoadFromBytes(const QByteArray &soubor, int64_t pozice) {
    // The layout is a colour count, the table, four floats of bounds, a byte length and the
    // geometry. With 3 colours the geometry starts 4 + 72 + 16 + 4 = 96 bytes after pozice. A
    // failure can leave the fields half filled, so the object must then be dropped, as
    // tVdf2Kresba::LoadFromBytes does.
    KresbySoubory::tCtecka c(soubor, ZpravaPoskozeni());
    try {
        c.Nastav(pozice);
        const int32_t pocet = c.Hodnota<int32_t>();
        // Every count is checked against the bytes left before anything is allocated.
        if (pocet < 0 || int64_t(pocet) * int64_t(sizeof(tVdf2Barva)) > c.Zbyva()) c.Chyba();
        Barvy.resize(size_t(pocet));
        // The table is copied raw into the packed 24-byte structure, so any change to the fields
        // of tVdf2Barva changes the file format being read.
        c.Cti(Barvy.data(), int64_t(pocet) * int64_t(sizeof(tVdf2Barva)));
        MinX = c.Hodnota<float>();
        MinY = c.Hodnota<float>();
        MaxX = c.Hodnota<float>();
        MaxY = c.Hodnota<float>();
        const int32_t delka = c.Hodnota<int32_t>();
        if (delka < 0 || delka > c.Zbyva()) c.Chyba();
        // This constructor copies the bytes, so the picture does not depend on the file buffer
        // afterwards.
        Data = QByteArray(c.Ukazatel(), delka);
    } catch (const ExHortana &) {
        throw eChybaVdf2();
    }
}

// Works on a copy and leaves Barvy as loaded, because one cached picture may be drawn with
// different plant colours. Entries whose SvgCast is not 1, 2 or 4 keep their own colour.
std::vector<tVdf2Barva> tVdf2Tvar::UpraveneBarvy(TColor list, TColor kvet) const {
    std::vector<tVdf2Barva> b = Barvy;
    const tHsvPixel hl = HsvUtil::RgbNaHsv(list), hk = HsvUtil::RgbNaHsv(kvet);
    for (tVdf2Barva &z : b) {
        const tHsvPixel *zaklad = (z.SvgCast == 1 || z.SvgCast == 2) ? &hl : z.SvgCast == 4 ? &hk : nullptr;
        if (!zaklad) continue;
        tHsvPixel h;
        // The sum wraps at 65536, which lets a large shift act as a negative one: hue 300 with
        // shift 65436 gives 200.
        h.H = uint16_t(zaklad->H + z.ShiftHue);
        // Saturation and value stop at the ends of the byte instead of wrapping: 250 shifted by 20
        // gives 255, not 14.
        h.S = uint8_t(std::clamp(int(zaklad->S) + z.ShiftSaturation, 0, 255));
        h.V = uint8_t(std::clamp(int(zaklad->V) + z.ShiftValue, 0, 255));
        z.Barva = HsvUtil::HsvNaRgb(h);
    }
    return b;
}

void tVdf2Tvar::GlVykresli(uint8_t aBarvaListu, uint8_t aBarvaKvetu, bool aNastavovatBarvu) const {
    if (Data.isEmpty()) return;
    // Without a colour table Kresli sets no colour, so the picture comes out in the current OpenGL
    // colour.
    if (!aNastavovatBarvu) return Kresli(nullptr);
    const auto b = UpraveneBarvy(Barva::Paleta[aBarvaListu], Barva::Paleta[aBarvaKvetu]);
    Kresli(&b);
}

void tVdf2Tvar::GlVykresliBgra(TAlphaColor aBarvaListu, TAlphaColor aBarvaKvetu, bool aNastavovatBarvu,
                               const tPlatno *Kde) const {
    if (Data.isEmpty()) return;
    // Kde is left out here because Kresli uses it only when it sets colours.
    if (!aNastavovatBarvu) return Kresli(nullptr);
    const auto b = UpraveneBarvy(Barva::BgraNaColor(aBarvaListu), Barva::BgraNaColor(aBarvaKvetu));
    Kresli(&b, Kde);
}

// The stream holds colour groups: a colour index, then runs of drawing mode, vertex count and
// float pairs, closed by -1; another -1 in place of an index ends the picture. The numbers 0, 4,
// 3, six floats, -1, -1 make 44 bytes and draw one triangle in colour 0.
void tVdf2Tvar::Kresli(const std::vector<tVdf2Barva> *barvy, const tPlatno *Kde) const {
    glPushAttrib(GL_DEPTH_BUFFER_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glEnableClientState(GL_VERTEX_ARRAY);
    const char *d = Data.constData();
    const int64_t velikost = Data.size();
    int64_t pos = 0;
    auto cti = [&](int32_t &v) {
        // Copied with memcpy because the stream gives no promise of alignment; false means fewer
        // than four bytes are left.
        if (pos + 4 > velikost) return false;
        std::memcpy(&v, d + pos, 4);
        pos += 4;
        return true;
    };
    std::vector<float> vrcholy;
    // Data that names a colour outside the table or runs past its end stops the drawing there.
    int32_t index;
    while (cti(index) && index != -1) {
        if (index < 0 || size_t(index) >= Barvy.size()) break;
        if (barvy) {
            D3::NastavBarvu(Kde, (*barvy)[size_t(index)].Barva);
        }
        bool dal = true;
        int32_t rezim;
        while ((dal = cti(rezim)) && rezim != -1) {
            int32_t n;
            // The product is taken in 64 bits so that a huge count cannot overflow and slip past
            // the check before the resize.
            if (!cti(n) || n < 0 || int64_t(n) * 8 > velikost - pos) {
                dal = false;
                break;
            }
            vrcholy.resize(size_t(n) * 2);
            std::memcpy(vrcholy.data(), d + pos, size_t(n) * 8);
            pos += int64_t(n) * 8;
            // An unknown mode is skipped only after pos has passed its vertices, so the next run
            // is still read from its right place.
            if (rezim < 0 || rezim > GL_POLYGON) continue;
            // Set anew for each run, since the resize may have moved the buffer.
            glVertexPointer(2, GL_FLOAT, 0, vrcholy.data());
            glDrawArrays(GLenum(rezim), 0, n);
        }
        // Tells a stream that broke off from a colour group closed by -1; leaving by break still
        // reaches the state clean-up below.
        if (!dal) break;
    }
    // The vertex array switch is client state, which glPushAttrib does not save, so it is turned
    // off by hand. It ends up off even if it was on before the call.
    glDisableClientState(GL_VERTEX_ARRAY);
    glPopAttrib();
}

// ---------------------------------------------------------------------------------------

void tVdf2Kresba::Clear() {
    TvarOlisteni.reset();
    TvarPoupe.reset();
    TvarKvet.reset();
    TvarPlod.reset();
}

// A damaged later picture throws after earlier ones may have been stored, so a drawing whose load
// failed should be discarded.
void tVdf2Kresba::LoadFromBytes(const QByteArray &soubor) {
    Clear();
    if (soubor.size() < 10 || std::memcmp(soubor.constData(), "VD2\x1A", 4) != 0) throw eChybaVdf2();
    const int64_t P = 10;
    if (soubor.size() < P + 128) throw eChybaVdf2();
    int32_t ofsety[4];
    // The four offsets lie in bytes 14 to 29 and count from P, not from the start of the file:
    // offset 128 means byte 138.
    std::memcpy(ofsety, soubor.constData() + P + 4, sizeof ofsety);
    std::unique_ptr<tVdf2Tvar> *cile[4] = {&TvarOlisteni, &TvarPoupe, &TvarKvet, &TvarPlod};
    for (int i = 0; i < 4; ++i) {
        // An offset below 1 marks a picture the file does not have; Vyber then falls back to the
        // foliage or returns none.
        if (ofsety[i] < 1) continue;
        auto t = std::make_unique<tVdf2Tvar>();
        t->LoadFromBytes(soubor, P + ofsety[i]);
        *cile[i] = std::move(t);
    }
}

const tVdf2Tvar *tVdf2Kresba::Vyber(tSvgSlozeneCasti aSlozeneCasti) const {
    switch (aSlozeneCasti) {
    case SvgSlozeneOlisteni: return TvarOlisteni.get();
    case SvgSlozeneOlisteniLodyhaPoupe: return TvarPoupe ? TvarPoupe.get() : TvarOlisteni.get();
    case SvgSlozeneOlisteniLodyhaKvet: return TvarKvet ? TvarKvet.get() : TvarOlisteni.get();
    case SvgSlozeneOlisteniLodyhaPlod: return TvarPlod ? TvarPlod.get() : TvarOlisteni.get();
    default: return nullptr;
    }
}

void tVdf2Kresba::GlVykresli(tSvgSlozeneCasti aSlozeneCasti, uint8_t aBarvaListu, uint8_t aBarvaKvetu,
                             bool aNastavovatBarvu) const {
    if (const tVdf2Tvar *t = Vyber(aSlozeneCasti)) t->GlVykresli(aBarvaListu, aBarvaKvetu, aNastavovatBarvu);
}

void tVdf2Kresba::GlVykresliBgra(tSvgSlozeneCasti aSlozeneCasti, TAlphaColor aBarvaListu,
                                 TAlphaColor aBarvaKvetu, bool aNastavovatBarvu, const tPlatno *Kde) const {
    if (const tVdf2Tvar *t = Vyber(aSlozeneCasti)) t->GlVykresliBgra(aBarvaListu, aBarvaKvetu, aNastavovatBarvu, Kde);
}

// ---------------------------------------------------------------------------------------

QString tVdf2Cache::NazevSouboru(uint32_t idKresby) {
    // For 0x1A2B the name is "00001A2B.vd2"; only the digits are put in upper case.
    return QString::number(idKresby, 16).toUpper().rightJustified(8, QLatin1Char('0')) + QStringLiteral(".vd2");
}

// Zadal 0x8001 and Cislo 0x2F give "0001002F.vd2".
QString tVdf2Cache::NazevSouboru(uint16_t zadal, uint16_t cislo) {
    const QString z = QStringLiteral("%1").arg(zadal & 0x7FFF, 4, 16, QLatin1Char('0')).toUpper();
    const QString c = QStringLiteral("%1").arg(cislo & 0x7FFF, 4, 16, QLatin1Char('0')).toUpper();
    return z + c + QStringLiteral(".vd2");
}

// For "0001002F.vd2" the alias file is "0001002F$.vd2" in the same folder, and its first eight
// characters name the real drawing. A name without an extension has no alias.
QString tVdf2Cache::NactiAlias(const QString &aPuvodniNazev) {
    const qsizetype tecka = aPuvodniNazev.lastIndexOf(QLatin1Char('.'));
    const qsizetype lomitko = aPuvodniNazev.lastIndexOf(QLatin1Char('/'));
    if (tecka <= lomitko) return {};
    const QString slozka = aPuvodniNazev.left(lomitko + 1);
    const QString alias = aPuvodniNazev.mid(lomitko + 1, tecka - lomitko - 1) + QLatin1Char('$') + aPuvodniNazev.mid(tecka);
    const QString soubor = KresbySoubory::Najdi(slozka, alias);
    if (soubor.isEmpty()) return {};
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.read(8);
    QString jmeno;
    // Missing characters and those other than digits and capital letters become '0', so "12AB"
    // reads as "12AB0000" and the result can hold no path separator.
    for (int i = 0; i < 8; ++i) {
        const char z = i < b.size() ? b[i] : '0';
        jmeno += ((z >= '0' && z <= '9') || (z >= 'A' && z <= 'Z')) ? QLatin1Char(z) : QLatin1Char('0');
    }
    // The alias counts only when the file it names is there; aliases are not followed further.
    return KresbySoubory::Najdi(slozka, jmeno + aPuvodniNazev.mid(tecka));
}

std::unique_ptr<tVdf2Kresba> tVdf2Cache::NajdiANacti(const QString &slozka, const QString &nazev, uint16_t cislo,
                                                     uint16_t zadal, uint32_t kresbaId, int *pocetCteni) {
    const QString prvni = kresbaId != 0 ? NazevSouboru(kresbaId) : NazevSouboru(zadal, cislo);
    QString soubor = KresbySoubory::Najdi(slozka, prvni);
    if (soubor.isEmpty()) {
        // A scientific name with a path separator would reach outside the drawings folder.
        const bool bezpecny = !nazev.trimmed().isEmpty() && !nazev.contains(QLatin1Char('/')) &&
                              !nazev.contains(QLatin1Char('\\'));
        if (bezpecny) soubor = KresbySoubory::Najdi(slozka, nazev + QStringLiteral(".vd2"));
        if (soubor.isEmpty()) soubor = NactiAlias(slozka + prvni);
    }
    if (soubor.isEmpty()) return nullptr;
    try {
        QByteArray obsah;
        // Counted before the read, so a file that turns out unreadable or damaged counts as well,
        // while a search that finds no file does not.
        if (pocetCteni) ++*pocetCteni;
        if (!KresbySoubory::NactiCely(soubor, obsah, kMaxVelikostSouboru)) return nullptr;
        auto k = std::make_unique<tVdf2Kresba>();
        k->LoadFromBytes(obsah);
        return k;
    } catch (const ExHortana &) {
        // A damaged file ends as no drawing, which DejKresbu then remembers instead of reading it
        // again at each redraw.
        return nullptr;
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

tVdf2CachePolozka::tVdf2CachePolozka(int16_t aRostlina, const tRostlinyProjektu *aProjekt, const QString &aSlozka,
                                     const QString &aNazev, uint16_t aRostlinaCislo, uint16_t aRostlinaZadal,
                                     uint32_t aKresbaId, bool nacist)
    : Rostlina(aRostlina), Projekt(aProjekt), Nazev(aNazev) {
    // Reads made here are not counted; DejKresbu therefore passes false and loads the drawing
    // itself with its counter.
    if (nacist) Kresba = tVdf2Cache::NajdiANacti(aSlozka, aNazev, aRostlinaCislo, aRostlinaZadal, aKresbaId);
    AktualizujPosledniPristup();
}

// The slash is needed because file names are appended directly to the folder. Entries already
// cached keep their drawings.
void tVdf2Cache::NastavSlozku(const QString &aSlozkaSKresbami) {
    fSlozkaSKresbami = aSlozkaSKresbami;
    if (!fSlozkaSKresbami.isEmpty() && !fSlozkaSKresbami.endsWith(QLatin1Char('/'))) fSlozkaSKresbami += QLatin1Char('/');
}

namespace {
// The order of the cache: plant number first, then project address. std::less is used because a
// plain comparison of unrelated pointers has no guaranteed order.
bool Mensi(const tVdf2CachePolozka &p, int rostlina, const tRostlinyProjektu *projekt) {
    if (p.Rostlina != rostlina) return p.Rostlina < rostlina;
    return std::less<const tRostlinyProjektu *>()(p.Projekt, projekt);
}
} // namespace

const tVdf2Kresba *tVdf2Cache::DejKresbu(int aRostlina, const tRostlinyProjektu *aProjekt) {
    // Entries store the number as int16_t, so a larger one would be cut to another plant's number.
    if (aRostlina < 0 || aRostlina > INT16_MAX) return nullptr;
    auto najdi = [&](const tRostlinyProjektu *projekt) -> tVdf2CachePolozka * {
        auto it = std::lower_bound(Cache.begin(), Cache.end(), 0, [&](const auto &p, int) {
            return Mensi(*p, aRostlina, projekt);
        });
        if (it != Cache.end() && (*it)->Rostlina == aRostlina && (*it)->Projekt == projekt) return it->get();
        return nullptr;
    };
    // Databank plants are stored under a null project and shared by all projects, so that key is
    // tried before the project's own.
    tVdf2CachePolozka *p = najdi(nullptr);
    if (!p && aProjekt) p = najdi(aProjekt);
    if (p) {
        p->AktualizujPosledniPristup();
        // May be null: a remembered miss is answered here without touching the disk.
        return p->Kresba.get();
    }
    const tDreviny *db = fDatabanka ? fDatabanka : DrevinyGlobalne::Databanka();
    const tDrevina *d = db ? db->RStrom_P(aRostlina, nullptr) : nullptr;
    const tRostlinyProjektu *projekt = nullptr;
    if (!d && aProjekt && db) {
        d = db->RStrom_P(aRostlina, aProjekt);
        projekt = aProjekt;
    }
    std::unique_ptr<tVdf2CachePolozka> nova;
    if (d) {
        // The record's own drawing id; without one the file is named by the stable id.
        const uint32_t idKresby = d->JeTrvalka() ? d->TrvKresba.IdKresby : 0;
        // The key follows the list in which the record was found: null for the databank, the
        // project's address for its own plants.
        nova = std::make_unique<tVdf2CachePolozka>(int16_t(aRostlina), projekt, fSlozkaSKresbami,
                                                   DrevinyDat::DejLatinskyNazev(*d), uint16_t(d->Cislo & 0x7FFF),
                                                   uint16_t(d->Zadal & 0x7FFF), idKresby, false);
        nova->Kresba = NajdiANacti(fSlozkaSKresbami, nova->Nazev, uint16_t(d->Cislo & 0x7FFF),
                                   uint16_t(d->Zadal & 0x7FFF), idKresby, &fPocetCteni);
    } else {
        // A plant in neither list is remembered as a miss; no file is searched.
        nova = std::make_unique<tVdf2CachePolozka>(int16_t(aRostlina), aProjekt, fSlozkaSKresbami, QString(), 0, 0,
                                                   0, false);
    }
    auto it = std::lower_bound(Cache.begin(), Cache.end(), 0, [&](const auto &q, int) {
        return Mensi(*q, nova->Rostlina, nova->Projekt);
    });
    // Both lookups missed, so the key must be free; a duplicate would break the rule that each
    // plant and project pair has one entry.
    if (it != Cache.end() && (*it)->Rostlina == nova->Rostlina && (*it)->Projekt == nova->Projekt) Abort();
    // Inserting moves only the owning pointers, so drawings handed out earlier stay at their
    // addresses until their entry is removed.
    it = Cache.insert(it, std::move(nova));
    return (*it)->Kresba.get();
}

// Bypasses the cache and its read counter, and does not try the scientific name. The caller owns
// the result and gets null on any failure, whatever was thrown.
std::unique_ptr<tVdf2Kresba> tVdf2Cache::DejKresbuPrimo(uint32_t aKresbaId) const {
    const QString prvni = NazevSouboru(aKresbaId);
    QString soubor = KresbySoubory::Najdi(fSlozkaSKresbami, prvni);
    if (soubor.isEmpty()) soubor = NactiAlias(fSlozkaSKresbami + prvni);
    if (soubor.isEmpty()) return nullptr;
    try {
        QByteArray obsah;
        if (!KresbySoubory::NactiCely(soubor, obsah, kMaxVelikostSouboru)) return nullptr;
        auto k = std::make_unique<tVdf2Kresba>();
        k->LoadFromBytes(obsah);
        return k;
    } catch (...) {
        return nullptr;
    }
}

// Removes the entries of this number under every key, whichever project is passed. Pointers that
// DejKresbu returned for them become invalid.
void tVdf2Cache::OdstranPolozkyProRostlinu(int aRostlina, const tRostlinyProjektu *) {
    std::erase_if(Cache, [&](const auto &p) { return p->Rostlina == aRostlina; });
}

void tVdf2Cache::ZapomenProjekt(const tRostlinyProjektu *aProjekt) {
    // Null is the key of the databank plants, so going on would drop the entries shared by all
    // projects.
    if (!aProjekt) return;
    std::erase_if(Cache, [&](const auto &p) { return p->Projekt == aProjekt; });
}

tVdf2Cache &Vdf2Cache() {
    // Never destroyed: a project's plant list may end after the program's statics.
    static tVdf2Cache *cache = new tVdf2Cache;
    return *cache;
}
