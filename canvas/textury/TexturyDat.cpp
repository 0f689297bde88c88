/*
 * Keeps textures in a list indexed by id and loads their pictures on demand, either as a full
 * image bounded by the configured size or as a small preview. Both kinds go through NactiObrazek,
 * which picks the source (preview cache, full image already in memory, texture file or project
 * stream), derives a substitute colour, cuts and scales the picture where needed and swaps red
 * with blue before storing it. Releasing an image drops its pixels and the next request loads them
 * again, but a failed load sets an error flag that releasing does not clear. The preview size
 * belongs to the shared library object, so changing it drops the previews of all its textures.
 */
#include "canvas/textury/TexturyDat.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <cmath>

#include "canvas/Grafika.h"
#include "canvas/obrazky/HttxSupp.h"
#include "canvas/obrazky/ImgSupp.h"
#include "canvas/obrazky/JpgSupp.h"
#include "canvas/obrazky/KodovaniDat.h"
#include "canvas/obrazky/ObrazkyZaklad.h"
#include "canvas/obrazky/PngSupp.h"
#include "canvas/textury/VlastniTextury.h"
#include "canvas/obrazky/WebpSupp.h"
#include "core/ConfigDat.h"
#include "core/HsvUtil.h"
#include "core/Slozky.h"
#include "core/Stream.h"
#include "core/UNIBajty.h"
#include "core/UNISoubory.h"
#include "core/UNIZpravy.h"
#include "core/HlavickaDat.h"
#include "core/Verze.h"

// ---- tTexturaId ----

