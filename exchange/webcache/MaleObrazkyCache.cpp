#include "exchange/webcache/MaleObrazkyCache.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <sys/stat.h>

#include "core/Slozky.h"
#include "exchange/webcache/HttpCache.h"

namespace {
double TedDnyObrazku() {
    const QDateTime t = QDateTime::currentDateTime();
    return double(QDate(1899, 12, 30).daysTo(t.date())) + t.time().msecsSinceStartOfDay() / 86400000.0;
}

// The last-write time of a file itself (a link is not followed) as a local date-and-time
// number; 0 when there is no such file.
double CasZapisuObrazku(const QString &soubor) {
    struct stat st {};
    if (lstat(QFile::encodeName(soubor).constData(), &st) != 0) return 0;
    const qint64 ms = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(ms).toLocalTime();
    return double(QDate(1899, 12, 30).daysTo(t.date())) + t.time().msecsSinceStartOfDay() / 86400000.0;
}

} // namespace

QString tMalyObrazekCache::DejNazevMiniatury() const {
    const double cas = CasZapisuObrazku(fPuvodniSoubor);
    unsigned char bajty[8];
    std::memcpy(bajty, &cas, sizeof bajty);
    QString hex;
    for (unsigned char b : bajty) hex += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    return tHttpCache::NazevZTextu(fPuvodniSoubor + QLatin1Char('-') + hex + QLatin1Char('-') +
                              QString::number(fPozadovanaVelikost));
}

QString tMalyObrazekCache::DejCestuKMiniature(const QString &slozkaDat) const {
    // Without a data folder the path would be taken from wherever the program was started.
    if (slozkaDat.isEmpty()) return {};
    const QString nazev = DejNazevMiniatury();
    if (nazev.isEmpty()) return {};
    return slozkaDat + QStringLiteral("Img-c/") + nazev + QStringLiteral(".bmp");
}

int tMalyObrazekCache::Compare(const QString &soubor, int32_t velikost) const {
    const int c = QString::compare(fPuvodniSoubor, soubor, Qt::CaseSensitive);
    if (c != 0) return c < 0 ? -1 : 1;
    return fPozadovanaVelikost < velikost ? -1 : (fPozadovanaVelikost > velikost ? 1 : 0);
}

void tMalyObrazekCache::DejMalyObrazek(const QString &slozkaDat, double ted, QImage &vystup) {
    fPosledniPristup = ted;
    if (fCache) fPoradi = ++fCache->fPoradi;
    if (!fMalyObrazek) NactiMalyObrazek(slozkaDat);
    // Shared, not copied: the caller's first change detaches its own copy.
    if (fMalyObrazek) vystup = *fMalyObrazek;
}

void tMalyObrazekCache::NactiMalyObrazek(const QString &slozkaDat) {
    if (fInicializovan) return;
    // Set whatever happens: a picture that cannot be made is not tried again in this run.
    fInicializovan = true;
    const QString cesta = DejCestuKMiniature(slozkaDat);
    QImage obr;
    if (cesta.isEmpty()) {
        // Nowhere to keep it: made for this run only.
        obr = Zmensi();
    } else if (!QFileInfo::exists(cesta)) {
        // A thumbnail that could not be saved (a read-only data folder) is still shown.
        VytvorMalyObrazek(cesta, obr);
    } else {
        QImageReader r(cesta);
        r.setDecideFormatFromContent(true);
        obr = r.read();
    }
    if (obr.isNull()) return;
    fMalyObrazek = std::make_unique<QImage>(std::move(obr));
    if (fCache) fCache->Pridano(this, fMalyObrazek->sizeInBytes());
}

void tMalyObrazekCache::Uvolni() {
    if (!fMalyObrazek) return;
    if (fCache) fCache->fObsazeno -= fMalyObrazek->sizeInBytes();
    fMalyObrazek.reset();
    // Asked again, it is read back from its file (or made again when the file is gone).
    fInicializovan = false;
}

