#include "exchange/shapefile/EsriDbf.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <shapefil.h>

#include "core/Kodovani.h"

namespace {
DBFHandle H(void *h) { return static_cast<DBFHandle>(h); }
}  // namespace

tEsriDbf::~tEsriDbf() {
    if (fHandle) DBFClose(H(fHandle));
}

namespace {
// The table's header: records it counts, header and record lengths; false when the file
// has no whole 32-byte header.
struct tHlavickaDbf {
    int64_t zaznamu = 0, delkaHlavicky = 0, delkaZaznamu = 0, velikost = 0;
    int64_t konecPopisu = 0;  // where the field descriptors end (their 0x0D included); 0: not found
};
bool CtiHlavickuDbf(const QString &soubor, tHlavickaDbf &h) {
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) return false;
    h.velikost = f.size();
    const QByteArray b = f.read(32);
    if (b.size() < 32) return false;
    const auto u = [&b](int i) { return int64_t(uchar(b[i])); };
    h.zaznamu = u(4) | u(5) << 8 | u(6) << 16 | u(7) << 24;
    h.delkaHlavicky = u(8) | u(9) << 8;
    h.delkaZaznamu = u(10) | u(11) << 8;
    // The descriptors are 32 bytes each and end with 0x0D; a header holds at most 255 fields
    // in 8 kB, and no more than that is read.
    const QByteArray popisy = f.read(32 * 256);
    for (qsizetype i = 0; i < popisy.size(); i += 32)
        if (popisy[i] == '\x0D') {
            h.konecPopisu = 32 + i + 1;
            break;
        }
    return true;
}

// The table is whole, only the header length in its header is wrong: the records fit the
// file exactly (an end-of-file byte may follow) after the descriptors' end, not after the
// length the header gives. A header longer than its descriptors is no fault by itself (some
// writers keep more there).
bool JeDelkaHlavickyPoskozena(const tHlavickaDbf &h) {
    if (h.konecPopisu <= 0 || h.konecPopisu == h.delkaHlavicky || h.delkaZaznamu <= 0) return false;
    const int64_t data = h.zaznamu * h.delkaZaznamu;
    const int64_t zbytek = h.velikost - h.konecPopisu - data;
    return (zbytek == 0 || zbytek == 1) && h.velikost - h.delkaHlavicky < data;
}

// "1 záznam", "3 záznamy", "5 záznamů".
QString PocetZaznamuText(int64_t n) {
    const char *slovo = n == 1 ? "záznam" : (n >= 2 && n <= 4 ? "záznamy" : "záznamů");
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(slovo));
}

// The records a table holds whole.
int64_t CeleZaznamy(const tHlavickaDbf &h) {
    if (h.delkaZaznamu <= 0) return h.zaznamu;
    return std::clamp<int64_t>((h.velikost - h.delkaHlavicky) / h.delkaZaznamu, 0, h.zaznamu);
}
}  // namespace

std::unique_ptr<tEsriDbf> tEsriDbf::Otevri(const QString &soubor) {
    if (soubor.isEmpty() || !QFileInfo(soubor).isFile()) return nullptr;
    DBFHandle h = DBFOpen(QFile::encodeName(soubor).constData(), "rb");
    if (!h) return nullptr;
    // Records past the end of a cut table are never asked for: the library would fail on
    // each, and the attributes before the cut are good.
    int zaznamu = DBFGetRecordCount(h);
    tHlavickaDbf hlavicka;
    if (CtiHlavickuDbf(soubor, hlavicka)) {
        // Records read from a header length that is wrong would be shifted: no attribute is
        // better than a wrong one.
        if (JeDelkaHlavickyPoskozena(hlavicka)) zaznamu = 0;
        zaznamu = int(std::min<int64_t>(zaznamu, CeleZaznamy(hlavicka)));
    }
    return std::unique_ptr<tEsriDbf>(new tEsriDbf(h, std::max(zaznamu, 0)));
}

