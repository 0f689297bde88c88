#pragma once
// A hand-built enhanced metafile: a header with its frame in hundredths of a millimetre, the
// stock black brush selected, one rectangle over the middle third of the picture, the end record.
#include <QByteArray>
#include <cstdint>
#include <cstring>

namespace MetafileRucne {

inline void PridejEmf(QByteArray &b, std::initializer_list<int32_t> hodnoty) {
    for (int32_t v : hodnoty) b.append(reinterpret_cast<const char *>(&v), 4);
}

inline QByteArray SObdelnikem() {
    QByteArray b;
    // EMR_HEADER (88 bytes): bounds 0,0-299,149 px; frame 0,0-10000,5000 (0.01 mm); " EMF";
    // version; total size and record count (filled in below); handles; reserved; no description;
    // no palette; the reference device 300 x 150 px, 100 x 50 mm.
    PridejEmf(b, {1, 88, 0, 0, 299, 149, 0, 0, 10000, 5000, 0x464D4520, 0x10000, 0, 4, 1, 0, 0, 0, 300, 150, 100,
                  50});
    // EMR_SELECTOBJECT of the stock black brush.
    PridejEmf(b, {37, 12, int32_t(0x80000004u)});
    // EMR_RECTANGLE from (100, 50) to (200, 100).
    PridejEmf(b, {43, 24, 100, 50, 200, 100});
    // EMR_EOF: no palette entries, the offset to them, the record size again.
    PridejEmf(b, {14, 20, 0, 16, 20});
    const int32_t delka = int32_t(b.size());
    std::memcpy(b.data() + 48, &delka, 4);
    return b;
}

} // namespace MetafileRucne
