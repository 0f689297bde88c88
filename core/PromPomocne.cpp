/*
 * Decodes the fields of older project data and offers two stateless lookups, for paper sizes and
 * month texts. The field readers consume the stream as they go, so they must be called in stored
 * order, with Preskoc passing over fields that are not needed.
 */
#include "core/PromPomocne.h"

#include "core/Kodovani.h"
#include "core/Stream.h"

namespace Prom {

int16_t NactiSmallInt(TStream &s) { return ReadValue<int16_t>(s); }
int32_t NactiLongInt(TStream &s) { return ReadValue<int32_t>(s); }
uint16_t NactiWord(TStream &s) { return ReadValue<uint16_t>(s); }
uint8_t NactiByte(TStream &s) { return ReadValue<uint8_t>(s); }
bool NactiBoolean(TStream &s) { return ReadValue<uint8_t>(s) != 0; }

QString NactiShortString(TStream &s, bool prevest) {
    const uint8_t l = ReadValue<uint8_t>(s);
    if (l == 0) return {};
    QByteArray b(l, '\0');
    s.Read(b.data(), l);  // a short read leaves zeros, as every reader of this format
    // Converting to Windows-1250 first lets one decoder serve both code pages.
    if (prevest) b = Kodovani::KamenickyNa1250(b);
    return Kodovani::Z1250(b);
}

void Preskoc(TStream &s, int64_t n) { s.Seek(n, tSeekOrigin::soCurrent); }

int32_t NajdiFormatPapiru(Currency sirka, Currency vyska, uint8_t &orientace) {
    for (size_t i = 0; i < FormatyPapiru.size(); ++i) {
        // The table goes through Currency as well, so equality is exact. 210 x 297 matches A4 in
        // the first test (index 4, orientation 0); 297 x 210 matches it in the second (index 4,
        // orientation 1).
        const Currency w = Currency::ZDouble(FormatyPapiru[i].sirka), h = Currency::ZDouble(FormatyPapiru[i].vyska);
        if (sirka == w && vyska == h) {
            orientace = 0;
            return int32_t(i);
        }
        if (sirka == h && vyska == w) {
            orientace = 1;
            return int32_t(i);
        }
    }
    return -1;
}

QString SestavTextMesicu(const std::array<bool, 12> &mesice, const QString &oddelovacRozsahu,
                         const QString &oddelovacSeznamu) {
    static const char *const cislovky[12] = {"I.", "II.", "III.", "IV.", "V.", "VI.",
                                             "VII.", "VIII.", "IX.", "X.", "XI.", "XII."};
    QString vysledek;
    int m = 0;
    while (m < 12) {
        if (!mesice[size_t(m)]) {
            ++m;
            continue;
        }
        // konec becomes the last month of the run. With March to June and September set, m = 2
        // gives konec = 5, the search resumes at 6, and m = 8 forms a run of its own without a
        // range separator.
        int konec = m;
        while (konec + 1 < 12 && mesice[size_t(konec + 1)]) ++konec;
        QString beh = QLatin1String(cislovky[m]);
        if (konec > m) beh += oddelovacRozsahu + QLatin1String(cislovky[konec]);
        if (!vysledek.isEmpty()) vysledek += oddelovacSeznamu;
        vysledek += beh;
        m = konec + 1;
    }
    return vysledek;
}

} // namespace Prom