int tEsriDbf::PocetZaznamu() const { return fZaznamu; }

int tEsriDbf::PocetPoli() const { return DBFGetFieldCount(H(fHandle)); }

QString tEsriDbf::NazevPole(int pole, int kodovani) const {
    char nazev[XBASE_FLDNAME_LEN_READ + 1] = {};
    DBFGetFieldInfo(H(fHandle), pole, nazev, nullptr, nullptr);
    return EsriText::Dekoduj(QByteArray(nazev, qsizetype(qstrnlen(nazev, sizeof nazev))), kodovani);
}

bool tEsriDbf::JeNull(int zaznam, int pole) const { return DBFIsAttributeNULL(H(fHandle), zaznam, pole) != 0; }

QByteArray tEsriDbf::Hodnota(int zaznam, int pole) const {
    const char *t = DBFReadStringAttribute(H(fHandle), zaznam, pole);
    return t ? QByteArray(t) : QByteArray();
}

namespace {
// The file beside the shapefile with the extension in any letter case (".cpg", ".CPG", ".Cpg":
// sets come from systems that do not tell the cases apart).
QString SouborSady(const QString &shpSoubor, const char *pripona) {
    const QFileInfo i(shpSoubor);
    const QString zaklad = i.path() + u'/' + i.completeBaseName() + u'.';
    for (const QString &p : {QString::fromLatin1(pripona).toLower(), QString::fromLatin1(pripona).toUpper()})
        if (QFileInfo(zaklad + p).isFile()) return zaklad + p;
    const QString hledany = i.completeBaseName() + u'.' + QString::fromLatin1(pripona);
    const QDir slozka(i.path());
    for (const QString &n : slozka.entryList({i.completeBaseName() + QStringLiteral(".*")}, QDir::Files))
        if (n.size() == hledany.size() && n.startsWith(i.completeBaseName()) &&
            n.compare(hledany, Qt::CaseInsensitive) == 0)
            return slozka.filePath(n);
    return {};
}
}  // namespace

QString EsriNeuplnostDbf(const QString &soubor) {
    const QString dbf = soubor.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive) ? soubor : SouborSady(soubor, "dbf");
    if (dbf.isEmpty() || !QFileInfo(dbf).isFile()) return {};
    const QString jmeno = QFileInfo(dbf).fileName();
    tHlavickaDbf h;
    const bool hlavicka = CtiHlavickuDbf(dbf, h);
    // A wrong header length can point past the end of a whole table: told before a cut one.
    if (hlavicka && JeDelkaHlavickyPoskozena(h))
        return QStringLiteral("Tabulka atributů \"%1\" má poškozenou hlavičku: udává délku hlavičky %2 B, popisy polí "
                              "však končí na %3 B. Atributy tvarů nejsou k dispozici.")
            .arg(jmeno)
            .arg(h.delkaHlavicky)
            .arg(h.konecPopisu);
    if (!hlavicka || h.velikost < h.delkaHlavicky)
        return QStringLiteral("Tabulka atributů \"%1\" je neúplná: soubor končí již v její hlavičce, atributy tvarů "
                              "nejsou k dispozici.")
            .arg(jmeno);
    const int64_t cele = CeleZaznamy(h);
    if (cele >= h.zaznamu) return {};
    return QStringLiteral("Tabulka atributů \"%1\" je neúplná: hlavička udává %2, soubor jich celých obsahuje "
                          "jen %3. Tvary za nimi nemají atributy.")
        .arg(jmeno, PocetZaznamuText(h.zaznamu))
        .arg(cele);
}

