/*
 * Turns a tree model's parameter set into bytes and back, for streams, definition files, the cache
 * hash and comparison. Reading starts from the defaults and passes each numeric parameter through
 * its setter, which clamps it, so a short or damaged record still gives values within range. The
 * parameter lists of the header are expanded here into setters, defaults, reading, writing and
 * lookup by name, so the order of a list is also the order of the bytes. Get and Put must walk the
 * blocks in the same order. Comparison and the hash are both built on the output of Put.
 */
#include "plantdb/ModelStromuDefinice.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/UNIBajty.h"
#include "core/UNISoubory.h"
#include "plantdb/DrevinyDat.h"

QString TextModelVNovejsiVerzi() {
    return QStringLiteral("Model rostliny je v novější verzi, než dokáže Vámi používaná verze programu otevřít.");
}

QString TextNeniModelRostliny(const QString &cesta) {
    return QStringLiteral("Soubor %1 neobsahuje model rostliny, nebo je soubor poškozený.").arg(cesta);
}

namespace {

// Out-of-range values move to the nearer bound. A NaN has no nearer bound: a damaged file
// must not carry it into the generator, where every comparison with it fails, so it takes
// the default.
template <typename T> T OmezModelStromu(T v, T lo, T hi, T def) {
    // Infinities need no such case: they compare normally and end at a bound. For Prirustek, +inf
    // gives 0.1 while NaN gives the default 0.009.
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(v)) return def;
    }
    return v < lo ? lo : v > hi ? hi : v;
}

// A record that ends early keeps the defaults for what is missing: a value is taken only
// when all its bytes are there.
template <typename T> bool CtiModelStromu(TStream &s, T &v) {
    // With 3 bytes left for a float nothing is consumed and v keeps its old value.
    if (s.Remaining() < int64_t(sizeof(T))) return false;
    v = ReadValue<T>(s);
    return true;
}

// Four bytes without a terminating zero, so it has to be compared and written by length, not as a
// string.
const char kZnackaModeluStromu[4] = {'M', 'O', '1', 0x1A};

} // namespace

// With the range 1 to 100, SetKmenyPocet(0) stores 1 and SetKmenyPocet(500) stores 100; the caller
// is not told.
#define HORTANA_MS_SETTER(T, N, LO, HI, DEF)                                                                           \
    void tModelStromuDefinice::Set##N(T v) { f##N = OmezModelStromu<T>(v, LO, HI, DEF); }
HORTANA_MODEL_STROMU_RUST(HORTANA_MS_SETTER)
HORTANA_MODEL_STROMU_LISTY(HORTANA_MS_SETTER)
#undef HORTANA_MS_SETTER

void tModelStromuDefinice::SetTexturuKmeneOpakovatMax(int16_t v) {
    fTexturuKmeneOpakovatMax = OmezModelStromu<int16_t>(v, 1, 100, 4);
}

void tModelStromuDefinice::Vynuluj() {
#define HORTANA_MS_VYCHOZI(T, N, LO, HI, DEF) f##N = DEF;
    HORTANA_MODEL_STROMU_RUST(HORTANA_MS_VYCHOZI)
    HORTANA_MODEL_STROMU_LISTY(HORTANA_MS_VYCHOZI)
#undef HORTANA_MS_VYCHOZI
    fTexturuKmeneOpakovatMax = 4;
    PouzitMaterialKmene = false;
    // Assigning a fresh material first drops whatever an earlier one had set; only then is the
    // built-in texture chosen.
    MaterialKmene = tMaterial();
    MaterialKmene.SetTextInt(kTexturaKmene);
    MaterialListu = tMaterial();
    MaterialListu.SetTextInt(kTexturaListu);
    OpravitMaterialKmene = true;
    OpravitMaterialListu = true;
    NactenaVerze = kVerze;
}

