/*
 * Reads the makers' tab-separated product lists into one list at program start and hands out the
 * drawing of a product when it is asked for. DxfKatalogPriStartu registers the makers and then
 * fills the list; DejDxfPro2D and DejDxfPro3D take a product from it, find its maker and get the
 * drawing through DejDxfProSoubor, which loads a file on first use and keeps it. The returned
 * drawing stays owned by that cache, and its display settings are rewritten at each request, so
 * products naming the same file see the settings of the last one asked for.
 */
#include "exchange/dxf/DxfKatalog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimer>

#include "core/Chyby.h"
#include "core/Kodovani.h"
#include "core/UNIZpravy.h"
#include "exchange/dxf/DxfReader.h"
#include "exchange/dxf/DxfTables.h"

namespace {
// The first item must be the id of a registered maker, or the list is skipped. The order here is
// also the order of products in fList.
const char *const kSeznamy[][2] = {{"Saternus", "Saternus01.dat"}, {"Saternus", "Saternus02.dat"},
                                   {"Saternus", "Saternus03.dat"}, {"Herold", "Herold01.dat"},
                                   {"Herold", "Herold03.dat"}};

// A number with a decimal comma (a point is taken too).
double Cislo(const QString &t) {
    // Parsing in the C locale keeps the result independent of the user's regional settings: "12,5"
    // becomes "12.5" and reads as 12.5, while "1.234,5" becomes "1.234.5" and throws, as does an
    // empty text.
    QString s = t.trimmed();
    s.replace(u',', u'.');
    bool ok = false;
    const double v = QLocale::c().toDouble(s, &ok);
    if (!ok) throw ExHortana(QStringLiteral("\"%1\" není platné číslo.").arg(t));
    return v;
}

// Gives the number of drawing units in a metre, by which coordinates are later divided: 2500 in
// "MM" is 2500 / 1000 = 2.5. An empty or unknown unit gives 1, so its numbers are taken as metres.
double Delitel(const QString &jednotka) {
    const QString j = jednotka.trimmed().toUpper();
    if (j == QLatin1String("MM")) return 1000;
    if (j == QLatin1String("CM")) return 100;
    if (j == QLatin1String("DM")) return 10;
    return 1;
}

// The lines of a text file: UTF-16 or UTF-8 when it starts with a byte-order mark, else
// code page 1250.
QStringList RadkySouboru(const QByteArray &b) {
    QString text;
    // The mark itself is cut off before decoding, else it could end up glued to the first field of
    // the first row.
    if (b.startsWith("\xEF\xBB\xBF")) text = QString::fromUtf8(b.mid(3));
    else if (b.startsWith("\xFF\xFE")) text = QStringDecoder(QStringConverter::Utf16LE).decode(b.mid(2));
    else if (b.startsWith("\xFE\xFF")) text = QStringDecoder(QStringConverter::Utf16BE).decode(b.mid(2));
    else text = Kodovani::Z1250(b);
    // The pairs must go first: replacing the lone returns before them would turn each "\r\n" into
    // two line ends.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text.split(u'\n');
}
} // namespace

// Tries the exact name, then looks through the folder ignoring case, for file systems where
// "A.dat" and "a.dat" differ. When nothing matches, the path comes back as asked for, so a result
// does not mean that the file exists.
QString DxfNajdiSoubor(const QString &aSlozka, const QString &aJmeno) {
    const QString cesta = QDir(aSlozka).filePath(aJmeno);
    if (aJmeno.isEmpty() || QFileInfo::exists(cesta)) return cesta;
    const QStringList vse = QDir(aSlozka).entryList(QDir::Files | QDir::Hidden);
    for (const QString &f : vse)
        if (f.compare(aJmeno, Qt::CaseInsensitive) == 0) return QDir(aSlozka).filePath(f);
    return cesta;
}

QString DxfWebVyrobce_Saternus(const QString &aIdVyrobku) {
    return QStringLiteral("https://www.saternus.example/produkt/") + aIdVyrobku;
}

