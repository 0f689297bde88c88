#pragma once
// Small helpers shared by the element classes: the readers of the older project format's
// fixed fields, the paper sizes, the text of a set of months.
#include <QString>
#include <array>
#include <cstdint>

#include "core/Currency.h"

class TStream;

namespace Prom {
// Readers of the older format: a stream that ends early leaves the missing bytes zero.
int16_t NactiSmallInt(TStream &s);
int32_t NactiLongInt(TStream &s);
uint16_t NactiWord(TStream &s);
uint8_t NactiByte(TStream &s);
bool NactiBoolean(TStream &s);  // any non-zero byte is true
// A length byte L, then L bytes; with prevest the bytes are in the Kamenický code page.
QString NactiShortString(TStream &s, bool prevest);
void Preskoc(TStream &s, int64_t n);  // relative to the current position

struct tFormatPapiru {
    const char *nazev;
    double sirka, vyska;  // millimetres, portrait
};
inline constexpr std::array<tFormatPapiru, 6> FormatyPapiru{{
    {"A0", 841, 1189}, {"A1", 594, 841}, {"A2", 420, 594}, {"A3", 297, 420}, {"A4", 210, 297}, {"A5", 148, 210}}};
// The index of the paper size of exactly these dimensions (0 A0 to 5 A5) and its
// orientation (0 portrait, 1 landscape), or -1 with the orientation untouched. The sizes
// are compared as the layouts keep them, to the ten-thousandth of a millimetre.
int32_t NajdiFormatPapiru(Currency sirka, Currency vyska, uint8_t &orientace);

// Runs of months as Roman numerals: "III.-VI., IX." with "-" and ", ". Runs do not wrap
// from December to January.
QString SestavTextMesicu(const std::array<bool, 12> &mesice, const QString &oddelovacRozsahu,
                         const QString &oddelovacSeznamu);
} // namespace Prom
