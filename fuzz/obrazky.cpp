// Feeds arbitrary bytes to the loader that recognises pictures by their first bytes (WebP,
// JPEG with its EXIF block and orientation, PNG, BMP, protected pictures) at full size and at
// a reduced size, and to the EXIF reader on its own.
#include <QImage>
#include <QString>
#include <cstdint>

#include "canvas/obrazky/ExifInfo.h"
#include "canvas/obrazky/ImgSupp.h"
#include "canvas/obrazky/ObrazkyZaklad.h"
#include "core/Chyby.h"
#include "core/Stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    ObrazkyZaklad::NastavMaxPixelu(int64_t(1) << 22);  // a run must stay small
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)ExifInfo::NactiExifInfoZBajtu(data, int64_t(size));
    for (int chtena : {0, 64}) {
        TMemoryStream m(bytes);
        QString format;
        int w = 0, h = 0;
        try {
            const QImage img = ImgSupp::NactiObrazekZeStreamu(m, chtena, chtena, format, w, h);
            if (!img.isNull() && (img.width() <= 0 || img.height() <= 0)) __builtin_trap();
        } catch (const ExHortana &) {
        }
    }
    return 0;
}