int PorovnejUid(const QByteArray &a, const QByteArray &b) {
    const qsizetype n = std::min(a.size(), b.size());
    // memcmp promises only the sign of its result, so the sign is reduced to -1 or 1 below.
    const int c = n ? std::memcmp(a.constData(), b.constData(), size_t(n)) : 0;
    if (c != 0) return c < 0 ? -1 : 1;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int tTexturaId::Compare(int8_t umisteni, int32_t interniId, const QByteArray &uid, const tProjekt *projekt) const {
    if (Umisteni != umisteni) return Umisteni < umisteni ? -1 : 1;
    // For built-in textures the id decides alone; uid and project are ignored even if they are
    // filled in.
    if (Umisteni == kVestavena) return InterniTexturaId < interniId ? -1 : (InterniTexturaId > interniId ? 1 : 0);
    if (const int c = PorovnejUid(ExterniTexturaUid, uid)) return c;
    // std::less gives a total order for pointers to unrelated objects, which the plain < operator
    // does not guarantee.
    return std::less<const tProjekt *>()(Projekt, projekt) ? -1 : (Projekt == projekt ? 0 : 1);
}

int tTexturaId::Compare(const tTexturaId &j) const {
    return Compare(j.Umisteni, j.InterniTexturaId, j.ExterniTexturaUid, j.Projekt);
}

// ---- tTextura ----

namespace {

bool MaCestu(const QString &soubor) { return soubor.contains(QLatin1Char('/')); }

QString BezPripony(const QString &nazev) {
    // Removes one known extension at most: "a.png.jpg" becomes "a.png". Other endings, such as
    // ".httx1", stay in the name.
    for (const char *p : {".BMP", ".JPG", ".JPEG", ".PNG", ".WEBP"})
        if (nazev.endsWith(QLatin1String(p), Qt::CaseInsensitive)) return nazev.left(nazev.size() - int(strlen(p)));
    return nazev;
}

constexpr TColor kSeda = 0x808080;

// The side file of a cached preview: the tag "TDI", the header and the source pixel size.
void ZapisBokSoubor(const QString &soubor, int w, int h) {
    UNI::NahradSouborBezpecne(soubor, [&](TStream &s) {
        // CtiBokSoubor reads the width at offset 10 and the height at offset 14, so the header and
        // the order and size of the two numbers must stay in step with it.
        ZapisHlavicku(s, "TDI", kPodverzeDat);
        WriteValues(s, int32_t(w), int32_t(h));
    });
}

void CtiBokSoubor(const QString &soubor, int &w, int &h) {
    // A missing, short or foreign side file leaves both sizes 0, which callers see as an unknown
    // source size; it does not make the preview fail.
    w = h = 0;
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray b = f.read(18);
    if (b.size() < 18 || std::memcmp(b.constData(), "TDI\x1A", 4) != 0) return;
    int32_t a, c;
    // Copied with memcpy because the bytes in the buffer need not be aligned for a 32-bit read.
    std::memcpy(&a, b.constData() + 10, 4);
    std::memcpy(&c, b.constData() + 14, 4);
    w = a;
    h = c;
}

}  // namespace

tTextura::tTextura(int32_t id, const QString &soubor, const QString &kategorie, const QString &nazev, double sirkaM,
                   double vyskaM)
    : fID(tTexturaId::kVestavena, id) {
    // A bare file name is looked up in the texture folder, while a name with a slash is taken as a
    // path. The extension is dropped from the display name here, whereas user textures keep their
    // name as given.
    Nastav(MaCestu(soubor) ? soubor : SlozkaTextur + soubor, kategorie, BezPripony(nazev), sirkaM, vyskaM);
}

tTextura::tTextura(const QByteArray &uid, const QString &soubor, const QString &kategorie, const QString &nazev,
                   double sirkaM, double vyskaM, tProjekt *projekt)
    : fID(projekt ? tTexturaId::kVlastniZProjektu : tTexturaId::kVlastni, uid, projekt) {
    Nastav(MaCestu(soubor) ? soubor : VlastniTextury::SlozkaVlastnichTextur() + soubor, kategorie, nazev, sirkaM,
           vyskaM);
}

tTextura::~tTextura() = default;

void tTextura::Nastav(const QString &soubor, const QString &kategorie, const QString &nazev, double sirkaM,
                      double vyskaM) {
    fSoubor = soubor;
    fNazev = nazev;
    fKategorie = kategorie;
    // Without a category, the part of the name before the first hyphen serves: "Dub - tmavy" gives
    // "Dub". A name with no hyphen becomes the category whole.
    if (fKategorie.isEmpty()) {
        const int pomlcka = nazev.indexOf(QLatin1Char('-'));
        fKategorie = (pomlcka >= 0 ? nazev.left(pomlcka) : nazev).trimmed();
    }
    fOrigSirkaM = fSirkaM = sirkaM;
    // A height of zero or less means a square picture, so the width is used for it.
    fOrigVyskaM = fVyskaM = vyskaM > 0 ? vyskaM : sirkaM;
}

void tTextura::NastavDelitelnost(int x, int y, int minX, int minY, int minPxX, int minPxY) {
    // The tile counts of the full image are reset as if nothing had been cut, so this belongs
    // before the full image is loaded; afterwards the counts could disagree with a picture already
    // cut down.
    fOrigDelitelnostX = x;
    fOrigDelitelnostY = y;
    fMinDelitelnostX = minX;
    fMinDelitelnostY = minY;
    fMinVelikostDilkuPxX = minPxX;
    fMinVelikostDilkuPxY = minPxY;
    fImgDelitelnostX = x;
    fImgDelitelnostY = y;
}

bool tTextura::JeStejnaExterniTextura(const QByteArray &uid) const {
    return (fID.Umisteni == tTexturaId::kVlastni || fID.Umisteni == tTexturaId::kVlastniZProjektu) &&
           fID.ExterniTexturaUid == uid;
}

void tTextura::UvolniImg() {
    // When the full image also serves as the preview, the flag must fall with it, or NactiObrazek
    // would take the preview as present and DejNahled would return nullptr.
    if (fImgJakoNahled) fImgJakoNahled = false;
    fImg = QImage();
    // Loading may have cut tiles off and shortened the real size to match, so the uncut values
    // return and the next load starts from them again.
    fSirkaM = fOrigSirkaM;
    fVyskaM = fOrigVyskaM;
    fImgDelitelnostX = fOrigDelitelnostX;
    fImgDelitelnostY = fOrigDelitelnostY;
    fSirkaPx = fVyskaPx = 0;
}

void tTextura::UvolniNahled() {
    fImgNahled = QImage();
    // The full image was accepted as the preview for the preview size of that time, so it is
    // released as well and the choice is made anew.
    if (fImgJakoNahled) UvolniImg();
}

TColor tTextura::NahradniBarva() {
    // The colour is a by-product of loading. A preview load computes it too, so the full image is
    // read here only if nothing was loaded before; after a failure no new attempt is made.
    if (!fNahradniBarvaSpocitana && !fChyba) NactiObrazek(false);
    return fNahradniBarva;
}

const QImage *tTextura::ImageBmp() {
    NactiObrazek(false);
    // The pointer leads to a member of this texture, and its pixels last only until UvolniImg.
    return fImg.isNull() ? nullptr : &fImg;
}

bool tTextura::TexturaJePruhledna() {
    const QImage *i = ImageBmp();
    return i && ObrazkyZaklad::BajtuNaPixel(*i) == 4;
}

const QImage *tTextura::DejNahled() {
    // Loading comes first because it decides whether the full image stands in for the preview,
    // which the next line tests.
    NactiObrazek(true);
    if (fImgJakoNahled) return fImg.isNull() ? nullptr : &fImg;
    return fImgNahled.isNull() ? nullptr : &fImgNahled;
}

void tTextura::SpocitejNahradniBarvu(const QImage *b) {
    // Grey stays as the result for a missing picture, an unsupported pixel format or a picture
    // with no pixel above half opacity.
    fNahradniBarva = kSeda;
    fNahradniBarvaSpocitana = true;
    if (!b || b->isNull()) return;
    const int bpp = ObrazkyZaklad::BajtuNaPixel(*b);
    if (bpp == 0) return;
    // The sums need 64 bits: a white picture of 4096 x 4096 pixels adds up to 4,278,190,080 per
    // channel, beyond a signed 32-bit integer.
    int64_t s[3] = {0, 0, 0}, n = 0;
    for (int y = 0; y < b->height(); ++y) {
        const uchar *r = b->constScanLine(y);
        for (int x = 0; x < b->width(); ++x, r += bpp) {
            if (bpp == 4 && r[3] <= 128) continue;
            s[0] += r[0];
            s[1] += r[1];
            s[2] += r[2];
            ++n;
        }
    }
    if (n == 0) return;
    // Pixels are held blue first.
    const auto prumer = [&](int k) { return int(std::lround(double(s[k]) / double(n))); };
    // Index 2 is red only while the picture is blue first. The held images fImg and fImgNahled are
    // already swapped, so passing one of them here would exchange red and blue in the result.
    fNahradniBarva = Barva::RGB(prumer(2), prumer(1), prumer(0));
}

QSize tTextura::ZmensiDelitelnost(QImage &b, int q, int c, int d) const {
    const QSize beze(c, d);
    // A single tile cannot be cut without breaking the repeat, and a picture whose area is within
    // q x q needs no cutting.
    if ((c <= 1 && d <= 1) || int64_t(b.width()) * b.height() <= int64_t(q) * q) return beze;
    // A least tile size of 0 sets no bound (rather than dividing by zero).
    int a = fMinVelikostDilkuPxX > 0 ? std::min(c, q / fMinVelikostDilkuPxX) : c;
    int e = fMinVelikostDilkuPxY > 0 ? std::min(d, q / fMinVelikostDilkuPxY) : d;
    if (a >= c && e >= d) return beze;
    // The least tile count wins over the pixel bound, and it is at least 1, so a least tile size
    // larger than q (q / size gives 0) still keeps one tile.
    a = std::max(a, std::clamp(fMinDelitelnostX, 1, std::max(c, 1)));
    e = std::max(e, std::clamp(fMinDelitelnostY, 1, std::max(d, 1)));
    if ((a != c || e != d) && c > 0 && d > 0) {
        // Whole tiles are kept from the top-left corner so that the cut picture still repeats.
        // With q = 96, a least tile size of 64 and a least count of 2 across and 1 down, a 1600 x
        // 800 picture of 8 x 4 tiles keeps 2 x 1 tiles, which is 400 x 200 pixels.
        b = b.copy(0, 0, int(int64_t(b.width()) * a / c), int(int64_t(b.height()) * e / d));
        return {a, e};
    }
    return beze;
}

QString tTextura::SouborNahledu(const QString &soubor, int q) {
    // The path as written: this file system tells case apart.
    const QByteArray utf16(reinterpret_cast<const char *>(soubor.utf16()), soubor.size() * 2);
    // The size in the name keeps previews of different sizes apart. Callers cut the last 5
    // characters, ".webp", to name the side file, so the extension must keep that length.
    return SlozkaDat + QStringLiteral("Textury-c/") + QString::number(q) + QLatin1Char('-') +
           UNI::BajtyNaHex(UNI::Sha1Bajtu(utf16), 20) + QStringLiteral(".webp");
}

QImage tTextura::NactiZdroj(const QString &cache, int q, int &sw, int &sh) {
    sw = sh = 0;
    if (fID.Umisteni == tTexturaId::kVlastniZProjektu) {
        // A texture of a project is read from the project's own data; its file path is not used
        // for loading.
        std::unique_ptr<TMemoryStream> s(VlastniTextury::DejDataObrazkuProjektu(fID));
        if (!s) Abort();
        QString format;
        return ImgSupp::NactiObrazekZeStreamu(*s, q, q, format, sw, sh);
    }
    QString soubor = cache.isEmpty() ? fSoubor : cache;
    if (!QFileInfo::exists(soubor)) {
        // A missing file may exist in another format under the same base name: for "dub.bmp",
        // "dub.webp" is tried first and then "dub.jpg".
        const QString zaklad = QFileInfo(soubor).path() + QLatin1Char('/') + QFileInfo(soubor).completeBaseName();
        if (QFileInfo::exists(zaklad + QStringLiteral(".webp"))) soubor = zaklad + QStringLiteral(".webp");
        else if (QFileInfo::exists(zaklad + QStringLiteral(".jpg"))) soubor = zaklad + QStringLiteral(".jpg");
        else Abort();
    }
    const QString pripona = QFileInfo(soubor).suffix().toUpper();
    QImage img;
    if (pripona == QLatin1String("PNG")) {
        img = PngSupp::NactiPng(soubor);
        sw = img.width();
        sh = img.height();
    } else if (pripona == QLatin1String("WEBP")) {
        img = WebpSupp::NactiWebp(soubor, sw, sh);
    } else if (pripona == QLatin1String("JPG") || pripona == QLatin1String("JPEG")) {
        img = JpgSupp::NactiJpg(soubor, q, q, sw, sh);
        if (img.isNull()) Abort();
    } else if (pripona == QLatin1String("HTTX1")) {
        img = HttxSupp::NactiHttx(soubor, KodovaniDat::GlobalniKoder(), sw, sh);
    } else if (pripona == QLatin1String("BMP")) {
        img = PngSupp::NactiBmp(soubor);
        sw = img.width();
        sh = img.height();
    }
    // An unknown extension ends here with a null image, which NactiObrazek turns into the error
    // flag.
    return img;
}

void tTextura::NactiObrazek(bool nahled) {
    // The flag covers both kinds of image: after one failed load neither the preview nor the full
    // image is tried again, so a warning is not repeated at every drawing.
    if (fChyba) return;
    if (nahled && (!fImgNahled.isNull() || fImgJakoNahled)) return;
    if (!nahled && !fImg.isNull()) return;
    try {
        const tTextury &lib = TexturyDat::Textury();
        // q is the side of a square whose area bounds the picture. For the full image the setting
        // is a power step: 0 gives 64, 5 gives 2048, and 8 or more gives 16384.
        const int q = nahled ? std::max(lib.VelikostNahleduPx(), 48) : 64 << std::min<int>(ConfigDat::Config().TexturyMaxSize, 8);
        QString cache;
        // Project textures stay out of the disk cache, whose freshness test relies on the date of
        // a picture file.
        if (nahled && fID.Umisteni != tTexturaId::kVlastniZProjektu) {
            const QString c = SouborNahledu(fSoubor, q);
            const QFileInfo ic(c);
            if (ic.exists()) {
                // The cache is keyed by the picture's path: a picture put in its place later
                // (a user texture added again under a freed name, a texture file replaced)
                // makes the cached preview stale, and it is made again.
                const QFileInfo iz(fSoubor);
                // Equal dates count as fresh, which the date set after saving a preview depends
                // on. If the picture itself is gone, the cached preview is still used.
                if (iz.exists() && iz.lastModified() > ic.lastModified()) {
                    QFile::remove(c);
                    QFile::remove(c.left(c.size() - 5) + QStringLiteral(".dat"));
                } else {
                    cache = c;
                }
            }
        }
        // With the full image in memory the preview is made from it without reading the disk.
        // These pixels are already red first, so this path returns before the swap below.
        if (nahled && cache.isEmpty() && !fImg.isNull()) {
            if (fImg.width() <= q) {
                fImgJakoNahled = true;
                fNahledDelitelnostX = fImgDelitelnostX;
                fNahledDelitelnostY = fImgDelitelnostY;
                return;
            }
            // The work is done on a copy because cutting and scaling change the bitmap in place,
            // and fImg must stay whole for OpenGL.
            QImage n = fImg.copy();
            const QSize kept = ZmensiDelitelnost(n, q, fImgDelitelnostX, fImgDelitelnostY);
            // The factor bounds the area, not the longer side: for q = 96, a 400 x 200 picture
            // gets sqrt(9216 / 80000), about 0.34, and ends near 136 x 68.
            const double f = std::sqrt(double(q) * q / (double(n.width()) * n.height()));
            if (f < 1) Grafika::ZmensiBitmapu(n, f);
            fNahledDelitelnostX = kept.width();
            fNahledDelitelnostY = kept.height();
            fImgNahled = std::move(n);
            fImgJakoNahled = false;
            return;
        }
        int sw = 0, sh = 0;
        QImage img;
        if (!cache.isEmpty()) {
            // The cache only saves time: a cached preview that cannot be read (cut short, or
            // damaged on the disk) is thrown away and made again from the picture, rather than
            // failing a texture whose picture is sound.
            try {
                img = NactiZdroj(cache, q, sw, sh);
            } catch (const ExHortana &) {
                img = QImage();
            }
            if (img.isNull()) {
                QFile::remove(cache);
                QFile::remove(cache.left(cache.size() - 5) + QStringLiteral(".dat"));
                // From here on an empty cache name means that the picture comes from its source,
                // and the steps below decide by it whether to cut, scale and save.
                cache.clear();
                sw = sh = 0;
            }
        }
        if (cache.isEmpty()) img = NactiZdroj(cache, q, sw, sh);
        int dx = fOrigDelitelnostX, dy = fOrigDelitelnostY;
        if (!cache.isEmpty()) dx = dy = 1;
        // This must run before the channels are swapped, because the average expects blue first.
        // For a null picture it sets grey.
        if (!fNahradniBarvaSpocitana) SpocitejNahradniBarvu(img.isNull() ? nullptr : &img);
        if (img.isNull()) {
            fChyba = true;
            return;
        }
        if (cache.isEmpty()) {
            const QSize kept = ZmensiDelitelnost(img, q, dx, dy);
            if (!nahled && (kept.width() != dx || kept.height() != dy)) {
                // Cutting tiles off shortens the length the picture covers, so that the pattern
                // keeps its real scale: 2 tiles kept of 8 across 1.6 m give 0.4 m. A preview
                // leaves the metres alone, since they describe the full image.
                if (fOrigDelitelnostX > 0) fSirkaM = kept.width() * fOrigSirkaM / fOrigDelitelnostX;
                if (fOrigDelitelnostY > 0) fVyskaM = kept.height() * fOrigVyskaM / fOrigDelitelnostY;
            }
            dx = kept.width();
            dy = kept.height();
            const double f = std::sqrt(double(q) * q / (double(img.width()) * img.height()));
            if (f < 1) Grafika::ZmensiBitmapu(img, f);
        }
        // Only pictures larger in area than the preview are worth caching. The source size is
        // compared, because img has been scaled down by now.
        if (nahled && cache.isEmpty() && fID.Umisteni != tTexturaId::kVlastniZProjektu &&
            int64_t(q) * q < int64_t(sw) * sh) {
            const QString c = SouborNahledu(fSoubor, q);
            // A data folder that cannot be written in (read-only, full) costs the next start
            // its time, never the texture: the preview is already made.
            try {
                QDir().mkpath(QFileInfo(c).path());
                // Saved before the channel swap, so that a preview read back from the cache goes
                // through the same swap as a picture read from its source.
                WebpSupp::UlozWebp(img, c);
                ZapisBokSoubor(c.left(c.size() - 5) + QStringLiteral(".dat"), sw, sh);
                // A picture dated ahead of the clock (copied from another computer) would
                // otherwise look newer than its preview at every start.
                const QDateTime zdroj = QFileInfo(fSoubor).lastModified();
                if (zdroj.isValid() && zdroj > QFileInfo(c).lastModified()) {
                    QFile f(c);
                    // Qt can set a file time only on an open file. The preview gets exactly the
                    // date of the picture, which the freshness test accepts.
                    if (f.open(QIODevice::ReadWrite)) f.setFileTime(zdroj, QFileDevice::FileModificationTime);
                }
            } catch (const ExHortana &) {
                QFile::remove(c.left(c.size() - 5) + QStringLiteral(".dat"));
            }
        } else if (!cache.isEmpty()) {
            // The size reported so far belongs to the cached preview; the side file supplies that
            // of the original picture.
            CtiBokSoubor(cache.left(cache.size() - 5) + QStringLiteral(".dat"), sw, sh);
        }
        Grafika::ProhodCervenouAModrou(img);
        fOrigSirkaPx = sw;
        fOrigVyskaPx = sh;
        if (nahled) {
            fImgNahled = std::move(img);
            fImgJakoNahled = false;
            fNahledDelitelnostX = dx;
            fNahledDelitelnostY = dy;
        } else {
            fSirkaPx = img.width();
            fVyskaPx = img.height();
            fImg = std::move(img);
            // One counter serves all textures, so a version identifies one load of one texture. It
            // starts at 1, leaving 0 for a texture whose full image was never loaded.
            static uint64_t posledniVerze = 0;
            fVerzeImg = ++posledniVerze;
            fImgDelitelnostX = dx;
            fImgDelitelnostY = dy;
        }
    } catch (const ExAbort &) {
        // An abort fails quietly: the texture is marked, but no message appears.
        fChyba = true;
    } catch (const ExHortana &e) {
        fChyba = true;
        UNI::ZobrazUpozorneni(e.Zprava());
    } catch (const std::bad_alloc &) {
        fChyba = true;
        UNI::ZobrazUpozorneni(QStringLiteral("Nedostatek paměti při načítání textury %1.").arg(fSoubor));
    }
}

void tTextura::FillRect(QPainter &kam, const QRect &r, int odstin, int sytost, int jas) {
    const QImage *n = DejNahled();
    if (!n || n->isNull() || r.isEmpty()) return;
    // Each call may ask for another recolouring, so the stored preview is left unchanged and a
    // copy is recoloured.
    QImage kopie = n->copy();
    HsvUtil::PosunHsvBitmapy(kopie, odstin, sytost, jas);  // on the held (red first) pixels
    // The copy returns to blue first, the order that the QRgb access and the drawing below work
    // with.
    Grafika::ProhodCervenouAModrou(kopie);
    QImage dlazdice = kopie;
    if (ObrazkyZaklad::BajtuNaPixel(kopie) == 4) {
        // Only pixels above half opacity count; the rest shows the checkerboard.
        dlazdice = QImage(kopie.size(), QImage::Format_RGB32);
        const QImage &sach = Barva::Sachovnice();
        for (int y = 0; y < kopie.height(); ++y) {
            const auto *z = reinterpret_cast<const QRgb *>(kopie.constScanLine(y));
            auto *c = reinterpret_cast<QRgb *>(dlazdice.scanLine(y));
            for (int x = 0; x < kopie.width(); ++x)
                c[x] = qAlpha(z[x]) > 128 ? (z[x] | 0xFF000000u)
                                           : sach.pixel(x % sach.width(), y % sach.height());
        }
    }
    const int tw = dlazdice.width(), th = dlazdice.height();
    if (tw <= 0 || th <= 0) return;
    for (int y = r.top(); y <= r.bottom(); y += th)
        for (int x = r.left(); x <= r.right(); x += tw) {
            // The right and bottom edges of a QRect are inclusive, hence the + 1. For a rectangle
            // 100 wide from x = 0 and a tile of 64, the second tile starts at 64 and is cut to 99
            // + 1 - 64 = 36 pixels.
            const int w = std::min(tw, r.right() + 1 - x), h = std::min(th, r.bottom() + 1 - y);
            kam.drawImage(QPoint(x, y), dlazdice, QRect(0, 0, w, h));
        }
}

// ---- tTextury ----

void tTextury::Pridej3(int id, const QString &soubor, const QString &kategorie, const QString &nazev, double sirkaM,
                       double vyskaM) {
    PridejTexturu(id, soubor, kategorie, nazev, QString(), sirkaM, vyskaM);
}

void tTextury::PridejTexturu(int id, const QString &souborZadany, const QString &kategorie, const QString &nazevZadany,
                             const QString &podslozkaZadana, double sirkaM, double vyskaM) {
    if (id < 0) return;
    QString podslozka = podslozkaZadana;
    if (!podslozka.isEmpty() && !podslozka.endsWith(QLatin1Char('/'))) podslozka += QLatin1Char('/');
    const QString soubor = MaCestu(souborZadany) ? podslozka + souborZadany : SlozkaTextur + podslozka + souborZadany;
    QString jmeno = souborZadany;
    if (sirkaM <= 0) {
        // " B=40" in the file name: the width in centimetres, removed from the display name.
        const int i = jmeno.indexOf(QStringLiteral(" B="));
        if (i >= 0) {
            int k = i + 3;
            while (k < jmeno.size() && jmeno[k].isDigit()) ++k;
            if (k > i + 3) {
                // "Dub B=40.jpg" gives 0.4 m and the name "Dub.jpg". Only the display name
                // changes; the path built above still holds the name as it is on the disk.
                sirkaM = jmeno.mid(i + 3, k - i - 3).toInt() / 100.0;
                jmeno.remove(i, k - i);
            }
        }
        // Used when the name gives no width or gives 0.
        if (sirkaM <= 0) sirkaM = 0.4;
    }
    const QString nazev = nazevZadany.isEmpty() ? QFileInfo(jmeno).fileName() : nazevZadany;
    if (vyskaM < 0) vyskaM = sirkaM;
    // Ids may come in any order; the slots skipped over stay empty, so users of the list must
    // expect nullptr.
    if (size_t(id) >= fData.size()) fData.resize(size_t(id) + 1);
    // A texture already held under this id is destroyed, and pointers to it become invalid.
    fData[size_t(id)] = std::make_unique<tTextura>(id, soubor, kategorie, nazev, sirkaM, vyskaM);
}

void tTextury::PridejList600dpi(int id, const QString &soubor, int vyskaPx) {
    // Pixels at 600 dpi are turned into metres through inches and millimetres: 1200 px are 2
    // inches, 50.8 mm, 0.0508 m. The result is rounded to float precision.
    const double strana = double(float(vyskaPx / 600.0 * 25.4 / 1000.0));
    PridejTexturu(id, soubor, QStringLiteral("List"), QString(), QStringLiteral("List"), strana, strana);
}

void tTextury::PridejKuru(int id, const QString &soubor) {
    PridejTexturu(id, soubor, QStringLiteral("Kůra"), QString(), QStringLiteral("Kura"), 0.25, 1.0);
}

int tTextury::PridejVlastni(std::unique_ptr<tTextura> textura) {
    // Ids below kPrvniVlastni are kept for built-in textures, so the list is padded with empty
    // slots even if few of those exist.
    if (fData.size() < size_t(kPrvniVlastni)) fData.resize(kPrvniVlastni);
    for (size_t i = kPrvniVlastni; i < fData.size(); ++i)
        if (!fData[i]) {
            // An id freed by a removed texture is handed out again, so an id kept after a removal
            // may come to mean another texture.
            fData[i] = std::move(textura);
            return int(i);
        }
    fData.push_back(std::move(textura));
    return int(fData.size() - 1);
}

tTextura *tTextury::Dej(int id) const {
    if (id < 0 || size_t(id) >= fData.size())
        throw ExHortana(QStringLiteral("Index seznamu je mimo rozsah (%1).").arg(id));
    return fData[size_t(id)].get();
}

tTextura *tTextury::Najdi(int id) const {
    return id < 0 || size_t(id) >= fData.size() ? nullptr : fData[size_t(id)].get();
}

tTextura *tTextury::DejExtTexturu(const QByteArray &uid) const {
    // Only the uid is compared, not the project, so if several textures share a uid, the one with
    // the lowest id is returned.
    for (size_t i = kPrvniVlastni; i < fData.size(); ++i)
        if (fData[i] && fData[i]->JeStejnaExterniTextura(uid)) return fData[i].get();
    return nullptr;
}

void tTextury::NastavDelitelnost(int id, int x, int y, int minX, int minY, int minPxX, int minPxY) {
    if (tTextura *t = Najdi(id)) t->NastavDelitelnost(x, y, minX, minY, minPxX, minPxY);
}

void tTextury::OdstranVsechnyVlastni() {
    // Removal empties the slot without shortening the list, so the ids of the remaining textures
    // do not shift.
    for (auto &t : fData)
        if (t && t->ID().Umisteni == tTexturaId::kVlastni) t.reset();
}

void tTextury::OdstranVsechnyVlastniZProjektu(const tProjekt *projekt) {
    // The project serves only as an address to compare and is not dereferenced here.
    for (auto &t : fData)
        if (t && t->ID().Umisteni == tTexturaId::kVlastniZProjektu && t->ID().Projekt == projekt) t.reset();
}

void tTextury::UvolniImg() {
    // Where the full image doubles as the preview, that preview goes with it and is loaded again
    // on demand.
    for (auto &t : fData)
        if (t) t->UvolniImg();
}

void tTextury::UvolniNahledy() {
    for (auto &t : fData)
        if (t) t->UvolniNahled();
}

void tTextury::SetVelikostNahleduPx(int px) {
    px = std::clamp(px, 48, 240);
    // An unchanged size returns early; otherwise all previews would be dropped and loaded again
    // for nothing.
    if (px == fVelikostNahleduPx) return;
    fVelikostNahleduPx = px;
    UvolniNahledy();
}

void tTextury::ZvetsiVelikostNahledu() {
    // The steps ascend, so the first larger one is the next: 96 goes to 128. At 240 nothing
    // happens.
    for (int v : kVelikostiNahledu)
        if (v > fVelikostNahleduPx) {
            SetVelikostNahleduPx(v);
            return;
        }
}

void tTextury::ZmensiVelikostNahledu() {
    // Searched from the last of the six steps down, so the first smaller one is the nearest: 96
    // goes to 64. At 48 nothing happens.
    for (int i = 5; i >= 0; --i)
        if (kVelikostiNahledu[i] < fVelikostNahleduPx) {
            SetVelikostNahleduPx(kVelikostiNahledu[i]);
            return;
        }
}

namespace TexturyDat {
tTextury &Textury() {
    // Built on the first call, so code that runs during static initialisation can already use the
    // library.
    static tTextury t;
    return t;
}
}  // namespace TexturyDat
