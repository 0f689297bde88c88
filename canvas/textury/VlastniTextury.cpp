/*
 * Loads, saves and looks up the user's texture definitions and passes them to the texture library.
 * A definition is identified by the SHA-1 of its picture, which comes from bytes held in memory or
 * else from the file. The definitions file stores no pictures, while PutUsed embeds them for the
 * textures a project uses and GetUsed reads them back. Lists made for a project enter a shared
 * register, through which DejDataObrazkuProjektu finds a picture by project and uid.
 */
#include "canvas/textury/VlastniTextury.h"
#include "core/HlavickaDat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <mutex>

#include "canvas/textury/TexturyDat.h"
#include "core/Slozky.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIBajty.h"
#include "core/UNIRazeni.h"
#include "core/UNISoubory.h"
#include "core/Verze.h"

namespace {

// The lists of open projects, so that a project texture finds its picture.
std::vector<tDefiniceVlastnichTextur *> &SeznamyProjektu() {
    static std::vector<tDefiniceVlastnichTextur *> s;
    return s;
}

QString VeSlozce(const QString &soubor) {
    // A name with a slash is taken as a path; a bare name belongs to the user texture folder.
    return soubor.contains(QLatin1Char('/')) ? soubor : VlastniTextury::SlozkaVlastnichTextur() + soubor;
}

}  // namespace

// ---- one definition ----

QByteArray tDefiniceVlastniTextury::AktualniUid() {
    std::unique_ptr<TMemoryStream> s = DejNactenaDataObrazku();
    if (!s) return {};
    return UNI::Sha1Bajtu(s->Data());
}

QByteArray tDefiniceVlastniTextury::Uid() {
    // An empty result is not remembered as final: a definition whose picture could not be read
    // tries again at the next call.
    if (fUid.isEmpty()) fUid = AktualniUid();
    return fUid;
}

void tDefiniceVlastniTextury::Get(TStream &s) {
    // The reading order mirrors Put: three strings, two doubles, the uid, the picture size, then
    // that many bytes of picture.
    const bool ansi = ReadsAnsiStrings();
    UNI::NactiString(s, ansi, Kategorie);
    UNI::NactiString(s, ansi, Nazev);
    UNI::NactiString(s, ansi, Soubor);
    SirkaM = ReadValueStrict<double>(s);
    VyskaM = ReadValueStrict<double>(s);
    UNI::NactiBajty(s, fUid);
    const int32_t velikost = ReadValueStrict<int32_t>(s);
    if (velikost > 0) {
        CheckCount(s, velikost, 1);
        NahrajObrazek(&s, velikost);
    } else {
        fObrazek.reset();
    }
    const int32_t v = ReadVersion();
    // For these versions the stored uid is replaced by one computed from the picture, so this has
    // to come after the picture has been read.
    if (v >= 5000 && v <= 5020) fUid = AktualniUid();
}

void tDefiniceVlastniTextury::Put(TStream &s, bool sObrazkem) {
    UNI::ZapisString(s, Kategorie);
    UNI::ZapisString(s, Nazev);
    UNI::ZapisString(s, Soubor);
    WriteValues(s, SirkaM, VyskaM);
    // Uid() rather than the field, so that a uid not yet computed is worked out before it is
    // written.
    UNI::ZapisBajty(s, Uid());
    std::unique_ptr<TMemoryStream> obr = sObrazkem ? DejNactenaDataObrazku() : nullptr;
    // The size field is an int32, so an empty picture or one above INT32_MAX is written as size 0,
    // which Get reads as no picture.
    if (obr && obr->Size() > 0 && obr->Size() <= INT32_MAX) {
        WriteValue(s, int32_t(obr->Size()));
        s.WriteBuffer(obr->Memory(), obr->Size());
    } else {
        WriteValue(s, int32_t(0));
    }
}

void tDefiniceVlastniTextury::NahrajObrazek(TStream *s, int64_t velikost) {
    fObrazek.reset();
    if (!s) return;
    // The size is checked against the stream before memory is reserved for it.
    CheckCount(*s, velikost, 1);
    auto m = std::make_unique<TMemoryStream>();
    m->SetSize(velikost);
    if (velikost > 0) s->ReadBuffer(m->Data().data(), velikost);
    m->SetPosition(0);
    fObrazek = std::move(m);
}

