/*
 * Manages the five plant photo albums: two of own photographs, a conifer atlas and two HTML
 * atlases. They live in global pointers and go through a fixed cycle: VytvorFotoAlba creates them
 * empty, NactiFotoAlba fills them from the data folder, UlozFotoAlba writes back those whose
 * fUlozit flag is set, and ZrusFotoAlba deletes them. In between, photos are found by taxon and
 * their stored names are turned into full paths only when asked for. The binary readers build a
 * new list aside and swap it in once it is complete, so a failed read does not leave half a list.
 */
#include "printing/reports/PripojeneFotky.h"

#include <QDir>
#include <QFileInfo>

#include "core/Chyby.h"
#include "core/HtwIniUtil.h"
#include "core/IniSoubor.h"
#include "core/Kodovani.h"
#include "core/Slozky.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNISoubory.h"
#include "core/UNIZpravy.h"
#include "core/Verze.h"

// Display names for indexes 0 to 8, as many as the legend has switches in FotoTyp. The array does
// not check its index, so the caller must.
const char16_t *const NazvyTypuFotek[9] = {u"Různé", u"Habitus", u"Větvička", u"Pupeny", u"List / jehlice",
                                           u"Květ",  u"Plod",    u"Kůra",     u"Původ"};

namespace {

// The version stamped into written files. The readers choose the string layout by it, so it must
// stay in the range whose layout the writers produce.
constexpr uint16_t kVerzeZapisu = 6270;

// Four tag bytes: three letters and 0x1A.
bool CtiZnacku(TStream &s, const char tag[3]) {
    // A short read counts as a wrong tag. The bytes read are consumed either way, so the caller
    // cannot simply try another tag at the same place.
    char z[4] = {};
    if (s.Read(z, 4) != 4) return false;
    return z[0] == tag[0] && z[1] == tag[1] && z[2] == tag[2] && z[3] == 0x1A;
}

// Just the first three characters of the tag are used; the fourth byte is 0x1A in place of the
// literal's terminating zero.
void PisZnacku(TStream &s, const char tag[3]) {
    const char z[4] = {tag[0], tag[1], tag[2], 0x1A};
    s.WriteBuffer(z, 4);
}

// A string of an album file by the file's own version: UTF-16 from 4900 on, else
// Windows-1250 bytes behind their Int32 count.
QString CtiText(TStream &s, uint16_t verze) { return UNI::NactiString(s, verze < kVerzeUnicode); }

// An empty folder stays empty, otherwise a bare file name would turn into a path from the root.
// Only the forward slash is recognised, so backslashes must be converted before the call.
QString UkoncenaSlozka(const QString &slozka) {
    if (slozka.isEmpty() || slozka.endsWith(u'/')) return slozka;
    return slozka + u'/';
}

} // namespace

namespace PripojeneFotky {
// These pointers own their albums. They are null before VytvorFotoAlba and after ZrusFotoAlba, so
// users have to test them.
tFotkyJehlicnany *FotkyJehlicnany = nullptr;
tFotkyIE *FotkyAcer = nullptr;
tFotkyVlastni *FotkyVlastni = nullptr;
tFotkyIE *FotkyArborius = nullptr;
tFotkyVlastni *FotkyProgramu = nullptr;

// Makes a relative path absolute from the program folder, or from the current directory when that
// folder is not set. With the program folder /opt/p, "Foto\..\a.jpg" becomes "/opt/p/a.jpg". Empty
// and absolute paths only get their slashes converted.
QString UpravCestu(const QString &cesta) {
    QString c = cesta;
    c.replace(u'\\', u'/');
    if (c.isEmpty() || QDir::isAbsolutePath(c)) return c;
    return QDir::cleanPath(QDir(SlozkaProgramu.isEmpty() ? QDir::currentPath() : SlozkaProgramu).absoluteFilePath(c));
}
} // namespace PripojeneFotky

// --- photos ------------------------------------------------------------------------------

