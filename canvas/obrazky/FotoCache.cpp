#include "canvas/obrazky/FotoCache.h"

#include <QFileInfo>
#include <algorithm>

#include "canvas/Grafika.h"
#include "canvas/obrazky/JpgSupp.h"

void tFotoCache::Clear() {
    fData.clear();
    fPozadovanaSirka = 16;
    fPozadovanaVyska = 16;
    fZmensovat = true;
}

void tFotoCache::PozadovaneRozmery(int aMaxSirka, int aMaxVyska, bool aZmensitNaZadane) {
    if (aMaxSirka != fPozadovanaSirka || aMaxVyska != fPozadovanaVyska || aZmensitNaZadane != fZmensovat) Clear();
    fPozadovanaSirka = aMaxSirka;
    fPozadovanaVyska = aMaxVyska;
    fZmensovat = aZmensitNaZadane;
}

QImage tFotoCache::Nacti(const QString &aSoubor) const {
    QImage b;
    try {
        const QString pripona = QFileInfo(aSoubor).suffix().toUpper();
        if (pripona == QLatin1String("JPG") || pripona == QLatin1String("JPEG")) {
            int sirka = 0, vyska = 0;
            // Asking for the thumbnail's size lets the decoder work at 1/2, 1/4 or 1/8 scale.
            b = JpgSupp::NactiJpg(aSoubor, std::max(fPozadovanaSirka, 1), std::max(fPozadovanaVyska, 1), sirka,
                                  vyska);
        } else {
            // Anything but JPEG is taken as a Windows bitmap only: a PNG or WebP named here
            // gives nothing rather than a picture decoded by guesswork.
            b.load(aSoubor, "BMP");
        }
        if (!b.isNull() && fZmensovat && b.width() > 0 && b.height() > 0 &&
            (b.width() > fPozadovanaSirka || b.height() > fPozadovanaVyska)) {
            if (b.format() != QImage::Format_BGR888 && b.format() != QImage::Format_RGB888)
                b = b.convertToFormat(QImage::Format_BGR888);
            const double f = std::min(double(fPozadovanaVyska) / b.height(), double(fPozadovanaSirka) / b.width());
            Grafika::ZmensiBitmapu(b, f);
        }
        // A thumbnail is drawn at every repaint of its list: it is kept in the format the painter
        // copies without converting.
        if (!b.isNull())
            b = b.convertToFormat(b.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    } catch (...) {
        // A damaged or unreadable picture has no thumbnail; the list shows the file as missing.
        b = QImage();
    }
    return b;
}

const QImage *tFotoCache::DejNactenouFotku(const QString &aSoubor) {
    const auto it = fData.constFind(aSoubor);
    if (it != fData.constEnd()) return it.value().get();
    // A missing file is remembered like a failed one, so that a list of missing photos does not
    // ask the disk again at every repaint.
    QImage b;
    if (QFileInfo(aSoubor).isFile()) b = Nacti(aSoubor);
    std::shared_ptr<QImage> p;
    if (!b.isNull() && b.width() > 0 && b.height() > 0) p = std::make_shared<QImage>(std::move(b));
    fData.insert(aSoubor, p);
    return p.get();
}