QImage tMalyObrazekCache::Zmensi() const {
    if (!QFileInfo::exists(fPuvodniSoubor)) return {};
    QImageReader r(fPuvodniSoubor);
    r.setDecideFormatFromContent(true);
    r.setAutoTransform(false);
    // A picture larger than any sensible source is refused before it is decoded.
    const QSize s = r.size();
    if (s.isValid() && (s.width() <= 0 || s.height() <= 0 || int64_t(s.width()) * s.height() > tMaleObrazkyCache::kMaxPixeluZdroje))
        return {};
    if (fCache) ++fCache->fPocetDekodovani;
    const QImage zdroj = r.read();
    if (zdroj.isNull() || zdroj.width() <= 0 || zdroj.height() <= 0) return {};
    const double k = double(fPozadovanaVelikost) / std::max(zdroj.width(), zdroj.height());
    const int w = std::max(1, int(std::lround(zdroj.width() * k)));
    const int h = std::max(1, int(std::lround(zdroj.height() * k)));
    return zdroj.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool tMalyObrazekCache::VytvorMalyObrazek(const QString &cesta, QImage &maly) const {
    maly = Zmensi();
    if (maly.isNull()) return false;
    QDir().mkpath(QFileInfo(cesta).absolutePath());
    // Written under a temporary name first: a thumbnail cut short would read as a picture.
    const QString docasny = cesta + QStringLiteral(".~tmp");
    QImageWriter w2(docasny, "bmp");
    if (!w2.write(maly)) {
        QFile::remove(docasny);
        return false;
    }
    if (!QFile::rename(docasny, cesta)) {
        QFile::remove(docasny);
        return false;
    }
    return true;
}

tMaleObrazkyCache::tMaleObrazkyCache(QString slozkaDat, std::function<double()> hodiny, int64_t rozpocetPameti)
    : fSlozkaDat(std::move(slozkaDat)), fHodiny(hodiny ? std::move(hodiny) : std::function<double()>(TedDnyObrazku)),
      fRozpocet(rozpocetPameti) {}

void tMaleObrazkyCache::Pridano(tMalyObrazekCache *nova, int64_t bajtu) {
    ++fPocetNacteni;
    fObsazeno += bajtu;
    while (fObsazeno > fRozpocet) {
        tMalyObrazekCache *nejstarsi = nullptr;
        for (const auto &p : fPolozky)
            if (p.get() != nova && p->VPameti() && (!nejstarsi || p->fPoradi < nejstarsi->fPoradi)) nejstarsi = p.get();
        if (!nejstarsi) break;
        nejstarsi->Uvolni();
    }
}

QImage tMaleObrazkyCache::DejMalyObrazek(const QString &soubor, int32_t velikost) {
    QImage vystup;
    DejMalyObrazek(soubor, velikost, vystup);
    return vystup;
}

void tMaleObrazkyCache::DejMalyObrazek(const QString &soubor, int32_t velikost, QImage &vystup) {
    if (velikost <= 0) {
        vystup = QImage();
        return;
    }
    // The list is sorted by name, then size: the first item that compares greater is where
    // a new one goes.
    int dolni = 0, horni = Count();
    while (dolni < horni) {
        const int stred = (dolni + horni) / 2;
        if (fPolozky[size_t(stred)]->Compare(soubor, velikost) <= 0) dolni = stred + 1;
        else horni = stred;
    }
    tMalyObrazekCache *polozka = nullptr;
    if (dolni > 0 && fPolozky[size_t(dolni - 1)]->Compare(soubor, velikost) == 0) {
        polozka = fPolozky[size_t(dolni - 1)].get();
    } else {
        auto nova = std::make_unique<tMalyObrazekCache>(soubor, velikost);
        nova->fCache = this;
        polozka = nova.get();
        fPolozky.insert(fPolozky.begin() + dolni, std::move(nova));
    }
    const QString slozka = fSlozkaDat.isEmpty() ? SlozkaDat : fSlozkaDat;
    polozka->DejMalyObrazek(slozka, fHodiny(), vystup);
}

tMaleObrazkyCache &MaleObrazkyCache() {
    static tMaleObrazkyCache c;
    return c;
}