QString tFotkaVlastni::GetSoubor() const {
    // A stored absolute path wins over the album's folder. A relative one is put behind that
    // folder first and then behind the program folder: "oak\1.jpg" in the album folder "Foto"
    // becomes "Foto/oak/1.jpg" below the program folder. A photo without an album is treated as
    // having no album folder.
    QString soubor = fSoubor;
    soubor.replace(u'\\', u'/');
    if (QDir::isAbsolutePath(soubor)) return soubor;
    QString slozka = fFotky ? fFotky->GetCesta() : QString();
    slozka.replace(u'\\', u'/');
    const QString cesta = slozka.isEmpty() ? soubor : UkoncenaSlozka(slozka) + soubor;
    return PripojeneFotky::UpravCestu(cesta);
}

// The folder comes from the atlas's folder table by the photo's type. The result is empty when the
// photo has no album, its album is of another kind, or the table lacks the folder.
QString tFotkaJehlicnany::GetSoubor() const {
    const auto *album = dynamic_cast<const tFotkyJehlicnany *>(fFotky);
    const tAdresarFotekObj *a = album ? album->Adresare.NajdiAdresar(fTyp) : nullptr;
    if (!a) return {};
    QString slozka = a->Cesta;
    slozka.replace(u'\\', u'/');
    return UkoncenaSlozka(slozka) + fNazev;
}

// --- atlas folders ----------------------------------------------------------------------------

void tAdresareFotek::Add(uint8_t kod, uint8_t typ, const QString &cesta) {
    // Repeated codes are accepted; a lookup then finds the one added first.
    auto a = std::make_unique<tAdresarFotekObj>();
    a->Kod = kod;
    a->Typ = typ;
    a->Cesta = cesta;
    fPolozky.push_back(std::move(a));
}

int tAdresareFotek::NajdiPoradi(uint8_t typ) const {
    // The top bit is masked off and the rest counts from 1, while folder codes count from 0: type
    // 0x83 looks for code 2. Types 0 and 0x80 give -1, which matches no byte-sized code.
    const int kod = int(typ & 0x7F) - 1;
    for (int i = 0; i < Count(); ++i)
        if (fPolozky[size_t(i)]->Kod == kod) return i;
    return -1;
}

// The folder stays owned by the table, so the pointer is good only until the table is cleared,
// read again or copied over.
const tAdresarFotekObj *tAdresareFotek::NajdiAdresar(uint8_t typ) const {
    const int i = NajdiPoradi(typ);
    return i < 0 ? nullptr : fPolozky[size_t(i)].get();
}

// The header is the tag, the version, a 16-bit count and a zero word. Get reads the fields in
// exactly this order, so both must change together.
void tAdresareFotek::Put(TStream &s) const {
    PisZnacku(s, "FO1");
    WriteValues<uint16_t, uint16_t, uint16_t>(s, kVerzeZapisu, uint16_t(Count()), 0);
    for (const auto &a : fPolozky) {
        WriteValues(s, a->Kod, a->Typ);
        UNI::ZapisString(s, a->Cesta);
    }
}

// A wrong tag returns false and keeps the present folders. An exception during reading keeps them
// too, as the new list replaces the old one only at the end.
bool tAdresareFotek::Get(TStream &s) {
    if (!CtiZnacku(s, "FO1")) return false;
    const uint16_t verze = ReadValueStrict<uint16_t>(s);
    const uint16_t pocet = ReadValueStrict<uint16_t>(s);
    ReadValueStrict<uint16_t>(s);
    // Each folder takes at least its two bytes and the shortest form of its path.
    CheckCount(s, pocet, 2 + (verze > 4890 ? 4 : 81));
    std::vector<std::unique_ptr<tAdresarFotekObj>> nove;
    for (int i = 0; i < pocet; ++i) {
        auto a = std::make_unique<tAdresarFotekObj>();
        ReadValuesStrict(s, a->Kod, a->Typ);
        // Versions up to 4890 hold the path in a fixed field of 80 characters and a length byte.
        // Later ones write a count before the text, and CtiText then picks the encoding, which
        // changes once more at 4900.
        if (verze > 4890) a->Cesta = CtiText(s, verze);
        else UNI::NactiShortString(s, 80, a->Cesta);
        nove.push_back(std::move(a));
    }
    fPolozky = std::move(nove);
    return true;
}