std::unique_ptr<TMemoryStream> tDefiniceVlastniTextury::DejNactenaDataObrazku() const {
    // Held bytes win over the file. The caller gets a stream of its own, so reading it does not
    // move the position of the held one.
    if (fObrazek) return std::make_unique<TMemoryStream>(fObrazek->Data());
    if (Soubor.isEmpty()) return nullptr;
    QFile f(VeSlozce(Soubor));
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    return std::make_unique<TMemoryStream>(f.readAll());
}

// ---- used uids ----

void tVlastniTexturyPouziteVProjektu::PridejTexturu(const QByteArray &uid) {
    if (DejIndex(uid) >= 0) return;
    fData.push_back({uid, false});
    // DejIndex searches by halving and needs this order. Sorting moves entries, so an index
    // obtained earlier may point elsewhere after a new uid is added; the written flag travels with
    // its uid.
    std::sort(fData.begin(), fData.end(),
              [](const tPolozka &a, const tPolozka &b) { return PorovnejUid(a.TexturaUid, b.TexturaUid) < 0; });
}

int tVlastniTexturyPouziteVProjektu::DejIndex(const QByteArray &uid) const {
    // With three uids and the last one sought, lo = 0 and hi = 2 give m = 1; that uid is smaller,
    // so lo = 2 and the next m = 2 matches. An empty list starts with hi = -1 and returns -1 at
    // once.
    int lo = 0, hi = int(fData.size()) - 1;
    while (lo <= hi) {
        const int m = (lo + hi) / 2;
        const int c = PorovnejUid(fData[size_t(m)].TexturaUid, uid);
        if (c == 0) return m;
        if (c < 0) lo = m + 1;
        else hi = m - 1;
    }
    return -1;
}

bool tVlastniTexturyPouziteVProjektu::JizUlozeno(int index) const {
    if (index < 0 || index >= Count()) throw ExHortana(QStringLiteral("Argument je mimo rozsah (%1).").arg(index));
    return fData[size_t(index)].JizUlozeno;
}

void tVlastniTexturyPouziteVProjektu::NastavUlozeno(int index) {
    if (index < 0 || index >= Count()) throw ExHortana(QStringLiteral("Argument je mimo rozsah (%1).").arg(index));
    fData[size_t(index)].JizUlozeno = true;
}

// ---- the list ----

tDefiniceVlastnichTextur::tDefiniceVlastnichTextur(tProjekt *projekt) : fProjekt(projekt) {
    // A list without a project stays out of the register, so DejDataObrazkuProjektu does not
    // search it.
    if (fProjekt) SeznamyProjektu().push_back(this);
}

tDefiniceVlastnichTextur::~tDefiniceVlastnichTextur() {
    if (fProjekt) {
        auto &s = SeznamyProjektu();
        s.erase(std::remove(s.begin(), s.end(), this), s.end());
        // The project's textures leave the library together with the list, as their pictures are
        // found through it.
        TexturyDat::Textury().OdstranVsechnyVlastniZProjektu(fProjekt);
    }
}

void tDefiniceVlastnichTextur::Get(TStream &s) {
    Clear();
    const int32_t n = ReadValueStrict<int32_t>(s);
    // Each record holds at least its three string counts, two doubles, a uid count and a size.
    CheckCount(s, std::max(n, 0), 4 * 3 + 16 + 4 + 4);
    // A negative count runs no pass and leaves the list empty.
    for (int32_t i = 0; i < n; ++i) {
        auto d = std::make_unique<tDefiniceVlastniTextury>();
        d->Get(s);
        fData.push_back(std::move(d));
    }
}

void tDefiniceVlastnichTextur::Put(TStream &s) {
    WriteValue(s, int32_t(fData.size()));
    // Without pictures: after loading, they are read from the file named in Soubor.
    for (auto &d : fData) d->Put(s, false);
}

void tDefiniceVlastnichTextur::Nacti(const QString &soubor) {
    Clear();
    const QString jmeno = VeSlozce(soubor);
    if (!QFileInfo::exists(jmeno)) return;
    TFileStream f(jmeno, tFileMode::fmOpenRead);
    TMemoryStream m;
    m.CopyFrom(f, 0);
    // Copying leaves the position at the end, and reading has to start at the header.
    m.SetPosition(0);
    NactiZeStreamu(m, jmeno);
}

void tDefiniceVlastnichTextur::NactiZeStreamu(TStream &s, const QString &jmeno) {
    Clear();
    // The version object stays alive until Get returns, because each definition asks for the
    // version and string format while it is read.
    tCteniVerze verze;
    if (!verze.Zacni(s, "VT1"))
        throw ExHortana(QStringLiteral("Soubor %1 neobsahuje popis vlastních textur.").arg(jmeno));
    Get(s);
}