void tModelStromuDefinice::Get(TStream &s) {
    Vynuluj();
    int32_t verze = 0;
    if (!CtiModelStromu(s, verze)) return;
    // Stored before the version check, so after the throw the object holds the defaults together
    // with the number of the newer version.
    NactenaVerze = verze;
    if (verze > kVerze) throw ExHortana(TextModelVNovejsiVerzi());
    bool dal = true;
// Once a read fails, dal stays false and every later step is skipped. Otherwise a smaller value
// further on could still fit into the leftover bytes and be taken from the wrong place.
#define HORTANA_MS_CTI(T, N, LO, HI, DEF)                                                                              \
    if (dal) {                                                                                                         \
        T v{};                                                                                                         \
        dal = CtiModelStromu(s, v);                                                                                    \
        if (dal) Set##N(v);                                                                                            \
    }
    HORTANA_MODEL_STROMU_RUST(HORTANA_MS_CTI)
    if (verze >= 2 && dal) {
        int16_t v = 0;
        dal = CtiModelStromu(s, v);
        if (dal) SetTexturuKmeneOpakovatMax(v);
    }
    // In the stream this block stands before the leaf block, although the leaves came with the
    // lower version 3. A version 3 record therefore goes from the bark repetition straight to the
    // leaves.
    if (verze >= 4 && dal) {
        dal = CtiModelStromu(s, PouzitMaterialKmene);
        // A material cut short keeps the built-in one, and nothing after it is there.
        for (tMaterial *m : {&MaterialKmene, &MaterialListu}) {
            if (!dal) break;
            // Read into a temporary, so that a Get that throws halfway cannot leave a half-filled
            // material in the definition. Exceptions other than ExStream go on to the caller.
            tMaterial precteny;
            try {
                precteny.Get(s);
                *m = precteny;
            } catch (const ExStream &) {
                dal = false;
            }
        }
        if (dal) dal = CtiModelStromu(s, OpravitMaterialKmene);
        if (dal) dal = CtiModelStromu(s, OpravitMaterialListu);
    }
    if (verze >= 3 && dal) {
        HORTANA_MODEL_STROMU_LISTY(HORTANA_MS_CTI)
    }
#undef HORTANA_MS_CTI
}

void tModelStromuDefinice::Put(TStream &s, bool jenProHash) const {
    // The hash leaves the version out, so raising kVerze alone does not change it. Reordering,
    // adding or retyping a growth parameter does, and cached models are then no longer found under
    // their old key.
    if (!jenProHash) WriteValue(s, kVerze);
#define HORTANA_MS_PIS(T, N, LO, HI, DEF) WriteValue<T>(s, f##N);
    HORTANA_MODEL_STROMU_RUST(HORTANA_MS_PIS)
    if (jenProHash) return;
    WriteValue(s, fTexturuKmeneOpakovatMax);
    WriteValue(s, PouzitMaterialKmene);
    MaterialKmene.Put(s);
    MaterialListu.Put(s);
    WriteValues(s, OpravitMaterialKmene, OpravitMaterialListu);
    HORTANA_MODEL_STROMU_LISTY(HORTANA_MS_PIS)
#undef HORTANA_MS_PIS
}

void tModelStromuDefinice::NactiZBajtu(const QByteArray &bajty, const QString &cesta) {
    // The size is tested first, so memcmp never reads past a short array. The six bytes after the
    // mark are not checked. A file of exactly 10 bytes passes and gives the defaults, because Get
    // finds no version.
    if (bajty.size() < kDelkaHlavicky || std::memcmp(bajty.constData(), kZnackaModeluStromu, 4) != 0)
        throw ExHortana(TextNeniModelRostliny(cesta));
    TReadOnlyMemoryStream m(bajty.constData() + kDelkaHlavicky, bajty.size() - kDelkaHlavicky);
    tModelStromuDefinice nova;
    // The final assignment replaces the whole object, so the editor's value has to be carried over
    // to survive it.
    nova.Test = Test;
    nova.Get(m);
    *this = nova;
}