// A null source just empties the table. The source must be another table, because this one is
// cleared before the source is read.
void tAdresareFotek::CopyFrom(const tAdresareFotek *orig) {
    Clear();
    if (!orig) return;
    for (const auto &a : orig->fPolozky) Add(a->Kod, a->Typ, a->Cesta);
}

// --- albums -----------------------------------------------------------------------------------

tPripojeneFotky::tPripojeneFotky(const QString &jmeno, const QString &copyright, const QString &soubor)
    : fJmeno(jmeno), fCopyright(copyright), fSoubor(soubor) {}

tPripojeneFotky::~tPripojeneFotky() = default;

// The album keeps ownership of the photos returned; the pointers end with a reload, a deletion of
// the photo or the album itself. With vyprazdnit false the matches are appended, which lets one
// list collect photos from several albums.
void tPripojeneFotky::DejFotografie(int skupina, int cislo, int zadal, std::vector<tFotka *> &seznam,
                                    bool vyprazdnit) const {
    if (vyprazdnit) seznam.clear();
    // PatriKTaxonu takes zadal before cislo, the reverse of this method's own parameters. They are
    // all integers, so a swap would compile without a word.
    for (const auto &f : fList)
        if (f->PatriKTaxonu(skupina, zadal, cislo)) seznam.push_back(f.get());
}

// Uses the same test as DejFotografie, so the count equals the number of photos that method would
// add.
int tPripojeneFotky::DejPocetFotografii(int skupina, int cislo, int zadal) const {
    int n = 0;
    for (const auto &f : fList)
        if (f->PatriKTaxonu(skupina, zadal, cislo)) ++n;
    return n;
}

QString tPripojeneFotky::DejSouborFotky(int poradi) const {
    if (poradi < 0 || poradi >= Count()) return {};
    return fList[size_t(poradi)]->GetSoubor();
}

// --- own albums ----------------------------------------------------------------------------

void tFotkyVlastni::DeleteItem(const tFotka *fotka) {
    // The photo is found by its address, not by its content. Erasing it frees the object, so the
    // caller's pointer is dead afterwards. Only the album's record goes; the picture file stays,
    // and the album file changes at the next save.
    const auto it = std::find_if(fList.begin(), fList.end(), [&](const auto &f) { return f.get() == fotka; });
    if (it == fList.end()) return;
    fList.erase(it);
    fUlozit = true;
}

void tFotkyVlastni::Write(TStream &s) const {
    PisZnacku(s, "FO3");
    WriteValues<uint16_t, uint32_t, int32_t>(s, kVerzeZapisu, 0, int32_t(fList.size()));
    for (const auto &f : fList) {
        // The cast is unchecked and relies on this album holding nothing but tFotkaVlastni
        // objects, the kind Read creates.
        const auto *v = static_cast<const tFotkaVlastni *>(f.get());
        UNI::ZapisString(s, v->fSoubor);
        UNI::ZapisString(s, v->fPopis);
        WriteValues(s, v->RostlinaSkupina, v->fRostlinaCislo, v->fRostlinaZadal, v->fTyp);
    }
}

void tFotkyVlastni::Read(TStream &s) {
    // Unlike the atlas readers, a wrong tag throws here, which lets Load treat it like any other
    // unreadable file.
    if (!CtiZnacku(s, "FO3")) throw ExHortana(QStringLiteral("Soubor nemá správný formát."));
    const uint16_t verze = ReadValueStrict<uint16_t>(s);
    ReadValueStrict<uint32_t>(s);
    const int32_t pocet = ReadValueStrict<int32_t>(s);
    // The count is signed, and a negative one must be stopped before it is converted to size_t for
    // the reservation, where it would become enormous.
    if (pocet < 0) throw ExHortana(QStringLiteral("Soubor nemá správný formát."));
    // Two strings (a count each) and six bytes per photo at the least.
    CheckCount(s, pocet, 4 + 4 + 6);
    std::vector<std::unique_ptr<tFotka>> nove;
    nove.reserve(size_t(pocet));
    for (int32_t i = 0; i < pocet; ++i) {
        auto f = std::make_unique<tFotkaVlastni>(this);
        f->fSoubor = CtiText(s, verze);
        f->fPopis = CtiText(s, verze);
        ReadValuesStrict(s, f->RostlinaSkupina, f->fRostlinaCislo, f->fRostlinaZadal, f->fTyp);
        nove.push_back(std::move(f));
    }
    fList = std::move(nove);
}