void tDefiniceVlastnichTextur::Uloz(const QString &soubor) {
    QDir().mkpath(VlastniTextury::SlozkaVlastnichTextur());
    UNI::NahradSouborBezpecne(VeSlozce(soubor), [&](TStream &s) {
        ZapisHlavicku(s, "VT1", kPodverzeDat);
        Put(s);
    });
}

tDefiniceVlastniTextury *tDefiniceVlastnichTextur::NajdiPodleUid(const QByteArray &uid) const {
    for (auto &d : fData)
        if (d->Uid() == uid) return d.get();
    return nullptr;
}

void tDefiniceVlastnichTextur::DejKategorie(QStringList *kategorie) const {
    if (!kategorie) return;
    kategorie->clear();
    for (auto &d : fData)
        if (!kategorie->contains(d->Kategorie)) kategorie->append(d->Kategorie);
    UNI::SeradCesky(*kategorie);
}

void tDefiniceVlastnichTextur::DoplnDoTextur() {
    tTextury &lib = TexturyDat::Textury();
    if (!fProjekt) lib.OdstranVsechnyVlastni();
    for (auto &d : fData)
        lib.PridejVlastni(std::make_unique<tTextura>(d->Uid(), d->Soubor, d->Kategorie, d->Nazev, d->SirkaM,
                                                     d->VyskaM, fProjekt));
}

void tDefiniceVlastnichTextur::PutUsed(TStream &s, tVlastniTexturyPouziteVProjektu &pouzite) {
    for (auto &d : fData) {
        // The flags in pouzite outlive this call: a second list written with the same pouzite
        // skips the uids the first one wrote.
        const int i = pouzite.DejIndex(d->Uid());
        if (i < 0 || pouzite.JizUlozeno(i)) continue;
        WriteValue(s, uint8_t(1));
        d->Put(s, true);
        pouzite.NastavUlozeno(i);
    }
    WriteValue(s, uint8_t(0));
}

void tDefiniceVlastnichTextur::GetUsed(TStream &s, const tDefiniceVlastnichTextur *preskoc) {
    while (ReadValueStrict<uint8_t>(s) != 0) {
        auto d = std::make_unique<tDefiniceVlastniTextury>();
        // The entry is read whole even if it is then dropped, so that the stream stands at the
        // next marker byte. The list is not cleared first; entries are added to those it holds.
        d->Get(s);
        if (preskoc && preskoc->NajdiPodleUid(d->Uid())) continue;
        fData.push_back(std::move(d));
    }
}

namespace VlastniTextury {

QString SlozkaVlastnichTextur() { return SlozkaDat + QStringLiteral("Textury2/"); }

tDefiniceVlastnichTextur &GlobalniDefinice() {
    static tDefiniceVlastnichTextur d;
    return d;
}

TMemoryStream *DejDataObrazkuProjektu(const tTexturaId &id) {
    for (tDefiniceVlastnichTextur *s : SeznamyProjektu())
        if (s->Projekt() == id.Projekt)
            if (tDefiniceVlastniTextury *d = s->NajdiPodleUid(id.ExterniTexturaUid))
                return d->DejNactenaDataObrazku().release();
    return nullptr;
}

QString VolneJmenoSouboru(const QString &zdroj) {
    const QFileInfo fi(zdroj);
    const QString zaklad = fi.completeBaseName();
    const QString pripona = fi.suffix().isEmpty() ? QString() : QLatin1Char('.') + fi.suffix();
    // The names are compared as text: a name filter would read "[", "]", "*" and "?" in the
    // picture's name as wildcards and offer the name of a picture already in the folder.
    const QStringList soubory = QDir(SlozkaVlastnichTextur()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    // A base name counts as taken with any extension and in any letter case. With "cihla.png" in
    // the folder, "Cihla.jpg" is offered as "Cihla-2.jpg", while "cihlaX.png" would not block it.
    const auto obsazeno = [&](const QString &b) {
        const QString sTeckou = b + QLatin1Char('.');
        for (const QString &s : soubory)
            if (s.compare(b, Qt::CaseInsensitive) == 0 || s.startsWith(sTeckou, Qt::CaseInsensitive)) return true;
        return false;
    };
    if (!obsazeno(zaklad)) return fi.fileName();
    for (int n = 2;; ++n) {
        const QString b = zaklad + QLatin1Char('-') + QString::number(n);
        if (!obsazeno(b)) return b + pripona;
    }
}

}  // namespace VlastniTextury
