/*
 * Reads camera, date, lens, orientation and GPS data of a picture through libexif. A file is read
 * into bytes, while bytes and streams are fed piece by piece to an ExifLoader, which picks out the
 * EXIF block; ZLoaderu parses that block and Vyhodnot copies the values into a tHtwExifInfo.
 * Entries that are absent or of an unexpected format leave their fields at the defaults, so a
 * picture without EXIF gives a default result and not an error.
 */
#include "canvas/obrazky/ExifInfo.h"

#include <QFile>
#include <libexif/exif-data.h>
#include <libexif/exif-loader.h>
#include <libexif/exif-utils.h>

#include "core/Stream.h"

namespace ExifInfo {

namespace {

// Drops the reference when the scope ends. It must not be copied, as both copies would drop the
// same one.
struct tExifData {
    ExifData *d = nullptr;
    ~tExifData() {
        if (d) exif_data_unref(d);
    }
};

// The tag is an int because the GPS tags are given by number below. The entry returned belongs to
// d and must not be used after it is freed.
ExifEntry *Polozka(ExifData *d, ExifIfd ifd, int tag) {
    if (!d->ifd[ifd]) return nullptr;
    return exif_content_get_entry(d->ifd[ifd], ExifTag(tag));
}

// A rational of an entry: numerator / denominator, 0 for a zero denominator or a short entry.
bool Racionalni(ExifData *d, ExifEntry *e, unsigned index, double &hodnota) {
    if (!e || (e->format != EXIF_FORMAT_RATIONAL && e->format != EXIF_FORMAT_SRATIONAL)) return false;
    // A rational takes 8 bytes, so index 2 needs at least 24. Both the declared count and the real
    // size are checked because they come from the file. On false hodnota keeps its value, which
    // the callers use for defaults.
    if (e->components <= index || !e->data || e->size < (index + 1) * 8) return false;
    const ExifByteOrder bo = exif_data_get_byte_order(d);
    if (e->format == EXIF_FORMAT_RATIONAL) {
        const ExifRational r = exif_get_rational(e->data + 8 * index, bo);
        hodnota = r.denominator == 0 ? 0.0 : double(r.numerator) / double(r.denominator);
    } else {
        const ExifSRational r = exif_get_srational(e->data + 8 * index, bo);
        hodnota = r.denominator == 0 ? 0.0 : double(r.numerator) / double(r.denominator);
    }
    return true;
}

// Takes the first component of an entry, in the byte order of the file, and leaves hodnota alone
// on false.
bool Cele(ExifData *d, ExifEntry *e, int &hodnota) {
    if (!e || !e->data || e->components < 1) return false;
    const ExifByteOrder bo = exif_data_get_byte_order(d);
    switch (e->format) {
    case EXIF_FORMAT_SHORT:
        if (e->size < 2) return false;
        hodnota = exif_get_short(e->data, bo);
        return true;
    case EXIF_FORMAT_LONG:
        if (e->size < 4) return false;
        hodnota = int(exif_get_long(e->data, bo));
        return true;
    case EXIF_FORMAT_BYTE:
        hodnota = e->data[0];
        return true;
    default: return false;
    }
}

QString Text(ExifEntry *e) {
    if (!e || !e->data || e->size == 0) return {};
    // The length comes from the entry, since the text in the file may lack its closing zero; what
    // follows a zero is cut off.
    QByteArray b(reinterpret_cast<const char *>(e->data), int(e->size));
    const int nula = b.indexOf('\0');
    if (nula >= 0) b.truncate(nula);
    return QString::fromLatin1(b).trimmed();
}

// Degrees, minutes and seconds; false when the entry lacks any of them.
bool Stupne(ExifData *d, ExifEntry *e, double &hodnota) {
    double st = 0, min = 0, sek = 0;
    if (!Racionalni(d, e, 0, st) || !Racionalni(d, e, 1, min) || !Racionalni(d, e, 2, sek)) return false;
    // 50 degrees, 30 minutes and 36 seconds give 50 + 0.5 + 0.01 = 50.51.
    hodnota = st + min / 60.0 + sek / 3600.0;
    return true;
}

tHtwExifInfo Vyhodnot(ExifData *d) {
    tHtwExifInfo info;
    if (!d) return info;
    info.HasExifInfo = d->ifd[EXIF_IFD_EXIF] && d->ifd[EXIF_IFD_EXIF]->count > 0;
    // The version is four characters without a closing zero, hence the explicit length.
    if (ExifEntry *e = Polozka(d, EXIF_IFD_EXIF, EXIF_TAG_EXIF_VERSION); e && e->data)
        info.ExifVersion = QString::fromLatin1(reinterpret_cast<const char *>(e->data), int(std::min<unsigned>(e->size, 4)));
    info.CameraMaker = Text(Polozka(d, EXIF_IFD_0, EXIF_TAG_MAKE));
    info.CameraModel = Text(Polozka(d, EXIF_IFD_0, EXIF_TAG_MODEL));
    QString datum = Text(Polozka(d, EXIF_IFD_EXIF, EXIF_TAG_DATE_TIME_ORIGINAL));
    // The time the picture was taken is preferred; the general date stands in when it is missing.
    // A text in another form gives an invalid QDateTime.
    if (datum.isEmpty()) datum = Text(Polozka(d, EXIF_IFD_0, EXIF_TAG_DATE_TIME));
    if (!datum.isEmpty()) info.DateTime = QDateTime::fromString(datum, QStringLiteral("yyyy:MM:dd HH:mm:ss"));
    // The result is ignored on purpose: without the entry the field keeps its default.
    Racionalni(d, Polozka(d, EXIF_IFD_EXIF, EXIF_TAG_FOCAL_LENGTH), 0, info.FocalLength);
    int f35 = 0;
    if (Cele(d, Polozka(d, EXIF_IFD_EXIF, EXIF_TAG_FOCAL_LENGTH_IN_35MM_FILM), f35)) info.FocalLength35mm = f35;
    Racionalni(d, Polozka(d, EXIF_IFD_EXIF, EXIF_TAG_DIGITAL_ZOOM_RATIO), 0, info.DigitalZoom);
    // A zoom of 0, which a zero denominator also yields, means that none was used, so the factor
    // becomes 1.
    if (info.DigitalZoom == 0) info.DigitalZoom = 1;
    int orientace = 0;
    if (Cele(d, Polozka(d, EXIF_IFD_0, EXIF_TAG_ORIENTATION), orientace)) info.Orientation = uint8_t(orientace);

    // GPS: position first; without it nothing else of the GPS section is taken.
    double delka = 0, sirka = 0;
    if (!Stupne(d, Polozka(d, EXIF_IFD_GPS, 4), delka) || !Stupne(d, Polozka(d, EXIF_IFD_GPS, 2), sirka))
        return info;
    // The file stores unsigned angles and a letter for the side: west and south become negative,
    // so 14.5 with W gives -14.5.
    if (Text(Polozka(d, EXIF_IFD_GPS, 3)).startsWith(QLatin1Char('W'))) delka = -delka;
    if (Text(Polozka(d, EXIF_IFD_GPS, 1)).startsWith(QLatin1Char('S'))) sirka = -sirka;
    info.GpsPoziceVyplnena = true;
    info.GpsDelka = delka;
    info.GpsSirka = sirka;
    if (Racionalni(d, Polozka(d, EXIF_IFD_GPS, 6), 0, info.NadmorskaVyska)) info.NadmorskaVyskaVyplnena = true;
    // A direction is taken when it refers to true north; the letter is tested first, so one
    // measured from magnetic north does not reach the field.
    if (Text(Polozka(d, EXIF_IFD_GPS, 16)).startsWith(QLatin1Char('T')) &&
        Racionalni(d, Polozka(d, EXIF_IFD_GPS, 17), 0, info.SmerPohledu))
        info.SmerPohleduVyplnen = true;
    return info;
}

// Takes the EXIF block the loader found as it stands: the library's option that makes the
// data conform to the EXIF standard would add and change entries that are not in the file.
tHtwExifInfo ZLoaderu(ExifLoader *loader) {
    // Takes over the caller's reference to the loader and drops it at the end, so the loader must
    // not be used after this call. The buffer belongs to the loader and is read before that.
    const unsigned char *buf = nullptr;
    unsigned int n = 0;
    exif_loader_get_buf(loader, &buf, &n);
    tHtwExifInfo info;
    if (buf && n > 0) {
        tExifData d;
        d.d = exif_data_new();
        if (d.d) {
            // Has to precede the loading, because the option acts while the data is loaded.
            exif_data_unset_option(d.d, EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
            exif_data_load_data(d.d, buf, n);
            info = Vyhodnot(d.d);
        }
    }
    exif_loader_unref(loader);
    return info;
}

}  // namespace

tHtwExifInfo NactiExifInfoZBajtu(const unsigned char *data, int64_t delka) {
    if (!data || delka <= 0) return {};
    ExifLoader *loader = exif_loader_new();
    if (!loader) return {};
    // The loader stops asking for more as soon as it holds the EXIF block.
    int64_t pozice = 0;
    while (pozice < delka) {
        // Pieces of at most 4096 bytes: 10000 bytes go in as 4096, 4096 and 1808.
        const auto kus = unsigned(std::min<int64_t>(delka - pozice, 4096));
        if (!exif_loader_write(loader, const_cast<unsigned char *>(data + pozice), kus)) break;
        pozice += kus;
    }
    return ZLoaderu(loader);
}

tHtwExifInfo NactiExifInfoZeStreamu(TStream &stream) {
    // Reading starts where the stream stands, not at its beginning, and that position is restored
    // after success and after an exception alike, so the caller can go on to decode the picture.
    const int64_t puvodni = stream.Position();
    tHtwExifInfo info;
    try {
        ExifLoader *loader = exif_loader_new();
        if (!loader) return info;
        unsigned char buf[4096];
        for (;;) {
            const int64_t n = stream.Read(buf, sizeof buf);
            // Ends at the end of the stream or once the loader wants no more; in both cases
            // ZLoaderu sees what has been gathered.
            if (n <= 0 || !exif_loader_write(loader, buf, unsigned(n))) break;
        }
        info = ZLoaderu(loader);
    } catch (...) {
        stream.SetPosition(puvodni);
        throw;
    }
    stream.SetPosition(puvodni);
    return info;
}

tHtwExifInfo NactiExifInfo(const QString &soubor) {
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // The limit of 256 KiB spares reading large photos whole; a block lying beyond it is not
    // found.
    const QByteArray b = f.read(256 * 1024);  // the EXIF block stands at the start of the file
    return NactiExifInfoZBajtu(reinterpret_cast<const unsigned char *>(b.constData()), b.size());
}

}  // namespace ExifInfo