void tFotkyVlastni::Load(const QString &slozkaDat, const QString &slozkaProgramu) {
    fList.clear();
    fUlozit = false;
    // The data folder holds what the program saved last; the program folder's copy is only
    // the one shipped with the program, so it counts only when the user has none yet.
    QString soubor = NazevSouboru(slozkaDat);
    // When neither folder has the file, the name in the data folder is kept; opening it then fails
    // and the handler below takes over.
    if (slozkaDat.isEmpty() || !QFileInfo::exists(soubor)) {
        const QString vProgramu = NazevSouboru(slozkaProgramu);
        if (!slozkaProgramu.isEmpty() && QFileInfo::exists(vProgramu)) soubor = vProgramu;
    }
    try {
        TFileStream s(soubor, tFileMode::fmOpenRead);
        Read(s);
    } catch (const ExHortana &e) {
        fList.clear();
        UNI::ZobrazUpozorneni(QStringLiteral("Nemohu otevřít soubor s fotografiemi rostlin (%1). Před ukončením "
                                             "programu bude automaticky vytvořen nový soubor.")
                                  .arg(e.Zprava()));
        // The album starts empty and is marked as changed, so UlozFotoAlba writes a new file even
        // if the user adds nothing.
        fUlozit = true;
    }
}

void tFotkyVlastni::Save(const QString &slozkaDat) {
    if (slozkaDat.isEmpty()) return;
    try {
        UNI::NahradSouborBezpecne(NazevSouboru(slozkaDat), [this](TStream &s) { Write(s); });
    } catch (const ExHortana &e) {
        UNI::ZobrazUpozorneni(e.Zprava());
    }
    fUlozit = false;
}

// --- conifer atlas -------------------------------------------------------------------------

bool tFotkyJehlicnany::ReadFotky(TStream &s) {
    if (!CtiZnacku(s, "FO2")) return false;
    const uint16_t verze = ReadValueStrict<uint16_t>(s);
    const uint16_t pocet = ReadValueStrict<uint16_t>(s);
    ReadValueStrict<uint16_t>(s);
    // The least size of one photo: six bytes of numbers, the name, and five closing bytes. The old
    // name field takes 13 bytes and the new one at least its 4-byte count, so a record needs 24 or
    // 15 bytes.
    CheckCount(s, pocet, 6 + (verze < 4892 ? 13 : 4) + 5);
    std::vector<std::unique_ptr<tFotka>> nove;
    for (int i = 0; i < pocet; ++i) {
        auto f = std::make_unique<tFotkaJehlicnany>(this);
        ReadValuesStrict(s, f->fRostlinaZadal, f->fRostlinaCislo, f->fRadek);
        // The limit differs from the one in the folder table: at version 4891 the folder paths
        // already carry a count while the names here still use the short field.
        if (verze < 4892) UNI::NactiShortString(s, 12, f->fNazev);
        else f->fNazev = CtiText(s, verze);
        ReadValuesStrict(s, f->fTyp, f->fAdresar, f->fZobrazovat, f->fRez);
        nove.push_back(std::move(f));
    }
    fList = std::move(nove);
    return true;
}

void tFotkyJehlicnany::Load(const QString &slozkaDat) {
    if (slozkaDat.isEmpty()) return;
    // Only a failure to open the file is reported here, and the other file is still tried. Errors
    // while reading pass on to NactiFotoAlba, so a damaged folder table also skips the photo list.
    const auto cti = [](const QString &soubor, const auto &f) {
        std::unique_ptr<TFileStream> s;
        try {
            s = std::make_unique<TFileStream>(soubor, tFileMode::fmOpenRead);
        } catch (const ExHortana &e) {
            UNI::ZobrazUpozorneni(e.Zprava());
            return;
        }
        f(*s);
    };
    // A.DAT holds the folders and B.DAT the photos. The names are joined without a separator, so
    // the data folder must end with a slash.
    cti(slozkaDat + fSoubor + QStringLiteral("A.DAT"), [this](TStream &s) { Adresare.Get(s); });
    cti(slozkaDat + fSoubor + QStringLiteral("B.DAT"), [this](TStream &s) { ReadFotky(s); });
}