QString DxfWebVyrobce_Herold(const QString &aIdVyrobku) {
    return QStringLiteral("https://www.herold.example/katalog/") + aIdVyrobku;
}

// Each word of the filter must occur in at least one of the four texts, but different words may be
// found in different ones: "abc 120" fits a product with "Abc" in its name and "120" in its
// description. A filter of separators alone has no words and lets every product through.
bool tDxfHotovyObjekt::SplnujeFiltr(const QString &aFiltr) const {
    const QString f = aFiltr.trimmed().toUpper();
    if (f.isEmpty()) return true;
    const QString texty[] = {IdVyrobku.toUpper(), Nazev.toUpper(), Popis.toUpper(), Podrobnosti.toUpper()};
    static const QRegularExpression oddelovace(QStringLiteral("[ ,;]"));
    for (const QString &slovo : f.split(oddelovace, Qt::SkipEmptyParts)) {
        bool nalezeno = false;
        for (const QString &t : texty) nalezeno |= t.contains(slovo);
        if (!nalezeno) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Cache

QString tDxfInterniPolozka::GetSouborVcetneCesty() const {
    QString s = fRodic->fSlozka;
    if (!s.endsWith(u'/')) s += u'/';
    return s + fSoubor;
}

// Loads the drawing at most once. fDxf is set before reading, so a file that failed still leaves
// an object behind: callers get a drawing they can dereference, and the next repaint neither reads
// the file nor warns again.
void tDxfInterniPolozka::Nacti() {
    if (fDxf) return;
    fDxf = std::make_unique<tDxf>();
    try {
        fDxf->InternalLoadFromFile(DxfNajdiSoubor(fRodic->fSlozka, fSoubor + QStringLiteral(".dxfints")));
    } catch (const ExHortana &e) {
        fChybaPriNacitani = true;
        // A drawing is first asked for while a plan or 3D window paints the item: the warning
        // waits until the event loop runs again, since a message box shown here would run the
        // loop in the middle of the picture (and paint the same window inside its own paint).
        const QString zprava = e.Zprava();
        // The text is captured by value because the exception is gone by the time the timer fires.
        // Without an application object there is no event loop to wait for, so the warning is
        // shown at once.
        if (QCoreApplication::instance())
            QTimer::singleShot(0, QCoreApplication::instance(), [zprava] { UNI::ZobrazUpozorneni(zprava); });
        else
            UNI::ZobrazUpozorneni(zprava);
    }
}

// The extent is computed once and remembered. Before Nacti has run, the untouched fLimits is
// returned and not marked as ready, so a later call still computes it.
tDxfLimitsWithSum tDxfInterniPolozka::GetLimits() {
    if (!fLimitsReady && fDxf) {
        fDxf->GetLimits(fLimits);
        fLimitsReady = true;
    }
    return fLimits;
}

QString tDxfInterniPolozkyJedenVyrobce::NahledVeSlozce(const QString &aIdVyrobku) const {
    return DxfNajdiSoubor(QDir(fSlozka).filePath(QStringLiteral("Preview")), aIdVyrobku + QStringLiteral(".jpg"));
}

// Entries are found by file name, ignoring case, and one is added only when none matches, so a
// file is held once however many products name it. Nacti must come before GetLimits, which needs
// the loaded drawing. The result is not null even when reading failed; JeVykresChybny tells that
// case apart.
tDxf *tDxfInterniPolozkyJedenVyrobce::DejDxfProSoubor(const QString &aIdVyrobku, const QString &aSoubor,
                                                      tDxfLimitsWithSum &aDxfLimits) {
    tDxfInterniPolozka *p = nullptr;
    for (const auto &i : fPolozky)
        if (i->fSoubor.compare(aSoubor, Qt::CaseInsensitive) == 0) p = i.get();
    if (!p) {
        fPolozky.push_back(std::make_unique<tDxfInterniPolozka>(this, aIdVyrobku, aSoubor));
        p = fPolozky.back().get();
    }
    p->Nacti();
    p->AktualizujPosledniPristup();
    aDxfLimits = p->GetLimits();
    return p->fDxf.get();
}

// Compares the object's address, not its content, so a drawing that is not from this maker's cache
// counts as not faulty.
bool tDxfInterniPolozkyJedenVyrobce::JeVykresChybny(const tDxf *aDxf) const {
    for (const auto &p : fPolozky)
        if (p->fDxf.get() == aDxf) return p->fChybaPriNacitani;
    return false;
}

bool tDxfHotoveObjekty::JeVykresChybny(const tDxf *aDxf) const {
    for (const auto &v : fVyrobci)
        if (v->JeVykresChybny(aDxf)) return true;
    return false;
}

// Null empties the cache; otherwise an entry stays only if the list holds its maker id, a tab and
// its product id, in any case. Dropping an entry destroys its drawing, so pointers handed out for
// it earlier must no longer be used.
void tDxfInterniPolozkyJedenVyrobce::OdstranZCacheNepouziteDxf(const QStringList *aPouzivane) {
    std::erase_if(fPolozky, [&](const std::unique_ptr<tDxfInterniPolozka> &p) {
        if (!aPouzivane) return true;
        return !aPouzivane->contains(fIdVyrobce + u'\t' + p->fIdVyrobku, Qt::CaseInsensitive);
    });
}

// ---------------------------------------------------------------------------------------
// Catalogue

void tDxfHotoveObjekty::PridejVyrobce(const QString &aIdVyrobce, const QString &aSlozka,
                                      tDxfInterniPolozkyWebVyrobce aWebVyrobce) {
    // This match is case-sensitive, unlike the one in NajdiVyrobce: an id written in another case
    // gets the general class.
    if (aIdVyrobce == QLatin1String("Saternus"))
        fVyrobci.push_back(std::make_unique<tDxfInterniPolozkyJedenVyrobce_Saternus>(aIdVyrobce, aSlozka, aWebVyrobce));
    else if (aIdVyrobce == QLatin1String("Herold"))
        fVyrobci.push_back(std::make_unique<tDxfInterniPolozkyJedenVyrobce_Herold>(aIdVyrobce, aSlozka, aWebVyrobce));
    else
        fVyrobci.push_back(std::make_unique<tDxfInterniPolozkyJedenVyrobce>(aIdVyrobce, aSlozka, aWebVyrobce));
}

// The makers must be registered first, as their folders say where the lists are. Clearing destroys
// the old products, so pointers from DejHotovyObjekt do not survive a new filling.
void tDxfHotoveObjekty::NaplnDatabazi() {
    fList.clear();
    for (const auto &s : kSeznamy) {
        const QString id = QString::fromLatin1(s[0]);
        const tDxfInterniPolozkyJedenVyrobce *v = NajdiVyrobce(id);
        if (!v) continue;
        NactiSeznam(DxfNajdiSoubor(v->fSlozka, QString::fromLatin1(s[1])), id);
    }
}

// A list that cannot be opened is passed over without a message, and that maker simply adds no
// products from it.
void tDxfHotoveObjekty::NactiSeznam(const QString &aSoubor, const QString &aIdVyrobce) {
    QFile f(aSoubor);
    if (!f.open(QIODevice::ReadOnly)) return;
    // The catalogue is read at every start: a damaged file says so once, not in a box for
    // each of its bad lines; the good products around them are still read.
    QString prvniChyba;
    int chybnych = 0;
    for (const QString &surovy : RadkySouboru(f.readAll())) {
        const QString radek = surovy.trimmed();
        if (radek.isEmpty()) continue;
        QStringList p = radek.split(u'\t');
        // Rows with fewer than 26 columns or without "1" in column 23 are left out silently and
        // not counted as faulty. Column 26 is optional: a row that ends at column 25 gets "0"
        // there, which makes RefBod3D_Z zero.
        if (p.size() < 26 || p[23] != QLatin1String("1")) continue;
        while (p.size() < 27) p << QStringLiteral("0");
        // The product joins the list only after all its numbers have been read, so a bad row
        // leaves nothing half-filled and the loop goes on with the next one.
        try {
            auto o = std::make_unique<tDxfHotovyObjekt>();
            o->IdVyrobce = aIdVyrobce;
            o->Soubor2D = p[0];
            o->Delitel2D = Delitel(p[3]);
            o->VrstvaKoty2D = p[4];
            o->VrstvaDopadovaPlocha2D = p[5];
            o->Soubor3D = p[6];
            o->Delitel3D = Delitel(p[9]);
            o->IdVyrobku = p[11];
            o->Nazev = p[12];
            o->Popis = p[20];
            o->Podrobnosti = p[22];
            o->RefBod2D_X = Cislo(p[24]);
            o->RefBod2D_Y = Cislo(p[25]);
            // The 3D point is moved by as much as the 2D reference point differs from columns 1
            // and 2, so RefBod2D must be set before. With 20 in column 7, 150 in column 24 and 100
            // in column 1 it is 20 + 150 - 100 = 70.
            o->RefBod3D_X = Cislo(p[7]) + o->RefBod2D_X - Cislo(p[1]);
            o->RefBod3D_Y = Cislo(p[8]) + o->RefBod2D_Y - Cislo(p[2]);
            o->RefBod3D_Z = Cislo(p[26]);
            fList.push_back(std::move(o));
        } catch (const ExHortana &e) {
            if (chybnych++ == 0) prvniChyba = e.Zprava();
        }
    }
    if (chybnych == 1)
        UNI::ZobrazUpozorneni(prvniChyba);
    else if (chybnych > 1)
        UNI::ZobrazUpozorneni(QStringLiteral("%1\n\nZ katalogu \"%2\" bylo vynecháno chybných řádků: %3.")
                                  .arg(prvniChyba, aSoubor)
                                  .arg(chybnych));
}

tDxfInterniPolozkyJedenVyrobce *tDxfHotoveObjekty::NajdiVyrobce(const QString &aIdVyrobce) const {
    for (const auto &v : fVyrobci)
        if (v->fIdVyrobce.compare(aIdVyrobce, Qt::CaseInsensitive) == 0) return v.get();
    return nullptr;
}

// Both ids are compared ignoring case, and of duplicate products the one read first wins.
tDxfHotovyObjekt *tDxfHotoveObjekty::DejHotovyObjekt(const QString &aIdVyrobce, const QString &aIdVyrobku) const {
    for (const auto &o : fList)
        if (o->IdVyrobce.compare(aIdVyrobce, Qt::CaseInsensitive) == 0 &&
            o->IdVyrobku.compare(aIdVyrobku, Qt::CaseInsensitive) == 0)
            return o.get();
    return nullptr;
}

// Codes are appended; whatever aCil already holds stays.
void tDxfHotoveObjekty::DejKodyVyrobku(const QString &aIdVyrobce, const QString &aFiltr, QStringList &aCil) const {
    for (const auto &o : fList)
        if (o->IdVyrobce.compare(aIdVyrobce, Qt::CaseInsensitive) == 0 && o->SplnujeFiltr(aFiltr)) aCil << o->IdVyrobku;
}

QString tDxfHotoveObjekty::DejSouborSNahledem(const QString &aIdVyrobce, const QString &aIdVyrobku) const {
    const tDxfInterniPolozkyJedenVyrobce *v = NajdiVyrobce(aIdVyrobce);
    return v ? v->DejSouborSNahledem(aIdVyrobku) : QString();
}

QString tDxfHotoveObjekty::DejWebVyrobce(const QString &aIdVyrobce, const QString &aIdVyrobku) const {
    const tDxfInterniPolozkyJedenVyrobce *v = NajdiVyrobce(aIdVyrobce);
    return v && v->fWebVyrobce ? v->fWebVyrobce(aIdVyrobku) : QString();
}

// Returns null, with the limits cleared, for no product or an unregistered maker. Otherwise the
// limits are relative to the reference point and already divided by the product's unit.
tDxf *tDxfHotoveObjekty::DejDxfPro2D(const tDxfHotovyObjekt *o, bool aZobrazitDopadovouPlochu,
                                     tDxfLimitsWithSum &aDxfLimits) {
    aDxfLimits.Clear();
    if (!o) return nullptr;
    tDxfInterniPolozkyJedenVyrobce *v = NajdiVyrobce(o->IdVyrobce);
    if (!v) return nullptr;
    tDxfLimitsWithSum rozsah;
    tDxf *d = v->DejDxfProSoubor(o->IdVyrobku, o->Soubor2D, rozsah);
    const double delitel = o->Delitel2D != 0 ? o->Delitel2D : 1;
    tDxfZobrazeni &z = *d->pZobrazeni;
    z.Delitel = delitel;
    z.PosunX = o->RefBod2D_X / delitel;
    z.PosunY = o->RefBod2D_Y / delitel;
    z.Zobrazovat2D = true;
    // Both layers are set on every call because the cached drawing remembers the visibility from
    // the previous one.
    d->Layers->SetVisibilityByName(o->VrstvaKoty2D, false);
    d->Layers->SetVisibilityByName(o->VrstvaDopadovaPlocha2D, aZobrazitDopadovouPlochu);
    // The reference point is subtracted before dividing, as both are in drawing units: x1 = 500
    // with a reference of 1500 and a divisor of 1000 gives -1.
    aDxfLimits.x1 = (rozsah.x1 - o->RefBod2D_X) / delitel;
    aDxfLimits.y1 = (rozsah.y1 - o->RefBod2D_Y) / delitel;
    aDxfLimits.x2 = (rozsah.x2 - o->RefBod2D_X) / delitel;
    aDxfLimits.y2 = (rozsah.y2 - o->RefBod2D_Y) / delitel;
    return d;
}

tDxf *tDxfHotoveObjekty::DejDxfPro3D(const tDxfHotovyObjekt *o) {
    // A product the maker gives no 3D drawing for has nothing to show in 3D: its row names no
    // file, and reading the folder's nameless ".dxfints" only failed with a message at every
    // frame.
    if (!o || o->Soubor3D.trimmed().isEmpty()) return nullptr;
    tDxfInterniPolozkyJedenVyrobce *v = NajdiVyrobce(o->IdVyrobce);
    if (!v) return nullptr;
    tDxfLimitsWithSum rozsah;
    tDxf *d = v->DejDxfProSoubor(o->IdVyrobku, o->Soubor3D, rozsah);
    const double delitel = o->Delitel3D != 0 ? o->Delitel3D : 1;
    // If a product names the same file for 2D and 3D, this is the very object DejDxfPro2D sets up,
    // so the divisor and shift must be set anew at each request.
    tDxfZobrazeni &z = *d->pZobrazeni;
    z.Delitel = delitel;
    z.PosunX = o->RefBod3D_X / delitel;
    z.PosunY = o->RefBod3D_Y / delitel;
    z.PosunZ = o->RefBod3D_Z / delitel;
    z.Zobrazovat3D = true;
    z.PotlacitBarvy3D = false;
    return d;
}

void tDxfHotoveObjekty::OdstranZCacheNepouziteDxf(const QStringList *aPouzivane) {
    for (const auto &v : fVyrobci) v->OdstranZCacheNepouziteDxf(aPouzivane);
}

// The single catalogue is created on the first call and lives until the program ends.
tDxfHotoveObjekty &DxfHotoveObjekty() {
    static tDxfHotoveObjekty k;
    return k;
}

// Clearing first lets this run again without doubling the makers, and the lists are read last
// because NaplnDatabazi skips makers not yet added.
void DxfKatalogPriStartu(const QString &aSlozkaDat) {
    tDxfHotoveObjekty &k = DxfHotoveObjekty();
    k.Clear();
    k.PridejVyrobce(QStringLiteral("Saternus"), QDir(aSlozkaDat).filePath(QStringLiteral("Saternus")),
                    DxfWebVyrobce_Saternus);
    k.PridejVyrobce(QStringLiteral("Herold"), QDir(aSlozkaDat).filePath(QStringLiteral("Herold")),
                    DxfWebVyrobce_Herold);
    k.NaplnDatabazi();
}