QStringList EsriZpravyOSade(const QString &shpSoubor) {
    QStringList zpravy;
    if (shpSoubor.isEmpty() || !QFileInfo(shpSoubor).isFile()) return zpravy;
    const QString jmeno = QFileInfo(shpSoubor).fileName();
    if (SouborSady(shpSoubor, "dbf").isEmpty())
        zpravy << QStringLiteral("K souboru ESRI \"%1\" chybí tabulka atributů \"%2\": tvary se zobrazí bez atributů.")
                      .arg(jmeno, QFileInfo(shpSoubor).completeBaseName() + QStringLiteral(".dbf"));
    const QString prj = SouborSady(shpSoubor, "prj");
    QFile f(prj);
    // A projection file is a line of text; a longer one is no projection file.
    if (!prj.isEmpty() && f.size() <= 64 * 1024 && f.open(QIODevice::ReadOnly)) {
        const QString wkt = QString::fromUtf8(f.readAll()).trimmed();
        // Geographic coordinates: the outermost entry is GEOGCS (or GEOGCRS), not PROJCS.
        static const QRegularExpression geog(QStringLiteral("^GEOG(?:CS|CRS)\\s*\\[\\s*\"([^\"]*)\""),
                                             QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = geog.match(wkt);
        if (m.hasMatch())
            zpravy << QStringLiteral("Souřadnice v souboru ESRI \"%1\" jsou podle \"%2\" zeměpisné stupně (%3). "
                                     "Program je nepřevádí a bere je jako metry plánu, podklad proto neleží na svém "
                                     "místě; převeďte jej do S-JTSK.")
                          .arg(jmeno, QFileInfo(prj).fileName(), m.captured(1));
    }
    return zpravy;
}

int EsriKodovaniSady(const QString &shpSoubor) {
    if (shpSoubor.isEmpty()) return -1;
    const QString cpg = SouborSady(shpSoubor, "cpg");
    if (!cpg.isEmpty()) {
        QFile f(cpg);
        if (f.open(QIODevice::ReadOnly)) {
            // A code page file holds one short name; nothing larger is read. Editors on some
            // systems write it with the byte-order mark of UTF-8 before the name.
            QByteArray obsah = f.read(64);
            if (obsah.startsWith("\xEF\xBB\xBF")) obsah.remove(0, 3);
            QString n = QString::fromLatin1(obsah).trimmed().toUpper();
            n.remove(u' ').remove(u'-').remove(u'_');
            if (n == QLatin1String("UTF8") || n == QLatin1String("65001")) return 1;
            if (n == QLatin1String("1250") || n == QLatin1String("CP1250") || n == QLatin1String("WINDOWS1250") ||
                n == QLatin1String("ANSI1250"))
                return 0;
            return -1;
        }
    }
    const QString dbf = SouborSady(shpSoubor, "dbf");
    if (dbf.isEmpty()) return -1;
    QFile f(dbf);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray hlavicka = f.read(32);
    // Language driver 0xC8 is Windows-1250 (Eastern European Windows).
    if (hlavicka.size() == 32 && uchar(hlavicka[29]) == 0xC8) return 0;
    return -1;
}

namespace EsriText {

QByteArray Utf8CeleZnaky(const QByteArray &utf8, int maxBajtu) {
    int n = int(std::min<qsizetype>(utf8.size(), std::max(maxBajtu, 0)));
    // Step back over a sequence that the limit (or the writer before us) cut: find the lead
    // byte of the last character and keep it only when all its bytes are there.
    int i = n;
    int pokracovani = 0;
    while (i > 0 && (uchar(utf8[i - 1]) & 0xC0) == 0x80 && pokracovani < 3) {
        --i;
        ++pokracovani;
    }
    if (i > 0) {
        const uchar lead = uchar(utf8[i - 1]);
        int delka = 1;
        if (lead >= 0xF0) delka = 4;
        else if (lead >= 0xE0) delka = 3;
        else if (lead >= 0xC0) delka = 2;
        if (lead >= 0xC0 && pokracovani + 1 < delka) n = i - 1;  // the last character lacks bytes
    }
    return utf8.left(n);
}

QString Dekoduj(const QByteArray &bajty, int kodovani) {
    if (kodovani == 1) return QString::fromUtf8(Utf8CeleZnaky(bajty, int(bajty.size())));
    return Kodovani::Z1250(bajty);
}

}  // namespace EsriText