// Writes just the folder table; the photo list is not written back. An error passes to the caller
// before the flag is cleared, so the change stays pending.
void tFotkyJehlicnany::Save(const QString &slozkaDat) {
    if (slozkaDat.isEmpty()) return;
    UNI::NahradSouborBezpecne(slozkaDat + fSoubor + QStringLiteral("A.DAT"), [this](TStream &s) { Adresare.Put(s); });
    fUlozit = false;
}

// --- HTML atlases ------------------------------------------------------------------------------

void tFotkyIE::Load(const QString &slozkaDat) {
    try {
        // Thrown only to reach the handler below, so a missing data folder and an unreadable file
        // share the same fallback.
        if (slozkaDat.isEmpty()) throw ExHortana(QStringLiteral("Není nastavena složka dat."));
        TFileStream s(slozkaDat + fSoubor + QStringLiteral("A.DAT"), tFileMode::fmOpenRead);
        Adresar = UNI::NactiAnsiString(s);
    } catch (const ExHortana &) {
        // No folder rather than a guessed drive: an atlas without its folder simply shows nothing.
        Adresar = HtwIniUtil::HtwIni().DirArborius;
        // Marks the fallback folder for saving, so the file exists at the next start.
        fUlozit = true;
    }
}

void tFotkyIE::Save(const QString &slozkaDat) {
    if (slozkaDat.isEmpty()) return;
    try {
        UNI::NahradSouborBezpecne(slozkaDat + fSoubor + QStringLiteral("A.DAT"),
                                  [this](TStream &s) { UNI::ZapisAnsiString(s, Adresar); });
        // Cleared only after a successful write; after a failure the album stays due for saving.
        fUlozit = false;
    } catch (const ExHortana &e) {
        UNI::ZobrazUpozorneni(e.Zprava());
    }
}

// Builds the page path from the first words of the scientific name. "Acer platanoides 'Globosum'"
// leads to "arborius/rody/acer/acer_platanoides/acer_platanoides_ramy.htm" under the atlas folder;
// the cultivar is dropped. The result is empty without an atlas folder, for a genus outside the
// mask, or when the page must exist and does not.
QString tFotkyIE::DejHtmlSouborProDrevinu(const QString &nazev, bool musiExistovat) const {
    if (Adresar.trimmed().isEmpty()) return {};
    const QString jmeno = nazev.toLower().trimmed();
    const qsizetype mezera = jmeno.indexOf(u' ');
    const QString rod = mezera < 0 ? jmeno : jmeno.left(mezera);
    const QString zbytek = mezera < 0 ? QString() : jmeno.mid(mezera + 1, 255).trimmed();
    // The mask is a comma-separated list of genera. Commas are put round both sides so that only
    // whole names match: "acer" is not found in "aceraceae". An empty mask admits every genus.
    if (!Maska.isEmpty() && !(u',' + Maska.toLower() + u',').contains(u',' + rod + u',')) return {};
    const auto prvniSlovo = [](const QString &t) {
        const qsizetype m = t.indexOf(u' ');
        return m < 0 ? t : t.left(m);
    };
    QString druh = prvniSlovo(zbytek);
    // A hybrid keeps its sign as part of the species: "Acer x freemanii" gives "x_freemanii" and
    // so the folder "acer_x_freemanii". Without this step the species would be just "x".
    if (druh == u"x") {
        const qsizetype m = zbytek.indexOf(u' ');
        druh = QStringLiteral("x_") + (m < 0 ? zbytek : prvniSlovo(zbytek.mid(m + 1).trimmed()));
    }
    const QString rodDruh = rod.trimmed() + u'_' + druh;
    QString slozka = Adresar;
    slozka.replace(u'\\', u'/');
    const QString stranka = UkoncenaSlozka(slozka) + QStringLiteral("arborius/rody/") + rod + u'/' + rodDruh + u'/' +
                            rodDruh + QStringLiteral("_ramy.htm");
    if (musiExistovat && !QFileInfo::exists(stranka)) return {};
    return stranka;
}