void tModelStromuDefinice::NactiZeSouboru(const QString &cesta) {
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) throw ExHortana(TextNeniModelRostliny(cesta));
    // A definition is a few hundred bytes; anything far larger is not one of ours.
    constexpr qint64 kNejvic = 1 << 20;
    // Tested before readAll, so a huge file is refused without being loaded into memory. The limit
    // is 1048576 bytes.
    if (f.size() > kNejvic) throw ExHortana(TextNeniModelRostliny(cesta));
    NactiZBajtu(f.readAll(), cesta);
}

QByteArray tModelStromuDefinice::DejBajtySouboru() const {
    TMemoryStream m;
    m.WriteBuffer(kZnackaModeluStromu, 4);
    // The mark and these zeros make up the 10 bytes of kDelkaHlavicky that reading skips; the two
    // must change together.
    const char nuly[6] = {};
    m.WriteBuffer(nuly, 6);
    Put(m, false);
    return m.Data();
}

void tModelStromuDefinice::UlozDoSouboru(const QString &cesta) const {
    // The bytes are complete before the disk is touched, so a failure while writing them leaves
    // the old file as it was. The backup must come before the replacement, while the old content
    // is still there.
    const QByteArray bajty = DejBajtySouboru();
    UNI::ZalohujSoubor(cesta, false, true);
    UNI::NahradSouborBezpecne(cesta, [&](TStream &s) { s.WriteBuffer(bajty.constData(), bajty.size()); }, false);
}

QByteArray tModelStromuDefinice::Hash() const {
    TMemoryStream m;
    Put(m, true);
    return UNI::Sha1Bajtu(m.Data());
}

QString tModelStromuDefinice::HashNaText(const QByteArray &hash) { return UNI::BajtyNaHexSkupiny(hash); }

QString tModelStromuDefinice::NazevSouboruSModelem(uint16_t zadal, uint16_t cislo) {
    // The mask drops the top bit, so numbers differing only in it share a file name: 0x8012 and
    // 0x0012 both give "0012". With 300 as the second number the name is "0012012C.dat".
    auto hex4 = [](uint16_t v) { return QStringLiteral("%1").arg(v & 0x7FFF, 4, 16, QLatin1Char('0')).toUpper(); };
    return hex4(zadal) + hex4(cislo) + QStringLiteral(".dat");
}

QString tModelStromuDefinice::NazevSouboruSModelem(const tDrevina &d) { return NazevSouboruSModelem(d.Zadal, d.Cislo); }

// Comparing what Put writes means a field added there is compared without a change here.
bool tModelStromuDefinice::StejnaJako(const tModelStromuDefinice &jina) const {
    TMemoryStream a, b;
    Put(a);
    jina.Put(b);
    return a.Data() == b.Data();
}

bool tModelStromuDefinice::NastavParametr(const QString &nazev, double hodnota) {
    // Clamped in double before the conversion: a huge value must not overflow an integer.
#define HORTANA_MS_JMENEM(T, N, LO, HI, DEF)                                                                           \
    if (nazev == QLatin1String(#N)) {                                                                                  \
        Set##N(std::isnan(hodnota) ? T(DEF) : T(std::clamp(hodnota, double(LO), double(HI))));                         \
        return true;                                                                                                   \
    }
    HORTANA_MODEL_STROMU_RUST(HORTANA_MS_JMENEM)
    HORTANA_MODEL_STROMU_LISTY(HORTANA_MS_JMENEM)
#undef HORTANA_MS_JMENEM
    if (nazev == QLatin1String("TexturuKmeneOpakovatMax")) {
        // The bark repetition is in neither list, so it needs its own branch. Its range 1 to 100
        // and default 4 are repeated from the setter and must stay equal to it. Fractions are cut
        // off: 12.9 becomes 12.
        SetTexturuKmeneOpakovatMax(std::isnan(hodnota) ? int16_t(4) : int16_t(std::clamp(hodnota, 1.0, 100.0)));
        return true;
    }
    return false;
}
