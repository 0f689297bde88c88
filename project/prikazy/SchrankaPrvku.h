#pragma once
// The clipboard format of plan elements: an element-list stream under our own MIME type.
#include <QString>
#include <cstdint>

class TMemoryStream;

namespace SchrankaPrvku {
// Element data larger than this are refused before they are read.
inline constexpr int64_t kMaxVelikostDat = int64_t(256) * 1024 * 1024;
QString FormatPrvku();
// The clipboard's element data into the stream (rewound); false when it holds none. Data
// over the limit raise ExHortana with the message for the user.
bool NactiData(TMemoryStream &cil, int64_t maxVelikost = kMaxVelikostDat);
QString FormatTextur();
} // namespace SchrankaPrvku
