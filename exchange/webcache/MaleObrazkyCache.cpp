#include "exchange/webcache/MaleObrazkyCache.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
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
    if (!fMalyObrazek) NactiMalyObrazek(slozkaDat);
    if (fMalyObrazek) vystup = fMalyObrazek->copy();
}

void tMalyObrazekCache::NactiMalyObrazek(const QString &slozkaDat) {
    if (fInicializovan) return;
    // Set whatever happens: a picture that cannot be made is not tried again in this run.
    fInicializovan = true;
    const QString cesta = DejCestuKMiniature(slozkaDat);
    if (cesta.isEmpty()) return;
    if (!QFileInfo::exists(cesta)) VytvorMalyObrazek(cesta);
    if (!QFileInfo::exists(cesta)) return;
    QImageReader r(cesta);
    r.setDecideFormatFromContent(true);
    QImage obr = r.read();
    if (obr.isNull()) return;
    fMalyObrazek = std::make_unique<QImage>(std::move(obr));
    if (fPocitadloNacteni) ++*fPocitadloNacteni;
}

void tMalyObrazekCache::VytvorMalyObrazek(const QString &cesta) const {
    if (!QFileInfo::exists(fPuvodniSoubor)) return;
    QImageReader r(fPuvodniSoubor);
    r.setDecideFormatFromContent(true);
    r.setAutoTransform(false);
    const QImage zdroj = r.read();
    if (zdroj.isNull() || zdroj.width() <= 0 || zdroj.height() <= 0) return;
    const double k = double(fPozadovanaVelikost) / std::max(zdroj.width(), zdroj.height());
    const int w = std::max(1, int(std::lround(zdroj.width() * k)));
    const int h = std::max(1, int(std::lround(zdroj.height() * k)));
    const QImage maly = zdroj.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QDir().mkpath(QFileInfo(cesta).absolutePath());
    // Written under a temporary name first: a thumbnail cut short would read as a picture.
    const QString docasny = cesta + QStringLiteral(".~tmp");
    QImageWriter w2(docasny, "bmp");
    if (!w2.write(maly)) {
        QFile::remove(docasny);
        return;
    }
    if (!QFile::rename(docasny, cesta)) QFile::remove(docasny);
}

tMaleObrazkyCache::tMaleObrazkyCache(QString slozkaDat, std::function<double()> hodiny)
    : fSlozkaDat(std::move(slozkaDat)), fHodiny(hodiny ? std::move(hodiny) : std::function<double()>(TedDnyObrazku)) {}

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
        nova->fPocitadloNacteni = &fPocetNacteni;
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
