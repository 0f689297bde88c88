#include "exchange/shapefile/EsriDbf.h"

#include <QFile>
#include <QFileInfo>
#include <shapefil.h>

#include "core/Kodovani.h"

namespace {
DBFHandle H(void *h) { return static_cast<DBFHandle>(h); }
}  // namespace

tEsriDbf::~tEsriDbf() {
    if (fHandle) DBFClose(H(fHandle));
}

std::unique_ptr<tEsriDbf> tEsriDbf::Otevri(const QString &soubor) {
    if (soubor.isEmpty() || !QFileInfo(soubor).isFile()) return nullptr;
    DBFHandle h = DBFOpen(QFile::encodeName(soubor).constData(), "rb");
    if (!h) return nullptr;
    return std::unique_ptr<tEsriDbf>(new tEsriDbf(h));
}

int tEsriDbf::PocetZaznamu() const { return DBFGetRecordCount(H(fHandle)); }

int tEsriDbf::PocetPoli() const { return DBFGetFieldCount(H(fHandle)); }

QString tEsriDbf::NazevPole(int pole) const {
    char nazev[XBASE_FLDNAME_LEN_READ + 1] = {};
    DBFGetFieldInfo(H(fHandle), pole, nazev, nullptr, nullptr);
    return Kodovani::Z1250(nazev, qsizetype(qstrnlen(nazev, sizeof nazev)));
}

bool tEsriDbf::JeNull(int zaznam, int pole) const { return DBFIsAttributeNULL(H(fHandle), zaznam, pole) != 0; }

QByteArray tEsriDbf::Hodnota(int zaznam, int pole) const {
    const char *t = DBFReadStringAttribute(H(fHandle), zaznam, pole);
    return t ? QByteArray(t) : QByteArray();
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