// --- the five albums ---------------------------------------------------------------------------

namespace PripojeneFotky {

void VytvorFotoAlba(const QString &slozkaProgramu) {
    // Removes earlier albums first, so a repeated call does not leak them; pointers taken from
    // them before are no longer valid.
    ZrusFotoAlba();
    const QString coniferia = QStringLiteral("Foto: © Coniferia");
    FotkyJehlicnany = new tFotkyJehlicnany(QStringLiteral("Atlas jehličnanů"), coniferia,
                                           QStringLiteral("Fotky1"));
    FotkyAcer = new tFotkyIE(QStringLiteral("Coniferia: Acer"), coniferia, QStringLiteral("Fotky3"), QStringLiteral("acer"));
    FotkyVlastni = new tFotkyVlastni(QStringLiteral("Vlastní fotografie"), QString(), QStringLiteral("Fotky2"));
    FotkyArborius = new tFotkyIE(QStringLiteral("Coniferia: Arborius"), coniferia, QStringLiteral("Fotky4"), QString());
    FotkyProgramu = new tFotkyVlastni(QStringLiteral("Fotografie HTW"), QString(), QStringLiteral("FotkyHtw"));
    tIniSoubor ini;
    if (!slozkaProgramu.isEmpty()) ini.Nacti(slozkaProgramu + QStringLiteral("HtwFoto.ini"));
    // Without a program folder or the setting, the folder is the relative "Foto", which GetSoubor
    // later resolves against the program folder.
    FotkyProgramu->fCesta = ini.ReadString(QStringLiteral("Main"), QStringLiteral("Directory"), QStringLiteral("Foto"));
}

void NactiFotoAlba(const QString &slozkaDat, const QString &slozkaProgramu) {
    if (FotkyProgramu) FotkyProgramu->Load(slozkaDat, slozkaProgramu);
    if (FotkyJehlicnany) {
        // Only this album needs a handler here, since the loaders of the others catch ExHortana
        // themselves.
        try {
            FotkyJehlicnany->Load(slozkaDat);
        } catch (const ExHortana &e) {
            // A damaged atlas leaves the atlas as far as it was read; the program goes on.
            UNI::ZobrazUpozorneni(e.Zprava());
        }
    }
    if (FotkyVlastni) FotkyVlastni->Load(slozkaDat, slozkaProgramu);
    if (FotkyAcer) FotkyAcer->Load(slozkaDat);
    if (FotkyArborius) FotkyArborius->Load(slozkaDat);
}

// Writes only albums marked as changed, so an untouched album file is left alone. Without a data
// folder nothing is written and the flags stay set.
void UlozFotoAlba(const QString &slozkaDat) {
    if (slozkaDat.isEmpty()) return;
    for (tFotkyVlastni *a : {FotkyVlastni, FotkyProgramu})
        if (a && a->fUlozit) a->Save(slozkaDat);
    if (FotkyJehlicnany && FotkyJehlicnany->fUlozit) {
        try {
            FotkyJehlicnany->Save(slozkaDat);
        } catch (const ExHortana &e) {
            UNI::ZobrazUpozorneni(e.Zprava());
        }
    }
    for (tFotkyIE *a : {FotkyAcer, FotkyArborius})
        if (a && a->fUlozit) a->Save(slozkaDat);
}

// Does not save, so UlozFotoAlba has to come first or pending changes are lost. Deleting a null
// pointer does nothing, so repeated calls are fine, and the nulled pointers make loading and
// saving skip the albums.
void ZrusFotoAlba() {
    delete FotkyArborius;
    FotkyArborius = nullptr;
    delete FotkyAcer;
    FotkyAcer = nullptr;
    delete FotkyVlastni;
    FotkyVlastni = nullptr;
    delete FotkyJehlicnany;
    FotkyJehlicnany = nullptr;
    delete FotkyProgramu;
    FotkyProgramu = nullptr;
}

} // namespace PripojeneFotky
